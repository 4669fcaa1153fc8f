-- Demo users of the suite: the administrator A0001 (level 77, every outlet type) and the
-- sales clerk B0002 (level 25, three outlet types, some programs added or removed for him).
-- C0003 has left the company.

INSERT INTO ZA010MS (EMP_NO, EMP_NAME, USE_YN) VALUES
    ('A0001', '김관리', 'Y'),
    ('B0002', '이영업', 'Y'),
    ('C0003', '박퇴직', 'N');

INSERT INTO ZA130MS (EMP_NO, PROJECT_ID, PROJECT_LEVEL) VALUES
    ('A0001', 'KAVO_J', '77'),
    ('B0002', 'KAVO_J', '25');

INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES
    ('A0001', 'KAVO_J', '10'),
    ('A0001', 'KAVO_J', '20'),
    ('A0001', 'KAVO_J', '30'),
    ('A0001', 'KAVO_J', '40'),
    ('A0001', 'KAVO_J', '50'),
    ('A0001', 'KAVO_J', '60'),
    ('A0001', 'KAVO_J', '70'),
    ('B0002', 'KAVO_J', '30'),
    ('B0002', 'KAVO_J', '40'),
    ('B0002', 'KAVO_J', '50');

-- Departments and employees of the personnel module
INSERT INTO QA160MS_DATE (DEPT_CODE, DEPT_NAME, DEPT_TYPE, BGN_DATE, END_DATE) VALUES
    ('0010', '전산팀', '2', '2000-01-01', '9999-12-31'),
    ('0020', '영업지원팀', '2', '2000-01-01', '9999-12-31'),
    ('0034', '노르벤 FB', '4', '2005-01-01', '9999-12-31'),
    ('0035', '직영 FB', '4', '2005-01-01', '9999-12-31'),
    ('0050', '스키운영팀', '2', '2000-01-01', '9999-12-31'),
    ('0051', '골프운영팀', '2', '2003-01-01', '9999-12-31'),
    ('0060', '객실팀', '2', '2000-01-01', '9999-12-31'),
    ('0099', '기획팀', '2', '2000-01-01', '2020-12-31');

INSERT INTO QA010MS (EMP_NO, EMP_K_NAME, EMP_AFF_DEPT_CODE, EMP_RET_DATE) VALUES
    ('A0001', '김관리', '0010', NULL),
    ('B0002', '이영업', '0020', NULL),
    ('C0003', '박퇴직', '0099', '20201231'),
    ('D0004', '최스키', '0050', NULL),
    ('E0005', '정골프', '0051', NULL);

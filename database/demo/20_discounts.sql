-- Discount rules and the number register: base discount rates of the standard guest types,
-- non-member numbers ("9") and their discounts, member alerts and POS comments, employee
-- numbers ("10") with their free-use limits, an exchange-coupon range ("50") and free coupon
-- masters ("70") with the numbers of one of them.

-- Codes the discount screens read: genders, the non-member member group and guest type, and the
-- standard guest types (0xx) whose base rates the rate matrix shows
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4, ITEM5, ITEM6) VALUES
    ('Z0008', ' ', '성별', NULL, NULL, NULL, NULL, NULL, NULL),
    ('Z0008', '1', '남자', NULL, NULL, NULL, NULL, NULL, NULL),
    ('Z0008', '2', '여자', NULL, NULL, NULL, NULL, NULL, NULL),
    ('Z0008', '3', '공통', NULL, NULL, NULL, NULL, NULL, NULL),
    ('B0001', '99', '비회원', '20', NULL, NULL, 'Y', NULL, NULL),
    ('Z0006', '000', '기본 일반', NULL, 'Y', NULL, NULL, NULL, NULL),
    ('Z0006', '002', '기본 경로', NULL, 'Y', NULL, NULL, NULL, NULL),
    ('Z0006', '007', '기본 장애인', NULL, 'Y', NULL, NULL, NULL, NULL),
    ('Z0006', '010', '기본 국가유공자', NULL, 'Y', NULL, NULL, NULL, NULL),
    ('Z0006', '020', '기본 임직원', NULL, 'Y', NULL, NULL, NULL, NULL),
    ('Z0006', '201', '비회원우대', NULL, 'Y', NULL, NULL, NULL, NULL);

-- Base rates (season 1, holiday class 1) of the standard guest types, and a few rates of other
-- seasons and of the weekend
INSERT INTO JC010MS (UPJANG_CODE, GUEST_TYPE, MENU_ITEM1, MENU_ITEM2, DC_RATE, ONCE_USE_QTY, DAILY_USE_QTY,
    YEARLY_USE_QTY, U_DATE, U_EMP_NO, U_IP) VALUES
    ('1001', '000', '1', '1', 0, -1, -1, -1, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('1001', '020', '1', '1', 30, 1, 1, 12, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('2001', '000', '1', '1', 0, -1, -1, -1, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('2001', '002', '1', '1', 20, 1, 1, -1, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('2001', '020', '1', '1', 50, 1, 1, 24, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('3001', '000', '1', '1', 0, -1, -1, -1, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('3001', '002', '1', '1', 10, 1, 2, -1, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('3001', '007', '1', '1', 30, 1, 2, -1, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('3001', '010', '1', '1', 30, 1, 2, -1, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('3001', '020', '1', '1', 30, 1, 3, -1, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('3001', '020', '1', '2', 20, 1, 3, -1, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('3003', '002', '1', '1', 10, 1, 1, -1, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('3003', '020', '1', '1', 20, 1, 1, -1, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('4001', '000', '1', '1', 0, -1, -1, -1, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('4001', '007', '1', '1', 50, 1, 1, -1, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('4001', '020', '1', '1', 100, 1, 1, 24, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('5001', '000', '1', '1', 0, -1, -1, -1, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('5001', '002', '1', '1', 30, 1, 1, -1, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('5001', '002', '2', '1', 40, 1, 1, -1, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('5001', '007', '1', '1', 50, 1, 1, -1, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('5001', '020', '1', '1', 50, 1, 1, 10, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('5001', '020', '1', '2', 30, 1, 1, 10, '2026-10-02 10:00:00', 'A0001', '127.0.0.1');

-- Non-member preferential numbers and the discounts they carry; the order of the discount
-- buttons on the POS is kept in CARD_COMPANY_CODE
INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, USE_DATE_FROM, USE_DATE_TO, U_EMP_NO, U_IP, U_SYS_DATE) VALUES
    ('9000000001', '경로우대', '20260101', '20291231', 'A0001', '127.0.0.1', '2026-10-02 10:00:00'),
    ('9000000002', '장애인우대', '20260101', '20291231', 'A0001', '127.0.0.1', '2026-10-02 10:00:00'),
    ('9000000003', '국가유공자', '20260101', '20291231', 'A0001', '127.0.0.1', '2026-10-02 10:00:00');

INSERT INTO JC020MS (UPJANG_CODE, MEMBER_NO, MEMBER_ADD_NO_TITLE, MEMBER_ADD_NO_LENGTH, MEMBER_ADD_NO_ID_NO_YN,
    QTY_ACCEPT_YN, GENDER_CODE, APPLY_MMDD, APPLY_WEEKDAY, MEMBER_GROUP_CODE, GUEST_TYPE, DC_RATE, SO_DC_RATE,
    ONCE_USE_QTY, DAILY_USE_QTY, LIMIT_AGE, CARD_COMPANY_CODE, USE_YN, U_DATE, U_EMP_NO, U_IP) VALUES
    ('3001', '9000000001', '주민번호', 13, 'Y', 'N', '3', NULL, '0111110', '99', '201', 20, 20, 1, 1, 65, '1', 'Y', '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('3001', '9000000002', '복지카드', 10, 'N', 'Y', '3', NULL, '1111111', '99', '201', 30, 50, -1, -1, 0, '2', 'Y', '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('3001', '9000000003', '증서번호', 8, 'N', 'Y', '3', '0606', '1111111', '99', '201', 50, 50, -1, -1, 0, '10', 'Y', '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('5001', '9000000001', '주민번호', 13, 'Y', 'N', '3', NULL, '1111111', '99', '201', 30, 30, 1, 1, 65, '1', 'Y', '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('5001', '9000000002', '복지카드', 10, 'N', 'Y', '3', NULL, '1111111', '99', '201', 50, 50, -1, -1, 0, '2', 'N', '2026-10-02 10:00:00', 'A0001', '127.0.0.1');

-- Member cards and members, with alerts and comments the POS shows
INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, MEMBER_GROUP_CODE) VALUES
    ('00100001', '한상민', '00100001', '01'),
    ('00100002', '한가은', '00100001', '02'),
    ('00100003', '오지석', '00100003', '03');

INSERT INTO BA020MS (MEMBER_NO, MEMBER_NAME) VALUES
    ('0010000101', '한상민'),
    ('0010000102', '한가은'),
    ('0010000301', '오지석');

INSERT INTO JC030MS (MEMBER_NO, SEQ, REMARKS, DATE_FROM, DATE_TO, SALE_YN, U_DATE, U_EMP_NO, U_IP) VALUES
    ('00100001', 1, '회비 연체: 프런트 확인 후 판매', '20261101', '20270228', 'Y', '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('00100003', 1, '카드 분실 신고', '20261120', NULL, 'N', '2026-10-02 10:00:00', 'A0001', '127.0.0.1');

INSERT INTO AA030MS (MEMBER_NO, MEMBER_SEQ, MEM_COMMENT) VALUES
    ('00100001', '01', '창가 좌석 선호'),
    ('00100003', '01', '견과류 알레르기');

-- Employee numbers of the register (employee number + '00') and their free-use limits: base
-- limits of the employee guest types, copied to the employees as their personal limits
INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, GUEST_TYPE, USE_DATE_FROM, USE_DATE_TO, U_EMP_NO, U_IP, U_SYS_DATE) VALUES
    ('1020100100', '김선우', '200', '20200101', '20291231', 'A0001', '127.0.0.1', '2026-10-02 10:00:00'),
    ('1020100200', '이서연', '200', '20210301', '20291231', 'A0001', '127.0.0.1', '2026-10-02 10:00:00'),
    ('1020100300', '박도윤', '210', '20220101', '20291231', 'A0001', '127.0.0.1', '2026-10-02 10:00:00'),
    ('1020100400', '최하은', '200', '20190101', '20251231', 'A0001', '127.0.0.1', '2026-10-02 10:00:00');

INSERT INTO JC030BA (GUEST_TYPE, UPJANG_CODE, DC_RATE, ONCE_USE_QTY, DAILY_USE_QTY, YEARLY_USE_QTY, TICKET_CNT,
    U_DATE, U_EMP_NO, U_IP) VALUES
    ('200', '3001', 30, 1, 1, 24, 0, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('200', '3003', 30, 1, 1, 24, 0, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('200', '4001', 100, 1, 1, 12, 0, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('200', '5001', 100, 1, 1, 10, 2, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('210', '4001', 50, 1, 1, 6, 0, '2026-10-02 10:00:00', 'A0001', '127.0.0.1');

INSERT INTO JC030MS (MEMBER_NO, UPJANG_CODE, DC_RATE, ONCE_USE_QTY, DAILY_USE_QTY, YEARLY_USE_QTY, TICKET_CNT,
    U_DATE, U_EMP_NO, U_IP) VALUES
    ('1020100100', '3001', 30, 1, 1, 24, 0, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('1020100100', '3003', 30, 1, 1, 24, 0, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('1020100100', '4001', 100, 1, 1, 12, 0, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('1020100100', '5001', 100, 1, 1, 15, 2, '2026-10-02 10:00:00', 'A0001', '127.0.0.1'),
    ('1020100300', '4001', 50, 1, 1, 6, 0, '2026-10-02 10:00:00', 'A0001', '127.0.0.1');

-- An exchange-coupon range of twenty lift tickets under its representative number
INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, CAP_MEMBER_NO, GUEST_TYPE, USE_DATE_FROM, USE_DATE_TO, U_EMP_NO, U_IP,
    U_SYS_DATE)
WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 20)
SELECT '50' || SUBSTR(CAST(100000000 + I AS VARCHAR(12)), 2, 8), '리프트 교환권', '5000000001', '400', '20261201',
    '20270228', 'A0001', '127.0.0.1', '2026-10-02 10:00:00'
FROM N;

-- Free coupon masters; the breakfast coupon has its ten numbers (kind 71, coupon kind 01)
INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, MEMORIAL_DAY, GUEST_TYPE, USE_DATE_FROM, USE_DATE_TO, BIRTH_DAY,
    MEMORIAL_DAY_CODE, MEMBER_REMARK, U_EMP_NO, U_IP, U_SYS_DATE) VALUES
    ('7000000001', '조식 무료권', '71', '100', '20261201', '20270228', '10', '01', '객실 패키지 제공분', 'A0001', '127.0.0.1', '2026-10-02 10:00:00'),
    ('7000000002', '사우나 무료권', '72', '100', '20261201', '20270228', '30', '06', NULL, 'A0001', '127.0.0.1', '2026-10-02 10:00:00');

INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, MEMORIAL_DAY, PASSWORD_NO, GUEST_TYPE, USE_DATE_FROM,
    USE_DATE_TO, MEMORIAL_DAY_CODE, U_EMP_NO, U_IP, U_SYS_DATE)
WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 10)
SELECT '7101' || SUBSTR(CAST(1000000 + I AS VARCHAR(12)), 2, 6), '조식 무료권', '7000000001', '71', CAST(I AS VARCHAR(10)),
    '100', '20261201', '20270228', '01', 'A0001', '127.0.0.1', '2026-10-02 10:00:00'
FROM N;

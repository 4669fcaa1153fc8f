-- Report launchers and the slip viewer: the discount and card classes that the number register
-- keeps under "9" numbers, the signed card receipts of the season (card approvals over 50,000 won
-- are signed; the signature pictures themselves are not part of the demo) and cash-receipt
-- approvals for one cash bill in four.

INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, MEMORIAL_DAY, NATION_CODE, BIRTH_DAY) VALUES
    ('9DC0000001', '경로우대 할인', '경로우대', 'DC', NULL),
    ('9DC0000002', '국가유공자 할인', '국가유공자', 'DC', NULL),
    ('9DC0000003', '단체우대 할인', '단체우대', 'DC', NULL),
    ('9DC0000004', '도민우대 할인', '도민우대', 'DC', NULL),
    ('9DC0000005', '복지카드 할인', '복지카드', 'DC', NULL),
    ('9DC0000006', '장애인 할인', '장애인우대', 'DC', NULL),
    ('9DC0000007', '직원가족 할인', '직원가족', 'DC', NULL),
    ('9DC0000008', '지역주민 할인', '지역주민', 'DC', NULL),
    ('9DC0000009', '청소년 할인', '청소년우대', 'DC', NULL),
    ('9DC0000010', '경로우대 할인(곤도라)', '경로우대', 'DC', NULL),
    ('9CD0000001', 'KB국민카드 할인', 'KB국민카드', NULL, 'CARD'),
    ('9CD0000002', 'BC카드 할인', 'BC카드', NULL, 'CARD'),
    ('9CD0000003', '도파카드 할인', '도파카드', NULL, 'CARD'),
    ('9CD0000004', '롯데카드 할인', '롯데카드', NULL, 'CARD'),
    ('9CD0000005', '삼성카드 할인', '삼성카드', NULL, 'CARD'),
    ('9CD0000006', '신한카드 할인', '신한카드', NULL, 'CARD'),
    ('9CD0000007', '하나카드 할인', '하나카드', NULL, 'CARD'),
    ('9CD0000008', '현대카드 할인', '현대카드', NULL, 'CARD');

INSERT INTO IA030DT (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, SALE_AMT, CARD_NO, AGREE_NO, SIGN_IMAGE)
SELECT SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, SALE_AMT, CARD_NO, AGREE_NO, NULL
FROM IA030MS WHERE NORMAL_AGREE_YN = 'Y' AND SALE_AMT > 50000;

INSERT INTO IA035MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, SALE_YN, AGREE_YN, AGREE_NO, AGREE_DATE,
    AGREE_AMT, INDIVIDUAL_YN, CARD_NO, U_EMP_NO, U_IP, U_DATE)
SELECT SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, SALE_YN, 'Y', '7' || SALE_DATE || BILL_NO, SALE_DATE,
    SALE_AMT, 'Y', '010-****-' || SUBSTR(CAST(10000 + SALE_AMT % 9973 AS VARCHAR(10)), 2, 4), U_EMP_NO, U_IP, U_DATE
FROM IA020MS WHERE PAY_CODE = '110' AND SALE_AMT > 0 AND (SALE_AMT / 100) % 4 = 1;

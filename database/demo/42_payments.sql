-- Payments of the bills the demo files ring up beside the season's: those of the usage, package
-- and ticket terminals (numbered from 7000, so that they stand apart from the season's bills) and
-- those of the spa complex 5073, the outlets it sells for, the sauna 4053 and the single-use
-- ticket office 5014, which ring up no season bills. Each bill is paid what its lines come to,
-- under its own key: two bills in three by card (with the card's approval, signed over 50,000
-- won), the others and every refund in cash; a bill whose lines are all voided has its payment
-- voided too. A bill that comes to nothing has no payment, and a bill with a payment of its own
-- keeps it as it stands.

CREATE TABLE DEMO_UNPAID AS
SELECT L.SALE_DATE, L.UPJANG_CODE, L.POS_NO, L.BILL_NO, MAX(L.SALE_YN) AS SALE_YN, SUM(L.SALE_AMT) AS AMT,
    MIN(L.U_DATE) AS U_DATE, MIN(L.U_EMP_NO) AS U_EMP_NO, MIN(L.U_IP) AS U_IP
FROM IA010MS L
WHERE (L.BILL_NO >= '7000' OR L.UPJANG_CODE IN ('4053', '5073', '5074', '5076', '5078', '5014'))
    AND NOT EXISTS (SELECT 1 FROM IA020MS P WHERE P.SALE_DATE = L.SALE_DATE AND P.UPJANG_CODE = L.UPJANG_CODE
        AND P.POS_NO = L.POS_NO AND P.BILL_NO = L.BILL_NO)
GROUP BY L.SALE_DATE, L.UPJANG_CODE, L.POS_NO, L.BILL_NO
HAVING SUM(L.SALE_AMT) <> 0;

INSERT INTO IA020MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_CODE, PAY_SEQ, SALE_AMT, U_DATE, U_EMP_NO, U_IP)
SELECT SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN,
    CASE WHEN SALE_YN = 'Y' AND AMT > 0 AND CAST(BILL_NO AS INTEGER) % 3 <> 0 THEN '120' ELSE '110' END,
    1, AMT, U_DATE, U_EMP_NO, U_IP
FROM DEMO_UNPAID;

INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_SEQ, SALE_AMT, AGREE_NO, CARD_NO,
    CARD_COMPANY_NAME, ISSUE_COMPANY_NAME, NORMAL_AGREE_YN, U_EMP_NO, U_DATE, U_IP)
WITH C (IDX, NAME) AS (VALUES (0, '신한카드'), (1, 'KB국민카드'), (2, '삼성카드'), (3, '현대카드'), (4, 'BC카드'), (5, '롯데카드'))
SELECT U.SALE_DATE, U.UPJANG_CODE, U.POS_NO, U.BILL_NO, U.SALE_YN, 1, U.AMT,
    U.UPJANG_CODE || U.BILL_NO, '6' || SUBSTR(U.BILL_NO, 2, 3) || '-****-****-' || SUBSTR(U.SALE_DATE, 5, 4),
    C.NAME, C.NAME, 'Y', U.U_EMP_NO, U.U_DATE, U.U_IP
FROM DEMO_UNPAID U JOIN C ON C.IDX = CAST(U.BILL_NO AS INTEGER) % 6
WHERE U.SALE_YN = 'Y' AND U.AMT > 0 AND CAST(U.BILL_NO AS INTEGER) % 3 <> 0;

-- As over the season, a card approval over 50,000 won is signed.
INSERT INTO IA030DT (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, SALE_AMT, CARD_NO, AGREE_NO, SIGN_IMAGE)
SELECT C.SALE_DATE, C.UPJANG_CODE, C.POS_NO, C.BILL_NO, C.SALE_YN, C.SALE_AMT, C.CARD_NO, C.AGREE_NO, NULL
FROM IA030MS C JOIN DEMO_UNPAID U ON U.SALE_DATE = C.SALE_DATE AND U.UPJANG_CODE = C.UPJANG_CODE
    AND U.POS_NO = C.POS_NO AND U.BILL_NO = C.BILL_NO
WHERE C.NORMAL_AGREE_YN = 'Y' AND C.SALE_AMT > 50000;

DROP TABLE DEMO_UNPAID;

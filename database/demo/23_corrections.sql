-- Ledger corrections on the day the demo is laid around (its today): the days from
-- today on are not closed yet, so today's bills can still be voided; senior tickets of the
-- gondola whose additional numbers need checking; lines of a banquet held in the banquet hall to be
-- moved to the event they belong to; and bills whose lines and payments do not agree, with card
-- cancels of the day.

CREATE TABLE DEMO_TODAY AS SELECT '20261212' AS D;

-- A day's closing settlement is done at its end
UPDATE KE020MS SET CLOSE_YN = 'N' WHERE SALE_DATE >= (SELECT D FROM DEMO_TODAY);
UPDATE KE010MS SET CLOSE_YN = 'N' WHERE SALE_DATE >= (SELECT D FROM DEMO_TODAY);

-- Senior tickets: the additional number is the holder's birth date "yymmdd"; some cannot be
-- a senior's (too young, a year of the 2000s, a short number, month 13, day 00 or 32)
UPDATE IA010MS SET ACCEPT_MEMBER_NO = '9099996100',
    MEMBER_ADD_NO = CASE CAST(BILL_NO AS INTEGER) % 9
        WHEN 0 THEN '480312' WHEN 1 THEN '520923' WHEN 2 THEN '590101' WHEN 3 THEN '651010' WHEN 4 THEN '051231'
        WHEN 5 THEN '5913' WHEN 6 THEN '591301' WHEN 7 THEN '590100' ELSE '590132' END
WHERE SALE_DATE = (SELECT D FROM DEMO_TODAY) AND UPJANG_CODE = '5002' AND BILL_SEQ = 1;

-- The banquet: the hall's lines of the day rung up under the year-end party's number, which
-- belong to the company dinner
INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME) VALUES ('4190000001', '송년회 (연회장)'), ('4190000002', '기업 만찬 (연회장)');
UPDATE IA010MS SET ACCEPT_MEMBER_NO = '4190000001'
WHERE SALE_DATE = (SELECT D FROM DEMO_TODAY) AND UPJANG_CODE = '3005' AND CAST(BILL_NO AS INTEGER) % 3 = 1;

-- Mismatches: a rental bill paid 5,000 short, one whose payment was never booked, and a
-- cafeteria bill with a second cash payment
UPDATE IA020MS SET SALE_AMT = SALE_AMT - 5000
WHERE SALE_DATE = (SELECT D FROM DEMO_TODAY) AND UPJANG_CODE = '5003' AND POS_NO = '01' AND BILL_NO = '0001';
DELETE FROM IA030MS
WHERE SALE_DATE = (SELECT D FROM DEMO_TODAY) AND UPJANG_CODE = '5002' AND POS_NO = '01' AND BILL_NO = '0006';
DELETE FROM IA020MS
WHERE SALE_DATE = (SELECT D FROM DEMO_TODAY) AND UPJANG_CODE = '5002' AND POS_NO = '01' AND BILL_NO = '0006';
INSERT INTO IA020MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_CODE, PAY_SEQ, SALE_AMT, U_DATE, U_EMP_NO, U_IP)
SELECT SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, 'Y', '110', 9, 3000, U_DATE, U_EMP_NO, U_IP FROM IA020MS
WHERE SALE_DATE = (SELECT D FROM DEMO_TODAY) AND UPJANG_CODE = '3006' AND POS_NO = '01' AND BILL_NO = '0005' AND PAY_SEQ = 1
    AND PAY_CODE <> '000';

-- Card cancels of the day at the lift ticket office
INSERT INTO IA030CS (SALE_DATE, UPJANG_CODE, SALE_YN, CARD_NO, AGREE_NO, SALE_AMT)
SELECT SALE_DATE, UPJANG_CODE, 'N', CARD_NO, AGREE_NO, -SALE_AMT FROM IA030MS
WHERE SALE_DATE = (SELECT D FROM DEMO_TODAY) AND UPJANG_CODE = '5001' AND POS_NO = '01' AND BILL_NO <= '0006';

DROP TABLE DEMO_TODAY;

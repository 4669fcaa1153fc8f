-- What the sales analyses read besides the ledger: the departments of the personnel module with
-- their types (the accounting departments, type 4, head the menu-type totals), the card holders
-- behind the member numbers of the lift office's sales, and the guest types of those lines.

INSERT INTO QA150MS (DEPT_CODE, DEPT_NAME)
SELECT D.DEPT_CODE, D.DEPT_NAME FROM QA160MS_DATE D
WHERE NOT EXISTS (SELECT 1 FROM QA150MS Q WHERE Q.DEPT_CODE = D.DEPT_CODE);

INSERT INTO QA160MS (AFF_DEPT_CODE, AFF_DEPT_NAME, DEPT_CODE, DEPT_TYPE)
SELECT D.DEPT_CODE, D.DEPT_NAME, D.DEPT_CODE, D.DEPT_TYPE FROM QA160MS_DATE D
WHERE NOT EXISTS (SELECT 1 FROM QA160MS Q WHERE Q.DEPT_CODE = D.DEPT_CODE);

-- Members ("00" numbers) who bought lift tickets, each his own main member
INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, MEMBER_GROUP_CODE)
SELECT M.MEMBER_NO, '회원 ' || SUBSTR(M.MEMBER_NO, 7, 4), M.MEMBER_NO, '01'
FROM (SELECT DISTINCT ACCEPT_MEMBER_NO AS MEMBER_NO FROM IA010MS
      WHERE UPJANG_CODE = '5001' AND ACCEPT_MEMBER_NO LIKE '00%') M
WHERE NOT EXISTS (SELECT 1 FROM BB010MS B WHERE B.MEMBER_NO = M.MEMBER_NO);

-- Lift tickets sold to members under the member guest type, the discounted ones to partner cards
UPDATE IA010MS SET GUEST_TYPE = '500' WHERE UPJANG_CODE = '5001' AND GUEST_TYPE = '10';
UPDATE IA010MS SET GUEST_TYPE = '110'
WHERE UPJANG_CODE = '5001' AND GUEST_TYPE IS NULL AND ACCEPT_MEMBER_NO LIKE '00%';

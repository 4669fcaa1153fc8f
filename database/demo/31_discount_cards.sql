-- Discount cards shown at the POS: the first line of one bill in three of the F&B outlets and the
-- gondola carries the number of a discount class (9DC…), and the first line of another bill in
-- three of the F&B outlets and the golf club the number of a card company's discount (9CD…), in
-- MEMBER_NO, as the discount reports of the report service read them. The bill number picks the
-- class, so that every class and every card company has lines on every day.
UPDATE IA010MS SET MEMBER_NO = '9DC000000' || CAST((CAST(BILL_NO AS INTEGER) / 3) % 9 + 1 AS VARCHAR(1))
WHERE MEMBER_NO IS NULL AND BILL_SEQ = 1 AND UPJANG_CODE IN ('3001', '3003', '5002')
  AND CAST(BILL_NO AS INTEGER) % 3 = 0;

UPDATE IA010MS SET MEMBER_NO = '9CD000000' || CAST((CAST(BILL_NO AS INTEGER) / 3) % 8 + 1 AS VARCHAR(1))
WHERE MEMBER_NO IS NULL AND BILL_SEQ = 1 AND UPJANG_CODE IN ('2001', '3001', '3003')
  AND CAST(BILL_NO AS INTEGER) % 3 = 1;

-- Discount cards shown at the POS: the first line of some bills of the F&B outlets, the gondola
-- and the golf club carries the number of a discount class (9DC…) or of a card company's
-- discount (9CD…) in MEMBER_NO, as the discount reports of the report service read them.
UPDATE IA010MS SET MEMBER_NO = '9DC000000' || SUBSTR(BILL_NO, LENGTH(BILL_NO) - 1, 1)
WHERE MEMBER_NO IS NULL AND BILL_SEQ = 1 AND UPJANG_CODE IN ('3001', '3003', '5002')
  AND SUBSTR(BILL_NO, LENGTH(BILL_NO), 1) = '7' AND SUBSTR(BILL_NO, LENGTH(BILL_NO) - 1, 1) BETWEEN '1' AND '9';

UPDATE IA010MS SET MEMBER_NO = '9CD000000' || SUBSTR(BILL_NO, LENGTH(BILL_NO) - 1, 1)
WHERE MEMBER_NO IS NULL AND BILL_SEQ = 1 AND UPJANG_CODE IN ('2001', '3001', '3003')
  AND SUBSTR(BILL_NO, LENGTH(BILL_NO), 1) = '8' AND SUBSTR(BILL_NO, LENGTH(BILL_NO) - 1, 1) BETWEEN '1' AND '8';

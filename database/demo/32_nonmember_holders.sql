-- The card holders of the non-member preferential numbers carry the validity the non-member
-- discount list shows; 9000000003 (국가유공자) gets a holder where the member demo has none.
INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, MEMBER_GROUP_CODE)
SELECT '9000000003', '국가유공자', '9000000003', '01'
WHERE NOT EXISTS (SELECT 1 FROM BB010MS WHERE MEMBER_NO = '9000000003');

UPDATE BB010MS SET USE_DATE_FROM = '20260101', USE_DATE_TO = '20291231'
WHERE MEMBER_NO IN ('9000000001', '9000000002', '9000000003');

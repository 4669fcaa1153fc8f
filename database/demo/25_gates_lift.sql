-- The lift's RF tickets of Saturday 2026-12-05 sold against partner coupons, their passes and
-- the gate's unregistered cards of the day. The file is written around that Saturday, which the
-- demo lays on its today.
--
-- Demo day: 20261205

-- The lift's ticket office POS 05 sells under its own outlet and POS (the ticket trace finds a
-- bill through the multi-outlet map)
INSERT INTO JA020MS (UPJANG_CODE, POS_NO, MULTI_UPJANG_CODE, MULTI_POS_NO, DISPLAY_SEQ, U_EMP_NO, U_DATE, U_IP) VALUES
    ('5001', '05', '5001', '05', '01', 'A0001', '2026-11-02 08:42:00', '10.10.30.21');

-- Lift tickets of 2026-12-05 with their RF numbers, sold against partner coupons
INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, SALE_QTY, SALE_AMT, RF_NUMBER, ACCEPT_MEMBER_NO, U_DATE, U_EMP_NO, U_IP) VALUES
    ('20261205', '5001', '05', '9001', 1, 'Y', 1, 52000, 'L261205001', '7100000001', '2026-12-05 09:00:00', 'L5001051', '10.50.1.15'),
    ('20261205', '5001', '05', '9002', 1, 'Y', 1, 52000, 'L261205002', '7100000002', '2026-12-05 09:10:00', 'L5001051', '10.50.1.15'),
    ('20261205', '5001', '05', '9003', 1, 'Y', 1, 52000, 'L261205003', '7100000003', '2026-12-05 09:20:00', 'L5001051', '10.50.1.15');

-- The gate's rejections of Saturday 2026-12-05: cards it does not know, one at a staff gate
INSERT INTO MSSQLKAVO.gatelog ("idx", "SerialNo", "CardType", "Gubun", "GateID", "PassTime", "Reason") VALUES
    (70001, 'U261205001', 'T', '주간권', 'L01', '2026-12-05 09:12:00', '미등록'),
    (70002, 'U261205002', 'T', '주간권', 'L02', '2026-12-05 10:31:00', '미등록'),
    (70003, 'U261205003', 'T', '오후권', 'L01', '2026-12-05 13:05:00', '미등록'),
    (70004, 'U261205004', 'T', '주간권', 'p01', '2026-12-05 09:40:00', '미등록'),
    (70005, 'S000000101', 'S', '시즌권', 'L01', '2026-12-05 08:50:00', NULL);

-- The second pass log: the lift tickets' passes
INSERT INTO LMS.gatelog2 (IDX, SERIALNO, CARDTYPE, GUBUN, PASSTIME, REASON) VALUES
    (80001, 'L261205001', 'T', '주간권', '2026-12-05 09:20:00', NULL),
    (80002, 'L261205001', 'T', '주간권', '2026-12-05 11:45:00', NULL),
    (80003, 'L261205001', 'T', '주간권', '2026-12-06 09:05:00', '기간만료'),
    (80004, 'L261205002', 'T', '주간권', '2026-12-05 09:35:00', NULL);

-- The lift tickets' menu
UPDATE IA010MS SET MENU_CODE = '50000001', MENU_ITEM1 = '1', MENU_ITEM2 = '1', MENU_ITEM3 = '1', MENU_ITEM4 = '1', MENU_ITEM5 = '1'
WHERE UPJANG_CODE = '5001' AND MENU_CODE IS NULL AND U_EMP_NO = 'L5001051';

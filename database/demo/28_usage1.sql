-- Member and employee usage: two cards of the member 00100001 eating at the restaurant early
-- in December under the members' weekday policy (two uses a day; one of the lunches was voided),
-- the employee 김선우 (10201001) using the lift and the restaurant on his personal yearly limits,
-- and employee-discount lines of 김선우 and 이서연 at the ski outlets, stored with the 8- and the
-- 10-character employee number, with one discounted use kept apart from the POS lines.

INSERT INTO JC010MS (UPJANG_CODE, GUEST_TYPE, MENU_ITEM1, MENU_ITEM2, DC_RATE, ONCE_USE_QTY, DAILY_USE_QTY,
    YEARLY_USE_QTY, U_DATE, U_EMP_NO, U_IP) VALUES
    ('3001', '110', '2', '1', 20, 1, 2, 0, '2026-11-20 10:00:00', 'A0001', '127.0.0.1');

INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, MEMBER_GROUP_CODE) VALUES
    ('0010000101', '한상민', '00100001', '01'),
    ('0010000102', '한가은', '00100001', '02'),
    ('1020100100', '김선우', NULL, NULL);

INSERT INTO ZA010MS (EMP_NO, EMP_NAME, USE_YN) VALUES
    ('10201001', '김선우', 'Y'),
    ('10201002', '이서연', 'Y');

INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, MENU_ITEM1, MENU_ITEM2,
    MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, TICKET_KIND, GUEST_TYPE, UNIT_AMT, SALE_QTY, DC_RATE, DC_AMT, SALE_AMT,
    ACCEPT_MEMBER_NO, MEMBER_NO, MEMBER_ADD_NO, U_DATE, U_EMP_NO, U_IP) VALUES
    ('20261201', '3001', '03', '7101', 1, 'Y', '30000001', '1', '1', '1', '1', '1', '00', '110', 18000, 1, 20, 3600, 14400,
     '0010000101', '00100001', NULL, '2026-12-01 12:05:00', 'A0001', '10.30.1.13'),
    ('20261201', '3001', '03', '7102', 1, 'Y', '30000001', '1', '1', '1', '1', '1', '00', '110', 18000, 1, 20, 3600, 14400,
     '0010000101', '00100001', NULL, '2026-12-01 12:20:00', 'A0001', '10.30.1.13'),
    ('20261201', '3001', '03', '7103', 1, 'Y', '30000001', '1', '1', '1', '1', '1', '00', '110', 18000, 1, 20, 3600, 14400,
     '0010000101', '00100001', NULL, '2026-12-01 18:40:00', 'A0001', '10.30.1.13'),
    ('20261201', '3001', '03', '7103', 1, 'N', '30000001', '1', '1', '1', '1', '1', '00', '110', 18000, -1, 20, -3600, -14400,
     '0010000101', '00100001', NULL, '2026-12-01 18:45:00', 'A0001', '10.30.1.13'),
    ('20261201', '3001', '03', '7104', 1, 'Y', '30000001', '1', '1', '1', '1', '1', '00', '110', 18000, 1, 20, 3600, 14400,
     '0010000102', '00100001', NULL, '2026-12-01 12:10:00', 'A0001', '10.30.1.13'),
    ('20261208', '3001', '03', '7105', 1, 'Y', '30000001', '1', '1', '1', '1', '1', '00', '110', 18000, 1, 20, 3600, 14400,
     '0010000101', '00100001', NULL, '2026-12-08 13:00:00', 'A0001', '10.30.1.13'),
    ('20261202', '5001', '04', '7106', 1, 'Y', '50000001', '2', '1', '1', '1', '1', '01', '020', 60000, 1, 100, 60000, 0,
     '1020100100', NULL, NULL, '2026-12-02 09:10:00', 'A0001', '10.50.1.14'),
    ('20261207', '5001', '04', '7107', 1, 'Y', '50000001', '2', '1', '1', '1', '1', '01', '020', 60000, 1, 100, 60000, 0,
     '1020100100', NULL, NULL, '2026-12-07 09:05:00', 'A0001', '10.50.1.14'),
    ('20261209', '5001', '04', '7108', 1, 'Y', '50000001', '2', '1', '1', '1', '1', '01', '020', 60000, 2, 100, 120000, 0,
     '1020100100', NULL, NULL, '2026-12-09 08:55:00', 'A0001', '10.50.1.14'),
    ('20261203', '3001', '03', '7109', 1, 'Y', '30000001', '1', '1', '1', '1', '1', '00', '020', 18000, 1, 30, 5400, 12600,
     '1020100100', NULL, NULL, '2026-12-03 12:30:00', 'A0001', '10.30.1.13'),
    ('20261203', '5001', '04', '7110', 1, 'Y', '50000001', '2', '1', '1', '1', '1', '01', '020', 60000, 1, 50, 30000, 30000,
     '9099999800', NULL, '10201001', '2026-12-03 09:20:00', 'A0001', '10.50.1.14'),
    ('20261204', '5002', '03', '7111', 1, 'Y', '50000006', '1', '1', '1', '1', '1', '00', '020', 40000, 1, 50, 20000, 20000,
     '9099999800', NULL, '1020100100', '2026-12-04 09:40:00', 'A0001', '10.50.2.13'),
    ('20261210', '5001', '04', '7112', 1, 'Y', '50000001', '2', '1', '1', '1', '1', '01', '020', 60000, 1, 50, 30000, 30000,
     '9099999800', NULL, '1020100200', '2026-12-10 10:15:00', 'A0001', '10.50.1.14'),
    ('20261212', '5001', '04', '7113', 1, 'Y', '50000001', '2', '1', '1', '1', '1', '01', '020', 60000, 1, 50, 30000, 30000,
     '9099999800', NULL, '1020100200', '2026-12-12 10:30:00', 'A0001', '10.50.1.14');

INSERT INTO JC030ST (SALE_DATE, UPJANG_CODE, DC_RATE, UNIT_AMT, SALE_QTY, DC_AMT, SALE_AMT, ACCEPT_MEMBER_NO,
    MEMBER_ADD_NO) VALUES
    ('20261211', '3001', 30, 18000, 2, 10800, 25200, '9099999800', '1020100100');

-- The non-member discount numbers as card holders, named as the register names them, where the
-- banquet demo has not already made them holders of its own.
INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, MEMBER_GROUP_CODE)
SELECT R.MEMBER_NO, R.MEMBER_NAME, NULL, '99' FROM BA040MS R
WHERE R.MEMBER_NO IN (SELECT MEMBER_NO FROM JC020MS)
    AND NOT EXISTS (SELECT 1 FROM BB010MS B WHERE B.MEMBER_NO = R.MEMBER_NO);

-- Coupon tickets of the winter stay package.
--
-- The package master 5200000501 (겨울 스테이) holds two packages: 230001, a standard room for
-- two nights with two lunches at the ski-house food court and one sauna entry, and 230002, a
-- deluxe room for one night with one sauna entry. 230001 has two coupon ranges (the second with
-- its first coupons sold), 230002 one range. A coupon number is "53", a seven-digit serial and a
-- check digit. Typing the master number on the coupon ticket
-- screen lists all three ranges; typing 230001 lists the two of that package.

INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, SEX_CODE, USE_DATE_FROM, USE_DATE_TO, U_EMP_NO, U_IP, U_SYS_DATE) VALUES
    ('5200000501', '겨울 스테이', 'PKG', '20261201', '20270228', 'A0001', '127.0.0.1', '2026-11-10 09:00:00');

INSERT INTO JI010MS (PAKAGE_NO, PKG_MASTER_NO, PAKAGE_NAME, MEMBER_GROUP_CODE, POS_SALE_YN, COUPON_GUBUN, DC_CODE,
    GUEST_TYPE, SEASON_CODE, ROOM_TYPE, INWON_CNT, USE_DATE_FROM, USE_DATE_TO, USE_REMARK, SALE_AMT, U_DATE, U_EMP_NO,
    U_IP) VALUES
    ('230001', '5200000501', '겨울 스테이 스탠다드 2박', '99', 'Y', 'PKG', '0', '000', '01', 'S', 2, '20261201',
     '20270228', NULL, 420000, '2026-11-10 09:10:00', 'A0001', '127.0.0.1'),
    ('230002', '5200000501', '겨울 스테이 디럭스 1박', '99', 'Y', 'PKG', '0', '000', '01', 'D', 2, '20261201',
     '20270228', NULL, 260000, '2026-11-10 09:10:00', 'A0001', '127.0.0.1');

INSERT INTO JI010DT (PAKAGE_NO, PAKAGE_SEQ, UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, PAKAGE_QTY, PAKAGE_AMT,
    U_DATE, U_EMP_NO, U_IP) VALUES
    ('230001', 1, '1001', 'D1001', 'S', '2', 1, 340000, '2026-11-10 09:10:00', 'A0001', '127.0.0.1'),
    ('230001', 2, '3101', '31000003', '1', '1', 2, 50000, '2026-11-10 09:10:00', 'A0001', '127.0.0.1'),
    ('230001', 3, '4001', '40000001', '1', '1', 1, 30000, '2026-11-10 09:10:00', 'A0001', '127.0.0.1'),
    ('230002', 1, '1001', 'D1001', 'D', '1', 1, 230000, '2026-11-10 09:10:00', 'A0001', '127.0.0.1'),
    ('230002', 2, '4001', '40000001', '1', '1', 1, 30000, '2026-11-10 09:10:00', 'A0001', '127.0.0.1');

INSERT INTO JI021MS (PAKAGE_NO, COUPON_NO_FROM, COUPON_NO_TO, USE_DATE_FROM, USE_DATE_TO, USE_REMARK, C_PRINT1, C_PRINT2,
    C_PRINT3, C_PRINT4, C_PRINT5) VALUES
    ('230001', '5300000011', '5300000101', '20261201', '20270228', '12월 판매분', '프런트에서 객실권을 제시하십시오.',
     '식사권은 1인 1매입니다.', '재발행되지 않습니다.', NULL, NULL),
    ('230001', '5300000111', '5300000151', '20270101', '20270228', '1월 판매분', '프런트에서 객실권을 제시하십시오.',
     '식사권은 1인 1매입니다.', '재발행되지 않습니다.', NULL, NULL),
    ('230002', '5300001011', '5300001051', '20261201', '20270131', NULL, '체크인 시 제시하십시오.', NULL, NULL, NULL,
     NULL);

WITH RECURSIVE N (K) AS (SELECT 1 UNION ALL SELECT K + 1 FROM N WHERE K < 15)
INSERT INTO JI020MS (PAKAGE_NO, COUPON_NO, SALE_YN, U_DATE, U_EMP_NO, U_IP)
SELECT '230001', '53' || SUBSTR(CAST(10000000 + K AS VARCHAR(10)), 2, 7) || '1',
       CASE WHEN K BETWEEN 11 AND 12 THEN 'Y' ELSE 'N' END, '2026-11-10 09:20:00', 'A0001', '127.0.0.1'
FROM N;

WITH RECURSIVE N (K) AS (SELECT 101 UNION ALL SELECT K + 1 FROM N WHERE K < 105)
INSERT INTO JI020MS (PAKAGE_NO, COUPON_NO, SALE_YN, U_DATE, U_EMP_NO, U_IP)
SELECT '230002', '53' || SUBSTR(CAST(10000000 + K AS VARCHAR(10)), 2, 7) || '1', 'N',
       '2026-11-10 09:20:00', 'A0001', '127.0.0.1'
FROM N;

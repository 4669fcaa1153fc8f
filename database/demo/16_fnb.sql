-- Hotel F&B menus: the menu types of the F&B outlets besides 3001, and menus that one entry wrote
-- to several outlets under the same code (each outlet with its own price). The prices of the
-- 노르벤 FB outlets (department 0034) are net amount + 10 % service charge + 10 % VAT on both,
-- worked out with tax method 4; tax method 6 leaves the service charge out.

UPDATE ZX010MS SET DETAIL_NAME = '봉사료과세' WHERE HEAD = 'Z0020' AND DETAIL = '4';
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('Z0020', '6', '봉사료제외');

INSERT INTO JB020MS (UPJANG_CODE, TYPE_CODE, TYPE_NAME, U_DATE, U_EMP_NO, U_IP) VALUES
    ('3002', '03', '상품', '2026-10-20 10:00:00', 'A0001', '127.0.0.1'),
    ('3002', '12', '음료', '2026-10-20 10:00:00', 'A0001', '127.0.0.1'),
    ('3002', '1201', '커피', '2026-10-20 10:00:00', 'A0001', '127.0.0.1'),
    ('3002', '1202', '주류', '2026-10-20 10:00:00', 'A0001', '127.0.0.1'),
    ('3003', '03', '상품', '2026-10-20 10:00:00', 'A0001', '127.0.0.1'),
    ('3003', '11', '식사', '2026-10-20 10:00:00', 'A0001', '127.0.0.1'),
    ('3003', '1101', '한식', '2026-10-20 10:00:00', 'A0001', '127.0.0.1'),
    ('3003', '1102', '양식', '2026-10-20 10:00:00', 'A0001', '127.0.0.1'),
    ('3003', '12', '음료', '2026-10-20 10:00:00', 'A0001', '127.0.0.1'),
    ('3003', '1201', '커피', '2026-10-20 10:00:00', 'A0001', '127.0.0.1'),
    ('3004', '11', '식사', '2026-10-20 10:00:00', 'A0001', '127.0.0.1'),
    ('3004', '12', '음료', '2026-10-20 10:00:00', 'A0001', '127.0.0.1'),
    ('3005', '11', '식사', '2026-10-20 10:00:00', 'A0001', '127.0.0.1'),
    ('3005', '12', '음료', '2026-10-20 10:00:00', 'A0001', '127.0.0.1'),
    ('3006', '11', '식사', '2026-10-20 10:00:00', 'A0001', '127.0.0.1'),
    ('3006', '12', '음료', '2026-10-20 10:00:00', 'A0001', '127.0.0.1');

-- The restaurant's coffee and draft beer, also sold in the lounge bar and the buffet.
INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, DATE_FROM,
    DATE_TO, MENU_NAME, MENU_SHORT_NAME, MENU_ENG_NAME, MENU_GUBUN_CODE, TAX_YN, TAX_CALCU_CODE, UNIT_AMT, NET_AMT,
    VAT_AMT, EXCISE_AMT, EDU_AMT, VILLAGE_AMT, SPORTS_AMT, TOUR_AMT, ASSOC_AMT, TIP_AMT, ETC1_AMT, ETC2_AMT,
    TYPE_CODE_1, TYPE_CODE_2, TYPE_CODE_3, TICKET_KIND, DAESO_CODE, DISP_TIME_FROM, DISP_TIME_TO, DC_YN,
    DC_CALCU_CODE, OPEN_CODE_YN, KITCHEN_PRT_YN, TICKET_TYPE, USE_YN, U_DATE, U_EMP_NO, U_IP) VALUES
    ('3002', '30000006', '1', '1', '1', '1', '1', '20000101', '99991231', '아메리카노', '아메리카노', 'Americano', '02', 'Y', '4', 9680, 8000, 880, 0, 0, 0, 0, 0, 0, 800, 0, 0, '12', '1201', NULL, '00', 'Z', '0000', '2400', 'Y', '00', 'N', 'N', '00', 'Y', '2026-10-20 10:00:00', 'A0001', '127.0.0.1'),
    ('3003', '30000006', '1', '1', '1', '1', '1', '20000101', '99991231', '아메리카노', '아메리카노', 'Americano', '02', 'Y', '4', 9680, 8000, 880, 0, 0, 0, 0, 0, 0, 800, 0, 0, '12', '1201', NULL, '00', 'Z', '0000', '2400', 'Y', '00', 'N', 'N', '00', 'Y', '2026-10-20 10:00:00', 'A0001', '127.0.0.1'),
    ('3003', '30000007', '1', '1', '1', '1', '1', '20000101', '99991231', '카페라떼', '카페라떼', 'Cafe Latte', '02', 'Y', '4', 10890, 9000, 990, 0, 0, 0, 0, 0, 0, 900, 0, 0, '12', '1201', NULL, '00', 'Z', '0000', '2400', 'Y', '00', 'N', 'N', '00', 'Y', '2026-10-20 10:00:00', 'A0001', '127.0.0.1'),
    ('3002', '30000008', '1', '1', '1', '1', '1', '20000101', '99991231', '생맥주', '생맥주', 'Draft Beer', '02', 'Y', '4', 12100, 10000, 1100, 0, 0, 0, 0, 0, 0, 1000, 0, 0, '12', '1202', NULL, '00', 'Z', '1700', '2400', 'Y', '00', 'N', 'N', '00', 'Y', '2026-10-20 10:00:00', 'A0001', '127.0.0.1');

INSERT INTO JB010MH (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, DATE_FROM,
    DATE_TO, MENU_NAME, MENU_SHORT_NAME, MENU_ENG_NAME, MENU_GUBUN_CODE, TAX_YN, TAX_CALCU_CODE, UNIT_AMT, NET_AMT,
    VAT_AMT, EXCISE_AMT, EDU_AMT, VILLAGE_AMT, SPORTS_AMT, TOUR_AMT, ASSOC_AMT, TIP_AMT, ETC1_AMT, ETC2_AMT,
    TYPE_CODE_1, TYPE_CODE_2, TYPE_CODE_3, TICKET_KIND, DAESO_CODE, DISP_TIME_FROM, DISP_TIME_TO, DC_YN,
    DC_CALCU_CODE, OPEN_CODE_YN, KITCHEN_PRT_YN, TICKET_TYPE, COOK_METHOD, USE_YN, U_DATE, U_EMP_NO, U_IP,
    BACKUP_DATE, DB_WORK)
SELECT UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, DATE_FROM, DATE_TO,
    MENU_NAME, MENU_SHORT_NAME, MENU_ENG_NAME, MENU_GUBUN_CODE, TAX_YN, TAX_CALCU_CODE, UNIT_AMT, NET_AMT, VAT_AMT,
    EXCISE_AMT, EDU_AMT, VILLAGE_AMT, SPORTS_AMT, TOUR_AMT, ASSOC_AMT, TIP_AMT, ETC1_AMT, ETC2_AMT, TYPE_CODE_1,
    TYPE_CODE_2, TYPE_CODE_3, TICKET_KIND, DAESO_CODE, DISP_TIME_FROM, DISP_TIME_TO, DC_YN, DC_CALCU_CODE,
    OPEN_CODE_YN, KITCHEN_PRT_YN, TICKET_TYPE, COOK_METHOD, USE_YN, U_DATE, U_EMP_NO, U_IP, U_DATE, 'I'
FROM JB010MS WHERE UPJANG_CODE IN ('3002', '3003') AND MENU_CODE IN ('30000006', '30000007', '30000008');

-- Outlets, POS terminals, payment methods, menus and their prices, menu types, POS menu
-- layouts, packages and season-pass prices.

-- Outlets: names, type, departments, flags and the management and sales summary codes
CREATE TABLE JA010MS (
    UPJANG_CODE         VARCHAR(4) NOT NULL PRIMARY KEY,
    UPJANG_NAME         VARCHAR(50),
    UPJANG_ENG_NAME     VARCHAR(50),
    UPJANG_SHORT_NAME   VARCHAR(30),
    UPJANG_TYPE         VARCHAR(2),
    DEPT_CODE2          VARCHAR(4),
    DEPT_CODE3          VARCHAR(4),
    DEPT_CODE4          VARCHAR(4),
    USE_YN              VARCHAR(1),
    DIRECT_MANAGE_YN    VARCHAR(1),
    REMARKS             VARCHAR(100),
    MIS_UPJANG_GUBUN1   VARCHAR(4),
    MIS_UPJANG_GUBUN2   VARCHAR(4),
    MIS_UPJANG_GUBUN3   VARCHAR(4),
    MIS_FNB_SUM_CODE    VARCHAR(4),
    MIS_SPORTS_SUM_CODE VARCHAR(4),
    MIS_ETC_SUM_CODE    VARCHAR(4),
    MIS_SUB_BUDGET_YN   VARCHAR(10),
    MIS_SUM_UPJANG_CODE VARCHAR(4),
    MIS_DISPLAY_SEQ     INTEGER,
    SAUP_CODE1          VARCHAR(6),
    SAUP_CODE2          VARCHAR(6),
    SAUP_CODE3          VARCHAR(6),
    SAUP_CODE4          VARCHAR(6),
    ETC_FLAG            VARCHAR(1),
    U_DATE              TIMESTAMP,
    U_EMP_NO            VARCHAR(8),
    U_IP                VARCHAR(15)
);

-- Division and detail summary codes of an outlet, written with the outlet
CREATE TABLE JA011MS (
    UPJANG_CODE VARCHAR(4) NOT NULL PRIMARY KEY,
    DEPT_ITEM1  VARCHAR(4),
    DEPT_ITEM2  VARCHAR(4)
);

-- Divisions of an outlet; the row with ADJUST_YN 'Y' is the one in force
CREATE TABLE SX030MS (
    UPJANG_CODE VARCHAR(4) NOT NULL,
    DIVISION    VARCHAR(4) NOT NULL,
    ADJUST_YN   VARCHAR(1),
    PRIMARY KEY (UPJANG_CODE, DIVISION)
);

-- POS terminals of an outlet and their settings (Y/N switches as one letter)
CREATE TABLE JA010DT (
    UPJANG_CODE          VARCHAR(4) NOT NULL,
    POS_NO               VARCHAR(2) NOT NULL,
    POS_IP               VARCHAR(15),
    FIRST_FORM_CODE      VARCHAR(2),
    SOD_GUBUN_CODE       VARCHAR(2),
    CLOSE_YN             VARCHAR(1),
    MENU_ITEM1_YN        VARCHAR(1),
    MENU_ITEM2_YN        VARCHAR(1),
    PRESALE_YN           VARCHAR(1),
    MODIFY_SAVE_YN       VARCHAR(1),
    CANCEL_YN            VARCHAR(1),
    CANCEL_SAVE_YN       VARCHAR(1),
    VOID_YN              VARCHAR(1),
    VOID_PRICE_CHANGE_YN VARCHAR(1),
    RETURN_YN            VARCHAR(1),
    ORDER_RESTORE_YN     VARCHAR(1),
    WAIT_YN              VARCHAR(1),
    GUEST_COUNT_YN       VARCHAR(1),
    KEYIN_YN             VARCHAR(1),
    MASTERKEY_YN         VARCHAR(1),
    GROUP_TICKET_YN      VARCHAR(1),
    TICKET_PRT_YN        VARCHAR(1),
    MEMBER_IMG_YN        VARCHAR(1),
    OFFLINE_YN           VARCHAR(1),
    CARD_TID             VARCHAR(10),
    RECEIPT_REMARK1      VARCHAR(42),
    RECEIPT_REMARK2      VARCHAR(42),
    DIRECT_SELECT_YN     VARCHAR(1),
    AREA_GUBUN           VARCHAR(2),
    U_DATE               TIMESTAMP,
    U_EMP_NO             VARCHAR(8),
    U_IP                 VARCHAR(15),
    PRIMARY KEY (UPJANG_CODE, POS_NO)
);

-- Multi-outlet POS map: a physical POS and each outlet and POS it also sells for
CREATE TABLE JA020MS (
    UPJANG_CODE       VARCHAR(4) NOT NULL,
    POS_NO            VARCHAR(2) NOT NULL,
    MULTI_UPJANG_CODE VARCHAR(4) NOT NULL,
    MULTI_POS_NO      VARCHAR(2) NOT NULL,
    DISPLAY_SEQ       VARCHAR(2),
    U_EMP_NO          VARCHAR(8),
    U_DATE            TIMESTAMP,
    U_IP              VARCHAR(15),
    PRIMARY KEY (UPJANG_CODE, POS_NO, MULTI_UPJANG_CODE, MULTI_POS_NO)
);

-- Payment methods an outlet accepts
CREATE TABLE JA030MS (
    UPJANG_CODE VARCHAR(4) NOT NULL,
    PAY_CODE    VARCHAR(3) NOT NULL,
    DISPLAY_SEQ INTEGER,
    U_DATE      TIMESTAMP,
    U_EMP_NO    VARCHAR(8),
    U_IP        VARCHAR(15),
    PRIMARY KEY (UPJANG_CODE, PAY_CODE)
);

-- Menu price rows: one row per outlet, menu code and five price dimensions
CREATE TABLE JB010MS (
    UPJANG_CODE     VARCHAR(4) NOT NULL,
    MENU_CODE       VARCHAR(13) NOT NULL,
    MENU_ITEM1      VARCHAR(5) NOT NULL,
    MENU_ITEM2      VARCHAR(5) NOT NULL,
    MENU_ITEM3      VARCHAR(5) NOT NULL,
    MENU_ITEM4      VARCHAR(5) NOT NULL,
    MENU_ITEM5      VARCHAR(5) NOT NULL,
    DATE_FROM       VARCHAR(8),
    DATE_TO         VARCHAR(8),
    MENU_NAME       VARCHAR(30),
    MENU_SHORT_NAME VARCHAR(15),
    MENU_ENG_NAME   VARCHAR(30),
    MENU_GUBUN_CODE VARCHAR(2),
    TAX_YN          VARCHAR(1),
    TAX_CALCU_CODE  VARCHAR(1),
    UNIT_AMT        NUMERIC,
    NET_AMT         NUMERIC,
    VAT_AMT         NUMERIC,
    EXCISE_AMT      NUMERIC,
    EDU_AMT         NUMERIC,
    VILLAGE_AMT     NUMERIC,
    SPORTS_AMT      NUMERIC,
    TOUR_AMT        NUMERIC,
    ASSOC_AMT       NUMERIC,
    TIP_AMT         NUMERIC,
    ETC1_AMT        NUMERIC,
    ETC2_AMT        NUMERIC,
    TYPE_CODE_1     VARCHAR(2),
    TYPE_CODE_2     VARCHAR(4),
    TYPE_CODE_3     VARCHAR(6),
    TICKET_KIND     VARCHAR(2),
    DAESO_CODE      VARCHAR(1),
    DISP_TIME_FROM  VARCHAR(4),
    DISP_TIME_TO    VARCHAR(4),
    DC_YN           VARCHAR(1),
    DC_CALCU_CODE   VARCHAR(2),
    OPEN_CODE_YN    VARCHAR(1),
    KITCHEN_PRT_YN  VARCHAR(1),
    TICKET_TYPE     VARCHAR(2),
    COOK_METHOD     VARCHAR(8),
    SET_MENU1       VARCHAR(5),
    SET_MENU2       VARCHAR(5),
    SET_MENU3       VARCHAR(5),
    SET_MENU4       VARCHAR(5),
    SET_MENU5       VARCHAR(5),
    JAJAE_CODE      VARCHAR(8),
    USE_YN          VARCHAR(1),
    U_EMP_NO        VARCHAR(8),
    U_IP            VARCHAR(15),
    U_DATE          TIMESTAMP,
    PRIMARY KEY (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5)
);

-- History of menu price rows: a copy of the row at every save, with the time and kind of save
CREATE TABLE JB010MH (
    UPJANG_CODE     VARCHAR(4) NOT NULL,
    MENU_CODE       VARCHAR(13) NOT NULL,
    MENU_ITEM1      VARCHAR(5),
    MENU_ITEM2      VARCHAR(5),
    MENU_ITEM3      VARCHAR(5),
    MENU_ITEM4      VARCHAR(5),
    MENU_ITEM5      VARCHAR(5),
    DATE_FROM       VARCHAR(8),
    DATE_TO         VARCHAR(8),
    MENU_NAME       VARCHAR(30),
    MENU_SHORT_NAME VARCHAR(15),
    MENU_ENG_NAME   VARCHAR(30),
    MENU_GUBUN_CODE VARCHAR(2),
    TAX_YN          VARCHAR(1),
    TAX_CALCU_CODE  VARCHAR(1),
    UNIT_AMT        NUMERIC,
    NET_AMT         NUMERIC,
    VAT_AMT         NUMERIC,
    EXCISE_AMT      NUMERIC,
    EDU_AMT         NUMERIC,
    VILLAGE_AMT     NUMERIC,
    SPORTS_AMT      NUMERIC,
    TOUR_AMT        NUMERIC,
    ASSOC_AMT       NUMERIC,
    TIP_AMT         NUMERIC,
    ETC1_AMT        NUMERIC,
    ETC2_AMT        NUMERIC,
    TYPE_CODE_1     VARCHAR(2),
    TYPE_CODE_2     VARCHAR(4),
    TYPE_CODE_3     VARCHAR(6),
    TICKET_KIND     VARCHAR(2),
    DAESO_CODE      VARCHAR(1),
    DISP_TIME_FROM  VARCHAR(4),
    DISP_TIME_TO    VARCHAR(4),
    DC_YN           VARCHAR(1),
    DC_CALCU_CODE   VARCHAR(2),
    OPEN_CODE_YN    VARCHAR(1),
    KITCHEN_PRT_YN  VARCHAR(1),
    TICKET_TYPE     VARCHAR(2),
    COOK_METHOD     VARCHAR(8),
    SET_MENU1       VARCHAR(5),
    SET_MENU2       VARCHAR(5),
    SET_MENU3       VARCHAR(5),
    SET_MENU4       VARCHAR(5),
    SET_MENU5       VARCHAR(5),
    JAJAE_CODE      VARCHAR(8),
    USE_YN          VARCHAR(1),
    U_EMP_NO        VARCHAR(8),
    U_IP            VARCHAR(15),
    U_DATE          TIMESTAMP,
    BACKUP_DATE     TIMESTAMP NOT NULL,
    DB_WORK         VARCHAR(1)
);

-- Menu types of an outlet: codes of 2, 4 or 6 characters for large, middle and small types
CREATE TABLE JB020MS (
    UPJANG_CODE VARCHAR(4) NOT NULL,
    TYPE_CODE   VARCHAR(6) NOT NULL,
    TYPE_NAME   VARCHAR(50),
    U_DATE      TIMESTAMP,
    U_EMP_NO    VARCHAR(8),
    U_IP        VARCHAR(15),
    PRIMARY KEY (UPJANG_CODE, TYPE_CODE)
);

-- The menu types of one level across all outlets, for the type look-ups: the outlet as
-- name followed by its code in parentheses, the type code and its name. Types of an outlet
-- missing from the outlet master are still listed, with the code alone in parentheses.
CREATE VIEW JB020MS_TYPE_1 AS
SELECT COALESCE(B.UPJANG_NAME, '') || '(' || A.UPJANG_CODE || ')' AS UPJANG_INFO,
       A.TYPE_CODE AS TYPE_CODE, A.TYPE_NAME AS TYPE_NAME
FROM JB020MS A LEFT JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE
WHERE LENGTH(A.TYPE_CODE) = 2;
CREATE VIEW JB020MS_TYPE_2 AS
SELECT COALESCE(B.UPJANG_NAME, '') || '(' || A.UPJANG_CODE || ')' AS UPJANG_INFO,
       A.TYPE_CODE AS TYPE_CODE, A.TYPE_NAME AS TYPE_NAME
FROM JB020MS A LEFT JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE
WHERE LENGTH(A.TYPE_CODE) = 4;
CREATE VIEW JB020MS_TYPE_3 AS
SELECT COALESCE(B.UPJANG_NAME, '') || '(' || A.UPJANG_CODE || ')' AS UPJANG_INFO,
       A.TYPE_CODE AS TYPE_CODE, A.TYPE_NAME AS TYPE_NAME
FROM JB020MS A LEFT JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE
WHERE LENGTH(A.TYPE_CODE) = 6;

-- POS menu groups of an outlet
CREATE TABLE JB030MS (
    UPJANG_CODE     VARCHAR(4) NOT NULL,
    MENU_GROUP_NO   INTEGER NOT NULL,
    MENU_GROUP_NAME VARCHAR(50),
    DISPLAY_SEQ     INTEGER,
    U_DATE          TIMESTAMP,
    U_EMP_NO        VARCHAR(8),
    U_IP            VARCHAR(15),
    PRIMARY KEY (UPJANG_CODE, MENU_GROUP_NO)
);

-- POS menu buttons: the menus placed in a menu group
CREATE TABLE JB030DT (
    UPJANG_CODE   VARCHAR(4) NOT NULL,
    MENU_GROUP_NO INTEGER NOT NULL,
    MENU_NO       INTEGER NOT NULL,
    MENU_CODE     VARCHAR(13),
    DISPLAY_SEQ   INTEGER,
    U_DATE        TIMESTAMP,
    U_EMP_NO      VARCHAR(8),
    U_IP          VARCHAR(15),
    PRIMARY KEY (UPJANG_CODE, MENU_GROUP_NO, MENU_NO)
);

-- Components of a package menu in a season and each one's share of the package price
CREATE TABLE JB040MS (
    PKG_SEASON      VARCHAR(5) NOT NULL,
    PKG_UPJANG_CODE VARCHAR(4) NOT NULL,
    PKG_MENU_CODE   VARCHAR(13) NOT NULL,
    SEQ             INTEGER NOT NULL,
    UPJANG_CODE     VARCHAR(4),
    MENU_CODE       VARCHAR(13),
    UNIT_AMT        BIGINT,
    PKG_GUBUN       VARCHAR(10),
    U_DATE          TIMESTAMP,
    U_EMP_NO        VARCHAR(8),
    U_IP            VARCHAR(15),
    PRIMARY KEY (PKG_UPJANG_CODE, PKG_MENU_CODE, PKG_SEASON, SEQ)
);

-- Season-pass prices by season year, outlet, member type, pass kind, sale phase, adult or
-- child, pass year and club
CREATE TABLE KM010MS (
    SEASON_YEAR VARCHAR(4) NOT NULL,
    UPJANG_CODE VARCHAR(4) NOT NULL,
    MENU_ITEM1  VARCHAR(5) NOT NULL,
    MENU_ITEM2  VARCHAR(5) NOT NULL,
    MENU_ITEM3  VARCHAR(5) NOT NULL,
    MENU_ITEM4  VARCHAR(5) NOT NULL,
    MENU_ITEM5  VARCHAR(5) NOT NULL,
    MENU_ITEM6  VARCHAR(5) NOT NULL,
    SALE_AMT    BIGINT,
    U_DATE      TIMESTAMP,
    U_EMP_NO    VARCHAR(8),
    U_IP        VARCHAR(15),
    PRIMARY KEY (SEASON_YEAR, UPJANG_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4,
                 MENU_ITEM5, MENU_ITEM6)
);

-- How the revenue of a lift ticket menu is divided among up to five menus
CREATE TABLE JB050MS (
    LIFT_SEASON      VARCHAR(5) NOT NULL,
    LIFT_UPJANG_CODE VARCHAR(4) NOT NULL,
    LIFT_MENU_CODE   VARCHAR(13) NOT NULL,
    DIV_MENU_CODE1   VARCHAR(13),
    DIV_AMT1         BIGINT,
    DIV_MENU_CODE2   VARCHAR(13),
    DIV_AMT2         BIGINT,
    DIV_MENU_CODE3   VARCHAR(13),
    DIV_AMT3         BIGINT,
    DIV_MENU_CODE4   VARCHAR(13),
    DIV_AMT4         BIGINT,
    DIV_MENU_CODE5   VARCHAR(13),
    DIV_AMT5         BIGINT,
    PRIMARY KEY (LIFT_SEASON, LIFT_UPJANG_CODE, LIFT_MENU_CODE)
);

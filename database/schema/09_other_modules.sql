-- Tables of the suite's other modules (members, rooms, golf, banquets, season passes, RF
-- ticket refunds, visitor cards) with the columns this module reads. They are written by
-- those modules, except where a procedure of this module sets a column of them.

-- Owner members
CREATE TABLE AA010MS (
    MEMBER_NO      VARCHAR(8) NOT NULL PRIMARY KEY,
    HOTEL_CODE     VARCHAR(5),
    SALEINLOT_CNT  VARCHAR(5),
    BUYING_CODE    VARCHAR(5),
    EXCLUSIVE_CODE VARCHAR(1)
);

-- Member master
CREATE TABLE BA010MS (
    MEMBER_NO   VARCHAR(8) NOT NULL PRIMARY KEY,
    MEMBER_NAME VARCHAR(50)
);

-- Member persons with their contact data
CREATE TABLE BA020MS (
    MEMBER_NO     VARCHAR(10) NOT NULL PRIMARY KEY,
    MEMBER_NAME   VARCHAR(50),
    ID_NO         VARCHAR(20),
    MOBILE_TEL    VARCHAR(30),
    E_MAIL        VARCHAR(100),
    HOME_POST     VARCHAR(10),
    HOME_ADDRESS1 VARCHAR(100),
    HOME_ADDRESS2 VARCHAR(100)
);

-- Number register: members, employees, events, coupons, preferential tickets, package
-- masters and non-member numbers; the first two characters are the number kind and several
-- columns are reused per kind
CREATE TABLE BA040MS (
    MEMBER_NO         VARCHAR(10) NOT NULL PRIMARY KEY,
    MEMBER_NAME       VARCHAR(50),
    MAIN_MEMBER_NO    VARCHAR(10),
    CAP_MEMBER_NO     VARCHAR(10),
    USE_DATE_FROM     VARCHAR(8),
    USE_DATE_TO       VARCHAR(8),
    GUEST_TYPE        VARCHAR(3),
    MEMBER_GROUP_CODE VARCHAR(5),
    MEMBER_REMARK     VARCHAR(200),
    MEMORIAL_DAY      VARCHAR(20),
    MEMORIAL_DAY_CODE VARCHAR(4),
    BIRTH_DAY         VARCHAR(20),
    PASSWORD_NO       VARCHAR(10),
    COMPANY_NAME      VARCHAR(50),
    JOB_CODE          VARCHAR(10),
    POST_NAME         VARCHAR(30),
    OFFICE_POSITION   VARCHAR(200),
    NATION_CODE       VARCHAR(8),
    SEX_CODE          VARCHAR(4),
    MEMBER_NAME_ENG   VARCHAR(50),
    GOLF_CODE         VARCHAR(10),
    USE_ROOM_TYPE     VARCHAR(20),
    CALENDAR_CODE     VARCHAR(1),
    HOME_ADDRESS1     VARCHAR(100),
    HOME_ADDRESS2     VARCHAR(100),
    U_EMP_NO          VARCHAR(8),
    U_IP              VARCHAR(15),
    U_SYS_DATE        TIMESTAMP
);

-- Member card holders and their representative member (the period the card is valid:
-- upgrade/upgrade.sql)
CREATE TABLE BB010MS (
    MEMBER_NO         VARCHAR(10) NOT NULL PRIMARY KEY,
    MEMBER_NAME       VARCHAR(50),
    MAIN_MEMBER_NO    VARCHAR(10),
    MEMBER_GROUP_CODE VARCHAR(5)
);

-- Visitor cards and whether each is usable
CREATE TABLE BB020MS (
    MEMBER_NO VARCHAR(10) NOT NULL PRIMARY KEY,
    RF_NUMBER VARCHAR(10),
    USE_YN    VARCHAR(1),
    REASON    VARCHAR(100),
    SEQ_NO    INTEGER
);

-- Prepaid cards and the company each was issued to
CREATE TABLE BB040MS (
    SUNBUL_CARDNO VARCHAR(20) NOT NULL PRIMARY KEY,
    SEQ_NO        INTEGER,
    COMPANY_NAME  VARCHAR(50)
);

-- Member photos (JPEG)
CREATE TABLE BX010MS (
    MEMBER_NO    VARCHAR(10) NOT NULL PRIMARY KEY,
    MEMBER_PHOTO BYTEA
);

-- Room reservations of packages; STATUS_CODE 'C' is cancelled
CREATE TABLE CA010MS (
    RSV_NO        VARCHAR(20) NOT NULL,
    CHECKIN_DATE  VARCHAR(8),
    CHECKOUT_DATE VARCHAR(8),
    GUEST_TYPE    VARCHAR(3),
    ROOM_TYPE     VARCHAR(5),
    ROOM_CNT      INTEGER,
    STATUS_CODE   VARCHAR(1)
);

-- Use dates of the package room reservations
CREATE TABLE CA011DT (
    RSV_NO   VARCHAR(20) NOT NULL,
    USE_DATE VARCHAR(8)
);

-- Golf reservations: start time and course
CREATE TABLE CA020MS (
    RSV_NO      VARCHAR(20) NOT NULL,
    COME_TIME   VARCHAR(4),
    COURSE_CODE VARCHAR(5)
);

-- Lines of a package reservation: the component reservation, its outlet and F&B coupon
CREATE TABLE CA022MS (
    PKG_RSV_NO  VARCHAR(20),
    RSV_NO      VARCHAR(20),
    COME_DATE   VARCHAR(8),
    UPJANG_CODE VARCHAR(10),
    COUPON_NO   VARCHAR(10),
    COME_COURSE VARCHAR(5),
    COME_TIME   VARCHAR(4),
    GUEST_NAME  VARCHAR(50)
);

-- F&B coupon uses of the package reservations; SALE_YN is the use flag
CREATE TABLE CA023MT (
    COUPON_NO   VARCHAR(10) NOT NULL,
    SALE_DATE   VARCHAR(8),
    UPJANG_CODE VARCHAR(4),
    SALE_QTY    INTEGER,
    SALE_AMT    BIGINT,
    SALE_YN     VARCHAR(1),
    REMARKS     VARCHAR(30)
);

-- Room season of each day per hotel outlet
CREATE TABLE CX011MS (
    USE_DATE    VARCHAR(8) NOT NULL,
    UPJANG_CODE VARCHAR(4) NOT NULL,
    SEASON_CODE VARCHAR(5),
    PRIMARY KEY (USE_DATE, UPJANG_CODE)
);

-- Guest types a hotel outlet sells
CREATE TABLE CZ020MS (
    UPJANG_CODE VARCHAR(4) NOT NULL,
    GUEST_TYPE  VARCHAR(3) NOT NULL,
    PRIMARY KEY (UPJANG_CODE, GUEST_TYPE)
);

-- Room reservations, one row per room
CREATE TABLE DA010MS (
    RSV_NO        VARCHAR(20) NOT NULL,
    MEMBER_NO     VARCHAR(10),
    ROOM_TYPE     VARCHAR(5),
    CHECKIN_DATE  VARCHAR(8),
    CHECKOUT_DATE VARCHAR(8)
);

-- Room charges of a reservation, one line each
CREATE TABLE DA030MS (
    RSV_NO       VARCHAR(20) NOT NULL,
    TASK_DATE    VARCHAR(8),
    UPJANG_CODE  VARCHAR(4),
    COUPON_NO    VARCHAR(10),
    UNIT_AMT     BIGINT,
    STANDARD_AMT BIGINT,
    U_EMP_NO     VARCHAR(8)
);

-- Coupons given with a room reservation
CREATE TABLE DA090MS (
    RSV_NO      VARCHAR(20) NOT NULL,
    TASK_DATE   VARCHAR(8),
    UPJANG_CODE VARCHAR(4),
    COUPON_NO   VARCHAR(10),
    U_EMP_NO    VARCHAR(8)
);

-- Banquet and group events and the group number holding each
CREATE TABLE FA010MS (
    EVENT_NO    VARCHAR(10) NOT NULL PRIMARY KEY,
    EVENT_NAME  VARCHAR(100),
    MEMBER_NO   VARCHAR(10),
    MARKET_CODE VARCHAR(3),
    DATE_FROM   VARCHAR(8)
);

-- Room blocks contracted for an event
CREATE TABLE FA011MS (
    EVENT_NO     VARCHAR(10) NOT NULL,
    HOTEL_CODE   VARCHAR(4),
    ROOM_CNT     INTEGER,
    NIGHTS       INTEGER,
    CHECKIN_DATE VARCHAR(8),
    STATUS_CODE  VARCHAR(1)
);

-- Facility use contracted for an event: persons per outlet, menu and day
CREATE TABLE FA013MS (
    EVENT_NO    VARCHAR(10) NOT NULL,
    UPJANG_CODE VARCHAR(4),
    MENU_CODE   VARCHAR(13),
    PERSON_CNT  INTEGER,
    START_DATE  VARCHAR(8),
    STATUS_CODE VARCHAR(1)
);

-- Facility use executed for an event
CREATE TABLE FA040MS (
    EVENT_NO    VARCHAR(10) NOT NULL,
    UPJANG_CODE VARCHAR(4),
    MENU_CODE   VARCHAR(13),
    SALE_QTY    INTEGER,
    SALE_DATE   VARCHAR(8)
);

-- Golf front sales and whether they were paid at the front desk
CREATE TABLE HA010MS (
    SALE_DATE VARCHAR(8) NOT NULL,
    RSV_NO    VARCHAR(20),
    PAY_YN    VARCHAR(1)
);

-- Golf sale lines by start time and course
CREATE TABLE HA020MS (
    SALE_DATE   VARCHAR(8) NOT NULL,
    COME_TIME   VARCHAR(4),
    COME_COURSE VARCHAR(5),
    MENU_GUBUN  VARCHAR(2),
    SALE_AMT    BIGINT
);

-- Sales lines booked by another module, with the columns of the sales ledger lines
CREATE TABLE IA010MS_ECMD (
    SALE_DATE          VARCHAR(8) NOT NULL,
    UPJANG_CODE        VARCHAR(4) NOT NULL,
    POS_NO             VARCHAR(2),
    BILL_NO            VARCHAR(10),
    BILL_SEQ           INTEGER,
    SALE_YN            VARCHAR(1),
    MENU_CODE          VARCHAR(13),
    MENU_ITEM1         VARCHAR(5),
    MENU_ITEM2         VARCHAR(5),
    MENU_ITEM3         VARCHAR(5),
    MENU_ITEM4         VARCHAR(5),
    MENU_ITEM5         VARCHAR(5),
    TAX_YN             VARCHAR(1),
    TAX_CALCU_CODE     VARCHAR(1),
    TICKET_KIND        VARCHAR(2),
    UNIT_AMT           BIGINT,
    SALE_QTY           INTEGER,
    DC_RATE            INTEGER,
    DC_AMT             BIGINT,
    SALE_AMT           BIGINT,
    NET_AMT            BIGINT,
    VAT_AMT            BIGINT,
    EXCISE_AMT         BIGINT,
    EDU_AMT            BIGINT,
    VILLAGE_AMT        BIGINT,
    SPORTS_AMT         BIGINT,
    TOUR_AMT           BIGINT,
    ASSOC_AMT          BIGINT,
    TIP_AMT            BIGINT,
    ETC1_AMT           BIGINT,
    ETC2_AMT           BIGINT,
    KOREAN_QTY         INTEGER,
    FOREIGN_QTY        INTEGER,
    TABLE_NO           INTEGER,
    MEMBER_GROUP_CODE  VARCHAR(2),
    GUEST_TYPE         VARCHAR(3),
    ACCEPT_MEMBER_NO   VARCHAR(20),
    MEMBER_NO          VARCHAR(10),
    MEMBER_ADD_NO      VARCHAR(18),
    KEYIN_YN           VARCHAR(1),
    MODIFY_YN          VARCHAR(1),
    COOK_METHOD        VARCHAR(8),
    SET_MENU_BILL_SEQ  INTEGER,
    SET_MENU_BILL_SEQ1 INTEGER,
    SET_MENU_BILL_SEQ2 INTEGER,
    SET_MENU_BILL_SEQ3 INTEGER,
    SET_MENU_BILL_SEQ4 INTEGER,
    SET_MENU_BILL_SEQ5 INTEGER,
    SERIES_TICKET_CODE VARCHAR(20),
    SERIES_TICKET_NAME VARCHAR(50),
    REMARKS            VARCHAR(30),
    DC_REMARKS         VARCHAR(30),
    RF_NUMBER          VARCHAR(20),
    U_DATE             TIMESTAMP,
    U_EMP_NO           VARCHAR(8),
    U_IP               VARCHAR(15)
);

-- Deposits of RF tickets: the issuing sale, uses, and the refund with its device and closing
CREATE TABLE IA050MS (
    RF_NUMBER   VARCHAR(10) NOT NULL,
    SALE_DATE   VARCHAR(8),
    UPJANG_CODE VARCHAR(4),
    POS_NO      VARCHAR(2),
    BILL_NO     VARCHAR(10),
    USE_CNT     INTEGER,
    RETURN_DATE VARCHAR(8),
    RETURN_AMT  BIGINT,
    DEVICE_ID   VARCHAR(4),
    MAGAM_DATE  VARCHAR(8)
);

-- Employee discount uses kept apart from the POS sales lines
CREATE TABLE JC030ST (
    SALE_DATE        VARCHAR(8) NOT NULL,
    UPJANG_CODE      VARCHAR(4),
    DC_RATE          INTEGER,
    UNIT_AMT         BIGINT,
    SALE_QTY         INTEGER,
    DC_AMT           BIGINT,
    SALE_AMT         BIGINT,
    ACCEPT_MEMBER_NO VARCHAR(20),
    MEMBER_ADD_NO    VARCHAR(18)
);

-- Season-pass applications and their payment and receipt details
CREATE TABLE KG210MS (
    SEASON_YEAR    VARCHAR(4) NOT NULL,
    ACCEPT_NO      VARCHAR(10) NOT NULL,
    ORG_ACCEPT_NO  VARCHAR(10),
    APPLICANT_NAME VARCHAR(50),
    TAX_PHONE      VARCHAR(30),
    SALE_AMT       BIGINT,
    ACCEPT_DATE    VARCHAR(8),
    CONFIRM_DATE   VARCHAR(8),
    TAX_GUBUN      VARCHAR(1),
    TAX_COM_GUBUN  VARCHAR(1),
    PAY_CODE       VARCHAR(3),
    IPGUM_TOT      BIGINT,
    SALE_YN        VARCHAR(1)
);

-- Season passes: holder data and photo (JPEG) by the card's RF number
CREATE TABLE KG220MS (
    RF_NUMBER         VARCHAR(10) NOT NULL,
    MEMBER_NO         VARCHAR(10),
    APPLICANT_NAME    VARCHAR(50),
    ID_NO             VARCHAR(20),
    TEL_NO            VARCHAR(30),
    EMAIL             VARCHAR(100),
    ZIP_CODE          VARCHAR(10),
    ADDRESS1          VARCHAR(100),
    ADDRESS2          VARCHAR(100),
    SEASON_TICKET_NO  VARCHAR(20),
    YEAR_CHASU        INTEGER,
    D_NAME            VARCHAR(50),
    SEASON_TICKET_AMT BIGINT,
    PICTURE           BYTEA
);

-- Visitor card masters
CREATE TABLE QI120MS (
    MPCM_NO     VARCHAR(8) NOT NULL PRIMARY KEY,
    MPCM_K_NAME VARCHAR(50)
);

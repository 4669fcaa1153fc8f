-- The sales ledger booked by the POS terminals (lines, payments, card and cash-receipt
-- approvals, cashier shifts, daily closes) and the monthly sales targets of the outlets.
-- A bill is the set of rows sharing SALE_DATE, UPJANG_CODE, POS_NO and BILL_NO.

-- Sales lines; SALE_YN 'N' marks a voided line, which stays in the table
CREATE TABLE IA010MS (
    SALE_DATE          VARCHAR(8) NOT NULL,
    UPJANG_CODE        VARCHAR(4) NOT NULL,
    POS_NO             VARCHAR(2) NOT NULL,
    BILL_NO            VARCHAR(10) NOT NULL,
    BILL_SEQ           INTEGER NOT NULL,
    SALE_YN            VARCHAR(1) NOT NULL,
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
    U_IP               VARCHAR(15),
    PRIMARY KEY (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN)
);

-- Payment lines of a bill; PAY_CODE '000' is the transfer between the physical and the
-- selling outlet of a multi-outlet POS
CREATE TABLE IA020MS (
    SALE_DATE         VARCHAR(8) NOT NULL,
    UPJANG_CODE       VARCHAR(4) NOT NULL,
    POS_NO            VARCHAR(2) NOT NULL,
    BILL_NO           VARCHAR(10) NOT NULL,
    SALE_YN           VARCHAR(1) NOT NULL,
    PAY_CODE          VARCHAR(3) NOT NULL,
    PAY_SEQ           INTEGER NOT NULL,
    SALE_AMT          BIGINT,
    MEMBER_NO         VARCHAR(10),
    MEMBER_NAME       VARCHAR(30),
    GOLF_LOCKER_NO    VARCHAR(4),
    HOTEL_UPJANG_CODE VARCHAR(4),
    HOTEL_RSV_NO      VARCHAR(10),
    HOTEL_MANAGE_NO   INTEGER,
    HOTEL_SEQ_NO      INTEGER,
    HOTEL_ROOM_NO     VARCHAR(10),
    REMARKS           VARCHAR(30),
    U_DATE            TIMESTAMP,
    U_EMP_NO          VARCHAR(8),
    U_IP              VARCHAR(15),
    PRIMARY KEY (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_CODE, PAY_SEQ)
);

-- Card approvals, one per card payment (same bill key, SALE_YN and PAY_SEQ as the payment)
CREATE TABLE IA030MS (
    SALE_DATE          VARCHAR(8) NOT NULL,
    UPJANG_CODE        VARCHAR(4) NOT NULL,
    POS_NO             VARCHAR(2) NOT NULL,
    BILL_NO            VARCHAR(10) NOT NULL,
    SALE_YN            VARCHAR(1) NOT NULL,
    PAY_SEQ            INTEGER NOT NULL,
    SALE_AMT           BIGINT,
    AGREE_NO           VARCHAR(20),
    CARD_NO            VARCHAR(40),
    CARD_COMPANY_NAME  VARCHAR(30),
    ISSUE_COMPANY_NAME VARCHAR(30),
    NORMAL_AGREE_YN    VARCHAR(1),
    U_EMP_NO           VARCHAR(8),
    U_DATE             TIMESTAMP,
    U_IP               VARCHAR(15),
    PRIMARY KEY (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_SEQ)
);

-- Signed card receipts with the signature as a bitmap
CREATE TABLE IA030DT (
    SALE_DATE   VARCHAR(8) NOT NULL,
    UPJANG_CODE VARCHAR(4) NOT NULL,
    POS_NO      VARCHAR(2) NOT NULL,
    BILL_NO     VARCHAR(10) NOT NULL,
    SALE_YN     VARCHAR(1) NOT NULL,
    SALE_AMT    BIGINT,
    CARD_NO     VARCHAR(40),
    AGREE_NO    VARCHAR(20),
    SIGN_IMAGE  BYTEA
);

-- Card cancels of a day
CREATE TABLE IA030CS (
    SALE_DATE   VARCHAR(8) NOT NULL,
    UPJANG_CODE VARCHAR(4) NOT NULL,
    SALE_YN     VARCHAR(1),
    CARD_NO     VARCHAR(40),
    AGREE_NO    VARCHAR(20),
    SALE_AMT    BIGINT
);

-- Cash-receipt approvals; AGREE_AMT is negative for a cancel
CREATE TABLE IA035MS (
    SALE_DATE     VARCHAR(8) NOT NULL,
    UPJANG_CODE   VARCHAR(4) NOT NULL,
    POS_NO        VARCHAR(2) NOT NULL,
    BILL_NO       VARCHAR(10) NOT NULL,
    PAY_SEQ       INTEGER NOT NULL,
    SALE_YN       VARCHAR(1) NOT NULL,
    AGREE_YN      VARCHAR(1),
    AGREE_NO      VARCHAR(20),
    AGREE_DATE    VARCHAR(8),
    AGREE_AMT     BIGINT,
    INDIVIDUAL_YN VARCHAR(1),
    CARD_NO       VARCHAR(40),
    TRACK_TWO     VARCHAR(100),
    U_EMP_NO      VARCHAR(8),
    U_IP          VARCHAR(15),
    U_DATE        TIMESTAMP,
    PRIMARY KEY (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_SEQ)
);

-- Cashier shifts and POS closes; a payment belongs to the shift of its cashier whose open
-- and close time enclose the payment time
CREATE TABLE IA040MS (
    SALE_DATE     VARCHAR(8) NOT NULL,
    UPJANG_CODE   VARCHAR(4) NOT NULL,
    POS_NO        VARCHAR(2) NOT NULL,
    EMP_NO        VARCHAR(8) NOT NULL,
    CLOSE_SEQ     INTEGER NOT NULL,
    OPEN_TIME     TIMESTAMP,
    CLOSE_TIME    TIMESTAMP,
    IPGUM_AMT     BIGINT,
    RESERVE_AMT   BIGINT,
    CASH_AMT      BIGINT,
    SALE_AMT      BIGINT,
    OVERSHORT_AMT BIGINT,
    U_EMP_NO      VARCHAR(8),
    U_DATE        TIMESTAMP,
    U_IP          VARCHAR(15),
    PRIMARY KEY (SALE_DATE, UPJANG_CODE, POS_NO, EMP_NO, CLOSE_SEQ)
);

-- Daily close of one outlet; CLOSE_YN 'Y' once the closing settlement is done
CREATE TABLE KE020MS (
    SALE_DATE   VARCHAR(8) NOT NULL,
    UPJANG_CODE VARCHAR(4) NOT NULL,
    CLOSE_YN    VARCHAR(1),
    PRIMARY KEY (SALE_DATE, UPJANG_CODE)
);

-- Daily close of the whole resort
CREATE TABLE KE010MS (
    SALE_DATE VARCHAR(8) NOT NULL PRIMARY KEY,
    CLOSE_YN  VARCHAR(1)
);

-- Monthly targets of an outlet: net sales, users and visitors; a month is keyed by its
-- first day
CREATE TABLE JH010MS (
    SALE_DATE   VARCHAR(8) NOT NULL,
    UPJANG_CODE VARCHAR(4) NOT NULL,
    SALE_AMT    BIGINT,
    GUESTS      INTEGER,
    VISIT_QTY   INTEGER,
    REMARKS     VARCHAR(100),
    U_DATE      TIMESTAMP,
    U_EMP_NO    VARCHAR(8),
    U_IP        VARCHAR(15),
    PRIMARY KEY (SALE_DATE, UPJANG_CODE)
);

-- Discount policies, member alerts and free-use limits, preferential tickets, RF ticket
-- stock and refund machines, coupons and packages.

-- Discount policy per outlet, guest type, season and holiday class; a count below 1 means
-- unlimited, the row of season '1' and holiday class '1' is the outlet's base policy
CREATE TABLE JC010MS (
    UPJANG_CODE    VARCHAR(4) NOT NULL,
    GUEST_TYPE     VARCHAR(3) NOT NULL,
    MENU_ITEM1     VARCHAR(5) NOT NULL,
    MENU_ITEM2     VARCHAR(5) NOT NULL,
    DC_RATE        INTEGER NOT NULL,
    ONCE_USE_QTY   INTEGER NOT NULL,
    DAILY_USE_QTY  INTEGER NOT NULL,
    YEARLY_USE_QTY INTEGER NOT NULL,
    U_DATE         TIMESTAMP,
    U_EMP_NO       VARCHAR(8),
    U_IP           VARCHAR(15),
    PRIMARY KEY (UPJANG_CODE, GUEST_TYPE, MENU_ITEM1, MENU_ITEM2)
);

-- Non-member discounts: an outlet's discount for a preferential number and its conditions
-- (additional number, gender, day of the year, weekdays as seven 0/1 flags from Sunday)
CREATE TABLE JC020MS (
    UPJANG_CODE            VARCHAR(4) NOT NULL,
    MEMBER_NO              VARCHAR(10) NOT NULL,
    MEMBER_ADD_NO_TITLE    VARCHAR(8),
    MEMBER_ADD_NO_LENGTH   INTEGER NOT NULL,
    MEMBER_ADD_NO_ID_NO_YN VARCHAR(1),
    QTY_ACCEPT_YN          VARCHAR(1),
    GENDER_CODE            VARCHAR(1) NOT NULL,
    APPLY_MMDD             VARCHAR(4),
    APPLY_WEEKDAY          VARCHAR(7) NOT NULL,
    MEMBER_GROUP_CODE      VARCHAR(2) NOT NULL,
    GUEST_TYPE             VARCHAR(3) NOT NULL,
    DC_RATE                DOUBLE PRECISION,
    SO_DC_RATE             DOUBLE PRECISION,
    ONCE_USE_QTY           INTEGER,
    DAILY_USE_QTY          INTEGER,
    LIMIT_AGE              INTEGER,
    CARD_COMPANY_CODE      VARCHAR(4),
    USE_YN                 VARCHAR(1),
    U_DATE                 TIMESTAMP,
    U_EMP_NO               VARCHAR(8),
    U_IP                   VARCHAR(15),
    PRIMARY KEY (UPJANG_CODE, MEMBER_NO)
);

-- Two kinds of rows share this table: member alerts shown at the POS (member number and
-- sequence, text, period, whether the POS may still sell) and personal free-use limits
-- (holder number and outlet, rate and counts). Each kind is unique on its own key; the
-- other kind leaves that key column empty.
CREATE TABLE JC030MS (
    MEMBER_NO      VARCHAR(10) NOT NULL,
    SEQ            INTEGER,
    REMARKS        VARCHAR(100),
    DATE_FROM      VARCHAR(8),
    DATE_TO        VARCHAR(8),
    SALE_YN        VARCHAR(1),
    UPJANG_CODE    VARCHAR(4),
    DC_RATE        DOUBLE PRECISION,
    ONCE_USE_QTY   INTEGER,
    DAILY_USE_QTY  INTEGER,
    YEARLY_USE_QTY INTEGER,
    TICKET_CNT     INTEGER,
    U_DATE         TIMESTAMP,
    U_EMP_NO       VARCHAR(8),
    U_IP           VARCHAR(15)
);
CREATE UNIQUE INDEX JC030MS_ALERT ON JC030MS (MEMBER_NO, SEQ);
CREATE UNIQUE INDEX JC030MS_LIMIT ON JC030MS (MEMBER_NO, UPJANG_CODE);

-- Base free-use limits per guest type and outlet, copied to the holders as personal limits
CREATE TABLE JC030BA (
    GUEST_TYPE     VARCHAR(3) NOT NULL,
    UPJANG_CODE    VARCHAR(4) NOT NULL,
    DC_RATE        DOUBLE PRECISION,
    ONCE_USE_QTY   INTEGER,
    DAILY_USE_QTY  INTEGER,
    YEARLY_USE_QTY INTEGER,
    TICKET_CNT     INTEGER,
    U_DATE         TIMESTAMP,
    U_EMP_NO       VARCHAR(8),
    U_IP           VARCHAR(15),
    PRIMARY KEY (GUEST_TYPE, UPJANG_CODE)
);

-- Comments the POS shows for a member; the member number is stored split after its
-- eighth character
CREATE TABLE AA030MS (
    MEMBER_NO   VARCHAR(8) NOT NULL,
    MEMBER_SEQ  VARCHAR(10),
    MEM_COMMENT VARCHAR(100)
);
CREATE UNIQUE INDEX AA030MS_MEMBER ON AA030MS (MEMBER_NO, MEMBER_SEQ);

-- Preferential tickets: holder, class, validity, persons covered and discount per outlet kind
CREATE TABLE JD010MS (
    DCCOUPON_NO       VARCHAR(10) NOT NULL PRIMARY KEY,
    MEMBER_NO         VARCHAR(10),
    GUEST_NAME        VARCHAR(30),
    GUEST_TYPE        VARCHAR(3) NOT NULL,
    DATE_FROM         VARCHAR(8),
    DATE_TO           VARCHAR(8),
    REQ_EMP_NO        VARCHAR(8),
    REQ_EMP_NAME      VARCHAR(30),
    ISSUE_EMP_NO      VARCHAR(8),
    ISSUE_REASON_CODE VARCHAR(2),
    USE_QTY           INTEGER,
    DC_RATE_1         INTEGER,
    DC_RATE_2         INTEGER,
    DC_RATE_3         INTEGER,
    REMARKS           VARCHAR(50),
    U_DATE            TIMESTAMP,
    U_EMP_NO          VARCHAR(8),
    U_IP              VARCHAR(15)
);

-- Per-outlet conditions of a preferential ticket
CREATE TABLE JD010DT (
    DCCOUPON_NO    VARCHAR(10) NOT NULL,
    UPJANG_CODE    VARCHAR(4) NOT NULL,
    DC_RATE        DOUBLE PRECISION,
    CHARGE_TYPE    VARCHAR(3),
    DAILY_USE_QTY  INTEGER,
    YEARLY_USE_QTY INTEGER,
    U_DATE         TIMESTAMP,
    U_EMP_NO       VARCHAR(8),
    PRIMARY KEY (DCCOUPON_NO, UPJANG_CODE)
);

-- Daily closing of an RF ticket refund device and its inspection
CREATE TABLE IA050DT (
    IDX             INTEGER NOT NULL PRIMARY KEY,
    DEVICE_ID       VARCHAR(4),
    SALE_DATE       VARCHAR(8),
    U_DATE          TIMESTAMP,
    DEPOSIT_AMOUNT  BIGINT,
    CURRENT_CARDCNT INTEGER,
    CURRENT_AMOUNT  BIGINT,
    CONFIRM_CNT     INTEGER,
    CONFIRM_AMT     BIGINT,
    LOSS_CNT        INTEGER,
    LOSS_AMT        BIGINT,
    REMARKS         VARCHAR(100),
    IPGO_DATE       VARCHAR(8),
    U_EMP_NO        VARCHAR(8),
    U_IP            VARCHAR(15)
);

-- Disposed RF tickets; a ticket is disposed of at most once
CREATE TABLE IA060MS (
    IDX        INTEGER NOT NULL PRIMARY KEY,
    RF_NUMBER  VARCHAR(10) NOT NULL,
    SALE_DATE  VARCHAR(8),
    STAT_GUBUN VARCHAR(1),
    REMARKS    VARCHAR(100),
    U_DATE     TIMESTAMP,
    U_EMP_NO   VARCHAR(8),
    U_IP       VARCHAR(15)
);
CREATE UNIQUE INDEX IA060MS_RF ON IA060MS (RF_NUMBER);

-- Stock moves of the refund tickets between stock locations and refund devices
CREATE TABLE IA070MS (
    IDX        INTEGER NOT NULL PRIMARY KEY,
    M_GUBUN    VARCHAR(2),
    M_DATE     VARCHAR(8),
    STORE_CODE VARCHAR(5),
    DEVICE_ID  VARCHAR(4),
    IPGO_QTY   INTEGER,
    CHULGO_QTY INTEGER,
    RETURN_QTY INTEGER,
    POOR_QTY   INTEGER,
    LOSS_QTY   INTEGER,
    DISUSE_QTY INTEGER,
    REMARKS    VARCHAR(100),
    U_DATE     TIMESTAMP,
    U_EMP_NO   VARCHAR(8),
    U_IP       VARCHAR(15)
);

-- RF ticket stock in and out per location, and the daily use rows (M_GUBUN 'U')
CREATE TABLE JR020MS (
    M_DATE       VARCHAR(8) NOT NULL,
    STORE_LOT    VARCHAR(5),
    IN_QTY       INTEGER,
    OUT_QTY      INTEGER,
    TURN_QTY     INTEGER,
    REMARKS      VARCHAR(100),
    REG_DATE     TIMESTAMP,
    M_GUBUN      VARCHAR(2),
    SALE_LIFT    INTEGER,
    SALE_ONELIFT INTEGER,
    VOID_QTY     INTEGER,
    PRE_LIFT     INTEGER,
    PRE_LIFTVOID INTEGER,
    ISSUE_QTY    INTEGER,
    POOR_QTY     INTEGER,
    U_DATE       TIMESTAMP,
    U_EMP_NO     VARCHAR(8),
    U_IP         VARCHAR(15)
);

-- Ledger of season-pass cards and employee cards: in, out, printed and misprinted
CREATE TABLE JR040MS (
    M_GUBUN    VARCHAR(2) NOT NULL,
    M_DATE     VARCHAR(8) NOT NULL,
    IPGO_QTY   INTEGER,
    CHULGO_QTY INTEGER,
    PRINT_QTY  INTEGER,
    PRINT_ETC  INTEGER,
    POOR_QTY   INTEGER,
    REMARKS    VARCHAR(50),
    U_DATE     TIMESTAMP,
    U_EMP_NO   VARCHAR(8),
    U_IP       VARCHAR(15),
    PRIMARY KEY (M_GUBUN, M_DATE)
);

-- Yearly ticket stock ledger, one row per day
CREATE TABLE JR050MS (
    SALE_DATE  VARCHAR(8) NOT NULL PRIMARY KEY,
    IWOL_QTY   INTEGER,
    IPGO_QTY   INTEGER,
    CHULGO_QTY INTEGER,
    PRINT_QTY  INTEGER,
    VOID_QTY   INTEGER,
    POOR_QTY   INTEGER,
    REMARKS    VARCHAR(100),
    U_DATE     TIMESTAMP,
    U_EMP_NO   VARCHAR(8),
    U_IP       VARCHAR(15)
);

-- Coupon ledger: stock moves of a coupon master (I), coupon uses (U) and package guests (P)
CREATE TABLE JR030MS (
    M_GUBUN       VARCHAR(1) NOT NULL,
    M_DATE        VARCHAR(8) NOT NULL,
    PKG_MASTER_NO VARCHAR(10) NOT NULL,
    IN_QTY        INTEGER,
    TURN_QTY      INTEGER,
    DIS_QTY       INTEGER,
    OUT_QTY       INTEGER,
    EMP_NO        VARCHAR(8),
    REMARKS       VARCHAR(50),
    UPJANG_CODE   VARCHAR(4),
    POS_NO        VARCHAR(2),
    GUEST_TYPE    VARCHAR(3),
    CASHIER_NO    VARCHAR(8),
    USE_QTY       INTEGER,
    PKG_HOTEL     VARCHAR(30),
    GUEST_QTY     INTEGER,
    U_DATE        TIMESTAMP,
    U_EMP_NO      VARCHAR(8),
    U_IP          VARCHAR(15)
);

-- Packages of a package master
CREATE TABLE JI010MS (
    PAKAGE_NO         VARCHAR(10) NOT NULL PRIMARY KEY,
    PKG_MASTER_NO     VARCHAR(10),
    PAKAGE_NAME       VARCHAR(50),
    MEMBER_GROUP_CODE VARCHAR(2),
    POS_SALE_YN       VARCHAR(1),
    COUPON_GUBUN      VARCHAR(4),
    DC_CODE           VARCHAR(4),
    GUEST_TYPE        VARCHAR(3),
    SEASON_CODE       VARCHAR(5),
    ROOM_TYPE         VARCHAR(5),
    INWON_CNT         INTEGER,
    USE_DATE_FROM     VARCHAR(8),
    USE_DATE_TO       VARCHAR(8),
    USE_REMARK        VARCHAR(100),
    SALE_AMT          BIGINT,
    U_DATE            TIMESTAMP,
    U_EMP_NO          VARCHAR(8),
    U_IP              VARCHAR(15)
);

-- Lines of a package: the outlet and menu, quantity and amount of each component
CREATE TABLE JI010DT (
    PAKAGE_NO   VARCHAR(10) NOT NULL,
    PAKAGE_SEQ  INTEGER NOT NULL,
    UPJANG_CODE VARCHAR(4),
    MENU_CODE   VARCHAR(13),
    MENU_ITEM1  VARCHAR(5),
    MENU_ITEM2  VARCHAR(5),
    PAKAGE_QTY  INTEGER,
    PAKAGE_AMT  BIGINT,
    U_DATE      TIMESTAMP,
    U_EMP_NO    VARCHAR(8),
    U_IP        VARCHAR(15),
    PRIMARY KEY (PAKAGE_NO, PAKAGE_SEQ)
);

-- Coupon number ranges of a package, with the lines printed on its tickets
CREATE TABLE JI021MS (
    PAKAGE_NO      VARCHAR(10) NOT NULL,
    COUPON_NO_FROM VARCHAR(10) NOT NULL,
    COUPON_NO_TO   VARCHAR(10),
    USE_DATE_FROM  VARCHAR(8),
    USE_DATE_TO    VARCHAR(8),
    USE_REMARK     VARCHAR(100),
    C_PRINT1       VARCHAR(30),
    C_PRINT2       VARCHAR(30),
    C_PRINT3       VARCHAR(30),
    C_PRINT4       VARCHAR(30),
    C_PRINT5       VARCHAR(30),
    PRIMARY KEY (PAKAGE_NO, COUPON_NO_FROM)
);

-- Single coupons of a package and whether each is sold
CREATE TABLE JI020MS (
    PAKAGE_NO VARCHAR(10) NOT NULL,
    COUPON_NO VARCHAR(10) NOT NULL,
    SALE_YN   VARCHAR(1),
    U_DATE    TIMESTAMP,
    U_EMP_NO  VARCHAR(8),
    U_IP      VARCHAR(15),
    PRIMARY KEY (PAKAGE_NO, COUPON_NO)
);

-- Outlet rows of a package coupon master: each outlet's serial range, validity and guest type
CREATE TABLE JI030MS (
    PKG_MASTER_NO VARCHAR(10) NOT NULL,
    SEQ_NO        INTEGER NOT NULL,
    MANAGE_NUMBER VARCHAR(10),
    UPJANG_CODE   VARCHAR(4),
    START_NUMBER  INTEGER,
    END_NUMBER    INTEGER,
    FROM_DATE     VARCHAR(8),
    TO_DATE       VARCHAR(8),
    GUEST_TYPE    VARCHAR(3),
    REMARKS       VARCHAR(30),
    CREATE_YN     VARCHAR(1),
    USE_QTY       INTEGER,
    U_DATE        TIMESTAMP,
    U_EMP_NO      VARCHAR(8),
    U_IP          VARCHAR(15),
    PRIMARY KEY (PKG_MASTER_NO, SEQ_NO)
);

-- Pool of random numbers prepared for a package coupon master, from which its coupon
-- numbers are made
CREATE TABLE JI030TM (
    PKG_MASTER_NO VARCHAR(10) NOT NULL,
    RANDOM_NO     VARCHAR(10) NOT NULL,
    PRIMARY KEY (PKG_MASTER_NO, RANDOM_NO)
);

-- Coupons handed out to an employee: a serial range of a coupon master and its use period
CREATE TABLE JI040MS (
    PKG_MASTER_NO VARCHAR(10) NOT NULL,
    OUT_DATE      VARCHAR(8),
    START_NUMBER  INTEGER,
    END_NUMBER    INTEGER,
    OUT_QTY       INTEGER,
    FROM_DATE     VARCHAR(8),
    TO_DATE       VARCHAR(8),
    ACCEPT_EMP_NO VARCHAR(8),
    MANAGE_EMP_NO VARCHAR(8),
    REMARKS       VARCHAR(50),
    U_DATE        TIMESTAMP,
    U_EMP_NO      VARCHAR(8),
    U_IP          VARCHAR(15)
);

-- Recorded uses of handed-out coupons: a serial range and what it was used for
CREATE TABLE JI050MS (
    PKG_MASTER_NO VARCHAR(10) NOT NULL,
    OUT_DATE      VARCHAR(8),
    START_NUMBER  INTEGER,
    END_NUMBER    INTEGER,
    OUT_QTY       INTEGER,
    OUT_COMMENT   VARCHAR(30),
    REMARKS       VARCHAR(30),
    U_DATE        TIMESTAMP,
    U_EMP_NO      VARCHAR(8),
    U_IP          VARCHAR(15)
);

-- Daily allocation of the package and free-coupon sales to the outlets; a row of outlet
-- 3006 marks the day as allocated
CREATE TABLE KE040MS (
    SALE_DATE   VARCHAR(8) NOT NULL,
    UPJANG_CODE VARCHAR(4) NOT NULL,
    SALE_AMT    BIGINT,
    NET_AMT     BIGINT,
    VAT_AMT     BIGINT,
    REMARKS     VARCHAR(100),
    U_DATE      TIMESTAMP,
    U_EMP_NO    VARCHAR(8),
    U_IP        VARCHAR(15),
    PRIMARY KEY (SALE_DATE, UPJANG_CODE)
);

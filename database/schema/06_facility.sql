-- Lockers and their wristbands, the locker-room POS tables, BBQ and gondola reservations,
-- gondola wait numbers and visitor cards lent to departments.

-- Lockers per sex with the UID of the bound wristband (one blank when none is bound).
-- The locker range is inserted without a column list, so the column order matters.
CREATE TABLE JJ010MS (
    SEX_CODE    VARCHAR(1) NOT NULL,
    LOCKER_NO   VARCHAR(5) NOT NULL,
    LOCKER_UID  VARCHAR(10),
    STATUS_CODE VARCHAR(2),
    REMARKS     VARCHAR(100),
    I_EMP_NO    VARCHAR(8),
    I_DATE      TIMESTAMP,
    I_IP        VARCHAR(15),
    U_EMP_NO    VARCHAR(8),
    U_DATE      TIMESTAMP,
    U_IP        VARCHAR(15),
    PRIMARY KEY (SEX_CODE, LOCKER_NO)
);

-- Lockers currently entered, one row per entry, with the entry bill
CREATE TABLE IC010MS (
    SEX_CODE    VARCHAR(1) NOT NULL,
    LOCKER_NO   VARCHAR(5) NOT NULL,
    SALE_DATE   VARCHAR(8),
    UPJANG_CODE VARCHAR(4),
    POS_NO      VARCHAR(2),
    BILL_NO     VARCHAR(10),
    ENTR_DATE   TIMESTAMP
);

-- Postpaid lines charged to a locker
CREATE TABLE IC010DT (
    SEX_CODE    VARCHAR(1) NOT NULL,
    LOCKER_NO   VARCHAR(5) NOT NULL,
    SEQ_NO      INTEGER NOT NULL,
    SALE_DATE   VARCHAR(8),
    SALE_TIME   VARCHAR(6),
    UPJANG_CODE VARCHAR(4),
    POS_NO      VARCHAR(2),
    SALE_YN     VARCHAR(1),
    MENU_CODE   VARCHAR(13),
    SALE_QTY    INTEGER
);

-- Log of the locker corrections: set entered (IN), set waiting (OUT), line deleted (DEL)
CREATE TABLE IC020MS (
    SALE_DATE    VARCHAR(8) NOT NULL,
    INOUT_STATUS VARCHAR(3),
    SEX_CODE     VARCHAR(1),
    LOCKER_NO    VARCHAR(5),
    WORK_MAN     VARCHAR(30),
    REMARKS      VARCHAR(100),
    U_EMP_NO     VARCHAR(8),
    U_DATE       TIMESTAMP,
    U_IP         VARCHAR(15)
);

-- Settled postpaid lines; CASH_AMT and CARD_AMT are the shares of the line paid in cash and
-- by card
CREATE TABLE IC010HF (
    JS_SALE_DATE VARCHAR(8) NOT NULL,
    JS_BILL_NO   VARCHAR(10),
    LOCKER_NO    VARCHAR(5),
    SEQ_NO       INTEGER,
    UPJANG_CODE  VARCHAR(4),
    MENU_CODE    VARCHAR(13),
    SALE_QTY     INTEGER,
    SALE_AMT     BIGINT,
    CASH_AMT     DOUBLE PRECISION,
    CARD_AMT     DOUBLE PRECISION
);

-- BBQ forecast: tables offered and still free per day, place and time part
CREATE TABLE JM010MS (
    SALE_DATE     VARCHAR(8) NOT NULL,
    YOIL          VARCHAR(2),
    PLACE_GUBUN   VARCHAR(1) NOT NULL,
    USE_TIME      VARCHAR(10) NOT NULL,
    TOT_TABLE_CNT INTEGER,
    RE_TABLE_CNT  INTEGER,
    USE_YN        VARCHAR(1),
    REMARKS       VARCHAR(100),
    U_DATE        TIMESTAMP,
    U_EMP_NO      VARCHAR(8),
    U_IP          VARCHAR(15),
    PRIMARY KEY (SALE_DATE, PLACE_GUBUN, USE_TIME)
);

-- BBQ bookings of a forecast slot
CREATE TABLE JM020MS (
    RSV_NO      VARCHAR(10) NOT NULL PRIMARY KEY,
    STATUS_CODE VARCHAR(1),
    USE_DATE    VARCHAR(8),
    PLACE_GUBUN VARCHAR(1),
    USE_TIME    VARCHAR(10),
    GUEST_ID    VARCHAR(20),
    GUEST_NAME  VARCHAR(50),
    GUEST_TEL   VARCHAR(30),
    SALE_QTY    INTEGER,
    REMARKS     VARCHAR(100),
    UPJANG_CODE VARCHAR(4),
    MENU_CODE   VARCHAR(13),
    SALE_AMT    BIGINT,
    U_DATE      TIMESTAMP,
    U_EMP_NO    VARCHAR(8),
    U_IP        VARCHAR(15)
);

-- Free-use registrations of a department: purpose, persons, facility and period
CREATE TABLE JK050MS (
    SEQ_NO         INTEGER NOT NULL PRIMARY KEY,
    REG_DATE       VARCHAR(8),
    REG_EMPNO      VARCHAR(8),
    DEPT_CODE      VARCHAR(4),
    DEPT_NAME      VARCHAR(60),
    USE_INWON      INTEGER,
    USE_REMARKS    VARCHAR(100),
    CANCEL_DATE    VARCHAR(8),
    CANCEL_REMARKS VARCHAR(100),
    USE_SISUL      VARCHAR(20),
    USE_FROMDATE   VARCHAR(8),
    USE_TODATE     VARCHAR(8),
    VISIT_COMPANY  VARCHAR(50),
    VISIT_NAME     VARCHAR(50),
    MOBILE_PHONE   VARCHAR(30),
    U_DATE         TIMESTAMP,
    U_EMP_NO       VARCHAR(8),
    U_IP           VARCHAR(15)
);

-- Visitor cards lent to a registration; an empty RETURN_DATE marks the card's open loan
CREATE TABLE JK050DT (
    SEQ_NO      INTEGER NOT NULL,
    QTY_SEQ     INTEGER NOT NULL,
    REG_DATE    VARCHAR(8),
    DEPT_CODE   VARCHAR(4),
    DEPT_NAME   VARCHAR(60),
    USE_NAME    VARCHAR(50),
    RF_NUMBER   VARCHAR(10),
    REMARKS     VARCHAR(100),
    RETURN_DATE VARCHAR(8),
    U_DATE      TIMESTAMP,
    U_EMP_NO    VARCHAR(8),
    U_IP        VARCHAR(15),
    PRIMARY KEY (SEQ_NO, QTY_SEQ)
);

-- Gondola boarding wait-number blocks of a day; IN_TIME is the hhmm the block was called
CREATE TABLE JK040MS (
    SALE_DATE   VARCHAR(8) NOT NULL,
    SEQ_NO      INTEGER NOT NULL,
    FROM_NUMBER INTEGER,
    TO_NUMBER   INTEGER,
    CHK_DIGIT   VARCHAR(3),
    IN_TIME     VARCHAR(4),
    U_DATE      TIMESTAMP,
    U_EMP_NO    VARCHAR(8),
    U_IP        VARCHAR(15),
    PRIMARY KEY (SALE_DATE, SEQ_NO)
);

-- Gondola wait numbers by boarding time slot of a day
CREATE TABLE JK040TA (
    SALE_DATE   VARCHAR(8) NOT NULL,
    FROM_TIME   VARCHAR(4) NOT NULL,
    TO_TIME     VARCHAR(4) NOT NULL,
    FROM_NUMBER INTEGER NOT NULL,
    TO_NUMBER   INTEGER,
    IN_TIME     VARCHAR(4),
    U_DATE      TIMESTAMP,
    U_EMP_NO    VARCHAR(8),
    U_IP        VARCHAR(15),
    PRIMARY KEY (SALE_DATE, FROM_TIME, TO_TIME, FROM_NUMBER)
);

-- Gondola reservation capacity setting of a day: time code, slot interval, persons per slot
CREATE TABLE JK030MS (
    SALE_DATE    VARCHAR(8) NOT NULL PRIMARY KEY,
    YOIL         VARCHAR(2),
    HOLIDAY_NAME VARCHAR(40),
    TIME_CODE    VARCHAR(5),
    TIME_TERM    INTEGER,
    TERM_INWON   INTEGER,
    DAY_GUBUN    VARCHAR(10),
    REMARKS      VARCHAR(100),
    U_DATE       TIMESTAMP,
    U_EMP_NO     VARCHAR(8),
    U_IP         VARCHAR(15)
);

-- Gondola reservation slots of a day: capacity and persons reserved
CREATE TABLE JK030DT (
    SALE_DATE    VARCHAR(8) NOT NULL,
    FROM_TIME    VARCHAR(4) NOT NULL,
    TO_TIME      VARCHAR(4),
    RSV_SETINWON INTEGER,
    RSV_INWON    INTEGER,
    REMARKS      VARCHAR(100),
    USE_YN       VARCHAR(1),
    U_DATE       TIMESTAMP,
    U_EMP_NO     VARCHAR(8),
    U_IP         VARCHAR(15),
    PRIMARY KEY (SALE_DATE, FROM_TIME)
);

-- Gondola reservations: status R reserved, U changed, C cancelled, N no-show
CREATE TABLE JK010MS (
    RSV_NO           VARCHAR(10) NOT NULL PRIMARY KEY,
    STATUS_CODE      VARCHAR(1),
    USE_DATE         VARCHAR(8),
    FROM_TIME        VARCHAR(4),
    TO_TIME          VARCHAR(4),
    ACCEPT_MEMBER_NO VARCHAR(20),
    GUEST_GUBUN      VARCHAR(5),
    MENU_GUBUN       VARCHAR(5),
    GUEST_TEL        VARCHAR(30),
    GUEST_NAME       VARCHAR(50),
    SALE_QTY         INTEGER,
    USE_YN           VARCHAR(1),
    REMARKS          VARCHAR(200),
    U_EMP_NO         VARCHAR(8),
    U_DATE           TIMESTAMP,
    U_IP             VARCHAR(15)
);

-- The online-sale partner's schema TIXMAR: coupons sold online and their uses at the outlets.

-- One row per coupon sold; ISSUE_YN 'Y' issued, 'N' cancel requested, 'C' cancelled
CREATE TABLE TIXMAR.ONLINESALE (
    COUPON_NO    VARCHAR(20) NOT NULL PRIMARY KEY,
    SALE_DATE    VARCHAR(8),
    TICKET_NAME  VARCHAR(100),
    SALE_AMT     BIGINT,
    SALE_QTY     INTEGER,
    GUEST_NAME   VARCHAR(50),
    GUEST_PHONE  VARCHAR(30),
    USE_DATE     VARCHAR(8),
    SALE_COMPANY VARCHAR(50),
    DATE_FROM    VARCHAR(8),
    DATE_TO      VARCHAR(8),
    GUEST_TYPE   VARCHAR(3),
    ISSUE_YN     VARCHAR(1)
);

-- One row per coupon as used at an outlet; WEEK_GUBUN '2' weekend
CREATE TABLE TIXMAR.ONLINE_DETAIL (
    COUPON_NO   VARCHAR(20) NOT NULL,
    SALE_DATE   VARCHAR(8),
    USE_DATE    VARCHAR(8),
    UPJANG_CODE VARCHAR(4),
    TICKET_KIND VARCHAR(2),
    WEEK_GUBUN  VARCHAR(1),
    SALE_AMT    BIGINT,
    DATE_FROM   VARCHAR(8),
    DATE_TO     VARCHAR(8)
);

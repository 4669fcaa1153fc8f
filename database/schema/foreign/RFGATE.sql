-- The gate system's schema RFGATE: its pass log, its daily use summary and its blacklist.
-- The gate system fills them; this module reads them and keeps the blacklist through its
-- registration procedure.

-- Passes and rejections at the gates: a pass is accepted when UPDOWN is '1' and REASON is empty
CREATE TABLE RFGATE.GATELOG (
    SERIALNO VARCHAR(20) NOT NULL,
    UPDOWN   VARCHAR(1),
    REASON   VARCHAR(50),
    PASSTIME TIMESTAMP
);

-- Gate use per day, holder, holder class ('시즌권' season pass, anything else a lift ticket)
-- and ticket kind
CREATE TABLE RFGATE.GATEUSE (
    USE_DATE    VARCHAR(8) NOT NULL,
    RF_NUMBER   VARCHAR(10),
    MEMBER_NO   VARCHAR(10),
    GUBUN       VARCHAR(20),
    TICKET_KIND VARCHAR(30),
    USE_TOTAL   INTEGER
);

-- Blacklisted holders: a season pass by its RF number, a lift-ticket holder (no RF number) by
-- member number, each at most once
CREATE TABLE RFGATE.BLACKLIST (
    RF_NUMBER   VARCHAR(10),
    MEMBER_NO   VARCHAR(10),
    TICKET_KIND VARCHAR(30),
    BLACK_YN    VARCHAR(1),
    SEARCH_YN   VARCHAR(1),
    GATE_USE_YN VARCHAR(1),
    REMARKS     VARCHAR(200),
    U_EMP_NO    VARCHAR(8),
    U_DATE      TIMESTAMP,
    U_IP        VARCHAR(15)
);
CREATE UNIQUE INDEX BLACKLIST_RF ON RFGATE.BLACKLIST (RF_NUMBER) WHERE RF_NUMBER IS NOT NULL;
CREATE UNIQUE INDEX BLACKLIST_MEMBER ON RFGATE.BLACKLIST (MEMBER_NO) WHERE RF_NUMBER IS NULL;

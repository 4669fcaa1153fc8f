-- The gate system's own pass log on its server, reached as MSSQLKAVO. Its column names are
-- case-sensitive and always written in double quotes.
CREATE TABLE MSSQLKAVO.gatelog (
    "idx"      INTEGER NOT NULL,
    "SerialNo" VARCHAR(20),
    "CardType" VARCHAR(20),
    "Gubun"    VARCHAR(20),
    "GateID"   VARCHAR(20),
    "PassTime" TIMESTAMP,
    "Reason"   VARCHAR(50)
);

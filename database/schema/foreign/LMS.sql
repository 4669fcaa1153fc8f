-- The second pass log of the gate system, reached as LMS.
CREATE TABLE LMS.gatelog2 (
    IDX      INTEGER NOT NULL,
    SERIALNO VARCHAR(20),
    CARDTYPE VARCHAR(20),
    GUBUN    VARCHAR(20),
    PASSTIME TIMESTAMP,
    REASON   VARCHAR(50)
);

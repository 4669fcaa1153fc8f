-- Tables of the resort suite that this module reads: users, menus and permissions, common
-- codes, the day calendar, the numbering sequences and the personnel module's employees and
-- departments. Other modules own them; the module writes only common codes and calendar days.

-- Users of the suite
CREATE TABLE ZA010MS (
    EMP_NO      VARCHAR(10) NOT NULL PRIMARY KEY,
    EMP_NAME    VARCHAR(40),
    USE_YN      VARCHAR(1)
);

-- Top menus of a project
CREATE TABLE ZA040MS (
    PROJECT_ID  VARCHAR(10) NOT NULL,
    MENU_ID     VARCHAR(10) NOT NULL,
    MENU_NAME   VARCHAR(60),
    DISPLAY_SEQ INTEGER,
    PRIMARY KEY (PROJECT_ID, MENU_ID)
);

-- Programs of a top menu; rows with DISPLAY_SEQ 0 or less are never shown
CREATE TABLE ZA050MS (
    PROJECT_ID   VARCHAR(10) NOT NULL,
    MENU_ID      VARCHAR(10) NOT NULL,
    PROGRAM_ID   VARCHAR(10) NOT NULL,
    PROGRAM_NAME VARCHAR(60),
    DISPLAY_SEQ  INTEGER,
    PRIMARY KEY (PROJECT_ID, MENU_ID, PROGRAM_ID)
);

-- Team codes of a user per project: the outlet types (JA010MS.UPJANG_TYPE) the user may see.
-- Some queries read them by EMP_NO alone, which the key's first column serves.
CREATE TABLE ZA120MS (
    EMP_NO      VARCHAR(10) NOT NULL,
    PROJECT_ID  VARCHAR(10) NOT NULL,
    TEAM_CODE   VARCHAR(10) NOT NULL,
    PRIMARY KEY (EMP_NO, PROJECT_ID, TEAM_CODE)
);

-- Level of a user per project ('25' and '77' carry special rights)
CREATE TABLE ZA130MS (
    EMP_NO        VARCHAR(10) NOT NULL,
    PROJECT_ID    VARCHAR(10) NOT NULL,
    PROJECT_LEVEL VARCHAR(3),
    PRIMARY KEY (EMP_NO, PROJECT_ID)
);

-- Programs of a level
CREATE TABLE ZA140MS (
    PROJECT_ID    VARCHAR(10) NOT NULL,
    PROJECT_LEVEL VARCHAR(3) NOT NULL,
    PROGRAM_ID    VARCHAR(10) NOT NULL,
    PRIMARY KEY (PROJECT_ID, PROJECT_LEVEL, PROGRAM_ID)
);

-- Programs added ('Y') or removed ('N') for one user; one program may carry both rows
CREATE TABLE ZA150MS (
    EMP_NO      VARCHAR(10) NOT NULL,
    PROJECT_ID  VARCHAR(10) NOT NULL,
    PROGRAM_ID  VARCHAR(10) NOT NULL,
    ADD_YN      VARCHAR(1) NOT NULL,
    PRIMARY KEY (EMP_NO, PROJECT_ID, PROGRAM_ID, ADD_YN)
);

-- Common codes: a head row (DETAIL one blank) and detail rows per group. Readers rely on the
-- column order HEAD, DETAIL, DETAIL_NAME, ITEM1 .. ITEM15 (the ski rate columns are found by
-- position), so the audit columns come last.
CREATE TABLE ZX010MS (
    HEAD        VARCHAR(5) NOT NULL,
    DETAIL      VARCHAR(20) NOT NULL,
    DETAIL_NAME VARCHAR(100),
    ITEM1  VARCHAR(100), ITEM2  VARCHAR(100), ITEM3  VARCHAR(100), ITEM4  VARCHAR(100),
    ITEM5  VARCHAR(100), ITEM6  VARCHAR(100), ITEM7  VARCHAR(100), ITEM8  VARCHAR(100),
    ITEM9  VARCHAR(100), ITEM10 VARCHAR(100), ITEM11 VARCHAR(100), ITEM12 VARCHAR(100),
    ITEM13 VARCHAR(100), ITEM14 VARCHAR(100), ITEM15 VARCHAR(100),
    U_EMP_NO    VARCHAR(10),
    U_IP        VARCHAR(15),
    U_DATE      TIMESTAMP,
    PRIMARY KEY (HEAD, DETAIL)
);

-- Day calendar: weekday ('1' Sunday .. '7' Saturday, group Z0011), ski season (Z0014),
-- holiday class (Z0010: '1' weekday, '2' weekend or holiday) and the day's mark
CREATE TABLE ZX020MS (
    CALN_DATE       VARCHAR(8) NOT NULL PRIMARY KEY,
    YOIL_CODE       VARCHAR(1),
    SKI_MENU_ITEM1  VARCHAR(4),
    SKI_MENU_ITEM2  VARCHAR(4),
    SKI_SECRET_CODE VARCHAR(2),
    HOLIDAY_NAME    VARCHAR(40),
    I_EMP_NO        VARCHAR(10),
    I_IP            VARCHAR(15),
    U_EMP_NO        VARCHAR(10),
    U_DATE          TIMESTAMP,
    U_IP            VARCHAR(15)
);

-- Numbering sequences of the suite: the last number handed out per group (for outlets the
-- group is the outlet type and the number the last outlet code)
CREATE TABLE ZX040MS (
    SEQ_GROUP   VARCHAR(10) NOT NULL PRIMARY KEY,
    SEQ_NO      VARCHAR(10)
);

-- Employees of the personnel module; an empty retirement date means still in service
CREATE TABLE QA010MS (
    EMP_NO            VARCHAR(10) NOT NULL PRIMARY KEY,
    EMP_K_NAME        VARCHAR(40),
    EMP_AFF_DEPT_CODE VARCHAR(4),
    EMP_RET_DATE      VARCHAR(8)
);

-- Departments of the personnel module
CREATE TABLE QA150MS (
    DEPT_CODE   VARCHAR(4) NOT NULL PRIMARY KEY,
    DEPT_NAME   VARCHAR(60)
);

-- Department attributes: the affiliation name of a department and its type ('4' accounting)
CREATE TABLE QA160MS (
    AFF_DEPT_CODE VARCHAR(4),
    AFF_DEPT_NAME VARCHAR(60),
    DEPT_CODE     VARCHAR(4),
    DEPT_TYPE     VARCHAR(2)
);

-- Departments with their validity, both dates as 'YYYY-MM-DD' text
CREATE TABLE QA160MS_DATE (
    DEPT_CODE   VARCHAR(4) NOT NULL,
    DEPT_NAME   VARCHAR(60),
    DEPT_TYPE   VARCHAR(2),
    BGN_DATE    VARCHAR(10) NOT NULL,
    END_DATE    VARCHAR(10),
    PRIMARY KEY (DEPT_CODE, BGN_DATE)
);

#include "database/SchemaRunner.h"
#include "database/SchemaUpgrade.h"
#include "facility/LockerKeys.h"
#include "framework/Clock.h"
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "framework/session/Session.h"
#include "masters/MenuEntry.h"
#include "tests/support/DatabaseDiff.h"
#include "tests/support/QueryRows.h"
#include "tests/support/TestDb.h"

using namespace Qt::StringLiterals;

namespace {

// What a suite database holds that the program writes and reads: an outlet, a card holder and a
// line of the ledger.
void suiteRows(TestDatabase& t) {
    t.exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES ('3001', '노르벤', '30', 'Y')"_s);
    t.exec(u"INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO) VALUES ('0012345601', '김회원', '00123456')"_s);
    t.exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, SALE_QTY, SALE_AMT) "
           "VALUES ('20261205', '3001', '01', '0001', 1, 'Y', 1, 12000)"_s);
}

QStringList upgradeReport(Database& db) {
    QStringList said;
    SchemaUpgrade::upgrade(db, [&](const QString& text) { said.append(text); });
    return said;
}

// A failure's message, or empty when the work went through.
QString refusalOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const DbError& e) {
        return e.message();
    }
    return {};
}

// The first line of a manual sale of outlet 5069; its bill number.
QString manualSale() {
    StoredProc proc;
    proc.setProcName(u"PR_JCI010_01"_s);
    const NamedValues values{{u"PSALE_DATE"_s, u"20261205"_s}, {u"PUPJANG_CODE"_s, u"5069"_s}, {u"PPOS_NO"_s, u"01"_s},
                             {u"PBILL_SEQ"_s, 1},                {u"PSALE_YN"_s, u"Y"_s},      {u"PMENU_CODE"_s, u"50690001"_s},
                             {u"PUNIT_AMT"_s, 5000},            {u"PSALE_QTY"_s, 1},          {u"PSALE_AMT"_s, 5000},
                             {u"PGUBUN"_s, u"U"_s}};
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) proc.setParam(it.key(), it.value());
    proc.execProc();
    return proc.param(u"PBILL_NO"_s).toString();
}

// A new general menu of outlet 3001; its code.
QString newMenu() {
    StoredProc proc;
    proc.setProcName(u"PR_JBI000_ALL"_s);
    MenuEntry entry(MenuKind::General);
    entry.key.outletCode = u"3001"_s;
    entry.key.menuCode = MenuCode::request(MenuCode::general(u"3001"_s));
    entry.name = entry.shortName = u"김치찌개"_s;
    entry.unitAmt = 12000;
    return SaveMenuEntry(proc, entry, u"I"_s);
}

// The season-pass desk's cash receipt of application 1001: the bill is claimed, then the VAN's
// approval is stored.
void seasonPassReceipt() {
    StoredProc claim;
    claim.setProcName(u"PR_JHI010_02"_s);
    for (const auto& [name, value] : {std::pair{"AGUBUN", "S"}, {"AUPJANG_CODE", "5057"}, {"APOS_NO", "02"},
                                      {"ABILL_NO", "1001"}, {"AU_EMP_NO", "A0001"}, {"AU_IP", "10.1.2.3"}})
        claim.setParam(QLatin1String(name), QLatin1String(value));
    claim.execProc();
    StoredProc store;
    store.setProcName(u"PR_JHI010_01"_s);
    for (const auto& [name, value] :
         {std::pair{"ASALE_DATE", "20261205"}, {"AUPJANG_CODE", "5057"}, {"APOS_NO", "02"}, {"ABILL_NO", "1001"},
          {"ASALE_YN", "Y"}, {"AAGREE_AMT", "300000"}, {"AAGREE_YN", "Y"}, {"AINDIVIDUAL_YN", "Y"},
          {"AAGREE_NO", "123456789"}, {"AAGREE_DATE", "20261205"}, {"AU_EMP_NO", "A0001"}, {"AU_IP", "10.1.2.3"}})
        store.setParam(QLatin1String(name), QLatin1String(value));
    store.execProc();
}

QString missingText(const char* kind, const char* object) {
    return u"데이터베이스에 이 작업에 필요한 %1 %2 이(가) 없습니다.\r"
           "데이터베이스 관리자가 kavo_upgrade_db 로 데이터베이스를 갖춘 뒤 다시 하십시오."_s
        .arg(QString::fromUtf8(kind), QLatin1String(object));
}

// A refusal told by its Korean line, then on a line of its own by the database's message, which
// names what is missing.
void expectTold(const QString& refusal, const QString& korean, const QString& named) {
    EXPECT_TRUE(refusal.startsWith(korean + u'\r')) << refusal.toStdString();
    EXPECT_TRUE(refusal.mid(korean.size() + 1).contains(named, Qt::CaseInsensitive)) << refusal.toStdString();
}

}  // namespace

// A database that has the suite's tables and nothing the program adds to them.
class SchemaUpgrade_ : public testing::TestWithParam<DbDriver> {
protected:
    void SetUp() override {
        if (!engineAvailable(GetParam())) GTEST_SKIP() << "KAVO_TEST_PG is not set";
        m_testDb = std::make_unique<TestDatabase>(GetParam(), false);
        SchemaRunner::createSuiteTables(db());
        Clock::setFixed(QDateTime(QDate(2026, 12, 5), QTime(14, 0)));
        userId = u"A0001"_s;
        localIP = u"10.1.2.3"_s;
    }
    void TearDown() override {
        Clock::setFixed({});
        m_testDb.reset();
    }
    Database& db() { return m_testDb->db(); }
    std::unique_ptr<TestDatabase> m_testDb;
};

// Without what the script adds, a manual sale and a new menu are booked (their numbers are held
// with the database's own locks); the season-pass desk's receipt says which table is missing
// and what adds it. After the script, all three work.
TEST_P(SchemaUpgrade_, WhatTheScriptAddsIsNamedWhereItIsMissingAndWorksAfterIt) {
    suiteRows(*m_testDb);
    EXPECT_EQ(manualSale(), u"0001"_s);
    EXPECT_EQ(newMenu(), u"30000001"_s);
    expectTold(refusalOf(seasonPassReceipt), missingText("테이블", "JH010TA"), u"JH010TA"_s);
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM IA035MS"_s), QStringList{u"0"_s});

    // A search that reads the card holders' validity or, on PostgreSQL, the suite's
    // personal-data function names them too.
    expectTold(refusalOf([] { queryRows(u"SELECT B.USE_DATE_TO FROM BB010MS B"_s); }),
               missingText("열", "BB010MS.USE_DATE_TO"), u"USE_DATE_TO"_s);
    if (GetParam() == DbDriver::PostgreSQL)
        expectTold(refusalOf([] { queryRows(u"SELECT FN_ZA010MS_04(MEMBER_NAME) FROM BB010MS"_s); }),
                   missingText("함수", "FN_ZA010MS_04"), u"FN_ZA010MS_04"_s);
    // A table the script does not add is described as before.
    expectTold(refusalOf([] { queryRows(u"SELECT * FROM NO_SUCH_TABLE"_s); }),
               u"데이터베이스에 이 프로그램이 쓰는 테이블이나 열이 없습니다. 이 프로그램의 데이터베이스인지 확인하십시오."_s,
               u"NO_SUCH_TABLE"_s);

    SchemaUpgrade::upgrade(db());
    EXPECT_EQ(manualSale(), u"0002"_s);
    EXPECT_EQ(newMenu(), u"30000002"_s);
    EXPECT_EQ(refusalOf(seasonPassReceipt), QString());
    EXPECT_EQ(queryRows(u"SELECT BILL_NO, AGREE_NO, AGREE_AMT FROM IA035MS"_s), QStringList{u"1001|123456789|300000"_s});
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM JH010TA"_s), QStringList{u"0"_s});
    EXPECT_EQ(queryRows(u"SELECT MEMBER_NO, COALESCE(USE_DATE_TO, 'NULL'), FN_ZA010MS_04(MEMBER_NAME) FROM BB010MS"_s),
              QStringList{u"0012345601|NULL|김회원"_s});
}

// The script makes each of its objects once and changes no row; a second run finds everything.
TEST_P(SchemaUpgrade_, MakesWhatIsMissingOnceAndWritesNoRow) {
    suiteRows(*m_testDb);
    const DatabaseSnapshot before(db());
    const QStringList said = upgradeReport(db());
    EXPECT_EQ(before.changes().report(), QString());

    QStringList expected{u"JH010TA 테이블을 만들었습니다."_s, u"BB010MS.USE_DATE_FROM 열을 추가했습니다."_s,
                         u"BB010MS.USE_DATE_TO 열을 추가했습니다."_s};
    if (GetParam() == DbDriver::PostgreSQL) expected.append(u"FN_ZA010MS_04 함수를 만들었습니다."_s);
    for (const SchemaUpgrade::Step& step : SchemaUpgrade::steps())
        if (step.kind == SchemaUpgrade::Step::Index) expected.append(step.name + u" 인덱스를 만들었습니다."_s);
    EXPECT_EQ(said, expected);

    EXPECT_EQ(upgradeReport(db()), QStringList());
    EXPECT_EQ(SchemaUpgrade::upgrade(db()), 0);
}

// An index of the script's name over other columns (the outlet index of an older version, over
// the outlet and the day only) is made anew over the script's; the suite's own function is kept.
TEST_P(SchemaUpgrade_, AnIndexOverOtherColumnsIsMadeAnewAndTheSuitesFunctionKept) {
    m_testDb->exec(u"CREATE INDEX IA010MS_UPJANG ON IA010MS (UPJANG_CODE, SALE_DATE)"_s);
    if (GetParam() == DbDriver::PostgreSQL)
        m_testDb->exec(u"CREATE FUNCTION FN_ZA010MS_04(VARCHAR) RETURNS VARCHAR AS $$ SELECT '***' $$ LANGUAGE SQL"_s);
    const QStringList said = upgradeReport(db());
    EXPECT_TRUE(said.contains(u"IA010MS_UPJANG 인덱스를 새 열 (UPJANG_CODE, SALE_DATE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, "
                              "MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, SALE_QTY, SALE_AMT, NET_AMT, VAT_AMT, TIP_AMT, "
                              "ACCEPT_MEMBER_NO)로 다시 만들었습니다."_s))
        << said.join(u'\n').toStdString();
    EXPECT_FALSE(said.contains(u"FN_ZA010MS_04 함수를 만들었습니다."_s));
    if (GetParam() == DbDriver::PostgreSQL)
        EXPECT_EQ(queryRows(u"SELECT FN_ZA010MS_04('010-1234-5678')"_s), QStringList{u"***"_s});
    EXPECT_EQ(SchemaUpgrade::upgrade(db()), 0);
}

// On the suite's database a wristband stays on one locker once the upgrade has run, also when two
// desks store one band at the same moment (each checked that no locker has it yet). Lockers that
// already share a band are named and keep the index from being made; everything else is made,
// and the index follows once the band is cleared from one of them.
TEST_P(SchemaUpgrade_, OneBandPerLockerOnceTheLockersSharingABandArePutRight) {
    suiteRows(*m_testDb);
    for (const char* locker : {"'1', '3', 'E004A1B2C3'", "'2', '4', 'E004A1B2C3'", "'1', '5', ' '", "'1', '6', ' '",
                               "'2', '7', 'E004FFFF01'"})
        m_testDb->exec(u"INSERT INTO JJ010MS (SEX_CODE, LOCKER_NO, LOCKER_UID, STATUS_CODE) VALUES (%1, '1')"_s
                           .arg(QLatin1String(locker)));
    QStringList said;
    const QString refusal = refusalOf([&] { SchemaUpgrade::upgrade(db(), [&](const QString& text) { said.append(text); }); });
    EXPECT_EQ(refusal, u"JJ010MS_UID 인덱스를 만들지 못했습니다: JJ010MS 의 여러 행이 같은 LOCKER_UID 을(를) 가지고 있습니다.\n"
                       "  LOCKER_UID 'E004A1B2C3': SEX_CODE 1, LOCKER_NO 3 / SEX_CODE 2, LOCKER_NO 4\n"
                       "같은 값이 한 행에만 남도록 고친 뒤 kavo_upgrade_db 를 다시 실행하십시오."_s);
    EXPECT_TRUE(said.contains(u"JH010TA 테이블을 만들었습니다."_s)) << said.join(u'\n').toStdString();
    EXPECT_TRUE(said.contains(u"IC010MS_LOCKER 인덱스를 만들었습니다."_s)) << "the steps after it are made too";
    EXPECT_FALSE(said.contains(u"JJ010MS_UID 인덱스를 만들었습니다."_s));
    EXPECT_EQ(queryRows(u"SELECT SEX_CODE, LOCKER_NO, LOCKER_UID FROM JJ010MS WHERE LOCKER_UID <> ' ' ORDER BY SEX_CODE, LOCKER_NO"_s),
              (QStringList{u"1|3|E004A1B2C3"_s, u"2|4|E004A1B2C3"_s, u"2|7|E004FFFF01"_s}))
        << "no row is changed";

    // The band cleared from the women's locker 4, as the locker key screen clears it.
    LockerKeys::SaveLockerUid(u"2"_s, u"4"_s, u" "_s);
    EXPECT_EQ(upgradeReport(db()), QStringList{u"JJ010MS_UID 인덱스를 만들었습니다."_s});
    EXPECT_EQ(SchemaUpgrade::upgrade(db()), 0);

    // A second desk storing the band of locker 3 on locker 5 is refused; a band no locker has is
    // stored, and unbound lockers keep sharing the blank.
    EXPECT_FALSE(refusalOf([] { LockerKeys::SaveLockerUid(u"1"_s, u"5"_s, u"E004A1B2C3"_s); }).isEmpty());
    EXPECT_EQ(refusalOf([] { LockerKeys::SaveLockerUid(u"1"_s, u"5"_s, u"E004FFFF02"_s); }), QString());
    EXPECT_EQ(queryRows(u"SELECT LOCKER_NO, LOCKER_UID FROM JJ010MS WHERE SEX_CODE = '1' ORDER BY LOCKER_NO"_s),
              (QStringList{u"3|E004A1B2C3"_s, u"5|E004FFFF02"_s, u"6| "_s}));
}

KAVO_DB_TEST_SUITE(SchemaUpgrade_);

// A new database (make_demo_db, the tests) has everything the script adds.
TEST(SchemaUpgradeScript, ANewDatabaseHasEverything) {
    TestDatabase fresh(DbDriver::SQLite);
    EXPECT_EQ(SchemaUpgrade::upgrade(fresh.db()), 0);
    EXPECT_EQ(SchemaUpgrade::missableObjects(),
              (QStringList{u"JH010TA"_s, u"BB010MS.USE_DATE_FROM"_s, u"BB010MS.USE_DATE_TO"_s, u"FN_ZA010MS_04"_s}));
}

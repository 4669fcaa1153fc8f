/*
 * Tests the snapshot comparison that reports what changed in a database. The fixture lays down a
 * few rows, a DatabaseSnapshot records the state, statements run, and changes() compares the state
 * then with the state now. changeEveryKind and its expected report kEveryKind are shared by the
 * plain comparison and the captured one, which holds both to the same text. A snapshot must
 * therefore be taken after the fixture's rows and before the statements under test.
 */
#include "tests/support/DatabaseDiff.h"
#include "tests/support/TestDb.h"
#include <functional>

using namespace Qt::StringLiterals;

// The whole-database comparison the saving-screen tests stand on: it must see every kind of
// change, in every schema, and nothing that is not a change.
class DatabaseDiffTest : public DbTest {
protected:
    void SetUpDb() override {
        exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, "
             "MENU_ITEM5, MENU_NAME, UNIT_AMT, NET_AMT, U_DATE) VALUES "
             "('3001', '30000001', '1', '1', '1', '1', '1', '김치찌개', 38721.75, 35201.59, '2026-12-01 10:00:00'), "
             "('3001', '30000002', '1', '1', '1', '1', '1', '된장찌개', 9000, 8181.82, '2026-12-01 10:00:00')"_s);
        // Two identical rows on purpose: with no key to tell them apart, the comparison has to
        // count them rather than merge them.
        exec(u"INSERT INTO RFGATE.GATELOG (SERIALNO, UPDOWN, REASON) VALUES ('A1', '1', NULL), ('A1', '1', NULL)"_s);
    }
};

TEST_P(DatabaseDiffTest, NothingDoneIsNoDifference) {
    DatabaseSnapshot before(db());
    // These counts show that the snapshot did read the tables; an empty one would also report no
    // difference.
    EXPECT_GT(before.tables().size(), 50);
    EXPECT_EQ(before.rowCount(u"JB010MS"_s), 2);
    EXPECT_EQ(before.rowCount(u"RFGATE.GATELOG"_s), 2);
    EXPECT_TRUE(before.changes().isEmpty()) << before.changes().report().toStdString();
}

namespace {

// Inserts, updates (a decimal rounded, a text emptied, a number rewritten alike), deletes of
// rows without a key, in the program's tables and in a foreign schema's.
void changeEveryKind(const std::function<void(const QString&)>& exec) {
    // Two columns of one row change. The report gives the amounts, 38721.75 and 38722, but prints
    // U_DATE as * on both sides, so its text does not depend on the time written.
    exec(u"UPDATE JB010MS SET UNIT_AMT = 38722, U_DATE = '2026-12-13 09:00:00' WHERE MENU_CODE = '30000001'"_s);
    // 8181.820 equals the stored 8181.82, so only MENU_NAME may be reported for this row.
    exec(u"UPDATE JB010MS SET MENU_NAME = '', NET_AMT = 8181.820 WHERE MENU_CODE = '30000002'"_s);
    exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, "
         "MENU_ITEM5, UNIT_AMT) VALUES ('3001', '30000003', '1', '1', '1', '1', '1', 0.002)"_s);
    exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, "
         "MENU_ITEM5, UNIT_AMT) VALUES ('3001', '30000004', '1', '1', '1', '1', '1', 1)"_s);
    exec(u"DELETE FROM JB010MS WHERE MENU_CODE = '30000004'"_s);  // added and removed again: no difference
    // Matches both A1 rows, so the report must hold two deletions.
    exec(u"DELETE FROM RFGATE.GATELOG WHERE SERIALNO = 'A1' AND UPDOWN = '1' AND REASON IS NULL "
         "AND PASSTIME IS NULL"_s);
    exec(u"INSERT INTO RFGATE.GATELOG (SERIALNO, UPDOWN) VALUES ('B2', '2')"_s);
}

// The marks are ~ for a changed row, + for an added and - for a removed one, in that order within
// a table. Brackets hold the key; GATELOG rows are named by their column values instead, and the
// second of two equal rows gets (#2). NULL columns are left out of the values after the brackets.
// Any edit to changeEveryKind has to be matched here.
const QString kEveryKind =
    u"~ JB010MS [UPJANG_CODE=3001, MENU_CODE=30000001, MENU_ITEM1=1, MENU_ITEM2=1, MENU_ITEM3=1, "
    "MENU_ITEM4=1, MENU_ITEM5=1] UNIT_AMT: '38721.75' -> '38722'; U_DATE: * -> *\n"
    "~ JB010MS [UPJANG_CODE=3001, MENU_CODE=30000002, MENU_ITEM1=1, MENU_ITEM2=1, MENU_ITEM3=1, "
    "MENU_ITEM4=1, MENU_ITEM5=1] MENU_NAME: '된장찌개' -> ''\n"
    "+ JB010MS [UPJANG_CODE=3001, MENU_CODE=30000003, MENU_ITEM1=1, MENU_ITEM2=1, MENU_ITEM3=1, "
    "MENU_ITEM4=1, MENU_ITEM5=1] UPJANG_CODE='3001', MENU_CODE='30000003', MENU_ITEM1='1', "
    "MENU_ITEM2='1', MENU_ITEM3='1', MENU_ITEM4='1', MENU_ITEM5='1', UNIT_AMT='0.002'\n"
    "+ RFGATE.GATELOG [SERIALNO=B2, UPDOWN=2, REASON=NULL, PASSTIME=NULL] SERIALNO='B2', UPDOWN='2'\n"
    "- RFGATE.GATELOG [SERIALNO=A1, UPDOWN=1, REASON=NULL, PASSTIME=NULL] SERIALNO='A1', UPDOWN='1'\n"
    "- RFGATE.GATELOG [SERIALNO=A1, UPDOWN=1, REASON=NULL, PASSTIME=NULL (#2)] SERIALNO='A1', UPDOWN='1'"_s;

}  // namespace

TEST_P(DatabaseDiffTest, EveryKindOfChangeIsReportedByKeyAndColumn) {
    DatabaseSnapshot before(db());
    changeEveryKind([this](const QString& sql) { exec(sql); });
    const DatabaseDiff diff = before.changes();
    // Menus 30000001 and 30000002 make ~2 and 30000003 makes +1; 30000004 came and went, so it
    // does not count.
    EXPECT_EQ(diff.summary(), u"JB010MS +1 ~2; RFGATE.GATELOG +1 -2"_s);
    EXPECT_EQ(diff.report(), kEveryKind);
    // Rows come in report order, so the first is menu 30000001 with its two changed columns.
    const RowDiff first = diff.rows(u"JB010MS"_s).first();
    EXPECT_EQ(first.columnNames(), QStringList({u"UNIT_AMT"_s, u"U_DATE"_s}));
    EXPECT_EQ(first.value(u"UNIT_AMT"_s)->text, u"38722"_s);
    EXPECT_EQ(diff.without({u"RFGATE.GATELOG"_s}).summary(), u"JB010MS +1 ~2"_s);
}

// The capture a large database uses reports exactly what the full comparison reports, and
// leaves out what a rolled-back save wrote.
TEST_P(DatabaseDiffTest, CapturedChangesReadAsTheFullComparison) {
    // The capture is installed before the update and the snapshot, so the update below is a change
    // that it could see but that the snapshot must leave out.
    DatabaseCapture::install(db());
    ASSERT_TRUE(DatabaseCapture::installed(db()));
    exec(u"UPDATE JB010MS SET MENU_SHORT_NAME = 'x' WHERE MENU_CODE = '30000002'"_s);  // before the snapshot
    DatabaseSnapshot before(db());
    EXPECT_TRUE(before.changes().isEmpty()) << before.changes().report().toStdString();
    // The rollback brings both menus back, which changeEveryKind needs for its updates. If the
    // deletion stayed in the capture, the report would no longer equal kEveryKind.
    db().startTransaction();
    exec(u"DELETE FROM JB010MS"_s);
    db().rollback();
    changeEveryKind([this](const QString& sql) { exec(sql); });
    EXPECT_EQ(before.changes().report(), kEveryKind);
}

TEST_P(DatabaseDiffTest, NullAndEmptyTextDiffer) {
    exec(u"UPDATE JB010MS SET MENU_NAME = NULL WHERE MENU_CODE = '30000001'"_s);
    DatabaseSnapshot before(db());
    exec(u"UPDATE JB010MS SET MENU_NAME = '' WHERE MENU_CODE = '30000001'"_s);
    EXPECT_EQ(before.changes().summary(), u"JB010MS ~1"_s);
    // The text alone could not tell NULL from an empty string, so the old value carries a null
    // flag of its own.
    EXPECT_EQ(before.changes().rows().first().columns.first().before.null, true);
}

KAVO_DB_TEST_SUITE(DatabaseDiffTest);

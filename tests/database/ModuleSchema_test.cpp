#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include "tests/support/TestDb.h"

namespace {

// Every row of a statement, each as its cells joined by "|".
QStringList rows(const QString& sql) {
    SqlQuery q;
    q.setSql(sql);
    q.open();
    QStringList out;
    for (int r = 0; r < q.recordCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < q.fieldCount(); ++c) cells << q.cellText(r, c);
        out << cells.join(u'|');
    }
    return out;
}

}  // namespace

class ModuleSchema : public DbTest {};

// Every schema file ran on this engine: a table of each is there, empty.
TEST_P(ModuleSchema, EverySchemaFileCreatesItsTables) {
    for (const char* table : {"JB050MS", "JH010MS", "KE040MS", "JK010MS", "QI120MS"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), QStringList{"0"});
    }
}

// The suite's personal-data reader is there on both engines and hands a column back as stored.
TEST_P(ModuleSchema, PersonalDataIsReadThroughTheSuitesFunction) {
    EXPECT_EQ(rows(QStringLiteral("SELECT FN_ZA010MS_04('010-1234-5678'), COALESCE(FN_ZA010MS_04(NULL), 'NULL')")),
              QStringList{QStringLiteral("010-1234-5678|NULL")});
}

// Each view lists the types of its level across all outlets, the outlet shown as its name
// followed by its code in parentheses (the code alone for an outlet missing from the master).
TEST_P(ModuleSchema, MenuTypeViewsListOneLevelWithTheOutlet) {
    exec("INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME) VALUES ('3001', '노르벤')");
    exec("INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME) VALUES ('3006', '카페테리아')");
    for (const char* row : {"'3001', '01', '한식'", "'3001', '0101', '탕류'", "'3001', '010101', '찌개'",
                            "'3001', '0102', '구이'", "'3006', '02', '음료'", "'3006', '0201', NULL",
                            "'9999', '09', '기타'"})
        exec(QStringLiteral("INSERT INTO JB020MS (UPJANG_CODE, TYPE_CODE, TYPE_NAME) VALUES (%1)")
                 .arg(QString::fromUtf8(row)));

    const auto level = [](int n) {
        return rows(QStringLiteral("SELECT UPJANG_INFO, TYPE_CODE, TYPE_NAME FROM JB020MS_TYPE_%1 "
                                   "ORDER BY TYPE_CODE")
                        .arg(n));
    };
    EXPECT_EQ(level(1), (QStringList{"노르벤(3001)|01|한식", "카페테리아(3006)|02|음료", "(9999)|09|기타"}));
    EXPECT_EQ(level(2), (QStringList{"노르벤(3001)|0101|탕류", "노르벤(3001)|0102|구이", "카페테리아(3006)|0201|"}));
    EXPECT_EQ(level(3), (QStringList{"노르벤(3001)|010101|찌개"}));
}

// Rules the keys enforce beyond plain primary keys: a wristband on one locker only (many
// lockers without a band), alert and limit rows of one member side by side, and a ticket
// disposed of once.
TEST_P(ModuleSchema, KeysRefuseWhatMayExistOnlyOnce) {
    struct Case {
        const char* name;
        QStringList accepted;
        const char* refused;
    };
    const Case cases[] = {
        {"wristband",
         {"INSERT INTO JJ010MS (SEX_CODE, LOCKER_NO, LOCKER_UID) VALUES ('1', '1', ' ')",
          "INSERT INTO JJ010MS (SEX_CODE, LOCKER_NO, LOCKER_UID) VALUES ('1', '2', ' ')",
          "INSERT INTO JJ010MS (SEX_CODE, LOCKER_NO, LOCKER_UID) VALUES ('1', '3', 'E004A1B2C3')",
          "INSERT INTO JJ010MS (SEX_CODE, LOCKER_NO) VALUES ('2', '3')"},
         "INSERT INTO JJ010MS (SEX_CODE, LOCKER_NO, LOCKER_UID) VALUES ('2', '4', 'E004A1B2C3')"},
        {"alert and limit",
         {"INSERT INTO JC030MS (MEMBER_NO, SEQ, REMARKS) VALUES ('00123456', 1, '주의')",
          "INSERT INTO JC030MS (MEMBER_NO, SEQ, REMARKS) VALUES ('00123456', 2, '연락')",
          "INSERT INTO JC030MS (MEMBER_NO, UPJANG_CODE, YEARLY_USE_QTY) VALUES ('00123456', '5001', 10)",
          "INSERT INTO JC030MS (MEMBER_NO, UPJANG_CODE, YEARLY_USE_QTY) VALUES ('00123456', '5002', 10)"},
         "INSERT INTO JC030MS (MEMBER_NO, UPJANG_CODE, YEARLY_USE_QTY) VALUES ('00123456', '5001', 5)"},
        {"disposal",
         {"INSERT INTO IA060MS (IDX, RF_NUMBER, STAT_GUBUN) VALUES (1, 'E004000009', '1')"},
         "INSERT INTO IA060MS (IDX, RF_NUMBER, STAT_GUBUN) VALUES (2, 'E004000009', '2')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& sql : c.accepted) exec(sql);
        EXPECT_THROW(db().execRaw(QLatin1String(c.refused)), DbError);
    }
}

KAVO_DB_TEST_SUITE(ModuleSchema);

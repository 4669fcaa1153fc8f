/*
 * Checks that statements can reach tables in schemas outside the module's own, from rewriting the
 * schema names in SQL text to keeping the data on disk. The first two tests are pure text and path
 * checks that need no database. The parameterised one writes linked rows through its fixture and
 * reads them back with joins across schemas, while the last opens a SQLite file twice to see what
 * survives the first connection.
 */
#include "database/SchemaRunner.h"
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/SqlText.h"
#include "tests/support/TestDb.h"
#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Cells are joined in select-list order and a NULL comes out as empty text, so a bill without a
// reason reads "0001|". A statement that finds nothing gives an empty list.
QStringList rows(const QString& sql, const NamedValues& params = {}) {
    SqlQuery q;
    q.setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it) q.setParam(it.key(), it.value());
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

// Only schema names followed by a dot are renamed: not a column after an alias, not a parameter,
// nothing inside quotes or comments.
TEST(RenameSchemas, RenamesSchemaPrefixesOnly) {
    const QHash<QString, QString> map{{u"RFGATE"_s, u"t_1_RFGATE"_s}};
    // Matching ignores case, so rfgate. is renamed too, and the replacement is written exactly as
    // the map spells it.
    EXPECT_EQ(renameSchemas(u"SELECT G.RFGATE, rfgate.GATELOG.X FROM RFGATE.GATELOG G"_s, map),
              u"SELECT G.RFGATE, t_1_RFGATE.GATELOG.X FROM t_1_RFGATE.GATELOG G"_s);
    EXPECT_EQ(renameSchemas(u"SELECT 'RFGATE.X', \"RFGATE\".Y, :RFGATE -- RFGATE.Z\nFROM T"_s, map),
              u"SELECT 'RFGATE.X', \"RFGATE\".Y, :RFGATE -- RFGATE.Z\nFROM T"_s);
}

TEST(AttachedFile, LiesBesideTheMainFileOrInMemory) {
    // The schema name is upper-cased and a closing .db gives way to the suffix: demo.db with
    // rfgate becomes demo_RFGATE.db.
    EXPECT_EQ(Database::attachedFile(u"/opt/kavo/demo.db"_s, u"rfgate"_s), u"/opt/kavo/demo_RFGATE.db"_s);
    // A name that does not end in .db is kept whole, with the suffix added after it.
    EXPECT_EQ(Database::attachedFile(u"/tmp/demo.db.part"_s, u"LMS"_s), u"/tmp/demo.db.part_LMS.db"_s);
    EXPECT_EQ(Database::attachedFile(u":memory:"_s, u"LMS"_s), u":memory:"_s);
}

class ForeignSchemas : public DbTest {};

// A statement reaches the module's tables and the foreign schemas in one go: sale lines whose
// RF number passed the gate, and the gate system's own logs with their quoted column names.
TEST_P(ForeignSchemas, OneQueryJoinsTheModuleAndTheForeignSchemas) {
    exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, SALE_QTY, RF_NUMBER) VALUES "
         "('20270109', '5002', '01', '0001', 1, 'Y', 2, 'E004000001'), "
         "('20270109', '5002', '01', '0002', 1, 'Y', 1, 'E004000002')"_s);
    exec(u"INSERT INTO RFGATE.GATELOG (SERIALNO, UPDOWN, REASON, PASSTIME) VALUES "
         "('E004000001', '1', NULL, '2027-01-09 10:00:00'), ('E004000002', '1', '미등록', '2027-01-09 10:05:00')"_s);
    exec(u"INSERT INTO MSSQLKAVO.gatelog (\"idx\", \"SerialNo\", \"GateID\", \"PassTime\", \"Reason\") VALUES "
         "(7, 'E004000002', 'G01', '2027-01-09 10:05:00', '미등록')"_s);
    exec(u"INSERT INTO LMS.gatelog2 (IDX, SERIALNO, PASSTIME) VALUES (9, 'E004000001', '2027-01-09 10:00:00')"_s);
    exec(u"INSERT INTO TIXMAR.ONLINESALE (COUPON_NO, SALE_DATE, GUEST_NAME) VALUES ('C1', '20270101', '홍길동')"_s);

    EXPECT_EQ(rows(u"SELECT A.BILL_NO, G.REASON FROM IA010MS A JOIN RFGATE.GATELOG G ON G.SERIALNO = A.RF_NUMBER "
                   "WHERE A.SALE_DATE = :D ORDER BY A.BILL_NO"_s,
                   {{u"D"_s, u"20270109"_s}}),
              (QStringList{u"0001|"_s, u"0002|미등록"_s}));
    // There is no join condition, so the single expected row relies on each log holding exactly
    // one row.
    EXPECT_EQ(rows(u"SELECT L.\"idx\" AS IDX, L.\"GateID\" AS GATEID, M.IDX FROM MSSQLKAVO.gatelog L, LMS.gatelog2 M"_s),
              QStringList{u"7|G01|9"_s});
    EXPECT_EQ(rows(u"SELECT GUEST_NAME FROM TIXMAR.ONLINESALE"_s), QStringList{u"홍길동"_s});
}

// A database file keeps its foreign schemas in files of their own beside it, attached again
// whenever it is opened.
TEST(ForeignSchemaFiles, SqliteFileKeepsItsForeignSchemasAcrossConnections) {
    // Declared before the connections, so the directory is removed only after they are destroyed.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"site.db"_s);
    ConnectionSettings settings;
    settings.driver = DbDriver::SQLite;
    settings.database = path;
    {
        Database db;
        db.setSettings(settings);
        db.open();
        SchemaRunner::createSchema(db);
        db.execRaw(u"INSERT INTO RFGATE.BLACKLIST (RF_NUMBER, BLACK_YN) VALUES ('E004000001', 'Y')"_s);
    }
    EXPECT_TRUE(QFile::exists(dir.filePath(u"site_RFGATE.db"_s)));
    // createSchema is not called again: the table and its row can only come from the files the
    // first connection left.
    Database again;
    again.setSettings(settings);
    again.open();
    SqlQuery q(&again);
    q.setSql(u"SELECT BLACK_YN FROM RFGATE.BLACKLIST WHERE RF_NUMBER = 'E004000001'"_s);
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.cellText(0, 0), u"Y"_s);
}

KAVO_DB_TEST_SUITE(ForeignSchemas);

#include "framework/data/DbError.h"
#include "framework/data/RecordSet.h"
#include "framework/data/SqlQuery.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestDb.h"
#include <QDate>
#include <QDateTime>
#include <QTemporaryDir>
#include <QThread>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>
#include <tuple>
#include <utility>
#include <string>

using namespace Qt::StringLiterals;

// Field look-up by name remembers where it last found one; any order of names must still find
// the right column.
TEST(RecordSet, FieldsAreFoundByNameInAnyOrderAndCase) {
    RecordSet set;
    set.setFields({QStringLiteral("CODE"), QStringLiteral("name"), QStringLiteral("QTY")});
    set.appendRecord({QStringLiteral("A1"), QStringLiteral("가나다"), 3});
    const struct {
        const char* name;
        int column;
    } lookups[] = {{"CODE", 0}, {"NAME", 1}, {"QTY", 2}, {"CODE", 0}, {"QTY", 2}, {"qty", 2},
                   {"Name", 1}, {"MISSING", -1}, {"NAME", 1}, {"NAME", 1}, {"", -1}};
    for (const auto& l : lookups) EXPECT_EQ(set.fieldIndex(QString::fromLatin1(l.name)), l.column) << l.name;
    EXPECT_EQ(set.field(QStringLiteral("QTY")).asInteger(), 3);
    EXPECT_EQ(set.field(QStringLiteral("name")).asString(), QStringLiteral("가나다"));
    EXPECT_THROW(set.field(QStringLiteral("MISSING")), DbError);

    set.setFields({QStringLiteral("OTHER")});
    EXPECT_EQ(set.fieldIndex(QStringLiteral("NAME")), -1);
    EXPECT_EQ(set.fieldIndex(QStringLiteral("OTHER")), 0);
    EXPECT_EQ(RecordSet().fieldIndex(QStringLiteral("CODE")), -1);
}

namespace {

// A value read back must be the value stored: same type, same NULL-ness, same text.
void expectSameValue(const QVariant& got, const QVariant& want, const std::string& where) {
    EXPECT_EQ(got.typeId(), want.typeId()) << where;
    EXPECT_EQ(got.isNull(), want.isNull()) << where;
    if (!want.isNull()) {
        EXPECT_EQ(got, want) << where;
    }
}

// Every value by cell and by field of the current record; a field reads as the value itself does.
void expectSameRecords(const RecordSet& set, const QList<QList<QVariant>>& rows, const char* what) {
    ASSERT_EQ(set.recordCount(), rows.size()) << what;
    RecordSet cursor = set;
    for (int r = 0; r < rows.size(); ++r) {
        cursor.setRecNo(r);
        for (int c = 0; c < set.fieldCount(); ++c) {
            const std::string where = std::string(what) + " row " + std::to_string(r) + " column " + std::to_string(c);
            const QVariant& want = rows[r][c];
            expectSameValue(set.cell(r, c), want, where);
            EXPECT_EQ(set.cellText(r, c), valueText(want)) << where;
            const FieldValue field = cursor.field(c), plain(want);
            expectSameValue(field.value(), want, where + " field");
            EXPECT_EQ(field.isNull(), plain.isNull()) << where;
            EXPECT_EQ(field.asString(), plain.asString()) << where;
            EXPECT_EQ(field.asInt64(), plain.asInt64()) << where;
            EXPECT_EQ(field.asFloat(), plain.asFloat()) << where;
        }
    }
}

}  // namespace

// Records built, changed and removed by hand against a plain list of the same rows: fields that
// keep one type, NULLs of different types, a field that is all NULL for a while, types that change
// midway, and enough records for the NULL marks to span several words; then the same on a record
// set of several thousand records, where values are held in more than one block.
TEST(RecordSet, EditsKeepEveryValueWithItsType) {
  for (const int prefill : {0, 9000}) {
    SCOPED_TRACE(prefill);
    const QVariant textNull(QMetaType::fromType<QString>());
    const QList<QVariant> sameLength = {QStringLiteral("A1"), QStringLiteral("가나"), QStringLiteral("ZZ")};
    const QList<QVariant> texts = {QStringLiteral("가나다"), QStringLiteral("A1"), QStringLiteral(""), textNull};
    const QList<QVariant> wholes = {7, -3, 0, QVariant(QMetaType::fromType<int>())};
    const QList<QVariant> longs = {qlonglong(1) << 40, qlonglong(-5), qlonglong(0), QVariant(QMetaType::fromType<qlonglong>())};
    const QList<QVariant> reals = {1.5, 2.0, -0.25, 1e20, 0.0, QVariant(QMetaType::fromType<double>())};
    // Now and then a value that does not fit the field's type.
    const QList<QVariant> odd = {QVariant(), QDate(2027, 3, 25), QDateTime(QDate(2027, 3, 25), QTime(9, 5, 1)),
                                 QByteArray("ab"), true, 3, QString(), 2.5f, QVariant(QMetaType::fromType<int>())};
    const int fields = 7;

    quint32 seed = 12345;
    auto random = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % quint32(n));
    };
    int step = 0;
    auto valueFor = [&](int column) {
        const QList<QVariant>* pool = nullptr;
        switch (column) {
        case 0: pool = &sameLength; break;
        case 1: pool = &wholes; break;
        case 2: pool = &longs; break;
        case 3: pool = &reals; break;
        case 4: pool = random(40) == 0 ? &odd : &texts; break;
        case 5:  // NULL for the first 150 steps, whole numbers after
            if (step < 150) return QVariant(QMetaType::fromType<int>());
            pool = &wholes;
            break;
        default: return random(60) == 0 ? odd[random(int(odd.size()))] : QVariant();
        }
        return (*pool)[random(int(pool->size()))];
    };

    RecordSet set;
    set.setFields({QStringLiteral("T"), QStringLiteral("I"), QStringLiteral("L"), QStringLiteral("R"),
                   QStringLiteral("V"), QStringLiteral("LATE"), QStringLiteral("N")});
    QList<QList<QVariant>> rows;
    RecordSet copy;
    QList<QList<QVariant>> copied;
    for (step = 0; step < 2000 + prefill; ++step) {
        const int op = step < prefill ? 0 : random(100);
        if (op < 55 || rows.size() < 2) {
            QList<QVariant> row;
            for (int c = 0; c < fields; ++c) row.append(valueFor(c));
            // Now and then a short record: the missing fields are empty.
            if (random(20) == 0) row.resize(fields - 1);
            set.appendRecord(row);
            row.resize(fields);
            rows.append(row);
        } else if (op < 85) {
            const int r = random(int(rows.size())), c = random(fields);
            rows[r][c] = valueFor(c);
            set.setCell(r, c, rows[r][c]);
        } else {
            const int r = random(int(rows.size()));
            rows.removeAt(r);
            set.removeRecord(r);
        }
        if (step == prefill + 1000) {
            copy = set;
            copied = rows;
        }
    }
    ASSERT_GT(rows.size(), 200);
    expectSameRecords(set, rows, "edited");
    // The copy shares the records until either side changes, and then keeps its own.
    expectSameRecords(copy, copied, "copy");

    set.removeRecord(int(rows.size()));
    EXPECT_EQ(set.recordCount(), rows.size());
    // The first records one by one, then the rest from the end.
    for (int i = 0; i < 50 && !rows.isEmpty(); ++i) {
        set.removeRecord(0);
        rows.removeFirst();
    }
    expectSameRecords(set, rows, "first removed");
    while (!rows.isEmpty()) {
        set.removeRecord(int(rows.size()) - 1);
        rows.removeLast();
    }
    EXPECT_TRUE(set.isEmpty());
    EXPECT_EQ(set.recNo(), -1);
    set.appendRecord({QStringLiteral("again"), 1});
    expectSameRecords(set, {{QStringLiteral("again"), 1, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}},
                      "refilled");
  }
}

// A field rewritten as texts in one pass reads as if each record's cell had been set to its text,
// over more records than one block holds, whatever the field held before; a copy taken before
// keeps the old values, and the field takes edits afterwards.
TEST(RecordSet, FieldRewrittenAsTextsReadsAsIfEachCellWereSet) {
    const QList<QVariant> pools[] = {
        {7, -3, 0, QVariant(QMetaType::fromType<int>())},
        {1.5, -2.0, QVariant(QMetaType::fromType<double>())},
        {QStringLiteral("가나다"), QStringLiteral(""), QStringLiteral("12,345"), QVariant(QMetaType::fromType<QString>())},
        {QVariant(), QDate(2027, 3, 25), 3, QStringLiteral("x")},
    };
    const int fields = int(std::size(pools));
    RecordSet set;
    set.setFields({QStringLiteral("I"), QStringLiteral("R"), QStringLiteral("T"), QStringLiteral("V")});
    QList<QList<QVariant>> rows;
    for (int r = 0; r < 5000; ++r) {
        QList<QVariant> row;
        for (int c = 0; c < fields; ++c) row.append(pools[c][(r * (c + 3)) % pools[c].size()]);
        set.appendRecord(row);
        rows.append(row);
    }
    const RecordSet before = set;
    const QList<QList<QVariant>> old = rows;
    const auto text = [](const FieldValue& v) { return v.isNull() ? QStringLiteral("-") : u'<' + v.asString() + u'>'; };
    for (int c = 0; c < fields; ++c) {
        set.setFieldTexts(c, text);
        for (QList<QVariant>& row : rows) row[c] = text(FieldValue(row[c]));
    }
    set.setCell(4999, 2, QStringLiteral("끝"));
    rows[4999][2] = QStringLiteral("끝");
    set.removeRecord(10);
    rows.removeAt(10);
    expectSameRecords(set, rows, "rewritten");
    expectSameRecords(before, old, "copy");
}

class RecordSetLoad : public DbTest {
protected:
    // Every row of a statement as the driver gives it through QSqlQuery::value().
    QList<QList<QVariant>> bareRows(const QString& sql) {
        QList<QList<QVariant>> rows;
        QSqlQuery bare(db().qt());
        bare.setForwardOnly(true);
        EXPECT_TRUE(bare.exec(sql)) << bare.lastError().text().toStdString();
        const int n = bare.record().count();
        while (bare.next()) {
            QList<QVariant> row;
            for (int c = 0; c < n; ++c) row.append(bare.value(c));
            rows.append(row);
        }
        return rows;
    }
};

// A result read into the record set gives every value as the driver gives it: NULLs in every kind
// of column, whole numbers (BIGINT on both sides of zero), real and decimal numbers, texts in
// Korean and empty ones, dates, timestamps and, on SQLite, a column whose values change type from
// row to row. More rows than a block of values holds.
TEST_P(RecordSetLoad, ReadsEveryValueAsTheDriverGivesIt) {
    exec(QStringLiteral("CREATE TABLE RS (N INTEGER, CODE VARCHAR(10), QTY INTEGER, RATE DOUBLE PRECISION, DAY DATE,"
                        " AMT BIGINT, PRICE NUMERIC(12, 2), NAME VARCHAR(20), AT TIMESTAMP)"));
    // SQLite keeps dates and times as the texts given; PostgreSQL is told their type.
    const auto as = [&](const QString& text, const char* type) {
        return db().driver() == DbDriver::SQLite ? text : QStringLiteral("CAST(%1 AS %2)").arg(text, QLatin1String(type));
    };
    exec(QStringLiteral(
             "INSERT INTO RS (N, CODE, QTY, RATE, DAY, AMT, PRICE, NAME, AT)"
             " WITH RECURSIVE S(N) AS (SELECT 0 UNION ALL SELECT N + 1 FROM S WHERE N < 4999)"
             " SELECT N, CASE WHEN N %% 7 = 3 THEN NULL ELSE 'C' || N END, CASE WHEN N %% 5 = 1 THEN NULL ELSE N * 1000 END,"
             " CASE WHEN N %% 3 = 2 THEN NULL ELSE N / 4.0 END, CASE WHEN N %% 11 = 0 THEN NULL ELSE %1 END,"
             " CASE WHEN N %% 9 = 4 THEN NULL ELSE (CAST(N AS BIGINT) - 2500) * 1000000007 END,"
             " CASE WHEN N %% 6 = 5 THEN NULL ELSE CAST(N AS NUMERIC(12, 2)) / 8 - 100 END,"
             " CASE WHEN N %% 13 = 5 THEN '' WHEN N %% 13 = 6 THEN NULL WHEN N %% 2 = 0 THEN '영업장' || N ELSE 'outlet ' || N END,"
             " CASE WHEN N %% 4 = 3 THEN NULL ELSE %2 END FROM S")
             .replace(QStringLiteral("%%"), QStringLiteral("%"))
             .arg(as(QStringLiteral("'2027-03-' || CASE WHEN N % 28 < 9 THEN '0' ELSE '' END || (N % 28 + 1)"), "DATE"),
                  as(QStringLiteral("'2027-03-05 10:' || CASE WHEN N % 60 < 10 THEN '0' ELSE '' END || (N % 60) || ':00'"),
                     "TIMESTAMP")));
    QString sql = QStringLiteral("SELECT N, CODE, QTY, RATE, DAY, AMT, PRICE, NAME, AT");
    if (db().driver() == DbDriver::SQLite) sql += QStringLiteral(", CASE WHEN N % 4 = 0 THEN CODE WHEN N % 4 = 1 THEN QTY WHEN N % 4 = 2 THEN RATE END AS MIXED");
    sql += QStringLiteral(" FROM RS ORDER BY N");

    QList<QList<QVariant>> rows = bareRows(sql);
    ASSERT_EQ(rows.size(), 5000);
    SqlQuery q;
    q.setSql(sql);
    q.open();
    expectSameRecords(q, rows, "read");
    q.setRecNo(3);
    EXPECT_TRUE(q.field(QStringLiteral("CODE")).isNull());
    EXPECT_EQ(q.field(QStringLiteral("QTY")).asInt64(), 3000);
    EXPECT_EQ(q.field(QStringLiteral("RATE")).asFloat(), 0.75);
    EXPECT_EQ(q.field(QStringLiteral("AMT")).asInt64(), -2497 * qint64(1000000007));

    // Removing records and changing cells keeps the others where they were and as they were.
    for (int r : {4100, 140, 64, 63, 0}) {
        q.removeRecord(r);
        rows.removeAt(r);
    }
    const QVariant textNull(QMetaType::fromType<QString>());
    q.setCell(10, 2, textNull);
    rows[10][2] = textNull;
    q.setCell(11, 1, QStringLiteral("new"));
    rows[11][1] = QStringLiteral("new");
    q.setCell(12, 5, qlonglong(7));
    rows[12][5] = qlonglong(7);
    q.setCell(13, 5, qulonglong(8));
    rows[13][5] = qulonglong(8);
    expectSameRecords(q, rows, "edited");

    // Read with a limit: at most that many records, and whether the statement had more; within
    // the first rows and past many of them.
    for (const int limit : {100, 1300}) {
        QSqlQuery limited = db().run(sql, {});
        RecordSet first;
        EXPECT_FALSE(first.loadFrom(limited, limit));
        EXPECT_EQ(first.recordCount(), limit);
        expectSameRecords(first, bareRows(sql).mid(0, limit), "first rows");
    }
    QSqlQuery whole = db().run(sql, {});
    RecordSet all;
    EXPECT_TRUE(all.loadFrom(whole, 5000));
    EXPECT_EQ(all.recordCount(), 5000);
    expectSameRecords(all, bareRows(sql), "limited");
}

// Texts read as the driver decodes them, whatever their bytes: characters of every length in
// UTF-8, a byte-order mark, the two non-characters, and on SQLite (which keeps whatever bytes it
// is given) malformed sequences, which its own decoder replaces in its own way.
TEST_P(RecordSetLoad, TextsReadAsTheDriverDecodesThem) {
    QStringList texts;
    if (db().driver() == DbDriver::SQLite) {
        for (const char* hex : {"41EC9881EC9785EC9EA5", "EFBBBF41", "EFBFBE", "EFBFBF", "F09F9880", "C080", "80", "E0A0",
                                "EDA080", "F4908080", "FF41", "41E0A041", "", "C3A9"})
            texts << QStringLiteral("CAST(X'%1' AS TEXT)").arg(QLatin1String(hex));
    } else {
        texts << QStringLiteral("'A영업장'") << QStringLiteral("chr(65279) || 'A'") << QStringLiteral("chr(65534)")
              << QStringLiteral("chr(65535)") << QStringLiteral("chr(128512)") << QStringLiteral("''")
              << QStringLiteral("'é' || chr(1114111)");
    }
    QStringList columns;
    for (int i = 0; i < texts.size(); ++i) columns << texts[i] + QStringLiteral(" AS T%1").arg(i);
    // On one row and on many: a large result is read in parts.
    for (const int count : {1, 1500}) {
        const QString sql = QStringLiteral("WITH RECURSIVE S(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM S WHERE N < %1)"
                                           " SELECT N, ").arg(count) +
                            columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM S ORDER BY N");
        const QList<QList<QVariant>> rows = bareRows(sql);
        ASSERT_EQ(rows.size(), count);
        SqlQuery q;
        q.setSql(sql);
        q.open();
        expectSameRecords(q, rows, "texts");
    }
}

// A statement that fails on a later row fails the read: the rows before it are not taken for
// the whole result.
TEST_P(RecordSetLoad, FailureOnALaterRowIsAnError) {
    // A row among the first ones, and one after many rows were read.
    for (const auto& [failing, last] : {std::pair{7, 9}, std::pair{1500, 2000}}) {
        SCOPED_TRACE(failing);
        const QString sql =
            db().driver() == DbDriver::SQLite
                ? QStringLiteral("WITH RECURSIVE S(N) AS (SELECT 0 UNION ALL SELECT N + 1 FROM S WHERE N < %2)"
                                 " SELECT N, CASE WHEN N = %1 THEN abs(N - %1 - 9223372036854775807 - 1) ELSE N END AS V FROM S")
                      .arg(failing)
                      .arg(last)
                : QStringLiteral("SELECT N, 10 / (N - %1) AS V FROM generate_series(0, %2) AS N").arg(failing).arg(last);
        SqlQuery q;
        q.setSql(sql);
        try {
            q.open();
            ADD_FAILURE() << "no error";
        } catch (const DbError& e) {
            // The database's own words, as the driver gives them.
            if (db().driver() == DbDriver::PostgreSQL) {
                EXPECT_EQ(e.sqlState(), QStringLiteral("22012"));
                EXPECT_TRUE(e.detail().contains(QStringLiteral("division by zero"))) << e.detail().toStdString();
            } else {
                EXPECT_TRUE(e.detail().contains(QStringLiteral("integer overflow"))) << e.detail().toStdString();
            }
        }
        EXPECT_EQ(q.recordCount(), 0);
        QSqlQuery failingQuery = db().run(sql, {});
        RecordSet set;
        EXPECT_THROW(set.loadFrom(failingQuery, 5000), DbError);
        EXPECT_EQ(set.recordCount(), 0);
        // The connection serves the next statement.
        EXPECT_EQ(bareRows(QStringLiteral("SELECT 1")).size(), 1);
    }
}

KAVO_DB_TEST_SUITE(RecordSetLoad);

namespace {

// Lines of a period, listed in the order of their day. SQLite's database is a file here, so that
// the period may be read in parts on connections of their own.
class ReadInParts : public testing::TestWithParam<DbDriver> {
protected:
    static constexpr const char* kList =
        "SELECT SALE_DATE, N, AMT, NAME, MIX, NOTE FROM LINES WHERE SALE_DATE BETWEEN :DAY_FROM AND :DAY_TO"
        " ORDER BY SALE_DATE, N";

    void SetUp() override {
        if (!engineAvailable(GetParam())) GTEST_SKIP() << "KAVO_TEST_PG is not set";
        if (GetParam() == DbDriver::SQLite) {
            ASSERT_TRUE(m_dir.isValid());
            ConnectionSettings settings;
            settings.database = m_dir.filePath(QStringLiteral("lines.db"));
            m_file = std::make_unique<Database>();
            m_file->setSettings(settings);
            m_file->open();
            Database::setShared(m_file.get());
        } else {
            m_server = std::make_unique<TestDatabase>(DbDriver::PostgreSQL, false);
        }
        const bool sqlite = GetParam() == DbDriver::SQLite;
        // SQLite's MIX holds whole numbers in some days and texts in others.
        db().execRaw(QStringLiteral("CREATE TABLE LINES (SALE_DATE VARCHAR(10), N INTEGER, AMT DOUBLE PRECISION,"
                                    " NAME VARCHAR(20), MIX %1, NOTE VARCHAR(10))")
                         .arg(sqlite ? QString() : QStringLiteral("INTEGER")));
        // 84 days from 2026-11-01, one to five lines a day and none on every tenth; after each
        // day a text that sorts between it and the next, and dates that are none.
        db().startTransaction();
        int n = 0;
        const auto line = [&](const QString& day) {
            ++n;
            NamedValues v{{QStringLiteral("D"), day}, {QStringLiteral("N"), n}};
            if (n % 6) v.insert(QStringLiteral("AMT"), n / 4.0);
            if (n % 9 == 4) v.insert(QStringLiteral("NAME"), QString(u""_s));
            else if (n % 9) v.insert(QStringLiteral("NAME"), QStringLiteral("영업장%1").arg(n));
            if (day >= u"20261201"_s) v.insert(QStringLiteral("MIX"), sqlite && day >= u"20270101"_s ? QVariant(QStringLiteral("T%1").arg(n)) : QVariant(n));
            db().run(sqlite ? QStringLiteral("INSERT INTO LINES (SALE_DATE, N, AMT, NAME, MIX) VALUES (:D, :N, :AMT, :NAME, :MIX)")
                            : QStringLiteral("INSERT INTO LINES (SALE_DATE, N, AMT, NAME, MIX) VALUES (:D, :N,"
                                             " CAST(:AMT AS DOUBLE PRECISION), :NAME, CAST(:MIX AS INTEGER))"),
                     v);
        };
        const QDate first(2026, 11, 1);
        for (int d = 0; d < 84; ++d) {
            const QString day = first.addDays(d).toString(u"yyyyMMdd");
            for (int i = 0; d % 10 != 9 && i < (d * 7) % 5 + 1; ++i) line(day);
            line(day + u'X');
        }
        for (const char* odd : {"20261131", "20261232", "2026120", "20261215 "}) line(QString::fromLatin1(odd));
        db().commit();
    }
    void TearDown() override {
        if (Database::shared() == m_file.get()) Database::setShared(nullptr);
        m_file.reset();
        m_server.reset();
    }
    Database& db() { return m_file ? *m_file : m_server->db(); }

    // The statement read on the connection itself, through the driver.
    QList<QList<QVariant>> bareRows(const QString& from, const QString& to) {
        QSqlQuery bare = db().run(QString::fromLatin1(kList), {{QStringLiteral("DAY_FROM"), from}, {QStringLiteral("DAY_TO"), to}});
        QList<QList<QVariant>> rows;
        while (bare.next()) {
            QList<QVariant> row;
            for (int c = 0; c < bare.record().count(); ++c) row.append(bare.value(c));
            rows.append(row);
        }
        return rows;
    }
    void list(SqlQuery& q, const QString& from, const QString& to) {
        q.setSql(QString::fromLatin1(kList));
        q.setReadInParts(QStringLiteral("SALE_DATE"), QStringLiteral("DAY_FROM"), QStringLiteral("DAY_TO"));
        q.setParam(QStringLiteral("DAY_FROM"), from);
        q.setParam(QStringLiteral("DAY_TO"), to);
        q.open();
    }
    // How many parts a period of that many days is read in on this machine (0: at once).
    int partsFor(qint64 days) const {
        if (GetParam() != DbDriver::SQLite) return 0;
        const int parts = int(qMin<qint64>(qMin(QThread::idealThreadCount(), 4), days / 7));
        return parts < 2 ? 0 : parts;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_file;
    std::unique_ptr<TestDatabase> m_server;
};

}  // namespace

// Read in parts, the period gives the records and fields of one read: the lines of the days
// where two parts meet once each, the texts between two days and the dates that are none, a
// field NULL in one part and of numbers or texts in others, the day a part starts without
// lines. The statement is seen once, as the screen sent it.
TEST_P(ReadInParts, GivesTheRecordsOfOneRead) {
    for (const auto& [from, to, days] : {std::tuple{"20261101", "20270123", 84}, std::tuple{"20261103", "20261130", 28},
                                         std::tuple{"20261110", "20261207", 28}}) {
        SCOPED_TRACE(from);
        QStringList seen;
        db().setStatementObserver([&](const QString& sql, const QList<QVariant>&) { seen << sql; });
        SqlQuery q;
        list(q, QString::fromLatin1(from), QString::fromLatin1(to));
        db().setStatementObserver({});
        EXPECT_EQ(q.partsRead(), partsFor(days));
        EXPECT_EQ(seen.size(), 1);
        const QList<QList<QVariant>> rows = bareRows(QString::fromLatin1(from), QString::fromLatin1(to));
        ASSERT_GT(rows.size(), 50);
        expectSameRecords(q, rows, "parts");
        SqlQuery once;
        once.setSql(QString::fromLatin1(kList));
        once.setParam(QStringLiteral("DAY_FROM"), QString::fromLatin1(from));
        once.setParam(QStringLiteral("DAY_TO"), QString::fromLatin1(to));
        once.open();
        EXPECT_EQ(q.fieldNames(), once.fieldNames());
        for (int c = 0; c < q.fieldCount(); ++c) EXPECT_EQ(q.fieldType(c), once.fieldType(c)) << c;
    }
}

// The period is read at once where parts could read another state than the connection's own:
// inside its transaction (its own lines not yet committed show), in a write-ahead log; and
// when it is shorter than two weeks.
TEST_P(ReadInParts, ReadsAtOnceWhereThePartsCouldDiffer) {
    SqlQuery q;
    list(q, u"20261101"_s, u"20261110"_s);
    EXPECT_EQ(q.partsRead(), 0);
    expectSameRecords(q, bareRows(u"20261101"_s, u"20261110"_s), "short");

    db().startTransaction();
    db().run(QStringLiteral("INSERT INTO LINES (SALE_DATE, N) VALUES ('20261220', 9999)"), {});
    list(q, u"20261101"_s, u"20270123"_s);
    EXPECT_EQ(q.partsRead(), 0);
    const QList<QList<QVariant>> uncommitted = bareRows(u"20261101"_s, u"20270123"_s);
    expectSameRecords(q, uncommitted, "own transaction");
    db().rollback();
    EXPECT_EQ(bareRows(u"20261101"_s, u"20270123"_s).size(), uncommitted.size() - 1);

    if (GetParam() != DbDriver::SQLite) return;
    db().execRaw(QStringLiteral("PRAGMA journal_mode = WAL"));
    list(q, u"20261101"_s, u"20270123"_s);
    EXPECT_EQ(q.partsRead(), 0);
    expectSameRecords(q, bareRows(u"20261101"_s, u"20270123"_s), "write-ahead log");
}

// A part that fails fails the read, with the database's own words; nothing is kept.
TEST_P(ReadInParts, FailureInAPartIsAnError) {
    SqlQuery q;
    q.setSql(QString::fromLatin1(kList).replace(
        QStringLiteral("NOTE FROM"),
        GetParam() == DbDriver::SQLite ? QStringLiteral("CASE WHEN SALE_DATE = '20270110' THEN abs(-9223372036854775807 - 1) END AS BAD FROM")
                                       : QStringLiteral("CASE WHEN SALE_DATE = '20270110' THEN 1 / (N - N) END AS BAD FROM")));
    q.setReadInParts(QStringLiteral("SALE_DATE"), QStringLiteral("DAY_FROM"), QStringLiteral("DAY_TO"));
    q.setParam(QStringLiteral("DAY_FROM"), u"20261101"_s);
    q.setParam(QStringLiteral("DAY_TO"), u"20270123"_s);
    try {
        q.open();
        ADD_FAILURE() << "no error";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.detail().contains(GetParam() == DbDriver::SQLite ? u"integer overflow"_s : u"division by zero"_s))
            << e.detail().toStdString();
    }
    EXPECT_EQ(q.recordCount(), 0);
}

KAVO_DB_TEST_SUITE(ReadInParts);

#include "framework/data/DbError.h"
#include "framework/data/RecordSet.h"
#include "framework/data/SqlQuery.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestDb.h"
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>
#include <string>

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

class RecordSetLoad : public DbTest {};

// A result read into the record set gives every value as the driver gives it: NULLs in every kind
// of column, whole and real numbers, text, dates and, on SQLite, a column whose values change
// type from row to row. Enough rows for the NULL marks to span several words.
TEST_P(RecordSetLoad, ReadsEveryValueAsTheDriverGivesIt) {
    exec(QStringLiteral("CREATE TABLE RS (N INTEGER, CODE VARCHAR(10), QTY INTEGER, RATE DOUBLE PRECISION, DAY DATE)"));
    db().startTransaction();
    for (int n = 0; n < 150; ++n)
        exec(QStringLiteral("INSERT INTO RS VALUES (%1, %2, %3, %4, %5)")
                 .arg(n)
                 .arg(n % 7 == 3 ? QStringLiteral("NULL") : QStringLiteral("'C%1'").arg(n))
                 .arg(n % 5 == 1 ? QStringLiteral("NULL") : QString::number(n * 1000))
                 .arg(n % 3 == 2 ? QStringLiteral("NULL") : QString::number(n / 4.0))
                 .arg(n % 11 == 0 ? QStringLiteral("NULL") : QStringLiteral("'2027-03-%1'").arg(n % 28 + 1, 2, 10, QLatin1Char('0'))));
    db().commit();
    QString sql = QStringLiteral("SELECT N, CODE, QTY, RATE, DAY");
    if (db().driver() == DbDriver::SQLite) sql += QStringLiteral(", CASE WHEN N % 4 = 0 THEN CODE WHEN N % 4 = 1 THEN QTY WHEN N % 4 = 2 THEN RATE END AS MIXED");
    sql += QStringLiteral(" FROM RS ORDER BY N");

    QList<QList<QVariant>> rows;
    QSqlQuery bare(db().qt());
    ASSERT_TRUE(bare.exec(sql));
    while (bare.next()) {
        QList<QVariant> row;
        for (int c = 0; c < bare.record().count(); ++c) row.append(bare.value(c));
        rows.append(row);
    }
    SqlQuery q;
    q.setSql(sql);
    q.open();
    expectSameRecords(q, rows, "read");
    q.setRecNo(3);
    EXPECT_TRUE(q.field(QStringLiteral("CODE")).isNull());
    EXPECT_EQ(q.field(QStringLiteral("QTY")).asInt64(), 3000);
    EXPECT_EQ(q.field(QStringLiteral("RATE")).asFloat(), 0.75);

    // Removing records and emptying cells keeps the others where they were.
    for (int r : {140, 64, 63, 0}) {
        q.removeRecord(r);
        rows.removeAt(r);
    }
    q.setCell(10, 2, QVariant(QMetaType::fromType<QString>()));
    rows[10][2] = QVariant(QMetaType::fromType<QString>());
    q.setCell(11, 1, QStringLiteral("new"));
    rows[11][1] = QStringLiteral("new");
    expectSameRecords(q, rows, "edited");
}

KAVO_DB_TEST_SUITE(RecordSetLoad);

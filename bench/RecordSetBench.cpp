// Reading a large result: the record set (SqlQuery::open, then every field by name) against a
// bare QSqlQuery loop that reads every value. 200,000 rows of 20 columns in an SQLite file;
// medians of interleaved pairs. Target: at most 1.3 times the bare read.
#include "framework/data/Database.h"
#include "framework/data/SqlQuery.h"
#include <QCoreApplication>
#include "bench/Pairs.h"
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kRows = 200000;
constexpr int kColumns = 20;

QStringList columnNames() {
    QStringList names;
    for (int c = 0; c < kColumns; ++c) names.append(QStringLiteral("COL_%1").arg(c, 2, 10, QLatin1Char('0')));
    return names;
}

// Half text, half whole numbers, as in a typical sales list.
void fill(Database& db, const QStringList& names) {
    QStringList defs;
    for (int c = 0; c < kColumns; ++c) defs.append(names[c] + (c % 2 ? QStringLiteral(" INTEGER") : QStringLiteral(" VARCHAR(20)")));
    db.execRaw(QStringLiteral("CREATE TABLE BENCH (%1)").arg(defs.join(QStringLiteral(", "))));
    db.startTransaction();
    QSqlQuery insert(db.qt());
    insert.prepare(QStringLiteral("INSERT INTO BENCH VALUES (%1)").arg(QStringList(kColumns, QStringLiteral("?")).join(u',')));
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c)
            insert.bindValue(c, c % 2 ? QVariant(qint64(r) * c) : QVariant(QStringLiteral("T%1-%2").arg(r).arg(c)));
        insert.exec();
    }
    db.commit();
}

const QString kSelect = QStringLiteral("SELECT * FROM BENCH");

// A checksum keeps the reads from being optimised away and shows both read the same data.
qint64 readBare(Database& db) {
    QSqlQuery q(db.qt());
    q.setForwardOnly(true);
    q.exec(kSelect);
    qint64 sum = 0;
    while (q.next())
        for (int c = 0; c < kColumns; ++c) {
            const QVariant v = q.value(c);
            sum += c % 2 ? v.toLongLong() : v.toString().size();
        }
    return sum;
}

qint64 readRecordSet(Database& db, const QStringList& names) {
    SqlQuery q(&db);
    q.setSql(kSelect);
    q.open();
    qint64 sum = 0;
    for (q.first(); !q.eof(); q.next())
        for (int c = 0; c < kColumns; ++c)
            sum += c % 2 ? q.field(names[c]).asInt64() : q.field(names[c]).asString().size();
    return sum;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Database db;
    ConnectionSettings settings;
    settings.database = dir.filePath(QStringLiteral("bench.db"));
    db.setSettings(settings);
    db.open();
    const QStringList names = columnNames();
    fill(db, names);

    qint64 bareSum = 0, setSum = 0;
    const bench::PairResult r = bench::interleaved(
        9, [&] { setSum = readRecordSet(db, names); }, [&] { bareSum = readBare(db); });
    std::printf("%d rows x %d columns, SQLite file\n", kRows, kColumns);
    bench::print("SqlQuery + field access vs QSqlQuery loop", r, 1.3);
    if (bareSum != setSum) std::printf("CHECKSUMS DIFFER\n");
    return bareSum == setSum ? 0 : 1;
}

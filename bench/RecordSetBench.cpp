// Reading a large result into memory and reading it back: the record set (SqlQuery::open, then
// every field of every record by name: whole numbers with asInt64(), texts with asString())
// against a bare QSqlQuery loop doing the same work (a forward-only query whose every value is
// kept as QSqlQuery::value() gives it, a list of variants per row, then every kept value read
// back: toLongLong() or toString()). 200,000 rows of 20 columns in an SQLite file and, given a
// server address (postgresql://user@host:port/dbname, as argument or in KAVO_BENCH_PG), in a
// PostgreSQL table as well; medians of interleaved pairs. Target: at most 1.1 times the bare
// work on each engine. A second line, without a target, sets the record set against a bare loop
// that keeps nothing (every value read once from the query and dropped).
#include "framework/Clock.h"
#include "framework/Memory.h"
#include "framework/data/Database.h"
#include "framework/data/SqlQuery.h"
#include <QCoreApplication>
#include "bench/Pairs.h"
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRows = 200000;
constexpr int kColumns = 20;
constexpr int kPairs = 9;

QStringList columnNames() {
    QStringList names;
    for (int c = 0; c < kColumns; ++c) names.append(QStringLiteral("COL_%1").arg(c, 2, 10, QLatin1Char('0')));
    return names;
}

// Half text, half whole numbers, as in a typical sales list: text "T<row>-<column>" in the even
// columns, row × column in the odd ones.
void fill(Database& db, const QStringList& names) {
    QStringList defs;
    for (int c = 0; c < kColumns; ++c) defs.append(names[c] + (c % 2 ? QStringLiteral(" INTEGER") : QStringLiteral(" VARCHAR(20)")));
    db.execRaw(QStringLiteral("DROP TABLE IF EXISTS BENCH"));
    db.execRaw(QStringLiteral("CREATE TABLE BENCH (%1)").arg(defs.join(QStringLiteral(", "))));
    if (db.driver() == DbDriver::PostgreSQL) {
        // One statement on the server: a row at a time would take minutes over the wire.
        QStringList values;
        for (int c = 0; c < kColumns; ++c)
            values.append(c % 2 ? QStringLiteral("r * %1").arg(c) : QStringLiteral("'T' || r || '-%1'").arg(c));
        db.execRaw(QStringLiteral("INSERT INTO BENCH SELECT %1 FROM generate_series(0, %2) AS r")
                       .arg(values.join(QStringLiteral(", ")))
                       .arg(kRows - 1));
        db.execRaw(QStringLiteral("ANALYZE BENCH"));
        return;
    }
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
qint64 readBareKept(Database& db) {
    QSqlQuery q(db.qt());
    q.setForwardOnly(true);
    q.exec(kSelect);
    std::vector<QList<QVariant>> rows;
    while (q.next()) {
        QList<QVariant> row;
        row.reserve(kColumns);
        for (int c = 0; c < kColumns; ++c) row.append(q.value(c));
        rows.push_back(std::move(row));
    }
    qint64 sum = 0;
    for (const QList<QVariant>& row : rows)
        for (int c = 0; c < kColumns; ++c) sum += c % 2 ? row[c].toLongLong() : row[c].toString().size();
    return sum;
}

qint64 readBareDropped(Database& db) {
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

// Times one engine; false when the two sides read different data.
bool run(Database& db, const char* engine) {
    const QStringList names = columnNames();
    fill(db, names);
    qint64 bareSum = 0, droppedSum = 0, setSum = 0;
    const bench::PairResult kept = bench::interleaved(
        kPairs, [&] { setSum = readRecordSet(db, names); }, [&] { bareSum = readBareKept(db); });
    const bench::PairResult dropped = bench::interleaved(
        kPairs, [&] { setSum = readRecordSet(db, names); }, [&] { droppedSum = readBareDropped(db); });
    std::printf("%d rows x %d columns, %s (load average %s)\n", kRows, kColumns, engine, qPrintable(bench::loadAverage()));
    bench::print("record set vs QSqlQuery into a list", kept, 1.1);
    std::printf("%-40s program %9.2f ms  bare %9.2f ms  ratio %5.2f  (median of %d pairs; no target)\n",
                "record set vs QSqlQuery, nothing kept", dropped.program, dropped.bare, dropped.ratio, dropped.pairs);
    const bool same = bareSum == setSum && droppedSum == setSum;
    if (!same) std::printf("CHECKSUMS DIFFER (%lld, %lld, %lld)\n", bareSum, droppedSum, setSum);
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    keepFreedMemoryForReuse();
    Clock::readLocalZoneOnce();
    bool ok = true;
    {
        QTemporaryDir dir;
        Database db;
        ConnectionSettings settings;
        settings.database = dir.filePath(QStringLiteral("bench.db"));
        db.setSettings(settings);
        db.open();
        ok = run(db, "SQLite file") && ok;
    }
    const QString address = argc > 1 ? QString::fromLocal8Bit(argv[1]) : qEnvironmentVariable("KAVO_BENCH_PG");
    if (!address.isEmpty()) {
        ConnectionSettings settings;
        if (!parsePostgresAddress(address, settings)) {
            std::fprintf(stderr, "not a PostgreSQL address: %s\n", qPrintable(address));
            return 2;
        }
        Database db;
        db.setSettings(settings);
        db.open();
        ok = run(db, "PostgreSQL") && ok;
        db.execRaw(QStringLiteral("DROP TABLE BENCH"));
    }
    return ok ? 0 : 1;
}

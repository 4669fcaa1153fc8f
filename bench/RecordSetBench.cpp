// Reading a large result: the record set (SqlQuery::open, then every field by name) against a
// bare QSqlQuery loop that reads every value. 200,000 rows of 20 columns in an SQLite file.
#include "framework/data/Database.h"
#include "framework/data/SqlQuery.h"
#include <QCoreApplication>
#include <QElapsedTimer>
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

double g_openMs = 0;  // the open() part of the last record-set read

qint64 readRecordSet(Database& db, const QStringList& names) {
    SqlQuery q(&db);
    q.setSql(kSelect);
    QElapsedTimer timer;
    timer.start();
    q.open();
    g_openMs = timer.nsecsElapsed() / 1e6;
    qint64 sum = 0;
    for (q.first(); !q.eof(); q.next())
        for (int c = 0; c < kColumns; ++c)
            sum += c % 2 ? q.field(names[c]).asInt64() : q.field(names[c]).asString().size();
    return sum;
}

template <typename F>
double bestOf(int runs, F&& read, qint64& sum) {
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        sum = read();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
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
    const double bare = bestOf(3, [&] { return readBare(db); }, bareSum);
    const double set = bestOf(3, [&] { return readRecordSet(db, names); }, setSum);
    std::printf("%d rows x %d columns\n", kRows, kColumns);
    std::printf("bare QSqlQuery loop:     %8.1f ms\n", bare);
    std::printf("SqlQuery + field access: %8.1f ms (open %.1f ms)\n", set, g_openMs);
    std::printf("ratio:                   %8.2f (target <= 1.50)%s\n", set / bare,
                bareSum == setSum ? "" : "  CHECKSUMS DIFFER");
    return bareSum == setSum ? 0 : 1;
}

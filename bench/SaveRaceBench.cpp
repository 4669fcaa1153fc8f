// Manual sales saved at once by several workstations on one SQLite file: 2 and then 8 processes,
// each booking sales in the manual-sale screen's order (the proposed bill number read, the line
// that numbers the bill, its cash payment) in one saving transaction through runSave, as fast as
// it can. Printed per run: the saves, those refused (all, and those refused within a second,
// that is without waiting for the other's lock), the longest save, and what the file holds
// afterwards (bill numbers given twice, lines without their payment). No target: a save is
// refused only when the busy timeout runs out.
//
//   bench_SaveRaceBench [saves per process, 300]
//   bench_SaveRaceBench --worker <file> <saves> <start, ms since the epoch>   (one workstation)
#include "bench/Pairs.h"
#include "database/SchemaRunner.h"
#include "framework/Clock.h"
#include "framework/InputSave.h"
#include "framework/Numbering.h"
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include "framework/data/StoredProc.h"
#include "framework/session/Session.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString kDate = u"20270401"_s;
const QString kOutlet = u"5069"_s;
const QString kPos = u"01"_s;

void setAll(StoredProc& proc, const NamedValues& values) {
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) proc.setParam(it.key(), it.value());
}

// One sale as the manual-sale screen books it.
void bookSale(StoredProc& line, StoredProc& payment, int amount) {
    const QString proposal = NextBillNo(kDate, kOutlet, kPos, u"1"_s).rightJustified(4, u'0');
    line.clearValues();
    setAll(line, {{u"PGUBUN"_s, u"U"_s},     {u"PSALE_DATE"_s, kDate},    {u"PUPJANG_CODE"_s, kOutlet},
                  {u"PPOS_NO"_s, kPos},      {u"PBILL_NO"_s, proposal},   {u"PBILL_SEQ"_s, 1},
                  {u"PSALE_YN"_s, u"Y"_s},   {u"PMENU_CODE"_s, u"50690001"_s}, {u"PUNIT_AMT"_s, amount},
                  {u"PSALE_QTY"_s, 1},       {u"PSALE_AMT"_s, amount},    {u"PREMARKS"_s, u"기타판매"_s},
                  {u"PU_EMP_NO"_s, userId},  {u"PU_IP"_s, localIP}});
    line.execProc();
    payment.clearValues();
    setAll(payment, {{u"PGUBUN"_s, u"U"_s},    {u"PSALE_DATE"_s, kDate},  {u"PUPJANG_CODE"_s, kOutlet},
                     {u"PPOS_NO"_s, kPos},     {u"PBILL_NO"_s, line.param(u"PBILL_NO"_s)},
                     {u"PSALE_YN"_s, u"Y"_s},  {u"PPAY_CODE"_s, u"110"_s}, {u"PPAY_SEQ"_s, 1},
                     {u"PSALE_AMT"_s, amount}, {u"PU_EMP_NO"_s, userId},  {u"PU_IP"_s, localIP}});
    payment.execProc();
}

// One workstation: "saves refused refusedAtOnce longestMs" on standard output.
int worker(const QString& file, int saves, qint64 start) {
    Database db;
    ConnectionSettings settings;
    settings.database = file;
    db.setSettings(settings);
    db.open();
    Database::setShared(&db);
    userId = u"A0001"_s;
    localIP = u"10.0.0.%1"_s.arg(QCoreApplication::applicationPid() % 250);
    StoredProc line, payment;
    line.setProcName(u"PR_JCI010_01"_s);
    payment.setProcName(u"PR_JCI010_03"_s);
    while (QDateTime::currentMSecsSinceEpoch() < start) QThread::msleep(5);
    int refused = 0, atOnce = 0;
    double longest = 0;
    for (int i = 0; i < saves; ++i) {
        QElapsedTimer took;
        took.start();
        try {
            runSave(true, [&] { bookSale(line, payment, 1000 + i); }, [](const QString&) {});
        } catch (const std::exception&) {
            ++refused;
            if (took.elapsed() < 1000) ++atOnce;
        }
        longest = qMax(longest, took.nsecsElapsed() / 1e6);
    }
    std::printf("%d %d %d %.0f\n", saves, refused, atOnce, longest);
    Database::setShared(nullptr);
    return 0;
}

QString firstValue(Database& db, const QString& sql) {
    QSqlQuery q = db.run(sql, {});
    return q.next() ? q.value(0).toString() : QString();
}

void race(const QString& program, int processes, int saves) {
    QTemporaryDir dir;
    const QString file = dir.filePath(u"race.db"_s);
    {
        Database db;
        ConnectionSettings settings;
        settings.database = file;
        db.setSettings(settings);
        db.open();
        db.startTransaction();
        SchemaRunner::createSchema(db);
        db.commit();
    }
    const qint64 start = QDateTime::currentMSecsSinceEpoch() + 2000;
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int i = 0; i < processes; ++i) {
        auto process = std::make_unique<QProcess>();
        process->start(program, {u"--worker"_s, file, QString::number(saves), QString::number(start)});
        workers.push_back(std::move(process));
    }
    int total = 0, refused = 0, atOnce = 0;
    double longest = 0;
    for (auto& process : workers) {
        process->waitForFinished(-1);
        const QStringList figures = QString::fromLatin1(process->readAllStandardOutput()).simplified().split(u' ');
        if (figures.size() != 4) {
            std::printf("a worker failed: %s\n", process->readAllStandardError().constData());
            continue;
        }
        total += figures[0].toInt();
        refused += figures[1].toInt();
        atOnce += figures[2].toInt();
        longest = qMax(longest, figures[3].toDouble());
    }
    Database db;
    ConnectionSettings settings;
    settings.database = file;
    db.setSettings(settings);
    db.open();
    const QString twice = firstValue(db, u"SELECT COUNT(*) - COUNT(DISTINCT BILL_NO) FROM IA010MS"_s);
    const QString stored = firstValue(db, u"SELECT COUNT(*) FROM IA010MS"_s);
    const QString unpaid = firstValue(db, u"SELECT COUNT(*) FROM IA010MS L WHERE NOT EXISTS (SELECT 1 FROM IA020MS P "
                                          "WHERE P.SALE_DATE = L.SALE_DATE AND P.UPJANG_CODE = L.UPJANG_CODE "
                                          "AND P.POS_NO = L.POS_NO AND P.BILL_NO = L.BILL_NO)"_s);
    std::printf("%d processes x %d saves: %d refused (%.1f %%), %d of them at once; longest save %.0f ms; "
                "%s bills stored, %s numbers given twice, %s lines without payment\n",
                processes, saves, refused, total ? 100.0 * refused / total : 0.0, atOnce, longest, qPrintable(stored),
                qPrintable(twice), qPrintable(unpaid));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Clock::readLocalZoneOnce();
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == u"--worker") return worker(args[2], args[3].toInt(), args[4].toLongLong());
    const int saves = args.size() > 1 ? qMax(1, args[1].toInt()) : 300;
    std::printf("load average %s\n", qPrintable(bench::loadAverage()));
    for (const int processes : {2, 8}) race(app.applicationFilePath(), processes, saves);
    return 0;
}

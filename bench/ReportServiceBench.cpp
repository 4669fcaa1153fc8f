// Every report of the report service on generated seasons, as a viewer asks for it over HTTP
// (request until the whole PDF is in) against the same statement run bare (prepare, bind, read
// every value) plus the same rows drawn bare with QPainter (title, conditions, header, rows,
// totals, page numbers, in the reports' fonts), median of interleaved pairs; then a load run of
// 50 viewers on loopback.
//
//   make_demo_db /tmp/s500k.db --lines 500000          (and 2000000; or a postgresql:// address)
//   bench_ReportServiceBench 500k=/tmp/s500k.db 2M=/tmp/s2m.db 500k=postgresql://me@127.0.0.1:25427/p500k ...
//   bench_ReportServiceBench --only 사우나,동계 --pairs 5 --load 200 2M=/tmp/s2m.db
//   bench_ReportServiceBench --window 20270301,20270331 ...    (another window than the season)
//
// The label before "=" names the size: the statements of one size are compared between the
// engines at the end. The window is the season of the generated ledger, 2026-11-01 to 2027-03-31,
// every outlet (one day, 2027-03-25, for the reports of a day), which holds the same lines at
// every size. Targets: the bare statement of a one-page report under 100 ms at 2M lines and
// within 3 times of the other engine; the service at most 1.3 times the bare statement and print.
// The load run, first: 50 viewer threads ask for the one-page reports in turn, --load requests in
// all (default 400); requests per second, latency p50 and p99, and the process's peak memory
// during the run. The table's last column ("engine") is the program's print engine alone on the
// same rows, in the bench's process: where the service's time beyond the bare statement goes.
#include "framework/Clock.h"
#include "bench/BareReport.h"
#include "bench/Pairs.h"
#include "framework/Memory.h"
#include "framework/data/Database.h"
#include "framework/data/SqlText.h"
#include "framework/print/PrintElements.h"
#include "reports/ReportCatalog.h"
#include "reports/ReportParams.h"
#include "reports/ReportPdf.h"
#include "framework/data/RecordSet.h"
#include "reports/ReportService.h"
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <atomic>
#include <cstdio>
#include <httplib.h>
#include <algorithm>
#include <map>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

QString g_from = u"20261101"_s, g_to = u"20270331"_s;
const QString kDay = u"20270325"_s;
constexpr int kViewers = 50;

struct Options {
    QStringList only;
    int pairs = 5;
    int load = 400;
};

// The window every report is asked for.
bench::Window window() { return {g_from, g_to, kDay}; }

using bench::fetch;
using bench::pathOf;
using bench::printBare;
using bench::runBare;

long kilobytes(const char* key) {
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLong();
    return -1;
}

struct Measured {
    double sql = 0;
    int pages = 0;
};

// label -> engine -> report -> bare statement
std::map<QString, std::map<QString, std::map<QString, Measured>>> g_results;

void measure(const QString& label, const QString& address, const Options& options) {
    ConnectionSettings settings;
    if (!parsePostgresAddress(address, settings)) {
        settings.driver = DbDriver::SQLite;
        settings.database = address;
    }
    const QString engineName = settings.driver == DbDriver::SQLite ? u"SQLite"_s : u"PostgreSQL"_s;
    Database direct;
    direct.setSettings(settings);
    direct.open();
    const bench::Keys keys = bench::keysOf(direct, window());
    ReportService service(settings);
    const int port = service.bind(u"127.0.0.1"_s, 0);
    service.listenInBackground();
    // Every worker of the service opens its connection once, as in steady use.
    {
        std::vector<std::thread> warm;
        const Reports::Definition* first = Reports::find(u"사우나매출집계"_s);
        const std::string path = pathOf(*first, bench::valuesFor(*first, keys, window()));
        for (int i = 0; i < 16; ++i) warm.emplace_back([&] { fetch(port, path); });
        for (std::thread& t : warm) t.join();
    }

    std::printf("\n== %s %s (%s), %s to %s\n", qPrintable(label), qPrintable(engineName), qPrintable(address), qPrintable(g_from),
                qPrintable(g_to));
    QList<const Reports::Definition*> reports;
    for (const Reports::Definition& report : Reports::all())
        if (options.only.isEmpty() ||
            std::any_of(options.only.begin(), options.only.end(), [&](const QString& o) { return report.name.contains(o); }))
            reports << &report;

    // The load run first, on a service that has answered nothing else yet: 50 viewers on loopback
    // asking for the one-page reports (at most 40 rows) in turn.
    QList<std::string> onePage;
    for (const Reports::Definition* report : reports) {
        const QStringList values = bench::valuesFor(*report, keys, window());
        if (runBare(direct.qt(), bench::bareStatement(*report, values, settings.driver)).size() <= 40)
            onePage << pathOf(*report, values);
    }
    if (options.load > 0 && !onePage.isEmpty()) {
        QFile refs(u"/proc/self/clear_refs"_s);  // the peak counts from here
        if (refs.open(QIODevice::WriteOnly)) refs.write("5");
        refs.close();
        const long before = kilobytes("VmRSS:");
        std::atomic<int> next{0}, failed{0};
        std::vector<std::vector<double>> latencies(kViewers);
        QElapsedTimer wall;
        wall.start();
        std::vector<std::thread> viewers;
        for (int v = 0; v < kViewers; ++v)
            viewers.emplace_back([&, v] {
                for (int i; (i = next.fetch_add(1)) < options.load;) {
                    const std::string& path = onePage[i % onePage.size()];
                    bool ok = false;
                    latencies[v].push_back(bench::timeMs([&] { ok = fetch(port, path); }));
                    if (!ok) ++failed;
                }
            });
        for (std::thread& t : viewers) t.join();
        const double seconds = wall.nsecsElapsed() / 1e9;
        std::vector<double> all;
        for (const auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
        std::sort(all.begin(), all.end());
        std::printf("load: %d viewers, %d requests of %lld one-page reports: %.1f requests/s, p50 %.0f ms, p99 %.0f ms, "
                    "%d failed; memory %ld MB before, peak %ld MB\n",
                    kViewers, options.load, static_cast<long long>(onePage.size()), options.load / seconds,
                    all[all.size() / 2], all[std::min(all.size() - 1, all.size() * 99 / 100)], failed.load(), before / 1024,
                    kilobytes("VmHWM:") / 1024);
        std::fflush(stdout);
    }

    // What any report over the window costs at least: its lines read once, summed with no grouping
    // and no names (the engine's floor for the season-long summaries).
    {
        std::vector<double> times;
        QString lines;
        for (int i = 0; i < std::max(3, options.pairs); ++i)
            times.push_back(bench::timeMs([&] {
                QSqlQuery q = direct.run(u"SELECT COUNT(*), SUM(SALE_QTY), SUM(SALE_AMT) FROM IA010MS "
                                         u"WHERE SALE_DATE BETWEEN :FROM_DATE AND :TO_DATE"_s,
                                         {{u"FROM_DATE"_s, g_from}, {u"TO_DATE"_s, g_to}});
                if (q.next()) lines = q.value(0).toString();
            }));
        // Listed with the reports side by side, with no page count: no report's target applies to it.
        g_results[label][engineName][u" (the window's lines summed once)"_s] = {bench::median(times), 0};
        std::printf("floor: the window's %s lines summed once, no grouping: %.1f ms\n", qPrintable(lines),
                    bench::median(times));
    }

    // What any PDF costs before its first row: one character in each font it embeds. The reports
    // (and the bare print beside them) embed two, regular and bold; most of a one-page report's
    // drawing is this.
    {
        const auto onePdf = [](const QList<QFont>& fonts, int dpi) {
            QByteArray out;
            QBuffer buffer(&out);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter pdf(&buffer);
            pdf.setResolution(dpi);
            QPainter p(&pdf);
            for (const QFont& font : fonts) {
                p.setFont(font);
                p.drawText(QPointF(100, 100), u"가"_s);
            }
        };
        const QList<QFont> two = {gulimFont(8), gulimFont(8, true)};
        const QList<QFont> one = {gulimFont(8)};
        std::vector<double> twoFonts, oneFont;
        for (int i = 0; i < 7; ++i) {
            twoFonts.push_back(bench::timeMs([&] { onePdf(two, 1200); }));
            oneFont.push_back(bench::timeMs([&] { onePdf(one, 1200); }));
        }
        std::printf("pdf floor: one character in the reports' two fonts %.1f ms, in one of them %.1f ms\n",
                    bench::median(twoFonts), bench::median(oneFont));
    }

    std::printf("%-34s %7s %5s %9s %9s %10s %6s %9s\n", "report", "rows", "pages", "SQL ms", "print ms", "service ms", "ratio",
                "engine ms");
    for (const Reports::Definition* report : reports) {
        const QStringList values = bench::valuesFor(*report, keys, window());
        const std::string path = pathOf(*report, values);
        const bench::BareStatement bare = bench::bareStatement(*report, values, settings.driver);
        QList<QStringList> rows;
        QByteArray pdf;
        int pages = 0;
        // One untimed round of each, then interleaved pairs (fewer for reports of many seconds).
        // Every worker of the service answers the report once before the pairs, as in steady
        // use: a PostgreSQL session reads its first statement on new tables far slower.
        const double first = bench::timeMs([&] { fetch(port, path); });
        if (first <= 3000) {
            std::vector<std::thread> warm;
            for (int i = 0; i < service.workerCount(); ++i) warm.emplace_back([&] { fetch(port, path); });
            for (std::thread& t : warm) t.join();
        }
        rows = runBare(direct.qt(), bare);
        pages = printBare(*report, values, rows, &pdf);
        const int pairs = first > 3000 ? 2 : options.pairs;
        std::vector<double> sql, print, viaService, ratios;
        for (int i = 0; i < pairs; ++i) {
            double ts = 0, tq = 0, tp = 0;
            const auto program = [&] { ts = bench::timeMs([&] { fetch(port, path); }); };
            const auto plain = [&] {
                tq = bench::timeMs([&] { rows = runBare(direct.qt(), bare); });
                pdf.clear();
                tp = bench::timeMs([&] { pages = printBare(*report, values, rows, &pdf); });
            };
            if (i % 2 == 0) { program(); plain(); } else { plain(); program(); }
            viaService.push_back(ts);
            sql.push_back(tq);
            print.push_back(tp);
            ratios.push_back(ts / (tq + tp));
        }
        // The program's print engine on the same rows, in this process: where the service's time
        // beyond the bare statement goes.
        RecordSet set;
        {
            QSqlQuery query = direct.run(report->sql, Reports::binds(*report, values));
            set.loadFrom(query);
        }
        const double engine = first > 3000 ? 0 : bench::timeMs([&] { Reports::renderPdf(*report, values, set); });
        const double ratio = bench::median(ratios);
        g_results[label][engineName][report->name] = {bench::median(sql), pages};
        std::printf("%-34s %7lld %5d %9.1f %9.1f %10.1f %6.2f %9.1f%s\n", qPrintable(report->name),
                    static_cast<long long>(rows.size()), pages, bench::median(sql), bench::median(print), bench::median(viaService),
                    ratio, engine, ratio > 1.3 ? "  OVER 1.3" : "");
        std::fflush(stdout);
    }
    service.stop();
}

}  // namespace

int main(int argc, char** argv) {
    keepFreedMemoryForReuse();
    Clock::readLocalZoneOnce();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Options options;
    QList<std::pair<QString, QString>> databases;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--only" && i + 1 < args.size()) options.only = args[++i].split(u',');
        else if (args[i] == u"--pairs" && i + 1 < args.size()) options.pairs = args[++i].toInt();
        else if (args[i] == u"--load" && i + 1 < args.size()) options.load = args[++i].toInt();
        else if (args[i] == u"--window" && i + 1 < args.size()) {
            g_from = args[++i].section(u',', 0, 0);
            g_to = args[i].section(u',', 1, 1);
        }
        else if (args[i].contains(u'=')) databases.append({args[i].section(u'=', 0, 0), args[i].section(u'=', 1)});
    }
    if (databases.isEmpty()) {
        std::fprintf(stderr, "usage: bench_ReportServiceBench [--only a,b] [--pairs N] [--load N] [--window yyyymmdd,yyyymmdd] "
                             "size=database ...\n"
                             "  databases made by make_demo_db <file.db | postgresql://...> --lines N\n");
        return 2;
    }
    for (const auto& [label, address] : databases) measure(label, address, options);

    // The engines side by side: the bare statement of each report at each size.
    std::printf("\n== bare statements, engines side by side (ms; targets for one-page reports: under 100 ms at 2M, "
                "within 3 times)\n");
    for (const auto& [label, engines] : g_results) {
        if (engines.size() < 2) continue;
        const auto& sqlite = engines.at(u"SQLite"_s);
        const auto& pg = engines.at(u"PostgreSQL"_s);
        for (const auto& [name, s] : sqlite) {
            if (!pg.count(name)) continue;
            const Measured& p = pg.at(name);
            const double times = std::max(s.sql, p.sql) / std::max(0.05, std::min(s.sql, p.sql));
            const bool onePage = s.pages == 1;
            const bool slow = onePage && label.contains(u"2M", Qt::CaseInsensitive) && std::max(s.sql, p.sql) >= 100;
            std::printf("%-6s %-34s SQLite %8.1f  PostgreSQL %8.1f  x%5.1f%s%s\n", qPrintable(label), qPrintable(name), s.sql,
                        p.sql, times, onePage && times > 3 && std::max(s.sql, p.sql) > 5 ? "  OVER 3x" : "",
                        slow ? "  OVER 100 ms" : "");
        }
    }
    return 0;
}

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

// The first value of a query on the database (for the reports that need a key the data holds).
QString firstValue(Database& db, const QString& sql) {
    QSqlQuery q = db.run(sql, {});
    return q.next() ? q.value(0).toString() : QString();
}

// Keys that some reports cannot do without, taken from the data: a bill with a card approval on
// the day, a coupon master.
struct Keys {
    QStringList slip;
    QString master;
};
Keys keysOf(Database& db) {
    return {firstValue(db, u"SELECT SALE_DATE || '|' || UPJANG_CODE || '|' || POS_NO || '|' || BILL_NO || '|' || SALE_YN "
                           "FROM IA030MS WHERE SALE_DATE = '20270325' ORDER BY 1 LIMIT 1"_s)
                .split(u'|'),
            firstValue(db, u"SELECT MIN(PKG_MASTER_NO) FROM JI030MS"_s)};
}

// The values a viewer sends for the report: the season, every outlet, the first choice.
QStringList valuesFor(const Reports::Definition& report, const Keys& keys) {
    if (report.name.startsWith(u"전자결재승인전표발행")) return keys.slip;
    QStringList values;
    for (const Reports::Param& p : report.params) {
        if (p.bind == u"FROM_DATE") values << g_from;
        else if (p.bind == u"TO_DATE") values << g_to;
        else if (p.kind == Reports::ParamKind::Date) values << kDay;
        else if (p.kind == Reports::ParamKind::Choice) values << p.choices.value(0);
        else if (p.bind == u"PKG_MASTER_NO") values << keys.master;
        else if (p.bind == u"UPJANG_CODE" && report.name.startsWith(u"영업장POS메뉴")) values << u"3001"_s;
        else if (p.kind == Reports::ParamKind::Pattern) values << u"%%"_s;
        else values << QString();
    }
    return values;
}

QString rpOf(const QStringList& values) {
    QString rp = u"/rp"_s;
    for (const QString& v : values) rp += u" ["_s + v + u']';
    return rp;
}

// The statement as the service sends it, its values in binding order.
struct Bare {
    QString text;
    QList<QVariant> bound;
};
Bare bareStatement(const Reports::Definition& report, const QStringList& values, DbDriver driver) {
    const NamedValues binds = Reports::binds(report, values);
    const ParsedSql parsed = parseNamedSql(settleOptionalConditions(report.sql, binds));
    QList<QVariant> byName;
    QStringList types;
    for (const QString& name : parsed.names) {
        byName << boundValue(binds.value(name));
        types << pgTypeOf(byName.last());
    }
    Bare bare{parsed.render(driver, types), {}};
    if (driver == DbDriver::SQLite)
        for (const int ref : parsed.refs) bare.bound << byName[ref];
    else
        bare.bound = byName;
    return bare;
}

// Runs the statement and reads every value as text.
QList<QStringList> runBare(QSqlDatabase& db, const Bare& bare) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(bare.text);
    for (const QVariant& v : bare.bound) q.addBindValue(v);
    if (!q.exec()) {
        std::fprintf(stderr, "bare statement failed\n");
        std::exit(1);
    }
    QList<QStringList> rows;
    const int columns = q.record().count();
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < columns; ++i) row << q.value(i).toString();
        rows << row;
    }
    return rows;
}

QString grouped(const QString& number) {
    bool ok = false;
    const qlonglong n = qRound64(number.toDouble(&ok));
    if (!ok) return number;
    QString digits = QString::number(qAbs(n));
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, u',');
    return n < 0 ? u'-' + digits : digits;
}

// The rows drawn bare: A4, title, condition line, column header, 5 mm rows, a totals line and
// "page / pages" at the bottom of each page, in the fonts the reports print in (the title, the
// header and the totals bold, so that the bare PDF embeds the same two fonts). Returns the page
// count.
int printBare(const Reports::Definition& report, const QStringList& values, const QList<QStringList>& rows, QByteArray* out) {
    QBuffer buffer(out);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(1200);
    pdf.setPageMargins(QMarginsF(10, 15, 10, 10), QPageLayout::Millimeter);
    const double mm = pdf.resolution() / 25.4;
    const double width = pdf.width(), height = pdf.height();
    const int perPage = int((height / mm - 40) / 5);
    const int pages = qMax(1, int((rows.size() + perPage) / perPage));
    QList<double> sums(report.columns.size(), 0);
    QPainter p(&pdf);
    const QFont title = gulimFont(16, true), plain = gulimFont(8), bold = gulimFont(8.5, true);
    const double columnWidth = width / qMax<qsizetype>(1, report.columns.size());
    int row = 0;
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) pdf.newPage();
        p.setFont(title);
        p.drawText(QRectF(0, 0, width, 10 * mm), Qt::AlignCenter, report.printedTitle());
        p.setFont(plain);
        p.drawText(QRectF(0, 12 * mm, width, 5 * mm), Qt::AlignLeft, Reports::conditionLine(report, values));
        p.setFont(bold);
        for (int c = 0; c < report.columns.size(); ++c)
            p.drawText(QRectF(c * columnWidth, 20 * mm, columnWidth, 5 * mm), Qt::AlignCenter, report.columns[c].title);
        double y = 26 * mm;
        p.setFont(plain);
        for (int n = 0; n < perPage && row < rows.size(); ++n, ++row) {
            for (int c = 0; c < report.columns.size() && c < rows[row].size(); ++c) {
                const bool amount = report.columns[c].kind == Reports::ColumnKind::Amount;
                if (amount) sums[c] += rows[row][c].toDouble();
                p.drawText(QRectF(c * columnWidth, y, columnWidth, 5 * mm), amount ? Qt::AlignRight : Qt::AlignLeft,
                           amount ? grouped(rows[row][c]) : rows[row][c]);
            }
            y += 5 * mm;
        }
        p.setFont(bold);
        if (page == pages)
            for (int c = 0; c < report.columns.size(); ++c)
                if (report.columns[c].kind == Reports::ColumnKind::Amount)
                    p.drawText(QRectF(c * columnWidth, y, columnWidth, 5 * mm), Qt::AlignRight,
                               grouped(QString::number(sums[c], 'f', 0)));
        p.setFont(plain);
        p.drawText(QRectF(0, height - 5 * mm, width, 5 * mm), Qt::AlignCenter, u"%1 / %2"_s.arg(page).arg(pages));
    }
    return pages;
}

std::string pathOf(const Reports::Definition& report, const QStringList& values) {
    return (QString::fromLatin1(QUrl::toPercentEncoding(u"/REPORT/영업장관리/"_s + report.name + u".mrd"_s, "/")) + u"?rp="_s +
            QString::fromLatin1(QUrl::toPercentEncoding(rpOf(values))))
        .toStdString();
}

bool fetch(int port, const std::string& path, size_t* bytes = nullptr) {
    httplib::Client client("127.0.0.1", port);
    client.set_url_encode(false);
    client.set_read_timeout(600, 0);
    const httplib::Result res = client.Get(path.c_str());
    if (bytes && res) *bytes = res->body.size();
    return res && res->status == 200;
}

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
    const Keys keys = keysOf(direct);
    ReportService service(settings);
    const int port = service.bind(u"127.0.0.1"_s, 0);
    service.listenInBackground();
    // Every worker of the service opens its connection once, as in steady use.
    {
        std::vector<std::thread> warm;
        const Reports::Definition* first = Reports::find(u"사우나매출집계"_s);
        const std::string path = pathOf(*first, valuesFor(*first, keys));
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
        const QStringList values = valuesFor(*report, keys);
        if (runBare(direct.qt(), bareStatement(*report, values, settings.driver)).size() <= 40)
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
        const QStringList values = valuesFor(*report, keys);
        const std::string path = pathOf(*report, values);
        const Bare bare = bareStatement(*report, values, settings.driver);
        QList<QStringList> rows;
        QByteArray pdf;
        int pages = 0;
        size_t bytes = 0;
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
            const auto program = [&] { ts = bench::timeMs([&] { fetch(port, path, &bytes); }); };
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

// The heaviest reports of the report service on a season of sales (150 days, 24 outlets,
// about 250,000 sale lines): a request over HTTP against the same query run directly on a
// connection plus the same rows drawn with the print engine. Median of interleaved pairs, after
// a warm-up that gives every worker thread of the service its connection, and their ratio; target: the service takes at most 1.3 times as long. SQLite always; PostgreSQL
// too when KAVO_TEST_PG holds a server address (a schema of its own, dropped at the end).
#include "database/SchemaRunner.h"
#include "framework/Memory.h"
#include "framework/data/Database.h"
#include "framework/data/RecordSet.h"
#include "reports/ReportCatalog.h"
#include "reports/ReportParams.h"
#include "reports/ReportPdf.h"
#include "reports/ReportService.h"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <httplib.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDays = 150, kOutlets = 24, kLinesPerOutletDay = 70, kPairs = 9, kWarmUp = 12;

void fill(Database& db) {
    db.startTransaction();
    QStringList outlets;
    for (int o = 0; o < kOutlets; ++o) {
        const QString code = o == 0 ? QStringLiteral("4053") : o == 1 ? QStringLiteral("5073") : QString::number(3001 + o);
        outlets << code;
        db.run(QStringLiteral("INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE) VALUES (:C, :N, :T)"),
               {{u"C"_s, code}, {u"N"_s, QStringLiteral("영업장%1").arg(code)}, {u"T"_s, code.left(1) + u'0'}});
        for (int m = 0; m < 40; ++m)
            db.run(QStringLiteral("INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, "
                                  "MENU_ITEM5, MENU_NAME, MENU_GUBUN_CODE, DAESO_CODE) VALUES (:C, :M, '1', '1', '1', '1', '1', "
                                  ":N, :G, :D)"),
                   {{u"C"_s, code}, {u"M"_s, QStringLiteral("M%1").arg(m, 3, 10, QChar(u'0'))},
                    {u"N"_s, QStringLiteral("메뉴 %1").arg(m)}, {u"G"_s, QStringLiteral("0%1").arg(m % 5)},
                    {u"D"_s, m % 3 == 0 ? QStringLiteral("2") : QStringLiteral("1")}});
    }
    QSqlQuery insert(db.qt());
    insert.prepare(QStringLiteral(
        "INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, MENU_ITEM1, MENU_ITEM2, "
        "MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT, SALE_QTY, SALE_AMT, NET_AMT, VAT_AMT, TIP_AMT, ACCEPT_MEMBER_NO, U_DATE) "
        "VALUES (?, ?, '01', ?, ?, 'Y', ?, '1', '1', '1', '1', '1', ?, ?, ?, ?, ?, 0, ?, ?)"));
    QRandomGenerator rng(7);
    const QDate first(2023, 12, 1);
    for (int d = 0; d < kDays; ++d) {
        const QString day = first.addDays(d).toString(QStringLiteral("yyyyMMdd"));
        for (const QString& outlet : outlets)
            for (int i = 0; i < kLinesPerOutletDay; ++i) {
                const int qty = 1 + int(rng.bounded(4));
                const qint64 unit = 1000 * (5 + qint64(rng.bounded(30)));
                insert.addBindValue(day);
                insert.addBindValue(outlet);
                insert.addBindValue(QStringLiteral("%1").arg(i / 3, 4, 10, QChar(u'0')));
                insert.addBindValue(i % 3 + 1);
                insert.addBindValue(QStringLiteral("M%1").arg(int(rng.bounded(40)), 3, 10, QChar(u'0')));
                insert.addBindValue(unit);
                insert.addBindValue(qty);
                insert.addBindValue(unit * qty);
                insert.addBindValue(unit * qty * 10 / 11);
                insert.addBindValue(unit * qty - unit * qty * 10 / 11);
                insert.addBindValue(i % 7 == 0 ? QVariant(QStringLiteral("4100000001")) : QVariant());
                insert.addBindValue(QStringLiteral("%1-%2-%3 %4:15:00")
                                        .arg(day.left(4), day.mid(4, 2), day.mid(6, 2))
                                        .arg(9 + i % 12, 2, 10, QChar(u'0')));
                if (!insert.exec()) {
                    std::fprintf(stderr, "insert failed\n");
                    std::exit(1);
                }
            }
    }
    db.commit();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void measure(const ConnectionSettings& settings, const char* engine) {
    ReportService service(settings);
    const int port = service.bind(QStringLiteral("127.0.0.1"), 0);
    service.listenInBackground();
    Database direct;
    direct.setSettings(settings);
    direct.open();

    struct Case {
        const char* name;
        const char* rp;
    };
    const Case cases[] = {{"메뉴구분코드별영업장매출집계", "/rp [20231201] [20240429] []"},
                          {"루안체일자별매출집계", "/rp [20231201] [20240429]"},
                          {"사우나시간별매출집계", "/rp [20231201] [20240429]"},
                          {"MENU_UPJANG", "/rp [] [20231201] [20240429]"},
                          {"업장별시간별메뉴구분집계", "/rp [20231201] [20240429] [3005]"}};
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        const Reports::Definition* report = Reports::find(name);
        const QStringList values = *parseReportParams(QString::fromUtf8(c.rp));
        const std::string path = (QString::fromLatin1(QUrl::toPercentEncoding(u"/REPORT/영업장관리/"_s + name + u".mrd"_s, "/")) +
                                  u"?rp="_s + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(c.rp))))
                                     .toStdString();
        std::vector<double> viaService, bare;
        int rows = 0;
        size_t bytes = 0;
        // Warm-up: every worker thread of the service has opened its connection, as in steady use.
        for (int i = 0; i < kWarmUp; ++i) {
            httplib::Client client("127.0.0.1", port);
            client.set_url_encode(false);
            client.set_read_timeout(600, 0);
            client.Get(path.c_str());
        }
        {
            QSqlQuery warm = direct.run(report->sql, Reports::binds(*report, values));
            while (warm.next()) {}
        }
        for (int i = 0; i < kPairs; ++i) {
            QElapsedTimer t;
            t.start();
            httplib::Client client("127.0.0.1", port);
            client.set_url_encode(false);
            client.set_read_timeout(600, 0);
            const httplib::Result res = client.Get(path.c_str());
            viaService.push_back(t.nsecsElapsed() / 1e6);
            if (!res || res->status != 200) {
                std::fprintf(stderr, "%s: request failed\n", c.name);
                return;
            }
            bytes = res->body.size();

            t.restart();
            RecordSet set;
            QSqlQuery query = direct.run(report->sql, Reports::binds(*report, values));
            set.loadFrom(query);
            const QByteArray pdf = Reports::renderPdf(*report, values, set);
            bare.push_back(t.nsecsElapsed() / 1e6);
            rows = set.recordCount();
        }
        const double a = median(viaService), b = median(bare);
        std::printf("%-10s %-28s rows %6d  pdf %7zu B  service %8.1f ms  bare %8.1f ms  ratio %.2f\n", engine, c.name, rows,
                    bytes, a, b, a / b);
    }
    service.stop();
}

}  // namespace

int main(int argc, char** argv) {
    keepFreedMemoryForReuse();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    ConnectionSettings sqlite;
    sqlite.driver = DbDriver::SQLite;
    sqlite.database = dir.filePath(QStringLiteral("season.db"));
    {
        Database db;
        db.setSettings(sqlite);
        db.open();
        SchemaRunner::createSchema(db);
        fill(db);
    }
    measure(sqlite, "SQLite");

    ConnectionSettings pg;
    if (parsePostgresAddress(qEnvironmentVariable("KAVO_TEST_PG"), pg)) {
        const QString schema = QStringLiteral("bench_reports_%1").arg(QCoreApplication::applicationPid());
        Database admin;
        admin.setSettings(pg);
        admin.open();
        admin.execRaw(QStringLiteral("CREATE SCHEMA ") + schema);
        pg.schema = schema;
        pg.foreignSchemaPrefix = schema + u'_';
        {
            Database db;
            db.setSettings(pg);
            db.open();
            SchemaRunner::createSchema(db);
            fill(db);
            db.execRaw(QStringLiteral("ANALYZE"));
        }
        measure(pg, "PostgreSQL");
        admin.execRaw(QStringLiteral("SET client_min_messages TO WARNING"));
        admin.execRaw(QStringLiteral("DROP SCHEMA ") + schema + QStringLiteral(" CASCADE"));
        for (const QString& foreign : Database::foreignSchemas())
            admin.execRaw(QStringLiteral("DROP SCHEMA IF EXISTS ") + pg.foreignSchemaPrefix + foreign + QStringLiteral(" CASCADE"));
    }
    return 0;
}

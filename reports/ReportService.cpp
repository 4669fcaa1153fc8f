#include "reports/ReportService.h"
#include "framework/data/DbError.h"
#include "framework/data/RecordSet.h"
#include "reports/ReportCatalog.h"
#include "reports/ReportParams.h"
#include "reports/ReportPdf.h"
#include <QAtomicInteger>
#include <QSqlQuery>
#include <httplib.h>
#include <thread>

namespace {

const QString kFolder = QStringLiteral("영업장관리");

QAtomicInteger<quint64> g_serviceIds{1};

// The connection of the calling worker thread for one service.
struct ThreadConnection {
    quint64 service = 0;
    std::unique_ptr<Database> db;
};
thread_local ThreadConnection t_connection;

ReportService::Answer text(int status, const QString& message) {
    return {status, QByteArrayLiteral("text/plain; charset=utf-8"), message.toUtf8()};
}

}  // namespace

struct ReportService::Private {
    ConnectionSettings settings;
    quint64 id = g_serviceIds.fetchAndAddRelaxed(1);
    httplib::Server server;
    std::thread thread;

    Database& connection() {
        if (t_connection.service != id || !t_connection.db) {
            t_connection.db.reset();
            t_connection.db = std::make_unique<Database>();
            t_connection.db->setSettings(settings);
            t_connection.service = id;
        }
        if (!t_connection.db->isOpen()) t_connection.db->open();
        return *t_connection.db;
    }
};

ReportService::ReportService(ConnectionSettings settings) : d(std::make_unique<Private>()) {
    d->settings = std::move(settings);
    const auto handle = [this](const httplib::Request& req, httplib::Response& res) {
        const Answer a = answer(QString::fromStdString(req.matches[2].str()), QString::fromStdString(req.matches[3].str()),
                                QString::fromStdString(req.get_param_value("rp")), req.has_param("rp"));
        res.status = a.status;
        res.set_content(a.body.toStdString(), a.contentType.toStdString());
    };
    // The path as decoded by the library: /REPORT/<folder>/<file>, either spelling of REPORT.
    d->server.Get(R"(/(REPORT|report)/([^/]+)/([^/]+))", handle);
    d->server.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        res.status = 500;
        res.set_content(QStringLiteral("리포트 서버 내부 오류입니다.").toStdString(), "text/plain; charset=utf-8");
    });
}

ReportService::~ReportService() {
    stop();
    releaseConnection();
}

void ReportService::releaseConnection() {
    if (t_connection.service != d->id) return;
    t_connection.db.reset();
    t_connection.service = 0;
}

ReportService::Answer ReportService::answer(const QString& folder, const QString& file, const QString& params,
                                            bool hasParams) {
    if (folder != kFolder || !file.endsWith(QLatin1String(".mrd")))
        return text(404, QStringLiteral("리포트를 찾을 수 없습니다: %1/%2").arg(folder, file));
    const QString name = file.chopped(4);
    const Reports::Definition* report = Reports::find(name);
    if (!report) return text(404, QStringLiteral("리포트를 찾을 수 없습니다: %1").arg(file));

    QString error;
    const std::optional<QStringList> values = parseReportParams(hasParams ? params : QString(), &error);
    if (!values) return text(400, error);
    if (!Reports::checkValues(*report, *values, &error)) return text(400, error);

    RecordSet rows;
    try {
        Database& db = d->connection();
        QSqlQuery query = db.run(report->sql, Reports::binds(*report, *values));
        rows.loadFrom(query);
    } catch (const DbError& e) {
        if (t_connection.db) t_connection.db->close();  // opened afresh by the next request
        return text(500, QStringLiteral("리포트를 조회하지 못했습니다.\r\r에러내용:\r") + e.message());
    }
    try {
        return {200, QByteArrayLiteral("application/pdf"), Reports::renderPdf(*report, *values, rows)};
    } catch (const std::exception& e) {
        return text(500, QStringLiteral("리포트를 만들지 못했습니다.\r\r에러내용:\r") + QString::fromUtf8(e.what()));
    }
}

int ReportService::bind(const QString& host, int port) {
    const std::string address = host.toStdString();
    if (port == 0) return d->server.bind_to_any_port(address);
    return d->server.bind_to_port(address, port) ? port : -1;
}

bool ReportService::listen() { return d->server.listen_after_bind(); }

void ReportService::listenInBackground() {
    d->thread = std::thread([this] { d->server.listen_after_bind(); });
}

void ReportService::stop() {
    d->server.stop();
    if (d->thread.joinable()) d->thread.join();
}

#include "reports/ReportService.h"
#include "framework/DateText.h"
#include "framework/Memory.h"
#include "framework/NumberFormat.h"
#include "framework/data/DbError.h"
#include "framework/data/DriverErrors.h"
#include "framework/data/RecordSet.h"
#include "reports/ReportCatalog.h"
#include "reports/ReportParams.h"
#include "reports/ReportPdf.h"
#include "reports/ReportWorkers.h"
#include <QAtomicInteger>
#include <QDateTime>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QThread>
#include <httplib.h>
#include <sys/socket.h>
#include <thread>
#include <unordered_map>

namespace {

const QString kFolder = QStringLiteral("영업장관리");

// A report over more days than this runs in the lane of long reports.
constexpr int kLongPeriodDays = 31;

// A report of this many rows, or an answer of this many bytes, leaves the memory it took with
// the system once it is done.
constexpr int kLargeRows = 10000;
constexpr qsizetype kLargeBody = 4 << 20;

QAtomicInteger<quint64> g_serviceIds{1};

// The connection of the calling thread for one service.
struct ThreadConnection {
    quint64 service = 0;
    std::unique_ptr<Database> db;
};
thread_local ThreadConnection t_connection;

// What the access log needs of the request the calling connection thread is serving.
struct RequestLog {
    bool started = false;
    QElapsedTimer timer;
    QDateTime at;
    // The answer as the service made it, before the library compresses it: its length, and the
    // text of a refusal or failure.
    qint64 bytes = -1;
    QByteArray said;
};
thread_local RequestLog t_request;

ReportService::Answer text(int status, const QString& message) {
    return {status, QByteArrayLiteral("text/plain; charset=utf-8"), message.toUtf8()};
}

void respond(httplib::Response& res, ReportService::Answer answer) {
    res.status = answer.status;
    t_request.bytes = answer.body.size();
    if (answer.status >= 400 && answer.contentType.startsWith("text/plain")) t_request.said = answer.body;
    if (answer.body.size() < kLargeBody) {
        res.set_content(answer.body.constData(), size_t(answer.body.size()), answer.contentType.toStdString());
        return;
    }
    // A large document is sent from where it was drawn, not copied, and its memory is handed back
    // once it is sent.
    auto body = std::make_shared<QByteArray>(std::move(answer.body));
    res.set_content_provider(
        size_t(body->size()), answer.contentType.toStdString(),
        [body](size_t offset, size_t length, httplib::DataSink& sink) {
            return sink.write(body->constData() + offset, qMin<size_t>(length, 1 << 20));
        },
        [body](bool) mutable {
            body.reset();
            returnFreedMemory();
        });
}

// One worker per processor this program may run on, and at least four: a worker waits on the
// database server for part of each report, and on a small machine two workers, one of them
// kept for the short reports, would leave the processors idle while a long one is read.
int defaultWorkers() { return qMax(4, QThread::idealThreadCount()); }

// The days of the calendar a date value reaches, compared with the ledger's "yyyymmdd" texts as
// the statements compare them, as text: the first day not before it, or the last day not after
// it ("20270230" reaches 1 March from below and 28 February from above). Invalid for a value of
// other than eight digits.
QDate reachedDay(const QString& ymd, bool fromBelow) {
    if (ymd.size() != 8 || !IsAllDigits(ymd)) return {};
    const int year = ymd.left(4).toInt(), month = ymd.mid(4, 2).toInt(), day = ymd.mid(6, 2).toInt();
    if (year < 1) return fromBelow ? QDate(1, 1, 1) : QDate();
    if (month < 1) return fromBelow ? QDate(year, 1, 1) : QDate(year - 1, 12, 31);
    if (month > 12) return fromBelow ? QDate(year + 1, 1, 1) : QDate(year, 12, 31);
    const QDate first(year, month, 1);
    if (day < 1) return fromBelow ? first : first.addDays(-1);
    if (day > first.daysInMonth()) return fromBelow ? first.addMonths(1) : first.addMonths(1).addDays(-1);
    return QDate(year, month, day);
}

// Whether the report reads a long period: more than kLongPeriodDays from the first day its dates
// reach to the last. Reports of one day, or without dates, are short; a period whose bounds are
// no dates at all may reach any day, and is long.
bool longPeriod(const Reports::Definition& report, const QStringList& values) {
    QDate first, last;
    int dates = 0;
    bool unknown = false;
    for (int i = 0; i < report.params.size() && i < values.size(); ++i) {
        if (report.params[i].kind != Reports::ParamKind::Date) continue;
        ++dates;
        const QDate from = reachedDay(values[i], true), to = reachedDay(values[i], false);
        if (!from.isValid() || !to.isValid()) {
            unknown = true;
            continue;
        }
        if (!first.isValid() || from < first) first = from;
        if (!last.isValid() || to > last) last = to;
    }
    if (dates >= 2 && unknown) return true;
    return first.isValid() && last.isValid() && first.daysTo(last) + 1 > kLongPeriodDays;
}

// The report's rows in no particular order (the statement without its last ORDER BY), to be
// counted no further than one past the row limit; or an empty text where counting would cost as
// much as the report itself: a statement that groups, sums or numbers its rows anywhere reads all
// of them before its first. A report of sale lines over a season or the whole ledger is sorted
// before its first row comes; the count tells it passes the row limit before any of that.
QString unorderedLines(const QString& sql) {
    static const QRegularExpression whole(
        QStringLiteral(R"(\b(GROUP\s+BY|DISTINCT|HAVING|OVER|SUM|COUNT|MIN|MAX|AVG|GROUP_CONCAT|STRING_AGG|LISTAGG|LIMIT|)"
                       R"(OFFSET|FETCH|ROWNUM|FOR\s+UPDATE)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression order(QStringLiteral(R"(\bORDER\s+BY\b)"), QRegularExpression::CaseInsensitiveOption);
    // The statement outside brackets and quotes, and where each of its characters stands.
    QString top;
    QList<qsizetype> at;
    QString words;  // the statement without its quoted texts
    int depth = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            qsizetype end = i + 1;
            for (; end < sql.size(); ++end)
                if (sql[end] == c) {
                    if (end + 1 < sql.size() && sql[end + 1] == c) ++end;  // a doubled quote
                    else break;
                }
            if (end >= sql.size()) return {};
            i = end;
            words += u' ';
            if (depth == 0) {
                top += u' ';
                at << i;
            }
            continue;
        }
        if ((c == u'-' || c == u'/') && i + 1 < sql.size() && sql[i + 1] == (c == u'-' ? u'-' : u'*'))
            return {};  // a comment: not read further
        words += c;
        if (c == u'(') ++depth;
        if (depth == 0) {
            top += c;
            at << i;
        }
        if (c == u')' && --depth < 0) return {};
    }
    if (depth != 0 || words.contains(whole) || !top.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
        return {};
    QString lines = sql;
    QRegularExpressionMatchIterator it = order.globalMatch(top);
    qsizetype orderAt = -1;
    while (it.hasNext()) orderAt = it.next().capturedStart();
    if (orderAt >= 0) lines.truncate(at[orderAt]);
    return lines;
}

// unorderedLines() of a report of the catalog, worked out once for all of them.
const QString& unorderedLines(const Reports::Definition& report) {
    static const std::unordered_map<const Reports::Definition*, QString> lines = [] {
        std::unordered_map<const Reports::Definition*, QString> out;
        for (const Reports::Definition& r : Reports::all()) out.emplace(&r, unorderedLines(r.sql));
        return out;
    }();
    static const QString none;
    const auto it = lines.find(&report);
    return it == lines.end() ? none : it->second;
}

// A request's path or report name as the access log writes it: printable, quoted, at most 200
// characters.
QByteArray logText(const QByteArray& raw) {
    QByteArray out;
    out.reserve(qMin<qsizetype>(raw.size(), 200) + 2);
    out += '"';
    for (qsizetype i = 0; i < raw.size() && i < 200; ++i) {
        const auto c = static_cast<unsigned char>(raw[i]);
        if (c < 0x20 || c == 0x7f || c == '"' || c == '\\')
            out += "\\x" + QByteArray::number(c, 16).rightJustified(2, '0');
        else
            out += char(c);
    }
    out += '"';
    return out;
}

}  // namespace

struct ReportService::Private {
    ConnectionSettings settings;
    ReportServiceOptions options;
    quint64 id = g_serviceIds.fetchAndAddRelaxed(1);
    std::unique_ptr<ReportHttpServer> server;
    std::thread thread;
    std::unique_ptr<ReportWorkers<Answer>> workers;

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

    struct Request {
        const Reports::Definition* report = nullptr;
        QStringList values;
        bool isLong = false;  // over a long period: in the lane of long reports
    };
    // The report and its values, or the answer that refuses them.
    std::optional<Answer> check(const QString& folder, const QString& file, const QString& params, bool hasParams,
                                Request& request) const {
        if (folder != kFolder || !file.endsWith(QLatin1String(".mrd")))
            return text(404, QStringLiteral("리포트를 찾을 수 없습니다: %1/%2").arg(folder, file));
        request.report = Reports::find(file.chopped(4));
        if (!request.report) return text(404, QStringLiteral("리포트를 찾을 수 없습니다: %1").arg(file));
        QString error;
        std::optional<QStringList> values = parseReportParams(hasParams ? params : QString(), &error);
        if (!values) return text(400, error);
        if (!Reports::checkValues(*request.report, *values, &error)) return text(400, error);
        request.values = std::move(*values);
        request.isLong = longPeriod(*request.report, request.values);
        return std::nullopt;
    }

    // Whether a request's rows are counted before the report is read: a long report whose rows
    // can be counted apart from reading them.
    bool counts(const Request& request) const {
        return request.isLong && options.maxRows > 0 && !unorderedLines(*request.report).isEmpty();
    }

    // The refusal of a long report whose rows pass the row limit, told by counting them no further
    // than one past it (a fraction of a second at any size of the ledger); status 0 when it passes,
    // or when its rows cannot be counted apart from reading them.
    Answer countedPast(const Request& request) {
        if (!counts(request)) return {0, {}, {}};
        const QString count = QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 AS ONE FROM (%1) LINES LIMIT %2) COUNTED")
                                  .arg(unorderedLines(*request.report), QString::number(qint64(options.maxRows) + 1));
        try {
            QSqlQuery counted = connection().run(count, Reports::binds(*request.report, request.values));
            if (counted.next() && counted.value(0).toLongLong() > options.maxRows)
                return text(400, tooManyRows(*request.report, request.values));
        } catch (const DbError&) {
            // Whatever failed fails again, and is answered, when the report itself is read.
        }
        return {0, {}, {}};
    }

    // counted: countedPast() has let the request pass.
    Answer compute(const Request& request, bool counted = false) {
        if (!counted)
            if (Answer refused = countedPast(request); refused.status != 0) return refused;
        Answer answer = draw(request);
        if (answer.rows >= kLargeRows) returnFreedMemory();
        return answer;
    }

    Answer draw(const Request& request) {
        const Reports::Definition& report = *request.report;
        RecordSet rows;
        try {
            Database& db = connection();
            QSqlQuery query = db.run(report.sql, Reports::binds(report, request.values));
            if (!rows.loadFrom(query, options.maxRows > 0 ? options.maxRows : -1)) {
                Answer refused = text(400, tooManyRows(report, request.values));
                refused.rows = rows.recordCount();
                return refused;
            }
        } catch (const DbError& e) {
            if (t_connection.db) t_connection.db->close();  // opened afresh by the next request
            // The database's own words name the table or column at fault for whoever keeps the service.
            const QString detail = e.detail().isEmpty() || e.detail() == e.message() ? QString() : u'\r' + e.detail();
            return text(500, QStringLiteral("리포트를 조회하지 못했습니다.\r\r에러내용:\r") + e.message() + detail);
        }
        try {
            Answer drawn{200, QByteArrayLiteral("application/pdf"), Reports::renderPdf(report, request.values, rows)};
            drawn.rows = rows.recordCount();
            return drawn;
        } catch (const std::exception& e) {
            return text(500, QStringLiteral("리포트를 만들지 못했습니다.\r\r에러내용:\r") + QString::fromUtf8(e.what()));
        }
    }

    QString tooManyRows(const Reports::Definition& report, const QStringList& values) const {
        const QString limit = NumberFormat::format(options.maxRows, QStringLiteral("#,##0"));
        QString message = QStringLiteral("리포트의 자료가 너무 많습니다: %1행을 넘습니다 (한 번에 %1행, 약 %2쪽까지 그립니다).\r"
                                         "조회기간을 줄여(예: 한 달씩 나누어) 다시 조회하거나, 영업장 등 조건을 지정하십시오.")
                              .arg(limit, NumberFormat::format(options.maxRows / 50, QStringLiteral("#,##0")));
        const QString conditions = Reports::conditionLine(report, values).trimmed();
        if (!conditions.isEmpty()) message += QStringLiteral("\r\r") + conditions;
        return message;
    }

    // Who is refused before anything is read of the request's body or the database.
    std::optional<Answer> refusal(const httplib::Request& req) const {
        if (req.has_header("Transfer-Encoding") || req.get_header_value<uint64_t>("Content-Length") > 0)
            return text(413, QStringLiteral("리포트 서버는 요청 본문을 받지 않습니다."));
        const ReportAccess& access = options.access;
        if (!access.allows(QString::fromStdString(req.remote_addr)))
            return text(403, QStringLiteral("이 컴퓨터(%1)에서는 리포트 서버를 쓸 수 없습니다. 리포트 서버의 허용 목록에 "
                                            "이 주소가 있어야 합니다.")
                                 .arg(QString::fromStdString(req.remote_addr)));
        if (access.tokenRequired()) {
            if (!req.has_header("Authorization"))
                return text(403, QStringLiteral("리포트 서버가 접근 토큰을 요구합니다. 이 컴퓨터의 Kavo_J.ini "
                                                "[ReportServer] 에 Token 을 넣으십시오."));
            if (!access.tokenMatches(QByteArray::fromStdString(req.get_header_value("Authorization"))))
                return text(403, QStringLiteral("리포트 서버의 접근 토큰이 맞지 않습니다. 이 컴퓨터의 Kavo_J.ini "
                                                "[ReportServer] 의 Token 을 확인하십시오."));
        }
        return std::nullopt;
    }

    // The text of an answer the HTTP library makes itself, of a request it could not take (none
    // of them has a body of its own): a time-out, a request it cannot read, an address too long,
    // a path that names no report.
    Answer libraryAnswer(const httplib::Request& req, int status) const {
        if (ReportHttpServer::requestTimedOut())
            return text(408, QStringLiteral("요청이 제한 시간(%1초) 안에 다 오지 않아 연결을 끊습니다.")
                                 .arg(double(options.connections.request.count()) / 1000.0));
        switch (status) {
        case 400: return text(400, QStringLiteral("리포트 서버가 읽을 수 없는 요청입니다."));
        case 404:
            return text(404, QStringLiteral("리포트를 찾을 수 없습니다: %1").arg(QString::fromUtf8(req.path.c_str())));
        case 414: return text(414, QStringLiteral("요청 주소가 너무 깁니다."));
        default: return text(status, QStringLiteral("리포트 서버가 이 요청을 받을 수 없습니다."));
        }
    }

    void log(const httplib::Request& req, const httplib::Response& res) {
        RequestLog& r = t_request;
        const QDateTime at = r.started ? r.at : QDateTime::currentDateTime();
        QByteArray line = at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toLatin1();
        line += ' ';
        // The library leaves the client out of a request it refuses before reading its header.
        const std::string& client = req.remote_addr.empty() ? ReportHttpServer::client() : req.remote_addr;
        line += client.empty() ? QByteArray("-") : QByteArray::fromStdString(client);
        line += ' ';
        line += req.method.empty() ? QByteArray("-") : logText(QByteArray::fromStdString(req.method)).mid(1).chopped(1);
        line += ' ';
        // The report's name where the path names one, else the path.
        QByteArray name = QByteArray::fromStdString(req.path);
        if (name.endsWith(".mrd")) name = name.mid(name.lastIndexOf('/') + 1).chopped(4);
        line += logText(name);
        line += ' ' + QByteArray::number(res.status);
        // The answer as the service made it: its length and text before any compression.
        line += ' ' + QByteArray::number(r.bytes >= 0 ? r.bytes : qint64(res.body.size()));
        line += ' ' + (r.started ? QByteArray::number(r.timer.elapsed()) : QByteArray("-"));
        if (!r.said.isEmpty()) {
            QByteArray said = r.said.simplified();
            line += ' ' + logText(said.replace("\r", " "));
        }
        r = RequestLog();
        options.accessLog(line);
    }
};

ReportService::ReportService(ConnectionSettings settings, ReportServiceOptions options)
    : d(std::make_unique<Private>()) {
    d->settings = std::move(settings);
    d->options = std::move(options);
    const int workers = d->options.workers > 0 ? d->options.workers : defaultWorkers();
    // A quarter of the workers (at least one) stays free for the reports of a day or a month,
    // whatever the long ones ask of the processors and disks; the others may all draw long ones,
    // one more at once than a small machine's processors, so that a processor finds the next
    // report's work while another report waits on the database or its client.
    d->workers = std::make_unique<ReportWorkers<Answer>>(workers, qMax(1, workers - qMax(1, workers / 4)));

    d->server = std::make_unique<ReportHttpServer>(d->options.connections);
    ReportHttpServer& server = *d->server;
    server.set_payload_max_length(0);
    // The port is this service's alone: a second service started on it fails to bind, instead
    // of sharing the connections with the first (the library's default would allow that).
    server.set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        t_request = RequestLog();
        t_request.started = true;
        t_request.at = QDateTime::currentDateTime();
        t_request.timer.start();
        if (std::optional<Answer> refused = d->refusal(req)) {
            respond(res, std::move(*refused));
            // What the client still sends is never read: the connection ends with this answer.
            res.set_header("Connection", "close");
            ReportHttpServer::closeAfterAnswer();
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // A client that waits for leave to send its body is refused at once, as one that sends it.
    server.set_expect_100_continue_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (std::optional<Answer> refused = d->refusal(req)) {
            respond(res, std::move(*refused));
            res.set_header("Connection", "close");
            ReportHttpServer::closeAfterAnswer();
            return res.status;
        }
        return 100;
    });
    // The library's own refusals get a text, as the service's do, and end the connection where
    // the rest of the request is not read.
    server.set_error_handler(httplib::Server::HandlerWithResponse([this](const httplib::Request& req, httplib::Response& res) {
        if (!res.body.empty() || res.content_provider_) return httplib::Server::HandlerResponse::Unhandled;
        Answer answer = d->libraryAnswer(req, res.status);
        if (answer.status != 404) {
            res.set_header("Connection", "close");
            ReportHttpServer::closeAfterAnswer();
        }
        res.set_header("Content-Length", std::to_string(answer.body.size()));
        respond(res, std::move(answer));
        return httplib::Server::HandlerResponse::Unhandled;
    }));
    server.crowdedAnswer = [this](httplib::Response& res, const std::string& client) {
        respond(res, text(503, QStringLiteral("이 컴퓨터(%1)에서 리포트 서버에 연결한 수가 한도(%2)에 이르렀습니다. 열려 있는 "
                                              "리포트를 닫거나 잠시 후 다시 조회하십시오.")
                                   .arg(QString::fromStdString(client))
                                   .arg(d->options.connections.perClient)));
    };
    const auto handle = [this](const httplib::Request& req, httplib::Response& res) {
        const QString folder = QString::fromStdString(req.matches[2].str());
        const QString file = QString::fromStdString(req.matches[3].str());
        Private::Request request;
        if (std::optional<Answer> refused =
                d->check(folder, file, QString::fromStdString(req.get_param_value("rp")), req.has_param("rp"), request)) {
            respond(res, std::move(*refused));
            return;
        }
        // A long report is counted first among the short ones, so that one the row limit refuses
        // is answered without waiting for the long reports ahead of it.
        if (d->counts(request))
            if (Answer refused = d->workers->run([this, &request] { return d->countedPast(request); }, false);
                refused.status != 0) {
                respond(res, std::move(refused));
                return;
            }
        respond(res, d->workers->run([this, &request] { return d->compute(request, request.isLong); }, request.isLong));
    };
    // The path as decoded by the library: /REPORT/<folder>/<file>, either spelling of REPORT.
    server.Get(R"(/(REPORT|report)/([^/]+)/([^/]+))", handle);
    server.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        respond(res, text(500, QStringLiteral("리포트 서버 내부 오류입니다.")));
    });
    if (d->options.accessLog) {
        const auto log = [this](const httplib::Request& req, const httplib::Response& res) { d->log(req, res); };
        server.set_logger(log);
        server.refusalLog = log;
    }
}

ReportService::~ReportService() {
    stop();
    d->workers.reset();
    releaseConnection();
}

int ReportService::workerCount() const { return d->workers->count(); }

QStringList ReportService::missingTables(Database& db) {
    QStringList missing;
    // The common codes, the outlets, the menus and the sales ledger: every database of the
    // program has them, from its first day.
    for (const QString& table : {QStringLiteral("ZX010MS"), QStringLiteral("JA010MS"), QStringLiteral("JB010MS"),
                                QStringLiteral("IA010MS")}) {
        try {
            db.run(QStringLiteral("SELECT 1 FROM %1 WHERE 1 = 0").arg(table), {});
        } catch (const DbError& e) {
            if (!isMissingTableError(db.driver(), e.sqlState(), e.detail().isEmpty() ? e.message() : e.detail())) throw;
            missing << table;
        }
    }
    return missing;
}

void ReportService::releaseConnection() {
    if (t_connection.service != d->id) return;
    t_connection.db.reset();
    t_connection.service = 0;
}

ReportService::Answer ReportService::answer(const QString& folder, const QString& file, const QString& params,
                                            bool hasParams) {
    Private::Request request;
    if (std::optional<Answer> refused = d->check(folder, file, params, hasParams, request)) return *refused;
    return d->compute(request);
}

int ReportService::bind(const QString& host, int port) {
    const std::string address = host.toStdString();
    const int bound = port == 0 ? d->server->bind_to_any_port(address) : d->server->bind_to_port(address, port) ? port : -1;
    // The library listens with room for 5 connections not yet taken. Viewers that open theirs at
    // the same moment while the service is busy would overflow it and wait for their system to
    // try again (1 s, then 3 s and more); there is room for as many as are served at once.
    if (bound > 0) ::listen(d->server->listeningSocket(), qMax(SOMAXCONN, d->options.connections.threads));
    return bound;
}

bool ReportService::listen() { return d->server->serve(); }

void ReportService::listenInBackground() {
    d->thread = std::thread([this] { d->server->serve(); });
}

void ReportService::stop() {
    d->server->stopServing();
    if (d->thread.joinable()) d->thread.join();
}

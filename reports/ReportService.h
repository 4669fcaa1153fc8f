#pragma once
#include "framework/data/Database.h"
#include "reports/ReportAccess.h"
#include "reports/ReportConnections.h"
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <string>

// How the report service serves: who may ask, how much it does at once, what one request may
// cost, and where each request is logged.
struct ReportServiceOptions {
    ReportAccess access;
    // Reports computed and drawn at once, each by a worker thread with a database connection of
    // its own; 0: one per processor, at least 2.
    int workers = 0;
    // How many requests are answered at once, how many connections one client may hold, and
    // how long a request may take to arrive.
    ConnectionLimits connections;
    // Rows one report may print (about 50 rows make a page); a request for more is refused
    // with 400 and a Korean text that says how to narrow it. 0: no limit.
    int maxRows = 100000;
    // One line per request once it is answered (time, client, method, report, status, bytes,
    // milliseconds, and the text of a refusal or failure); null: nothing is logged.
    std::function<void(const QByteArray& line)> accessLog;
};

// The report service: answers
//
//     GET /REPORT/영업장관리/<report name>.mrd?rp=<parameter string>
//     GET /report/영업장관리/<report name>.mrd?rp=…      (the second server's form)
//
// with the report as a PDF document, computed from the database at the time of the request.
// Failures are answered, never fatal, each with a short Korean text (text/plain, UTF-8) that
// the viewer shows: a malformed parameter string, a wrong number of values or more rows than
// the limit 400, a client not allowed or without the token 403, an unknown report or folder
// 404, a request with a body 413, a client over its limit of connections 503, a database error
// 500; a request that does not arrive whole in time 408, one the HTTP library cannot read 400 or
// 414, each with its text too.
//
// One thread reads the requests of every connection until each is whole; a whole request is
// answered on a connection thread, and the report itself is computed and drawn by one of the
// worker threads, several at once, so that a long report keeps only its own worker busy, and a
// client that sends its request slowly no thread at all. Each worker keeps a connection of
// its own to the database the settings name; a connection that failed is opened afresh by the
// next request.
class ReportService {
public:
    explicit ReportService(ConnectionSettings settings, ReportServiceOptions options = {});
    ~ReportService();
    ReportService(const ReportService&) = delete;
    ReportService& operator=(const ReportService&) = delete;

    struct Answer {
        int status = 200;
        QByteArray contentType;
        QByteArray body;
        int rows = 0;  // rows the report printed
    };
    // The answer to one request, computed on the calling thread with its own connection: the
    // folder and the file name of the path (decoded), and the rp value (hasParams false when
    // the request had none).
    Answer answer(const QString& folder, const QString& file, const QString& params, bool hasParams);

    // Binds the address (port 0: a free one) and returns the port, or -1 when it is taken or
    // cannot be bound. A port another process listens on is never shared.
    int bind(const QString& host, int port);
    // Serves on the bound port until stop(); listenInBackground() does so on a thread of its own.
    bool listen();
    void listenInBackground();
    void stop();

    int workerCount() const;

    // The program's tables the reports stand on that the database lacks (none: it is the
    // program's database). Throws DbError when the database cannot be asked.
    static QStringList missingTables(Database& db);

    // Closes the calling thread's connection of this service (a thread that asked answer()
    // itself, before the database goes away).
    void releaseConnection();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

#pragma once
#include "framework/data/Database.h"
#include <QByteArray>
#include <QString>
#include <memory>
#include <string>

// The report service: answers
//
//     GET /REPORT/영업장관리/<report name>.mrd?rp=<parameter string>
//     GET /report/영업장관리/<report name>.mrd?rp=…      (the second server's form)
//
// with the report as a PDF document, computed from the database at the time of the request.
// Failures are answered, never fatal: a malformed parameter string or a wrong number of values
// 400, an unknown report or folder 404, a database error 500, each with a short Korean text
// (text/plain, UTF-8) that the viewer shows.
//
// Each worker thread keeps a connection of its own to the database the settings name; a
// connection that failed is opened afresh by the next request.
class ReportService {
public:
    explicit ReportService(ConnectionSettings settings);
    ~ReportService();
    ReportService(const ReportService&) = delete;
    ReportService& operator=(const ReportService&) = delete;

    struct Answer {
        int status = 200;
        QByteArray contentType;
        QByteArray body;
    };
    // The answer to one request: the folder and the file name of the path (decoded), and the
    // rp value (hasParams false when the request had none).
    Answer answer(const QString& folder, const QString& file, const QString& params, bool hasParams);

    // Binds the address (port 0: a free one) and returns the port, or -1.
    int bind(const QString& host, int port);
    // Serves on the bound port until stop(); listenInBackground() does so on a thread of its own.
    bool listen();
    void listenInBackground();
    void stop();

    // Closes the calling thread's connection of this service (a thread that asked answer()
    // itself, before the database goes away).
    void releaseConnection();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

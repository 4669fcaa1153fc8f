#pragma once
#include <QString>
#include <QUrl>
#include <QWidget>
#include <memory>

// The report server, from the program's INI file (programIniPath()), section ReportServer:
//
//     [ReportServer]
//     Host=192.168.0.20     ; the report server (default localhost)
//     Port=8080             ; its port (default 8080)
//     SecondHost=192.168.0.21  ; the second server, addressed without a port (default: Host)
//     Timeout=30            ; seconds a report may take to arrive (default 30)
//     Token=…               ; the report service's access token, when it asks for one
struct ReportServerSettings {
    QString host;
    int port = 8080;
    QString secondHost;
    int timeoutSeconds = 30;
    QString token;

    // Whether an address is one of the two servers' (host and port); only they are sent the token.
    bool isServer(const QUrl& url) const;
};
ReportServerSettings reportServerSettings();

// "http://" + host + ":8080/REPORT/영업장관리/": a report's file name with ".mrd" follows.
QString ReportServerUrl();
// "http://" + second host + "\report\영업장관리\": the second server's form, backslashes and all.
QString SecondReportServerUrl();

// Shows a report of the report server. OpenReport fetches the report over HTTP and returns once
// it is shown (or a message said why not):
//
//   - The address is used as given, with backslashes read as slashes (the second server's form),
//     the path percent-encoded as UTF-8.
//   - The parameter string ("/rp [20240601] [20240630] [3001]") travels verbatim as the one query
//     parameter rp, percent-encoded: GET /REPORT/…/name.mrd?rp=%2Frp%20%5B20240601%5D%20…
//     Blanks, brackets and any text inside the values reach the server unchanged.
//   - A request to one of the configured report servers carries the INI's Token, when there is
//     one, as "Authorization: Bearer <token>"; other addresses never see it.
//   - The server answers with HTML, plain text, a PDF document or a picture; the viewer shows it
//     at ZoomRatio percent (AutoAdjust 0), fitted to the width (1) or to the whole page (2).
//   - An unreachable server, an error answer, a time-out or a document that cannot be shown
//     give a message (ShowError) and false. An error answer shows the server's own text
//     (text/plain) when it has one, else what its status means, in Korean; its status and the
//     address are the box's details.
//
// A small tool bar prints the report and zooms it.
class ReportViewer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int AutoAdjust READ AutoAdjust WRITE setAutoAdjust)
    Q_PROPERTY(int ZoomRatio READ ZoomRatio WRITE setZoomRatio)
public:
    enum class Content { None, Html, Text, Image, Pdf };

    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    int AutoAdjust() const;
    void setAutoAdjust(int mode);  // 0 zoom by ZoomRatio, 1 fit to width, 2 fit the whole page
    int ZoomRatio() const;
    void setZoomRatio(int percent);

    bool OpenReport(const QString& url, const QString& params);
    // Shows nothing (the report of a row that is no longer listed).
    void Clear();

    // A screen that opens a report on every row change shows a failure once per search: with
    // this on, a failure after one already shown clears the view silently until
    // rearmFailureNotice() (the screen's next search).
    void setFailureNoticeOnce(bool on);
    void rearmFailureNotice();

    // The address OpenReport asks for.
    static QUrl requestUrl(const QString& url, const QString& params);

    // Longest wait for a report in milliseconds; 0 (the default) takes the INI's Timeout.
    void setTimeout(int milliseconds);

    // What is shown: its kind, its pages (1 for HTML, text and pictures), its text, and the
    // scale it is shown at (1.0 = 100%).
    Content content() const;
    int pageCount() const;
    QString documentText() const;
    double scale() const;

    // The tool bar's print: the print dialog, then the report onto the printer.
    bool printReport();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;

    bool fetch(const QUrl& request, const QString& address);
    // Shows the message (and the details, on request, where there are some) and returns false.
    bool fail(const QString& message, const QString& detail = {});
    bool showDocument(const QByteArray& body, const QString& contentType);
    void clearDocument();
    void applyZoom();
    void zoomBy(int step);
};

// The name the report-viewer screens know the control by.
using TRdviewer40 = ReportViewer;

// A plain window whose client area is a report viewer showing one report. The caller creates
// a window per request, fills ReportParams and shows it without waiting; once on screen the
// window sets the viewer's AutoAdjust and ZoomRatio (0 and 90 unless set otherwise) and opens
// its report with ReportParams. Each time it is shown it opens the report again. The window is
// captioned with its form name ("frmJJR112") and frees itself when closed; a window kept for the
// program's life clears Qt::WA_DeleteOnClose.
class ReportViewerWindow : public QWidget {
    Q_OBJECT
public:
    ReportViewerWindow(const QString& formName, const QString& reportUrl, QWidget* parent = nullptr);

    QString ReportParams;
    ReportViewer* Rdviewer401;

    void setViewerSettings(int autoAdjust, int zoomRatio);
    void setReportUrl(const QString& url) { m_reportUrl = url; }
    // The address opened when the window is shown; a window that picks one of several reports
    // when it is shown gives it here.
    virtual QString reportUrl() const { return m_reportUrl; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_reportUrl;
    int m_autoAdjust = 0;
    int m_zoomRatio = 90;
};

/*
 * Tests the report viewer against an HTTP server on the local machine, so requests and answers are
 * both under the test's control. A test sets the server's next answer, calls OpenReport() and then
 * checks the request line, the kind of content shown or the message raised. ScriptedMessages
 * collects the messages, and an empty log is part of the success cases. The remaining tests cover
 * printing, the window that loads its report after it is shown, and the server settings read from
 * the program's ini file.
 */
#include "framework/session/Session.h"
#include "framework/Cp949.h"
#include "framework/Modal.h"
#include "framework/ReportViewer.h"
#include "framework/data/RecordSet.h"
#include "framework/print/PrintReport.h"
#include "tests/framework/print/PrintTestUtil.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/ScriptedMessages.h"
#include <QBuffer>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Builds a PDF with the print framework itself, so no sample file is needed. 80 rows of 6 mm need
// 480 mm, more than one A4 page holds. The file is read into memory before the temporary folder
// disappears, and a failure gives an empty array for the caller to check.
QByteArray twoPagePdf() {
    RecordSet data;
    data.setFields({QStringLiteral("NAME")});
    for (int i = 0; i < 80; ++i) data.appendRecord({QStringLiteral("매출 %1").arg(i)});
    PrintReport report;
    report.setDataSet(&data);
    report.addBand(BandType::Detail, 6)->addField(QStringLiteral("name"), QStringLiteral("NAME"), QRectF(0, 0, 80, 5));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("r.pdf"));
    if (!report.exportPdf(file)) return {};
    QFile pdf(file);
    return pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
}

// Encodes a plain picture of the given size in memory. The size is what matters to callers, as it
// decides how the viewer scales.
QByteArray png(const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

// One answer serves all four requests. The cases cover Korean paths, doubled and trailing blanks,
// backslashes in the address, and characters that would otherwise split or alter a query.
TEST(ReportViewer, SendsTheReportPathAndTheParameterStringAsTheyAre) {
    ScriptedMessages messages;
    LoopbackHttpServer server;
    server.answer(200, "text/html; charset=utf-8", QByteArray("<html><body><h1>우대할인 매출집계</h1></body></html>"));
    ReportViewer viewer;

    struct Case { QString address; QString params; QString path; };
    const Case cases[] = {
        {server.base() + QStringLiteral("/REPORT/영업장관리/영업장별우대할인매출집계.mrd"),
         QStringLiteral("/rp [20240601] [20240630] [3001] [X]"), QStringLiteral("/REPORT/영업장관리/영업장별우대할인매출집계.mrd")},
        {server.base() + QStringLiteral("/REPORT/영업장관리/HWIRUN.mrd"),  // two blanks after "/rp"
         QStringLiteral("/rp  [20240601] [20240630] [4053]"), QStringLiteral("/REPORT/영업장관리/HWIRUN.mrd")},
        {server.base() + QStringLiteral("\\report\\영업장관리\\3036_HAP.mrd"),  // the second server's form
         QStringLiteral("/rp [20240601] [20240630][N] "), QStringLiteral("/report/영업장관리/3036_HAP.mrd")},
        {server.base() + QStringLiteral("/REPORT/영업장관리/x.mrd"),  // text that means something in a URL
         QStringLiteral("/rp [%골프&라운지+] [a=b#c]"), QStringLiteral("/REPORT/영업장관리/x.mrd")},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(viewer.OpenReport(c.address, c.params)) << messages.log().join(u'\n').toStdString();
        // A request line is method, target and version. A blank left unencoded in the target would
        // yield more than three parts.
        const QByteArray line = server.requestLines().last();
        const QList<QByteArray> parts = line.split(' ');
        ASSERT_EQ(parts.size(), 3) << line.toStdString();
        EXPECT_EQ(parts[0], "GET");
        const QByteArray target = parts[1];
        // Nothing but ASCII on the wire; the path and the one parameter decode to what was given.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9._~/?=%-]+$")).match(QString::fromLatin1(target)).hasMatch())
            << target.toStdString();
        // The first "?" separates the path from the query; any "?" inside the data would have to
        // be encoded.
        const QByteArray path = target.left(target.indexOf('?'));
        const QByteArray query = target.mid(target.indexOf('?') + 1);
        EXPECT_EQ(QString::fromUtf8(QByteArray::fromPercentEncoding(path)), c.path);
        ASSERT_TRUE(query.startsWith("rp=")) << query.toStdString();
        // Position 3 skips "rp=". A raw "&" would start another parameter and a raw "+" is often
        // decoded as a blank, so both must arrive percent-encoded, as must "=".
        EXPECT_FALSE(query.mid(3).contains('&') || query.mid(3).contains('+') || query.mid(3).contains('='));
        EXPECT_EQ(QString::fromUtf8(QByteArray::fromPercentEncoding(query.mid(3))), c.params);
    }
    EXPECT_EQ(viewer.content(), ReportViewer::Content::Html);
    EXPECT_TRUE(viewer.documentText().contains(QStringLiteral("우대할인 매출집계")));
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'\n').toStdString();
}

// The viewer gets a fixed size and is shown, because fitting depends on the space it has. Mode 0
// uses the zoom ratio, so 90 gives a scale of 0.9.
TEST(ReportViewer, ShowsPdfAndPicturesAtTheZoomRatioOrFitted) {
    ScriptedMessages messages;
    LoopbackHttpServer server;
    ReportViewer viewer;
    viewer.resize(800, 600);
    viewer.show();
    viewer.setAutoAdjust(0);
    viewer.setZoomRatio(90);

    const QByteArray pdf = twoPagePdf();
    ASSERT_FALSE(pdf.isEmpty());
    server.answer(200, "application/pdf", pdf);
    ASSERT_TRUE(viewer.OpenReport(server.base() + QStringLiteral("/REPORT/a.mrd"), QStringLiteral("/rp [1]")));
    EXPECT_EQ(viewer.content(), ReportViewer::Content::Pdf);
    EXPECT_EQ(viewer.pageCount(), 2);
    // Record 79 is the last one and stands on the second page, so the text must come from the
    // whole document.
    EXPECT_TRUE(viewer.documentText().contains(QStringLiteral("매출 79")));
    EXPECT_DOUBLE_EQ(viewer.scale(), 0.9);

    // A picture without a content type of its own is still recognised.
    server.answer(200, "application/octet-stream", png(QSize(400, 1000)));
    ASSERT_TRUE(viewer.OpenReport(server.base() + QStringLiteral("/REPORT/b.mrd"), QStringLiteral("/rp [1]")));
    EXPECT_EQ(viewer.content(), ReportViewer::Content::Image);
    EXPECT_EQ(viewer.pageCount(), 1);
    EXPECT_DOUBLE_EQ(viewer.scale(), 0.9);
    viewer.setAutoAdjust(2);  // the whole page: bound by the height here
    // A height of 600 for a picture of 1000 allows at most 0.6, and the viewer's own parts take
    // some of that. Fitting the width alone would allow up to 800 / 400 = 2, so the upper bound
    // shows that the height decides.
    EXPECT_LT(viewer.scale(), 0.6);
    EXPECT_GT(viewer.scale(), 0.3);
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'\n').toStdString();
}

// Goes through the failures one by one with the same viewer. Each adds one error, so the expected
// count rises by one and the newest message is the last entry.
TEST(ReportViewer, ReportsServerFailuresWithAMessage) {
    ScriptedMessages messages;
    ReportViewer viewer;

    // Nobody listens on the port of a server that was just closed.
    quint16 closedPort = 0;
    {
        // Listening without a port lets the system choose a free one. The block closes the server
        // again, so the connection below is refused.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    EXPECT_FALSE(viewer.OpenReport(QStringLiteral("http://127.0.0.1:%1/REPORT/영업장관리/x.mrd").arg(closedPort),
                                   QStringLiteral("/rp [1]")));
    ASSERT_EQ(messages.errors().size(), 1);
    EXPECT_TRUE(messages.errors()[0].startsWith(QStringLiteral("리포트 서버에 연결할 수 없습니다.")));
    // The message shows the address in readable Korean, not in its percent-encoded form.
    EXPECT_TRUE(messages.errors()[0].contains(QStringLiteral("/REPORT/영업장관리/x.mrd")));

    LoopbackHttpServer server;
    server.answer(404, "text/html", "<html>no such report</html>");
    EXPECT_FALSE(viewer.OpenReport(server.base() + QStringLiteral("/REPORT/none.mrd"), QStringLiteral("/rp [1]")));
    ASSERT_EQ(messages.errors().size(), 2);
    // An error answer without a text of its own: what its status means, the status and the
    // address only in the details.
    EXPECT_EQ(messages.errors()[1], QStringLiteral("리포트를 열지 못했습니다.\r\r리포트 서버에 이 리포트가 없습니다."));
    // One entry in all: the refused connection before this one added no details.
    ASSERT_EQ(messages.details().size(), 1);
    EXPECT_TRUE(messages.details()[0].startsWith(QStringLiteral("HTTP 404")));
    EXPECT_TRUE(messages.details()[0].contains(QStringLiteral("/REPORT/none.mrd")));

    // The type says nothing about the content, and the leading control bytes match no document the
    // viewer knows. The length 17 counts the bytes without the literal's closing zero.
    server.answer(200, "application/octet-stream", QByteArray("\x01\x02 not a document", 17));
    EXPECT_FALSE(viewer.OpenReport(server.base() + QStringLiteral("/REPORT/odd.mrd"), QStringLiteral("/rp [1]")));
    ASSERT_EQ(messages.errors().size(), 3);
    EXPECT_TRUE(messages.errors()[2].startsWith(QStringLiteral("리포트 문서를 표시할 수 없습니다.")));

    // This server accepts the request but never answers, so only the viewer's timeout can end the
    // wait. It is set short to keep the test quick.
    LoopbackHttpServer quiet;
    quiet.stayQuiet();
    viewer.setTimeout(300);
    EXPECT_FALSE(viewer.OpenReport(quiet.base() + QStringLiteral("/REPORT/slow.mrd"), QStringLiteral("/rp [1]")));
    ASSERT_EQ(messages.errors().size(), 4);
    EXPECT_TRUE(messages.errors()[3].startsWith(QStringLiteral("리포트 서버가 응답하지 않습니다.")));

    // Without a scheme and host the address is refused as such, with a message of its own.
    EXPECT_FALSE(viewer.OpenReport(QStringLiteral("REPORT/영업장관리/x.mrd"), QStringLiteral("/rp [1]")));
    ASSERT_EQ(messages.errors().size(), 5);
    EXPECT_TRUE(messages.errors()[4].startsWith(QStringLiteral("리포트 주소가 올바르지 않습니다.")));
    EXPECT_EQ(viewer.content(), ReportViewer::Content::None);
}

TEST(ReportViewer, PrintsTheShownReport) {
    ScriptedMessages messages;
    LoopbackHttpServer server;
    // The body is sent in the Korean code page and the header names the character set. The printed
    // text is right only if the viewer decodes by that header.
    server.answer(200, "text/html; charset=euc-kr", Cp949::encode(QStringLiteral("<html><body>일일 마감 현황</body></html>")));
    ReportViewer viewer;
    ASSERT_TRUE(viewer.OpenReport(server.base() + QStringLiteral("/REPORT/m.mrd"), QStringLiteral("/rp [20240630]")));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    // Accepts the print dialog with a PDF file as its target and rejects any other dialog.
    Modal::setExecHook([&](QDialog* dialog) {
        auto* print = qobject_cast<QPrintDialog*>(dialog);
        if (!print) return int(QDialog::Rejected);
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    });
    // The result is kept and the hook removed before the ASSERT. A failing ASSERT returns at once
    // and would otherwise leave a hook that refers to locals which no longer exist.
    const bool printed = viewer.printReport();
    Modal::setExecHook({});
    ASSERT_TRUE(printed);
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(hasText(compact(pages[0]), QStringLiteral("일일 마감 현황"))) << pages[0].toStdString();
}

TEST(ReportViewer, AViewerWindowOpensItsReportOnceShown) {
    ScriptedMessages messages;
    LoopbackHttpServer server;
    server.answer(200, "text/html; charset=utf-8", QByteArray("<html><body>환급기 일일 마감</body></html>"));
    // The QPointer turns null when the window is deleted, which lets the end of the test see that
    // closing freed it.
    QPointer<ReportViewerWindow> window =
        new ReportViewerWindow(QStringLiteral("frmJFR120"), server.base() + QStringLiteral("/REPORT/영업장관리/환급기일일마감.mrd"));
    window->ReportParams = QStringLiteral("/rp [20240630]");
    window->show();
    EXPECT_TRUE(server.requestLines().isEmpty());  // show() returned before the report was asked for
    // Loading starts from the event loop, so the test has to run it, for up to five seconds, until
    // the content arrives.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Rdviewer401->content() == ReportViewer::Content::Html; }, 5000));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("frmJFR120"));
    EXPECT_EQ(window->Rdviewer401->AutoAdjust(), 0);
    EXPECT_EQ(window->Rdviewer401->ZoomRatio(), 90);
    ASSERT_EQ(server.requestLines().size(), 1);
    // "/rp [20240630]" encodes "/" as %2F, the blank as %20 and the brackets as %5B and %5D. The
    // blank at the end of the expected text is the one before the HTTP version, so nothing follows
    // the parameter.
    EXPECT_TRUE(server.requestLines()[0].contains("?rp=%2Frp%20%5B20240630%5D ")) << server.requestLines()[0].toStdString();
    EXPECT_TRUE(window->Rdviewer401->documentText().contains(QStringLiteral("환급기 일일 마감")));

    window->close();  // frees itself
    // close() only schedules the deletion. No event loop is running here, so the pending delete
    // event has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'\n').toStdString();
}

TEST(ReportViewer, ServerAddressesComeFromTheProgramIni) {
    QTemporaryDir dir;
    const QString savedDir = programDir;
    programDir = dir.path() + u'/';
    // The temporary folder has no ini file yet, so these are the default addresses.
    EXPECT_EQ(ReportServerUrl(), QStringLiteral("http://localhost:8080/REPORT/영업장관리/"));
    EXPECT_EQ(SecondReportServerUrl(), QStringLiteral("http://localhost\\report\\영업장관리\\"));

    QFile ini(programIniPath());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[ReportServer]\r\nHost=10.1.2.3\r\nPort=8081\r\nSecondHost=10.9.9.9\r\nTimeout=5\r\nToken= 0a1b2c3d4e5f6071 \r\n");
    // Closing writes out the buffered text; the calls below read the file by its path and would
    // otherwise find it incomplete.
    ini.close();
    EXPECT_EQ(ReportServerUrl(), QStringLiteral("http://10.1.2.3:8081/REPORT/영업장관리/"));
    EXPECT_EQ(SecondReportServerUrl(), QStringLiteral("http://10.9.9.9\\report\\영업장관리\\"));
    // The token is stored with blanks around it and must come back trimmed. isServer() compares
    // the whole host and the port: a host that merely begins like a configured one is refused, and
    // so is the right host on another port.
    const ReportServerSettings settings = reportServerSettings();
    EXPECT_EQ(settings.timeoutSeconds, 5);
    EXPECT_EQ(settings.token, QStringLiteral("0a1b2c3d4e5f6071"));
    // The token goes to these two servers only.
    for (const auto& [url, server] : QList<std::pair<const char*, bool>>{
             {"http://10.1.2.3:8081/REPORT/x.mrd", true}, {"http://10.9.9.9/report/x.mrd", true},
             {"http://10.1.2.3:8080/REPORT/x.mrd", false}, {"http://10.1.2.30:8081/REPORT/x.mrd", false},
             {"http://10.9.9.9:8081/report/x.mrd", false}, {"http://example.org/x.mrd", false}})
        EXPECT_EQ(settings.isServer(QUrl(QString::fromLatin1(url))), server) << url;
    programDir = savedDir;
}

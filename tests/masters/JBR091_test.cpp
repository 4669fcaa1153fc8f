/*
 * Runs a report window against a loopback HTTP server that answers with a generated one-page PDF.
 * The server's port reaches the program through an ini file in a temporary directory, so server
 * and ini are set up before the window is created. Once the PDF has arrived, the test measures the
 * page against its view, then closes the window and checks that it is destroyed without any
 * message logged.
 */
#include "framework/ReportViewer.h"
#include "framework/session/Session.h"
#include "masters/JBR091.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/ScriptedMessages.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One portrait A4 page, as the report service draws the POS menu lists.
QByteArray portraitA4() {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the painter, then the writer, so the PDF is finished before the
        // buffer's bytes are returned.
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        painter.drawText(QPointF(100, 100), u"판매단가"_s);
    }
    return pdf.data();
}

}  // namespace

// The POS menu list window shows the whole width of its page at the viewer's 90 %: no column
// (판매단가, the last, least of all) is cut at the right.
TEST(JBR091, ShowsTheWholeWidthOfItsPage) {
    ScriptedMessages messages;
    LoopbackHttpServer server;
    server.answer(200, "application/pdf", portraitA4());
    QTemporaryDir dir;
    // Puts the global back even when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([saved = programDir] { programDir = saved; });
    programDir = dir.path() + u'/';
    QFile ini(programIniPath());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[ReportServer]\r\nHost=127.0.0.1\r\nPort=%1\r\n").arg(server.port()).toLatin1());
    ini.close();

    QPointer<TfrmJBR091> window = new TfrmJBR091;
    window->ReportKind = u"2"_s;
    window->ReportParams = u"/rp [3101] [] [%%]"_s;
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Rdviewer401->content() == ReportViewer::Content::Pdf; }, 5000))
        << messages.log().join(u'\n').toStdString();
    // Lets pending layout and resize events run, so the scroll range below is measured on the
    // settled window.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Rdviewer401->ZoomRatio(), 90);
    auto* pages = window->findChild<QScrollArea*>(u"scrReport"_s);
    ASSERT_NE(pages, nullptr);
    // A maximum of 0 means there is nothing to scroll sideways: the page fits the viewport.
    EXPECT_EQ(pages->horizontalScrollBar()->maximum(), 0)
        << "page " << pages->widget()->width() << " px in a view of " << pages->viewport()->width() << " px";
    window->close();
    // Deferred deletes are not run by a plain processEvents(), so they are sent explicitly before
    // the QPointer is checked for null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'\n').toStdString();
}

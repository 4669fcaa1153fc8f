#include "framework/ReportViewer.h"
#include "tests/reports/ReportServer.h"
#include "framework/session/Session.h"
#include "tests/support/ScriptedMessages.h"
#include <QTcpServer>

using namespace Qt::StringLiterals;

namespace {

class ViewerAndService : public ReportServerTest {
protected:
    void SetUpRows() override {
        exec(u"INSERT INTO IA050DT (IDX, DEVICE_ID, SALE_DATE, DEPOSIT_AMOUNT, CURRENT_CARDCNT, CURRENT_AMOUNT) VALUES "
             "(1, '3', '20240610', 500000, 120, 380000)"_s);
    }
    QString base() const { return u"http://127.0.0.1:%1/REPORT/영업장관리/"_s.arg(m_port); }
};

}  // namespace

// The viewer shows the service's PDF, and the service's own words when it refuses.
TEST_P(ViewerAndService, ShowsTheReportOrTheServicesMessage) {
    ScriptedMessages messages;
    ReportViewer viewer;
    viewer.setTimeout(120000);
    ASSERT_TRUE(viewer.OpenReport(base() + u"환급기일일마감.mrd"_s, u"/rp [20240610]"_s));
    EXPECT_EQ(viewer.content(), ReportViewer::Content::Pdf);
    const QString text = compact(viewer.documentText());
    EXPECT_TRUE(text.contains(u"환급기일일마감"_s));
    EXPECT_TRUE(text.contains(u"3500,000120380,000"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"1/1"_s));  // page numbers
    EXPECT_TRUE(messages.log().isEmpty());

    // A request the service cannot serve: its words, without the status or the address, which
    // are the box's details.
    EXPECT_FALSE(viewer.OpenReport(base() + u"환급기일일마감.mrd"_s, u"/rp []"_s));
    ASSERT_EQ(messages.errors().size(), 1);
    EXPECT_EQ(messages.errors()[0], u"리포트를 열지 못했습니다.\r\r[마감일자] 을(를) 입력하십시오."_s);
    ASSERT_EQ(messages.details().size(), 1);
    EXPECT_TRUE(messages.details()[0].startsWith(u"HTTP 400 Bad Request\r\r주소: http://127.0.0.1:"_s))
        << messages.details()[0].toStdString();

    // The second server's form, backslashes and all, with the port given with the host.
    EXPECT_TRUE(viewer.OpenReport(u"http://127.0.0.1:%1\\report\\영업장관리\\환급기일일마감.mrd"_s.arg(m_port),
                                  u"/rp [20240610]"_s));
}

KAVO_DB_TEST_SUITE(ViewerAndService);

namespace {

// A service that asks for a token; the program's INI names it as the report server.
class ViewerAndGuardedService : public ViewerAndService {
protected:
    ReportServiceOptions serviceOptions() override {
        ReportServiceOptions options;
        EXPECT_TRUE(options.access.setToken("0a1b2c3d4e5f60718293"));
        return options;
    }
    void TearDown() override {
        programDir = m_savedDir;
        ViewerAndService::TearDown();
    }
    void writeIni(const QByteArray& token) {
        programDir = m_iniDir.path() + u'/';
        QFile ini(programIniPath());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("[ReportServer]\r\nHost=127.0.0.1\r\nPort=" + QByteArray::number(m_port) + "\r\nSecondHost=127.0.0.1:" +
                  QByteArray::number(m_port) + "\r\n" + (token.isEmpty() ? QByteArray() : "Token=" + token + "\r\n"));
    }
    QTemporaryDir m_iniDir;
    QString m_savedDir = programDir;
};

}  // namespace

// The viewer sends the token of the program's INI to the report server, in both address forms;
// without it the service's refusal is shown.
TEST_P(ViewerAndGuardedService, SendsTheTokenOfTheProgramIni) {
    ScriptedMessages messages;
    ReportViewer viewer;
    viewer.setTimeout(120000);
    writeIni("0a1b2c3d4e5f60718293");
    EXPECT_TRUE(viewer.OpenReport(ReportServerUrl() + u"환급기일일마감.mrd"_s, u"/rp [20240610]"_s));
    EXPECT_TRUE(viewer.OpenReport(SecondReportServerUrl() + u"환급기일일마감.mrd"_s, u"/rp [20240610]"_s));
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'\n').toStdString();

    writeIni({});
    EXPECT_FALSE(viewer.OpenReport(ReportServerUrl() + u"환급기일일마감.mrd"_s, u"/rp [20240610]"_s));
    ASSERT_EQ(messages.errors().size(), 1);
    EXPECT_TRUE(messages.errors()[0].startsWith(u"리포트를 열지 못했습니다.\r\r리포트 서버가 접근 토큰을 요구합니다."_s))
        << messages.errors()[0].toStdString();
    EXPECT_TRUE(messages.errors()[0].contains(u"Kavo_J.ini [ReportServer] 에 Token 을 넣으십시오"_s));
}

INSTANTIATE_TEST_SUITE_P(SQLite, ViewerAndGuardedService, testing::Values(DbDriver::SQLite), engineName);

// A screen that opens a report on every row change: one message per search.
TEST(ReportViewerFailures, AreShownOncePerSearchWhereTheScreenAsksSo) {
    ScriptedMessages messages;
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    const QString url = u"http://127.0.0.1:%1/REPORT/영업장관리/전자결재승인전표발행2.mrd"_s.arg(closedPort);

    ReportViewer viewer;
    viewer.setFailureNoticeOnce(true);
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(viewer.OpenReport(url, u"/rp [20240610] [3001] [01] [0001] [Y]"_s));
    EXPECT_EQ(messages.errors().size(), 1);
    viewer.rearmFailureNotice();  // the next search
    EXPECT_FALSE(viewer.OpenReport(url, u"/rp [20240610] [3001] [01] [0002] [Y]"_s));
    EXPECT_EQ(messages.errors().size(), 2);

    ReportViewer plain;  // every other screen: each failure shows
    EXPECT_FALSE(plain.OpenReport(url, u"/rp [1]"_s));
    EXPECT_FALSE(plain.OpenReport(url, u"/rp [1]"_s));
    EXPECT_EQ(messages.errors().size(), 4);
}

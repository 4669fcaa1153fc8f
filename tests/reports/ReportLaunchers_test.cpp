// The report launchers against the report service, as a clerk uses them: the dates go as typed.
#include "framework/ReportViewer.h"
#include "framework/ScreenRegistry.h"
#include "framework/session/Session.h"
#include "tests/reports/ReportServer.h"
#include "tests/support/ScreenOpening.h"
#include "tests/support/ScriptedMessages.h"
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The restaurant 3001 sold on 24 and 28 February and on 1 March 2027; the program's INI names the
// service as its report server.
class LauncherAndService : public ReportServerTest, public ScreenOpening {
protected:
    void SetUpRows() override {
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES ('3001', '노르벤', '30', 'Y')"_s);
        const char* days[] = {"20270224", "20270228", "20270301"};
        for (int i = 0; i < 3; ++i)
            exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, SALE_QTY, SALE_AMT, "
                 "NET_AMT, VAT_AMT, TIP_AMT) VALUES ('%1', '3001', '01', '000%2', 1, 'Y', 'M1', %3, %4, %5, %6, 0)"_s
                     .arg(QLatin1String(days[i]))
                     .arg(i + 1)
                     .arg(i + 1)
                     .arg(11000 * (i + 1))
                     .arg(10000 * (i + 1))
                     .arg(1000 * (i + 1)));
    }
    void SetUp() override {
        ReportServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        m_savedDir = programDir;
        programDir = m_iniDir.path() + u'/';
        QFile ini(programIniPath());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(u"[ReportServer]\r\nHost=127.0.0.1\r\nPort=%1\r\nTimeout=120\r\n"_s.arg(m_port).toLatin1());
    }
    void TearDown() override {
        programDir = m_savedDir;
        ReportServerTest::TearDown();
    }

    // JCS183 searched with the dates and outlet as typed; the viewer's text without blanks.
    QString search(const QString& from, const QString& to, const QString& outlet = u"3001"_s) {
        if (!m_screen) m_screen = open(u"TfrmJCS183"_s);
        m_screen->findChild<QLineEdit*>(u"med_from_sale_date"_s)->setText(from);
        m_screen->findChild<QLineEdit*>(u"med_to_sale_date"_s)->setText(to);
        m_screen->findChild<QLineEdit*>(u"edt_upjang_code"_s)->setText(outlet);
        m_screen->findChild<QPushButton*>(u"bbtSearch"_s)->click();
        return compact(m_screen->findChild<ReportViewer*>(u"Rdviewer401"_s)->documentText());
    }

    ScriptedMessages messages;
    std::unique_ptr<Form> m_screen;
    QTemporaryDir m_iniDir;
    QString m_savedDir;
};

}  // namespace

// 2027-02-25 ~ 2027-02-30 reads the days up to 28 February, as the statement compares the dates;
// a period whose first day comes after its last is an empty report; no box either time. A date
// left empty is refused in the service's words, without a status or an address.
TEST_P(LauncherAndService, DatesGoAsTyped) {
    QString text = search(u"2027-02-25"_s, u"2027-02-30"_s);
    EXPECT_TRUE(text.contains(u"조회기간:2027-02-25~2027-02-30"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"2027-02-28"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"2027-02-24"_s));
    EXPECT_FALSE(text.contains(u"2027-03-01"_s));
    EXPECT_TRUE(text.contains(u"22,000"_s)) << text.toStdString();
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'\n').toStdString();

    text = search(u"2027-02-30"_s, u"2026-12-14"_s);
    EXPECT_TRUE(text.contains(u"조회조건에맞는자료가없습니다."_s)) << text.toStdString();
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'\n').toStdString();

    search(u"    -  -  "_s, u"2027-02-28"_s);
    ASSERT_EQ(messages.errors().size(), 1) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(messages.errors()[0], u"리포트를 열지 못했습니다.\r\r[시작일자] 을(를) 입력하십시오."_s);
}

KAVO_DB_TEST_SUITE(LauncherAndService);

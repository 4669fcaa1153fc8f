#include "framework/session/Session.h"
#include "database/SchemaRunner.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "shell/J0Main.h"
#include "shell/ProgramTable.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TestDb.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMap>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Records every box; questions are answered No, so nothing is saved or printed.
class RecordingMessages final : public MessageSink {
public:
    RecordingMessages() : m_previous(setMessageSink(this)) {}
    ~RecordingMessages() override { setMessageSink(m_previous); }
    void info(const QString&) override {}
    void error(const QString& text) override { errors.append(text); }
    bool askYesNo(const QString&) override { return false; }
    QStringList errors;

private:
    MessageSink* m_previous;
};

// Error boxes that screens give on purpose when they are searched with the conditions they
// open with (an empty required field, a period that must be chosen first).
const QSet<QString> kRefusals = {
    u"영업장이 선택되지 않았습니다. 확인하시기 바랍니다."_s,  // JCS600, JCS610
    u"쿠폰마스터번호가 선택되지 않았습니다."_s,              // JII010
    u"조건을 한가지도 입력하지 않았습니다."_s,               // JII075
    u"무료쿠폰 마스터번호가 선택되지 않았습니다."_s,         // JIS060
    u"qryQuery의 쿼리문이 없습니다."_s,                      // JFI030 has no query of its own
    u"RF리더를 열 수 없습니다."_s,                           // a screen without its reader
    QString(),                                               // JJI010 without a reader: an empty box
};

// Programs whose search is known to fail on the demo data, with the error they show. Each is
// a fault of that screen; the entry goes when the screen is mended.
const QMap<QString, QString> kKnownFailures = {
};

}  // namespace

// Every program of the table opens through the real dispatcher on the demo data, and its search
// ends without an error box other than the screen's own refusals.
class AllPrograms : public DbTest {
protected:
    void SetUpDb() override {
        SchemaRunner::loadDemoData(db());
        // The report screens fetch their reports from a server of our own.
        reports.answer(200, "text/html; charset=utf-8", "<html><body>report</body></html>");
        env.writeFile(u"Kavo_J.ini"_s, "[ReportServer]\nHost=127.0.0.1\nPort=" + QByteArray::number(reports.port()) +
                                           "\nSecondHost=127.0.0.1:" + QByteArray::number(reports.port()) + "\n");
        userId = u"A0001"_s;
        userName = u"김관리"_s;
        QApplication::setQuitOnLastWindowClosed(false);
        Modal::setExecHook([](QDialog*) { return int(QDialog::Rejected); });
        Modal::setFileHook([](const QString&, const QString&) { return QString(); });
    }
    void TearDown() override {
        Modal::setExecHook({});
        Modal::setFileHook({});
        userId.clear();
        userName.clear();
        DbTest::TearDown();
    }
    ShellEnvironment env;
    LoopbackHttpServer reports;
};

TEST_P(AllPrograms, EveryProgramOpensAndSearchesWithoutAnError) {
    RecordingMessages messages;
    TfrmJ0Main window;
    window.show();
    ASSERT_EQ(ProgramTable::programIds().size(), 154);
    QStringList faults;
    for (const QString& id : ProgramTable::programIds()) {
        messages.errors.clear();
        if (!window.OpenProgram(id, id)) {
            faults.append(id + u": does not open "_s + messages.errors.join(u" / "_s));
            continue;
        }
        QWidget* screen = window.activeScreen();
        if (auto* search = screen ? screen->findChild<QAbstractButton*>(u"bbtSearch"_s) : nullptr;
            search && search->isVisibleTo(screen) && search->isEnabled())
            search->click();
        QCoreApplication::processEvents();
        window.mmuMenuWindowCloseClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QStringList unexpected;
        for (const QString& text : messages.errors)
            if (!kRefusals.contains(text)) unexpected.append(text);
        const QString outcome = unexpected.join(u" / "_s);
        if (kKnownFailures.contains(id)) {
            if (unexpected.isEmpty()) faults.append(id + u": listed as failing, but searches cleanly"_s);
        } else if (!unexpected.isEmpty()) {
            faults.append(id + u": "_s + outcome);
        }
    }
    EXPECT_EQ(window.tabCount(), 0);
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
}

KAVO_DB_TEST_SUITE(AllPrograms);

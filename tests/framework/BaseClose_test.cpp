/*
 * Tests that closing a screen gives back its query, its tab and its memory, whether it is embedded
 * in the main window or stands alone. An embedded screen is asked to close through
 * closeActiveScreen, answers with a TabClose event, and TestMainWindow then drops the tab and
 * schedules the deletion. Because that deletion is deferred, the tests call processDeletes before
 * they check that a QPointer has gone null.
 */
#include "tests/framework/BaseTestScreens.h"
#include "framework/Guard.h"
#include "framework/ShellEvents.h"
#include "tests/support/TestDb.h"
#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QPointer>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// What an embedded screen needs of the main window: F12 and the close request ask the
// active tab's screen to close; the screen's tab-close message removes the tab and frees it.
class TestMainWindow : public QMainWindow {
public:
    TestMainWindow() {
        tabs = new QTabWidget(this);
        setCentralWidget(tabs);
        auto* closeEntry = new QAction(QStringLiteral("종료"), this);
        closeEntry->setShortcut(Qt::Key_F12);
        connect(closeEntry, &QAction::triggered, this, [this] { closeActiveScreen(); });
        addAction(closeEntry);
        // Registers this window for the whole application, so the destructor has to take it back
        // before the next test builds its own.
        setApplicationMainWindow(this);
    }
    ~TestMainWindow() override { setApplicationMainWindow(nullptr); }

    bool event(QEvent* e) override {
        if (e->type() == ShellEvent::CloseActiveTab) {
            closeActiveScreen();
            return true;
        }
        if (e->type() == ShellEvent::TabClose) {
            ++tabCloses;
            QWidget* screen = tabs->currentWidget();
            // removeTab leaves the page widget alive, so it is freed separately. deleteLater lets
            // calls still running inside the screen finish first.
            tabs->removeTab(tabs->currentIndex());
            screen->deleteLater();
            return true;
        }
        return QMainWindow::event(e);
    }

    void closeActiveScreen() {
        if (QWidget* screen = tabs->currentWidget()) screen->close();
    }

    QTabWidget* tabs;
    int tabCloses = 0;
};

// Carries out pending deleteLater calls at once instead of waiting for control to return to an
// event loop.
void processDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

class BaseClose : public testing::Test {
protected:
    // The screen's own query holds an open result, which a close request must close.
    TestInputScreen* openEmbedded() {
        auto* screen = createForm<TestInputScreen>(main.tabs);
        main.tabs->addTab(screen, QStringLiteral("POS 등록"));
        screen->qryQuery.setSql(QStringLiteral("SELECT 1 AS N"));
        screen->qryQuery.open();
        return screen;
    }

    // Declared before main, so it is destroyed after it: screens still in a tab can close their
    // queries while the database exists.
    TestDatabase database{DbDriver::SQLite, false};
    TestMainWindow main;
};

TEST_F(BaseClose, EmbeddedScreenAsksTheMainWindowToRemoveItsTab) {
    ASSERT_TRUE(showActive(&main));
    for (const char* how : {"F12", "close button"}) {
        QPointer<TestInputScreen> screen = openEmbedded();
        ASSERT_TRUE(screen->isEmbedded());
        screen->edt_search->setFocus();
        // Compares the text, since == on two char pointers would compare addresses.
        if (qstrcmp(how, "F12") == 0)
            QTest::keyClick(screen->edt_search, Qt::Key_F12);
        else
            QTest::mouseClick(screen->bbtClose, Qt::LeftButton);
        EXPECT_FALSE(screen->qryQuery.isActive()) << how;
        EXPECT_EQ(main.tabs->count(), 0) << how;
        processDeletes();
        EXPECT_TRUE(screen.isNull()) << how << ": the tab frees its screen";
    }
    EXPECT_EQ(main.tabCloses, 2);
}

TEST_F(BaseClose, SameScreenShownAsAWindowClosesAndFreesItselfOnly) {
    // The control of this test: its tab and its open query must survive both rounds below.
    QPointer<TestInputScreen> inTab = openEmbedded();
    // A window without a frame is still a window of its own: it must not close the active tab.
    for (const bool frameless : {false, true}) {
        QPointer<TestInputScreen> screen = createForm<TestInputScreen>();
        if (frameless) screen->setWindowFlag(Qt::FramelessWindowHint);
        screen->qryQuery.setSql(QStringLiteral("SELECT 1 AS N"));
        screen->qryQuery.open();
        ASSERT_TRUE(showActive(screen));
        ASSERT_FALSE(screen->isEmbedded());

        QTest::mouseClick(screen->bbtClose, Qt::LeftButton);
        // Closing hides the window and ends the query at once, but the object lives until
        // processDeletes.
        ASSERT_FALSE(screen.isNull());
        EXPECT_FALSE(screen->isVisible()) << frameless;
        EXPECT_FALSE(screen->qryQuery.isActive()) << frameless;
        processDeletes();
        EXPECT_TRUE(screen.isNull()) << frameless;
    }
    EXPECT_EQ(main.tabCloses, 0);
    EXPECT_EQ(main.tabs->count(), 1);
    EXPECT_TRUE(inTab->qryQuery.isActive());
}

TEST_F(BaseClose, HiddenOrDisabledCloseButtonClosesNothing) {
    QPointer<TestInputScreen> screen = openEmbedded();
    screen->bbtClose->setEnabled(false);
    // Calls the handler directly, because a disabled button would swallow a click. guard returns
    // false when the handler was cut short.
    EXPECT_FALSE(guard([&] { screen->bbtCloseClick(screen->bbtClose); }));
    // Enabled again, so that the next call is stopped by the hidden state alone.
    screen->bbtClose->setEnabled(true);
    screen->bbtClose->hide();
    EXPECT_FALSE(guard([&] { screen->bbtCloseClick(screen->bbtClose); }));
    EXPECT_EQ(main.tabs->count(), 1);
    EXPECT_TRUE(screen->qryQuery.isActive());
}

TEST_F(BaseClose, TabResizeSetsTheScreenSize) {
    TestInputScreen* screen = openEmbedded();
    TabResizeEvent resizeTo(700, 480);
    QCoreApplication::sendEvent(screen, &resizeTo);
    EXPECT_EQ(screen->size(), QSize(700, 480));
}

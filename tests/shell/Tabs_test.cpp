/*
 * Drives the main window through opening, switching, resizing and closing program tabs, with
 * recording screens in place of the real ones. OpenProgram takes a caption and a program id; the
 * tests then compare the tabs, the window-menu entries, the message log and what the screens
 * recorded. A closed screen leaves its tab at once but is freed by a deferred delete, which the
 * tests run by hand when they need to see it gone.
 */
#include "framework/session/Session.h"
#include "framework/ScreenRegistry.h"
#include "framework/ShellEvents.h"
#include "shell/J0Main.h"
#include "shell/ProgramTable.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/ScriptedMessages.h"
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
// The fixture registers each of these classes as a TestScreen, which is what makes the cast in
// screen() valid.
const QStringList kScreens = {
    QStringLiteral("TfrmJAI012"), QStringLiteral("TfrmJAI021"), QStringLiteral("TfrmJAI030"), QStringLiteral("TfrmJAI040"),
    QStringLiteral("TfrmJAI050"), QStringLiteral("TfrmJAI060"), QStringLiteral("TfrmJBI010"), QStringLiteral("TfrmJBI030"),
    QStringLiteral("TfrmJBI090"), QStringLiteral("TfrmJBI091"), QStringLiteral("TfrmJBI092"), QStringLiteral("TfrmJGI015")};
// The programs of those screens (JAI010 opens TfrmJAI012), without JGI010.
const QStringList kPrograms = {
    QStringLiteral("JAI010"), QStringLiteral("JAI021"), QStringLiteral("JAI030"), QStringLiteral("JAI040"),
    QStringLiteral("JAI050"), QStringLiteral("JAI060"), QStringLiteral("JBI010"), QStringLiteral("JBI030"),
    QStringLiteral("JBI090"), QStringLiteral("JBI091"), QStringLiteral("JBI092")};

// processEvents may leave deferred deletes pending when they were posted at the current loop
// level, so they are sent explicitly, for all objects.
void releaseClosedScreens() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
}  // namespace

class ShellTabs : public testing::Test {
protected:
    // Some tests show the main window and close it; with the default setting that would ask the
    // application to quit. The list of destroyed screens is static, so it would otherwise carry
    // names over from the test before.
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        TestScreen::destroyedScreens.clear();
    }
    void TearDown() override {
        window.reset();
    }
    // Building the window on first use lets a test write Main.ini or replace a screen factory
    // beforehand. Later calls return the same window.
    TfrmJ0Main& shell() {
        if (!window) window = std::make_unique<TfrmJ0Main>();
        return *window;
    }
    QTabWidget* tabs() { return shell().findChild<QTabWidget*>(QStringLiteral("pgcTabs")); }
    QMenu* windowMenu() { return shell().findChild<QMenu*>(QStringLiteral("mmuMenuWindow")); }
    TestScreen* screen(int index) { return static_cast<TestScreen*>(shell().tabScreen(index)); }
    QStringList openIds() {
        QStringList ids;
        for (int i = 0; i < shell().tabCount(); ++i) ids.append(shell().tabProgramId(i));
        return ids;
    }
    // The window menu's program entries as "caption=id".
    QStringList windowEntries() {
        QStringList entries;
        // The menu's first action is not a program entry and is skipped.
        for (QAction* a : windowMenu()->actions().mid(1)) entries.append(a->text() + u'=' + a->data().toString());
        return entries;
    }
    // Opens JAI010, JAI021 and JAI030 in that order, which leaves the last one active.
    void openThree() {
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(shell().OpenProgram(QStringLiteral("프로그램 %1").arg(i), kPrograms[i]));
    }

    ShellEnvironment env;
    TestScreens screens{kScreens};
    ScriptedMessages messages;
    std::unique_ptr<TfrmJ0Main> window;
};

TEST_F(ShellTabs, DefaultLimitOfTenRefusesTheEleventhButReactivatesAnOpenTab) {
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(shell().OpenProgram(QStringLiteral("P%1").arg(i), kPrograms[i]));
    EXPECT_FALSE(shell().OpenProgram(QStringLiteral("P10"), kPrograms[10]));
    EXPECT_EQ(messages.errors(), QStringList{QStringLiteral("최대 10개의 프로그램만 동시에 실행할 수 있습니다.")});
    EXPECT_EQ(shell().tabCount(), 10);

    messages.clear();
    // False here means that no new tab was made, not that the call failed. With ten tabs open
    // there is still no message, so an open tab is looked for before the limit is applied.
    EXPECT_FALSE(shell().OpenProgram(QStringLiteral("P0"), kPrograms[0]));
    EXPECT_TRUE(messages.log().isEmpty());
    EXPECT_EQ(shell().activeTabIndex(), 0);
}

TEST_F(ShellTabs, LimitZeroOpensNothing) {
    env.writeFile(QStringLiteral("Main.ini"), "[MAIN]\nPROGRAM_COUNT=0\n");
    EXPECT_FALSE(shell().OpenProgram(QStringLiteral("POS 등록"), QStringLiteral("JAI030")));
    EXPECT_EQ(messages.errors(), QStringList{QStringLiteral("최대 0개의 프로그램만 동시에 실행할 수 있습니다.")});
    EXPECT_EQ(shell().tabCount(), 0);
    EXPECT_TRUE(TestScreen::destroyedScreens.isEmpty());  // no screen was even made
}

// The limit refuses when the open tabs number exactly as many: a negative limit is never reached.
TEST_F(ShellTabs, NegativeLimitIsNeverReached) {
    env.writeFile(QStringLiteral("Main.ini"), "[MAIN]\nPROGRAM_COUNT=-1\n");
    openThree();
    EXPECT_EQ(shell().tabCount(), 3);
    EXPECT_TRUE(messages.log().isEmpty());
}

TEST_F(ShellTabs, CaptionIsCutBeforeTheAcceleratorAndTheActiveTabIsMarked) {
    ASSERT_TRUE(shell().OpenProgram(QStringLiteral("POS 등록(&P)"), QStringLiteral("JAI030")));
    ASSERT_TRUE(shell().OpenProgram(QStringLiteral("영업장 등록"), QStringLiteral("JAI010")));
    EXPECT_EQ(shell().tabCaption(0), QStringLiteral("POS 등록"));
    EXPECT_EQ(shell().tabCaption(1), QStringLiteral("영업장 등록"));
    EXPECT_EQ(windowEntries(), QStringList({QStringLiteral("POS 등록=JAI030"), QStringLiteral("영업장 등록=JAI010")}));

    // Gives two characters per tab, the first for the tab's icon and the second for its menu
    // entry's, with * where the icon shares its cache key with menu image 1. With the second of
    // two tabs active that is --**. Indexing both by i relies on the menu entries keeping the
    // order of the tabs.
    const auto marks = [this] {
        QString marks;
        const qint64 active = shell().menuImage(1).cacheKey();
        const QList<QAction*> entries = windowMenu()->actions().mid(1);
        for (int i = 0; i < shell().tabCount(); ++i) {
            marks += tabs()->tabIcon(i).cacheKey() == active ? u'*' : u'-';
            marks += entries[i]->icon().cacheKey() == active ? u'*' : u'-';
        }
        return marks;
    };
    EXPECT_EQ(marks(), QStringLiteral("--**"));
    windowMenu()->actions()[1]->trigger();  // the window menu's entry re-activates its tab
    EXPECT_EQ(shell().activeTabIndex(), 0);
    EXPECT_EQ(marks(), QStringLiteral("**--"));
    EXPECT_EQ(shell().tabCount(), 2);
}

// A program id is not always its screen's class id: JAI010 opens TfrmJAI012, while JAI012 opens
// nothing although that class is registered. Lower case and a trailing blank miss as well.
TEST_F(ShellTabs, DispatcherMatchesProgramIdsExactly) {
    const struct {
        const char* programId;
        const char* screen;  // object name of the screen made, empty when nothing opens
    } cases[] = {
        {"JAI010", "frmJAI012"}, {"JGI010", "frmJGI015"}, {"JAI030", "frmJAI030"},
        {"JAI012", ""}, {"JGI015", ""}, {"jai030", ""}, {"JAI030 ", ""}, {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.programId);
        const bool opened = shell().OpenProgram(QStringLiteral("프로그램"), QString::fromLatin1(c.programId));
        EXPECT_EQ(opened, *c.screen != 0);
        if (opened) {
            EXPECT_EQ(shell().activeScreen()->objectName(), QLatin1String(c.screen));
            shell().mmuMenuWindowCloseClick();
        }
        EXPECT_EQ(shell().tabCount(), 0);
        EXPECT_TRUE(tabs()->isHidden());
        EXPECT_TRUE(windowEntries().isEmpty());
    }
    // A program of the module whose screen is not part of this build opens nothing.
    for (const QString& id : ProgramTable::programIds()) {
        if (ScreenRegistry::contains(ProgramTable::screenClass(id))) continue;
        SCOPED_TRACE(id.toStdString());
        EXPECT_FALSE(shell().OpenProgram(QStringLiteral("프로그램"), id));
        EXPECT_EQ(shell().tabCount(), 0);
        break;
    }
    EXPECT_TRUE(messages.log().isEmpty());
}

TEST_F(ShellTabs, ClosedProgramIsRemovedAtOnceFreedLaterAndReopensFresh) {
    // The test screen reads the tab count through the application's main window; without this call
    // tabsLeftAfterRequest would keep its -1.
    setApplicationMainWindow(&shell());
    sendOpenProgram(QStringLiteral("POS 등록(&P)"), QStringLiteral("JAI030"));
    ASSERT_EQ(shell().tabCount(), 1);
    QPointer<TestScreen> first = screen(0);
    // Marks this very object, so the check after reopening can tell a new screen from the old one
    // kept alive.
    first->setProperty("edited", true);

    sendCloseActiveTab();
    EXPECT_EQ(first->tabsLeftAfterRequest, 0);  // the tab was gone when the request returned
    EXPECT_TRUE(tabs()->isHidden());
    EXPECT_TRUE(windowEntries().isEmpty());
    ASSERT_FALSE(first.isNull());  // freed only after its own close handling has returned
    releaseClosedScreens();
    EXPECT_TRUE(first.isNull());

    sendOpenProgram(QStringLiteral("POS 등록(&P)"), QStringLiteral("JAI030"));
    ASSERT_EQ(shell().tabCount(), 1);
    EXPECT_FALSE(screen(0)->property("edited").isValid());
}

TEST_F(ShellTabs, ScreenThatFailsToBeMadeLeavesNoTab) {
    // Takes the place of the working factory the fixture registered for this class. One good tab
    // is opened before the broken one, to show that the failure neither adds an entry nor moves
    // the active tab away.
    ScreenRegistry::add(QStringLiteral("TfrmJAI040"), []() -> QWidget* { throw std::runtime_error("화면을 만들 수 없습니다."); });
    setApplicationMainWindow(&shell());
    sendOpenProgram(QStringLiteral("영업장 등록"), QStringLiteral("JAI010"));
    sendOpenProgram(QStringLiteral("고장난 화면"), QStringLiteral("JAI040"));
    EXPECT_EQ(messages.errors(), QStringList{QStringLiteral("화면을 만들 수 없습니다.")});
    EXPECT_EQ(openIds(), QStringList{QStringLiteral("JAI010")});
    EXPECT_EQ(shell().activeTabIndex(), 0);
    EXPECT_EQ(windowEntries(), QStringList{QStringLiteral("영업장 등록=JAI010")});
}

TEST_F(ShellTabs, F12ClosesOnlyTheActiveTabAndEmbeddedScreensGetTheFocus) {
    ScreenRegistry::add(QStringLiteral("TfrmJAI050"), [] {
        auto* screen = new TestScreen(QStringLiteral("TfrmJAI050"));
        // Created first, so focus given to the first field regardless of its state would land
        // here; the shell has to pass over it to edt_first.
        auto* disabled = new QLineEdit(screen);
        disabled->setEnabled(false);
        (new QLineEdit(screen))->setObjectName(QStringLiteral("edt_first"));
        return screen;
    });
    shell().showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shell()));
    openThree();
    ASSERT_TRUE(shell().OpenProgram(QStringLiteral("입력 화면"), QStringLiteral("JAI050")));
    EXPECT_EQ(QApplication::focusWidget(), shell().activeScreen()->findChild<QLineEdit*>(QStringLiteral("edt_first")));

    // Brings the second tab to the front. The result is not checked, because activating an open
    // tab returns false.
    shell().OpenProgram(QStringLiteral("프로그램 1"), kPrograms[1]);
    QTest::keyClick(&shell(), Qt::Key_F12);
    EXPECT_EQ(openIds(), QStringList({kPrograms[0], kPrograms[2], QStringLiteral("JAI050")}));
    EXPECT_EQ(windowEntries(), QStringList({QStringLiteral("프로그램 0=JAI010"), QStringLiteral("프로그램 2=JAI030"),
                                            QStringLiteral("입력 화면=JAI050")}));
}

TEST_F(ShellTabs, ResizingTheWindowResizesEveryScreen) {
    openThree();
    shell().showNormal();
    shell().resize(1300, 900);
    QCoreApplication::processEvents();
    const QSize sheet = tabs()->currentWidget()->size();
    ASSERT_FALSE(sheet.isEmpty());
    // The two screens behind the active tab must have been told the new size too, not only the
    // visible one.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(screen(i)->lastTabSize, sheet);
}

TEST_F(ShellTabs, ClosingTheMainWindowClosesEveryTabAndTellsTheLauncher) {
    LauncherStandIn launcher;
    setApplicationMainWindow(&shell());
    openThree();
    EXPECT_TRUE(shell().close());
    EXPECT_EQ(shell().tabCount(), 0);
    releaseClosedScreens();
    EXPECT_EQ(TestScreen::destroyedScreens.size(), 3);
    EXPECT_EQ(launcher.takeNotices(), 1);
}

// Closing the window asks the active tab as many times as there were tabs at the start: a screen
// that refuses is asked again in the same attempt, and the launcher is told once per attempt.
TEST_F(ShellTabs, ScreenThatRefusesKeepsTheWindowOpenAndIsAskedOncePerTabOfTheAttempt) {
    LauncherStandIn launcher;
    setApplicationMainWindow(&shell());
    openThree();
    TestScreen* refusing = screen(1);
    refusing->refuseClose = true;

    // The third tab is active and takes the first of three requests; the refusing middle one then
    // becomes active and gets the other two, so the first tab is not asked. The next attempt
    // starts with two tabs and brings the count from 2 to 4.
    EXPECT_FALSE(shell().close());  // the last tab closes, then the middle one refuses twice
    EXPECT_EQ(openIds(), QStringList({kPrograms[0], kPrograms[1]}));
    EXPECT_EQ(refusing->closeRequests, 2);
    EXPECT_EQ(screen(0)->closeRequests, 0);
    EXPECT_EQ(launcher.takeNotices(), 1);

    EXPECT_FALSE(shell().close());  // two tabs at the start: asked twice more
    EXPECT_EQ(refusing->closeRequests, 4);
    EXPECT_EQ(launcher.takeNotices(), 1);

    // Now two tabs meet two requests: the second tab closes, then the first.
    refusing->refuseClose = false;
    EXPECT_TRUE(shell().close());
    EXPECT_EQ(shell().tabCount(), 0);
    EXPECT_EQ(launcher.takeNotices(), 1);
}

// An ampersand of a program caption is shown as it is, in the tab and in the window menu.
TEST_F(ShellTabs, AmpersandOfACaptionIsShownLiterally) {
    ASSERT_TRUE(shell().OpenProgram(QStringLiteral("영업장별 메뉴 등록 - 노르벤F&B"), QStringLiteral("JAI030")));
    EXPECT_EQ(shell().tabCaption(0), QStringLiteral("영업장별 메뉴 등록 - 노르벤F&B"));
    // Qt takes a single & as the mark of a shortcut key, so the shell doubles it for display while
    // tabCaption gives the original. Unlike the caption ending in (&P), this one is not cut.
    EXPECT_EQ(tabs()->tabText(0), QStringLiteral("영업장별 메뉴 등록 - 노르벤F&&B"));
    EXPECT_EQ(windowEntries(), QStringList{QStringLiteral("영업장별 메뉴 등록 - 노르벤F&&B=JAI030")});
    windowMenu()->actions()[1]->trigger();  // re-activating keeps the caption
    EXPECT_EQ(shell().tabCount(), 1);
    EXPECT_EQ(shell().tabCaption(0), QStringLiteral("영업장별 메뉴 등록 - 노르벤F&B"));
}

TEST_F(ShellTabs, NoLauncherListeningIsNoError) {
    openThree();
    // The temporary folder is new for each test, so no launcher socket exists in it and the notice
    // has nowhere to go.
    EXPECT_TRUE(shell().close());
    EXPECT_TRUE(messages.log().isEmpty());
}

// A screen may have another program's tab removed, as the shell removes a tab it closes: the
// window-menu entry, the tab and the screen go without the screen being asked.
TEST_F(ShellTabs, RemovingAProgramsTabTakesItsEntryAndScreen) {
    openThree();
    const QString removedScreen = screen(1)->objectName();
    RemoveProgramTabEvent remove(kPrograms[1]);
    QCoreApplication::sendEvent(&shell(), &remove);
    EXPECT_EQ(messages.log(), QStringList());
    EXPECT_EQ(openIds(), (QStringList{kPrograms[0], kPrograms[2]}));
    EXPECT_EQ(windowEntries(), (QStringList{QStringLiteral("프로그램 0=") + kPrograms[0], QStringLiteral("프로그램 2=") + kPrograms[2]}));
    releaseClosedScreens();
    EXPECT_EQ(TestScreen::destroyedScreens, QStringList{removedScreen});

    // JAI060 was never opened, so the request is ignored and both tabs stay. The removed program
    // can then be opened again, as the last tab.
    RemoveProgramTabEvent none(kPrograms[5]);
    QCoreApplication::sendEvent(&shell(), &none);
    EXPECT_EQ(shell().tabCount(), 2);
    EXPECT_TRUE(shell().OpenProgram(QStringLiteral("프로그램 1"), kPrograms[1]));
    EXPECT_EQ(openIds().last(), kPrograms[1]);
}

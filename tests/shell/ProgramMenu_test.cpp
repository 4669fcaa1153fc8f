#include "framework/session/Session.h"
#include "framework/ShellEvents.h"
#include "shell/J0Main.h"
#include "shell/Startup.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QCoreApplication>

namespace {
// Each top menu as "title: id id id", in menu-bar order.
QStringList menuLayout(QMainWindow& window) {
    QStringList layout;
    for (QAction* top : window.menuBar()->actions()) {
        QStringList ids;
        for (QAction* entry : top->menu()->actions())
            if (entry->isVisible()) ids.append(entry->data().toString());
        layout.append(top->text() + QStringLiteral(": ") + ids.join(u' '));
    }
    return layout;
}
}  // namespace

class ProgramMenu : public DbTest {
protected:
    void SetUpDb() override {
        exec("INSERT INTO ZA040MS VALUES ('KAVO_J', 'M2', '매출관리(&S)', 2)");
        exec("INSERT INTO ZA040MS VALUES ('KAVO_J', 'M1', '기준정보(&A)', 1)");
        exec("INSERT INTO ZA040MS VALUES ('KAVO_J', 'M3', '숨김메뉴', 0)");
        exec("INSERT INTO ZA040MS VALUES ('KAVO_J', 'M4', '권한없음', 3)");
        exec("INSERT INTO ZA040MS VALUES ('OTHER', 'M9', '다른 모듈', 1)");
        // M1: JAI030 and JAI010 by level (in display order JAI010 first), JAI040 hidden by
        // DISPLAY_SEQ 0; M2: JCS020 by level, JCS030 added, JCS040 removed; M3 is hidden;
        // M4 has only a program nobody may run.
        exec("INSERT INTO ZA050MS VALUES ('KAVO_J', 'M1', 'JAI030', 'POS 등록', 2)");
        exec("INSERT INTO ZA050MS VALUES ('KAVO_J', 'M1', 'JAI010', '영업장 등록', 1)");
        exec("INSERT INTO ZA050MS VALUES ('KAVO_J', 'M1', 'JAI040', '숨은 프로그램', 0)");
        exec("INSERT INTO ZA050MS VALUES ('KAVO_J', 'M2', 'JCS020', '메뉴별 매출', 1)");
        exec("INSERT INTO ZA050MS VALUES ('KAVO_J', 'M2', 'JCS030', '시간대별 매출', 2)");
        exec("INSERT INTO ZA050MS VALUES ('KAVO_J', 'M2', 'JCS040', '기간별 매출', 3)");
        exec("INSERT INTO ZA050MS VALUES ('KAVO_J', 'M3', 'JCS050', '숨은 메뉴의 프로그램', 1)");
        exec("INSERT INTO ZA050MS VALUES ('KAVO_J', 'M4', 'JCS060', '권한 없는 프로그램', 1)");
        exec("INSERT INTO ZA130MS VALUES ('E001', 'KAVO_J', '10')");
        exec("INSERT INTO ZA130MS VALUES ('E001', 'OTHER', '20')");
        for (const char* id : {"JAI010", "JAI030", "JAI040", "JCS020", "JCS040", "JCS050"})
            exec(QStringLiteral("INSERT INTO ZA140MS VALUES ('KAVO_J', '10', '%1')").arg(QLatin1String(id)));
        exec("INSERT INTO ZA140MS VALUES ('KAVO_J', '20', 'JCS060')");
        exec("INSERT INTO ZA150MS VALUES ('E001', 'KAVO_J', 'JCS030', 'Y')");
        exec("INSERT INTO ZA150MS VALUES ('E001', 'KAVO_J', 'JCS040', 'N')");
        // E002 has no level: only what is added for him counts, unless it is removed as well.
        exec("INSERT INTO ZA150MS VALUES ('E002', 'KAVO_J', 'JAI030', 'Y')");
        exec("INSERT INTO ZA150MS VALUES ('E002', 'KAVO_J', 'JCS020', 'Y')");
        exec("INSERT INTO ZA150MS VALUES ('E002', 'KAVO_J', 'JCS020', 'N')");
        exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('Z9999', 'KVUSER', '카보 리조트')");
    }
    void TearDown() override {
        databaseUser.clear();
        DbTest::TearDown();
    }
    void exec(const char* sql) { DbTest::exec(QString::fromUtf8(sql)); }
    using DbTest::exec;
    ShellEnvironment env;
};

TEST_P(ProgramMenu, ShowsLevelProgramsPlusAddedMinusRemovedWithWindowMenuLast) {
    userId = QStringLiteral("E001");
    TfrmJ0Main window;
    EXPECT_TRUE(window.mayShow());
    EXPECT_EQ(menuLayout(window), QStringList({QStringLiteral("기준정보(&A): JAI010 JAI030"),
                                               QStringLiteral("매출관리(&S): JCS020 JCS030"),
                                               QStringLiteral("창(&W): ")}));
    const QList<QAction*> entries = window.menuBar()->actions().first()->menu()->actions();
    EXPECT_EQ(entries.first()->text(), QStringLiteral("영업장 등록"));
}

TEST_P(ProgramMenu, UserWithoutLevelSeesOnlyProgramsAddedAndNotRemoved) {
    userId = QStringLiteral("E002");
    TfrmJ0Main window;
    EXPECT_EQ(menuLayout(window), QStringList({QStringLiteral("기준정보(&A): JAI030"), QStringLiteral("창(&W): ")}));
}

TEST_P(ProgramMenu, CaptionCarriesTheSiteOfTheUpperCaseDatabaseUser) {
    databaseUser = QStringLiteral("kvuser");
    TfrmJ0Main window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("영업장 관리(카보 리조트)"));
    EXPECT_EQ(siteCaption, QStringLiteral("카보 리조트"));

    databaseUser = QStringLiteral("NOBODY");
    TfrmJ0Main unknownSite;
    EXPECT_EQ(unknownSite.windowTitle(), QStringLiteral("영업장 관리()"));
}

TEST_P(ProgramMenu, DatabaseErrorWhileBuildingIsReportedAndTheWindowStillWorks) {
    exec("DROP TABLE ZA050MS");
    ScriptedMessages messages;
    TfrmJ0Main window;
    EXPECT_EQ(messages.errors().size(), 1);
    EXPECT_TRUE(window.mayShow());
    // the first top menu was put in place before its programs failed to be read, and stays
    EXPECT_EQ(menuLayout(window), QStringList({QStringLiteral("기준정보(&A): "), QStringLiteral("창(&W): ")}));
}

// A program caption shows its ampersand in the menu and reaches the tab unchanged.
TEST_P(ProgramMenu, AmpersandOfAProgramCaptionIsShownLiterally) {
    exec("INSERT INTO ZA050MS VALUES ('KAVO_J', 'M1', 'JBI410', '메뉴 등록 - 노르벤F&B', 3)");
    exec("INSERT INTO ZA140MS VALUES ('KAVO_J', '10', 'JBI410')");
    userId = QStringLiteral("E001");
    TfrmJ0Main window;
    const QList<QAction*> entries = window.menuBar()->actions().first()->menu()->actions();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries.last()->text(), QStringLiteral("메뉴 등록 - 노르벤F&&B"));
    EXPECT_EQ(window.menuBar()->actions().first()->text(), QStringLiteral("기준정보(&A)"));  // an accelerator stays one
}

// The top menus of the demo data all stay in sight at the window's smallest size: none is put
// behind the menu bar's overflow button.
TEST_P(ProgramMenu, EveryTopMenuIsInSightAtTheSmallestWindowSize) {
    const char* names[] = {"영업장/POS 관리", "메뉴 관리", "매출 관리", "단체/연회 매출", "할인 관리",
                           "우대권/RF 관리", "회원 이용 관리", "목표/현금영수증", "쿠폰/패키지 관리",
                           "락카/사우나 관리", "BBQ 관리", "공통/곤도라/게이트"};
    exec("DELETE FROM ZA040MS");
    int seq = 0;
    for (const char* name : names) {
        ++seq;
        exec(QStringLiteral("INSERT INTO ZA040MS VALUES ('KAVO_J', 'T%1', '%2', %1)").arg(seq).arg(QString::fromUtf8(name)));
        exec(QStringLiteral("INSERT INTO ZA050MS VALUES ('KAVO_J', 'T%1', 'JAI010', '영업장 등록', 1)").arg(seq));
    }
    userId = QStringLiteral("E001");
    TfrmJ0Main window;
    window.setWindowState(Qt::WindowNoState);
    window.resize(window.minimumSize());
    window.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(window.menuBar()->actions().size(), 13);
    auto* overflow = window.menuBar()->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
    EXPECT_TRUE(!overflow || !overflow->isVisible());
    const QRect last = window.menuBar()->actionGeometry(window.menuBar()->actions().last());
    EXPECT_LE(last.right(), window.menuBar()->width());
}

KAVO_DB_TEST_SUITE(ProgramMenu);

TEST(ProgramMenuWithoutDatabase, WindowNeverShowsAndTheApplicationQuits) {
    ShellEnvironment env;
    std::unique_ptr<QWidget> window(ShellStartup::createMainWindow());
    EXPECT_EQ(window->objectName(), QStringLiteral("frmJ0Main"));
    EXPECT_EQ(applicationMainWindow(), window.get());
    EXPECT_FALSE(ShellStartup::mayShow(window.get()));
    EXPECT_EQ(static_cast<QMainWindow*>(window.get())->menuBar()->actions().size(), 1);  // only "창(&W)"

    // A stop in case the loop hangs; it goes with the test, so it cannot end a later test's loops.
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stop.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);  // the quit asked for at creation ends the loop at once
}

/*
 * Checks the status bar of an input screen and the colours its fields take as the focus moves.
 * Each test first points the global program folder at a temporary directory, so that the screen
 * built by createForm works with the INI text the test supplies, or with none. The role in that
 * INI decides both the text of the last panel and which global station code is set, so those
 * globals are emptied before each case.
 */
#include "tests/framework/BaseTestScreens.h"
#include "framework/session/Session.h"
#include "framework/FocusColours.h"
#include "framework/StatusPanels.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A program folder of its own with the given program INI (none when text is null).
class ProgramFolder {
public:
    // The old folder is copied before the body overwrites the global, and the global is switched
    // before programIniPath() is asked where to write.
    explicit ProgramFolder(const char* iniText) : m_saved(programDir) {
        programDir = m_dir.path() + QLatin1Char('/');
        if (iniText) {
            // Leaving this block destroys the QFile, which flushes and closes it, so the INI is
            // complete before a screen is created.
            QFile ini(programIniPath());
            ini.open(QIODevice::WriteOnly);
            ini.write(iniText);
        }
    }
    ~ProgramFolder() { programDir = m_saved; }

private:
    // Members are destroyed after the destructor body, so programDir already points back when this
    // directory is deleted from disk.
    QTemporaryDir m_dir;
    QString m_saved;
};

void clearStation() {
    stationSiteCode.clear(), stationSiteName.clear();
    stationTeamCode.clear(), stationTeamName.clear();
    stationOutletCode.clear(), stationOutletName.clear();
}

// A null ini means no file is written; a null code means all three station codes must stay empty.
struct RoleCase {
    const char* ini;
    const char* panel;
    QString* code;  // the session value the role's code goes to
    const char* codeValue;
};

}  // namespace

TEST(BaseStatus, StatusBarShowsProgramUserAndRole) {
    userName = QStringLiteral("홍길동");
    const RoleCase cases[] = {
        {nullptr, "", nullptr, ""},
        {"[Main]\nPROGRAM_COUNT=5\n", "", nullptr, ""},
        {"[Role]\nType=1\nCode=S1\nName=본사\n", "사업장 - 본사", &stationSiteCode, "S1"},
        {"[role]\ntype=2\ncode=T20\nname=\n", "", &stationTeamCode, "T20"},  // code kept, nothing shown
        {"[Role]\nType=3\nCode=3001\nName=양식당\n", "영업장 - 양식당", &stationOutletCode, "3001"},
        {"[Role]\nType=7\nCode=X\nName=기타\n", "", nullptr, ""},
    };
    for (const RoleCase& c : cases) {
        clearStation();
        ProgramFolder folder(c.ini);
        std::unique_ptr<TestInputScreen> screen(createForm<TestInputScreen>());
        const StatusPanels& bar = *screen->stbMessage;
        const std::string context = c.ini ? c.ini : "no INI file";

        EXPECT_EQ(bar.text(0), QStringLiteral("JAI030")) << context;
        EXPECT_EQ(bar.text(2), QStringLiteral("사용자 : 홍길동")) << context;
        EXPECT_EQ(bar.text(3), QString::fromUtf8(c.panel)) << context;
        if (c.code) EXPECT_EQ(*c.code, QString::fromUtf8(c.codeValue)) << context;
        else EXPECT_TRUE(stationSiteCode.isEmpty() && stationTeamCode.isEmpty() && stationOutletCode.isEmpty()) << context;

        // A panel is as wide as its text plus 20, but an empty role panel shrinks to 0, not 20.
        const int role = c.panel[0] ? bar.textWidth(bar.text(3)) + 20 : 0;
        EXPECT_EQ(bar.panelWidth(0), bar.textWidth(QStringLiteral("JAI030")) + 20) << context;
        EXPECT_EQ(bar.panelWidth(2), bar.textWidth(bar.text(2)) + 20) << context;
        EXPECT_EQ(bar.panelWidth(3), role) << context;
        // The message panel takes what is left: a width of 1000 with panels of 80, 150 and 120
        // leaves 650.
        EXPECT_EQ(bar.panelWidth(1), screen->width() - bar.panelWidth(0) - bar.panelWidth(2) - role) << context;
    }
    clearStation();
}

TEST(BaseStatus, MessagePanelFollowsTheFormWidth) {
    ProgramFolder folder(nullptr);
    std::unique_ptr<TestInputScreen> screen(createForm<TestInputScreen>());
    ASSERT_TRUE(showActive(screen.get()));
    const StatusPanels& bar = *screen->stbMessage;
    const int before = bar.panelWidth(1);
    screen->resize(screen->width() + 100, screen->height());
    EXPECT_EQ(bar.panelWidth(1), before + 100);

    screen->ShowMessageText(QStringLiteral("자료를 저장했습니다."));
    EXPECT_EQ(bar.text(1), QStringLiteral("자료를 저장했습니다."));
    screen->ShowMessageText({});
    EXPECT_EQ(bar.text(1), QString());
}

TEST(BaseStatus, EditFieldsTakeTheFocusColours) {
    ProgramFolder folder(nullptr);
    std::unique_ptr<TestInputScreen> screen(createForm<TestInputScreen>());
    ASSERT_TRUE(showActive(screen.get()));
    QTest::keyClick(screen->edt_search, Qt::Key_F3);  // edit mode: the work area is usable
    screen->edt_main->setReadOnly(true);
    const auto base = [](QWidget* w) { return w->palette().color(QPalette::Base); };

    screen->edt_deep->setFocus();
    EXPECT_EQ(base(screen->edt_deep), clInfoBk);
    screen->cmb_kind->setFocus();
    EXPECT_EQ(base(screen->edt_deep), clWhite);
    EXPECT_EQ(base(screen->cmb_kind), clInfoBk);
    screen->edt_main->setFocus();
    EXPECT_EQ(base(screen->cmb_kind), clWhite);
    EXPECT_EQ(base(screen->edt_main), clGray) << "a read-only edit turns grey";
    screen->edt_deep->setFocus();
    // Grey stays after the focus has left, whereas the editable fields above went back to white.
    EXPECT_EQ(base(screen->edt_main), clGray);
}

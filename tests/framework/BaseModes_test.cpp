#include "tests/framework/BaseTestScreens.h"
#include "framework/Guard.h"
#include "framework/StatusPanels.h"
#include "tests/support/ScriptedMessages.h"
#include <QAction>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct ModeCase {
    const char* control;
    bool inSearchMode;
    bool inEditMode;
};

}  // namespace

TEST(BaseModes, SearchAndEditModeEnableTheirOwnAreasAtAnyDepth) {
    std::unique_ptr<TestInputScreen> screen(createForm<TestInputScreen>());
    ASSERT_TRUE(showActive(screen.get()));

    const ModeCase cases[] = {
        {"edt_search", true, false}, {"bbtSearch", true, false}, {"panSearch", true, false},
        {"edt_main", false, true},  // disabled by its layout: a search makes it typeable
        {"edt_deep", false, true},   // ten levels inside panMain
        {"pan_level0", false, true}, {"cmb_kind", false, true},
        {"bbtSave", false, true},   {"bbtCancel", false, true},  {"bbtAdd", false, true},
        {"bbtClose", true, true},    {"panMain", true, true},     {"panButtons", true, true},
        {"stbMessage", true, true},
    };
    const auto check = [&](bool editMode) {
        for (const ModeCase& c : cases) {
            auto* w = screen->findChild<QWidget*>(QString::fromLatin1(c.control));
            ASSERT_NE(w, nullptr) << c.control;
            EXPECT_EQ(w->isEnabled(), editMode ? c.inEditMode : c.inSearchMode)
                << c.control << (editMode ? " in edit mode" : " in search mode");
        }
    };

    check(false);  // a new screen starts in search mode

    QTest::keyClick(screen->edt_search, Qt::Key_F3);
    EXPECT_EQ(screen->searches, 1);
    check(true);
    EXPECT_EQ(QApplication::focusWidget(), screen->panMain);

    QTest::keyClick(screen->panMain, Qt::Key_F8);
    EXPECT_EQ(screen->cancels, 1);
    check(false);
    EXPECT_EQ(QApplication::focusWidget(), screen->edt_search) << "the first search field has the focus";
}

TEST(BaseModes, HotKeysDoNothingWhileTheirButtonIsHiddenOrDisabled) {
    ScriptedMessages messages;
    std::unique_ptr<TestInputScreen> screen(createForm<TestInputScreen>());
    ASSERT_TRUE(showActive(screen.get()));
    screen->ShowMessageText(QStringLiteral("이전 메시지"));

    // F2 in search mode: the save button is disabled there.
    QTest::keyClick(screen->edt_search, Qt::Key_F2);
    EXPECT_EQ(screen->saves, 0);

    // F3 with the search button hidden by the screen.
    screen->bbtSearch->hide();
    QTest::keyClick(screen->edt_search, Qt::Key_F3);
    EXPECT_EQ(screen->searches, 0);
    EXPECT_FALSE(screen->bbtSave->isEnabled()) << "still in search mode";
    screen->bbtSearch->show();

    QTest::keyClick(screen->edt_search, Qt::Key_F3);
    ASSERT_EQ(screen->searches, 1);
    EXPECT_EQ(screen->lastSender, screen->findChild<QAction*>(QStringLiteral("popHotkeySearch")));
    EXPECT_EQ(screen->stbMessage->text(1), QString()) << "the template clears the message";

    // F8 with the cancel button disabled by the screen, in edit mode.
    screen->bbtCancel->setEnabled(false);
    QTest::keyClick(screen->panMain, Qt::Key_F8);
    EXPECT_EQ(screen->cancels, 0);
    EXPECT_TRUE(screen->edt_deep->isEnabled()) << "still in edit mode";

    QTest::keyClick(screen->panMain, Qt::Key_F2);
    EXPECT_EQ(screen->saves, 1);
    EXPECT_TRUE(messages.log().isEmpty()) << "a silent stop shows nothing";
}

TEST(BaseModes, ButtonsCountAsVisibleWhileTheScreenIsNotOnScreen) {
    // A screen in a tab that is not the current one is hidden, but its buttons are not.
    std::unique_ptr<TestInputScreen> screen(createForm<TestInputScreen>());
    ASSERT_FALSE(screen->isVisible());
    EXPECT_TRUE(guard([&] { screen->bbtSearchClick(screen->bbtSearch); }));
    EXPECT_EQ(screen->searches, 1);
    EXPECT_TRUE(screen->bbtSave->isEnabled());
}

TEST(BaseModes, SearchScreenKeysGiveTheHotKeyItemAsSender) {
    std::unique_ptr<TestSearchScreen> screen(createForm<TestSearchScreen>());
    ASSERT_TRUE(showActive(screen.get()));
    auto item = [&](const char* name) -> QObject* { return screen->findChild<QAction*>(QString::fromLatin1(name)); };

    QTest::keyClick(screen.get(), Qt::Key_F3);
    QTest::keyClick(screen.get(), Qt::Key_F11);
    QTest::keyClick(screen.get(), Qt::Key_F11, Qt::ShiftModifier);
    QTest::mouseClick(screen->bbtPrint, Qt::LeftButton);
    EXPECT_EQ(screen->ran, (QStringList{QStringLiteral("search"), QStringLiteral("print"), QStringLiteral("preview"),
                                        QStringLiteral("print")}));
    EXPECT_EQ(screen->senders,
              (QList<QObject*>{item("popHotkeySearch"), item("popHotkeyPrint"), item("popHotkeyPreview"), screen->bbtPrint}));

    screen->ran.clear();
    screen->bbtPrint->hide();
    screen->bbtPreview->setEnabled(false);
    QTest::keyClick(screen.get(), Qt::Key_F11);
    QTest::keyClick(screen.get(), Qt::Key_F11, Qt::ShiftModifier);
    EXPECT_TRUE(screen->ran.isEmpty());
}

// The shell gives an opened screen's focus to its first control that takes it: in search mode
// that is the first search condition, and Tab goes on to the search and the close button.
TEST(BaseModes, TheFirstSearchConditionLeadsTheTabOrder) {
    std::unique_ptr<TestInputScreen> screen(createForm<TestInputScreen>());
    QStringList order;
    for (QWidget* w = screen->nextInFocusChain(); w != screen.get() && order.size() < 3; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled()) order.append(w->objectName());
    EXPECT_EQ(order, (QStringList{QStringLiteral("edt_search"), QStringLiteral("bbtSearch"), QStringLiteral("bbtClose")}));
}

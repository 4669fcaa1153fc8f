/*
 * Checks the report launcher base through a small subclass with two search fields. The tests click
 * its search button or call the handler under guard, then read the viewer's settings, the status
 * text and a counter that rises only once the base part has returned. Keyboard checks show the
 * screen on the desktop first, because they depend on real focus.
 */
#include "framework/FocusColours.h"
#include "framework/Guard.h"
#include "framework/ReportViewer.h"
#include "framework/StatusPanels.h"
#include "framework/ZZS040.h"
#include "tests/framework/BaseTestScreens.h"
#include <QMenu>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A report launcher with two search fields; its search counts the times its own part ran.
class LauncherScreen : public TfrmZZS040 {
public:
    explicit LauncherScreen(QWidget* parent = nullptr) : TfrmZZS040(parent, u"frmJDS030"_s) {
        auto* row = static_cast<QBoxLayout*>(panSearch->layout());
        edt_from = new QLineEdit(panSearch);
        edt_from->setObjectName(u"edt_from"_s);
        edt_to = new QLineEdit(panSearch);
        edt_to->setObjectName(u"edt_to"_s);
        row->insertWidget(0, edt_from);
        row->insertWidget(1, edt_to);
    }
    // The base call comes first and does not return normally when the button is hidden, so the
    // counter stays as it was and guard gives false.
    void bbtSearchClick(QObject* sender) override {
        TfrmZZS040::bbtSearchClick(sender);
        ++searches;
    }
    QLineEdit* edt_from;
    QLineEdit* edt_to;
    int searches = 0;
};

}  // namespace

TEST(BaseReportViewer, SearchTemplateSetsTheViewerAndStopsOnAHiddenButton) {
    std::unique_ptr<LauncherScreen> screen(createForm<LauncherScreen>());
    EXPECT_EQ(screen->stbMessage->text(0), u"JDS030"_s);
    EXPECT_EQ(screen->bbtSearch->text(), u"조회(F3)"_s);
    screen->Rdviewer401->setAutoAdjust(2);
    screen->Rdviewer401->setZoomRatio(50);
    screen->ShowMessageText(u"이전 메시지"_s);

    screen->bbtSearch->click();
    EXPECT_EQ(screen->searches, 1);
    EXPECT_EQ(screen->Rdviewer401->AutoAdjust(), 0);
    EXPECT_EQ(screen->Rdviewer401->ZoomRatio(), 90);
    EXPECT_EQ(screen->stbMessage->text(1), QString());

    // 50 acts as a marker: a completed search would set 90, so finding 50 afterwards shows the
    // stop came before the viewer was touched.
    screen->Rdviewer401->setZoomRatio(50);
    screen->bbtSearch->hide();
    EXPECT_FALSE(guard([&] { screen->bbtSearchClick(screen->bbtSearch); }));
    EXPECT_EQ(screen->searches, 1);
    EXPECT_EQ(screen->Rdviewer401->ZoomRatio(), 50);
}

TEST(BaseReportViewer, EnterMovesToTheNextFieldAndThereAreNoHotKeys) {
    std::unique_ptr<LauncherScreen> screen(createForm<LauncherScreen>());
    ASSERT_TRUE(showActive(screen.get()));
    EXPECT_TRUE(screen->popHotkey->actions().isEmpty());
    QTest::keyClick(screen.get(), Qt::Key_F3);
    EXPECT_EQ(screen->searches, 0);

    // Focus colours the field clInfoBk, and leaving it through Return gives clWhite back while the
    // typed text stays.
    screen->edt_from->setFocus();
    EXPECT_EQ(screen->edt_from->palette().color(QPalette::Base), clInfoBk);
    QTest::keyClicks(screen->edt_from, u"2024"_s);
    QTest::keyClick(screen->edt_from, Qt::Key_Return);
    EXPECT_TRUE(screen->edt_to->hasFocus());
    EXPECT_EQ(screen->edt_from->text(), u"2024"_s);
    EXPECT_EQ(screen->edt_from->palette().color(QPalette::Base), clWhite);
}

#include "framework/session/Session.h"
#include "framework/Modal.h"
#include "framework/ZZS010.h"
#include "framework/ZZS040.h"
#include "framework/grid/MaskEdit.h"
#include "shell/J0Main.h"
#include "shell/ProgramTable.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QDialog>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString describe(const QWidget* w) {
    if (!w) return u"nothing"_s;
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The first control of the search panel that Tab can reach, when the panel has one.
QWidget* firstCondition(QWidget* screen) {
    auto* panel = screen->findChild<QWidget*>(u"panSearch"_s);
    if (!panel || !panel->isVisibleTo(screen)) return nullptr;
    for (QWidget* w = screen->nextInFocusChain(); w && w != screen; w = w->nextInFocusChain())
        if (panel->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(screen))
            return w;
    return nullptr;
}

// The date fields "yyyy-mm-dd" a clerk can type into among a search screen's conditions.
QList<MaskEdit*> searchDates(QWidget* screen) {
    QList<MaskEdit*> dates;
    auto* panel = screen->findChild<QWidget*>(u"panSearch"_s);
    if (!panel) return dates;
    for (MaskEdit* field : panel->findChildren<MaskEdit*>()) {
        const QString masked = field->maskedText();
        if (masked.size() == 10 && masked.at(4) == u'-' && field->isVisibleTo(screen) && field->isEnabled() &&
            !field->isReadOnly())
            dates.append(field);
    }
    return dates;
}

}  // namespace

// Every program opened from the menu, on an empty database.
class OpeningPrograms : public testing::Test {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        userName = u"김관리"_s;
        Modal::setExecHook([](QDialog*) { return int(QDialog::Rejected); });
        Modal::setFileHook([](const QString&, const QString&) { return QString(); });
        window.showNormal();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override {
        Modal::setExecHook({});
        Modal::setFileHook({});
        userName.clear();
    }
    // Opens the program, hands its screen to check and closes it again; faults are collected.
    void eachProgram(const std::function<void(const QString& id, QWidget* screen)>& check) {
        for (const QString& id : ProgramTable::programIds()) {
            if (!window.OpenProgram(id, id)) {
                faults.append(id + u": does not open"_s);
                continue;
            }
            check(id, window.activeScreen());
            window.mmuMenuWindowCloseClick();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_EQ(window.tabCount(), 0);
    }

    TestDatabase database{DbDriver::SQLite};
    ShellEnvironment env;
    ScriptedMessages messages;
    TfrmJ0Main window;
    QStringList faults;
};

// A new tab puts the keyboard into the screen's first control: its first search condition when it
// has one, never a button of the bar (the first Enter on 종료(F12) would close the screen).
TEST_F(OpeningPrograms, EveryProgramOpensWithTheFocusInItsFirstControl) {
    eachProgram([&](const QString& id, QWidget* screen) {
        QWidget* focus = QApplication::focusWidget();
        auto* bar = screen->findChild<QWidget*>(u"panButtons"_s);
        QWidget* expected = firstCondition(screen);
        if (!focus || !screen->isAncestorOf(focus) || (bar && bar->isAncestorOf(focus)) || (expected && focus != expected))
            faults.append(id + u": focus on "_s + describe(focus) + u", first control "_s + describe(expected));
    });
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
}

TEST_F(OpeningPrograms, EnterRightAfterOpeningLeavesTheScreenOpen) {
    ASSERT_TRUE(window.OpenProgram(u"시간대별 매출 조회/출력"_s, u"JCS040"_s));
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), u"edt_search_upjang_code"_s);
    QTest::keyClick(first, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.tabCount(), 1);
    EXPECT_TRUE(window.activeScreen()->isAncestorOf(QApplication::focusWidget()));
}

// A search screen asked to search with 30 February refuses with the date message, whatever its
// kind of search (grid, print layout or report of the report server), and reads nothing. The
// sales reports whose search takes its dates as typed (a text comparison, or checks of their
// own) search without that message; the report launchers and the group usage listings, which
// hand their dates on as typed too, are left to their own tests.
TEST_F(OpeningPrograms, SearchScreensThatCheckDatesRefuseAnImpossibleOne) {
    const QStringList asTyped{u"JCS020"_s, u"JCS030"_s, u"JCS050"_s, u"JCS060"_s,
                              u"JCS110"_s, u"JCS120"_s, u"JCS130"_s, u"JCS150"_s};
    const QString dateMessage = u"info: [2027-02-30] 은유효하지 않은 날짜타입입니다."_s;
    int checked = 0;
    eachProgram([&](const QString& id, QWidget* screen) {
        auto* search = qobject_cast<TfrmZZS010*>(screen);
        auto* viewer = qobject_cast<TfrmZZS040*>(screen);
        if (!search && !viewer) return;
        const bool typed = (search && search->takesDatesAsTyped()) || (viewer && viewer->takesDatesAsTyped());
        if (typed != asTyped.contains(id)) {
            if (!typed) faults.append(id + u": checks its dates"_s);
            return;
        }
        const QList<MaskEdit*> dates = searchDates(screen);
        if (dates.isEmpty()) return;
        ++checked;
        if (id == u"JGS050") {  // the member comes first there
            screen->findChild<QComboBox*>(u"cmb_member"_s)->setCurrentIndex(1);
            screen->findChild<QLineEdit*>(u"edt_member"_s)->setText(u"0012345678"_s);
        }
        dates.first()->setText(u"2027-02-30"_s);
        messages.clear();
        screen->findChild<QAbstractButton*>(u"bbtSearch"_s)->click();
        if (typed) {
            if (messages.log().contains(dateMessage)) faults.append(id + u": refused the date"_s);
        } else if (messages.log() != QStringList{dateMessage}) {
            faults.append(id + u": "_s + (messages.log().isEmpty() ? u"searched"_s : messages.log().join(u" / "_s)));
        } else if (QApplication::focusWidget() != dates.first()) {
            faults.append(id + u": focus on "_s + describe(QApplication::focusWidget()));
        }
    });
    EXPECT_GE(checked, 25);
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
}

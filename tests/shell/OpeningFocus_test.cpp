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
#include <QAbstractSpinBox>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>
#include <QDialog>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString describe(const QWidget* w) {
    if (!w) return u"nothing"_s;
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// A field a clerk types or picks a value in: an edit, a drop-down list, a number box or a text
// box that takes input and that Tab can reach (a part of such a field counts as the field).
bool isEntryField(const QWidget* w, const QWidget* screen) {
    if (!w->isVisibleTo(screen) || !w->isEnabled()) return false;
    const QWidget* taker = w->focusProxy() ? w->focusProxy() : w;
    if (!(taker->focusPolicy() & Qt::TabFocus)) return false;
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) return !edit->isReadOnly();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return !spin->isReadOnly();
    if (auto* text = qobject_cast<const QPlainTextEdit*>(w)) return !text->isReadOnly();
    if (auto* text = qobject_cast<const QTextEdit*>(w)) return !text->isReadOnly();
    return qobject_cast<const QComboBox*>(w) != nullptr;
}

// The entry fields inside an area, a field's own parts left out.
QList<QWidget*> entryFields(QWidget* area, const QWidget* screen) {
    QList<QWidget*> fields;
    for (QWidget* w : area->findChildren<QWidget*>())
        if (isEntryField(w, screen)) fields.append(w);
    fields.removeIf([&](QWidget* w) {
        return std::any_of(fields.cbegin(), fields.cend(),
                           [w](QWidget* other) { return other != w && other->isAncestorOf(w); });
    });
    return fields;
}

// The field a clerk reads first: of the fields of the top line (those whose height overlaps the
// topmost field's), the leftmost. Positions are taken on the screen as it is shown.
QWidget* topLeft(const QList<QWidget*>& fields, const QWidget* screen) {
    if (fields.isEmpty()) return nullptr;
    const auto rect = [screen](QWidget* w) { return QRect(w->mapTo(screen, QPoint(0, 0)), w->size()); };
    QWidget* top = *std::min_element(fields.cbegin(), fields.cend(),
                                     [&](QWidget* a, QWidget* b) { return rect(a).top() < rect(b).top(); });
    const QRect line = rect(top);
    QWidget* first = nullptr;
    for (QWidget* w : fields) {
        const QRect r = rect(w);
        if (r.top() > line.bottom() || r.bottom() < line.top()) continue;
        if (!first || r.left() < rect(first).left()) first = w;
    }
    return first;
}

// The control a screen must open in, found on the screen as it is drawn, whatever order Tab
// takes: the top-left entry field of its search conditions; a screen whose conditions hold
// no entry field (or that has none) opens in the top-left entry field of its work area; a
// screen with neither has no field to open in.
QWidget* firstField(QWidget* screen) {
    auto* panel = screen->findChild<QWidget*>(u"panSearch"_s);
    if (panel && panel->isVisibleTo(screen))
        if (QWidget* field = topLeft(entryFields(panel, screen), screen)) return field;
    QList<QWidget*> fields = entryFields(screen, screen);
    auto* bar = screen->findChild<QWidget*>(u"panButtons"_s);
    fields.removeIf([bar](QWidget* w) { return bar && bar->isAncestorOf(w); });
    return topLeft(fields, screen);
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
    // Beside a companion, each program opens as a clerk opens his second program, next to the
    // tab of another that stays open.
    void eachProgram(const std::function<void(const QString& id, QWidget* screen)>& check,
                     const QString& companion = {}) {
        for (const QString& id : ProgramTable::programIds()) {
            const QString beside = id == companion ? u"JCS050"_s : companion;
            if (!beside.isEmpty() && !window.OpenProgram(beside, beside)) {
                faults.append(beside + u": does not open"_s);
                continue;
            }
            if (!window.OpenProgram(id, id)) {
                faults.append(id + u": does not open"_s);
                continue;
            }
            check(id, window.activeScreen());
            while (window.tabCount() > 0) window.mmuMenuWindowCloseClick();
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

// A new tab puts the keyboard into the field a clerk reads first: the top-left entry field of its
// search conditions, never a button (Enter on 조회(F3) would search on the defaults, on
// 종료(F12) close the screen). A screen without any entry field opens somewhere inside itself.
TEST_F(OpeningPrograms, EveryProgramOpensWithTheFocusInItsFirstControl) {
    for (const QString& companion : {QString(), u"JCS040"_s}) {
        const QString where = companion.isEmpty() ? u" (alone)"_s : u" (beside "_s + companion + u')';
        eachProgram([&](const QString& id, QWidget* screen) {
            QWidget* focus = QApplication::focusWidget();
            QWidget* expected = firstField(screen);
            const bool inExpected = expected && focus && (focus == expected || expected->isAncestorOf(focus));
            if (!focus || !screen->isAncestorOf(focus) || (expected && !inExpected))
                faults.append(id + where + u": focus on "_s + describe(focus) + u", first field "_s + describe(expected));
        }, companion);
    }
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
}

// What a clerk types at once goes into the first field, also when another program is open.
TEST_F(OpeningPrograms, TypingRightAfterOpeningFillsTheFirstField) {
    ASSERT_TRUE(window.OpenProgram(u"시간대별 매출 조회/출력"_s, u"JCS040"_s));
    ASSERT_TRUE(window.OpenProgram(u"메뉴별 매출 조회/출력"_s, u"JCS030"_s));
    QWidget* screen = window.activeScreen();
    auto* from = screen->findChild<MaskEdit*>(u"med_from_sale_date"_s);
    ASSERT_NE(from, nullptr);
    for (const char key : QByteArray("20270105")) QTest::keyClick(window.windowHandle(), key);
    EXPECT_EQ(from->maskedText(), u"2027-01-05"_s);
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    for (const char key : QByteArray("3001")) QTest::keyClick(window.windowHandle(), key);
    EXPECT_EQ(screen->findChild<QLineEdit*>(u"edt_search_upjang_code"_s)->text(), u"3001"_s);
    while (window.tabCount() > 0) window.mmuMenuWindowCloseClick();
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


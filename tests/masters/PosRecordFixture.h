/*
 * Gives the POS record screens a common test setting: a seeded database, a signed-in employee and
 * a freshly created Screen for each test. SetUpDb inserts the rows, signs in and then creates the
 * screen; TearDown takes these apart in the opposite direction. The helpers drive the screen by
 * its own fields and buttons, while listed reads back what the grid shows and rows what the
 * database holds. Screen is bound only by the members used here, such as rgrGrid, bbtSearch and
 * edt_search_upjang_code.
 */
#pragma once
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Modal.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSession.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

// Outlets, users, menus, POS menu groups, buttons and payment methods for the POS record screens.
// E001 sees types 30 and 50 of this module; 1001 (type 10) is another project's for him; 3003
// is no longer in use.
template <class Screen>
class PosRecordTest : public DbTest {
protected:
    void SetUpDb() override {
        exec(QStringLiteral("INSERT INTO ZA010MS (EMP_NO, EMP_NAME, USE_YN) VALUES ('E001', '김관리', 'Y')"));
        // The employee's rights are pairs of project and team code. Type 10 is granted under
        // KAVO_X only, so a query that forgets the project would also list outlet 1001.
        exec(QStringLiteral("INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '30'), "
                            "('E001', 'KAVO_J', '50'), ('E001', 'KAVO_X', '10')"));
        exec(QStringLiteral("INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES "
                            "('3001', '노르벤 레스토랑', '30', 'Y'), ('3002', '라운지 바', '30', 'Y'), "
                            "('3003', '폐점 식당', '30', 'N'), ('5001', '리프트 매표소', '50', 'Y'), "
                            "('1001', '호텔 프런트', '10', 'Y')"));
        // Menu 30000001 has two rows that differ only in MENU_ITEM1, so a join by outlet and menu
        // code alone returns its button twice. 30000002 is withdrawn but still sits on button 2 of
        // group 1.
        exec(QStringLiteral("INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, "
                            "MENU_ITEM5, MENU_NAME, USE_YN) VALUES "
                            "('3001', '30000001', '1', '1', '1', '1', '1', '김치찌개', 'Y'), "
                            "('3001', '30000001', '2', '1', '1', '1', '1', '김치찌개', 'Y'), "
                            "('3001', '30000002', '1', '1', '1', '1', '1', '된장찌개', 'N'), "
                            "('3001', '30000003', '1', '1', '1', '1', '1', '비빔밥', 'Y'), "
                            "('5001', '50000001', '1', '1', '1', '1', '1', '주간권', 'Y'), "
                            "('1001', '10000001', '1', '1', '1', '1', '1', '조식', 'Y')"));
        // Group number 1 occurs in four of the outlets and identifies a group only together with
        // the outlet code. Outlet 3002 has a group without buttons.
        exec(QStringLiteral("INSERT INTO JB030MS (UPJANG_CODE, MENU_GROUP_NO, MENU_GROUP_NAME, DISPLAY_SEQ, U_EMP_NO) VALUES "
                            "('3001', 1, '식사', 1, 'E001'), ('3001', 12, '음료', 2, NULL), ('3002', 1, '주류', 1, NULL), "
                            "('3003', 1, '식사', 1, NULL), ('5001', 1, '리프트', 1, NULL), ('1001', 1, '조식', 1, NULL)"));
        exec(QStringLiteral("INSERT INTO JB030DT (UPJANG_CODE, MENU_GROUP_NO, MENU_NO, MENU_CODE, DISPLAY_SEQ) VALUES "
                            "('3001', 1, 1, '30000001', 1), ('3001', 1, 2, '30000002', 2), ('3001', 1, 3, '30000003', 3), "
                            "('5001', 1, 1, '50000001', 1), ('1001', 1, 1, '10000001', 1)"));
        // The row with a blank DETAIL is the heading of the code list. Of the three methods, 000
        // is the one without the Y in ITEM2.
        exec(QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM2) VALUES ('Z0016', ' ', '결재구분', NULL), "
                            "('Z0016', '110', '현금', 'Y'), ('Z0016', '120', '신용카드', 'Y'), ('Z0016', '000', '업장간대체', NULL)"));
        exec(QStringLiteral("INSERT INTO JA030MS (UPJANG_CODE, PAY_CODE, DISPLAY_SEQ) VALUES ('3001', '110', 5), "
                            "('5001', '110', 1), ('1001', '110', 1)"));
        // Signing in comes before createForm, so the screen is built for E001 and with the test's
        // date.
        signInForTest(QStringLiteral("E001"), QStringLiteral("김관리"), QStringLiteral("10.1.2.3"), QDateTime(QDate(2026, 11, 2), QTime(9, 0)));
        screen.reset(createForm<Screen>());
        // With no delay a row change is reported as soon as the event loop runs, which the short
        // wait in settle relies on.
        screen->rgrGrid->setRowChangeDelay(0);
    }
    void TearDown() override {
        // The hook and the fixed time are static, so a value left here would reach the next test.
        Modal::setExecHook({});
        // The screen goes before the database is taken down, so its queries do not outlive it.
        screen.reset();
        Clock::setFixed({});
        DbTest::TearDown();
    }

    static void settle() { QTest::qWait(5); }
    void search(const QString& outlet = {}) {
        // Cancel brings a screen that already shows a result back to its search state, so search
        // can be called repeatedly in one test.
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        // Without an argument this empties the field, so no outlet of an earlier search stays
        // behind as a filter.
        screen->edt_search_upjang_code->setText(outlet);
        screen->bbtSearch->click();
        settle();
    }
    // 신규 after a search, shown and active so that typed keys reach the fields.
    void startNew() {
        screen->show();
        // Keyboard focus needs an active window. A failed ASSERT leaves only this helper; the
        // calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        search();
        messages.clear();
        screen->bbtAdd->click();
    }
    // Real key events are sent because setText emits neither textEdited nor returnPressed, on
    // which a field's reactions may hang.
    static void type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // One string per grid row, with the cells in the order of the given fields and a blank between
    // them.
    QStringList listed(const QStringList& fields) const {
        QStringList out;
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r) {
            QStringList cells;
            for (const QString& f : fields) cells.append(screen->rgrGrid->cellText(r, f));
            out.append(cells.join(u' '));
        }
        return out;
    }
    QStringList rows(const QString& sql) {
        SqlQuery q;
        q.setSql(sql);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) {
            QStringList cells;
            for (int i = 0; i < q.fieldCount(); ++i) cells.append(q.field(i).asString());
            out.append(cells.join(u' '));
        }
        return out;
    }
    void save() {
        // The answer is queued before the click, since the question is asked while the click is
        // still being handled.
        messages.answer({true});
        screen->bbtSave->click();
        settle();
    }

    // Declared before screen and therefore destroyed after it.
    ScriptedMessages messages;
    std::unique_ptr<Screen> screen;
};

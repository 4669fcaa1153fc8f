#pragma once
#include "framework/Clock.h"
#include "framework/Modal.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/GridModel.h"
#include "framework/session/Session.h"
#include "shell/J0Main.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/DatabaseDiff.h"
#include "tests/support/DemoDb.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestSession.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <functional>

// The main window of a test closed with every tab it holds, the dialogs and files given back to
// the program, and the clerk signed out.
inline void closeMainWindow(std::unique_ptr<TfrmJ0Main>& window) {
    if (window) {
        while (window->tabCount() > 0) window->mmuMenuWindowCloseClick();
        window.reset();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Modal::setExecHook({});
    Modal::setFileHook({});
    signOutAfterTest();
}

// A clerk's workflow on a fresh copy of the demo: the main window opens a program through the
// dispatcher, the test types, clicks and answers as the clerk would, and then judges the whole
// difference the save made to the database (every table, every schema).
//
// Every path of the program that writes to the database, by subsystem: the screen or dialog,
// what the clerk does there, and what it sends. Each has at least one scenario in the file named
// (each scenario runs on SQLite and on PostgreSQL); where a path has none, the line says why and
// which test shows it instead.
//
//   framework: the grid-editing save (one call per logged row), the input save (one call, several
//     calls in one transaction, calls standing alone), the number locks: through the screens below.
//     shell/ and the program's start write nothing; the tools (make_demo_db, kavo_upgrade_db) are
//     tested in tests/database and tests/app.
//   masters, MastersSaves_test.cpp:
//     JAI010: 영업장정보 수정 및 등록 as a new outlet, a rename and a move to another division
//       (PR_JAI012_01 "I"/"U"); POS번호, 결제수단 and 할인 일괄등록 (PR_JAI012_02/03/04).
//     JAI021: 멀티영업장 추가 and 삭제.  JAI030: 저장; the dialog JZH004: 일괄등록.
//     JAI040, JAI050, JAI060: 저장 of a new and a changed row, 삭제.
//     JBI010, JBI210, JBI310, JBI410: 저장 in search mode and in new mode, 삭제; JBI410's write to an
//       outlet without the menu; the dialogs JBI211 (from JBI210) and JZH005 (from JBI310).
//     JBI030: a new type tree, a rename, 삭제.  JBI090: the list's 저장(F2), the panel's new menu.
//     JBI091: the arrow (PR_JBI091_01), the button grid's 저장 (change, move, delete), the editor's
//       "U" and "I"; JBI092: the editor's "U" and the batch panel's four buttons (its arrow, grid and
//       editor "I" run JBI091's code and procedures).
//     JBI094, JBI095: change, add, delete, a row the database refuses.
//     JBI096: the search of an empty season year ("I"), 저장 ("U", a changed and an emptied price),
//       일괄수정 ("Y", "D").  JBI110: 적용 on an existing and on a new code.
//     JBI312: 저장, 삭제; the dialog JZH018: a new ski menu with its button.
//     JEI060: 저장 of a changed and a new day, 삭제, 비표 자동 생성.  JXI010: 저장 of a new and a
//       changed code, 삭제.
//     Without a scenario: PR_JAI012_01's first row of a division (tests/masters/JAI012_test.cpp),
//     PR_JEI060_02's day missing from the calendar (tests/masters/JEI060_test.cpp).
//   sales, SalesSaves_test.cpp: JCI010's 저장 and 삭제 (a listed sale, a bill typed over, a POS
//     bill refused); JCS020's 적 용 of a return on a plain and on a multi-outlet POS; the searches of
//     JCS020 and JCS110 (nothing written); the dialog JZH007 (from JCS060): a cashier close cancelled.
//   analysis, AnalysisSaves_test.cpp: JCI030's 판매 Void and the approval panel's 적용; JCS400's
//     취소 answered Yes and No, and the base's Delete and Save (refused); JCI141's 저 장; JCS071's and
//     JCS072's Save (a correction, and a remark alone that changes nothing); JDS020's Save; JHI020's
//     저장 in the year and the quarter views and after 신규.
//   discounts, DiscountsSaves_test.cpp:
//     JEI010: change, add, delete.  JEI020: one outlet, an outlet list, delete; the dialogs JEH020
//       (change, add, delete a number) and JEH021 (from JEI020), JGH090 (from JGS090).
//     JEI030: change, add, delete.  JES090: a comment changed; one deleted and one added.
//     JEI050: change, add.  JFI010: add, change, delete.  JFI040: add, change.  JFI050: in, out.
//     JFI060: 저장, 반 납, 불 량, the double click's delete.  JFI120: the disposals "2", "3", "4", the
//       inspection (machine, window closed and its cancel), the release.  JFI150: a day's counts, a
//       day not stored yet, the bulk update.  JGI015 (opened as JGI010): its three buttons.
//     JII010: receipt, hand-out, return, discard.  JII020, JII030, JII075: 저장.  JII050: the master
//       (new, changed), 수  정 of a range and of one number.  JII070: the master (new, changed,
//       renamed), the outlet row (new, changed), 난수번호 생성, the numbers, MMS 발송.  JII071, JII072:
//       new and changed.  JII090: the grid's delete, the line panel (change, add), the import; the
//       dialogs JIH090 and JIH091 (from JII090).  JII091: the import's 저장.  JII092: 매출조정.
//       JIS130: the lounge use's 저장.
//     Without a scenario: JFI120's confirmation of device "9" with no closing row
//     (tests/discounts/JFI120_test.cpp).
//   facility, FacilitySaves_test.cpp:
//     JHI010: 일괄승인 (issued, unanswered and kept in doubt, released), 승인취소, and 승인취소 on an
//       empty panel (refused).  JJI010: a band bound by the reader, F2's clearing; the dialog JJH010
//       (from JJI010): lockers created.  JJI040: 입장, 대기, the postpaid line's delete, and each on an
//       empty list (refused).
//     JMI010: a slot changed, the slot of another place, 포케스팅 생성.  JMI030: book, change, cancel.
//     JXI130: 블랙리스트 등록 (new, changed, refused on an empty list).  JXI140: the double click.
//     JXI200, JXI220: a block or slot ticked and unticked, a day's blocks and slots created by the
//       search.  JXI210: a day's time code, 기초코드등록, 생성, 적용.  JXI250, JXI260: 저장.
//     JXI400: 저장 of a new and a changed registration, F2 after new and after Delete, the card loan,
//       변경 (a remark alone, refused without a card row), the card's delete.  JXI401: 반납, 폐기.
//     JXS230 (GondolaChange): the persons, a move, the remarks typed.
//
//   TEST_P(MastersSaves, JAI030ChangesTheOutletNameOnly) {
//       open(u"JAI030"_s);
//       ...
//       mark();                        // the database as it stands before the save
//       messages.answer({true});
//       press(u"bbtSave"_s);
//       EXPECT_EQ(saved().report(), u"~ JA010MS [UPJANG_CODE=3001] UPJANG_NAME: ..."_s);
//   }
class SaveScenario : public DemoDbTest {
protected:
    // The day the demo is laid around, on a working morning.
    static QDateTime demoNow() { return QDateTime(kDemoToday, QTime(10, 0)); }

    void SetUpDemo() override {
        signInForTest(QStringLiteral("A0001"), QStringLiteral("김관리"), QStringLiteral("10.1.2.3"), demoNow());
        QApplication::setQuitOnLastWindowClosed(false);
        Modal::setExecHook([this](QDialog* dialog) { return dialogs ? dialogs(dialog) : int(QDialog::Rejected); });
        Modal::setFileHook([this](const QString& caption, const QString& name) {
            return files ? files(caption, name) : QString();
        });
        window = std::make_unique<TfrmJ0Main>();
        window->show();
    }
    void TearDown() override {
        closeMainWindow(window);
        DemoDbTest::TearDown();
    }

    // Opens a program as the menu does; its screen becomes screen().
    QWidget* open(const QString& programId) {
        EXPECT_TRUE(window->OpenProgram(programId, programId)) << programId.toStdString();
        QCoreApplication::processEvents();
        // A grid tells its screen of a new current row at once, not 200 ms later (unless the test
        // keeps the grids' real delay).
        if (QWidget* s = window->activeScreen(); s && !keepRowChangeDelay)
            for (DataGrid* grid : s->findChildren<DataGrid*>()) grid->setRowChangeDelay(0);
        return window->activeScreen();
    }
    QWidget* screen() const { return window->activeScreen(); }

    template <class T = QWidget>
    T* find(const QString& name) const {
        T* w = screen() ? screen()->findChild<T*>(name) : nullptr;
        if (!w) ADD_FAILURE() << "no control " << name.toStdString();
        return w;
    }
    // Types into an entry field as the clerk does: focus, the text, then leaving it.
    void type(const QString& name, const QString& text) {
        auto* edit = find<QLineEdit>(name);
        if (!edit) return;
        edit->setFocus();
        edit->selectAll();
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClick(edit, c.toLatin1());
            } else {  // Hangul arrives from the input method, a finished syllable at a time
                QInputMethodEvent commit;
                commit.setCommitString(QString(c));
                QApplication::sendEvent(edit, &commit);
            }
        }
        edit->clearFocus();
        QCoreApplication::processEvents();
    }
    void choose(const QString& name, int index) {
        if (auto* combo = find<QComboBox>(name)) combo->setCurrentIndex(index);
        QCoreApplication::processEvents();
    }
    void press(const QString& name) {
        if (auto* button = find<QAbstractButton>(name)) button->click();
        QCoreApplication::processEvents();
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : screen();
        QTest::keyClick(target, Qt::Key(key), modifiers);
        QCoreApplication::processEvents();
    }

    // A grid of the screen, and the clerk's work in it.
    DataGrid* grid(const QString& name) const { return find<DataGrid>(name); }
    // The first row whose cell of the column reads text (-1 and a failure when none does).
    int rowOf(const QString& gridName, const QString& field, const QString& text) const {
        if (DataGrid* g = grid(gridName))
            for (int r = 0; r < g->rowCount(); ++r)
                if (g->cellText(r, field) == text) return r;
        ADD_FAILURE() << "no row " << field.toStdString() << "=" << text.toStdString() << " in " << gridName.toStdString();
        return -1;
    }
    // The first row whose cells read all the texts given by column.
    int rowWhere(const QString& gridName, const QList<std::pair<QString, QString>>& cells) const {
        if (DataGrid* g = grid(gridName))
            for (int r = 0; r < g->rowCount(); ++r) {
                bool all = true;
                for (const auto& [field, text] : cells) all = all && g->cellText(r, field) == text;
                if (all) return r;
            }
        ADD_FAILURE() << "no such row in " << gridName.toStdString();
        return -1;
    }
    void pick(const QString& gridName, int row) {
        if (DataGrid* g = grid(gridName)) g->setCurrentRow(row);
        QCoreApplication::processEvents();
    }
    // Types a value into a cell and leaves the row, as the clerk does.
    void editCell(const QString& gridName, int row, const QString& field, const QVariant& value) {
        DataGrid* g = grid(gridName);
        if (!g || row < 0) return;
        const int column = g->columnIndex(field);
        g->setCurrentCell(row, column);
        QCoreApplication::processEvents();  // the screen follows the new current row first
        // A shown grid opens its cell editor on the current cell: the clerk types into it.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (editor && g->isAncestorOf(editor))
            editor->setText(value.toString());
        else
            g->model()->setData(g->model()->indexOf(row, column), value, Qt::EditRole);
        g->post();
        QCoreApplication::processEvents();
    }
    // Chooses the item of a combo box that starts with text.
    void chooseText(const QString& name, const QString& text) {
        auto* combo = find<QComboBox>(name);
        if (!combo) return;
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).startsWith(text)) {
                combo->setCurrentIndex(i);
                QCoreApplication::processEvents();
                return;
            }
        ADD_FAILURE() << "no item " << text.toStdString() << " in " << name.toStdString();
    }
    // The screen as its own class, for what a clerk reaches by mouse but no control names.
    template <class T>
    T* as() const { return dynamic_cast<T*>(screen()); }
    // A row the test stages before the clerk's work (not part of what the save is judged by).
    void stage(const QString& sql) { exec(sql); }

    // The database as it stands now: saved() reports what changed since.
    void mark() { m_before = std::make_unique<DatabaseSnapshot>(db()); }
    DatabaseDiff saved() const {
        if (!m_before) {
            ADD_FAILURE() << "mark() was not called";
            return {};
        }
        return m_before->changes();
    }

    // The grids of the screens open() opens keep their real row-change delay: the screen hears of
    // a new current row only when the cursor has rested there, as it does for the clerk.
    bool keepRowChangeDelay = false;
    ScriptedMessages messages;
    std::function<int(QDialog*)> dialogs;                                // answers a modal window
    std::function<QString(const QString&, const QString&)> files;     // answers a file dialog
    ShellEnvironment env;
    std::unique_ptr<TfrmJ0Main> window;

private:
    std::unique_ptr<DatabaseSnapshot> m_before;
};

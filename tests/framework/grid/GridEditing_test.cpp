/*
 * Drives a shown grid with simulated keys and clicks and checks what becomes of the cells, the row
 * states and the signals. The tests run on EditGrid, which builds its three rows afresh for each
 * test, so nothing carries over between them. Most edits go through type(), which has openEditor()
 * make a cell current and open it, and editor() find the live widget. A changed row stays in
 * editing until post() is called or another row becomes current, and the expectations depend on
 * that order.
 */
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedMessages.h"
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A shown grid with an editable code, a read-only name and an editable whole-number quantity,
// three loaded rows.
struct EditGrid : testing::Test {
    EditGrid() {
        grid.addColumn(QStringLiteral("CODE"), QStringLiteral("코드"));
        grid.addColumn(GridColumn(QStringLiteral("NAME"), QStringLiteral("이름")).lock());
        grid.addColumn(GridColumn(QStringLiteral("QTY"), QStringLiteral("수량")).type(GridDataType::Long));
        // Row i - 1 holds Ci, Ni and the number i, so row 1 reads C2, N2, 2; later expectations
        // count on these values.
        for (int i = 1; i <= 3; ++i) grid.appendRow({QStringLiteral("C%1").arg(i), QStringLiteral("N%1").arg(i), i});
        grid.resize(400, 300);
        // Without this editor() would find nothing, since a child widget counts as visible only
        // when its window is shown.
        grid.show();
        grid.setCurrentCell(0, 0);
    }

    template <typename Editor = QLineEdit>
    Editor* editor() {
        // The view's editors are children of its viewport. Qt deletes a closed editor later, from
        // the event loop, so a hidden one may still be in the list and must be passed over. The
        // search goes down all levels, so a line edit inside another editor widget is found too.
        for (Editor* e : grid.view()->viewport()->findChildren<Editor*>())
            if (e->isVisible()) return e;
        return nullptr;
    }

    template <typename Editor = QLineEdit>
    Editor* openEditor(int row, int column) {
        grid.setCurrentCell(row, column);
        // Making the cell current may have opened its editor already, as with
        // setAlwaysShowEditor(true). Asking for QWidget finds an editor of any class, so edit() is
        // called only when none is open.
        if (!editor<QWidget>()) grid.view()->edit(grid.view()->currentIndex());
        // Null when no editor opened or when the open one is not an Editor, so callers check
        // before using it.
        return editor<Editor>();
    }

    // ASSERT_NE needs a function returning void, and its failure leaves only this helper: the
    // calling test goes on.
    void type(int row, int column, const QString& text) {
        QLineEdit* e = openEditor(row, column);
        ASSERT_NE(e, nullptr);
        // The typed text must replace the old one: X1 typed into C1 gives X1.
        e->selectAll();
        QTest::keyClicks(e, text);
        // Return stores the text and also moves to the next editable cell, so after type(0, 0,
        // ...) the current column is 2, still in the same row.
        QTest::keyClick(e, Qt::Key_Return);
    }

    DataGrid grid;
};

}  // namespace

TEST_F(EditGrid, PostingSetsTheRowStateAndReportsIt) {
    QSignalSpy posted(&grid, &DataGrid::rowPosted);
    QSignalSpy changed(&grid, &DataGrid::valueChanged);
    grid.setRowState(2, RowState::Updated);

    type(0, 0, QStringLiteral("X1"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(grid.isEditing());
    EXPECT_EQ(grid.rowState(0), RowState::None);  // not posted while the row is current
    grid.setCurrentRow(1);                         // leaving the row posts it
    EXPECT_EQ(grid.rowState(0), RowState::Updated);
    ASSERT_EQ(posted.count(), 1);
    // The signal carries the row and whether it was a new one: false here, true for the added row
    // below.
    EXPECT_EQ(posted[0], (QList<QVariant>{0, false}));
    EXPECT_EQ(grid.cellText(0, 0), QStringLiteral("X1"));

    // Row 1 is left here without a change and so keeps the state None. Column 2 of the last row is
    // the last cell, where Return stays, so the row has to be posted by hand.
    type(2, 2, QStringLiteral("7"));
    grid.post();
    EXPECT_EQ(grid.rowState(2), RowState::Updated);
    EXPECT_EQ(grid.rowState(1), RowState::None);

    const int added = grid.newRow();
    EXPECT_EQ(added, 3);
    type(added, 0, QStringLiteral("NEW"));
    grid.post();
    EXPECT_EQ(grid.rowState(added), RowState::Inserted);
    EXPECT_EQ(posted.last(), (QList<QVariant>{added, true}));
    type(added, 2, QStringLiteral("2.5"));  // a later change of an inserted row keeps it inserted
    grid.post();
    EXPECT_EQ(grid.rowState(added), RowState::Inserted);
    EXPECT_EQ(grid.cellValue(added, 2), QVariant(qint64(3)));  // the number editor rounds
}

// A new row nobody typed into vanishes both when the cursor leaves it and on post(), without a
// rowPosted signal.
TEST_F(EditGrid, UntouchedNewRowIsDroppedAndEscapeGivesUpChanges) {
    QSignalSpy posted(&grid, &DataGrid::rowPosted);
    grid.newRow();
    EXPECT_EQ(grid.rowCount(), 4);
    grid.setCurrentRow(0);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(posted.count(), 0);

    // The new row pushes C2 down to row 2; once it is dropped C2 is back at row 1.
    grid.newRow(1);  // before the second row
    EXPECT_EQ(grid.currentRow(), 1);
    grid.post();
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.cellText(1, 0), QStringLiteral("C2"));

    type(1, 0, QStringLiteral("CHANGED"));
    // type() has already stored CHANGED in the cell and closed the editor, so this Escape goes to
    // the view and takes back the whole row's changes, not just a text being typed.
    QTest::keyClick(grid.view(), Qt::Key_Escape);
    EXPECT_EQ(grid.cellText(1, 0), QStringLiteral("C2"));
    EXPECT_FALSE(grid.isEditing());
    EXPECT_EQ(posted.count(), 0);
}

TEST_F(EditGrid, BeforePostMayFillCellsOfTheRow) {
    // The handler runs as part of post(), and what it writes ends up in the posted row. It fills
    // only an empty quantity, so one that was typed would stay.
    QObject::connect(&grid, &DataGrid::beforePost, &grid, [this](int row) {
        if (grid.cellText(row, 2).isEmpty()) grid.setCell(row, 2, 0);
    });
    const int row = grid.newRow();
    type(row, 0, QStringLiteral("Z"));
    grid.post();
    EXPECT_EQ(grid.cellValue(row, 2), QVariant(qint64(0)));
}

TEST_F(EditGrid, EnterMovesToTheNextEditableCellSkippingReadOnlyColumns) {
    type(0, 0, QStringLiteral("A"));
    EXPECT_EQ(grid.currentRow(), 0);
    EXPECT_EQ(grid.currentColumn(), 2);  // past the read-only name
    QTest::keyClick(grid.view(), Qt::Key_Return);
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.currentColumn(), 0);
    grid.setCurrentCell(2, 2);
    QTest::keyClick(grid.view(), Qt::Key_Return);  // the last cell: stays
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.currentColumn(), 2);
    // Enter moving on to row 1 posted row 0; no post() was called.
    EXPECT_EQ(grid.rowState(0), RowState::Updated);
}

TEST_F(EditGrid, CtrlDeleteAsksAndBeforeDeleteMayRefuse) {
    ScriptedMessages messages;
    bool refuse = true;
    QList<int> asked;
    // The handler answers through the pointer. It reads refuse by reference, so changing the
    // variable later changes the next answer.
    QObject::connect(&grid, &DataGrid::beforeDelete, &grid, [&](int row, bool* allow) {
        asked.append(row);
        *allow = !refuse;
    });
    grid.setCurrentRow(1);
    // One answer for each Ctrl+Delete, taken in order: No, Yes, Yes.
    messages.answer({false, true, true});
    QTest::keyClick(grid.view(), Qt::Key_Delete, Qt::ControlModifier);  // No
    EXPECT_TRUE(asked.isEmpty());
    QTest::keyClick(grid.view(), Qt::Key_Delete, Qt::ControlModifier);  // Yes, refused
    EXPECT_EQ(grid.rowCount(), 3);
    refuse = false;
    QTest::keyClick(grid.view(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(grid.rowCount(), 2);
    // Only two entries for three questions: the user is asked first, and beforeDelete follows only
    // after a Yes.
    EXPECT_EQ(asked, (QList<int>{1, 1}));
    EXPECT_EQ(messages.questions(), QStringList(3, DataGrid::deleteQuestion()));
    EXPECT_EQ(grid.cellText(1, 0), QStringLiteral("C3"));

    // Deleting by code asks nothing; a new row not yet posted just goes.
    EXPECT_TRUE(grid.deleteRow(0));
    grid.newRow();
    EXPECT_TRUE(grid.deleteRow(grid.currentRow()));
    // deleteRow(0) skips the question but still sends beforeDelete, which adds the 0; the unposted
    // row adds nothing.
    EXPECT_EQ(asked, (QList<int>{1, 1, 0}));
    EXPECT_EQ(grid.rowCount(), 1);
}

TEST_F(EditGrid, ComboAndPickListEditorsStoreTheChosenValue) {
    const int combo = grid.addColumn(GridColumn(QStringLiteral("PAY"), QStringLiteral("결제"))
                                         .combo({QStringLiteral("110 : 현금"), QStringLiteral("120 : 카드")}));
    const int pick = grid.addColumn(GridColumn(QStringLiteral("KIND"), QStringLiteral("구분"))
                                        .pickList({QStringLiteral("대인"), QStringLiteral("소인")},
                                                  {QStringLiteral("1"), QStringLiteral("2")}));
    auto* box = openEditor<QComboBox>(0, combo);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isEditable());
    box->setCurrentIndex(1);
    QTest::keyClick(box, Qt::Key_Return);
    // A combo cell stores the whole text of the item, code and name together.
    EXPECT_EQ(grid.cellText(0, combo), QStringLiteral("120 : 카드"));

    box = openEditor<QComboBox>(0, pick);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isEditable());
    box->setCurrentIndex(1);
    QTest::keyClick(box, Qt::Key_Return);
    // A pick list pairs its two lists by position: index 1 is 소인 with the code 2. The cell holds
    // the code and shows the text.
    EXPECT_EQ(grid.cellText(0, pick), QStringLiteral("2"));
    EXPECT_EQ(grid.shownText(0, pick), QStringLiteral("소인"));

    auto* number = openEditor<NumberEdit>(1, 2);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->value(), 2);
}

TEST_F(EditGrid, CheckBoxTogglesByClickAndSpaceUnlessReadOnly) {
    const int check = grid.addColumn(GridColumn(QStringLiteral("USE_YN"), QStringLiteral("사용")).checkBox(QStringLiteral("Y"), QStringLiteral("N")));
    grid.setCell(0, check, QStringLiteral("N"));
    grid.setCurrentCell(0, check);
    QTest::keyClick(grid.view(), Qt::Key_Space);
    EXPECT_EQ(grid.cellText(0, check), QStringLiteral("Y"));

    // visualRect() answers in viewport coordinates, so the click has to be sent to the viewport
    // and not to the view.
    const QRect cell = grid.view()->visualRect(grid.view()->currentIndex());
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(grid.cellText(0, check), QStringLiteral("N"));

    grid.setReadOnly(true);
    QTest::keyClick(grid.view(), Qt::Key_Space);
    EXPECT_EQ(grid.cellText(0, check), QStringLiteral("N"));
}

TEST_F(EditGrid, KeysAreReportedAndCanBeSwallowed) {
    QList<int> down;
    QList<int> up;
    // The key comes as a pointer so that a handler can change it; setting it to 0 swallows the
    // key. It is recorded first, otherwise the list would hold the 0.
    QObject::connect(&grid, &DataGrid::keyDown, &grid, [&](int* key, Qt::KeyboardModifiers mods) {
        down.append(*key);
        if (*key == Qt::Key_Down && mods == Qt::ControlModifier) *key = 0;
    });
    QObject::connect(&grid, &DataGrid::keyUp, &grid, [&](int* key, Qt::KeyboardModifiers) { up.append(*key); });
    // QTest sends the modifier as keys of its own: Ctrl down, Down down, Down up, Ctrl up. That
    // gives the order in the two lists below, and the release of the swallowed key is reported as
    // well.
    QTest::keyClick(grid.view(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(grid.currentRow(), 0);  // swallowed
    QTest::keyClick(grid.view(), Qt::Key_Down);
    EXPECT_EQ(grid.currentRow(), 1);
    // Ctrl itself is reported too: releasing it is how a block of Ctrl keys ends.
    EXPECT_EQ(down, (QList<int>{Qt::Key_Control, Qt::Key_Down, Qt::Key_Down}));
    EXPECT_EQ(up, (QList<int>{Qt::Key_Down, Qt::Key_Control, Qt::Key_Down}));

    // Keys typed into an open editor are the grid's keys too; Down there moves the row.
    QLineEdit* e = openEditor(1, 0);
    ASSERT_NE(e, nullptr);
    QTest::keyClick(e, Qt::Key_Down);
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(down.size(), 4);
    QTest::keyClick(grid.view(), Qt::Key_Down);  // Down on the last row starts a new one
    EXPECT_EQ(grid.rowCount(), 4);
}

TEST_F(EditGrid, AlwaysShownEditorFollowsTheCurrentCellWhileTheGridHasTheFocus) {
    grid.setAlwaysShowEditor(true);
    grid.activateWindow();
    // The editor shows by itself only while the grid has the focus, and a widget gets the focus
    // only in an active window, so the test must wait for that first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    grid.setFocus();
    QLineEdit* e = editor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->text(), QStringLiteral("C1"));
    QTest::keyClicks(e, QStringLiteral("9"));  // the cell's text is selected: typing replaces it
    QTest::keyClick(e, Qt::Key_Tab);
    EXPECT_EQ(grid.currentColumn(), 2);  // Tab skips the read-only name as Enter does
    auto* number = editor<NumberEdit>();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(grid.cellText(0, 0), QStringLiteral("9"));

    grid.setReadOnly(true);  // a read-only grid shows no editor
    // Moving to another row would bring up an editor there if the grid were not read-only.
    grid.setCurrentRow(1);
    EXPECT_EQ(editor<QWidget>(), nullptr);
}

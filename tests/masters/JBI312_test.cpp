/*
 * Tests a screen that lists ski menu prices in a grid and lets them be changed in place, in
 * dialogs or through a list laid over a cell. The search conditions live in labels, which the
 * condition dialog and the creation dialog write back. Every kind of edit sets a row's CHANGED
 * cell to "1"; the save writes only such rows, and closing asks about them. Dialogs are played by
 * a hook that must be installed before the click that opens them, with dialogParams carrying the
 * values in. Tests that use the mouse or an editor first show the window.
 */
#include "framework/grid/DataGrid.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/NumberEdit.h"
#include "masters/JBI312.h"
#include "masters/JZH016.h"
#include "masters/JZH017.h"
#include "masters/JZH018.h"
#include "masters/JZH021.h"
#include "tests/masters/SkiFixture.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <memory>

namespace {

// Returns the texts in list order, so a comparison also checks the order of the choices.
QStringList itemsOf(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i) out.append(combo->itemText(i));
    return out;
}

}  // namespace

class JBI312 : public SkiTest {
protected:
    void SetUpDb() override {
        SkiTest::SetUpDb();
        screen.reset(createForm<TfrmJBI312>());
    }
    void TearDown() override {
        // Destroyed before the base class cleans up. A test that released the form leaves a null
        // pointer, and reset() then does nothing.
        screen.reset();
        SkiTest::TearDown();
    }
    // The condition labels as the condition dialog leaves them, then the search.
    void search(const char* outlet, const char* use = "사용(Y)", const char* menu = "") {
        // The conditions without a parameter are switched off on each call, so nothing from an
        // earlier search narrows this one.
        for (QLabel* label : {screen->lblTicket, screen->lblDaeso, screen->lblSeason, screen->lblHoliday})
            label->setText(u"[사용안함]"_s);
        // The conditions contain Korean text, so they are decoded as UTF-8; the plain ASCII field
        // names below can do with QLatin1String.
        screen->lblUpjang->setText(QString::fromUtf8(outlet));
        screen->lblUse->setText(QString::fromUtf8(use));
        screen->lblMenu->setText(QString::fromUtf8(menu));
        screen->SearchSkiMenuGrid();
    }
    QString cell(int row, const char* field) const { return screen->rgrGrid->cellText(row, QLatin1String(field)); }
    int column(const char* field) const { return screen->rgrGrid->columnIndex(QLatin1String(field)); }
    // The list editor of a cell, opened as a click on it would.
    template <class Editor>
    Editor* openEditor(int row, const char* field) {
        // Qt deletes closed editors later, from the event loop; without this pause findChildren()
        // could still come upon an old one.
        settle();  // editors closed before are gone
        screen->rgrGrid->setCurrentCell(row, column(field));
        screen->rgrGrid->view()->edit(screen->rgrGrid->view()->currentIndex());
        // Editors are children of the viewport. The window must be shown, because in a hidden
        // window no child counts as visible and the result would be nullptr.
        for (Editor* editor : screen->rgrGrid->view()->viewport()->findChildren<Editor*>())
            if (editor->isVisible()) return editor;
        return nullptr;
    }

    std::unique_ptr<TfrmJBI312> screen;
};

// The condition dialog starts on the conditions shown and hands its choices back.
TEST_P(JBI312, ConditionsGoToTheDialogAndComeBack) {
    // Saving opens up only once a search has found rows, as the last checks of this test show.
    EXPECT_FALSE(screen->bbtSave->isEnabled());
    screen->lblUpjang->setText(u"리프트(5001)"_s);
    screen->lblUse->setText(u"사용(Y)"_s);
    // Counts the openings: the expectations inside the hook prove nothing if the hook never runs.
    int opened = 0;
    Modal::setExecHook([&](QDialog* window) {
        auto* dialog = qobject_cast<TfrmJZH016*>(window);
        if (!dialog) return 0;
        ++opened;
        // Entry 0 carries the outlet and entry 5 the in-use condition, each with exactly the text
        // of its label.
        EXPECT_EQ(dialogParams[0], u"리프트(5001)"_s);
        EXPECT_EQ(dialogParams[5], u"사용(Y)"_s);
        EXPECT_EQ(itemsOf(dialog->cbxUpjang), (QStringList{u"리프트(5001)"_s, u"렌탈(5002)"_s, u"약국(5069)"_s, u"[사용안함]"_s}));
        EXPECT_EQ(dialog->cbxUpjang->currentText(), u"리프트(5001)"_s);
        EXPECT_EQ(itemsOf(dialog->cbxTicket), (QStringList{u"주간권(01)"_s, u"야간권(02)"_s, u"[사용안함]"_s}));
        // The menus of the outlet under the first item of every other list.
        EXPECT_EQ(itemsOf(dialog->cbxMenu), (QStringList{u"주간권 대인"_s, u"[사용안함]"_s}));
        // Season and holiday class are switched off so that all four prices of the menu, two
        // seasons by two holiday classes, are counted below.
        dialog->cbxSeason->setCurrentText(u"[사용안함]"_s);
        dialog->cbxHoliday->setCurrentText(u"[사용안함]"_s);
        dialog->cbxUpjang->setCurrentText(u"렌탈(5002)"_s);
        // The handler refills the menu list for the outlet just set; it is called directly after
        // each change made from code.
        dialog->cbxUpjangChange();
        EXPECT_EQ(itemsOf(dialog->cbxMenu), (QStringList{u"렌탈 세트"_s, u"[사용안함]"_s}));
        dialog->cbxUpjang->setCurrentText(u"약국(5069)"_s);
        dialog->cbxUpjangChange();
        EXPECT_EQ(itemsOf(dialog->cbxMenu), QStringList{u"[조건없음]"_s}) << "an outlet without menus";
        // Back to the first outlet, so that its menu is the one selected when the dialog is
        // accepted; that name is expected in lblMenu.
        dialog->cbxUpjang->setCurrentText(u"리프트(5001)"_s);
        dialog->cbxUpjangChange();
        return int(QDialog::Accepted);
    });
    screen->sbtCondition->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(QStringList({screen->lblUpjang->text(), screen->lblTicket->text(), screen->lblDaeso->text(),
                           screen->lblSeason->text(), screen->lblHoliday->text(), screen->lblUse->text(), screen->lblMenu->text()}),
              QStringList({u"리프트(5001)"_s, u"주간권(01)"_s, u"대인(1)"_s, u"[사용안함]"_s, u"[사용안함]"_s, u"사용(Y)"_s,
                           u"주간권 대인"_s}));
    // Accepting the dialog searches at once: the count is there without another click.
    EXPECT_EQ(screen->lblCount->text(), u"4"_s);
    EXPECT_TRUE(screen->bbtSave->isEnabled());
    EXPECT_TRUE(screen->skiMenuGridLoaded());
}

TEST_P(JBI312, SearchTakesTheConditionLabels) {
    const struct {
        const char* outlet;
        const char* use;
        const char* menu;
        int rows;
    } cases[] = {
        {"[사용안함]", "사용(Y)", "", 5},              // every visible ski outlet in use
        {"리프트(5001)", "사용안함(N)", "", 0},        // only menus in use are listed
        {"리프트(5001)", "사용(Y)", "[조건없음]", 4},  // no menu condition
        {"리프트(5001)", "사용(Y)", "주간", 4},         // names beginning with the text
        {"리프트(5001)", "사용(Y)", "주간%", 0},        // "%" stands for itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        // Cleared for each case, because an empty result must give exactly one message and a
        // result with rows none.
        messages.clear();
        search(c.outlet, c.use, c.menu);
        // Without an outlet condition the five rows are the four of 5001 and one of 5002.
        EXPECT_EQ(screen->rgrGrid->rowCount(), c.rows);
        EXPECT_EQ(screen->lblCount->text(), QString::number(c.rows));
        EXPECT_EQ(screen->skiMenuGridLoaded(), c.rows > 0);
        EXPECT_EQ(messages.infos().size(), c.rows > 0 ? 0 : 1);
    }
    search("리프트(5001)");
    EXPECT_EQ(QStringList({cell(0, "MENU_CODE"), cell(0, "DAESO_NAME"), cell(0, "TICKET_KIND_NAME"), cell(0, "MENU_ITEM1_NAME"),
                           cell(0, "MENU_ITEM2_NAME"), cell(0, "UNIT_AMT"), cell(0, "TICKET_TYPE_NAME"), cell(0, "TYPE_NAME_1"),
                           cell(0, "TYPE_NAME_2")}),
              QStringList({u"50000001"_s, u"대인"_s, u"주간권"_s, u"정상"_s, u"주중"_s, u"72000"_s, u"리프트권"_s, u"리프트"_s,
                           u"주간"_s}));
}

// Only the code and menu cells open the details; the dialog starts on the row's values.
TEST_P(JBI312, DetailDialogChangesAndMarksTheRow) {
    search("리프트(5001)");
    int opened = 0;
    Modal::setExecHook([&](QDialog* window) {
        auto* dialog = qobject_cast<TfrmJZH017*>(window);
        if (!dialog) return 0;
        ++opened;
        // Copies entries 0 to 4 of dialogParams: tax, menu class, tax method, discount and use,
        // each as name and code in brackets.
        EXPECT_EQ(QStringList(dialogParams, dialogParams + 5),
                  QStringList({u"과세(Y)"_s, u"리프트권(06)"_s, u"일반과세(1)"_s, u"할인가능(Y)"_s, u"사용(Y)"_s}));
        EXPECT_EQ(dialog->cbxMenuGubun->currentText(), u"리프트권(06)"_s);
        EXPECT_EQ(dialog->edtEngName->text(), u"Day Pass"_s);
        EXPECT_EQ(dialog->lblDcCalcu->text(), u"100원 반올림"_s);
        // Filling the fields when the dialog opens must not count as a change.
        EXPECT_FALSE(dialog->isChanged());
        dialog->edtEngName->setText(u"Morning"_s);
        // The second choice of both lists stands for N, which is what the row holds afterwards.
        dialog->cbxUseYn->setCurrentIndex(1);
        dialog->cbxTaxYn->setCurrentIndex(1);
        return int(QDialog::Accepted);
    });
    // The handler is called with row and column directly. The price and season cells must leave
    // the counter at 0 before the menu name raises it to 1.
    screen->rgrGridDblClick(1, column("UNIT_AMT"));
    screen->rgrGridDblClick(1, column("MENU_ITEM1_NAME"));
    EXPECT_EQ(opened, 0);
    screen->rgrGridDblClick(1, column("MENU_NAME"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(QStringList({cell(1, "MENU_ENG_NAME"), cell(1, "USE_YN"), cell(1, "TAX_YN"), cell(1, "MENU_GUBUN_CODE"),
                           cell(1, "CHANGED")}),
              QStringList({u"Morning"_s, u"N"_s, u"N"_s, u"06"_s, u"1"_s}));
    // Only the edited row is marked; a mark on its neighbour would have it saved too.
    EXPECT_TRUE(cell(0, "CHANGED").isEmpty());
}

// A click on an adult/child, ticket kind, ticket layout or type cell lays the one list over it:
// a child of the grid's cells, at the column's fixed left edge in the grid (250, 325, 630, 730,
// 810, 890), on the row's band of 22 pixels, as wide as the column; it lists the column's names
// (the types of the conditions' outlet, the middle and small ones under the row's parent type)
// and shows the cell's name.
TEST_P(JBI312, CellListIsLaidOverTheClickedCell) {
    search("리프트(5001)");
    screen->show();
    // Row positions, column widths and mouse clicks are only dependable once the window has been
    // laid out and exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    QTableView* view = screen->rgrGrid->view();
    // The fixed left edges count from the grid, while clicks and the list's geometry count from
    // the viewport. The offset converts between them: 250 in the grid is 250 - origin.x() in the
    // viewport.
    const QPoint origin = view->viewport()->mapTo(screen->rgrGrid, QPoint(0, 0));
    QComboBox* list = screen->cbxTemp;
    EXPECT_EQ(list->parentWidget(), view->viewport());
    // cbxCode stays hidden and holds the codes in the same order as the names in cbxTemp, so one
    // index serves both.
    EXPECT_TRUE(screen->cbxCode->isHidden());

    const struct {
        const char* field;
        int left;
        int row;
        QStringList items;
        const char* shown;
        QStringList codes;
    } cases[] = {
        {"DAESO_NAME", 250, 0, {u"대인"_s, u"소인"_s}, "대인", {u"1"_s, u"2"_s}},
        {"TICKET_KIND_NAME", 325, 1, {u"주간권"_s, u"야간권"_s}, "주간권", {u"01"_s, u"02"_s}},
        {"TICKET_TYPE_NAME", 630, 3, {u"미발행"_s, u"리프트권"_s}, "리프트권", {u"00"_s, u"01"_s}},
        {"TYPE_NAME_1", 730, 0, {u"리프트"_s, u"곤돌라"_s}, "리프트", {u"21"_s, u"22"_s}},
        {"TYPE_NAME_2", 810, 2, {u"주간"_s, u"야간"_s}, "주간", {u"2101"_s, u"2102"_s}},
        {"TYPE_NAME_3", 890, 1, {u"대인권"_s}, "", {u"210101"_s}},  // the row has no small type
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // A click just right of the list's left edge lands in the column's cell.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          QPoint(c.left - origin.x() + 3, view->rowViewportPosition(c.row) + 3));
        EXPECT_EQ(screen->rgrGrid->currentColumn(), column(c.field));
        EXPECT_EQ(screen->rgrGrid->currentRow(), c.row);
        ASSERT_TRUE(list->isVisible());
        EXPECT_EQ(list->mapTo(screen->rgrGrid, QPoint(0, 0)).x(), c.left);
        // The view has its own column numbers, so a grid column goes through slotOf() before the
        // view is asked for its width.
        EXPECT_EQ(list->geometry(), QRect(c.left - origin.x(), view->rowViewportPosition(c.row),
                                          view->columnWidth(screen->rgrGrid->model()->slotOf(column(c.field))), 22));
        // Row 3 starts at 66 pixels, which also shows that the view has not scrolled away from its
        // first row.
        EXPECT_EQ(view->rowViewportPosition(c.row), 22 * c.row);
        EXPECT_EQ(itemsOf(list), c.items);
        EXPECT_EQ(itemsOf(screen->cbxCode), c.codes);
        EXPECT_EQ(list->currentText(), QString::fromUtf8(c.shown));
    }
    EXPECT_FALSE(screen->HasChangedRows()) << "showing a list changes nothing";

    // Season, holiday class, price and the other cells hide the list.
    for (const char* field : {"MENU_ITEM1_NAME", "MENU_ITEM2_NAME", "UNIT_AMT", "MENU_NAME"}) {
        SCOPED_TRACE(field);
        // The list is opened again for each field, so that every check starts from a visible list
        // and sees it disappear.
        const QModelIndex cellIndex = view->model()->index(1, screen->rgrGrid->model()->slotOf(column("TICKET_KIND_NAME")));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cellIndex).center());
        ASSERT_TRUE(list->isVisible());
        const QModelIndex other = view->model()->index(1, screen->rgrGrid->model()->slotOf(column(field)));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(other).center());
        EXPECT_EQ(screen->rgrGrid->currentColumn(), column(field));
        EXPECT_FALSE(list->isVisible());
    }
    EXPECT_EQ(screen->rgrGrid->column(column("TICKET_KIND_NAME")).readOnly, true) << "the price is the only cell typed in";
}

// A choice writes the name and its code into the row and marks it; a type's change leaves the
// lower levels as they are.
TEST_P(JBI312, ChosenCellValueMarksItsRow) {
    search("리프트(5001)");
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    QTableView* view = screen->rgrGrid->view();
    auto click = [&](int row, const char* field) {
        const QModelIndex index = view->model()->index(row, screen->rgrGrid->model()->slotOf(column(field)));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    };
    // Setting the index from code does not emit activated, which Qt sends only for a user's
    // choice, so the signal is emitted by hand.
    auto choose = [&](int index) {
        screen->cbxTemp->setCurrentIndex(index);
        emit screen->cbxTemp->activated(index);
    };
    click(1, "TICKET_KIND_NAME");
    choose(1);
    // The three cells are checked as one text: code 02, name 야간권 and mark 1.
    EXPECT_EQ(cell(1, "TICKET_KIND") + cell(1, "TICKET_KIND_NAME") + cell(1, "CHANGED"), u"02야간권1"_s);
    EXPECT_FALSE(screen->cbxTemp->isVisible());
    EXPECT_EQ(screen->cbxCode->currentText(), u"02"_s);

    click(2, "TYPE_NAME_1");
    choose(1);
    EXPECT_EQ(cell(2, "TYPE_CODE_1") + cell(2, "TYPE_NAME_1") + u'|' + cell(2, "TYPE_CODE_2") + cell(2, "TYPE_NAME_2"),
              u"22곤돌라|2101주간"_s);
    click(2, "TYPE_NAME_2");  // now the middle types under 22
    EXPECT_EQ(itemsOf(screen->cbxTemp), QStringList{u"왕복"_s});
    // The row still holds 2101, which is not among the types under 22, so nothing is selected
    // until a choice is made.
    EXPECT_EQ(screen->cbxTemp->currentIndex(), -1);
    choose(0);
    EXPECT_EQ(cell(2, "TYPE_CODE_2") + cell(2, "TYPE_NAME_2") + cell(2, "CHANGED"), u"2201왕복1"_s);
    EXPECT_TRUE(cell(0, "CHANGED").isEmpty());

    // The marked rows are what the save writes.
    messages.answer({true});
    screen->bbtSave->click();
    // Rows 1 and 2 of the grid are 1|2 and 2|1: the first gets ticket kind 02, the second the
    // types 22 and 2201, and the unmarked rows keep their values.
    EXPECT_EQ(rows(u"SELECT MENU_ITEM1, MENU_ITEM2, TICKET_KIND, TYPE_CODE_1, TYPE_CODE_2 FROM JB010MS "
                   "WHERE MENU_CODE = '50000001' ORDER BY MENU_ITEM1, MENU_ITEM2"_s),
              (QStringList{u"1|1|01|21|2101"_s, u"1|2|02|21|2101"_s, u"2|1|01|22|2201"_s, u"2|2|01|21|2101"_s}));
}

// The outlet condition "[사용안함]" lists every ski outlet, and the type lists are then empty.
TEST_P(JBI312, TypeListsAreEmptyWithoutAnOutletCondition) {
    search("[사용안함]");
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    QTableView* view = screen->rgrGrid->view();
    // The list still opens over the cell here; it is just empty, because types are looked up by
    // the outlet of the condition and not by that of the row.
    const QModelIndex index = view->model()->index(0, screen->rgrGrid->model()->slotOf(column("TYPE_NAME_1")));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    EXPECT_TRUE(screen->cbxTemp->isVisible());
    EXPECT_EQ(screen->cbxTemp->count(), 0);
}

// A price typed over in its cell marks the row, so that the save does not drop it.
TEST_P(JBI312, TypedPriceMarksItsRow) {
    search("리프트(5001)");
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    auto* price = openEditor<NumberEdit>(3, "UNIT_AMT");
    ASSERT_NE(price, nullptr);
    // Selecting everything makes the typed digits replace the old price instead of being added to
    // it.
    price->selectAll();
    QTest::keyClicks(price, u"66000"_s);
    // Enter commits the editor; only then do the price and the mark reach the row.
    QTest::keyClick(price, Qt::Key_Return);
    EXPECT_EQ(cell(3, "UNIT_AMT") + u'|' + cell(3, "CHANGED"), u"66000|1"_s);
    EXPECT_TRUE(cell(0, "CHANGED").isEmpty());
}

TEST_P(JBI312, SaveWritesTheMarkedRowsInOneTransaction) {
    search("리프트(5001)");
    // No reply is queued: without marks the save has to stop before its question.
    messages.answer({});
    screen->bbtSave->click();
    EXPECT_EQ(messages.infos(), QStringList{u"변경 사항이 없습니다. 저장 할 수 없습니다."_s});

    const int changed = TfrmJBI312::kChangedColumn;
    // setCell() does not mark a row, unlike typing in the cell, so the marks are set separately
    // here.
    screen->rgrGrid->setCell(0, u"UNIT_AMT"_s, 99000);
    screen->rgrGrid->setCell(0, changed, u"1"_s);
    screen->rgrGrid->setCell(1, u"UNIT_AMT"_s, 11111);  // not marked: not written
    screen->rgrGrid->setCell(2, changed, u"1"_s);
    // Row 0 comes before the refused row and would be written by then, so its old price of 72000
    // below shows that the whole save was undone.
    screen->rgrGrid->setCell(2, u"MENU_NAME"_s, QString());  // refused by the procedure
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    ASSERT_FALSE(messages.errors().isEmpty());
    EXPECT_EQ(messages.errors()[0], u"자료를 저장하지 못했습니다.\r\r에러내용:\r[메뉴 명] 는 필수 입력 항목입니다."_s);
    EXPECT_EQ(prices(u"5001"_s, u"50000001"_s).value(0), u"1|1|72000|주간권 대인"_s) << "rolled back";
    EXPECT_EQ(cell(0, "CHANGED"), u"1"_s) << "the marks stay";
    EXPECT_TRUE(screen->gauge->isHidden());

    screen->rgrGrid->setCell(2, u"MENU_NAME"_s, u"주간권 대인"_s);
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 수정하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    // Row 0 has the new price. Row 1 keeps 80000 and B002 although the grid held 11111, as it was
    // not marked. Row 2 keeps its price of 58000 but carries E001, because a marked row is written
    // even when its values are the old ones.
    EXPECT_EQ(rows(u"SELECT MENU_ITEM1, MENU_ITEM2, UNIT_AMT, U_EMP_NO FROM JB010MS WHERE MENU_CODE = '50000001' "
                   "ORDER BY MENU_ITEM1, MENU_ITEM2"_s),
              (QStringList{u"1|1|99000|E001"_s, u"1|2|80000|B002"_s, u"2|1|58000|E001"_s, u"2|2|64000|B002"_s}));
    EXPECT_TRUE(screen->gauge->isHidden());
    EXPECT_FALSE(screen->HasChangedRows()) << "searched again";
}

TEST_P(JBI312, DeleteRemovesTheCurrentRowAndClosingAsksAboutMarks) {
    search("리프트(5001)");
    screen->rgrGrid->setCurrentRow(3);
    messages.answer({true});
    screen->bbtDelete->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 삭제하시겠습니까?"_s, u"info: 자료를 정상적으로 삭제했습니다."_s}));
    EXPECT_EQ(prices(u"5001"_s, u"50000001"_s).size(), 3);
    // The count label follows the delete without a search made by the test.
    EXPECT_EQ(screen->lblCount->text(), u"3"_s);

    screen->rgrGrid->setCell(0, TfrmJBI312::kChangedColumn, u"1"_s);
    messages.clear();
    // Answering no keeps the screen open, and the steps below go on using it.
    messages.answer({false});
    screen->bbtClose->click();
    EXPECT_EQ(messages.questions(), QStringList{u"변경 사항이 있습니다. 종료하시겠습니까?"_s});

    // The empty result also takes the mark of row 0 away, which is why closing at the end asks
    // nothing.
    search("리프트(5001)", "사용안함(N)");  // nothing listed: nothing to delete
    messages.clear();
    screen->bbtDelete->click();
    EXPECT_EQ(messages.infos(), QStringList{u"삭제할 자료를 선택하십시오."_s});

    // The window frees itself when closed, so the unique_ptr has to give up ownership first or it
    // would delete the form a second time. The QPointer turns null when that happens.
    QPointer<TfrmJBI312> window = screen.release();
    window->show();
    window->bbtClose->click();
    // Gives the event loop time to carry out the deletion before the pointer is checked.
    QTest::qWait(20);
    EXPECT_TRUE(window.isNull()) << "closed and freed without a question";
    EXPECT_TRUE(messages.questions().isEmpty());
}

// 추  가 creates a menu in the creation dialog; the conditions become the new menu's.
TEST_P(JBI312, AddListsTheMenuJustCreated) {
    search("리프트(5001)");
    Modal::setExecHook([&](QDialog* window) {
        auto* dialog = qobject_cast<TfrmJZH018*>(window);
        if (!dialog) return 0;
        EXPECT_EQ(dialog->cbxUpjang->currentText(), u"리프트(5001)"_s);
        // Only name, short name, price and season are entered; the outlet comes from the screen's
        // condition, and the holiday class stays at its initial choice, 주중(1).
        dialog->edtMenuName->setText(u"오전권"_s);
        dialog->edtShortName->setText(u"오전"_s);
        dialog->edtUnitAmt->setValue(45000);
        dialog->cbxSeason->setCurrentIndex(1);
        // Queued inside the hook, because the dialog asks its own question while its save button
        // is being clicked.
        messages.answer({true});
        dialog->bbtSave->click();
        // Passes on what the dialog's save decided, so a save that fails does not look like an
        // accepted dialog.
        return dialog->result();
    });
    screen->bbtAdd->click();
    EXPECT_EQ(QStringList({screen->lblUpjang->text(), screen->lblSeason->text(), screen->lblHoliday->text(),
                           screen->lblUse->text(), screen->lblMenu->text()}),
              QStringList({u"리프트(5001)"_s, u"프리(2)"_s, u"주중(1)"_s, u"사용(Y)"_s, u"오전권"_s}));
    // One row only: the conditions taken over from the new menu leave out the four prices listed
    // before.
    ASSERT_EQ(screen->rgrGrid->rowCount(), 1);
    // The code follows on within the outlet: 50000003 is given although outlet 5002 already has a
    // menu of that number, whereas new rows on the JBI310 screen are numbered over all outlets.
    EXPECT_EQ(cell(0, "MENU_CODE") + u'|' + cell(0, "UNIT_AMT"), u"50000003|45000"_s);
}

// GoogleTest expands parameterized tests at start-up, so the test defined below this line belongs
// to the suite as well.
KAVO_DB_TEST_SUITE(JBI312);

// The search by name takes the name as typed: Enter on an empty name asks for one; blanks are
// part of the name (names beginning with them), so " 주간" finds nothing and "주간" finds the
// menu's rows.
TEST_P(JBI312, SearchByNameTakesTheNameAsTyped) {
    // The dialog is opened on its own here, so the entries it reads, outlet code and outlet text,
    // are set by hand after any leftovers are cleared.
    ClearDialogParams();
    dialogParams[0] = u"5001"_s;
    dialogParams[1] = u"리프트(5001)"_s;
    auto dialog = std::make_unique<TfrmJZH021>();
    dialog->ensureCreated();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    EXPECT_EQ(dialog->lblUpjang->text(), u"리프트(5001)"_s);
    const struct {
        const char* name;
        const char* message;  // nullptr: rows found
        int rows;
    } cases[] = {
        {"", "메뉴명을 입력하십시오!", 0},
        {" 주간", "검색 자료가 없습니다. 검색 조건을 확인하십시오.", 0},
        {"  ", "검색 자료가 없습니다. 검색 조건을 확인하십시오.", 0},
        {"주간", nullptr, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        // Emptied so that the row count belongs to this case alone, also when the search stops at
        // its message.
        dialog->rgrGrid->clearRows();
        dialog->edtSearchName->setText(QString::fromUtf8(c.name));
        // The search is started by Enter in the name field, so the field takes the focus before
        // the key is sent.
        dialog->edtSearchName->setFocus();
        QTest::keyClick(dialog->edtSearchName, Qt::Key_Return);
        EXPECT_EQ(messages.infos(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
        EXPECT_EQ(dialog->rgrGrid->rowCount(), c.rows);
    }
    EXPECT_TRUE(dialog->bbtOK->isEnabled());
}

/*
 * Drives the grid-editing base screens through keys, clicks and model edits, and checks the grid,
 * the change log and the message boxes. EditScreen is a template, so the same columns and header
 * fields can sit on different bases; editScreen() creates one, fills it with three numbered rows
 * and puts it in edit mode. From there a test shows the screen if it needs the focus, acts on it
 * and compares the result. ScriptedMessages supplies the answers to questions and records what was
 * asked.
 */
#include "framework/FocusColours.h"
#include "framework/Guard.h"
#include "framework/ZZI020.h"
#include "framework/ZZI080.h"
#include "framework/ZZI090.h"
#include <QClipboard>
#include "framework/grid/DataGrid.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/MaskEdit.h"
#include "framework/grid/NumberEdit.h"
#include "tests/framework/BaseTestScreens.h"
#include "tests/support/ScriptedMessages.h"
#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A grid-editing screen as a screen designs it: code, a read-only name, a quantity and an
// amount, three rows numbered as a load numbers them; header fields with look-up buttons and a
// date with its weekday label in panMaster. In edit mode.
template <class Base>
class EditScreen : public Base {
public:
    EditScreen() : Base(nullptr, u"frmJAI021"_s) {
        // Members of Base need this-> here, because Base depends on the template parameter and
        // plain names would not be looked up in it.
        DataGrid* g = this->rgrGrid;
        g->addColumn(GridColumn(u"CODE"_s, u"코드"_s, 60));
        g->addColumn(GridColumn(u"NAME"_s, u"이름"_s, 80).lock());
        g->addColumn(GridColumn(u"QTY"_s, u"수량"_s, 60).align(Qt::AlignRight).type(GridDataType::Long));
        g->addColumn(GridColumn(u"AMT"_s, u"금액"_s, 80).align(Qt::AlignRight).type(GridDataType::Float));

        auto* header = new QHBoxLayout(this->panMaster);
        // Partners share the name after the prefix. A test below expects F1 in an edt_ field to
        // click its sbt_ or bbt_ button, and med_sale_date to fill wlb_sale_date.
        edt_upjang_code = field<QLineEdit>(u"edt_upjang_code"_s, header);
        sbt_upjang_code = field<QToolButton>(u"sbt_upjang_code"_s, header);
        edt_pos_no = field<QLineEdit>(u"edt_pos_no"_s, header);
        bbt_pos_no = field<QPushButton>(u"bbt_pos_no"_s, header);
        med_sale_date = field<MaskEdit>(u"med_sale_date"_s, header);
        med_sale_date->setEditMask(u"yyyy-mm-dd"_s);
        // Gets no edit mask, unlike the date: a test below types a signed decimal into it.
        med_rate = field<MaskEdit>(u"med_rate"_s, header);
        wlb_sale_date = field<QLabel>(u"wlb_sale_date"_s, header);
        // A widget inside a hidden panel cannot receive the focus, which the key tests depend on.
        this->panMaster->show();
    }

    // Fills the grid as a finished load would. The RowID column has to exist before the rows,
    // because the last value of each row is its number.
    void numberRows() {
        DataGrid* g = this->rgrGrid;
        g->addRowIdColumn();
        g->appendRow({u"C1"_s, u"일"_s, 10, 1.5, 1});
        g->appendRow({u"C2"_s, u"이"_s, 20, 2.5, 2});
        g->appendRow({u"C3"_s, u"삼"_s, 30, 3.5, 3});
        // Updated is the state of a loaded row; a later edit is then logged as a change to an
        // existing row, not as a new one.
        for (int r = 0; r < 3; ++r) g->setRowState(r, RowState::Updated);
    }

    template <class W>
    W* field(const QString& name, QHBoxLayout* layout) {
        // The panel is the parent and so the owner; the layout merely places the widget.
        auto* w = new W(this->panMaster);
        w->setObjectName(name);
        layout->addWidget(w);
        return w;
    }

    QLineEdit* edt_upjang_code;
    QToolButton* sbt_upjang_code;
    QLineEdit* edt_pos_no;
    QPushButton* bbt_pos_no;
    MaskEdit* med_sale_date;
    MaskEdit* med_rate;
    QLabel* wlb_sale_date;
};

template <class Base>
std::unique_ptr<EditScreen<Base>> editScreen() {
    auto screen = std::make_unique<EditScreen<Base>>();
    // The columns already exist from the constructor when ensureCreated runs, and the rows are in
    // place before edit mode starts.
    screen->ensureCreated();
    screen->numberRows();
    screen->EnterEditMode();
    return screen;
}

// Sends one key event to whatever has the focus, as the keyboard does while Ctrl is held (a
// key with modifiers from QTest would press and release Ctrl around every key).
void key(bool press, Qt::Key k, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
    // Looked up for each event, since an earlier key may have moved the focus. A failed ASSERT
    // leaves this helper but not the calling test.
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, k, mods);
    QApplication::sendEvent(target, &event);
}

// Asks the screen's draw handler for the style of one cell and reads its selected flag, so the
// block can be checked without rendering pixels.
bool painted(GridEditScreen& screen, int row, int column) {
    GridCellStyle style;
    screen.GridDrawCell(screen.rgrGrid, row, column, style);
    return style.selected;
}

}  // namespace

TEST(BaseGridEdit, CtrlRightAndCtrlDownCopyTheBlockIntoTheNextRows) {
    auto screen = editScreen<TfrmZZI080>();
    DataGrid* grid = screen->rgrGrid;
    // Four values for five columns: the RowID cell stays empty, which is what makes this row
    // different.
    grid->appendRow({u"X"_s, u"없음"_s, 0, 0.0});  // a row of the screen's own, without a number
    ASSERT_TRUE(showActive(screen.get()));
    grid->setFocus();
    grid->setCurrentCell(0, 0);

    // Ctrl goes down once and stays down over all the arrow keys, because its release ends the
    // block. Two steps right from column 0 select columns 0 to 2 of the first row; each step down
    // then copies them one row further.
    key(true, Qt::Key_Control);
    key(true, Qt::Key_Right);  // block from the code...
    key(false, Qt::Key_Right);
    key(true, Qt::Key_Right);
    key(false, Qt::Key_Right);  // ...to the quantity
    EXPECT_EQ(grid->currentColumn(), 2);
    key(true, Qt::Key_Down);
    key(false, Qt::Key_Down);
    key(true, Qt::Key_Down);
    key(false, Qt::Key_Down);
    // The block now spans rows 0 to 2 and columns 0 to 2. Column 3 and the not yet reached row 3
    // lie outside it.
    EXPECT_TRUE(painted(*screen, 2, 0));
    EXPECT_TRUE(painted(*screen, 1, 2));
    EXPECT_FALSE(painted(*screen, 1, 3));
    EXPECT_FALSE(painted(*screen, 3, 0));
    key(true, Qt::Key_Down);  // onto the row without a number
    key(false, Qt::Key_Down);
    // The release of Ctrl itself is sent without the modifier, as the key is no longer held at
    // that point.
    key(false, Qt::Key_Control, Qt::NoModifier);
    EXPECT_FALSE(painted(*screen, 1, 0)) << "releasing Ctrl ends the block";

    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(grid->cellText(r, u"CODE"_s), u"C1"_s);
        EXPECT_EQ(grid->cellText(r, u"QTY"_s), u"10"_s);
    }
    EXPECT_EQ(grid->cellText(2, u"NAME"_s), u"삼"_s) << "read-only columns are left alone";
    EXPECT_EQ(grid->cellText(2, u"AMT"_s), u"3.5"_s) << "outside the block";
    EXPECT_EQ(grid->cellText(3, u"CODE"_s), u"X"_s) << "no number: nothing copied";
    EXPECT_EQ(grid->cellText(3, u"QTY"_s), u"0"_s);
    // One entry per numbered row that received a copy. Row numbers start at 1, so grid row 1 is
    // logged as rowId 2.
    ASSERT_EQ(screen->changeLog.rowCount(), 2);
    EXPECT_EQ(screen->changeLog.row(0).rowId, 2);
    // The logged cells mix copied and kept values: code and quantity come from the first row, the
    // locked name is the row's own.
    EXPECT_EQ(screen->changeLog.row(1).cells.mid(0, 3), (QStringList{u"C1"_s, u"삼"_s, u"10"_s}));
    EXPECT_EQ(screen->changeLog.row(1).state, RowState::Updated);
    EXPECT_TRUE(screen->isModified());
}

TEST(BaseGridEdit, TitleClickSortsAscendingFirstThenAlternates) {
    auto screen = editScreen<TfrmZZI080>();
    DataGrid* grid = screen->rgrGrid;
    // Quantities are now 10, 5 and 30. As numbers they sort 5, 10, 30, giving C2, C1, C3; as text
    // "5" would come last.
    grid->setCell(1, u"QTY"_s, 5);
    ASSERT_TRUE(showActive(screen.get()));
    QHeaderView* header = grid->view()->horizontalHeader();
    auto clickTitle = [&](int slot) {
        // Clicks go to the header's viewport, 5 pixels right of the column's left edge and at half
        // height.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(slot) + 5, header->height() / 2));
    };
    auto codes = [&] { return QStringList{grid->cellText(0, 0), grid->cellText(1, 0), grid->cellText(2, 0)}; };

    clickTitle(2);
    EXPECT_EQ(codes(), (QStringList{u"C2"_s, u"C1"_s, u"C3"_s}));
    clickTitle(2);
    EXPECT_EQ(codes(), (QStringList{u"C3"_s, u"C1"_s, u"C2"_s}));
    // Another column starts ascending again, although the last sort was descending.
    clickTitle(0);
    EXPECT_EQ(grid->sortColumn(), 0);
    EXPECT_TRUE(grid->sortAscending());
    EXPECT_EQ(codes(), (QStringList{u"C1"_s, u"C2"_s, u"C3"_s}));
}

// A screen whose third column's footer keeps the format the screen gave it.
class KeepsItsThirdFooter : public TfrmZZI090 {
public:
    // Column indexes start at 0, so 2 is the third column.
    KeepsItsThirdFooter() { keepFooterFormat(2); }
};

// Footer values are written back as "#,##0" (a fraction rounded); which columns get it depends on
// the base, and a column whose screen states its own format keeps it.
TEST(BaseGridEdit, FooterValuesAreFormattedInTheColumnsOfTheirBase) {
    struct Case {
        const char* name;
        // Builds a fresh screen for the case; the loop below takes ownership of the returned
        // pointer.
        std::function<GridEditScreen*()> make;
        int designedColumns;
        QStringList texts;  // of the designed columns
    };
    // The column sums are 1000.5 + 234.25 = 1234.75 and 1000 + 1000 = 2000, in turn. A formatted
    // column shows 1,235 or 2,000, an untouched one 1234.75 or 2000. With four columns the 80 base
    // formats the first two; with two it formats neither.
    const Case cases[] = {
        {"80, four columns and RowID", [] { return new TfrmZZI080; }, 4,
         {u"1,235"_s, u"2,000"_s, u"1234.75"_s, u"2000"_s}},
        {"80, two columns and RowID: left alone", [] { return new TfrmZZI080; }, 2, {u"1234.75"_s, u"2000"_s}},
        {"90, every column", [] { return new TfrmZZI090; }, 4, {u"1,235"_s, u"2,000"_s, u"1,235"_s, u"2,000"_s}},
        {"90, but the column the screen formats", [] { return new KeepsItsThirdFooter; }, 4,
         {u"1,235"_s, u"2,000"_s, u"1234.75"_s, u"2,000"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<GridEditScreen> screen(c.make());
        DataGrid* grid = screen->rgrGrid;
        // Columns and footers are set before ensureCreated, as a screen's own design would be, and
        // RowID follows after it.
        for (int i = 0; i < c.designedColumns; ++i)
            grid->addColumn(GridColumn(u"N%1"_s.arg(i), u"값"_s).type(GridDataType::Float));
        grid->setFooterRowCount(1);
        for (int i = 0; i < c.designedColumns; ++i) grid->setFooter(0, i, FooterKind::Sum);
        screen->ensureCreated();
        grid->addRowIdColumn();
        const QList<QVariant> first{1000.5, 1000, 1000.5, 1000};
        const QList<QVariant> second{234.25, 1000, 234.25, 1000};
        // mid cuts the values to the designed columns, so the appended row number lands in the
        // RowID column in the two-column case too.
        grid->appendRow(first.mid(0, c.designedColumns) << 1);
        grid->appendRow(second.mid(0, c.designedColumns) << 2);

        QStringList texts;
        for (int i = 0; i < c.designedColumns; ++i) texts.append(grid->footerText(0, i));
        EXPECT_EQ(texts, c.texts);
        EXPECT_TRUE(grid->footerCell(0, 0).sunken);
    }
}

TEST(BaseGridEdit, CaptionsAndHotKeysOfTheGridEditingBases) {
    auto screen = editScreen<TfrmZZI080>();
    QStringList captions;
    for (QPushButton* b : {screen->bbtSearch, screen->bbtSave, screen->bbtCancel, screen->bbtAdd, screen->bbtDelete,
                           screen->bbtClose})
        captions.append(b->text());
    EXPECT_EQ(captions, (QStringList{u"Search(F3)"_s, u"Save(F2)"_s, u"Cancel(F8)"_s, u"New(F4)"_s, u"Delete(F9)"_s,
                                     u"Close(F12)"_s}));
    // The hot-key menu holds three keys. F4 and F9 stand in the captions of New and Delete but are
    // absent here, which the key presses below confirm: no row is added and no question appears.
    QStringList keys;
    for (QAction* action : screen->popHotkey->actions()) keys.append(action->shortcut().toString());
    EXPECT_EQ(keys, (QStringList{u"F3"_s, u"F2"_s, u"F8"_s}));

    ScriptedMessages messages;
    ASSERT_TRUE(showActive(screen.get()));
    screen->rgrGrid->setFocus();
    QTest::keyClick(screen.get(), Qt::Key_F4);
    QTest::keyClick(screen.get(), Qt::Key_F9);
    EXPECT_EQ(screen->rgrGrid->rowCount(), 3);
    EXPECT_TRUE(messages.log().isEmpty());

    // By click they work: New appends a row, Delete asks first.
    screen->bbtAdd->click();
    EXPECT_EQ(screen->rgrGrid->rowCount(), 4);
    EXPECT_EQ(screen->rgrGrid->currentRow(), 3);
    screen->rgrGrid->setCurrentRow(0);  // the untouched new row goes
    EXPECT_EQ(screen->rgrGrid->rowCount(), 3);
    // Answers are used up in order: the first Delete is declined and leaves 3 rows, the second is
    // accepted and leaves 2.
    messages.answer({false, true});
    screen->bbtDelete->click();
    EXPECT_EQ(screen->rgrGrid->rowCount(), 3);
    screen->bbtDelete->click();
    EXPECT_EQ(screen->rgrGrid->rowCount(), 2);
    EXPECT_EQ(messages.questions(), (QStringList(2, u"현재 자료를 삭제하시겠습니까?"_s)));
    // The deleted row is gone from the grid but stays in the log, from which a save learns of the
    // deletion.
    EXPECT_EQ(screen->changeLog.row(0).state, RowState::Deleted);
}

TEST(BaseGridEdit, ListScreenHasNewAndDeleteKeys) {
    class ListScreen : public TfrmZZI020 {
    public:
        explicit ListScreen(QWidget* parent = nullptr) : TfrmZZI020(parent, u"frmJAI030"_s) {}
        void bbtAddClick(QObject* sender) override {
            // The base runs first, so a call that the base cuts short leaves no entry in ran.
            TfrmZZI020::bbtAddClick(sender);
            ran.append(u"add"_s);
        }
        void bbtDeleteClick(QObject* sender) override {
            TfrmZZI020::bbtDeleteClick(sender);
            ran.append(u"delete"_s);
        }
        QStringList ran;
    };
    std::unique_ptr<ListScreen> screen(createForm<ListScreen>());
    EXPECT_EQ(screen->bbtAdd->text(), u"신규(F4)"_s);
    EXPECT_EQ(screen->bbtDelete->text(), u"삭제(F9)"_s);
    EXPECT_EQ(screen->sbtFirst->toolTip(), u"처음 자료"_s);
    EXPECT_EQ(screen->sbtLast->toolTip(), u"마지막 자료"_s);
    ASSERT_TRUE(showActive(screen.get()));
    QTest::keyClick(screen.get(), Qt::Key_F4);  // search mode: the buttons are disabled
    EXPECT_TRUE(screen->ran.isEmpty());
    // Edit mode enables both buttons, and the same keys now reach the overridden handlers.
    screen->EnterEditMode();
    QTest::keyClick(screen.get(), Qt::Key_F4);
    QTest::keyClick(screen.get(), Qt::Key_F9);
    EXPECT_EQ(screen->ran, (QStringList{u"add"_s, u"delete"_s}));
}

TEST(BaseGridEdit, CancelOfTheSecondBaseAsksWhileSomethingChanged) {
    ScriptedMessages messages;
    auto screen = editScreen<TfrmZZI090>();
    // The rows set up by numberRows do not count as a change, so cancel empties the grid straight
    // away.
    screen->bbtCancel->click();  // nothing changed: no question
    EXPECT_TRUE(messages.log().isEmpty());
    EXPECT_EQ(screen->rgrGrid->rowCount(), 0);

    screen = editScreen<TfrmZZI090>();
    DataGrid* grid = screen->rgrGrid;
    grid->setCurrentCell(0, 0);
    // Writes through the model with EditRole, as a cell editor does. The row is not posted yet, so
    // the cancel has to notice a value that is still being edited.
    grid->model()->setData(grid->model()->indexOf(0, 0), u"C9"_s, Qt::EditRole);
    // First No, then Yes. No keeps the three rows and the edit; Yes clears the grid and the log
    // and returns to search mode.
    messages.answer({false, true});
    screen->bbtCancel->click();
    EXPECT_EQ(messages.questions(), QStringList{u"변경된 자료가 있습니다. 정말 취소하시겠습니까?"_s});
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(screen->changeLog.rowCount(), 1) << "the typed value was kept and logged";
    EXPECT_TRUE(screen->bbtSave->isEnabled()) << "still in edit mode";
    screen->bbtCancel->click();
    EXPECT_EQ(grid->rowCount(), 0);
    EXPECT_TRUE(screen->changeLog.isEmpty());
    EXPECT_TRUE(screen->bbtSearch->isEnabled());

    // The first base and its dialog form cancel without asking.
    messages.clear();
    auto first = editScreen<TfrmZZI080>();
    // The same unposted edit as above, on a base that discards it without a question.
    first->rgrGrid->setCurrentCell(0, 0);
    first->rgrGrid->model()->setData(first->rgrGrid->model()->indexOf(0, 0), u"C9"_s, Qt::EditRole);
    first->bbtCancel->click();
    EXPECT_EQ(first->rgrGrid->rowCount(), 0);
    // The dialog form goes through the same builder; with no parent it is a window of its own and
    // brings its own size and one footer row.
    auto dialog = editScreen<TfrmZZH080>();
    EXPECT_TRUE(dialog->isWindow());
    EXPECT_EQ(dialog->size(), QSize(445, 567));
    EXPECT_EQ(dialog->rgrGrid->footerRowCount(), 1);
    dialog->bbtCancel->click();
    EXPECT_EQ(dialog->rgrGrid->rowCount(), 0);
    EXPECT_TRUE(messages.log().isEmpty());
}

TEST(BaseGridEdit, EditFieldsMoveOnWithEnterOpenTheirLookUpWithF1AndShowTheWeekday) {
    auto screen = editScreen<TfrmZZI080>();
    QSignalSpy sbtClicks(screen->sbt_upjang_code, &QAbstractButton::clicked);
    QSignalSpy bbtClicks(screen->bbt_pos_no, &QAbstractButton::clicked);
    ASSERT_TRUE(showActive(screen.get()));

    screen->edt_upjang_code->setFocus();
    EXPECT_EQ(screen->edt_upjang_code->palette().color(QPalette::Base), clFocusYellow);
    QTest::keyClick(screen->edt_upjang_code, Qt::Key_F1);
    // Sent straight to the widget, so the focus stays in edt_upjang_code, where the Return below
    // is pressed.
    QTest::keyClick(screen->edt_pos_no, Qt::Key_F1);
    EXPECT_EQ(sbtClicks.count(), 1);
    EXPECT_EQ(bbtClicks.count(), 1);

    QTest::keyClick(screen->edt_upjang_code, Qt::Key_Return);
    EXPECT_FALSE(screen->edt_upjang_code->hasFocus());
    // The yellow background belongs to the focused field; losing the focus has to restore the
    // normal colour.
    EXPECT_EQ(screen->edt_upjang_code->palette().color(QPalette::Base), clWindow);

    screen->med_rate->setFocus();
    // Digits, the sign and the decimal point pass: "-1a2.5b" becomes "-12.5".
    QTest::keyClicks(screen->med_rate, u"-1a2.5b"_s);
    EXPECT_EQ(screen->med_rate->text(), u"-12.5"_s) << "letters are dropped";
    QApplication::clipboard()->setText(u"99"_s);
    // Built by hand so that the event carries a text of its own together with Ctrl. The 99 on the
    // clipboard must not reach the field.
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));  // as a desktop sends it
    QApplication::sendEvent(screen->med_rate, &paste);
    EXPECT_EQ(screen->med_rate->text(), u"-12.5"_s) << "and so is Ctrl+V";

    screen->med_sale_date->setFocus();
    // Eight digits complete the yyyy-mm-dd mask. 7 January 2024 was a Sunday, which is what the
    // label reads.
    QTest::keyClicks(screen->med_sale_date, u"20240107"_s);
    EXPECT_EQ(screen->wlb_sale_date->text(), u"일요일"_s);
    // Removing one digit leaves an incomplete date, and the label must not keep the old weekday.
    QTest::keyClick(screen->med_sale_date, Qt::Key_Backspace);
    EXPECT_EQ(screen->wlb_sale_date->text(), QString());
}

TEST(BaseGridEdit, EnablePanelSwitchesAndEmptiesEveryControlAndErrFocusStopsOnTheRow) {
    auto screen = editScreen<TfrmZZI080>();
    QFrame* panel = screen->panMaster;
    auto* layout = static_cast<QBoxLayout*>(panel->layout());
    auto* check = new QCheckBox(panel);
    // Each control starts with a value other than its empty one, otherwise the emptying below
    // could not be seen.
    check->setChecked(true);
    auto* radio = new QRadioButton(panel);
    radio->setChecked(true);
    auto* combo = new QComboBox(panel);
    combo->addItems({u"1 : 일반"_s, u"2 : 단체"_s});
    combo->setCurrentIndex(1);
    auto* number = new NumberEdit(panel);
    number->setValue(5);
    for (QWidget* w : {static_cast<QWidget*>(check), static_cast<QWidget*>(radio), static_cast<QWidget*>(combo),
                       static_cast<QWidget*>(number)})
        layout->addWidget(w);
    screen->edt_upjang_code->setText(u"3001"_s);

    // One call switches the panel and its fields off, empties them and paints them in the button
    // colour. A combo box goes back to its first entry, not to no selection.
    screen->EnablePanel(panel, false, true, true);
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_FALSE(screen->edt_upjang_code->isEnabled());
    // isEnabledTo leaves out the panel's own state. Plain isEnabled would be false here merely
    // because the panel is disabled.
    EXPECT_TRUE(screen->wlb_sale_date->isEnabledTo(panel)) << "labels only change colour";
    EXPECT_EQ(screen->edt_upjang_code->text(), QString());
    EXPECT_FALSE(check->isChecked());
    EXPECT_FALSE(radio->isChecked());
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(number->value(), 0);
    EXPECT_EQ(screen->edt_upjang_code->palette().color(QPalette::Base), clBtnFace);
    EXPECT_EQ(screen->wlb_sale_date->palette().color(QPalette::Window), clBtnFace);

    // Switches the fields on again and brings back the normal background.
    screen->EnablePanel(panel, true, true, false);
    EXPECT_TRUE(screen->edt_upjang_code->isEnabled());
    EXPECT_EQ(screen->edt_upjang_code->palette().color(QPalette::Base), clWindow);

    // ErrFocus moves the grid to the faulty row and does not return normally, so code after it in
    // a handler is not run. guard reports that as false.
    EXPECT_FALSE(guard([&] { screen->ErrFocus(screen->rgrGrid, 2); })) << "ends the handler";
    EXPECT_EQ(screen->rgrGrid->currentRow(), 2);
}

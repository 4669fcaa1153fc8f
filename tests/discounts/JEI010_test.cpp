/*
 * Drives the discount rate screen through its own buttons and fields, then compares the grids, the
 * message log and the stored rows. Stored rows are listed in rgrGrid and edited one at a time in
 * the panel, while new rows gather in rgr_Grid until one save writes them. Answers to questions
 * are scripted before the click that asks them, and the log is cleared between steps because it
 * accumulates.
 */
#include "discounts/JEI010.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include "tests/discounts/DiscountFixture.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {

// The screen puts this in front of an error raised while saving; a count that fails its conversion
// is reported without it.
const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

}  // namespace

// Owns the form under test. It is built after the seed rows and destroyed before the base
// teardown, so it never outlives the database and session it works with.
class JEI010 : public DiscountTest {
protected:
    void SetUpDb() override {
        DiscountTest::SetUpDb();
        // Three of these rows are visible to E001; 3002 and 1001 are there to be left out. None
        // carries E001 as its last editor, which lets stored() tell rows written by a test from
        // the seed.
        exec(u"INSERT INTO JC010MS (UPJANG_CODE, GUEST_TYPE, MENU_ITEM1, MENU_ITEM2, DC_RATE, ONCE_USE_QTY, DAILY_USE_QTY, "
             "YEARLY_USE_QTY, U_DATE, U_EMP_NO) VALUES ('3001', '000', '1', '1', 10, -1, -1, -1, '2026-01-05 10:00:00', 'B002'), "
             "('3001', '002', '2', '2', 20, 1, 2, 30, '2026-01-05 10:00:00', 'B002'), "
             "('5001', '000', '1', '1', 50, -1, 1, 10, '2026-01-05 10:00:00', 'B002'), "
             "('3002', '000', '1', '1', 5, -1, -1, -1, NULL, NULL), ('1001', '000', '1', '1', 5, -1, -1, -1, NULL, NULL)"_s);
        screen.reset(createForm<TfrmJEI010>());
        // Without a delay, the short wait in settle() is enough for the panel to follow the
        // current row.
        screen->rgrGrid->setRowChangeDelay(0);
        screen->rgr_Grid->setRowChangeDelay(0);
    }
    void TearDown() override {
        screen.reset();
        DiscountTest::TearDown();
    }

    void search(const QString& guest = {}, const QString& outlet = {}) {
        // An enabled cancel button means an entry is still open, so it is dropped before the
        // search fields are filled.
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->edt_search_guest_type->setText(guest);
        screen->edt_search_upjang_code->setText(outlet);
        screen->bbtSearch->click();
        settle();
    }
    // Each row is reduced to its four key columns, for example "3001 002 2 2" for outlet, guest
    // type, season and holiday.
    QStringList listed() const {
        QStringList out;
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r)
            out.append(QStringList{screen->rgrGrid->cellText(r, u"UPJANG_CODE"_s), screen->rgrGrid->cellText(r, u"GUEST_TYPE"_s),
                                   screen->rgrGrid->cellText(r, u"MENU_ITEM1"_s), screen->rgrGrid->cellText(r, u"MENU_ITEM2"_s)}
                           .join(u' '));
        return out;
    }
    // One entry typed into the panel and ended with Enter on the yearly count.
    void enter(const QString& guest, const QString& outlet, const QString& season, const QString& holiday,
               const QString& once = u"-1"_s) {
        // The daily and yearly counts keep what the panel already holds. The rate is fixed at 15,
        // which is why that number recurs in the expected stored rows.
        screen->edt_guest_type->setText(guest);
        screen->edt_upjang_code->setText(outlet);
        screen->edt_menu_item1->setText(season);
        screen->edt_menu_item2->setText(holiday);
        screen->edt_dc_rate->setValue(15);
        screen->edt_once_use_qty->setText(once);
        QTest::keyClick(screen->edt_yearly_use_qty, Qt::Key_Return);
    }
    // Sorting by the four key columns makes the result independent of the order in which rows were
    // saved.
    QStringList stored() {
        return rows(u"SELECT UPJANG_CODE, GUEST_TYPE, MENU_ITEM1, MENU_ITEM2, DC_RATE, ONCE_USE_QTY, U_EMP_NO FROM JC010MS "
                    "WHERE U_EMP_NO = 'E001' ORDER BY 1, 2, 3, 4"_s);
    }

    std::unique_ptr<TfrmJEI010> screen;
};

// Only outlets in use of the user's outlet types are listed; an empty condition means all.
TEST_P(JEI010, ListShowsTheVisibleOutletsInUse) {
    const struct {
        const char* guest;
        const char* outlet;
        QStringList rows;
    } cases[] = {
        {"", "", {u"3001 000 1 1"_s, u"3001 002 2 2"_s, u"5001 000 1 1"_s}},
        {"", "3001", {u"3001 000 1 1"_s, u"3001 002 2 2"_s}},
        {"000", "", {u"3001 000 1 1"_s, u"5001 000 1 1"_s}},
        {"", "1001", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.guest) + "/" + c.outlet);
        // Cleared for each case, otherwise the message of an empty result would still be in the
        // log of the next one.
        messages.clear();
        search(QLatin1String(c.guest), QLatin1String(c.outlet));
        EXPECT_EQ(listed(), c.rows);
        EXPECT_EQ(messages.infos(), c.rows.isEmpty() ? QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s}
                                                      : QStringList{});
    }
    // The single match becomes the current row and fills the panel: season 2 shows its code name,
    // and editor B002 shows as the employee's name.
    search(u"002"_s);
    EXPECT_EQ(screen->lbl_menu_item1_name->text(), u"프리시즌"_s);
    EXPECT_EQ(screen->edt_yearly_use_qty->text(), u"30"_s);
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"EMP_NAME"_s), u"이영업"_s);
    EXPECT_EQ(screen->rgrGrid->footerText(0, 0), u"1"_s);
    for (QWidget* key : {static_cast<QWidget*>(screen->edt_guest_type), static_cast<QWidget*>(screen->edt_upjang_code),
                         static_cast<QWidget*>(screen->edt_menu_item1), static_cast<QWidget*>(screen->edt_menu_item2)})
        EXPECT_FALSE(key->isEnabled()) << "the key of a stored row stays as it is";
}

// New rows are checked line by line and saved together, or not at all.
TEST_P(JEI010, EntryRowsAreSavedTogetherOrNotAtAll) {
    search();
    screen->bbtAdd->click();
    EXPECT_EQ(screen->edt_once_use_qty->text(), u"-1"_s);
    enter(u"000"_s, u"3001"_s, u"2"_s, u"1"_s);
    enter(u"000"_s, u"3001"_s, u"2"_s, u"1"_s, u"3"_s);  // the same key twice: the second remains
    enter(u"002"_s, u"5001"_s, {}, u"1"_s);
    // Both rows with the same key are kept in the grid. The clash is settled when saving: the
    // later count of 3 replaces the earlier -1, leaving one stored row.
    ASSERT_EQ(screen->rgr_Grid->rowCount(), 3);
    // A new row shows the user's id here, whereas the searched list shows a name in the same
    // column.
    EXPECT_EQ(screen->rgr_Grid->cellText(0, u"EMP_NAME"_s), u"E001"_s);
    EXPECT_EQ(screen->rgr_Grid->cellText(0, u"U_DATE"_s), u"2026-03-02"_s);

    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: 3 번째 라인의 [시즌구분] 은 필수 입력 항목입니다."_s});
    EXPECT_EQ(screen->rgr_Grid->currentRow(), 2);

    // Written straight into the grid cell, so the next save gets past the check and reaches the
    // database with the unknown outlet.
    screen->rgr_Grid->setCell(2, u"MENU_ITEM1"_s, u"1"_s);
    enter(u"000"_s, u"3999"_s, u"1"_s, u"1"_s);  // an outlet the master does not know
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    const QString unknown = u"영업장 [3999] 이(가) 없습니다."_s;
    // One failure is reported twice, first with the save prefix and then as the bare database
    // text.
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"error: "_s + kSaveFailed + unknown,
                                           u"error: "_s + unknown}));
    EXPECT_TRUE(stored().isEmpty()) << "the rows before the failing one are rolled back";
    EXPECT_EQ(screen->rgr_Grid->rowCount(), 4) << "the entry rows stay for another try";

    // Row 3 is the entry for outlet 3999; with it gone, the remaining three can be saved.
    screen->rgr_Grid->setCurrentRow(3);
    screen->bbtDelete->click();
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_EQ(stored(), (QStringList{u"3001|000|2|1|15|3|E001"_s, u"5001|002|1|1|15|-1|E001"_s}));
    EXPECT_FALSE(screen->rgrGrid->isHidden()) << "back to the list after the save";

    screen->bbtAdd->click();
    enter(u"000"_s, u"3001"_s, u"1"_s, u"2"_s);
    screen->bbtCancel->click();
    EXPECT_EQ(screen->rgr_Grid->rowCount(), 0) << "cancel drops new rows without a question";
}

// In the entry grid: Enter on the yearly count of a row taken back (F7) writes the panel into the
// row and focuses the grid; removing the last row puts the focus on the outlet.
TEST_P(JEI010, EntryGridFocus) {
    // Keyboard focus is assigned only in an active window, so the test stops here if the window
    // does not become active.
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    search();
    screen->bbtAdd->click();
    enter(u"000"_s, u"3001"_s, u"2"_s, u"1"_s);
    screen->rgr_Grid->setCurrentRow(0);
    screen->bbtModify->click();
    screen->edt_once_use_qty->setText(u"4"_s);
    screen->edt_yearly_use_qty->setFocus();
    QTest::keyClick(screen->edt_yearly_use_qty, Qt::Key_Return);
    EXPECT_EQ(screen->rgr_Grid->cellText(0, u"ONCE_USE_QTY"_s), u"4"_s);
    // Focus may land on a widget inside the grid rather than on the grid itself, so either counts.
    EXPECT_TRUE(screen->rgr_Grid->hasFocus() || screen->rgr_Grid->isAncestorOf(QApplication::focusWidget()));
    screen->bbtModify->click();

    screen->rgr_Grid->setCurrentRow(0);
    screen->bbtDelete->click();
    // One deletion empties the grid, which also shows that the second Enter overwrote row 0 and
    // did not append another.
    EXPECT_EQ(screen->rgr_Grid->rowCount(), 0);
    EXPECT_EQ(QApplication::focusWidget(), screen->edt_upjang_code);
}

TEST_P(JEI010, AStoredRowIsChangedAndDeletedByItsKey) {
    search(u"002"_s);
    screen->edt_dc_rate->setValue(25);
    // A lone minus sign can be typed as the start of a negative number, yet it does not convert to
    // one.
    screen->edt_daily_use_qty->setText(u"-"_s);
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 수정 하시겠습니까?"_s, u"error: '-' 은(는) 올바른 정수가 아닙니다."_s}))
        << "a count that is no number fails in its conversion, before any call";
    // The new rate of 25 is not stored either: a failed conversion leaves the whole row as it was.
    EXPECT_EQ(rows(u"SELECT DC_RATE, DAILY_USE_QTY, U_EMP_NO FROM JC010MS WHERE GUEST_TYPE = '002'"_s),
              QStringList{u"20|2|B002"_s});

    // Only the count is corrected; the panel still holds 25 from the first attempt, hence 25 and 3
    // below.
    screen->edt_daily_use_qty->setText(u"3"_s);
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 수정 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    // The editor and the address come from the session values set by the base fixture.
    EXPECT_EQ(rows(u"SELECT DC_RATE, DAILY_USE_QTY, U_EMP_NO, U_IP FROM JC010MS WHERE GUEST_TYPE = '002'"_s),
              QStringList{u"25|3|E001|10.1.2.3"_s});
    EXPECT_EQ(listed(), QStringList{u"3001 002 2 2"_s}) << "searched again with the search fields";

    search(u"002"_s);
    // The field accepts 150 and the refusal comes during the save, so this error does carry the
    // save prefix.
    screen->edt_dc_rate->setValue(150);
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.errors().value(0), kSaveFailed + u"[할인율] 은 0 에서 100 사이의 숫자여야 합니다: 150"_s);

    messages.clear();
    messages.answer({true});
    screen->bbtDelete->click();
    // The list is searched again after the deletion with 002 still in the search field; nothing
    // matches any more, which adds the third message.
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 삭제 하겠습니까?"_s, u"info: 자료를 정상적으로 삭제했습니다."_s,
                                           u"info: 검색 자료가 없습니다. 검색 조건을 확인하십시오."_s}));
    EXPECT_TRUE(rows(u"SELECT 1 FROM JC010MS WHERE GUEST_TYPE = '002'"_s).isEmpty());
}

KAVO_DB_TEST_SUITE(JEI010);

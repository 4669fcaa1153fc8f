/*
 * Walks two RF card screens through whole working sessions and checks the messages, the grid and
 * the table rows after each step. The stock test registers one move in and one move out on the
 * same form; the ledger test declines a save, repeats it with consent, then tries a date already
 * taken. Steps build on the rows left by earlier ones, so their order matters.
 */
#include "discounts/JFI040.h"
#include "discounts/JFI050.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/grid/NumberEdit.h"
#include "tests/discounts/RfTicketFixture.h"
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

// Blank RF tickets in and out of stock.
class JFI050 : public RfTicketTest {};

// Stock in always goes to the stock-in location "0"; stock out needs a location and a quantity;
// no call carries a value of an earlier one.
TEST_P(JFI050, StockMovesAreRegisteredOneByOne) {
    std::unique_ptr<TfrmJFI050> screen(createForm<TfrmJFI050>());
    // The direction is chosen before the search, and the panels are checked after it: with stock
    // in chosen, the stock-out panel stays disabled.
    screen->rbt_In->setChecked(true);
    screen->bbtSearch->click();
    EXPECT_FALSE(screen->panOut->isEnabled());
    EXPECT_EQ(screen->med_in_date->text(), u"2026-03-02"_s);
    screen->bbtInSave->click();
    EXPECT_EQ(messages.errors(), QStringList{u"입고수량이 입력되지 않았습니다."_s});
    screen->edt_in_qty->setValue(5000);
    screen->edt_in_remarks->setText(u"신규 입고"_s);
    screen->bbtInSave->click();
    // The -1 stands for NULL, which tells a quantity that was never written from a stored zero.
    EXPECT_EQ(rows(u"SELECT M_DATE, STORE_LOT, IN_QTY, COALESCE(OUT_QTY, -1), REMARKS FROM JR020MS"_s),
              QStringList{u"20260302|0|5000|-1|신규 입고"_s});
    EXPECT_EQ(screen->rgrGrid->rowCount(), 1) << "cancelled and searched again";

    // The grid check at the end expects the stock out in row 0, so this move needs a later time
    // than the stock in.
    Clock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));  // registered later
    screen->rbt_Out->setChecked(true);
    screen->bbtCancel->click();
    screen->bbtSearch->click();
    EXPECT_TRUE(screen->panOut->isEnabled());
    messages.clear();
    // Each refused click reports one error. With both entries missing it is the location; once
    // "02" is set, it is the quantity.
    screen->bbtOutSave->click();
    screen->edt_out_store_lot->setText(u"02"_s);
    screen->bbtOutSave->click();
    EXPECT_EQ(messages.errors(), (QStringList{u"위치코드가 선택되지 않았습니다."_s, u"출고수량이 입력되지 않았습니다."_s}));
    screen->edt_out_qty->setValue(800);
    screen->bbtOutSave->click();
    // The NULL quantity in and the missing remark show that neither the 5000 nor the text of the
    // stock in reached this call.
    EXPECT_EQ(rows(u"SELECT STORE_LOT, COALESCE(IN_QTY, -1), OUT_QTY, COALESCE(REMARKS, '-') FROM JR020MS "
                   "WHERE M_GUBUN = 'O'"_s),
              QStringList{u"02|-1|800|-"_s});
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"STORE_NAME"_s), u"스키하우스매표소"_s) << "newest first";
}

// The card ledger: the panel writes into a new row, F2 saves it and lists the kind again; a save
// the user declines keeps the input; a date registered twice is refused.
class JFI040 : public RfTicketTest {};

TEST_P(JFI040, CardLedgerRowsAreEnteredThroughThePanel) {
    // One row of each kind: the search below lists a single row, so the grid holds one kind while
    // the table holds both.
    exec(u"INSERT INTO JR040MS (M_GUBUN, M_DATE, IPGO_QTY) VALUES ('SI', '20260210', 100), ('ST', '20260211', 50)"_s);
    std::unique_ptr<TfrmJFI040> screen(createForm<TfrmJFI040>());
    screen->bbtSearch->click();
    EXPECT_EQ(screen->rgrGrid->rowCount(), 1);
    screen->bbtAdd->click();
    EXPECT_EQ(screen->med_m_date->text(), u"2026-03-02"_s);
    screen->edt_ipgo_qty->setText(u"300"_s);
    screen->edt_print_qty->setText(u"12"_s);
    screen->edt_remarks->setText(u"추가 입고"_s);
    // Row 1 is the new row after the listed one. Its kind is already SI, though the test never
    // enters one.
    EXPECT_EQ(screen->rgrGrid->cellText(1, u"M_GUBUN"_s), u"SI"_s);

    messages.answer({false});
    screen->bbtSave->click();
    EXPECT_EQ(screen->rgrGrid->rowCount(), 1) << "a declined save drops the input: the list is read again";
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JR040MS"_s), QStringList{u"2"_s});

    // The declined row is gone from the grid and was never stored, so everything is entered again.
    screen->bbtAdd->click();
    screen->edt_ipgo_qty->setText(u"300"_s);
    screen->edt_print_qty->setText(u"12"_s);
    screen->edt_remarks->setText(u"추가 입고"_s);
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(rows(u"SELECT M_GUBUN, M_DATE, IPGO_QTY, PRINT_QTY, POOR_QTY, REMARKS FROM JR040MS ORDER BY M_DATE"_s),
              (QStringList{u"SI|20260210|100|||"_s, u"ST|20260211|50|||"_s, u"SI|20260302|300|12||추가 입고"_s}));
    EXPECT_EQ(screen->rgrGrid->rowCount(), 2);
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"M_DATE"_s), u"20260302"_s) << "newest first";

    // 2026-02-10 is the date of the seeded SI row. The refusal comes after the user has agreed to
    // save, and the stored quantity must still be 100 afterwards.
    screen->bbtAdd->click();
    screen->med_m_date->setText(u"2026-02-10"_s);
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.errors().value(0),
              u"자료를 저장하지 못했습니다.\r\r에러내용:\r관리일자 [20260210] 의 자료가 이미 등록되어 있습니다. "
              "해당 자료를 선택하여 수정하십시오."_s);
    EXPECT_EQ(rows(u"SELECT IPGO_QTY FROM JR040MS WHERE M_DATE = '20260210'"_s), QStringList{u"100"_s});
}

KAVO_DB_TEST_SUITE(JFI050);
KAVO_DB_TEST_SUITE(JFI040);

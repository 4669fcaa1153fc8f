/*
 * Registers stock-in and stock-out moves of RF tickets, each from its own panel, and lists the
 * moves below. A search decides by the radio buttons which panel is open for input and puts
 * today's date into it. The panel's save button checks the required input and hands over to
 * saveMove, which makes one procedure call, empties both panels and searches again. The base's
 * add, delete and save buttons are hidden, since nothing is edited in the grid.
 */
#include "discounts/JFI050.h"
#include "framework/session/Session.h"
#include "discounts/ListColumns.h"
#include "framework/Clock.h"
#include "framework/Helpers.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/grid/NumberEdit.h"
#include <QBoxLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

TfrmJFI050* frmJFI050 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJFI050, frmJFI050)

namespace {

// A row is listed when at least one of the three quantities is above zero; a null counts as not
// above zero. Rows are not filtered by M_GUBUN, so a use row with TURN_QTY 5 appears here too. The
// left join keeps moves whose location has no name in ZX010MS. The order follows REG_DATE, not
// M_DATE: a move registered today for last week stands at the top.
const QString kMovesSql =
    u"SELECT A.M_DATE, A.STORE_LOT, C.DETAIL_NAME AS STORE_NAME, A.IN_QTY, A.OUT_QTY, A.TURN_QTY, A.REMARKS"
    " FROM JR020MS A LEFT JOIN ZX010MS C ON C.HEAD = 'JM001' AND C.DETAIL = A.STORE_LOT"
    " WHERE A.IN_QTY > 0 OR A.OUT_QTY > 0 OR A.TURN_QTY > 0"
    " ORDER BY A.REG_DATE DESC"_s;

MaskEdit* dateEdit(QWidget* parent, const QString& name) {
    auto* edit = new MaskEdit(u"yyyy-mm-dd"_s, parent);
    edit->setObjectName(name);
    edit->setFixedWidth(90);
    return edit;
}

NumberEdit* quantityEdit(QWidget* parent, const QString& name) {
    auto* edit = new NumberEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(u"#,##0"_s);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(90);
    edit->setValue(0);
    return edit;
}

QFrame* movePanel(QWidget* parent, const QString& name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    return panel;
}

// Goes through Clock, as the other dates of the screen do, in the form the date fields show.
QString today() { return Clock::now().date().toString(u"yyyy-MM-dd"_s); }

}  // namespace

TfrmJFI050::TfrmJFI050(QWidget* parent) : TfrmZZI080(parent, u"frmJFI050"_s) {
    setWindowTitle(u"RF티켓 입출고 관리"_s);
    for (QWidget* hidden : {static_cast<QWidget*>(bbtAdd), static_cast<QWidget*>(bbtDelete), static_cast<QWidget*>(bbtSave)})
        hidden->hide();
    rbt_In = new QRadioButton(u"RFID카드 입고"_s, panSearch);
    rbt_In->setObjectName(u"rbt_In"_s);
    rbt_Out = new QRadioButton(u"RFID카드 출고"_s, panSearch);
    rbt_Out->setObjectName(u"rbt_Out"_s);
    // Stock-out is the opening choice. Both panels stay open for input until the first search,
    // which closes the one not chosen.
    rbt_Out->setChecked(true);
    addSearchControls(panSearch, {rbt_In, rbt_Out});

    auto* panels = new QHBoxLayout(panMaster);
    panels->setContentsMargins(0, 0, 0, 0);
    panIn = movePanel(panMaster, u"panIn"_s);
    {
        FormRows rows(panIn, 70);
        rows.wide(makeTitle(panIn, u"RFID 티켓 입고관리"_s));
        med_in_date = dateEdit(panIn, u"med_in_date"_s);
        rows.line(u"입 고 일 자"_s, {med_in_date});
        edt_in_qty = quantityEdit(panIn, u"edt_in_qty"_s);
        rows.line(u"수 량"_s, {edt_in_qty});
        edt_in_remarks = rows.edit(u"비 고"_s, u"edt_in_remarks"_s, 100);
        bbtInSave = makeActionButton(panIn, u"bbtInSave"_s, u"  입고 등록"_s, 110);
        rows.line({bbtInSave});
    }
    panOut = movePanel(panMaster, u"panOut"_s);
    {
        FormRows rows(panOut, 70);
        rows.wide(makeTitle(panOut, u"RFID 티켓 출고관리"_s));
        med_out_date = dateEdit(panOut, u"med_out_date"_s);
        rows.line(u"출 고 일 자"_s, {med_out_date});
        const LookupField store = rows.code(u"위 치"_s, u"edt_out_store_lot"_s, 5, u"bbt_out_store_lot"_s,
                                            u"lbl_out_store_name"_s, false, kNameLabelWidth);
        // Sets the three member pointers for the location code, its help button and its name
        // label; the checks, the save and the cancel below work through them.
        store.assignTo(edt_out_store_lot, bbt_out_store_lot, lbl_out_store_name);
        edt_out_qty = quantityEdit(panOut, u"edt_out_qty"_s);
        rows.line(u"수 량"_s, {edt_out_qty});
        edt_out_remarks = rows.edit(u"비 고"_s, u"edt_out_remarks"_s, 100);
        bbtOutSave = makeActionButton(panOut, u"bbtOutSave"_s, u"  출고 등록"_s, 110);
        rows.line({bbtOutSave});
        // Has to come after edt_out_qty is created, since the pointer is handed over here. "JM001"
        // is the same code group from which the list query takes its location names.
        m_codes.addCode(store, u"69"_s, u"JM001"_s, edt_out_qty);
    }
    panels->addWidget(panIn, 1);
    panels->addWidget(panOut, 1);
    panMaster->setFixedHeight(160);
    panMaster->show();

    addListColumns(rgrGrid,
                   {{"M_DATE", "관리일자", 80, false}, {"STORE_LOT", "위치코드", 60, false}, {"STORE_NAME", "위치명", 130, false},
                    {"IN_QTY", "입고수량", 75, true},  {"OUT_QTY", "출고수량", 75, true},   {"TURN_QTY", "반납수량", 75, true},
                    {"REMARKS", "비 고", 250, false}});
    rgrGrid->setReadOnly(true);
    qryQuery.setSql(kMovesSql);
    prcMove.setProcName(u"PR_JFI050_01"_s);
    onClick(bbtInSave, [this] { bbtInSaveClick(); });
    onClick(bbtOutSave, [this] { bbtOutSaveClick(); });
}

// The list is the same for both kinds, as the query has no parameter; the radio buttons only
// decide which panel opens. Changing the choice therefore has no effect on the panels until the
// next search.
void TfrmJFI050::bbtSearchClick(QObject* sender) {
    TfrmZZI080::bbtSearchClick(sender);
    const bool out = rbt_Out->isChecked();
    // The panels are switched before the focus is set, because Qt gives no focus to a disabled
    // field.
    panOut->setEnabled(out);
    panIn->setEnabled(!out);
    if (out) {
        // Set at each search, so a date typed earlier in this panel is replaced by today's.
        med_out_date->setText(today());
        edt_out_store_lot->setFocus(Qt::OtherFocusReason);
    } else {
        med_in_date->setText(today());
        edt_in_qty->setFocus(Qt::OtherFocusReason);
    }
}

// Empties both panels, whichever is open, but leaves the radio buttons alone, so a following
// search opens the same panel again.
void TfrmJFI050::bbtCancelClick(QObject* sender) {
    TfrmZZI080::bbtCancelClick(sender);
    for (MaskEdit* date : {med_in_date, med_out_date}) date->clear();
    for (NumberEdit* quantity : {edt_in_qty, edt_out_qty}) quantity->setValue(0);
    for (QLineEdit* edit : {edt_in_remarks, edt_out_remarks, edt_out_store_lot}) edit->clear();
    lbl_out_store_name->clear();
}

// The code field gets the key first; the base sees it only when m_codes has not handled it.
bool TfrmJFI050::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    return m_codes.keyPress(field, event) || TfrmZZI080::editFieldKeyPress(field, event);
}

void TfrmJFI050::bbtInSaveClick() {
    if (edt_in_qty->wholeValue() == 0) {
        ShowError(u"입고수량이 입력되지 않았습니다."_s);
        edt_in_qty->setFocus(Qt::OtherFocusReason);
        return;
    }
    saveMove(true);
}

// The location is checked before the quantity, and the first one missing gets the focus. The
// stock-in counterpart has no location to check.
void TfrmJFI050::bbtOutSaveClick() {
    if (edt_out_store_lot->text().trimmed().isEmpty()) {
        ShowError(u"위치코드가 선택되지 않았습니다."_s);
        edt_out_store_lot->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (edt_out_qty->wholeValue() == 0) {
        ShowError(u"출고수량이 입력되지 않았습니다."_s);
        edt_out_qty->setFocus(Qt::OtherFocusReason);
        return;
    }
    saveMove(false);
}

// Each call sends only the values of its own kind; nothing of an earlier call is carried over.
void TfrmJFI050::saveMove(bool stockIn) {
    runSave(true, [&] {
        // prcMove lives as long as the screen and the two kinds set different parameters. Without
        // this, a stock-in of 1000 after a stock-out of 200 would still carry AOUT_QTY 200.
        prcMove.clearValues();
        if (stockIn) {
            // AGUBUN tells the procedure the kind of move: "1" here, "2" for the stock-out below.
            prcMove.setParam(u"AGUBUN"_s, u"1"_s);
            prcMove.setParam(u"AM_DATE"_s, UnmaskDate(med_in_date->maskedText()));
            prcMove.setParam(u"ASTORE_LOT"_s, u"0"_s);
            prcMove.setParam(u"AIN_QTY"_s, edt_in_qty->wholeValue());
            prcMove.setParam(u"AREMARKS"_s, edt_in_remarks->text());
        } else {
            prcMove.setParam(u"AGUBUN"_s, u"2"_s);
            prcMove.setParam(u"AM_DATE"_s, UnmaskDate(med_out_date->maskedText()));
            prcMove.setParam(u"ASTORE_LOT"_s, edt_out_store_lot->text().trimmed());
            prcMove.setParam(u"AOUT_QTY"_s, edt_out_qty->wholeValue());
            prcMove.setParam(u"AREMARKS"_s, edt_out_remarks->text());
        }
        prcMove.setParam(u"AU_EMP_NO"_s, userId);
        prcMove.setParam(u"AU_IP"_s, localIP);
        prcMove.execProc();
    }, [](const QString& text) { ShowError(u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + text); });
    // The cancel must come before the search: the search fills in today's date and sets the focus,
    // and a cancel after it would clear that date again. The panel's values were already read for
    // the call above.
    bbtCancelClick(bbtCancel);
    bbtSearchClick(bbtSearch);
    ShowMessageText(u"자료를 저장했습니다."_s);
}

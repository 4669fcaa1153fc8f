/*
 * Books sales by hand for outlets without POS, lists them and deletes them. A search loads cdsGrid
 * and totals its amounts; moving to a grid row copies that row into the entry fields. Saving
 * checks the entries, then books a sale line and its payment through two stored procedures, and
 * finally clears the outlet and menu and searches again. Deleting takes the bill from the current
 * grid row but the date and outlet from the entry fields, so it compares them first. Save and
 * delete share dbxstdProc, which is why each clears its values before use.
 */
#include "sales/JCI010.h"
#include "framework/session/Session.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/InputSave.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Numbering.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/grid/NumberEdit.h"
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

KAVO_REGISTER_SCREEN(TfrmJCI010)

namespace {

// The POS number under which sales entered here are booked. The bill number is drawn for it, and
// the line, the payment and their remarks carry it, so these uses must stay the same.
const QString kManualPos = u"01"_s;

// A listed sale's date or outlet typed over before its delete.
const QString kTypedOverRefusal =
    u"판매일자 또는 영업장이 목록에서 선택한 매출과 다릅니다. 삭제할 매출을 목록에서 다시 선택하십시오."_s;

// The lines of the outlets without POS that the user may see, all dates and POS, of a known menu
// (outlet, code and the first four price dimensions) and seller.
const char* const kListSql =
    "SELECT A.SALE_DATE, COALESCE(B.UPJANG_NAME, '') || '(' || A.UPJANG_CODE || ')' AS UPJANG_INFO, A.POS_NO,"
    " A.BILL_NO, COALESCE(M.MENU_NAME, '') || '(' || COALESCE(A.MENU_CODE, '') || ')' AS MENU_INFO, A.UNIT_AMT,"
    " A.SALE_QTY, A.SALE_AMT, A.U_DATE, E.EMP_NAME, A.UPJANG_CODE, B.UPJANG_NAME, A.MENU_CODE, M.MENU_NAME, A.BILL_SEQ"
    " FROM IA010MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
    " JOIN (SELECT UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MAX(MENU_NAME) AS MENU_NAME"
    "  FROM JB010MS GROUP BY UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4) M"
    "  ON M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE AND M.MENU_ITEM1 = A.MENU_ITEM1"
    "  AND M.MENU_ITEM2 = A.MENU_ITEM2 AND M.MENU_ITEM3 = A.MENU_ITEM3 AND M.MENU_ITEM4 = A.MENU_ITEM4"
    " JOIN ZA010MS E ON E.EMP_NO = A.U_EMP_NO"
    " WHERE B.ETC_FLAG = 'Y'"
    " AND B.UPJANG_TYPE IN (SELECT TEAM_CODE FROM ZA120MS WHERE EMP_NO = :EMP_NO AND PROJECT_ID = 'KAVO_J')"
    " AND (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE)"
    " ORDER BY A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.MENU_CODE, A.BILL_NO, A.BILL_SEQ";

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Common look of the price, quantity, amount and total fields: 1234567 shows as 1,234,567 and zero
// as 0. The width is a default, which the total panel widens afterwards.
NumberEdit* makeAmountEdit(QWidget* parent, const QString& name) {
    auto* edit = new NumberEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(u"#,##0"_s);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setFixedWidth(110);
    return edit;
}

}  // namespace

TfrmJCI010::TfrmJCI010(QWidget* parent) : TfrmZZI020(parent, u"frmJCI010"_s) {
    setWindowTitle(u"기타 영업장 매출 등록"_s);
    buildSearchPanel();
    // layout() returns a plain QLayout, which has no insertWidget. The cast is unchecked, so
    // panMain must keep a box layout. The entry panel goes in first and the total panel last,
    // around what the base screen has already put there.
    auto* mainLayout = static_cast<QBoxLayout*>(panMain->layout());
    mainLayout->insertWidget(0, buildEntryPanel());
    mainLayout->addWidget(buildTotalPanel());
    buildGrid();

    // dbxstdProc books the sale line and also deletes bills, told apart by PGUBUN or the call's
    // code; prcPayment books only the payment.
    dbxstdProc.setProcName(u"PR_JCI010_01"_s);
    prcPayment.setProcName(u"PR_JCI010_03"_s);

    connect(rgrGrid, &DataGrid::rowChanged, this, [this](int row) { guard([&] { rgrGridRowChange(row); }); });
    // Both outlet buttons use one handler, and the edit passed in tells it which pair of fields to
    // work on. The handler takes the key by reference, so helpKey is set to F1 again for every
    // click.
    onClick(bbt_search_upjang_code, [this] {
        helpKey = kHelpKeyF1;
        edt_upjang_codeKeyDown(edt_search_upjang_code, helpKey);
    });
    onClick(bbt_upjang_code, [this] {
        helpKey = kHelpKeyF1;
        edt_upjang_codeKeyDown(edt_upjang_code, helpKey);
    });
    onClick(bbt_menu_code, [this] {
        helpKey = kHelpKeyF1;
        edt_menu_codeKeyDown(helpKey);
    });
}

// ============================================================== layout

void TfrmJCI010::buildSearchPanel() {
    addSearchLookup(panSearch, u"영  업  장"_s, u"edt_search_upjang_code"_s, 4, u"bbt_search_upjang_code"_s,
                    u"lbl_search_upjang_name"_s, true)
        .assignTo(edt_search_upjang_code, bbt_search_upjang_code, lbl_search_upjang_name);
}

QWidget* TfrmJCI010::buildEntryPanel() {
    auto* panel = new QFrame(panMain);
    panel->setObjectName(u"panInput"_s);
    FormRows rows(panel, 100);
    med_sale_date = new MaskEdit(u"yyyy-mm-dd"_s, panel);
    med_sale_date->setObjectName(u"med_sale_date"_s);
    med_sale_date->setFixedWidth(90);
    rows.line(u"* 판 매  일 자"_s, {med_sale_date});

    rows.code(u"* 영업장 코드"_s, u"edt_upjang_code"_s, 4, u"bbt_upjang_code"_s, u"lbl_upjang_name"_s, true, kNameLabelWidth)
        .assignTo(edt_upjang_code, bbt_upjang_code, lbl_upjang_name);
    rows.code(u"* 메 뉴  코 드"_s, u"edt_menu_code"_s, 10, u"bbt_menu_code"_s, u"lbl_menu_name"_s, true, kNameLabelWidth)
        .assignTo(edt_menu_code, bbt_menu_code, lbl_menu_name);

    ned_unit_amt = makeAmountEdit(panel, u"ned_unit_amt"_s);
    rows.line(u"  판 매  단 가"_s, {ned_unit_amt, makeCaption(panel, u"원"_s)});
    ned_sale_qty = makeAmountEdit(panel, u"ned_sale_qty"_s);
    rows.line(u"  판 매  수 량"_s, {ned_sale_qty, makeCaption(panel, u"개"_s)});
    ned_sale_amt = makeAmountEdit(panel, u"ned_sale_amt"_s);
    rows.line(u"  판 매  금 액"_s, {ned_sale_amt, makeCaption(panel, u"원"_s)});
    rows.stretch();
    return panel;
}

QWidget* TfrmJCI010::buildTotalPanel() {
    auto* panel = new QFrame(panMain);
    panel->setObjectName(u"panResult"_s);
    auto* row = new QHBoxLayout(panel);
    row->addStretch(1);
    row->addWidget(makeCaption(panel, u"기타 매출 합계"_s));
    ned_total_amt = makeAmountEdit(panel, u"ned_total_amt"_s);
    // Display only: the figure is set to 0 when the form is created and to the sum of the listed
    // rows after a search.
    ned_total_amt->setReadOnly(true);
    ned_total_amt->setFixedWidth(140);
    row->addWidget(ned_total_amt);
    row->addWidget(makeCaption(panel, u"원"_s));
    return panel;
}

void TfrmJCI010::buildGrid() {
    struct Col {
        const char* field;
        const char* title;  // nullptr: hidden
        int width;
        bool amount;
    };
    // The field names must match the columns of kListSql, since cells are later fetched by name.
    // The hidden outlet and menu columns hold the bare codes and names that rgrGridRowChange
    // copies into the entry fields; the visible columns show them joined as name(code). The delete
    // also compares the hidden UPJANG_CODE.
    static const Col columns[] = {
        {"SALE_DATE", "판매일자", 80, false},   {"UPJANG_INFO", "영 업 장", 150, false},
        {"POS_NO", "POS", 40, false},           {"BILL_NO", "Bill No.", 60, false},
        {"MENU_INFO", "메      뉴", 200, false}, {"UNIT_AMT", "판매단가", 80, true},
        {"SALE_QTY", "수  량", 60, true},        {"SALE_AMT", "판매금액", 90, true},
        {"U_DATE", "최종수정일", 140, false},    {"EMP_NAME", "최종수정자", 80, false},
        {"UPJANG_CODE", nullptr, 0, false},     {"UPJANG_NAME", nullptr, 0, false},
        {"MENU_CODE", nullptr, 0, false},       {"MENU_NAME", nullptr, 0, false},
        {"BILL_SEQ", nullptr, 0, false},
    };
    for (const Col& c : columns) {
        // Field names are plain ASCII, but the titles are Korean text in UTF-8 and would come out
        // garbled if read as Latin-1.
        GridColumn column(QLatin1String(c.field), c.title ? QString::fromUtf8(c.title) : QString(), c.width);
        if (c.amount) column.align(Qt::AlignRight).type(GridDataType::Long).format(u"#,##0"_s);
        if (!c.title) column.hide();
        rgrGrid->addColumn(column);
    }
    rgrGrid->setFooterRowCount(1);
    rgrGrid->setFooterTitle(0, u"건 수:"_s);
    rgrGrid->setFooter(0, 0, FooterKind::Count, u"#,##0"_s);
}

void TfrmJCI010::FormCreate() {
    TfrmZZI020::FormCreate();
    ned_total_amt->setValue(0);
}

// ============================================================== search

void TfrmJCI010::bbtSearchClick(QObject* sender) {
    TfrmZZI020::bbtSearchClick(sender);
    cdsGrid.close();
    qryGrid.setSql(QLatin1String(kListSql));
    // In kListSql a NULL outlet switches the outlet condition off, while a code restricts the list
    // to that outlet.
    qryGrid.setParam(u"UPJANG_CODE"_s, edt_search_upjang_code->text().trimmed());
    qryGrid.setParam(u"EMP_NO"_s, userId);
    try {
        WaitCursor hourglass;
        cdsGrid.open();
    } catch (const DbError& e) {
        ShowError(u"조회하지 못했습니다."_s + e.message());
        throw;
    }
    // Summed as whole numbers and turned into a double only for display. Rows of 12000, 8000 and
    // -3000 give 17000; an empty list skips the loop and shows 0, so no earlier total stays
    // behind.
    qint64 total = 0;
    const int amount = cdsGrid.fieldIndex(u"SALE_AMT"_s);
    for (int r = 0; r < cdsGrid.recordCount(); ++r) total += FieldValue(cdsGrid.cell(r, amount)).asInt64();
    ned_total_amt->setValue(double(total));
    // With nothing listed the focus goes to the button for a new sale, otherwise to the grid so
    // that a row can be picked.
    if (cdsGrid.isEmpty()) {
        ShowInfo(u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s);
        bbtAdd->setFocus(Qt::OtherFocusReason);
    } else {
        rgrGrid->setFocus(Qt::OtherFocusReason);
    }
    ShowMessageText(u" [ 조회모드 - 코드 수정은 불가능하며, 일반 항목 수정은 가능합니다. ]"_s);
}

void TfrmJCI010::rgrGridRowChange(int row) {
    // A row of -1 or one past the end names no record; the entry fields then keep what they hold.
    if (row < 0 || row >= rgrGrid->rowCount()) return;
    auto cell = [&](const char* field) { return rgrGrid->cellText(row, QLatin1String(field)); };
    med_sale_date->setText(DashDate(cell("SALE_DATE")));
    edt_upjang_code->setText(cell("UPJANG_CODE"));
    lbl_upjang_name->setText(cell("UPJANG_NAME"));
    edt_menu_code->setText(cell("MENU_CODE"));
    lbl_menu_name->setText(cell("MENU_NAME"));
    // Taken as values rather than as cell texts, because the texts may carry the thousands
    // separators of the column format, and a text such as 1,500 does not convert reliably to a
    // number.
    ned_unit_amt->setValue(rgrGrid->cellValue(row, u"UNIT_AMT"_s).toDouble());
    ned_sale_qty->setValue(rgrGrid->cellValue(row, u"SALE_QTY"_s).toDouble());
    ned_sale_amt->setValue(rgrGrid->cellValue(row, u"SALE_AMT"_s).toDouble());
}

// ============================================================== fields

bool TfrmJCI010::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    int key = event->key();
    if (field == edt_search_upjang_code || field == edt_upjang_code || field == edt_menu_code) {
        if (!isHelpKeyPress(event)) return false;
        // Worked out before the handlers run, since they take key by reference and may change it.
        // F1 and Enter count as used up here; another key that isHelpKeyPress accepts still runs
        // the handler but returns false, so the field goes on to process it.
        const bool lookUp = key == Qt::Key_F1 || isEnter(key);
        if (field == edt_menu_code) edt_menu_codeKeyDown(key);
        else edt_upjang_codeKeyDown(static_cast<QLineEdit*>(field), key);
        return lookUp;
    }
    // The date and amount fields react to Enter alone; other keys go back as unhandled, so typing
    // works as usual.
    if (!isEnter(key)) return false;
    if (field == med_sale_date) med_sale_dateKeyDown(key);
    else if (field == ned_unit_amt) ned_unit_amtKeyDown(key);
    else if (field == ned_sale_qty) ned_sale_qtyKeyDown(key);
    else if (field == ned_sale_amt) ned_sale_amtKeyDown(key);
    else return false;
    return true;
}

void TfrmJCI010::edt_upjang_codeKeyDown(QLineEdit* sender, int& key) {
    // The sender decides both the name label to fill and where the focus goes next: the search
    // button for the search outlet, the menu code for the entry outlet. The cast below gives the
    // two branches of the conditional a common pointer type.
    QLabel* label = sender == edt_search_upjang_code ? lbl_search_upjang_name : lbl_upjang_name;
    LookUpOutlet(key, u"7"_s, sender, label);
    FocusEditIfFound(sender == edt_search_upjang_code ? static_cast<QWidget*>(bbtSearch) : edt_menu_code);
}

void TfrmJCI010::edt_menu_codeKeyDown(int& key) {
    // Must be set before the lookup: LookUpCode has no argument for the outlet, and this shared
    // variable tells it whose menus are meant.
    helpOutletCode = edt_upjang_code->text();
    LookUpCode(key, u"8"_s, edt_menu_code->text(), u"JB010MS"_s, u"MENU_NAME"_s, edt_menu_code, lbl_menu_name);
    FocusNumEditIfFound(ned_unit_amt);
}

void TfrmJCI010::med_sale_dateKeyDown(int&) {
    // Enter on a blank date fills in today and moves on. A date that is not valid returns early,
    // so the focus stays in the field until it is corrected.
    if (med_sale_date->isBlank()) med_sale_date->setText(DashDate(TodayYmd()));
    else if (!IsDateText(med_sale_date->maskedText())) return;
    focusNextChild();
}

// A unit price fixes the amount (price x quantity); without one the amount is typed.
void TfrmJCI010::ned_unit_amtKeyDown(int&) {
    ned_sale_amt->setEnabled(ned_unit_amt->value() <= 0);
    ned_sale_qty->setFocus(Qt::OtherFocusReason);
}

void TfrmJCI010::ned_sale_qtyKeyDown(int&) {
    const double price = ned_unit_amt->value();
    const double quantity = ned_sale_qty->value();
    // A price of 1500 and a quantity of 3 give an amount of 4500 and lead straight to saving. A
    // price of 1500 with quantity 0 asks for the quantity, and with both at 0 the amount itself is
    // to be typed.
    if (price > 0 && quantity > 0) {
        ned_sale_amt->setValue(price * quantity);
        bbtSave->setFocus(Qt::OtherFocusReason);
    } else if (price > 0 && quantity == 0) {
        ShowInfo(u"판매 단가가 입력되어 있습니다. 수량을 입력하십시오."_s);
    } else if (price == 0 && quantity == 0) {
        ned_sale_amt->setFocus(Qt::OtherFocusReason);
    }
}

void TfrmJCI010::ned_sale_amtKeyDown(int&) {
    const double amount = ned_sale_amt->value();
    if (amount == 0) {
        ShowInfo(u"판매 금액을 입력 하십시오."_s);
        return;
    }
    // An amount typed directly is booked as one piece at that price: 30000 becomes price 30000 and
    // quantity 1, so that price times quantity still equals the amount. Only an amount of exactly
    // 0 is turned down.
    ned_unit_amt->setValue(amount);
    ned_sale_qty->setValue(1);
    bbtSave->setFocus(Qt::OtherFocusReason);
}

// ============================================================== new, save, delete, cancel

void TfrmJCI010::clearOutletAndMenu() {
    // Leaves the date and the amounts alone; a new sale sets its own date after this call.
    for (QLineEdit* edit : {edt_upjang_code, edt_menu_code}) edit->clear();
    for (QLabel* label : {lbl_upjang_name, lbl_menu_name}) label->clear();
}

void TfrmJCI010::bbtAddClick(QObject* sender) {
    TfrmZZI020::bbtAddClick(sender);
    ShowMessageText(u"[ 신규모드 - 입력/수정/삭제가 가능하며, 멀티 입력 작업을 지원하지 않습니다. ]"_s);
    clearOutletAndMenu();
    med_sale_date->setText(DashDate(TodayYmd()));
    // Stepping to another record would fire rgrGridRowChange, which overwrites the entry fields
    // with a listed sale while a new one is being typed.
    for (QToolButton* button : {sbtFirst, sbtPrior, sbtNext, sbtLast}) button->setEnabled(false);
    edt_upjang_code->setFocus(Qt::OtherFocusReason);
}

// What a sale needs before it is booked: a valid date, an outlet and a menu. The outlet's kind
// and the amounts are booked as entered.
void TfrmJCI010::checkEntries() {
    // A blank date is judged by the mask edit, not by its text, and an empty value is handed to
    // requireEntry so that it refuses the date just as it does a missing code.
    if (med_sale_date->isBlank()) requireEntry({}, fieldLabel(u"판매일자"_s), med_sale_date);
    if (!IsDateText(med_sale_date->maskedText())) {
        // An invalid date gives no message: the focus moves to it and the abort ends the save
        // before the question is asked.
        med_sale_date->setFocus(Qt::OtherFocusReason);
        silentAbort();
    }
    requireEntry(edt_upjang_code->text().trimmed(), fieldLabel(u"영업장 코드"_s), edt_upjang_code);
    requireEntry(edt_menu_code->text(), fieldLabel(u"메뉴 코드"_s), edt_menu_code);
}

// The line and its cash payment, in the caller's transaction: the line opens the bill and the
// procedure gives its number, under which the payment follows.
QString TfrmJCI010::bookSale(const QString& date, const QString& outlet) {
    // Padded to at least four digits: 7 becomes 0007, while a longer number such as 12345 is kept
    // whole. It is a proposal until the procedure has answered.
    const QString proposal = NextBillNo(date, outlet, kManualPos, u"1"_s).rightJustified(4, u'0');
    // Shared end of both remarks. For outlet 0123 it is the date followed by /0123/01/, to which
    // the bill number is added. The line's remark is built before the call and carries the
    // proposal; the payment's carries the number given back.
    const QString tail = u"/"_s + date + u"/"_s + outlet + u"/"_s + kManualPos + u"/"_s;
    const NamedValues line{
        {u"PGUBUN"_s, u"U"_s},           {u"PSALE_DATE"_s, date},          {u"PUPJANG_CODE"_s, outlet},
        {u"PPOS_NO"_s, kManualPos},      {u"PBILL_NO"_s, proposal},        {u"PBILL_SEQ"_s, 1},
        {u"PSALE_YN"_s, u"Y"_s},         {u"PMENU_CODE"_s, edt_menu_code->text().trimmed()},
        {u"PMENU_ITEM1"_s, u"1"_s},      {u"PMENU_ITEM2"_s, u"1"_s},       {u"PMENU_ITEM3"_s, u"1"_s},
        {u"PMENU_ITEM4"_s, u"1"_s},      {u"PMENU_ITEM5"_s, u"1"_s},       {u"PTAX_YN"_s, u"Y"_s},
        {u"PTAX_CALCU_CODE"_s, u"1"_s},  {u"PUNIT_AMT"_s, ned_unit_amt->value()},
        {u"PSALE_QTY"_s, ned_sale_qty->value()},                           {u"PSALE_AMT"_s, ned_sale_amt->value()},
        {u"PKOREAN_QTY"_s, ned_sale_qty->value()},                         {u"PFOREIGN_QTY"_s, 0},
        {u"PTICKET_KIND"_s, u"00"_s},    {u"PREMARKS"_s, u"기타판매"_s + tail + proposal},
        {u"PU_EMP_NO"_s, userId},        {u"PU_IP"_s, localIP}};
    // The same procedure object also serves the delete, so values left from an earlier call must
    // go before these are set.
    dbxstdProc.clearValues();
    for (auto it = line.constBegin(); it != line.constEnd(); ++it) dbxstdProc.setParam(it.key(), it.value());
    dbxstdProc.execProc();
    // PBILL_NO goes in as the proposal and is read back after the call. The payment must use this
    // value, or it could land under another bill than its line.
    const QString billNo = dbxstdProc.param(u"PBILL_NO"_s).toString();

    // One payment covers the whole bill: its PSALE_AMT comes from the same field as the amount of
    // the line.
    const NamedValues payment{
        {u"PGUBUN"_s, u"U"_s},       {u"PSALE_DATE"_s, date},     {u"PUPJANG_CODE"_s, outlet},
        {u"PPOS_NO"_s, kManualPos},  {u"PBILL_NO"_s, billNo},     {u"PSALE_YN"_s, u"Y"_s},
        {u"PPAY_CODE"_s, u"110"_s},  {u"PPAY_SEQ"_s, 1},          {u"PSALE_AMT"_s, ned_sale_amt->value()},
        {u"PREMARKS"_s, u"기타입금"_s + tail + billNo},           {u"PU_EMP_NO"_s, userId},
        {u"PU_IP"_s, localIP}};
    prcPayment.clearValues();
    for (auto it = payment.constBegin(); it != payment.constEnd(); ++it) prcPayment.setParam(it.key(), it.value());
    prcPayment.execProc();
    return billNo;
}

void TfrmJCI010::bbtSaveClick(QObject* sender) {
    TfrmZZI020::bbtSaveClick(sender);
    // Stops here when an entry is missing or invalid, so the question below comes up only for a
    // sale that can be booked.
    checkEntries();
    if (!AskYesNo(u"자료를 저장 하시겠습니까?"_s)) return;
    const QString date = UnmaskDate(med_sale_date->maskedText());
    const QString outlet = edt_upjang_code->text().trimmed();
    runSave(true, [&] { bookSale(date, outlet); },
            [](const QString& text) { ShowError(u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + text); });
    ShowInfo(u"자료를 정상적으로 저장했습니다."_s);
    // The entry is cleared before the list is loaded again. The new search filters by the outlet
    // of the search panel, not by the one just saved, so a sale for another outlet does not appear
    // while that filter is set.
    bbtCancelClick(bbtCancel);
    bbtSearchClick(bbtSearch);
}

// The sale of the current list row goes, the whole bill: the date and outlet of the input fields
// and the row's bill. The row's POS is passed too, so that the bill of the same number on another
// POS of the outlet stays. The date and outlet must still be the row's: typed over with another
// day or outlet they would name another bill of the same number, so once the question is answered
// the delete is refused and nothing is removed. Without a listed row the procedure refuses the
// empty bill number, as it refuses an outlet that has its own POS.
void TfrmJCI010::bbtDeleteClick(QObject* sender) {
    TfrmZZI020::bbtDeleteClick(sender);
    const int row = rgrGrid->currentRow();
    const bool listed = row >= 0 && row < rgrGrid->rowCount();
    // Without a listed row this gives an empty text, so the calls below need no check of their
    // own.
    const auto cell = [&](const QString& field) { return listed ? rgrGrid->cellText(row, field).trimmed() : QString(); };
    const QString date = UndashDate(med_sale_date->maskedText());
    const QString outlet = edt_upjang_code->text().trimmed();
    // Settled now and copied into the key check, so the answer belongs to the row and fields as
    // they stood at the click. With a row of outlet 0123 and 0456 typed over it, this is true;
    // without a listed row it is always false.
    const bool typedOver = listed && (date != cell(u"SALE_DATE"_s) || outlet != cell(u"UPJANG_CODE"_s));
    InputSave remove(dbxstdProc, InputSave::Delete, this);
    remove.addCall(u"D"_s, {{u"PSALE_DATE"_s, date},
                            {u"PUPJANG_CODE"_s, outlet},
                            {u"PPOS_NO"_s, cell(u"POS_NO"_s)},
                            {u"PBILL_NO"_s, cell(u"BILL_NO"_s)}});
    remove.setKeyCheck([typedOver] {
        if (!typedOver) return;
        // The reason is shown first, because the abort that follows stops the delete without a
        // message of its own.
        ShowInfo(kTypedOverRefusal);
        silentAbort();
    });
    // Has to come before run: bookSale may have left its menu, amount and remark values in this
    // object, and they would otherwise still be set when the delete is called.
    dbxstdProc.clearValues();
    remove.run();
}

// Also called at the end of a save, so what is cleared here is cleared after every booked sale
// too.
void TfrmJCI010::bbtCancelClick(QObject* sender) {
    TfrmZZI020::bbtCancelClick(sender);
    clearOutletAndMenu();
}

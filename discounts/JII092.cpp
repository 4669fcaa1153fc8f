/*
 * Shows one day's free-coupon sales, the package sales of an allocation date and the allocation
 * rows of KE040MS, and runs the procedure that allocates a day. Two dates steer it: med_sale_date
 * selects the coupon sales, the allocation rows and the day to allocate, while med_adjust_date
 * selects only the package sales. A valid sale date moves the allocation date to the day before,
 * but not the other way round. A search fills all three grids; the buttons in the work area
 * refresh one each.
 */
#include "discounts/JII092.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "database/procedures/discounts/CouponPrice.h"
#include "discounts/CouponFields.h"
#include "framework/Clock.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

TfrmJII092* frmJII092 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJII092, frmJII092)

namespace {

// Free-coupon lines (coupon numbers, a discount of 100 %) of the outlets marked ETC_FLAG 'Y':
// summed per outlet, menu and unit amount, then per outlet and normalised unit price.
QString couponSalesSql() {
    // The inner query sums per menu and raw unit amount, the outer one merges amounts that
    // normalise to the same price. Quantities 3 and 2 at a common price of 10,000 become one row
    // with quantity 5 and amount 50,000. The amount is thus price times quantity, not a sum of
    // stored sale amounts.
    return u"SELECT X.SALE_DATE, X.UPJANG_CODE, (SELECT J.UPJANG_NAME FROM JA010MS J WHERE J.UPJANG_CODE = X.UPJANG_CODE) "
           "AS UPJANG_NAME, X.UNIT_PRICE, SUM(X.SALE_QTY) AS SALE_QTY, X.UNIT_PRICE * SUM(X.SALE_QTY) AS SALE_AMT FROM "
           "(SELECT A.SALE_DATE, A.UPJANG_CODE, A.MENU_CODE, "_s +
           couponUnitPrice(u"A.UNIT_AMT"_s) +
           u" AS UNIT_PRICE, SUM(A.SALE_QTY) AS SALE_QTY FROM IA010MS A JOIN JA010MS J ON J.UPJANG_CODE = A.UPJANG_CODE "
           "AND J.ETC_FLAG = 'Y' WHERE A.SALE_DATE = :SALE_DATE AND A.ACCEPT_MEMBER_NO LIKE '7%' AND A.DC_RATE = 100 "
           "GROUP BY A.SALE_DATE, A.UPJANG_CODE, A.MENU_CODE, A.UNIT_AMT) X "
           "GROUP BY X.SALE_DATE, X.UPJANG_CODE, X.UNIT_PRICE ORDER BY X.UPJANG_CODE, X.UNIT_PRICE"_s;
}

// Every package sale line of the package outlet's POS 80, priced by the package's line of 3006.
const QString kPackageSalesSql =
    u"SELECT A.SALE_DATE, A.UPJANG_CODE, (SELECT J.UPJANG_NAME FROM JA010MS J WHERE J.UPJANG_CODE = A.UPJANG_CODE) "
    "AS UPJANG_NAME, CASE WHEN D.PAKAGE_QTY <> 0 THEN CAST(D.PAKAGE_AMT AS DOUBLE PRECISION) / D.PAKAGE_QTY END "
    "AS UNIT_PRICE, D.PAKAGE_QTY AS SALE_QTY, D.PAKAGE_AMT AS SALE_AMT FROM IA010MS A LEFT JOIN JI010DT D "
    "ON D.PAKAGE_NO = A.ACCEPT_MEMBER_NO AND D.UPJANG_CODE = '3006' WHERE A.SALE_DATE = :SALE_DATE "
    "AND A.UPJANG_CODE = '3006' AND A.POS_NO = '80' ORDER BY A.BILL_NO, A.BILL_SEQ"_s;

// Takes all outlets whose code starts with 30, a wider set than outlet 3006, which alone tells
// sbtAdjustClick whether the day is allocated.
const QString kAdjustSql =
    u"SELECT A.SALE_DATE, A.UPJANG_CODE, (SELECT J.UPJANG_NAME FROM JA010MS J WHERE J.UPJANG_CODE = A.UPJANG_CODE) "
    "AS UPJANG_NAME, A.SALE_AMT, A.NET_AMT, A.VAT_AMT, A.REMARKS FROM KE040MS A WHERE A.SALE_DATE = :SALE_DATE "
    "AND A.UPJANG_CODE LIKE '30%' ORDER BY A.UPJANG_CODE"_s;

// Serves both the coupon and the package grid, so both queries must return these six column names.
void addSalesColumns(DataGrid* grid) {
    grid->addColumn(GridColumn(u"SALE_DATE"_s, u"매출일자"_s, 70).lock().bytes(0));
    grid->addColumn(GridColumn(u"UPJANG_CODE"_s, u"업장코드"_s, 55).lock().bytes(0));
    grid->addColumn(GridColumn(u"UPJANG_NAME"_s, u"영업장명"_s, 110).lock().bytes(0));
    // Float rather than Long, because a package unit price comes from a division and may have a
    // fraction.
    for (const auto& [field, title] : {std::pair{"UNIT_PRICE", "단가"}, {"SALE_QTY", "수량"}, {"SALE_AMT", "매출"}})
        grid->addColumn(GridColumn(QLatin1String(field), QString::fromUtf8(title), 75).lock().align(Qt::AlignRight)
                            .type(GridDataType::Float).format(u"0,"_s));
}

}  // namespace

// Stacks the two sales lists on the left with the allocation bar between them, and puts the
// allocation rows on the right.
TfrmJII092::TfrmJII092(QWidget* parent) : TfrmZZI090(parent, u"frmJII092"_s) {
    setWindowTitle(u"무료쿠폰/패키지 매출조정"_s);
    // The screen has no save of its own: its only write goes through the procedure behind
    // sbtAdjust.
    for (QPushButton* button : {bbtSave, bbtAdd, bbtDelete}) button->hide();
    med_sale_date = CouponFields::makeDate(panSearch, u"med_sale_date"_s);
    addSearchControls(panSearch, {makeCaption(panSearch, u"매출일자"_s), med_sale_date});

    QFrame* body = makeScreenBody(panMain, Panel1);
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    left->addWidget(makeTitle(body, u"무료쿠폰 매출"_s));
    Panel1->setParent(body);
    left->addWidget(Panel1, 1);
    left->addWidget(makeTitle(body, u"패키지 매출"_s));
    // The allocation date and its buttons sit in the work area: they are used after a search.
    med_adjust_date = CouponFields::makeDate(body, u"med_adjust_date"_s);
    bbtSerarch = makeActionButton(body, u"bbtSerarch"_s, u"Serarch"_s, 70);
    sbtAdjust = new QToolButton(body);
    sbtAdjust->setObjectName(u"sbtAdjust"_s);
    sbtAdjust->setText(u"매출조정"_s);
    sbtAdjust->setToolTip(u"Point Conversion"_s);
    auto* adjustBar = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(makeCaption(body, u"분개일자"_s)), static_cast<QWidget*>(med_adjust_date),
                       static_cast<QWidget*>(bbtSerarch), static_cast<QWidget*>(sbtAdjust)})
        adjustBar->addWidget(w);
    adjustBar->addStretch(1);
    left->addLayout(adjustBar);
    rgrSearch = makeListGrid(body, u"rgrSearch"_s);
    left->addWidget(rgrSearch, 1);
    columns->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(makeTitle(body, u"분개 내역"_s));
    rgrAdjust = new DataGrid(body);
    rgrAdjust->setObjectName(u"rgrAdjust"_s);
    right->addWidget(rgrAdjust, 1);
    columns->addLayout(right, 1);
    const QDate today = Clock::now().date();
    // Both dates are set here because the change handler is not yet connected. The sale date
    // starts at today and the allocation date at yesterday, the same one-day gap the handler
    // keeps.
    CouponFields::setDate(med_sale_date, today.toString(u"yyyyMMdd"_s));
    CouponFields::setDate(med_adjust_date, today.addDays(-1).toString(u"yyyyMMdd"_s));

    addSalesColumns(rgrGrid);
    addSalesColumns(rgrSearch);
    rgrAdjust->addColumn(GridColumn(u"SALE_DATE"_s, u"매출일자"_s, 70).lock().bytes(0));
    rgrAdjust->addColumn(GridColumn(u"UPJANG_CODE"_s, u"업장코드"_s, 55).lock().bytes(0));
    rgrAdjust->addColumn(GridColumn(u"UPJANG_NAME"_s, u"영업장명"_s, 110).lock().bytes(0));
    for (const auto& [field, title] : {std::pair{"SALE_AMT", "입금금액"}, {"NET_AMT", "NET금액"}, {"VAT_AMT", "VAT금액"}})
        rgrAdjust->addColumn(GridColumn(QLatin1String(field), QString::fromUtf8(title), 80).lock().align(Qt::AlignRight)
                                 .type(GridDataType::Long).format(u"0,"_s));
    rgrAdjust->addColumn(GridColumn(u"REMARKS"_s, u"비 고"_s, 150).bytes(100));  // typed into, never saved
    // The rows mirror KE040MS for the sale date, so none can be added or removed by hand.
    rgrAdjust->setAllowInsert(false);
    rgrAdjust->setAllowDelete(false);
    rgrGrid->setReadOnly(true);

    qryQuery.setSql(couponSalesSql());
    qryPackages.setSql(kPackageSalesSql);
    qryAdjust.setSql(kAdjustSql);
    // The two extra queries are registered with the form in the same way; qryQuery is not
    // registered here.
    ownQuery(&qryPackages);
    ownQuery(&qryAdjust);
    prcAdjust.setProcName(u"PR_JII092_01"_s);
    RecordKey::inGrid(this, rgrAdjust, u"KE040MS"_s, {{u"SALE_DATE"_s, u"SALE_DATE"_s}, {u"UPJANG_CODE"_s, u"UPJANG_CODE"_s}});
    onClick(bbtSerarch, [this] { bbtSerarchClick(bbtSerarch); });
    onClick(sbtAdjust, [this] { sbtAdjustClick(sbtAdjust); });
    // textChanged also fires when code sets the text, so the allocation date follows those changes
    // too.
    connect(med_sale_date, &QLineEdit::textChanged, this, [this] { guard([this] { med_sale_dateChange(); }); });
}

// The allocation date follows a whole sale date.
void TfrmJII092::med_sale_dateChange() {
    // Runs on every keystroke. A half-typed date does not parse and leaves the allocation date
    // alone. A full one overwrites it, even if it was typed by hand; the first of a month gives
    // the last day of the month before.
    const QDate day = QDate::fromString(CouponFields::dateOf(med_sale_date), u"yyyyMMdd"_s);
    if (day.isValid()) CouponFields::setDate(med_adjust_date, day.addDays(-1).toString(u"yyyyMMdd"_s));
}

// Reads by the allocation date, not the sale date. The left join keeps a sale whose package has no
// line for outlet 3006, with price, quantity and amount null. Otherwise the price is amount over
// quantity, so 30,000 over 2 gives 15,000, and a quantity of 0 gives a null price instead of a
// division error.
void TfrmJII092::LoadPackageSales() {
    qryPackages.close();
    qryPackages.setParam(u"SALE_DATE"_s, CouponFields::dateOf(med_adjust_date));
    qryPackages.open();
    rgrSearch->clearRows();
    rgrSearch->appendRecords(qryPackages);
    qryPackages.close();
}

// Reads by the sale date, the same day sbtAdjustClick hands to the procedure, so it can show the
// outcome of a run.
void TfrmJII092::LoadAdjustRows() {
    qryAdjust.close();
    qryAdjust.setParam(u"SALE_DATE"_s, CouponFields::dateOf(med_sale_date));
    qryAdjust.open();
    rgrAdjust->clearRows();
    rgrAdjust->appendRecords(qryAdjust);
    qryAdjust.close();
}

void TfrmJII092::bbtSearchClick(QObject* sender) {
    // Set before the base search is called, so that the coupon list is read for the date now in
    // the field.
    qryQuery.setParam(u"SALE_DATE"_s, CouponFields::dateOf(med_sale_date));
    TfrmZZI090::bbtSearchClick(sender);
    LoadAdjustRows();
    LoadPackageSales();
}

// Reloads the package list alone, so another allocation date can be looked at while the coupon
// sales and allocation rows stay in place.
void TfrmJII092::bbtSerarchClick(QObject*) {
    requireUsable(bbtSerarch);
    LoadPackageSales();
}

void TfrmJII092::sbtAdjustClick(QObject*) {
    requireUsable(sbtAdjust);
    // Read once, so the check, the question and the procedure all concern the same day.
    const QString day = CouponFields::dateOf(med_sale_date);
    // MAX without GROUP BY returns one row even when nothing matches, with a null in it. The row
    // count alone therefore cannot tell whether the day is allocated, and the cell is tested as
    // well.
    qryTemp.setSql(u"SELECT MAX(SALE_DATE) AS SALE_DATE FROM KE040MS WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = '3006'"_s);
    qryTemp.setParam(u"SALE_DATE"_s, day);
    qryTemp.open();
    const bool allocated = !qryTemp.isEmpty() && !qryTemp.cellText(0, 0).isEmpty();
    qryTemp.close();
    // Only a repeated allocation is asked about; the first one for a day starts at once. Answering
    // no leaves everything unchanged.
    if (allocated && !AskYesNo(u"이미 분개되었습니다. 재분개 하시겠습니까?."_s)) return;
    runSave(true, [&] {
        WaitCursor hourglass;
        // Clears what an earlier run left in the parameters. The sale date is the only date
        // passed; the allocation date does not reach the procedure.
        prcAdjust.clearValues();
        prcAdjust.setParam(u"ASALE_DATE"_s, day);
        prcAdjust.setParam(u"AEDITSTATUS"_s, u"1"_s);
        prcAdjust.setParam(u"AU_EMP_NO"_s, userId);
        prcAdjust.setParam(u"AU_IP"_s, localIP);
        prcAdjust.execProc();
    }, [](const QString& text) { ShowError(u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + text); });
    ShowMessageText(u"자료를 저장했습니다."_s);
    // Only the allocation rows are read again; the two sales lists keep what the last search or
    // reload showed.
    LoadAdjustRows();
}

// Empties the two grids that belong to this screen alone, after the base has done its own cancel.
// Neither date is reset here.
void TfrmJII092::bbtCancelClick(QObject* sender) {
    TfrmZZI090::bbtCancelClick(sender);
    rgrAdjust->clearRows();
    rgrSearch->clearRows();
}

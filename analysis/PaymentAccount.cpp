/*
 * Supplies the condition bar, the query and the grid for listings of payment lines. The bar's
 * labels are the only store of the conditions: choose() writes them from the condition window and
 * filter() turns them back into query values. openPaymentRows takes that filter, sets the SQL,
 * binds the values and opens the query, while makePaymentGrid prepares columns with the field
 * names the query delivers. The forChange flag has to be the same for the query and the grid,
 * since it decides both which lines are left out and which code columns exist.
 */
#include "analysis/PaymentAccount.h"
#include "framework/session/Session.h"
#include "framework/DateText.h"
#include "framework/Helpers.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "sales/JZH019.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// filter() compares the method label with these texts exactly, so a different spelling would be
// searched for as a method name.
const QString kNotUsed = QStringLiteral("[사용안함]");
const QString kNoCondition = QStringLiteral("[조건없음]");

QLabel* conditionLabel(QWidget* parent, QBoxLayout* row, const QString& title, const QString& name, int width) {
    row->addWidget(makeCaption(parent, title));
    QLabel* label = makeNameLabel(parent, name);
    // The fixed width keeps the labels that follow in place when the text changes.
    label->setFixedWidth(width);
    row->addWidget(label);
    return label;
}

}  // namespace

PaymentConditionBar::PaymentConditionBar(QWidget* parent) {
    // The panel belongs to the parent widget and the bar merely points to it and its children, so
    // the bar must not be used once the parent is destroyed.
    panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("panCondition"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(6, 4, 6, 4);
    sbtCondition = makeActionButton(panel, QStringLiteral("sbtCondition"), QStringLiteral("검색조건"), 85);
    row->addWidget(sbtCondition);
    row->addSpacing(8);
    lblSaleDate = conditionLabel(panel, row, QStringLiteral("[판매일자]"), QStringLiteral("lblSaleDate"), 80);
    lblUpjang = conditionLabel(panel, row, QStringLiteral("[영 업 장]"), QStringLiteral("lblUpjang"), 150);
    lblPos = conditionLabel(panel, row, QStringLiteral("[POS  NO]"), QStringLiteral("lblPos"), 40);
    lblBill = conditionLabel(panel, row, QStringLiteral("[BILL NO]"), QStringLiteral("lblBill"), 50);
    lblPay = conditionLabel(panel, row, QStringLiteral("[결재구분]"), QStringLiteral("lblPay"), 90);
    row->addStretch();
}

bool PaymentConditionBar::choose() {
    ClearDialogParams();
    const QLabel* shown[] = {lblSaleDate, lblUpjang, lblPos, lblBill, lblPay};
    // The slots are filled in the order date, outlet, POS, bill, method; the array order and the
    // count of five have to stay in step with it.
    for (int i = 0; i < 5; ++i) dialogParams[i] = shown[i]->text();
    auto* window = new TfrmJZH019(panel->window());
    // The fields are copied within the callback because execAndFree disposes of the window.
    return Modal::execAndFree(window, [&] {
        lblSaleDate->setText(DashDate(window->saleDateText()));
        lblUpjang->setText(window->cbxUpjang->currentText());
        lblPos->setText(window->edtPos->text());
        const QString bill = window->edtBill->text().trimmed();
        // Bill "12" becomes "0012". An empty bill stays empty, since padding it to "0000" would
        // turn no condition into a search for that bill.
        lblBill->setText(bill.isEmpty() ? QString() : TfrmJZH019::PadLeft(bill, 4, u'0'));
        lblPay->setText(window->cbxPay->currentText());
    });
}

PaymentFilter PaymentConditionBar::filter() const {
    const QString method = lblPay->text();
    // The values are matched by position to PaymentFilter: date, outlet, method, bill, POS. All
    // are strings, so a swapped pair would still compile. The POS is trimmed here because choose()
    // stores it as typed, whereas the bill was trimmed there.
    return {UndashDate(lblSaleDate->text()), TextInParens(lblUpjang->text()),
            method == kNotUsed || method == kNoCondition ? QString() : method, lblBill->text(), lblPos->text().trimmed()};
}

// The POS compares as typed; the method name by its beginning.
QString paymentRowsSql(bool forChange) {
    // Date and outlet are always compared, while POS, bill and method drop out when their
    // parameter is null. The inner joins leave out a payment whose outlet or method code has no
    // master row. The prefix test lets the method "AB" find both "AB" and "ABC".
    QString sql = QStringLiteral(
                      "SELECT SUBSTR(A.SALE_DATE, 1, 4) || '-' || SUBSTR(A.SALE_DATE, 5, 2) || '-' || SUBSTR(A.SALE_DATE, 7, 2)"
                      " AS SALE_DATE, A.UPJANG_CODE, J.UPJANG_NAME, A.POS_NO, A.BILL_NO, A.SALE_AMT, A.SALE_YN, A.PAY_CODE,"
                      " Z.DETAIL_NAME AS PAY_NAME, A.PAY_SEQ FROM IA020MS A"
                      " JOIN JA010MS J ON J.UPJANG_CODE = A.UPJANG_CODE"
                      " JOIN ZX010MS Z ON Z.HEAD = 'Z0016' AND Z.DETAIL = A.PAY_CODE"
                      " WHERE A.SALE_DATE = :SALE_DATE AND A.UPJANG_CODE = :UPJANG_CODE"
                      " AND (:POS_NO IS NULL OR A.POS_NO = :POS_NO)") +
                  QStringLiteral(" AND (:BILL_NO IS NULL OR A.BILL_NO = :BILL_NO) AND A.SALE_YN = 'Y'"
                                 " AND (:PAY_NAME IS NULL OR SUBSTR(Z.DETAIL_NAME, 1, LENGTH(:PAY_NAME)) = :PAY_NAME)");
    // Has to be appended before the ORDER BY, which closes the statement.
    if (forChange)
        sql += QStringLiteral(" AND A.PAY_CODE <> '000' AND A.PAY_SEQ <> 0 AND A.SALE_AMT <> 0 AND Z.ITEM9 = 'Y'");
    return sql + QStringLiteral(" ORDER BY A.POS_NO, A.BILL_NO, A.PAY_SEQ");
}

void bindPaymentFilter(SqlQuery& query, const PaymentFilter& filter) {
    query.setParam(QStringLiteral("SALE_DATE"), filter.saleDate);
    query.setParam(QStringLiteral("UPJANG_CODE"), filter.outlet);
    query.setParam(QStringLiteral("POS_NO"), filter.pos);
    query.setParam(QStringLiteral("BILL_NO"), filter.bill);
    query.setParam(QStringLiteral("PAY_NAME"), filter.method);
}

bool openPaymentRows(SqlQuery& query, const PaymentFilter& filter, bool forChange) {
    query.setSql(paymentRowsSql(forChange));
    bindPaymentFilter(query, filter);
    // The query stays open on return, so the caller can read the rows straight away.
    query.open();
    if (!query.isEmpty()) return true;
    ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오."));
    return false;
}

DataGrid* makePaymentGrid(QWidget* parent, bool forChange) {
    DataGrid* grid = makeListGrid(parent, QStringLiteral("rgrGrid"));
    struct Def {
        const char* field;
        const char* title;
        int width;
        bool shown;
    };
    static const Def loaded[] = {
        {"SALE_DATE", "판매일자", 90, true},   {"UPJANG_CODE", "코드(영업장)", 60, false},
        {"UPJANG_NAME", "영 업 장", 150, true}, {"POS_NO", "POS", 50, true},
        {"BILL_NO", "BILL", 70, true},          {"SALE_AMT", "판매금액", 90, true},
        {"SALE_YN", "판매여부", 40, false},
    };
    static const Def listedCode[] = {{"PAY_CODE", "코드(결재)", 40, false}};
    static const Def changedCodes[] = {{"PAY_CODE", "코드(Org)", 40, false}, {"PAY_CODE_NEW", "코드(New)", 40, false}};
    static const Def method[] = {{"PAY_NAME", "결제구분", 120, true}, {"PAY_SEQ", "결재순번", 40, false}};
    auto add = [grid](const Def& d) {
        GridColumn c(QLatin1String(d.field), QString::fromUtf8(d.title), d.width);
        c.bytes(0).lock().align(Qt::AlignHCenter);
        if (!d.shown) c.hide();
        // Comes after the general centring so that the amount ends up right-aligned; 12345 shows
        // as 12,345.
        if (QLatin1String(d.field) == u"SALE_AMT")
            c.align(Qt::AlignRight).type(GridDataType::Long).format(QStringLiteral("#,##0"));
        grid->addColumn(c);
    };
    for (const Def& d : loaded) add(d);
    // PAY_CODE is hidden in both cases. PAY_CODE_NEW, like MODIFY_YN below, is not selected by
    // paymentRowsSql, so its value has to come from the screen.
    if (forChange)
        for (const Def& d : changedCodes) add(d);
    else
        for (const Def& d : listedCode) add(d);
    for (const Def& d : method) add(d);

    GridColumn changed(QStringLiteral("MODIFY_YN"), QStringLiteral("수정"), 40);
    // A ticked box holds "1" and an unticked one an empty string.
    changed.checkBox(QStringLiteral("1"), QString()).lock();
    if (forChange) changed.align(Qt::AlignHCenter);
    grid->addColumn(changed);
    return grid;
}

PaymentCount makePaymentCount(QWidget* buttonBar) {
    QLabel* count = makeNameLabel(buttonBar, QStringLiteral("lblCount"));
    count->setText(QStringLiteral("0"));
    count->setFixedWidth(70);
    count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The caller has to place both labels and keep the count up to date.
    return {makeCaption(buttonBar, QStringLiteral("건 수")), count};
}

#include "analysis/PaymentAccount.h"
#include "app/Session.h"
#include "framework/DateText.h"
#include "framework/Helpers.h"
#include "framework/LookupState.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/data/SqlQuery.h"
#include "sales/JZH019.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kNotUsed = QStringLiteral("[사용안함]");
const QString kNoCondition = QStringLiteral("[조건없음]");

QLabel* conditionLabel(QWidget* parent, QBoxLayout* row, const QString& title, const QString& name, int width) {
    row->addWidget(makeCaption(parent, title));
    QLabel* label = makeNameLabel(parent, name);
    label->setFixedWidth(width);
    row->addWidget(label);
    return label;
}

}  // namespace

PaymentConditionBar::PaymentConditionBar(QWidget* parent) {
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
    for (int i = 0; i < 5; ++i) dialogParams[i] = shown[i]->text();
    auto* window = new TfrmJZH019(panel->window());
    return Modal::execAndFree(window, [&] {
        lblSaleDate->setText(DashDate(window->saleDateText()));
        lblUpjang->setText(window->cbxUpjang->currentText());
        lblPos->setText(window->edtPos->text());
        const QString bill = window->edtBill->text().trimmed();
        lblBill->setText(bill.isEmpty() ? QString() : TfrmJZH019::PadLeft(bill, 4, u'0'));
        lblPay->setText(window->cbxPay->currentText());
    });
}

PaymentFilter PaymentConditionBar::filter() const {
    const QString method = lblPay->text();
    return {UndashDate(lblSaleDate->text()), TextInParens(lblUpjang->text()),
            method == kNotUsed || method == kNoCondition ? QString() : method, lblBill->text(), lblPos->text().trimmed()};
}

// A one-digit POS finds the two-digit POS it stands for ("1" is POS "01").
QString paymentRowsSql(bool forChange) {
    QString sql = QStringLiteral(
                      "SELECT SUBSTR(A.SALE_DATE, 1, 4) || '-' || SUBSTR(A.SALE_DATE, 5, 2) || '-' || SUBSTR(A.SALE_DATE, 7, 2)"
                      " AS SALE_DATE, A.UPJANG_CODE, J.UPJANG_NAME, A.POS_NO, A.BILL_NO, A.SALE_AMT, A.SALE_YN, A.PAY_CODE,"
                      " Z.DETAIL_NAME AS PAY_NAME, A.PAY_SEQ FROM IA020MS A"
                      " JOIN JA010MS J ON J.UPJANG_CODE = A.UPJANG_CODE AND ") +
                  visibleOutletTypes(QStringLiteral("J.UPJANG_TYPE")) +
                  QStringLiteral(" JOIN ZX010MS Z ON Z.HEAD = 'Z0016' AND Z.DETAIL = A.PAY_CODE"
                                 " WHERE A.SALE_DATE = :SALE_DATE AND A.UPJANG_CODE = :UPJANG_CODE AND ") +
                  samePosNo(QStringLiteral("A.POS_NO")) +
                  QStringLiteral(" AND (:BILL_NO IS NULL OR A.BILL_NO = :BILL_NO) AND A.SALE_YN = 'Y'"
                                 " AND (:PAY_NAME IS NULL OR SUBSTR(Z.DETAIL_NAME, 1, LENGTH(:PAY_NAME)) = :PAY_NAME)");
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
    query.setParam(QStringLiteral("EMP_NO"), userId);
}

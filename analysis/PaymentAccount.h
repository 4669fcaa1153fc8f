#pragma once
#include <QString>

class DataGrid;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;
class SqlQuery;

// What the two payment-account screens share: the condition bar, whose five labels hold the
// conditions chosen in the payment search condition window, and the listing of payment lines.

// The conditions of a listing as the labels give them.
struct PaymentFilter {
    QString saleDate;  // "yyyymmdd"
    QString outlet;    // the code of the outlet item; empty for "[사용안함]" and "[조건없음]"
    QString method;    // a prefix of the method name; empty for all
    QString bill;
    QString pos;
};

class PaymentConditionBar {
public:
    // The button sbtCondition beside "검색조건" and the titled labels, on a panel of their own.
    explicit PaymentConditionBar(QWidget* parent);

    QFrame* panel;
    QPushButton* sbtCondition;
    QLabel* lblSaleDate;
    QLabel* lblUpjang;
    QLabel* lblPos;
    QLabel* lblBill;
    QLabel* lblPay;

    // Opens the condition window with the conditions shown; after OK the labels show the new
    // ones and true is returned. Cancel changes nothing.
    bool choose();
    PaymentFilter filter() const;
};

// The payment lines of a filter, ten columns: the sale date "yyyy-mm-dd", outlet code and name,
// POS, bill, amount, SALE_YN, method code and name, sequence. forChange leaves out what cannot be
// moved to another method: transfers between outlets, sequence 0, amount 0 and methods not
// marked for account changes.
QString paymentRowsSql(bool forChange);
void bindPaymentFilter(SqlQuery& query, const PaymentFilter& filter);

// Opens the payment lines of a filter; when there are none it says so and returns false.
bool openPaymentRows(SqlQuery& query, const PaymentFilter& filter, bool forChange);

// The grid of the payment lines: the columns of paymentRowsSql and the check box "수정". Where
// lines are moved to another method (forChange) the loaded method's code is followed by the
// new one.
DataGrid* makePaymentGrid(QWidget* parent, bool forChange);

// The count of lines listed beside its caption "건 수", both made on the button bar; the label
// shows "0".
struct PaymentCount {
    QLabel* caption;
    QLabel* count;
};
PaymentCount makePaymentCount(QWidget* buttonBar);

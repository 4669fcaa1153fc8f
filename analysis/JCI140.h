#pragma once
#include "analysis/PaymentAccount.h"
#include "framework/ZZI010.h"

class DataGrid;
class QLabel;

// 입금 수단별 계정 변경 (조회): the payment lines chosen through the payment search condition
// window, listed without changing them.
class TfrmJCI140 : public TfrmZZI010 {
    Q_OBJECT
public:
    explicit TfrmJCI140(QWidget* parent = nullptr);

    PaymentConditionBar conditions;  // with the button sbtCondition
    DataGrid* rgrGrid;
    QLabel* lblCount;

    void sbtConditionClick(QObject* sender);
    // Lists the lines of the conditions shown.
    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    void LoadPaymentRows(const PaymentFilter& filter);

private:
    void keepConditionButton();
};

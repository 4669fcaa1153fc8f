#pragma once
#include "framework/ZZI090.h"

class MaskEdit;

// 매출 입금 비교: the bills of one sale date whose standing sales lines and payments do not add
// up, with the lines, payments and card approvals of the bill under the cursor and the day's
// card-cancel list. "신용카드 입금조정 [취소]" turns the bill's payments and card approvals into
// cancelled rows; the card itself must then be cancelled at the card company, which the
// question before the change says. The lists are read-only: nothing else is written here.
class TfrmJCS400 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJCS400(QWidget* parent = nullptr);

    MaskEdit* med_sale_date;
    DataGrid* rgrIA010MS;
    DataGrid* rgrIA020MS;
    DataGrid* rgrIA030MS;
    DataGrid* rgrIA030CS;
    QPushButton* bbtCreditCancel;
    SqlQuery qryIA010MS;
    SqlQuery qryIA020MS;
    SqlQuery qryIA030MS;
    SqlQuery qryIA030CS;

    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void bbtCreditCancelClick(QObject* sender);
    virtual void rgrGridRowChange();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void loadBill(int row);
    void loadCancelList();
};

extern TfrmJCS400* frmJCS400;

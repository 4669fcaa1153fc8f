#pragma once
#include "framework/ZZI090.h"

class MaskEdit;
class QLabel;
class QLineEdit;

// 스키장 직원할인 이용일수 조회: on how many days each employee used the employee discount at the
// ski outlets, one column per outlet, and the sale lines behind the chosen count.
class TfrmJGS100 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJGS100(QWidget* parent = nullptr);

    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QLineEdit* edt_search_emp_no;
    QPushButton* bbt_help_search_emp_no;
    QLabel* lbl_search_emp_name;
    DataGrid* rgrGridDetail;
    SqlQuery qryDetail;

    virtual void FormShow();
    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void rgrGridRowChange();
    virtual void rgrGridDblClick();
    virtual void rgrGridDetailAfterCalcFooters();
    virtual void bbt_help_search_emp_noClick(QObject* sender);
    virtual void edt_search_emp_noChange();

    void LoadEmployeeUsageDetail();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
};

extern TfrmJGS100* frmJGS100;

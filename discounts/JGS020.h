#pragma once
#include "framework/ZZI090.h"

class MaskEdit;
class QLabel;
class QLineEdit;

// 직원 할인 이용 조회: for an employee of the number register, the lines taken with the employee
// discount (the POS lines and the uses kept apart in JC030ST) summed per day, outlet and rate,
// and the lines themselves, which can be written to a worksheet.
class TfrmJGS020 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJGS020(QWidget* parent = nullptr);

    QLineEdit* edt_NumGubun;  // number class, "10" employees
    QPushButton* bbt_NumGubun;
    QLabel* lbl_NumGubun;
    QLineEdit* edt_ComGubun;  // affiliate code
    QPushButton* bbt_help_ComGubun;
    QLineEdit* edt_search_emp_no;
    QPushButton* bbt_help_search_emp_no;
    QLabel* lbl_search_emp_name;
    MaskEdit* s_Date;
    MaskEdit* e_Date;

    DataGrid* rgrEmpList;
    DataGrid* rgrLimitMember;  // the lines
    QPushButton* bbtExcel;
    SqlQuery qryEmpList;
    SqlQuery qryDetail;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void bbtExcelClick(QObject* sender);
    virtual void rgrEmpListRowChange();
    virtual void edt_search_emp_noChange();

    void LoadEmployeeDiscountSummary();
    void LoadEmployeeDiscountDetail();

private:
    void buildLayout();
    QString currentEmployee() const;
    void bindLines(SqlQuery& query) const;
};

extern TfrmJGS020* frmJGS020;

#pragma once
#include "discounts/EntryFields.h"
#include "framework/ZZI090.h"
#include "framework/data/StoredProc.h"

class MaskEdit;
class QGroupBox;
class QLabel;
class QLineEdit;

// 쿠폰 이용 관리부서 불출 등록: the coupons of a coupon master handed out to the departments in
// ranges of serials, each with its use period, receiver and managing employee.
class TfrmJII071 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJII071(QWidget* parent = nullptr);

    QLineEdit* edt_pkg_master_no;
    QPushButton* bbt_pkg_master_no;
    QLabel* lbl_pkg_master_name;
    DataGrid* rgrGridMenu;  // the masters
    QGroupBox* grpBasic;    // [ 기본 사항 ]
    QLineEdit* edt_master_no;
    QLineEdit* edt_master_name;
    QLineEdit* edt_manage_no;
    MaskEdit* med_master_from;
    MaskEdit* med_master_to;
    QGroupBox* grpInput;  // [ 입력 사항 ]
    MaskEdit* med_out_date;
    QLineEdit* edt_out_qty;
    QLineEdit* edt_start_no;
    QLineEdit* edt_end_no;
    MaskEdit* med_use_from;
    MaskEdit* med_use_to;
    QLineEdit* edt_accept_emp;
    QPushButton* bbt_accept_emp;
    QLabel* lbl_accept_emp;
    QLineEdit* edt_manage_emp;
    QPushButton* bbt_manage_emp;
    QLabel* lbl_manage_emp;
    QLabel* lbl_manage_dept;
    QLineEdit* edt_remarks;
    QPushButton* bbtNewOut;   // 신규
    QPushButton* bbtSaveOut;  // 저장
    QPushButton* bbtExcel;    // 불출리스트

    SqlQuery qryMasters;
    StoredProc prcHandOut;  // PR_JII071_01

    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void rgrGridMenuRowChange();
    virtual void rgrGridRowChange();
    virtual void bbtNewOutClick(QObject* sender);
    virtual void bbtSaveOutClick(QObject* sender);
    virtual void bbtExcelClick(QObject* sender);
    virtual void bbt_pkg_master_noClick(QObject* sender);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    QWidget* buildForm(QWidget* parent);
    void showMaster(int row);
    void showHandOut(int row);
    void clearHandOut();
    void proposeEnd();
    void pickEmployee(QLineEdit* edit, QLabel* name);

    CodeFields m_employees;
    QString m_shownMaster;
};

extern TfrmJII071* frmJII071;

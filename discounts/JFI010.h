#pragma once
#include "discounts/EntryFields.h"
#include "framework/ZZI020.h"
#include "framework/data/StoredProc.h"

class MaskEdit;
class NumberEdit;
class QLabel;
class QLineEdit;
class QMenu;

// 우대권 등록 및 발급: preferential tickets, each a "51" number entitling a member (and a number
// of persons) to discounts at the F&B, ancillary and sports outlets during its validity. A new
// ticket gets its number when it is saved; F7 opens the daily lift-ticket issue verification.
class TfrmJFI010 : public TfrmZZI020 {
    Q_OBJECT
public:
    explicit TfrmJFI010(QWidget* parent = nullptr);

    QLineEdit* edt_dccoupon_no;
    QLineEdit* edt_member_no;
    QPushButton* bbt_help_member_no;
    QLabel* lbl_guest_name;
    QLineEdit* edt_guest_type;
    QPushButton* bbt_help_guest_type;
    QLabel* lbl_guest_type_name;
    MaskEdit* med_date_from;
    MaskEdit* med_date_to;
    QLineEdit* edt_req_emp_no;
    QPushButton* bbt_help_req_emp_no;
    QLabel* lbl_req_emp_name;
    QLineEdit* edt_issue_emp_no;
    QPushButton* bbt_help_issue_emp_no;
    QLabel* lbl_issue_emp_name;
    NumberEdit* edt_use_qty;
    NumberEdit* edt_dc_rate_1;
    NumberEdit* edt_dc_rate_2;
    NumberEdit* edt_dc_rate_3;
    QLineEdit* edt_issue_reason_code;
    QPushButton* bbt_help_issue_reason_code;
    QLabel* lbl_issue_reason_name;
    QLineEdit* edt_remarks;
    QPushButton* bbtDcRate;  // "할인율 등록(F7)"
    QMenu* popGrid;          // "할인율등록" (F7)
    StoredProc dbxstdProc;   // PR_JFI010_01

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void bbtDeleteClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    void bbtAddClick(QObject* sender) override;
    virtual void bbtDcRateClick(QObject* sender);
    virtual void rgrGridRowChange(int row);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    void clearEntry();
    QString currentRowNumber() const;
    CodeFields m_codes;
};

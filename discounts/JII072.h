#pragma once
#include "framework/ZZI090.h"
#include "framework/data/StoredProc.h"

class MaskEdit;
class QGroupBox;
class QLabel;
class QLineEdit;

// 쿠폰 사용 등록: the managing employee's hand-outs that are still valid and the uses recorded
// within the serial range of the chosen one; a use is recorded with the form.
class TfrmJII072 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJII072(QWidget* parent = nullptr);

    QLineEdit* edt_manage_emp;
    QPushButton* bbt_manage_emp;
    QLabel* lbl_manage_emp;
    DataGrid* rgrGridMenu;  // the hand-outs
    QGroupBox* grpBasic;    // [ 기본 사항 ]: the chosen hand-out
    QLineEdit* edt_master_no;
    QLineEdit* edt_master_name;
    MaskEdit* med_handout_date;
    QLineEdit* edt_handout_qty;
    QLineEdit* edt_handout_start;
    QLineEdit* edt_handout_end;
    MaskEdit* med_handout_from;
    MaskEdit* med_handout_to;
    QLineEdit* edt_handout_remarks;
    QGroupBox* grpInput;  // [ 입력 사항 ]: the use
    MaskEdit* med_use_date;
    QLineEdit* edt_use_qty;
    QLineEdit* edt_use_start;
    QLineEdit* edt_use_end;
    QLineEdit* edt_use_comment;
    QLineEdit* edt_use_remarks;
    QPushButton* bbtNewUse;
    QPushButton* bbtSaveUse;

    SqlQuery qryHandOuts;
    StoredProc prcUse;  // PR_JII072_01

    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void rgrGridMenuRowChange();
    virtual void rgrGridRowChange();
    virtual void bbtNewUseClick(QObject* sender);
    virtual void bbtSaveUseClick(QObject* sender);

private:
    QWidget* buildForm(QWidget* parent);
    void showHandOut(int row);
    void showUse(int row);
    void loadUses();
    void proposeEnd();

    int m_shownHandOut = -1;
};

extern TfrmJII072* frmJII072;

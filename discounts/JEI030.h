#pragma once
#include "discounts/EntryFields.h"
#include "framework/ZZI020.h"
#include "framework/data/StoredProc.h"

class MaskEdit;
class QComboBox;
class QLabel;
class QLineEdit;

// 회원 알림(Black List) 등록: dated alert texts per member that the POS shows before it sells to
// the member, each saying whether the POS may still sell. An alert is saved or deleted one at a
// time; after either the list shows every member's alerts. The member and sequence number of a
// stored alert cannot be changed; New takes them for a new alert.
class TfrmJEI030 : public TfrmZZI020 {
    Q_OBJECT
public:
    explicit TfrmJEI030(QWidget* parent = nullptr);

    QLineEdit* edt_search_member_no;
    QPushButton* bbt_help_search_member_no;
    QLabel* lbl_search_member_name;

    QLineEdit* edt_member_no;
    QPushButton* bbt_help_member_no;
    QLabel* lbl_member_name;
    QLineEdit* edt_seq;
    MaskEdit* med_date_from;
    MaskEdit* med_date_to;
    QComboBox* cmb_sale_yn;
    QLineEdit* edt_remarks;
    StoredProc dbxstdProc;  // PR_JEI030_01

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void bbtDeleteClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    void bbtAddClick(QObject* sender) override;
    virtual void rgrGridRowChange(int row);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    void clearEditPanel();
    void lockKeyFields(bool locked);

    CodeFields m_codes;
};

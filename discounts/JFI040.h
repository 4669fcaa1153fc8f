#pragma once
#include "framework/ZZI080.h"

class MaskEdit;
class NumberEdit;
class QLineEdit;
class QRadioButton;

// 시즌권/사원증 카드 수불 관리: the ledger of season-pass cards and employee cards per date: taken
// in, given out, printed for sale, printed otherwise and misprinted. The list is read-only; the
// entry panel above it writes into the current row (a new one after F4), and F2 saves every
// changed row.
class TfrmJFI040 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJFI040(QWidget* parent = nullptr);

    QRadioButton* rbt_SI;  // "시즌권"
    QRadioButton* rbt_ST;  // "사원증"
    MaskEdit* med_m_date;
    NumberEdit* edt_ipgo_qty;
    NumberEdit* edt_chulgo_qty;
    NumberEdit* edt_print_qty;
    NumberEdit* edt_print_etc;
    NumberEdit* edt_poor_qty;
    QLineEdit* edt_remarks;

    // "SI" or "ST", as the radio buttons stand.
    QString cardKind() const;

    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void bbtAddClick(QObject* sender) override;
    // A panel field changed: the current row takes the card kind and the field's value.
    virtual void panelFieldChange(QWidget* field);

private:
    void clearPanel();
    bool m_filling = false;
};

extern TfrmJFI040* frmJFI040;

/*
 * Adds a payment code, its looked-up name and a display sequence to PosRecordScreen, and overrides
 * that base's hooks for searching, showing, clearing and checking a record and for naming the
 * values and key it is saved with.
 */
#pragma once
#include "masters/PosRecordScreen.h"

// POS별 결재수단 등록: the payment methods an outlet's POS terminals offer, in their order.
class TfrmJAI060 : public PosRecordScreen {
    Q_OBJECT
public:
    explicit TfrmJAI060(QWidget* parent = nullptr);

    QLineEdit* edt_pay_code;
    QPushButton* bbt_help_pay_code;
    QLabel* lbl_pay_name;
    QLineEdit* edt_display_seq;

    virtual void edt_pay_codeKeyDown(int& key);
    virtual void bbt_help_pay_codeClick(QObject* sender);

protected:
    void SetSearchParams() override;
    void ShowRecordInEntry(int row) override;
    void ClearEntryFields() override;
    void CheckEntry() override;
    NamedValues EntryValues() const override;
    NamedValues EntryKeyValues() const override;
    void OutletFound() override;
    void EntryKeyDown(QWidget* field, int& key) override;
};

#pragma once
#include "framework/ZZI090.h"

class MaskEdit;
class QLabel;
class QLineEdit;

// 연회 매출 번호 변경: the sales lines of a period rung up under one banquet event (or group)
// number are moved to another number. A search marks every listed line, so a save moves all of
// them, one call of PR_JDS020_01 per line in one transaction.
class TfrmJDS020 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJDS020(QWidget* parent = nullptr);

    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QLineEdit* edt_Event_No;
    QLabel* lbl_Event_No;
    QLineEdit* edt_Change_MemNo;
    QLabel* wlb_Change_MemNo;

    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    // Either number field changed: the name of the number typed beside it.
    virtual void edt_Event_NoChange(QLineEdit* sender);

    // A change number as the save takes it: exactly ten characters, whatever they are.
    static bool IsChangeNumber(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
};

#pragma once
#include "discounts/EntryFields.h"
#include "framework/ZZI080.h"

class MaskEdit;
class NumberEdit;
class QLabel;
class QLineEdit;
class QRadioButton;

// RF티켓 위치별 사용 관리: the RF tickets used per location on a day. A day shows either its
// registered use rows ("O") or, before they are registered, the use counted from the lift-ticket
// sales ("X"), which F2 registers all at once. Returned and defective tickets are added per
// location through the panel; a double click deletes the day's rows so that it is counted anew.
class TfrmJFI060 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJFI060(QWidget* parent = nullptr);

    MaskEdit* med_m_date;  // "RF티켓 관리일자"
    QPushButton* bbtTurnPoor;
    QFrame* panTurn;
    QRadioButton* rbt_Turn;
    QRadioButton* rbt_Poor;
    QLineEdit* edt_store_lot;
    QPushButton* bbt_store_lot;
    QLabel* lbl_store_name;
    NumberEdit* edt_qty;
    QLineEdit* edt_remarks;
    QPushButton* bbtTurnSave;
    QPushButton* bbtTurnCancel;
    StoredProc prcTurn;  // PR_JFI060_01, single calls

    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void bbtTurnPoorClick();
    virtual void bbtTurnSaveClick();
    virtual void rgrGridDblClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    QString useDate() const;
    void addCountedRows();
    void callSingle(const QString& gubun, const NamedValues& values);
    CodeFields m_codes;
    bool m_shown = false;
};

extern TfrmJFI060* frmJFI060;

#pragma once
#include "discounts/EntryFields.h"
#include "framework/ZZI080.h"

class MaskEdit;
class NumberEdit;
class QLabel;
class QLineEdit;
class QRadioButton;

// RF티켓 입출고 관리: blank RF tickets taken into stock (always at the stock-in location "0")
// and sent out to the ticket offices. The list shows every move, newest first; each move is
// registered with the button of its panel, one call of PR_JFI050_01.
class TfrmJFI050 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJFI050(QWidget* parent = nullptr);

    QRadioButton* rbt_In;   // "RFID카드 입고"
    QRadioButton* rbt_Out;  // "RFID카드 출고"
    QFrame* panIn;
    MaskEdit* med_in_date;
    NumberEdit* edt_in_qty;
    QLineEdit* edt_in_remarks;
    QPushButton* bbtInSave;
    QFrame* panOut;
    MaskEdit* med_out_date;
    QLineEdit* edt_out_store_lot;
    QPushButton* bbt_out_store_lot;
    QLabel* lbl_out_store_name;
    NumberEdit* edt_out_qty;
    QLineEdit* edt_out_remarks;
    QPushButton* bbtOutSave;
    StoredProc prcMove;  // PR_JFI050_01

    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void bbtInSaveClick();
    virtual void bbtOutSaveClick();

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    void saveMove(bool stockIn);
    CodeFields m_codes;
};

extern TfrmJFI050* frmJFI050;

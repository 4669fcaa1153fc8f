/*
 * Declares a screen where four radio buttons choose the kind of movement and each kind has its own
 * frame of date, quantity and remark fields. The package master number is shared by all kinds, as
 * is one pair of new and save buttons. Search and cancel override the base class, while saving a
 * movement has its own handler.
 */
#pragma once
#include "framework/ZZI080.h"
#include "framework/data/StoredProc.h"

class MaskEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

// 쿠폰 입출고 등록: the stock movements of one coupon master (receipts, hand-outs, returns and
// discards), each entered on the panel of its kind and saved with the panel's own buttons.
class TfrmJII010 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJII010(QWidget* parent = nullptr);

    enum class Kind { Receipt, HandOut, Return, Discard };

    QLineEdit* edt_pkg_master_no;
    QPushButton* bbt_pkg_master_no;
    QLabel* lbl_pkg_master_name;
    QRadioButton* rbIn;
    QRadioButton* rbOut;
    QRadioButton* rbReturn;
    QRadioButton* rbDiscard;

    QLabel* lblTitle;
    QFrame* panIn;
    MaskEdit* med_in_date;
    QLineEdit* edt_in_qty;
    QLineEdit* edt_in_remarks;
    QFrame* panOut;
    MaskEdit* med_out_date;
    QLineEdit* edt_out_qty;
    QLineEdit* edt_out_from;
    QLineEdit* edt_out_to;
    MaskEdit* med_out_use_from;
    MaskEdit* med_out_use_to;
    QLineEdit* edt_out_manager;
    QPushButton* bbt_out_manager;
    QLabel* lbl_out_manager_name;
    QLabel* lbl_out_dept;
    QLineEdit* edt_out_receiver;
    QPushButton* bbt_out_receiver;
    QLabel* lbl_out_receiver_name;
    QLineEdit* edt_out_remarks;
    QFrame* panReturn;
    MaskEdit* med_return_date;
    QLineEdit* edt_return_qty;
    QLineEdit* edt_return_manager;
    QPushButton* bbt_return_manager;
    QLabel* lbl_return_manager_name;
    QLabel* lbl_return_dept;
    QLineEdit* edt_return_remarks;
    QFrame* panDiscard;
    MaskEdit* med_discard_date;
    QLineEdit* edt_discard_qty;
    QLineEdit* edt_discard_remarks;
    QPushButton* btnNew;   // "New(F4)"
    QPushButton* btnSave;  // "Save(F2)"

    // A procedure object of its own beside the inherited prcProc, so the parameters of a movement
    // do not mix with those of the base class.
    StoredProc prcMovement;  // PR_JII010_01

    Kind chosenKind() const;
    static QString titleOf(Kind kind);

    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void KindClick();
    virtual void btnNewClick(QObject* sender);
    virtual void btnSaveClick(QObject* sender);
    virtual void bbt_pkg_master_noClick(QObject* sender);

private:
    QWidget* buildEntry(QWidget* parent);
    // The target fields are arguments, so the manager and receiver look-ups of different panels
    // can share one routine.
    void pickEmployee(QLineEdit* edit, QLabel* name);
    void proposeLastSerial();
    void clearEntries();
};

extern TfrmJII010* frmJII010;

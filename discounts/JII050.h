#pragma once
#include "framework/ZZI090.h"
#include "framework/data/StoredProc.h"

class MaskEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;

// 무료쿠폰 마스터 등록: free coupon masters (the "70" numbers of the register) with their number
// kind, guest type, validity, quantity and ticket kind, and the coupon numbers that belong to a
// master. A master is saved with its own button; once it has numbers only its name and remarks
// may change, and its numbers are changed in a serial range or one at a time.
class TfrmJII050 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJII050(QWidget* parent = nullptr);

    // search
    QLineEdit* edt_HeadNumGubun;
    QPushButton* bbt_HeadNumGubun;
    QLabel* lbl_HeadNumGubun;
    QLineEdit* edt_Head_guest_type;
    QPushButton* bbt_Head_guest_type;
    QLabel* lbl_Head_guest_type_name;
    QLineEdit* edt_SCouponName;

    // 쿠폰 마스타 등록
    QLineEdit* edt_member_no;
    QLineEdit* edt_member_name;
    QLineEdit* edt_NumGubun;
    QPushButton* bbt_NumGubun;
    QLabel* lbl_NumGubun;
    QLineEdit* edt_CoponGubun;
    QPushButton* bbt_CouponGuubn;
    QLineEdit* edt_guest_type;
    QPushButton* bbt_guest_type;
    QLabel* lbl_guest_type_name;
    MaskEdit* med_use_date_from;
    MaskEdit* med_use_date_to;
    QLineEdit* edt_birth_day;
    QLineEdit* edt_ticket_kind;
    QPushButton* bbt_ticket_kind;
    QLabel* lbl_ticket_kind_name;
    QLineEdit* edt_member_remark;
    QPushButton* bbtCouponNew;   // "쿠폰 신규"
    QPushButton* bbtCouponSave;  // "쿠폰 저장"
    DataGrid* rgrCoupon;

    // 쿠폰 번호 등록: rgrGrid with its two update panels
    QPushButton* bbtCouponInfo;  // "쿠폰정보수정": the bulk panel
    QGroupBox* pnlBulk;
    QLineEdit* FromSeq;
    QLineEdit* ToSeq;
    QLineEdit* edt_bulk_name;
    MaskEdit* med_bulk_date_from;
    MaskEdit* med_bulk_date_to;
    QLineEdit* edt_bulk_remark;
    QPushButton* bbtBulkUpdate;
    QPushButton* bbtBulkCancel;
    QGroupBox* pnlSingle;
    QLineEdit* edt_single_coupon_no;
    QLineEdit* edt_single_seq;
    QLineEdit* edt_single_name;
    MaskEdit* med_single_date_from;
    MaskEdit* med_single_date_to;
    QLineEdit* edt_single_remark;
    QPushButton* bbtSingleUpdate;
    QPushButton* bbtSingleCancel;
    QPushButton* bbtExcel;

    SqlQuery qryMaster;
    StoredProc prcMaster;   // PR_JII050_01
    StoredProc prcNumbers;  // PR_JII050_02

    // The master has coupon numbers (its kind, validity, quantity and ticket kind are then fixed).
    bool isNumbered(const QString& master);

    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void rgrCouponRowChange();
    virtual void bbtCouponNewClick(QObject* sender);
    virtual void bbtCouponSaveClick(QObject* sender);
    virtual void bbtCouponInfoClick(QObject* sender);
    virtual void bbtBulkUpdateClick(QObject* sender);
    virtual void bbtSingleUpdateClick(QObject* sender);
    virtual void rgrGridDblClick();
    virtual void rgrGridRowChange();
    virtual void bbtExcelClick(QObject* sender);
    virtual void bbt_CouponGuubnClick(QObject* sender);
    virtual void edt_CoponGubunChange();

    void LoadCouponNumbers();
    void LoadCouponMasters(const QString& master = {});
    void LockNumberedMaster();

private:
    QWidget* buildSearch();
    QWidget* buildMasterArea(QWidget* parent);
    QWidget* buildNumberArea(QWidget* parent);
    QGroupBox* buildBulkPanel(QWidget* parent);
    QGroupBox* buildSinglePanel(QWidget* parent);
    void openCode(QLineEdit* edit, QLabel* name, const QString& helpType, const QString& group, QWidget* next);
    QString codeName(const QString& group, const QString& code);
    void showMasterRow(int row);
    void putIntoMasterRow(const QString& field, const QString& value);
    void numberKindChanged();
    void clearMasterFields();
    void setDefaultValidity();
    void showSingleRow(int row);
    void updateNumbers(const QString& mode);
    [[noreturn]] void refuse(const QString& message, QWidget* field);

    bool m_newMaster = false;
    bool m_filling = false;  // the fields are being filled from a master row
};

extern TfrmJII050* frmJII050;

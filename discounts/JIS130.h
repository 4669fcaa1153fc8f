#pragma once
#include "framework/ZZI080.h"
#include "framework/data/StoredProc.h"

class MaskEdit;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// 골프 패키지 예약 조회: golf packages per package reservation (rooms of 1002, golf of 2001, the
// restaurant 3016 and the golf lounge 2002), with the details of one reservation or the F&B
// coupon uses of one outlet, whose use flag can be changed.
class TfrmJIS130 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJIS130(QWidget* parent = nullptr);

    MaskEdit* med_date_from;
    MaskEdit* med_date_to;
    QRadioButton* rbDetail;  // 예약번호별세부매출
    QRadioButton* rbLounge;  // 골프라운지
    QRadioButton* rbDorin;   // 도린한식당
    DataGrid* rgrDetail;
    DataGrid* rgrFoodYN;
    QGroupBox* panUseYN;
    QLabel* lbl_use_upjang_name;
    QLineEdit* edt_use_rsv_no;
    QLineEdit* edt_use_sale_date;
    QLineEdit* edt_use_course;
    QLineEdit* edt_use_time;
    QComboBox* cmbUseYN;
    QLineEdit* edt_use_remarks;
    QPushButton* bbtUseSave;
    QPushButton* bbtUseCancel;

    SqlQuery qryDetail;
    SqlQuery qryFood;
    StoredProc prcUseFlag;  // PR_JIS130_01

    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void rgrGridRowChange();
    virtual void rgrFoodYNDblClick();
    virtual void bbtUseSaveClick(QObject* sender);

    void LoadDetails();
    void LoadCouponUses();

private:
    QString m_period[2];  // the period of the last search
    QString m_outlet;     // the outlet of the coupon uses shown
};

extern TfrmJIS130* frmJIS130;

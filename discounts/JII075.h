#pragma once
#include "framework/ZZI080.h"

class QLabel;
class QLineEdit;

// 쿠폰번호 조회: coupon numbers by master, number or serial; the end of validity and the remarks
// of a number can be changed in the grid and saved.
class TfrmJII075 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJII075(QWidget* parent = nullptr);

    QLineEdit* edt_pkg_master_no;
    QPushButton* bbt_pkg_master_no;
    QLabel* lbl_pkg_master_name;
    QLineEdit* edt_CouponNo;
    QLineEdit* edt_SeqNo;

    void bbtSearchClick(QObject* sender) override;
    virtual void bbt_pkg_master_noClick(QObject* sender);
};

extern TfrmJII075* frmJII075;

#pragma once
#include "framework/ZZI090.h"

// 곤도라 온라인 쿠폰 사용기간 변경: online-sale coupons used in the last 100 days, found by the
// buyer's name or telephone; the last day of a coupon's use period can be corrected and saved.
class TfrmJXI260 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJXI260(QWidget* parent = nullptr);

    QLineEdit* edt_Phone;
    QLineEdit* edt_GuestName;

    void bbtSearchClick(QObject* sender) override;
};

extern TfrmJXI260* frmJXI260;

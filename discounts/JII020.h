#pragma once
#include "framework/ZZI080.h"

class MaskEdit;

// 쿠폰 이용 실적 등록: the coupon uses of a date range collected from the sale lines and the
// rooms module. Uses not yet in the coupon ledger come marked for registration; F2 registers
// them all.
class TfrmJII020 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJII020(QWidget* parent = nullptr);

    MaskEdit* med_date_from;
    MaskEdit* med_date_to;

    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
};

extern TfrmJII020* frmJII020;

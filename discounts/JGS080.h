#pragma once
#include "discounts/GroupUsageReport.h"

// 가론 선판매 이용 조회: the lines that accepted a partner's pre-sold coupon (accepted numbers
// beginning "7717"), the member being the additional number.
class TfrmJGS080 : public UsageReportScreen {
    Q_OBJECT
public:
    explicit TfrmJGS080(QWidget* parent = nullptr);

    void bbtSearchClick(QObject* sender) override;
};

extern TfrmJGS080* frmJGS080;

#pragma once
#include "sales/PosSalesView.h"

// POS별 매출 조회/출력: the same review of a day's POS sales, without returns.
class TfrmJCS110 : public PosSalesView {
    Q_OBJECT
public:
    explicit TfrmJCS110(QWidget* parent = nullptr);
};

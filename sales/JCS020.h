#pragma once
#include "sales/PosSalesView.h"

// POS별 매출 관리: a day's POS sales by outlet, POS and line, where a double-click on a sold
// line books its return as a new bill of the same POS and day.
class TfrmJCS020 : public PosSalesView {
    Q_OBJECT
public:
    explicit TfrmJCS020(QWidget* parent = nullptr);
};

#pragma once
#include "framework/print/ZZP010.h"

// The print of the VOID or the return list (A4 landscape): one line per sales line, and under a
// rule the quantity and amount totals the screen hands over (those of its last search).
class TfrmJCP100 : public TfrmZZP020 {
    Q_OBJECT
public:
    explicit TfrmJCP100(QObject* parent = nullptr);

    PrintLabel* qrlReasonTitle;  // "VOID 사유" or "반품 사유"
    PrintLabel* qrlQtyTotal;
    PrintLabel* qrlAmtTotal;
};

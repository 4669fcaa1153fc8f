#pragma once
#include "framework/print/ZZP010.h"

// The printed hourly sales report: A4 portrait, one line per sale date and hour, the sum of the
// amounts in the summary.
class TfrmJCP040 : public TfrmZZP010 {
    Q_OBJECT
public:
    TfrmJCP040();

    PrintLabel* qrlSearchDuration;
    PrintBand* qrbColumnHeader;
    PrintBand* qrbDetail;
    PrintBand* qrbSummary;
    PrintExpr* qrxTotal;
};

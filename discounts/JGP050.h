#pragma once
#include "framework/print/ZZP010.h"

// The printed member usage list: A4 landscape, one line per sale line, the total of uses in the
// summary.
class TfrmJGP050 : public TfrmZZP020 {
    Q_OBJECT
public:
    TfrmJGP050();

    PrintLabel* qrlSearchDuration;
    PrintBand* qrbColumnHeader;
    PrintBand* qrbDetail;
    PrintBand* qrbSummary;
    PrintLabel* qrlTSaleQty;
};

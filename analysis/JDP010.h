#pragma once
#include "framework/print/ZZP010.h"

// The printed group and banquet sales (A4 landscape): one line per payment with its event and
// group, and the amount total in the summary.
class TfrmJDP010 : public TfrmZZP020 {
    Q_OBJECT
public:
    explicit TfrmJDP010(QObject* parent = nullptr);

    PrintLabel* qrlSearchDuration;
    PrintBand* qrbColumnHeader;
    PrintBand* qrbDetail;
    PrintBand* qrbSummary;
    PrintLabel* qrlTotalSum;  // the caller writes the total
};

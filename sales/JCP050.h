#pragma once
#include "framework/print/ZZP010.h"

// The printed period sales summary: A4 landscape, per day a line of the sales and their taxes
// and a framed line of the payments per payment code; the screen's totals in the summary.
class TfrmJCP050 : public TfrmZZP020 {
    Q_OBJECT
public:
    TfrmJCP050();

    PrintLabel* qrlSearchDuration;
    PrintBand* qrbSummary;

    // The summary's total under every column of that field.
    void setTotal(const QString& field, const QString& text);

private:
    QList<QPair<QString, PrintLabel*>> m_totals;
};

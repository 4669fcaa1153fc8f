#pragma once
#include "framework/data/RecordSet.h"
#include "framework/print/ZZP010.h"

// The printed receipts per POS and cashier: A4 landscape, per row a line of the outlet, POS and
// amounts and a framed line of the over/short and the cashier; the screen's totals in the
// summary.
class TfrmJCP060 : public TfrmZZP020 {
    Q_OBJECT
public:
    TfrmJCP060();

    PrintLabel* qrlSearchDuration;
    PrintBand* qrbSummary;

    // The rows to print (the report rows of the screen's search).
    void setRows(const RecordSet& rows);
    // The summary's total under the column of that field.
    void setTotal(const QString& field, const QString& text);

private:
    RecordSet m_rows;
    QList<QPair<QString, PrintLabel*>> m_totals;
};

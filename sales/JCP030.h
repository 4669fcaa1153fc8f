#pragma once
#include "framework/print/ZZP010.h"
#include <array>

// The printed menu sales report: A4 landscape, two lines per row, the second on a light-blue
// strip, the totals of the screen's grid in the summary. Fields a form of the report does not
// return print blank under their headings; the POS heading and field show only for the forms
// by POS.
class TfrmJCP030 : public TfrmZZP020 {
    Q_OBJECT
public:
    TfrmJCP030();

    PrintLabel* qrlSearchDuration;
    PrintBand* qrbColumnHeader;
    PrintBand* qrbDetail;
    PrintBand* qrbSummary;
    PrintLabel* qrlPosHead;
    PrintField* qrdPos;

    void showPosColumn(bool shown);
    // Quantity, sale amount, then the eleven parts in the order of the report rows.
    void setTotals(const std::array<qint64, 13>& totals);

private:
    void buildColumnHeader();
    void buildDetail();
    void buildSummary();

    QList<PrintLabel*> m_totalLabels;  // in the order of setTotals; the last part is not printed
};

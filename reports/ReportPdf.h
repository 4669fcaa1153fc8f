#pragma once
#include "reports/ReportCatalog.h"
#include <QByteArray>
#include <QHash>

class RecordSet;

namespace Reports {

// The report drawn with the print engine as a PDF document: the report name as its title, the
// condition line, the rows under the column headers, a totals line where the report has one,
// and the page footer with "page / pages". Throws std::runtime_error when it cannot be drawn.
QByteArray renderPdf(const Definition& report, const QStringList& values, const RecordSet& rows);

// The rows as printed: every column as text (dates "yyyy-mm-dd", amounts "#,##0", card and
// identity numbers masked), the totals line (empty when the report has none), the subtotal line
// of each group of two or more rows by the group's first row, and the remark the figures call for.
struct PrintedRows {
    QList<QStringList> cells;
    QStringList totals;
    QHash<int, QStringList> subtotals;
    QString note;
};

PrintedRows printedRows(const Definition& report, const RecordSet& rows);

}  // namespace Reports

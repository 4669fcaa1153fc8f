#pragma once
#include "reports/ReportCatalog.h"
#include <QByteArray>

class RecordSet;

namespace Reports {

// The report drawn with the print engine as a PDF document: the report name as its title, the
// condition line, the rows under the column headers, a totals line where the report has one,
// and the page footer with "page / pages". Throws std::runtime_error when it cannot be drawn.
QByteArray renderPdf(const Definition& report, const QStringList& values, const RecordSet& rows);

// The rows as printed: every column as text (dates "yyyy-mm-dd", amounts "#,##0"), and the
// totals line (empty when the report has none).
struct PrintedRows {
    QList<QStringList> cells;
    QStringList totals;
};
PrintedRows printedRows(const Definition& report, const RecordSet& rows);

}  // namespace Reports

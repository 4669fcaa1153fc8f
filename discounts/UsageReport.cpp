/*
 * Supplies the start of a usage period as yyyyMMdd text, a subquery for menu names and the display
 * formatting of fetched rows, keeping no state between calls.
 */
#include "discounts/UsageReport.h"
#include "framework/SaleTime.h"
#include "framework/data/RecordSet.h"
#include "sales/SalesReport.h"
#include <QDate>
#include <QStringList>

namespace UsageReport {

// The year turns on 16 December: 20261216 gives itself, 20261215 gives 20251216.
QString usageYearStart(const QDate& day) {
    const QDate thisYears(day.year(), 12, 16);
    return (day >= thisYears ? thisYears : thisYears.addYears(-1)).toString(QStringLiteral("yyyyMMdd"));
}

// Counts from the day before, so 20261216 still gives 20251216.
QString memberPeriodStart(const QDate& day) { return usageYearStart(day.addDays(-1)); }

// MAX with the grouping leaves one row per key, so joining on all six columns multiplies no lines.
QString menuNamesTable(const QString& alias) {
    return QStringLiteral("(SELECT UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, "
                          "MAX(MENU_NAME) AS MENU_NAME FROM JB010MS "
                          "GROUP BY UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4) ") +
           alias;
}

// Overwrites raw values with text, so calculate with them beforehand.
void formatLines(RecordSet& records, const QStringList& amountFields, const QString& momentField) {
    QList<int> amounts;
    for (const QString& field : amountFields) amounts.append(records.fieldIndex(field));
    const int moment = records.fieldIndex(momentField);
    for (int row = 0; row < records.recordCount(); ++row) {
        // Fields with a negative index are skipped; null amounts stay null.
        for (int column : amounts)
            if (column >= 0) {
                const QVariant& value = records.cell(row, column);
                if (!value.isNull()) records.setCell(row, column, SalesReport::amountText(value.toLongLong()));
            }
        if (moment >= 0) records.setCell(row, moment, SaleTimeText(records.cellText(row, moment)));
    }
}

}  // namespace UsageReport

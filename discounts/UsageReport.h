#pragma once
#include <QString>

class QDate;
class RecordSet;

// What the member and employee usage reports share: the usage year, the sale-line texts they
// show and the menu names they join.
namespace UsageReport {

// The accepted number of an employee-discount line (the employee's number is in MEMBER_ADD_NO).
inline constexpr const char* kEmployeeDiscountNo = "9099999800";

// The first day ("yyyymmdd") of the usage year that holds the day: yearly free uses run from
// 16 December to 15 December, so from 16 December on the year is the one starting that day.
QString usageYearStart(const QDate& day);
// The start of the member usage report's default period on the given day: this year's 16
// December once it lies before the day, else the previous year's (on 16 December itself too).
QString memberPeriodStart(const QDate& day);

// The menu names by outlet, menu code and the first four price dimensions, one row per key
// (the greatest name), for a join that must not repeat a sale line: "(SELECT ...) alias".
QString menuNamesTable(const QString& alias);

// Rewrites the fields of every record: the amounts with thousands separators (every digit, also
// at ten million and more), the moment through SaleTimeText.
void formatLines(RecordSet& records, const QStringList& amountFields, const QString& momentField);

}  // namespace UsageReport

#pragma once
#include <QString>
#include <QVariant>

// Number display formats as the layouts and grids write them ("#,##0", "#,##0.00", "0000-00",
// "###,###,###", "#,##0;(#,##0);-"):
//   0   a digit, or 0 where the number has none       #   a digit, or nothing
//   .   the decimal point (the first one counts)      ,   thousands separators (anywhere)
//   ;   separates the sections for positive, negative and zero values
//   "x" or 'x'   literal text; any other character is printed as it stands.
// A negative value without a section of its own is printed with a leading "-". Rounding is half
// away from zero. A zero printed through a format without any "0" comes out empty
// ("###,###,###" of 0 is ""), as the report screens expect.
QString formatNumber(double value, const QString& format);
QString formatNumber(qint64 value, const QString& format);

// A field value as a layout prints it: numbers (and text that reads as a plain number) through
// the format; everything else, and any value when the format is empty, as its usual text.
QString formatValue(const QVariant& value, const QString& format);

#pragma once
#include <QString>
#include <QVariant>

// Numbers as the grids and number edits show and read them.
namespace NumberFormat {

// Rounds to the given number of decimals, a half away from zero, judged on the value as it
// reads in decimal (1.005 -> 1.01, 2.5 -> 3, -2.5 -> -3).
double roundHalfAway(double value, int decimals = 0);

// Formats with a display format: '0' a digit always shown, '#' a digit shown when significant,
// '.' the decimal point, ',' anywhere turns on thousands separators, quoted text and any other
// character are written as they stand; up to three sections "positive;negative;zero".
// Examples: "#,##0" 1234.5 -> "1,235"; "#," 0 -> ""; "0000-00" 202401 -> "2024-01".
// An empty format gives the plain number.
QString format(double value, const QString& pattern);

// Reads a number from text: blanks around it and thousands separators are ignored. False (and
// 0) when the text is empty or not a number.
bool parse(const QString& text, double* value);

// The plain text of a number: no thousands separators, no needless zeros ("12", "12.5").
QString plain(double value);

// Whether a type, or a value's type, is a number: any integer or floating-point type (not text,
// not a Boolean).
bool isNumberType(QMetaType type);
inline bool isNumber(const QVariant& value) { return isNumberType(value.metaType()); }

// A field value as a layout or a report prints it: numbers, and text that reads as a plain
// number, through the format; anything else, and any value when the format is empty, as its
// usual text (NULL as empty text).
QString formatValue(const QVariant& value, const QString& pattern);

}  // namespace NumberFormat

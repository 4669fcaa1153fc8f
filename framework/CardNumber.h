#pragma once
#include <QString>

// The digits of a number between its first keepFirst and its last keepLast replaced by "*";
// separators and digits already masked stay as they are (a "*" counts as a digit).
QString MaskDigits(const QString& number, int keepFirst, int keepLast);

// A card number as screens show it: the digits between the first six and the last four are
// replaced by "*".
QString MaskCardNumber(const QString& cardNo);

// A card or identity number as printed: only its first and last four digits shown, all of it
// masked when it has eight digits or fewer.
QString MaskIdentityNumber(const QString& number);

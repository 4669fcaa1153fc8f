#pragma once
#include <QString>

// A card number as screens show it: the digits between the first six and the last four are
// replaced by "*"; separators and digits already masked stay as they are.
QString MaskCardNumber(const QString& cardNo);

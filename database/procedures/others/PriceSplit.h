#pragma once
#include <QString>
#include <QtGlobal>

class ProcContext;

// The price of a sale in whole won, read from the text a screen passes ("121,000" too); a price
// that is no whole number is refused with the caption in the message.
qint64 wholeWonPrice(const ProcContext& p, const QString& paramName, const QString& caption);

// The base of which the price is (100 + percent) percent, rounded to the nearest won: what is
// left of a price once levies of that many percent of the base are taken out.
qint64 baseOf(qint64 price, int percent);

/*
 * Masks numbers by counting digit places rather than text positions, so separators neither shift
 * nor use up the places kept.
 */
#include "framework/CardNumber.h"

namespace {

int digitCount(const QString& number) {
    int digits = 0;
    for (QChar c : number)
        if (c.isDigit() || c == u'*') ++digits;
    return digits;
}

}  // namespace

QString MaskDigits(const QString& number, int keepFirst, int keepLast) {
    const int digits = digitCount(number);
    QString shown = number;
    int place = 0;
    for (QChar& c : shown) {
        if (!c.isDigit() && c != u'*') continue;
        // With 16 digits, keepFirst 6 and keepLast 4, places 6 to 11 become "*".
        if (place >= keepFirst && place < digits - keepLast) c = u'*';
        ++place;
    }
    return shown;
}

QString MaskCardNumber(const QString& cardNo) { return MaskDigits(cardNo, 6, 4); }

QString MaskIdentityNumber(const QString& number) {
    return digitCount(number) <= 8 ? MaskDigits(number, 0, 0) : MaskDigits(number, 4, 4);
}

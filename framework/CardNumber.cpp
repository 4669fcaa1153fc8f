#include "framework/CardNumber.h"

QString MaskCardNumber(const QString& cardNo) {
    int digits = 0;
    for (QChar c : cardNo)
        if (c.isDigit() || c == u'*') ++digits;
    QString shown = cardNo;
    int place = 0;
    for (QChar& c : shown) {
        if (!c.isDigit() && c != u'*') continue;
        if (place >= 6 && place < digits - 4) c = u'*';
        ++place;
    }
    return shown;
}

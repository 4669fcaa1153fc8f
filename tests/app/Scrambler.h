#pragma once
#include "framework/session/Descrambler.h"
#include "framework/Cp949.h"
#include <QByteArray>
#include <QString>

// The inverse of DecodeScrambled, for making VKUpdate.ini fixtures: the suite's own scrambler
// is not part of this program. Texts up to 16 bytes; `leadingBlanks` pads the inner hex text
// on the left (the descrambler trims blanks on both sides).
inline QString scrambleForTest(const QString& text, quint16 startKey = kPasswordStartKey, int leadingBlanks = 0) {
    QByteArray inner;
    quint16 key = startKey;
    for (const char ch : Cp949::encode(text)) {
        const quint8 c = quint8(quint8(ch) ^ (key >> 8));
        inner.append(char(c));
        key = quint16((c + key) * 61734u + 52417u);
    }
    const QByteArray middle = (QByteArray(leadingBlanks, ' ') + inner.toHex().toUpper()).leftJustified(32, ' ');
    QByteArray outer(32, '\0');
    for (int i = 0; i < 32; ++i) outer[i] = char(quint8(middle[i]) - quint8(scramblingTable()[i]));
    return QString::fromLatin1(outer.toHex().toUpper());
}

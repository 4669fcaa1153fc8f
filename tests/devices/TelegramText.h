#pragma once
#include "framework/Cp949.h"
#include <QByteArray>
#include <QString>

// Puts the text, in code page 949, into the telegram at its 1-based position.
inline void putTelegramText(QByteArray& telegram, int position, const QString& text) {
    const QByteArray bytes = Cp949::encode(text);
    telegram.replace(position - 1, bytes.size(), bytes);
}

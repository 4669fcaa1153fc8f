#pragma once
#include "framework/Cp949.h"
#include <QFile>
#include <QStringList>
#include <QtEndian>

// The cells of a worksheet file (.xls as the grid export writes it) as "row,column=text", rows
// and columns counted from 0; a number cell reads "row,column=#value".
inline QStringList worksheetCellTexts(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("missing")};
    const QByteArray bytes = file.readAll();
    const auto word = [&bytes](qsizetype at) { return int(qFromLittleEndian<quint16>(bytes.constData() + at)); };
    QStringList cells;
    for (qsizetype pos = 0; pos + 4 <= bytes.size();) {
        const int type = word(pos);
        const qsizetype body = pos + 4;
        const QString at = QStringLiteral("%1,%2=").arg(word(body)).arg(word(body + 2));
        if (type == 0x0204)
            cells.append(at + Cp949::decode(bytes.mid(body + 8, word(body + 6))));
        else if (type == 0x0203)
            cells.append(at + u'#' + QString::number(qFromLittleEndian<double>(bytes.constData() + body + 6)));
        pos = body + word(pos + 2);
    }
    return cells;
}

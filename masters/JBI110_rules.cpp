#include "masters/JBI110_rules.h"
#include "framework/Cp949.h"

namespace GolfRules {

// Whole-won arithmetic: price / 1.1 = price * 10 / 11, rounded half away from zero. The
// remainder of a division by 11 is never exactly a half, so the rounding has no ties.
VatSplit splitVat(qint64 price) {
    const qint64 tenfold = (price < 0 ? -price : price) * 10;
    qint64 net = (tenfold * 2 + 11) / 22;
    if (price < 0) net = -net;
    return {net, price - net};
}

QString midBytes(const QString& text, int from, int count) {
    if (count <= 0) return {};
    const int skip = qMax(0, from - 1);
    int skipped = 0;
    qsizetype start = 0;
    while (start < text.size() && skipped < skip) {
        const qsizetype width = text.at(start).isHighSurrogate() ? 2 : 1;
        skipped += Cp949::byteLength(text.mid(start, width));
        start += width;
    }
    return Cp949::leftBytes(text.mid(start), count);
}

QString itemCode(const QString& item, int bytes) { return Cp949::leftBytes(item, bytes).trimmed(); }

}  // namespace GolfRules

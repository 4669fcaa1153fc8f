/*
 * Turns price text into whole won and takes a percentage back out of a price.
 */
#include "database/procedures/others/PriceSplit.h"
#include "framework/data/StoredProc.h"
#include <QRegularExpression>
#include <cmath>

qint64 wholeWonPrice(const ProcContext& p, const QString& paramName, const QString& caption) {
    QString text = p.text(paramName).trimmed();
    text.remove(QLatin1Char(','));
    // Fifteen digits fit both qint64 and an exact double; a minus sign is allowed.
    static const QRegularExpression whole(QStringLiteral("^-?\\d{1,15}$"));
    if (!whole.match(text).hasMatch())
        p.raise(QStringLiteral("[%1] 가 원 단위의 금액이 아닙니다: %2").arg(caption, p.text(paramName)));
    return text.toLongLong();
}

// 121,000 at 21 percent gives 100,000.
qint64 baseOf(qint64 price, int percent) { return std::llround(double(price) * 100.0 / double(100 + percent)); }

#pragma once
#include <QString>

// The unit price at which a free coupon of a sale line counts: whole-thousand prices from 9,000
// to 98,000 count as 9,000; any other price (1,000 to 8,000, 99,000 and more, a price that is not
// a whole thousand) counts as it stands. The SQL expression over a unit-amount column.
inline QString couponUnitPrice(const QString& unitAmount) {
    return QStringLiteral("CASE WHEN %1 % 1000 = 0 AND %1 BETWEEN 9000 AND 98000 THEN 9000 ELSE %1 END")
        .arg(unitAmount);
}

#pragma once
#include "framework/data/SqlText.h"
#include <QString>

class ProcContext;

// The serial range of a coupon hand-out or use as the coupon range procedures read it.
namespace CouponRanges {

struct Range {
    QString master;
    qint64 first = 0, last = 0, quantity = 0;
};

// APKGMASTERNUMBER (an existing "70" master), AFROMNUMBER, ATONUMBER and APKGQTY; refused
// unless the last serial follows from the first and the quantity (at least 1).
Range read(ProcContext& p);
// The range (MASTER, FIRST, LAST, QTY), AOUTDATE as OUT_DATE, AREMARKS and the audit values.
NamedValues values(ProcContext& p, const Range& r, int remarkBytes);

}  // namespace CouponRanges

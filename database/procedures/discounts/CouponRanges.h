#pragma once
#include "framework/data/SqlText.h"
#include <QList>
#include <QPair>
#include <QString>
#include <initializer_list>

class ProcContext;
struct ProcParamDef;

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

// Takes the table's family lock, then refuses a range that overlaps another recorded range of
// the master (the same range is an update): "<taken> (시작번호 N)".
void refuseOverlap(ProcContext& p, const QString& table, const NamedValues& v, const QString& taken);

// A table's own columns, each with the name of its value in `values`.
using Columns = QList<QPair<QString, QString>>;
// Updates the table's record of the master and range, or inserts it: the range, OUT_DATE,
// OUT_QTY, the table's own columns, REMARKS and the audit columns.
void store(ProcContext& p, const QString& table, const Columns& own, const NamedValues& v);

// The declared parameters: the range and its date, the procedure's own ones, AREMARKS and the
// audit pair.
QList<ProcParamDef> params(std::initializer_list<QString> own);

}  // namespace CouponRanges

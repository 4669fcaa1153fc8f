/*
 * Checks, stores and declares serial ranges of coupon masters for procedures that each name their
 * own table. read() takes the range from the parameters and refuses one that does not add up,
 * values() turns it into named values, and refuseOverlap() and store() bind those same names in
 * their SQL. refuseOverlap() has to come before store(), which writes without looking for other
 * ranges.
 */
#include "database/procedures/discounts/CouponRanges.h"
#include "database/procedures/discounts/NumberRegister.h"
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace CouponRanges {

using namespace RuleValues;

Range read(ProcContext& p) {
    Range r;
    r.master = required(p, u"APKGMASTERNUMBER"_s, u"PKG 번호"_s);
    if (!r.master.startsWith(u"70"_s) || !NumberRegister::exists(p, r.master))
        p.raise(u"쿠폰 마스타 ["_s + r.master + u"] 이(가) 없습니다."_s);
    r.quantity = whole(p, u"APKGQTY"_s, u"수량"_s).toLongLong();
    r.first = whole(p, u"AFROMNUMBER"_s, u"시작번호"_s).toLongLong();
    r.last = whole(p, u"ATONUMBER"_s, u"끝번호"_s).toLongLong();
    if (r.quantity < 1) p.raise(u"[수량] 은 1 이상이어야 합니다."_s);
    // Both ends count: from 101 a quantity of 50 must end at 150, since 101 + 50 - 1 = 150.
    if (r.first < 1 || r.last != r.first + r.quantity - 1)
        p.raise(u"시작번호와 수량이 끝번호와 맞지 않습니다: %1 ~ %2"_s.arg(r.first).arg(r.last));
    return r;
}

// Values for a table's own columns are not in here; the caller adds them before store() binds
// them.
NamedValues values(ProcContext& p, const Range& r, int remarkBytes) {
    NamedValues v = audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    v.insert({{u"MASTER"_s, r.master}, {u"FIRST"_s, r.first}, {u"LAST"_s, r.last}, {u"QTY"_s, r.quantity}});
    v.insert(u"OUT_DATE"_s, date(p, u"AOUTDATE"_s, u"불출일자"_s, true));
    v.insert(u"REMARKS"_s, limited(p, u"AREMARKS"_s, u"Remarks"_s, remarkBytes));
    return v;
}

// Two ranges overlap when each starts no later than the other ends: a stored 100 to 199 meets a
// new 150 to 249, but not 200 to 299. The identical range is let through because store() updates
// it. The lock is taken first so that the query runs under it.
void refuseOverlap(ProcContext& p, const QString& table, const NamedValues& v, const QString& taken) {
    NumberRegister::lockFamily(p, table);
    // MIN over no rows is NULL, which reads as 0 from an integer column.
    const QVariant overlap = p.scalar(u"SELECT MIN(START_NUMBER) FROM "_s + table +
                                          u" WHERE PKG_MASTER_NO = :MASTER "
                                          "AND START_NUMBER <= :LAST AND END_NUMBER >= :FIRST "
                                          "AND NOT (START_NUMBER = :FIRST AND END_NUMBER = :LAST)"_s,
                                      v);
    if (!overlap.isNull()) p.raise(taken + u" (시작번호 "_s + overlap.toString() + u")"_s);
}

// Table and column names are joined into the text and only values are bound, so the names must
// come from code. Each own pair adds a piece ending in a comma, which REMARKS then follows; an
// empty list works too.
void store(ProcContext& p, const QString& table, const Columns& own, const NamedValues& v) {
    QString sets = u"OUT_DATE = :OUT_DATE, OUT_QTY = :QTY, "_s;
    QString columns = u"PKG_MASTER_NO, OUT_DATE, START_NUMBER, END_NUMBER, OUT_QTY, "_s;
    QString values = u":MASTER, :OUT_DATE, :FIRST, :LAST, :QTY, "_s;
    for (const auto& [column, value] : own) {
        sets += column + u" = :"_s + value + u", "_s;
        columns += column + u", "_s;
        values += u":"_s + value + u", "_s;
    }
    const int changed = p.exec(u"UPDATE "_s + table + u" SET "_s + sets +
                                   u"REMARKS = :REMARKS, U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP "
                                   "WHERE PKG_MASTER_NO = :MASTER AND START_NUMBER = :FIRST AND END_NUMBER = :LAST"_s,
                               v);
    if (changed > 0) return;
    p.exec(u"INSERT INTO "_s + table + u" ("_s + columns + u"REMARKS, U_DATE, U_EMP_NO, U_IP) VALUES ("_s + values +
               u":REMARKS, :U_DATE, :U_EMP_NO, :U_IP)"_s,
           v);
}

QList<ProcParamDef> params(std::initializer_list<QString> own) {
    QList<ProcParamDef> list{{u"APKGMASTERNUMBER"_s},
                             {u"APKGMASTERNAME"_s},
                             {u"AOUTDATE"_s},
                             {u"AFROMNUMBER"_s, ParamType::Integer},
                             {u"ATONUMBER"_s, ParamType::Integer},
                             {u"APKGQTY"_s, ParamType::Integer}};
    for (const QString& name : own) list.append({name});
    list.append({{u"AREMARKS"_s}, {u"AU_EMP_NO"_s}, {u"AU_IP"_s}});
    return list;
}

}  // namespace CouponRanges

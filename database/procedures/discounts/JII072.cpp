// Recorded uses of handed-out coupons (JI050MS).
//
// PR_JII072_01 records a use of a serial range. The range must follow from its first serial and
// quantity and lie within a hand-out of the master; a use of the same master and range is
// updated, one that overlaps another recorded use is refused, so that no coupon is used twice.
#include "database/procedures/discounts/CouponRanges.h"
#include "database/procedures/discounts/NumberRegister.h"
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

void saveUse(ProcContext& p) {
    const CouponRanges::Range r = CouponRanges::read(p);
    NamedValues v = CouponRanges::values(p, r, 30);
    v.insert(u"COMMENT"_s, limited(p, u"AUSECOMMENT"_s, u"사용내역"_s, 30));
    const bool handedOut = p.scalar(u"SELECT COUNT(*) FROM JI040MS WHERE PKG_MASTER_NO = :MASTER "
                                    "AND START_NUMBER <= :FIRST AND END_NUMBER >= :LAST"_s,
                                    v)
                               .toLongLong() > 0;
    if (!handedOut) p.raise(u"불출된 쿠폰번호의 범위를 벗어났습니다: %1 ~ %2"_s.arg(r.first).arg(r.last));

    NumberRegister::lockFamily(p, u"JI050MS"_s);
    // MIN over no rows is NULL, which reads as 0 from an integer column.
    const QVariant overlap = p.scalar(u"SELECT MIN(START_NUMBER) FROM JI050MS WHERE PKG_MASTER_NO = :MASTER "
                                     "AND START_NUMBER <= :LAST AND END_NUMBER >= :FIRST "
                                     "AND NOT (START_NUMBER = :FIRST AND END_NUMBER = :LAST)"_s,
                                     v);
    if (!overlap.isNull()) p.raise(u"이미 사용 등록된 쿠폰번호가 있습니다. 확인 바랍니다. (시작번호 "_s + overlap.toString() + u")"_s);
    const int changed = p.exec(
        u"UPDATE JI050MS SET OUT_DATE = :OUT_DATE, OUT_QTY = :QTY, OUT_COMMENT = :COMMENT, REMARKS = :REMARKS, "
        "U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP WHERE PKG_MASTER_NO = :MASTER AND START_NUMBER = :FIRST "
        "AND END_NUMBER = :LAST"_s,
        v);
    if (changed > 0) return;
    p.exec(u"INSERT INTO JI050MS (PKG_MASTER_NO, OUT_DATE, START_NUMBER, END_NUMBER, OUT_QTY, OUT_COMMENT, REMARKS, "
           "U_DATE, U_EMP_NO, U_IP) VALUES (:MASTER, :OUT_DATE, :FIRST, :LAST, :QTY, :COMMENT, :REMARKS, :U_DATE, "
           ":U_EMP_NO, :U_IP)"_s,
           v);
}

const ProcedureRegistrar kUse({u"PR_JII072_01"_s,
                               {{u"APKGMASTERNUMBER"_s},
                                {u"APKGMASTERNAME"_s},
                                {u"AOUTDATE"_s},
                                {u"AFROMNUMBER"_s, ParamType::Integer},
                                {u"ATONUMBER"_s, ParamType::Integer},
                                {u"APKGQTY"_s, ParamType::Integer},
                                {u"AUSECOMMENT"_s},
                                {u"AREMARKS"_s},
                                {u"AU_EMP_NO"_s},
                                {u"AU_IP"_s}},
                               saveUse});

}  // namespace

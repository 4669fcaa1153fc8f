// Coupons handed out to the departments (JI040MS).
//
// PR_JII071_01 records a hand-out of a serial range of a "70" master. The range must follow
// from its first serial and quantity, and the quantity may not exceed the master's quantity; a hand-out of the
// same master and range is updated, one that overlaps another hand-out's range is refused, so
// that no coupon is handed out twice.
#include "database/procedures/discounts/CouponRanges.h"
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

void saveHandOut(ProcContext& p) {
    const CouponRanges::Range r = CouponRanges::read(p);
    const qint64 stock = p.scalar(u"SELECT BIRTH_DAY FROM BA040MS WHERE MEMBER_NO = :MASTER"_s, {{u"MASTER"_s, r.master}})
                             .toString().trimmed().toLongLong();
    if (r.quantity > stock) p.raise(u"등록된 쿠폰번호 수량보다 많습니다. 확인 바랍니다."_s);
    NamedValues v = CouponRanges::values(p, r, 50);
    const QString from = date(p, u"AFROMDATE"_s, u"사용기간"_s, true);
    const QString to = date(p, u"ATODATE"_s, u"사용기간"_s, true);
    if (from > to) p.raise(u"사용기간의 시작일이 종료일보다 늦습니다."_s);
    v.insert({{u"FROM_DATE"_s, from}, {u"TO_DATE"_s, to}});
    v.insert(u"ACCEPT"_s, limited(p, u"AACCEPTEMPNO"_s, u"수 령 자"_s, 8));
    v.insert(u"MANAGER"_s, limited(p, u"AMANAGEEMPNO"_s, u"관 리 자"_s, 8));

    CouponRanges::refuseOverlap(p, u"JI040MS"_s, v, u"이미 불출된 쿠폰번호가 있습니다. 확인 바랍니다."_s);
    CouponRanges::store(p, u"JI040MS"_s,
                        {{u"FROM_DATE"_s, u"FROM_DATE"_s},
                         {u"TO_DATE"_s, u"TO_DATE"_s},
                         {u"ACCEPT_EMP_NO"_s, u"ACCEPT"_s},
                         {u"MANAGE_EMP_NO"_s, u"MANAGER"_s}},
                        v);
}

const ProcedureRegistrar kHandOut({u"PR_JII071_01"_s,
                                   CouponRanges::params({u"AFROMDATE"_s, u"ATODATE"_s, u"AACCEPTEMPNO"_s,
                                                         u"AMANAGEEMPNO"_s, u"AMANAGEDEPTNAME"_s}),
                                   saveHandOut});

}  // namespace

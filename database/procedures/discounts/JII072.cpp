// Recorded uses of handed-out coupons (JI050MS).
//
// PR_JII072_01 records a use of a serial range. The range must follow from its first serial and
// quantity; it is shown under every hand-out of the master whose range holds it. A use of the same master and range is
// updated, one that overlaps another recorded use is refused, so that no coupon is used twice.
#include "database/procedures/discounts/CouponRanges.h"
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

void saveUse(ProcContext& p) {
    const CouponRanges::Range r = CouponRanges::read(p);
    NamedValues v = CouponRanges::values(p, r, 30);
    v.insert(u"COMMENT"_s, limited(p, u"AUSECOMMENT"_s, u"사용내역"_s, 30));
    CouponRanges::refuseOverlap(p, u"JI050MS"_s, v, u"이미 사용 등록된 쿠폰번호가 있습니다. 확인 바랍니다."_s);
    CouponRanges::store(p, u"JI050MS"_s, {{u"OUT_COMMENT"_s, u"COMMENT"_s}}, v);
}

const ProcedureRegistrar kUse({u"PR_JII072_01"_s, CouponRanges::params({u"AUSECOMMENT"_s}), saveUse});

}  // namespace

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
    if (r.first < 1 || r.last != r.first + r.quantity - 1)
        p.raise(u"시작번호와 수량이 끝번호와 맞지 않습니다: %1 ~ %2"_s.arg(r.first).arg(r.last));
    return r;
}

NamedValues values(ProcContext& p, const Range& r, int remarkBytes) {
    NamedValues v = audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    v.insert({{u"MASTER"_s, r.master}, {u"FIRST"_s, r.first}, {u"LAST"_s, r.last}, {u"QTY"_s, r.quantity}});
    v.insert(u"OUT_DATE"_s, date(p, u"AOUTDATE"_s, u"불출일자"_s, true));
    v.insert(u"REMARKS"_s, limited(p, u"AREMARKS"_s, u"Remarks"_s, remarkBytes));
    return v;
}

}  // namespace CouponRanges

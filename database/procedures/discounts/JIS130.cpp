// The use flag of the F&B coupons of a golf package reservation.
//
// PR_JIS130_01 sets the use flag (CA023MT.SALE_YN, "Y" or "N") of the coupon uses of ACOME_DATE
// whose coupons belong to the reservation ARSV_NO, and keeps the reason given with it in their
// remarks. A change that finds no such use is refused.
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

void setUseFlag(ProcContext& p) {
    NamedValues v;
    v.insert(u"RSV_NO"_s, required(p, u"ARSV_NO"_s, u"예약번호"_s));
    v.insert(u"SALE_DATE"_s, date(p, u"ACOME_DATE"_s, u"매출일자"_s, true));
    v.insert(u"USE_YN"_s, yesNo(p, u"AUSE_YN"_s, u"이용여부"_s));
    v.insert(u"REMARKS"_s, limited(p, u"AREMARKS"_s, u"Remarks"_s, 30));
    const int changed = p.exec(u"UPDATE CA023MT SET SALE_YN = :USE_YN, REMARKS = :REMARKS WHERE SALE_DATE = :SALE_DATE "
                               "AND COUPON_NO IN (SELECT L.COUPON_NO FROM CA022MS L WHERE L.RSV_NO = :RSV_NO)"_s,
                               v);
    if (changed == 0) p.raise(u"예약번호 ["_s + v.value(u"RSV_NO"_s).toString() + u"] 의 쿠폰 이용 내역이 없습니다."_s);
}

const ProcedureRegistrar kUseFlag({u"PR_JIS130_01"_s,
                                   {{u"ARSV_NO"_s},
                                    {u"ACOME_DATE"_s},
                                    {u"AUSE_YN"_s},
                                    {u"AREMARKS"_s},
                                    {u"AU_EMP_NO"_s},
                                    {u"AU_IP"_s},
                                    {u"AU_DATE"_s, ParamType::DateTime}},
                                   setUseFlag});

}  // namespace

// Coupon tickets: the sale flag of the single coupons of a package (JI020MS).
//
// PR_JII030_01 with AEDITSTATUS "1" sets SALE_YN of the coupon APAKAGE_NO / ACOUPON_NO to
// ASALE_YN ("Y" or "N") with the audit values. A coupon that is not stored is refused rather
// than created: the coupons of a package are issued with its ranges, not by this screen.
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

void saveSaleFlag(ProcContext& p) {
    const QString status = p.text(u"AEDITSTATUS"_s);
    if (status != u"1") p.raise(u"처리구분이 올바르지 않습니다: "_s + status);
    NamedValues v = audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    v.insert(u"PAKAGE_NO"_s, required(p, u"APAKAGE_NO"_s, u"패키지번호"_s));
    v.insert(u"COUPON_NO"_s, required(p, u"ACOUPON_NO"_s, u"쿠폰번호"_s));
    v.insert(u"SALE_YN"_s, yesNo(p, u"ASALE_YN"_s, u"판매Y/N"_s));
    const int changed = p.exec(u"UPDATE JI020MS SET SALE_YN = :SALE_YN, U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, "
                               "U_IP = :U_IP WHERE PAKAGE_NO = :PAKAGE_NO AND COUPON_NO = :COUPON_NO"_s,
                               v);
    if (changed == 0)
        p.raise(u"쿠폰 ["_s + v.value(u"COUPON_NO"_s).toString() + u"] 이(가) 패키지 ["_s +
                v.value(u"PAKAGE_NO"_s).toString() + u"] 에 없습니다."_s);
}

const ProcedureRegistrar kSaveSaleFlag({u"PR_JII030_01"_s,
                                        {{u"APAKAGE_NO"_s},
                                         {u"ACOUPON_NO"_s},
                                         {u"ASALE_YN"_s},
                                         {u"AU_EMP_NO"_s},
                                         {u"AU_IP"_s},
                                         {u"AEDITSTATUS"_s}},
                                        saveSaleFlag});

}  // namespace

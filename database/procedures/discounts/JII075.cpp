// PR_JII075_01: the end of a coupon number's validity and its remarks, as changed in the coupon
// number inquiry (one call per changed row). The other columns of the row are shown, not kept.
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

void saveCoupon(ProcContext& p) {
    NamedValues v = audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    const QString number = required(p, u"AMEMBER_NO"_s, u"쿠폰번호"_s);
    if (!number.startsWith(u'7')) p.raise(u"쿠폰번호가 아닙니다: "_s + number);
    v.insert(u"MEMBER_NO"_s, number);
    const QString to = date(p, u"AUSE_DATE_TO"_s, u"사용기간(To)"_s, true);
    const QString from = p.scalar(u"SELECT USE_DATE_FROM FROM BA040MS WHERE MEMBER_NO = :MEMBER_NO"_s, v).toString();
    if (!from.isEmpty() && to < from) p.raise(u"사용기간(To) 가 사용기간(From) 보다 앞설 수 없습니다: "_s + number);
    v.insert(u"USE_DATE_TO"_s, to);
    v.insert(u"MEMBER_REMARK"_s, limited(p, u"AMEMBER_REMARK"_s, u"Remarks"_s, 200));
    const int updated = p.exec(u"UPDATE BA040MS SET USE_DATE_TO = :USE_DATE_TO, MEMBER_REMARK = :MEMBER_REMARK, "
                               "U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, U_SYS_DATE = :U_DATE WHERE MEMBER_NO = :MEMBER_NO"_s,
                               v);
    if (updated == 0) p.raise(u"쿠폰번호 ["_s + number + u"] 이(가) 없습니다."_s);
}

// AMEMBER_REMARK follows the declared values: the grid's remarks are saved with the end date.
const ProcedureRegistrar kSaveCoupon({u"PR_JII075_01"_s,
                                      {{u"AMEMBER_NO"_s},
                                       {u"AMEMBER_NAME"_s},
                                       {u"ASEQ"_s},
                                       {u"AUSE_UPJANG"_s},
                                       {u"AUPJANG_NAME"_s},
                                       {u"AGUEST_TYPE"_s},
                                       {u"ATYPE_NAME"_s},
                                       {u"AUSE_DATE_FROM"_s},
                                       {u"AUSE_DATE_TO"_s},
                                       {u"AU_EMP_NO"_s},
                                       {u"AU_IP"_s},
                                       {u"AMEMBER_REMARK"_s}},
                                      saveCoupon});

}  // namespace

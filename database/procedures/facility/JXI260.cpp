// PR_JXI260_01: the last day an online-sale coupon may be used, in the partner's sale and in
// its uses. The other values of the row are the list's as shown.
#include "database/procedures/facility/FacilityProcs.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

void changeUsePeriod(ProcContext& p) {
    const QString coupon = p.text(u"ACOUPON_NO"_s).trimmed();
    const QString to = p.text(u"ADATE_TO"_s).trimmed();
    FacilityProcs::requireDate(p, to, u"사용기간(TO)"_s);
    const NamedValues v{{u"COUPON_NO"_s, coupon}, {u"DATE_TO"_s, to}};
    const QString from = p.scalar(u"SELECT DATE_FROM FROM TIXMAR.ONLINESALE WHERE COUPON_NO = :COUPON_NO"_s, v).toString();
    if (p.scalar(u"SELECT COUNT(*) FROM TIXMAR.ONLINESALE WHERE COUPON_NO = :COUPON_NO"_s, v).toLongLong() == 0)
        p.raise(u"쿠폰번호 ["_s + coupon + u"] 의 판매 자료가 없습니다."_s);
    if (!from.isEmpty() && to < from)
        p.raise(u"사용기간(TO) "_s + to + u" 이(가) 사용기간(FROM) "_s + from + u" 보다 앞섭니다."_s);
    p.exec(u"UPDATE TIXMAR.ONLINESALE SET DATE_TO = :DATE_TO WHERE COUPON_NO = :COUPON_NO"_s, v);
    p.exec(u"UPDATE TIXMAR.ONLINE_DETAIL SET DATE_TO = :DATE_TO WHERE COUPON_NO = :COUPON_NO"_s, v);
}

const ProcedureRegistrar kSave({u"PR_JXI260_01"_s,
                                {{u"ACOUPON_NO"_s}, {u"AGUEST_NAME"_s}, {u"AGUEST_PHONE"_s}, {u"AUPJANG_NAME"_s},
                                 {u"ATICKET_NAME"_s}, {u"AWEEK_GUBUN"_s}, {u"ASALE_AMT"_s}, {u"ADATE_FROM"_s},
                                 {u"ADATE_TO"_s}, {u"AU_EMP_NO"_s}, {u"AU_IP"_s}},
                                changeUsePeriod});

}  // namespace

// PR_JXI401_01: a visitor card comes back ("U" returned) or is written off ("P" disposed). Either
// closes the card's open loan with today's date; a disposal is noted in the loan's remarks, the
// card pool itself belonging to the member module.
#include "database/procedures/facility/FacilityProcs.h"
#include "framework/DateText.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

const QString kDisposed = u"폐기"_s;

void returnCard(ProcContext& p) {
    const QString gubun = p.text(u"AGUBUN"_s).trimmed();
    if (gubun != u"U" && gubun != u"P") p.raise(u"처리 구분 ["_s + gubun + u"] 을(를) 알 수 없습니다."_s);
    NamedValues v = FacilityProcs::audit(p);
    v.insert(u"RF_NUMBER"_s, p.text(u"ARF_NUMBER"_s).trimmed());
    v.insert(u"RETURN_DATE"_s, TodayYmd());
    v.insert(u"DISPOSED"_s, kDisposed);
    const QString remarks = gubun == u"P"
                                ? u", REMARKS = CASE WHEN REMARKS IS NULL THEN :DISPOSED ELSE :DISPOSED || ' ' || REMARKS END"_s
                                : QString();
    if (p.exec(u"UPDATE JK050DT SET RETURN_DATE = :RETURN_DATE"_s + remarks +
                   u", U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP WHERE RF_NUMBER = :RF_NUMBER "
                   "AND RETURN_DATE IS NULL"_s,
               v) == 0)
        p.raise(u"사용중으로 등록된 카드가 아닙니다. 확인 바랍니다."_s);
}

const ProcedureRegistrar kReturn({u"PR_JXI401_01"_s, {{u"AGUBUN"_s}, {u"ARF_NUMBER"_s}, {u"AU_EMP_NO"_s}, {u"AU_IP"_s}},
                                  returnCard});

}  // namespace

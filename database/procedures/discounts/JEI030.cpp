// PR_JEI030_01: saves ("U", insert or replace) or deletes ("D") one member alert, keyed by the
// member number and the alert's sequence number. Alerts are the rows of JC030MS that carry a
// sequence number; the personal free-use limits in the same table carry an outlet instead and
// are never touched here.
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

const QString kKeyCondition = u"MEMBER_NO = :MEMBER_NO AND SEQ = :SEQ AND UPJANG_CODE IS NULL"_s;

void saveAlert(ProcContext& p) {
    const QString gubun = p.text(u"PGUBUN"_s);
    NamedValues values{{u"MEMBER_NO"_s, required(p, u"PMEMBER_NO"_s, u"회원번호"_s)}};
    const QVariant seq = whole(p, u"PSEQ"_s, u"순    번"_s);
    if (seq.toLongLong() < 1 || seq.toLongLong() > 999) p.raise(u"[순    번] 은 1 에서 999 사이여야 합니다."_s);
    values.insert(u"SEQ"_s, seq);
    if (gubun == u"D") {
        // A key no alert has deletes nothing: that is no success.
        if (p.exec(u"DELETE FROM JC030MS WHERE "_s + kKeyCondition, values) == 0)
            p.raise(u"삭제할 회원 알림이 없습니다. (회원번호 %1, 순번 %2)"_s.arg(
                values.value(u"MEMBER_NO"_s).toString(), values.value(u"SEQ"_s).toString()));
        return;
    }
    if (gubun != u"U") p.raise(u"처리구분이 올바르지 않습니다: "_s + gubun);

    const QString member = values.value(u"MEMBER_NO"_s).toString();
    if (p.scalar(u"SELECT COUNT(*) FROM BB010MS WHERE MEMBER_NO = :MEMBER_NO AND MAIN_MEMBER_NO = :MEMBER_NO"_s, values)
            .toLongLong() == 0)
        p.raise(u"회원번호 ["_s + member + u"] 은(는) 등록된 대표회원이 아닙니다."_s);
    const QString from = date(p, u"PDATE_FROM"_s, u"관리기간(F)"_s);
    const QString to = date(p, u"PDATE_TO"_s, u"관리기간(T)"_s);
    if (!from.isEmpty() && !to.isEmpty() && from > to) p.raise(u"관리기간의 시작일이 종료일보다 늦습니다."_s);
    values.insert({{u"REMARKS"_s, limited(p, u"PREMARKS"_s, u"알림내용"_s, 100)},
                   {u"DATE_FROM"_s, from},
                   {u"DATE_TO"_s, to},
                   {u"SALE_YN"_s, yesNo(p, u"PSALE_YN"_s, u"발권판매"_s)}});
    values.insert(audit(p, u"PU_EMP_NO"_s, u"PU_IP"_s));

    const int updated = p.exec(u"UPDATE JC030MS SET REMARKS = :REMARKS, DATE_FROM = :DATE_FROM, DATE_TO = :DATE_TO, "
                               "SALE_YN = :SALE_YN, U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP WHERE "_s +
                                   kKeyCondition,
                               values);
    if (updated == 0)
        p.exec(u"INSERT INTO JC030MS (MEMBER_NO, SEQ, REMARKS, DATE_FROM, DATE_TO, SALE_YN, U_DATE, U_EMP_NO, U_IP) "
               "VALUES (:MEMBER_NO, :SEQ, :REMARKS, :DATE_FROM, :DATE_TO, :SALE_YN, :U_DATE, :U_EMP_NO, :U_IP)"_s,
               values);
}

const ProcedureRegistrar kSaveAlert({u"PR_JEI030_01"_s,
                                     {{u"PGUBUN"_s},
                                      {u"PMEMBER_NO"_s},
                                      {u"PSEQ"_s, ParamType::Float},
                                      {u"PREMARKS"_s},
                                      {u"PDATE_FROM"_s},
                                      {u"PDATE_TO"_s},
                                      {u"PSALE_YN"_s},
                                      {u"PU_EMP_NO"_s},
                                      {u"PU_IP"_s}},
                                     saveAlert});

}  // namespace

// PR_JEI010_02: saves ("U", insert or replace) or deletes ("D") one discount policy row of
// JC010MS, keyed by outlet, guest type, season and holiday class.
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

// Keeps one policy row per outlet, guest type, season and holiday class. The key is read first and
// serves both actions: a delete uses it alone, while a save adds the rate, the use limits and the
// audit values to the same map, checks the key's codes and then writes. Writing tries an UPDATE
// and turns to an INSERT when no row matched, so the caller need not know whether the policy
// exists.
const QString kKeyCondition =
    u"UPJANG_CODE = :UPJANG_CODE AND GUEST_TYPE = :GUEST_TYPE AND MENU_ITEM1 = :MENU_ITEM1 AND MENU_ITEM2 = :MENU_ITEM2"_s;

// The names in this map are the placeholders of kKeyCondition and of the INSERT, so a key column
// renamed or added here must change in those texts too.
NamedValues keyValues(const ProcContext& p) {
    return {{u"UPJANG_CODE"_s, RuleValues::required(p, u"pUPJANG_CODE"_s, u"영업장코드"_s)},
            {u"GUEST_TYPE"_s, RuleValues::required(p, u"pGUEST_TYPE"_s, u"우대구분"_s)},
            {u"MENU_ITEM1"_s, RuleValues::required(p, u"pMENU_ITEM1"_s, u"시즌구분"_s)},
            {u"MENU_ITEM2"_s, RuleValues::required(p, u"pMENU_ITEM2"_s, u"휴일구분"_s)}};
}

// The codes of a new key must exist, so that the POS never reads a rule it cannot match.
void requireKnownKey(ProcContext& p, const NamedValues& key) {
    RuleValues::requireOutlet(p, key.value(u"UPJANG_CODE"_s).toString());
    // PR_JEI020_01 and PR_JFI010_01 check their guest types against this same group, Z0006.
    RuleValues::requireCode(p, u"Z0006"_s, key.value(u"GUEST_TYPE"_s).toString(), u"우대구분"_s);
    RuleValues::requireCode(p, u"Z0014"_s, key.value(u"MENU_ITEM1"_s).toString(), u"시즌구분"_s);
    RuleValues::requireCode(p, u"Z0010"_s, key.value(u"MENU_ITEM2"_s).toString(), u"휴일구분"_s);
}

void savePolicy(ProcContext& p) {
    const QString gubun = p.text(u"pGUBUN"_s);
    // The key is read before the action is looked at, so a delete has to send all four parts as
    // well.
    NamedValues values = keyValues(p);
    if (gubun == u"D") {
        // A key no row has (a row another clerk removed meanwhile) deletes nothing: that is no success.
        if (p.exec(u"DELETE FROM JC010MS WHERE "_s + kKeyCondition, values) == 0)
            p.raise(u"삭제할 할인정책이 없습니다. (영업장 %1, 우대구분 %2, 시즌 %3, 휴일 %4)"_s.arg(
                values.value(u"UPJANG_CODE"_s).toString(), values.value(u"GUEST_TYPE"_s).toString(),
                values.value(u"MENU_ITEM1"_s).toString(), values.value(u"MENU_ITEM2"_s).toString()));
        // A delete ends before requireKnownKey, so a policy can still be removed when its outlet
        // or one of its codes is no longer known.
        return;
    }
    if (gubun != u"U") p.raise(u"처리구분이 올바르지 않습니다: "_s + gubun);

    const double rate = RuleValues::rate(p, u"pDC_RATE"_s, u"할인율"_s);
    // The cast cuts off the fraction, so a rate that differs from its cast is not whole: 12.5
    // becomes 12 and is refused, 15.0 becomes 15 and passes.
    if (rate != qint64(rate)) p.raise(u"[할인율] 은 정수로 입력하십시오."_s);
    values.insert(u"DC_RATE"_s, qint64(rate));
    values.insert(u"ONCE_USE_QTY"_s, RuleValues::whole(p, u"pONCE_USE_QTY"_s, u"일회사용횟수"_s));
    values.insert(u"DAILY_USE_QTY"_s, RuleValues::whole(p, u"pDAILY_USE_QTY"_s, u"일  사용횟수"_s));
    values.insert(u"YEARLY_USE_QTY"_s, RuleValues::whole(p, u"pYEARLY_USE_QTY"_s, u"년  사용횟수"_s));
    // Adds U_DATE, U_EMP_NO and U_IP, which both statements below name.
    values.insert(RuleValues::audit(p, u"pU_EMP_NO"_s, u"pU_IP"_s));
    // The codes are checked after the input is read and before the first write, so a refused key
    // leaves the table as it was.
    requireKnownKey(p, values);

    const int updated = p.exec(u"UPDATE JC010MS SET DC_RATE = :DC_RATE, ONCE_USE_QTY = :ONCE_USE_QTY, "
                               "DAILY_USE_QTY = :DAILY_USE_QTY, YEARLY_USE_QTY = :YEARLY_USE_QTY, U_DATE = :U_DATE, "
                               "U_EMP_NO = :U_EMP_NO, U_IP = :U_IP WHERE "_s + kKeyCondition,
                               values);
    // Zero rows means the key is new. The INSERT binds the same map, which by now holds the key,
    // the four policy values and the audit values.
    if (updated == 0)
        p.exec(u"INSERT INTO JC010MS (UPJANG_CODE, GUEST_TYPE, MENU_ITEM1, MENU_ITEM2, DC_RATE, ONCE_USE_QTY, "
               "DAILY_USE_QTY, YEARLY_USE_QTY, U_DATE, U_EMP_NO, U_IP) VALUES (:UPJANG_CODE, :GUEST_TYPE, :MENU_ITEM1, "
               ":MENU_ITEM2, :DC_RATE, :ONCE_USE_QTY, :DAILY_USE_QTY, :YEARLY_USE_QTY, :U_DATE, :U_EMP_NO, :U_IP)"_s,
               values);
}

// The rate and the three limits arrive as floating-point numbers, which is why savePolicy still
// has to see that the rate is whole.
const ProcedureRegistrar kSavePolicy({u"PR_JEI010_02"_s,
                                      {{u"pGUBUN"_s},
                                       {u"pGUEST_TYPE"_s},
                                       {u"pUPJANG_CODE"_s},
                                       {u"pMENU_ITEM1"_s},
                                       {u"pMENU_ITEM2"_s},
                                       {u"pDC_RATE"_s, ParamType::Float},
                                       {u"pONCE_USE_QTY"_s, ParamType::Float},
                                       {u"pDAILY_USE_QTY"_s, ParamType::Float},
                                       {u"pYEARLY_USE_QTY"_s, ParamType::Float},
                                       {u"pU_EMP_NO"_s},
                                       {u"pU_IP"_s}},
                                      savePolicy});

}  // namespace

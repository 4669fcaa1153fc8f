// PR_JEH021_01: the order of an outlet's non-member discount buttons on the POS, kept in
// JC020MS.CARD_COMPANY_CODE. The window edits only that column, so only changes ("1") are taken.
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

// Sets the POS button position of one existing discount row in JC020MS. The call turns away each
// edit status but "1", then gathers the audit values, the outlet and number that form the key, and
// the new position into one map whose names match the placeholders of the UPDATE. The row count of
// that UPDATE shows whether the discount exists.
void saveOrder(ProcContext& p) {
    const QString status = p.text(u"AEDITSTATUS"_s);
    if (status != u"1") p.raise(u"버튼 순서는 수정만 할 수 있습니다."_s);
    NamedValues values = RuleValues::audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    values.insert(u"UPJANG_CODE"_s, RuleValues::required(p, u"AUPJANG_CODE"_s, u"업장코드"_s));
    values.insert(u"MEMBER_NO"_s, RuleValues::required(p, u"AMEMBER_NO"_s, u"우대번호"_s));
    // PR_JEI020_01 writes this same column with the same limit of 4, so a full save of the
    // discount there replaces the order set here. Keep both limits equal.
    values.insert(u"CARD_COMPANY_CODE"_s, RuleValues::limited(p, u"ACARD_COMPANY_CODE"_s, u"순서"_s, 4));
    const int updated = p.exec(u"UPDATE JC020MS SET CARD_COMPANY_CODE = :CARD_COMPANY_CODE, U_DATE = :U_DATE, "
                               "U_EMP_NO = :U_EMP_NO, U_IP = :U_IP "
                               "WHERE UPJANG_CODE = :UPJANG_CODE AND MEMBER_NO = :MEMBER_NO"_s,
                               values);
    // No row has this outlet and number. Unlike PR_JEI020_01 there is no INSERT to fall back on,
    // because this call reads just the order and not the other values of a discount.
    if (updated == 0)
        p.raise(u"비회원 할인 [%1 / %2] 이(가) 없습니다."_s.arg(values.value(u"UPJANG_CODE"_s).toString(),
                                                             values.value(u"MEMBER_NO"_s).toString()));
}

const ProcedureRegistrar kSaveOrder({u"PR_JEH021_01"_s,
                                     {{u"AUPJANG_CODE"_s},
                                      {u"AMEMBER_NO"_s},
                                      {u"AMEMBER_NAME"_s},
                                      {u"AMEMBER_ADD_NO_TITLE"_s},
                                      {u"ADC_RATE"_s},
                                      {u"ASO_DC_RATE"_s},
                                      {u"AONCE_USE_QTY"_s},
                                      {u"ADAILY_USE_QTY"_s},
                                      {u"ACARD_COMPANY_CODE"_s},
                                      {u"AU_EMP_NO"_s},
                                      {u"AU_IP"_s},
                                      {u"AEDITSTATUS"_s}},
                                     saveOrder});

}  // namespace

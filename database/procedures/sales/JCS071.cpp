// PR_JCS071_01: corrects the member and preferential columns of one sales line. The screens
// declare two lists; the shorter one leaves out ACCEPT_MEMBER_NO, MEMBER_NO, GUEST_TYPE and
// REMARKS, which then keep their stored values (so does any of them sent empty). A call that
// changes a stored value marks the line as corrected; one that changes nothing (the number sent
// again as it stands) leaves the line as it is. The time and seller stay as the POS booked them.
// A day whose close is done is refused.
#include "database/procedures/sales/LedgerRules.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

const QList<ProcParamDef> kParams = {
    {u"ASALE_DATE"_s},        {u"AUPJANG_CODE"_s},      {u"APOS_NO"_s},      {u"ABILL_NO"_s},
    {u"ABILL_SEQ"_s},         {u"ASALE_YN"_s},          {u"AMEMBER_ADD_NO"_s}, {u"AACCEPT_MEMBER_NO"_s},
    {u"AMEMBER_NO"_s},        {u"AGUEST_TYPE"_s},       {u"AREMARKS"_s},     {u"AEDITSTATUS"_s},
    {u"AU_EMP_NO"_s},         {u"AU_IP"_s},
};

void correctMember(ProcContext& p) {
    requireChangedRow(p);
    const auto [date, outlet, pos] = checkedBillKey(p, u'A');
    refuseClosedDay(p, date, outlet);
    if (p.text(u"AMEMBER_ADD_NO"_s).size() > 18) p.raise(u"[회원부가번호] 는 18자를 넘을 수 없습니다."_s);
    const NamedValues v{{u"SALE_DATE"_s, date},
                        {u"UPJANG_CODE"_s, outlet},
                        {u"POS_NO"_s, pos},
                        {u"BILL_NO"_s, p.text(u"ABILL_NO"_s).trimmed()},
                        {u"BILL_SEQ"_s, p.text(u"ABILL_SEQ"_s).trimmed().toLongLong()},
                        {u"SALE_YN"_s, p.text(u"ASALE_YN"_s).trimmed()},
                        {u"MEMBER_ADD_NO"_s, p.value(u"AMEMBER_ADD_NO"_s)},
                        {u"ACCEPT_MEMBER_NO"_s, p.value(u"AACCEPT_MEMBER_NO"_s)},
                        {u"MEMBER_NO"_s, p.value(u"AMEMBER_NO"_s)},
                        {u"GUEST_TYPE"_s, p.value(u"AGUEST_TYPE"_s)},
                        {u"REMARKS"_s, remarkText(p.text(u"AREMARKS"_s))}};
    // Empty text and NULL are one value here: a column differs when its text does.
    const auto differs = [](const QString& column, const QString& value) {
        return u"COALESCE("_s + column + u", '') <> COALESCE("_s + value + u", '')"_s;
    };
    const QString corrected =
        differs(u"MEMBER_ADD_NO"_s, u":MEMBER_ADD_NO"_s) + u" OR "_s +
        differs(u"ACCEPT_MEMBER_NO"_s, u"COALESCE(:ACCEPT_MEMBER_NO, ACCEPT_MEMBER_NO)"_s) + u" OR "_s +
        differs(u"MEMBER_NO"_s, u"COALESCE(:MEMBER_NO, MEMBER_NO)"_s) + u" OR "_s +
        differs(u"GUEST_TYPE"_s, u"COALESCE(:GUEST_TYPE, GUEST_TYPE)"_s) + u" OR "_s +
        differs(u"REMARKS"_s, u"COALESCE(:REMARKS, REMARKS)"_s);
    const int changed = p.exec(
        u"UPDATE IA010MS SET MEMBER_ADD_NO = :MEMBER_ADD_NO, ACCEPT_MEMBER_NO = COALESCE(:ACCEPT_MEMBER_NO, ACCEPT_MEMBER_NO),"
        " MEMBER_NO = COALESCE(:MEMBER_NO, MEMBER_NO), GUEST_TYPE = COALESCE(:GUEST_TYPE, GUEST_TYPE),"
        " REMARKS = COALESCE(:REMARKS, REMARKS), MODIFY_YN = CASE WHEN "_s + corrected + u" THEN 'Y' ELSE MODIFY_YN END"
        " WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO AND BILL_NO = :BILL_NO"
        " AND BILL_SEQ = :BILL_SEQ AND SALE_YN = :SALE_YN"_s,
        v);
    if (changed == 0) p.raise(u"변경할 매출 자료가 없습니다."_s);
}

const ProcedureRegistrar kCorrect({u"PR_JCS071_01"_s, kParams, correctMember});

}  // namespace

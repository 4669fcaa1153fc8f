// PR_JDS020_01: moves a banquet line to another group or event number (its ACCEPT_MEMBER_NO),
// which must be a registered number (BA040MS). The line is marked as corrected; its time and
// seller, and the bill's payments, stay as they were booked. A day whose close is done is refused.
#include "database/procedures/sales/LedgerRules.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

const QList<ProcParamDef> kParams = {
    {u"ASALE_DATE"_s}, {u"AUPJANG_CODE"_s}, {u"AUPJANG_NAME"_s}, {u"APOS_NO"_s},   {u"ABILL_NO"_s}, {u"ABILL_SEQ"_s},
    {u"ASALE_YN"_s},   {u"AU_EMP_NO"_s},    {u"AU_IP"_s},        {u"AEDITSTATUS"_s}, {u"AMEMBER_NO"_s},
};

void reassignLine(ProcContext& p) {
    requireChangedRow(p);
    const QString number = p.text(u"AMEMBER_NO"_s).trimmed();
    if (number.isEmpty()) p.raise(u"[변경번호] 는 필수 입력 항목입니다."_s);
    if (p.scalar(u"SELECT COUNT(*) FROM BA040MS WHERE MEMBER_NO = :MEMBER_NO"_s, {{u"MEMBER_NO"_s, number}}).toLongLong() == 0)
        p.raise(u"변경번호 ["_s + number + u"] 은(는) 등록되지 않은 번호입니다."_s);
    const auto [date, outlet, pos] = checkedBillKey(p, u'A');
    refuseClosedDay(p, date, outlet);
    const int changed = p.exec(
        u"UPDATE IA010MS SET ACCEPT_MEMBER_NO = :NUMBER, MODIFY_YN = 'Y' WHERE SALE_DATE = :SALE_DATE"
        " AND UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO AND BILL_NO = :BILL_NO AND BILL_SEQ = :BILL_SEQ AND SALE_YN = :SALE_YN"_s,
        {{u"NUMBER"_s, number},
         {u"SALE_DATE"_s, date},
         {u"UPJANG_CODE"_s, outlet},
         {u"POS_NO"_s, pos},
         {u"BILL_NO"_s, p.text(u"ABILL_NO"_s).trimmed()},
         {u"BILL_SEQ"_s, p.text(u"ABILL_SEQ"_s).trimmed().toLongLong()},
         {u"SALE_YN"_s, p.text(u"ASALE_YN"_s).trimmed()}});
    if (changed == 0) p.raise(u"변경할 매출 자료가 없습니다."_s);
}

const ProcedureRegistrar kReassign({u"PR_JDS020_01"_s, kParams, reassignLine});

}  // namespace

// PR_JCS060_01: cancels a cashier's POS close. "D" removes the shift row that the cashier
// (PU_EMP_NO) and the close count name on the POS and day, so the cashier can close again.
#include "database/procedures/sales/LedgerRules.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

const QList<ProcParamDef> kParams = {
    {u"PSALE_DATE"_s}, {u"PUPJANG_CODE"_s}, {u"PPOS_NO"_s, ParamType::Float}, {u"PCLOSE_QTY"_s, ParamType::Float},
    {u"PU_EMP_NO"_s},  {u"PU_IP"_s},        {u"PGUBUN"_s},
};

void cancelClose(ProcContext& p) {
    if (p.text(u"PGUBUN"_s).trimmed() != u"D")
        p.raise(u"처리구분 ["_s + p.text(u"PGUBUN"_s) + u"] 이(가) 올바르지 않습니다."_s);
    const QString date = p.text(u"PSALE_DATE"_s).trimmed();
    const QString outlet = p.text(u"PUPJANG_CODE"_s).trimmed();
    const QString pos = QString::number(wholeWon(p.number(u"PPOS_NO"_s))).rightJustified(2, u'0');
    requireBillKey(p, date, outlet, pos);
    refuseClosedDay(p, date, outlet);
    const int removed = p.exec(u"DELETE FROM IA040MS WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = :UPJANG_CODE"
                               " AND POS_NO = :POS_NO AND EMP_NO = :EMP_NO AND CLOSE_SEQ = :CLOSE_SEQ"_s,
                               {{u"SALE_DATE"_s, date},
                                {u"UPJANG_CODE"_s, outlet},
                                {u"POS_NO"_s, pos},
                                {u"EMP_NO"_s, p.text(u"PU_EMP_NO"_s).trimmed()},
                                {u"CLOSE_SEQ"_s, wholeWon(p.number(u"PCLOSE_QTY"_s))}});
    if (removed == 0) p.raise(u"취소할 POS 마감 자료가 없습니다."_s);
}

const ProcedureRegistrar kCancel({u"PR_JCS060_01"_s, kParams, cancelClose});

}  // namespace

// PR_JCS400_01: turns the payments and card approvals of a bill whose lines and payments do not
// agree into cancelled rows (SALE_YN "N"); the card itself is cancelled at the card company
// separately. Only "1" (cancel) is a change this procedure makes.
#include "database/procedures/sales/LedgerRules.h"
#include "framework/Clock.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

const QList<ProcParamDef> kParams = {
    {u"ASALE_DATE"_s}, {u"AUPJANG_CODE"_s}, {u"APOS_NO"_s}, {u"ABILL_NO"_s},
    {u"AU_EMP_NO"_s},  {u"AU_IP"_s},        {u"AEDITSTATUS"_s},
};

void cancelPayments(ProcContext& p) {
    if (p.text(u"AEDITSTATUS"_s).trimmed() != u"1")
        p.raise(u"처리구분 ["_s + p.text(u"AEDITSTATUS"_s) + u"] 의 변경은 할 수 없습니다."_s);
    const QString date = p.text(u"ASALE_DATE"_s).trimmed();
    const QString outlet = p.text(u"AUPJANG_CODE"_s).trimmed();
    const QString pos = posText(p.text(u"APOS_NO"_s));
    requireBillKey(p, date, outlet, pos);
    refuseClosedDay(p, date, outlet);
    const NamedValues v{{u"SALE_DATE"_s, date},          {u"UPJANG_CODE"_s, outlet},
                        {u"POS_NO"_s, pos},              {u"BILL_NO"_s, p.text(u"ABILL_NO"_s).trimmed()},
                        {u"U_DATE"_s, Clock::now()},     {u"U_EMP_NO"_s, p.value(u"AU_EMP_NO"_s)},
                        {u"U_IP"_s, p.value(u"AU_IP"_s)}};
    const QString bill = u" WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO"
                         " AND BILL_NO = :BILL_NO AND SALE_YN = 'Y'"_s;
    const int payments = p.exec(u"UPDATE IA020MS SET SALE_YN = 'N', U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP"_s + bill, v);
    p.exec(u"UPDATE IA030MS SET SALE_YN = 'N', U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP"_s + bill, v);
    if (payments == 0) p.raise(u"취소할 입금 자료가 없습니다."_s);
}

const ProcedureRegistrar kCancel({u"PR_JCS400_01"_s, kParams, cancelPayments});

}  // namespace

// PR_JCS400_01: turns the payments and card approvals of a bill whose lines and payments do not
// agree into cancelled rows (SALE_YN "N"); the card itself is cancelled at the card company
// separately. Only "1" (cancel) is a change this procedure makes, and only while the bill's
// standing lines and payments still differ. The rows keep their time and cashier, which place
// them in the cashier's shift.
#include "database/procedures/sales/LedgerRules.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

const QList<ProcParamDef> kParams = {
    {u"ASALE_DATE"_s}, {u"AUPJANG_CODE"_s}, {u"APOS_NO"_s}, {u"ABILL_NO"_s},
    {u"AU_EMP_NO"_s},  {u"AU_IP"_s},        {u"AEDITSTATUS"_s},
};

void cancelPayments(ProcContext& p) {
    requireChangedRow(p);
    const auto [date, outlet, pos] = checkedBillKey(p, u'A');
    refuseClosedDay(p, date, outlet);
    const QString billNo = p.text(u"ABILL_NO"_s).trimmed();
    if (billNo.isEmpty()) p.raise(u"[Bill No] 는 필수 입력 항목입니다."_s);
    const NamedValues v{{u"SALE_DATE"_s, date}, {u"UPJANG_CODE"_s, outlet}, {u"POS_NO"_s, pos}, {u"BILL_NO"_s, billNo}};
    const QString bill = u" WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO"
                         " AND BILL_NO = :BILL_NO AND SALE_YN = 'Y'"_s;
    const QVariant lines = p.scalar(u"SELECT SUM(COALESCE(SALE_AMT, 0)) FROM IA010MS"_s + bill, v);
    const QVariant payments = p.scalar(u"SELECT SUM(COALESCE(SALE_AMT, 0)) FROM IA020MS"_s + bill, v);
    if (payments.isNull()) p.raise(u"취소할 입금 자료가 없습니다."_s);
    if (!lines.isNull() && lines.toLongLong() == payments.toLongLong())
        p.raise(u"매출과 입금 금액이 일치하는 BILL 입니다. 취소할 수 없습니다."_s);
    // A payment or approval the POS has voided already (its "N" row stands beside it) stays.
    p.exec(u"UPDATE IA020MS SET SALE_YN = 'N'"_s + bill + withoutVoidedTwin(u"IA020MS"_s), v);
    p.exec(u"UPDATE IA030MS SET SALE_YN = 'N'"_s + bill + withoutVoidedTwin(u"IA030MS"_s), v);
}

const ProcedureRegistrar kCancel({u"PR_JCS400_01"_s, kParams, cancelPayments});

}  // namespace

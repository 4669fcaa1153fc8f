// The void of a bill after the fact: its ticked lines (PR_JCI030_01), its payment lines and
// card approvals (PR_JCI030_02), and the correction of a card approval number (PR_JCI030_03).
//
// A voided row stays in the ledger with SALE_YN "N", the reason (when one is given) in its
// remark. The time, seller or cashier and workstation of a row stay as the POS booked them:
// they place the sale in its hour and the payment in its cashier's shift.
#include "database/procedures/sales/LedgerRules.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

QList<ProcParamDef> params(const char* seqName, const char* valueName) {
    return {{u"ASALE_DATE"_s}, {u"AUPJANG_CODE"_s}, {u"APOS_NO"_s}, {u"ABILL_NO"_s}, {QLatin1String(seqName)},
            {u"ASALE_YN"_s},   {QLatin1String(valueName)}, {u"AREMARKS"_s}, {u"AU_EMP_NO"_s}, {u"AU_IP"_s}};
}

// The bill key of the call, checked, on an open day.
NamedValues billValues(ProcContext& p) {
    const auto [date, outlet, pos] = checkedBillKey(p, u'A');
    const QString billNo = p.text(u"ABILL_NO"_s).trimmed();
    if (billNo.isEmpty()) p.raise(u"[Bill No] 는 필수 입력 항목입니다."_s);
    refuseClosedDay(p, date, outlet);
    return {{u"SALE_DATE"_s, date},
            {u"UPJANG_CODE"_s, outlet},
            {u"POS_NO"_s, pos},
            {u"BILL_NO"_s, billNo},
            {u"REMARKS"_s, remarkText(p.text(u"AREMARKS"_s))}};
}

// The rows of a bill rung up on a physical POS, in a table: those under the POS itself, those
// under an outlet and POS the multi-outlet map lets it sell for, and the payments of such a
// sale, which stand under the physical outlet with the selling POS number.
QString billRowsOf(const QString& table) {
    return u" WHERE SALE_DATE = :SALE_DATE AND BILL_NO = :BILL_NO AND ((UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO)"
           " OR EXISTS (SELECT 1 FROM JA020MS M WHERE M.UPJANG_CODE = :UPJANG_CODE AND M.POS_NO = :POS_NO"
           " AND ((M.MULTI_UPJANG_CODE = %1.UPJANG_CODE AND M.MULTI_POS_NO = %1.POS_NO)"
           " OR (%1.UPJANG_CODE = M.UPJANG_CODE AND %1.POS_NO = M.MULTI_POS_NO))))"_s.arg(table);
}

// A ticked line of the bill that still stands is voided; any other line stays as it is, and so
// does a line the POS has voided already (its "N" row stands beside it).
void voidLine(ProcContext& p) {
    NamedValues v = billValues(p);
    if (p.text(u"ACHK_YN"_s).trimmed() != u"Y" || p.text(u"ASALE_YN"_s).trimmed() != u"Y") return;
    v.insert(u"BILL_SEQ"_s, p.text(u"ABILL_SEQ"_s).trimmed().toLongLong());
    const QString line = u" WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO"
                         " AND BILL_NO = :BILL_NO AND BILL_SEQ = :BILL_SEQ"_s;
    const int voided = p.exec(u"UPDATE IA010MS SET SALE_YN = 'N', MODIFY_YN = 'Y', REMARKS = COALESCE(:REMARKS, REMARKS)"_s +
                                  line + u" AND SALE_YN = 'Y'"_s + withoutVoidedTwin(u"IA010MS"_s),
                              v);
    if (voided == 0 && p.scalar(u"SELECT COUNT(*) FROM IA010MS"_s + line + u" AND SALE_YN = 'N'"_s, v).toLongLong() == 0)
        p.raise(u"취소할 매출 자료가 없습니다."_s);
}

// Every standing payment line and card approval of the bill: the order to void the bill's
// payments, whatever its lines. Rows the POS has voided already stay as they are.
void voidPayments(ProcContext& p) {
    const NamedValues v = billValues(p);
    p.exec(u"UPDATE IA020MS SET SALE_YN = 'N', REMARKS = COALESCE(:REMARKS, REMARKS)"_s + billRowsOf(u"IA020MS"_s) +
               u" AND SALE_YN = 'Y'"_s + withoutVoidedTwin(u"IA020MS"_s),
           v);
    p.exec(u"UPDATE IA030MS SET SALE_YN = 'N'"_s + billRowsOf(u"IA030MS"_s) + u" AND SALE_YN = 'Y'"_s +
               withoutVoidedTwin(u"IA030MS"_s),
           v);
}

void correctAgreeNo(ProcContext& p) {
    NamedValues v = billValues(p);
    const QString agreeNo = p.text(u"AAGREE_NO"_s).trimmed();
    if (agreeNo.isEmpty()) p.raise(u"[승인번호] 는 필수 입력 항목입니다."_s);
    if (agreeNo.size() > 20) p.raise(u"[승인번호] 는 20자를 넘을 수 없습니다."_s);
    v.insert(u"AGREE_NO"_s, agreeNo);
    v.insert(u"PAY_SEQ"_s, p.text(u"APAY_SEQ"_s).trimmed().toLongLong());
    v.insert(u"SALE_YN"_s, p.text(u"ASALE_YN"_s).trimmed());
    const int changed = p.exec(u"UPDATE IA030MS SET AGREE_NO = :AGREE_NO WHERE SALE_DATE = :SALE_DATE"
                               " AND UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO AND BILL_NO = :BILL_NO"
                               " AND SALE_YN = :SALE_YN AND PAY_SEQ = :PAY_SEQ"_s,
                               v);
    if (changed == 0) p.raise(u"변경할 카드 승인 자료가 없습니다."_s);
}

const ProcedureRegistrar kVoidLine({u"PR_JCI030_01"_s, params("ABILL_SEQ", "ACHK_YN"), voidLine});
const ProcedureRegistrar kVoidPayments({u"PR_JCI030_02"_s, params("ABILL_SEQ", "ACHK_YN"), voidPayments});
const ProcedureRegistrar kAgreeNo({u"PR_JCI030_03"_s, params("APAY_SEQ", "AAGREE_NO"), correctAgreeNo});

}  // namespace

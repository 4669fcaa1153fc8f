// PR_JFI040_01: one row of the season-pass / employee-card ledger JR040MS, keyed by the card
// kind ("SI" season pass, "ST" employee card) and the date, as the grid save sends it:
// AEDITSTATUS "2" registers a new date (refused when the date is there already, so that nothing
// stored is overwritten unseen), "1" saves the row of its date, "3" deletes it.
//
// ASEASON_IWOL, the season's carried-over count, is taken for the call's shape; no grid sends it
// and the ledger keeps no column for it.
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

const QString kKey = u"M_GUBUN = :M_GUBUN AND M_DATE = :M_DATE"_s;

void saveCardLedger(ProcContext& p) {
    const QString status = p.text(u"AEDITSTATUS"_s).trimmed();
    const QString kind = required(p, u"AM_GUBUN"_s, u"카드구분"_s);
    if (kind != u"SI" && kind != u"ST") p.raise(u"카드구분이 올바르지 않습니다: "_s + kind);
    NamedValues values{{u"M_GUBUN"_s, kind}, {u"M_DATE"_s, date(p, u"AM_DATE"_s, u"관리일자"_s, true)}};
    if (status == u"3") {
        p.exec(u"DELETE FROM JR040MS WHERE "_s + kKey, values);
        return;
    }
    if (status != u"1" && status != u"2") p.raise(u"처리구분이 올바르지 않습니다: "_s + status);

    values.insert({{u"IPGO_QTY"_s, whole(p, u"AIPGO_QTY"_s, u"입고수량"_s, false)},
                   {u"CHULGO_QTY"_s, whole(p, u"ACHULGO_QTY"_s, u"출고수량"_s, false)},
                   {u"PRINT_QTY"_s, whole(p, u"APRINT_QTY"_s, u"판매출력"_s, false)},
                   {u"PRINT_ETC"_s, whole(p, u"APRINT_ETC"_s, u"판매외출력"_s, false)},
                   {u"POOR_QTY"_s, whole(p, u"APOOR_QTY"_s, u"출력불량"_s, false)},
                   {u"REMARKS"_s, limited(p, u"AREMARKS"_s, u"Remarks"_s, 50)}});
    values.insert(audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s));

    const bool stored = p.scalar(u"SELECT COUNT(*) FROM JR040MS WHERE "_s + kKey, values).toLongLong() > 0;
    if (stored && status == u"2")
        p.raise(u"관리일자 [%1] 의 자료가 이미 등록되어 있습니다. 해당 자료를 선택하여 수정하십시오."_s.arg(
            values.value(u"M_DATE"_s).toString()));
    if (stored)
        p.exec(u"UPDATE JR040MS SET IPGO_QTY = :IPGO_QTY, CHULGO_QTY = :CHULGO_QTY, PRINT_QTY = :PRINT_QTY, "
               "PRINT_ETC = :PRINT_ETC, POOR_QTY = :POOR_QTY, REMARKS = :REMARKS, U_DATE = :U_DATE, "
               "U_EMP_NO = :U_EMP_NO, U_IP = :U_IP WHERE "_s + kKey,
               values);
    else
        p.exec(u"INSERT INTO JR040MS (M_GUBUN, M_DATE, IPGO_QTY, CHULGO_QTY, PRINT_QTY, PRINT_ETC, POOR_QTY, REMARKS, "
               "U_DATE, U_EMP_NO, U_IP) VALUES (:M_GUBUN, :M_DATE, :IPGO_QTY, :CHULGO_QTY, :PRINT_QTY, :PRINT_ETC, "
               ":POOR_QTY, :REMARKS, :U_DATE, :U_EMP_NO, :U_IP)"_s,
               values);
}

const ProcedureRegistrar kSaveCardLedger({u"PR_JFI040_01"_s,
                                          {{u"ASEASON_IWOL"_s, ParamType::Float},
                                           {u"AM_GUBUN"_s},
                                           {u"AM_DATE"_s},
                                           {u"AIPGO_QTY"_s, ParamType::Float},
                                           {u"ACHULGO_QTY"_s, ParamType::Float},
                                           {u"APRINT_QTY"_s, ParamType::Float},
                                           {u"APRINT_ETC"_s, ParamType::Float},
                                           {u"APOOR_QTY"_s, ParamType::Float},
                                           {u"AREMARKS"_s},
                                           {u"AU_EMP_NO"_s},
                                           {u"AU_IP"_s},
                                           {u"AEDITSTATUS"_s}},
                                          saveCardLedger});

}  // namespace

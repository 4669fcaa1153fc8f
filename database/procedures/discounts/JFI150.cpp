// PR_JFI150_01: one day of the yearly ticket stock ledger JR050MS, as the grid save sends it.
//
// AM_GUBUN empty saves the day's figures as the grid shows them. "T", the bulk update, saves the
// same day but takes its printed and voided counts from that day's sales of outlet "5002", as the
// screen shows them live for today (printed: the quantities other than -1; voided: the -1 lines),
// so that the days already past are brought in line with the sales. The stock (AJAEGO_QTY) is
// worked out from the stored days whenever the ledger is shown; it is not stored. AEDITSTATUS "3"
// deletes the day.
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/RecordSet.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

const QString kPrintedAndVoided =
    u"SELECT SUM(CASE WHEN SALE_QTY <> -1 THEN SALE_QTY ELSE 0 END) AS PRINTED,"
    " SUM(CASE WHEN SALE_QTY = -1 THEN SALE_QTY ELSE 0 END) AS VOIDED"
    " FROM IA010MS WHERE UPJANG_CODE = '5002' AND SALE_DATE = :SALE_DATE"_s;

void saveStockDay(ProcContext& p) {
    const QString gubun = p.text(u"AM_GUBUN"_s).trimmed();
    const QString status = p.text(u"AEDITSTATUS"_s).trimmed();
    if (!gubun.isEmpty() && gubun != u"T") p.raise(u"처리구분이 올바르지 않습니다: "_s + gubun);
    NamedValues values{{u"SALE_DATE"_s, date(p, u"ASALE_DATE"_s, u"판매관리일자"_s, true)}};
    if (status == u"3") {
        p.exec(u"DELETE FROM JR050MS WHERE SALE_DATE = :SALE_DATE"_s, values);
        return;
    }
    values.insert({{u"IWOL_QTY"_s, whole(p, u"AIWOL_QTY"_s, u"이월수량"_s, false)},
                   {u"IPGO_QTY"_s, whole(p, u"AIPGO_QTY"_s, u"입고수량"_s, false)},
                   {u"CHULGO_QTY"_s, whole(p, u"ACHULGO_QTY"_s, u"출고수량"_s, false)},
                   {u"PRINT_QTY"_s, whole(p, u"APRINT_QTY"_s, u"출력수량"_s, false)},
                   {u"VOID_QTY"_s, whole(p, u"AVOID_QTY"_s, u"VOID수량"_s, false)},
                   {u"POOR_QTY"_s, whole(p, u"APOOR_QTY"_s, u"불량수량"_s, false)},
                   {u"REMARKS"_s, limited(p, u"AREMARKS"_s, u"비고"_s, 100)}});
    values.insert(audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s));
    if (gubun == u"T") {
        RecordSet sales;
        p.select(sales, kPrintedAndVoided, values);
        values.insert(u"PRINT_QTY"_s, sales.cell(0, 0).toLongLong());
        values.insert(u"VOID_QTY"_s, sales.cell(0, 1).toLongLong());
    }
    const int updated = p.exec(u"UPDATE JR050MS SET IWOL_QTY = :IWOL_QTY, IPGO_QTY = :IPGO_QTY, CHULGO_QTY = :CHULGO_QTY, "
                               "PRINT_QTY = :PRINT_QTY, VOID_QTY = :VOID_QTY, POOR_QTY = :POOR_QTY, REMARKS = :REMARKS, "
                               "U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP WHERE SALE_DATE = :SALE_DATE"_s,
                               values);
    if (updated == 0)
        p.exec(u"INSERT INTO JR050MS (SALE_DATE, IWOL_QTY, IPGO_QTY, CHULGO_QTY, PRINT_QTY, VOID_QTY, POOR_QTY, REMARKS, "
               "U_DATE, U_EMP_NO, U_IP) VALUES (:SALE_DATE, :IWOL_QTY, :IPGO_QTY, :CHULGO_QTY, :PRINT_QTY, :VOID_QTY, "
               ":POOR_QTY, :REMARKS, :U_DATE, :U_EMP_NO, :U_IP)"_s,
               values);
}

const ProcedureRegistrar kSaveStockDay({u"PR_JFI150_01"_s,
                                        {{u"AM_GUBUN"_s},
                                         {u"AJAEGO_YEAR"_s},
                                         {u"ASALE_DATE"_s},
                                         {u"AIWOL_QTY"_s, ParamType::Float},
                                         {u"AIPGO_QTY"_s, ParamType::Float},
                                         {u"ACHULGO_QTY"_s, ParamType::Float},
                                         {u"APRINT_QTY"_s, ParamType::Float},
                                         {u"AVOID_QTY"_s, ParamType::Float},
                                         {u"APOOR_QTY"_s, ParamType::Float},
                                         {u"AREMARKS"_s},
                                         {u"AJAEGO_QTY"_s, ParamType::Float},
                                         {u"AU_EMP_NO"_s},
                                         {u"AU_IP"_s},
                                         {u"AEDITSTATUS"_s}},
                                       saveStockDay});

}  // namespace

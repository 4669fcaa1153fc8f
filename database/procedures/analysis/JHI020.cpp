// The monthly targets of the outlets (JH010MS): one row per outlet and month, written by the
// target screen. The season-pass cash receipts use the same procedure name with their own
// (A-prefixed) parameters; this body answers the calls that set the P-prefixed ones.
#include "framework/Clock.h"
#include "framework/data/StoredProc.h"
#include <QDate>

using namespace Qt::StringLiterals;

namespace {

// ---------------------------------------------------------------- PR_JHI010_01 (targets)

const QList<ProcParamDef> kTargetParams = {
    {u"PSALE_DATE"_s},
    {u"PUPJANG_CODE"_s},
    {u"PSALE_AMT"_s, ParamType::Integer},
    {u"PUSE_QTY"_s, ParamType::Integer},
    {u"PVISIT_QTY"_s, ParamType::Integer},
    {u"PREMARKS"_s},
    {u"PU_EMP_NO"_s},
    {u"PU_IP"_s},
    {u"PGUBUN"_s},
};

// A month key is the first day of its month, "yyyymm01".
bool isMonthKey(const QString& key) {
    return key.size() == 8 && key.endsWith(u"01"_s) && QDate::fromString(key, u"yyyyMMdd"_s).isValid();
}

// Mode "U" leaves exactly the three targets passed in the row of the outlet and month, creating
// it when missing; the remark and the audit values are kept with it. A target passed empty
// (NULL) is one the user did not change: the stored value stays, 0 in a new row. The write is one statement,
// so two workstations saving the same month at once leave the later call's values.
void saveTarget(ProcContext& p) {
    const QString mode = p.text(u"PGUBUN"_s).trimmed();
    if (mode != u"U"_s) p.raise(u"처리구분 ["_s + mode + u"] 이(가) 올바르지 않습니다."_s);
    const QString month = p.text(u"PSALE_DATE"_s).trimmed();
    if (!isMonthKey(month)) p.raise(u"목표월 ["_s + month + u"] 이(가) 올바르지 않습니다."_s);
    const QString outlet = p.text(u"PUPJANG_CODE"_s).trimmed();
    if (outlet.isEmpty()) p.raise(u"[영업장 코드] 는 필수 입력 항목입니다."_s);
    if (p.scalar(u"SELECT UPJANG_CODE FROM JA010MS WHERE UPJANG_CODE = :UPJANG_CODE"_s, {{u"UPJANG_CODE"_s, outlet}}).isNull())
        p.raise(u"영업장 ["_s + outlet + u"] 이(가) 등록되어 있지 않습니다."_s);

    p.exec(u"INSERT INTO JH010MS (SALE_DATE, UPJANG_CODE, SALE_AMT, GUESTS, VISIT_QTY, REMARKS, U_DATE, U_EMP_NO, U_IP) "
           "VALUES (:SALE_DATE, :UPJANG_CODE, COALESCE(:SALE_AMT, 0), COALESCE(:GUESTS, 0), COALESCE(:VISIT_QTY, 0), "
           ":REMARKS, :U_DATE, :U_EMP_NO, :U_IP) ON CONFLICT (SALE_DATE, UPJANG_CODE) DO UPDATE SET "
           "SALE_AMT = COALESCE(:SALE_AMT, JH010MS.SALE_AMT), GUESTS = COALESCE(:GUESTS, JH010MS.GUESTS), "
           "VISIT_QTY = COALESCE(:VISIT_QTY, JH010MS.VISIT_QTY), REMARKS = EXCLUDED.REMARKS, U_DATE = EXCLUDED.U_DATE, "
           "U_EMP_NO = EXCLUDED.U_EMP_NO, U_IP = EXCLUDED.U_IP"_s,
           {{u"SALE_DATE"_s, month},
            {u"UPJANG_CODE"_s, outlet},
            {u"SALE_AMT"_s, p.value(u"PSALE_AMT"_s)},
            {u"GUESTS"_s, p.value(u"PUSE_QTY"_s)},
            {u"VISIT_QTY"_s, p.value(u"PVISIT_QTY"_s)},
            {u"REMARKS"_s, p.text(u"PREMARKS"_s)},
            {u"U_DATE"_s, Clock::now()},
            {u"U_EMP_NO"_s, p.text(u"PU_EMP_NO"_s)},
            {u"U_IP"_s, p.text(u"PU_IP"_s)}});
}

const struct TargetRegistrar {
    TargetRegistrar() { ProcedureRegistry::addOverload({u"PR_JHI010_01"_s, kTargetParams, saveTarget}); }
} kSaveTarget;

}  // namespace

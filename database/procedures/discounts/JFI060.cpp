// PR_JFI060_01: the RF tickets used per location on a day, kept as one use row (M_GUBUN "U") of
// JR020MS per date and location.
//
//   AGUBUN "1"  registers the row of ASTORE_LOT with every figure given (replacing the stored one)
//   AGUBUN "2"  adds ATURN_QTY returned tickets to the location's row of the day
//   AGUBUN "3"  adds APOOR_QTY defective tickets to it
//   AGUBUN "4"  deletes every use row of the day, which is then counted from the sales again
//
// A return or defect of a location without a row of the day starts its row. Each call reads
// only the figures of its own kind.
#include "database/procedures/discounts/RuleValues.h"
#include "framework/Clock.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

const QString kRowOfLocation = u"M_GUBUN = 'U' AND M_DATE = :M_DATE AND STORE_LOT = :STORE_LOT"_s;

qint64 figure(const ProcContext& p, const QString& param, const QString& caption) {
    return whole(p, param, caption, false).toLongLong();
}

void insertUseRow(ProcContext& p, const NamedValues& values) {
    p.exec(u"INSERT INTO JR020MS (M_DATE, STORE_LOT, M_GUBUN, SALE_LIFT, SALE_ONELIFT, VOID_QTY, PRE_LIFT, PRE_LIFTVOID, "
           "ISSUE_QTY, POOR_QTY, TURN_QTY, REMARKS, REG_DATE, U_DATE, U_EMP_NO, U_IP) VALUES (:M_DATE, :STORE_LOT, 'U', "
           ":SALE_LIFT, :SALE_ONELIFT, :VOID_QTY, :PRE_LIFT, :PRE_LIFTVOID, :ISSUE_QTY, :POOR_QTY, :TURN_QTY, :REMARKS, "
           ":U_DATE, :U_DATE, :U_EMP_NO, :U_IP)"_s,
           values);
}

void registerUse(ProcContext& p, NamedValues values) {
    values.insert({{u"SALE_LIFT"_s, figure(p, u"ASALE_LIFT"_s, u"리프트"_s)},
                   {u"SALE_ONELIFT"_s, figure(p, u"ASALE_ONELIFT"_s, u"일회권"_s)},
                   {u"VOID_QTY"_s, figure(p, u"AVOID_QTY"_s, u"RF VOID"_s)},
                   {u"PRE_LIFT"_s, figure(p, u"APRE_LIFT"_s, u"예매"_s)},
                   {u"PRE_LIFTVOID"_s, figure(p, u"APRE_LIFTVOID"_s, u"예매VOID"_s)},
                   {u"ISSUE_QTY"_s, figure(p, u"AISSUE_QTY"_s, u"발권수량"_s)},
                   {u"POOR_QTY"_s, figure(p, u"APOOR_QTY"_s, u"불량"_s)},
                   {u"TURN_QTY"_s, figure(p, u"ATURN_QTY"_s, u"반납"_s)}});
    p.exec(u"DELETE FROM JR020MS WHERE "_s + kRowOfLocation, values);
    insertUseRow(p, values);
}

// Adds returned or defective tickets to the location's row of the day.
void addToRow(ProcContext& p, NamedValues values, const QString& column, qint64 quantity) {
    if (quantity <= 0) p.raise(u"수량이 입력되지 않았습니다."_s);
    values.insert(u"QTY"_s, quantity);
    const QString set = column == u"TURN_QTY" ? u"TURN_QTY = COALESCE(TURN_QTY, 0) + :QTY"_s
                                              : u"POOR_QTY = COALESCE(POOR_QTY, 0) + :QTY"_s;
    const int updated = p.exec(u"UPDATE JR020MS SET "_s + set +
                                   u", U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP WHERE "_s + kRowOfLocation,
                               values);
    if (updated > 0) return;
    for (const char* zero : {"SALE_LIFT", "SALE_ONELIFT", "VOID_QTY", "PRE_LIFT", "PRE_LIFTVOID", "ISSUE_QTY",
                             "POOR_QTY", "TURN_QTY"})
        values.insert(QLatin1String(zero), qint64(0));
    values.insert(column, quantity);
    insertUseRow(p, values);
}

void saveLocationUse(ProcContext& p) {
    const QString gubun = p.text(u"AGUBUN"_s).trimmed();
    NamedValues values{{u"M_DATE"_s, date(p, u"AM_DATE"_s, u"관리일자"_s, true)}};
    values.insert(audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s));
    if (gubun == u"4") {
        p.exec(u"DELETE FROM JR020MS WHERE M_GUBUN = 'U' AND M_DATE = :M_DATE"_s, values);
        return;
    }
    if (gubun != u"1" && gubun != u"2" && gubun != u"3") p.raise(u"처리구분이 올바르지 않습니다: "_s + gubun);
    const QString store = required(p, u"ASTORE_LOT"_s, u"위치"_s);
    values.insert({{u"STORE_LOT"_s, store}, {u"REMARKS"_s, limited(p, u"AREMARKS"_s, u"비고"_s, 100)}});
    if (gubun == u"1") {
        registerUse(p, values);
        return;
    }
    requireCode(p, u"JM001"_s, store, u"위치"_s);
    if (gubun == u"2") addToRow(p, values, u"TURN_QTY"_s, figure(p, u"ATURN_QTY"_s, u"수량"_s));
    else addToRow(p, values, u"POOR_QTY"_s, figure(p, u"APOOR_QTY"_s, u"수량"_s));
}

const ProcedureRegistrar kSaveLocationUse({u"PR_JFI060_01"_s,
                                           {{u"AGUBUN"_s},
                                            {u"AM_DATE"_s},
                                            {u"ASTORE_LOT"_s},
                                            {u"ASALE_LIFT"_s, ParamType::Float},
                                            {u"ASALE_ONELIFT"_s, ParamType::Float},
                                            {u"AVOID_QTY"_s, ParamType::Float},
                                            {u"APRE_LIFT"_s, ParamType::Float},
                                            {u"APRE_LIFTVOID"_s, ParamType::Float},
                                            {u"AISSUE_QTY"_s, ParamType::Float},
                                            {u"APOOR_QTY"_s, ParamType::Float},
                                            {u"ATURN_QTY"_s, ParamType::Float},
                                            {u"AREMARKS"_s},
                                            {u"AU_EMP_NO"_s},
                                            {u"AU_IP"_s}},
                                           saveLocationUse});

}  // namespace

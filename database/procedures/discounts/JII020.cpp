// Coupon uses registered in the coupon ledger JR030MS.
//
// PR_JII020_01 (AGUBUN "1") stores one use row as the use screen collected it: kind "U" (uses)
// or "P" (package guests), date, master, outlet, POS, guest type and cashier, with the package
// hotel, the guests and the quantity. A row of the same kind, date, master, outlet, POS, guest
// type, cashier and package hotel is replaced rather than added, so that a use collected and
// registered twice (by two workstations, say) is counted once. The package hotel belongs to the
// key: coupons of two hotels used at one POS by one cashier are two uses, and neither may
// replace the other.
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

// Blank keys (" ") are kept as they were collected; NULL and blank compare alike.
const QString kSameUse =
    u"M_GUBUN = :M_GUBUN AND M_DATE = :M_DATE AND PKG_MASTER_NO = :PKG_MASTER_NO "
    "AND COALESCE(UPJANG_CODE, ' ') = COALESCE(:UPJANG_CODE, ' ') AND COALESCE(POS_NO, ' ') = COALESCE(:POS_NO, ' ') "
    "AND COALESCE(GUEST_TYPE, ' ') = COALESCE(:GUEST_TYPE, ' ') AND COALESCE(CASHIER_NO, ' ') = COALESCE(:CASHIER_NO, ' ') "
    "AND COALESCE(PKG_HOTEL, ' ') = COALESCE(:PKG_HOTEL, ' ')"_s;

void registerUse(ProcContext& p) {
    if (p.text(u"AGUBUN"_s) != u"1") p.raise(u"처리구분이 올바르지 않습니다: "_s + p.text(u"AGUBUN"_s));
    const QString kind = p.text(u"AM_GUBUN"_s).trimmed();
    if (kind != u"U" && kind != u"P") p.raise(u"[구분] 이 올바르지 않습니다: "_s + kind);
    NamedValues v = audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    v.insert(u"M_GUBUN"_s, kind);
    v.insert(u"M_DATE"_s, date(p, u"AM_DATE"_s, u"이용일자"_s, true));
    v.insert(u"PKG_MASTER_NO"_s, required(p, u"APKG_MASTER_NO"_s, u"쿠폰마스터번호"_s));
    v.insert(u"UPJANG_CODE"_s, p.text(u"AUPJANG_CODE"_s));
    v.insert(u"POS_NO"_s, p.text(u"APOS_NO"_s));
    v.insert(u"GUEST_TYPE"_s, p.text(u"AGUEST_TYPE"_s));
    v.insert(u"CASHIER_NO"_s, p.text(u"ACASHIER_NO"_s));
    v.insert(u"PKG_HOTEL"_s, limited(p, u"APKG_HOTEL"_s, u"PKG호텔"_s, 30));
    v.insert(u"GUEST_QTY"_s, whole(p, u"AGUEST_QTY"_s, u"고객분출"_s, false).toLongLong());
    v.insert(u"USE_QTY"_s, whole(p, u"AUSE_QTY"_s, u"이용수량"_s, false).toLongLong());
    v.insert(u"REMARKS"_s, limited(p, u"AREMARKS"_s, u"비 고"_s, 50));

    p.exec(u"DELETE FROM JR030MS WHERE "_s + kSameUse, v);
    p.exec(u"INSERT INTO JR030MS (M_GUBUN, M_DATE, PKG_MASTER_NO, UPJANG_CODE, POS_NO, GUEST_TYPE, CASHIER_NO, USE_QTY, "
           "PKG_HOTEL, GUEST_QTY, REMARKS, U_DATE, U_EMP_NO, U_IP) VALUES (:M_GUBUN, :M_DATE, :PKG_MASTER_NO, "
           ":UPJANG_CODE, :POS_NO, :GUEST_TYPE, :CASHIER_NO, :USE_QTY, :PKG_HOTEL, :GUEST_QTY, :REMARKS, :U_DATE, "
           ":U_EMP_NO, :U_IP)"_s,
           v);
}

const ProcedureRegistrar kRegister({u"PR_JII020_01"_s,
                                    {{u"AM_GUBUN"_s},
                                     {u"AM_DATE"_s},
                                     {u"APKG_MASTER_NO"_s},
                                     {u"AUPJANG_CODE"_s},
                                     {u"APOS_NO"_s},
                                     {u"AGUEST_TYPE"_s},
                                     {u"ACASHIER_NO"_s},
                                     {u"APKG_HOTEL"_s},
                                     {u"AGUEST_QTY"_s, ParamType::Integer},
                                     {u"AUSE_QTY"_s, ParamType::Integer},
                                     {u"AREG_YN"_s},
                                     {u"AGUBUN"_s},
                                     {u"AREMARKS"_s},
                                     {u"AU_EMP_NO"_s},
                                     {u"AU_IP"_s}},
                                    registerUse});

}  // namespace

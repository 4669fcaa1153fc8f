// Coupons handed out to the departments (JI040MS).
//
// PR_JII071_01 records a hand-out of a serial range of a "70" master. The range must follow
// from its first serial and quantity and lie within the master's quantity; a hand-out of the
// same master and range is updated, one that overlaps another hand-out's range is refused, so
// that no coupon is handed out twice.
#include "database/procedures/discounts/CouponRanges.h"
#include "database/procedures/discounts/NumberRegister.h"
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

void saveHandOut(ProcContext& p) {
    const CouponRanges::Range r = CouponRanges::read(p);
    const qint64 stock = p.scalar(u"SELECT BIRTH_DAY FROM BA040MS WHERE MEMBER_NO = :MASTER"_s, {{u"MASTER"_s, r.master}})
                             .toString().trimmed().toLongLong();
    if (r.last > stock) p.raise(u"등록된 쿠폰번호 수량보다 많습니다. 확인 바랍니다."_s);
    NamedValues v = CouponRanges::values(p, r, 50);
    const QString from = date(p, u"AFROMDATE"_s, u"사용기간"_s, true);
    const QString to = date(p, u"ATODATE"_s, u"사용기간"_s, true);
    if (from > to) p.raise(u"사용기간의 시작일이 종료일보다 늦습니다."_s);
    v.insert({{u"FROM_DATE"_s, from}, {u"TO_DATE"_s, to}});
    v.insert(u"ACCEPT"_s, limited(p, u"AACCEPTEMPNO"_s, u"수 령 자"_s, 8));
    v.insert(u"MANAGER"_s, limited(p, u"AMANAGEEMPNO"_s, u"관 리 자"_s, 8));

    NumberRegister::lockFamily(p, u"JI040MS"_s);
    // MIN over no rows is NULL, which reads as 0 from an integer column.
    const QVariant overlap = p.scalar(u"SELECT MIN(START_NUMBER) FROM JI040MS WHERE PKG_MASTER_NO = :MASTER "
                                     "AND START_NUMBER <= :LAST AND END_NUMBER >= :FIRST "
                                     "AND NOT (START_NUMBER = :FIRST AND END_NUMBER = :LAST)"_s,
                                     v);
    if (!overlap.isNull()) p.raise(u"이미 불출된 쿠폰번호가 있습니다. 확인 바랍니다. (시작번호 "_s + overlap.toString() + u")"_s);
    const int changed = p.exec(
        u"UPDATE JI040MS SET OUT_DATE = :OUT_DATE, OUT_QTY = :QTY, FROM_DATE = :FROM_DATE, TO_DATE = :TO_DATE, "
        "ACCEPT_EMP_NO = :ACCEPT, MANAGE_EMP_NO = :MANAGER, REMARKS = :REMARKS, U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, "
        "U_IP = :U_IP WHERE PKG_MASTER_NO = :MASTER AND START_NUMBER = :FIRST AND END_NUMBER = :LAST"_s,
        v);
    if (changed > 0) return;
    p.exec(u"INSERT INTO JI040MS (PKG_MASTER_NO, OUT_DATE, START_NUMBER, END_NUMBER, OUT_QTY, FROM_DATE, TO_DATE, "
           "ACCEPT_EMP_NO, MANAGE_EMP_NO, REMARKS, U_DATE, U_EMP_NO, U_IP) VALUES (:MASTER, :OUT_DATE, :FIRST, :LAST, "
           ":QTY, :FROM_DATE, :TO_DATE, :ACCEPT, :MANAGER, :REMARKS, :U_DATE, :U_EMP_NO, :U_IP)"_s,
           v);
}

const ProcedureRegistrar kHandOut({u"PR_JII071_01"_s,
                                   {{u"APKGMASTERNUMBER"_s},
                                    {u"APKGMASTERNAME"_s},
                                    {u"AOUTDATE"_s},
                                    {u"AFROMNUMBER"_s, ParamType::Integer},
                                    {u"ATONUMBER"_s, ParamType::Integer},
                                    {u"APKGQTY"_s, ParamType::Integer},
                                    {u"AFROMDATE"_s},
                                    {u"ATODATE"_s},
                                    {u"AACCEPTEMPNO"_s},
                                    {u"AMANAGEEMPNO"_s},
                                    {u"AMANAGEDEPTNAME"_s},
                                    {u"AREMARKS"_s},
                                    {u"AU_EMP_NO"_s},
                                    {u"AU_IP"_s}},
                                   saveHandOut});

}  // namespace

// The daily allocation of the free-coupon sales (KE040MS).
//
// PR_JII092_01 computes the allocation rows of ASALE_DATE anew (the day's earlier rows are
// replaced, so an allocation can be repeated): every F&B outlet ("30…") that took free coupons
// that day (coupon numbers "7…", a discount of 100 % at an outlet marked ETC_FLAG 'Y') is
// credited with their value, each coupon at its normalised unit price; the package outlet 3006,
// which sold the packages the coupons came with, is debited with the total. The 3006 row is
// always written: it marks the day as allocated. Amounts are split into net and VAT (10 %).
#include "database/procedures/discounts/CouponPrice.h"
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/RecordSet.h"
#include "framework/data/StoredProc.h"
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

const QString kPackageOutlet = u"3006"_s;

const QString kCouponValuesSql =
    u"SELECT A.UPJANG_CODE, SUM("_s + couponUnitPrice(u"A.UNIT_AMT"_s) + u" * A.SALE_QTY) AS SALE_AMT, SUM(A.SALE_QTY) AS SALE_QTY FROM IA010MS A "
    u"JOIN JA010MS J ON J.UPJANG_CODE = A.UPJANG_CODE AND J.ETC_FLAG = 'Y' WHERE A.SALE_DATE = :SALE_DATE "
    "AND A.ACCEPT_MEMBER_NO LIKE '7%' AND A.DC_RATE = 100 AND A.UPJANG_CODE LIKE '30%' AND A.UPJANG_CODE <> '3006' "
    "GROUP BY A.UPJANG_CODE ORDER BY A.UPJANG_CODE"_s;

void insertRow(ProcContext& p, NamedValues v, const QString& outlet, qint64 amount, const QString& remarks) {
    const qint64 net = std::llround(double(amount) / 1.1);
    v.insert({{u"UPJANG_CODE"_s, outlet}, {u"SALE_AMT"_s, amount}, {u"NET_AMT"_s, net}, {u"VAT_AMT"_s, amount - net},
              {u"REMARKS"_s, remarks}});
    p.exec(u"INSERT INTO KE040MS (SALE_DATE, UPJANG_CODE, SALE_AMT, NET_AMT, VAT_AMT, REMARKS, U_DATE, U_EMP_NO, U_IP) "
           "VALUES (:SALE_DATE, :UPJANG_CODE, :SALE_AMT, :NET_AMT, :VAT_AMT, :REMARKS, :U_DATE, :U_EMP_NO, :U_IP)"_s,
           v);
}

void allocate(ProcContext& p) {
    if (p.text(u"AEDITSTATUS"_s) != u"1") p.raise(u"처리구분이 올바르지 않습니다: "_s + p.text(u"AEDITSTATUS"_s));
    NamedValues v = audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    v.insert(u"SALE_DATE"_s, date(p, u"ASALE_DATE"_s, u"매출일자"_s, true));
    p.exec(u"DELETE FROM KE040MS WHERE SALE_DATE = :SALE_DATE"_s, v);
    RecordSet values;
    p.select(values, kCouponValuesSql, v);
    qint64 total = 0;
    for (int r = 0; r < values.recordCount(); ++r) {
        const qint64 amount = values.cell(r, 1).toLongLong();
        total += amount;
        insertRow(p, v, values.cellText(r, 0), amount, u"무료쿠폰 %1매"_s.arg(values.cell(r, 2).toLongLong()));
    }
    insertRow(p, v, kPackageOutlet, -total, u"무료쿠폰 분개 합계"_s);
}

const ProcedureRegistrar kAllocate({u"PR_JII092_01"_s,
                                    {{u"ASALE_DATE"_s}, {u"AEDITSTATUS"_s}, {u"AU_EMP_NO"_s}, {u"AU_IP"_s}},
                                    allocate});

}  // namespace

// PR_DCI020_02: splits a room price into net amount, VAT and service charge. The rooms module
// owns it; this is our own body with its contract.
//
// The rule: a room price includes a service charge of 10 % of the net amount and, when the room
// is taxable (ATAX_YN "Y"), VAT of 10 % of net amount plus service charge. So a taxable price is
// 121 % of the net amount (121,000 = 100,000 + 10,000 service + 11,000 VAT) and a tax-free one
// 110 % (110,000 = 100,000 + 10,000). The net amount is rounded to the nearest won, the service
// charge too, and VAT takes what is left, so the three parts always add up to the price.
#include "database/procedures/others/PriceSplit.h"
#include "framework/data/StoredProc.h"
#include <cmath>

namespace {

constexpr int kServicePercent = 10;
constexpr int kVatPercent = 10;

void PR_DCI020_02(ProcContext& p) {
    const qint64 price = wholeWonPrice(p, QStringLiteral("ASALE_AMT"), QStringLiteral("판매금액"));
    const QString taxYn = p.text(QStringLiteral("ATAX_YN")).trimmed().left(1);
    if (taxYn != u"Y" && taxYn != u"N")
        p.raise(QStringLiteral("[과세여부] 는 Y 또는 N 이어야 합니다: ") + p.text(QStringLiteral("ATAX_YN")));

    const bool taxable = taxYn == u"Y";
    // (100 + service) * (100 + VAT) / 100 - 100: 21 % on the net amount for a taxable room.
    const int levies = taxable ? (100 + kServicePercent) * (100 + kVatPercent) / 100 - 100 : kServicePercent;
    const qint64 net = baseOf(price, levies);
    const qint64 service = taxable ? std::llround(double(net) * kServicePercent / 100.0) : price - net;
    const qint64 vat = price - net - service;

    p.setOut(QStringLiteral("ASALE_AMT"), QString::number(price));
    p.setOut(QStringLiteral("ANET_AMT"), QString::number(net));
    p.setOut(QStringLiteral("AVAT_AMT"), QString::number(vat));
    p.setOut(QStringLiteral("ASVC_AMT"), QString::number(service));
}

ProcParamDef in(const char* name) { return {QString::fromLatin1(name), ParamType::Text, ParamDir::In}; }
ProcParamDef out(const char* name, ParamDir dir = ParamDir::Out) { return {QString::fromLatin1(name), ParamType::Text, dir}; }

const ProcedureRegistrar registrar({QStringLiteral("PR_DCI020_02"),
                                    {in("AUPJANG_CODE"), in("AMENU_CODE"), in("AMENU_ITEM1"), in("AMENU_ITEM2"),
                                     in("AMENU_ITEM3"), in("AMENU_ITEM4"), in("AMENU_ITEM5"), in("ATAX_YN"),
                                     out("ASALE_AMT", ParamDir::InOut), out("ANET_AMT"), out("AVAT_AMT"), out("ASVC_AMT")},
                                    PR_DCI020_02, /*readsOnly=*/ true});

}  // namespace

// PR_HZI010_02: splits a golf price into its tax parts. The golf module owns it; this is our
// own body with its contract (one input, eleven amounts and a message out).
//
// The rule: the price includes VAT of 10 % of the net amount; the net amount is the price
// divided by 1.1, rounded to the nearest won, and VAT is the rest (33,000 = 30,000 + 3,000). The
// levies of membership courses (excise, education, rural and sports funds) are not charged on
// these prices, so those parts, the tip and the two spare parts are 0.
#include "database/procedures/others/PriceSplit.h"
#include "framework/data/StoredProc.h"

namespace {

constexpr int kVatPercent = 10;

const char* const kZeroParts[] = {"AEXCISE_AMT", "AEDU_AMT", "AVILLAGE_AMT", "ASPORTS_AMT", "ATOUR_AMT",
                                  "AASSOC_AMT",  "ATIP_AMT", "AETC1_AMT",    "AETC2_AMT"};

void PR_HZI010_02(ProcContext& p) {
    const qint64 price = wholeWonPrice(p, QStringLiteral("AUNIT_AMT"), QStringLiteral("판매단가"));
    const qint64 net = baseOf(price, kVatPercent);
    p.setOut(QStringLiteral("ANET_AMT"), QString::number(net));
    p.setOut(QStringLiteral("AVAT_AMT"), QString::number(price - net));
    for (const char* part : kZeroParts) p.setOut(QLatin1String(part), QStringLiteral("0"));
    p.setOut(QStringLiteral("AMSG"), QStringLiteral("정상 처리되었습니다."));
}

QList<ProcParamDef> parameters() {
    QList<ProcParamDef> list{{QStringLiteral("AUNIT_AMT"), ParamType::Text, ParamDir::In},
                             {QStringLiteral("ANET_AMT"), ParamType::Text, ParamDir::Out},
                             {QStringLiteral("AVAT_AMT"), ParamType::Text, ParamDir::Out}};
    for (const char* part : kZeroParts) list.append({QLatin1String(part), ParamType::Text, ParamDir::Out});
    list.append({QStringLiteral("AMSG"), ParamType::Text, ParamDir::Out});
    return list;
}

const ProcedureRegistrar registrar({QStringLiteral("PR_HZI010_02"), parameters(), PR_HZI010_02, /*readsOnly=*/ true});

}  // namespace

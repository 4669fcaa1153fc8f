#include "sales/JCP060.h"
#include "sales/LineListing.h"

namespace {

constexpr double kPointSize = 8;
constexpr double kOutletWidth = 34;  // millimetres
constexpr double kPosWidth = 10;
constexpr double kAmountWidth = 17.5;  // thirteen amounts fill the rest of the 272 mm

PrintPair amount(const char* upperTitle, const char* upperField, const char* lowerTitle = nullptr,
                 const char* lowerField = nullptr) {
    return {upperTitle, lowerTitle, upperField, lowerField, kAmountWidth, PrintAlign::Right};
}

// Line 1 the outlet, the POS and the amounts up to the handed-in cash; line 2 (framed) the
// over/short under the gift certificates and the cashier under the handed-in cash.
const QList<PrintPair>& pairs() {
    static const QList<PrintPair> list{
        {"영  업  장", nullptr, "UPJANG", nullptr, kOutletWidth},
        {"POS", nullptr, "POS_NO", nullptr, kPosWidth, PrintAlign::Center},
        amount("총매출액", "TOTAL"),
        amount("현     금", "CASH"),
        amount("신용카드", "CARD"),
        amount("이지체크", "EASYCHECK"),
        amount("객실후불", "ROOM"),
        amount("락카후불", "LOCKER"),
        amount("단체후불", "EVENT"),
        amount("외    상", "CREDIT"),
        amount("예약(판매)", "PRESALE"),
        amount("예약(입금)", "PREPAY"),
        amount("선수금대체", "AA"),
        amount("상 품 권", "GIFT", "과 부 족", "OVERSHORT"),
        amount("판매자현금", "IPGUM", "판 매 자", "EMP"),
    };
    return list;
}

}  // namespace

TfrmJCP060::TfrmJCP060() : TfrmZZP020(QStringLiteral("frmJCP060")) {
    qrbHeader->setHeight(px(78));
    qrlSearchDuration = qrbHeader->addLabel(QStringLiteral("qrlSearchDuration"), QString(), pxRect(3, 39, 400, 14));
    qrlCondition->setRect(pxRect(3, 58, 400, 14));
    addTwoLineBands(*this, pairs(), kPointSize);
    qrpReport->setDataSet(&m_rows);

    // The summary: the title, then each amount column's total in its place; nothing under the
    // cashier.
    const double line = kPointSize * 0.5 + 0.8;
    qrbSummary = qrpReport->addBand(BandType::Summary, 2 * line + 1.5, QStringLiteral("qrbSummary"));
    qrbSummary->setFont(gulimFont(kPointSize));
    qrbSummary->setFrame(true, false);
    qrbSummary->addLabel(QStringLiteral("qrlSumTitle"), QStringLiteral("합       계"), QRectF(0.5, 0.6, kOutletWidth, line));
    double x = 0;
    int n = 0;
    for (const PrintPair& pair : pairs()) {
        const QRectF upper(x + 0.5, 0.6, pair.width - 1, line), lower(x + 0.5, line + 0.8, pair.width - 1, line);
        x += pair.width;
        if (pair.align != PrintAlign::Right) continue;
        for (const auto& [field, rect] : {std::pair{pair.upperField, upper}, std::pair{pair.lowerField, lower}})
            if (field && qstrcmp(field, "EMP") != 0)
                m_totals.append({QLatin1String(field), qrbSummary->addLabel(QStringLiteral("qrlSum%1").arg(++n), QStringLiteral("0"),
                                                                             rect, PrintAlign::Right)});
    }
}

void TfrmJCP060::setRows(const RecordSet& rows) { m_rows = rows; }

void TfrmJCP060::setTotal(const QString& field, const QString& text) {
    for (const auto& [name, label] : std::as_const(m_totals))
        if (name == field) label->setCaption(text);
}

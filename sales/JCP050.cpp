#include "sales/JCP050.h"
#include "framework/FocusColours.h"

namespace {

// Fifteen places across the page: the date, the outlet, then thirteen amounts.
constexpr double kRow1 = 4;  // pixels from the band's top
constexpr double kRow2 = 22;
constexpr double kTextHeight = 14;
constexpr double kAmountLeft = 187;
constexpr double kAmountWidth = 64;

QRectF placeRect(int place, bool secondRow) {
    const double y = secondRow ? kRow2 : kRow1;
    if (place == 0) return pxRect(3, y, 60, kTextHeight);
    if (place == 1) return pxRect(65, y, 120, kTextHeight);
    return pxRect(kAmountLeft + (place - 2) * kAmountWidth, y, kAmountWidth - 2, kTextHeight);
}

struct Place {
    int place;
    bool secondRow;
    const char* heading;
    const char* field;
};

const Place kPlaces[] = {
    {0, false, "판매일자", "SALE_DATE"},       {1, false, "영  업  장", "UPJANG_INFO"},
    {2, false, "총매출액", "SALE_AMT"},        {3, false, "순매출액", "NET_AMT"},
    {4, false, "세액합계", "TOTAL_TAX"},       {5, false, "공급가", "NET_AMT"},
    {6, false, "부가세", "VAT_AMT"},           {7, false, "특소세", "EXCISE_AMT"},
    {8, false, "농특세", "VILLAGE_AMT"},       {9, false, "교육세", "EDU_AMT"},
    {10, false, "체육기금", "SPORTS_AMT"},     {11, false, "관광기금", "TOUR_AMT"},
    {12, false, "협회비", "ASSOC_AMT"},        {13, false, "봉사료", "TIP_AMT"},
    {14, false, "기타세", "ETC1_AMT"},
    {2, true, "총입금액", "TOTAL_IPGUM"},      {3, true, "현     금", "SALE_AMT_110"},
    {4, true, "신용카드", "SALE_AMT_120"},     {5, true, "객실후불", "SALE_AMT_130"},
    {6, true, "락카후불", "SALE_AMT_140"},     {7, true, "단체후불", "SALE_AMT_150"},
    {8, true, "상 품 권", "SALE_AMT_160"},     {9, true, "외     상", "SALE_AMT_170"},
    {10, true, "예     금", "SALE_AMT_115"},   {11, true, "멀티대체", "SALE_AMT_000"},
    {14, true, "기타세", "ETC2_AMT"},
};

PrintAlign alignOf(const Place& p) { return p.place < 2 ? PrintAlign::Left : PrintAlign::Right; }

// The frame around the second line, from the first amount to the right edge.
void frameSecondRow(PrintBand* band, const QString& name, double width) {
    const double left = px(kAmountLeft - 2);
    PrintShape* frame = band->addShape(name, PrintShape::Rectangle, QRectF(left, px(kRow2 - 2), width - left, px(kTextHeight + 3)));
    frame->setPen(Qt::black, 0.2);
}

}  // namespace

TfrmJCP050::TfrmJCP050() : TfrmZZP020(QStringLiteral("frmJCP050")) {
    qrbHeader->setHeight(px(78));
    qrlSearchDuration = qrbHeader->addLabel(QStringLiteral("qrlSearchDuration"), QString(), pxRect(3, 39, 400, kTextHeight));
    qrlCondition->setRect(pxRect(3, 58, 400, kTextHeight));

    qrbColumnHeader = qrpReport->addBand(BandType::ColumnHeader, px(40), QStringLiteral("qrbColumnHeader"));
    qrbColumnHeader->setFont(gulimFont(8));
    qrbColumnHeader->setColor(clInfoBk);
    qrbColumnHeader->setFrame(true, true);
    qrbDetail = qrpReport->addBand(BandType::Detail, px(40), QStringLiteral("qrbDetail"));
    qrbDetail->setFont(gulimFont(8));
    frameSecondRow(qrbDetail, QStringLiteral("qrsDetailFrame"), bandWidth());
    qrbSummary = qrpReport->addBand(BandType::Summary, px(40), QStringLiteral("qrbSummary"));
    qrbSummary->setFont(gulimFont(8));
    qrbSummary->setFrame(true, false);
    frameSecondRow(qrbSummary, QStringLiteral("qrsSummaryFrame"), bandWidth());
    qrbSummary->addLabel(QStringLiteral("qrlSumTitle"), QStringLiteral("합       계"), placeRect(0, false));

    int n = 0;
    for (const Place& p : kPlaces) {
        ++n;
        const PrintAlign heading = p.place < 2 ? PrintAlign::Left : PrintAlign::Center;
        qrbColumnHeader->addLabel(QStringLiteral("qrlHead%1").arg(n), QString::fromUtf8(p.heading), placeRect(p.place, p.secondRow), heading);
        qrbDetail->addField(QStringLiteral("qrdField%1").arg(n), QLatin1String(p.field), placeRect(p.place, p.secondRow), alignOf(p));
        if (p.place >= 2)
            m_totals.append({QLatin1String(p.field), qrbSummary->addLabel(QStringLiteral("qrlSum%1").arg(n), QStringLiteral("0"),
                                                                           placeRect(p.place, p.secondRow), PrintAlign::Right)});
    }
}

void TfrmJCP050::setTotal(const QString& field, const QString& text) {
    for (const auto& [name, label] : std::as_const(m_totals))
        if (name == field) label->setCaption(text);
}

/*
 * Describes the report as one list of column pairs and leaves the drawing to the shared two-line
 * helpers. The same list goes to the detail bands and to the summary, which keeps each total under
 * its column. The summary helper also fills m_totals, through which setTotal later finds the
 * labels by field name.
 */
#include "sales/JCP050.h"
#include "sales/LineListing.h"

namespace {

constexpr double kPointSize = 8;
constexpr double kDateWidth = 17;    // millimetres
constexpr double kOutletWidth = 34;
// 17 + 34 + 13 × 17 = 272, so another amount column needs narrower ones.
constexpr double kAmountWidth = 17;  // thirteen amounts fill the rest of the 272 mm

// Takes both titles first, then both fields, upper before lower. A nullptr title and field leave
// that half of the column empty.
PrintPair amounts(const char* upperTitle, const char* lowerTitle, const char* upperField, const char* lowerField) {
    return {upperTitle, lowerTitle, upperField, lowerField, kAmountWidth, PrintAlign::Right};
}

// Line 1 the sales and their taxes, line 2 (framed) the payments per payment code.
const QList<PrintPair>& pairs() {
    // Built on the first call and shared afterwards. NET_AMT stands in two columns, so m_totals
    // has to be a list that can hold the same field twice, not a map.
    static const QList<PrintPair> list{
        {"판매일자", nullptr, "SALE_DATE", nullptr, kDateWidth},
        {"영  업  장", nullptr, "UPJANG_INFO", nullptr, kOutletWidth},
        amounts("총매출액", "총입금액", "SALE_AMT", "TOTAL_IPGUM"),
        amounts("순매출액", "현     금", "NET_AMT", "SALE_AMT_110"),
        amounts("세액합계", "신용카드", "TOTAL_TAX", "SALE_AMT_120"),
        amounts("공급가", "객실후불", "NET_AMT", "SALE_AMT_130"),
        amounts("부가세", "락카후불", "VAT_AMT", "SALE_AMT_140"),
        amounts("특소세", "단체후불", "EXCISE_AMT", "SALE_AMT_150"),
        amounts("농특세", "상 품 권", "VILLAGE_AMT", "SALE_AMT_160"),
        amounts("교육세", "외     상", "EDU_AMT", "SALE_AMT_170"),
        amounts("체육기금", "예     금", "SPORTS_AMT", "SALE_AMT_115"),
        amounts("관광기금", "멀티대체", "TOUR_AMT", "SALE_AMT_000"),
        amounts("협회비", nullptr, "ASSOC_AMT", nullptr),
        amounts("봉사료", nullptr, "TIP_AMT", nullptr),
        amounts("기타세", "기타세", "ETC1_AMT", "ETC2_AMT"),
    };
    return list;
}

}  // namespace

TfrmJCP050::TfrmJCP050() : TfrmZZP020(QStringLiteral("frmJCP050")) {
    qrbHeader->setHeight(px(78));
    qrlSearchDuration = qrbHeader->addLabel(QStringLiteral("qrlSearchDuration"), QString(), pxRect(3, 39, 400, 14));
    qrlCondition->setRect(pxRect(3, 58, 400, 14));
    addTwoLineBands(*this, pairs(), kPointSize);

    // The summary: the title, then each column's total in its place on the two lines.
    qrbSummary = addTwoLineSummary(*this, pairs(), kPointSize, kDateWidth, m_totals);
}

void TfrmJCP050::setTotal(const QString& field, const QString& text) { setTotalText(m_totals, field, text); }

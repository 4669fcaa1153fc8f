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
    qrbSummary = addTwoLineSummary(*this, pairs(), kPointSize, kOutletWidth, m_totals, "EMP");
}

void TfrmJCP060::setRows(const RecordSet& rows) { m_rows = rows; }

void TfrmJCP060::setTotal(const QString& field, const QString& text) { setTotalText(m_totals, field, text); }

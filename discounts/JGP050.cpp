/*
 * Lays out a wide usage list with fifteen columns, a period and a condition line in the header,
 * and a summary band for the total number of uses.
 */
#include "discounts/JGP050.h"
#include "discounts/PrintColumns.h"

namespace {

constexpr double kTop = 3;
constexpr double kTextHeight = 14;

// Each column starts just after the one before ends, as in 2 + 58 = 60 followed by 62, and the
// last ends at 944 + 80 = 1024. Widening one means moving all those to its right.
const PrintColumn kColumns[] = {
    {"사용일자", "SALE_DATE", 2, 58, PrintAlign::Center},
    {"영  업  장", "UPJANG_INFO", 62, 110, PrintAlign::Left},
    {"메      뉴", "MENU_INFO", 174, 150, PrintAlign::Left},
    {"POS", "POS_NO", 326, 26, PrintAlign::Center},
    {"Bill No.", "BILL_NO", 354, 40, PrintAlign::Center},
    {"회원번호", "ACCEPT_MEMBER_NO", 396, 70, PrintAlign::Center},
    {"회원명", "MEMBER_NAME", 468, 64, PrintAlign::Left},
    {"우대구분", "GUEST_NAME", 534, 64, PrintAlign::Left},
    {"횟 수", "SALE_QTY", 600, 32, PrintAlign::Right},
    {"단   가", "UNIT_AMT", 634, 62, PrintAlign::Right},
    {"판매금액", "SALE_AMT", 698, 66, PrintAlign::Right},
    {"할인율", "DC_RATE", 766, 36, PrintAlign::Right},
    {"판매시간", "U_DATE", 806, 64, PrintAlign::Center},
    {"지  역", "AREA_GUBUN", 872, 70, PrintAlign::Left},
    {"판 매 자", "EMP_NAME", 944, 80, PrintAlign::Left},
};

}  // namespace

TfrmJGP050::TfrmJGP050() : TfrmZZP020(QStringLiteral("frmJGP050")) {
    qrbHeader->setHeight(px(78));
    qrlSearchDuration = qrbHeader->addLabel(QStringLiteral("qrlSearchDuration"), QString(), pxRect(3, 39, 400, kTextHeight));
    qrlCondition->setRect(pxRect(3, 58, 400, kTextHeight));

    addColumnBands(qrpReport, 8, kColumns, qrbColumnHeader, qrbDetail);

    qrbSummary = qrpReport->addBand(BandType::Summary, px(24), QStringLiteral("qrbSummary"));
    qrbSummary->setFont(gulimFont(8));
    qrbSummary->setFrame(true, false);
    qrbSummary->addLabel(QStringLiteral("qrlTSaleQtyTitle"), QStringLiteral("총 사용 횟수"),
                         pxRect(500, kTop + 2, 90, kTextHeight), PrintAlign::Right);
    // Left 600 and width 32 repeat the SALE_QTY column, so the total prints under the counts; move
    // both together. "0" is only a starting text, as this class adds nothing up.
    qrlTSaleQty = qrbSummary->addLabel(QStringLiteral("qrlTSaleQty"), QStringLiteral("0"),
                                       pxRect(600, kTop + 2, 32, kTextHeight), PrintAlign::Right);
}

/*
 * Lays out a narrow employee usage report whose kind, fixed at construction, selects one of two
 * column sets for the heading and detail bands.
 */
#include "discounts/JGP030.h"
#include "discounts/PrintColumns.h"

namespace {

constexpr double kTextHeight = 14;

const PrintColumn kOutlets[] = {
    {"영 업 장", "UPJANG_INFO", 4, 280, PrintAlign::Left},
    {"사용한도", "YEARLY_USE_QTY", 300, 120, PrintAlign::Right},
    {"사용수량", "SALE_QTY", 430, 120, PrintAlign::Right},
    {"잔여수량", "BALANCE_QTY", 560, 120, PrintAlign::Right},
};

const PrintColumn kDays[] = {
    {"사용일자", "SALE_DATE", 4, 100, PrintAlign::Center},
    {"메    뉴", "MENU_INFO", 110, 330, PrintAlign::Left},
    {"권    종", "DETAIL_NAME", 450, 130, PrintAlign::Center},
    {"사용수량", "SALE_QTY", 590, 100, PrintAlign::Right},
};

}  // namespace

TfrmJGP030::TfrmJGP030(const QString& kind) : TfrmZZP010(QStringLiteral("frmJGP030")) {
    // The page is narrow: the period and the condition go under the title box.
    qrbHeader->setHeight(px(88));
    qrlSearchDuration = qrbHeader->addLabel(QStringLiteral("qrlSearchDuration"), QString(), pxRect(3, 52, 400, kTextHeight));
    // The period line ends at 52 + 14 = 66 and this one at 70 + 14 = 84, so they neither touch nor
    // leave the 88 high header.
    qrlCondition->setRect(pxRect(3, 70, 400, kTextHeight));

    // Every kind other than "1" gets the day columns.
    const bool outlets = kind == QLatin1String("1");
    addColumnBands(qrpReport, 9, outlets ? std::span<const PrintColumn>(kOutlets) : std::span<const PrintColumn>(kDays),
                   qrbColumnHeader, qrbDetail);
}

/*
 * Builds the COMP report's print from one column table: the constructor walks it once and places a
 * title in the header band and a field in the detail band at the same x, so the two stay in line.
 * The summary band gets no content.
 */
#include "sales/JCP090.h"
#include "sales/LineListing.h"

namespace {

const PrintColumn kColumns[] = {
    {"COMP 일자", "SALE_DATE", 22, PrintAlign::Center},
    {"영 업 장", "UPJANG_INFO", 48, PrintAlign::Left},
    {"POS", "POS_NO", 12, PrintAlign::Center},
    {"BILL", "BILL_NO", 20, PrintAlign::Center},
    {"메    뉴", "MENU_INFO", 70, PrintAlign::Left},
    {"판매수량", "SALE_QTY", 20, PrintAlign::Right},
    {"회원구분", "ACCEPT_MEMBER_NO", 35, PrintAlign::Left},
    {"우대구분", "GUEST_TYPE_NAME", 45, PrintAlign::Left},
};

}  // namespace

TfrmJCP090::TfrmJCP090(QObject* parent) : TfrmZZP020(QStringLiteral("frmJCP090"), parent) {
    PrintBand* header = qrpReport->addBand(BandType::ColumnHeader, 7, QStringLiteral("qrbColumnHeader"));
    header->setFrame(true, true);
    PrintBand* detail = qrpReport->addBand(BandType::Detail, 6, QStringLiteral("qrbDetail"));
    // The rule starts at 5.6 and is 0.4 high, so it ends on the band's lower edge at 6; the fields
    // end at 5.3 and stay clear of it.
    detail->addShape(QStringLiteral("qrsRule"), PrintShape::HorizontalLine, QRectF(0, 5.6, bandWidth(), 0.4))
        ->setPen(Qt::black, 0.1);
    qrpReport->addBand(BandType::Summary, 2, QStringLiteral("qrbSummary"));

    double x = 0;
    // x is the left edge of the current column, and each box keeps 0.5 free on both sides:
    // UPJANG_INFO starts at 22, so its box runs from 22.5 to 69.5. The widths add up to 272.
    for (const PrintColumn& c : kColumns) {
        const QString field = QLatin1String(c.field);
        header->addLabel(QStringLiteral("qrl") + field, QString::fromUtf8(c.title), QRectF(x + 0.5, 1.2, c.width - 1, 4.5),
                         c.align == PrintAlign::Right ? PrintAlign::Right : PrintAlign::Center);
        detail->addField(QStringLiteral("qrd") + field, field, QRectF(x + 0.5, 0.8, c.width - 1, 4.5), c.align,
                         c.align == PrintAlign::Right ? QStringLiteral("#,##0") : QString());
        x += c.width;
    }
}

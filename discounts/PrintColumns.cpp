/*
 * Lays out a printed listing from one table of columns, so that a heading and the field below it
 * share left edge, width and alignment.
 */
#include "discounts/PrintColumns.h"
#include "framework/FocusColours.h"
#include "framework/print/PrintReport.h"

namespace {
// Top edge and height of the text line: 3 + 14 = 17 stays within both the 22-pixel heading band
// and the 20-pixel detail band.
constexpr double kTop = 3;
constexpr double kTextHeight = 14;
}  // namespace

void addColumnBands(PrintReport* report, double pointSize, std::span<const PrintColumn> columns, PrintBand*& header,
                    PrintBand*& detail) {
    header = report->addBand(BandType::ColumnHeader, px(22), QStringLiteral("qrbColumnHeader"));
    header->setFont(gulimFont(pointSize));
    header->setColor(clInfoBk);
    header->setFrame(true, true);
    detail = report->addBand(BandType::Detail, px(20), QStringLiteral("qrbDetail"));
    detail->setFont(gulimFont(pointSize));
    for (const PrintColumn& c : columns) {
        const QString field = QLatin1String(c.field);
        header->addLabel(QStringLiteral("qrlHead") + field, QString::fromUtf8(c.heading),
                         pxRect(c.x, kTop, c.width, kTextHeight), c.align);
        detail->addField(QStringLiteral("qrd") + field, field, pxRect(c.x, kTop, c.width, kTextHeight), c.align);
    }
}

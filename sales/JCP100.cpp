/*
 * Builds the print of the VOID or return list from one column table, placing title, field and, for
 * three columns, a summary label at the same x. The labels whose text depends on the search are
 * kept in public pointers, which the screen fills in after construction and before printing.
 */
#include "sales/JCP100.h"
#include "sales/LineListing.h"

namespace {

// The loop below recognises REMARKS, MENU_INFO, SALE_QTY and SALE_AMT by field name. The three
// label pointers are set nowhere else, so renaming or dropping one of their rows would leave a
// pointer unset. REMARKS has an empty title because its caption is set through qrlReasonTitle.
const PrintColumn kColumns[] = {
    {"판매일자", "SALE_DATE", 22, PrintAlign::Center},
    {"영  업  장", "UPJANG_INFO", 45, PrintAlign::Left},
    {"POS", "POS_NO", 10, PrintAlign::Center},
    {"Bill No.", "BILL_NO", 16, PrintAlign::Center},
    {"메      뉴", "MENU_INFO", 55, PrintAlign::Left},
    {"수  량", "SALE_QTY", 16, PrintAlign::Right},
    {"판매금액", "SALE_AMT", 24, PrintAlign::Right},
    {"권   종", "TICKET_KIND_NAME", 20, PrintAlign::Center},
    {"대소구분", "DAESO_NAME", 18, PrintAlign::Center},
    {"판매자", "EMP_NAME", 18, PrintAlign::Center},
    {"", "REMARKS", 28, PrintAlign::Left},
};

}  // namespace

TfrmJCP100::TfrmJCP100(QObject* parent) : TfrmZZP020(QStringLiteral("frmJCP100"), parent) {
    PrintBand* header = qrpReport->addBand(BandType::ColumnHeader, 7, QStringLiteral("qrbColumnHeader"));
    header->setFrame(true, true);
    PrintBand* detail = qrpReport->addBand(BandType::Detail, 5.5, QStringLiteral("qrbDetail"));
    PrintBand* summary = qrpReport->addBand(BandType::Summary, 8, QStringLiteral("qrbSummary"));
    summary->setFrame(true, false);

    double x = 0;
    for (const PrintColumn& c : kColumns) {
        const QString field = QLatin1String(c.field);
        const QRectF head(x + 0.5, 1.2, c.width - 1, 4.5);
        PrintLabel* title = header->addLabel(QStringLiteral("qrl") + field, QString::fromUtf8(c.title), head,
                                             c.align == PrintAlign::Right ? PrintAlign::Right : PrintAlign::Center);
        if (field == u"REMARKS") qrlReasonTitle = title;
        detail->addField(QStringLiteral("qrd") + field, field, QRectF(x + 0.5, 0.5, c.width - 1, 4.5), c.align,
                         field == u"SALE_AMT" ? QStringLiteral("#,##0") : QString());
        // The summary box takes the x and width of the current column, which puts each total under
        // its own figures: the widths before SALE_QTY add up to 148, so its total starts at 148.5,
        // and that of SALE_AMT at 164.5.
        const QRectF under(x + 0.5, 1.8, c.width - 1, 4.5);
        if (field == u"MENU_INFO")
            summary->addLabel(QStringLiteral("qrlTotal"), QStringLiteral("합      계"), under, PrintAlign::Center);
        if (field == u"SALE_QTY")
            qrlQtyTotal = summary->addLabel(QStringLiteral("qrlQtyTotal"), QStringLiteral("0"), under, PrintAlign::Right);
        if (field == u"SALE_AMT")
            qrlAmtTotal = summary->addLabel(QStringLiteral("qrlAmtTotal"), QStringLiteral("0"), under, PrintAlign::Right);
        x += c.width;
    }
}

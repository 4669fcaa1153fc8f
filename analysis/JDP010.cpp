/*
 * Lays out the printed list of group and banquet payments as three bands: column titles, one line
 * per record and a summary with the total. A single table of columns drives all three, so titles,
 * values and total line up without separate coordinates. The class fetches nothing itself; its
 * caller fills the query and writes the captions and the total.
 */
#include "analysis/JDP010.h"
#include "framework/FocusColours.h"
#include "sales/LineListing.h"

namespace {

struct Column {
    const char* title;
    const char* field;
    double width;  // mm
    PrintAlign align;
};

// The field names must match aliases of the print query. The widths add up to 271 mm, which leaves
// 26 mm of the 297 mm of a landscape A4 sheet for margins, so widening one column means narrowing
// another.
const Column kColumns[] = {
    {"판매일자", "SALE_DATE", 19, PrintAlign::Center},
    {"영   업  장", "UPJANG_INFO", 36, PrintAlign::Left},
    {"POS", "POS_NO", 10, PrintAlign::Center},
    {"BILL NO", "BILL_NO", 14, PrintAlign::Right},
    {"결제구분", "DETAIL_NAME", 19, PrintAlign::Center},
    {"판매금액", "SALE_AMT", 24, PrintAlign::Right},
    {"연회번호", "EVENT_NO", 22, PrintAlign::Right},
    {"연회명", "EVENT_NAME", 31, PrintAlign::Left},
    {"단체번호", "MEMBER_NO", 22, PrintAlign::Right},
    {"단체명", "MEMBER_NAME", 28, PrintAlign::Left},
    {"판매", "SALE_YN", 9, PrintAlign::Center},
    {"판매시간", "SALE_TIME", 19, PrintAlign::Center},
    {"판매자", "EMP_NAME", 18, PrintAlign::Center},
};

}  // namespace

TfrmJDP010::TfrmJDP010(QObject* parent) : TfrmZZP020(QStringLiteral("frmJDP010"), parent) {
    qrlSearchDuration = addPeriodLabel(this);

    qrbColumnHeader = qrpReport->addBand(BandType::ColumnHeader, 7, QStringLiteral("qrbColumnHeader"));
    qrbColumnHeader->setFont(gulimFont(9));
    qrbColumnHeader->setColor(clInfoBk);
    qrbColumnHeader->setFrame(true, true);
    qrbDetail = qrpReport->addBand(BandType::Detail, 5.5, QStringLiteral("qrbDetail"));
    qrbDetail->setFont(gulimFont(8.5));
    qrbSummary = qrpReport->addBand(BandType::Summary, 8, QStringLiteral("qrbSummary"));
    qrbSummary->setFont(gulimFont(9));
    qrbSummary->setFrame(true, false);

    // x is the left edge of the current column, and the boxes keep 0.5 mm free on both sides.
    // SALE_AMT, for example, starts at 98 mm, so its title, value and total sit at 98.5 mm with a
    // width of 23 mm.
    double x = 0;
    for (const Column& c : kColumns) {
        const QString field = QLatin1String(c.field);
        qrbColumnHeader->addLabel(QStringLiteral("qrlHead") + field, QString::fromUtf8(c.title), QRectF(x + 0.5, 1.2, c.width - 1, 4.5),
                                  PrintAlign::Center);
        qrbDetail->addField(QStringLiteral("qrd") + field, field, QRectF(x + 0.5, 0.5, c.width - 1, 4.5), c.align);
        const QRectF under(x + 0.5, 1.8, c.width - 1, 4.5);
        if (field == u"UPJANG_INFO")
            qrbSummary->addLabel(QStringLiteral("qrlSumTitle"), QStringLiteral("합         계"), under, PrintAlign::Center);
        // The total is created here with an empty caption and nowhere else, so the table must keep
        // its SALE_AMT entry: the caller writes through qrlTotalSum.
        if (field == u"SALE_AMT") qrlTotalSum = qrbSummary->addLabel(QStringLiteral("qrlTotalSum"), QString(), under, PrintAlign::Right);
        x += c.width;
    }
}

/*
 * Prints a short portrait listing whose headings and fields both come from kPlaces. The
 * constructor sets up everything, including a summary expression that adds up the amounts from the
 * printed records themselves, so no total has to be passed in from outside. The expression reads
 * SALE_AMT by name, which ties it to that field of the data.
 */
#include "sales/JCP040.h"
#include "framework/FocusColours.h"
#include "sales/LineListing.h"
#include "sales/SalesReport.h"

namespace {

constexpr double kTop = 4;  // pixels from the band's top
constexpr double kTextHeight = 14;

// One column in pixels. The alignment applies to the values only, as the headings are centred.
struct Place {
    const char* heading;
    const char* field;  // nullptr: a heading without values
    double x;
    double width;
    PrintAlign align;
};

const Place kPlaces[] = {
    {"판매일자", "SALE_DATE", 20, 120, PrintAlign::Center},
    {"판매시간", "SALE_TIME", 160, 180, PrintAlign::Center},
    {"판매금액", "SALE_AMT", 360, 150, PrintAlign::Right},
    {"판 매 자", nullptr, 540, 130, PrintAlign::Center},
};

// The amounts of every record added up as whole numbers of any size, written "###,###,###" (a
// zero total prints nothing).
QString totalOfAmounts(const PrintRecord& r) {
    // Both ends of the record range are included. Amounts of 12000 and 3000 give "15,000", and if
    // first lies beyond last the loop does not run and the total stays 0.
    qint64 total = 0;
    for (int row = r.first; row <= r.last; ++row) total += SalesReport::amountValue(r.text(row, QStringLiteral("SALE_AMT")));
    return footerAmount(total);
}

}  // namespace

TfrmJCP040::TfrmJCP040() : TfrmZZP010(QStringLiteral("frmJCP040")) {
    // On the narrow page the title box reaches the left part: the two lines go below it.
    qrbHeader->setHeight(px(84));
    // The two lines cover pixels 52 to 66 and 68 to 82, so the header needs its 84 pixels.
    qrlSearchDuration = qrbHeader->addLabel(QStringLiteral("qrlSearchDuration"), QString(), pxRect(3, 52, 400, kTextHeight));
    qrlCondition->setRect(pxRect(3, 68, 500, kTextHeight));

    qrbColumnHeader = qrpReport->addBand(BandType::ColumnHeader, px(22), QStringLiteral("qrbColumnHeader"));
    qrbColumnHeader->setFont(gulimFont(9));
    qrbColumnHeader->setColor(clInfoBk);
    qrbColumnHeader->setFrame(true, true);
    qrbDetail = qrpReport->addBand(BandType::Detail, px(20), QStringLiteral("qrbDetail"));
    qrbDetail->setFont(gulimFont(9));
    int n = 0;
    for (const Place& p : kPlaces) {
        // Counts every heading, also one without a field, so the label numbers follow the table
        // rows.
        ++n;
        qrbColumnHeader->addLabel(QStringLiteral("qrlHead%1").arg(n), QString::fromUtf8(p.heading),
                                  pxRect(p.x, kTop, p.width, kTextHeight), PrintAlign::Center);
        // A column without a field gets its heading only, and its space stays empty on each
        // record.
        if (p.field)
            qrbDetail->addField(QStringLiteral("qrd") + QLatin1String(p.field), QLatin1String(p.field),
                                pxRect(p.x, 3, p.width, kTextHeight), p.align);
    }

    qrbSummary = qrpReport->addBand(BandType::Summary, px(24), QStringLiteral("qrbSummary"));
    qrbSummary->setFont(gulimFont(9));
    qrbSummary->setFrame(true, false);
    qrbSummary->addLabel(QStringLiteral("qrlSumTitle"), QStringLiteral("합      계"), pxRect(20, kTop, 120, kTextHeight),
                         PrintAlign::Center);
    // Repeats the x and width of the SALE_AMT entry in kPlaces. If that column moves, this
    // rectangle has to move with it.
    qrxTotal = qrbSummary->addExpr(QStringLiteral("qrxTotal"), totalOfAmounts, pxRect(360, kTop, 150, kTextHeight), PrintAlign::Right);
}

/*
 * Lays out a report with two text rows per record from tables of pixel positions, one each for
 * headings, fields and totals. The constructor builds the column header, detail and summary bands
 * in turn and keeps pointers to the parts that change later. Before a print, showPosColumn
 * switches the POS heading and field together, and setTotals writes the summary. The tables are
 * tied only by equal coordinates, so moving a column means changing all that hold it.
 */
#include "sales/JCP030.h"
#include "framework/FocusColours.h"
#include "sales/SalesReport.h"

namespace {

const QColor kStrip{206, 206, 255};
// Text on the first row covers 4 to 18 pixels and on the second 22 to 36, inside bands 40 pixels
// high.
constexpr double kRow1 = 4;   // pixels from the band's top
constexpr double kRow2 = 22;
constexpr double kTextHeight = 14;

// A position shared by the three tables. x and width are pixels, and secondRow picks the row
// through placeRect.
struct Place {
    const char* name;  // heading text, or the field printed there
    double x;
    double width;
    bool secondRow;
    PrintAlign align;
};

// The outlet ends at 123 and the menu starts at 157. The gap is for the POS column, which is added
// separately because it can be switched off.
const Place kHeadings[] = {
    {"영 업 장", 3, 120, false, PrintAlign::Left},     {"메      뉴", 157, 184, false, PrintAlign::Left},
    {"대소구분", 343, 80, false, PrintAlign::Center},  {"권종구분", 343, 80, true, PrintAlign::Center},
    {"회원구분", 425, 123, false, PrintAlign::Center}, {"회원일반", 425, 123, true, PrintAlign::Center},
    {"수   량", 590, 40, false, PrintAlign::Right},    {"판매금액", 550, 80, true, PrintAlign::Right},
    {"공 급 가", 632, 76, false, PrintAlign::Right},   {"부 가 세", 632, 76, true, PrintAlign::Right},
    {"봉 사 료", 710, 76, false, PrintAlign::Right},   {"특 소 세", 710, 76, true, PrintAlign::Right},
    {"농 특 세", 788, 76, false, PrintAlign::Right},   {"교 육 세", 788, 76, true, PrintAlign::Right},
    {"체육기금", 865, 75, false, PrintAlign::Right},   {"관광기금", 865, 75, true, PrintAlign::Right},
    {"협 회 비", 942, 76, false, PrintAlign::Right},   {"기 타 세", 942, 76, true, PrintAlign::Right},
};

// Each name is both the data field printed and the tail of the print field's name. Quantity and
// sale amount differ in width but share the right edge: 590 + 40 and 550 + 80 both give 630.
const Place kFields[] = {
    {"UPJANG_INFO", 3, 120, false, PrintAlign::Left},
    {"MENU_INFO", 157, 184, false, PrintAlign::Left},
    {"DAESO_NAME", 343, 80, false, PrintAlign::Center},
    {"TICKET_NAME", 343, 80, true, PrintAlign::Center},
    {"MEMBER_GROUP_NAME", 425, 123, false, PrintAlign::Left},
    {"MEMBER_GUBUN", 425, 123, true, PrintAlign::Center},
    {"SALE_QTY", 590, 40, false, PrintAlign::Right},
    {"SALE_AMT", 550, 80, true, PrintAlign::Right},
    {"NET_AMT", 632, 76, false, PrintAlign::Right},
    {"VAT_AMT", 632, 76, true, PrintAlign::Right},
    {"TIP_AMT", 710, 76, false, PrintAlign::Right},
    {"EXCISE_AMT", 710, 76, true, PrintAlign::Right},
    {"VILLAGE_AMT", 788, 76, false, PrintAlign::Right},
    {"EDU_AMT", 788, 76, true, PrintAlign::Right},
    {"SPORTS_AMT", 865, 75, false, PrintAlign::Right},
    {"TOUR_AMT", 865, 75, true, PrintAlign::Right},
    {"ASSOC_AMT", 942, 76, false, PrintAlign::Right},
    {"ETC1_AMT", 942, 76, true, PrintAlign::Right},
};

// Where each total prints, in the order of setTotals; the second other tax has no place.
const Place kTotals[] = {
    {"SALE_QTY", 590, 40, false, PrintAlign::Right},    {"SALE_AMT", 536, 94, true, PrintAlign::Right},
    {"NET_AMT", 632, 76, false, PrintAlign::Right},     {"VAT_AMT", 632, 76, true, PrintAlign::Right},
    {"TIP_AMT", 710, 76, false, PrintAlign::Right},     {"EXCISE_AMT", 710, 76, true, PrintAlign::Right},
    {"EDU_AMT", 788, 76, true, PrintAlign::Right},      {"VILLAGE_AMT", 788, 76, false, PrintAlign::Right},
    {"SPORTS_AMT", 865, 75, false, PrintAlign::Right},  {"TOUR_AMT", 865, 75, true, PrintAlign::Right},
    {"ASSOC_AMT", 942, 76, false, PrintAlign::Right},   {"ETC1_AMT", 942, 76, true, PrintAlign::Right},
};

// Turns a table entry into a report rectangle: secondRow true puts the top at pixel 22, false at
// pixel 4.
QRectF placeRect(const Place& p) { return pxRect(p.x, p.secondRow ? kRow2 : kRow1, p.width, kTextHeight); }

// The light-blue strip behind the second line of a two-line band.
void addStrip(PrintBand* band, const QString& name, double width) {
    // Runs from pixel 20 to 37, two above the second row's text and one below it. The width comes
    // from bandWidth() and is already in report units, so only the vertical values go through
    // px().
    PrintShape* strip = band->addShape(name, PrintShape::Rectangle, QRectF(0, px(kRow2 - 2), width, px(kTextHeight + 3)));
    strip->setBrush(kStrip);
    // The pen takes the fill colour, so no outline shows around the strip.
    strip->setPen(kStrip, 0);
}

}  // namespace

TfrmJCP030::TfrmJCP030() : TfrmZZP020(QStringLiteral("frmJCP030")) {
    qrbHeader->setHeight(px(78));
    qrlSearchDuration = qrbHeader->addLabel(QStringLiteral("qrlSearchDuration"), QString(), pxRect(3, 39, 400, kTextHeight));
    qrlCondition->setRect(pxRect(3, 58, 400, kTextHeight));
    buildColumnHeader();
    buildDetail();
    buildSummary();
}

void TfrmJCP030::buildColumnHeader() {
    qrbColumnHeader = qrpReport->addBand(BandType::ColumnHeader, px(40), QStringLiteral("qrbColumnHeader"));
    qrbColumnHeader->setFont(gulimFont(8));
    qrbColumnHeader->setColor(clInfoBk);
    qrbColumnHeader->setFrame(true, true);
    int n = 0;
    // The labels are numbered in table order, qrlHead1 to qrlHead18, so inserting a heading
    // renames those after it.
    for (const Place& p : kHeadings)
        qrbColumnHeader->addLabel(QStringLiteral("qrlHead%1").arg(++n), QString::fromUtf8(p.name), placeRect(p), p.align);
    // Kept in a member, like qrdPos in the detail band, because showPosColumn needs both again
    // later.
    qrlPosHead = qrbColumnHeader->addLabel(QStringLiteral("qrlPosHead"), QStringLiteral("POS"), pxRect(125, kRow1, 30, kTextHeight),
                                           PrintAlign::Center);
}

void TfrmJCP030::buildDetail() {
    qrbDetail = qrpReport->addBand(BandType::Detail, px(40), QStringLiteral("qrbDetail"));
    qrbDetail->setFont(gulimFont(8));
    // Added ahead of the fields, whose second row has to stay readable on top of it.
    addStrip(qrbDetail, QStringLiteral("qrsDetailStrip"), bandWidth());
    for (const Place& p : kFields)
        qrbDetail->addField(QStringLiteral("qrd") + QLatin1String(p.name), QLatin1String(p.name), placeRect(p), p.align);
    qrdPos = qrbDetail->addField(QStringLiteral("qrdPos"), QStringLiteral("POS_NO"), pxRect(125, kRow1, 30, kTextHeight),
                                 PrintAlign::Center);
}

void TfrmJCP030::buildSummary() {
    qrbSummary = qrpReport->addBand(BandType::Summary, px(40), QStringLiteral("qrbSummary"));
    qrbSummary->setFont(gulimFont(8));
    qrbSummary->setFrame(true, false);
    addStrip(qrbSummary, QStringLiteral("qrsSummaryStrip"), bandWidth());
    qrbSummary->addLabel(QStringLiteral("qrlSumTitle"), QStringLiteral("합      계"), pxRect(17, kRow1, 100, kTextHeight));
    // The labels are collected in table order, which setTotals relies on, and show "0" until it is
    // called. The sale amount's box is wider than in the detail, but 536 + 94 still ends at 630,
    // so the total lines up with the values above it.
    for (const Place& p : kTotals)
        m_totalLabels.append(qrbSummary->addLabel(QStringLiteral("qrlSum") + QLatin1String(p.name), QStringLiteral("0"),
                                                  placeRect(p), p.align));
}

// Switches only heading and value. The other columns keep their places, so a hidden POS leaves an
// empty gap.
void TfrmJCP030::showPosColumn(bool shown) {
    qrlPosHead->setEnabled(shown);
    qrdPos->setEnabled(shown);
}

// The values are matched to the labels by index alone: totals[6] goes to EDU_AMT and totals[7] to
// VILLAGE_AMT, although the latter prints above the former. Reordering kTotals without the
// callers' array would put sums under wrong headings. The loop stops at the 12 labels, so
// totals[12] is not printed. The quantity is written without thousands separators, 1234 as "1234".
void TfrmJCP030::setTotals(const std::array<qint64, 13>& totals) {
    m_totalLabels[0]->setCaption(QString::number(totals[0]));
    for (int i = 1; i < m_totalLabels.size(); ++i) m_totalLabels[i]->setCaption(SalesReport::totalText(totals[size_t(i)]));
}

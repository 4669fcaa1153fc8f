/*
 * Lays out the printed menu history, with every row on two lines under a two-line column header.
 * Two tables give the heading, field and width of the items, and one helper walks a table to place
 * each heading in the header band and its value at the same position in the detail band. The
 * constructor builds this once; the caller then sets the period text, gives qryQuery its statement
 * and parameters, and prints.
 */
#include "masters/JBP020.h"
#include "framework/DateText.h"

namespace {

// One printed value: its heading, the field (empty for a value worked out here) and its width
// in millimetres; the items of a line follow each other from the left.
struct Item {
    const char* heading;
    const char* field;
    double width;
};

// The widths add up to 260 mm here and to 272 mm in kSecondLine; widening an item pushes
// everything to its right further across the page.
const Item kFirstLine[] = {
    {"이력일자", "BACKUP_DATE", 17},      {"메뉴코드", "MENU_CODE", 22},
    {"대분류", "TYPE_CODE_1_NAME", 20},   {"중분류", "TYPE_CODE_2_NAME", 20},
    {"소분류", "TYPE_CODE_3_NAME", 20},   {"판매여부", "", 14},
    {"판매단가", "UNIT_AMT", 20},         {"표시시간(F)", "DISP_TIME_FROM", 17},
    {"할인가능", "DC_YN", 14},            {"오픈코드", "OPEN_CODE_YN", 14},
    {"티켓양식", "TICKET_TYPE_NAME", 18}, {"조리방법", "COOK_METHOD_NAME", 18},
    {"Set메뉴2", "SET_MENU2", 15},        {"Set메뉴4", "SET_MENU4", 15},
    {"대/소구분", "DAESO_NAME", 16},
};

const Item kSecondLine[] = {
    {"영업장코드", "UPJANG_CODE", 17},   {"영업장명", "UPJANG_NAME", 26},     {"메뉴   명", "MENU_NAME", 36},
    {"메 뉴 1", "MENU_ITEM1_NAME", 14},  {"메 뉴 2", "MENU_ITEM2_NAME", 14},  {"메 뉴 3", "MENU_ITEM3_NAME", 14},
    {"메 뉴 4", "MENU_ITEM4_NAME", 14},  {"과세여부", "TAX_YN", 12},         {"세금계산", "TAX_CALCU_NAME", 16},
    {"표시시간(T)", "DISP_TIME_TO", 15}, {"할인금액", "DC_CALCU_NAME", 18},  {"주방프린터", "KITCHEN_PRT_YN", 14},
    {"권      종", "TICKET_NAME", 14},   {"Set메뉴1", "SET_MENU1", 12},       {"Set메뉴3", "SET_MENU3", 12},
    {"Set메뉴5", "SET_MENU5", 12},       {"사용여부", "USE_YN", 12},
};

constexpr double kLineHeight = 4.6;

// Flags and times print centred under their headings.
bool isShortCode(const QString& field) {
    return field.endsWith(u"_YN") || field.startsWith(u"DISP_TIME");
}

// The history rows carry no sale flag of their own: a menu in use is on sale.
QString saleText(const PrintRecord& record) {
    // Only an exact "Y" counts; an empty or other value prints as not on sale.
    return record.text(QStringLiteral("USE_YN")) == u"Y" ? QStringLiteral("판매") : QStringLiteral("미판매");
}

template <size_t N>
void addLine(PrintBand* header, PrintBand* detail, const Item (&items)[N], int line) {
    double left = 0;
    const double top = 0.6 + line * kLineHeight;
    for (const Item& item : items) {
        const QRectF rect(left + 0.5, top, item.width - 1, kLineHeight - 0.4);
        const QString field = QLatin1String(item.field);
        const PrintAlign align = field.isEmpty() || isShortCode(field) ? PrintAlign::Center
                                 : field == u"UNIT_AMT"                ? PrintAlign::Right
                                                                       : PrintAlign::Left;
        // The price item starts at 113 mm, so its box runs from 113.5 to 132.5 mm; the cut of 2 mm
        // ends it at 130.5 mm. Heading and value take the same cut, so that they stay in line.
        header->addLabel(QStringLiteral("qrlHead_") + (field.isEmpty() ? QStringLiteral("SALE_YN") : field),
                         QString::fromUtf8(item.heading), field == u"UNIT_AMT" ? rect.adjusted(0, 0, -2, 0) : rect, align);
        // The item without a field has no column to read, so saleText works out its text from the
        // record.
        if (field.isEmpty())
            detail->addExpr(QStringLiteral("qreSaleYn"), saleText, rect, PrintAlign::Center);
        else if (field == u"UNIT_AMT")
            detail->addField(QStringLiteral("qrdUNIT_AMT"), field, rect.adjusted(0, 0, -2, 0), align, QStringLiteral("#,##0"));
        else
            detail->addField(QStringLiteral("qrd") + field, field, rect, align);
        left += item.width;
    }
}

}  // namespace

TfrmJBP020::TfrmJBP020(QObject* parent) : TfrmZZP020(QStringLiteral("frmJBP020"), parent) {
    qrlTitle->setCaption(QStringLiteral("[ 영업장별 메뉴 이력 ]"));
    qrlCondition->setCaption(QString());
    const double width = bandWidth();
    qrlSearchDuration = qrbHeader->addLabel(QStringLiteral("qrlSearchDuration"), QString(),
                                            QRectF(width - 110, 14, 110, 4.5), PrintAlign::Right);

    qrpReport->setFont(gulimFont(7));
    qrbColumnHeader = qrpReport->addBand(BandType::ColumnHeader, 2 * kLineHeight + 1.2, QStringLiteral("qrbColumnHeader"));
    qrbColumnHeader->setColor(QColor(0xE8, 0xE8, 0xE8));
    qrbColumnHeader->setFrame(true, true);
    qrbDetail = qrpReport->addBand(BandType::Detail, 2 * kLineHeight + 1.2, QStringLiteral("qrbDetail"));
    qrbDetail->setFrame(false, true, 0.1);
    addLine(qrbColumnHeader, qrbDetail, kFirstLine, 0);
    addLine(qrbColumnHeader, qrbDetail, kSecondLine, 1);
}

// Changes the label only: the rows printed depend on the parameters bound to qryQuery, which the
// caller sets separately.
void TfrmJBP020::setSearchDuration(const QString& fromYmd, const QString& toYmd) {
    qrlSearchDuration->setCaption(QStringLiteral("[ 조회기간 : ") + DashDate(fromYmd) + QStringLiteral(" ~ ") +
                                  DashDate(toYmd) + QStringLiteral(" ]"));
}

/*
 * Prints a flat listing of sales lines in which a single column table, kColumns, drives the
 * headings, the detail fields and the places of the two totals. The constructor lays out the bands
 * once and hands qryQuery to the report. LoadLines then fills that query through linesSql and
 * writes the two sums into the summary labels, so it has to run before a print. The totals are
 * added up from the rows just read, not by a second statement.
 */
#include "sales/JCP020.h"
#include "sales/LineListing.h"
#include "sales/SalesReport.h"

using namespace Qt::StringLiterals;

namespace {

// One printed column. The field must equal a column name or alias of linesSql, and it also forms
// the names of the heading label (qrl...) and of the detail field (qrd...).
struct Column {
    const char* title;
    const char* field;
    double width;  // mm
    PrintAlign align;
    const char* format;
};

// The order here is the order from left to right. The widths add up to 270 mm, so a wider column
// has to take its space from another.
const Column kColumns[] = {
    {"판매일자", "SALE_DATE", 22, PrintAlign::Center, ""},     {"POS", "POS_NO", 12, PrintAlign::Center, ""},
    {"BILL NO", "BILL_NO", 18, PrintAlign::Center, ""},        {"BILL SEQ", "BILL_SEQ", 16, PrintAlign::Center, ""},
    {"메          뉴", "MENU_INFO", 72, PrintAlign::Left, ""},  {"대/소", "DAESO_NAME", 22, PrintAlign::Left, ""},
    {"권   종", "TICKET_NAME", 28, PrintAlign::Left, ""},       {"수   량", "SALE_QTY", 20, PrintAlign::Right, "#,##0"},
    {"판매금액", "SALE_AMT", 30, PrintAlign::Right, "#,##0"},   {"구    분", "GUBUN", 18, PrintAlign::Center, ""},
    {"판매", "SALE_YN", 12, PrintAlign::Center, ""},
};

}  // namespace

// The conditions go straight behind WHERE 1 = 1, so they must be empty or begin with AND. JB010MS
// is grouped down to one row per menu key because a second row of the same key would list a sale
// twice and double it in the totals. A line without a menu row drops out, while a missing class or
// ticket name only stays blank. GUBUN tests the sale flag first: 'N' with quantity -1 gives VOID,
// 'Y' with -1 gives 반품, and 'Y' with 0 gives an empty text.
QString TfrmJCP020::linesSql(const QString& conditions) {
    return
        u"SELECT A.SALE_DATE, A.POS_NO, A.BILL_NO, A.BILL_SEQ,"
        " COALESCE(M.MENU_NAME, '') || '(' || COALESCE(A.MENU_CODE, '') || ')' AS MENU_INFO,"
        " D.DETAIL_NAME AS DAESO_NAME, T.DETAIL_NAME AS TICKET_NAME, A.SALE_QTY, A.SALE_AMT,"
        " CASE WHEN TRIM(A.SALE_YN) <> 'Y' THEN 'VOID' WHEN A.SALE_QTY < 0 THEN '반품'"
        " WHEN A.SALE_QTY > 0 THEN '판매' ELSE '' END AS GUBUN, A.SALE_YN"
        " FROM IA010MS A"
        " JOIN (SELECT UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4,"
        "  MAX(MENU_NAME) AS MENU_NAME, MAX(DAESO_CODE) AS DAESO_CODE FROM JB010MS"
        "  GROUP BY UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4) M"
        "  ON M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE AND M.MENU_ITEM1 = A.MENU_ITEM1"
        "  AND M.MENU_ITEM2 = A.MENU_ITEM2 AND M.MENU_ITEM3 = A.MENU_ITEM3 AND M.MENU_ITEM4 = A.MENU_ITEM4"
        " LEFT JOIN ZX010MS D ON D.HEAD = 'J0006' AND D.DETAIL = M.DAESO_CODE"
        " LEFT JOIN ZX010MS T ON T.HEAD = 'I0005' AND T.DETAIL = A.TICKET_KIND"
        " WHERE 1 = 1"_s +
           conditions + u" ORDER BY A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.BILL_SEQ"_s;
}

TfrmJCP020::TfrmJCP020(QObject* parent) : TfrmZZP020(u"frmJCP020"_s, parent) {
    const double width = bandWidth();
    qrbHeader->setHeight(24);
    qrlSearchDuration = qrbHeader->addLabel(u"qrlSearchDuration"_s, QString(), QRectF(0.8, 14, width - 0.8, 4.5));
    qrlCondition->setRect(QRectF(0.8, 19, width - 0.8, 4.5));

    PrintBand* header = qrpReport->addBand(BandType::ColumnHeader, 7, u"qrbColumnHeader"_s);
    header->setFrame(true, true, 0.3);
    header->setColor(QColor(230, 230, 230));
    PrintBand* detail = qrpReport->addBand(BandType::Detail, 5.5, u"qrbDetail"_s);
    PrintBand* summary = qrpReport->addBand(BandType::Summary, 8, u"qrbSummary"_s);
    summary->setFrame(true, true, 0.3);

    double x = 0;
    // x is the left edge of the current column and grows by its width. Quantity, for example,
    // starts at 190 mm and amount at 210 mm, for heading, value and total alike.
    for (const Column& c : kColumns) {
        const QString field = QLatin1String(c.field);
        header->addLabel(u"qrl"_s + field, QString::fromUtf8(c.title), QRectF(x, 1.2, c.width, 4.5), PrintAlign::Center);
        detail->addField(u"qrd"_s + field, field, QRectF(x + 0.5, 0.5, c.width - 1, 4.5), c.align, QLatin1String(c.format));
        // The total labels are created only when their column comes by, and LoadLines uses both
        // pointers unchecked. SALE_QTY and SALE_AMT must therefore stay in kColumns under these
        // names.
        if (qstrcmp(c.field, "SALE_QTY") == 0)
            qrlSumQty = summary->addLabel(u"qrlSumQty"_s, u"0"_s, QRectF(x + 0.5, 1.5, c.width - 1, 4.5), PrintAlign::Right);
        if (qstrcmp(c.field, "SALE_AMT") == 0)
            qrlSumAmt = summary->addLabel(u"qrlSumAmt"_s, u"0"_s, QRectF(x + 0.5, 1.5, c.width - 1, 4.5), PrintAlign::Right);
        x += c.width;
    }
    summary->addLabel(u"qrlSumTitle"_s, u"합         계"_s, QRectF(0, 1.5, 90, 4.5), PrintAlign::Center);
    qrpReport->setDataSet(&qryQuery);
}

void TfrmJCP020::LoadLines(const QString& saleDate, const QString& outlet, const QString& pos) {
    qryQuery.close();
    QueryConditions conditions;
    // Each placeholder in a condition has to carry the same name as the third argument. The
    // statement is set before the values are bound, since the names belong to it.
    conditions.given(saleDate, u"A.SALE_DATE = :SALE_DATE"_s, u"SALE_DATE"_s)
        .given(outlet, u"A.UPJANG_CODE = :UPJANG_CODE"_s, u"UPJANG_CODE"_s)
        .given(pos, u"A.POS_NO = :POS_NO"_s, u"POS_NO"_s);
    qryQuery.setSql(linesSql(conditions.sql()));
    conditions.bindTo(qryQuery);
    qryQuery.open();
    // Every row read counts, those marked VOID included, and a return lowers the quantity by its
    // negative value: 3, -1 and 2 give 4. The sums are 64-bit so that large amounts do not
    // overflow. With no rows both stay 0.
    qint64 quantity = 0, amount = 0;
    const int qty = qryQuery.fieldIndex(u"SALE_QTY"_s), amt = qryQuery.fieldIndex(u"SALE_AMT"_s);
    for (int r = 0; r < qryQuery.recordCount(); ++r) {
        quantity += FieldValue(qryQuery.cell(r, qty)).asInt64();
        amount += FieldValue(qryQuery.cell(r, amt)).asInt64();
    }
    // "###,###,###": a zero quantity total prints nothing, a zero amount total "0".
    qrlSumQty->setCaption(footerAmount(quantity));
    qrlSumAmt->setCaption(SalesReport::totalText(amount));
}

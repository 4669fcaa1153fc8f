/*
 * Lists one row per sale date of an outlet, with sales and taxes on the first grid line and
 * payments on the second. The table kColumns drives the grid, the footers, the printed totals and
 * the worksheet, and its order is the grid's column order. A search binds periodSql, opens
 * cdsQuery, formats the amounts, then fills the footers and sets m_found, which decides whether
 * the output buttons are enabled. Print and preview run the statement again for the dates and
 * outlet in the fields but copy their totals from the footers. Excel writes the rows cdsQuery
 * already holds.
 */
#include "sales/JCS050.h"
#include "framework/session/Session.h"
#include "framework/DateText.h"
#include "framework/FocusColours.h"
#include "framework/Helpers.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/SearchResult.h"
#include "framework/WaitCursor.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "sales/JCP050.h"
#include "sales/LineListing.h"
#include "sales/SalesReport.h"
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

KAVO_REGISTER_SCREEN(TfrmJCS050)

namespace {

// The payment codes with a column of their own; every code counts in the day's total.
const char* const kPayCodes[] = {"110", "120", "130", "140", "150", "160", "170", "115", "000"};

// Per sale date of the outlet: the sales lines summed into the amount, its net amount and taxes,
// next to the payment lines summed per payment code. Every line counts whatever its status, as
// the POS booked it. Only days with both sales lines and payment lines are listed.
QString periodSql() {
    // The same condition goes into both subqueries, so sales and payments cover the same days and
    // outlet. Its column names need no prefix because each subquery reads a single table.
    const QString range = QStringLiteral(" WHERE SALE_DATE BETWEEN :SALE_DATE_FROM AND :SALE_DATE_TO AND UPJANG_CODE = :UPJANG_CODE");
    QString payments = QStringLiteral("SELECT SALE_DATE, UPJANG_CODE, SUM(SALE_AMT) AS TOTAL_IPGUM");
    QString paymentColumns = QStringLiteral(", P.TOTAL_IPGUM AS TOTAL_IPGUM");
    // Adding a code to kPayCodes extends the statement and amountFields, but the grid and the
    // worksheet show it only once kColumns has a row for it.
    for (const char* code : kPayCodes) {
        // arg() fills every %1 of the text: "110" gives CASE WHEN PAY_CODE = '110' and the alias
        // SALE_AMT_110. ELSE 0 makes a day without such a payment sum to 0 instead of NULL.
        payments += QStringLiteral(", SUM(CASE WHEN PAY_CODE = '%1' THEN SALE_AMT ELSE 0 END) AS SALE_AMT_%1").arg(QLatin1String(code));
        paymentColumns += QStringLiteral(", P.SALE_AMT_%1 AS SALE_AMT_%1").arg(QLatin1String(code));
    }
    QString saleColumns = QStringLiteral(", S.SALE_AMT AS SALE_AMT, S.TOTAL_TAX AS TOTAL_TAX");
    for (const QString& part : SalesReport::taxParts()) saleColumns += QStringLiteral(", S.%1 AS %1").arg(part);
    // Each table is summed to one row per day and outlet before the join. Joined line by line, a
    // day with 3 sales lines and 2 payment lines would give 6 rows, counting the sales twice and
    // the payments three times. COALESCE keeps the code readable for an outlet without a name, as
    // in "(5001)", because joining a NULL with || would make the whole text NULL in standard SQL.
    return QStringLiteral("SELECT S.SALE_DATE AS SALE_DATE, COALESCE(V.UPJANG_NAME, '') || '(' || S.UPJANG_CODE || ')' AS UPJANG_INFO") +
           saleColumns + paymentColumns +
           QStringLiteral(" FROM (SELECT SALE_DATE, UPJANG_CODE, SUM(SALE_AMT) AS SALE_AMT, ") +
           SalesReport::partSums({}) + QStringLiteral(", ") + SalesReport::totalTaxSum({}) +
           QStringLiteral(" AS TOTAL_TAX FROM IA010MS") + range +
           QStringLiteral(" GROUP BY SALE_DATE, UPJANG_CODE) S JOIN (") + payments + QStringLiteral(" FROM IA020MS") + range +
           QStringLiteral(" GROUP BY SALE_DATE, UPJANG_CODE) P ON P.SALE_DATE = S.SALE_DATE AND P.UPJANG_CODE = S.UPJANG_CODE"
                          " JOIN JA010MS V ON V.UPJANG_CODE = S.UPJANG_CODE AND ") +
           visibleOutletTypes(QStringLiteral("V.UPJANG_TYPE")) + QStringLiteral(" ORDER BY S.SALE_DATE, S.UPJANG_CODE");
}

// The grid's columns: the two that span both lines, then each line left to right. `excel` is the
// column's place in the worksheet (the columns in the order the report lists them); the four
// empty cells of the second line have none.
struct Column {
    const char* field;
    const char* title;
    int line;  // 0, 1, or -1 for both
    int excel;
};

// showTotals and printReport use a grid column's index as an index into this table, so columns
// must be added to the grid in exactly this order. The two orders differ: TIP_AMT is grid column 6
// but worksheet column 13. The places 0 to 25 are each used once. NET_AMT stands twice, under two
// titles. The four empty cells bring the second line to 14 cells, as many as the first has.
const Column kColumns[] = {
    {"SALE_DATE", "판매일자", -1, 0},        {"UPJANG_INFO", "영 업 장", -1, 1},
    {"SALE_AMT", "총매출액", 0, 2},          {"NET_AMT", "순매출액", 0, 3},
    {"TOTAL_TAX", "세액합계", 0, 4},         {"NET_AMT", "공 급 가", 0, 5},
    {"TIP_AMT", "봉사료", 0, 13},            {"VAT_AMT", "부 가 세", 0, 6},
    {"EXCISE_AMT", "특 소 세", 0, 7},        {"VILLAGE_AMT", "농 특 세", 0, 9},
    {"EDU_AMT", "교 육 세", 0, 8},           {"SPORTS_AMT", "체육기금", 0, 10},
    {"TOUR_AMT", "관광기금", 0, 11},         {"ASSOC_AMT", "협회비", 0, 12},
    {"ETC2_AMT", "기타세", 0, 15},           {"ETC1_AMT", "기타세", 0, 14},
    {"TOTAL_IPGUM", "총입금액", 1, 16},      {"SALE_AMT_110", "현      금", 1, 17},
    {"SALE_AMT_120", "신용카드", 1, 18},     {"SALE_AMT_130", "객실후불", 1, 19},
    {"SALE_AMT_140", "락카후불", 1, 20},     {"SALE_AMT_150", "단체후불", 1, 21},
    {"SALE_AMT_160", "상  품  권", 1, 22},   {"SALE_AMT_170", "외      상", 1, 23},
    {"SALE_AMT_115", "예      금", 1, 24},   {"SALE_AMT_000", "멀티업장대체", 1, 25},
    {"EMPTY1", "", 1, -1},                   {"EMPTY2", "", 1, -1},
    {"EMPTY3", "", 1, -1},                   {"EMPTY4", "", 1, -1},
};

// These are the fields whose sums become amount texts. Search and print both pass this list, so
// screen and paper format the same fields.
QStringList amountFields() {
    QStringList fields{QStringLiteral("SALE_AMT"), QStringLiteral("TOTAL_TAX"), QStringLiteral("TOTAL_IPGUM")};
    fields += SalesReport::taxParts();
    for (const char* code : kPayCodes) fields.append(QStringLiteral("SALE_AMT_") + QLatin1String(code));
    return fields;
}

// Leaves out the two columns that span both lines (line -1) and the four empty cells (excel -1);
// what remains has a total.
bool isAmountColumn(const Column& c) { return c.line >= 0 && c.excel >= 0; }

}  // namespace

TfrmJCS050::TfrmJCS050(QWidget* parent) : TfrmZZS010(parent, QStringLiteral("frmJCS050")) {
    setWindowTitle(QStringLiteral("기간별 매출 조회/출력"));
    datesAsTyped = true;  // no condition is checked: the dates bound a text comparison
    addDateRange(panSearch, QStringLiteral("판 매 일 자"), QStringLiteral("med_from_sale_date"),
                 QStringLiteral("med_to_sale_date"))
        .assignTo(med_from_sale_date, med_to_sale_date);
    addSearchLookup(panSearch, QStringLiteral("영  업  장"), QStringLiteral("edt_search_upjang_code"), 4,
                    QStringLiteral("bbt_help_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"), true)
        .assignTo(edt_search_upjang_code, bbt_help_search_upjang_code, lbl_search_upjang_name);
    buildGrid();

    // This button must exist before enableOutputs first runs, since that method sets its state
    // along with print and preview.
    bbtExcel = makeButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), panButtons);
    addBarButton(bbtExcel);
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    onClick(bbt_help_search_upjang_code, [this] { bbt_help_search_upjang_codeClick(bbt_help_search_upjang_code); });
    // Clearing m_found before enableOutputs is what turns the three buttons off.
    SearchResult::shownBy(this, {}, {rgrGrid}, [this] {
        m_found = false;
        enableOutputs();
    });
}

TfrmJCS050::~TfrmJCS050() = default;

void TfrmJCS050::buildGrid() {
    auto* layout = new QVBoxLayout(panMain);
    layout->setContentsMargins(0, 0, 0, 0);
    rgrGrid = makeReportGrid(panMain, QStringLiteral("rgrGrid"));
    rgrGrid->setFooterTitle(0, QStringLiteral("건 수:"));
    rgrGrid->setRecordLines(2);
    rgrGrid->setIndicatorWidth(40);  // room for the footer's title
    for (const Column& c : kColumns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.line < 0 ? 70 : 90);
        if (c.line < 0) {
            column.at(0, 2).align(Qt::AlignHCenter);
            if (qstrcmp(c.field, "UPJANG_INFO") == 0) column.width = 130;
            column.bytes(0);
        } else {
            column.at(c.line).align(Qt::AlignRight);
        }
        rgrGrid->addColumn(column);
    }
    // The grid is given the address of cdsQuery itself, so code that changes the records has to
    // call reloadRecordSet afterwards.
    rgrGrid->setRecordSet(&cdsQuery);
    layout->addWidget(rgrGrid);
}

void TfrmJCS050::FormCreate() {
    TfrmZZS010::FormCreate();
    setToday({med_from_sale_date, med_to_sale_date});
    enableOutputs();
}

// ------------------------------------------------------------------ keys and look-ups

bool TfrmJCS050::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    return searchFieldKeyPress(field, event, {med_from_sale_date, med_to_sale_date},
                               {{edt_search_upjang_code, [this](int& key) { edt_search_upjang_codeKeyDown(key); }}},
                               [this] { focusNextChild(); });
}

// After the look-up, the focus is meant for the search button, since the outlet is the last
// condition to fill in.
void TfrmJCS050::edt_search_upjang_codeKeyDown(int& key) {
    LookUpOutlet(key, QStringLiteral("0"), edt_search_upjang_code, lbl_search_upjang_name);
    FocusEditIfFound(bbtSearch);
}

void TfrmJCS050::bbt_help_search_upjang_codeClick(QObject*) {
    // A click is turned into F1 in the outlet field, so button and key share one path.
    helpKey = kHelpKeyF1;
    edt_search_upjang_codeKeyDown(helpKey);
}

// ------------------------------------------------------------------ search

void TfrmJCS050::bindQuery(SqlQuery& query, const Conditions& c) const {
    // Search and print both come through here, each with its own query object. The dates and the
    // outlet occur twice in the statement, once per subquery, but are set once by name.
    query.setSql(periodSql());
    query.setParam(QStringLiteral("SALE_DATE_FROM"), c.dateFrom);
    query.setParam(QStringLiteral("SALE_DATE_TO"), c.dateTo);
    query.setParam(QStringLiteral("UPJANG_CODE"), c.outlet);
    query.setParam(QStringLiteral("EMP_NO"), userId);
}

// An empty outlet or period simply finds nothing.
void TfrmJCS050::bbtSearchClick(QObject* sender) {
    TfrmZZS010::bbtSearchClick(sender);
    // The values go in by position: first date, last date, outlet. Swapping the dates would
    // compile and make the BETWEEN match nothing for a period longer than a day.
    const Conditions conditions{dateParam(med_from_sale_date), dateParam(med_to_sale_date), edt_search_upjang_code->text()};
    cdsQuery.close();
    try {
        WaitCursor hourglass;
        bindQuery(qryQuery, conditions);
        cdsQuery.open();
    } catch (const DbError& e) {
        // The old result is already closed here, so the reload takes its rows off the grid before
        // the error is shown and passed on.
        rgrGrid->reloadRecordSet();
        ShowError(QStringLiteral("조회하지 못했습니다.") + e.message());
        throw;
    }
    // Emptiness is noted before the result may be closed below, because enableOutputs and the
    // buttons depend on it afterwards.
    m_found = !cdsQuery.isEmpty();
    if (m_found)
        SalesReport::formatAmounts(cdsQuery, amountFields());
    else
        cdsQuery.close();
    // An empty result is silent: the footers show zeros.
    rgrGrid->reloadRecordSet();
    // Runs for an empty result too, so the footers do not keep the totals of an earlier search.
    showTotals();
    enableOutputs();
}

// Each amount column's total under it, the number of days under the first.
void TfrmJCS050::showTotals() {
    // The statement groups by date for a single outlet, so the number of records is the number of
    // days.
    rgrGrid->setFooterText(0, 0, QString::number(cdsQuery.recordCount()));
    for (int c = 0; c < rgrGrid->columnCount(); ++c) {
        if (!isAmountColumn(kColumns[c])) continue;
        const int field = cdsQuery.fieldIndex(QLatin1String(kColumns[c].field));
        qint64 total = 0;
        // A field the result does not have skips the loop, and its footer still gets a total of 0
        // rather than an old text. The sum is a 64-bit integer, so no rounding creeps in over many
        // days.
        for (int row = 0; field >= 0 && row < cdsQuery.recordCount(); ++row)
            total += SalesReport::amountValue(cdsQuery.cellText(row, field));
        rgrGrid->setFooterText(0, c, SalesReport::totalText(total));
    }
}

void TfrmJCS050::enableOutputs() {
    for (QWidget* output : {static_cast<QWidget*>(bbtPrint), static_cast<QWidget*>(bbtPreview), static_cast<QWidget*>(bbtExcel)})
        output->setEnabled(m_found);
}

// ------------------------------------------------------------------ print and Excel

void TfrmJCS050::bbtPrintClick(QObject* sender) {
    TfrmZZS010::bbtPrintClick(sender);
    printReport(sender);
}

void TfrmJCS050::bbtPreviewClick(QObject* sender) {
    TfrmZZS010::bbtPreviewClick(sender);
    printReport(sender);
}

// The days of the fields as they stand, with the totals the grid shows.
void TfrmJCS050::printReport(QObject* sender) {
    const Conditions now{dateParam(med_from_sale_date), dateParam(med_to_sale_date), edt_search_upjang_code->text()};
    // The layout and its query live until this method returns, so printOrPreview must not need
    // them any longer.
    const std::unique_ptr<TfrmJCP050> layout(new TfrmJCP050);
    layout->qrlTitle->setCaption(QStringLiteral("[기간별 매출 현황]"));
    layout->qrlSearchDuration->setCaption(QStringLiteral("[ 조회기간 : ") + DashDate(now.dateFrom) + QStringLiteral(" ~ ") +
                                          DashDate(now.dateTo) + QStringLiteral(" ]"));
    layout->qrlCondition->setCaption(QString());
    {
        WaitCursor hourglass;
        bindQuery(layout->qryQuery, now);
        layout->qryQuery.open();
    }
    // The layout opened its own records, which hold raw sums; what the search formatted in
    // cdsQuery does not carry over.
    SalesReport::formatAmounts(layout->qryQuery, amountFields());
    // Totals are handed over by field name. NET_AMT has two columns and is set twice, with the
    // same text, since both footers sum the same field.
    for (int c = 0; c < rgrGrid->columnCount(); ++c)
        if (isAmountColumn(kColumns[c])) layout->setTotal(QLatin1String(kColumns[c].field), rgrGrid->footerText(0, c));
    SalesReport::printOrPreview(*layout, sender, bbtPrint, this);
}

// The columns in the order the report lists them, without the four empty cells; one row per day.
void TfrmJCS050::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    // The list holds pointers into the constant table, so nothing is copied and the pointers stay
    // valid.
    QList<const Column*> order;
    for (const Column& c : kColumns)
        if (c.excel >= 0) order.append(&c);
    // No two places are equal, so the order is fully determined although std::sort is not stable.
    // VAT_AMT (6) thus comes before TIP_AMT (13), the reverse of the grid.
    std::sort(order.begin(), order.end(), [](const Column* a, const Column* b) { return a->excel < b->excel; });
    QStringList titles;
    QList<int> fields;
    // Titles and field indexes are collected in step, so position n of both lists means the same
    // worksheet column.
    for (const Column* c : std::as_const(order)) {
        titles.append(QString::fromUtf8(c->title));
        fields.append(cdsQuery.fieldIndex(QLatin1String(c->field)));
    }
    QList<QStringList> rows;
    for (int row = 0; row < cdsQuery.recordCount(); ++row) {
        QStringList cells;
        // A field that is not in the result gives an empty cell instead of being left out, which
        // would shift the later values under the wrong titles.
        for (int field : std::as_const(fields)) cells.append(field < 0 ? QString() : cdsQuery.cellText(row, field).trimmed());
        rows.append(cells);
    }
    WaitCursor hourglass;
    WorkbookExport::exportTitledRows(programId(), titles, rows);
}

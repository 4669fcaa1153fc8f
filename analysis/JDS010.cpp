/*
 * Lists the payments charged to events for one outlet and period, and sends them to a detail
 * window, a printed report or a workbook. A search fills the grid and sets two shared members, the
 * searched flag and the total; the flag gates the double click, and the total is also what the
 * report prints. The workbook is written from the grid as it stands, whereas printing runs a query
 * of its own with the fields' current values. One function writes the SQL for both listings, and
 * its companion binds just the parameters which that text contains.
 */
#include "analysis/JDS010.h"
#include "analysis/JDP010.h"
#include "framework/session/Session.h"
#include "framework/DateText.h"
#include "framework/SaleTime.h"
#include "framework/FocusColours.h"
#include "framework/Guard.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/SearchResult.h"
#include "framework/WaitCursor.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "framework/workbook/WorkbookWriter.h"
#include "sales/JZH010.h"
#include "sales/LineListing.h"
#include "sales/SalesDetailArgs.h"
#include "sales/SalesReport.h"
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <memory>

KAVO_REGISTER_SCREEN(TfrmJDS010)

namespace {

// The payments charged to a banquet or group event with the event, the group holding it, the
// seller and the payment-code name. The screen lists the outlet's own payments over the period,
// each name looked up on its own (an unknown event, group, outlet, seller or code leaves its cell
// empty). The print lists the payments of the selling outlets the outlet maps to in the
// multi-outlet map (every map row when the outlet is empty), only those whose outlet, event,
// group, seller and code are all known, and leaves an empty end of the period open.
enum class Listing { Screen, Print };

// The join word is the main switch between the listings: LEFT JOIN keeps a payment whose names are
// unknown, JOIN drops it. UPJANG_INFO joins name and code, so code 0101 named X reads "X(0101)",
// and an unknown outlet reads "(0101)". The two flags matter for the print alone.
QString paymentsSql(Listing listing, bool fromGiven, bool toGiven) {
    const bool print = listing == Listing::Print;
    const QString join = print ? QStringLiteral(" JOIN") : QStringLiteral(" LEFT JOIN");
    QString sql = QStringLiteral(
                      "SELECT A.SALE_DATE AS SALE_DATE, V.UPJANG_NAME AS UPJANG_NAME,"
                      " COALESCE(V.UPJANG_NAME, '') || '(' || A.UPJANG_CODE || ')' AS UPJANG_INFO, A.POS_NO AS POS_NO,"
                      " A.BILL_NO AS BILL_NO, C.DETAIL_NAME AS DETAIL_NAME, A.SALE_AMT AS SALE_AMT, A.MEMBER_NO AS EVENT_NO,"
                      " F.EVENT_NAME AS EVENT_NAME, F.MEMBER_NO AS MEMBER_NO, G.MEMBER_NAME AS MEMBER_NAME, A.SALE_YN AS SALE_YN,"
                      " A.U_DATE AS SALE_TIME, E.EMP_NAME AS EMP_NAME, A.UPJANG_CODE AS UPJANG_CODE, A.U_EMP_NO AS U_EMP_NO,"
                      " A.PAY_CODE AS PAY_CODE FROM IA020MS A") +
                  join + QStringLiteral(" JA010MS V ON V.UPJANG_CODE = A.UPJANG_CODE") + join +
                  QStringLiteral(" ZX010MS C ON C.HEAD = 'Z0016' AND C.DETAIL = A.PAY_CODE") + join +
                  QStringLiteral(" FA010MS F ON F.EVENT_NO = A.MEMBER_NO") + join +
                  (print ? QStringLiteral(" (SELECT MEMBER_NO, MEMBER_NAME FROM BA040MS GROUP BY MEMBER_NO, MEMBER_NAME) G")
                         : QStringLiteral(" BA040MS G")) +
                  QStringLiteral(" ON G.MEMBER_NO = F.MEMBER_NO") + join +
                  QStringLiteral(" ZA010MS E ON E.EMP_NO = A.U_EMP_NO");
    // The screen's text holds both date parameters whatever the flags say, so bindPayments has to
    // set both for it, even when they are empty.
    if (!print)
        return sql + QStringLiteral(" WHERE A.MEMBER_NO LIKE '41%' AND A.SALE_DATE BETWEEN :SALE_DATE_FROM AND :SALE_DATE_TO"
                                    " AND A.UPJANG_CODE = :UPJANG_CODE ORDER BY A.SALE_DATE, A.POS_NO, A.BILL_NO, A.PAY_SEQ");
    // The GROUP BY reduces the map to one row per pair of outlets, so a pair entered twice does
    // not print its payments twice.
    sql += QStringLiteral(" JOIN (SELECT UPJANG_CODE, MULTI_UPJANG_CODE FROM JA020MS"
                          " WHERE (:UPJANG_CODE IS NULL OR UPJANG_CODE = :UPJANG_CODE)"
                          " GROUP BY UPJANG_CODE, MULTI_UPJANG_CODE) P ON P.MULTI_UPJANG_CODE = A.UPJANG_CODE"
                          " WHERE A.MEMBER_NO LIKE '41%'");
    // An open end leaves its condition out altogether instead of comparing with empty text. Dates
    // are yyyymmdd texts, so comparing them as text follows the calendar.
    if (fromGiven) sql += QStringLiteral(" AND A.SALE_DATE >= :SALE_DATE_FROM");
    if (toGiven) sql += QStringLiteral(" AND A.SALE_DATE <= :SALE_DATE_TO");
    return sql + QStringLiteral(" ORDER BY A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.PAY_SEQ");
}

void bindPayments(SqlQuery& query, Listing listing, const QString& dateFrom, const QString& dateTo, const QString& outlet) {
    const bool print = listing == Listing::Print;
    // The flags passed here and the conditions on the next two lines must agree, or a parameter
    // would be bound that the text lacks, or the reverse. A print with no start and "20240531" as
    // its end has SALE_DATE_TO in the text and binds that one date.
    query.setSql(paymentsSql(listing, !dateFrom.isEmpty(), !dateTo.isEmpty()));
    if (!print || !dateFrom.isEmpty()) query.setParam(QStringLiteral("SALE_DATE_FROM"), dateFrom);
    if (!print || !dateTo.isEmpty()) query.setParam(QStringLiteral("SALE_DATE_TO"), dateTo);
    query.setParam(QStringLiteral("UPJANG_CODE"), outlet);
}

// Amounts as amount texts, times as the list shows them.
void formatPayments(RecordSet& records) {
    // Rewrites the cells in place, so whatever reads the records afterwards, be it the grid, the
    // report or amountTotal, gets the display texts and not the database values.
    const int time = records.fieldIndex(QStringLiteral("SALE_TIME"));
    for (int row = 0; row < records.recordCount(); ++row)
        records.setCell(row, time, SaleTimeText(records.cellText(row, time)));
    SalesReport::formatAmounts(records, {QStringLiteral("SALE_AMT")});
}

qint64 amountTotal(const RecordSet& records) {
    const int amount = records.fieldIndex(QStringLiteral("SALE_AMT"));
    // Both the search's formatting and this sum work on the same cells, so the amount texts are
    // turned back into numbers here. The sum is 64-bit because the amounts of a long period can
    // exceed the range of an int; no records give 0.
    qint64 total = 0;
    for (int row = 0; row < records.recordCount(); ++row) total += SalesReport::amountValue(records.cellText(row, amount));
    return total;
}

// The bill's lines sold on the payment's own outlet and POS under the event number (pattern A).
const QString kOutletLinesSql = QStringLiteral(
    "SELECT COUNT(*) AS CNT FROM IA010MS WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = :UPJANG_CODE"
    " AND POS_NO = :POS_NO AND BILL_NO = :BILL_NO AND ACCEPT_MEMBER_NO = :ACCEPT_MEMBER_NO AND SALE_YN = :SALE_YN");

// The numbers under which the seller rang up a bill of that number on the day, on any outlet and
// POS (pattern B: the sale was booked by another outlet); the first one the database returns
// decides, and when it is empty the free pattern looks further.
const QString kSellerNumbersSql = QStringLiteral(
    "SELECT DISTINCT ACCEPT_MEMBER_NO FROM IA010MS WHERE SALE_DATE = :SALE_DATE AND BILL_NO = :BILL_NO"
    " AND U_EMP_NO = :U_EMP_NO");

// The lowest member number beginning "9" or "42" (not a group's) under which the seller rang up
// the bill (the free pattern), in one look instead of one per member.
const QString kFreeMemberSql = QStringLiteral(
    "SELECT MIN(ACCEPT_MEMBER_NO) AS MEMBER_NO FROM IA010MS WHERE SALE_DATE = :SALE_DATE AND BILL_NO = :BILL_NO"
    " AND U_EMP_NO = :U_EMP_NO AND ACCEPT_MEMBER_NO IN"
    " (SELECT MEMBER_NO FROM BB010MS WHERE MEMBER_NO LIKE '9%' OR MEMBER_NO LIKE '42%')");

// Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Gives the first cell of the first row, or empty text when no row comes back. The query is closed
// before returning so that ResolveBanquetSales can put its next SQL into the same object.
QString firstText(SqlQuery& query) {
    query.open();
    const QString text = query.isEmpty() ? QString() : query.cellText(0, 0);
    query.close();
    return text;
}

}  // namespace

TfrmJDS010::TfrmJDS010(QWidget* parent) : TfrmZZS020(parent, QStringLiteral("frmJDS010")) {
    setWindowTitle(QStringLiteral("영업장별 단체/연회 매출 조회/출력"));
    buildSearchPanel();
    buildGrid();

    lblNotice = new QLabel(
        QStringLiteral(" 세부 항목 조회시 4가지 패턴의 유형 체크후 매출 자료를 조회함으로 다소 느립니다. 참고 바랍니다."), panButtons);
    lblNotice->setObjectName(QStringLiteral("lblNotice"));
    // A QLabel does not paint its own background by default; without this the Window colour set
    // below would not show.
    lblNotice->setAutoFillBackground(true);
    QPalette notice = lblNotice->palette();
    notice.setColor(QPalette::Window, QColor(255, 255, 200));
    lblNotice->setPalette(notice);
    addBarButton(lblNotice);

    onClick(bbt_help_search_upjang_code, [this] { bbt_help_search_upjang_codeClick(bbt_help_search_upjang_code); });
    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this](int row, int) { guard([&] { rgrGridDblClick(row); }); });
    // The callback returns the screen to the state before a search: double clicks are ignored and
    // the output buttons are off.
    SearchResult::shownBy(this, {}, {rgrGrid}, [this] {
        m_searched = false;
        setOutputsEnabled(false);
    });
}

TfrmJDS010::~TfrmJDS010() = default;

void TfrmJDS010::buildSearchPanel() {
    addDateRange(panSearch, QStringLiteral("판매일자"), QStringLiteral("med_from_sale_date"),
                 QStringLiteral("med_to_sale_date"))
        .assignTo(med_from_sale_date, med_to_sale_date);
    addSearchLookup(panSearch, QStringLiteral("영  업  장"), QStringLiteral("edt_search_upjang_code"), 4,
                    QStringLiteral("bbt_help_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"), true)
        .assignTo(edt_search_upjang_code, bbt_help_search_upjang_code, lbl_search_upjang_name);
}

void TfrmJDS010::buildGrid() {
    const struct {
        const char* field;
        const char* title;
        int width;
        Qt::Alignment alignment;
        bool visible;
    } columns[] = {
        {"SALE_DATE", "판매일자", 70, Qt::AlignHCenter, true},
        {"UPJANG_NAME", "영 업 장", 110, Qt::AlignLeft, true},
        {"POS_NO", "POS", 35, Qt::AlignHCenter, true},
        {"BILL_NO", "Bill No.", 55, Qt::AlignHCenter, true},
        {"DETAIL_NAME", "결제구분", 70, Qt::AlignHCenter, true},
        {"SALE_AMT", "판매금액", 95, Qt::AlignRight, true},
        {"EVENT_NO", "연회번호", 85, Qt::AlignHCenter, true},
        {"EVENT_NAME", "연회명", 150, Qt::AlignLeft, true},
        {"MEMBER_NO", "단체번호", 85, Qt::AlignHCenter, true},
        {"MEMBER_NAME", "단체명", 130, Qt::AlignLeft, true},
        {"SALE_YN", "판매여부", 55, Qt::AlignHCenter, true},
        {"SALE_TIME", "판매시간", 80, Qt::AlignHCenter, true},
        {"EMP_NAME", "판매자", 70, Qt::AlignHCenter, true},
        {"UPJANG_CODE", "영업장코드", 60, Qt::AlignHCenter, false},
        {"U_EMP_NO", "판매자사번", 70, Qt::AlignHCenter, false},
        {"PAY_CODE", "결제구분", 50, Qt::AlignHCenter, false},
    };
    // Column order matters beyond looks. The search writes the total to footer cell 5, which is
    // SALE_AMT counted from 0, and the workbook takes its columns by grid position. The three
    // hidden columns carry the codes that the double click needs; standing last, they leave no gap
    // between the visible ones.
    for (const auto& c : columns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        column.align(c.alignment).bytes(0);
        if (!c.visible) column.hide();
        rgrGrid->addColumn(column);
    }
    rgrGrid->setTitleColor(clInfoBk);
    rgrGrid->setFooterRowCount(1);
    rgrGrid->setFooterTitle(0, QStringLiteral("건 수:"));
    rgrGrid->setFooterColors(clMoneyGreen, Qt::black);
    rgrGrid->setIndicatorWidth(40);  // room for the footer's title
}

void TfrmJDS010::FormCreate() {
    TfrmZZS020::FormCreate();
    setToday({med_from_sale_date, med_to_sale_date});
    m_searched = false;
    setOutputsEnabled(false);
}

void TfrmJDS010::setOutputsEnabled(bool on) {
    // Record navigation, Excel, print and preview go on and off together, since they work on a
    // search result. The casts give the braced list one common element type.
    for (QWidget* output : {static_cast<QWidget*>(sbtFirst), static_cast<QWidget*>(sbtPrior), static_cast<QWidget*>(sbtNext),
                            static_cast<QWidget*>(sbtLast), static_cast<QWidget*>(bbtExcel), static_cast<QWidget*>(bbtPrint),
                            static_cast<QWidget*>(bbtPreview)})
        output->setEnabled(on);
}

// ------------------------------------------------------------------ keys and look-ups

bool TfrmJDS010::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    const int key = event->key();
    if (field == med_from_sale_date || field == med_to_sale_date) {
        if (!isEnter(key)) return false;
        // Enter moves on only when the date is accepted; a refused date keeps the focus in the
        // field. The key counts as handled in both cases.
        if (acceptDateField(static_cast<MaskEdit*>(field))) focusNextChild();
        return true;
    }
    if (field == edt_search_upjang_code && isHelpKeyPress(event)) {
        // The look-up takes the key by reference and may change it, so it gets a copy and the
        // return value is judged by the original. F1 and Enter are reported as handled; another
        // key that reaches the look-up is not.
        int handed = key;
        edt_search_upjang_codeKeyDown(handed);
        return key == Qt::Key_F1 || isEnter(key);
    }
    return false;
}

void TfrmJDS010::edt_search_upjang_codeKeyDown(int& key) {
    LookUpOutlet(key, QStringLiteral("0"), edt_search_upjang_code, lbl_search_upjang_name);
    FocusEditIfFound(bbtSearch);
}

void TfrmJDS010::bbt_help_search_upjang_codeClick(QObject*) {
    // Clicking the button follows the same path as pressing F1 in the field, so there is one
    // look-up to maintain.
    helpKey = kHelpKeyF1;
    edt_search_upjang_codeKeyDown(helpKey);
}

// ------------------------------------------------------------------ search

TfrmJDS010::Conditions TfrmJDS010::currentConditions() const {
    return {dateParam(med_from_sale_date), dateParam(med_to_sale_date), edt_search_upjang_code->text()};
}

// The outlet compares for equality, so an empty field finds nothing. The total is a whole
// number of any size.
void TfrmJDS010::bbtSearchClick(QObject* sender) {
    TfrmZZS020::bbtSearchClick(sender);
    // The previous result is closed before qryQuery gets new text and parameters, and cdsQuery is
    // opened only once these are set.
    cdsQuery.close();
    const Conditions conditions = currentConditions();
    try {
        WaitCursor hourglass;
        bindPayments(qryQuery, Listing::Screen, conditions.dateFrom, conditions.dateTo,
                                   conditions.outlet);
        cdsQuery.open();
    } catch (const DbError& e) {
        ShowError(QStringLiteral("조회하지 못했습니다.") + e.message());
        // Rethrowing after the message skips everything below, so the total, the footer and the
        // buttons are not updated from a failed query.
        throw;
    }
    // Reset before the check for an empty result, so that a search without rows does not keep the
    // total of an earlier one.
    m_total = 0;
    if (cdsQuery.isEmpty()) {
        ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오."));
        // Closing the empty result also matters to bbtExcelClick, which does nothing unless
        // cdsQuery is active.
        cdsQuery.close();
        m_searched = false;
        setOutputsEnabled(false);
        rgrGrid->setFooterText(0, 0, QStringLiteral("0"));
        rgrGrid->setFooterText(0, 5, QStringLiteral("0"));
        return;
    }
    // Formatting comes before the reload so that the grid takes up the finished texts.
    formatPayments(cdsQuery);
    rgrGrid->reloadRecordSet();
    m_total = amountTotal(cdsQuery);
    m_searched = true;
    setOutputsEnabled(true);
    rgrGrid->setFooterText(0, 0, QString::number(cdsQuery.recordCount()));
    rgrGrid->setFooterText(0, 5, footerAmount(m_total));
}

// ------------------------------------------------------------------ detail

TfrmJDS010::BanquetSale TfrmJDS010::ResolveBanquetSales(int row) {
    auto cell = [&](const char* field) { return rgrGrid->cellText(row, QLatin1String(field)); };
    const QString saleDate = cell("SALE_DATE"), billNo = cell("BILL_NO"), seller = cell("U_EMP_NO");
    const QString eventNo = cell("EVENT_NO");

    // Tries the precise match first: if the payment's own outlet and POS have at least one line of
    // the bill under the event number, that number is kept with mode "01". A count of 3, for
    // example, ends the method here and the seller is not consulted.
    SqlQuery query;
    query.setSql(kOutletLinesSql);
    query.setParam(QStringLiteral("SALE_DATE"), saleDate);
    query.setParam(QStringLiteral("UPJANG_CODE"), cell("UPJANG_CODE"));
    query.setParam(QStringLiteral("POS_NO"), cell("POS_NO"));
    query.setParam(QStringLiteral("BILL_NO"), billNo);
    query.setParam(QStringLiteral("ACCEPT_MEMBER_NO"), eventNo);
    query.setParam(QStringLiteral("SALE_YN"), cell("SALE_YN"));
    if (firstText(query).toInt() > 0) return {eventNo, QStringLiteral("01")};

    // Both fallback statements use the same three parameters, so one helper serves them; it sets
    // the text first and then binds afresh.
    auto bySeller = [&](const QString& sql) {
        query.setSql(sql);
        query.setParam(QStringLiteral("SALE_DATE"), saleDate);
        query.setParam(QStringLiteral("BILL_NO"), billNo);
        query.setParam(QStringLiteral("U_EMP_NO"), seller);
        return firstText(query);
    };
    QString number = bySeller(kSellerNumbersSql);
    // The second look-up runs only when the first gives empty text, either because no line matched
    // or because the returned number is itself empty.
    if (number.isEmpty()) number = bySeller(kFreeMemberSql);
    // Mode "02" is returned even when both look-ups found nothing, so callers must expect an empty
    // number with it.
    return {number, QStringLiteral("02")};
}

void TfrmJDS010::rgrGridDblClick(int row) {
    // Ignores a double click while no search result stands, and one whose row lies outside the
    // list, since the cells of that row are read next.
    if (!m_searched || row < 0 || row >= rgrGrid->rowCount()) return;
    const BanquetSale sale = ResolveBanquetSales(row);
    auto cell = [&](const char* field) { return rgrGrid->cellText(row, QLatin1String(field)); };
    // The detail window has no constructor arguments for these values; they pass through shared
    // variables, which must be filled before the window is created below.
    salesDetailMode = sale.mode;
    salesDetailGroupArgs = {};
    // The values are matched by position, so their order must follow the argument type. The fifth
    // is the number just resolved, which in mode "02" can differ from the row's EVENT_NO.
    salesDetailGroupArgs = {cell("SALE_DATE"), cell("UPJANG_CODE"), cell("POS_NO"), cell("BILL_NO"),
                            sale.number,       cell("SALE_YN"),     cell("U_EMP_NO"), cell("PAY_CODE")};
    Modal::execAndFree(new TfrmJZH010);
}

// ------------------------------------------------------------------ print and Excel

void TfrmJDS010::bbtPrintClick(QObject* sender) {
    TfrmZZS020::bbtPrintClick(sender);
    // Print and preview share printReport; the sender is passed along so that printOrPreview can
    // compare it with bbtPrint and tell which button was pressed.
    printReport(sender);
}

void TfrmJDS010::bbtPreviewClick(QObject* sender) {
    TfrmZZS020::bbtPreviewClick(sender);
    printReport(sender);
}

// The outlets the typed outlet's POS sell for (every mapped outlet when the field is empty),
// under the dates as they stand; the total under the list is the last search's total.
void TfrmJDS010::printReport(QObject* sender) {
    const Conditions now = currentConditions();
    // The layout is created without a parent and belongs to this pointer, so it is freed on every
    // way out, also when the query throws.
    const std::unique_ptr<TfrmJDP010> layout(new TfrmJDP010);
    layout->qrlTitle->setCaption(QStringLiteral("[영업장별 단체/연회 매출 조회]"));
    layout->qrlSearchDuration->setCaption(QStringLiteral("[ 조회기간 : ") + DashDate(now.dateFrom) + QStringLiteral(" ~ ") +
                                          DashDate(now.dateTo) + QStringLiteral(" ]"));
    layout->qrlCondition->setCaption(QStringLiteral("[ 조회조건 : 영업장 - ") + now.outlet + QStringLiteral(" ]"));
    {
        // The inner block ends the wait cursor as soon as the records are loaded, before the print
        // or preview starts.
        WaitCursor hourglass;
        bindPayments(layout->qryQuery, Listing::Print, now.dateFrom, now.dateTo, now.outlet);
        layout->qryQuery.open();
    }
    // The report has a query of its own, so its raw records need the same formatting as the
    // screen's before the bands show them.
    formatPayments(layout->qryQuery);
    layout->qrlTotalSum->setCaption(footerAmount(m_total));
    SalesReport::printOrPreview(*layout, sender, bbtPrint, this);
}

// The visible columns, each in the worksheet column of its place in the grid (a hidden column
// leaves its sheet column empty), titles on yellow in row 1 and the records from row 2.
void TfrmJDS010::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    // Without an open result no workbook is created.
    if (!cdsQuery.isActive()) return;
    WaitCursor hourglass;
    WorkbookWriter book(WorkbookExport::temporaryPath(programId()));
    SheetWriter& sheet = book.sheet(1);
    // Grid positions count from 0 and sheet positions from 1, with the title row on top: the
    // SALE_AMT cell of grid row 0 goes to sheet column 6, row 2. The texts come from the grid, so
    // they carry the formatting applied after the search.
    for (int c = 0; c < rgrGrid->columnCount(); ++c) {
        if (!rgrGrid->isColumnVisible(c)) continue;
        sheet.setText(1, c + 1, rgrGrid->columnTitle(c), CellStyle::title());
        for (int row = 0; row < rgrGrid->rowCount(); ++row)
            sheet.setShownText(row + 2, c + 1, rgrGrid->cellText(row, c).trimmed());
    }
    // The file must be written before it is opened, because opening works from its path.
    book.save();
    WorkbookExport::open(book.path());
}

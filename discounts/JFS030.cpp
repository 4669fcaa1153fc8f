/*
 * Searches issued discount tickets by ticket number, member and requester, and shows under the
 * list the per-outlet conditions of the ticket in the current row. The search button binds the
 * three fields to the list query, loads the result into cdsQuery and has the upper grid show it.
 * From then on the grid's row number is the index into cdsQuery, and each row change fetches that
 * ticket's conditions through qryFGrid. The export writes what the two grids show at that moment
 * and does not query again.
 */
#include "discounts/JFS030.h"
#include "discounts/ListRecords.h"
#include "framework/Guard.h"
#include "framework/Lookup.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/SearchResult.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/workbook/WorkbookError.h"
#include "framework/workbook/WorkbookExport.h"
#include "framework/workbook/WorkbookWriter.h"
#include <QBoxLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>

using namespace Qt::StringLiterals;

KAVO_REGISTER_SCREEN(TfrmJFS030)

namespace {

// A filter drops out when its parameter is null, and the filters that remain must hold together;
// with the three of them null the whole ticket table is listed. The left joins keep a ticket whose
// guest type or issue reason has no code row; its name column is then null.
const QString kTicketsSql =
    u"SELECT A.DCCOUPON_NO, A.MEMBER_NO, A.GUEST_NAME, G.DETAIL_NAME AS GUEST_TYPE_NAME, A.DATE_FROM, A.DATE_TO,"
    " A.USE_QTY, A.DC_RATE_1, A.DC_RATE_2, A.DC_RATE_3, R.DETAIL_NAME AS ISSUE_REASON_NAME, A.REMARKS"
    " FROM JD010MS A"
    " LEFT JOIN ZX010MS G ON G.HEAD = 'Z0006' AND G.DETAIL = A.GUEST_TYPE"
    " LEFT JOIN ZX010MS R ON R.HEAD = 'J1001' AND R.DETAIL = A.ISSUE_REASON_CODE"
    " WHERE (:DCCOUPON_NO IS NULL OR A.DCCOUPON_NO = :DCCOUPON_NO)"
    " AND (:MEMBER_NO IS NULL OR A.MEMBER_NO = :MEMBER_NO)"
    " AND (:REQ_EMP_NO IS NULL OR A.REQ_EMP_NO = :REQ_EMP_NO)"
    " ORDER BY A.DCCOUPON_NO"_s;

// The ticket's conditions at the outlets in use, with the names of their charge kinds.
const QString kConditionsSql =
    u"SELECT D.UPJANG_CODE, U.UPJANG_NAME, D.DC_RATE, Z.DETAIL_NAME AS CHARGE_NAME, D.DAILY_USE_QTY,"
    " D.YEARLY_USE_QTY, D.U_DATE"
    " FROM JD010DT D JOIN JA010MS U ON U.UPJANG_CODE = D.UPJANG_CODE AND U.USE_YN = 'Y'"
    " LEFT JOIN ZX010MS Z ON Z.HEAD = 'Z0006' AND Z.DETAIL = D.CHARGE_TYPE"
    " WHERE D.DCCOUPON_NO = :DCCOUPON_NO ORDER BY D.UPJANG_CODE"_s;

// The titles are UTF-8 literals and the field names plain Latin-1, which is why addColumns
// converts the two differently. The number flag does nothing but right-align the column.
struct Col {
    const char* field;
    const char* title;
    int width;
    bool number;
};

void addColumns(DataGrid* grid, std::initializer_list<Col> columns) {
    for (const Col& c : columns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        column.bytes(0);
        if (c.number) column.align(Qt::AlignRight);
        grid->addColumn(column);
    }
}

// Row 1 the titles of the visible columns on yellow, then a row per grid row; column n of the
// grid stays column n + 1 of the sheet.
void writeGrid(SheetWriter& sheet, const DataGrid& grid) {
    // A hidden column is skipped but its place is kept: with grid column 2 hidden, column 3 still
    // goes to sheet column 4 and sheet column 3 stays blank.
    for (int c = 0; c < grid.columnCount(); ++c) {
        if (!grid.isColumnVisible(c)) continue;
        sheet.setText(1, c + 1, grid.columnTitle(c), CellStyle::title());
        // Grid rows count from 0 and sheet row 1 holds the titles, so grid row 0 lands on sheet
        // row 2.
        for (int r = 0; r < grid.rowCount(); ++r) sheet.setShownText(r + 2, c + 1, grid.shownText(r, c));
    }
}

}  // namespace

TfrmJFS030::TfrmJFS030(QWidget* parent) : TfrmZZS020(parent, u"frmJFS030"_s) {
    setWindowTitle(u"우대권 발급 내역 조회/출력"_s);
    const LookupField ticket = addSearchLookup(panSearch, u"우대권번호"_s, u"edt_search_dccoupon_no"_s, 10,
                                               u"bbt_help_search_dccoupon_no"_s, u"lbl_search_dccoupon_no"_s, true);
    edt_search_dccoupon_no = ticket.edit;
    edt_search_dccoupon_no->setReadOnly(true);  // set only through its look-up
    bbt_help_search_dccoupon_no = ticket.help;
    // The label is hidden, not removed, because the look-up below still reads its text and writes
    // its result there.
    ticket.name->hide();
    const LookupField member = addSearchLookup(panSearch, u"회원"_s, u"edt_search_member_no"_s, 10,
                                               u"bbt_help_search_member_no"_s, u"lbl_search_member_name"_s, true);
    member.assignTo(edt_search_member_no, bbt_help_search_member_no, lbl_search_member_name);
    const LookupField requester = addSearchLookup(panSearch, u"신청자"_s, u"edt_search_req_emp_no"_s, 8,
                                                  u"bbt_help_search_req_emp_no"_s, u"lbl_search_req_emp_name"_s, true);
    requester.assignTo(edt_search_req_emp_no, bbt_help_search_req_emp_no, lbl_search_req_emp_name);

    // The ticket number's name is its class, which is not shown.
    m_codes.add(ticket,
                [](int& key, QLineEdit* edit, QLabel* name) {
                    // The result starts empty, so the label is cleared whenever OpenCodeHelp
                    // leaves it untouched. The member and requester look-ups below work the same
                    // way with their own tables.
                    QString result;
                    OpenCodeHelp(key, u"32"_s, u"99"_s, result, edit->text(), QString(), u"JD010MS"_s,
                                 u"GUEST_TYPE"_s, name->text());
                    name->setText(result);
                },
                edt_search_member_no);
    m_codes.add(member,
                [](int& key, QLineEdit* edit, QLabel* name) {
                    QString result;
                    OpenCodeHelp(key, u"28"_s, u"99"_s, result, edit->text(), QString(), u"BB010MS"_s,
                                 u"MEMBER_NAME"_s, name->text());
                    name->setText(result);
                },
                edt_search_req_emp_no);
    m_codes.add(requester,
                [](int& key, QLineEdit* edit, QLabel* name) {
                    QString result;
                    OpenCodeHelp(key, u"30"_s, u"99"_s, result, edit->text(), QString(), u"ZA010MS"_s,
                                 u"EMP_NAME"_s, name->text());
                    name->setText(result);
                },
                bbtSearch);

    // The tickets above, the conditions of the selected one below.
    auto* upper = new QFrame(splSplitter);
    upper->setObjectName(u"panUpper"_s);
    auto* column = new QVBoxLayout(upper);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(makeTitle(upper, u"우대권 발급 내역 - 기본 정보"_s));
    // The base's list grid is moved into the new frame so that both lists share one layout. It
    // gets the stretch while the conditions grid has a fixed height, so extra height goes to the
    // tickets.
    rgrGrid->setParent(upper);
    column->addWidget(rgrGrid, 1);
    column->addWidget(makeTitle(upper, u"영업장별 우대권 등록 현황"_s));
    rgrFGrid = makeListGrid(upper, u"rgrFGrid"_s);
    rgrFGrid->setFixedHeight(180);
    column->addWidget(rgrFGrid);
    splSplitter->insertWidget(0, upper);

    // The field names must match the column names and aliases of kTicketsSql; GUEST_TYPE_NAME, for
    // one, is the alias given there to the joined DETAIL_NAME.
    addColumns(rgrGrid, {{"DCCOUPON_NO", "우대권", 85, false},  {"MEMBER_NO", "회원번호", 85, false},
                         {"GUEST_NAME", "회 원 명", 100, false}, {"GUEST_TYPE_NAME", "우대구분", 90, false},
                         {"DATE_FROM", "유효기간(F)", 80, false}, {"DATE_TO", "유효기간(T)", 80, false},
                         {"USE_QTY", "사용인원", 60, true},      {"DC_RATE_1", "F/B", 40, true},
                         {"DC_RATE_2", "부대", 40, true},        {"DC_RATE_3", "스포츠", 45, true},
                         {"ISSUE_REASON_NAME", "발행사유", 90, false}, {"REMARKS", "비고", 200, false}});
    addColumns(rgrFGrid, {{"UPJANG_CODE", "영업장 코드", 75, false}, {"UPJANG_NAME", "영업장   명", 140, false},
                          {"DC_RATE", "할인율", 55, true},          {"CHARGE_NAME", "요금구분", 100, false},
                          {"DAILY_USE_QTY", "일 사용횟수", 75, true}, {"YEARLY_USE_QTY", "년 사용횟수", 75, true},
                          {"U_DATE", "최종 수정일", 130, false}});
    qryQuery.setSql(kTicketsSql);
    qryFGrid.setSql(kConditionsSql);
    ownQuery(&qryFGrid);
    connect(rgrGrid, &DataGrid::rowChanged, this, [this](int row) { guard([&] { rgrGridRowChange(row); }); });
    SearchResult::shownBy(this, {}, {}, [this] { setNavigation(false); });
}

void TfrmJFS030::FormCreate() {
    TfrmZZS020::FormCreate();
    for (DataGrid* grid : {rgrGrid, rgrFGrid}) {
        grid->setFooterRowCount(1);
        grid->setFooter(0, 0, FooterKind::Count, u"#,##0"_s);
    }
    // No search has found anything yet, so the record buttons and the export start disabled.
    setNavigation(false);
}

// The look-up fields get the key first; the base sees it when they return false.
bool TfrmJFS030::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    return m_codes.keyPress(field, event) || TfrmZZS020::editFieldKeyPress(field, event);
}

// The export is switched together with the record buttons, since it too needs a found list. The
// casts give the brace list the single element type that the loop requires.
void TfrmJFS030::setNavigation(bool enabled) {
    for (QWidget* w : {static_cast<QWidget*>(sbtFirst), static_cast<QWidget*>(sbtPrior), static_cast<QWidget*>(sbtNext),
                       static_cast<QWidget*>(sbtLast), static_cast<QWidget*>(bbtExcel)})
        w->setEnabled(enabled);
}

void TfrmJFS030::bbtSearchClick(QObject* sender) {
    TfrmZZS020::bbtSearchClick(sender);
    cdsQuery.close();
    // The old conditions are cleared before the query runs, so a search that finds nothing does
    // not leave those of the earlier ticket on screen.
    rgrFGrid->clearRows();
    qryQuery.setParam(u"DCCOUPON_NO"_s, edt_search_dccoupon_no->text().trimmed());
    qryQuery.setParam(u"MEMBER_NO"_s, edt_search_member_no->text().trimmed());
    qryQuery.setParam(u"REQ_EMP_NO"_s, edt_search_req_emp_no->text().trimmed());
    openListRecords(cdsQuery);
    // The dates are treated after the records are loaded and before the grid reads them, so the
    // order of these three calls matters.
    dashDateFields(cdsQuery, {"DATE_FROM", "DATE_TO"});
    rgrGrid->reloadRecordSet();
    if (cdsQuery.isEmpty()) {
        ShowInfo(u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s);
        cdsQuery.close();
        setNavigation(false);
        return;
    }
    setNavigation(true);
    rgrGrid->setFocus(Qt::OtherFocusReason);
    // Called directly so that the conditions are filled whether or not the reload has signalled a
    // row change.
    rgrGridRowChange(rgrGrid->currentRow());
}

// Takes the grid row as the record index, so the grid must keep the order of cdsQuery. With 3
// records, rows 0 to 2 pass; -1 for no current row, or 3, returns early and leaves the conditions
// grid as it is.
void TfrmJFS030::rgrGridRowChange(int row) {
    if (row < 0 || row >= cdsQuery.recordCount()) return;
    qryFGrid.close();
    qryFGrid.setParam(u"DCCOUPON_NO"_s, cdsQuery.cellText(row, cdsQuery.fieldIndex(u"DCCOUPON_NO"_s)));
    qryFGrid.open();
    // The rows are appended, so without this the conditions of the previous ticket would stay
    // above the new ones. The query is closed after its records have been taken over.
    rgrFGrid->clearRows();
    rgrFGrid->appendRecords(qryFGrid);
    qryFGrid.close();
}

// Sheet 1 the tickets of the last search, sheet 2 the conditions of the selected ticket.
void TfrmJFS030::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    QString path;
    {
        // The inner block ends the wait cursor and destroys the writer before the workbook is
        // opened; the path is declared outside because it is needed afterwards.
        WaitCursor hourglass;
        path = WorkbookExport::temporaryPath(programId());
        WorkbookWriter book(path);
        SheetWriter& tickets = book.sheet(1);
        if (cdsQuery.isActive() && !cdsQuery.isEmpty()) writeGrid(tickets, *rgrGrid);
        // The second sheet is requested when there are conditions to write, whereas the first is
        // requested even if no tickets are loaded.
        if (!rgrFGrid->isEmpty()) writeGrid(book.sheet(2), *rgrFGrid);
        book.save();
    }
    WorkbookExport::open(path);
}

/*
 * Shows how often one employee used each outlet within a span of sale dates, against the limit on
 * his JC030MS row, and lists the days and menus behind the figure of the current outlet. A search
 * fills the outlet list and then loads the detail; moving to another row loads the detail again
 * with that row's outlet code. Printing first opens a panel of choices that locks the search
 * panel, lists and buttons, then hands one of the same two statements to a TfrmJGP030 layout.
 * BuildFacilityUsageSql sets the statements and the member number that bindPeriod reads, so it has
 * to run before each binding.
 */
#include "discounts/JGS030.h"
#include "framework/session/Session.h"
#include "discounts/JGP030.h"
#include "discounts/UsageReport.h"
#include "framework/Clock.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Numbering.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/SearchResult.h"
#include "framework/WaitCursor.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <memory>

using namespace Qt::StringLiterals;

KAVO_REGISTER_SCREEN(TfrmJGS030)

namespace {

// The employee's lines at the outlets he has a personal limit row for; the member card number
// and every condition are bound.
const QString kFrom =
    u" FROM IA010MS A JOIN JA010MS J ON J.UPJANG_CODE = A.UPJANG_CODE"
    " JOIN BB010MS B ON B.MEMBER_NO = A.ACCEPT_MEMBER_NO"
    " JOIN JC030MS C ON C.MEMBER_NO = A.ACCEPT_MEMBER_NO AND C.UPJANG_CODE = A.UPJANG_CODE"_s;

// The summary leaves an empty bound open; the detail compares the bounds directly, so that an
// empty bound matches nothing there.
QString lineConditions(bool openBounds) {
    const QString period = openBounds ? openPeriod(u"A.SALE_DATE"_s)
                                      : u"A.SALE_DATE >= :SALE_DATE_FROM AND A.SALE_DATE <= :SALE_DATE_TO"_s;
    // A null outlet parameter makes the last condition true for every line, so one text serves
    // both a single outlet and all of them.
    return u" WHERE A.ACCEPT_MEMBER_NO = :MEMBER_NO AND "_s + period +
           u" AND (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE)"_s;
}

// Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter, so both are
// tested.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

TfrmJGS030::TfrmJGS030(QWidget* parent) : TfrmZZS020(parent, u"frmJGS030"_s) {
    setWindowTitle(u"개인별 시설사용 조회/출력"_s);
    // Both builders must run before the connections below, because they create the buttons and the
    // second list that are connected there.
    buildSearchPanel();
    buildLists();
    ownQuery(&qryDetail);

    onClick(bbt_help_search_emp_no, [this] { bbt_help_search_emp_noClick(bbt_help_search_emp_no); });
    onClick(bbt_help_search_upjang_code, [this] { bbt_help_search_upjang_codeClick(bbt_help_search_upjang_code); });
    onClick(bbtUseCheck, [this] { bbtUseCheckClick(bbtUseCheck); });
    onClick(bbtDetailCheck, [this] { bbtDetailCheckClick(bbtDetailCheck); });
    onClick(bbtOut, [this] { bbtOutClick(bbtOut); });
    // Each row change runs inside guard(), since the detail load it starts can end in an
    // exception, which must not escape into Qt's signal handling.
    connect(rgrGrid, &DataGrid::rowChanged, this, [this] { guard([this] { rgrGridRowChange(); }); });
    SearchResult::shownBy(this, {}, {rgrGrid, rgrFGrid}, [this] { enableOutputs(false); });
}

void TfrmJGS030::buildSearchPanel() {
    const DateRange period = addDateRange(panSearch, u"사용일자"_s, u"med_from_sale_date"_s, u"med_to_sale_date"_s);
    med_from_sale_date = period.from;
    med_to_sale_date = period.to;
    const LookupField employee = addSearchLookup(panSearch, u"사원번호"_s, u"edt_search_emp_no"_s, 8,
                                                 u"bbt_help_search_emp_no"_s, u"lbl_search_emp_name"_s, true);
    employee.assignTo(edt_search_emp_no, bbt_help_search_emp_no, lbl_search_emp_name);
    const LookupField outlet = addSearchLookup(panSearch, u"영  업  장"_s, u"edt_search_upjang_code"_s, 4,
                                               u"bbt_help_search_upjang_code"_s, u"lbl_search_upjang_name"_s, true);
    outlet.assignTo(edt_search_upjang_code, bbt_help_search_upjang_code, lbl_search_upjang_name);
}

void TfrmJGS030::buildLists() {
    static const char* const outletColumns[][2] = {{"UPJANG_INFO", "영  업  장"}, {"YEARLY_USE_QTY", "사용한도"},
                                                   {"SALE_QTY", "사용수량"},      {"BALANCE_QTY", "잔여수량"},
                                                   {"UPJANG_CODE", "영업장코드"}};
    // Column 0 is wide and left-aligned, the others narrow and right-aligned. The outlet code in
    // column 4 is hidden but has to stay: LoadFacilityUsageDetail reads it from the row to know
    // which outlet to query.
    for (int i = 0; i < 5; ++i) {
        GridColumn column(QLatin1String(outletColumns[i][0]), QString::fromUtf8(outletColumns[i][1]), i == 0 ? 180 : 70);
        if (i > 0) column.align(Qt::AlignRight);
        if (i == 4) column.hide();
        rgrGrid->addColumn(column);
    }
    // The footer cell under the outlet name holds the number of outlets found; bbtSearchClick
    // writes it as text.
    rgrGrid->setFooterRowCount(1);
    rgrGrid->setFooterTitle(0, u"건 수:"_s);
    rgrGrid->setIndicatorWidth(50);
    rgrGrid->setFooter(0, 0, FooterKind::Text);

    rgrFGrid = makeListGrid(panInfo, u"rgrFGrid"_s);
    static const char* const dayColumns[][2] = {{"SALE_DATE", "사용일자"}, {"MENU_INFO", "메          뉴"},
                                                {"DETAIL_NAME", "권      종"}, {"SALE_QTY", "사용수량"}};
    for (int i = 0; i < 4; ++i) {
        GridColumn column(QLatin1String(dayColumns[i][0]), QString::fromUtf8(dayColumns[i][1]), i == 1 ? 200 : 75);
        column.bytes(0);
        if (i == 3) column.align(Qt::AlignRight);
        rgrFGrid->addColumn(column);
    }
    rgrFGrid->setFooterRowCount(1);
    rgrFGrid->setFooterTitle(0, u"합 계:"_s);
    rgrFGrid->setIndicatorWidth(50);
    // Column 3 is the quantity. Its footer is plain text, filled from the outlet's own row by
    // LoadFacilityUsageDetail and not added up by the grid.
    rgrFGrid->setFooter(0, 3, FooterKind::Text);
    auto* info = new QVBoxLayout(panInfo);
    info->setContentsMargins(0, 0, 0, 0);
    info->addWidget(rgrFGrid);
    panInfo->show();
    splSplitter->setSizes({450, 550});

    panWorkKind = makeGroupBox(panMain, u"panWorkKind"_s, u"작 업 구 분"_s);
    panWorkKind->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* choices = new QHBoxLayout(panWorkKind);
    bbtUseCheck = makeActionButton(panWorkKind, u"bbtUseCheck"_s, u"사용수량/잔여수량 내역"_s, 170);
    bbtDetailCheck = makeActionButton(panWorkKind, u"bbtDetailCheck"_s, u"사용 세부 내역"_s, 130);
    bbtOut = makeActionButton(panWorkKind, u"bbtOut"_s, u"작업취소"_s, 100);
    for (QWidget* button : {bbtUseCheck, bbtDetailCheck, bbtOut}) choices->addWidget(button);
    choices->addStretch();
    // The choice of printout stands above both lists.
    auto* mainLayout = static_cast<QBoxLayout*>(panMain->layout());
    // The cast is unchecked, so panMain has to keep a box layout. Once the direction is top to
    // bottom, index 0 is the place above everything already in it.
    mainLayout->setDirection(QBoxLayout::TopToBottom);
    mainLayout->insertWidget(0, panWorkKind);
    panWorkKind->hide();
}

void TfrmJGS030::FormCreate() {
    TfrmZZS020::FormCreate();
    const QDate today = Clock::now().date();
    med_from_sale_date->setText(DashDate(UsageReport::usageYearStart(today)));
    med_to_sale_date->setText(today.toString(u"yyyy-MM-dd"_s));
    // The user's own number is filled in first, so that somebody who may not change it can still
    // search at once.
    edt_search_emp_no->setText(userId);
    lbl_search_emp_name->setText(userName);
    const QString level = ProjectLevel(userId);
    const bool anyEmployee = level == u"25" || level == u"77";
    // The help button is switched together with the field, because the help can write another
    // number into a field that is closed to typing.
    edt_search_emp_no->setEnabled(anyEmployee);
    bbt_help_search_emp_no->setEnabled(anyEmployee);
    // There is nothing to print, export or step through until a search has found rows.
    enableOutputs(false);
}

void TfrmJGS030::enableOutputs(bool on) {
    for (QWidget* output : std::initializer_list<QWidget*>{bbtExcel, bbtPrint, bbtPreview, sbtFirst, sbtPrior, sbtNext, sbtLast})
        output->setEnabled(on);
}

// ------------------------------------------------------------------ keys and look-ups

bool TfrmJGS030::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // True is returned for a key that has been dealt with here, false for one left to the field.
    const int key = event->key();
    if (field == med_from_sale_date || field == med_to_sale_date) {
        if (!isEnter(key)) return false;
        // A date that is not accepted keeps the focus where it is, but Enter counts as handled
        // either way.
        if (acceptDateField(static_cast<MaskEdit*>(field))) focusNextChild();
        return true;
    }
    if (field == edt_search_emp_no || field == edt_search_upjang_code) {
        if (!isHelpKeyPress(event)) return false;
        // The handlers take the key by reference and may change it, so they get a copy and the
        // return below still tests the key that was pressed.
        int handed = key;
        if (field == edt_search_emp_no)
            edt_search_emp_noKeyDown(handed);
        else
            edt_search_upjang_codeKeyDown(handed);
        return key == Qt::Key_F1 || isEnter(key);
    }
    return false;
}

void TfrmJGS030::edt_search_emp_noKeyDown(int& key) {
    QString result;
    OpenCodeHelp(key, u"30"_s, u"99"_s, result, edt_search_emp_no->text(), u"99"_s, u"ZA010MS"_s, u"EMP_NAME"_s,
                 lbl_search_emp_name->text());
    // ApplyHelpResult is not given the result itself, only the field and the label, so the result
    // has to stand in the label before the call.
    lbl_search_emp_name->setText(result);
    ApplyHelpResult(edt_search_emp_no, lbl_search_emp_name);
    FocusEditIfFound(edt_search_upjang_code);
}

void TfrmJGS030::bbt_help_search_emp_noClick(QObject*) {
    // FormCreate disables this button for users held to their own number; the check stands ahead
    // of the help, which could replace that number.
    requireUsable(bbt_help_search_emp_no);
    // The handler needs a variable it can change, hence the helpKey member; with F1 in it, a click
    // takes the same path as the key.
    helpKey = kHelpKeyF1;
    edt_search_emp_noKeyDown(helpKey);
}

// Works like the employee help, with the outlet table, and passes the focus on to the search
// button so that the next key can start the search.
void TfrmJGS030::edt_search_upjang_codeKeyDown(int& key) {
    QString result;
    OpenOutletHelp(key, u"99"_s, u"0"_s, result, edt_search_upjang_code->text(), u"UPJANG_CODE"_s, u"JA010MS"_s,
                   u"UPJANG_NAME"_s, lbl_search_upjang_name->text());
    lbl_search_upjang_name->setText(result);
    ApplyHelpResult(edt_search_upjang_code, lbl_search_upjang_name);
    FocusEditIfFound(bbtSearch);
}

void TfrmJGS030::bbt_help_search_upjang_codeClick(QObject*) {
    helpKey = kHelpKeyF1;
    edt_search_upjang_codeKeyDown(helpKey);
}

// ------------------------------------------------------------------ search

// The employee's member card number is bound into both statements, never written into them.
void TfrmJGS030::BuildFacilityUsageSql() {
    // The card number is the trimmed employee number with "00" after it: "12345" becomes
    // "1234500". An empty field would give just "00", which is why bbtSearchClick turns it away
    // beforehand.
    m_memberNo = edt_search_emp_no->text().trimmed() + u"00"_s;
    // What is left is the limit less the uses: a limit of 30 with 12 used gives 18, and with 35
    // used it gives -5, as nothing holds it at zero. An outlet without lines in the period does
    // not appear, even if it has a limit. The sums rely on one JC030MS row per member and outlet,
    // since a second one would join every line again.
    summarySql = u"SELECT J.UPJANG_NAME || '(' || A.UPJANG_CODE || ')' AS UPJANG_INFO, C.YEARLY_USE_QTY,"
                 " SUM(A.SALE_QTY) AS SALE_QTY, C.YEARLY_USE_QTY - SUM(A.SALE_QTY) AS BALANCE_QTY, A.UPJANG_CODE"_s +
                 kFrom + lineConditions(true) +
                 u" GROUP BY J.UPJANG_NAME, A.UPJANG_CODE, C.YEARLY_USE_QTY ORDER BY A.UPJANG_CODE"_s;
    // One row per day, menu and ticket kind, in that order. The joins to the menu names and the
    // ticket kinds are inner joins, so a line without either name is left out here while the
    // summary still counts it. The parameter names are those of the summary, which lets bindPeriod
    // serve both.
    detailSql = u"SELECT A.SALE_DATE, M.MENU_NAME || '(' || A.MENU_CODE || ')' AS MENU_INFO, T.DETAIL_NAME,"
                " SUM(A.SALE_QTY) AS SALE_QTY"_s +
                kFrom + u" JOIN "_s + UsageReport::menuNamesTable(u"M"_s) +
                u" ON M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE AND M.MENU_ITEM1 = A.MENU_ITEM1"
                " AND M.MENU_ITEM2 = A.MENU_ITEM2 AND M.MENU_ITEM3 = A.MENU_ITEM3 AND M.MENU_ITEM4 = A.MENU_ITEM4"
                " JOIN ZX010MS T ON T.HEAD = 'I0005' AND T.DETAIL = A.TICKET_KIND"_s +
                lineConditions(false) +
                u" GROUP BY A.SALE_DATE, M.MENU_NAME, A.MENU_CODE, A.TICKET_KIND, T.DETAIL_NAME"
                " ORDER BY A.SALE_DATE, A.MENU_CODE, A.TICKET_KIND"_s;
}

// The caller chooses the outlet: the search field for the outlet list and the printouts, the code
// of the current row for the detail. The member number is the one last set by
// BuildFacilityUsageSql.
void TfrmJGS030::bindPeriod(SqlQuery& query, const QString& outlet) const {
    query.setParam(u"MEMBER_NO"_s, m_memberNo);
    query.setParam(u"SALE_DATE_FROM"_s, dateParam(med_from_sale_date));
    query.setParam(u"SALE_DATE_TO"_s, dateParam(med_to_sale_date));
    query.setParam(u"UPJANG_CODE"_s, outlet);
}

void TfrmJGS030::bbtSearchClick(QObject* sender) {
    TfrmZZS020::bbtSearchClick(sender);
    if (edt_search_emp_no->text().trimmed().isEmpty()) {
        ShowInfo(u"사원번호를 입력하세요."_s);
        return;
    }
    BuildFacilityUsageSql();
    // Emptied before the query runs, so that a failed or empty search does not leave the previous
    // employee's days on show.
    rgrFGrid->clearRows();
    try {
        // The wait cursor lives inside the try block and is therefore gone before the catch block
        // shows its message.
        WaitCursor hourglass;
        qryQuery.setSql(summarySql);
        bindPeriod(qryQuery, edt_search_upjang_code->text());
        cdsQuery.open();
    } catch (const DbError& e) {
        cdsQuery.close();
        ShowError(u"조회하지 못했습니다."_s + e.message());
        // Passed on after the message, so the steps below, which need an open result, are not
        // reached.
        throw;
    }
    // With no rows the result is closed, which also keeps rgrGridRowChange from loading a detail,
    // and both footers go back to "0" in place of the last search's figures.
    if (cdsQuery.recordCount() == 0) {
        cdsQuery.close();
        rgrFGrid->setFooterText(0, 3, u"0"_s);
        rgrGrid->setFooterText(0, 0, u"0"_s);
        ShowInfo(u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s);
        enableOutputs(false);
        return;
    }
    rgrGrid->setFooterText(0, 0, QString::number(cdsQuery.recordCount()));
    enableOutputs(true);
    rgrGrid->setFocus(Qt::OtherFocusReason);
    // Loaded outright, so the first outlet's days appear without the user having to move to
    // another row.
    LoadFacilityUsageDetail();
}

void TfrmJGS030::rgrGridRowChange() {
    // The signal can also come while the result is closed or empty, when there is no outlet code
    // to read.
    if (cdsQuery.isActive() && cdsQuery.recordCount() > 0) LoadFacilityUsageDetail();
}

void TfrmJGS030::LoadFacilityUsageDetail() {
    // With no current row the index is negative; the first row is taken then, which is the case
    // right after a search.
    const int row = qMax(0, rgrGrid->currentRow());
    // The employee number is read from its field again here, and bindPeriod does the same with the
    // dates; neither is a copy kept from the search.
    BuildFacilityUsageSql();
    rgrFGrid->clearRows();
    try {
        qryDetail.setSql(detailSql);
        bindPeriod(qryDetail, rgrGrid->cellText(row, u"UPJANG_CODE"_s));
        qryDetail.open();
    } catch (const DbError& e) {
        qryDetail.close();
        ShowError(u"조회하지 못했습니다."_s + e.message());
        // The user has seen the message already, so this ends the action without a second one. The
        // rows below must not be appended from a query that has just been closed.
        silentAbort();
    }
    rgrFGrid->appendRecords(qryDetail);
    qryDetail.close();
    // The total comes from the outlet's row: if the list shows 12 uses there, the footer shows 12,
    // whatever rows the detail returned.
    rgrFGrid->setFooterText(0, 3, rgrGrid->cellText(row, u"SALE_QTY"_s));
}

// ------------------------------------------------------------------ print and Excel

void TfrmJGS030::bbtPrintClick(QObject* sender) {
    TfrmZZS020::bbtPrintClick(sender);
    showWorkKind(true);
}

void TfrmJGS030::bbtPreviewClick(QObject* sender) {
    TfrmZZS020::bbtPreviewClick(sender);
    showWorkKind(false);
}

// The choice of printout holds the screen until "작업취소".
void TfrmJGS030::showWorkKind(bool toPrinter) {
    m_toPrinter = toPrinter;
    // The lists are disabled one by one and not through panMain, because panWorkKind is a child of
    // panMain and would be disabled with it. The element type is written out since a bare brace
    // list needs pointers of one single type.
    for (QWidget* part : std::initializer_list<QWidget*>{panSearch, rgrGrid, rgrFGrid, panButtons}) part->setEnabled(false);
    panWorkKind->show();
    bbtUseCheck->setFocus(Qt::OtherFocusReason);
}

// "1" prints the outlet summary and "2" the days and menus. The panel stays open afterwards, so
// both can be printed in turn.
void TfrmJGS030::bbtUseCheckClick(QObject*) { PrintFacilityUsage(u"1"_s); }
void TfrmJGS030::bbtDetailCheckClick(QObject*) { PrintFacilityUsage(u"2"_s); }

void TfrmJGS030::bbtOutClick(QObject*) {
    panWorkKind->hide();
    // These must be the same four parts that showWorkKind disables. Qt leaves a child that was
    // disabled by itself as it was, so the employee button stays closed to users who may not
    // choose.
    for (QWidget* part : std::initializer_list<QWidget*>{panSearch, rgrGrid, rgrFGrid, panButtons}) part->setEnabled(true);
}

void TfrmJGS030::PrintFacilityUsage(const QString& kind) {
    // The kind goes to the layout and also picks the statement below, and the two have to agree.
    // The layout is destroyed when this method returns.
    const std::unique_ptr<TfrmJGP030> layout(new TfrmJGP030(kind));
    layout->qrlTitle->setCaption(u"[개인별 시설 사용 현황]"_s);
    layout->qrlSearchDuration->setCaption(u"[ 조회기간 : "_s + DashDate(dateParam(med_from_sale_date)) + u" ~ "_s +
                                          DashDate(dateParam(med_to_sale_date)) + u" ]"_s);
    layout->qrlCondition->setCaption(u"[ 조회조건 : "_s + edt_search_emp_no->text() + u"/"_s +
                                     lbl_search_emp_name->text() + u"]"_s);
    BuildFacilityUsageSql();
    {
        // The inner block ends the wait cursor before the preview or the printer takes over.
        WaitCursor hourglass;
        layout->qryQuery.setSql(kind == u"1" ? summarySql : detailSql);
        // The outlet comes from the search field and not from the current row, so the detail
        // printout can cover several outlets where the list on screen shows one.
        bindPeriod(layout->qryQuery, edt_search_upjang_code->text());
        layout->qryQuery.open();
    }
    layout->printOrPreview(m_toPrinter, this);
}

// The outlet list's shown columns: titles on yellow in the first row, a row per outlet.
void TfrmJGS030::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    WaitCursor hourglass;
    QStringList titles;
    // Holds the grid's column numbers of the visible columns, so that each cell lands under its
    // own title; with the code column hidden these are 0 to 3.
    QList<int> shown;
    for (int c = 0; c < rgrGrid->columnCount(); ++c)
        if (rgrGrid->isColumnVisible(c)) {
            titles.append(rgrGrid->columnTitle(c));
            shown.append(c);
        }
    QList<QStringList> rows;
    for (int r = 0; r < rgrGrid->rowCount(); ++r) {
        QStringList cells;
        for (int c : shown) cells.append(rgrGrid->cellText(r, c));
        rows.append(cells);
    }
    WorkbookExport::exportTitledRows(programId(), titles, rows);
}

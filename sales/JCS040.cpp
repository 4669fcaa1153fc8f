/*
 * Reports sales per date and clock hour with one statement for both screen and paper: the fields
 * are read into a Conditions, bindHourly turns that into SQL and values, and formatHourly rewrites
 * the opened rows as display texts. The search fills the grid and the two totals from cdsQuery and
 * keeps its conditions in m_searched. Print and preview query again into the layout's own record
 * set and take just the POS 83 choice from m_searched. Excel writes the rows already held in
 * cdsQuery, so a search has to come first. FormCreate disables the three output buttons, and a
 * search that finds rows enables them.
 */
#include "sales/JCS040.h"
#include "framework/session/Session.h"
#include "framework/DateText.h"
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
#include "framework/grid/NumberEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "framework/workbook/WorkbookWriter.h"
#include "sales/JCP040.h"
#include "sales/LineListing.h"
#include "sales/SalesReport.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

KAVO_REGISTER_SCREEN(TfrmJCS040)

namespace {

// The lines summed per sale date and hour of writing (the hour text of U_DATE), under the
// conditions given. Every line counts whatever its status.
QString hourlySql(bool withoutJournalPos, const QString& conditions) {
    // Characters 12 and 13 of the timestamp's text are the hour: "2024-05-01 14:35:00" gives "14".
    // This relies on a ten-character date and one separator before the time. The expression is
    // kept in one string because SELECT and GROUP BY must use the same one.
    const QString hour = QStringLiteral("SUBSTR(CAST(A.U_DATE AS VARCHAR(30)), 12, 2)");
    // "WHERE 1 = 1" lets what follows begin with AND, whether or not any condition is given. No
    // column of JA010MS is selected, but the inner join drops lines whose outlet has no row there.
    // In SQL the test <> '83' also drops lines whose POS_NO is NULL. The hour has two digits, so
    // its text order is its time order.
    return QStringLiteral("SELECT A.SALE_DATE AS SALE_DATE, ") + hour +
           QStringLiteral(" AS SALE_TIME, SUM(A.SALE_QTY) AS SALE_QTY, SUM(A.SALE_AMT) AS SALE_AMT"
                          " FROM IA010MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
                          " WHERE 1 = 1") +
           conditions + (withoutJournalPos ? QStringLiteral(" AND A.POS_NO <> '83'") : QString()) +
           QStringLiteral(" GROUP BY A.SALE_DATE, ") + hour + QStringLiteral(" ORDER BY 1, 2");
}

// The hours become their labels, the sums amount texts.
void formatHourly(RecordSet& records) {
    // Run this once per opened result. A second pass would hand a finished label to
    // HourBucketLabel, which cannot read it as a number and would return an empty text.
    const int time = records.fieldIndex(QStringLiteral("SALE_TIME"));
    for (int row = 0; row < records.recordCount(); ++row) records.setCell(row, time, HourBucketLabel(records.cellText(row, time)));
    SalesReport::formatAmounts(records, {QStringLiteral("SALE_QTY"), QStringLiteral("SALE_AMT")});
}

// Qt reports the Enter key of the numeric keypad as Key_Enter and the main one as Key_Return, so
// both are tested.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

NumberEdit* makeTotalField(QWidget* parent, const QString& name) {
    auto* field = new NumberEdit(parent);
    field->setObjectName(name);
    field->setDisplayFormat(QStringLiteral("#,##0"));
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setFixedWidth(130);
    field->setValue(0);
    return field;
}

}  // namespace

// Korean meridian indicators, as the database wrote them for the workstations.
QString HourBucketLabel(const QString& hour) {
    // An empty or non-numeric text leaves ok false and gives an empty label, as does a number
    // outside 0 to 23.
    bool ok = false;
    const int h = hour.toInt(&ok);
    if (!ok || h < 0 || h > 23) return {};
    const QString meridian = h < 12 ? QStringLiteral("오전") : QStringLiteral("오후");
    // The first hour is padded to two digits and the second is not: "08" gives "오전 08 - 오전 9".
    // Both indicators come from the starting hour, so "11" gives "오전 11 - 오전 12" and "23" gives
    // "오후 23 - 오후 24".
    return meridian + u' ' + QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')) + QStringLiteral(" - ") + meridian + u' ' +
           QString::number(h + 1);
}

// The two build calls come first because they create the look-up button and the total fields that
// the connections further down use.
TfrmJCS040::TfrmJCS040(QWidget* parent) : TfrmZZS020(parent, QStringLiteral("frmJCS040")) {
    setWindowTitle(QStringLiteral("시간대별 매출 조회/출력"));
    buildSearchPanel();
    buildResultBar();

    const struct {
        const char* field;
        const char* title;
        int width;
        Qt::Alignment alignment;
    } columns[] = {{"SALE_DATE", "판매일자", 90, Qt::AlignHCenter},
                   {"SALE_TIME", "판매시간", 150, Qt::AlignHCenter},
                   {"SALE_QTY", "수량", 90, Qt::AlignRight},
                   {"SALE_AMT", "판매금액", 120, Qt::AlignRight},
                   {"SALE_EMP_NAME", "판매자", 90, Qt::AlignLeft}};
    // The order of the table is the grid's column index, which the call that hides column 4 and
    // the Excel output both rely on.
    for (const auto& c : columns)
        rgrGrid->addColumn(GridColumn(QLatin1String(c.field), QString::fromUtf8(c.title), c.width).align(c.alignment).bytes(0));
    rgrGrid->setColumnVisible(4, false);  // no field: the seller is not reported
    rgrGrid->setMultiSelect(true);

    onClick(bbt_help_search_upjang_code, [this] { bbt_help_search_upjang_codeClick(bbt_help_search_upjang_code); });
    // The callback puts both totals back to 0, so that they do not outlast the result they were
    // summed from.
    SearchResult::shownBy(this, {bbtExcel, bbtPrint, bbtPreview}, {}, [this] {
        edt_total_sum->setValue(0);
        edt_total_Sale->setValue(0);
    });
}

TfrmJCS040::~TfrmJCS040() = default;

void TfrmJCS040::buildSearchPanel() {
    addSearchLookup(panSearch, QStringLiteral("영업장"), QStringLiteral("edt_search_upjang_code"), 4,
                    QStringLiteral("bbt_help_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"), true)
        .assignTo(edt_search_upjang_code, bbt_help_search_upjang_code, lbl_search_upjang_name);
    // The preset outlet's name is written beside its code as fixed text; no look-up runs here, so
    // the two have to be changed together.
    edt_search_upjang_code->setText(QStringLiteral("5001"));
    lbl_search_upjang_name->setText(QStringLiteral("리프트"));

    edt_pos_no = makeEdit(panSearch, QStringLiteral("edt_pos_no"), 2);
    edt_pos_no->setFixedWidth(34);
    QHBoxLayout* posLine = posConditionLine(panSearch, edt_pos_no, QStringLiteral("POS번호"));
    posLine->addSpacing(8);
    addSearchCondition(panSearch, posLine);

    const DateRange period =
        addDateRange(panSearch, QStringLiteral("판매일자"), QStringLiteral("med_sale_date"), QStringLiteral("med_sale_date_to"));
    med_sale_date = period.from;
    med_sale_date_to = period.to;

    chkDivOld = new QCheckBox(QStringLiteral("분개조정 전"), panSearch);
    chkDivOld->setObjectName(QStringLiteral("chkDivOld"));
    // Checked from the start, which matches the default of Conditions::withoutJournalPos: a first
    // search leaves POS 83 out unless the user clears the box.
    chkDivOld->setChecked(true);
    ChkYeanHap = new QCheckBox(QStringLiteral("관광연합회(Only)"), panSearch);
    ChkYeanHap->setObjectName(QStringLiteral("ChkYeanHap"));
    auto* options = new QHBoxLayout;
    options->setSpacing(8);
    options->addWidget(chkDivOld);
    options->addWidget(ChkYeanHap);
    addSearchCondition(panSearch, options);
}

// "합 계 수 량" and "합 계 매 출" below the list.
void TfrmJCS040::buildResultBar() {
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("panResult"));
    bar->setFrameShape(QFrame::StyledPanel);
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(6, 2, 6, 2);
    line->addStretch(1);
    edt_total_sum = makeTotalField(bar, QStringLiteral("edt_total_sum"));
    edt_total_Sale = makeTotalField(bar, QStringLiteral("edt_total_Sale"));
    line->addWidget(makeCaption(bar, QStringLiteral("합 계 수 량")));
    line->addWidget(edt_total_sum);
    line->addSpacing(20);
    line->addWidget(makeCaption(bar, QStringLiteral("합 계 매 출")));
    line->addWidget(edt_total_Sale);
    line->addWidget(makeCaption(bar, QStringLiteral("원")));
    // Inserting at the index of panButtons puts the bar directly above the buttons in the frame's
    // layout.
    frameLayout->insertWidget(frameLayout->indexOf(panButtons), bar);
}

void TfrmJCS040::FormCreate() {
    TfrmZZS020::FormCreate();
    setToday({med_sale_date, med_sale_date_to});
    for (QWidget* output : {static_cast<QWidget*>(bbtExcel), static_cast<QWidget*>(bbtPrint), static_cast<QWidget*>(bbtPreview)})
        output->setEnabled(false);
}

// ------------------------------------------------------------------ keys and look-ups

bool TfrmJCS040::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // The shared handler sees the key first, and a key it has dealt with ends here. What remains
    // for this screen is Enter in the POS field, which moves on to the next field; other keys are
    // reported as not handled.
    if (searchFieldKeyPress(field, event, {med_sale_date, med_sale_date_to},
                            {{edt_search_upjang_code, [this](int& key) { edt_search_upjang_codeKeyDown(key); }}},
                            [this] { bbtSearch->setFocus(Qt::TabFocusReason); }))
        return true;
    if (field == edt_pos_no && isEnter(event->key())) {
        focusNextChild();
        return true;
    }
    return false;
}

// A choice from the outlet window brings one of its POS numbers along ("1" when it has none).
void TfrmJCS040::edt_search_upjang_codeKeyDown(int& key) {
    // The key goes on by reference, so the look-up can change it for the caller.
    LookUpOutletWithCounter(key, QStringLiteral("8"), edt_search_upjang_code, lbl_search_upjang_name, edt_pos_no);
    FocusWEditIfFound(edt_pos_no);
}

void TfrmJCS040::bbt_help_search_upjang_codeClick(QObject*) {
    // A click takes the same path as F1 in the outlet field. The key is put into a member because
    // the handler needs a variable it can refer to.
    helpKey = kHelpKeyF1;
    edt_search_upjang_codeKeyDown(helpKey);
}

// ------------------------------------------------------------------ search

TfrmJCS040::Conditions TfrmJCS040::currentConditions() const {
    // Search and print both read the fields through this one method, so a condition means the same
    // to each. An unticked ChkYeanHap leaves the prefix empty, and bindHourly then adds no member
    // condition.
    Conditions c;
    c.outlet = edt_search_upjang_code->text();
    c.pos = ledgerPosNo(edt_pos_no->text());
    c.dateFrom = dateParam(med_sale_date);
    c.dateTo = dateParam(med_sale_date_to);
    c.memberPrefix = ChkYeanHap->isChecked() ? QStringLiteral("25") : QString();
    c.withoutJournalPos = chkDivOld->isChecked();
    return c;
}

// The search requires both dates and the outlet (empty ones find nothing); the print drops each
// of them when empty. The POS and the member prefix are conditions only when given.
void TfrmJCS040::bindHourly(SqlQuery& query, const Conditions& c, bool print) const {
    QueryConditions conditions;
    if (print)
        conditions.period(QStringLiteral("A.SALE_DATE"), c.dateFrom, c.dateTo, QStringLiteral("SALE_DATE"),
                          QStringLiteral("SALE_DATE_TO"))
            .given(c.outlet, QStringLiteral("A.UPJANG_CODE = :UPJANG_CODE"), QStringLiteral("UPJANG_CODE"));
    else
        conditions.always(QStringLiteral("A.SALE_DATE BETWEEN :SALE_DATE AND :SALE_DATE_TO AND A.UPJANG_CODE = :UPJANG_CODE"))
            .bind(QStringLiteral("SALE_DATE"), c.dateFrom)
            .bind(QStringLiteral("SALE_DATE_TO"), c.dateTo)
            .bind(QStringLiteral("UPJANG_CODE"), c.outlet);
    conditions.given(c.pos, QStringLiteral("A.POS_NO = :POS_NO"), QStringLiteral("POS_NO"))
        .given(c.memberPrefix, QStringLiteral("SUBSTR(A.ACCEPT_MEMBER_NO, 1, 2) = :YEANHAP"), QStringLiteral("YEANHAP"));
    // The SQL text and the bound values come from the same conditions object, so a condition that
    // was dropped leaves neither a placeholder nor a value behind.
    query.setSql(hourlySql(c.withoutJournalPos, conditions.sql()));
    conditions.bindTo(query);
}

// An empty outlet or date finds nothing. The totals are whole numbers of any size.
void TfrmJCS040::bbtSearchClick(QObject* sender) {
    TfrmZZS020::bbtSearchClick(sender);
    // The conditions are taken once, before the query runs, so what m_searched keeps is exactly
    // what was asked.
    const Conditions conditions = currentConditions();
    cdsQuery.close();
    try {
        WaitCursor hourglass;
        bindHourly(qryQuery, conditions, false);
        cdsQuery.open();
    } catch (const DbError& e) {
        ShowError(QStringLiteral("조회하지 못했습니다.") + e.message());
        // Passing the error on skips everything below, so m_searched still describes the last
        // search that ran through.
        throw;
    }
    m_searched = conditions;
    qint64 quantity = 0, amount = 0;
    // An empty result is closed again, so bbtExcelClick finds no active result and reports that
    // instead of writing a sheet with titles alone.
    if (cdsQuery.isEmpty()) {
        cdsQuery.close();
        ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오."));
    } else {
        // The labels and amount texts have to be in the records before the grid reloads, or it
        // would show the raw hours and sums.
        formatHourly(cdsQuery);
        rgrGrid->reloadRecordSet();
        const int qty = cdsQuery.fieldIndex(QStringLiteral("SALE_QTY")), amt = cdsQuery.fieldIndex(QStringLiteral("SALE_AMT"));
        for (int row = 0; row < cdsQuery.recordCount(); ++row) {
            quantity += SalesReport::amountValue(cdsQuery.cellText(row, qty));
            amount += SalesReport::amountValue(cdsQuery.cellText(row, amt));
        }
        for (QWidget* output : {static_cast<QWidget*>(bbtExcel), static_cast<QWidget*>(bbtPrint), static_cast<QWidget*>(bbtPreview)})
            output->setEnabled(true);
    }
    // Reached with and without rows, so an empty result shows 0 in both fields. The sums are added
    // as 64-bit integers; as doubles they stay exact up to 2^53, about 9.0 x 10^15.
    edt_total_sum->setValue(double(quantity));
    edt_total_Sale->setValue(double(amount));
}

// ------------------------------------------------------------------ print and Excel

void TfrmJCS040::bbtPrintClick(QObject* sender) {
    TfrmZZS020::bbtPrintClick(sender);
    printReport(sender);
}

void TfrmJCS040::bbtPreviewClick(QObject* sender) {
    TfrmZZS020::bbtPreviewClick(sender);
    printReport(sender);
}

// The hours of the fields as they stand, with or without POS 83 as the last search chose.
void TfrmJCS040::printReport(QObject* sender) {
    // The rows are queried again rather than taken from the grid, so a changed outlet, POS, date
    // or member box takes effect at once. A changed chkDivOld does not count until the next
    // search; before a first search the default holds and POS 83 is left out.
    Conditions now = currentConditions();
    now.withoutJournalPos = m_searched.withoutJournalPos;
    // The layout belongs to this call and is destroyed on return, so printOrPreview must be done
    // with it by then.
    const std::unique_ptr<TfrmJCP040> layout(new TfrmJCP040);
    layout->qrlTitle->setCaption(QStringLiteral("[시간대별 매출 현황]"));
    layout->qrlSearchDuration->setCaption(QStringLiteral("[ 조회날짜 : ") + DashDate(now.dateFrom) + QStringLiteral(" ]"));
    // The caption shows the POS number as typed, while the query compares the form that
    // ledgerPosNo made of it.
    layout->qrlCondition->setCaption(QStringLiteral("[조회조건 : 영업장 - ") + now.outlet + QStringLiteral("/POS 번호 - ") +
                                     edt_pos_no->text() + QStringLiteral("/통합 매출]"));
    {
        // The inner block ends the wait cursor before the report is printed or shown.
        WaitCursor hourglass;
        bindHourly(layout->qryQuery, now, true);
        layout->qryQuery.open();
    }
    formatHourly(layout->qryQuery);
    SalesReport::printOrPreview(*layout, sender, bbtPrint, this);
}

// The visible columns, each in the worksheet column of its place in the grid, with the values of
// the result; a column without a field stays empty under its title. Works from the key as well,
// whatever the button's state; without a result there is nothing to write.
void TfrmJCS040::bbtExcelClick(QObject*) {
    ShowMessageText({});
    if (!cdsQuery.isActive()) {
        ShowMessageText(QStringLiteral("조회 결과가 없습니다. 조회를 먼저 하십시오."));
        return;
    }
    WaitCursor hourglass;
    WorkbookWriter book(WorkbookExport::temporaryPath(programId()));
    SheetWriter& sheet = book.sheet(1);
    // Worksheet rows and columns count from 1 and row 1 holds the titles. SALE_AMT, grid column 3,
    // therefore goes to worksheet column 4, and the first record to row 2.
    for (int c = 0; c < rgrGrid->columnCount(); ++c) {
        if (!rgrGrid->isColumnVisible(c)) continue;
        sheet.setText(1, c + 1, rgrGrid->columnTitle(c), CellStyle::title());
        const int field = cdsQuery.fieldIndex(rgrGrid->column(c).fieldName);
        if (field < 0) continue;
        for (int row = 0; row < cdsQuery.recordCount(); ++row)
            sheet.setShownText(row + 2, c + 1, cdsQuery.cellText(row, field).trimmed());
    }
    // The file has to be saved before it is opened from the same path.
    book.save();
    WorkbookExport::open(book.path());
}

/*
 * Lists the voided and the returned sales lines of a period in two grids, with footers and a joint
 * sum in the button bar. One SQL builder and one set of conditions serve both lists, on the screen
 * and on paper alike. A search fills the grids and notes in two flags which lists have lines;
 * those flags later decide the workbook's sheets and which list can be chosen. Print and preview
 * record which was asked and open a choice panel. The list chosen there is queried again, but its
 * totals come from the grid footers, so a search comes first.
 */
#include "sales/JCS100.h"
#include "framework/session/Session.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/NumberFormat.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "framework/workbook/WorkbookWriter.h"
#include "sales/JCP100.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

KAVO_REGISTER_SCREEN(TfrmJCS100)

namespace {

constexpr int kManyLines = 200;  // from this many lines in a grid the workbook export asks first

// The first column holds the sale date; only its footer carries the line count, so this index must
// follow if another column is put in front.
constexpr int kCountColumn = 0;
// These two names must equal the field names listSql selects: the grid columns, the sums and the
// footers all find their column by them.
const QString kQuantity = QStringLiteral("SALE_QTY");
const QString kAmount = QStringLiteral("SALE_AMT");

QLabel* bandTitle(QWidget* parent, const QString& text) {
    QLabel* title = makeTitle(parent, text);
    QFont font = title->font();
    font.setPixelSize(15);
    title->setFont(font);
    return title;
}

// A read-only total of the button bar in bold blue, with its caption and unit.
QLineEdit* addBarTotal(QBoxLayout* row, QWidget* parent, const QString& name, const QString& caption, const QString& unit) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    // NoFocus keeps the totals out of the focus chain, so stepping from field to field does not
    // stop at them.
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(110);
    edit->setStyleSheet(QStringLiteral("QLineEdit { color: blue; font-weight: bold; }"));
    row->addWidget(makeCaption(parent, caption));
    row->addWidget(edit);
    row->addWidget(makeCaption(parent, unit));
    row->addSpacing(10);
    return edit;
}

}  // namespace

// The lines of every outlet but those whose English name is not given or is "SEONSU", joined to
// the distinct menu rows of their price (a line without one is not listed), their ticket kind
// and their seller (a line without either row is not listed). A VOID line shows its class name
// when the class has a row; a return line whose class has none is not listed. The conditions are
// those given (QueryConditions).
QString TfrmJCS100::listSql(List list, const QString& conditions) {
    // The two lists cannot share a line: a void has SALE_YN 'N', a return has 'Y' with a quantity
    // below 0.
    const bool voids = list == List::Void;
    // The conditions are appended directly after the fixed test of the WHERE, so they must be
    // empty or start with their own AND. The COALESCE calls keep a missing name from emptying the
    // whole text: an outlet 0101 without a name shows as (0101). DAESO_CODE is asked of the menu
    // join because the class join further down reads it from M.
    return QStringLiteral(
               "SELECT A.SALE_DATE, COALESCE(B.UPJANG_NAME, '') || '(' || A.UPJANG_CODE || ')' AS UPJANG_INFO,"
               " A.POS_NO, A.BILL_NO, COALESCE(M.MENU_NAME, '') || '(' || COALESCE(A.MENU_CODE, '') || ')' AS MENU_INFO,"
               " A.SALE_QTY, A.SALE_AMT, K.DETAIL_NAME AS TICKET_KIND_NAME, D.DETAIL_NAME AS DAESO_NAME, E.EMP_NAME,"
               " A.REMARKS FROM IA010MS A") +
           distinctMenuJoin(QStringLiteral("DAESO_CODE")) +
           QStringLiteral(
               " JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.UPJANG_ENG_NAME <> 'SEONSU'"
               " JOIN ZX010MS K ON K.HEAD = 'I0005' AND K.DETAIL = A.TICKET_KIND"
               " JOIN ZA010MS E ON E.EMP_NO = A.U_EMP_NO") +
           (voids ? QStringLiteral(" LEFT JOIN") : QStringLiteral(" JOIN")) +
           QStringLiteral(" ZX010MS D ON D.HEAD = 'J0006' AND D.DETAIL = M.DAESO_CODE WHERE ") +
           (voids ? QStringLiteral("A.SALE_YN = 'N'") : QStringLiteral("A.SALE_YN = 'Y' AND A.SALE_QTY < 0")) + conditions +
           QStringLiteral(" ORDER BY A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.BILL_SEQ");
}

TfrmJCS100::TfrmJCS100(QWidget* parent) : TfrmZZS010(parent, QStringLiteral("frmJCS100")) {
    setWindowTitle(QStringLiteral("VOID/반품 현황 조회"));

    addDateRange(panSearch, QStringLiteral("조회일자"), QStringLiteral("med_from_sale_date"),
                 QStringLiteral("med_to_sale_date"))
        .assignTo(med_from_sale_date, med_to_sale_date);
    addSearchLookup(panSearch, QStringLiteral("영 업 장"), QStringLiteral("edt_search_upjang_code"), 4,
                    QStringLiteral("bbt_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"), true)
        .assignTo(edt_search_upjang_code, bbt_search_upjang_code, lbl_search_upjang_name);
    lbl_search_upjang_name->setFixedWidth(120);

    edt_search_pos_no = makeEdit(panSearch, QStringLiteral("edt_search_pos_no"), 2);
    edt_search_pos_no->setFixedWidth(30);
    QHBoxLayout* line = posConditionLine(panSearch, edt_search_pos_no);
    line->addSpacing(8);
    addSearchCondition(panSearch, line);

    addSearchLookup(panSearch, QStringLiteral("판 매 자"), QStringLiteral("edt_search_emp_no"), 8,
                    QStringLiteral("bbt_search_emp_no"), QStringLiteral("lbl_search_emp_name"))
        .assignTo(edt_search_emp_no, bbt_search_emp_no, lbl_search_emp_name);
    lbl_search_emp_name->setFixedWidth(100);

    // Both grids get stretch 1 and the titles none, so the two lists share the remaining height
    // equally.
    auto* bands = new QVBoxLayout(panMain);
    bands->setContentsMargins(0, 0, 0, 0);
    bands->setSpacing(2);
    bands->addWidget(bandTitle(panMain, QStringLiteral("VOID 현황")));
    rgr_Grid = buildGrid(QStringLiteral("rgr_Grid"), QStringLiteral("VOID 사유"));
    bands->addWidget(rgr_Grid, 1);
    bands->addWidget(bandTitle(panMain, QStringLiteral("반품 현황")));
    rgr_FGrid = buildGrid(QStringLiteral("rgr_FGrid"), QStringLiteral("반품 사유"));
    bands->addWidget(rgr_FGrid, 1);

    addRecordButtons(sbtFirst, sbtPrior, sbtNext, sbtLast);
    // Both totals sit in one widget, so the button bar places them as a single item.
    auto* totals = new QWidget(panButtons);
    auto* totalsRow = new QHBoxLayout(totals);
    totalsRow->setContentsMargins(10, 0, 0, 0);
    edt_Qty = addBarTotal(totalsRow, totals, QStringLiteral("edt_Qty"), QStringLiteral("VOID/반품 누적 수량"), QStringLiteral("개"));
    edt_Amt = addBarTotal(totalsRow, totals, QStringLiteral("edt_Amt"), QStringLiteral("VOID/반품 누적 금액"), QStringLiteral("원"));
    addBarButtonLeft(totals);
    bbtExcel = makeButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), panButtons);
    addBarButton(bbtExcel);
    // This has to follow the creation of the record buttons and the Excel button, since it reaches
    // through their pointers. The outputs then stay disabled until a search finds a line.
    setOutputsEnabled(false);

    // The panel also creates bbtVoid, bbtReturn and bbtCancel, so it is built before their clicks
    // are connected below. FormResize needs it too.
    panPreview = buildChoicePanel();

    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    onClick(bbtVoid, [this] { bbtVoidClick(bbtVoid); });
    onClick(bbtReturn, [this] { bbtReturnClick(bbtReturn); });
    onClick(bbtCancel, [this] { bbtCancelClick(bbtCancel); });
    onClick(bbt_search_upjang_code, [this] { bbt_search_upjang_codeClick(bbt_search_upjang_code); });
    onClick(bbt_search_emp_no, [this] { bbt_search_emp_noClick(bbt_search_emp_no); });
}

// Both grids get the same columns in the same order; only the object name and the title of the
// reason column differ. Each field name must match a column that listSql selects.
DataGrid* TfrmJCS100::buildGrid(const QString& name, const QString& reasonTitle) {
    DataGrid* grid = makeReportGrid(panMain, name);
    const auto text = [grid](const char* field, const char* title, int width, Qt::Alignment align = Qt::AlignLeft) {
        grid->addColumn(GridColumn(QLatin1String(field), QString::fromUtf8(title), width).align(align).bytes(0));
    };
    text("SALE_DATE", "판매일자", 80, Qt::AlignHCenter);
    text("UPJANG_INFO", "영  업  장", 100);
    text("POS_NO", "POS", 30, Qt::AlignHCenter);
    text("BILL_NO", "Bill No.", 50, Qt::AlignHCenter);
    text("MENU_INFO", "메         뉴", 150);
    grid->addColumn(GridColumn(kQuantity, QStringLiteral("수  량"), 60).align(Qt::AlignRight).type(GridDataType::Long));
    grid->addColumn(GridColumn(kAmount, QStringLiteral("판매금액"), 80)
                        .align(Qt::AlignRight)
                        .type(GridDataType::Long)
                        .format(QStringLiteral("#,##0")));
    text("TICKET_KIND_NAME", "권  종", 60, Qt::AlignHCenter);
    text("DAESO_NAME", "대소구분", 60, Qt::AlignHCenter);
    text("EMP_NAME", "판 매 자", 60, Qt::AlignHCenter);
    grid->addColumn(GridColumn(QStringLiteral("REMARKS"), reasonTitle, 150).bytes(0));
    // The three footers are plain text that showTotals writes; the grid is not asked to add
    // anything up. Quantity and amount are found by field name, so they may move among the
    // columns.
    for (int column : {kCountColumn, grid->columnIndex(kQuantity), grid->columnIndex(kAmount)})
        grid->setFooter(0, column, FooterKind::Text);
    showTotals(grid, {});
    return grid;
}

// The panel is a child of the form itself and not of panMain, so it stays usable while showChoice
// disables the grids and the bars. It belongs to no layout: its size is fixed, FormResize places
// it, and the filled background covers the grids beneath it.
QFrame* TfrmJCS100::buildChoicePanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panPreview"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    panel->setFixedSize(300, 84);
    auto* column = new QVBoxLayout(panel);
    QLabel* title = makeTitle(panel, QStringLiteral("작업 구분"));
    title->setFixedHeight(24);
    column->addWidget(title);
    auto* buttons = new QHBoxLayout;
    bbtVoid = makeActionButton(panel, QStringLiteral("bbtVoid"), QStringLiteral("VOID 현황"), 85);
    bbtReturn = makeActionButton(panel, QStringLiteral("bbtReturn"), QStringLiteral("반품 현황"), 85);
    bbtCancel = makeActionButton(panel, QStringLiteral("bbtCancel"), QStringLiteral("취  소"), 85);
    for (QPushButton* button : {bbtVoid, bbtReturn, bbtCancel}) buttons->addWidget(button);
    column->addLayout(buttons);
    panel->hide();
    return panel;
}

// The footers already got their zeros in buildGrid; the two totals of the button bar are not
// written by showTotals and get theirs here.
void TfrmJCS100::FormCreate() {
    TfrmZZS010::FormCreate();
    setToday({med_from_sale_date, med_to_sale_date});
    edt_Qty->setText(QStringLiteral("0"));
    edt_Amt->setText(QStringLiteral("0"));
}

void TfrmJCS100::FormResize() {
    TfrmZZS010::FormResize();
    // Centres the choice panel, hidden or not. In a form of 1000 by 700 the panel of 300 by 84
    // goes to x 350 and y 308.
    panPreview->move((width() - panPreview->width()) / 2, (height() - panPreview->height()) / 2);
}

void TfrmJCS100::setOutputsEnabled(bool on) {
    // The list's type is spelled out because tool buttons and push buttons are different pointer
    // types, from which no common one would be deduced.
    for (QWidget* output : std::initializer_list<QWidget*>{sbtFirst, sbtPrior, sbtNext, sbtLast, bbtExcel, bbtPrint, bbtPreview})
        output->setEnabled(on);
}

// ------------------------------------------------------------------ search

void TfrmJCS100::bindConditions(SqlQuery& query, List list) const {
    // One object collects both the condition text and its values, so the statement and its
    // parameters come from the same reading of the fields. The query is passed in because the
    // screen and the print layout each fill their own. The fields are read at the time of the
    // call, not remembered from the last search.
    QueryConditions conditions;
    conditions.period(QStringLiteral("A.SALE_DATE"), dateParam(med_from_sale_date), dateParam(med_to_sale_date))
        .given(edt_search_upjang_code->text().trimmed(), QStringLiteral("A.UPJANG_CODE = :UPJANG_CODE"),
               QStringLiteral("UPJANG_CODE"))
        .given(ledgerPosNo(edt_search_pos_no->text().trimmed()), QStringLiteral("A.POS_NO = :POS_NO"), QStringLiteral("POS_NO"))
        .given(edt_search_emp_no->text().trimmed(), QStringLiteral("A.U_EMP_NO = :U_EMP_NO"), QStringLiteral("U_EMP_NO"));
    query.setSql(listSql(list, conditions.sql()));
    conditions.bindTo(query);
}

LineTotals TfrmJCS100::fillGrid(DataGrid* grid, List list) {
    // The old rows go before the query is opened, so a query that fails does not leave them
    // standing as if they were the new result.
    grid->clearRows();
    bindConditions(qryQuery, list);
    qryQuery.open();
    grid->appendRecords(qryQuery);
    // Both lists run through the same qryQuery, so it is closed once its records are in the grid.
    qryQuery.close();
    // The sums are taken from the rows of the grid, so the footers agree with what is displayed.
    const LineTotals totals = sumLines(*grid, kQuantity, kAmount);
    showTotals(grid, totals);
    return totals;
}

// An empty list shows "0" in all three footers; a list found, its count, its quantity and its
// amount (empty when it comes to 0).
void TfrmJCS100::showTotals(DataGrid* grid, const LineTotals& totals) {
    const bool found = totals.count > 0;
    grid->setFooterText(0, kCountColumn, QString::number(totals.count));
    grid->setFooterText(0, grid->columnIndex(kQuantity), QString::number(totals.quantity));
    // Lines of 5,000 and -5,000 leave this footer empty, while a list without lines shows 0.
    grid->setFooterText(0, grid->columnIndex(kAmount), found ? footerAmount(totals.amount) : QStringLiteral("0"));
}

void TfrmJCS100::bbtSearchClick(QObject* sender) {
    TfrmZZS010::bbtSearchClick(sender);
    // Cleared before the queries run: if either of them throws, neither list counts as found, even
    // when the first was already filled.
    m_voidFound = m_returnFound = false;
    LineTotals voids, returns;
    {
        // The block ends the wait cursor before one of the messages below can open.
        WaitCursor hourglass;
        voids = fillGrid(rgr_Grid, List::Void);
        returns = fillGrid(rgr_FGrid, List::Return);
    }
    m_voidFound = voids.count > 0;
    m_returnFound = returns.count > 0;
    // The signed sums are simply added: a void quantity of 3 and a return quantity of -2 give 1.
    edt_Qty->setText(QString::number(voids.quantity + returns.quantity));
    edt_Amt->setText(NumberFormat::format(double(voids.amount + returns.amount), QStringLiteral("#,##0")));
    // One list with lines is enough to enable the outputs; the export and the choice panel then
    // check each list by its own flag.
    setOutputsEnabled(m_voidFound || m_returnFound);
    // No message appears when both lists have lines. The case of two empty lists is tested first,
    // as each later branch takes for granted that the other list was found.
    if (!m_voidFound && !m_returnFound)
        ShowInfo(QStringLiteral("VOID 및 반품 현황에 대한 조회 내역이 없습니다."));
    else if (!m_returnFound)
        ShowInfo(QStringLiteral("반품 현황에 대한 조회 내역이 없습니다."));
    else if (!m_voidFound)
        ShowInfo(QStringLiteral("VOID 현황에 대한 조회 내역이 없습니다."));
}

// ------------------------------------------------------------------ Excel

void TfrmJCS100::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    // Each grid is measured by itself: 199 lines in both do not bring up the question, 200 in one
    // of them do.
    if (rgr_Grid->rowCount() >= kManyLines || rgr_FGrid->rowCount() >= kManyLines) {
        const bool saveFile = AskYesNo(QStringLiteral("VOID 현황 및 반품 현황의 조회 건수가 200건 이상입니다.\r"
                                                      "화면 출력은 속도가 느려 질 수 있습니다.\r문서 저장을 하시겠습니까?\r"
                                                      "[   예   ] -> [문서 저장]\r[아니오] -> [화면 출력]"));
        if (saveFile) {
            ShowPlain(QStringLiteral("수정중입니다."));
            return;
        }
    }
    WaitCursor hourglass;
    WorkbookWriter book(WorkbookExport::temporaryPath(programId()));
    // The sheet numbers are fixed, VOID on 1 and returns on 2. When only returns were found they
    // still go to sheet 2.
    if (m_voidFound) book.sheet(1).setTitledRows(gridTitles(*rgr_Grid), gridRows(*rgr_Grid));
    if (m_returnFound) book.sheet(2).setTitledRows(gridTitles(*rgr_FGrid), gridRows(*rgr_FGrid));
    // Sheet 1 is the last one addressed before saving, whichever lists were written.
    book.sheet(1);
    book.save();
    WorkbookExport::open(book.path());
}

// ------------------------------------------------------------------ print and preview

// The request is remembered as a print, by the button or the F11 key alike, or as a preview.
void TfrmJCS100::bbtPrintClick(QObject* sender) {
    TfrmZZS010::bbtPrintClick(sender);
    m_toPrinter = true;
    showChoice();
}

// Differs from the print button only in the flag, which printList later hands to printOrPreview.
void TfrmJCS100::bbtPreviewClick(QObject* sender) {
    TfrmZZS010::bbtPreviewClick(sender);
    m_toPrinter = false;
    showChoice();
}

// Makes the panel act like a modal question without a dialog of its own: everything around it is
// disabled, and the method returns at once. The buttons for the two lists follow the flags of the
// last search, so an empty list cannot be chosen.
void TfrmJCS100::showChoice() {
    for (QWidget* part : std::initializer_list<QWidget*>{panSearch, rgr_Grid, rgr_FGrid, panButtons}) part->setEnabled(false);
    bbtVoid->setEnabled(m_voidFound);
    bbtReturn->setEnabled(m_returnFound);
    // Called directly to centre the panel for the window's present size, without waiting for a
    // resize.
    FormResize();
    panPreview->show();
    // Showing a widget does not change its place in the stack; raising puts the panel above the
    // widgets it shares the form with.
    panPreview->raise();
}

void TfrmJCS100::bbtVoidClick(QObject*) {
    requireUsable(bbtVoid);
    printList(List::Void);
}

void TfrmJCS100::bbtReturnClick(QObject*) {
    requireUsable(bbtReturn);
    printList(List::Return);
}

void TfrmJCS100::bbtCancelClick(QObject*) {
    panPreview->hide();
    // These must be the same parts that showChoice disabled, or one stays disabled; printing a
    // list does not bring them back. Enabling panButtons leaves a button that was disabled on its
    // own as it was.
    for (QWidget* part : std::initializer_list<QWidget*>{panSearch, rgr_Grid, rgr_FGrid, panButtons}) part->setEnabled(true);
}

// The list as the conditions give it now, with the totals of the last search (the grid's
// footers). The choice stays open for the other list.
void TfrmJCS100::printList(List list) {
    // The layout lives on the stack, so printOrPreview must be finished with it when it returns.
    TfrmJCP100 layout;
    const bool voids = list == List::Void;
    layout.qrlTitle->setCaption(voids ? QStringLiteral("[ VOID 현황 ]") : QStringLiteral("[ 반품 현황 ]"));
    addPeriodLabel(&layout)->setCaption(periodCaption({med_from_sale_date, med_to_sale_date}));
    layout.qrlCondition->setCaption(QString());
    layout.qrlReasonTitle->setCaption(voids ? QStringLiteral("VOID 사유") : QStringLiteral("반품 사유"));
    // The layout has a query of its own, so the screen's query and the rows in the grids are left
    // alone.
    bindConditions(layout.qryQuery, list);
    {
        // The wait cursor covers the query only and is gone before the preview or the printing
        // starts.
        WaitCursor hourglass;
        layout.qryQuery.open();
    }
    const DataGrid* grid = voids ? rgr_Grid : rgr_FGrid;
    // The footers are copied as text, so an amount that came to 0 stays empty on paper as it does
    // in the grid.
    layout.qrlQtyTotal->setCaption(grid->footerText(0, grid->columnIndex(kQuantity)));
    layout.qrlAmtTotal->setCaption(grid->footerText(0, grid->columnIndex(kAmount)));
    layout.printOrPreview(m_toPrinter, this);
}

// ------------------------------------------------------------------ keys and look-ups

bool TfrmJCS100::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // The POS field has no entry among the look-ups, as it has none of its own; the outlet's
    // look-up can fill it.
    return searchFieldKeyPress(field, event, {med_from_sale_date, med_to_sale_date},
                               {{edt_search_upjang_code, [this](int& key) { edt_search_upjang_codeKeyDown(key); }},
                                {edt_search_emp_no, [this](int& key) { edt_search_emp_noKeyDown(key); }}},
                               [this] { focusNextChild(); });
}

// The outlets with POS settings; the POS number the look-up returns goes into the POS field.
void TfrmJCS100::edt_search_upjang_codeKeyDown(int& key) {
    LookUpOutletWithCounter(key, QStringLiteral("8"), edt_search_upjang_code, lbl_search_upjang_name,
                            edt_search_pos_no);
    // The focus goes to the seller, past the POS field, because the look-up has supplied that
    // number.
    FocusEditIfFound(edt_search_emp_no);
}

void TfrmJCS100::bbt_search_upjang_codeClick(QObject*) {
    // The button acts as the F1 key in the field. The handler takes the key by reference, so it
    // needs a variable, and the value is set anew for each click.
    helpKey = kHelpKeyF1;
    edt_search_upjang_codeKeyDown(helpKey);
}

void TfrmJCS100::edt_search_emp_noKeyDown(int& key) {
    // The look-up reads ZA010MS, the table listSql joins for the seller, so a number found here is
    // one the lists can match.
    LookUpCode(key, QStringLiteral("30"), QStringLiteral("EMP_NO"), QStringLiteral("ZA010MS"), QStringLiteral("EMP_NAME"),
               edt_search_emp_no, lbl_search_emp_name);
    FocusEditIfFound(bbtSearch);
}

void TfrmJCS100::bbt_search_emp_noClick(QObject*) {
    helpKey = kHelpKeyF1;
    edt_search_emp_noKeyDown(helpKey);
}

/*
 * Shows ticket sales in three linked panes: a total, the sales per ticket kind, and a detail.
 * bbtSearchClick loads them in that order through the shared qryQuery, and a pane without rows
 * stops the ones after it. Selecting another ticket row, or pressing the detail button, reloads
 * the detail alone. SQL and columns come from TicketSales for a mode or variant chosen from the
 * filled fields, so a load sets the columns and the SQL, then binds, then fills. The found flags
 * decide which later actions may run.
 */
#include "analysis/JCS120.h"
#include "analysis/JCS120_query.h"
#include "framework/session/Session.h"
#include "framework/Guard.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/SearchResult.h"
#include "framework/WaitCursor.h"
#include "framework/data/Database.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "framework/workbook/WorkbookWriter.h"
#include "sales/JZH010.h"
#include "sales/LineListing.h"
#include "sales/SalesDetailArgs.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

KAVO_REGISTER_SCREEN(TfrmJCS120)

namespace {

const QString kNoData = QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오.");

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// A read-only note of the button bar on light yellow.
QLineEdit* barNote(QWidget* parent, const QString& name, const QString& text) {
    auto* note = new QLineEdit(text, parent);
    note->setObjectName(name);
    note->setReadOnly(true);
    note->setFocusPolicy(Qt::NoFocus);
    note->setCursorPosition(0);
    note->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(255, 255, 204); }"));
    return note;
}

const QColor clSkyBlue{166, 202, 240};

// The SQL texts differ in the conditions they contain, depending on mode, variant and filled
// fields. Skipping a name the text lacks lets the same binding calls serve them all; setSql
// therefore has to come first.
void bindIfUsed(SqlQuery& query, const QString& name, const QString& value) {
    if (query.paramNames().contains(name)) query.setParam(name, value);
}

// A pane grid: read-only, whole rows selected in sky blue, titles on the info colour and one
// footer row "합 계:" on money green. Its columns come with each load.
DataGrid* makePaneGrid(QWidget* parent, const QString& name) {
    DataGrid* grid = makeReportGrid(parent, name);
    grid->setSelectionColors(clSkyBlue, Qt::black);
    return grid;
}

// The pane's columns anew, every quantity and amount footer at "0".
void setPaneColumns(DataGrid* grid, const QList<TicketSales::PaneColumn>& columns) {
    using TicketSales::Cell;
    QList<GridColumn> definitions;
    for (const TicketSales::PaneColumn& c : columns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        column.align(c.align);
        // Quantities and amounts share the type Long and differ in the display format alone.
        // sumPaneFooters tells them apart by that format, so a format given to Quantity would turn
        // its totals into amounts. A Code column is hidden but keeps its index, which ticketKindOf
        // relies on.
        switch (c.cell) {
        case Cell::Text: column.bytes(16); break;
        case Cell::LongText: column.bytes(30); break;
        case Cell::Quantity: column.type(GridDataType::Long); break;
        case Cell::Amount: column.type(GridDataType::Long).format(QStringLiteral("#,##0")); break;
        case Cell::Code: column.hide(); break;
        }
        definitions.append(column);
    }
    grid->setColumns(definitions);
    // The list position is used as the grid column index, hidden columns included, so the
    // definitions above must stay one for one with the pane's columns. The "0" stands until a load
    // sums the pane, and remains when the detail finds no rows.
    for (int index = 0; index < columns.size(); ++index) {
        const Cell cell = columns[index].cell;
        if (cell == Cell::Quantity || cell == Cell::Amount) {
            grid->setFooter(0, index, FooterKind::Text);
            grid->setFooterText(0, index, QStringLiteral("0"));
        }
    }
}

void fillPane(DataGrid* grid, SqlQuery& query) {
    query.close();
    query.open();
    grid->clearRows();
    grid->appendRecords(query);
    query.close();
}

// Quantities as plain whole numbers, amounts with thousands separators (a zero total is empty).
void sumPaneFooters(DataGrid* grid) {
    for (int c = 0; c < grid->columnCount(); ++c) {
        // Text and hidden code columns are skipped by their type. Amounts of 1200 and 300 give
        // footerAmount(1500); quantities 2 and 3 give "5", and a quantity total of zero shows "0".
        if (grid->columnDataType(c) != GridDataType::Long) continue;
        qint64 sum = 0;
        for (int r = 0; r < grid->rowCount(); ++r) sum += grid->cellValue(r, c).toLongLong();
        const bool amount = !grid->displayFormat(c).isEmpty();
        grid->setFooterText(0, c, amount ? footerAmount(sum) : QString::number(sum));
    }
}

// The hidden ticket-kind code of a ticket row is its last column.
QString ticketKindOf(const DataGrid* grid, int row) {
    // A row outside the pane gives an empty code, and with an empty code loadDetail leaves out the
    // ticket condition.
    if (row < 0 || row >= grid->rowCount()) return {};
    return grid->cellText(row, grid->columnCount() - 1);
}

}  // namespace

QString TfrmJCS120::GetTicketSearchMode(const QString& outlet, const QString& pos) {
    // A POS number decides alone, with or without an outlet. Outlet "1001" with no POS gives "2",
    // both empty give "1", and POS "01" gives "3".
    if (!pos.isEmpty()) return QStringLiteral("3");
    return outlet.isEmpty() ? QStringLiteral("1") : QStringLiteral("2");
}

QString TfrmJCS120::ChooseTicketDetailVariant(bool pos, bool guestType, bool member) {
    // Two yes/no conditions make four shapes, and the POS picks the first or second group of four,
    // so the result runs from "1" to "8". A POS with just a guest type gives 0 + 1 + 1 = "2"; no
    // POS with guest type and member gives 4 + 3 + 1 = "8". loadDetail tests for "5", no condition
    // at all, so a renumbering has to reach it too.
    const int offset = pos ? 0 : 4;
    const int shape = (guestType ? 1 : 0) + (member ? 2 : 0);
    return QString::number(offset + shape + 1);
}

TfrmJCS120::TfrmJCS120(QWidget* parent) : TfrmZZS010(parent, QStringLiteral("frmJCS120")) {
    setWindowTitle(QStringLiteral("권종별 매출 조회"));
    datesAsTyped = true;  // the dates go to the queries as typed
    buildSearchPanel();
    buildPanes();

    auto* notes = new QWidget(panButtons);
    auto* lines = new QVBoxLayout(notes);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(1);
    lines->addWidget(barNote(notes, QStringLiteral("edtNote1"),
                             QStringLiteral(" * 권종별에 대한 매출 조회 이므로 전체 매출 자료에서 권종구분에 대한 조건이 있는 "
                                            "자료만 조회(전체 매출과는 다릅니다.)       ")));
    lines->addWidget(barNote(notes, QStringLiteral("edtNote2"),
                             QStringLiteral(" * 권종/우대구분/회원구분에 대한 매출 조회는 권종별 매출에서 선택된 권종에 대한 "
                                            "우대구분/회원구분을 조회합니다.                     ")));
    notes->setMinimumWidth(560);
    addBarButtonLeft(notes);
    bbtExcel = makeButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), panButtons);
    addBarButton(bbtExcel);
    bbtPrint->hide();
    bbtPreview->hide();

    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    onClick(bbtDetailSearch, [this] { bbtDetailSearchClick(bbtDetailSearch); });
    onClick(bbtCardSearch, [this] { bbtCardSearchClick(bbtCardSearch); });
    onClick(bbt_search_upjang_code, [this] { bbt_search_upjang_codeClick(bbt_search_upjang_code); });
    onClick(bbt_search_emp_no, [this] { bbt_search_emp_noClick(bbt_search_emp_no); });
    connect(rgr_MGrid, &DataGrid::rowChanged, this, [this](int row) { guard([this, row] { rgr_MGridRowChange(row); }); });
    bbtDetailSearch->installEventFilter(this);
    // With the flags cleared here, rgr_MGridRowChange and bbtDetailSearchClick load nothing until
    // a new search sets them again. The quantity line goes back to its bare caption, since its
    // numbers belong to a search's first day.
    SearchResult::shownBy(this, {bbtExcel, bbtPrint, bbtPreview, bbtCardSearch}, {rgr_SGrid, rgr_MGrid, rgr_DGrid}, [this] {
        m_totalFound = m_ticketFound = m_detailFound = false;
        lbl_qty->setText(QStringLiteral("수량"));
    });
}

void TfrmJCS120::buildSearchPanel() {
    addDateRange(panSearch, QStringLiteral("판 매 일 자"), QStringLiteral("med_from_sale_date"),
                 QStringLiteral("med_to_sale_date"))
        .assignTo(med_from_sale_date, med_to_sale_date);
    addSearchLookup(panSearch, QStringLiteral("영  업  장"), QStringLiteral("edt_search_upjang_code"), 4,
                    QStringLiteral("bbt_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"), true)
        .assignTo(edt_search_upjang_code, bbt_search_upjang_code, lbl_search_upjang_name);
    lbl_search_upjang_name->setFixedWidth(120);

    edt_search_pos_no = makeEdit(panSearch, QStringLiteral("edt_search_pos_no"), 2, true);
    edt_search_pos_no->setFixedWidth(30);
    chkDivOld = new QCheckBox(QStringLiteral("분개조정 전"), panSearch);
    chkDivOld->setObjectName(QStringLiteral("chkDivOld"));
    QHBoxLayout* line = posConditionLine(panSearch, edt_search_pos_no);
    line->addSpacing(12);
    line->addWidget(chkDivOld);
    line->addSpacing(8);
    addSearchCondition(panSearch, line);
}

void TfrmJCS120::buildPanes() {
    auto* columns = new QHBoxLayout(panMain);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(4);

    auto* left = new QWidget(panMain);
    // The left side keeps a fixed width and the total pane a fixed height, so a larger window
    // gives its room to the ticket pane in height and to the detail pane in both directions.
    left->setFixedWidth(441);
    auto* leftPanes = new QVBoxLayout(left);
    leftPanes->setContentsMargins(0, 0, 0, 0);
    leftPanes->setSpacing(2);
    auto* totalPane = new QWidget(left);
    totalPane->setFixedHeight(227);
    auto* total = new QVBoxLayout(totalPane);
    total->setContentsMargins(0, 0, 0, 0);
    total->setSpacing(2);
    total->addWidget(makeTitle(totalPane, QStringLiteral("권종 및 영업장 / POS 별 매출 ")));
    rgr_SGrid = makePaneGrid(totalPane, QStringLiteral("rgr_SGrid"));
    total->addWidget(rgr_SGrid, 1);
    leftPanes->addWidget(totalPane);
    leftPanes->addWidget(makeTitle(left, QStringLiteral("권종별 매출")));
    rgr_MGrid = makePaneGrid(left, QStringLiteral("rgr_MGrid"));
    leftPanes->addWidget(rgr_MGrid, 1);
    columns->addWidget(left);

    auto* right = new QWidget(panMain);
    auto* rightPane = new QVBoxLayout(right);
    rightPane->setContentsMargins(0, 0, 0, 0);
    rightPane->setSpacing(2);
    rightPane->addWidget(buildDetailConditions(right));
    rightPane->addWidget(makeTitle(right, QStringLiteral("권종 / 우대구분 / 회원구분에 대한 권종별 매출 ")));
    rgr_DGrid = makePaneGrid(right, QStringLiteral("rgr_DGrid"));
    rightPane->addWidget(rgr_DGrid, 1);
    columns->addWidget(right, 1);
}

// Two lines over the detail pane: its conditions, then the day's lift quantities and the buttons.
QWidget* TfrmJCS120::buildDetailConditions(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("panDetail"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* lines = new QVBoxLayout(panel);
    lines->setContentsMargins(4, 2, 4, 2);
    lines->setSpacing(2);
    cmb_guest_type = makeCombo(panel, QStringLiteral("cmb_guest_type"), {});
    cmb_guest_type->setFixedWidth(150);
    // This box matters to loadDetail only while POS, guest type and member are all empty; with one
    // of them set, the detail stays with the selected ticket kind.
    chk_MenuAll = new QCheckBox(QStringLiteral("메뉴별 전체"), panel);
    chk_MenuAll->setObjectName(QStringLiteral("chk_MenuAll"));
    edt_search_emp_no = makeEdit(panel, QStringLiteral("edt_search_emp_no"), 10, true);
    edt_search_emp_no->setFixedWidth(80);
    bbt_search_emp_no = makeHelpButton(panel, QStringLiteral("bbt_search_emp_no"));
    lbl_search_emp_name = makeNameLabel(panel, QStringLiteral("lbl_search_emp_name"));
    lbl_search_emp_name->setFixedWidth(100);
    auto* conditions = new QHBoxLayout;
    conditions->setSpacing(4);
    conditions->addWidget(makeCaption(panel, QStringLiteral("우대구분")));
    conditions->addWidget(cmb_guest_type);
    conditions->addWidget(chk_MenuAll);
    conditions->addSpacing(10);
    conditions->addWidget(makeCaption(panel, QStringLiteral("회원구분")));
    conditions->addWidget(edt_search_emp_no);
    conditions->addWidget(bbt_search_emp_no);
    conditions->addWidget(lbl_search_emp_name);
    conditions->addStretch(1);
    lines->addLayout(conditions);

    lbl_qty = new QLabel(QStringLiteral("수량"), panel);
    lbl_qty->setObjectName(QStringLiteral("lbl_qty"));
    lbl_qty->setStyleSheet(QStringLiteral("QLabel { color: maroon; font-weight: bold; }"));
    bbtCardSearch = makeActionButton(panel, QStringLiteral("bbtCardSearch"), QStringLiteral("카드 현황 조회"), 95);
    bbtDetailSearch = makeActionButton(panel, QStringLiteral("bbtDetailSearch"), QStringLiteral("조건 상세 조회"), 95);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(4);
    actions->addWidget(makeCaption(panel, QStringLiteral("실시간분개조정반영수량")));
    actions->addWidget(lbl_qty, 1);
    actions->addWidget(bbtCardSearch);
    actions->addWidget(bbtDetailSearch);
    lines->addLayout(actions);
    return panel;
}

void TfrmJCS120::FormCreate() {
    TfrmZZS010::FormCreate();
    setToday({med_from_sale_date, med_to_sale_date});
    chkDivOld->setChecked(true);
    chk_MenuAll->setChecked(true);
    loadGuestTypes();
    m_totalFound = m_ticketFound = m_detailFound = false;
    m_ticketMode.clear();
    m_ticketKind.clear();
    m_variant.clear();
    bbtCardSearch->setEnabled(false);
    for (QWidget* output : {static_cast<QWidget*>(bbtExcel), static_cast<QWidget*>(bbtPrint), static_cast<QWidget*>(bbtPreview)})
        output->setEnabled(false);
}

// "[전체]", then the guest types as "code - name".
void TfrmJCS120::loadGuestTypes() {
    // "[전체]" takes index 0, so loadDetail reads an index above 0 as a chosen guest type. It cuts
    // the code out of the item text with left(3): an item "A01 - name" yields "A01", so the code
    // must stay in front and three characters long.
    fillChoiceWithAll(cmb_guest_type,
                      QStringLiteral("SELECT DETAIL || ' - ' || COALESCE(DETAIL_NAME, '') AS ITEM FROM ZX010MS"
                                     " WHERE HEAD = 'Z0006' AND DETAIL <> ' ' ORDER BY DETAIL"));
}

// ------------------------------------------------------------------ panes

void TfrmJCS120::bindPeriod(SqlQuery& query) const {
    // The values are read from the fields at the moment of the call, not kept from the last
    // search, so a detail load sees what the fields hold then.
    bindIfUsed(query, QStringLiteral("SALE_DATE_FROM"), dateParam(med_from_sale_date));
    bindIfUsed(query, QStringLiteral("SALE_DATE_TO"), dateParam(med_to_sale_date));
    bindIfUsed(query, QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text());
    bindIfUsed(query, QStringLiteral("POS_NO"), edt_search_pos_no->text());
}

TicketSales::Given TfrmJCS120::given() const {
    // The flags tell TicketSales which conditions are given and must agree with what bindPeriod
    // binds; both read the same two fields. The ticket kind is left for loadDetail to set.
    TicketSales::Given g;
    g.outlet = !edt_search_upjang_code->text().isEmpty();
    g.pos = !edt_search_pos_no->text().isEmpty();
    return g;
}

void TfrmJCS120::clearPanes() {
    for (DataGrid* grid : {rgr_SGrid, rgr_MGrid, rgr_DGrid}) grid->clearRows();
}

bool TfrmJCS120::loadTotal(const QString& mode) {
    const TicketSales::Pane pane = TicketSales::totalPane(mode, chkDivOld->isChecked(), given());
    setPaneColumns(rgr_SGrid, pane.columns);
    qryQuery.setSql(pane.sql);
    bindPeriod(qryQuery);
    fillPane(rgr_SGrid, qryQuery);
    // The footer repeats the amount of the first row.
    const int amount = rgr_SGrid->columnCount() - 1;
    // This replaces the "0" from setPaneColumns; with no rows the footer is emptied instead. The
    // amount has to be the last column for this to hit the right one.
    rgr_SGrid->setFooterText(0, amount, rgr_SGrid->rowCount() > 0 ? rgr_SGrid->shownText(0, amount) : QString());
    return rgr_SGrid->rowCount() > 0;
}

bool TfrmJCS120::loadTicketKinds(const QString& mode) {
    const TicketSales::Pane pane = TicketSales::ticketPane(mode, chkDivOld->isChecked(), given());
    setPaneColumns(rgr_MGrid, pane.columns);
    qryQuery.setSql(pane.sql);
    bindPeriod(qryQuery);
    fillPane(rgr_MGrid, qryQuery);
    return rgr_MGrid->rowCount() > 0;
}

// The variant follows the detail conditions and the POS field as they stand now.
bool TfrmJCS120::loadDetail() {
    const bool pos = !edt_search_pos_no->text().isEmpty();
    const bool guestType = cmb_guest_type->currentIndex() > 0;
    const bool member = !edt_search_emp_no->text().isEmpty();
    m_variant = ChooseTicketDetailVariant(pos, guestType, member);
    // Variant "5" means that neither POS nor guest type nor member was given. With the box ticked
    // it then covers all ticket kinds, so the kind is dropped both from the flags here and from
    // the value bound below; the two must agree.
    const bool everyKind = m_variant == QLatin1String("5") && chk_MenuAll->isChecked();
    TicketSales::Given g = given();
    g.ticketKind = !everyKind && !m_ticketKind.isEmpty();
    const TicketSales::Pane pane = TicketSales::detailPane(m_variant, chkDivOld->isChecked(), g,
                                                           TicketSales::detailSumsOn(qryQuery.database().driver()));
    setPaneColumns(rgr_DGrid, pane.columns);
    qryQuery.setSql(pane.sql);
    bindPeriod(qryQuery);
    bindIfUsed(qryQuery, QStringLiteral("TICKET_KIND"), everyKind ? QString() : m_ticketKind);
    bindIfUsed(qryQuery, QStringLiteral("GUEST_TYPE"), cmb_guest_type->currentText().left(3));
    bindIfUsed(qryQuery, QStringLiteral("ACCEPT_MEMBER_NO"), edt_search_emp_no->text());
    fillPane(rgr_DGrid, qryQuery);
    m_detailFound = rgr_DGrid->rowCount() > 0;
    if (m_detailFound) sumPaneFooters(rgr_DGrid);
    bbtCardSearch->setEnabled(m_detailFound);
    return m_detailFound;
}

void TfrmJCS120::bbtSearchClick(QObject* sender) {
    TfrmZZS010::bbtSearchClick(sender);
    const QString mode = GetTicketSearchMode(edt_search_upjang_code->text(), edt_search_pos_no->text());
    {
        // The inner block ends the hourglass before a message box can open below.
        WaitCursor hourglass;
        clearPanes();
        m_totalFound = loadTotal(mode);
        // A search that stops at an empty total leaves the ticket and detail flags and the card
        // button as they were; an empty ticket pane leaves the detail flag and the card button.
        if (m_totalFound) {
            m_ticketFound = loadTicketKinds(mode);
            m_ticketMode = mode;
            if (m_ticketFound) {
                m_ticketKind = ticketKindOf(rgr_MGrid, 0);
                sumPaneFooters(rgr_MGrid);
                // sumPaneFooters has already filled both footers, and these lines overwrite them,
                // so they have to follow it. A quantity total of 1500 thus changes from "1500" to
                // the amount form.
                if (mode == QLatin1String("3")) {
                    // Per outlet and POS the quantity is totalled as an amount and the VAT is not.
                    const int quantity = rgr_MGrid->columnIndex(QStringLiteral("SALE_QTY"));
                    qint64 sum = 0;
                    for (int r = 0; r < rgr_MGrid->rowCount(); ++r) sum += rgr_MGrid->cellValue(r, quantity).toLongLong();
                    rgr_MGrid->setFooterText(0, quantity, footerAmount(sum));
                    rgr_MGrid->setFooterText(0, rgr_MGrid->columnIndex(QStringLiteral("VAT_AMT")), QStringLiteral("0"));
                }
                loadDetail();
            }
        }
    }
    if (!m_totalFound) ShowInfo(kNoData);
    for (QWidget* output : {static_cast<QWidget*>(bbtExcel), static_cast<QWidget*>(bbtPrint), static_cast<QWidget*>(bbtPreview)})
        output->setEnabled(m_totalFound);
    refreshQuantityLine();
}

void TfrmJCS120::rgr_MGridRowChange(int row) {
    // Loading needs a ticket pane filled by a search, and the row may lie outside it. Without this
    // check m_ticketKind could be emptied and the detail would lose its ticket condition.
    if (!m_ticketFound || row < 0 || row >= rgr_MGrid->rowCount()) return;
    m_ticketKind = ticketKindOf(rgr_MGrid, row);
    WaitCursor hourglass;
    loadDetail();
}

void TfrmJCS120::bbtDetailSearchClick(QObject*) {
    ShowMessageText({});
    if (!m_totalFound || !m_ticketFound) {
        ShowInfo(QStringLiteral("[ 권종 및 영업장 / POS 별 매출 ]\r[ 권종별 매출 ]\r 조회 내역이 없습니다.\r 조회 할 수 없습니다."));
        return;
    }
    // With no current row, -1 becomes 0 and the first ticket row is used. Going through the row
    // change handler takes the conditions as they stand now and sets m_detailFound for the test
    // below.
    rgr_MGridRowChange(qMax(rgr_MGrid->currentRow(), 0));
    if (!m_detailFound)
        ShowInfo(QStringLiteral("우대구분 : ") + cmb_guest_type->currentText() + QStringLiteral("\r회원구분 : ") +
                 edt_search_emp_no->text() + u'/' + lbl_search_emp_name->text() + QStringLiteral("\r에 대한 조회 내역이 없습니다."));
}

// The quantities of the lift and single-ride offices on the first day of the period.
void TfrmJCS120::refreshQuantityLine() {
    // A query of its own is used, apart from the panes' qryQuery. Outlet, POS and the end date are
    // not bound, so the line is the same whatever they hold, and bbtSearchClick refreshes it even
    // when the panes found nothing.
    SqlQuery query;
    query.setSql(TicketSales::quantityLineSql());
    query.setParam(QStringLiteral("SALE_DATE"), dateParam(med_from_sale_date));
    query.open();
    lbl_qty->setText(QStringLiteral("리프트 : ") + query.field(QStringLiteral("LIFT_QTY")).asString() +
                     QStringLiteral(" / 일회권 : ") + query.field(QStringLiteral("ONCE_QTY")).asString() +
                     QStringLiteral(" / 합계 : ") + query.field(QStringLiteral("TOTAL_QTY")).asString());
}

// ------------------------------------------------------------------ card usage

void TfrmJCS120::bbtCardSearchClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtCardSearch);
    const QString member = edt_search_emp_no->text();
    if (member.isEmpty()) {
        ShowInfo(QStringLiteral("카드 현황 조회는 회원구분 조건으로 조회가 가능합니다.\r회원구분 조건을 선택하십시오!"));
        return;
    }
    SqlQuery query;
    // The two flags say whether each date was given, so that an open end of the period can be left
    // out of the SQL; bindPeriod then skips the missing name.
    query.setSql(TicketSales::cardCountSql(!dateParam(med_from_sale_date).isEmpty(), !dateParam(med_to_sale_date).isEmpty(),
                                           given()));
    bindPeriod(query);
    query.setParam(QStringLiteral("ACCEPT_MEMBER_NO"), member);
    query.open();
    if (query.field(QStringLiteral("CNT")).asInt64() == 0) {
        ShowInfo(QStringLiteral("[회원구분 : ") + member + u'/' + lbl_search_emp_name->text() +
                 QStringLiteral("]에 대한 카드 정보가 없습니다."));
        return;
    }
    salesDetailMode = QStringLiteral("50");
    // The arguments travel through shared variables, so they are blanked first to keep values of
    // an earlier opening out of the slots not set here. Their order is fixed by position: period
    // start, period end, outlet, POS, ticket kind, member. Mode and arguments must be in place
    // before the window is created.
    salesDetailCardArgs.fill(QString());
    salesDetailCardArgs[0] = dateParam(med_from_sale_date);
    salesDetailCardArgs[1] = dateParam(med_to_sale_date);
    salesDetailCardArgs[2] = edt_search_upjang_code->text();
    salesDetailCardArgs[3] = edt_search_pos_no->text();
    salesDetailCardArgs[4] = m_ticketKind;
    salesDetailCardArgs[5] = member;
    Modal::execAndFree(new TfrmJZH010);
}

// ------------------------------------------------------------------ Excel

// The ticket pane on the first sheet, the detail pane on the second, each when it holds rows; the
// total is not exported.
void TfrmJCS120::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    WaitCursor hourglass;
    WorkbookWriter book(WorkbookExport::temporaryPath(programId()));
    // bbtExcel is enabled by the total pane alone, so both exported panes may be empty; sheet 1 is
    // requested up front regardless.
    book.sheet(1);
    if (!rgr_MGrid->isEmpty()) book.sheet(1).setTitledRows(gridTitles(*rgr_MGrid), gridRows(*rgr_MGrid));
    if (!rgr_DGrid->isEmpty()) book.sheet(2).setTitledRows(gridTitles(*rgr_DGrid), gridRows(*rgr_DGrid));
    book.save();
    WorkbookExport::open(book.path());
}

// ------------------------------------------------------------------ keys and look-ups

bool TfrmJCS120::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    int key = event->key();
    if (field == edt_search_upjang_code || field == edt_search_emp_no) {
        if (!isHelpKeyPress(event)) return false;
        // The handlers take the key by reference and may change it, so whether it was F1 or Enter
        // is noted beforehand. Other help keys also reach the handler, but are then reported as
        // not handled.
        const bool lookUp = key == Qt::Key_F1 || isEnter(key);
        if (field == edt_search_upjang_code)
            edt_search_upjang_codeKeyDown(key);
        else
            edt_search_emp_noKeyDown(key);
        return lookUp;
    }
    if ((field == med_from_sale_date || field == med_to_sale_date) && isEnter(key)) {
        // Focus moves on only when the date is accepted; Enter is reported as handled either way,
        // so a rejected date keeps the user in the field.
        if (acceptDateField(static_cast<MaskEdit*>(field))) focusNextChild();
        return true;
    }
    if (field == edt_search_pos_no && isEnter(key)) {
        // Enter moves to the search button without starting the search.
        bbtSearch->setFocus();
        return true;
    }
    return false;
}

// F1 and Enter on "조건 상세 조회" look the member number up first; Enter then presses the button.
bool TfrmJCS120::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bbtDetailSearch && event->type() == QEvent::KeyPress) {
        // The key is copied into a local variable because the look-up may change it; swallow is
        // fixed before the call for the same reason. The event itself keeps its key, so Enter
        // still goes on to the button after the look-up.
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F1 || isEnter(key)) {
            const bool swallow = key == Qt::Key_F1;
            guard([this, &key] { edt_search_emp_noKeyDown(key); });
            if (swallow) return true;
        }
    }
    return TfrmZZS010::eventFilter(watched, event);
}

void TfrmJCS120::edt_search_upjang_codeKeyDown(int& key) {
    LookUpOutlet(key, QStringLiteral("0"), edt_search_upjang_code, lbl_search_upjang_name);
    FocusEditIfFound(edt_search_pos_no);
}

void TfrmJCS120::bbt_search_upjang_codeClick(QObject*) {
    // The button acts as F1 typed in the field. The handler needs a variable it can write to,
    // hence helpKey instead of the constant.
    helpKey = kHelpKeyF1;
    edt_search_upjang_codeKeyDown(helpKey);
}

void TfrmJCS120::edt_search_emp_noKeyDown(int& key) {
    // The name label filled here is read again in the messages of bbtDetailSearchClick and
    // bbtCardSearchClick, next to the number.
    LookUpCode(key, QStringLiteral("28"), QStringLiteral("99"), QStringLiteral("BB010MS"),
               QStringLiteral("MEMBER_NAME"), edt_search_emp_no, lbl_search_emp_name);
}

void TfrmJCS120::bbt_search_emp_noClick(QObject*) {
    helpKey = kHelpKeyF1;
    edt_search_emp_noKeyDown(helpKey);
}

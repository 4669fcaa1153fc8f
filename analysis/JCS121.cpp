/*
 * Lists ticket-typed sales at three levels: sums per outlet, sums per ticket kind of the chosen
 * outlet, and that outlet's single lines. A search prepares the outlet statement in qryQuery and
 * passes control to the base form; the current row of the resulting list then supplies the outlet
 * code for the other two, loaded in turn through qryTemp. The three statements share one FROM text
 * and one WHERE text, so they choose lines by the same rules and take the same four parameters.
 * The outlet field's help keys and its button end in the same lookup handler.
 */
#include "analysis/JCS121.h"
#include "framework/session/Session.h"
#include "framework/Guard.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>

TfrmJCS121* frmJCS121 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJCS121, frmJCS121)

namespace {

// The ticket-typed lines of the period, on every POS or the one given; POS 83 and every status
// count. Names are looked up per line: a code without its name row shows an empty name.
const QString kLines = QStringLiteral(
    " FROM IA010MS A LEFT JOIN JA010MS O ON O.UPJANG_CODE = A.UPJANG_CODE"
    " LEFT JOIN ZX010MS K ON K.HEAD = 'I0005' AND K.DETAIL = A.TICKET_KIND");

// Each statement built on this needs all four parameters bound. Both dates are inclusive, so
// giving the same date twice selects that one day. A null outlet or POS switches its own condition
// off and leaves the other in force.
QString linesWhere() {
    return QStringLiteral(" WHERE A.TICKET_KIND IS NOT NULL AND A.SALE_DATE >= :DATE_FROM AND A.SALE_DATE <= :DATE_TO"
                          " AND (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE)"
                          " AND (:POS_NO IS NULL OR A.POS_NO = :POS_NO)");
}

// The name joins run before the sums, so the totals hold only while a name table has a single row
// per code: two JA010MS rows for one outlet would split it into two groups, or double its sums if
// the names were equal.
QString outletsSql() {
    return QStringLiteral("SELECT A.UPJANG_CODE AS UPJANG_CODE, O.UPJANG_NAME AS UPJANG_NAME, SUM(A.SALE_QTY) AS SALE_QTY,"
                          " SUM(A.SALE_AMT) AS SALE_AMT") +
           kLines + linesWhere() + QStringLiteral(" GROUP BY A.UPJANG_CODE, O.UPJANG_NAME ORDER BY A.UPJANG_CODE");
}

// Ordered by ticket kind alone, which suffices because fillOutletLists binds the outlet of one
// row.
QString ticketKindsSql() {
    return QStringLiteral("SELECT A.UPJANG_CODE AS UPJANG_CODE, O.UPJANG_NAME AS UPJANG_NAME, A.TICKET_KIND AS TICKET_KIND,"
                          " K.DETAIL_NAME AS TICKET_NAME, SUM(A.SALE_QTY) AS SALE_QTY, SUM(A.SALE_AMT) AS SALE_AMT,"
                          " SUM(A.NET_AMT) AS NET_AMT, SUM(A.VAT_AMT) AS VAT_AMT") +
           kLines + linesWhere() +
           QStringLiteral(" GROUP BY A.UPJANG_CODE, O.UPJANG_NAME, A.TICKET_KIND, K.DETAIL_NAME ORDER BY A.TICKET_KIND");
}

// Each line with the names of its codes; a code without its name row shows an empty name.
QString saleLinesSql() {
    // The menu names are reduced to one row per outlet and menu code before the join. Joined
    // directly, a menu code with three JB010MS rows would list the same sale line three times.
    return QStringLiteral("SELECT A.UPJANG_CODE AS UPJANG_CODE, O.UPJANG_NAME AS UPJANG_NAME, A.TICKET_KIND AS TICKET_KIND,"
                          " K.DETAIL_NAME AS TICKET_NAME, A.MENU_CODE AS MENU_CODE, M.MENU_NAME AS MENU_NAME,"
                          " A.GUEST_TYPE AS GUEST_TYPE, G.DETAIL_NAME AS GUEST_NAME, A.ACCEPT_MEMBER_NO AS ACCEPT_MEMBER_NO,"
                          " B.MEMBER_NAME AS MEMBER_NAME, A.SALE_QTY AS SALE_QTY, A.SALE_AMT AS SALE_AMT,"
                          " A.NET_AMT AS NET_AMT, A.VAT_AMT AS VAT_AMT") +
           kLines +
           QStringLiteral(" LEFT JOIN (SELECT UPJANG_CODE, MENU_CODE, MAX(MENU_NAME) AS MENU_NAME FROM JB010MS"
                          " GROUP BY UPJANG_CODE, MENU_CODE) M ON M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE"
                          " LEFT JOIN ZX010MS G ON G.HEAD = 'Z0006' AND G.DETAIL = A.GUEST_TYPE"
                          " LEFT JOIN BB010MS B ON B.MEMBER_NO = A.ACCEPT_MEMBER_NO") +
           linesWhere() + QStringLiteral(" ORDER BY A.SALE_DATE, A.POS_NO, A.BILL_NO, A.BILL_SEQ, A.SALE_YN");
}

// The defaults keep the column tables short: {"SALE_QTY", "수량", 64, false, true} is a number that
// is not centred, while a plain text column stops after its width.
struct ListColumn {
    const char* field;
    const char* title;
    int width;
    bool centred = false;
    bool number = false;
};

void addColumns(DataGrid* grid, std::initializer_list<ListColumn> columns) {
    for (const ListColumn& c : columns) {
        // Titles hold Korean text and need the UTF-8 conversion; field names are plain ASCII, so
        // Latin-1 is enough.
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        if (c.centred) column.align(Qt::AlignHCenter);
        // Set after the centring, so right alignment wins if both flags are given. The format
        // shows 1234567 as 1,234,567 and zero as 0.
        if (c.number) column.align(Qt::AlignRight).type(GridDataType::Long).format(QStringLiteral("#,##0"));
        grid->addColumn(column.lock());
    }
}

// Puts a title above the list and makes the new box the list's parent, so the list is destroyed
// with the box. The stretch of 1 gives spare height to the list, not the title.
QWidget* titled(QWidget* parent, const QString& title, QWidget* list) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(makeTitle(box, title));
    list->setParent(box);
    column->addWidget(list, 1);
    return box;
}

}  // namespace

TfrmJCS121::TfrmJCS121(QWidget* parent) : TfrmZZI080(parent, QStringLiteral("frmJCS121")) {
    setWindowTitle(QStringLiteral("frmJCS121"));
    addDateRange(panSearch, QStringLiteral("판 매 일 자"), QStringLiteral("med_from_sale_date"),
                 QStringLiteral("med_to_sale_date"))
        .assignTo(med_from_sale_date, med_to_sale_date);
    addSearchLookup(panSearch, QStringLiteral("영  업  장"), QStringLiteral("edt_search_upjang_code"), 4,
                    QStringLiteral("bbt_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"))
        .assignTo(edt_search_upjang_code, bbt_search_upjang_code, lbl_search_upjang_name);
    edt_search_pos_no = makeEdit(panSearch, QStringLiteral("edt_search_pos_no"), 2);
    edt_search_pos_no->setFixedWidth(30);
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("POS")), edt_search_pos_no,
                                  makeCaption(panSearch, QStringLiteral("호"))});
    // Must precede the rowChanged connection below, because that handler clears and fills the two
    // lists created here.
    buildLists();

    onClick(bbt_search_upjang_code, [this] { bbt_search_upjang_codeClick(bbt_search_upjang_code); });
    connect(rgrGrid, &DataGrid::rowChanged, this, [this](int row) { guard([this, row] { rgrGridRowChange(row); }); });
}

void TfrmJCS121::buildLists() {
    // UPJANG_CODE has to stay the first column: fillOutletLists reads the outlet code from column
    // 0.
    addColumns(rgrGrid, {{"UPJANG_CODE", "업장코드", 54, true}, {"UPJANG_NAME", "영업장명", 110},
                         {"SALE_QTY", "수량", 64, false, true}, {"SALE_AMT", "매출", 81, false, true}});
    rgrGrid->setReadOnly(true);
    rgrTicketKind = makeListGrid(this, QStringLiteral("rgrTicketKind"));
    addColumns(rgrTicketKind, {{"UPJANG_CODE", "업장코드", 54, true}, {"UPJANG_NAME", "영업장명", 110},
                               {"TICKET_KIND", "권종코드", 34}, {"TICKET_NAME", "권종명", 64},
                               {"SALE_QTY", "수량", 64, false, true}, {"SALE_AMT", "매출", 81, false, true},
                               {"NET_AMT", "NET", 64, false, true}, {"VAT_AMT", "VAT", 64, false, true}});
    rgrSaleDetail = makeListGrid(this, QStringLiteral("rgrSaleDetail"));
    addColumns(rgrSaleDetail, {{"UPJANG_CODE", "업장코드", 64, true}, {"UPJANG_NAME", "영업장명", 110},
                               {"TICKET_KIND", "권종코드", 35, true}, {"TICKET_NAME", "권종명", 64},
                               {"MENU_CODE", "메뉴코드", 64, true}, {"MENU_NAME", "메뉴명", 112},
                               {"GUEST_TYPE", "우대코드", 38, true}, {"GUEST_NAME", "우대코드명", 90},
                               {"ACCEPT_MEMBER_NO", "할인번호", 74, true}, {"MEMBER_NAME", "할인번호명", 84},
                               {"SALE_QTY", "수량", 40, false, true}, {"SALE_AMT", "매출", 81, false, true},
                               {"NET_AMT", "NET", 64, false, true}, {"VAT_AMT", "VAT", 64, false, true}});

    // Outlets over ticket kinds on the left, the single lines on the right.
    auto* mainLayout = static_cast<QBoxLayout*>(panMain->layout());
    // Panel1 is taken out of the main layout before titled() gives it a new parent. Removing it
    // from the layout does not delete it.
    mainLayout->removeWidget(Panel1);
    auto* splitter = new QSplitter(Qt::Horizontal, panMain);
    auto* left = new QWidget(splitter);
    auto* leftLists = new QVBoxLayout(left);
    leftLists->setContentsMargins(0, 0, 0, 0);
    leftLists->addWidget(titled(left, QStringLiteral("권종 및 영업장 / POS 별 매출 "), Panel1), 1);
    leftLists->addWidget(titled(left, QStringLiteral("권종별 매출"), rgrTicketKind), 1);
    splitter->addWidget(left);
    splitter->addWidget(titled(splitter, QStringLiteral("권종별 세부판매 리스트"), rgrSaleDetail));
    mainLayout->addWidget(splitter, 1);
}

void TfrmJCS121::FormCreate() {
    TfrmZZI080::FormCreate();
    // Both ends start at today, so a search with untouched dates covers one day.
    setToday({med_from_sale_date, med_to_sale_date});
}

void TfrmJCS121::bbtSearchClick(QObject* sender) {
    qryQuery.close();
    qryQuery.setSql(outletsSql());
    qryQuery.setParam(QStringLiteral("DATE_FROM"), dateParam(med_from_sale_date));
    qryQuery.setParam(QStringLiteral("DATE_TO"), dateParam(med_to_sale_date));
    qryQuery.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text());
    qryQuery.setParam(QStringLiteral("POS_NO"), edt_search_pos_no->text());
    TfrmZZI080::bbtSearchClick(sender);
    // Called directly so that the lower lists do not depend on the load emitting rowChanged. If it
    // does emit, they are simply loaded again, since each fill clears them first.
    fillOutletLists(rgrGrid->currentRow());
}

void TfrmJCS121::rgrGridRowChange(int row) { fillOutletLists(row); }

// The ticket kinds and the lines of the outlet of the row, with the dates and the POS as the
// search fields hold them.
void TfrmJCS121::fillOutletLists(int row) {
    // Cleared before the range check, so a row of -1 or one past the end leaves both lists empty
    // instead of showing the previous outlet.
    rgrTicketKind->clearRows();
    rgrSaleDetail->clearRows();
    if (row < 0 || row >= rgrGrid->rowCount()) return;
    const QString outlet = rgrGrid->cellText(row, 0);
    const std::pair<DataGrid*, QString> lists[] = {{rgrTicketKind, ticketKindsSql()}, {rgrSaleDetail, saleLinesSql()}};
    for (const auto& [list, sql] : lists) {
        qryTemp.close();
        qryTemp.setSql(sql);
        qryTemp.setParam(QStringLiteral("DATE_FROM"), dateParam(med_from_sale_date));
        qryTemp.setParam(QStringLiteral("DATE_TO"), dateParam(med_to_sale_date));
        // The outlet comes from the row, not the search field, so these lists stay limited to one
        // outlet even when the search covered several.
        qryTemp.setParam(QStringLiteral("UPJANG_CODE"), outlet);
        qryTemp.setParam(QStringLiteral("POS_NO"), edt_search_pos_no->text());
        qryTemp.open();
        list->appendRecords(qryTemp);
        // Both passes use the same query object, so it is closed before the next statement is set.
        qryTemp.close();
    }
}

void TfrmJCS121::bbtCancelClick(QObject* sender) {
    TfrmZZI080::bbtCancelClick(sender);
    // These two lists are created by this class, so they are cleared here in addition to the
    // base's own cancel handling.
    rgrTicketKind->clearRows();
    rgrSaleDetail->clearRows();
}

bool TfrmJCS121::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    if (field != edt_search_upjang_code) return TfrmZZI080::editFieldKeyPress(field, event);
    if (!isHelpKeyPress(event)) return false;
    int key = event->key();
    // Decided before the handler runs, because key is passed by reference and may come back
    // changed. F1, Return and Enter report the press as handled; another key that isHelpKeyPress
    // accepts still reaches the handler, but false is returned.
    const bool lookUp = key == Qt::Key_F1 || key == Qt::Key_Return || key == Qt::Key_Enter;
    edt_search_upjang_codeKeyDown(key);
    return lookUp;
}

void TfrmJCS121::edt_search_upjang_codeKeyDown(int& key) {
    LookUpOutlet(key, QStringLiteral("0"), edt_search_upjang_code, lbl_search_upjang_name);
    // Receives only the target field, not the lookup's result, so it must directly follow the
    // lookup it depends on.
    FocusEditIfFound(edt_search_pos_no);
}

void TfrmJCS121::bbt_search_upjang_codeClick(QObject*) {
    // The handler takes a non-const reference, so the constant goes through helpKey, which is set
    // again on each click in case the handler changed it.
    helpKey = kHelpKeyF1;
    edt_search_upjang_codeKeyDown(helpKey);
}

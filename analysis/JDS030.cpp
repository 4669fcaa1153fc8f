/*
 * Lists the package sales of one day and, beside them, the lines behind the current package row. A
 * search stores its date and member number, runs the package query through the base class and
 * loads the lines of the current row; moving to another row loads them again through the grid's
 * rowChanged signal. Both queries use the stored values, so the two lists stay in step even if the
 * search fields are edited afterwards. The key handling sends the member and outlet fields to
 * their look-ups and leaves other fields to the base class.
 */
#include "analysis/JDS030.h"
#include "framework/session/Session.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

TfrmJDS030* frmJDS030 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJDS030, frmJDS030)

namespace {

// The package sales of the day: one row per package outlet and menu, POS and bill, each with the
// amount of all its lines. Every condition left empty applies none; the POS compares as typed.
QString packagesSql() {
    // The member condition filters lines before they are summed, so with a number given the amount
    // covers that member's lines alone. Three lines of 10,000, 5,000 and 3,000 on one bill of a
    // package give one row of 18,000; if just the first carries the number searched for, the row
    // shows 10,000. The menu name comes from a subquery instead of a join, so several menu records
    // cannot multiply the sum.
    return QStringLiteral(
               "SELECT A.SERIES_TICKET_CODE AS PKG_UPJANG_CODE, A.SERIES_TICKET_NAME AS PKG_MENU_CODE,"
               " MAX(V.UPJANG_NAME) AS UPJANG_NAME,"
               " (SELECT MAX(M.MENU_NAME) FROM JB010MS M WHERE M.UPJANG_CODE = A.SERIES_TICKET_CODE"
               " AND M.MENU_CODE = A.SERIES_TICKET_NAME) AS MENU_NAME,"
               " A.POS_NO AS POS_NO, A.BILL_NO AS BILL_NO, SUM(A.SALE_AMT) AS SALE_AMT"
               " FROM IA010MS A LEFT JOIN JA010MS V ON V.UPJANG_CODE = A.SERIES_TICKET_CODE"
               " WHERE A.SALE_DATE = :SALE_DATE AND LENGTH(A.SERIES_TICKET_CODE) = 4"
               " AND (:PKG_UPJANG_CODE IS NULL OR A.SERIES_TICKET_CODE = :PKG_UPJANG_CODE)"
               " AND (:MEMBER_NO IS NULL OR A.ACCEPT_MEMBER_NO = :MEMBER_NO)"
               " AND (:POS_NO IS NULL OR A.POS_NO = :POS_NO)"
               " GROUP BY A.SERIES_TICKET_CODE, A.SERIES_TICKET_NAME, A.POS_NO, A.BILL_NO ORDER BY A.POS_NO, A.BILL_NO");
}

// The lines of one package sale per outlet, menu and preferential number.
const QString kDetailSql = QStringLiteral(
    "SELECT A.UPJANG_CODE AS UPJANG_CODE, MAX(V.UPJANG_NAME) AS UPJANG_NAME, A.POS_NO AS POS_NO, A.BILL_NO AS BILL_NO,"
    " (SELECT MAX(M.MENU_NAME) FROM JB010MS M WHERE M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE) AS MENU_NAME,"
    " A.ACCEPT_MEMBER_NO AS ACCEPT_MEMBER_NO,"
    " (SELECT MAX(B.MEMBER_NAME) FROM BB010MS B WHERE B.MEMBER_NO = A.ACCEPT_MEMBER_NO) AS MEMBER_NAME,"
    " SUM(A.SALE_QTY) AS SALE_QTY, SUM(A.SALE_AMT) AS SALE_AMT"
    " FROM IA010MS A LEFT JOIN JA010MS V ON V.UPJANG_CODE = A.UPJANG_CODE"
    " WHERE A.SALE_DATE = :SALE_DATE AND LENGTH(A.SERIES_TICKET_CODE) = 4 AND A.SERIES_TICKET_CODE = :PKG_UPJANG_CODE"
    " AND A.SERIES_TICKET_NAME = :PKG_MENU_CODE AND A.POS_NO = :POS_NO AND A.BILL_NO = :BILL_NO"
    " AND (:MEMBER_NO IS NULL OR A.ACCEPT_MEMBER_NO = :MEMBER_NO)"
    " GROUP BY A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.MENU_CODE, A.ACCEPT_MEMBER_NO"
    " ORDER BY A.UPJANG_CODE, A.MENU_CODE, COALESCE(A.ACCEPT_MEMBER_NO, '')");

// The two flags stand side by side and are filled by position: visible first, then number.
// Swapping them in a column list still compiles.
struct Column {
    const char* field;
    const char* title;
    int width;
    bool visible;
    bool number;
};

// Shared by both grids. Titles are UTF-8 literals and need fromUtf8, while field names are plain
// ASCII and must match the column names of the query.
void addColumns(DataGrid* grid, std::initializer_list<Column> columns) {
    for (const Column& c : columns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        column.bytes(0).lock();
        if (c.number) column.type(GridDataType::Long).format(QStringLiteral("#,##0")).align(Qt::AlignRight);
        // Hiding affects the display; the cell text can still be read, which loadDetail depends on
        // for the package codes.
        if (!c.visible) column.hide();
        grid->addColumn(column);
    }
}

// Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

TfrmJDS030::TfrmJDS030(QWidget* parent) : TfrmZZI090(parent, QStringLiteral("frmJDS030")) {
    setWindowTitle(QStringLiteral("패키지 티켓 매출 조회"));
    for (QWidget* hidden : {static_cast<QWidget*>(bbtSave), static_cast<QWidget*>(bbtAdd), static_cast<QWidget*>(bbtDelete)})
        hidden->hide();
    // The widgets must exist before the connections below use them.
    buildSearchPanel();
    buildGrids();

    qryQuery.setSql(packagesSql());
    qryDetail.setSql(kDetailSql);
    ownQuery(&qryDetail);

    onClick(bbt_help_member_no, [this] { bbt_help_member_noClick(bbt_help_member_no); });
    onClick(bbt_help_search_upjang_code, [this] { bbt_help_search_upjang_codeClick(bbt_help_search_upjang_code); });
    // Loads the lines again whenever the current package changes, by mouse or by keyboard.
    connect(rgrGrid, &DataGrid::rowChanged, this, [this] { guard([this] { rgrGridRowChange(); }); });
}

void TfrmJDS030::buildSearchPanel() {
    med_sale_date = new MaskEdit(QStringLiteral("!9999/99/99;1; "), panSearch);
    med_sale_date->setObjectName(QStringLiteral("med_sale_date"));
    med_sale_date->setFixedWidth(84);
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("판매일자")), med_sale_date});

    addSearchLookup(panSearch, QStringLiteral("우대번호"), QStringLiteral("edt_member_no"), 10,
                    QStringLiteral("bbt_help_member_no"), QStringLiteral("lbl_member_name"))
        .assignTo(edt_member_no, bbt_help_member_no, lbl_member_name);

    addSearchLookup(panSearch, QStringLiteral("PKG영업장"), QStringLiteral("edt_search_upjang_code"), 4,
                    QStringLiteral("bbt_help_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"), true)
        .assignTo(edt_search_upjang_code, bbt_help_search_upjang_code, lbl_search_upjang_name);

    edt_search_pos_no = makeEdit(panSearch, QStringLiteral("edt_search_pos_no"), 2, true);
    edt_search_pos_no->setFixedWidth(34);
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("POS")), edt_search_pos_no});
}

// The package list on the left (the base's grid panel), the lines of the current package right.
void TfrmJDS030::buildGrids() {
    auto* body = new QFrame(panMain);
    body->setObjectName(QStringLiteral("panBody"));
    // Takes the base class's grid panel into the new row and returns that row's layout. The detail
    // grid is added to it later with the same stretch of 1, so the two share the width evenly.
    QHBoxLayout* columns = putGridPanelInRow(body, 1);

    // The two hidden codes are part of the key of a package row: loadDetail reads them back by
    // these names to find its lines.
    addColumns(rgrGrid, {{"PKG_UPJANG_CODE", "영업장코드", 60, false, false},
                         {"PKG_MENU_CODE", "메뉴코드", 80, false, false},
                         {"UPJANG_NAME", "영업장", 110, true, false},
                         {"MENU_NAME", "메뉴", 150, true, false},
                         {"POS_NO", "POS번호", 55, true, false},
                         {"BILL_NO", "BILL", 55, true, false},
                         {"SALE_AMT", "판매금액", 90, true, true}});
    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);

    rgrDetail = makeListGrid(body, QStringLiteral("rgrDetail"));
    addColumns(rgrDetail, {{"UPJANG_CODE", "업장코드", 60, false, false},
                           {"UPJANG_NAME", "영업장명", 110, true, false},
                           {"POS_NO", "POS번호", 55, false, false},
                           {"BILL_NO", "BILL_NO", 55, false, false},
                           {"MENU_NAME", "메뉴명", 150, true, false},
                           {"ACCEPT_MEMBER_NO", "우대번호", 85, true, false},
                           {"MEMBER_NAME", "우대명", 100, true, false},
                           {"SALE_QTY", "수량", 50, true, true},
                           {"SALE_AMT", "판매금액", 90, true, true}});
    columns->addWidget(rgrDetail, 1);
}

// ------------------------------------------------------------------ showing

void TfrmJDS030::showEvent(QShowEvent* event) {
    TfrmZZI090::showEvent(event);
    // Showing the screen from the program resets the date; a show event from the window system,
    // such as restoring a minimised window, leaves the entered date alone.
    if (!event->spontaneous()) guard([this] { FormShow(); });
}

// Today's date each time the screen is shown.
void TfrmJDS030::FormShow() { med_sale_date->setText(DashDate(TodayYmd())); }

// ------------------------------------------------------------------ look-ups

bool TfrmJDS030::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // Kept as a separate copy because the look-up receives its key by reference and may change it,
    // while the decisions below need the key that was pressed.
    const int key = event->key();
    if ((field == edt_member_no || field == edt_search_upjang_code) && isHelpKeyPress(event)) {
        int handed = key;
        if (field == edt_member_no) edt_member_noKeyDown(handed);
        else edt_search_upjang_codeKeyDown(handed);
        // Returning true reports the key as handled. F1 ends here whether or not a code was
        // chosen.
        if (key == Qt::Key_F1) return true;
        // Enter moves to the next field once the look-up has found the code. With an unknown code
        // helpFound is false, so the focus stays for a correction, and the key still counts as
        // handled.
        if (isEnter(key)) {
            if (helpFound) focusNextChild();
            return true;
        }
        // Other keys that isHelpKeyPress accepts have gone through the look-up too, but are
        // reported as not handled.
        return false;
    }
    return TfrmZZI090::editFieldKeyPress(field, event);
}

// Fills the name label from BB010MS, the same table the detail query takes its member names from.
void TfrmJDS030::edt_member_noKeyDown(int& key) {
    LookUpCode(key, QStringLiteral("49"), QString(), QStringLiteral("BB010MS"), QStringLiteral("MEMBER_NAME"),
               edt_member_no, lbl_member_name);
}

void TfrmJDS030::bbt_help_member_noClick(QObject*) {
    // The button acts like F1 pressed in the field. The key is put in a member variable because
    // the look-up takes it by reference and a constant cannot be passed.
    helpKey = kHelpKeyF1;
    edt_member_noKeyDown(helpKey);
}

// One place for both ways into the outlet look-up; the variant selects which outlets are offered.
void TfrmJDS030::outletLookup(int& key, const QString& variant) {
    LookUpOutlet(key, variant, edt_search_upjang_code, lbl_search_upjang_name);
}

// Typed codes are checked among the outlets with POS menu groups; the window of the button
// lists the outlets with POS.
void TfrmJDS030::edt_search_upjang_codeKeyDown(int& key) { outletLookup(key, QStringLiteral("2")); }

void TfrmJDS030::bbt_help_search_upjang_codeClick(QObject*) {
    helpKey = kHelpKeyF1;
    // Calls outletLookup directly, as going through edt_search_upjang_codeKeyDown would use the
    // variant for typed codes.
    outletLookup(helpKey, QStringLiteral("9"));
}

// ------------------------------------------------------------------ search

void TfrmJDS030::bbtSearchClick(QObject* sender) {
    // Stored before the base search runs, since filling the grid can change the current row and so
    // call loadDetail, which reads both members.
    m_saleDate = dateParam(med_sale_date);
    m_memberNo = edt_member_no->text();
    qryQuery.setParam(QStringLiteral("SALE_DATE"), m_saleDate);
    qryQuery.setParam(QStringLiteral("PKG_UPJANG_CODE"), edt_search_upjang_code->text());
    qryQuery.setParam(QStringLiteral("POS_NO"), edt_search_pos_no->text());
    qryQuery.setParam(QStringLiteral("MEMBER_NO"), m_memberNo);
    TfrmZZI090::bbtSearchClick(sender);
    if (rgrGrid->rowCount() == 0) return;
    // Without a current row loadDetail would return at once, so the first row is chosen.
    if (rgrGrid->currentRow() < 0) rgrGrid->setCurrentRow(0);
    // Called explicitly because rowChanged need not fire when the grid already stands on the right
    // row.
    loadDetail();
}

void TfrmJDS030::bbtCancelClick(QObject* sender) {
    TfrmZZI090::bbtCancelClick(sender);
    // The detail grid belongs to this class, so it is emptied here, after the base class has dealt
    // with its own list.
    rgrDetail->clearRows();
}

void TfrmJDS030::rgrGridRowChange() { loadDetail(); }

// The lines of the current package row, under the number of the search when one was given.
void TfrmJDS030::loadDetail() {
    const int row = rgrGrid->currentRow();
    // The row signal can arrive while the list is empty or has no current row; there is no package
    // to look up then.
    if (rgrGrid->rowCount() == 0 || row < 0) return;
    WaitCursor hourglass;
    qryDetail.close();
    qryDetail.setParam(QStringLiteral("SALE_DATE"), m_saleDate);
    // Package outlet, package menu, POS and bill are the columns the package query groups by, so
    // together with the date they pick exactly the lines summed in the current row.
    qryDetail.setParam(QStringLiteral("PKG_UPJANG_CODE"), rgrGrid->cellText(row, QStringLiteral("PKG_UPJANG_CODE")));
    qryDetail.setParam(QStringLiteral("PKG_MENU_CODE"), rgrGrid->cellText(row, QStringLiteral("PKG_MENU_CODE")));
    qryDetail.setParam(QStringLiteral("POS_NO"), rgrGrid->cellText(row, QStringLiteral("POS_NO")));
    qryDetail.setParam(QStringLiteral("BILL_NO"), rgrGrid->cellText(row, QStringLiteral("BILL_NO")));
    // The number stored by the search, not the present text of the field; otherwise the lines
    // might no longer add up to the amount of the package row.
    qryDetail.setParam(QStringLiteral("MEMBER_NO"), m_memberNo);
    qryDetail.open();
    // Cleared after the query has opened, so the previous lines stay visible while the new ones
    // are being read.
    rgrDetail->clearRows();
    rgrDetail->appendRecords(qryDetail);
    qryDetail.close();
}

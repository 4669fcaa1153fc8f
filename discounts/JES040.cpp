/*
 * Lists the discount rates of JC010MS by up to four conditions and exports the list to a workbook;
 * it changes no data. The constructor sets the statement once, and each search only binds the
 * conditions and reopens cdsQuery. The export and row buttons start disabled and follow the
 * outcome of the last search, so they are usable only while there are rows to work on.
 */
#include "discounts/JES040.h"
#include "discounts/ListRecords.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/SearchResult.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/workbook/WorkbookExport.h"
#include "sales/LineListing.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

KAVO_REGISTER_SCREEN(TfrmJES040)

namespace {

// The rates of every outlet (this list is not limited to the user's outlet types).
const QString kListSql =
    u"SELECT A.UPJANG_CODE, (SELECT B.UPJANG_NAME FROM JA010MS B WHERE B.UPJANG_CODE = A.UPJANG_CODE) AS UPJANG_NAME,"
    " A.GUEST_TYPE,"
    " (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0006' AND Z.DETAIL = A.GUEST_TYPE) AS GUEST_TYPE_NAME,"
    " A.MENU_ITEM1,"
    " (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0014' AND Z.DETAIL = A.MENU_ITEM1) AS MENU_ITEM1_NAME,"
    " A.MENU_ITEM2,"
    " (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0010' AND Z.DETAIL = A.MENU_ITEM2) AS MENU_ITEM2_NAME,"
    " A.DC_RATE, A.ONCE_USE_QTY, A.DAILY_USE_QTY, A.YEARLY_USE_QTY"
    " FROM JC010MS A"
    " WHERE (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE)"
    " AND (:GUEST_TYPE IS NULL OR A.GUEST_TYPE = :GUEST_TYPE)"
    " AND (:MENU_ITEM1 IS NULL OR A.MENU_ITEM1 = :MENU_ITEM1)"
    " AND (:MENU_ITEM2 IS NULL OR A.MENU_ITEM2 = :MENU_ITEM2)"
    " ORDER BY A.UPJANG_CODE, A.GUEST_TYPE, A.MENU_ITEM1, A.MENU_ITEM2"_s;

}  // namespace

TfrmJES040::TfrmJES040(QWidget* parent) : TfrmZZS020(parent, u"frmJES040"_s) {
    setWindowTitle(u"우대 구분별 할인율 조회/출력"_s);
    bbtPrint->hide();
    bbtPreview->hide();

    // The order of these four calls is the order in which the conditions are added to the search
    // panel.
    const LookupField guest = addSearchLookup(panSearch, u"우대구분"_s, u"edt_guest_type"_s, 3,
                                              u"bbt_help_guest_type"_s, u"lbl_guest_type_name"_s, true);
    const LookupField outlet = addSearchLookup(panSearch, u"영 업 장"_s, u"edt_upjang_code"_s, 4,
                                               u"bbt_help_upjang_code"_s, u"lbl_upjang_name"_s, true);
    const LookupField season = addSearchLookup(panSearch, u"시즌구분"_s, u"edt_menu_item1"_s, 5,
                                               u"bbt_help_menu_item1"_s, u"lbl_menu_item1_name"_s, true);
    const LookupField holiday = addSearchLookup(panSearch, u"휴일구분"_s, u"edt_menu_item2"_s, 5,
                                                u"bbt_help_menu_item2"_s, u"lbl_menu_item2_name"_s, true);
    guest.assignTo(edt_guest_type, bbt_help_guest_type, lbl_guest_type_name);
    outlet.assignTo(edt_upjang_code, bbt_help_upjang_code, lbl_upjang_name);
    season.assignTo(edt_menu_item1, bbt_help_menu_item1, lbl_menu_item1_name);
    holiday.assignTo(edt_menu_item2, bbt_help_menu_item2, lbl_menu_item2_name);
    // The arguments are told apart by position alone. All four have the same type, so the compiler
    // would not notice two of them being swapped.
    m_codes.addPolicyKeys(guest, outlet, season, holiday, bbtSearch);

    struct Col {
        const char* field;
        const char* title;
        int width;
    };
    static const Col columns[] = {
        {"UPJANG_CODE", "영업장코드", 0},    {"UPJANG_NAME", "영 업 장", 150},   {"GUEST_TYPE_NAME", "우대구분", 120},
        {"MENU_ITEM1_NAME", "시즌구분", 90}, {"MENU_ITEM2_NAME", "휴일구분", 90}, {"DC_RATE", "할인율", 60},
        {"ONCE_USE_QTY", "일회 횟수", 70},   {"DAILY_USE_QTY", "일 횟수", 70},   {"YEARLY_USE_QTY", "년 횟수", 70},
    };
    // The width doubles as a marker for the kind of column: 0 hides it, and 60 or 70 aligns it to
    // the right as a number. A new numeric column needs one of these widths or a change to the
    // test, and a text column given one of them would be aligned right too.
    for (const Col& c : columns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        if (c.width == 0) column.hide();
        if (c.width == 60 || c.width == 70) column.align(Qt::AlignRight);
        rgrGrid->addColumn(column);
    }
    rgrGrid->setFooterRowCount(1);
    rgrGrid->setFooterTitle(0, u"건 수:"_s);
    // Column 0 is the hidden outlet code, so the row count goes under column 1, the first one that
    // can be seen.
    rgrGrid->setFooter(0, 1, FooterKind::Count, u"#,##0"_s);
    qryQuery.setSql(kListSql);
    for (QWidget* w : {static_cast<QWidget*>(bbtExcel), static_cast<QWidget*>(sbtFirst), static_cast<QWidget*>(sbtPrior),
                       static_cast<QWidget*>(sbtNext), static_cast<QWidget*>(sbtLast)})
        w->setEnabled(false);
    SearchResult::shownBy(this, {bbtExcel, sbtFirst, sbtPrior, sbtNext, sbtLast});
}

void TfrmJES040::bbtSearchClick(QObject* sender) {
    TfrmZZS020::bbtSearchClick(sender);
    cdsQuery.close();
    // The statement ignores each condition whose parameter is NULL. All four are set at each
    // search, so no value from the previous one stays in force.
    qryQuery.setParam(u"GUEST_TYPE"_s, textOf(edt_guest_type));
    qryQuery.setParam(u"UPJANG_CODE"_s, textOf(edt_upjang_code));
    qryQuery.setParam(u"MENU_ITEM1"_s, textOf(edt_menu_item1));
    qryQuery.setParam(u"MENU_ITEM2"_s, textOf(edt_menu_item2));
    openListRecords(cdsQuery);
    // The outcome is kept in a variable because cdsQuery is closed below when it is empty, while
    // the buttons still need the answer after that.
    const bool found = !cdsQuery.isEmpty();
    if (!found) {
        cdsQuery.close();
        ShowInfo(u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s);
    }
    // This runs for both outcomes, so an empty search after a successful one switches the buttons
    // off again.
    for (QWidget* w : {static_cast<QWidget*>(bbtExcel), static_cast<QWidget*>(sbtFirst), static_cast<QWidget*>(sbtPrior),
                       static_cast<QWidget*>(sbtNext), static_cast<QWidget*>(sbtLast)})
        w->setEnabled(found);
}

// The list as the grid shows it, hidden outlet codes included, into a new workbook.
void TfrmJES040::bbtExcelClick(QObject*) {
    ShowMessageText({});
    // The button itself is checked, because its enabled state records whether the last search
    // found rows.
    requireUsable(bbtExcel);
    WaitCursor hourglass;
    // Titles and rows are both read from the grid, so a column added to the table in the
    // constructor reaches the workbook without a change here.
    WorkbookExport::exportTitledRows(programId(), gridTitles(*rgrGrid), gridRows(*rgrGrid));
}

bool TfrmJES040::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // The code fields see the key first. The base class gets it only when they return false, so a
    // key they have used is not handled twice.
    return m_codes.keyPress(field, event) || TfrmZZS020::editFieldKeyPress(field, event);
}

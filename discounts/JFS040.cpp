/*
 * Lists sales booked to event numbers beginning with 41 at outlets whose code begins with 5, one
 * row per date, event, outlet, menu and discount rate. The search binds the two date fields to the
 * query and leaves running it to the base class. The grid is read-only and the editing buttons are
 * hidden, so the screen offers searching and an export of the grid.
 */
#include "discounts/JFS040.h"
#include "framework/session/Session.h"
#include "discounts/GridExport.h"
#include "discounts/ListColumns.h"
#include "framework/Clock.h"
#include "framework/Helpers.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QPushButton>

using namespace Qt::StringLiterals;

TfrmJFS040* frmJFS040 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJFS040, frmJFS040)

namespace {

// A group whose quantities net to nothing (a sale and its return) has no unit price.
QString groupSalesSql() {
    // Menu name and contracted count are subqueries because joining their tables could multiply
    // the sale lines: 2 lines against 3 contract rows would sum 6. The contracted count ignores
    // the discount rate, so rows differing in DC_RATE alone repeat the same figure and must not be
    // added up. The unit price is an integer division, so 100000 over 3 gives 33333. An outlet
    // without a master row drops its sales, while a missing event leaves the name null.
    return u"SELECT A.SALE_DATE, A.ACCEPT_MEMBER_NO AS EVENT_NO, E.EVENT_NAME, A.UPJANG_CODE, U.UPJANG_NAME, A.MENU_CODE,"
           " (SELECT MAX(M.MENU_NAME) FROM JB010MS M WHERE M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE)"
           " AS MENU_NAME, A.DC_RATE, SUM(COALESCE(A.SALE_QTY, 0)) AS SALE_QTY,"
           " CASE WHEN SUM(COALESCE(A.SALE_QTY, 0)) = 0 THEN NULL"
           " ELSE CAST(SUM(COALESCE(A.SALE_AMT, 0)) AS BIGINT) / CAST(SUM(COALESCE(A.SALE_QTY, 0)) AS BIGINT) END"
           " AS UNIT_AMT, SUM(COALESCE(A.SALE_AMT, 0)) AS SALE_AMT,"
           " (SELECT COALESCE(SUM(F.PERSON_CNT), 0) FROM FA013MS F WHERE F.EVENT_NO = A.ACCEPT_MEMBER_NO"
           " AND F.START_DATE = A.SALE_DATE AND F.UPJANG_CODE = A.UPJANG_CODE AND F.MENU_CODE = A.MENU_CODE)"
           " AS PERSON_CNT"
           " FROM IA010MS A"
           " JOIN JA010MS U ON U.UPJANG_CODE = A.UPJANG_CODE"
           " LEFT JOIN FA010MS E ON E.EVENT_NO = A.ACCEPT_MEMBER_NO"
           " WHERE A.SALE_DATE >= :SALE_DATE_FROM AND A.SALE_DATE <= :SALE_DATE_TO"
           " AND A.UPJANG_CODE LIKE '5%' AND A.ACCEPT_MEMBER_NO LIKE '41%'"
           " GROUP BY A.SALE_DATE, A.ACCEPT_MEMBER_NO, E.EVENT_NAME, A.UPJANG_CODE, U.UPJANG_NAME, A.MENU_CODE, A.DC_RATE"
           " ORDER BY A.SALE_DATE, A.ACCEPT_MEMBER_NO, A.UPJANG_CODE, A.MENU_CODE, A.DC_RATE"_s;
}

}  // namespace

TfrmJFS040::TfrmJFS040(QWidget* parent) : TfrmZZI080(parent, u"frmJFS040"_s) {
    setWindowTitle(u"단체 스키 매출 조회"_s);
    for (QWidget* hidden : {static_cast<QWidget*>(bbtSave), static_cast<QWidget*>(bbtAdd), static_cast<QWidget*>(bbtDelete)})
        hidden->hide();
    const DateRange dates = addDateRange(panSearch, u"판 매 일 자"_s, u"med_from_sale_date"_s, u"med_to_sale_date"_s);
    med_from_sale_date = dates.from;
    med_to_sale_date = dates.to;
    setToday(dates);
    bbtExcel = makeButton(u"bbtExcel"_s, u"Excel"_s, panButtons);
    addBarButton(bbtExcel);

    addListColumns(rgrGrid,
                   {{"SALE_DATE", "판매일자", 75, false},  {"EVENT_NO", "연회번호", 85, false},  {"EVENT_NAME", "연회명", 150, false},
                    {"UPJANG_CODE", "업장코드", 60, false}, {"UPJANG_NAME", "업장명", 110, false}, {"MENU_CODE", "메뉴코드", 90, false},
                    {"MENU_NAME", "메뉴명", 150, false},   {"DC_RATE", "DC율", 45, true},        {"SALE_QTY", "판매수량", 65, true},
                    {"UNIT_AMT", "판매단가", 80, true},    {"SALE_AMT", "판매금액", 90, true},   {"PERSON_CNT", "계약수량", 65, true}});
    rgrGrid->setReadOnly(true);
    qryQuery.setSql(groupSalesSql());
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
}

// Both dates are inclusive, so equal dates give one day. They must be bound before the base class
// runs the query.
void TfrmJFS040::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(u"SALE_DATE_FROM"_s, dateParam(med_from_sale_date));
    qryQuery.setParam(u"SALE_DATE_TO"_s, dateParam(med_to_sale_date));
    TfrmZZI080::bbtSearchClick(sender);
}

void TfrmJFS040::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    exportGridWithOffer(this, *rgrGrid);
}

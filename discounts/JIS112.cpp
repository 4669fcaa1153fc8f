/*
 * Lists the sales of outlet 3015 that were accepted under one fixed member number, together with
 * the stay data of the room reservation each sale refers to. The search binds the two dates and
 * passes control to the base. Excel exports the rows as they stand, whereas the daily report reads
 * the date fields afresh, so it can cover another period than the grid if the dates were changed
 * after the search.
 */
#include "discounts/JIS112.h"
#include "discounts/CouponFields.h"
#include "discounts/ListColumns.h"
#include "facility/SpaReportWindows.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QPushButton>

using namespace Qt::StringLiterals;

TfrmJIS112* frmJIS112 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJIS112, frmJIS112)

namespace {

// The room reservation's rows of DA010MS, one per room; its holder's number tells the guest
// class.
const QString kPromotionSql =
    u"SELECT X.SALE_DATE, X.MENU_CODE, (SELECT MAX(B.MENU_NAME) FROM JB010MS B WHERE B.UPJANG_CODE = X.UPJANG_CODE "
    "AND B.MENU_CODE = X.MENU_CODE) AS MENU_NAME, X.MEMBER_ADD_NO, "
    "(SELECT MAX(CASE WHEN D.MEMBER_NO LIKE '00%' THEN '회원' WHEN D.MEMBER_NO LIKE '41%' THEN '단체' "
    "WHEN D.MEMBER_NO LIKE '23%' THEN '여행사' ELSE '일반' END) FROM DA010MS D WHERE D.RSV_NO = X.MEMBER_ADD_NO) "
    "AS GUEST_CLASS, (SELECT MAX(D.ROOM_TYPE) FROM DA010MS D WHERE D.RSV_NO = X.MEMBER_ADD_NO) AS ROOM_TYPE, "
    "(SELECT MAX(D.CHECKIN_DATE) FROM DA010MS D WHERE D.RSV_NO = X.MEMBER_ADD_NO) AS CHECKIN_DATE, "
    "(SELECT MAX(D.CHECKOUT_DATE) FROM DA010MS D WHERE D.RSV_NO = X.MEMBER_ADD_NO) AS CHECKOUT_DATE, "
    "(SELECT COUNT(*) FROM DA010MS D WHERE D.RSV_NO = X.MEMBER_ADD_NO) AS ROOM_CNT, X.SALE_QTY FROM "
    "(SELECT A.SALE_DATE, A.UPJANG_CODE, A.MENU_CODE, A.MEMBER_ADD_NO, SUM(A.SALE_QTY) AS SALE_QTY FROM IA010MS A "
    "WHERE A.UPJANG_CODE = '3015' AND A.ACCEPT_MEMBER_NO = '9190000109' AND A.SALE_DATE BETWEEN :DATE_FROM AND :DATE_TO "
    "GROUP BY A.SALE_DATE, A.UPJANG_CODE, A.MENU_CODE, A.MEMBER_ADD_NO) X "
    "ORDER BY X.SALE_DATE, X.MENU_CODE, X.MEMBER_ADD_NO"_s;

}  // namespace

TfrmJIS112::TfrmJIS112(QWidget* parent) : TfrmZZI080(parent, u"frmJIS112"_s) {
    setWindowTitle(u"프로모션 메뉴 매출 조회"_s);
    for (QPushButton* button : {bbtSave, bbtAdd, bbtDelete}) button->hide();
    CouponFields::addSearchPeriod(panSearch, u"조회기간"_s, med_date_from, med_date_to, 50);

    // The field names must equal the aliases of the query. The flag at the end is true for the two
    // quantity columns, ROOM_CNT and SALE_QTY.
    addListColumns(rgrGrid,
                   {{"SALE_DATE", "판매일자", 75, false},     {"MENU_CODE", "메뉴코드", 80, false},
                    {"MENU_NAME", "메뉴명", 150, false},      {"MEMBER_ADD_NO", "예약번호", 100, false},
                    {"GUEST_CLASS", "고객구분", 60, false},   {"ROOM_TYPE", "객실형", 50, false},
                    {"CHECKIN_DATE", "체크인일자", 75, false}, {"CHECKOUT_DATE", "체크아웃일자", 75, false},
                    {"ROOM_CNT", "객실수", 50, true},         {"SALE_QTY", "판매수량", 60, true}});
    rgrGrid->setReadOnly(true);

    bbtExcel = makeButton(u"bbtExcel"_s, u"Excel"_s, panButtons);
    bbtDailyReport = makeButton(u"bbtDailyReport"_s, u"일별 판매 집계"_s, panButtons);
    bbtDailyReport->setFixedWidth(110);
    addBarButton(bbtDailyReport);
    addBarButton(bbtExcel);
    // Sales are summed per day, menu and reservation first, and the reservation data is then
    // fetched by subqueries. A direct join to DA010MS would repeat a sale for each room: 2 items
    // sold to a reservation of 3 rooms would add up to 6. As written, SALE_QTY is 2 and ROOM_CNT
    // is 3. A sale without a matching reservation stays in the list with ROOM_CNT 0 and the other
    // reservation columns null.
    qryQuery.setSql(kPromotionSql);
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    onClick(bbtDailyReport, [this] { bbtDailyReportClick(bbtDailyReport); });
}

// Both dates are bound before the base search, because the query has no period of its own to fall
// back on.
void TfrmJIS112::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(u"DATE_FROM"_s, CouponFields::dateOf(med_date_from));
    qryQuery.setParam(u"DATE_TO"_s, CouponFields::dateOf(med_date_to));
    TfrmZZI080::bbtSearchClick(sender);
}

void TfrmJIS112::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    CouponFields::exportGrid(*rgrGrid, windowTitle(), programId());
}

// Each click opens one more report window of the period.
void TfrmJIS112::bbtDailyReportClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtDailyReport);
    // The new window is handed over together with the period and no pointer to it is kept, so this
    // screen cannot refresh or close a report later.
    showReport(new TfrmJJR112, {CouponFields::dateOf(med_date_from), CouponFields::dateOf(med_date_to)});
}

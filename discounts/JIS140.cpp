/*
 * Lists room-package stays for a period in a read-only grid that can be exported. The constructor
 * builds the search bar, the columns and the fixed SQL; a search then binds the period and the
 * optional name pattern and hands over to the base class. Both the check-in date and the use date
 * must lie in the period, so a stay that began inside it loses its nights after the end.
 */
#include "discounts/JIS140.h"
#include "discounts/CouponFields.h"
#include "discounts/ListColumns.h"
#include "framework/Clock.h"
#include "framework/Cp949.h"
#include "framework/HelpTypes.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

TfrmJIS140* frmJIS140 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJIS140, frmJIS140)

namespace {

// The third character of a room package's guest type is its persons per room.
const QString kStaysSql =
    u"SELECT U.USE_DATE, R.RSV_NO, COALESCE(R.CHECKIN_DATE, '') || '~' || COALESCE(R.CHECKOUT_DATE, '') AS STAY, "
    "R.GUEST_TYPE, Z.DETAIL_NAME AS TYPE_NAME, R.ROOM_TYPE, R.ROOM_CNT, "
    "CAST(SUBSTR(R.GUEST_TYPE, 3, 1) AS INTEGER) * R.ROOM_CNT AS PERSONS FROM CA010MS R "
    "JOIN CA011DT U ON U.RSV_NO = R.RSV_NO LEFT JOIN ZX010MS Z ON Z.HEAD = 'Z0006' AND Z.DETAIL = R.GUEST_TYPE "
    "WHERE R.CHECKIN_DATE BETWEEN :DATE_FROM AND :DATE_TO AND COALESCE(R.STATUS_CODE, ' ') <> 'C' "
    "AND (R.GUEST_TYPE LIKE '6%' OR (R.GUEST_TYPE LIKE '7%' AND R.GUEST_TYPE NOT LIKE '70%')) "
    "AND U.USE_DATE BETWEEN :DATE_FROM AND :DATE_TO AND (:NAME IS NULL OR Z.DETAIL_NAME LIKE :NAME ESCAPE '\\') "
    "ORDER BY U.USE_DATE, R.RSV_NO"_s;

}  // namespace

TfrmJIS140::TfrmJIS140(QWidget* parent) : TfrmZZI080(parent, u"frmJIS140"_s) {
    setWindowTitle(u"객실 패키지 투숙 조회"_s);
    // The list is only read here, so the inherited editing buttons are taken out of view.
    for (QPushButton* button : {bbtSave, bbtAdd, bbtDelete}) button->hide();
    med_date_from = CouponFields::makeDate(panSearch, u"med_date_from"_s);
    med_date_to = CouponFields::makeDate(panSearch, u"med_date_to"_s);
    edt_pkg_name = makeEdit(panSearch, u"edt_pkg_name"_s, 30);
    addSearchControls(panSearch, {makeCaption(panSearch, u"조회기간"_s), med_date_from, makeCaption(panSearch, u"~"_s),
                                  med_date_to, makeCaption(panSearch, u"패키지명"_s), edt_pkg_name});
    // One clock reading serves both ends, so the screen starts with a period of exactly one day.
    const QString today = Clock::now().date().toString(u"yyyyMMdd"_s);
    CouponFields::setDate(med_date_from, today);
    CouponFields::setDate(med_date_to, today);

    // The field names are the column aliases of kStaysSql; an alias renamed there has to be
    // renamed here too.
    addListColumns(rgrGrid,
                   {{"USE_DATE", "이용일자", 75, false},    {"RSV_NO", "예약번호", 100, false},
                    {"STAY", "체크인/체크아웃 일자", 140, false}, {"GUEST_TYPE", "우대구분코드", 75, false},
                    {"TYPE_NAME", "패키지 명", 150, false}, {"ROOM_TYPE", "객실형", 50, false},
                    {"ROOM_CNT", "객실수", 50, true},       {"PERSONS", "인원수", 50, true}});
    rgrGrid->setReadOnly(true);
    bbtExcel = makeButton(u"bbtExcel"_s, u"Excel"_s, panButtons);
    addBarButton(bbtExcel);
    qryQuery.setSql(kStaysSql);
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
}

bool TfrmJIS140::filtersByName(const QString& text) { return Cp949::byteLength(text) >= 2; }

void TfrmJIS140::bbtSearchClick(QObject* sender) {
    const QString name = edt_pkg_name->text();
    // The parameters have to be set before the base class search at the end of this method.
    qryQuery.setParam(u"DATE_FROM"_s, CouponFields::dateOf(med_date_from));
    qryQuery.setParam(u"DATE_TO"_s, CouponFields::dateOf(med_date_to));
    // Too short a text passes a null string, meant for the ":NAME IS NULL" branch of the SQL,
    // which lets every package name through.
    qryQuery.setParam(u"NAME"_s, filtersByName(name) ? containsPattern(name) : QString());
    TfrmZZI080::bbtSearchClick(sender);
}

void TfrmJIS140::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    // No query is run here: the export takes the grid as the last search left it, whatever has
    // been typed in the search fields since.
    CouponFields::exportGrid(*rgrGrid, windowTitle(), programId());
}

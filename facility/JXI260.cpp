/*
 * Lists online coupons that have been used and were sold within the last kDaysBack days, and lets
 * the end of their use period be corrected. The constructor adds the two search fields, describes
 * the grid columns and binds the query, the save procedure and the record key. bbtSearchClick
 * turns the search fields into query parameters and leaves the search itself to TfrmZZI090. Saving
 * is not handled here: the constructor just names the procedure in prcProc.
 */
#include "facility/JXI260.h"
#include "framework/RecordKey.h"
#include "framework/GateRules.h"
#include "framework/Clock.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include <QLineEdit>

TfrmJXI260* frmJXI260 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJXI260, frmJXI260)

namespace {

// Counted back from the day of the search and compared with the sale date in both tables, not with
// the day of use. On 10 April of a leap year the cut-off is 1 January of that year.
constexpr int kDaysBack = 100;

// Coupons sold since the cut-off and used at an outlet, with the names of the outlet and the
// ticket kind of the use.
const QString kCouponsSql = QStringLiteral(
    "SELECT D.COUPON_NO, S.GUEST_NAME, S.GUEST_PHONE, (SELECT O.UPJANG_NAME FROM JA010MS O WHERE O.UPJANG_CODE = D.UPJANG_CODE) "
    "AS UPJANG_NAME, (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'I0005' AND Z.DETAIL = D.TICKET_KIND) AS TICKET_NAME, "
    "CASE WHEN D.WEEK_GUBUN = '2' THEN '주말' ELSE '주중' END AS WEEK_GUBUN, D.SALE_AMT, D.DATE_FROM, D.DATE_TO "
    "FROM TIXMAR.ONLINE_DETAIL D JOIN TIXMAR.ONLINESALE S ON S.COUPON_NO = D.COUPON_NO "
    "WHERE D.SALE_DATE >= :SINCE AND S.SALE_DATE >= :SINCE AND COALESCE(TRIM(D.USE_DATE), '') <> '' "
    "AND (:GUEST_NAME IS NULL OR S.GUEST_NAME LIKE :GUEST_NAME ESCAPE '\\') "
    "AND (:GUEST_PHONE IS NULL OR S.GUEST_PHONE LIKE :GUEST_PHONE ESCAPE '\\') "
    "ORDER BY S.GUEST_NAME, S.GUEST_PHONE, D.COUPON_NO");

}  // namespace

TfrmJXI260::TfrmJXI260(QWidget* parent) : TfrmZZI090(parent, QStringLiteral("frmJXI260")) {
    setWindowTitle(QStringLiteral("곤도라 온라인 쿠폰 사용기간 변경"));
    // Coupons come from the online sale, so rows are neither added nor removed on this screen.
    bbtAdd->hide();
    bbtDelete->hide();
    edt_Phone = makeEdit(panSearch, QStringLiteral("edt_Phone"), 30);
    edt_Phone->setFixedWidth(110);
    edt_GuestName = makeEdit(panSearch, QStringLiteral("edt_GuestName"), 50);
    edt_GuestName->setFixedWidth(110);
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("핸드폰 번호")), edt_Phone,
                                  makeCaption(panSearch, QStringLiteral("고객 성명")), edt_GuestName});

    const struct {
        const char* field;
        const char* title;
        int width;
    } columns[] = {{"COUPON_NO", "쿠폰번호", 110}, {"GUEST_NAME", "고객명", 80},     {"GUEST_PHONE", "핸드폰 번호", 110},
                   {"UPJANG_NAME", "영업장", 100}, {"TICKET_NAME", "티켓종류", 100}, {"WEEK_GUBUN", "주말구분", 60},
                   {"SALE_AMT", "판매금액", 80},   {"DATE_FROM", "사용기간(FROM)", 95}};
    for (const auto& c : columns) {
        // The titles are Korean and need fromUtf8; the field names are plain ASCII, for which
        // QLatin1String is enough.
        GridColumn column = GridColumn(QLatin1String(c.field), QString::fromUtf8(c.title), c.width).bytes(0).lock();
        // The fields are C strings, so == would compare addresses; qstrcmp compares the text.
        if (qstrcmp(c.field, "SALE_AMT") == 0)
            column.align(Qt::AlignRight).type(GridDataType::Long).format(QStringLiteral("#,##0"));
        rgrGrid->addColumn(column);
    }
    // Added after the loop because it is the one column left unlocked, and so the one the user can
    // correct.
    rgrGrid->addColumn(GridColumn(QStringLiteral("DATE_TO"), QStringLiteral("사용기간(TO)"), 95).bytes(8));

    qryQuery.setSql(kCouponsSql);
    prcProc.setProcName(QStringLiteral("PR_JXI260_01"));
    RecordKey::inGrid(this, rgrGrid, QStringLiteral("TIXMAR.ONLINESALE"), {{QStringLiteral("COUPON_NO"), QStringLiteral("COUPON_NO")}});
}

void TfrmJXI260::bbtSearchClick(QObject* sender) {
    // yyyyMMdd has a fixed width, so comparing it as text gives the order of the days.
    qryQuery.setParam(QStringLiteral("SINCE"), Clock::now().date().addDays(-kDaysBack).toString(QStringLiteral("yyyyMMdd")));
    // A null parameter switches its condition off in the statement. Otherwise the value is a LIKE
    // pattern in which a backslash escapes the wildcards.
    qryQuery.setParam(QStringLiteral("GUEST_NAME"), GateRules::buyerFilter(edt_GuestName->text()));
    qryQuery.setParam(QStringLiteral("GUEST_PHONE"), GateRules::buyerFilter(edt_Phone->text()));
    // Comes last, so that the search runs with the parameters set above.
    TfrmZZI090::bbtSearchClick(sender);
}

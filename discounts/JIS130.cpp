/*
 * Shows golf package reservations of a period with their room, golf and F&B parts, and lets the
 * operator change the use flag of an F&B coupon. A search fills the left grid with one row per
 * package; the radio buttons then decide whether the right side shows the parts of the selected
 * package or the coupon uses of one outlet. The search stores period and outlet in m_period and
 * m_outlet, and later reloads use these instead of the input fields. A double-click on a coupon
 * use copies it into the edit panel, whose save runs the procedure and reloads the list.
 */
#include "discounts/JIS130.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "discounts/CouponFields.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

TfrmJIS130* frmJIS130 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJIS130, frmJIS130)

namespace {

// The parts of the package reservations of the period, one row each: rooms (count = rooms x
// nights, counted on the calendar; amount = the reservation's room charges), golf (count = the
// reservation's teams; amount = the golf fees of its start time and course that day) and the
// F&B coupons used.
const QString kPartsSql =
    u"SELECT L.PKG_RSV_NO, L.RSV_NO, TRIM(L.UPJANG_CODE) AS UPJANG_CODE, "
    "(SELECT MAX(D.ROOM_TYPE) FROM DA010MS D WHERE D.RSV_NO = L.RSV_NO) AS ROOM_TYPE, L.COME_DATE AS SALE_DATE, "
    "(SELECT COUNT(*) FROM DA010MS D WHERE D.RSV_NO = L.RSV_NO) * (SELECT COUNT(*) FROM ZX020MS C "
    "WHERE C.CALN_DATE >= (SELECT MAX(D.CHECKIN_DATE) FROM DA010MS D WHERE D.RSV_NO = L.RSV_NO) "
    "AND C.CALN_DATE < (SELECT MAX(D.CHECKOUT_DATE) FROM DA010MS D WHERE D.RSV_NO = L.RSV_NO)) AS CNT, "
    "(SELECT SUM(R.STANDARD_AMT) FROM DA030MS R WHERE R.RSV_NO = L.RSV_NO) AS AMT "
    "FROM CA022MS L WHERE L.COME_DATE BETWEEN :DATE_FROM AND :DATE_TO AND TRIM(L.UPJANG_CODE) LIKE '1%' UNION ALL "
    "SELECT L.PKG_RSV_NO, L.RSV_NO, TRIM(L.UPJANG_CODE), NULL, L.COME_DATE, "
    "(SELECT COUNT(*) FROM CA022MS T WHERE T.RSV_NO = L.RSV_NO), "
    "(SELECT SUM(H.SALE_AMT) FROM HA020MS H JOIN CA020MS G ON G.COME_TIME = H.COME_TIME AND G.COURSE_CODE = H.COME_COURSE "
    "WHERE G.RSV_NO = L.RSV_NO AND H.SALE_DATE = L.COME_DATE AND H.MENU_GUBUN = '21') "
    "FROM CA022MS L WHERE L.COME_DATE BETWEEN :DATE_FROM AND :DATE_TO AND TRIM(L.UPJANG_CODE) LIKE '2001%' UNION ALL "
    "SELECT L.PKG_RSV_NO, L.RSV_NO, U.UPJANG_CODE, NULL, U.SALE_DATE, U.SALE_QTY, U.SALE_AMT "
    "FROM CA023MT U JOIN CA022MS L ON L.COUPON_NO = U.COUPON_NO "
    "WHERE U.SALE_DATE BETWEEN :DATE_FROM AND :DATE_TO AND U.SALE_YN = 'Y'"_s;

// A reservation without one of the four parts still has the total of the others.
QString reservationsSql() {
    // Turns rows into columns: part("2001", "CNT") yields SUM(CASE WHEN S.UPJANG_CODE = '2001'
    // THEN S.CNT END). The result is null when the package has no row for that outlet.
    auto part = [](const char* outlet, const char* column) {
        return u"SUM(CASE WHEN S.UPJANG_CODE = '%1' THEN S.%2 END)"_s.arg(QLatin1String(outlet), QLatin1String(column));
    };
    // In SQL a sum with one null operand is null, hence the COALESCE around each part. Rooms at
    // 200,000, no golf, and F&B parts of 30,000 and 10,000 give 240,000. The list has to name the
    // same outlets as the amount columns below, or the total would no longer match them.
    QString total;
    for (const char* outlet : {"1002", "2001", "3016", "2002"})
        total += (total.isEmpty() ? u""_s : u" + "_s) + u"COALESCE("_s + part(outlet, "AMT") + u", 0)"_s;
    // The sort goes by position: column 2 is ROOM_DATE and column 1 the package number, so a
    // column inserted at the front would change the order of the rows. The date parameters occur
    // in each of the three branches of kPartsSql, under the same two names.
    return u"SELECT S.PKG_RSV_NO, MAX(CASE WHEN S.UPJANG_CODE = '1002' THEN S.SALE_DATE END) AS ROOM_DATE, "
           "MAX(CASE WHEN S.UPJANG_CODE = '1002' THEN S.ROOM_TYPE END) AS ROOM_TYPE, "_s +
           part("1002", "CNT") + u" AS ROOM_CNT, "_s + part("1002", "AMT") + u" AS ROOM_AMT, "_s + part("2001", "CNT") +
           u" AS GOLF_CNT, "_s + part("2001", "AMT") + u" AS GOLF_AMT, "_s + part("3016", "CNT") + u" AS DORIN_CNT, "_s +
           part("3016", "AMT") + u" AS DORIN_AMT, "_s + part("2002", "CNT") + u" AS LOUNGE_CNT, "_s + part("2002", "AMT") +
           u" AS LOUNGE_AMT, "_s + total + u" AS TOTAL_AMT FROM ("_s + kPartsSql +
           u") S GROUP BY S.PKG_RSV_NO ORDER BY 2, 1"_s;
}

// Uses the same parts as the left grid but leaves them as single rows, so the details explain the
// sums of the selected package. Besides the package number it needs the same period as the left
// grid; with another one the rows would not match those sums.
QString detailsSql() {
    return u"SELECT S.PKG_RSV_NO, S.RSV_NO, S.UPJANG_CODE, (SELECT J.UPJANG_NAME FROM JA010MS J "
           "WHERE J.UPJANG_CODE = S.UPJANG_CODE) AS UPJANG_NAME, S.ROOM_TYPE, S.SALE_DATE, S.CNT, S.AMT FROM ("_s +
           kPartsSql + u") S WHERE S.PKG_RSV_NO = :PKG_RSV_NO ORDER BY S.SALE_DATE, S.UPJANG_CODE"_s;
}

// Lists uses with any SALE_YN, while kPartsSql takes those with Y. A use switched to N therefore
// drops out of the package sums but stays in this list, where it can be switched back. The
// COALESCE shows the same text for a missing front desk record and for one whose PAY_YN is null.
const QString kCouponUsesSql =
    u"SELECT L.RSV_NO, U.SALE_DATE, L.COME_COURSE, L.COME_TIME, COALESCE((SELECT MAX(H.PAY_YN) FROM HA010MS H "
    "WHERE H.SALE_DATE = U.SALE_DATE AND H.RSV_NO = L.RSV_NO), '미등록') AS PAY_YN, L.GUEST_NAME, U.UPJANG_CODE, "
    "(SELECT J.UPJANG_NAME FROM JA010MS J WHERE J.UPJANG_CODE = U.UPJANG_CODE) AS UPJANG_NAME, U.SALE_QTY, U.SALE_AMT, "
    "U.SALE_YN FROM CA023MT U JOIN CA022MS L ON L.COUPON_NO = U.COUPON_NO WHERE U.UPJANG_CODE = :UPJANG_CODE "
    "AND U.SALE_DATE BETWEEN :DATE_FROM AND :DATE_TO ORDER BY U.SALE_DATE, L.RSV_NO"_s;

// A width of 0 hides the column, as for UPJANG_CODE in the coupon grid, where the outlet name is
// shown instead.
GridColumn text(const char* field, const char* title, int width) {
    GridColumn column(QLatin1String(field), QString::fromUtf8(title), width);
    column.lock().bytes(0);
    if (width == 0) column.hide();
    return column;
}

GridColumn number(const char* field, const char* title) {
    return GridColumn(QLatin1String(field), QString::fromUtf8(title), 70)
        .lock().align(Qt::AlignRight).type(GridDataType::Long).format(u"#,##0"_s);
}

// Read-only, because these fields identify the use being changed: the save takes its reservation
// number and date from them, so typing there would redirect it to another use.
QLineEdit* shownEdit(QWidget* parent, const QString& name, int width) {
    QLineEdit* edit = makeEdit(parent, name);
    edit->setReadOnly(true);
    edit->setFixedWidth(width);
    return edit;
}

}  // namespace

TfrmJIS130::TfrmJIS130(QWidget* parent) : TfrmZZI080(parent, u"frmJIS130"_s) {
    setWindowTitle(u"골프 패키지 예약 조회"_s);
    for (QPushButton* button : {bbtSave, bbtAdd, bbtDelete}) button->hide();
    med_date_from = CouponFields::makeDate(panSearch, u"med_date_from"_s);
    med_date_to = CouponFields::makeDate(panSearch, u"med_date_to"_s);
    // The three buttons share one parent, which makes Qt treat them as one exclusive group. The
    // search can therefore test two of them and infer the third.
    rbDetail = new QRadioButton(u"예약번호별세부매출"_s, panSearch);
    rbLounge = new QRadioButton(u"골프라운지"_s, panSearch);
    rbDorin = new QRadioButton(u"도린한식당"_s, panSearch);
    rbDetail->setObjectName(u"rbDetail"_s);
    rbLounge->setObjectName(u"rbLounge"_s);
    rbDorin->setObjectName(u"rbDorin"_s);
    rbDetail->setChecked(true);
    addSearchControls(panSearch, {makeCaption(panSearch, u"이용일자"_s), med_date_from, makeCaption(panSearch, u"~"_s),
                                  med_date_to, rbDetail, rbLounge, rbDorin});
    const QString today = Clock::now().date().toString(u"yyyyMMdd"_s);
    CouponFields::setDate(med_date_from, today);
    CouponFields::setDate(med_date_to, today);

    for (const GridColumn& c : {text("PKG_RSV_NO", "패키지예약번호", 100), text("ROOM_DATE", "입실일자", 75),
                                text("ROOM_TYPE", "객실형", 50), number("ROOM_CNT", "객실수량"), number("ROOM_AMT", "객실매출"),
                                number("GOLF_CNT", "골프팀수"), number("GOLF_AMT", "골프매출"), number("DORIN_CNT", "도린수량"),
                                number("DORIN_AMT", "도린매출"), number("LOUNGE_CNT", "라운지수량"),
                                number("LOUNGE_AMT", "라운지매출"), number("TOTAL_AMT", "합계 매출")})
        rgrGrid->addColumn(c);
    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);

    QFrame* body = makeScreenBody(panMain, Panel1);
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    // Panel1 moves into the new body so that the row layout can place it to the left of the detail
    // area; the stretch factors 3 and 2 give it the larger share of the width.
    Panel1->setParent(body);
    columns->addWidget(Panel1, 3);
    auto* right = new QVBoxLayout;
    rgrDetail = makeListGrid(body, u"rgrDetail"_s);
    for (const GridColumn& c : {text("PKG_RSV_NO", "패키지예약번호", 100), text("RSV_NO", "예약번호", 100),
                                text("UPJANG_CODE", "업장코드", 55), text("UPJANG_NAME", "업장명", 100),
                                text("ROOM_TYPE", "객실형", 50), text("SALE_DATE", "매출일자", 75), number("CNT", "수량"),
                                number("AMT", "매출금액")})
        rgrDetail->addColumn(c);
    rgrFoodYN = makeListGrid(body, u"rgrFoodYN"_s);
    for (const GridColumn& c : {text("RSV_NO", "예약번호", 100), text("SALE_DATE", "매출일자", 75),
                                text("COME_COURSE", "코스", 45), text("COME_TIME", "내장시간", 60),
                                text("PAY_YN", "프론트  결제여부", 90), text("GUEST_NAME", "고객명", 80),
                                text("UPJANG_CODE", "업장코드", 0), text("UPJANG_NAME", "업장명", 100), number("SALE_QTY", "수량"),
                                number("SALE_AMT", "매출금액"), text("SALE_YN", "이용여부", 55)})
        rgrFoodYN->addColumn(c);
    // Agrees with rbDetail being checked at the start; the first search sets the visibility anew.
    rgrFoodYN->hide();
    right->addWidget(rgrDetail, 1);
    right->addWidget(rgrFoodYN, 1);

    panUseYN = makeGroupBox(body, u"panUseYN"_s, u" [ PKG 식음 환불사유 발생시 변경 ] "_s);
    FormRows rows(panUseYN, 70);
    lbl_use_upjang_name = makeNameLabel(panUseYN, u"lbl_use_upjang_name"_s);
    rows.line(u"업장명"_s, {lbl_use_upjang_name});
    edt_use_rsv_no = shownEdit(panUseYN, u"edt_use_rsv_no"_s, 110);
    edt_use_sale_date = shownEdit(panUseYN, u"edt_use_sale_date"_s, 75);
    rows.line(u"예약번호"_s, {edt_use_rsv_no, makeCaption(panUseYN, u"매출일자"_s), edt_use_sale_date});
    edt_use_course = shownEdit(panUseYN, u"edt_use_course"_s, 50);
    edt_use_time = shownEdit(panUseYN, u"edt_use_time"_s, 50);
    rows.line(u"코스"_s, {edt_use_course, makeCaption(panUseYN, u"내장시간"_s), edt_use_time});
    cmbUseYN = makeCombo(panUseYN, u"cmbUseYN"_s, {u"Y"_s, u"N"_s});
    rows.line(u"이용여부"_s, {cmbUseYN});
    edt_use_remarks = rows.edit(u"Remarks"_s, u"edt_use_remarks"_s, 30);
    bbtUseSave = makeActionButton(panUseYN, u"bbtUseSave"_s, u"저장"_s, 70);
    bbtUseCancel = makeActionButton(panUseYN, u"bbtUseCancel"_s, u"취소"_s, 70);
    rows.line({bbtUseSave, bbtUseCancel});
    panUseYN->hide();
    right->addWidget(panUseYN);
    columns->addLayout(right, 2);

    // In this query the room count is rooms times nights, and the day of checkout is not a night.
    // Two rooms from the 10th to the 13th match the calendar days 10, 11 and 12, so ROOM_CNT is 2
    // x 3 = 6.
    qryQuery.setSql(reservationsSql());
    qryDetail.setSql(detailsSql());
    qryFood.setSql(kCouponUsesSql);
    ownQuery(&qryDetail);
    ownQuery(&qryFood);
    prcUseFlag.setProcName(u"PR_JIS130_01"_s);
    // The uses of one reservation's coupons on the day shown beside it.
    RecordKey::inEntry(this, rgrFoodYN, u"CA022MS"_s, {{u"RSV_NO"_s, u"RSV_NO"_s, edt_use_rsv_no}});
    connect(rgrGrid, &DataGrid::rowChanged, this, [this] { guard([this] { rgrGridRowChange(); }); });
    connect(rgrFoodYN, &DataGrid::cellDoubleClicked, this, [this] { guard([this] { rgrFoodYNDblClick(); }); });
    onClick(bbtUseSave, [this] { bbtUseSaveClick(bbtUseSave); });
    // Hiding is enough, as nothing has been stored yet. Old texts may stay in the fields, since a
    // double-click overwrites all of them before the panel is shown again.
    onClick(bbtUseCancel, [this] { panUseYN->hide(); });
}

void TfrmJIS130::bbtSearchClick(QObject* sender) {
    // Kept in members because a row change or the reload after a save comes later, when the date
    // fields may already hold other dates. The details would then no longer belong to the packages
    // on the left.
    m_period[0] = CouponFields::dateOf(med_date_from);
    m_period[1] = CouponFields::dateOf(med_date_to);
    qryQuery.setParam(u"DATE_FROM"_s, m_period[0]);
    qryQuery.setParam(u"DATE_TO"_s, m_period[1]);
    TfrmZZI080::bbtSearchClick(sender);
    // The radio buttons have no handler of their own, so a change of mode takes effect here, with
    // the next search.
    const bool details = rbDetail->isChecked();
    rgrDetail->setVisible(details);
    rgrFoodYN->setVisible(!details);
    // An edit left open from the former result must not stay on screen beside the new rows.
    panUseYN->hide();
    // Both F&B modes share one query and differ in this code. In details mode it becomes 3016 as
    // well, but LoadCouponUses, which reads it, does not run then.
    m_outlet = rbLounge->isChecked() ? u"2002"_s : u"3016"_s;
    if (details) {
        // Starts on the first package. The details are loaded by a direct call, so they do not
        // depend on a row change being signalled; with no rows, LoadDetails stops after clearing
        // its grid.
        if (!rgrGrid->isEmpty()) rgrGrid->setCurrentRow(0);
        LoadDetails();
    } else {
        LoadCouponUses();
    }
}

// The grid is cleared before the row is checked, so without a selected package it ends up empty
// instead of showing the parts of the former one.
void TfrmJIS130::LoadDetails() {
    rgrDetail->clearRows();
    const int row = rgrGrid->currentRow();
    if (row < 0) return;
    qryDetail.close();
    qryDetail.setParam(u"DATE_FROM"_s, m_period[0]);
    qryDetail.setParam(u"DATE_TO"_s, m_period[1]);
    qryDetail.setParam(u"PKG_RSV_NO"_s, rgrGrid->cellText(row, u"PKG_RSV_NO"_s));
    qryDetail.open();
    rgrDetail->appendRecords(qryDetail);
    qryDetail.close();
}

// Runs after a search in either F&B mode and again after each save. The rows are cleared once the
// query is open, so an open that throws leaves the former list in place.
void TfrmJIS130::LoadCouponUses() {
    qryFood.close();
    qryFood.setParam(u"DATE_FROM"_s, m_period[0]);
    qryFood.setParam(u"DATE_TO"_s, m_period[1]);
    qryFood.setParam(u"UPJANG_CODE"_s, m_outlet);
    qryFood.open();
    rgrFoodYN->clearRows();
    rgrFoodYN->appendRecords(qryFood);
    qryFood.close();
}

// isHidden tests the flag set on the grid itself, which the search controls. In the F&B modes the
// grid is hidden and moving through the packages runs no query.
void TfrmJIS130::rgrGridRowChange() {
    if (!rgrDetail->isHidden()) LoadDetails();
}

// The panel opens on the use double-clicked, with an empty reason: a reason typed for one use is
// never carried over onto the next use the panel saves.
void TfrmJIS130::rgrFoodYNDblClick() {
    const int row = rgrFoodYN->currentRow();
    if (row < 0) return;
    auto value = [&](const char* field) { return rgrFoodYN->cellText(row, QLatin1String(field)); };
    lbl_use_upjang_name->setText(value("UPJANG_NAME"));
    edt_use_rsv_no->setText(value("RSV_NO"));
    edt_use_sale_date->setText(value("SALE_DATE"));
    edt_use_course->setText(value("COME_COURSE"));
    edt_use_time->setText(value("COME_TIME"));
    // The indexes follow the order in which the combo was filled, Y then N. Anything other than
    // exactly N, an empty value included, preselects Y.
    cmbUseYN->setCurrentIndex(value("SALE_YN") == u"N" ? 1 : 0);
    edt_use_remarks->clear();
    panUseYN->show();
}

// The change is addressed by the reservation number and date copied at the double-click, not by
// the current row of the grid. Moving the selection while the panel is open does not redirect the
// save.
void TfrmJIS130::bbtUseSaveClick(QObject*) {
    requireUsable(bbtUseSave);
    runSave(true, [&] {
        WaitCursor hourglass;
        // The procedure object is a member and is reused for each save, so values of the former
        // call are dropped before the new ones are set.
        prcUseFlag.clearValues();
        prcUseFlag.setParam(u"ARSV_NO"_s, edt_use_rsv_no->text().trimmed());
        prcUseFlag.setParam(u"ACOME_DATE"_s, edt_use_sale_date->text().trimmed());
        prcUseFlag.setParam(u"AUSE_YN"_s, cmbUseYN->currentText());
        prcUseFlag.setParam(u"AREMARKS"_s, edt_use_remarks->text().trimmed());
        prcUseFlag.setParam(u"AU_EMP_NO"_s, userId);
        prcUseFlag.setParam(u"AU_IP"_s, localIP);
        prcUseFlag.execProc();
    }, [](const QString& text) { ShowError(u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + text); });
    ShowMessageText(u"자료를 저장했습니다."_s);
    panUseYN->hide();
    // Reads the uses again with the stored period and outlet, so the grid shows what the database
    // holds and not what the combo was set to.
    LoadCouponUses();
}

// The right-hand grids, the panel and the mode belong to this class, so they are reset here after
// the base's own cancel. The next search starts in details mode unless another button is chosen
// first.
void TfrmJIS130::bbtCancelClick(QObject* sender) {
    TfrmZZI080::bbtCancelClick(sender);
    rgrDetail->clearRows();
    rgrFoodYN->clearRows();
    panUseYN->hide();
    rbDetail->setChecked(true);
}

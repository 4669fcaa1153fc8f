#include "discounts/JII020.h"
#include "framework/RecordKey.h"
#include "discounts/CouponFields.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"

using namespace Qt::StringLiterals;

TfrmJII020* frmJII020 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJII020, frmJII020)

namespace {

// The four kinds of coupon use of the period; a coupon number's master is its MAIN_MEMBER_NO.
//   A  coupon sales of the POS (not the hotel front outlets 1001-1004) and of the other sales
//      module's outlets 4xxx, per day, master, outlet, POS, cashier and guest type;
//   B  room charges paid with a coupon, POS "01";
//   C  coupons given with a room reservation: the guest's whole set (the numbers of the master
//      with the coupon's serial), per outlet of those numbers;
//   D  the room charges of those reservations, without POS and guest type.
// A use counts as registered when the ledger holds a row of its kind with the same date, master,
// outlet, POS, guest type and cashier.
const QString kUsesSql =
    u"SELECT X.M_GUBUN, X.M_DATE, X.PKG_MASTER_NO, "
    "(SELECT M.MEMBER_NAME FROM BA040MS M WHERE M.MEMBER_NO = X.PKG_MASTER_NO) AS PKG_NAME, X.UPJANG_CODE, "
    "(SELECT J.UPJANG_NAME FROM JA010MS J WHERE J.UPJANG_CODE = X.UPJANG_CODE) AS UPJANG_NAME, X.POS_NO, X.CASHIER_NO, "
    "(SELECT E.MEMBER_NAME FROM BA040MS E WHERE E.MEMBER_NO = X.CASHIER_NO || '00') AS CASHIER_NAME, X.GUEST_TYPE, "
    "(SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0006' AND Z.DETAIL = X.GUEST_TYPE) AS TYPE_NAME, "
    "X.PKG_HOTEL, X.GUEST_QTY, X.USE_QTY, "
    // The reservations' room charges (package rows without guests) look for use rows ("U").
    "CASE WHEN EXISTS (SELECT 1 FROM JR030MS L WHERE L.M_GUBUN = CASE WHEN X.M_GUBUN = 'P' AND X.GUEST_QTY = 0 "
    "THEN 'U' ELSE X.M_GUBUN END AND L.M_DATE = X.M_DATE "
    "AND L.PKG_MASTER_NO = X.PKG_MASTER_NO AND COALESCE(L.UPJANG_CODE, ' ') = COALESCE(X.UPJANG_CODE, ' ') "
    "AND COALESCE(L.POS_NO, ' ') = COALESCE(X.POS_NO, ' ') AND COALESCE(L.GUEST_TYPE, ' ') = COALESCE(X.GUEST_TYPE, ' ') "
    "AND COALESCE(L.CASHIER_NO, ' ') = COALESCE(X.CASHIER_NO, ' ')) THEN 'Y' ELSE 'N' END AS REG_YN FROM ("
    // A
    "SELECT 'U' AS M_GUBUN, S.SALE_DATE AS M_DATE, C.MAIN_MEMBER_NO AS PKG_MASTER_NO, S.UPJANG_CODE, S.POS_NO, "
    "S.U_EMP_NO AS CASHIER_NO, C.GUEST_TYPE, COALESCE(C.POST_NAME, S.UPJANG_CODE) AS PKG_HOTEL, 0 AS GUEST_QTY, "
    "SUM(S.SALE_QTY) AS USE_QTY FROM ("
    "SELECT SALE_DATE, UPJANG_CODE, POS_NO, U_EMP_NO, ACCEPT_MEMBER_NO, SALE_QTY FROM IA010MS "
    "WHERE SALE_DATE BETWEEN :DATE_FROM AND :DATE_TO AND UPJANG_CODE NOT IN ('1001', '1002', '1003', '1004') "
    "AND ACCEPT_MEMBER_NO LIKE '7%' UNION ALL "
    "SELECT SALE_DATE, UPJANG_CODE, POS_NO, U_EMP_NO, ACCEPT_MEMBER_NO, SALE_QTY FROM IA010MS_ECMD "
    "WHERE SALE_DATE BETWEEN :DATE_FROM AND :DATE_TO AND UPJANG_CODE LIKE '4%' AND ACCEPT_MEMBER_NO LIKE '7%') S "
    "JOIN BA040MS C ON C.MEMBER_NO = S.ACCEPT_MEMBER_NO WHERE C.MAIN_MEMBER_NO IS NOT NULL "
    "GROUP BY S.SALE_DATE, C.MAIN_MEMBER_NO, S.UPJANG_CODE, S.POS_NO, S.U_EMP_NO, C.GUEST_TYPE, "
    "COALESCE(C.POST_NAME, S.UPJANG_CODE) UNION ALL "
    // B
    "SELECT 'U', D.TASK_DATE, C.MAIN_MEMBER_NO, D.UPJANG_CODE, '01', D.U_EMP_NO, C.GUEST_TYPE, D.UPJANG_CODE, 0, "
    "COUNT(*) FROM DA030MS D JOIN BA040MS C ON C.MEMBER_NO = D.COUPON_NO "
    "WHERE D.TASK_DATE BETWEEN :DATE_FROM AND :DATE_TO AND D.COUPON_NO LIKE '7%' AND C.MAIN_MEMBER_NO IS NOT NULL "
    "GROUP BY D.TASK_DATE, C.MAIN_MEMBER_NO, D.UPJANG_CODE, D.U_EMP_NO, C.GUEST_TYPE UNION ALL "
    // C
    "SELECT 'P', R.TASK_DATE, S.MAIN_MEMBER_NO, S.COMPANY_NAME, ' ', R.U_EMP_NO, S.GUEST_TYPE, MAX(R.UPJANG_CODE), "
    "COUNT(*), 0 FROM DA090MS R JOIN BA040MS C ON C.MEMBER_NO = R.COUPON_NO "
    "JOIN BA040MS S ON S.MAIN_MEMBER_NO = C.MAIN_MEMBER_NO AND S.PASSWORD_NO = C.PASSWORD_NO "
    "WHERE R.TASK_DATE BETWEEN :DATE_FROM AND :DATE_TO AND R.COUPON_NO LIKE '7%' AND S.MEMBER_NO NOT LIKE '70%' "
    "GROUP BY R.TASK_DATE, S.MAIN_MEMBER_NO, S.COMPANY_NAME, R.U_EMP_NO, S.GUEST_TYPE UNION ALL "
    // D
    "SELECT 'P', D.TASK_DATE, C.MAIN_MEMBER_NO, D.UPJANG_CODE, ' ', D.U_EMP_NO, ' ', D.UPJANG_CODE, 0, COUNT(*) "
    "FROM (SELECT RSV_NO, MAX(COUPON_NO) AS COUPON_NO FROM DA090MS WHERE TASK_DATE BETWEEN :DATE_FROM AND :DATE_TO "
    "AND COUPON_NO LIKE '7%' GROUP BY RSV_NO) R JOIN BA040MS C ON C.MEMBER_NO = R.COUPON_NO "
    "JOIN DA030MS D ON D.RSV_NO = R.RSV_NO WHERE C.MAIN_MEMBER_NO IS NOT NULL "
    "GROUP BY D.TASK_DATE, C.MAIN_MEMBER_NO, D.UPJANG_CODE, D.U_EMP_NO) X "
    "ORDER BY X.M_DATE, X.M_GUBUN DESC, X.PKG_MASTER_NO, X.UPJANG_CODE, X.POS_NO, X.PKG_HOTEL"_s;

}  // namespace

TfrmJII020::TfrmJII020(QWidget* parent) : TfrmZZI080(parent, u"frmJII020"_s) {
    setWindowTitle(u"쿠폰 이용 실적 등록"_s);
    bbtAdd->hide();
    bbtDelete->hide();
    CouponFields::addSearchPeriod(panSearch, u"쿠폰이용일자"_s, med_date_from, med_date_to, 0);

    struct Col {
        const char* field;
        const char* title;
        int width;
        bool number;
    };
    static const Col columns[] = {
        {"M_GUBUN", "구분", 35, false},         {"M_DATE", "이용일자", 70, false},
        {"PKG_MASTER_NO", "쿠폰마스터번호", 85, false}, {"PKG_NAME", "쿠폰명", 120, false},
        {"UPJANG_CODE", "업장코드", 55, false},  {"UPJANG_NAME", "업장명", 110, false},
        {"POS_NO", "POS NO", 45, false},         {"CASHIER_NO", "캐셔ID", 65, false},
        {"CASHIER_NAME", "캐셔명", 70, false},   {"GUEST_TYPE", "우대구분코드", 70, false},
        {"TYPE_NAME", "우대구분명", 90, false},  {"PKG_HOTEL", "PKG호텔", 60, false},
        {"GUEST_QTY", "고객분출", 55, true},     {"USE_QTY", "이용수량", 55, true},
        {"REG_YN", "등록여부", 55, false},
    };
    for (const Col& c : columns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        column.lock().bytes(0);
        if (c.number) column.align(Qt::AlignRight);
        rgrGrid->addColumn(column);
    }
    rgrGrid->setAllowInsert(false);
    rgrGrid->setAllowDelete(false);
    qryQuery.setSql(kUsesSql);
    prcProc.setProcName(u"PR_JII020_01"_s);
    QList<RecordKey::Part> use;
    for (const char* column : {"M_GUBUN", "M_DATE", "PKG_MASTER_NO", "UPJANG_CODE", "POS_NO", "GUEST_TYPE", "CASHIER_NO", "PKG_HOTEL"})
        use.append({QLatin1String(column), QLatin1String(column)});
    RecordKey::inGrid(this, rgrGrid, u"JR030MS"_s, use);
}

// Every use not yet registered is marked as changed, so that one save registers them all.
void TfrmJII020::bbtSearchClick(QObject* sender) {
    qryQuery.setParam(u"DATE_FROM"_s, CouponFields::dateOf(med_date_from));
    qryQuery.setParam(u"DATE_TO"_s, CouponFields::dateOf(med_date_to));
    TfrmZZI080::bbtSearchClick(sender);
    bool pending = false;
    for (int row = 0; row < rgrGrid->rowCount(); ++row) {
        if (rgrGrid->cellText(row, u"REG_YN"_s) != u"N") {
            rgrGrid->setRowState(row, RowState::None);
            continue;
        }
        rgrGrid->setCell(row, u"REG_YN"_s, u" "_s);
        GridAfterPost(rgrGrid, row);
        pending = true;
    }
    setModified(pending);
}

void TfrmJII020::bbtSaveClick(QObject* sender) {
    prcProc.setParam(u"AGUBUN"_s, u"1"_s);
    TfrmZZI080::bbtSaveClick(sender);
}

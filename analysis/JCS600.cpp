/*
 * Sums one outlet's sales per day over a period, split into member and general lines, with the
 * day's holiday class and weekday beside them. The constructor adds the period, the holiday choice
 * and the columns to the outlet tally screen it derives from. A search sets the statement and its
 * parameters here and then leaves the rest to the base class, so these must be complete before
 * that call.
 */
#include "analysis/JCS600.h"
#include "framework/session/Session.h"
#include "framework/DateText.h"
#include "framework/Helpers.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QComboBox>

TfrmJCS600* frmJCS600 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJCS600, frmJCS600)

namespace {

// The lines of the outlet in the period, whatever their status, per sale day with the names of
// the day's holiday class and weekday from the calendar (empty for a day it lacks). A member line
// is one whose accepting member number begins with "00": its sums are empty on a day without
// member lines, while the general sums of a day with member lines only are 0.
QString daysSql() {
    // Put into the statement four times through %1. A line with a null member number fails the
    // test and falls to ELSE, so it counts as general. A day with a member line of 2 pieces and a
    // general line of 3 gives 2, 3 and a total of 5.
    const QString member = QStringLiteral("SUBSTR(A.ACCEPT_MEMBER_NO, 1, 2) = '00'");
    // A null :HYUIL switches the holiday condition off. With a class chosen, days missing from the
    // calendar drop out, because their null name equals nothing.
    return QStringLiteral("SELECT A.SALE_DATE AS SALE_DATE, H.DETAIL_NAME AS HYUIL_NAME, W.DETAIL_NAME AS YOIL_NAME,"
                          " SUM(CASE WHEN %1 THEN A.SALE_QTY END) AS MEMBER_QTY,"
                          " SUM(CASE WHEN %1 THEN A.NET_AMT END) AS MEMBER_NET,"
                          " SUM(CASE WHEN %1 THEN 0 ELSE A.SALE_QTY END) AS GENERAL_QTY,"
                          " SUM(CASE WHEN %1 THEN 0 ELSE A.NET_AMT END) AS GENERAL_NET,"
                          " SUM(A.SALE_QTY) AS TOTAL_QTY, SUM(A.NET_AMT) AS TOTAL_NET"
                          " FROM IA010MS A LEFT JOIN ZX020MS C ON C.CALN_DATE = A.SALE_DATE"
                          " LEFT JOIN ZX010MS H ON H.HEAD = 'Z0010' AND H.DETAIL = C.SKI_MENU_ITEM2"
                          " LEFT JOIN ZX010MS W ON W.HEAD = 'Z0011' AND W.DETAIL = C.YOIL_CODE"
                          " WHERE A.SALE_DATE >= :FROM_DATE AND A.SALE_DATE <= :TO_DATE AND A.UPJANG_CODE = :UPJANG_CODE"
                          " AND (:HYUIL IS NULL OR H.DETAIL_NAME = :HYUIL)")
               .arg(member) +
           QStringLiteral(" GROUP BY A.SALE_DATE, H.DETAIL_NAME, W.DETAIL_NAME ORDER BY A.SALE_DATE");
}

}  // namespace

TfrmJCS600::TfrmJCS600(QWidget* parent)
    : OutletTally(parent, QStringLiteral("frmJCS600"), QStringLiteral("영업장 일자별 매출조회")) {
    addDateRange(panSearch, QStringLiteral("판 매 일 자"), QStringLiteral("med_from_sale_date"),
                 QStringLiteral("med_to_sale_date"))
        .assignTo(med_from_sale_date, med_to_sale_date);
    // The chosen text itself is compared with DETAIL_NAME, so these entries must match the stored
    // names exactly.
    cmb_hyuil = makeCombo(panSearch, QStringLiteral("cmb_hyuil"), {QString(), QStringLiteral("주말"), QStringLiteral("주중")},
                          ComboStart::NoChoice);
    cmb_hyuil->setFixedWidth(80);
    addSearchControls(panSearch, {makeCaption(panSearch, QStringLiteral("휴일구분")), cmb_hyuil});

    const auto text = [this](const char* field, const char* title, int width) {
        rgrGrid->addColumn(GridColumn(QLatin1String(field), QString::fromUtf8(title), width).align(Qt::AlignHCenter).lock());
    };
    text("SALE_DATE", "매출일자", 80);
    text("HYUIL_NAME", "휴일구분", 90);
    text("YOIL_NAME", "요일", 70);
    addNumberColumn(QStringLiteral("MEMBER_QTY"), QStringLiteral("회원 수량"), 80);
    addNumberColumn(QStringLiteral("MEMBER_NET"), QStringLiteral("회원 NET"), 100);
    addNumberColumn(QStringLiteral("GENERAL_QTY"), QStringLiteral("일반 수량"), 80);
    addNumberColumn(QStringLiteral("GENERAL_NET"), QStringLiteral("일반 NET"), 100);
    addNumberColumn(QStringLiteral("TOTAL_QTY"), QStringLiteral("합계 수량"), 80);
    addNumberColumn(QStringLiteral("TOTAL_NET"), QStringLiteral("합계 NET"), 100);
}

void TfrmJCS600::FormShow() {
    const QDate today = QDate::fromString(TodayYmd(), QStringLiteral("yyyyMMdd"));
    // Going back 30 days makes a range of 31 days with both ends counted: on the 31st of a month
    // it starts on the 1st.
    med_from_sale_date->setText(DashDate(today.addDays(-30).toString(QStringLiteral("yyyyMMdd"))));
    med_to_sale_date->setText(DashDate(TodayYmd()));
}

void TfrmJCS600::bbtSearchClick(QObject* sender) {
    requireUsable(bbtSearch);
    // The statement compares the outlet code unconditionally and has no form for all outlets, so
    // an outlet is demanded before anything is set.
    requireOutlet();
    qryQuery.close();
    qryQuery.setSql(daysSql());
    qryQuery.setParam(QStringLiteral("FROM_DATE"), dateParam(med_from_sale_date));
    qryQuery.setParam(QStringLiteral("TO_DATE"), dateParam(med_to_sale_date));
    qryQuery.setParam(QStringLiteral("UPJANG_CODE"), edt_search_upjang_code->text());
    qryQuery.setParam(QStringLiteral("HYUIL"), cmb_hyuil->currentText());
    OutletTally::bbtSearchClick(sender);
}

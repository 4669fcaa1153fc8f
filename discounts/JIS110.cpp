/*
 * Shows the package sales of guest types 798 and 799 in a period from three angles: totals per day
 * in the main grid, and below it either one row per bill or one row per day and package type. The
 * three queries read the same sale lines of IA010MS and differ in how they group them. One search
 * fills all three grids, so the checkbox merely switches which detail grid is visible and loads
 * nothing. Excel follows the same checkbox.
 */
#include "discounts/JIS110.h"
#include "discounts/CouponFields.h"
#include "framework/Guard.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

TfrmJIS110* frmJIS110 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJIS110, frmJIS110)

namespace {

// A package is counted by its quantity at the one outlet of its kind; its amount covers the
// lines of every outlet.
const QString kCounted =
    u"((A.GUEST_TYPE = '798' AND A.UPJANG_CODE = '5002') OR (A.GUEST_TYPE = '799' AND A.UPJANG_CODE = '5001'))"_s;

// Quantity and amount follow different conditions. If 798 has 2 units for 20,000 at outlet 5002
// and 2 units for 10,000 at 3015 on one day, FAC_QTY is 2 and FAC_AMT is 30,000. The CASE has no
// ELSE, so a day with 799 sales alone has null, not 0, in the FAC columns.
const QString kDailySql =
    u"SELECT A.SALE_DATE, SUM(CASE WHEN A.GUEST_TYPE = '798' AND A.UPJANG_CODE = '5002' THEN A.SALE_QTY END) AS FAC_QTY, "
    "SUM(CASE WHEN A.GUEST_TYPE = '798' THEN A.SALE_AMT END) AS FAC_AMT, "
    "SUM(CASE WHEN A.GUEST_TYPE = '799' AND A.UPJANG_CODE = '5001' THEN A.SALE_QTY END) AS ALL_QTY, "
    "SUM(CASE WHEN A.GUEST_TYPE = '799' THEN A.SALE_AMT END) AS ALL_AMT FROM IA010MS A "
    "WHERE A.SALE_DATE BETWEEN :DATE_FROM AND :DATE_TO AND A.GUEST_TYPE IN ('798', '799') GROUP BY A.SALE_DATE "
    "ORDER BY A.SALE_DATE"_s;

// The counting condition sits inside the SUM and not in the WHERE, so a bill from another outlet
// keeps its row and amount but has no quantity: a 799 bill at 5002 shows an empty SALE_QTY.
// kCounted has to stay defined above, because constants at file level are initialised in the order
// of their definition.
const QString kBillsSql =
    u"SELECT A.SALE_DATE, A.GUEST_TYPE, (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0006' "
    "AND Z.DETAIL = A.GUEST_TYPE) AS TYPE_NAME, A.UPJANG_CODE, (SELECT J.UPJANG_NAME FROM JA010MS J "
    "WHERE J.UPJANG_CODE = A.UPJANG_CODE) AS UPJANG_NAME, A.POS_NO, A.BILL_NO, "
    "SUM(CASE WHEN "_s + kCounted + u" THEN A.SALE_QTY END) AS SALE_QTY, SUM(A.SALE_AMT) AS SALE_AMT FROM IA010MS A "
    "WHERE A.SALE_DATE BETWEEN :DATE_FROM AND :DATE_TO AND A.GUEST_TYPE IN ('798', '799') "
    "GROUP BY A.GUEST_TYPE, A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO "
    "ORDER BY A.SALE_DATE, A.GUEST_TYPE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO"_s;

// TOTAL_AMT covers every outlet, the three columns after it one outlet each, so they need not add
// up to the total. For 799 with 5,000 at 5001 and 7,000 at 5002 the total is 12,000, GONDOLA_AMT
// is 7,000 and the other two are null.
const QString kDayKindsSql =
    u"SELECT A.SALE_DATE, A.GUEST_TYPE, (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0006' "
    "AND Z.DETAIL = A.GUEST_TYPE) AS TYPE_NAME, SUM(CASE WHEN "_s + kCounted + u" THEN A.SALE_QTY END) AS SALE_QTY, "
    "SUM(A.SALE_AMT) AS TOTAL_AMT, SUM(CASE WHEN A.UPJANG_CODE = '5002' THEN A.SALE_AMT END) AS GONDOLA_AMT, "
    "SUM(CASE WHEN A.UPJANG_CODE = '3015' THEN A.SALE_AMT END) AS UNSOL_AMT, "
    "SUM(CASE WHEN A.UPJANG_CODE = '5008' THEN A.SALE_AMT END) AS SLED_AMT FROM IA010MS A "
    "WHERE A.SALE_DATE BETWEEN :DATE_FROM AND :DATE_TO AND A.GUEST_TYPE IN ('798', '799') "
    "GROUP BY A.SALE_DATE, A.GUEST_TYPE ORDER BY A.SALE_DATE, A.GUEST_TYPE"_s;

// The group is an index returned by addColumnGroup. Zero counts as a valid index, which is why -1
// stands for a column outside any group.
GridColumn amount(const char* field, const char* title, int group = -1) {
    GridColumn column(QLatin1String(field), QString::fromUtf8(title), 80);
    column.lock().align(Qt::AlignRight).type(GridDataType::Long).format(u"0,"_s);
    if (group >= 0) column.inGroup(group);
    return column;
}

// A width of 0 produces a hidden column, as for GUEST_TYPE in both detail grids: the record keeps
// the field while the operator sees the type name.
GridColumn text(const char* field, const char* title, int width) {
    GridColumn column(QLatin1String(field), QString::fromUtf8(title), width);
    column.lock().bytes(0);
    if (width == 0) column.hide();
    return column;
}

}  // namespace

TfrmJIS110::TfrmJIS110(QWidget* parent) : TfrmZZI080(parent, u"frmJIS110"_s) {
    setWindowTitle(u"시설/올인원 패키지 매출 조회"_s);
    for (QPushButton* button : {bbtSave, bbtAdd, bbtDelete}) button->hide();
    CouponFields::addSearchPeriod(panSearch, u"조회기간"_s, med_date_from, med_date_to, 100);

    rgrGrid->addColumn(text("SALE_DATE", "판매일자", 75));
    // The group has to be added before its columns, since they need the index returned here.
    const int facility = rgrGrid->addColumnGroup(u"부대시설 PKG"_s);
    rgrGrid->addColumn(amount("FAC_QTY", "수량", facility));
    rgrGrid->addColumn(amount("FAC_AMT", "판매금액", facility));
    const int allInOne = rgrGrid->addColumnGroup(u"올인원 PKG"_s);
    rgrGrid->addColumn(amount("ALL_QTY", "수량", allInOne));
    rgrGrid->addColumn(amount("ALL_AMT", "판매금액", allInOne));
    rgrGrid->setReadOnly(true);

    // The cast requires panMain to have a box layout already; the stretch factors given to the two
    // detail grids further down depend on it.
    auto* mainLayout = static_cast<QBoxLayout*>(panMain->layout());
    // The switch between the two detail grids belongs to the work area: it is used after a search.
    chkDetail = new QCheckBox(u"상세매출 변환"_s, panMain);
    chkDetail->setObjectName(u"chkDetail"_s);
    mainLayout->addWidget(chkDetail);
    rgrDetail = makeListGrid(panMain, u"rgrDetail"_s);
    for (const GridColumn& c : {text("SALE_DATE", "매출일자", 75), text("GUEST_TYPE", "GuestType", 0),
                                text("TYPE_NAME", "패키지 구분", 110), text("UPJANG_CODE", "업장코드", 55),
                                text("UPJANG_NAME", "영업장명", 110), text("POS_NO", "POS번호", 50),
                                text("BILL_NO", "BILL번호", 60), amount("SALE_QTY", "판매수량"), amount("SALE_AMT", "판매금액")})
        rgrDetail->addColumn(c);
    rgrDetail2 = makeListGrid(panMain, u"rgrDetail2"_s);
    for (const GridColumn& c : {text("SALE_DATE", "매출일자", 75), text("GUEST_TYPE", "GuestType", 0),
                                text("TYPE_NAME", "패키지 구분", 110), amount("SALE_QTY", "수량"),
                                amount("TOTAL_AMT", "매출합계"), amount("GONDOLA_AMT", "곤도라"),
                                amount("UNSOL_AMT", "운솔봉"), amount("SLED_AMT", "눈썰매")})
        rgrDetail2->addColumn(c);
    mainLayout->addWidget(rgrDetail, 1);
    mainLayout->addWidget(rgrDetail2, 1);
    // Matches the checkbox, which starts unchecked. The toggled signal comes with a change of
    // state, so the first state has to be set by hand.
    rgrDetail->hide();

    bbtExcel = makeButton(u"bbtExcel"_s, u"Excel"_s, panButtons);
    addBarButton(bbtExcel);
    qryQuery.setSql(kDailySql);
    qryDetail.setSql(kBillsSql);
    qryDetail2.setSql(kDayKindsSql);
    ownQuery(&qryDetail);
    ownQuery(&qryDetail2);
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    connect(chkDetail, &QCheckBox::toggled, this, [this] { guard([this] { chkDetailClick(); }); });
}

// The dates are read once, so all three queries get the same period. Both detail grids are
// refilled whatever the checkbox says, and chkDetailClick relies on that.
void TfrmJIS110::bbtSearchClick(QObject* sender) {
    const QString from = CouponFields::dateOf(med_date_from);
    const QString to = CouponFields::dateOf(med_date_to);
    qryQuery.setParam(u"DATE_FROM"_s, from);
    qryQuery.setParam(u"DATE_TO"_s, to);
    TfrmZZI080::bbtSearchClick(sender);
    // Each query is closed before it gets new parameters, then opened, copied into its grid and
    // closed again, so the rows on screen do not depend on an open query. The old rows go after
    // the open: if that throws, the grid still has them.
    for (auto [query, grid] : {std::pair{&qryDetail, rgrDetail}, {&qryDetail2, rgrDetail2}}) {
        query->close();
        query->setParam(u"DATE_FROM"_s, from);
        query->setParam(u"DATE_TO"_s, to);
        query->open();
        grid->clearRows();
        grid->appendRecords(*query);
        query->close();
    }
}

// The two calls take opposite values, so exactly one detail grid is left unhidden: bills when
// checked, the summary per day when not.
void TfrmJIS110::chkDetailClick() {
    rgrDetail->setVisible(chkDetail->isChecked());
    rgrDetail2->setVisible(!chkDetail->isChecked());
}

void TfrmJIS110::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    // Reads the checkbox the same way as chkDetailClick, so the export matches the detail grid on
    // display. The daily totals of the main grid are not part of it.
    CouponFields::exportGrid(chkDetail->isChecked() ? *rgrDetail : *rgrDetail2, windowTitle(), programId());
}

// The two detail grids belong to this class, so they are emptied here after the base has done its
// own cancel. The checkbox keeps its state.
void TfrmJIS110::bbtCancelClick(QObject* sender) {
    TfrmZZI080::bbtCancelClick(sender);
    rgrDetail->clearRows();
    rgrDetail2->clearRows();
}

/*
 * Shows the discounted purchases of one employee at a time, summed in the upper grid and line by
 * line in the lower. A search fills the employee list, and the current row together with the two
 * dates then drives both grids; each change of row loads them again. Both queries are built on
 * linesSql, so they draw on the same sales. The summary goes through the base's query and grid,
 * the detail through a query and grid of this class.
 */
#include "discounts/JGS020.h"
#include "discounts/EmployeeHolders.h"
#include "discounts/GridExport.h"
#include "discounts/ScreenBody.h"
#include "discounts/UsageReport.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/HelpTypes.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

TfrmJGS020* frmJGS020 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJGS020, frmJGS020)

namespace {

// The company condition compares the ninth and tenth characters of the number: 1020304507 belongs
// to "07". A null company or member number switches its condition off.
const QString kHolderSql =
    u"SELECT A.MEMBER_NO, A.MEMBER_NAME, A.GUEST_TYPE,"
    " (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'Z0006' AND Z.DETAIL = A.GUEST_TYPE) AS GUEST_TYPE_NAME,"
    " A.USE_DATE_FROM, A.USE_DATE_TO FROM BA040MS A"
    " WHERE A.MEMBER_NO LIKE :MEM_GUBUN ESCAPE '\\' AND A.USE_DATE_TO >= :TODAY"
    " AND (SUBSTR(A.MEMBER_NO, 9, 2) = :COM_GUBUN OR :COM_GUBUN IS NULL)"
    " AND (A.MEMBER_NO = :MEMBER_NO OR :MEMBER_NO IS NULL)"
    " ORDER BY A.MEMBER_NO"_s;

// The employee's discounted lines: the POS lines with any rate above 0, the uses kept apart
// with a rate above 0 and below 100.
QString linesSql() {
    const QString accepted = QLatin1String(UsageReport::kEmployeeDiscountNo);
    // Both halves of the union use this text, so each table must carry the alias L, and binding
    // the three parameters by name serves both halves.
    const QString conditions = u" WHERE L.SALE_DATE >= :DATE_FROM AND L.SALE_DATE <= :DATE_TO"
                               " AND L.ACCEPT_MEMBER_NO = '"_s + accepted + u"' AND L.MEMBER_ADD_NO = :MEMBER_NO"_s;
    // UNION ALL keeps equal lines; a plain UNION would merge two identical purchases into one and
    // lower the sums. A line at rate 100 is taken from IA010MS but left out of JC030ST.
    return u"SELECT L.SALE_DATE, L.UPJANG_CODE, L.DC_RATE, L.UNIT_AMT, L.SALE_QTY, L.DC_AMT, L.SALE_AMT FROM IA010MS L"_s +
           conditions + u" AND L.DC_RATE > 0 UNION ALL"
                        " SELECT L.SALE_DATE, L.UPJANG_CODE, L.DC_RATE, L.UNIT_AMT, L.SALE_QTY, L.DC_AMT, L.SALE_AMT"
                        " FROM JC030ST L"_s +
           conditions + u" AND L.DC_RATE > 0 AND L.DC_RATE < 100"_s;
}

// Works only inside a query that gives the union the alias U.
const QString kOutletName = u"(SELECT J.UPJANG_NAME FROM JA010MS J WHERE J.UPJANG_CODE = U.UPJANG_CODE) AS UPJANG_NAME"_s;

// One row per day, outlet and rate, so two rates at one outlet on one day give two rows. UNIT_AMT
// here is price times quantity: 2 at 10000 and 1 at 10000 show 30000. The alias is kept so that
// both grids can share one column list.
QString summarySql() {
    return u"SELECT U.SALE_DATE, U.UPJANG_CODE, "_s + kOutletName +
           u", U.DC_RATE, SUM(U.UNIT_AMT * U.SALE_QTY) AS UNIT_AMT, SUM(U.SALE_QTY) AS SALE_QTY,"
           " SUM(U.DC_AMT) AS DC_AMT, SUM(U.SALE_AMT) AS SALE_AMT, '' AS BLANK FROM ("_s +
           linesSql() + u") U GROUP BY U.SALE_DATE, U.UPJANG_CODE, U.DC_RATE ORDER BY U.SALE_DATE, U.UPJANG_CODE, U.DC_RATE"_s;
}

QString detailSql() {
    return u"SELECT U.SALE_DATE, U.UPJANG_CODE, "_s + kOutletName +
           u", U.DC_RATE, U.UNIT_AMT, U.SALE_QTY, U.DC_AMT, U.SALE_AMT, '' AS BLANK FROM ("_s + linesSql() +
           u") U ORDER BY U.SALE_DATE, U.UPJANG_CODE"_s;
}

// Serves both grids, so the two queries must return these fields. Alignment and format go by
// position: from index 3 on the columns are numbers, from 4 on they have thousands separators,
// which leaves the rate without. Width "0" marks the column to hide. Inserting a column shifts
// these limits and the footer range in buildLayout.
void addLineColumns(DataGrid* grid) {
    static const char* const columns[][3] = {
        {"SALE_DATE", "이용일자", "70"}, {"UPJANG_CODE", "업장코드", "55"}, {"UPJANG_NAME", "영업장명", "120"},
        {"DC_RATE", "할인율", "45"},     {"UNIT_AMT", "단가금액", "80"},    {"SALE_QTY", "수량", "45"},
        {"DC_AMT", "할인금액", "80"},    {"SALE_AMT", "이용금액", "80"},    {"BLANK", "", "0"}};
    for (int i = 0; i < int(std::size(columns)); ++i) {
        const int width = QByteArray(columns[i][2]).toInt();
        GridColumn column(QLatin1String(columns[i][0]), QString::fromUtf8(columns[i][1]), width ? width : 20);
        column.lock().bytes(0);
        if (!width) column.hide();
        if (i >= 3 && width) column.align(Qt::AlignRight).type(GridDataType::Long);
        if (i >= 4 && width) column.format(u"#,##0"_s);
        grid->addColumn(column);
    }
}

}  // namespace

TfrmJGS020::TfrmJGS020(QWidget* parent) : TfrmZZI090(parent, u"frmJGS020"_s) {
    setWindowTitle(u"직원 할인 이용 조회"_s);
    for (QPushButton* button : {bbtSave, bbtAdd, bbtDelete}) button->hide();
    buildLayout();
    // Both texts are fixed and set once; only the holder query is set again at each search, for
    // the server's date.
    qryQuery.setSql(summarySql());
    qryDetail.setSql(detailSql());
    ownQuery(&qryEmpList);
    ownQuery(&qryDetail);

    // The look-up buttons of the conditions do nothing here.
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    connect(rgrEmpList, &DataGrid::rowChanged, this, [this] { guard([this] { rgrEmpListRowChange(); }); });
    connect(edt_search_emp_no, &QLineEdit::textChanged, this, [this] { guard([this] { edt_search_emp_noChange(); }); });
}

void TfrmJGS020::buildLayout() {
    const LookupField kind = addSearchLookup(panSearch, u"직원번호구분"_s, u"edt_NumGubun"_s, 4, u"bbt_NumGubun"_s,
                                             u"lbl_NumGubun"_s, true);
    // Built by hand, since the company code has no name label to go with it.
    edt_ComGubun = makeEdit(panSearch, u"edt_ComGubun"_s, 3);
    edt_ComGubun->setFixedWidth(40);
    bbt_help_ComGubun = makeHelpButton(panSearch, u"bbt_help_ComGubun"_s);
    addSearchControls(panSearch, {makeCaption(panSearch, u"계열사구분"_s), edt_ComGubun, bbt_help_ComGubun});
    const LookupField number = addSearchLookup(panSearch, u"사원번호"_s, u"edt_search_emp_no"_s, 10,
                                               u"bbt_help_search_emp_no"_s, u"lbl_search_emp_name"_s);
    kind.assignTo(edt_NumGubun, bbt_NumGubun, lbl_NumGubun);
    number.assignTo(edt_search_emp_no, bbt_help_search_emp_no, lbl_search_emp_name);
    edt_NumGubun->setText(u"10"_s);
    lbl_NumGubun->setText(u"직원"_s);
    lbl_NumGubun->setFixedWidth(80);
    s_Date = new MaskEdit(u"!99999999;0; "_s, panSearch);
    s_Date->setObjectName(u"s_Date"_s);
    // Takes its mask from the first date, so that both ends of the period are typed in the same
    // form.
    e_Date = new MaskEdit(s_Date->editMask(), panSearch);
    e_Date->setObjectName(u"e_Date"_s);
    for (MaskEdit* date : {s_Date, e_Date}) date->setFixedWidth(76);
    addSearchControls(panSearch, {makeCaption(panSearch, u"사용일자"_s), s_Date, makeCaption(panSearch, u"~"_s), e_Date});

    rgrEmpList = makeListGrid(panMain, u"rgrEmpList"_s);
    EmployeeHolders::addColumns(rgrEmpList, 85);

    addLineColumns(rgrGrid);
    rgrGrid->setReadOnly(true);
    rgrLimitMember = makeListGrid(panMain, u"rgrLimitMember"_s);
    addLineColumns(rgrLimitMember);
    for (DataGrid* grid : {rgrGrid, rgrLimitMember}) {
        grid->setFooterRowCount(1);
        grid->setFooterTitle(0, u"합 계:"_s);
        grid->setIndicatorWidth(50);
        // Indexes 4 to 7 are the amounts and the quantity; the rate at 3 has no sum.
        for (int c = 4; c <= 7; ++c) grid->setFooter(0, c, FooterKind::Sum, u"#,##0"_s);
    }
    bbtExcel = makeButton(u"bbtExcel"_s, u"Excel"_s, panButtons);
    addBarButton(bbtExcel);

    QFrame* body = makeScreenBody(panMain, Panel1);
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->addWidget(titledPart(body, u"직원 리스트"_s, rgrEmpList), 2);
    auto* right = new QVBoxLayout;
    Panel1->setParent(body);
    right->addWidget(titledPart(body, u"영업장별 직원할인 집계"_s, Panel1), 1);
    right->addWidget(titledPart(body, u"직원할인 세부 리스트"_s, rgrLimitMember), 1);
    columns->addLayout(right, 3);
}

// The period starts as today alone, which is a full day because linesSql includes both ends.
void TfrmJGS020::FormCreate() {
    TfrmZZI090::FormCreate();
    s_Date->setText(TodayYmd());
    e_Date->setText(TodayYmd());
}

// Without a current row the first one counts, as currentRow() of -1 becomes 0. An empty list gives
// empty text.
QString TfrmJGS020::currentEmployee() const {
    return rgrEmpList->isEmpty() ? QString() : rgrEmpList->cellText(qMax(0, rgrEmpList->currentRow()), 0);
}

// Binds the same three values for either query. The dates go in as the fields hold them, without
// conversion.
void TfrmJGS020::bindLines(SqlQuery& query) const {
    query.setParam(u"DATE_FROM"_s, s_Date->text().trimmed());
    query.setParam(u"DATE_TO"_s, e_Date->text().trimmed());
    query.setParam(u"MEMBER_NO"_s, currentEmployee());
}

// ------------------------------------------------------------------ search

void TfrmJGS020::bbtSearchClick(QObject* sender) {
    ShowMessageText({});
    requireUsable(bbtSearch);
    qryEmpList.close();
    qryEmpList.setSql(EmployeeHolders::onServerToday(kHolderSql, qryEmpList));
    qryEmpList.setParam(u"MEM_GUBUN"_s, startsWithPattern(edt_NumGubun->text().trimmed()));
    qryEmpList.setParam(u"COM_GUBUN"_s, edt_ComGubun->text().trimmed());
    qryEmpList.setParam(u"MEMBER_NO"_s, edt_search_emp_no->text().trimmed());
    qryEmpList.open();
    rgrEmpList->clearRows();
    rgrEmpList->appendRecords(qryEmpList);
    qryEmpList.close();

    // Comes after the list is filled, because the employee bound here is read from its current
    // row.
    bindLines(qryQuery);
    TfrmZZI090::bbtSearchClick(sender);
    LoadEmployeeDiscountSummary();
    LoadEmployeeDiscountDetail();
}

// Binds again before reloading, since after a change of row the query still holds the previous
// employee.
void TfrmJGS020::LoadEmployeeDiscountSummary() {
    if (rgrEmpList->isEmpty()) return;
    rgrGrid->clearRows();
    bindLines(qryQuery);
    reloadGrid();
}

void TfrmJGS020::LoadEmployeeDiscountDetail() {
    if (rgrEmpList->isEmpty()) return;
    // The old lines go before the query opens, so if it throws, no other employee's purchases
    // stand beside the new row.
    rgrLimitMember->clearRows();
    qryDetail.close();
    bindLines(qryDetail);
    qryDetail.open();
    rgrLimitMember->appendRecords(qryDetail);
    qryDetail.close();
}

// Reloads without asking, as nothing in either grid can be edited and so nothing can be lost.
void TfrmJGS020::rgrEmpListRowChange() {
    LoadEmployeeDiscountSummary();
    LoadEmployeeDiscountDetail();
}

// Clears the two grids this class added, after the base has done its own cancelling. The dates and
// the number class are not touched here.
void TfrmJGS020::bbtCancelClick(QObject* sender) {
    TfrmZZI090::bbtCancelClick(sender);
    rgrEmpList->clearRows();
    rgrLimitMember->clearRows();
    edt_search_emp_no->setFocus(Qt::OtherFocusReason);
}

// Keeps the name in step with the number at every change of its text.
void TfrmJGS020::edt_search_emp_noChange() {
    lbl_search_emp_name->setText(EmployeeHolders::validName(qryTemp, edt_search_emp_no->text().trimmed()));
}

// The detail lines into a worksheet file the user names.
void TfrmJGS020::bbtExcelClick(QObject*) {
    requireUsable(bbtExcel);
    bbtExcel->setFocus(Qt::OtherFocusReason);
    exportRealGridWithOffer(this, *rgrLimitMember);
}

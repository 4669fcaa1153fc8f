/*
 * Lists the COMP lines of a period, sold lines with a sale amount of zero, optionally for one
 * outlet, guest type or member. chosenVariant turns the last two choices into a number from 1 to
 * 4, and that number decides the joins and result columns in variantSql, the conditions in
 * bindConditions and the columns in buildColumns, so these must agree. A search fills the grid
 * through qryQuery; the Excel export takes the rows already in the grid, while the preview runs
 * the query again from the current fields.
 */
#include "sales/JCS090.h"
#include "framework/session/Session.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/SearchResult.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "sales/JCP090.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

KAVO_REGISTER_SCREEN(TfrmJCS090)

namespace {

const QString kAllClasses = QStringLiteral("[전체]");

// Variant 1 has neither choice, 2 the guest type, 3 the member and 4 both, as chosenVariant
// numbers them.
bool withClass(int variant) { return variant == 2 || variant == 4; }
bool withMember(int variant) { return variant == 3 || variant == 4; }

}  // namespace

// The COMP lines of every outlet, joined to the distinct names of their menu's price rows: a line
// without a menu row is not listed, and one whose menu carries two names is listed under each.
// The conditions are those given (QueryConditions).
QString TfrmJCS090::variantSql(int variant, const QString& conditions) {
    // The statement grows in pieces: each optional piece of the select list ends with a comma, so
    // SALE_QTY has to stay last.
    QString sql = QStringLiteral(
        "SELECT A.SALE_DATE, COALESCE(B.UPJANG_NAME, '') || '(' || A.UPJANG_CODE || ')' AS UPJANG_INFO,"
        " A.POS_NO, A.BILL_NO, COALESCE(M.MENU_NAME, '') || '(' || A.MENU_CODE || ')' AS MENU_INFO,");
    if (withClass(variant)) sql += QStringLiteral(" Z.DETAIL_NAME AS GUEST_TYPE_NAME,");
    if (withMember(variant)) sql += QStringLiteral(" A.ACCEPT_MEMBER_NO, C.MEMBER_NAME,");
    sql += QStringLiteral(
        " A.SALE_QTY FROM IA010MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE") +
           distinctMenuJoin();
    // These inner joins also drop lines whose guest type or member number has no row of its own.
    // They are added only when that choice is made, so variant 1 still lists such lines.
    if (withClass(variant)) sql += QStringLiteral(" JOIN ZX010MS Z ON Z.HEAD = 'Z0006' AND Z.DETAIL = A.GUEST_TYPE");
    if (withMember(variant))
        sql += QStringLiteral(" JOIN BB010MS C ON C.MEMBER_NO = A.ACCEPT_MEMBER_NO");  // one row per member number
    // The conditions follow finished tests, so they must begin with AND. A line with a null menu
    // code is left out too, since an inequality with null is not true; the combined menu text
    // above therefore needs no COALESCE around the code.
    return sql + QStringLiteral(" WHERE A.SALE_YN = 'Y' AND A.SALE_AMT = 0 AND A.MENU_CODE <> '00000000'") + conditions +
           QStringLiteral(" ORDER BY A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.MENU_CODE, A.BILL_SEQ");
}

TfrmJCS090::TfrmJCS090(QWidget* parent) : TfrmZZS010(parent, QStringLiteral("frmJCS090")) {
    setWindowTitle(QStringLiteral("기간별 COMP 현황 조회/출력"));

    addDateRange(panSearch, QStringLiteral("조회일자"), QStringLiteral("med_from_sale_date"),
                 QStringLiteral("med_to_sale_date"))
        .assignTo(med_from_sale_date, med_to_sale_date);
    addSearchLookup(panSearch, QStringLiteral("영 업 장"), QStringLiteral("edt_search_upjang_code"), 4,
                    QStringLiteral("bbt_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"), true)
        .assignTo(edt_search_upjang_code, bbt_search_upjang_code, lbl_search_upjang_name);
    lbl_search_upjang_name->setFixedWidth(120);

    cmb_guest_type = makeCombo(panSearch, QStringLiteral("cmb_guest_type"), {});
    cmb_guest_type->setMaxVisibleItems(50);
    cmb_guest_type->setMinimumWidth(150);
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addSpacing(8);
    line->addWidget(makeCaption(panSearch, QStringLiteral("우대구분")));
    line->addWidget(cmb_guest_type);
    line->addSpacing(8);
    addSearchCondition(panSearch, line);

    // Member numbers are ten characters long.
    addSearchLookup(panSearch, QStringLiteral("회원구분"), QStringLiteral("edt_search_emp_no"), 10,
                    QStringLiteral("bbt_search_emp_no"), QStringLiteral("lbl_search_emp_name"))
        .assignTo(edt_search_emp_no, bbt_search_emp_no, lbl_search_emp_name);
    lbl_search_emp_name->setFixedWidth(100);

    auto* mainLayout = new QVBoxLayout(panMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    rgr_Grid = makeReportGrid(panMain, QStringLiteral("rgr_Grid"));
    mainLayout->addWidget(rgr_Grid);

    addRecordButtons(sbtFirst, sbtPrior, sbtNext, sbtLast);
    bbtExcel = makeButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), panButtons);
    addBarButton(bbtExcel);
    // There is nothing to browse, export or print yet; bbtSearchClick enables these buttons once
    // it has put rows in the grid.
    for (QWidget* output : std::initializer_list<QWidget*>{sbtFirst, sbtPrior, sbtNext, sbtLast, bbtExcel, bbtPrint, bbtPreview})
        output->setEnabled(false);

    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    onClick(bbt_search_upjang_code, [this] { bbt_search_upjang_codeClick(bbt_search_upjang_code); });
    onClick(bbt_search_emp_no, [this] { bbt_search_emp_noClick(bbt_search_emp_no); });
    SearchResult::shownBy(this, {sbtFirst, sbtPrior, sbtNext, sbtLast, bbtExcel, bbtPrint, bbtPreview});
}

void TfrmJCS090::FormCreate() {
    TfrmZZS010::FormCreate();
    setToday({med_from_sale_date, med_to_sale_date});
    fillClassCombo();
}

void TfrmJCS090::fillClassCombo() {
    qryQuery.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = 'Z0006' AND DETAIL <> ' ' "
                                   "ORDER BY DETAIL"));
    qryQuery.open();
    cmb_guest_type->clear();
    // The entry for all classes must stay at index 0, because chosenVariant takes a higher index
    // as a chosen class.
    cmb_guest_type->addItem(kAllClasses);
    for (qryQuery.first(); !qryQuery.eof(); qryQuery.next()) {
        const QString code = qryQuery.field(0).asString();
        // The code goes in twice, in the text for the user and as the item's data, which
        // bindConditions reads: code 01 with name VIP shows as "01 - VIP" and binds 01.
        cmb_guest_type->addItem(code + QStringLiteral(" - ") + qryQuery.field(1).asString(), code);
    }
    qryQuery.close();
    cmb_guest_type->setCurrentIndex(0);
}

// A guest type at index 3 with a blank member field gives 2, and a member number added to it gives
// 4. Spaces alone count as blank, and a combo not yet filled has index -1, which counts as all
// classes.
int TfrmJCS090::chosenVariant() const {
    const bool byClass = cmb_guest_type->currentIndex() > 0;
    const bool byMember = !edt_search_emp_no->text().trimmed().isEmpty();
    return byClass ? (byMember ? 4 : 2) : (byMember ? 3 : 1);
}

// The search and the preview each pass in their own query, so both apply the same conditions, read
// from the fields at the moment of the call.
void TfrmJCS090::bindConditions(SqlQuery& query) const {
    const int variant = chosenVariant();
    QueryConditions conditions;
    conditions.period(QStringLiteral("A.SALE_DATE"), dateParam(med_from_sale_date), dateParam(med_to_sale_date))
        .given(edt_search_upjang_code->text().trimmed(), QStringLiteral("A.UPJANG_CODE = :UPJANG_CODE"),
               QStringLiteral("UPJANG_CODE"));
    if (withClass(variant))
        conditions.given(cmb_guest_type->currentData().toString(), QStringLiteral("A.GUEST_TYPE = :GUEST_TYPE"),
                         QStringLiteral("GUEST_TYPE"));
    if (withMember(variant))
        conditions.given(edt_search_emp_no->text().trimmed(), QStringLiteral("A.ACCEPT_MEMBER_NO = :ACCEPT_MEMBER_NO"),
                         QStringLiteral("ACCEPT_MEMBER_NO"));
    query.setSql(variantSql(variant, conditions.sql()));
    conditions.bindTo(query);
}

void TfrmJCS090::buildColumns(int variant) {
    const auto text = [](const char* field, const char* title, int width, Qt::Alignment align = Qt::AlignLeft) {
        return GridColumn(QLatin1String(field), QString::fromUtf8(title), width).align(align).bytes(0);
    };
    QList<GridColumn> columns{text("SALE_DATE", "판매일자", 80, Qt::AlignHCenter), text("UPJANG_INFO", "영 업 장", 130),
                              text("POS_NO", "POS", 30, Qt::AlignHCenter), text("BILL_NO", "Bill No.", 60, Qt::AlignHCenter),
                              text("MENU_INFO", "메     뉴", 150)};
    if (withClass(variant)) columns.append(text("GUEST_TYPE_NAME", "우대구분", 100));
    if (withMember(variant)) {
        columns.append(text("ACCEPT_MEMBER_NO", "회원번호", 100));
        columns.append(text("MEMBER_NAME", "회 원 명", 100));
    }
    // The quantity has to stay the last column, because the footer sum goes to the last index:
    // variant 1 has 6 columns and sums at index 5, variant 4 has 9 and sums at index 8.
    columns.append(GridColumn(QStringLiteral("SALE_QTY"), QStringLiteral("수  량"), 50).align(Qt::AlignRight).type(GridDataType::Long));
    rgr_Grid->setColumns(columns);
    rgr_Grid->setFooter(0, int(columns.size()) - 1, FooterKind::Sum, QStringLiteral("0"));
}

void TfrmJCS090::bbtSearchClick(QObject* sender) {
    TfrmZZS010::bbtSearchClick(sender);
    // The columns and the statement both take their variant from the fields within this one call,
    // so they match. The old rows are cleared before the query, so none stay behind under the new
    // columns when nothing is found.
    buildColumns(chosenVariant());
    rgr_Grid->clearRows();
    bindConditions(qryQuery);
    {
        // The inner block ends the hourglass before the message below can appear.
        WaitCursor hourglass;
        qryQuery.open();
    }
    if (qryQuery.isEmpty()) {
        qryQuery.close();
        ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오."));
        return;
    }
    rgr_Grid->appendRecords(qryQuery);
    qryQuery.close();
    for (QWidget* output : std::initializer_list<QWidget*>{sbtFirst, sbtPrior, sbtNext, sbtLast, bbtExcel, bbtPrint, bbtPreview})
        output->setEnabled(true);
}

void TfrmJCS090::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    WaitCursor hourglass;
    // Titles and rows come from the grid, not from a new query, so the workbook holds what the
    // last search listed even if the conditions have been changed since.
    WorkbookExport::exportTitledRows(programId(), gridTitles(*rgr_Grid), gridRows(*rgr_Grid));
}

void TfrmJCS090::bbtPrintClick(QObject* sender) {
    TfrmZZS010::bbtPrintClick(sender);
    ShowInfo(QStringLiteral("수정중입니다"));
}

// The preview lists what the conditions give now, whatever the last search showed.
void TfrmJCS090::bbtPreviewClick(QObject* sender) {
    TfrmZZS010::bbtPreviewClick(sender);
    TfrmJCP090 layout;
    layout.qrlTitle->setCaption(QStringLiteral("[ 기간별 COMP 현황 ]"));
    addPeriodLabel(&layout)->setCaption(periodCaption({med_from_sale_date, med_to_sale_date}));
    layout.qrlCondition->setCaption(QString());
    // The layout has its own query, so the preview leaves the screen's qryQuery and grid as they
    // are. That query is left open for printOrPreview to read.
    bindConditions(layout.qryQuery);
    {
        WaitCursor hourglass;
        layout.qryQuery.open();
    }
    layout.printOrPreview(false, this);
}

// ------------------------------------------------------------------ keys and look-ups

bool TfrmJCS090::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // Each look-up field is paired with the handler its keys go to; a new look-up field needs its
    // own pair here.
    return searchFieldKeyPress(field, event, {med_from_sale_date, med_to_sale_date},
                               {{edt_search_upjang_code, [this](int& key) { edt_search_upjang_codeKeyDown(key); }},
                                {edt_search_emp_no, [this](int& key) { edt_search_emp_noKeyDown(key); }}},
                               [this] { focusNextChild(); });
}

void TfrmJCS090::edt_search_upjang_codeKeyDown(int& key) {
    // The look-up has to come before the focus step, which depends on what the look-up found.
    LookUpOutlet(key, QStringLiteral("0"), edt_search_upjang_code, lbl_search_upjang_name);
    FocusComboIfFound(cmb_guest_type);
}

void TfrmJCS090::bbt_search_upjang_codeClick(QObject*) {
    helpKey = kHelpKeyF1;
    edt_search_upjang_codeKeyDown(helpKey);
}

void TfrmJCS090::edt_search_emp_noKeyDown(int& key) {
    // The field holds a member number from BB010MS, whatever its name suggests, and bindConditions
    // compares it with ACCEPT_MEMBER_NO.
    LookUpCode(key, QStringLiteral("28"), QStringLiteral("MEMBER_NO"), QStringLiteral("BB010MS"), QStringLiteral("MEMBER_NAME"),
               edt_search_emp_no, lbl_search_emp_name);
    FocusEditIfFound(bbtSearch);
}

void TfrmJCS090::bbt_search_emp_noClick(QObject*) {
    helpKey = kHelpKeyF1;
    edt_search_emp_noKeyDown(helpKey);
}

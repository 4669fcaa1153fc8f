/*
 * Shows one day's sales in three linked grids, outlet sums, the POS sums of an outlet and the bill
 * lines of a POS, and books the return of a chosen line as a new negative bill. A search fills the
 * top grid, and each load takes its key from the row of the grid above it, so the grids are filled
 * from top to bottom. The three loaded flags follow these loads and decide what the workbook
 * export and the print accept. A double click on a bill line keeps the ledger line in m_line and
 * its payment in m_payment; the return panel, its amounts and the booking all work from these two.
 * While that panel is open the search and the grids are disabled, so the line being returned
 * cannot change underneath.
 */
#include "sales/PosSalesView.h"
#include "framework/session/Session.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/InputSave.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Numbering.h"
#include "framework/ScreenKit.h"
#include "framework/WaitCursor.h"
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/grid/NumberEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "framework/workbook/WorkbookWriter.h"
#include "sales/JCP020.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>

using namespace Qt::StringLiterals;

namespace {

// Stands in brackets, ready to follow IN, and carries its own :EMP_NO, so a statement that embeds
// it needs EMP_NO bound. kPosSql is built from it at start-up, so this definition has to stay
// above that one.
const QString kVisibleOutlets =
    u"(SELECT TEAM_CODE FROM ZA120MS WHERE EMP_NO = :EMP_NO AND PROJECT_ID = 'KAVO_J')"_s;

// Daily sums per outlet. Through the map: the selling outlets whose POS a base outlet (all base
// outlets when none is entered) runs, each once. The date and the outlet are conditions only
// when given (dateCondition on the lines, outletCondition on the outlet).
QString outletSql(bool throughMap, const QString& dateCondition, const QString& outletCondition) {
    // "WHERE 1 = 1" gives the date condition something to follow whether or not it is present; an
    // empty condition simply leaves every day in the sum. The outlet code is selected twice
    // because the grid has two columns for it, and LoadPosSales reads the second one, UPJANG.
    QString sql =
        u"SELECT S.SALE_DATE, COALESCE(O.UPJANG_NAME, '') || '(' || S.UPJANG_CODE || ')' AS UPJANG_INFO, S.SALE_AMT,"
        " S.UPJANG_CODE, S.UPJANG_CODE AS UPJANG"
        " FROM (SELECT SALE_DATE, UPJANG_CODE, SUM(SALE_AMT) AS SALE_AMT FROM IA010MS WHERE 1 = 1"_s +
        dateCondition;
    // Through the map the outlet condition tests the base outlet in JA020MS, so it belongs inside
    // the DISTINCT subquery. If base outlet A runs two POS for outlet B, the map holds B twice,
    // and without DISTINCT B's daily sum would be listed twice. Without the map the same condition
    // tests the ledger's own outlet and has to come before GROUP BY.
    if (throughMap)
        sql += u" GROUP BY SALE_DATE, UPJANG_CODE) S"
               " JOIN (SELECT DISTINCT MULTI_UPJANG_CODE FROM JA020MS WHERE 1 = 1"_s +
               outletCondition + u") M ON M.MULTI_UPJANG_CODE = S.UPJANG_CODE"_s;
    else
        sql += outletCondition + u" GROUP BY SALE_DATE, UPJANG_CODE) S"_s;
    // The user's visibility is tested on the outlet's type, which stands in JA010MS. As this is an
    // inner join, an outlet without a row there drops out of the list.
    return sql + u" JOIN JA010MS O ON O.UPJANG_CODE = S.UPJANG_CODE WHERE O.UPJANG_TYPE IN "_s + kVisibleOutlets +
           u" ORDER BY S.SALE_DATE, S.UPJANG_CODE"_s;
}

// One row per POS for exactly one date and outlet, the key of the chosen row in the outlet grid.
// The same visibility test as in outletSql applies, so EMP_NO has to be bound here too.
const QString kPosSql =
    u"SELECT A.SALE_DATE, COALESCE(O.UPJANG_NAME, '') || '(' || A.UPJANG_CODE || ')' AS UPJANG_INFO, A.POS_NO,"
    " SUM(A.SALE_AMT) AS SALE_AMT, A.UPJANG_CODE, O.UPJANG_NAME FROM IA010MS A JOIN JA010MS O ON O.UPJANG_CODE = A.UPJANG_CODE"
    " WHERE A.SALE_DATE = :SALE_DATE AND A.UPJANG_CODE = :UPJANG_CODE AND O.UPJANG_TYPE IN "_s +
    kVisibleOutlets + u" GROUP BY A.POS_NO, A.SALE_DATE, A.UPJANG_CODE, O.UPJANG_NAME ORDER BY A.POS_NO"_s;

// The amounts that bookReturn splits in proportion to the returned quantity. A name serves twice,
// as the column of the ledger line and, with a "P" in front, as the parameter of PR_JCI010_02, so
// an entry added here must exist in both.
const char* const kComponents[] = {"NET_AMT",  "VAT_AMT",   "EXCISE_AMT", "EDU_AMT",  "VILLAGE_AMT", "SPORTS_AMT",
                                   "TOUR_AMT", "ASSOC_AMT", "TIP_AMT",    "ETC1_AMT", "ETC2_AMT"};

// The lines of one POS that have a menu row, one row per line: the menu's name and class come
// from its price rows taken once per price, so that a line's amounts are not repeated for each
// price row of the same name.
QString linesSql(bool menuItem5) {
    // With the fifth price dimension on, it enters the subquery's columns, its GROUP BY and the
    // join condition together. Grouping by it without joining on it would give a line one row per
    // MENU_ITEM5 value and so repeat its amounts.
    const QString item5 = menuItem5 ? u", MENU_ITEM5"_s : QString();
    const QString item5Join = menuItem5 ? u" AND M.MENU_ITEM5 = A.MENU_ITEM5"_s : QString();
    // GUBUN is derived from the sale flag and the sign of the quantity: 'N' gives VOID whatever
    // the quantity, 'Y' with 2 gives 판매, 'Y' with -2 gives 반품, and 'Y' with 0 gives an empty text.
    // The two ZX010MS joins are left joins, so a line whose class or ticket kind has no detail
    // name is still listed, with that name null.
    return u"SELECT A.POS_NO, A.BILL_NO, A.BILL_SEQ,"
           " COALESCE(M.MENU_NAME, '') || '(' || COALESCE(A.MENU_CODE, '') || ')' AS MENU_INFO,"
           " D.DETAIL_NAME AS DAESO_NAME, T.DETAIL_NAME AS TICKET_NAME, A.SALE_QTY, A.SALE_AMT,"
           " CASE WHEN TRIM(A.SALE_YN) = 'N' THEN 'VOID' WHEN TRIM(A.SALE_YN) = 'Y' AND A.SALE_QTY > 0 THEN '판매'"
           " WHEN TRIM(A.SALE_YN) = 'Y' AND A.SALE_QTY < 0 THEN '반품' ELSE '' END AS GUBUN,"
           " A.SALE_DATE, A.UPJANG_CODE, A.MENU_CODE, M.MENU_NAME, A.MENU_ITEM1, A.MENU_ITEM2, A.MENU_ITEM3,"
           " A.MENU_ITEM4, M.DAESO_CODE, A.TICKET_KIND, A.SALE_YN, A.UNIT_AMT, A.DC_RATE, A.DC_AMT, A.NET_AMT,"
           " A.VAT_AMT, A.EXCISE_AMT, A.EDU_AMT, A.VILLAGE_AMT, A.SPORTS_AMT, A.TOUR_AMT, A.ASSOC_AMT, A.TIP_AMT,"
           " A.ETC1_AMT, A.ETC2_AMT, A.KOREAN_QTY, A.FOREIGN_QTY, A.TABLE_NO, A.MEMBER_GROUP_CODE, A.GUEST_TYPE,"
           " A.ACCEPT_MEMBER_NO, A.MEMBER_NO, A.MEMBER_ADD_NO, A.KEYIN_YN, A.MODIFY_YN, A.COOK_METHOD,"
           " A.SET_MENU_BILL_SEQ, A.SET_MENU_BILL_SEQ1, A.SET_MENU_BILL_SEQ2, A.SET_MENU_BILL_SEQ3,"
           " A.SET_MENU_BILL_SEQ4, A.SET_MENU_BILL_SEQ5, A.SERIES_TICKET_CODE, A.SERIES_TICKET_NAME, A.REMARKS,"
           " A.DC_REMARKS"
           " FROM IA010MS A"
           " JOIN (SELECT UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4"_s +
           item5 +
           u", MAX(MENU_NAME) AS MENU_NAME, MAX(DAESO_CODE) AS DAESO_CODE FROM JB010MS"
           "  GROUP BY UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4"_s +
           item5 +
           u") M ON M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE AND M.MENU_ITEM1 = A.MENU_ITEM1"
           "  AND M.MENU_ITEM2 = A.MENU_ITEM2 AND M.MENU_ITEM3 = A.MENU_ITEM3 AND M.MENU_ITEM4 = A.MENU_ITEM4"_s +
           item5Join +
           u" LEFT JOIN ZX010MS D ON D.HEAD = 'J0006' AND D.DETAIL = M.DAESO_CODE"
           " LEFT JOIN ZX010MS T ON T.HEAD = 'I0005' AND T.DETAIL = A.TICKET_KIND"
           " WHERE A.SALE_DATE = :SALE_DATE AND A.UPJANG_CODE = :UPJANG_CODE AND A.POS_NO = :POS_NO"
           " ORDER BY A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.BILL_SEQ"_s;
}

// For statements whose conditions depend on what was entered: the conditions bring their own
// values, while their text must already stand in the sql. The old rows are dropped just before the
// new ones are appended, after the query has opened.
void fillGrid(DataGrid* grid, const QString& sql, const QueryConditions& conditions) {
    SqlQuery query;
    query.setSql(sql);
    conditions.bindTo(query);
    query.open();
    grid->clearRows();
    grid->appendRecords(query);
}

// For statements with a fixed set of parameters. The keys are the parameter names without the
// colon, so "SALE_DATE" fills :SALE_DATE.
void fillGrid(DataGrid* grid, const QString& sql, const NamedValues& values) {
    SqlQuery query;
    query.setSql(sql);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) query.setParam(it.key(), it.value());
    query.open();
    grid->clearRows();
    grid->appendRecords(query);
}

// The first column of the first row, or an empty text when the query finds nothing. The closing
// check in rgrMenuDblClick relies on this: a day without a closing row reads as not closed.
QString firstValue(const QString& sql, const NamedValues& values) {
    SqlQuery query;
    query.setSql(sql);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) query.setParam(it.key(), it.value());
    query.open();
    return query.isEmpty() ? QString() : query.cellText(0, 0);
}

// The field name is read as Latin-1 and the title as UTF-8, so Korean text may stand in the title
// but not in the field name.
GridColumn textColumn(const char* field, const char* title, int width) {
    return GridColumn(QLatin1String(field), QString::fromUtf8(title), width).bytes(0);
}

QLabel* sunkenLabel(QWidget* parent, const QString& name, int width) {
    QLabel* label = makeNameLabel(parent, name);
    label->setFixedWidth(width);
    return label;
}

NumberEdit* numberEdit(QWidget* parent, const QString& name) {
    auto* edit = new NumberEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(u"#,##0"_s);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setFixedWidth(100);
    return edit;
}

QString plainNumber(qint64 value) { return QString::number(value); }

// A decimal number as plain text, without separators and without trailing zeros ("-3333.33333333333").
QString plainDecimal(double value) { return QString::number(value, 'g', 15); }

}  // namespace

// The order of the steps matters: the panel builders create the grids, buttons and fields,
// buildGridColumns then adds columns to those grids, and the connections at the end need all of
// these widgets to exist.
PosSalesView::PosSalesView(QWidget* parent, const QString& formName, const Options& options)
    : TfrmZZS010(parent, formName), m_options(options) {
    datesAsTyped = true;  // the day goes to the queries as typed
    buildSearchPanel();
    auto* columns = new QHBoxLayout(panMain);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, panMain);
    splitter->addWidget(buildLeftPanel());
    splitter->addWidget(buildRightPanel());
    // Just the right side has a stretch factor, so extra window width goes to the bill lines while
    // the two sum grids keep their width.
    splitter->setStretchFactor(1, 1);
    columns->addWidget(splitter);
    buildGridColumns();

    bbtExcel = makeButton(u"bbtExcel"_s, u"Excel"_s, panButtons);
    addBarButtonLeft(bbtExcel);

    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    // The look-up button acts as F1 pressed in the outlet field. The handler takes the key by
    // reference, so the key is put into the member helpKey first.
    onClick(bbt_upjang_code, [this] {
        helpKey = kHelpKeyF1;
        edt_upjang_codeKeyDown(helpKey);
    });
    // The three buttons change the fixed height of the outlet grid; the POS grid below it has the
    // stretch and takes the rest. A smaller height here therefore means more room for the POS
    // sums, and 224 brings back the height the screen starts with.
    onClick(bbtUp, [this] { rgrUpjang->setFixedHeight(170); });
    onClick(bbtDown, [this] { rgrUpjang->setFixedHeight(350); });
    onClick(bbtMiddle, [this] { rgrUpjang->setFixedHeight(224); });
    onClick(bbtApply, [this] { bbtApplyClick(bbtApply); });
    onClick(bbtReturnCancel, [this] { bbtReturnCancelClick(bbtReturnCancel); });
    connect(rgrUpjang, &DataGrid::rowChanged, this, [this](int row) { guard([&] { rgrUpjangRowChange(row); }); });
    connect(rgrPos, &DataGrid::rowChanged, this, [this](int row) { guard([&] { rgrPosRowChange(row); }); });
    connect(rgrMenu, &DataGrid::cellDoubleClicked, this, [this](int row, int) { guard([&] { rgrMenuDblClick(row); }); });
    // The return amount follows the quantity as it is edited, since the amount field itself is
    // read-only.
    connect(ned_return_qty, &NumberEdit::valueEdited, this, [this] { guard([this] { ned_return_qtyExit(); }); });
}

// ============================================================== layout

void PosSalesView::buildSearchPanel() {
    med_sale_date = new MaskEdit(u"yyyy-mm-dd"_s, panSearch);
    med_sale_date->setObjectName(u"med_sale_date"_s);
    med_sale_date->setFixedWidth(90);
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addWidget(makeCaption(panSearch, u"판 매 일 자"_s));
    line->addWidget(med_sale_date);
    line->addSpacing(12);
    // Inserted at position 0, so the date stands before whatever the panel already holds. The cast
    // requires the search panel's layout to be a box layout.
    static_cast<QBoxLayout*>(panSearch->layout())->insertLayout(0, line);
    addSearchLookup(panSearch, u"영  업  장"_s, u"edt_upjang_code"_s, 4, u"bbt_upjang_code"_s, u"lbl_upjang_name"_s, true)
        .assignTo(edt_upjang_code, bbt_upjang_code, lbl_upjang_name);
}

QWidget* PosSalesView::buildLeftPanel() {
    auto* panel = new QFrame(panMain);
    panel->setObjectName(u"panLeft"_s);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(makeTitle(panel, u"영업장별 매출"_s));
    rgrUpjang = makeListGrid(panel, u"rgrUpjang"_s);
    // The starting height, the same as the one bbtMiddle restores; change the two together.
    rgrUpjang->setFixedHeight(224);
    column->addWidget(rgrUpjang);

    auto* posTitle = new QHBoxLayout;
    posTitle->addWidget(makeTitle(panel, u"영업장별 POS 매출"_s), 1);
    bbtUp = makeActionButton(panel, u"bbtUp"_s, u"▲"_s, 28);
    bbtDown = makeActionButton(panel, u"bbtDown"_s, u"▼"_s, 28);
    bbtMiddle = makeActionButton(panel, u"bbtMiddle"_s, u"■"_s, 28);
    for (QPushButton* b : {bbtUp, bbtDown, bbtMiddle}) posTitle->addWidget(b);
    column->addLayout(posTitle);
    rgrPos = makeListGrid(panel, u"rgrPos"_s);
    column->addWidget(rgrPos, 1);
    panel->setMinimumWidth(420);
    return panel;
}

QWidget* PosSalesView::buildRightPanel() {
    auto* panel = new QFrame(panMain);
    panel->setObjectName(u"panRight"_s);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(makeTitle(panel, u"영업장 - POS - 메뉴 (판매/반품/VOID 현황) "_s));
    rgrMenu = makeListGrid(panel, u"rgrMenu"_s);
    column->addWidget(rgrMenu, 1);
    // The return panel starts hidden, and a hidden widget takes no room in a Qt layout, so the
    // line grid fills the column until a return is started.
    column->addWidget(buildReturnPanel(panel));
    return panel;
}

QFrame* PosSalesView::buildReturnPanel(QWidget* parent) {
    panReturn = new QFrame(parent);
    panReturn->setObjectName(u"panReturn"_s);
    panReturn->setFrameShape(QFrame::StyledPanel);
    FormRows rows(panReturn, 70);
    lblReturnMenu = sunkenLabel(panReturn, u"lblReturnMenu"_s, 300);
    rows.line(u"메      뉴"_s, {lblReturnMenu});
    lblReturnPos = sunkenLabel(panReturn, u"lblReturnPos"_s, 60);
    rows.line(u"POS"_s, {lblReturnPos});
    ned_return_qty = numberEdit(panReturn, u"ned_return_qty"_s);
    ned_return_amt = numberEdit(panReturn, u"ned_return_amt"_s);
    // The amount is derived from the quantity and the line's unit amount, so the clerk may enter
    // the quantity but not the amount.
    ned_return_amt->setReadOnly(true);
    rows.line(u"반품수량"_s, {ned_return_qty});
    rows.line(u"반품금액"_s, {ned_return_amt});
    rows.line({makeCaption(panReturn, u" [ 반품 수량 및 반품 금액은 당일, 마감전에만 수정이 가능 합니다. ]"_s)});
    bbtApply = makeActionButton(panReturn, u"bbtApply"_s, u"적 용"_s, 85);
    bbtReturnCancel = makeActionButton(panReturn, u"bbtReturnCancel"_s, u"취 소"_s, 85);
    rows.line({bbtApply, bbtReturnCancel});
    panReturn->hide();
    return panReturn;
}

// The order of the columns is part of the contract with the other methods. They read the outlet
// grid by index at 0 and 4 and the POS grid at 0, 2 and 4, and the footers below name columns by
// index too, so a column inserted in the middle means adjusting those numbers. The key fields of
// the line grid are read by name.
void PosSalesView::buildGridColumns() {
    rgrUpjang->addColumn(textColumn("SALE_DATE", "판매일자", 70));
    rgrUpjang->addColumn(textColumn("UPJANG_INFO", "영  업  장", 170));
    rgrUpjang->addColumn(thousandsColumn("SALE_AMT", "판매금액", 100));
    rgrUpjang->addColumn(textColumn("UPJANG_CODE", "영업장코드", 0).hide());
    rgrUpjang->addColumn(textColumn("UPJANG", "업  장", 0).hide());

    rgrPos->addColumn(textColumn("SALE_DATE", "판매일자", 70));
    rgrPos->addColumn(textColumn("UPJANG_INFO", "영  업  장", 140));
    rgrPos->addColumn(textColumn("POS_NO", "POS", 40).align(Qt::AlignHCenter));
    rgrPos->addColumn(thousandsColumn("SALE_AMT", "판매금액", 100));
    rgrPos->addColumn(textColumn("UPJANG_CODE", "영업장코드", 0).hide());
    rgrPos->addColumn(textColumn("UPJANG_NAME", "영업장명", 0).hide());

    rgrMenu->addColumn(textColumn("POS_NO", "Pos No", 45).align(Qt::AlignHCenter));
    rgrMenu->addColumn(textColumn("BILL_NO", "Bill No", 50).align(Qt::AlignHCenter));
    rgrMenu->addColumn(textColumn("BILL_SEQ", "Bill Seq", 50).align(Qt::AlignHCenter));
    rgrMenu->addColumn(textColumn("MENU_INFO", "메      뉴", 200));
    rgrMenu->addColumn(textColumn("DAESO_NAME", "대/소", 60));
    rgrMenu->addColumn(textColumn("TICKET_NAME", "권    종", 70));
    rgrMenu->addColumn(thousandsColumn("SALE_QTY", "수   량", 50));
    rgrMenu->addColumn(thousandsColumn("SALE_AMT", "판매금액", 90));
    rgrMenu->addColumn(textColumn("GUBUN", "구 분", 50).align(Qt::AlignHCenter));
    struct Hidden {
        const char* field;
        const char* title;
        bool amount;
    };
    // The hidden columns still carry values that other methods need: loadOriginalLine finds the
    // ledger line through SALE_DATE, UPJANG_CODE and SALE_YN, and the row-change check and the
    // print key use the first two. The fields listed here all appear in the select list of
    // linesSql; a new one has to be added there as well.
    static const Hidden hidden[] = {
        {"SALE_DATE", "판매일자", false},        {"UPJANG_CODE", "영업장코드", false},
        {"MENU_CODE", "메뉴코드", false},        {"MENU_NAME", "메뉴명", false},
        {"MENU_ITEM1", "SUB메뉴", false},        {"MENU_ITEM2", "SUB메뉴", false},
        {"MENU_ITEM3", "SUB메뉴", false},        {"MENU_ITEM4", "SUB메뉴", false},
        {"DAESO_CODE", "대소코드", false},       {"TICKET_KIND", "권종코드", false},
        {"SALE_YN", "판 매", false},             {"UNIT_AMT", "판매단가", true},
        {"DC_RATE", "할인율", false},            {"DC_AMT", "할인금액", true},
        {"NET_AMT", "공급가", true},             {"VAT_AMT", "부가세", true},
        {"EXCISE_AMT", "특소세", true},          {"EDU_AMT", "교육세", true},
        {"VILLAGE_AMT", "농특세", true},         {"SPORTS_AMT", "체육기금", true},
        {"TOUR_AMT", "관광기금", true},          {"ASSOC_AMT", "협회비", true},
        {"TIP_AMT", "봉사료", true},             {"ETC1_AMT", "기타세", true},
        {"ETC2_AMT", "기타세", true},            {"KOREAN_QTY", "내국인수", false},
        {"FOREIGN_QTY", "외국인수", false},      {"TABLE_NO", "테이블번호", false},
        {"MEMBER_GROUP_CODE", "회원구분", false}, {"GUEST_TYPE", "우대구분", false},
        {"ACCEPT_MEMBER_NO", "입력우대번호", false}, {"MEMBER_NO", "우대번호(회원번호)", false},
        {"MEMBER_ADD_NO", "우대구분(부가번호)", false}, {"KEYIN_YN", "우대번호(키인여부)", false},
        {"MODIFY_YN", "정정여부", false},        {"COOK_METHOD", "조리방법", false},
        {"SET_MENU_BILL_SEQ", "세트메뉴메인수분", false}, {"SET_MENU_BILL_SEQ1", "세트메뉴순번1", false},
        {"SET_MENU_BILL_SEQ2", "세트메뉴순번2", false}, {"SET_MENU_BILL_SEQ3", "세트메뉴순번3", false},
        {"SET_MENU_BILL_SEQ4", "셋트메뉴순번4", false}, {"SET_MENU_BILL_SEQ5", "셋트메뉴순번5", false},
        {"SERIES_TICKET_CODE", "스키연일권코드", false}, {"SERIES_TICKET_NAME", "스키연일권이름", false},
        {"REMARKS", "비고", false},              {"DC_REMARKS", "우대할인비고", false},
    };
    for (const Hidden& h : hidden) {
        GridColumn column = h.amount ? thousandsColumn(h.field, h.title, 80) : textColumn(h.field, h.title, 80);
        // SALE_YN stands among the hidden values but is shown ("판 매")
        if (qstrcmp(h.field, "SALE_YN") != 0) column.hide();
        else column.width = 40;
        rgrMenu->addColumn(column);
    }

    // The title goes into footer column 0, which holds no total in these grids; the sums below
    // stand under the sale amounts, at column 2, 3 and 7.
    for (DataGrid* grid : {rgrUpjang, rgrPos, rgrMenu}) {
        grid->setFooterRowCount(1);
        grid->setFooterTitle(0, u"합 계:"_s);
    }
    // The outlet total as "###,###,###" (a zero total shows nothing); "0" while there is no row.
    rgrUpjang->setFooter(0, 2, FooterKind::Sum, u"###,###,###"_s);
    rgrUpjang->setFooterText(0, 2, u"0"_s);
    rgrPos->setFooter(0, 3, FooterKind::Sum, u"#,##0"_s);
    rgrMenu->setFooter(0, 7, FooterKind::Sum, u"#,##0"_s);
    // Column 6 is the quantity, whose total is shown for the screens that ask for it in their
    // options.
    if (m_options.quantityFooter) rgrMenu->setFooter(0, 6, FooterKind::Sum, u"#,##0"_s);
}

// The base class runs first, so today's date and the editing hint set here are the values that
// stand when it returns.
void PosSalesView::FormCreate() {
    TfrmZZS010::FormCreate();
    med_sale_date->setText(DashDate(TodayYmd()));
    ShowMessageText(u"[ 수정 작업은 < 영업장 - POS - 메뉴 (판매/반품/VOID 현황) > 에서 수정 할 항목을 더블클릭 하십시오. ]"_s);
}

// ============================================================== search

void PosSalesView::bbtSearchClick(QObject*) {
    // Without an outlet there is nothing to classify, so the procedure is skipped and the search
    // goes through the map for all base outlets.
    const QString outlet = edt_upjang_code->text().trimmed();
    if (outlet.isEmpty()) return LoadOutletSales(true);
    // The procedure decides how the entered code is searched: "1" treats it as a base outlet and
    // goes through the map, "2" looks for the code in the ledger itself. With another answer
    // nothing is loaded and the grids keep what they show.
    StoredProc classify;
    QString result;
    try {
        classify.setProcName(u"PR_JCS020_01"_s);
        classify.setParam(u"PUPJANG_CODE"_s, outlet);
        classify.execProc();
        result = classify.param(u"PRESULT"_s).toString();
    } catch (const DbError& e) {
        ShowError(u"기준영업장/멀티영업장 체크 오류"_s + e.message());
        // Thrown on after the message, so a failed check ends the search before anything is
        // loaded.
        throw;
    }
    if (result == u"1") LoadOutletSales(true);
    else if (result == u"2") LoadOutletSales(false);
}

void PosSalesView::LoadOutletSales(bool throughMap) {
    requireUsable(bbtSearch);
    // The flags fall before the query runs. If it throws, they stay false, and the export and the
    // print do not take the emptied grids for loaded ones.
    m_outletsLoaded = m_posLoaded = m_linesLoaded = false;
    for (DataGrid* grid : {rgrUpjang, rgrPos, rgrMenu}) grid->clearRows();
    {
        // The block ends the wait cursor's life before the "no data" message or the loading of the
        // POS sums.
        WaitCursor hourglass;
        // The date and the outlet are kept as separate conditions because outletSql puts their
        // texts in different places. The bindings, however, go to a single statement, so `all`
        // gathers both values and the user.
        QueryConditions date, outlet;
        date.given(UnmaskDate(med_sale_date->maskedText()), u"SALE_DATE = :SALE_DATE"_s, u"SALE_DATE"_s);
        outlet.given(edt_upjang_code->text().trimmed(), u"UPJANG_CODE = :UPJANG_CODE"_s, u"UPJANG_CODE"_s);
        QueryConditions all = date;
        all.given(edt_upjang_code->text().trimmed(), u"UPJANG_CODE = :UPJANG_CODE"_s, u"UPJANG_CODE"_s)
            .bind(u"EMP_NO"_s, userId);
        fillGrid(rgrUpjang, outletSql(throughMap, date.sql(), outlet.sql()), all);
    }
    m_outletsLoaded = !rgrUpjang->isEmpty();
    if (!m_outletsLoaded) {
        rgrUpjang->setFooterText(0, 2, u"0"_s);
        ShowInfo(u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s);
    } else {
        // Called directly to fill the lower grids at once; it falls back to the first row while
        // the outlet grid has no current row.
        LoadPosSales();
    }
    // Found outlets are enough to enable the buttons. Printing needs bill lines as well, which
    // printLines checks for itself.
    for (QPushButton* button : {bbtExcel, bbtPrint, bbtPreview}) button->setEnabled(m_outletsLoaded);
    ShowMessageText(u"[ 수정 작업은 < 영업장 - POS - 메뉴 (판매/반품/VOID 현황) > 에서 수정 할 항목을 더블클릭 하십시오. ]"_s);
}

void PosSalesView::LoadPosSales() {
    // A grid without a current row reports a negative index, which is read here as the first row;
    // the range check further down then covers an empty grid.
    const int row = rgrUpjang->currentRow() < 0 ? 0 : rgrUpjang->currentRow();
    rgrPos->clearRows();
    rgrMenu->clearRows();
    // Both lower levels are emptied and marked as not loaded before the query, so lines of the
    // previous outlet cannot remain under the new one, even when the new one has no POS sums.
    m_posLoaded = m_linesLoaded = false;
    if (row >= rgrUpjang->rowCount()) return;
    // Columns 0 and 4 of the outlet grid are the sale date and UPJANG, the plain outlet code;
    // UPJANG_INFO holds name and code together and would not match the ledger.
    fillGrid(rgrPos, kPosSql,
             {{u"SALE_DATE"_s, rgrUpjang->cellText(row, 0)},
              {u"UPJANG_CODE"_s, rgrUpjang->cellText(row, 4)},
              {u"EMP_NO"_s, userId}});
    m_posLoaded = !rgrPos->isEmpty();
    // Without a POS row there is no key for the lines, so the line grid stays empty.
    if (m_posLoaded) LoadBillLines();
}

// Works like LoadPosSales one level down, and also runs after a booked return to bring the new
// line into view. The key comes from the POS grid, columns 0, 4 and 2 for date, outlet and POS. No
// user is bound, because kPosSql has already limited that grid to the outlets the user may see.
void PosSalesView::LoadBillLines() {
    const int row = rgrPos->currentRow() < 0 ? 0 : rgrPos->currentRow();
    rgrMenu->clearRows();
    m_linesLoaded = false;
    if (row >= rgrPos->rowCount()) return;
    fillGrid(rgrMenu, linesSql(m_options.menuItem5),
             {{u"SALE_DATE"_s, rgrPos->cellText(row, 0)},
              {u"UPJANG_CODE"_s, rgrPos->cellText(row, 4)},
              {u"POS_NO"_s, rgrPos->cellText(row, 2)}});
    m_linesLoaded = !rgrMenu->isEmpty();
}

// A row change reloads what hangs below the row, unless that is shown already.
void PosSalesView::rgrUpjangRowChange(int row) {
    if (row < 0 || row >= rgrUpjang->rowCount()) return;
    // The rows of the POS grid share one date and outlet, so its first row is enough to tell whose
    // sums are shown. An empty POS grid does not count as shown, and the load runs again.
    if (rgrPos->rowCount() > 0 && rgrPos->cellText(0, 0) == rgrUpjang->cellText(row, 0) &&
        rgrPos->cellText(0, 4) == rgrUpjang->cellText(row, 4))
        return;
    LoadPosSales();
}

void PosSalesView::rgrPosRowChange(int row) {
    if (row < 0 || row >= rgrPos->rowCount()) return;
    // The same test one level down, with the POS number added: two POS of one outlet share date
    // and outlet and differ only there.
    if (rgrMenu->rowCount() > 0 && rgrMenu->cellText(0, u"SALE_DATE"_s) == rgrPos->cellText(row, 0) &&
        rgrMenu->cellText(0, u"UPJANG_CODE"_s) == rgrPos->cellText(row, 4) &&
        rgrMenu->cellText(0, u"POS_NO"_s) == rgrPos->cellText(row, 2))
        return;
    LoadBillLines();
}

// ============================================================== fields

bool PosSalesView::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    int key = event->key();
    // Noted before the handler is called, because the handler receives the key by reference and
    // may change it.
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (field == edt_upjang_code) {
        // The look-up handler gets the keys that isHelpKeyPress accepts, which may be more than F1
        // and Enter. The result tells the caller whether the key has been dealt with, so an
        // editing key can still reach the field after the handler has seen it.
        if (!isHelpKeyPress(event)) return false;
        edt_upjang_codeKeyDown(key);
        return key == Qt::Key_F1 || enter;
    }
    if (field == med_sale_date && enter) {
        med_sale_dateKeyDown(key);
        return true;
    }
    return false;
}

// The name goes to its label; the focus stays in the field.
void PosSalesView::edt_upjang_codeKeyDown(int& key) {
    LookUpOutlet(key, m_options.outletVariant, edt_upjang_code, lbl_upjang_name);
}

void PosSalesView::med_sale_dateKeyDown(int&) {
    // A blank date is accepted because the search then runs without a date condition. With an
    // incomplete or impossible date the focus stays in the field.
    if (med_sale_date->isBlank() || IsDateText(med_sale_date->maskedText())) focusNextChild();
}

// ============================================================== the return

void PosSalesView::setBrowsing(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{panSearch, panButtons, rgrUpjang, rgrPos, rgrMenu}) w->setEnabled(on);
}

// The line as the ledger holds it (not the grid's shown texts). Only a sale can be returned: a
// voided line, a return line and a line without quantity are refused with a word.
bool PosSalesView::loadOriginalLine(int row) {
    SqlQuery query;
    query.setSql(u"SELECT * FROM IA010MS WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = :UPJANG_CODE"
                 " AND POS_NO = :POS_NO AND BILL_NO = :BILL_NO AND BILL_SEQ = :BILL_SEQ AND SALE_YN = :SALE_YN"_s);
    // The key includes SALE_YN as it was listed, so a line whose flag has changed since the search
    // is not found, and the clerk is asked to search again.
    query.setParam(u"SALE_DATE"_s, rgrMenu->cellText(row, u"SALE_DATE"_s));
    query.setParam(u"UPJANG_CODE"_s, rgrMenu->cellText(row, u"UPJANG_CODE"_s));
    query.setParam(u"POS_NO"_s, rgrMenu->cellText(row, u"POS_NO"_s));
    query.setParam(u"BILL_NO"_s, rgrMenu->cellText(row, u"BILL_NO"_s));
    query.setParam(u"BILL_SEQ"_s, rgrMenu->cellText(row, u"BILL_SEQ"_s).toLongLong());
    query.setParam(u"SALE_YN"_s, rgrMenu->cellText(row, u"SALE_YN"_s));
    query.open();
    QString refusal;
    // The order matters: the later tests read fields of the record, so the empty result comes
    // first. A line that passes all four has a quantity above zero, which bookReturn relies on
    // when it divides by it.
    if (query.isEmpty()) refusal = u"반품할 매출 자료가 없습니다. 다시 조회하십시오."_s;
    else if (query.field(u"SALE_YN"_s).asString().trimmed() != u"Y") refusal = u"VOID 된 자료는 반품할 수 없습니다."_s;
    else if (query.field(u"SALE_QTY"_s).asInt64() < 0) refusal = u"반품 자료는 다시 반품할 수 없습니다."_s;
    else if (query.field(u"SALE_QTY"_s).asInt64() == 0) refusal = u"수량이 0 인 자료는 반품할 수 없습니다."_s;
    if (!refusal.isEmpty()) {
        ShowInfo(refusal);
        return false;
    }
    // m_line is replaced only once the line has been accepted; a refusal leaves it as it was.
    m_line = query;
    m_line.first();
    return true;
}

// The payment the return copies: the bill's first payment under the line's outlet. A bill
// without one is returned as if it had been paid in cash under its own key.
void PosSalesView::loadOriginalPayment() {
    SqlQuery query;
    // The order of these 17 columns is fixed by the record appended below, which fills them by
    // position: the bill's key, 'Y', pay code 110, sequence 1 and the line's amount, then nine
    // empty values. A column added here needs a value at the same place there.
    query.setSql(u"SELECT SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_CODE, PAY_SEQ, SALE_AMT, MEMBER_NO,"
                 " MEMBER_NAME, GOLF_LOCKER_NO, HOTEL_UPJANG_CODE, HOTEL_RSV_NO, HOTEL_MANAGE_NO, HOTEL_SEQ_NO,"
                 " HOTEL_ROOM_NO, REMARKS FROM IA020MS WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = :UPJANG_CODE"
                 " AND POS_NO = :POS_NO AND BILL_NO = :BILL_NO AND SALE_YN = :SALE_YN ORDER BY PAY_SEQ, PAY_CODE LIMIT 1"_s);
    // The key comes from m_line, so loadOriginalLine has to succeed before this runs.
    for (const char* name : {"SALE_DATE", "UPJANG_CODE", "POS_NO", "BILL_NO", "SALE_YN"})
        query.setParam(QLatin1String(name), m_line.field(QLatin1String(name)).value());
    query.open();
    if (query.isEmpty())
        query.appendRecord({m_line.field(u"SALE_DATE"_s).value(), m_line.field(u"UPJANG_CODE"_s).value(),
                            m_line.field(u"POS_NO"_s).value(), m_line.field(u"BILL_NO"_s).value(), u"Y"_s, u"110"_s, 1,
                            m_line.field(u"SALE_AMT"_s).value(), {}, {}, {}, {}, {}, {}, {}, {}, {}});
    m_payment = query;
    m_payment.first();
}

void PosSalesView::rgrMenuDblClick(int row) {
    if (!m_options.returns || row < 0 || row >= rgrMenu->rowCount()) return;
    // Browsing is locked before the queries run. The flag below records whether a return really
    // starts; on every other way out the lock is taken back.
    setBrowsing(false);
    bool started = false;
    try {
        const QString date = rgrMenu->cellText(row, u"SALE_DATE"_s);
        const QString outlet = rgrMenu->cellText(row, u"UPJANG_CODE"_s);
        if (!date.isEmpty() || !outlet.isEmpty()) {
            // The closing of the day is tested before the line is read, so on a closed day neither
            // m_line nor m_payment is touched.
            const QString closed = firstValue(u"SELECT CLOSE_YN FROM KE020MS WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = :UPJANG_CODE"_s,
                                              {{u"SALE_DATE"_s, date}, {u"UPJANG_CODE"_s, outlet}});
            if (closed.trimmed() == u"Y")
                ShowInfo(u"당일, 마감정산이 완료된 업장입니다.\r수정 작업이 불가능합니다."_s);
            else if (loadOriginalLine(row)) {
                loadOriginalPayment();
                started = true;
            }
        }
    } catch (...) {
        setBrowsing(true);
        throw;
    }
    if (!started) return setBrowsing(true);
    lblReturnMenu->setText(rgrMenu->cellText(row, u"MENU_INFO"_s));
    lblReturnPos->setText(rgrMenu->cellText(row, u"POS_NO"_s));
    // The panel opens with the whole line, quantity and amount positive as sold. Editing the
    // quantity turns both negative.
    ned_return_qty->setValue(double(m_line.field(u"SALE_QTY"_s).asInt64()));
    ned_return_amt->setValue(double(m_line.field(u"SALE_AMT"_s).asInt64()));
    panReturn->show();
    ned_return_qty->setFocus(Qt::OtherFocusReason);
}

// −|quantity| × the line's unit amount (|amount| / |quantity|), unrounded: the ledger books it in
// whole won.
double PosSalesView::returnAmount(qint64 quantity) const {
    // A line of 3 sold for 10000 has a unit amount of 3333.33..., so returning 1 gives -3333.33...
    // and returning all 3 gives -10000. The absolute values make the sign of the argument
    // irrelevant, and the zero test keeps the division defined.
    const qint64 soldQty = m_line.field(u"SALE_QTY"_s).asInt64();
    if (soldQty == 0) return 0;
    const double unit = double(qAbs(m_line.field(u"SALE_AMT"_s).asInt64())) / double(qAbs(soldQty));
    return -double(qAbs(quantity)) * unit;
}

void PosSalesView::ned_return_qtyExit() {
    // No line has been loaded before the first return, so there is no unit amount to work with
    // yet.
    if (m_line.isEmpty()) return;
    // The clerk may type 2 or -2; both become -2. For a line of 5 sold for 50000 the amount then
    // shows -20000.
    const qint64 quantity = -qAbs(ned_return_qty->wholeValue());
    ned_return_qty->setValue(double(quantity));
    ned_return_amt->setValue(returnAmount(quantity));
}

void PosSalesView::bbtApplyClick(QObject*) {
    requireUsable(bbtApply);
    // Quantity and amount are worked out again from the field, so what is confirmed and booked
    // does not depend on the edit signal having run before the click.
    qint64 quantity = ned_return_qty->wholeValue();
    if (quantity == 0) {
        ShowInfo(u"수량 : 0 개/금액 : 0 원 입니다.\r반품 할 수 없습니다. 정확히 입력하십시오!"_s);
        return;
    }
    quantity = -qAbs(quantity);
    const double amount = returnAmount(quantity);
    ned_return_qty->setValue(double(quantity));
    ned_return_amt->setValue(amount);
    const qint64 soldQty = m_line.field(u"SALE_QTY"_s).asInt64();
    // The quantity is negative by now and the sold quantity positive, hence the minus: with 3
    // sold, an entry of 4 gives 4 > 3 and is refused, while 3 passes.
    if (-quantity > soldQty) {
        ShowInfo(u"반품수량이 판매수량("_s + plainNumber(soldQty) + u" 개)보다 많습니다.\r정확히 입력하십시오!"_s);
        return;
    }
    const QString line = u"----------------------------------------"_s;
    if (!AskYesNo(line + u"\r메뉴정보 : "_s + lblReturnMenu->text() + u"\rPOS       : "_s + lblReturnPos->text() +
                  u"\r반품수량 : "_s + plainNumber(quantity) + u"\r반품금액 : "_s + plainDecimal(amount) + u"\r"_s + line +
                  u"\r반품 정보가 맞습니까?                   "_s))
        return;
    // A number proposed for the same date, outlet and POS as the payment, filled with zeros to
    // four places, so "57" becomes "0057". It is just a proposal: the procedure that writes the
    // line hands back the number the payments then use.
    const QString proposal = NextBillNo(m_payment.field(u"SALE_DATE"_s).asString(), m_payment.field(u"UPJANG_CODE"_s).asString(),
                                        m_payment.field(u"POS_NO"_s).asString(), u"3"_s)
                                 .rightJustified(4, u'0');
    // Nothing has been written up to here. A "no" to either question leaves the panel open with
    // the quantity as entered.
    if (!AskYesNo(u"자료를 저장 하시겠습니까?"_s)) return;
    // A single callback writes the line and the refund payments, so both belong to the same save.
    runSave(true, [&] { bookReturn(quantity, amount, proposal); },
            [](const QString& text) { ShowError(u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + text); });
    ShowInfo(u"자료를 정상적으로 저장했습니다."_s);
    // The lines are read again before the panel closes, so the new return line is in the grid when
    // browsing is enabled.
    LoadBillLines();
    bbtReturnCancelClick(bbtReturnCancel);
}

// The return bill, in the caller's transaction: the negative line opens it and gets its number,
// the refund payments follow under the same number.
void PosSalesView::bookReturn(qint64 quantity, double amount, const QString& proposal) {
    // Held as a double so that the shares below are not cut to whole numbers by an integer
    // division. It is above zero, since loadOriginalLine refuses anything else.
    const double soldQty = double(m_line.field(u"SALE_QTY"_s).asInt64());
    auto lineValue = [&](const char* field) { return m_line.field(QLatin1String(field)).value(); };
    StoredProc proc;
    proc.setProcName(u"PR_JCI010_02"_s);
    const NamedValues values{
        {u"PGUBUN"_s, u"U"_s},
        {u"PSALE_DATE"_s, lineValue("SALE_DATE")},
        {u"PUPJANG_CODE"_s, lineValue("UPJANG_CODE")},
        {u"PPOS_NO"_s, lineValue("POS_NO")},
        {u"PBILL_NO"_s, proposal},
        {u"PBILL_SEQ"_s, 1},
        {u"PSALE_YN"_s, u"Y"_s},
        {u"PMENU_CODE"_s, lineValue("MENU_CODE")},
        {u"PMENU_ITEM1"_s, lineValue("MENU_ITEM1")},
        {u"PMENU_ITEM2"_s, lineValue("MENU_ITEM2")},
        {u"PMENU_ITEM3"_s, lineValue("MENU_ITEM3")},
        {u"PMENU_ITEM4"_s, lineValue("MENU_ITEM4")},
        {u"PMENU_ITEM5"_s, u"1"_s},
        {u"PTAX_YN"_s, u"Y"_s},
        {u"PTAX_CALCU_CODE"_s, u"1"_s},
        {u"PTICKET_KIND"_s, lineValue("TICKET_KIND")},
        {u"PUNIT_AMT"_s, lineValue("UNIT_AMT")},
        {u"PSALE_QTY"_s, quantity},
        {u"PSALE_AMT"_s, amount},
        {u"PDC_RATE"_s, lineValue("DC_RATE")},
        {u"PDC_AMT"_s, m_line.field(u"DC_AMT"_s).asFloat() / soldQty * double(qAbs(quantity))},
        {u"PKOREAN_QTY"_s, quantity},
        {u"PFOREIGN_QTY"_s, 0},
        {u"PU_EMP_NO"_s, userId},
        {u"PU_IP"_s, localIP}};
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) proc.setParam(it.key(), it.value());
    // Unlike the discount, these shares use the signed quantity and turn negative for a positive
    // original: a net amount of 36000 on 4 sold gives -9000 when 1 is returned.
    for (const char* c : kComponents)
        proc.setParam(u'P' + QLatin1String(c), m_line.field(QLatin1String(c)).asFloat() / soldQty * double(quantity));
    proc.execProc();
    // The bill number is read back from the procedure and not taken from the proposal, so the
    // payments stand under the number the line received.
    writeReturnPayments(proc.param(u"PBILL_NO"_s).toString(), amount);
}

// The refund in cash under the bill's outlet; for a POS that sells for another outlet, under its
// physical outlet, with the transfer between the two outlets ("000") so that each outlet's
// payments match its own lines.
void PosSalesView::writeReturnPayments(const QString& billNo, double amount) {
    const QString sellingOutlet = m_payment.field(u"UPJANG_CODE"_s).asString();
    const QString pos = m_payment.field(u"POS_NO"_s).asString();
    // The outlet where the POS physically stands, looked up from the selling outlet and the POS
    // number. An empty result or the selling outlet itself means there is no transfer to book.
    const QString physical = MultiPosOutlet(sellingOutlet, pos);
    StoredProc proc;
    proc.setProcName(u"PR_JCI010_03"_s);
    auto write = [&](const QString& outlet, const QString& payCode, double value) {
        // One procedure object serves up to three writes, so the values of the previous payment
        // are cleared before the next are set.
        proc.clearValues();
        // The three possible rows share date, POS, bill number and payment sequence, and differ in
        // outlet or pay code. The remark leads back to the original bill, for example "OrgData :
        // A01/02/0015/반품", where the outlet is the one this payment is written under.
        const NamedValues values{
            {u"PGUBUN"_s, u"U"_s},
            {u"PSALE_DATE"_s, m_payment.field(u"SALE_DATE"_s).value()},
            {u"PUPJANG_CODE"_s, outlet},
            {u"PPOS_NO"_s, pos},
            {u"PBILL_NO"_s, billNo},
            {u"PSALE_YN"_s, m_payment.field(u"SALE_YN"_s).value()},
            {u"PPAY_CODE"_s, payCode},
            {u"PPAY_SEQ"_s, m_payment.field(u"PAY_SEQ"_s).value()},
            {u"PSALE_AMT"_s, value},
            {u"PREMARKS"_s, u"OrgData : "_s + outlet + u'/' + pos + u'/' + m_payment.field(u"BILL_NO"_s).asString() + u"/반품"_s},
            {u"PU_EMP_NO"_s, userId},
            {u"PU_IP"_s, localIP}};
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) proc.setParam(it.key(), it.value());
        proc.execProc();
    };
    if (physical.isEmpty() || physical == sellingOutlet) {
        write(sellingOutlet, u"110"_s, amount);
        return;
    }
    // For a return of -5000 the physical outlet gets -5000 in cash and +5000 as transfer, together
    // 0, and the selling outlet gets -5000 as transfer, which equals its return line.
    write(physical, u"110"_s, amount);
    write(physical, u"000"_s, -amount);
    write(sellingOutlet, u"000"_s, amount);
}

// Ends a return whether it was cancelled or booked, as bbtApplyClick calls it after saving. m_line
// and m_payment keep their records until the next double click replaces them.
void PosSalesView::bbtReturnCancelClick(QObject*) {
    lblReturnMenu->clear();
    lblReturnPos->clear();
    ned_return_qty->clearValue();
    ned_return_amt->clearValue();
    panReturn->hide();
    setBrowsing(true);
}

// ============================================================== Excel and print

void PosSalesView::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    // Each grid is paired with its own flag, because an outlet can be loaded without POS sums and
    // a POS without lines.
    const std::pair<DataGrid*, bool> grids[] = {{rgrUpjang, m_outletsLoaded}, {rgrPos, m_posLoaded}, {rgrMenu, m_linesLoaded}};
    WorkbookWriter book(WorkbookExport::temporaryPath(programId()));
    for (int i = 0; i < 3; ++i) {
        const auto [grid, loaded] = grids[i];
        // The sheet is asked for before the flag is tested, so the numbers 1 to 3 stay tied to the
        // outlet, POS and line grids even when one of them has nothing to write.
        SheetWriter& sheet = book.sheet(i + 1);
        if (!loaded) continue;
        for (int c = 0; c < grid->columnCount(); ++c) {
            // A sheet column follows the grid index, so hidden columns leave gaps: in the line
            // grid the visible 판 매 column has index 19 and lands in sheet column 20, with columns
            // 10 to 19 empty.
            if (!grid->isColumnVisible(c)) continue;
            sheet.setText(1, c + 1, grid->columnTitle(c), CellStyle::title());
            // Row 1 holds the titles, so grid row 0 goes to sheet row 2. The cells take the texts
            // as the grid shows them.
            for (int r = 0; r < grid->rowCount(); ++r) sheet.setShownText(r + 2, c + 1, grid->shownText(r, c));
        }
    }
    book.save();
    WorkbookExport::open(book.path());
}

// The first line can speak for all of them, because LoadBillLines lists a single date, outlet and
// POS. Without lines the key is empty.
PosSalesView::PrintKey PosSalesView::printKey() const {
    if (rgrMenu->isEmpty()) return {};
    return {rgrMenu->cellText(0, u"SALE_DATE"_s), rgrMenu->cellText(0, u"UPJANG_CODE"_s), rgrMenu->cellText(0, u"POS_NO"_s)};
}

// The lines of the POS listed: the key of the first line names them; the period shown is the
// date field as it stands.
void PosSalesView::printLines(bool toPrinter) {
    // The print buttons are enabled as soon as outlets are found, so this catches an outlet or POS
    // that has no bill lines.
    if (!m_linesLoaded || rgrMenu->isEmpty()) {
        ShowInfo(u"영업장-POS-메뉴(판매/반품/VOID 현황) 에 대한검색 자료가 없습니다. 검색 조건을 확인하십시오."_s);
        return;
    }
    const PrintKey key = printKey();
    TfrmJCP020 layout;
    layout.qrlTitle->setCaption(u"[POS별 매출 현황]"_s);
    layout.qrlSearchDuration->setCaption(u"[ 조회기간 : "_s + DashDate(UnmaskDate(med_sale_date->maskedText())) + u" ]"_s);
    layout.qrlCondition->setCaption(u"[ 조회조건 : 영업장 - "_s + key.outlet + u"/ POS 번호 - "_s + key.pos + u"]"_s);
    // The layout receives the key and not the rows of the grid.
    layout.LoadLines(key.date, key.outlet, key.pos);
    layout.printOrPreview(toPrinter, this);
}

void PosSalesView::bbtPrintClick(QObject* sender) {
    TfrmZZS010::bbtPrintClick(sender);
    // The bbtPrint button sends the lines to the printer; a call with another sender gets the
    // preview.
    printLines(sender == bbtPrint);
}

void PosSalesView::bbtPreviewClick(QObject* sender) {
    TfrmZZS010::bbtPreviewClick(sender);
    printLines(false);
}

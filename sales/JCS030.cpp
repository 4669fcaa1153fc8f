/*
 * Runs the per-menu sales report. The search fields are read into one Conditions value, the
 * choices among them pick a MenuReportVariant, and that variant supplies both the SQL and the
 * leading grid columns. A search lays out the grid, fills it with formatted texts and adds up the
 * footers from those texts, so the three steps must keep that order. The found flag and the totals
 * carry the outcome on to the output buttons and the print. A print queries again with the fields
 * as they then stand, while the worksheet takes what the grid holds.
 */
#include "sales/JCS030.h"
#include "framework/session/Session.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/ScreenRegistry.h"
#include "framework/SearchResult.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "sales/JCP030.h"
#include "sales/JCS030_query.h"
#include "sales/LineListing.h"
#include "sales/SalesReport.h"
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

KAVO_REGISTER_SCREEN(TfrmJCS030)

namespace {

struct ColumnLook {
    const char* field;
    const char* title;
    int width;
    Qt::Alignment alignment;
    int bytes;
};

// Looked up by field name, so the order here does not matter. Each field that
// MenuReportVariant::leadingFields can return needs a row, as do SALE_QTY and SALE_AMT; without
// one columnLook throws while the grid is being laid out.
const ColumnLook kBaseColumns[] = {
    {"UPJANG_INFO", "영 업 장", 100, Qt::AlignLeft, 40},
    {"POS_NO", "POS", 30, Qt::AlignHCenter, 16},
    {"MENU_INFO", "메    뉴", 150, Qt::AlignLeft, 40},
    {"DAESO_NAME", "대/소구분", 60, Qt::AlignHCenter, 16},
    {"TICKET_NAME", "권    종", 60, Qt::AlignHCenter, 16},
    {"MEMBER_GROUP_NAME", "회원구분", 100, Qt::AlignHCenter, 16},
    {"MEMBER_GUBUN", "회원/일반", 60, Qt::AlignHCenter, 16},
    {"SALE_QTY", "수  량", 40, Qt::AlignHCenter, 16},
    {"SALE_AMT", "판매금액", 70, Qt::AlignRight, 16},
};

// The detail columns, in the order of the parts the rows return.
const char* const kDetailTitles[] = {"공 급 가", "부 가 세", "봉 사 료", "특 소 세", "교 육 세", "농 특 세",
                                     "체육기금", "관광기금", "협 회 비", "기 타 세", "기 타 세"};

const ColumnLook& columnLook(const QString& field) {
    for (const ColumnLook& look : kBaseColumns)
        if (field == QLatin1String(look.field)) return look;
    throw std::logic_error("no column look for a menu report field");
}

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The code of a combo item "code - name": its first `length` characters; none for "[선택안함]".
QString comboCode(const QComboBox* combo, int length) {
    // The test is > 0 because index 0 is the "no choice" item and -1 means that the combo has no
    // current item; both give an empty code.
    return combo->currentIndex() > 0 ? combo->currentText().left(length) : QString();
}

QStringList amountFields() { return QStringList{QStringLiteral("SALE_AMT")} + SalesReport::taxParts(); }

}  // namespace

// The build calls come first because the connections below use the widgets they create. The code
// combos are filled only in FormCreate, from the database.
TfrmJCS030::TfrmJCS030(QWidget* parent) : TfrmZZS010(parent, QStringLiteral("frmJCS030")) {
    setWindowTitle(QStringLiteral("메뉴별 매출 조회/출력"));
    datesAsTyped = true;  // a date the calendar lacks only bounds the text comparison
    buildSearchPanel();
    buildGrid();
    buildButtons();

    onClick(bbt_help_search_upjang_code, [this] { bbt_help_search_upjang_codeClick(bbt_help_search_upjang_code); });
    onClick(bbt_help_search_menu_code, [this] { bbt_help_search_menu_codeClick(bbt_help_search_menu_code); });
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    onClick(ckhDetailInfo, [this] { ckhDetailInfoClick(); });
    // The activated signal comes from a user's choice and not from setCurrentIndex, so these
    // handlers can reset each other's combos without setting one another off.
    const auto onChoice = [this](QComboBox* combo, void (TfrmJCS030::*handler)()) {
        connect(combo, &QComboBox::activated, this, [this, handler] { guard([&] { (this->*handler)(); }); });
    };
    onChoice(cmb_search_daeso_code, &TfrmJCS030::cmb_search_daeso_codeChange);
    onChoice(cmb_search_ticket_kind, &TfrmJCS030::cmb_search_ticket_kindChange);
    onChoice(cmb_search_member_gubun, &TfrmJCS030::cmb_search_member_gubunChange);
    onChoice(cmb_search_etc_gubun, &TfrmJCS030::cmb_search_etc_gubunChange);
    SearchResult::shownBy(this, {}, {}, [this] {
        menuReportFound = false;
        EnableMenuReportOutputs();
    });
}

TfrmJCS030::~TfrmJCS030() = default;

void TfrmJCS030::FormCreate() {
    TfrmZZS010::FormCreate();
    setToday({med_from_sale_date, med_to_sale_date});
    fillCodeCombos();
    cmb_search_etc_gubun->setCurrentIndex(0);
    EnableMenuReportOutputs();
}

// Refills the three code combos with one statement, changing only the HEAD parameter for each
// group. The "code - name" form of the items is what comboCode later cuts the code from, so the
// code must stay in front.
void TfrmJCS030::fillCodeCombos() {
    const struct {
        QComboBox* combo;
        const char* group;
    } combos[] = {{cmb_search_daeso_code, "J0006"}, {cmb_search_ticket_kind, "I0005"}, {cmb_search_member_gubun, "B0001"}};
    qryQuery.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = :HEAD AND DETAIL <> ' ' ORDER BY DETAIL"));
    for (const auto& c : combos) {
        qryQuery.setParam(QStringLiteral("HEAD"), QLatin1String(c.group));
        qryQuery.open();
        QStringList items{QStringLiteral("[선택안함]")};
        for (qryQuery.first(); !qryQuery.eof(); qryQuery.next())
            items.append(qryQuery.field(0).asString() + QStringLiteral(" - ") + qryQuery.field(1).asString());
        qryQuery.close();
        c.combo->clear();
        c.combo->addItems(items);
        c.combo->setCurrentIndex(0);
    }
}

// ------------------------------------------------------------------ conditions

QString TfrmJCS030::ChooseMenuReportVariant() const {
    // The filled fields alone decide the form. A POS number with a ticket kind gives "3"; the
    // member/general split gives "UP1" with a POS number and "NP1" without. menuReportVariant
    // ignores the split as soon as one of the three codes is chosen.
    const MenuReportVariant& variant = menuReportVariant(
        !edt_search_pos_no->text().isEmpty(), cmb_search_daeso_code->currentIndex() > 0,
        cmb_search_ticket_kind->currentIndex() > 0, cmb_search_member_gubun->currentIndex() > 0,
        cmb_search_etc_gubun->currentIndex() == 1);
    return QLatin1String(variant.id);
}

TfrmJCS030::Conditions TfrmJCS030::currentConditions() const {
    Conditions c;
    c.variant = ChooseMenuReportVariant();
    c.dateFrom = dateParam(med_from_sale_date);
    c.dateTo = dateParam(med_to_sale_date);
    c.outlet = edt_search_upjang_code->text();
    c.outletName = lbl_search_upjang_name->text();
    c.pos = edt_search_pos_no->text();
    c.menu = edt_search_menu_code->text();
    // The lengths are those of the codes at the start of the combo items: one character for the
    // class, two for the ticket kind and the member class.
    c.daeso = comboCode(cmb_search_daeso_code, 1);
    c.ticket = comboCode(cmb_search_ticket_kind, 2);
    c.member = comboCode(cmb_search_member_gubun, 2);
    return c;
}

// Shared by the search and the print, each with its own query object, so both send the same
// statement for the same conditions. The optional parameters are bound under the same flags that
// put them into the SQL.
void TfrmJCS030::bindReport(SqlQuery& query, const Conditions& c) const {
    const MenuReportVariant& variant = menuReportVariant(c.variant);
    // A search stops earlier when the outlet is blank, so this case arises when the outlet field
    // has been emptied before a print. The SQL then has no outlet condition, and no parameter is
    // bound for it.
    const bool everyOutlet = c.outlet.trimmed().isEmpty();
    query.setSql(variant.sql(everyOutlet));
    query.setParam(QStringLiteral("SALE_DATE_FROM"), c.dateFrom);
    query.setParam(QStringLiteral("SALE_DATE_TO"), c.dateTo);
    if (!everyOutlet) query.setParam(QStringLiteral("UPJANG_CODE"), c.outlet);
    query.setParam(QStringLiteral("MENU_CODE"), c.menu);
    query.setParam(QStringLiteral("EMP_NO"), userId);
    if (variant.byPos) query.setParam(QStringLiteral("POS_NO"), c.pos);
    if (variant.byClass) query.setParam(QStringLiteral("DAESO_CODE"), c.daeso);
    if (variant.byTicket) query.setParam(QStringLiteral("TICKET_KIND"), c.ticket);
    if (variant.byMember) query.setParam(QStringLiteral("MEMBER_GROUP_CODE"), c.member);
}

// Choosing a code takes back the member/general split, because the split has no form that combines
// with a class, ticket kind or member class.
void TfrmJCS030::onCodeComboChange(QComboBox* combo) {
    cmb_search_etc_gubun->setCurrentIndex(0);
    cmb_search_etc_gubun->setEnabled(combo->currentIndex() == 0);
}

void TfrmJCS030::cmb_search_daeso_codeChange() { onCodeComboChange(cmb_search_daeso_code); }
void TfrmJCS030::cmb_search_ticket_kindChange() { onCodeComboChange(cmb_search_ticket_kind); }
void TfrmJCS030::cmb_search_member_gubunChange() { onCodeComboChange(cmb_search_member_gubun); }

// The reverse of onCodeComboChange: each choice here clears the three codes, and they stay locked
// until the first item is chosen again.
void TfrmJCS030::cmb_search_etc_gubunChange() {
    const bool codesFree = cmb_search_etc_gubun->currentIndex() == 0;
    for (QComboBox* combo : {cmb_search_daeso_code, cmb_search_ticket_kind, cmb_search_member_gubun}) {
        combo->setCurrentIndex(0);
        combo->setEnabled(codesFree);
    }
}

// ------------------------------------------------------------------ keys and look-ups

bool TfrmJCS030::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // Returning true marks the key as handled. The shared handler goes first and deals with the
    // dates and the two look-up fields; only what it leaves reaches the Enter check for the POS
    // number and the class combo.
    if (searchFieldKeyPress(field, event, {med_from_sale_date, med_to_sale_date},
                            {{edt_search_upjang_code, [this](int& key) { edt_search_upjang_codeKeyDown(key); }},
                             {edt_search_menu_code, [this](int& key) { edt_search_menu_codeKeyDown(key); }}},
                            [this] { focusNextChild(); }))
        return true;
    if ((field == edt_search_pos_no || field == cmb_search_daeso_code) && isEnter(event->key())) {
        focusNextChild();
        return true;
    }
    return false;
}

void TfrmJCS030::edt_search_upjang_codeKeyDown(int& key) {
    LookUpOutlet(key, QStringLiteral("0"), edt_search_upjang_code, lbl_search_upjang_name);
    FocusWEditIfFound(edt_search_pos_no);
}

void TfrmJCS030::bbt_help_search_upjang_codeClick(QObject*) {
    // The button acts as if F1 had been pressed in the field. The key goes through the member
    // helpKey because the handler takes it by reference and needs a variable.
    helpKey = kHelpKeyF1;
    edt_search_upjang_codeKeyDown(helpKey);
}

// The menus listed are those of the outlet in the outlet field, so it must be filled first.
void TfrmJCS030::edt_search_menu_codeKeyDown(int& key) {
    helpOutletCode = edt_search_upjang_code->text();
    if (helpOutletCode.isEmpty()) {
        ShowInfo(QStringLiteral("영업장 정보가 있어야 조회가 가능합니다."));
        return;
    }
    LookUpCode(key, QStringLiteral("8"), edt_search_menu_code->text(), QStringLiteral("JB010MS"),
               QStringLiteral("MENU_NAME"), edt_search_menu_code, lbl_search_menu_name);
    FocusEditIfFound(bbtSearch);
}

void TfrmJCS030::bbt_help_search_menu_codeClick(QObject*) {
    helpKey = kHelpKeyF1;
    edt_search_menu_codeKeyDown(helpKey);
}

// ------------------------------------------------------------------ search

// The rows go first; a search without an outlet then stops there, leaving the totals and the
// outputs as the last search set them.
void TfrmJCS030::bbtSearchClick(QObject* sender) {
    TfrmZZS010::bbtSearchClick(sender);
    rgr_Grid->clearRows();
    // setChecked emits no clicked signal, so the columns are hidden by a direct call. Before the
    // first search there is no layout yet, and that call returns at once.
    ckhDetailInfo->setChecked(false);
    ShowTaxDetailColumns();
    if (edt_search_upjang_code->text().trimmed().isEmpty()) {
        ShowInfo(QStringLiteral("영업장을 선택하십시오!"));
        return;
    }
    RunMenuReportVariant();
}

// Expects the grid rows to be cleared already. The conditions are read once, so the layout and the
// SQL come from the same variant. The totals are also computed when nothing was found, which sets
// the footers to zero.
void TfrmJCS030::RunMenuReportVariant() {
    const Conditions conditions = currentConditions();
    LayoutMenuReportGrid(menuReportVariant(conditions.variant));
    qryQuery.close();
    try {
        WaitCursor hourglass;
        bindReport(qryQuery, conditions);
        qryQuery.open();
    } catch (...) {
        qryQuery.close();
        throw;
    }
    menuReportFound = !qryQuery.isEmpty();
    if (menuReportFound) {
        // Must come before appendRecords: the grid takes over the formatted texts, and
        // SumMenuReportTotals reads its numbers back from them.
        SalesReport::formatAmounts(qryQuery, amountFields(), {QStringLiteral("SALE_QTY")});
        rgr_Grid->appendRecords(qryQuery);
    }
    qryQuery.close();
    if (!menuReportFound) ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오."));
    SumMenuReportTotals();
    EnableMenuReportOutputs();
}

// Rebuilds the columns as leading fields, quantity, amount and parts. Form "3" has four leading
// fields, so the quantity is column 4, the amount column 5 and the eleven parts columns 6 to 16.
// The totals and the detail switch count on this order.
void TfrmJCS030::LayoutMenuReportGrid(const MenuReportVariant& variant) {
    rgr_Grid->removeColumns();
    const QStringList fields = variant.leadingFields() + QStringList{QStringLiteral("SALE_QTY"), QStringLiteral("SALE_AMT")};
    const bool wideMenu = qstrcmp(variant.id, "8") == 0 || qstrcmp(variant.id, "NP1") == 0;
    for (const QString& field : fields) {
        const ColumnLook& look = columnLook(field);
        const int bytes = field == u"MENU_INFO" && wideMenu ? 60 : look.bytes;
        rgr_Grid->addColumn(GridColumn(field, QString::fromUtf8(look.title), look.width).align(look.alignment).bytes(bytes));
    }
    // Looked up anew for each layout because the number of leading columns differs between forms.
    // The footer loop, the totals and the detail switch all start from it.
    menuReportAmountColumn = rgr_Grid->columnIndex(QStringLiteral("SALE_AMT"));
    AddTaxDetailColumns();

    GridFooterCell zero;
    zero.kind = FooterKind::Text;
    zero.text = QStringLiteral("0");
    zero.color = clMoneyGreen;
    rgr_Grid->setFooterCell(0, 0, zero);
    for (int c = menuReportAmountColumn - 1; c < rgr_Grid->columnCount(); ++c) rgr_Grid->setFooterCell(0, c, zero);
}

// The titles are matched to the parts by position, so taxParts may not grow beyond kDetailTitles,
// and a change of order must be made in both. The columns start hidden, in step with the unchecked
// box.
void TfrmJCS030::AddTaxDetailColumns() {
    const QStringList& parts = SalesReport::taxParts();
    for (int i = 0; i < parts.size(); ++i)
        rgr_Grid->addColumn(
            GridColumn(parts[i], QString::fromUtf8(kDetailTitles[i]), 70).align(Qt::AlignRight).bytes(16).hide());
}

// The footers from the rows' texts: the quantity, the amount and the eleven parts added up as
// 64-bit whole numbers, whatever their size.
void TfrmJCS030::SumMenuReportTotals() {
    menuReportTotals.fill(0);
    std::array<qint64, 13> sums{};
    // The quantity stands directly left of the amount, so the 13 sums are 13 neighbouring columns
    // from here on. In form "A" they are columns 2 to 14, with the amount in column 3.
    const int quantityColumn = menuReportAmountColumn - 1;
    for (int row = 0; row < rgr_Grid->rowCount(); ++row)
        for (int i = 0; i < 13; ++i) sums[size_t(i)] += SalesReport::amountValue(rgr_Grid->cellText(row, quantityColumn + i));
    menuReportTotals = sums;

    // The first footer cell shows the number of rows, not a sum.
    rgr_Grid->setFooterText(0, 0, QString::number(rgr_Grid->rowCount()));
    rgr_Grid->setFooterText(0, quantityColumn, QString::number(sums[0]));
    for (int i = 1; i < 13; ++i) rgr_Grid->setFooterText(0, quantityColumn + i, SalesReport::totalText(sums[size_t(i)]));
}

void TfrmJCS030::EnableMenuReportOutputs() {
    for (QWidget* output : std::initializer_list<QWidget*>{bbtExcel, bbtPrint, bbtPreview, sbtFirst, sbtPrior, sbtNext, sbtLast})
        output->setEnabled(menuReportFound);
}

void TfrmJCS030::ckhDetailInfoClick() { ShowTaxDetailColumns(); }

void TfrmJCS030::ShowTaxDetailColumns() {
    // -1 means that no layout exists yet; without this return the loop would start at column 0.
    if (menuReportAmountColumn < 0) return;
    const bool shown = ckhDetailInfo->isChecked();
    for (int c = menuReportAmountColumn + 1; c < rgr_Grid->columnCount(); ++c) rgr_Grid->setColumnVisible(c, shown);
}

// ------------------------------------------------------------------ print and Excel

void TfrmJCS030::bbtPrintClick(QObject* sender) {
    TfrmZZS010::bbtPrintClick(sender);
    printReport(sender);
}

void TfrmJCS030::bbtPreviewClick(QObject* sender) {
    TfrmZZS010::bbtPreviewClick(sender);
    printReport(sender);
}

// The report of the conditions as they stand now (the variant chosen again), with the totals of
// the last search.
void TfrmJCS030::printReport(QObject* sender) {
    // Read afresh, so the captions, the POS column and the printed rows all follow the fields as
    // they are now. The layout has a query of its own, and the rows in the grid are not touched.
    const Conditions now = currentConditions();
    const std::unique_ptr<TfrmJCP030> layout(new TfrmJCP030);
    layout->qrlTitle->setCaption(QStringLiteral("[메뉴별 매출 현황]"));
    layout->qrlSearchDuration->setCaption(QStringLiteral("[ 조회기간 : ") + DashDate(now.dateFrom) + QStringLiteral(" ~ ") +
                                          DashDate(now.dateTo) + QStringLiteral(" ]"));
    layout->qrlCondition->setCaption(QStringLiteral("[ 조회조건 : ") + now.outletName + QStringLiteral("]"));
    {
        // The inner block ends the wait cursor once the rows are open, before the report is
        // printed or previewed.
        WaitCursor hourglass;
        bindReport(layout->qryQuery, now);
        layout->qryQuery.open();
    }
    SalesReport::formatAmounts(layout->qryQuery, amountFields(), {QStringLiteral("SALE_QTY")});
    layout->showPosColumn(menuReportVariant(now.variant).byPos);
    layout->setTotals(menuReportTotals);
    SalesReport::printOrPreview(*layout, sender, bbtPrint, this);
}

// Every column, the hidden parts too: the titles on yellow, then the rows as the grid holds them.
void TfrmJCS030::bbtExcelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    WaitCursor hourglass;
    WorkbookExport::exportTitledRows(programId(), gridTitles(*rgr_Grid), gridRows(*rgr_Grid));
}

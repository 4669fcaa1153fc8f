/*
 * Shows the stored ski menu rows in a grid, one per outlet, menu, season and holiday class, and
 * lets them be edited there and saved together. The condition labels hold the search: dialogs
 * write their texts, and SearchSkiMenuGrid turns them into query parameters. Prices are typed in,
 * codes come from a list laid over the cell, and the rest is edited in a details dialog. Each of
 * these edits marks its row in the CHANGED column, and saving sends the marked rows only. Search,
 * save and delete end in a reload, so marks last until the next one.
 */
#include "masters/JBI312.h"
#include "framework/RecordKey.h"
#include "framework/session/Session.h"
#include "framework/Guard.h"
#include "framework/Helpers.h"
#include "framework/InputSave.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/StatusPanels.h"
#include "framework/WaitCursor.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "masters/JZH016.h"
#include "masters/JZH017.h"
#include "masters/JZH018.h"
#include "masters/MenuEntry.h"
#include "masters/SkiMenus.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

KAVO_REGISTER_SCREEN(TfrmJBI312)

namespace {

// Columns of the grid (the fields of SkiMenuGridFields).
enum Column {
    // These are positions in the grid, so they must follow the order in which
    // AddSkiMenuGridColumns adds its fields. Season and holiday have only their code named here;
    // their shown names stand one column further, at kSeason + 1 and kHoliday + 1.
    kOutlet = 0, kMenuCode = 2, kMenuName = 3, kShortName = 4, kDaeso = 5, kDaesoName = 6, kTicketKind = 7,
    kTicketKindName = 8, kSeason = 9, kHoliday = 11, kUnitAmt = 13, kEngName = 14, kTaxYn = 15, kMenuGubun = 16,
    kMenuGubunName = 17, kTaxCalcu = 18, kTaxCalcuName = 19, kDcCalcu = 20, kDcCalcuName = 21, kDcYn = 22,
    kTicketType = 23, kTicketTypeName = 24, kDispFrom = 25, kDispTo = 26, kType1 = 27, kTypeName1 = 28, kType2 = 29,
    kTypeName2 = 30, kType3 = 31, kTypeName3 = 32, kUseYn = 33,
};

// The columns whose value is chosen from a list laid over the cell (the code is in the column
// before each), with the left edge of the list in the grid.
struct CellList {
    int column;
    int left;
};
// The left edges are fixed pixels and must agree with the column widths set in buildGrid; a width
// changed there moves the cells but not the lists.
constexpr CellList kCellLists[] = {
    {kDaesoName, 250}, {kTicketKindName, 325}, {kTicketTypeName, 630},
    {kTypeName1, 730}, {kTypeName2, 810},      {kTypeName3, 890},
};
// Serves as both row height and list height, so that the list covers exactly one cell.
constexpr int kListHeight = 22;

// Doubles as the test whether a column has a list at all: null means none. The pointer goes into
// the constant table, so it stays valid and nobody frees it.
const CellList* cellListOf(int column) {
    for (const CellList& list : kCellLists)
        if (list.column == column) return &list;
    return nullptr;
}

// The fixed width keeps the panel's columns in place when a longer or shorter condition text is
// set.
QLabel* conditionLabel(QWidget* parent, const char* name) {
    QLabel* label = makeNameLabel(parent, QLatin1String(name));
    label->setFixedWidth(120);
    return label;
}

// "과세(Y)" for "Y", "면세(N)" for "N"; any other value gives nothing.
QString flagItem(const QString& value, const char* yes, const char* no) {
    if (value == u"Y") return QString::fromUtf8(yes) + QStringLiteral("(Y)");
    if (value == u"N") return QString::fromUtf8(no) + QStringLiteral("(N)");
    return {};
}

}  // namespace

// The two build calls come first because the code below needs their widgets: sbtCondition for its
// click and rgrGrid for the record key.
TfrmJBI312::TfrmJBI312(QWidget* parent) : TfrmZZI000(parent, QStringLiteral("frmJBI312")) {
    setWindowTitle(QStringLiteral("영업장 메뉴 등록 - 스키 영업장"));
    buildSearchPanel();
    buildGrid();

    bbtAdd = makeButton(QStringLiteral("bbtAdd"), QStringLiteral("추  가"), panButtons);
    bbtDelete = makeButton(QStringLiteral("bbtDelete"), QStringLiteral("삭 제"), panButtons);
    bbtSave = makeButton(QStringLiteral("bbtSave"), QStringLiteral("저 장"), panButtons);
    // The three buttons stay disabled until a search has found rows; SearchSkiMenuGrid enables
    // them.
    for (QPushButton* button : {bbtAdd, bbtDelete, bbtSave}) {
        addBarButton(button);
        button->setEnabled(false);
    }
    bbtClose->setText(QStringLiteral("종 료"));
    onClick(bbtAdd, [this] { bbtAddClick(bbtAdd); });
    onClick(bbtDelete, [this] { bbtDeleteClick(bbtDelete); });
    onClick(bbtSave, [this] { bbtSaveClick(bbtSave); });
    onClick(sbtCondition, [this] { sbtConditionClick(sbtCondition); });

    // The gauge sits in the status bar outside any layout, so bbtSaveClick has to place it before
    // showing it.
    gauge = new QProgressBar(stbMessage);
    gauge->setObjectName(QStringLiteral("gauge"));
    gauge->setTextVisible(false);
    gauge->hide();
    // One procedure serves both changes: bbtSaveClick calls it with "U" and bbtDeleteClick with
    // "D".
    prcProc.setProcName(QStringLiteral("PR_JBI000_ALL"));
    // These four fields together name one stored row. bbtDeleteClick fills its key from the same
    // four, and the search sorts by them.
    RecordKey::inGrid(this, rgrGrid, QStringLiteral("JB010MS"),
                      {{QStringLiteral("UPJANG_CODE"), QStringLiteral("UPJANG_CODE")}, {QStringLiteral("MENU_CODE"), QStringLiteral("MENU_CODE")},
                       {QStringLiteral("MENU_ITEM1"), QStringLiteral("MENU_ITEM1")}, {QStringLiteral("MENU_ITEM2"), QStringLiteral("MENU_ITEM2")}});
}

// The conditions are labels, not input fields: they change only when a dialog hands back its
// choice, and each search reads them again.
void TfrmJBI312::buildSearchPanel() {
    panSearch = new QFrame(this);
    panSearch->setObjectName(QStringLiteral("panSearch"));
    auto* grid = new QGridLayout(panSearch);
    grid->setContentsMargins(6, 4, 6, 4);
    sbtCondition = new QToolButton(panSearch);
    sbtCondition->setObjectName(QStringLiteral("sbtCondition"));
    sbtCondition->setText(QStringLiteral("…"));
    sbtCondition->setFixedSize(28, 28);
    auto* condition = new QHBoxLayout;
    condition->addWidget(makeCaption(panSearch, QStringLiteral("검색조건")));
    condition->addWidget(sbtCondition);
    grid->addLayout(condition, 0, 0, 2, 1);

    lblUpjang = conditionLabel(panSearch, "lblUpjang");
    lblTicket = conditionLabel(panSearch, "lblTicket");
    lblDaeso = conditionLabel(panSearch, "lblDaeso");
    lblSeason = conditionLabel(panSearch, "lblSeason");
    lblHoliday = conditionLabel(panSearch, "lblHoliday");
    lblUse = conditionLabel(panSearch, "lblUse");
    lblMenu = conditionLabel(panSearch, "lblMenu");
    // Overrides the 120 pixels of conditionLabel, since this label holds a menu name.
    lblMenu->setFixedWidth(250);
    const struct {
        const char* caption;
        QLabel* label;
        int row, column;
    } places[] = {
        {"[영업장]", lblUpjang, 0, 1}, {"[권  종]", lblTicket, 0, 3}, {"[대  소]", lblDaeso, 0, 5},
        {"[메  뉴]", lblMenu, 0, 7},   {"[시  즌]", lblSeason, 1, 1}, {"[휴  일]", lblHoliday, 1, 3},
        {"[사  용]", lblUse, 1, 5},
    };
    // Each entry takes two grid columns, the caption at p.column and its label right after it: "[권
    // 종]" stands at row 0, column 3 and lblTicket at column 4.
    for (const auto& p : places) {
        grid->addWidget(makeCaption(panSearch, QString::fromUtf8(p.caption)), p.row, p.column);
        grid->addWidget(p.label, p.row, p.column + 1);
    }
    lblCount = new QLabel(QStringLiteral("0"), panSearch);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    lblCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblCount->setFixedWidth(50);
    auto* count = new QHBoxLayout;
    count->addWidget(makeCaption(panSearch, QStringLiteral("건 수")));
    count->addWidget(lblCount);
    count->addWidget(makeCaption(panSearch, QStringLiteral("건")));
    grid->addLayout(count, 1, 7);
    // Column 9 holds nothing and takes all spare width, so the captions and labels stay together
    // on the left when the window grows.
    grid->setColumnStretch(9, 1);
    frameLayout->insertWidget(0, panSearch);
}

void TfrmJBI312::buildGrid() {
    auto* layout = new QVBoxLayout(panMain);
    layout->setContentsMargins(4, 4, 4, 4);
    rgrGrid = new DataGrid(panMain);
    rgrGrid->setObjectName(QStringLiteral("rgrGrid"));
    AddSkiMenuGridColumns(rgrGrid);
    rgrGrid->addColumn(GridColumn(QStringLiteral("CHANGED"), QStringLiteral("수정"), 40).checkBox().lock());
    // The price is the only cell typed in; season and holiday class are part of the row's key,
    // the other shown values are chosen from the list laid over their cell.
    GridColumn price = rgrGrid->column(kUnitAmt);
    // price is a copy of the column's definition, so this has no effect until setColumn puts it
    // back below.
    price.readOnly = false;
    rgrGrid->setColumn(kUnitAmt, price.number());
    rgrGrid->setRowHeight(kListHeight);
    rgrGrid->setTitleLineHeight(kListHeight);
    // Rows of 22 pixels under a title of 22; the columns stand where the lists are laid: the
    // adult/child column at 250 pixels from the grid's left edge, the ticket kind at 325, the
    // ticket layout at 630 and the three types at 730, 810 and 890.
    const int viewLeft = rgrGrid->frameWidth() + rgrGrid->view()->frameWidth() + rgrGrid->view()->verticalHeader()->width();
    // The menu name takes what is left up to pixel 250. With a viewLeft of 20 it gets 150, and 20
    // + 80 + 150 = 250. The following widths then add up to the other list positions: 250 + 75 =
    // 325, + 80 + 75 + 75 + 75 = 630, + 100 = 730, + 80 = 810, + 80 = 890.
    const std::pair<int, int> widths[] = {
        {kMenuCode, 80},      {kMenuName, 250 - 80 - viewLeft}, {kDaesoName, 75}, {kTicketKindName, 80},
        {kSeason + 1, 75},    {kHoliday + 1, 75},               {kUnitAmt, 75},   {kTicketTypeName, 100},
        {kTypeName1, 80},     {kTypeName2, 80},                 {kTypeName3, 90},
    };
    for (const auto& [column, width] : widths) rgrGrid->setColumnWidth(column, width);
    rgrGrid->setRowSelect(true);
    rgrGrid->setMultiSelect(true);
    // Rows are not added or removed by typing in the grid; that goes through bbtAddClick and
    // bbtDeleteClick.
    rgrGrid->setAllowInsert(false);
    rgrGrid->setAllowDelete(false);
    layout->addWidget(rgrGrid);

    // As a child of the viewport the list is placed in the viewport's coordinates, which
    // rgrGridMouseDown has to convert to.
    cbxTemp = new QComboBox(rgrGrid->view()->viewport());
    cbxTemp->setObjectName(QStringLiteral("cbxTemp"));
    cbxTemp->hide();
    // This box is never shown. It holds the codes in the same order as the names in cbxTemp, so
    // one index finds both.
    cbxCode = new QComboBox(this);
    cbxCode->setObjectName(QStringLiteral("cbxCode"));
    cbxCode->hide();

    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this](int row, int column) { rgrGridDblClick(row, column); });
    // A price typed over marks its row (a changed price that is not saved would be lost without a word).
    connect(rgrGrid, &DataGrid::valueChanged, this, [this](int row, int column) {
        // Other columns are passed over, so writing the mark itself cannot lead back into
        // markChanged. Their edits mark the row where they are made, in cbxTempChange and
        // rgrGridDblClick.
        if (column == kUnitAmt) markChanged(row);
    });
    // The view has already moved its current cell when it emits pressed, so the handler can read
    // the clicked cell from the grid.
    connect(rgrGrid->view(), &QAbstractItemView::pressed, this, [this] { guard([this] { rgrGridMouseDown(); }); });
    // activated comes only from a choice by the user. Filling the list and setting its index in
    // code do not emit it, so merely opening a list changes no row.
    connect(cbxTemp, &QComboBox::activated, this, [this](int index) { guard([this, index] { cbxTempChange(index); }); });
}

void TfrmJBI312::FormCreate() {
    TfrmZZI000::FormCreate();
    lblCount->setText(QStringLiteral("0"));
}

// ------------------------------------------------------------------ search

void TfrmJBI312::SearchSkiMenuGrid() {
    // The list belongs to a row that is about to be removed, so it goes before the rows do.
    cbxTemp->hide();
    rgrGrid->clearRows();
    lblCount->setText(QStringLiteral("0"));
    const QString menu = lblMenu->text();
    qryQuery.setSql(SkiMenuGridSql(QStringLiteral("A.UPJANG_CODE, A.MENU_CODE, A.MENU_ITEM1, A.MENU_ITEM2")));
    qryQuery.setParam(QStringLiteral("EMP_NO"), userId);
    // The labels show a name with its code in parentheses, and the query needs the code alone:
    // "사용(Y)" in lblUse gives Y.
    qryQuery.setParam(QStringLiteral("pUPJANG_CODE"), TextInParens(lblUpjang->text()));
    qryQuery.setParam(QStringLiteral("pTICKET_KIND"), TextInParens(lblTicket->text()));
    qryQuery.setParam(QStringLiteral("pDAESO_CODE"), TextInParens(lblDaeso->text()));
    qryQuery.setParam(QStringLiteral("pMENU_ITEM1"), TextInParens(lblSeason->text()));
    qryQuery.setParam(QStringLiteral("pMENU_ITEM2"), TextInParens(lblHoliday->text()));
    qryQuery.setParam(QStringLiteral("pUSE_YN"), TextInParens(lblUse->text()));
    // The two bracketed texts stand for no menu name, so they are replaced by an empty string and
    // not searched for as a name.
    qryQuery.setParam(QStringLiteral("MENU_NAME"),
                      MenuNamePattern(menu == u"[사용안함]" || menu == u"[조건없음]" ? QString() : menu));
    {
        // The block ends the wait cursor before the message below can open.
        WaitCursor wait;
        qryQuery.open();
    }
    if (qryQuery.isEmpty()) {
        qryQuery.close();
        // The rows were cleared above, so the grid is now empty; with m_loaded off,
        // rgrGridMouseDown ignores presses until a search finds something.
        m_loaded = false;
        ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오."));
        return;
    }
    rgrGrid->appendRecords(qryQuery);
    qryQuery.close();
    lblCount->setText(QString::number(rgrGrid->rowCount()));
    for (QPushButton* button : {bbtAdd, bbtDelete, bbtSave}) button->setEnabled(true);
    m_loaded = true;
}

// ------------------------------------------------------------------ cell lists

// The list of the clicked cell's column is laid over the cell and shows the cell's name; the
// season and holiday cells, and every cell without a list, hide it.
void TfrmJBI312::rgrGridMouseDown() {
    // Before a successful search there are no rows to lay a list over.
    if (!m_loaded) return;
    const int row = rgrGrid->currentRow();
    const int column = rgrGrid->currentColumn();
    const CellList* list = cellListOf(column);
    if (row < 0 || !list) {
        cbxTemp->hide();
        return;
    }
    QWidget* viewport = rgrGrid->view()->viewport();
    const QPoint origin = viewport->mapTo(rgrGrid, QPoint(0, 0));
    const int width = rgrGrid->view()->columnWidth(rgrGrid->view()->currentIndex().column());
    // list->left counts from the grid's edge but the list lives in the viewport, so the viewport's
    // offset is taken off: with the viewport 20 pixels in, 250 becomes 230. The height comes from
    // the row's present position, so a scrolled grid is taken into account.
    cbxTemp->setGeometry(list->left - origin.x(), rgrGrid->view()->rowViewportPosition(row), width, kListHeight);
    // The cell is remembered because the choice comes later; cbxTempChange writes to this cell,
    // not to whichever one is current by then.
    m_listRow = row;
    m_listColumn = column;
    fillCellList(column, row);
    // A name that is not in the list gives -1, which leaves the list blank instead of showing its
    // first entry as if it were the row's value.
    cbxTemp->setCurrentIndex(cbxTemp->findText(rgrGrid->cellText(row, column), Qt::MatchExactly));
    cbxTemp->show();
    cbxTemp->raise();
}

// Adult/child, ticket kind and ticket layout from their code groups; the types from the type
// tree of the outlet of the conditions, the middle and small ones under the row's large and
// middle type.
void TfrmJBI312::fillCellList(int column, int row) {
    // Both boxes are emptied and filled together; if only one were, the index would pair names
    // with wrong codes.
    cbxTemp->clear();
    cbxCode->clear();
    SqlQuery list;
    if (column == kDaesoName || column == kTicketKindName || column == kTicketTypeName) {
        list.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = :pHEAD AND DETAIL <> :pDETAIL "
                                   "ORDER BY DETAIL"));
        list.setParam(QStringLiteral("pHEAD"), column == kDaesoName        ? QStringLiteral("J0006")
                                               : column == kTicketKindName ? QStringLiteral("I0005")
                                                                           : QStringLiteral("I0004"));
        list.setParam(QStringLiteral("pDETAIL"), QStringLiteral(" "));
    } else {
        // Type codes grow by two characters per level, and each begins with its parent's code. For
        // the middle type LEN is 4 and PARENT_LEN 2, so under the large type "01" the code "0103"
        // is listed and "0203" is not.
        const int length = column == kTypeName1 ? 2 : column == kTypeName2 ? 4 : 6;
        // The parent is read from the row's code column. When it is empty no code matches, so a
        // row without a large type is offered no middle types.
        const QString parent = column == kTypeName1 ? QString() : rgrGrid->cellText(row, column == kTypeName2 ? kType1 : kType2);
        list.setSql(QStringLiteral("SELECT A.TYPE_CODE, A.TYPE_NAME FROM JB020MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE "
                                   "WHERE A.UPJANG_CODE = :UPJANG_CODE AND B.UPJANG_TYPE = '50' AND LENGTH(A.TYPE_CODE) = :LEN") +
                    (column == kTypeName1 ? QString() : QStringLiteral(" AND SUBSTR(A.TYPE_CODE, 1, :PARENT_LEN) = :PARENT")) +
                    QStringLiteral(" ORDER BY A.TYPE_CODE"));
        list.setParam(QStringLiteral("UPJANG_CODE"), TextInParens(lblUpjang->text()));
        list.setParam(QStringLiteral("LEN"), length);
        // The large type's statement has no parent condition, so these two parameters exist only
        // for the lower levels.
        if (column != kTypeName1) {
            list.setParam(QStringLiteral("PARENT_LEN"), length - 2);
            list.setParam(QStringLiteral("PARENT"), parent);
        }
    }
    list.open();
    for (list.first(); !list.eof(); list.next()) {
        cbxCode->addItem(list.field(0).asString());
        cbxTemp->addItem(list.field(1).asString());
    }
    list.close();
}

// A choice writes the name and its code into the row under the list and marks the row.
void TfrmJBI312::cbxTempChange(int index) {
    // Moves the hidden box to the same entry, so that its current text is the code of the chosen
    // name.
    cbxCode->setCurrentIndex(index);
    const int row = m_listRow;
    const int column = m_listColumn;
    // The remembered cell is checked again, as the rows may have been replaced since the list was
    // opened.
    if (cellListOf(column) && row >= 0 && row < rgrGrid->rowCount() && index >= 0) {
        rgrGrid->post();
        // The code stands one column before the name: a choice for kTypeName1 (28) writes its code
        // to kType1 (27).
        rgrGrid->setCell(row, column - 1, cbxCode->currentText());
        rgrGrid->setCell(row, column, cbxTemp->currentText());
        markChanged(row);
    }
    cbxTemp->hide();
}

// Nothing on this screen takes a single mark back; marks disappear when SearchSkiMenuGrid replaces
// the rows.
void TfrmJBI312::markChanged(int row) { rgrGrid->setCell(row, kChangedColumn, QStringLiteral("1")); }

bool TfrmJBI312::HasChangedRows() const {
    for (int row = 0; row < rgrGrid->rowCount(); ++row)
        if (rgrGrid->cellText(row, kChangedColumn) == u"1") return true;
    return false;
}

// ------------------------------------------------------------------ dialogs

void TfrmJBI312::sbtConditionClick(QObject*) {
    ShowMessageText({});
    auto* dialog = new TfrmJZH016(this);
    ClearDialogParams();
    const QLabel* labels[] = {lblUpjang, lblTicket, lblDaeso, lblSeason, lblHoliday, lblUse, lblMenu};
    // The place of a label in the array is the parameter slot its text goes to, from 0 for the
    // outlet to 6 for the menu. The slots are filled before ensureCreated.
    for (int i = 0; i < 7; ++i) dialogParams[i] = labels[i]->text();
    dialog->ensureCreated();
    // The dialog's boxes are read inside the callback, because execAndFree also disposes of the
    // dialog.
    const bool chosen = Modal::execAndFree(dialog, [&] {
        lblUpjang->setText(dialog->cbxUpjang->currentText());
        lblTicket->setText(dialog->cbxTicket->currentText());
        lblDaeso->setText(dialog->cbxDaeso->currentText());
        lblSeason->setText(dialog->cbxSeason->currentText());
        lblHoliday->setText(dialog->cbxHoliday->currentText());
        lblUse->setText(dialog->cbxUse->currentText());
        lblMenu->setText(dialog->cbxMenu->currentText());
    });
    if (chosen) SearchSkiMenuGrid();
}

// The code and menu cells open the row's details.
void TfrmJBI312::rgrGridDblClick(int row, int column) {
    if (rgrGrid->isEmpty() || row < 0 || (column != kMenuCode && column != kMenuName)) return;
    auto cell = [&](int c) { return rgrGrid->cellText(row, c); };
    // The price travels apart from dialogParams, as a number taken from the cell's value and not
    // from its displayed text.
    dialogUnitPrice = rgrGrid->cellValue(row, kUnitAmt).toDouble();
    ClearDialogParams();
    // The slots take texts of the form name(code), which the callback below splits again:
    // TextInParens for the code, TextBeforeParen for the name.
    dialogParams[0] = flagItem(cell(kTaxYn), "과세", "면세");
    dialogParams[1] = ParenItem(cell(kMenuGubunName), cell(kMenuGubun));
    dialogParams[2] = ParenItem(cell(kTaxCalcuName), cell(kTaxCalcu));
    dialogParams[3] = flagItem(cell(kDcYn), "할인가능", "할인불가");
    dialogParams[4] = flagItem(cell(kUseYn), "사용", "사용안함");
    auto* dialog = new TfrmJZH017(this);
    dialog->edtEngName->setText(cell(kEngName));
    dialog->edtDcCalcu->setText(cell(kDcCalcu));
    dialog->lblDcCalcu->setText(cell(kDcCalcuName));
    dialog->edtDisplayFrom->setText(cell(kDispFrom));
    dialog->edtDisplayTo->setText(cell(kDispTo));
    dialog->ensureCreated();
    Modal::execAndFree(dialog, [&] {
        rgrGrid->setCell(row, kEngName, dialog->edtEngName->text());
        // For the Y/N fields only the code goes back, as the grid has no name column for them.
        rgrGrid->setCell(row, kTaxYn, TextInParens(dialog->cbxTaxYn->currentText()));
        rgrGrid->setCell(row, kMenuGubun, TextInParens(dialog->cbxMenuGubun->currentText()));
        rgrGrid->setCell(row, kMenuGubunName, TextBeforeParen(dialog->cbxMenuGubun->currentText()));
        rgrGrid->setCell(row, kDcCalcu, dialog->edtDcCalcu->text());
        rgrGrid->setCell(row, kDcCalcuName, dialog->lblDcCalcu->text());
        rgrGrid->setCell(row, kTaxCalcu, TextInParens(dialog->cbxTaxCalcu->currentText()));
        rgrGrid->setCell(row, kTaxCalcuName, TextBeforeParen(dialog->cbxTaxCalcu->currentText()));
        rgrGrid->setCell(row, kDcYn, TextInParens(dialog->cbxDcYn->currentText()));
        rgrGrid->setCell(row, kDispFrom, dialog->edtDisplayFrom->text());
        rgrGrid->setCell(row, kDispTo, dialog->edtDisplayTo->text());
        rgrGrid->setCell(row, kUseYn, TextInParens(dialog->cbxUseYn->currentText()));
        // Confirming marks the row even if no value differs. The database is not touched until
        // bbtSaveClick.
        markChanged(row);
    });
}

// A new ski menu: the conditions become the new menu's, so that the grid lists it.
void TfrmJBI312::bbtAddClick(QObject*) {
    requireUsable(bbtAdd);
    ShowMessageText({});
    auto* dialog = new TfrmJZH018(this);
    ClearDialogParams();
    dialogParams[0] = lblUpjang->text();
    dialog->ensureCreated();
    const bool created = Modal::execAndFree(dialog, [&] {
        // Menus of this kind have no season or holiday class, so both conditions are set to
        // "[사용안함]" instead of the dialog's boxes.
        const bool discountMenus = dialog->chkDcMenu->isChecked();
        lblUpjang->setText(dialog->cbxUpjang->currentText());
        lblTicket->setText(dialog->cbxTicket->currentText());
        lblDaeso->setText(dialog->cbxDaeso->currentText());
        lblSeason->setText(discountMenus ? QStringLiteral("[사용안함]") : dialog->cbxSeason->currentText());
        lblHoliday->setText(discountMenus ? QStringLiteral("[사용안함]") : dialog->cbxHoliday->currentText());
        lblUse->setText(QStringLiteral("사용(Y)"));
        lblMenu->setText(dialog->edtMenuName->text());
    });
    if (created) SearchSkiMenuGrid();
}

// ------------------------------------------------------------------ save, delete, close

void TfrmJBI312::bbtSaveClick(QObject*) {
    requireUsable(bbtSave);
    ShowMessageText({});
    // Posting comes before the check, so that a price still being typed counts as a change.
    rgrGrid->post();
    if (!HasChangedRows()) {
        ShowInfo(QStringLiteral("변경 사항이 없습니다. 저장 할 수 없습니다."));
        return;
    }
    if (!AskYesNo(QStringLiteral("수정하시겠습니까?"))) return;
    const int rows = rgrGrid->rowCount();
    const int left = stbMessage->panelWidth(0) + 2;
    // Lays the gauge over the status bar's second panel, measured anew at each save. With panels
    // of 200 and 300 pixels it starts at 202 and is 298 wide; qMax keeps a usable size when the
    // bar is very small.
    gauge->setGeometry(left, 3, qMax(10, stbMessage->panelWidth(1) - 2), qMax(6, stbMessage->height() - 3));
    // The loop reports row numbers from 0, so five rows need the range 0 to 4.
    gauge->setRange(0, qMax(0, rows - 1));
    gauge->setValue(0);
    gauge->show();
    try {
        WaitCursor wait;
        runSave(true, [&] {
            // Unmarked rows only move the gauge on. All marked rows are saved within this one
            // runSave call.
            for (int row = 0; row < rows; ++row) {
                gauge->setValue(row);
                if (rgrGrid->cellText(row, kChangedColumn) == u"1")
                    SaveMenuEntry(prcProc, UpdateCallValues(SkiMenuEntryFromRow(rgrGrid, row), SkiMenuUpdate()),
                                  QStringLiteral("U"));
            }
        }, [](const QString& text) { ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text); });
    } catch (...) {
        // Hides the gauge and passes the exception on, so the success message and the reload are
        // skipped and the marked rows stay in the grid.
        gauge->hide();
        throw;
    }
    ShowInfo(QStringLiteral("자료를 정상적으로 저장했습니다."));
    gauge->hide();
    // Reading the rows again shows what is now stored and clears the marks.
    SearchSkiMenuGrid();
}

void TfrmJBI312::bbtDeleteClick(QObject*) {
    requireUsable(bbtDelete);
    ShowMessageText({});
    // Works on the current row, whatever else is selected in the grid.
    const int row = rgrGrid->currentRow();
    if (row < 0) {
        ShowInfo(QStringLiteral("삭제할 자료를 선택하십시오."));
        return;
    }
    if (!AskYesNo(QStringLiteral("삭제하시겠습니까?"))) return;
    // Only the four key values are filled in; they are enough to name the row to delete.
    MenuEntry key(MenuKind::Ski);
    key.key.outletCode = rgrGrid->cellText(row, kOutlet);
    key.key.menuCode = rgrGrid->cellText(row, kMenuCode);
    key.key.dimensions.item1 = rgrGrid->cellText(row, kSeason);
    key.key.dimensions.item2 = rgrGrid->cellText(row, kHoliday);
    runSave(false, [&] { SaveMenuEntry(prcProc, key, QStringLiteral("D")); },
            [](const QString& text) { ShowError(QStringLiteral("자료를 정상적으로 삭제하지 못했습니다.") + text); });
    ShowInfo(QStringLiteral("자료를 정상적으로 삭제했습니다."));
    SearchSkiMenuGrid();
}

void TfrmJBI312::bbtCloseClick(QObject* sender) {
    requireUsable(bbtClose);
    // As in bbtSaveClick, an open price edit is posted first, otherwise the question below could
    // miss it.
    rgrGrid->post();
    // The question is asked only when a row is marked; answering no keeps the screen open with its
    // changes.
    if (HasChangedRows() && !AskYesNo(QStringLiteral("변경 사항이 있습니다. 종료하시겠습니까?"))) return;
    TfrmZZI000::bbtCloseClick(sender);
}

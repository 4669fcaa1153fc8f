#include "masters/JBI312.h"
#include "app/Session.h"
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
#include "framework/grid/DataGrid.h"
#include "masters/JZH016.h"
#include "masters/JZH017.h"
#include "masters/JZH018.h"
#include "masters/MenuEntry.h"
#include "masters/SkiMenus.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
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
    kOutlet = 0, kMenuCode = 2, kMenuName = 3, kShortName = 4, kDaeso = 5, kDaesoName = 6, kTicketKind = 7,
    kTicketKindName = 8, kSeason = 9, kHoliday = 11, kUnitAmt = 13, kEngName = 14, kTaxYn = 15, kMenuGubun = 16,
    kMenuGubunName = 17, kTaxCalcu = 18, kTaxCalcuName = 19, kDcCalcu = 20, kDcCalcuName = 21, kDcYn = 22,
    kTicketType = 23, kTicketTypeName = 24, kDispFrom = 25, kDispTo = 26, kType1 = 27, kTypeName1 = 28, kType2 = 29,
    kTypeName2 = 30, kType3 = 31, kTypeName3 = 32, kUseYn = 33,
};

// The name columns chosen from a list; the code is in the column before each.
constexpr int kListColumns[] = {kDaesoName, kTicketKindName, kTicketTypeName, kTypeName1, kTypeName2, kTypeName3};

bool isListColumn(int column) {
    for (int c : kListColumns)
        if (c == column) return true;
    return false;
}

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

TfrmJBI312::TfrmJBI312(QWidget* parent) : TfrmZZI000(parent, QStringLiteral("frmJBI312")) {
    setWindowTitle(QStringLiteral("영업장 메뉴 등록 - 스키 영업장"));
    buildSearchPanel();
    buildGrid();

    bbtAdd = makeButton(QStringLiteral("bbtAdd"), QStringLiteral("추  가"), panButtons);
    bbtDelete = makeButton(QStringLiteral("bbtDelete"), QStringLiteral("삭 제"), panButtons);
    bbtSave = makeButton(QStringLiteral("bbtSave"), QStringLiteral("저 장"), panButtons);
    for (QPushButton* button : {bbtAdd, bbtDelete, bbtSave}) {
        addBarButton(button);
        button->setEnabled(false);
    }
    bbtClose->setText(QStringLiteral("종 료"));
    onClick(bbtAdd, [this] { bbtAddClick(bbtAdd); });
    onClick(bbtDelete, [this] { bbtDeleteClick(bbtDelete); });
    onClick(bbtSave, [this] { bbtSaveClick(bbtSave); });
    onClick(sbtCondition, [this] { sbtConditionClick(sbtCondition); });

    gauge = new QProgressBar(stbMessage);
    gauge->setObjectName(QStringLiteral("gauge"));
    gauge->setTextVisible(false);
    gauge->hide();
    prcProc.setProcName(QStringLiteral("PR_JBI000_ALL"));
}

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
    // The price is typed; the adult/child, ticket kind, ticket layout and type cells are
    // chosen from lists. Season and holiday class are part of the row's key.
    GridColumn price = rgrGrid->column(kUnitAmt);
    price.readOnly = false;
    rgrGrid->setColumn(kUnitAmt, price.number());
    for (int c : kListColumns) {
        GridColumn list = rgrGrid->column(c);
        list.readOnly = false;
        rgrGrid->setColumn(c, list.pickList({}));
    }
    rgrGrid->setRowSelect(true);
    rgrGrid->setMultiSelect(true);
    rgrGrid->setAllowInsert(false);
    rgrGrid->setAllowDelete(false);
    layout->addWidget(rgrGrid);

    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this](int row, int column) { rgrGridDblClick(row, column); });
    connect(rgrGrid, &DataGrid::valueChanged, this, [this](int row, int column) { cellChosen(row, column); });
    connect(rgrGrid->view()->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        guard([this] { fillTypeList(rgrGrid->currentRow(), rgrGrid->currentColumn()); });
    });
}

void TfrmJBI312::FormCreate() {
    TfrmZZI000::FormCreate();
    lblCount->setText(QStringLiteral("0"));
}

// ------------------------------------------------------------------ search

void TfrmJBI312::SearchSkiMenuGrid() {
    rgrGrid->clearRows();
    lblCount->setText(QStringLiteral("0"));
    const QString menu = lblMenu->text();
    qryQuery.setSql(SkiMenuGridSql(QStringLiteral("A.UPJANG_CODE, A.MENU_CODE, A.MENU_ITEM1, A.MENU_ITEM2")));
    qryQuery.setParam(QStringLiteral("EMP_NO"), userId);
    qryQuery.setParam(QStringLiteral("pUPJANG_CODE"), TextInParens(lblUpjang->text()));
    qryQuery.setParam(QStringLiteral("pTICKET_KIND"), TextInParens(lblTicket->text()));
    qryQuery.setParam(QStringLiteral("pDAESO_CODE"), TextInParens(lblDaeso->text()));
    qryQuery.setParam(QStringLiteral("pMENU_ITEM1"), TextInParens(lblSeason->text()));
    qryQuery.setParam(QStringLiteral("pMENU_ITEM2"), TextInParens(lblHoliday->text()));
    qryQuery.setParam(QStringLiteral("pUSE_YN"), TextInParens(lblUse->text()));
    qryQuery.setParam(QStringLiteral("MENU_NAME"),
                      MenuNamePattern(menu == u"[사용안함]" || menu == u"[조건없음]" ? QString() : menu));
    {
        WaitCursor wait;
        qryQuery.open();
    }
    if (qryQuery.isEmpty()) {
        qryQuery.close();
        m_loaded = false;
        ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오."));
        return;
    }
    rgrGrid->appendRecords(qryQuery);
    qryQuery.close();
    lblCount->setText(QString::number(rgrGrid->rowCount()));
    for (QPushButton* button : {bbtAdd, bbtDelete, bbtSave}) button->setEnabled(true);
    m_loaded = true;
    fillCellLists();
}

// The lists of the cells: the codes of the adult/child, ticket kind and ticket layout groups
// and the large types of the outlet of the conditions. The middle and small types depend on the
// row and are read when their cell is entered.
void TfrmJBI312::fillCellLists() {
    auto setList = [this](int column, SqlQuery& q) {
        QStringList names, codes;
        for (q.first(); !q.eof(); q.next()) {
            codes.append(q.field(0).asString());
            names.append(q.field(1).asString());
        }
        q.close();
        GridColumn c = rgrGrid->column(column);
        c.items = names;
        rgrGrid->setColumn(column, c);
        m_listCodes.insert(column, codes);
    };
    qryQuery.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = :HEAD AND DETAIL <> ' ' ORDER BY DETAIL"));
    for (const auto& [column, group] : {std::pair{kDaesoName, "J0006"}, std::pair{kTicketKindName, "I0005"},
                                        std::pair{kTicketTypeName, "I0004"}}) {
        qryQuery.setParam(QStringLiteral("HEAD"), QLatin1String(group));
        qryQuery.open();
        setList(column, qryQuery);
    }
    qryQuery.setSql(QStringLiteral("SELECT A.TYPE_CODE, A.TYPE_NAME FROM JB020MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE "
                                   "WHERE A.UPJANG_CODE = :UPJANG_CODE AND B.UPJANG_TYPE = '50' AND LENGTH(A.TYPE_CODE) = 2 "
                                   "ORDER BY A.TYPE_CODE"));
    qryQuery.setParam(QStringLiteral("UPJANG_CODE"), TextInParens(lblUpjang->text()));
    qryQuery.open();
    setList(kTypeName1, qryQuery);
}

void TfrmJBI312::fillTypeList(int row, int column) {
    if (!m_loaded || row < 0 || (column != kTypeName2 && column != kTypeName3)) return;
    const int length = column == kTypeName2 ? 4 : 6;
    const QString parent = rgrGrid->cellText(row, column == kTypeName2 ? kType1 : kType2);
    qryQuery.setSql(QStringLiteral(
        "SELECT A.TYPE_CODE, A.TYPE_NAME FROM JB020MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE "
        "WHERE A.UPJANG_CODE = :UPJANG_CODE AND B.UPJANG_TYPE = '50' AND LENGTH(A.TYPE_CODE) = :LEN "
        "AND SUBSTR(A.TYPE_CODE, 1, :PARENT_LEN) = :PARENT ORDER BY A.TYPE_CODE"));
    qryQuery.setParam(QStringLiteral("UPJANG_CODE"), TextInParens(lblUpjang->text()));
    qryQuery.setParam(QStringLiteral("LEN"), length);
    qryQuery.setParam(QStringLiteral("PARENT_LEN"), length - 2);
    qryQuery.setParam(QStringLiteral("PARENT"), parent);
    qryQuery.open();
    QStringList names, codes;
    for (qryQuery.first(); !qryQuery.eof(); qryQuery.next()) {
        codes.append(qryQuery.field(0).asString());
        names.append(qryQuery.field(1).asString());
    }
    qryQuery.close();
    GridColumn c = rgrGrid->column(column);
    c.items = names;
    rgrGrid->setColumn(column, c);
    m_listCodes.insert(column, codes);
}

// A name chosen from a cell's list brings its code along; a price typed over marks the row too
// (a changed price that is not saved would be lost without a word).
void TfrmJBI312::cellChosen(int row, int column) {
    if (column == kUnitAmt) {
        markChanged(row);
        return;
    }
    if (!isListColumn(column)) return;
    const int index = int(rgrGrid->column(column).items.indexOf(rgrGrid->cellText(row, column)));
    const QStringList codes = m_listCodes.value(column);
    rgrGrid->setCell(row, column - 1, index >= 0 && index < codes.size() ? codes[index] : QString());
    markChanged(row);
}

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
    for (int i = 0; i < 7; ++i) dialogParams[i] = labels[i]->text();
    dialog->ensureCreated();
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
    dialogUnitPrice = rgrGrid->cellValue(row, kUnitAmt).toDouble();
    ClearDialogParams();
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
    rgrGrid->post();
    if (!HasChangedRows()) {
        ShowInfo(QStringLiteral("변경 사항이 없습니다. 저장 할 수 없습니다."));
        return;
    }
    if (!AskYesNo(QStringLiteral("수정하시겠습니까?"))) return;
    const int rows = rgrGrid->rowCount();
    const int left = stbMessage->panelWidth(0) + 2;
    gauge->setGeometry(left, 3, qMax(10, stbMessage->panelWidth(1) - 2), qMax(6, stbMessage->height() - 3));
    gauge->setRange(0, qMax(0, rows - 1));
    gauge->setValue(0);
    gauge->show();
    try {
        WaitCursor wait;
        runSave(true, [&] {
            for (int row = 0; row < rows; ++row) {
                gauge->setValue(row);
                if (rgrGrid->cellText(row, kChangedColumn) == u"1")
                    SaveMenuEntry(prcProc, SkiMenuEntryFromRow(rgrGrid, row), QStringLiteral("U"));
            }
        }, [](const QString& text) { ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text); });
    } catch (...) {
        gauge->hide();
        throw;
    }
    ShowInfo(QStringLiteral("자료를 정상적으로 저장했습니다."));
    gauge->hide();
    SearchSkiMenuGrid();
}

void TfrmJBI312::bbtDeleteClick(QObject*) {
    requireUsable(bbtDelete);
    ShowMessageText({});
    const int row = rgrGrid->currentRow();
    if (row < 0) {
        ShowInfo(QStringLiteral("삭제할 자료를 선택하십시오."));
        return;
    }
    if (!AskYesNo(QStringLiteral("삭제하시겠습니까?"))) return;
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
    rgrGrid->post();
    if (HasChangedRows() && !AskYesNo(QStringLiteral("변경 사항이 있습니다. 종료하시겠습니까?"))) return;
    TfrmZZI000::bbtCloseClick(sender);
}

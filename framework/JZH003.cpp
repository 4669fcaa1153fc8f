#include "framework/JZH003.h"
#include "framework/Guard.h"
#include "framework/LookupParts.h"
#include "framework/LookupState.h"
#include "framework/grid/DataGrid.h"
#include <QBoxLayout>
#include <QFrame>
#include <memory>

namespace {

DataGrid* makeLevelGrid(QWidget* parent, const QString& name, const QString& title) {
    DataGrid* grid = makeLookupGrid(parent, name);
    grid->addColumn(GridColumn(QStringLiteral("TYPE_CODE"), {}, 40).bytes(0).hide());
    grid->addColumn(GridColumn(QStringLiteral("TYPE_NAME"), title, 150).bytes(0));
    return grid;
}

QString currentCell(const DataGrid* grid, int column) {
    const int row = grid->currentRow();
    return row < 0 ? QString() : grid->cellText(row, column);
}

}  // namespace

TfrmJZH003::TfrmJZH003(QWidget* parent) : TfrmZZH010(parent, QStringLiteral("frmJZH003")) {
    setWindowTitle(QStringLiteral("HELP WINDOW"));
    resize(520, 300);
    panSearch->hide();  // nothing to search: the lists are the outlet's types

    auto* lists = new QHBoxLayout(panMain);
    lists->setContentsMargins(0, 0, 0, 0);
    lists->setSpacing(2);
    rgrGrid1 = makeLevelGrid(panMain, QStringLiteral("rgrGrid1"), QStringLiteral("대분류"));
    rgrGrid2 = makeLevelGrid(panMain, QStringLiteral("rgrGrid2"), QStringLiteral("중분류"));
    rgrGrid3 = makeLevelGrid(panMain, QStringLiteral("rgrGrid3"), QStringLiteral("소분류"));
    for (DataGrid* grid : {rgrGrid1, rgrGrid2, rgrGrid3}) {
        lists->addWidget(grid, 1);
        connect(grid, &DataGrid::cellDoubleClicked, this, [this] { bbtOKClick(bbtOK); });
    }
    connect(rgrGrid1, &DataGrid::rowChanged, this, [this] { rgrGrid1RowChange(); });
    connect(rgrGrid2, &DataGrid::rowChanged, this, [this] { rgrGrid2RowChange(); });
    connect(rgrGrid3, &DataGrid::rowChanged, this, [this] { rgrGrid3RowChange(); });
}

void TfrmJZH003::FormCreate() {
    TfrmZZH010::FormCreate();
    helpTreeChosen = false;
    m_outlet = helpSearchText;
}

void TfrmJZH003::loadTypes() {
    qryQuery.setSql(QStringLiteral("SELECT TYPE_CODE, TYPE_NAME FROM JB020MS WHERE UPJANG_CODE = :UPJANG_CODE "
                                   "AND LENGTH(TYPE_CODE) IN (2, 4, 6) ORDER BY TYPE_CODE"));
    qryQuery.setParam(QStringLiteral("UPJANG_CODE"), m_outlet);
    openLookup(qryQuery, m_types);
    fillLevel(rgrGrid1, 2, {});
    m_middleShown = false;
    rgrGrid1RowChange();
}

// The types of one level; below the large level only those under the prefix (none without one).
void TfrmJZH003::fillLevel(DataGrid* grid, int length, const QString& prefix) {
    grid->clearRows();
    if (length > 2 && prefix.isEmpty()) return;
    for (int r = 0; r < m_types.recordCount(); ++r) {
        const QString code = m_types.cellText(r, 0);
        if (code.size() == length && code.startsWith(prefix)) grid->appendRow({code, m_types.cell(r, 1)});
    }
    if (!grid->isEmpty()) grid->setCurrentRow(0);
}

// A lower list is filled again only when the row above it has changed, so that coming back to
// the same row keeps the choice made below it.
void TfrmJZH003::rgrGrid1RowChange() {
    const QString code = currentCell(rgrGrid1, 0);
    if (!m_middleShown || code != m_largeCode) {
        m_largeCode = code;
        fillLevel(rgrGrid2, 4, code);
        m_middleShown = true;
        m_smallShown = false;
    }
    rgrGrid2RowChange();
}

void TfrmJZH003::rgrGrid2RowChange() {
    const QString code = currentCell(rgrGrid2, 0);
    if (!m_smallShown || code != m_middleCode) {
        m_middleCode = code;
        fillLevel(rgrGrid3, 6, code);
        m_smallShown = true;
    }
    rgrGrid3RowChange();
}

void TfrmJZH003::rgrGrid3RowChange() { m_smallCode = currentCell(rgrGrid3, 0); }

void TfrmJZH003::bbtOKClick(QObject* sender) {
    requireUsable(bbtOK);
    choose();
    TfrmZZH010::bbtOKClick(sender);
}

// The current large type, and below it the current middle and small types where there are any.
// Without a large type there is nothing to choose.
void TfrmJZH003::choose() {
    rgrGrid1RowChange();  // the lower lists follow the current rows even before their notice
    if (rgrGrid1->currentRow() < 0) silentAbort();
    for (QString* slot : {&helpResultName, &helpResultExtra, &helpResultPart5, &helpResultPart6}) slot->clear();
    helpResultCode = m_largeCode;
    helpSearchText = currentCell(rgrGrid1, 1);
    if (rgrGrid2->currentRow() >= 0) {
        helpResultName = m_middleCode;
        helpResultPart5 = currentCell(rgrGrid2, 1);
        if (rgrGrid3->currentRow() >= 0) {
            helpResultExtra = m_smallCode;
            helpResultPart6 = currentCell(rgrGrid3, 1);
        }
    }
    helpTreeChosen = true;
}

void TfrmJZH003::bbtCloseClick(QObject* sender) {
    TfrmZZH010::bbtCloseClick(sender);
    helpTreeChosen = false;
}

TfrmJZH003* createMenuTypeWindow() {
    std::unique_ptr<TfrmJZH003> window(createForm<TfrmJZH003>());
    window->loadTypes();
    return window.release();
}

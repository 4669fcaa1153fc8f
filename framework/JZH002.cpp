#include "framework/JZH002.h"
#include "framework/HelpTypes.h"
#include "framework/LookupParts.h"
#include "framework/LookupState.h"
#include "framework/grid/DataGrid.h"
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

TfrmJZH002::TfrmJZH002(QWidget* parent)
    : LookupWindow(parent, QStringLiteral("frmJZH002"), {}, QStringLiteral("edt_search_help_gubun")) {
    lbl_00 = searchLabel();
    lbl_00->setObjectName(QStringLiteral("lbl_00"));
    edt_search_help_gubun = searchField();
    rgrGrid->addColumn(QStringLiteral("CODE"), {}, 100);
    rgrGrid->addColumn(QStringLiteral("NAME"), {}, 300);
    rgrGrid->addColumn(GridColumn(QStringLiteral("EXTRA"), {}, 64).hide());
    rgrGrid->setRecordSet(&cdsGrid);
}

void TfrmJZH002::FormCreate() {
    LookupWindow::FormCreate();
    queueTab(this);
    m_type = &requireCodeHelpType(helpType);
    m_group = m_type->group;
    m_titles = m_type->titles;
    lbl_00->setText(m_type->frameLabel);
    panSearch->setVisible(!m_type->typeView);
    showColumns();
    // The type views have no search bar, so they list at once whatever was handed over.
    if (!helpSearchText.isEmpty() && !m_type->typeView)
        edt_search_help_gubun->setText(helpSearchText);
    else
        search();
}

// Columns 0 and 1 show code and name, column 2 stays hidden but for the type views.
void TfrmJZH002::showColumns() {
    static const int kWidths[] = {100, 300, 64};
    static const int kViewWidths[] = {150, 70, 100};
    for (int c = 0; c < 3; ++c) {
        GridColumn column = rgrGrid->column(c);
        if (c < cdsGrid.fieldCount()) column.fieldName = cdsGrid.fieldName(c);
        column.title = m_titles.value(c);
        column.width = m_type->typeView ? kViewWidths[c] : kWidths[c];
        column.visible = m_type->typeView || c == 0 || (c == 1 && !m_type->nameHidden);
        column.dataWidth = 0;
        rgrGrid->setColumn(c, column);
    }
}

void TfrmJZH002::search() {
    if (!m_type) return;  // not created yet
    const QString text = edt_search_help_gubun->text();
    const bool withText = !text.isEmpty();
    if (!withText && m_type->listSql.isEmpty()) return;  // members are listed only for a text
    edt_search_help_gubun->clear();
    const QString& statement = withText && !m_type->searchSql.isEmpty() ? m_type->searchSql : m_type->listSql;
    qryGrid.setSql(withIdentifiers(statement, {{}, {}, {}, helpItemColumn}));
    bindLookup(qryGrid, {text, {}, {}, m_group});
    m_rowsFound = false;
    openLookup(qryGrid, cdsGrid);
    showColumns();
    rgrGrid->reloadRecordSet();
    m_rowsFound = !cdsGrid.isEmpty();
}

void TfrmJZH002::edt_search_help_gubunKeyPress(int& key) {
    if (takeEnter(key)) search();
}

void TfrmJZH002::bbtOKClick(QObject* sender) {
    LookupWindow::bbtOKClick(sender);
    choose();
}

// The current code and name into the result slots, when the last search found rows; the
// window closes either way.
void TfrmJZH002::choose() {
    const int row = rgrGrid->currentRow();
    if (m_rowsFound && row >= 0) {
        helpResultCode = cdsGrid.cellText(row, m_type->codeColumn);
        helpResultName = cdsGrid.cellText(row, m_type->codeColumn + 1);
    }
    m_rowsFound = false;
    bbtCloseClick(bbtClose);
}

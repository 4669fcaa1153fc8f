/*
 * Builds the common look-up window and routes its keys and clicks to a few virtual methods. A
 * search runs from the button or F3 through bbtSearchClick() to the derived window's search(),
 * which can call listRows() to fill the grid. A choice runs from the grid through choose() to the
 * OK handler, where takeCurrentRow() can read the row.
 */
#include "framework/LookupWindow.h"
#include "framework/Guard.h"
#include "framework/LookupParts.h"
#include "framework/grid/DataGrid.h"
#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

LookupWindow::LookupWindow(QWidget* parent, const QString& formName, const QString& frameText,
                           const QString& fieldName)
    : TfrmZZH000(parent, formName) {
    setWindowTitle(QStringLiteral("HELP WINDOW"));
    resize(492, 273);

    const LookupSearchBar bar = makeLookupSearchBar(this, frameText, fieldName);
    panSearch = bar.panel;
    m_label = bar.frameLabel;
    m_field = bar.edit;
    bbtSearch = bar.button;
    frameLayout->insertWidget(0, panSearch);

    m_lists = new QHBoxLayout(panMain);
    m_lists->setContentsMargins(0, 0, 0, 0);
    m_lists->setSpacing(0);
    rgrGrid = makeLookupGrid(panMain, QStringLiteral("rgrGrid"));
    m_lists->addWidget(rgrGrid, 1);

    ownQuery(&qryGrid);
    popHotkeySearch = onClickOrHotkey(bbtSearch, popHotkey, QStringLiteral("popHotkeySearch"), QStringLiteral("조회"),
                                      Qt::Key_F3, [this](QObject* sender) { bbtSearchClick(sender); });
    m_field->installEventFilter(this);
    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this] { rgrGridDblClick(); });
    // The key arrives as a pointer and goes on as a reference, so the 0 that takeEnter() writes
    // gets back to the grid's signal.
    connect(rgrGrid, &DataGrid::keyDown, this, [this](int* key, Qt::KeyboardModifiers) { rgrGridKeyDown(*key); });
}

void LookupWindow::bbtSearchClick(QObject*) {
    requireUsable(bbtSearch);
    search();
}

void LookupWindow::rgrGridKeyDown(int& key) {
    if (takeEnter(key)) choose();
}

void LookupWindow::rgrGridDblClick() { choose(); }

// Double-click and Enter both end here, so one override changes what either of them does.
void LookupWindow::choose() { bbtOKClick(bbtOK); }

bool LookupWindow::listRows() {
    // The records must be filled before the grid reloads from them. If the query fails,
    // openLookup() throws and the reload is skipped.
    openLookup(qryGrid, cdsGrid);
    rgrGrid->reloadRecordSet();
    return !cdsGrid.isEmpty();
}

void LookupWindow::takeCurrentRow(QString& code, QString& name) {
    requireUsable(bbtOK);
    const int row = rgrGrid->currentRow();
    // Without a current row the handler ends here, so a negative row does not reach cellText().
    // The query has to select the code as its first column and the name as its second.
    if (row < 0) silentAbort();
    code = cdsGrid.cellText(row, 0);
    name = cdsGrid.cellText(row, 1);
}

bool LookupWindow::takeEnter(int& key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    key = 0;
    return true;
}

bool LookupWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        // The handler gets a local copy of the key, so setting it to 0 has no effect on the event.
        // Returning true is what keeps Enter from the edit and from the dialog's default button.
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            guard([&] { searchFieldKeyPress(key); });
            return true;
        }
    }
    return TfrmZZH000::eventFilter(watched, event);
}

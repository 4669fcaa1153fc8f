/*
 * Lets the user search a code list and hand one row back to the caller. Showing the window runs
 * FormShow, which clears the last choice; searching goes through the base's load; double-click and
 * Enter meet in rgrGridDblClick, which stores the row before it closes the window.
 */
#include "framework/CodePicker.h"
#include "framework/Guard.h"
#include "framework/Messages.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include <QPushButton>
#include <QShowEvent>

CodePickerScreen::CodePickerScreen(QWidget* parent, const QString& formName)
    : TfrmZZI090(parent, formName, Qt::Dialog) {
    setWindowTitle(QStringLiteral("HELP WINDOW"));
    resize(420, 460);
    for (QPushButton* button : {bbtSave, bbtAdd, bbtDelete}) button->hide();
    rgrGrid->addColumn(GridColumn(QStringLiteral("CODE"), QStringLiteral("코드"), 100).lock().bytes(0));
    rgrGrid->addColumn(GridColumn(QStringLiteral("NAME"), QStringLiteral("코드 명"), 250).lock().bytes(0));
    rgrGrid->setReadOnly(true);
    rgrGrid->setRowSelect(true);
    connect(rgrGrid, &DataGrid::cellDoubleClicked, this, [this] { rgrGridDblClick(); });
}

void CodePickerScreen::showEvent(QShowEvent* event) {
    TfrmZZI090::showEvent(event);
    // Spontaneous show events come from the window system, such as a minimised window being
    // restored; starting afresh there would empty a list still in use.
    if (!event->spontaneous()) guard([this] { FormShow(); });
}

void CodePickerScreen::FormShow() {
    ResultCode.clear();
    ResultName.clear();
    if (bbtCancel->isEnabled()) {
        bbtCancelClick(bbtCancel);  // shown again after a search: start afresh, as cancel does
    } else {
        rgrGrid->clearRows();
        SetSearchMode(true);
    }
}

// Form::FormClose would free the window; here it must outlive closing, so that ResultCode and
// ResultName can still be read.
void CodePickerScreen::FormClose() {}

void CodePickerScreen::bbtSearchClick(QObject* sender) {
    try {
        TfrmZZI090::bbtSearchClick(sender);
    } catch (const DbError& e) {
        ShowError(QStringLiteral("조회하지 못했습니다.") + e.message());
        throw;
    }
}

void CodePickerScreen::GridKeyDown(DataGrid* grid, int& key, Qt::KeyboardModifiers shift) {
    TfrmZZI090::GridKeyDown(grid, key, shift);
    if (grid != rgrGrid || (key != Qt::Key_Return && key != Qt::Key_Enter)) return;
    key = 0;
    rgrGridDblClick();
}

void CodePickerScreen::rgrGridDblClick() {
    const int row = rgrGrid->currentRow();
    // Without a current row nothing is chosen and the window stays open.
    if (row < 0) return;
    ResultCode = rgrGrid->cellText(row, 0);
    ResultName = rgrGrid->cellText(row, 1);
    bbtCloseClick(bbtClose);
}

/*
 * Provides the grid-editing screen with its default policy, plus a dialog variant with one footer
 * row.
 */
#include "framework/ZZI080.h"
#include "framework/grid/DataGrid.h"

TfrmZZI080* frmZZI080 = nullptr;
TfrmZZH080* frmZZH080 = nullptr;

TfrmZZI080::TfrmZZI080(QWidget* parent, const QString& formName, Qt::WindowFlags flags)
    : GridEditScreen(parent, formName, flags, GridEditPolicy{}) {}

TfrmZZH080::TfrmZZH080(QWidget* parent, const QString& formName) : TfrmZZI080(parent, formName, Qt::Dialog) {
    resize(445, 567);
    rgrGrid->setFooterRowCount(1);
}

void TfrmZZH080::bbtCancelClick(QObject* sender) {
    TfrmZZI080::bbtCancelClick(sender);
    // Reached only when the base's cancel returns normally; if that throws, the rows stay.
    rgrGrid->clearRows();
}

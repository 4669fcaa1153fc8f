/*
 * Sets up the look-up dialog by naming its form and titling grid columns 0 and 1; the rest is
 * inherited.
 */
#include "masters/JAH012.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"

TfrmJAH012* frmJAH012 = nullptr;

KAVO_REGISTER_SCREEN_INSTANCE(TfrmJAH012, frmJAH012)

TfrmJAH012::TfrmJAH012(QWidget* parent) : TfrmZZH090(parent, QStringLiteral("frmJAH012")) {
    rgrGrid->setColumnTitle(0, QStringLiteral("코 드"));
    rgrGrid->setColumnTitle(1, QStringLiteral("코 드 명"));
}

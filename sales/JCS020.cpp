/*
 * Registers the screen and passes its settings to the shared PosSalesView base; only the window
 * title is set here.
 */
#include "sales/JCS020.h"
#include "framework/ScreenRegistry.h"

KAVO_REGISTER_SCREEN(TfrmJCS020)

TfrmJCS020::TfrmJCS020(QWidget* parent)
    : PosSalesView(parent, QStringLiteral("frmJCS020"),
                   {QStringLiteral("0"), /*returns*/ true, /*menuItem5*/ false, /*quantityFooter*/ true}) {
    setWindowTitle(QStringLiteral("POS별 매출 관리"));
}

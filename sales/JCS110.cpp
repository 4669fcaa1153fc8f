/*
 * Registers the shared POS sales view, configured without returns or quantity footer but with menu
 * item 5.
 */
#include "sales/JCS110.h"
#include "framework/ScreenRegistry.h"

KAVO_REGISTER_SCREEN(TfrmJCS110)

TfrmJCS110::TfrmJCS110(QWidget* parent)
    : PosSalesView(parent, QStringLiteral("frmJCS110"),
                   {QStringLiteral("9"), /*returns*/ false, /*menuItem5*/ true, /*quantityFooter*/ false}) {
    setWindowTitle(QStringLiteral("POS별 매출 조회/출력"));
}

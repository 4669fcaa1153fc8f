/*
 * Adapts the shared outlet-sales screen with a title, a false flag for the base constructor and
 * the two report windows its overrides create.
 */
#include "facility/JJS050.h"
#include "facility/SpaReportWindows.h"
#include "framework/ScreenRegistry.h"

TfrmJJS050* frmJJS050 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJJS050, frmJJS050)

TfrmJJS050::TfrmJJS050(QWidget* parent) : SpaOutletSales(parent, QStringLiteral("frmJJS050"), false) {
    setWindowTitle(QStringLiteral("루안체 업장별/메뉴별 매출"));
}

ReportViewerWindow* TfrmJJS050::previewWindow() const { return new TfrmJJR050; }
ReportViewerWindow* TfrmJJS050::customerWindow() const { return new TfrmJJR050_2; }

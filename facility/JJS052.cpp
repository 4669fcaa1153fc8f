/*
 * Adapts the shared outlet-sales screen to sales by day: it passes true to the base constructor
 * and creates the two report windows in its overrides.
 */
#include "facility/JJS052.h"
#include "facility/SpaReportWindows.h"
#include "framework/ScreenRegistry.h"

TfrmJJS052* frmJJS052 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJJS052, frmJJS052)

TfrmJJS052::TfrmJJS052(QWidget* parent) : SpaOutletSales(parent, QStringLiteral("frmJJS052"), true) {
    setWindowTitle(QStringLiteral("루안체 일자별 매출"));
}

ReportViewerWindow* TfrmJJS052::previewWindow() const { return new TfrmJJR052; }
ReportViewerWindow* TfrmJJS052::customerWindow() const { return new TfrmJJR052_2; }

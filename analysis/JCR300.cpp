/*
 * Shows one fixed report in a viewer window; the class adds only the report's address to what
 * ReportViewerWindow does.
 */
#include "analysis/JCR300.h"
#include "analysis/ReportLauncher.h"
#include "framework/ScreenRegistry.h"

QPointer<TfrmJCR300> frmJCR300;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJCR300, frmJCR300)

TfrmJCR300::TfrmJCR300(QWidget* parent) : ReportViewerWindow(QStringLiteral("frmJCR300"), QString(), parent) {}

QString TfrmJCR300::reportUrl() const { return ReportAddress(QStringLiteral("전자결재승인전표발행")); }

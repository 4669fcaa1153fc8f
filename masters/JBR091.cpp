#include "masters/JBR091.h"
#include "framework/ScreenRegistry.h"

QPointer<TfrmJBR091> frmJBR091;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJBR091, frmJBR091)

TfrmJBR091::TfrmJBR091(QWidget* parent) : ReportViewerWindow(QStringLiteral("frmJBR091"), QString(), parent) {}

QString TfrmJBR091::reportUrl() const {
    return ReportServerUrl() + (ReportKind == u"1" ? QStringLiteral("영업장POS메뉴등록리스트_노르벤.mrd")
                                                   : QStringLiteral("영업장POS메뉴등록리스트_일반.mrd"));
}

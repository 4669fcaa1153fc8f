#include "masters/JBR091.h"
#include "framework/ScreenRegistry.h"
#include <QScreen>
#include <QtMath>

QPointer<TfrmJBR091> frmJBR091;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJBR091, frmJBR091)

// The list is drawn on portrait A4 pages: the window shows a page's whole width at the viewer's
// 90 % (else the last column, 판매단가, is cut), with room for the page's margin and the scroll
// bar, and as much of its height as the screen leaves.
TfrmJBR091::TfrmJBR091(QWidget* parent) : ReportViewerWindow(QStringLiteral("frmJBR091"), QString(), parent) {
    const int pageWidth = qCeil(210 / 25.4 * logicalDpiX() * 0.9);
    const int pageHeight = qCeil(297 / 25.4 * logicalDpiY() * 0.9);
    const QSize room = screen() ? screen()->availableGeometry().size() : QSize(pageWidth, pageHeight);
    resize(qMin(pageWidth + 60, room.width()), qMin(qMax(480, pageHeight / 2 + 160), room.height()));
}

QString TfrmJBR091::reportUrl() const {
    return ReportServerUrl() + (ReportKind == u"1" ? QStringLiteral("영업장POS메뉴등록리스트_노르벤.mrd")
                                                   : QStringLiteral("영업장POS메뉴등록리스트_일반.mrd"));
}

/*
 * Defines report windows that differ only in name, server and report file, and the two functions
 * that hand them their values. A macro writes each constructor, joining the server address and the
 * file name when the window is created. A new report needs its class in the header, a registration
 * and a constructor line here.
 */
#include "facility/SpaReportWindows.h"
#include "framework/ScreenRegistry.h"

// A QPointer turns null when its window is destroyed, so test it before use.
QPointer<TfrmJJR050> frmJJR050;
QPointer<TfrmJJR051_2> frmJJR051_2;
QPointer<TfrmJJR052_2> frmJJR052_2;
QPointer<TfrmJJR060> frmJJR060;
QPointer<TfrmJJR112> frmJJR112;

// The INSTANCE form goes with the classes that have a global pointer above; the others are
// registered by class alone.
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJJR050, frmJJR050)
KAVO_REGISTER_SCREEN(TfrmJJR050_2)
KAVO_REGISTER_SCREEN(TfrmJJR051)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJJR051_2, frmJJR051_2)
KAVO_REGISTER_SCREEN(TfrmJJR052)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJJR052_2, frmJJR052_2)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJJR060, frmJJR060)
KAVO_REGISTER_SCREEN(TfrmJJR071)
KAVO_REGISTER_SCREEN(TfrmJJR072)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJJR112, frmJJR112)

#define KAVO_SPA_REPORT(Class, name, server, file)                                                   \
    Class::Class(QWidget* parent)                                                                    \
        : ReportViewerWindow(QStringLiteral(name), server() + QStringLiteral(file), parent) {}

KAVO_SPA_REPORT(TfrmJJR050, "frmJJR050", ReportServerUrl, "루안체메뉴별일자별매출집계.mrd")
KAVO_SPA_REPORT(TfrmJJR050_2, "frmJJR050_2", ReportServerUrl, "루안체고객구분별매출집계.mrd")
KAVO_SPA_REPORT(TfrmJJR051, "frmJJR051", ReportServerUrl, "업장별시간별매출집계.mrd")
KAVO_SPA_REPORT(TfrmJJR051_2, "frmJJR051_2", SecondReportServerUrl, "업장별시간별메뉴구분집계.mrd")
KAVO_SPA_REPORT(TfrmJJR052, "frmJJR052", ReportServerUrl, "루안체일자별메뉴별매출집계.mrd")
KAVO_SPA_REPORT(TfrmJJR052_2, "frmJJR052_2", ReportServerUrl, "루안체일자별매출집계.mrd")
KAVO_SPA_REPORT(TfrmJJR060, "frmJJR060", ReportServerUrl, "FREE_IN_FREE_OUT리스트.mrd")
KAVO_SPA_REPORT(TfrmJJR071, "frmJJR071", ReportServerUrl, "루안체한식당일별집계.mrd")
KAVO_SPA_REPORT(TfrmJJR072, "frmJJR072", ReportServerUrl, "루안체한식당일매출.mrd")
KAVO_SPA_REPORT(TfrmJJR112, "frmJJR112", ReportServerUrl, "일자별막걸리프로모션판매현황.mrd")

QString reportParamText(const QStringList& values) {
    // An empty value still gets its brackets, so later values keep their positions: "a", "" and
    // "c" give "/rp [a] [] [c]". An empty list gives just "/rp".
    QString text = QStringLiteral("/rp");
    for (const QString& value : values) text += QStringLiteral(" [") + value + QLatin1Char(']');
    return text;
}

void showReport(ReportViewerWindow* window, const QStringList& values) {
    // Set before the window is shown, so the values are there when it appears.
    window->ReportParams = reportParamText(values);
    window->show();
}

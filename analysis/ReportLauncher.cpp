/*
 * Composes a report's address and parameter string and hands them to the viewer; values should
 * pass RequireBracketFree before ReportParams wraps them in brackets.
 */
#include "analysis/ReportLauncher.h"
#include "framework/Guard.h"
#include "framework/Messages.h"
#include "framework/ReportViewer.h"

QString ReportAddress(const QString& reportName, ReportServer server) {
    const QString folder = server == ReportServer::Second ? SecondReportServerUrl() : ReportServerUrl();
    return folder + reportName + QStringLiteral(".mrd");
}

QString ReportParams(const QStringList& values, ParamLayout layout) {
    QString params = layout == ParamLayout::WideStart ? QStringLiteral("/rp  ") : QStringLiteral("/rp ");
    for (int i = 0; i < values.size(); ++i) {
        // For A, B, C the usual result is "/rp [A] [B] [C]"; JoinedThird gives "/rp [A] [B][C] "
        // with a trailing blank.
        const bool joined = layout == ParamLayout::JoinedThird && i >= 2;
        if (i > 0 && !joined) params += u' ';
        params += u'[' + values[i] + u']';
    }
    if (layout == ParamLayout::JoinedThird) params += u' ';
    return params;
}

void RequireBracketFree(const QStringList& values) {
    for (const QString& value : values) {
        if (!value.contains(u'[') && !value.contains(u']')) continue;
        // The first value with a bracket ends the handler, as its bracket would blur where a
        // parameter ends.
        ShowInfo(QStringLiteral("조회 조건에는 '[' 나 ']' 를 쓸 수 없습니다.\r\r") + value);
        silentAbort();
    }
}

void OpenServerReport(ReportViewer* viewer, const QString& address, const QString& params, int autoAdjust,
                      int zoomRatio) {
    // A negative autoAdjust leaves both viewer settings alone, and zoomRatio is then ignored.
    if (autoAdjust >= 0) {
        viewer->setAutoAdjust(autoAdjust);
        viewer->setZoomRatio(zoomRatio);
    }
    viewer->OpenReport(address, params);
}

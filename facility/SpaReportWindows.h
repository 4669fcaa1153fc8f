#pragma once
#include "framework/ReportViewer.h"
#include <QPointer>
#include <QStringList>

// The report windows of the spa, locker-room and promotion reports: each shows one fixed report
// of the report server. A caller creates a window per request, gives it its values and shows it
// without waiting:
//
//   showReport(new TfrmJJR050, {from, to, outlet});   // ReportParams "/rp [from] [to] [outlet]"

// "/rp [" + first + "]" and " [" + value + "]" for each further value.
QString reportParamText(const QStringList& values);
// Fills the window's parameters and shows it; it frees itself when closed.
void showReport(ReportViewerWindow* window, const QStringList& values);

// Thin classes without meta-object code of their own: each differs from the others only in its
// name and report.
#define KAVO_SPA_REPORT_WINDOW(Class)                \
    class Class : public ReportViewerWindow {        \
    public:                                          \
        explicit Class(QWidget* parent = nullptr);   \
    };

KAVO_SPA_REPORT_WINDOW(TfrmJJR050)    // 루안체메뉴별일자별매출집계: from, to, outlet
KAVO_SPA_REPORT_WINDOW(TfrmJJR050_2)  // 루안체고객구분별매출집계: from, to
KAVO_SPA_REPORT_WINDOW(TfrmJJR051)    // 업장별시간별매출집계: from, to, outlet
KAVO_SPA_REPORT_WINDOW(TfrmJJR051_2)  // 업장별시간별메뉴구분집계 (second server): from, to, outlet
KAVO_SPA_REPORT_WINDOW(TfrmJJR052)    // 루안체일자별메뉴별매출집계: from, to, outlet
KAVO_SPA_REPORT_WINDOW(TfrmJJR052_2)  // 루안체일자별매출집계: from, to
KAVO_SPA_REPORT_WINDOW(TfrmJJR060)    // FREE_IN_FREE_OUT리스트: from, to, log status (empty for all)
KAVO_SPA_REPORT_WINDOW(TfrmJJR071)    // 루안체한식당일별집계: from, to
KAVO_SPA_REPORT_WINDOW(TfrmJJR072)    // 루안체한식당일매출: the settlement day
KAVO_SPA_REPORT_WINDOW(TfrmJJR112)    // 일자별막걸리프로모션판매현황: from, to

#undef KAVO_SPA_REPORT_WINDOW

// The windows created at start-up (the last one created of each class; empty once closed).
extern QPointer<TfrmJJR050> frmJJR050;
extern QPointer<TfrmJJR051_2> frmJJR051_2;
extern QPointer<TfrmJJR052_2> frmJJR052_2;
extern QPointer<TfrmJJR060> frmJJR060;
extern QPointer<TfrmJJR112> frmJJR112;

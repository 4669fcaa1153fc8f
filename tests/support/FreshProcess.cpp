#include "tests/support/FreshProcess.h"
#include "devices/Nice.h"
#include "devices/RfTicketReader.h"
#include "devices/RfidReader.h"
#include "devices/SignPad.h"
#include "framework/Clock.h"
#include "framework/Lookup.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenRegistry.h"
#include "framework/ShellEvents.h"
#include "framework/session/Session.h"
#include "framework/workbook/WorkbookExport.h"
#include <QApplication>

namespace {

struct Start {
    ScreenRegistry::Table screens;
    QString programDir, localIP, userId, userName, databaseUser, siteCaption;
    QString siteCode, siteName, teamCode, teamName, outletCode, outletName;
    QByteArray tmpDir;
    bool quitOnLastWindowClosed = true;
};

Start& start() {
    static Start s;
    return s;
}

}  // namespace

FreshProcess::FreshProcess() {
    Start& s = start();
    s.screens = ScreenRegistry::saved();
    s.programDir = programDir;
    s.localIP = localIP;
    s.userId = userId;
    s.userName = userName;
    s.databaseUser = databaseUser;
    s.siteCaption = siteCaption;
    s.siteCode = stationSiteCode;
    s.siteName = stationSiteName;
    s.teamCode = stationTeamCode;
    s.teamName = stationTeamName;
    s.outletCode = stationOutletCode;
    s.outletName = stationOutletName;
    s.tmpDir = qgetenv("TMPDIR");
    s.quitOnLastWindowClosed = QGuiApplication::quitOnLastWindowClosed();
}

void FreshProcess::OnTestEnd(const testing::TestInfo&) { restore(); }

void FreshProcess::restore() {
    const Start& s = start();
    // Screens closed during the test go as they would when the loop next ran.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ScreenRegistry::restore(s.screens);
    programDir = s.programDir;
    localIP = s.localIP;
    userId = s.userId;
    userName = s.userName;
    databaseUser = s.databaseUser;
    siteCaption = s.siteCaption;
    stationSiteCode = s.siteCode;
    stationSiteName = s.siteName;
    stationTeamCode = s.teamCode;
    stationTeamName = s.teamName;
    stationOutletCode = s.outletCode;
    stationOutletName = s.outletName;
    rfBuffer.clear();
    openProgramArgs.clear();
    if (s.tmpDir.isEmpty()) {
        qunsetenv("TMPDIR");
    } else {
        qputenv("TMPDIR", s.tmpDir);
    }

    Clock::setFixed({});
    setMessageSink(nullptr);
    Modal::setExecHook({});
    Modal::setFileHook({});
    WorkbookExport::setOpenHook({});
    setMenuTypeWindowFactory({});
    setNiceHostPing(nullptr);
    setNiceSignPadFactory({});
    setKsnetSignPadFactory({});
    setRfidReaderFactory({});
    setRfTicketPortFactory({});
    setApplicationMainWindow(nullptr);
    QGuiApplication::setQuitOnLastWindowClosed(s.quitOnLastWindowClosed);
}

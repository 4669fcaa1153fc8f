/*
 * Snapshots part of the process's global state at construction and puts it back after each test.
 * The snapshot lives in one static Start shared by the constructor and OnTestEnd. Values that may
 * differ at start are restored from it; the look-up values and hooks are simply reset to empty.
 * The listener must therefore be made before the first test changes anything.
 */
#include "tests/support/FreshProcess.h"
#include "devices/Nice.h"
#include "devices/RfTicketReader.h"
#include "devices/RfidReader.h"
#include "devices/SignPad.h"
#include "framework/Clock.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenRegistry.h"
#include "framework/ShellEvents.h"
#include "framework/session/Session.h"
#include "framework/workbook/WorkbookExport.h"
#include <QApplication>

namespace {

// The session values a test may set, each back to its value at start.
QString* const kSessionValues[] = {&programDir,      &localIP,         &userId,          &userName,
                                   &databaseUser,    &siteCaption,     &stationSiteCode, &stationSiteName,
                                   &stationTeamCode, &stationTeamName, &stationOutletCode, &stationOutletName};

struct Start {
    ScreenRegistry::Table screens;
    QStringList session;
    QByteArray tmpDir;
    bool quitOnLastWindowClosed = true;
};

Start& start() {
    static Start s;
    return s;
}

}  // namespace

// Make one per process: the session values are appended, and OnTestEnd uses the list's length to
// index kSessionValues.
FreshProcess::FreshProcess() {
    Start& s = start();
    s.screens = ScreenRegistry::saved();
    for (const QString* value : kSessionValues) s.session.append(*value);
    s.tmpDir = qgetenv("TMPDIR");
    s.quitOnLastWindowClosed = QGuiApplication::quitOnLastWindowClosed();
}

// GoogleTest calls this after the fixture is torn down and deleted, so it has the last word.
// Deferred deletes run first, so whatever a screen's destructor changes in these values is still
// overwritten below.
void FreshProcess::OnTestEnd(const testing::TestInfo&) {
    const Start& s = start();
    // Screens closed during the test go as they would when the loop next ran.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ScreenRegistry::restore(s.screens);
    // Saved and restored by position, so both loops must walk kSessionValues in the same order.
    for (int i = 0; i < s.session.size(); ++i) *kSessionValues[i] = s.session.at(i);
    rfBuffer.clear();
    openProgramArgs.clear();

    // The hand-over values of the look-ups and condition dialogs.
    helpKey = helpType = helpVariant = weekdayPanelOpen = 0;
    for (QString* text : {&helpSearchText, &helpPrevName, &helpResultCode, &helpResultName, &helpResultExtra,
                          &helpResultPart5, &helpResultPart6, &helpOutletCode, &helpLargeClassCode, &helpItemColumn,
                          &helpFilter1, &helpFilter2, &helpSql})
        text->clear();
    helpPrevParts.clear();
    helpPartLengths.clear();
    helpFound = helpNextSeq = helpNoTypesAccepted = helpTreeChosen = false;
    ClearDialogParams();
    // qgetenv gives an empty value for an unset variable as well, so empty at start ends as unset.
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

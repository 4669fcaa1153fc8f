/*
 * Moves the process into a temporary program folder, swaps recording screens into the screen
 * registry and listens in the launcher's place. ShellEnvironment changes globals and TMPDIR, so it
 * has to be built before the shell and the launcher and outlive them.
 */
#include "tests/shell/ShellFixture.h"
#include "framework/session/Session.h"
#include "framework/ScreenRegistry.h"
#include "framework/ShellEvents.h"
#include "shell/ZZMain.h"
#include <QCloseEvent>
#include <QFile>
#include <QLocalSocket>
#include <gtest/gtest.h>

ShellEnvironment::ShellEnvironment() : m_oldTmpDir(qgetenv("TMPDIR")), m_oldProgramDir(programDir) {
    EXPECT_TRUE(m_dir.isValid());
    programDir = m_dir.path() + QLatin1Char('/');
    qputenv("TMPDIR", m_dir.path().toLocal8Bit());
    userId = QStringLiteral("E001");
    siteCaption.clear();
    rfBuffer.clear();
}

ShellEnvironment::~ShellEnvironment() {
    // qgetenv gives an empty array for an unset variable, so an empty saved value means the
    // variable is removed again.
    if (m_oldTmpDir.isEmpty()) {
        qunsetenv("TMPDIR");
    } else {
        qputenv("TMPDIR", m_oldTmpDir);
    }
    programDir = m_oldProgramDir;
}

void ShellEnvironment::writeFile(const QString& name, const QByteArray& text) const {
    QFile file(m_dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QStringList TestScreen::destroyedScreens;

TestScreen::TestScreen(const QString& className) {
    // Drops the four letters Tfrm: TfrmJAI030 becomes frmJAI030.
    setObjectName(QStringLiteral("frm") + className.mid(4));
    setWindowFlag(Qt::FramelessWindowHint);
}

TestScreen::~TestScreen() { destroyedScreens.append(objectName()); }

void TestScreen::closeEvent(QCloseEvent* event) {
    ++closeRequests;
    event->ignore();
    if (refuseClose) return;
    sendTabClose();
    // The tab is already removed here, yet this object is still in use, so the shell must defer
    // freeing it.
    if (auto* shell = qobject_cast<TfrmZZMain*>(applicationMainWindow())) tabsLeftAfterRequest = shell->tabCount();
}

bool TestScreen::event(QEvent* event) {
    if (event->type() == ShellEvent::TabResize) {
        const auto* resize = static_cast<TabResizeEvent*>(event);
        lastTabSize = QSize(resize->width, resize->height);
        return true;
    }
    if (event->type() == ShellEvent::RfUid) {
        receivedUids.append(rfBuffer);
        return true;
    }
    return QWidget::event(event);
}

TestScreens::TestScreens(const QStringList& classNames) : m_saved(ScreenRegistry::saved()) {
    // The factory runs after the loop has ended, so it holds its own copy of the name.
    for (const QString& name : classNames) ScreenRegistry::add(name, [name] { return new TestScreen(name); });
}

TestScreens::~TestScreens() { ScreenRegistry::restore(m_saved); }

LauncherStandIn::LauncherStandIn() { EXPECT_TRUE(m_server.listen(QStringLiteral("Tfrm_0Main"))); }

int LauncherStandIn::takeNotices() {
    int notices = 0;
    // A zero timeout polls without blocking; the second test picks up connections already queued.
    while (m_server.waitForNewConnection(0) || m_server.hasPendingConnections()) {
        std::unique_ptr<QLocalSocket> socket(m_server.nextPendingConnection());
        if (!socket) break;
        QByteArray text = socket->readAll();
        while (!text.endsWith('\n') && socket->waitForReadyRead(1000)) text += socket->readAll();
        if (text == "WM_MODULE_CLOSED\n") ++notices;
    }
    return notices;
}

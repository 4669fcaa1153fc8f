/*
 * Decides at start-up whether this process is the first of its name, by trying to reach a
 * listening local socket before opening one of its own. A later start that connects sends one line
 * and goes no further; the first instance reads it in acceptConnection and emits
 * activationRequested. A non-null m_server means that this process is listening. The window
 * functions are static and use neither path nor server.
 */
#include "app/SingleInstance.h"
#include "framework/Guard.h"
#include "framework/ShellEvents.h"
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QEvent>
#include <QWidget>

namespace {

// The newline is part of the request: the receiver waits for a whole line and compares it with
// this text, line end included.
const QByteArray kActivate = QByteArrayLiteral("activate\n");
// Milliseconds for each wait on its own; a start facing a hung instance can spend several in a
// row.
constexpr int kWaitMs = 2000;

QString runtimeFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

}  // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), m_path(QDir(runtimeFolder()).filePath(name)) {}

SingleInstance::~SingleInstance() { release(); }

bool SingleInstance::acquire() {
    if (m_server) return true;
    // Two starts at the same moment must not both take over the socket.
    QLockFile startLock(m_path + QStringLiteral(".lock"));
    startLock.setStaleLockTime(0);
    startLock.tryLock(kWaitMs);

    // Asking has to come before removeServer: removing first would delete the socket file of a
    // live instance, and later starts could no longer find it.
    if (askRunningInstance()) return false;
    // Nobody answers: any socket file there was left by an instance that ended abnormally.
    QLocalServer::removeServer(m_path);
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_path)) {
        // The program still runs; it only cannot be found by a later start.
        qWarning("single instance: cannot listen on %s: %s", qPrintable(m_path), qPrintable(server->errorString()));
        delete server;
        return true;
    }
    connect(server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
    // Set only once listening works, so after a failed listen acquire() gives true while isOwner()
    // stays false.
    m_server = server;
    return true;
}

void SingleInstance::release() {
    if (!m_server) return;
    m_server->close();  // removes the socket file
    delete m_server;
    m_server = nullptr;
}

bool SingleInstance::askRunningInstance() const {
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(kWaitMs)) return false;
    socket.write(kActivate);
    socket.waitForBytesWritten(kWaitMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kWaitMs);
    // Being connected is what counts: the answer is true even if the request was not written in
    // time.
    return true;
}

void SingleInstance::acceptConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        const auto readRequest = [this, socket] {
            while (socket->canReadLine())
                if (socket->readLine() == kActivate) emit activationRequested();
        };
        connect(socket, &QLocalSocket::readyRead, this, readRequest);
        connect(socket, &QLocalSocket::disconnected, this, [socket, readRequest] {
            readRequest();
            socket->deleteLater();
        });
        // The request may have arrived before readyRead was connected, and the signal would not be
        // repeated for it.
        readRequest();
    }
}

namespace {

// Remembers whether a window was maximised or full-screen before it was minimised: a window
// manager that minimises a window reports only "minimised".
class RestoreStateTracker : public QObject {
public:
    explicit RestoreStateTracker(QWidget* window) : QObject(window), m_state(window->windowState()) {
        setObjectName(QStringLiteral("restoreStateTracker"));
        window->installEventFilter(this);
    }
    Qt::WindowStates state() const { return m_state & (Qt::WindowMaximized | Qt::WindowFullScreen); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) {
            const Qt::WindowStates now = static_cast<QWidget*>(watched)->windowState();
            // A maximised window that turns minimised leaves m_state at maximised; the next state
            // without the minimised flag replaces it.
            if (!(now & Qt::WindowMinimized)) m_state = now;
        }
        return false;
    }

private:
    Qt::WindowStates m_state;
};

}  // namespace

void SingleInstance::trackRestoreState(QWidget* window) {
    if (window && !window->findChild<RestoreStateTracker*>(QString(), Qt::FindDirectChildrenOnly))
        new RestoreStateTracker(window);
}

void SingleInstance::raiseMainWindow() {
    guard([] {
        QWidget* window = applicationMainWindow();
        // A minimised window still counts as visible in Qt, so only a missing or hidden one is
        // turned away.
        if (!window || !window->isVisible()) return;
        if (window->isMinimized()) {
            Qt::WindowStates state = window->windowState() & ~Qt::WindowMinimized;
            if (auto* tracker = window->findChild<RestoreStateTracker*>(QString(), Qt::FindDirectChildrenOnly))
                state |= tracker->state();
            window->setWindowState(state);
            window->show();
        }
        window->raise();
        window->activateWindow();
    });
}

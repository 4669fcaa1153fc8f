#include "app/SingleInstance.h"
#include "framework/ShellEvents.h"
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A name of its own per test process: tests run in parallel.
QString uniqueName(const char* what) {
    return QStringLiteral("kavo_test_%1_%2").arg(QLatin1String(what)).arg(QCoreApplication::applicationPid());
}

// What a crashed instance leaves: a socket file nobody listens on.
void leaveStaleSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    ASSERT_LT(size_t(bytes.size()), sizeof(address.sun_path));
    memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

}  // namespace

TEST(SingleInstance, SecondStartAsksTheFirstToComeForward) {
    SingleInstance first(uniqueName("second"));
    ASSERT_TRUE(first.acquire());
    QSignalSpy activations(&first, &SingleInstance::activationRequested);

    SingleInstance second(uniqueName("second"));
    EXPECT_FALSE(second.acquire());
    EXPECT_FALSE(second.isOwner());
    EXPECT_TRUE(activations.count() == 1 || activations.wait(5000));
    EXPECT_EQ(activations.count(), 1);

    // Once the first has ended, the next start runs.
    first.release();
    EXPECT_FALSE(QFile::exists(first.serverPath()));
    SingleInstance third(uniqueName("second"));
    EXPECT_TRUE(third.acquire());
}

TEST(SingleInstance, SocketLeftByACrashedInstanceIsTakenOver) {
    SingleInstance instance(uniqueName("stale"));
    QFile::remove(instance.serverPath());
    leaveStaleSocket(instance.serverPath());
    ASSERT_TRUE(QFile::exists(instance.serverPath()));

    EXPECT_TRUE(instance.acquire());
    SingleInstance later(uniqueName("stale"));
    EXPECT_FALSE(later.acquire());
}

// A socket that cannot be listened on (here a path longer than a socket address holds) leaves
// the program running, only not to be found by a later start.
TEST(SingleInstance, ASocketThatCannotListenLetsTheProgramRunOn) {
    SingleInstance instance(uniqueName("unlistenable") + QString(120, u'x'));
    EXPECT_TRUE(instance.acquire());
    EXPECT_FALSE(instance.isOwner());
}

TEST(SingleInstance, RaisingBringsBackAMinimisedMainWindow) {
    SingleInstance::raiseMainWindow();  // no main window yet: nothing happens
    QWidget window;
    setApplicationMainWindow(&window);
    window.showMinimized();
    SingleInstance::raiseMainWindow();
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
    setApplicationMainWindow(nullptr);
}

// A maximised main window minimised by the window manager (which reports only "minimised")
// comes back maximised.
TEST(SingleInstance, RaisingKeepsTheMainWindowMaximised) {
    QWidget window;
    setApplicationMainWindow(&window);
    SingleInstance::trackRestoreState(&window);
    window.showMaximized();
    window.setWindowState(Qt::WindowMinimized);
    SingleInstance::raiseMainWindow();
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isMaximized());
    setApplicationMainWindow(nullptr);
}

// The program itself, started while an instance runs, ends at once without showing anything
// (a refusal box for the missing parameters would keep it waiting).
TEST(SingleInstance, ProgramStartedTwiceEndsAtOnce) {
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../Kavo_J");
    if (!QFile::exists(program)) GTEST_SKIP() << "the program is not built";
    SingleInstance running(QStringLiteral("Kavo_J"));
    if (!running.acquire()) GTEST_SKIP() << "the program is running on this machine";
    QSignalSpy activations(&running, &SingleInstance::activationRequested);

    QProcess second;
    second.start(program, {});
    ASSERT_TRUE(second.waitForFinished(15000)) << "the second start did not end";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(activations.count() >= 1 || activations.wait(5000));
}

#pragma once
#include "framework/ScreenRegistry.h"
#include <QLocalServer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

// A program folder of its own for one test: programDir points at it, the INI files the test
// writes go there, and the temporary folder (where local sockets live) is inside it, so tests
// running side by side never meet each other's launcher.
class ShellEnvironment {
public:
    ShellEnvironment();
    ~ShellEnvironment();
    void writeFile(const QString& name, const QByteArray& text) const;
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldTmpDir;
    QString m_oldProgramDir;
};

// A screen that follows the shell's close protocol the way the base screens do: asked to close
// while embedded, it refuses and asks the shell to remove its tab. It records what the shell
// sends it.
class TestScreen : public QWidget {
public:
    explicit TestScreen(const QString& className);
    ~TestScreen() override;

    bool refuseClose = false;   // refuses without asking for its tab to be closed
    int closeRequests = 0;
    int tabsLeftAfterRequest = -1;  // tab count when the shell returned from the close request
    QSize lastTabSize;
    QStringList receivedUids;

    static QStringList destroyedScreens;  // object names, in order

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
};

// Test screens stand in for the classes named (each named "frm" + the id part) while it lives;
// then the screen registry is put back as it was, whatever the test registered or removed.
class TestScreens {
public:
    explicit TestScreens(const QStringList& classNames = {});
    ~TestScreens();
    TestScreens(const TestScreens&) = delete;
    TestScreens& operator=(const TestScreens&) = delete;

private:
    ScreenRegistry::Table m_saved;
};

// Stands in for the suite's launcher and counts the close notices it gets.
class LauncherStandIn {
public:
    LauncherStandIn();
    int takeNotices();  // notices received since the last call

private:
    QLocalServer m_server;
};

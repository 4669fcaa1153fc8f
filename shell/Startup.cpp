#include "shell/Startup.h"
#include "framework/ScreenRegistry.h"
#include "shell/J0Main.h"
#include "shell/ProgramTable.h"
#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace {
QList<QPointer<QWidget>> g_startupWindows;
}  // namespace

QWidget* ShellStartup::createMainWindow() { return new TfrmJ0Main; }

bool ShellStartup::mayShow(QWidget* mainWindow) {
    const auto* window = qobject_cast<TfrmZZMain*>(mainWindow);
    return window && window->mayShow();
}

void ShellStartup::createStartupWindows() {
    for (const QString& screenClass : ProgramTable::startupClasses()) {
        QWidget* window = ScreenRegistry::create(screenClass);
        if (!window) continue;
        ScreenRegistry::setInstance(screenClass, window);
        // A window that frees itself (closed while shown with a border) leaves no dangling instance.
        QObject::connect(window, &QObject::destroyed, [screenClass] { ScreenRegistry::setInstance(screenClass, nullptr); });
        g_startupWindows.append(window);
    }
    static const bool freedAtQuit = QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                                                     &ShellStartup::destroyStartupWindows);
    Q_UNUSED(freedAtQuit);
}

void ShellStartup::destroyStartupWindows() {
    while (!g_startupWindows.isEmpty()) delete g_startupWindows.takeLast().data();
}

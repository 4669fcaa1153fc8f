#include "shell/Startup.h"
#include "framework/JAH010.h"
#include "framework/JIH010.h"
#include "framework/JIH093.h"
#include "framework/ScreenRegistry.h"
#include "framework/ZZH091.h"
#include "framework/ZZI080.h"
#include "framework/ZZH090.h"
#include "framework/ZZI090.h"
#include "framework/ZZS040.h"
#include "shell/J0Main.h"
#include "shell/ProgramTable.h"
#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

// Base screens of the framework that also live as hidden windows of their own.
KAVO_REGISTER_SCREEN_INSTANCE(TfrmZZI080, frmZZI080)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmZZH080, frmZZH080)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmZZI090, frmZZI090)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmZZH090, frmZZH090)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmZZS040, frmZZS040)
// Look-up windows of the framework kept for the program's life.
KAVO_REGISTER_SCREEN_INSTANCE(TfrmZZH091, frmZZH091)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJAH010, frmJAH010)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJIH010, frmJIH010)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJIH093, frmJIH093)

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

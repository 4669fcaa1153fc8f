#include "framework/Clock.h"
#include "app/SingleInstance.h"
#include "app/ZZC010.h"
#include "framework/session/ZZD000.h"
#include "framework/Guard.h"
#include "framework/Memory.h"
#include "framework/QtKorean.h"
#include "shell/Startup.h"
#include <QApplication>
#include <QPointer>
#include <memory>

// Start-up in its fixed order; later steps rely on the earlier ones.
int main(int argc, char** argv) {
    Clock::readLocalZoneOnce();
    QApplication app(argc, argv);
    keepFreedMemoryForReuse();
    QApplication::setApplicationName(QStringLiteral("Kavo_J"));
    installQtKoreanTranslation();

    // A second start brings the running instance to the front and ends: no splash, no window,
    // no database.
    SingleInstance instance(QStringLiteral("Kavo_J"));
    if (!instance.acquire()) return 0;
    QObject::connect(&instance, &SingleInstance::activationRequested, &SingleInstance::raiseMainWindow);

    // The application title "영업장 관리" (applicationTitle()) captions every message box and
    // the splash.
    std::unique_ptr<TfrmZZC010> splash;
    guard([&] {
        splash = std::make_unique<TfrmZZC010>();
        splash->showPainted();
    });

    frmZZD000 = new TfrmZZD000;
    guard([&] { frmZZD000->DataModuleCreate(QApplication::applicationFilePath(), QApplication::arguments().mid(1)); });

    QPointer<QWidget> mainWindow;
    guard([&] { mainWindow = ShellStartup::createMainWindow(); });
    // The main window allows itself to be shown only when the database is connected.
    bool mayRun = false;
    guard([&] { mayRun = mainWindow && !frmZZD000->terminateRequested() && ShellStartup::mayShow(mainWindow); });
    if (mayRun) guard(&ShellStartup::createStartupWindows);
    splash.reset();

    int exitCode = 1;
    if (mayRun) {
        SingleInstance::trackRestoreState(mainWindow);
        mainWindow->show();
        exitCode = app.exec();
    }

    delete mainWindow.data();
    delete frmZZD000;  // closes the connection
    instance.release();
    return exitCode;
}

#include "shell/Startup.h"
#include <QWidget>

// Placeholder until the main window exists.
QWidget* ShellStartup::createMainWindow() { return nullptr; }
bool ShellStartup::mayShow(QWidget*) { return false; }
void ShellStartup::createStartupWindows() {}

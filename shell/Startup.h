#pragma once

class QWidget;

// What the main block asks of the shell at start-up, in this order.
namespace ShellStartup {
// Creates the module's main window (TfrmJ0Main) and makes it the application's main window.
// Its creation reads the shell settings, builds the program menu and opens the RF reader; it
// may be shown only when mayShow() says so (the database was connected).
QWidget* createMainWindow();
bool mayShow(QWidget* mainWindow);
// Creates, hidden and in their fixed order, the long-lived windows that screens reach through
// their global instances. They live until the application quits.
void createStartupWindows();
// Frees them (in reverse order) and clears their global instances; runs when the application
// is about to quit.
void destroyStartupWindows();
}  // namespace ShellStartup

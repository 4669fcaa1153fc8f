#pragma once
#include <QEvent>
#include <QString>

class QWidget;

// The messages between the main window and its embedded screens, as custom events sent
// synchronously (QCoreApplication::sendEvent): the sender waits until the receiver is done.
namespace ShellEvent {
constexpr QEvent::Type TabResize = QEvent::Type(QEvent::User + 100);    // shell -> each embedded screen
constexpr QEvent::Type TabClose = QEvent::Type(QEvent::User + 290);     // embedded screen -> shell
// The F12 key an embedded screen's close button sends to the main window, whose hidden "종료"
// entry then asks the active tab's screen to close.
constexpr QEvent::Type CloseActiveTab = QEvent::Type(QEvent::User + 295);  // embedded screen -> shell
constexpr QEvent::Type OpenProgram = QEvent::Type(QEvent::User + 300);  // any screen -> shell
constexpr QEvent::Type RfUid = QEvent::Type(QEvent::User + 400);        // shell -> active screen
}  // namespace ShellEvent

// WM_TAB_RESIZE: the tab's size; the screen sizes itself to it.
class TabResizeEvent : public QEvent {
public:
    TabResizeEvent(int width, int height) : QEvent(ShellEvent::TabResize), width(width), height(height) {}
    const int width;
    const int height;
};

// WM_OPEN_PROGRAM: open or activate the program's tab.
class OpenProgramEvent : public QEvent {
public:
    OpenProgramEvent(const QString& caption, const QString& programId)
        : QEvent(ShellEvent::OpenProgram), caption(caption), programId(programId) {}
    const QString caption;
    const QString programId;
};

// The application's main window, which receives the shell messages (null until it exists).
QWidget* applicationMainWindow();
void setApplicationMainWindow(QWidget* window);

// Sends WM_TAB_CLOSE / the F12 close request / WM_OPEN_PROGRAM to the main window; nothing
// happens without one.
void sendTabClose();
void sendCloseActiveTab();
void sendOpenProgram(const QString& caption, const QString& programId);

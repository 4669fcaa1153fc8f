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
constexpr QEvent::Type RemoveProgramTab = QEvent::Type(QEvent::User + 305);  // any screen -> shell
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

// Remove the program's tab, as the shell removes a tab it closes: its window-menu entry, the tab
// and the screen in it go, without asking the screen. Nothing happens when no tab has the id.
class RemoveProgramTabEvent : public QEvent {
public:
    explicit RemoveProgramTabEvent(const QString& programId) : QEvent(ShellEvent::RemoveProgramTab), programId(programId) {}
    const QString programId;
};

// The application's main window, which receives the shell messages (null until it exists).
QWidget* applicationMainWindow();
void setApplicationMainWindow(QWidget* window);

// Sends WM_TAB_CLOSE / the F12 close request / WM_OPEN_PROGRAM / the removal of a program's tab
// to the main window; nothing happens without one.
void sendTabClose();
void sendCloseActiveTab();
void sendOpenProgram(const QString& caption, const QString& programId);
void sendRemoveProgramTab(const QString& programId);

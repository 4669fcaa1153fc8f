/*
 * Holds the pointer to the main window and delivers each shell message to it as an event.
 */
#include "framework/ShellEvents.h"
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace {
// QPointer becomes null by itself when the window is destroyed, so later sends do nothing.
QPointer<QWidget> g_mainWindow;
}

QWidget* applicationMainWindow() { return g_mainWindow; }

void setApplicationMainWindow(QWidget* window) { g_mainWindow = window; }

void sendTabClose() {
    if (!g_mainWindow) return;
    // The event can live on the stack because sendEvent returns after delivery and takes no
    // ownership; postEvent would need one from the heap.
    QEvent event(ShellEvent::TabClose);
    QCoreApplication::sendEvent(g_mainWindow, &event);
}

void sendCloseActiveTab() {
    if (!g_mainWindow) return;
    QEvent event(ShellEvent::CloseActiveTab);
    QCoreApplication::sendEvent(g_mainWindow, &event);
}

void sendOpenProgram(const QString& caption, const QString& programId) {
    if (!g_mainWindow) return;
    OpenProgramEvent event(caption, programId);
    QCoreApplication::sendEvent(g_mainWindow, &event);
}

void sendRemoveProgramTab(const QString& programId) {
    if (!g_mainWindow) return;
    RemoveProgramTabEvent event(programId);
    QCoreApplication::sendEvent(g_mainWindow, &event);
}

#pragma once
#include <QString>

// Every message box of the program goes through one replaceable sink: the real one shows a
// QMessageBox captioned with the application title; tests install a scripted one.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void info(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
    // An error box whose details (shown on request) hold the driver's or server's whole text.
    virtual void errorWithDetail(const QString& text, const QString& detail) {
        Q_UNUSED(detail);
        error(text);
    }
    virtual bool askYesNo(const QString& text) = 0;
    // A box without icon: the application title, the text and OK.
    virtual void plain(const QString& text) { info(text); }
};

// Installs a sink (nullptr restores the real one); returns the previous one.
MessageSink* setMessageSink(MessageSink* sink);
MessageSink& messageSink();

// The application title: the caption of every message box.
QString applicationTitle();

void ShowInfo(const QString& text);
void ShowPlain(const QString& text);           // no icon, OK only
// An error box. Shown while a database error is being handled whose message the text carries,
// the box offers the driver's whole text of that error as its details, unless the text already
// holds it all.
void ShowError(const QString& text);
void ShowErrorMessage(const QString& text);   // a second entry of ShowError
bool AskYesNo(const QString& text);           // true only when Yes was chosen
bool AskYesNoQuestion(const QString& text);   // a second entry of AskYesNo

// Message texts use "\r" as the line break; the boxes show it as a new line.
QString displayText(const QString& text);

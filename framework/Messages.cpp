/*
 * Sends each message and question to the current sink, which is the QMessageBox one until another
 * is installed. ShowError() does more than pass its text on: it looks for a database error being
 * handled at that moment and adds the driver's text as details. The sink pointer is a plain global
 * that is never null, so the functions use it unchecked.
 */
#include "framework/Messages.h"
#include "framework/data/DbError.h"
#include <QApplication>
#include <QMessageBox>
#include <exception>

namespace {

class DialogSink final : public MessageSink {
public:
    void info(const QString& text) override { show(QMessageBox::Information, text); }
    void error(const QString& text) override { show(QMessageBox::Critical, text); }
    void errorWithDetail(const QString& text, const QString& detail) override {
        show(QMessageBox::Critical, text, detail);
    }
    void plain(const QString& text) override { show(QMessageBox::NoIcon, text); }
    // Enter answers Yes, the default button. Anything but Yes, closing the box included, returns
    // false.
    bool askYesNo(const QString& text) override {
        QMessageBox box(QMessageBox::Question, applicationTitle(), displayText(text),
                        QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes;
    }

private:
    static void show(QMessageBox::Icon icon, const QString& text, const QString& detail = {}) {
        QMessageBox box(icon, applicationTitle(), displayText(text), QMessageBox::Ok, QApplication::activeWindow());
        if (!detail.isEmpty()) box.setDetailedText(displayText(detail));
        box.exec();
    }
};

DialogSink g_dialogSink;
MessageSink* g_sink = &g_dialogSink;

// The driver's whole text behind the database error being handled, when the text shows its
// message and does not hold all of that text already (a statement the database quotes, say).
QString detailOfHandledError(const QString& text) {
    // Outside a catch block there is no current exception and so no detail, which means
    // ShowError() must be called from within the handler to offer one.
    const std::exception_ptr handled = std::current_exception();
    if (!handled) return {};
    try {
        // Rethrowing is the way to learn the type of the exception. Both catch clauses end it
        // here, so nothing escapes and the caller's own handler carries on with its error.
        std::rethrow_exception(handled);
    } catch (const DbError& e) {
        if (!e.message().isEmpty() && text.contains(e.message()) && !text.contains(e.detail())) return e.detail();
    } catch (...) {
    }
    return {};
}

}  // namespace

MessageSink* setMessageSink(MessageSink* sink) {
    MessageSink* previous = g_sink;
    // The sink is not owned: it must outlive its installation, and whoever installed it puts the
    // returned one back.
    g_sink = sink ? sink : &g_dialogSink;
    return previous;
}

MessageSink& messageSink() { return *g_sink; }

QString applicationTitle() { return QStringLiteral("영업장 관리"); }

QString displayText(const QString& text) {
    QString out = text;
    // The pair has to go first; replacing single "\r" before it would turn "a\r\nb" into two line
    // breaks.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(u'\r', u'\n');
    return out;
}

void ShowInfo(const QString& text) { g_sink->info(text); }
void ShowPlain(const QString& text) { g_sink->plain(text); }
void ShowError(const QString& text) {
    const QString detail = detailOfHandledError(text);
    if (detail.isEmpty()) g_sink->error(text);
    else g_sink->errorWithDetail(text, detail);
}
void ShowErrorMessage(const QString& text) { ShowError(text); }

bool AskYesNo(const QString& text) { return g_sink->askYesNo(text); }
bool AskYesNoQuestion(const QString& text) { return g_sink->askYesNo(text); }

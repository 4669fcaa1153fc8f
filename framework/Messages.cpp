#include "framework/Messages.h"
#include <QApplication>
#include <QMessageBox>

namespace {

class DialogSink final : public MessageSink {
public:
    void info(const QString& text) override { show(QMessageBox::Information, text); }
    void error(const QString& text) override { show(QMessageBox::Critical, text); }
    void plain(const QString& text) override { show(QMessageBox::NoIcon, text); }
    bool askYesNo(const QString& text) override {
        QMessageBox box(QMessageBox::Question, applicationTitle(), displayText(text),
                        QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes;
    }

private:
    static void show(QMessageBox::Icon icon, const QString& text) {
        QMessageBox box(icon, applicationTitle(), displayText(text), QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }
};

DialogSink g_dialogSink;
MessageSink* g_sink = &g_dialogSink;

}  // namespace

MessageSink* setMessageSink(MessageSink* sink) {
    MessageSink* previous = g_sink;
    g_sink = sink ? sink : &g_dialogSink;
    return previous;
}

MessageSink& messageSink() { return *g_sink; }

QString applicationTitle() { return QStringLiteral("영업장 관리"); }

QString displayText(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(u'\r', u'\n');
    return out;
}

void ShowInfo(const QString& text) { g_sink->info(text); }
void ShowPlain(const QString& text) { g_sink->plain(text); }
void ShowError(const QString& text) { g_sink->error(text); }
void ShowErrorMessage(const QString& text) { g_sink->error(text); }
bool AskYesNo(const QString& text) { return g_sink->askYesNo(text); }
bool AskYesNoQuestion(const QString& text) { return g_sink->askYesNo(text); }

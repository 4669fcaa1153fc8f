#pragma once
#include "framework/Messages.h"
#include "tests/support/QtPrinters.h"
#include <QList>
#include <QString>
#include <QStringList>

// A message sink for tests: records every box and answers questions from a list. It is
// installed for its lifetime. An unexpected question fails the test and answers No.
class ScriptedMessages final : public MessageSink {
public:
    ScriptedMessages();
    ~ScriptedMessages() override;

    void answer(std::initializer_list<bool> answers) { for (bool a : answers) m_answers.append(a); }

    void info(const QString& text) override;
    void error(const QString& text) override;
    void errorWithDetail(const QString& text, const QString& detail) override;
    bool askYesNo(const QString& text) override;
    void plain(const QString& text) override;

    // Every box in order, as "info: text", "error: text", "ask: text" or "plain: text".
    const QStringList& log() const { return m_log; }
    QStringList infos() const { return only(QStringLiteral("info: ")); }
    QStringList errors() const { return only(QStringLiteral("error: ")); }
    QStringList questions() const { return only(QStringLiteral("ask: ")); }
    QStringList plains() const { return only(QStringLiteral("plain: ")); }
    // The details of the error boxes that had some (the server's own words), in order.
    const QStringList& details() const { return m_details; }
    void clear() {
        m_log.clear();
        m_details.clear();
    }

private:
    QStringList only(const QString& prefix) const;
    QStringList m_log;
    QStringList m_details;
    QList<bool> m_answers;
    MessageSink* m_previous;
};

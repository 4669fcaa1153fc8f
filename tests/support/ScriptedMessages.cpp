/*
 * Records message boxes in one log, each line prefixed with its kind, and only() later picks a
 * kind out and strips the prefix. Questions take their answers from a queue that the test fills
 * beforehand, first in, first out.
 */
#include "tests/support/ScriptedMessages.h"
#include <gtest/gtest.h>

ScriptedMessages::ScriptedMessages() : m_previous(setMessageSink(this)) {}

// Nested sinks must end in reverse order, or an outdated one is put back.
ScriptedMessages::~ScriptedMessages() { setMessageSink(m_previous); }

void ScriptedMessages::info(const QString& text) { m_log.append(QStringLiteral("info: ") + text); }

void ScriptedMessages::plain(const QString& text) { m_log.append(QStringLiteral("plain: ") + text); }

void ScriptedMessages::error(const QString& text) { m_log.append(QStringLiteral("error: ") + text); }

void ScriptedMessages::errorWithDetail(const QString& text, const QString& detail) {
    error(text);
    m_details.append(detail);
}

bool ScriptedMessages::askYesNo(const QString& text) {
    m_log.append(QStringLiteral("ask: ") + text);
    if (m_answers.isEmpty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return false;
    }
    return m_answers.takeFirst();
}

QStringList ScriptedMessages::only(const QString& prefix) const {
    QStringList out;
    for (const QString& line : m_log)
        if (line.startsWith(prefix)) out.append(line.mid(prefix.size()));
    return out;
}

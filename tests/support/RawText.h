#pragma once
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// What gives away a driver's or server's own text, or a statement, inside a message a user sees:
// two Latin words in a row ("no such table", "server closed the connection"), an SQL keyword in
// capitals, or a word such texts are made of. Proper names the program uses on their own
// ("VAN", "Excel", "UTF8", "ZX010MS") pass. The words found, or none.
inline QStringList rawWords(const QString& text) {
    static const QRegularExpression raw(
        QStringLiteral(R"(\b[A-Za-z]{2,}[ \t]+[A-Za-z]{2,}\b|\b(SELECT|INSERT|UPDATE|DELETE|FROM|WHERE|PREPARE|LINE|)"
                       R"(ERROR|FATAL|DETAIL|HINT|relation|column|table|constraint|syntax|violates|failed|error|)"
                       R"(server|connection|database|file|qpsqlpstmt_\d+)\b)"));
    QStringList found;
    for (auto it = raw.globalMatch(text); it.hasNext();) found.append(it.next().captured(0));
    return found;
}

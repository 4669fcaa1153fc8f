#pragma once
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The text of each page of a PDF file, as pdftotext reads it (pages in order).
inline QStringList pdfPageTexts(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// The text without any blanks: pdftotext keeps a narrow blank between two words only now and
// then, so checks compare the text with every blank taken out.
inline QString compact(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\s+")));
    return text;
}

// Whether a page (compacted) holds the text, blanks aside.
inline bool hasText(const QString& compactPage, const QString& text) { return compactPage.contains(compact(text)); }

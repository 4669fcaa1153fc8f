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

// The page footer of a printed page (a page text as pdftotext reads it): its lines from the one
// that holds the date label to the end of the page, each run of blanks read as one blank. Empty
// when the page has none.
inline QString printedFooter(const QString& pageText) {
    static const QRegularExpression dateLabel(QStringLiteral("^.*\\[\\s*Date\\s*:"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = dateLabel.match(pageText);
    return m.hasMatch() ? pageText.mid(m.capturedStart()).simplified() : QString();
}

// The page footer the print bases draw, as printedFooter() reads it: the date label " [ Date :"
// with the print date and time inside and "]", the page of the total, the program id between
// " [ " and "]  ", and the company's two names.
inline QString baseFooter(const QString& printedAt, int page, int total, const QString& programId) {
    return QStringLiteral("[ Date : %1 ] %2 / %3 [ %4] 카보벨바린리조트 KAVO BELVARINE RESORT")
        .arg(printedAt)
        .arg(page)
        .arg(total)
        .arg(programId);
}

// baseFooter() compacted, with any print date and time: for a compacted text of a print whose
// clock is not held.
inline QRegularExpression baseFooterPattern(int page, int total, const QString& programId) {
    const QString marker = QStringLiteral("\x01");
    QString pattern = QRegularExpression::escape(compact(baseFooter(marker, page, total, programId)));
    pattern.replace(QRegularExpression::escape(marker), QStringLiteral("\\d{4}-\\d{2}-\\d{2}\\d{2}:\\d{2}:\\d{2}"));
    return QRegularExpression(pattern);
}

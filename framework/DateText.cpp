/*
 * Converts dates between plain and dashed text, and reads or checks texts of digits. The date
 * functions rest on two helpers: dashedDigits gathers the digits of loosely written text, and
 * dateFromDashed judges the exact dashed form against the calendar, so they agree on what a date
 * is. Nothing is kept between calls, and TodayYmd alone depends on the clock.
 */
#include "framework/DateText.h"
#include "framework/Clock.h"
#include <QDate>

namespace {

// QChar::isDigit would also accept the digits of other scripts, which digitsValue cannot turn into
// numbers by subtracting u'0'.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int digitsValue(const QString& text, int from, int count) {
    int value = 0;
    for (int i = from; i < from + count; ++i) value = value * 10 + (text[i].unicode() - u'0');
    return value;
}

// The date of a text in the exact form "yyyy-mm-dd"; an invalid QDate for anything else.
QDate dateFromDashed(const QString& text) {
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-') return {};
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!isDigit(text[i])) return {};
    const int year = digitsValue(text, 0, 4);
    if (year < 1) return {};
    return QDate(year, digitsValue(text, 5, 2), digitsValue(text, 8, 2));
}

// The "yyyy-mm-dd" form of the text's digits when they are eight and make a valid date.
QString dashedDigits(const QString& text) {
    // A leading "-" survives DigitsOnly and counts towards the eight: "-20240105" has nine
    // characters and is refused.
    const QString digits = DigitsOnly(text);
    if (digits.size() != 8) return {};
    const QString dashed = digits.left(4) + u'-' + digits.mid(4, 2) + u'-' + digits.mid(6, 2);
    return dateFromDashed(dashed).isValid() ? dashed : QString();
}

}  // namespace

QString TodayYmd() { return Clock::now().date().toString(QStringLiteral("yyyyMMdd")); }

QString DigitsOnly(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c) || (i == 0 && c == u'-')) out.append(c);
    }
    return out;
}

QString DashDate(const QString& text) {
    const QString dashed = dashedDigits(text);
    return dashed.isEmpty() ? text : dashed;
}

QString UndashDate(const QString& text) {
    // Stricter than DashDate: "2024/01/05" stays as it is here, while DashDate turns it into
    // "2024-01-05".
    if (!dateFromDashed(text).isValid()) return text;
    return text.left(4) + text.mid(5, 2) + text.mid(8, 2);
}

bool IsValidDate8(const QString& text) { return !dashedDigits(text).isEmpty(); }

bool IsValidDateYmd(const QString& text) { return IsValidDate8(text); }

QString WeekdayName(const QString& text) {
    static const char16_t* const names[] = {u"일요일", u"월요일", u"화요일", u"수요일",
                                            u"목요일", u"금요일", u"토요일"};
    // The length is checked too because IsValidDate8 also accepts dashed dates.
    if (text.size() != 8 || !IsValidDate8(text)) return {};
    const QDate date = dateFromDashed(DashDate(text));
    return QString::fromUtf16(names[date.dayOfWeek() % 7]);  // dayOfWeek: 1 Monday … 7 Sunday
}

qint64 StrToInt64Safe(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && (text[start] == u' ' || text[start] == u'\t')) ++start;
    const QString number = text.mid(start);
    qsizetype firstDigit = (!number.isEmpty() && (number[0] == u'-' || number[0] == u'+')) ? 1 : 0;
    // Blank text or a sign alone has no digit to read.
    if (firstDigit >= number.size()) return 0;
    for (qsizetype i = firstDigit; i < number.size(); ++i)
        if (!isDigit(number[i])) return 0;
    bool ok = false;
    const qint64 value = number.toLongLong(&ok);
    return ok ? value : 0;
}

bool IsAllDigits(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (!isDigit(c)) return false;
    return true;
}

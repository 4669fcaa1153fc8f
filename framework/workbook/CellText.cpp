/*
 * Measures how wide texts and numbers appear in a column, and turns the shown text of a cell back
 * into a number or a date. The functions share no state, and neither parser relies on the width
 * functions. A parser that meets a text it cannot take whole returns a result with ok false, so
 * the caller can leave the cell as text.
 */
#include "framework/workbook/CellText.h"
#include <charconv>
#include <cmath>

namespace {

bool isWide(char16_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
        || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
        || (c >= 0xFFE0 && c <= 0xFFE6);
}

// Digits before the decimal point, 1 for anything below 10. The cap also ends the loop for an
// infinite magnitude, which value * 100 can produce for a percent format.
int digitCount(double magnitude) {
    int digits = 1;
    for (double limit = 10; magnitude >= limit && digits < 309; limit *= 10) ++digits;
    return digits;
}

// ASCII digits only; QChar::isDigit would accept the digits of other scripts too.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

int CellText::displayWidth(QStringView text) {
    int widest = 0;
    int line = 0;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u'\r' || c == u'\n') {
            widest = std::max(widest, line);
            line = 0;
        } else if (ch.isLowSurrogate()) {
            // counted with its high surrogate
        } else {
            line += (ch.isHighSurrogate() || isWide(c)) ? 2 : 1;
        }
    }
    return std::max(widest, line);
}

int CellText::numberWidth(double value, QStringView format) {
    if (!std::isfinite(value)) return 6;
    const qsizetype sectionEnd = format.indexOf(u';');
    // Negative values are measured with the first section as well; their minus sign is added at
    // the end.
    const QStringView section = sectionEnd < 0 ? format : format.left(sectionEnd);
    if (section.isEmpty() || section.compare(u"General", Qt::CaseInsensitive) == 0) {
        // General shows at most 11 characters; the shortest exact form is what Excel shows.
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::min(11, int(result.ptr - buffer));
    }
    const bool percent = section.contains(u'%');
    const qsizetype point = section.indexOf(u'.');
    int decimals = 0;
    if (point >= 0) {
        for (qsizetype i = point + 1; i < section.size() && (section[i] == u'0' || section[i] == u'#'); ++i)
            ++decimals;
    }
    const double shown = std::fabs(percent ? value * 100 : value);
    // Rounding can add a digit: 9.996 with two decimals gives floor(10.001) = 10, so two digits
    // for "10.00".
    const int digits = digitCount(std::floor(shown + 0.5 * std::pow(10.0, -decimals)));
    const bool grouped = section.contains(u"#,#") || section.contains(u",0");
    // -1234.5 with "#,##0.00" makes 1 sign + 4 digits + 1 separator + 3 for point and decimals =
    // 9, the length of "-1,234.50".
    return (value < 0 ? 1 : 0) + digits + (grouped ? (digits - 1) / 3 : 0) + (decimals > 0 ? decimals + 1 : 0)
         + (percent ? 1 : 0);
}

CellText::ShownNumber CellText::parseShownNumber(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && text[i] == u'-') ++i;
    const qsizetype intStart = i;
    bool grouped = false;
    int significant = 0;
    int groupDigits = 0;
    while (i < n && (isDigit(text[i]) || text[i] == u',')) {
        if (text[i] == u',') {
            // A separator needs 1 to 3 digits before the first one and exactly 3 between.
            if (groupDigits == 0 || groupDigits > 3 || (grouped && groupDigits != 3)) return {};
            grouped = true;
            groupDigits = 0;
        } else {
            ++groupDigits;
            ++significant;
        }
        ++i;
    }
    // Refuses an empty text, a lone "-" and an unfilled last group such as "1,23".
    if (groupDigits == 0 || (grouped && groupDigits != 3)) return {};
    const qsizetype intLength = i - intStart;
    if (text[intStart] == u'0' && intLength > 1) return {};  // "0012": a code, not a number
    int decimals = 0;
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++decimals;
            ++i;
        }
        if (decimals == 0) return {};
    }
    if (i != n || significant + decimals > 15) return {};

    QString plain = text.toString();
    plain.remove(u',');
    ShownNumber result;
    result.value = plain.toDouble(&result.ok);
    if (!result.ok) return {};
    if (grouped) result.format = QStringLiteral("#,##0");
    else if (decimals > 0) result.format = QStringLiteral("0");
    // One zero per decimal keeps trailing zeros visible: "1,234.50" gets "#,##0.00".
    if (decimals > 0) result.format += u'.' + QString(decimals, u'0');
    return result;
}

CellText::ShownDate CellText::parseShownDate(QStringView text) {
    static const struct {
        qsizetype length;
        const char* qtForm;
        const char* sheetForm;
    } kForms[] = {{10, "yyyy-MM-dd", "yyyy-mm-dd"},
                  {16, "yyyy-MM-dd HH:mm", "yyyy-mm-dd hh:mm"},
                  {19, "yyyy-MM-dd HH:mm:ss", "yyyy-mm-dd hh:mm:ss"}};
    for (const auto& form : kForms) {
        // Each form has its own length, so at most one is tried; "2026-1-5" with 8 characters fits
        // none.
        if (text.size() != form.length) continue;
        const QDateTime moment = QDateTime::fromString(text.toString(), QLatin1String(form.qtForm));
        if (!moment.isValid() || moment.date().year() < 1900) return {};
        return {true, moment, QLatin1String(form.sheetForm)};
    }
    return {};
}

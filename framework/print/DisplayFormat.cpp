/*
 * Formats numbers by patterns of up to three sections: positive, negative and zero, parted by ';'.
 * formatValue picks the number out of a variant and passes it to a formatNumber overload, and both
 * overloads end in formatMagnitude. That one chooses the section, has splitDigits round the
 * magnitude to the section's decimals, and lets applySection merge the digits into the pattern. An
 * empty format bypasses all of this.
 */
#include "framework/print/DisplayFormat.h"
#include "framework/data/RecordSet.h"
#include <cmath>
#include <limits>

namespace {

// One section of a format, split into what stands before, inside and after the digits.
struct Section {
    QString pattern;       // the section with quotes resolved
    QList<bool> literal;   // per character of pattern: printed as it stands
    int intPlaceholders = 0;
    int intZeros = 0;      // '0' placeholders before the point, counted from the point leftwards
    int decimals = 0;      // placeholders after the point
    int minDecimals = 0;   // up to the last '0' after the point
    bool thousands = false;
    bool hasPoint = false;
};

// Splits at each ';' outside quotes. The quotes stay in the sections, since parseSection still
// needs them to tell literals from placeholders. The result has at least one entry, so sections[0]
// exists for any format.
QStringList splitSections(const QString& format) {
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections.append(current);
            current.clear();
            continue;
        }
        current.append(c);
    }
    sections.append(current);
    return sections;
}

// Counts the placeholders and marks the literals; pattern and literal grow together, one flag per
// character. "#,##0" gives 4 integer placeholders, 1 zero and thousands; "0.0#" gives 2 decimals,
// of which 1 is kept at least.
Section parseSection(const QString& text) {
    Section s;
    QChar quote;
    bool afterPoint = false;
    int firstZero = -1;   // index (among integer placeholders) of the first '0'
    for (QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote) { quote = QChar(); continue; }
            s.pattern.append(c);
            s.literal.append(true);
            continue;
        }
        if (c == u'"' || c == u'\'') { quote = c; continue; }
        // A comma only switches grouping on, wherever it stands, and leaves the pattern: "0,"
        // prints 1234567 as 1,234,567.
        if (c == u',') { s.thousands = true; continue; }
        if (c == u'.' && !s.hasPoint) {
            s.hasPoint = true;
            afterPoint = true;
            s.pattern.append(c);
            s.literal.append(false);
            continue;
        }
        if (c == u'0' || c == u'#') {
            if (afterPoint) {
                ++s.decimals;
                if (c == u'0') s.minDecimals = s.decimals;
            } else {
                if (c == u'0' && firstZero < 0) firstZero = s.intPlaceholders;
                ++s.intPlaceholders;
            }
        }
        s.pattern.append(c);
        s.literal.append(c != u'0' && c != u'#' && c != u'.');
    }
    // Every placeholder right of the first '0' shows a digit too ("#0#" acts as "#00").
    s.intZeros = firstZero < 0 ? 0 : s.intPlaceholders - firstZero;
    return s;
}

// The digits of |value| rounded to the given decimals: integer part and decimal part.
void splitDigits(long double magnitude, int decimals, QString& intDigits, QString& decDigits) {
    const long double scale = std::pow(10.0L, decimals);
    // Works on the magnitude, so a half goes away from zero once the sign is back: -2.5 without
    // decimals becomes -3.
    const long double scaled = std::floor(magnitude * scale + 0.5L);
    // Below this bound the scaled number fits into qint64 and can be split by whole-number
    // division.
    if (scaled < 9.0e18L) {
        const qint64 n = qint64(scaled);
        const qint64 unit = qint64(scale);
        intDigits = QString::number(n / unit);
        // The padding restores zeros lost in the remainder: 3.05 with 2 decimals is 305, remainder
        // 5, hence "05".
        decDigits = decimals ? QString::number(n % unit).rightJustified(decimals, u'0') : QString();
    } else {
        const QString all = QString::number(double(magnitude), 'f', decimals);
        const qsizetype point = all.indexOf(u'.');
        intDigits = point < 0 ? all : all.left(point);
        decDigits = point < 0 ? QString() : all.mid(point + 1);
    }
    // A lone zero counts as no digits, so that only a '0' placeholder prints it: 0.5 gives ".5"
    // with "#.0" and "0.5" with "0.0".
    if (intDigits == u"0") intDigits.clear();
}

QString applySection(const Section& s, const QString& intDigitsIn, QString decDigits, bool negative) {
    // Integer digits shown: at least the '0' placeholders, all digits of the number.
    QString intDigits = intDigitsIn;
    if (intDigits.size() < s.intZeros) intDigits = intDigits.rightJustified(s.intZeros, u'0');
    while (decDigits.size() > s.minDecimals && decDigits.endsWith(u'0')) decDigits.chop(1);

    QString out;
    // The sign goes before the literals too: -5 with "$0" gives "-$5".
    if (negative) out.append(u'-');
    int placeholder = 0;  // integer placeholders passed so far
    int nextDigit = 0;    // index into intDigits
    int decimal = 0;
    bool inDecimals = false;
    // A count of zero or less prints nothing; the placeholder step below relies on that when there
    // are fewer digits than placeholders.
    const auto emitIntDigit = [&](int count) {
        for (int i = 0; i < count && nextDigit < intDigits.size(); ++i) {
            out.append(intDigits[nextDigit]);
            const int fromRight = int(intDigits.size()) - nextDigit - 1;
            ++nextDigit;
            if (s.thousands && fromRight > 0 && fromRight % 3 == 0) out.append(u',');
        }
    };
    for (int i = 0; i < s.pattern.size(); ++i) {
        const QChar c = s.pattern[i];
        if (s.literal[i]) { out.append(c); continue; }
        if (c == u'.') {
            // Prints the integer digits that no placeholder took, as with ".00", where 12.5 gives
            // "12.50".
            emitIntDigit(int(intDigits.size()) - nextDigit);
            inDecimals = true;
            // Without decimals left the point goes as well: 5 with "0.##" gives "5".
            if (!decDigits.isEmpty()) out.append(u'.');
            continue;
        }
        if (inDecimals) {
            if (decimal < decDigits.size()) out.append(decDigits[decimal]);
            ++decimal;
            continue;
        }
        // The first placeholder takes every digit beyond the placeholders' count.
        const int remainingPlaceholders = s.intPlaceholders - placeholder;
        const int remainingDigits = int(intDigits.size()) - nextDigit;
        // With "#,##0", 1234567 gives the first placeholder 7 - 4 + 1 = 4 digits and the others
        // one each. For 12 the counts are -1, 0, 1, 1, so the left placeholders stay empty.
        emitIntDigit(remainingDigits - remainingPlaceholders + 1);
        ++placeholder;
    }
    emitIntDigit(int(intDigits.size()) - nextDigit);
    return out;
}

QString formatMagnitude(long double value, const QString& format) {
    const QStringList sections = splitSections(format);
    const bool negative = value < 0;
    const long double magnitude = negative ? -value : value;

    Section section = parseSection(sections[0]);
    QString intDigits, decDigits;
    splitDigits(magnitude, section.decimals, intDigits, decDigits);
    // Tested after rounding to the first section's decimals, so -0.3 with "0" counts as zero and
    // prints without a minus.
    const bool zero = intDigits.isEmpty() && decDigits.count(u'0') == decDigits.size();

    // Comes before the negative case, so a negative number rounded to zero takes the zero section.
    // An empty section falls back to the first one.
    if (zero && sections.size() >= 3 && !sections[2].isEmpty()) {
        const Section zeroSection = parseSection(sections[2]);
        splitDigits(0, zeroSection.decimals, intDigits, decDigits);
        return applySection(zeroSection, intDigits, decDigits, false);
    }
    if (negative && !zero && sections.size() >= 2 && !sections[1].isEmpty()) {
        const Section negSection = parseSection(sections[1]);
        splitDigits(magnitude, negSection.decimals, intDigits, decDigits);
        // No minus is added, as the section brings its own marking: -1234 with "#,##0;(#,##0)"
        // gives "(1,234)".
        return applySection(negSection, intDigits, decDigits, false);
    }
    return applySection(section, intDigits, decDigits, negative && !zero);
}

}  // namespace

QString formatNumber(double value, const QString& format) {
    // Infinities and NaN have no digits to split, so they never reach the pattern.
    if (format.isEmpty() || !std::isfinite(value)) return valueText(value);
    return formatMagnitude(value, format);
}

QString formatNumber(qint64 value, const QString& format) {
    if (format.isEmpty()) return QString::number(value);
    return formatMagnitude(static_cast<long double>(value), format);
}

QString formatValue(const QVariant& value, const QString& format) {
    if (format.isEmpty() || value.isNull()) return valueText(value);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return formatNumber(value.toLongLong(), format);
    // Goes through double because its upper half does not fit into qint64.
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return formatNumber(value.toDouble(), format);
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        bool ok = false;
        const qint64 n = text.toLongLong(&ok);
        if (ok) return formatNumber(n, format);
        const double d = text.toDouble(&ok);
        if (ok) return formatNumber(d, format);
        // Text that is no number, "1,234" with its comma included, comes back untrimmed and
        // unformatted.
        return value.toString();
    }
    default:
        return valueText(value);
    }
}

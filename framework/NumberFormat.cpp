/*
 * Rounds, formats and parses numbers, working on decimal digits rather than on the binary value.
 * format() reads the pattern into sections of tokens, picks one by sign, rounds the value to the
 * decimals that section allows and lets render() set the digits among the literals. Whole values
 * under a pattern like "#,##0" take a shorter way, which must write the same text as render().
 * formatValue() stands in front for variants and sends text that reads as a number down the same
 * path.
 */
#include "framework/NumberFormat.h"
#include "framework/data/RecordSet.h"
#include <QList>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// A non-negative number as decimal digits: value = 0.d1d2d3... x 10^point.
struct Decimal {
    // Trailing zeros are dropped and zero has no digits at all. 1234.5 is "12345" with point 4,
    // 1200 is "12" with point 4, and 0.05 is "5" with point -1.
    QByteArray digits;
    int point = 0;
    bool isZero() const { return digits.isEmpty(); }
};

// The value with 15 significant digits, the precision a double holds in decimal, so that 1.005
// is taken as the 1.005 it reads and not as 1.00499999999999989...
Decimal toDecimal(double value) {
    Decimal d;
    if (!std::isfinite(value) || value == 0) return d;
    char buf[48];
    // One digit, the point, 14 more digits and the exponent: 1.005 prints as
    // "1.00500000000000e+00". The digits are taken from either side of the point, and the exponent
    // plus one becomes the position for the 0.d1d2 form, here 1. The sign is lost, so callers keep
    // it themselves.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    const char* e = std::strchr(buf, 'e');
    d.digits.append(buf[0]);
    d.digits.append(buf + 2, int(e - buf - 2));
    d.point = std::atoi(e + 1) + 1;
    while (!d.digits.isEmpty() && d.digits.endsWith('0')) d.digits.chop(1);
    return d;
}

// Keeps `decimals` digits after the point; a dropped 5 or more rounds the magnitude up.
void roundTo(Decimal& d, int decimals) {
    // keep is the number of leading digits that survive. For 1.005 at 2 decimals it is 1 + 2 = 3,
    // the dropped digit is 5, and "100" becomes "101", that is 1.01.
    const int keep = d.point + decimals;
    if (keep >= d.digits.size()) return;
    // The first digit lies more than one place beyond the last kept one, so nothing can round up:
    // 0.004 at 1 decimal has keep -1 and becomes zero.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.truncate(keep);
    if (up) {
        // Nines turn to zeros until a digit can take the carry. If none can, a new leading 1 moves
        // the point: 999.9 at 0 decimals goes from "999" to "1000" with point 4. The same branch
        // turns 0.6, where keep is 0, into 1.
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            d.digits[i] = char(d.digits[i] + 1);
        } else {
            d.digits.prepend('1');
            ++d.point;
        }
    }
    while (!d.digits.isEmpty() && d.digits.endsWith('0')) d.digits.chop(1);
}

char digitAt(const Decimal& d, int index) {
    // Places outside the stored digits read as zero. That gives back the dropped zeros of 1200 and
    // the zero after the point in 0.05, where the index starts at -1.
    return index >= 0 && index < d.digits.size() ? d.digits[index] : '0';
}

QString integerDigits(const Decimal& d) {
    QString s;
    for (int i = 0; i < d.point; ++i) s.append(QLatin1Char(digitAt(d, i)));
    return s;
}

QString fractionDigits(const Decimal& d, int count) {
    QString s;
    for (int j = 0; j < count; ++j) s.append(QLatin1Char(digitAt(d, d.point + j)));
    return s;
}

double toDouble(const Decimal& d, bool negative) {
    if (d.isZero()) return 0;
    // The digits go back through strtod, which yields the double nearest to the decimal text:
    // "0.101e1" for 1.01. Zero has returned before this, without a sign.
    const QByteArray text = (negative ? "-0." : "0.") + d.digits + 'e' + QByteArray::number(d.point);
    return std::strtod(text.constData(), nullptr);
}

// One section of a display format, read into placeholders and literal text.
struct Token {
    enum Kind { Zero, Hash, Point, Literal } kind;
    QString text;
};

// The counts steer padding and trimming in render(). "#,##0.0#" has 4 integer placeholders, at
// least 1 integer digit and between 1 and 2 decimals; "0000-00" has 6 placeholders and at least 6
// digits.
struct Section {
    QList<Token> tokens;
    bool thousands = false;
    int intPlaceholders = 0;
    int minInt = 0;
    int minDec = 0;
    int maxDec = 0;
};

Section readSection(const QString& pattern) {
    Section s;
    bool afterPoint = false;
    int firstZero = -1;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int end = pattern.indexOf(c, i + 1);
            // A quote that is never closed makes the rest of the section literal. Moving i to the
            // closing quote lets the loop step past it.
            const int stop = end < 0 ? int(pattern.size()) : end;
            s.tokens.append(Token{Token::Literal, pattern.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == QLatin1Char(',')) {
            // A comma makes no token; wherever it stands outside quotes, it switches grouping on
            // for the whole section.
            s.thousands = true;
        } else if (c == QLatin1Char('.') && !afterPoint) {
            afterPoint = true;
            s.tokens.append(Token{Token::Point, {}});
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            const bool zero = c == QLatin1Char('0');
            s.tokens.append(Token{zero ? Token::Zero : Token::Hash, {}});
            if (afterPoint) {
                ++s.maxDec;
                // The last 0 after the point sets the minimum, so a # before it counts as well:
                // "0.0#0" shows at least 3 decimals.
                if (zero) s.minDec = s.maxDec;
            } else {
                if (zero && firstZero < 0) firstZero = s.intPlaceholders;
                ++s.intPlaceholders;
            }
        } else {
            s.tokens.append(Token{Token::Literal, QString(c)});
        }
    }
    // Counted from the first 0 to the last integer placeholder: "#0#0" has its first 0 at index 1,
    // so at least 4 - 1 = 3 digits are written.
    s.minInt = firstZero < 0 ? 0 : s.intPlaceholders - firstZero;
    return s;
}

// Splits at semicolons outside quotes. The quotes stay in the text because readSection() still
// needs them, and there is at least one section even for an empty pattern, so sections[0] exists.
QStringList splitSections(const QString& pattern) {
    QStringList sections;
    QString current;
    QChar quote;
    for (const QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            sections.append(current);
            current.clear();
            continue;
        }
        current.append(c);
    }
    sections.append(current);
    return sections;
}

// A pattern read into its sections, and which of them were given (not empty).
struct ReadPattern {
    QString text;
    QList<Section> sections;
    QList<bool> given;
    bool wholeGrouped = false;  // "#,##0" and the like: one section, whole numbers in thousands
};

bool isWholeGrouped(const Section& s) {
    // minInt has to be exactly 1, since groupedWhole() writes at least one digit and never pads:
    // under "#,###" a zero must come out empty, and under "0,000" a 5 needs leading zeros.
    if (!s.thousands || s.maxDec != 0 || s.minInt != 1) return false;
    for (const Token& t : s.tokens)
        if (t.kind != Token::Zero && t.kind != Token::Hash) return false;
    return true;
}

// A whole number of at most 15 digits grouped by thousands, as render() writes it with such a
// section: straight from its digits, for the long columns of amounts reports print.
QString groupedWhole(double value) {
    unsigned long long n = static_cast<unsigned long long>(std::fabs(value));
    char digits[32];
    // The buffer is filled from its end, with a comma before every further group of three. Fifteen
    // digits, four commas and a sign take 20 of the 32 places. The loop body runs at least once,
    // so 0 gives "0".
    int at = int(sizeof digits);
    int written = 0;
    do {
        if (written > 0 && written % 3 == 0) digits[--at] = ',';
        digits[--at] = char('0' + n % 10);
        n /= 10;
        ++written;
    } while (n > 0);
    if (value < 0) digits[--at] = '-';
    return QString::fromLatin1(digits + at, qsizetype(sizeof digits) - at);
}

// A column's values are formatted one after another with one pattern: the last pattern read is
// kept, per thread.
const ReadPattern& readPattern(const QString& pattern) {
    // The returned reference is good until the same thread asks for another pattern, which
    // replaces the contents.
    thread_local ReadPattern last;
    if (last.sections.isEmpty() || last.text != pattern) {
        ReadPattern read;
        read.text = pattern;
        for (const QString& section : splitSections(pattern)) {
            read.sections.append(readSection(section));
            read.given.append(!section.isEmpty());
        }
        read.wholeGrouped = read.sections.size() == 1 && isWholeGrouped(read.sections[0]);
        last = std::move(read);
    }
    return last;
}

QString groupThousands(const QString& digits) {
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes where the digits left to write are a multiple of three: with the 7 digits
        // of 1234567, before index 1 and index 4.
        if (i > 0 && (n - i) % 3 == 0) out.append(QLatin1Char(','));
        out.append(digits[i]);
    }
    return out;
}

QString render(const Section& s, const Decimal& d) {
    QString intDigits = integerDigits(d);
    while (intDigits.size() < s.minInt) intDigits.prepend(QLatin1Char('0'));
    QString frac = fractionDigits(d, s.maxDec);
    while (frac.size() > s.minDec && frac.endsWith(QLatin1Char('0'))) frac.chop(1);

    QString out;
    int intSeen = 0;
    int decSeen = 0;
    bool afterPoint = false;
    bool intWritten = false;
    const auto writeIntegerPart = [&] {
        if (intWritten) return;
        intWritten = true;
        out.append(s.thousands ? groupThousands(intDigits) : intDigits);
    };
    for (const Token& t : s.tokens) {
        switch (t.kind) {
        case Token::Literal:
            out.append(t.text);
            break;
        case Token::Point:
            writeIntegerPart();
            afterPoint = true;
            // No point is written when no decimals are left, so 3 under "0.##" is "3".
            if (!frac.isEmpty()) out.append(QLatin1Char('.'));
            break;
        case Token::Zero:
        case Token::Hash:
            if (afterPoint) {
                if (decSeen < frac.size()) out.append(frac[decSeen]);
                ++decSeen;
            } else if (s.thousands) {
                // A grouped number goes out whole at the first integer placeholder; the later ones
                // find it written and add nothing.
                writeIntegerPart();
            } else {
                // Digits fill the placeholders from the right; the first one takes any surplus,
                // so literals between placeholders ("0000-00") stay in place.
                const int fromRight = s.intPlaceholders - 1 - intSeen;
                const int len = int(intDigits.size());
                if (intSeen == 0) {
                    if (len > s.intPlaceholders) out.append(intDigits.left(len - s.intPlaceholders));
                }
                // Under "0000-00", 202403 gives "2024-03". The seven digits of 1202403 leave one
                // over, which the first placeholder writes ahead of its own digit: "12024-03". A
                // negative index means the number has no digit for that place.
                const int index = len - 1 - fromRight;
                if (index >= 0) out.append(intDigits[index]);
                ++intSeen;
                if (intSeen == s.intPlaceholders) intWritten = true;
            }
            break;
        }
    }
    if (!intWritten) {
        // A format without integer placeholders (".00") still shows the integer digits, before
        // the point.
        const int pointAt = out.indexOf(QLatin1Char('.'));
        const QString digits = s.thousands ? groupThousands(intDigits) : intDigits;
        if (pointAt >= 0) out.insert(pointAt, digits);
        else out.append(digits);
    }
    return out;
}

}  // namespace

// Halves move away from zero on both sides: 2.5 gives 3 and -2.5 gives -3 at 0 decimals.
// Infinities and NaN come back unchanged.
double NumberFormat::roundHalfAway(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    Decimal d = toDecimal(value);
    roundTo(d, decimals);
    return toDouble(d, value < 0);
}

QString NumberFormat::format(double value, const QString& pattern) {
    if (pattern.isEmpty()) return plain(value);
    const ReadPattern& read = readPattern(pattern);
    // The limit keeps the value within the 15 digits that toDecimal() preserves, so both ways
    // agree; values with a fraction go on to be rounded.
    if (read.wholeGrouped && std::fabs(value) < 1e15 && value == std::trunc(value)) return groupedWhole(value);
    bool negative = value < 0;
    const Section* section = &read.sections[0];
    bool signWritten = negative;
    // An empty second section counts as not given, and the first then serves with a "-" in front.
    // Under "#,##0;(#,##0)" -1234 becomes "(1,234)".
    if (negative && read.sections.size() > 1 && read.given[1]) {
        section = &read.sections[1];
        signWritten = false;  // the negative section writes its own marks
    }
    Decimal d = toDecimal(value);
    roundTo(d, section->maxDec);
    // Zero is tested after rounding, so -0.004 under "0.00" loses its sign and gives "0.00". Under
    // "#,##0;;-" a zero takes the third section and prints "-".
    if (d.isZero()) {
        signWritten = false;  // no "-0"
        if (read.sections.size() > 2 && read.given[2]) section = &read.sections[2];
    }
    const QString text = render(*section, d);
    return signWritten ? QLatin1Char('-') + text : text;
}

bool NumberFormat::parse(const QString& text, double* value) {
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    bool ok = false;
    // Empty text leaves ok false, so it is reported as no number. Texts such as "inf" are turned
    // down by the finite check, and on failure the value, where one is asked for, is set to 0.
    const double v = t.isEmpty() ? 0 : t.toDouble(&ok);
    ok = ok && std::isfinite(v);
    if (value) *value = ok ? v : 0;
    return ok;
}

QString NumberFormat::plain(double value) {
    // Whole values below 1e15 are written in full, without an exponent; 1e15 itself goes through
    // the 15-digit form and reads "1e+15".
    if (std::isfinite(value) && std::fabs(value) < 1e15 && value == std::trunc(value))
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

bool NumberFormat::isNumberType(QMetaType type) {
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

QString NumberFormat::formatValue(const QVariant& value, const QString& pattern) {
    if (pattern.isEmpty() || value.isNull()) return valueText(value);
    if (isNumber(value)) return format(value.toDouble(), pattern);
    if (value.typeId() != QMetaType::QString) return valueText(value);
    double d = 0;
    // Text that does not parse is shown as it is: "1234" under "#,##0" becomes "1,234", while
    // "abc" and empty text stay unchanged.
    return parse(value.toString(), &d) ? format(d, pattern) : value.toString();
}

/*
 * Turns SQL written with :NAME parameters into text that a driver can bind, by scanning characters
 * instead of building a syntax tree. parseNamedSql cuts a statement into pieces around its
 * parameters, and ParsedSql::render joins the pieces again with the placeholders of one driver.
 * settleOptionalConditions and renameSchemas take text and give text back, with the :NAME
 * parameters still in it, so their result can still be parsed. The scanners share small helpers
 * that take an index and return the index just past what they recognise; no state is kept between
 * calls.
 */
#include "framework/data/SqlText.h"

namespace {

bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

// Index just past a quoted section starting at i (the quote itself), doubled quotes included.
qsizetype skipQuoted(const QString& s, qsizetype i) {
    // In 'it''s' the quote after "it" is followed by another one, so both are stepped over and the
    // section ends after the last quote. A section that is never closed runs to the end of the
    // statement.
    const QChar quote = s[i];
    for (++i; i < s.size(); ++i) {
        if (s[i] == quote) {
            if (i + 1 < s.size() && s[i + 1] == quote) { ++i; continue; }
            return i + 1;
        }
    }
    return s.size();
}

// Index just past quoted text or a comment starting at i, or i when neither starts there.
qsizetype skipQuotedOrComment(const QString& s, qsizetype i) {
    const QChar c = s[i];
    if (c == u'\'' || c == u'"') return skipQuoted(s, i);
    if (c == u'-' && i + 1 < s.size() && s[i + 1] == u'-') {
        // The newline is not part of the comment: the caller meets it next and copies it like
        // other text, so the line after the comment stays a line of its own.
        const qsizetype end = s.indexOf(u'\n', i);
        return end < 0 ? s.size() : end;
    }
    if (c == u'/' && i + 1 < s.size() && s[i + 1] == u'*') {
        const qsizetype end = s.indexOf(QStringLiteral("*/"), i + 2);
        return end < 0 ? s.size() : end + 2;
    }
    // Whatever is recognised above moves the index forward, so getting i back can only mean an
    // ordinary character. Callers rely on this to tell the two cases apart.
    return i;
}

}  // namespace

// "A = :X AND B = :Y OR C = :x" gives names X, Y, refs 0, 1, 0 and four pieces, the last one empty
// because the text ends with a parameter.
ParsedSql parseNamedSql(const QString& sql) {
    ParsedSql out;
    QString piece;
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        qsizetype end = skipQuotedOrComment(sql, i);  // quoted text and comments hold no parameters
        if (end == i) {
            end = i + 1;
            // Both colons are consumed together, and before the test for a name; otherwise the
            // second colon of "::text" would start a parameter called TEXT.
            if (c == u':' && i + 1 < sql.size() && sql[i + 1] == u':') {
                end = i + 2;  // a PostgreSQL cast, not a parameter
            } else if (c == u':' && i + 1 < sql.size() && isNameStart(sql[i + 1])) {
                while (end < sql.size() && isNameChar(sql[end])) ++end;
                const QString name = sql.mid(i + 1, end - i - 1).toUpper();
                qsizetype index = out.names.indexOf(name);
                if (index < 0) {
                    out.names.append(name);
                    index = out.names.size() - 1;
                }
                // The piece is closed at every placeholder even when it is empty, which keeps
                // pieces exactly one longer than refs.
                out.pieces.append(piece);
                out.refs.append(int(index));
                piece.clear();
                i = end;
                continue;
            }
        }
        piece += QStringView(sql).mid(i, end - i);
        i = end;
    }
    out.pieces.append(piece);
    return out;
}

namespace {

qsizetype skipSpaces(const QString& s, qsizetype i) {
    while (i < s.size() && s[i].isSpace()) ++i;
    return i;
}

// Index just past the word at i when it is there (any case) and ends there, or -1.
qsizetype pastWord(const QString& s, qsizetype i, QLatin1StringView word) {
    if (QStringView(s).mid(i, word.size()).compare(word, Qt::CaseInsensitive) != 0) return -1;
    const qsizetype end = i + word.size();
    // The word must end here, so "IS" is not found at the start of "ISNULL".
    return end < s.size() && isNameChar(s[end]) ? -1 : end;
}

// Index of the parenthesis closing the one at open, or -1.
qsizetype closingParenthesis(const QString& s, qsizetype open) {
    int depth = 0;
    for (qsizetype i = open; i < s.size();) {
        // Parentheses inside quoted text or comments do not count: in "(A = ')')" the first
        // closing one is skipped and the last one is returned.
        if (const qsizetype past = skipQuotedOrComment(s, i); past != i) {
            i = past;
            continue;
        }
        const QChar c = s[i];
        if (c == u'(') ++depth;
        if (c == u')' && --depth == 0) return i;
        ++i;
    }
    return -1;
}

}  // namespace

QString settleOptionalConditions(const QString& sql, const NamedValues& values) {
    // A quick way out for statements without such a condition. It looks for the two words with one
    // space between them; a statement spaced otherwise is returned unchanged and still means the
    // same.
    if (!sql.contains(QLatin1StringView("NULL OR"), Qt::CaseInsensitive)) return sql;
    QString out;
    out.reserve(sql.size());
    qsizetype i = 0;
    while (i < sql.size()) {
        if (const qsizetype past = skipQuotedOrComment(sql, i); past != i) {
            out += QStringView(sql).mid(i, past - i);
            i = past;
            continue;
        }
        const QChar c = sql[i];
        if (c == u'(') {
            // "(:NAME IS NULL OR <condition>)"
            qsizetype at = skipSpaces(sql, i + 1);
            if (at + 1 < sql.size() && sql[at] == u':' && isNameStart(sql[at + 1])) {
                qsizetype end = at + 1;
                while (end < sql.size() && isNameChar(sql[end])) ++end;
                const QString name = sql.mid(at + 1, end - at - 1).toUpper();
                // Each step runs only if the one before found its word, because -1 must not be
                // used as an index. When a word is missing, the parenthesis is copied as plain
                // text.
                qsizetype rest = pastWord(sql, skipSpaces(sql, end), QLatin1StringView("IS"));
                // "(:NAME IS NOT NULL OR <condition>)": the condition only when the value is empty.
                const qsizetype negated = rest > 0 ? pastWord(sql, skipSpaces(sql, rest), QLatin1StringView("NOT")) : -1;
                if (negated > 0) rest = negated;
                if (rest > 0) rest = pastWord(sql, skipSpaces(sql, rest), QLatin1StringView("NULL"));
                if (rest > 0) rest = pastWord(sql, skipSpaces(sql, rest), QLatin1StringView("OR"));
                const qsizetype close = rest > 0 ? closingParenthesis(sql, i) : -1;
                if (close > 0) {
                    // With NAME empty, "(:NAME IS NULL OR X = :NAME)" becomes "(1 = 1)"; with 5
                    // given it becomes "(X = :NAME)". With IS NOT NULL the two results change
                    // places. boundValue decides what is empty, so empty text counts as NULL here
                    // too.
                    if (boundValue(values.value(name)).isNull() != (negated > 0)) {
                        out += QLatin1StringView("(1 = 1)");
                        i = close + 1;
                    } else {
                        // The condition alone; its own parenthesis closes it as before.
                        out += u'(';
                        // The scan goes on inside the condition, so an optional condition nested
                        // in it is settled as well.
                        i = skipSpaces(sql, rest);
                    }
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    return out;
}

// Two uses of one name give "?" twice for SQLite but the same "$1" twice for PostgreSQL, so the
// values to bind differ in number: one per entry of refs, or one per entry of names.
QString ParsedSql::render(DbDriver driver, const QStringList& pgTypes) const {
    QString text = pieces.value(0);
    for (qsizetype k = 0; k < refs.size(); ++k) {
        if (driver == DbDriver::SQLite) {
            text += u'?';
        } else {
            const int n = refs[k];
            const QString placeholder = u'$' + QString::number(n + 1);
            // value() gives an empty string when pgTypes is too short, and the placeholder is then
            // written without a cast.
            const QString type = pgTypes.value(n);
            text += type.isEmpty() ? placeholder : QStringLiteral("CAST(%1 AS %2)").arg(placeholder, type);
        }
        text += pieces.value(k + 1);
    }
    return text;
}

QString renameSchemas(const QString& sql, const QHash<QString, QString>& schemas) {
    QString out;
    out.reserve(sql.size() + 32);
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        qsizetype end = i + 1;
        if (c == u'\'' || c == u'"') {
            end = skipQuoted(sql, i);
        } else if (c == u'-' && i + 1 < sql.size() && sql[i + 1] == u'-') {
            end = sql.indexOf(u'\n', i);
            if (end < 0) end = sql.size();
        } else if (isNameStart(c)) {
            while (end < sql.size() && isNameChar(sql[end])) ++end;
            // A schema is a name of its own (not a column after an alias, not a parameter)
            // followed at once by a dot.
            const QChar before = i > 0 ? sql[i - 1] : QChar();
            // With RFGATE in the map, "RFGATE.GATELOG" qualifies, while "T.RFGATE.X" and
            // ":RFGATE.X" do not, because of the character in front.
            if (end < sql.size() && sql[end] == u'.' && before != u'.' && before != u':') {
                const auto found = schemas.constFind(sql.mid(i, end - i).toUpper());
                if (found != schemas.constEnd()) {
                    out += *found;
                    // Only the name is replaced; the dot is copied on the next turn.
                    i = end;
                    continue;
                }
            }
        }
        out += QStringView(sql).mid(i, end - i);
        i = end;
    }
    return out;
}

// Text of blanks is not empty and is passed on as it is. The NULL made here has the type QString,
// so pgTypeOf still finds a type for it.
QVariant boundValue(const QVariant& value) {
    if (!value.isValid()) return QVariant(QMetaType::fromType<QString>());
    if (value.typeId() == QMetaType::QString && value.toString().isEmpty())
        return QVariant(QMetaType::fromType<QString>());
    return value;
}

// The type is read from the variant even when its value is null, so a null QDate is cast to date.
// Types not listed are cast to text.
QString pgTypeOf(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UInt: return QStringLiteral("integer");
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong: return QStringLiteral("bigint");
    case QMetaType::Double:
    case QMetaType::Float: return QStringLiteral("double precision");
    case QMetaType::QDateTime: return QStringLiteral("timestamp");
    case QMetaType::QDate: return QStringLiteral("date");
    case QMetaType::QByteArray: return QStringLiteral("bytea");
    case QMetaType::Bool: return QStringLiteral("boolean");
    default: return QStringLiteral("text");
    }
}

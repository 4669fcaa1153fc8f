/*
 * Translates the screens' edit masks into Qt input masks and hands the masked text back with its
 * unfilled places. Every mask set here passes through toInputMask; m_mask keeps it as written,
 * while Qt works on the translation. maskedText and isBlank read the field through Qt, so they
 * rely on the blank and the literals placed there.
 */
#include "framework/grid/MaskEdit.h"

MaskEdit::MaskEdit(QWidget* parent) : QLineEdit(parent) {}

MaskEdit::MaskEdit(const QString& mask, QWidget* parent) : QLineEdit(parent) { setEditMask(mask); }

void MaskEdit::setEditMask(const QString& mask) {
    m_mask = mask;
    setInputMask(toInputMask(mask));
}

QString MaskEdit::toInputMask(const QString& mask) {
    const QString m = mask.trimmed().toLower();
    if (m == QLatin1String("yyyy-mm-dd")) return QStringLiteral("0000-00-00; ");
    if (m == QLatin1String("yyyy-mm")) return QStringLiteral("0000-00; ");
    if (m == QLatin1String("hh:nn") || m == QLatin1String("hh:mm")) return QStringLiteral("00:00; ");
    if (mask.isEmpty()) return {};

    // The body stands before the first ';', the blank after the second, a space if none is given:
    // "!9999/99/99;1; " becomes "0000-00-00; ".
    const QStringList parts = mask.split(QLatin1Char(';'));
    const QString& body = parts[0];
    const QString blank = parts.size() > 2 && !parts[2].isEmpty() ? parts[2].left(1) : QStringLiteral(" ");
    static const QString qtMeta = QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\");
    QString out;
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        switch (c.unicode()) {
        case '!': break;
        // The two digits swap, because in Qt '9' requires a digit and '0' only allows one.
        case '0': out += QLatin1Char('9'); break;
        case '9': out += QLatin1Char('0'); break;
        case '#': out += QLatin1Char('#'); break;
        case 'L': out += QLatin1Char('A'); break;
        case 'l': out += QLatin1Char('a'); break;
        case 'A': out += QLatin1Char('N'); break;
        case 'a': out += QLatin1Char('n'); break;
        case 'C': out += QLatin1Char('X'); break;
        case 'c': out += QLatin1Char('x'); break;
        case '>':
        case '<': out += c; break;
        case '/': out += QLatin1Char('-'); break;
        case '_': out += QLatin1Char(' '); break;
        case '\\':
            if (i + 1 < body.size()) {
                const QChar next = body[++i];
                if (qtMeta.contains(next)) out += QLatin1Char('\\');
                out += next;
            }
            break;
        default:
            // 'D', 'H' or 'B' are plain text in these masks but places in Qt's, so they need the
            // backslash.
            if (qtMeta.contains(c)) out += QLatin1Char('\\');
            out += c;
        }
    }
    return out + QLatin1Char(';') + blank;
}

QString MaskEdit::maskedText() const {
    if (inputMask().isEmpty()) return text();
    // text() would drop the unfilled places; displayText() keeps them as blanks.
    QString shown = displayText();
    // Qt gives the mask back without ";" and its blank when the blank is a space.
    const QString mask = inputMask();
    const QString blank = mask.contains(QLatin1Char(';')) ? mask.section(QLatin1Char(';'), -1) : QString();
    if (!blank.isEmpty() && blank[0] != QLatin1Char(' ')) shown.replace(blank[0], QLatin1Char(' '));
    return shown;
}

bool MaskEdit::isBlank() const {
    // With a mask, text() still holds the literals: an empty date gives "--", not an empty string.
    for (const QChar c : text())
        if (c.isLetterOrNumber()) return false;
    return true;
}

/*
 * Limits a field's text by its length in code page 949 bytes, in two ways. setEditWidth installs a
 * validator, which refuses an edit before it takes effect. setTypingLimit lets the edit happen,
 * compares it with the text before and puts that text back if needed, so it has to remember the
 * previous text itself.
 */
#include "framework/EditWidth.h"
#include "framework/Cp949.h"
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QValidator>

namespace {

class ByteWidthValidator : public QValidator {
public:
    ByteWidthValidator(int bytes, bool digitsOnly, QObject* parent)
        : QValidator(parent), m_bytes(bytes), m_digitsOnly(digitsOnly) {}

    State validate(QString& input, int&) const override {
        if (m_digitsOnly)
            for (const QChar c : input)
                if (c < u'0' || c > u'9') return Invalid;
        // Invalid, not Intermediate, makes the line edit refuse the edit outright.
        return Cp949::byteLength(input) <= m_bytes ? Acceptable : Invalid;
    }

private:
    int m_bytes;
    bool m_digitsOnly;
};

}  // namespace

void setEditWidth(QLineEdit* edit, int bytes, bool digitsOnly) {
    // This counts characters, not bytes: with a limit of 10, ten Hangul syllables pass here and
    // the validator stops them at five.
    edit->setMaxLength(bytes);
    edit->setValidator(new ByteWidthValidator(bytes, digitsOnly, edit));
}

void setTypingLimit(QLineEdit* edit, int bytes) {
    // The text before the latest change and after it, kept whichever signal comes first.
    struct Texts {
        QString previous, latest;
    };
    // On the heap because both handlers share it after this function returns; it goes when the
    // field is destroyed.
    auto* texts = new Texts{QString(), edit->text()};
    QObject::connect(edit, &QObject::destroyed, [texts] { delete texts; });
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, texts](const QString&) {
        // The field's text as it stands: an edit undone while it was being reported ends unchanged.
        const QString now = edit->text();
        if (now == texts->latest) return;
        texts->previous = texts->latest;
        texts->latest = now;
    });
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, bytes, texts](const QString& text) {
        // If textChanged was handled first, latest already equals the new text and the old one is
        // in previous; otherwise latest is still the old one.
        const QString before = texts->latest == text ? texts->previous : texts->latest;
        const int length = Cp949::byteLength(text);
        // With a limit of 10, a 14-byte text written by the program may shrink to 12, but growth
        // to 16 is undone.
        if (length <= bytes || length <= Cp949::byteLength(before)) return;
        const int cursor = edit->cursorPosition() - int(text.size() - before.size());
        // setText does not emit textEdited, so this handler does not start itself again.
        edit->setText(before);
        edit->setCursorPosition(qMax(0, cursor));
    });
}

void setTypingLimit(QPlainTextEdit* edit, int bytes) {
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, bytes, previous = edit->toPlainText()]() mutable {
        const QString now = edit->toPlainText();
        const int length = Cp949::byteLength(now);
        if (length > bytes && length > Cp949::byteLength(previous)) {
            // setPlainText would otherwise report the restored text as another change.
            const QSignalBlocker quiet(edit);
            edit->setPlainText(previous);
            edit->moveCursor(QTextCursor::End);
            return;
        }
        previous = now;
    });
}

#include "framework/EditWidth.h"
#include "framework/Cp949.h"
#include <QLineEdit>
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
        return Cp949::byteLength(input) <= m_bytes ? Acceptable : Invalid;
    }

private:
    int m_bytes;
    bool m_digitsOnly;
};

}  // namespace

void setEditWidth(QLineEdit* edit, int bytes, bool digitsOnly) {
    edit->setMaxLength(bytes);
    edit->setValidator(new ByteWidthValidator(bytes, digitsOnly, edit));
}

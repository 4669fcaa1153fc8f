/*
 * Keeps a rounded number behind a text field and switches between plain text while focused and the
 * display format otherwise. value() and isNull() read the text itself, while m_value and m_null
 * hold what was last taken by setValue, clearValue or normalise.
 */
#include "framework/grid/NumberEdit.h"
#include "framework/NumberFormat.h"
#include <QRegularExpressionValidator>
#include <cmath>

NumberEdit::NumberEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^-?[0-9,]*\\.?[0-9]*$")), this));
    connect(this, &QLineEdit::editingFinished, this, [this] {
        normalise();
        // An emptied field reports 0 here; isNull() tells it from a typed 0.
        emit valueEdited(m_value);
    });
}

void NumberEdit::setDecimals(int decimals) {
    m_decimals = qMax(0, decimals);
    // Rounds the value already rounded: 2.5 taken as 3 stays 3 when decimals are added later.
    if (!m_null) setValue(m_value);
}

void NumberEdit::setDisplayFormat(const QString& format) {
    m_format = format;
    if (!m_null && !hasFocus()) display(m_value);
}

// A typed text that was not yet taken counts as it will be taken.
double NumberEdit::value() const {
    double v = 0;
    return NumberFormat::parse(text(), &v) ? NumberFormat::roundHalfAway(v, m_decimals) : 0;
}

qint64 NumberEdit::wholeValue() const { return qint64(NumberFormat::roundHalfAway(value(), 0)); }

bool NumberEdit::isNull() const { return text().trimmed().isEmpty(); }

void NumberEdit::setValue(double value) {
    m_value = std::isfinite(value) ? NumberFormat::roundHalfAway(value, m_decimals) : 0;
    m_null = false;
    display(m_value);
}

void NumberEdit::clearValue() {
    m_value = 0;
    // The flag keeps later changes of decimals, format or focus from writing a 0 into the empty
    // field.
    m_null = true;
    clear();
}

void NumberEdit::display(double value) {
    const bool editing = hasFocus() || m_format.isEmpty();
    setText(editing ? NumberFormat::format(value, QString()) : NumberFormat::format(value, m_format));
}

// Takes what was typed: rounds it, or empties the field when it holds no number.
void NumberEdit::normalise() {
    double v = 0;
    if (NumberFormat::parse(text(), &v)) setValue(v);
    else clearValue();
}

void NumberEdit::focusInEvent(QFocusEvent* event) {
    // Comes before the base class, which may select the whole text; setText afterwards would drop
    // that selection.
    if (!m_null && !m_format.isEmpty()) setText(NumberFormat::format(m_value, QString()));
    QLineEdit::focusInEvent(event);
}

void NumberEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Brings the display format back even when the base class emitted no editingFinished.
    normalise();
}

#pragma once
#include <QLineEdit>

// A number field. It holds a whole number unless decimals are set: a value put into it, typed or
// set, is rounded to its decimals, a half away from zero (2.5 -> 3, -2.5 -> -3). An empty field
// holds no value (value() 0, isNull() true). With a display format ("#,##0") the value is shown
// formatted while the field is not being edited.
class NumberEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberEdit(QWidget* parent = nullptr);

    void setDecimals(int decimals);
    int decimals() const { return m_decimals; }
    void setDisplayFormat(const QString& format);
    const QString& displayFormat() const { return m_format; }

    double value() const;
    qint64 wholeValue() const;
    bool isNull() const;
    void setValue(double value);
    void clearValue();

signals:
    void valueEdited(double value);  // after the user finished typing a value

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void normalise();
    void display(double value);

    int m_decimals = 0;
    QString m_format;
    double m_value = 0;
    bool m_null = true;
};

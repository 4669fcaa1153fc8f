#pragma once
#include <QLineEdit>

// A text field with an edit mask. Takes the masks the screens are written with: the short
// forms "yyyy-mm-dd", "yyyy-mm" and "hh:nn", or a full mask such as "!9999/99/99;1; " ('0' a
// digit required, '9' a digit allowed, 'L'/'l' a letter, 'A'/'a' a letter or digit, 'C'/'c' any
// character, '/' the date separator "-", ':' the time separator, '\' the next one literally;
// after ';' whether literals are kept and the blank character).
class MaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskEdit(QWidget* parent = nullptr);
    explicit MaskEdit(const QString& mask, QWidget* parent = nullptr);

    void setEditMask(const QString& mask);
    const QString& editMask() const { return m_mask; }

    // The text with every place of the mask, unfilled places as blanks ("2024-01-  ").
    QString maskedText() const;
    // True when nothing has been typed (only the literals of the mask are there).
    bool isBlank() const;

    static QString toInputMask(const QString& mask);

private:
    QString m_mask;
};

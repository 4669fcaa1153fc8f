#pragma once
#include "framework/Form.h"

class MaskEdit;
class QComboBox;
class QLineEdit;
class QPushButton;

// The conditions of a payment-account search: sale date, outlet, POS, bill and payment method.
// The caller empties dialogParams, puts its current conditions into slots 0 to 4 (date
// "yyyy-mm-dd", outlet item, POS, bill, payment item), shows the window modally and, when it
// ends with OK ("조 회"), reads the controls back. The window checks nothing: "[사용안함]" and
// "[조건없음]" come back as they are, for the caller to interpret.
class TfrmJZH019 : public Form {
    Q_OBJECT
public:
    explicit TfrmJZH019(QWidget* parent = nullptr);

    MaskEdit* mskSaleDate;
    QComboBox* cbxUpjang;
    QLineEdit* edtPos;
    QLineEdit* edtBill;
    QComboBox* cbxPay;
    QPushButton* bbtSearch;
    QPushButton* bbtClose;

    // The date as the caller reads it: "yyyymmdd", empty while the mask is untouched.
    QString saleDateText() const;

    // The text with the fill character put in front up to the length; a text at least that long
    // comes back unchanged.
    static QString PadLeft(const QString& text, int length, QChar fill);

    // Fills both lists and shows the handed-over conditions; runs whenever the window is shown.
    virtual void FormShow();
    virtual void bbtSearchClick(QObject* sender);
    virtual void bbtCloseClick(QObject* sender);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fillOutlets();
    void fillPayments();
};

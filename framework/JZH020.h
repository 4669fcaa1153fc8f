#pragma once
#include "framework/ZZH020.h"
#include <optional>

class QLabel;

// The price left after discounting `percent` (10 .. 90) of it by one discount-handling method
// (a row of code group I0006): the discount P·p/u is rounded to a whole number of units u =
// unit, by method 'r' half up, 'c' up, 't' down, 'x' to the nearest (half away from zero) less
// 2,000 won for 10 and 20 % and less `offset` from 30 % on. A price that would fall below zero
// stays whole. No value for any other method, or without a positive unit (or, for 'x' from
// 30 %, an offset).
std::optional<double> DiscountedPrice(double price, int percent, const QString& unit, const QString& method,
                                      const QString& offset);

// The discount-handling methods with, for the price handed over, what the item sells for after
// 10 % to 90 % off by each of them. OK chooses the current method.
class TfrmJZH020 : public TfrmZZH020 {
    Q_OBJECT
public:
    explicit TfrmJZH020(QWidget* parent = nullptr);

    QLabel* lblSaleAmtTitle;  // "정상가"
    QLabel* lblSaleAmt;       // the price, as a number
    QLabel* lblNote;

    double SaleAmt() const { return m_price; }
    void setSaleAmt(double price);

    QString ResultCode;
    QString ResultName;

    // Lists the methods; runs whenever the window is shown.
    virtual void FormShow();
    void bbtSearchClick(QObject* sender) override;
    void bbtOKClick(QObject* sender) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void search();

    double m_price = 0;
};

// Shows the discount-handling methods for a price; true with the chosen code and name when the
// window ends with OK.
bool ShowDiscountMethodHelp(QString& code, QString& name, double price);

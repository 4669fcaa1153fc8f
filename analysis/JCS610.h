#pragma once
#include "analysis/OutletTally.h"

class MaskEdit;
class QRadioButton;

// 영업장 월-일자별 메뉴별 집계: one outlet's sales of a month per menu name, with a column per day
// and the weekday, weekend and month totals of the quantity, the sales amount or the net amount.
class TfrmJCS610 : public OutletTally {
    Q_OBJECT
public:
    explicit TfrmJCS610(QWidget* parent = nullptr);

    MaskEdit* medMonth;
    QPushButton* btnMinus;
    QPushButton* btnPlus;
    QRadioButton* RadioButton1;  // 수량
    QRadioButton* RadioButton2;  // 매출
    QRadioButton* RadioButton3;  // 매출(세금제외)

    void FormCreate() override;
    // On showing: this month.
    void FormShow() override;
    void bbtSearchClick(QObject* sender) override;
    virtual void btnMinusClick(QObject* sender);
    virtual void btnPlusClick(QObject* sender);

    // The month "yyyymm" before or after (delta -1 or +1) the month of a "yyyy-mm" (or "yyyymm")
    // text; a text that holds no month steps from this month.
    static QString StepMonth(const QString& monthText, int delta);
    // The "yyyymm" of a month text, or empty text when it holds no valid month.
    static QString MonthOf(const QString& monthText);
};

// The long-lived instance created hidden at start-up.
extern TfrmJCS610* frmJCS610;

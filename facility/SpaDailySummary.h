#pragma once
#include "framework/ZZS020.h"

class MaskEdit;

// One column of a daily summary: its field, its title, and the condition on the sale line A
// (with its menu M) under which the line's quantity or amount counts in it.
struct DailySumColumn {
    QString field;
    QString title;
    QString condition;
    bool amount;
};

// A day-by-day summary of sale lines over a period, one row per day with its weekday, on the
// grid search base: the base's Excel export writes it out; printing is not offered.
class SpaDailySummary : public TfrmZZS020 {
    Q_OBJECT
public:
    // outletCondition: which lines the summary reads.
    SpaDailySummary(QWidget* parent, const QString& formName, const QString& caption, const QString& outletCondition,
                    const QList<DailySumColumn>& columns);

    MaskEdit* med_sale_date;
    MaskEdit* med_sale_date_to;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
};

#pragma once
#include "analysis/OutletTally.h"

class MaskEdit;
class QComboBox;

// 영업장 일자별 매출조회: one outlet's sales lines per sale day, with the day's holiday class and
// weekday, the quantity and net amount of member and general lines, and their totals.
class TfrmJCS600 : public OutletTally {
    Q_OBJECT
public:
    explicit TfrmJCS600(QWidget* parent = nullptr);

    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QComboBox* cmb_hyuil;

    // On showing: the thirty days up to today.
    void FormShow() override;
    void bbtSearchClick(QObject* sender) override;
};

// The long-lived instance created hidden at start-up.
extern TfrmJCS600* frmJCS600;

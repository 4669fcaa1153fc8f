#pragma once
#include "framework/ZZI080.h"

class MaskEdit;
class QLabel;
class QShowEvent;
class ReportViewer;

// 곤도라 일자별 예약 대비 검표 현황: per day of a period the gondola's reserved persons and the
// tickets issued for boarding slots and checked at the gate, with the reservation and checking
// rates; beside the list the report server's report of the selected day.
class TfrmJXS240 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJXS240(QWidget* parent = nullptr);

    MaskEdit* med_From_Date;
    MaskEdit* med_To_Date;
    QLabel* wlb_From_Date;  // the day name of each date
    QLabel* wlb_To_Date;
    ReportViewer* Rdviewer401;

    virtual void FormShow();
    void bbtSearchClick(QObject* sender) override;
    void rgrGridRowChange();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showRates();
    void openDayReport(int row);

    bool m_shown = false;
    QString m_reportDay;
};

extern TfrmJXS240* frmJXS240;

// A rate as the list shows it: the share rounded to one decimal, then " %"; " %" alone when
// there is nothing to divide by.
QString RateText(qint64 part, qint64 whole);

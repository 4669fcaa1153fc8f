#pragma once
#include "framework/ZZI080.h"

class MaskEdit;

// 프로모션 메뉴 매출 조회: the promotion menu sales of outlet 3015 per day, menu and room
// reservation, with the reservation's guest class, room type, stay and rooms; "일별 판매 집계"
// opens the daily summary report of the period.
class TfrmJIS112 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJIS112(QWidget* parent = nullptr);

    MaskEdit* med_date_from;
    MaskEdit* med_date_to;
    QPushButton* bbtExcel;
    QPushButton* bbtDailyReport;  // 일별 판매 집계

    void bbtSearchClick(QObject* sender) override;
    virtual void bbtExcelClick(QObject* sender);
    virtual void bbtDailyReportClick(QObject* sender);
};

extern TfrmJIS112* frmJIS112;

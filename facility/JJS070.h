#pragma once
#include "framework/ZZI090.h"

class MaskEdit;

// The settled postpaid sales of the locker room: per settlement day the amount and its cash and
// card shares (left), and the settled lines of the selected day (right). Read only.
class TfrmJJS070 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJJS070(QWidget* parent = nullptr);

    MaskEdit* med_sale_date;
    MaskEdit* med_sale_date_to;
    DataGrid* rgrDetail;
    SqlQuery qryDetail;
    QPushButton* bbtDailyReport;  // "일별매출집계"
    QPushButton* bbtDayReport;    // "일 매출 현황"

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    // The lines of the selected day; nothing while the day list is empty.
    virtual void LoadSettlementDetail();
    virtual void bbtDailyReportClick(QObject* sender);
    virtual void bbtDayReportClick(QObject* sender);
};

extern TfrmJJS070* frmJJS070;

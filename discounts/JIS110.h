#pragma once
#include "framework/ZZI080.h"

class MaskEdit;
class QCheckBox;

// 시설/올인원 패키지 매출 조회: facility packages ("798", counted at the gondola 5002) and all-in-one
// packages ("799", counted at the lift 5001) sold per day, with their per-bill detail and a
// per-day summary by outlet.
class TfrmJIS110 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJIS110(QWidget* parent = nullptr);

    MaskEdit* med_date_from;
    MaskEdit* med_date_to;
    QCheckBox* chkDetail;  // 상세매출 변환
    DataGrid* rgrDetail;   // per bill
    DataGrid* rgrDetail2;  // per day and package kind
    QPushButton* bbtExcel;
    SqlQuery qryDetail;
    SqlQuery qryDetail2;

    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void chkDetailClick();
    virtual void bbtExcelClick(QObject* sender);
};

extern TfrmJIS110* frmJIS110;

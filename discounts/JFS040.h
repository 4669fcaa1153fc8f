#pragma once
#include "framework/ZZI080.h"

class MaskEdit;

// 단체 스키 매출 조회: what the sports outlets sold to group and banquet events ("41" numbers), per
// day, event, outlet, menu and discount rate, beside the persons the event contracted for that
// menu and day.
class TfrmJFS040 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJFS040(QWidget* parent = nullptr);

    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QPushButton* bbtExcel;

    void bbtSearchClick(QObject* sender) override;
    virtual void bbtExcelClick(QObject* sender);
};

extern TfrmJFS040* frmJFS040;

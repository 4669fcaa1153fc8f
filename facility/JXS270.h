#pragma once
#include "framework/ZZI080.h"

class MaskEdit;

// 곤도라온라인판매조회: the online sales of a period, found by the buyer's name or telephone, and
// their export to a worksheet.
class TfrmJXS270 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJXS270(QWidget* parent = nullptr);

    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QLineEdit* edt_PkgName;
    QLineEdit* edt_PHONE;
    QPushButton* bbtExcel;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    virtual void bbtExcelClick(QObject* sender);
};

extern TfrmJXS270* frmJXS270;

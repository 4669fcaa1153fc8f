#pragma once
#include "framework/ZZI080.h"

class MaskEdit;
class QCheckBox;
class QLineEdit;

// BBQ예약현황조회: the bookings of a period, optionally of a buyer's name or phone (from two
// characters on, as a part of it), cancelled ones only when asked; exported to Excel. Read only.
class TfrmJMS020 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJMS020(QWidget* parent = nullptr);

    MaskEdit* med_sale_date;
    MaskEdit* med_sale_date_to;
    QLineEdit* edt_guest_name;
    QLineEdit* edt_guest_tel;
    QCheckBox* chkCancel;
    QPushButton* bbtExcel;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    virtual void bbtExcelClick(QObject* sender);
};

extern TfrmJMS020* frmJMS020;

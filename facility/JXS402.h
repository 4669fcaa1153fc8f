#pragma once
#include "framework/ZZI080.h"

class MaskEdit;
class QComboBox;
class QLabel;
class QShowEvent;

// 시설 무료이용 현황: per day of a period, each visitor card of a free-use registration that passed
// a gate that day, with its first and last pass; exported to a worksheet.
class TfrmJXS402 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJXS402(QWidget* parent = nullptr);

    QLineEdit* edt_DeptCode2;
    QPushButton* bbt_DeptHelp2;
    QLabel* lbl_DeptName2;
    QComboBox* cmbSisul;
    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QPushButton* bbtExcel;

    virtual void FormShow();
    void bbtSearchClick(QObject* sender) override;
    virtual void bbt_DeptHelp2Click(QObject* sender);
    virtual void bbtExcelClick(QObject* sender);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_shown = false;
};

extern TfrmJXS402* frmJXS402;

#pragma once
#include "framework/Form.h"

class DataGrid;
class QPushButton;

// The coupon numbers of one package coupon master as a matrix: a row per serial, column n the
// number of the outlet row with sequence n (1 to 15), titled with that outlet's name and
// "[할인권]" unless its guest type is "518". Each window shows the master as it was when it was
// shown.
class TfrmJIH070 : public Form {
    Q_OBJECT
public:
    explicit TfrmJIH070(QWidget* parent = nullptr);

    QString MasterNo;
    QString MasterName;
    DataGrid* rgrGrid;
    QPushButton* bbtExcel;
    QPushButton* bbtClose;

    static constexpr int kOutletColumns = 15;

    void LoadCouponMatrix();
    virtual void bbtExcelClick(QObject* sender);

protected:
    void showEvent(QShowEvent* event) override;
};

extern TfrmJIH070* frmJIH070;

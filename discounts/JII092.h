#pragma once
#include "framework/ZZI090.h"
#include "framework/data/StoredProc.h"

class MaskEdit;
class QToolButton;

// 무료쿠폰/패키지 매출조정: the free-coupon sales of a sale date at their normalised unit prices,
// the package sales of the package outlet on the day before, and the day's allocation rows,
// which "매출조정" computes.
class TfrmJII092 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJII092(QWidget* parent = nullptr);

    MaskEdit* med_sale_date;    // 매출일자
    MaskEdit* med_adjust_date;  // 분개일자: the day before the sale date
    QPushButton* bbtSerarch;
    QToolButton* sbtAdjust;     // 매출조정
    DataGrid* rgrSearch;        // package sales of the allocation date
    DataGrid* rgrAdjust;        // allocation rows

    SqlQuery qryPackages;
    SqlQuery qryAdjust;
    StoredProc prcAdjust;  // PR_JII092_01

    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void bbtSerarchClick(QObject* sender);
    virtual void sbtAdjustClick(QObject* sender);
    virtual void med_sale_dateChange();

    void LoadPackageSales();
    void LoadAdjustRows();
};

extern TfrmJII092* frmJII092;

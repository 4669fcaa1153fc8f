#pragma once
#include "discounts/GroupUsageReport.h"

class QGroupBox;
class QRadioButton;

// 마스터회원 무료이용 조회: the master members' free F&B use (lines accepting the master
// number "9190000082") or their free gondola rides (100 % discount lines of the gondola whose
// accepted number belongs to an owner marked "M"), chosen by the two radio buttons.
class TfrmJGS070 : public UsageReportScreen {
    Q_OBJECT
public:
    explicit TfrmJGS070(QWidget* parent = nullptr);

    QGroupBox* grpGubun;
    QRadioButton* rbtFnb;      // "식음"
    QRadioButton* rbtGondola;  // "곤도라"

    void bbtSearchClick(QObject* sender) override;
};

extern TfrmJGS070* frmJGS070;

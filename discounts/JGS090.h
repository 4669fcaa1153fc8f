#pragma once
#include "discounts/GroupUsageReport.h"

class QLabel;
class QLineEdit;

// 다휘입주민 실적 조회: the lines of the resident group's preferential numbers, picked in
// TfrmJGH090: the lines sold on the facility number and the hotel lines whose member number
// begins with the rooms number. The report button opens the group's server report for the
// period.
class TfrmJGS090 : public UsageReportScreen {
    Q_OBJECT
public:
    explicit TfrmJGS090(QWidget* parent = nullptr);

    QLineEdit* edt_member_no;   // "우대번호(시설)", filled by the picker only
    QLabel* lbl_member_name;
    QLineEdit* edt_member_no2;  // "우대번호(객실)", filled by the picker only
    QPushButton* bbtDCOrder;    // "할인코드 선택"
    QPushButton* bbtDetail;     // "입주민/관리소 실적 레포트"

    void bbtSearchClick(QObject* sender) override;
    virtual void bbtDCOrderClick(QObject* sender);
    virtual void bbtDetailClick(QObject* sender);
};

extern TfrmJGS090* frmJGS090;

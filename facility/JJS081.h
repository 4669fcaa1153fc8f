#pragma once
#include "facility/SpaDailySummary.h"

// 일자별 가윤동사우나 매출집계: per day the adult, child and other lines of the second sauna.
class TfrmJJS081 : public SpaDailySummary {
    Q_OBJECT
public:
    explicit TfrmJJS081(QWidget* parent = nullptr);
};

extern TfrmJJS081* frmJJS081;

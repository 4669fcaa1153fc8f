#pragma once
#include "facility/SpaDailySummary.h"

// 일자별 루안체 매출집계: per day the spa and steam-room entries of the complex by member class,
// all of its lines by member class, and the quantity and amount of each of its four outlets.
class TfrmJJS080 : public SpaDailySummary {
    Q_OBJECT
public:
    explicit TfrmJJS080(QWidget* parent = nullptr);
};

extern TfrmJJS080* frmJJS080;

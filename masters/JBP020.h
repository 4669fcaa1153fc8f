#pragma once
#include "framework/print/ZZP010.h"

// The printed menu history (A4 landscape): the title "[ 영업장별 메뉴 이력 ]" with the period
// searched, then two lines per history row under a two-line column header. qryQuery holds the
// history rows; the screen sets its statement and parameters.
class TfrmJBP020 : public TfrmZZP020 {
    Q_OBJECT
public:
    explicit TfrmJBP020(QObject* parent = nullptr);

    PrintLabel* qrlSearchDuration;
    PrintBand* qrbColumnHeader;
    PrintBand* qrbDetail;

    // "[ 조회기간 : from ~ to ]" with the dates dashed.
    void setSearchDuration(const QString& fromYmd, const QString& toYmd);
};

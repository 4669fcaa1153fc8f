#pragma once
#include "facility/GondolaWait.h"

// 곤도라 시간대별 대기번호 관리: the wait numbers of a sale day by boarding time slot (JK040TA),
// ticked when called to board, beside the tickets issued and checked per slot with running
// totals.
class TfrmJXI220 : public GondolaWaitScreen {
    Q_OBJECT
public:
    explicit TfrmJXI220(QWidget* parent = nullptr);

    SqlQuery qryDetailTotal;
    SqlQuery qryDetailExcept;

    void LoadDetail() override { LoadTimeSlotDetail(); }
    void LoadTimeSlotDetail();
};

extern TfrmJXI220* frmJXI220;

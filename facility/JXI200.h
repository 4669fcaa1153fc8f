#pragma once
#include "facility/GondolaWait.h"

// 곤도라 탑승대기번호 관리: the wait-number blocks of a sale day (JK040MS), ticked when called to
// board, beside the tickets issued and checked per block with running totals.
class TfrmJXI200 : public GondolaWaitScreen {
    Q_OBJECT
public:
    explicit TfrmJXI200(QWidget* parent = nullptr);

    void LoadDetail() override { LoadWaitNumberDetail(); }
    void LoadWaitNumberDetail();
};

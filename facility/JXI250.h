#pragma once
#include "framework/ZZI080.h"

class MaskEdit;
class QComboBox;
class QShowEvent;

// 곤도라 예약 시간대 관리: the reservation slots of a day with their capacity, the persons
// reserved and the tickets issued for each; capacity, remarks and the in-use flag are edited in
// the grid and saved.
class TfrmJXI250 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJXI250(QWidget* parent = nullptr);

    MaskEdit* med_sale_date;
    QComboBox* chk_UseYN;

    virtual void FormShow();
    void bbtSearchClick(QObject* sender) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_shown = false;
};

extern TfrmJXI250* frmJXI250;

#pragma once
#include "framework/ZZI080.h"

// The resident group's preferential numbers: the "9" numbers of the register marked for the
// calendar (CALENDAR_CODE "Y"), each a facility number with its name and the matching rooms
// number. Shown, it lists them all; a double click hands the current row back and closes. The
// grid base's delete and save stay available and save through the non-member number procedure.
class TfrmJGH090 : public TfrmZZH080 {
    Q_OBJECT
public:
    explicit TfrmJGH090(QWidget* parent = nullptr);

    // The picked row: facility number, its name and the rooms number; empty until one is picked.
    QString ResultNo;
    QString ResultName;
    QString ResultNo2;

    virtual void FormShow();
    virtual void rgrGridDblClick();

protected:
    void showEvent(QShowEvent* event) override;
};

extern TfrmJGH090* frmJGH090;

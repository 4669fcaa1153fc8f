#pragma once
#include "framework/ZZH000.h"

// A plain help dialog kept among the long-lived windows of start-up; no screen shows it.
class TfrmJAH010 : public TfrmZZH000 {
    Q_OBJECT
public:
    explicit TfrmJAH010(QWidget* parent = nullptr);
};

extern TfrmJAH010* frmJAH010;

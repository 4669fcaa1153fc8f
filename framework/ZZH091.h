#pragma once
#include "framework/ZZH010.h"

// A dialog with a search bar, kept among the long-lived windows of start-up; no screen shows it.
class TfrmZZH091 : public TfrmZZH010 {
    Q_OBJECT
public:
    explicit TfrmZZH091(QWidget* parent = nullptr);
};

extern TfrmZZH091* frmZZH091;

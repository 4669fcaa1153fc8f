#pragma once
#include "framework/ZZI090.h"

// A grid-editing window kept among the long-lived windows of start-up; no screen shows it.
class TfrmJIH010 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJIH010(QWidget* parent = nullptr);
};

extern TfrmJIH010* frmJIH010;

#pragma once
#include "framework/print/ZZP010.h"

// The print of the payment audit listing (A4 portrait): each payment line on two lines; no
// totals.
class TfrmJCP080 : public TfrmZZP010 {
    Q_OBJECT
public:
    explicit TfrmJCP080(QObject* parent = nullptr);
};

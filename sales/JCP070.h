#pragma once
#include "framework/print/ZZP010.h"

// The print of the sales audit listing (A4 landscape, small print): each sales line on two
// lines, its amounts and codes in twenty column pairs; no totals.
class TfrmJCP070 : public TfrmZZP020 {
    Q_OBJECT
public:
    explicit TfrmJCP070(QObject* parent = nullptr);
};

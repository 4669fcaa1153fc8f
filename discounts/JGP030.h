#pragma once
#include "framework/print/ZZP010.h"

// The printed facility use of one employee: A4 portrait, four columns; kind "1" the outlets
// with limit, uses and remainder, kind "2" the days and menus used.
class TfrmJGP030 : public TfrmZZP010 {
    Q_OBJECT
public:
    explicit TfrmJGP030(const QString& kind);

    PrintLabel* qrlSearchDuration;
    PrintBand* qrbColumnHeader;
    PrintBand* qrbDetail;
};

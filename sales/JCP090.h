#pragma once
#include "framework/print/ZZP010.h"

// The preview of the COMP report (A4 landscape): one line per COMP line with a rule under it;
// the member and class columns print empty when the report's conditions have none. No totals.
class TfrmJCP090 : public TfrmZZP020 {
    Q_OBJECT
public:
    explicit TfrmJCP090(QObject* parent = nullptr);
};

#pragma once
#include "discounts/JIH071.h"

// The look-up of free coupon masters: the coupon master look-up without the package columns.
class TfrmJIH094 : public TfrmJIH071 {
    Q_OBJECT
public:
    explicit TfrmJIH094(QWidget* parent = nullptr);
};

#pragma once
#include "framework/ZZH090.h"

// The SQL look-up of the outlet master's code fields: the generic look-up dialog with the column
// titles "코 드" and "코 드 명".
class TfrmJAH012 : public TfrmZZH090 {
    Q_OBJECT
public:
    explicit TfrmJAH012(QWidget* parent = nullptr);
};

// The long-lived instance created hidden at start-up.
extern TfrmJAH012* frmJAH012;

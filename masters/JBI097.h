#pragma once
#include "framework/ZZI090.h"

// 리프트 매출 배분 내역: how the revenue of each lift ticket menu is divided among up to five
// menus (JB050MS), listed as stored. Nothing here writes the division, so the list is read-only.
class TfrmJBI097 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJBI097(QWidget* parent = nullptr);
};

extern TfrmJBI097* frmJBI097;

#pragma once
#include "framework/ZZS020.h"

class NumberEdit;
class QComboBox;

// 락카후불현황: The postpaid lines of the lockers of a sex and number range. The screen is a layout only: its search is the search base's step, which loads
// nothing and says nothing: the list stays empty.
class TfrmJJS030 : public TfrmZZS020 {
    Q_OBJECT
public:
    explicit TfrmJJS030(QWidget* parent = nullptr);


    QComboBox* cboSex;
    NumberEdit* wneLockerNoFrom;
    NumberEdit* wneLockerNoTo;
};

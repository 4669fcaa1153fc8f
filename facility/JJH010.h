#pragma once
#include "framework/ZZH000.h"

class NumberEdit;
class QComboBox;

// "락카번호 자동 생성": creates the locker rows of one sex for every number of a range, each
// in working order and without a band. A range that touches an existing locker of that sex is
// refused as a whole. The window lives for one opening.
class TfrmJJH010 : public TfrmZZH000 {
    Q_OBJECT
public:
    explicit TfrmJJH010(QWidget* parent = nullptr);

    QComboBox* cboSex;
    NumberEdit* wneLockerNoFrom;
    NumberEdit* wneLockerNoTo;

    // "생성(F10)": checks the range, creates it and closes with the OK result.
    void bbtOKClick(QObject* sender) override;
};

#pragma once
#include "framework/ZZI080.h"

class QLineEdit;

// The non-member preferential numbers (the "9" numbers of the register): found by name, added
// (the number is drawn when the row is saved), renamed and given an end date; a double click
// hands a number and its name back to the caller.
class TfrmJEH020 : public TfrmZZH080 {
    Q_OBJECT
public:
    explicit TfrmJEH020(QWidget* parent = nullptr);

    QLineEdit* edt_member_name;  // "우대번호 명"

    QString ResultNo;
    QString ResultName;

    void bbtSearchClick(QObject* sender) override;
    virtual void rgrGridDblClick();
};

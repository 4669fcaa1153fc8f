#pragma once
#include "framework/ZZI080.h"

class QLineEdit;

// The member search of the POS comment screen: members (BA020MS) whose name or number contains
// the searched text; a double click hands the member back. The window only picks: it has no
// new, delete or save.
class TfrmJEH040 : public TfrmZZH080 {
    Q_OBJECT
public:
    explicit TfrmJEH040(QWidget* parent = nullptr);

    QLineEdit* edt_member_name;  // "회 원 명"

    QString ResultNo;
    QString ResultName;

    void bbtSearchClick(QObject* sender) override;
    virtual void rgrGridDblClick();
};

extern TfrmJEH040* frmJEH040;

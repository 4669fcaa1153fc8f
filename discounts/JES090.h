#pragma once
#include "framework/ZZI090.h"

class QLabel;
class QLineEdit;
class QToolButton;

// POS 회원 코멘트 등록: the comment the POS shows for a member (AA030MS), edited in the grid and
// saved row by row in one transaction. A new row takes its member from the member search window.
class TfrmJES090 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJES090(QWidget* parent = nullptr);

    QLineEdit* edt_member_no;  // "회원번호"
    QToolButton* sbt_member_no;
    QLabel* lbl_member_name;

    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void bbtAddClick(QObject* sender) override;
    virtual void sbt_member_noClick(QObject* sender);
    virtual void edt_member_noChange();
};

extern TfrmJES090* frmJES090;

#pragma once
#include "analysis/MemberNoScreen.h"

// 빌별 회원부가번호 수정: every line of an outlet, POS and bill of a period (each condition left
// empty applies none), for the user to correct its member additional number. The other member
// fields are shown as stored and take no typing; only the additional number is saved.
class TfrmJCS072 : public MemberNoScreen {
    Q_OBJECT
public:
    explicit TfrmJCS072(QWidget* parent = nullptr);

    QLineEdit* edt_search_pos_no;
    QLineEdit* edt_search_bill_no;

    void bbtSearchClick(QObject* sender) override;
    void ExecSaveProc(StoredProc& proc) override;
};

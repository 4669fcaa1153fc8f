#pragma once
#include "framework/ZZI090.h"

class MaskEdit;
class QLabel;
class QShowEvent;

// RF티켓 게이트 통과 조회: where did an RF ticket go? The sale lines of a bill (or of an RF
// number) on a sale day, and below them every pass of the current line's RF number at the gates
// from that day on.
class TfrmJXS110 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJXS110(QWidget* parent = nullptr);

    MaskEdit* med_sale_date;
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_help_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    QLineEdit* edt_search_pos_no;
    QLineEdit* edt_BillNo;
    QLineEdit* edt_BillSeq;
    QLineEdit* edt_RfNumber;
    DataGrid* rgrGridGate;
    SqlQuery qryGate;

    virtual void FormShow();
    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    void edtKeyDown(QWidget* sender, int& key, Qt::KeyboardModifiers shift) override;
    void edt_search_upjang_codeKeyDown(int& key);
    void bbt_help_search_upjang_codeClick(QObject* sender);
    void LoadGatePasses();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();

    bool m_shown = false;
};

extern TfrmJXS110* frmJXS110;

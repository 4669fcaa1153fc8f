#pragma once
#include "framework/ZZI090.h"

class MaskEdit;
class QLabel;
class QShowEvent;

// 미등록 RF카드 판매 등록: which sold lift tickets never reached the gate system? The lift's
// sale lines of a day without an RF number, beside the gate's rejections of unregistered cards
// that day; a double click on a rejection writes its RF number onto the current sale line.
class TfrmJXI140 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJXI140(QWidget* parent = nullptr);

    MaskEdit* med_sale_date;
    QLineEdit* edt_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    DataGrid* rgrGridGate;
    SqlQuery qryGate;
    StoredProc prcRegister;

    virtual void FormShow();
    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    void LoadUnregisteredPasses();
    virtual void rgrGridGateDblClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void searchAgain();

    bool m_shown = false;
};

extern TfrmJXI140* frmJXI140;

#pragma once
#include "framework/ZZI090.h"

class QLabel;
class QLineEdit;

// 무료쿠폰 이용실적 조회: every coupon number of a free coupon master with its use on the sale
// lines within the number's own validity: the last sale date, outlet, POS and bill, and the
// quantity used.
class TfrmJIS060 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJIS060(QWidget* parent = nullptr);

    QLineEdit* edt_master_no;  // "무료쿠폰 관리번호"
    QPushButton* bbt_master_no;
    QLabel* lbl_master_name;
    QPushButton* bbtExcel;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    virtual void bbt_master_noClick(QObject* sender);
    virtual void bbtExcelClick(QObject* sender);
};

extern TfrmJIS060* frmJIS060;

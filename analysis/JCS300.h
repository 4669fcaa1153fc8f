#pragma once
#include "framework/ZZI090.h"

class MaskEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class ReportViewer;

// 전자서명/현금영수증 전표 조회: the signed card receipts (전자서명) or the cash-receipt approvals
// (현금영수증) of a period. Beside the list: the signature, the sale of the current row and its
// approval slip from the report server; "전자승인전표 PRINT" opens the slip in a window of its
// own for printing. The screen writes nothing.
class TfrmJCS300 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJCS300(QWidget* parent = nullptr);

    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    QLineEdit* edt_PosNo;
    QRadioButton* rbt_check1;
    QRadioButton* rbt_check2;

    QLabel* imgSign;
    QLabel* lbl_sale_date;
    QLabel* lbl_upjang_code;
    QLabel* lbl_sale_amt;
    QLabel* lbl_card_no;
    QLabel* lbl_agree_no;
    ReportViewer* Rdviewer401;
    QPushButton* bbt_Print;

    // On showing (its tab brought forward again too): both dates today.
    virtual void FormShow();
    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void bbt_search_upjang_codeClick(QObject* sender);
    virtual void bbt_PrintClick(QObject* sender);
    // The current row changed: its signature, values and slip.
    virtual void rgrGridRowChange(int row);

    // The slip's parameter string for a row, from the values as the grid shows them.
    QString SlipParams(int row) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildSearchPanel();
    void buildSlipPanel();
    void showSale(int row);

    int m_shownRow = -1;  // the row whose signature and values are shown
};

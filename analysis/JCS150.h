#pragma once
#include "framework/ZZS010.h"

class DataGrid;
class MaskEdit;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;

// 입금 수단별 매출 현황 조회: the payment lines of a period summed per bill and payment code, for
// an outlet, a POS, a bill and a payment code when given. A double-click on a row shows every
// sales line of its bill in the sales detail window. The screen writes nothing.
class TfrmJCS150 : public TfrmZZS010 {
    Q_OBJECT
public:
    explicit TfrmJCS150(QWidget* parent = nullptr);

    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    QLineEdit* edt_search_pos_no;
    QLineEdit* edt_search_bill_no;
    QComboBox* cmb_paygubun;
    DataGrid* rgr_Grid;
    QPushButton* bbtExcel;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    virtual void LoadPayMethodSales();
    virtual void bbtExcelClick(QObject* sender);
    virtual void rgr_GridDblClick(int row);
    virtual void edt_search_upjang_codeKeyDown(int& key);
    virtual void bbt_search_upjang_codeClick(QObject* sender);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadPayCodes();
};

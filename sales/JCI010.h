#pragma once
#include "framework/ZZI020.h"
#include "framework/data/StoredProc.h"

class MaskEdit;
class NumberEdit;
class QLabel;
class QLineEdit;

// 기타 영업장 매출 등록: sales of outlets without a POS terminal (ETC_FLAG "Y") booked by hand.
// Each save books a new bill of POS "01": one sales line and its cash payment, together or not
// at all. The list shows the lines of those outlets the user may see; a listed sale can be
// deleted with its payment.
class TfrmJCI010 : public TfrmZZI020 {
    Q_OBJECT
public:
    explicit TfrmJCI010(QWidget* parent = nullptr);

    // search
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_search_upjang_code;
    QLabel* lbl_search_upjang_name;

    // input
    MaskEdit* med_sale_date;
    QLineEdit* edt_upjang_code;
    QPushButton* bbt_upjang_code;
    QLabel* lbl_upjang_name;
    QLineEdit* edt_menu_code;
    QPushButton* bbt_menu_code;
    QLabel* lbl_menu_name;
    NumberEdit* ned_unit_amt;
    NumberEdit* ned_sale_qty;
    NumberEdit* ned_sale_amt;

    // "기타 매출 합계"
    NumberEdit* ned_total_amt;

    StoredProc dbxstdProc;   // PR_JCI010_01: the sales line
    StoredProc prcPayment;   // PR_JCI010_03: the payment line

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    void bbtAddClick(QObject* sender) override;
    void bbtDeleteClick(QObject* sender) override;
    virtual void rgrGridRowChange(int row);
    virtual void edt_upjang_codeKeyDown(QLineEdit* sender, int& key);
    virtual void edt_menu_codeKeyDown(int& key);
    virtual void med_sale_dateKeyDown(int& key);
    virtual void ned_unit_amtKeyDown(int& key);
    virtual void ned_sale_qtyKeyDown(int& key);
    virtual void ned_sale_amtKeyDown(int& key);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    void buildSearchPanel();
    QWidget* buildEntryPanel();
    QWidget* buildTotalPanel();
    void buildGrid();
    void clearOutletAndMenu();
    void checkEntries();
    QString bookSale(const QString& date, const QString& outlet);
};

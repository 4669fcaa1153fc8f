#pragma once
#include "framework/ZZI080.h"

class MaskEdit;
class QCheckBox;
class QLabel;
class QLineEdit;

// 판매 Void: one bill of today's business on a POS, after the fact. The screen shows the bill's
// totals in the four ledgers, its sales lines with a tick column, its payments and its card
// approvals. "판매 Void" voids the ticked lines and, when no line of the bill is left standing,
// its payments and card approvals, all in one transaction. A double-click on a card approval
// opens the panel that corrects its approval number.
//
// A bill is addressed through the physical POS that rang it up: its rows are those under the
// POS itself and those under the outlets and POS numbers the multi-outlet map lets it sell for.
class TfrmJCI030 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJCI030(QWidget* parent = nullptr);

    MaskEdit* med_from_sale_date;
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    QLineEdit* edt_search_pos_no;
    QLineEdit* edt_search_bill_no;
    QLineEdit* edt_Remarks;
    QCheckBox* ckbAllYn;
    QPushButton* btn_IpgumCardVoid;
    DataGrid* rgrSaleData;
    DataGrid* rgrIpgumData;
    DataGrid* rgrCardData;
    QFrame* panTotUpdate;
    QLabel* lbl_BillSeq;
    QLineEdit* edt_AgreeNo;
    QPushButton* bbt_YearNumUpdate;
    QPushButton* bbt_PanEnd;
    SqlQuery qrySaleData;
    SqlQuery qryIpgumData;
    SqlQuery qryCardData;
    StoredProc prcIpgumCard;
    StoredProc prcAgreeNo;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    void edtKeyDown(QWidget* sender, int& key, Qt::KeyboardModifiers shift) override;
    virtual void btn_IpgumCardVoidClick(QObject* sender);
    virtual void rgrCardDataDblClick(int row);
    virtual void bbt_YearNumUpdateClick(QObject* sender);
    virtual void bbt_PanEndClick(QObject* sender);
    virtual void ckbAllYnClick(QObject* sender);
    void bbt_search_upjang_codeClick(QObject* sender);
    void edt_search_upjang_codeKeyDown(int& key);

private:
    void buildLayout();
    void buildButtonBar();
    QWidget* buildApprovalPanel(QWidget* parent);
    void bindBill(SqlQuery& query) const;
    void loadBillRows();
    void voidPayments();
    void refresh();
    void closeApprovalPanel();
};

extern TfrmJCI030* frmJCI030;

#pragma once
#include "framework/ZZI080.h"

class MaskEdit;
class QLabel;
class QLineEdit;

// The ticket-typed sales lines in three plain lists that drill down by outlet: the outlets, the
// ticket kinds of the current outlet and its single lines. No program opens it: one instance is
// created hidden at start-up and lives until the program ends. Its lists are read-only.
class TfrmJCS121 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJCS121(QWidget* parent = nullptr);

    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    QLineEdit* edt_search_pos_no;
    DataGrid* rgrTicketKind;
    DataGrid* rgrSaleDetail;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    // The current outlet row changed: both lower lists show its lines.
    virtual void rgrGridRowChange(int row);
    virtual void edt_search_upjang_codeKeyDown(int& key);
    virtual void bbt_search_upjang_codeClick(QObject* sender);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    void buildLists();
    void fillOutletLists(int row);
};

// The long-lived instance created hidden at start-up.
extern TfrmJCS121* frmJCS121;

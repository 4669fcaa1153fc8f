#pragma once
#include "discounts/EntryFields.h"
#include "framework/ZZS020.h"

class QLabel;
class QLineEdit;

// 우대권 발급 내역 조회/출력: the preferential tickets issued, by ticket, member or requester, with
// the per-outlet conditions of the selected ticket below; Excel writes both lists.
class TfrmJFS030 : public TfrmZZS020 {
    Q_OBJECT
public:
    explicit TfrmJFS030(QWidget* parent = nullptr);

    QLineEdit* edt_search_dccoupon_no;
    QPushButton* bbt_help_search_dccoupon_no;
    QLineEdit* edt_search_member_no;
    QPushButton* bbt_help_search_member_no;
    QLabel* lbl_search_member_name;
    QLineEdit* edt_search_req_emp_no;
    QPushButton* bbt_help_search_req_emp_no;
    QLabel* lbl_search_req_emp_name;
    DataGrid* rgrFGrid;
    SqlQuery qryFGrid;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtExcelClick(QObject* sender) override;
    virtual void rgrGridRowChange(int row);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    void setNavigation(bool enabled);
    CodeFields m_codes;
};

#pragma once
#include "framework/ZZI090.h"

class MaskEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QShowEvent;

// 패키지 티켓 매출 조회: the package tickets sold on one day, one row per package and bill, and
// beside them the outlet lines that make up the package sale of the current row, optionally
// only those sold under one preferential number. A line of a package sale carries the package's
// outlet in SERIES_TICKET_CODE (four characters) and the package's menu in SERIES_TICKET_NAME.
// Read only: the grid-editing base's save, new and delete are hidden.
class TfrmJDS030 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJDS030(QWidget* parent = nullptr);

    MaskEdit* med_sale_date;
    QLineEdit* edt_member_no;
    QPushButton* bbt_help_member_no;
    QLabel* lbl_member_name;
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_help_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    QLineEdit* edt_search_pos_no;
    DataGrid* rgrDetail;
    SqlQuery qryDetail;

    // Each time the screen is shown in search mode: the sale date back to today.
    virtual void FormShow();
    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void rgrGridRowChange();
    virtual void edt_member_noKeyDown(int& key);
    virtual void bbt_help_member_noClick(QObject* sender);
    virtual void edt_search_upjang_codeKeyDown(int& key);
    virtual void bbt_help_search_upjang_codeClick(QObject* sender);

protected:
    void showEvent(QShowEvent* event) override;
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    void buildSearchPanel();
    void buildGrids();
    void loadDetail();
    void outletLookup(int& key, const QString& variant);

    QString m_saleDate;  // of the last search, for the lines of its packages
    QString m_memberNo;
};

extern TfrmJDS030* frmJDS030;

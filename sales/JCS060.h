#pragma once
#include "framework/ZZS010.h"

class DataGrid;
class MaskEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class RecordSet;

// POS별 수납 현황 조회/출력: for one outlet and sale date, what every cashier of every POS took
// in per payment kind, next to the cash handed in at the close of the shift and the over/short;
// a subtotal per POS and the outlet's total. A double click on an amount opens its payment
// lines (TfrmJZH007). Printed through TfrmJCP060 and exported to a workbook.
class TfrmJCS060 : public TfrmZZS010 {
    Q_OBJECT
public:
    explicit TfrmJCS060(QWidget* parent = nullptr);
    ~TfrmJCS060() override;

    MaskEdit* med_sale_date;
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_help_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    QLineEdit* edt_search_pos_no;
    DataGrid* rgr_Grid;
    QLabel* lblNotice;
    QPushButton* bbtExcel;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtPrintClick(QObject* sender) override;
    void bbtPreviewClick(QObject* sender) override;
    virtual void bbtExcelClick(QObject* sender);
    virtual void rgr_GridDblClick(int row, int column);
    virtual void edt_search_upjang_codeKeyDown(int& key);
    virtual void bbt_help_search_upjang_codeClick(QObject* sender);

    // Whether the last search found rows.
    bool hasFound() const { return m_found; }

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    struct Conditions {
        QString saleDate, outlet, pos;  // date yyyymmdd
    };

    void buildSearchPanel();
    void buildGrid();
    void showTotals();
    void enableOutputs();
    void printReport(QObject* sender);

    bool m_found = false;
};

// The rows of the receipts report for a sale date, an outlet and a POS (empty: every POS of the
// outlet): per outlet and POS its cashiers, then a "소계" row, and a "합계" row last. Every value
// is text: amounts with thousands separators, empty where nothing was taken. Fields in order: UPJANG, POS_NO, TOTAL, CASH, CARD,
// EASYCHECK, ROOM, LOCKER, EVENT, CREDIT, PRESALE, PREPAY, AA, GIFT, IPGUM, OVERSHORT, EMP,
// U_EMP_NO, SALE_TIME, CLOSE_SEQ.
RecordSet ReceiptRows(const QString& saleDate, const QString& outlet, const QString& pos);

#pragma once
#include "framework/ZZS010.h"
#include "framework/data/RecordSet.h"

class DataGrid;
class MaskEdit;
class NumberEdit;
class QLabel;
class QLineEdit;

// One day's POS sales in three linked grids: the outlets, the POS terminals of the current
// outlet, and the lines of the current POS with their status (판매, 반품, VOID). The grids are
// exported to a workbook (one sheet each) and the lines of the POS printed. The sales management
// screen adds the return of a line; the review screen shows the same without it.
class PosSalesView : public TfrmZZS010 {
    Q_OBJECT
public:
    // What sets the two screens apart.
    struct Options {
        QString outletVariant;  // of the outlet look-up
        bool returns;           // a double-click on a line starts its return
        bool menuItem5;         // the lines find their menu by the fifth price dimension too
        bool quantityFooter;    // the line grid totals the quantity too
    };

    PosSalesView(QWidget* parent, const QString& formName, const Options& options);

    // search
    MaskEdit* med_sale_date;
    QLineEdit* edt_upjang_code;
    QPushButton* bbt_upjang_code;
    QLabel* lbl_upjang_name;

    // grids
    DataGrid* rgrUpjang;  // "영업장별 매출"
    DataGrid* rgrPos;     // "영업장별 POS 매출"
    DataGrid* rgrMenu;    // "영업장 - POS - 메뉴 (판매/반품/VOID 현황) "
    QPushButton* bbtUp;
    QPushButton* bbtDown;
    QPushButton* bbtMiddle;
    QPushButton* bbtExcel;

    // the return of a line
    QFrame* panReturn;
    QLabel* lblReturnMenu;
    QLabel* lblReturnPos;
    NumberEdit* ned_return_qty;
    NumberEdit* ned_return_amt;
    QPushButton* bbtApply;
    QPushButton* bbtReturnCancel;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtPrintClick(QObject* sender) override;
    void bbtPreviewClick(QObject* sender) override;
    virtual void bbtExcelClick(QObject* sender);
    virtual void edt_upjang_codeKeyDown(int& key);
    virtual void med_sale_dateKeyDown(int& key);
    virtual void rgrUpjangRowChange(int row);
    virtual void rgrPosRowChange(int row);
    virtual void rgrMenuDblClick(int row);
    virtual void ned_return_qtyExit();
    virtual void bbtApplyClick(QObject* sender);
    virtual void bbtReturnCancelClick(QObject* sender);

    void LoadOutletSales(bool throughMap);
    void LoadPosSales();
    void LoadBillLines();

    // The line being returned, as the ledger holds it, and the payment the return copies.
    const RecordSet& originalLine() const { return m_line; }
    const RecordSet& originalPayment() const { return m_payment; }

    // The date, outlet and POS of the lines the print covers: those of the first line listed.
    struct PrintKey {
        QString date, outlet, pos;
    };
    PrintKey printKey() const;

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    void buildSearchPanel();
    QWidget* buildLeftPanel();
    QWidget* buildRightPanel();
    QFrame* buildReturnPanel(QWidget* parent);
    void buildGridColumns();
    void setBrowsing(bool on);
    void showFooters();
    void printLines(bool toPrinter);
    bool loadOriginalLine(int row);
    void loadOriginalPayment();
    void bookReturn(qint64 quantity, double amount, const QString& proposal);
    void writeReturnPayments(const QString& billNo, double amount);
    double returnAmount(qint64 quantity) const;

    Options m_options;
    bool m_outletsLoaded = false;
    bool m_posLoaded = false;
    bool m_linesLoaded = false;
    RecordSet m_line;
    RecordSet m_payment;
};

#pragma once
#include "framework/ZZS010.h"

class DataGrid;
struct LineTotals;
class MaskEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QToolButton;

// VOID/반품 현황: the voided sales lines and the returned ones of a period, for one outlet, POS
// and seller when given, in two grids one above the other with their totals, and the net
// quantity and amount of both. Print and preview first ask which of the two lists to print.
class TfrmJCS100 : public TfrmZZS010 {
    Q_OBJECT
public:
    explicit TfrmJCS100(QWidget* parent = nullptr);

    enum class List { Void, Return };

    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    QLineEdit* edt_search_pos_no;
    QLineEdit* edt_search_emp_no;
    QPushButton* bbt_search_emp_no;
    QLabel* lbl_search_emp_name;
    DataGrid* rgr_Grid;   // VOID lines
    DataGrid* rgr_FGrid;  // returned lines
    QLineEdit* edt_Qty;
    QLineEdit* edt_Amt;
    QToolButton* sbtFirst;
    QToolButton* sbtPrior;
    QToolButton* sbtNext;
    QToolButton* sbtLast;
    QPushButton* bbtExcel;
    QFrame* panPreview;
    QPushButton* bbtVoid;
    QPushButton* bbtReturn;
    QPushButton* bbtCancel;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtPrintClick(QObject* sender) override;
    void bbtPreviewClick(QObject* sender) override;
    virtual void bbtExcelClick(QObject* sender);
    virtual void bbtVoidClick(QObject* sender);
    virtual void bbtReturnClick(QObject* sender);
    virtual void bbtCancelClick(QObject* sender);
    virtual void edt_search_upjang_codeKeyDown(int& key);
    virtual void bbt_search_upjang_codeClick(QObject* sender);
    virtual void edt_search_emp_noKeyDown(int& key);
    virtual void bbt_search_emp_noClick(QObject* sender);

    static QString listSql(List list, const QString& conditions);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;
    void FormResize() override;

private:
    DataGrid* buildGrid(const QString& name, const QString& reasonTitle);
    QFrame* buildChoicePanel();
    void bindConditions(SqlQuery& query, List list) const;
    LineTotals fillGrid(DataGrid* grid, List list);
    void showTotals(DataGrid* grid, const LineTotals& totals);
    void setOutputsEnabled(bool on);
    void showChoice();
    void printList(List list);

    bool m_voidFound = false;
    bool m_returnFound = false;
    bool m_toPrinter = false;
};

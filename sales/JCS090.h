#pragma once
#include "framework/ZZS010.h"

class DataGrid;
class MaskEdit;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QToolButton;

// 기간별 COMP 현황: the complimentary sales lines (sold, amount 0, a real menu) of a period, for
// one outlet, preferential class and accepting member when given, with the quantity given away.
// The grid's columns depend on the conditions: the class and the member each add theirs. The
// preview lists what the conditions give at that moment; the print button only says that
// printing is being revised.
class TfrmJCS090 : public TfrmZZS010 {
    Q_OBJECT
public:
    explicit TfrmJCS090(QWidget* parent = nullptr);

    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    QComboBox* cmb_guest_type;
    QLineEdit* edt_search_emp_no;  // the accepting member's number
    QPushButton* bbt_search_emp_no;
    QLabel* lbl_search_emp_name;
    QToolButton* sbtFirst;
    QToolButton* sbtPrior;
    QToolButton* sbtNext;
    QToolButton* sbtLast;
    QPushButton* bbtExcel;
    DataGrid* rgr_Grid;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtPrintClick(QObject* sender) override;
    void bbtPreviewClick(QObject* sender) override;
    virtual void bbtExcelClick(QObject* sender);
    virtual void edt_search_upjang_codeKeyDown(int& key);
    virtual void bbt_search_upjang_codeClick(QObject* sender);
    virtual void edt_search_emp_noKeyDown(int& key);
    virtual void bbt_search_emp_noClick(QObject* sender);

    // The layout the conditions choose: 1 neither class nor member, 2 a class, 3 a member,
    // 4 both.
    int chosenVariant() const;
    static QString variantSql(int variant, const QString& conditions);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    void fillClassCombo();
    void buildColumns(int variant);
    void bindConditions(SqlQuery& query) const;
};

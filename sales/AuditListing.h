#pragma once
#include "sales/LineListing.h"
#include <functional>
#include "framework/ZZS020.h"

class MaskEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class TfrmZZP010;
struct DateRange;

// The twin audit listings of the POS ledger: every sales line or every payment line of a period,
// one record per line, with the conditions sale date, outlet, POS and bill number across the top.
// The output buttons (record buttons, Excel, print, preview) come on with the first search that
// finds lines. Print and preview run the listing's print layout over its own query: the lines
// sold ("Y") of the period and outlet, whatever else the screen was searched for.
class AuditListing : public TfrmZZS020 {
    Q_OBJECT
public:
    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    QLineEdit* edt_search_pos_no;
    QLineEdit* edt_search_bill_no;

    void FormCreate() override;
    void bbtPrintClick(QObject* sender) override;
    void bbtPreviewClick(QObject* sender) override;
    virtual void edt_search_upjang_codeKeyDown(int& key);
    virtual void bbt_search_upjang_codeClick(QObject* sender);

protected:
    AuditListing(QWidget* parent, const QString& formName, const QString& outletCaption);

    // The listing's query into cdsQuery: the statement with the conditions given (those every
    // audit listing has and the listing's own; the period is always bound). An empty result is
    // reported and closed; a database error is reported and travels on.
    void openListing(const std::function<QString(const QString&)>& sqlWith, QueryConditions conditions = {});
    // The workbook export: every grid column's title (hidden ones too) on yellow in row 1, each
    // line's texts from row 2, opened with the spreadsheet program.
    void exportToWorkbook();
    // Prints (toPrinter) or previews the listing's layout.
    virtual void printListing(bool toPrinter) = 0;
    // Sets the layout's title and period, binds its query to the period, outlet and user, then
    // prints or previews it.
    void runLayout(TfrmZZP010& layout, const QString& title, const std::function<QString(const QString&)>& sqlWith,
                   bool toPrinter);

    // The keys of the condition fields; a listing's own fields come to conditionKeyPress first.
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;
    virtual bool conditionKeyPress(QWidget* field, QKeyEvent* event);

    DateRange saleDates() const;

private:
    void setOutputsEnabled(bool on);
};

#pragma once
#include "framework/ClientDataSet.h"
#include "framework/ZZS010.h"

class DataGrid;
class MaskEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;

// 기간별 매출 조회/출력: for one outlet and a period, per sale date the sales split into the net
// amount and its taxes next to the payments taken per payment code, with the totals in the
// footer; printed and exported to a worksheet.
class TfrmJCS050 : public TfrmZZS010 {
    Q_OBJECT
public:
    explicit TfrmJCS050(QWidget* parent = nullptr);
    ~TfrmJCS050() override;

    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_help_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    DataGrid* rgrGrid;
    QPushButton* bbtExcel;
    ClientDataSet cdsQuery{&qryQuery};

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtPrintClick(QObject* sender) override;
    void bbtPreviewClick(QObject* sender) override;
    virtual void bbtExcelClick(QObject* sender);
    virtual void edt_search_upjang_codeKeyDown(int& key);
    virtual void bbt_help_search_upjang_codeClick(QObject* sender);

    bool hasFound() const { return m_found; }

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    struct Conditions {
        QString dateFrom, dateTo, outlet;  // dates yyyymmdd
    };

    void buildGrid();
    void showTotals();
    void enableOutputs();
    void bindQuery(SqlQuery& query, const Conditions& conditions) const;
    void printReport(QObject* sender);

    bool m_found = false;
};

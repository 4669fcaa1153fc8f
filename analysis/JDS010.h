#pragma once
#include "framework/ZZS020.h"

class MaskEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;

// 영업장별 단체/연회 매출 조회/출력: the payments of one outlet over a period that were charged
// to a banquet or group event (a member number beginning "41"), with the event and the group
// holding it. A double click works out under which number the bill's lines were sold and opens
// the sales detail window on them; the list prints through TfrmJDP010 and goes to a workbook.
class TfrmJDS010 : public TfrmZZS020 {
    Q_OBJECT
public:
    explicit TfrmJDS010(QWidget* parent = nullptr);
    ~TfrmJDS010() override;

    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_help_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    QLabel* lblNotice;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtPrintClick(QObject* sender) override;
    void bbtPreviewClick(QObject* sender) override;
    void bbtExcelClick(QObject* sender) override;
    virtual void rgrGridDblClick(int row);
    virtual void edt_search_upjang_codeKeyDown(int& key);
    virtual void bbt_help_search_upjang_codeClick(QObject* sender);

    // The number under which the lines of the bill of a listed payment were sold, and the view
    // of the sales detail window that shows them: "01" when the outlet's own lines carry the
    // event number, otherwise "02" with the number found by the seller (possibly none).
    struct BanquetSale {
        QString number;
        QString mode;
    };
    BanquetSale ResolveBanquetSales(int row);

    // The last search found rows; the total of their amounts.
    bool isSearched() const { return m_searched; }
    qint64 totalAmount() const { return m_total; }

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    struct Conditions {
        QString dateFrom, dateTo, outlet;  // dates yyyymmdd
    };
    Conditions currentConditions() const;  // as the fields stand

    void buildSearchPanel();
    void buildGrid();
    void setOutputsEnabled(bool on);
    void printReport(QObject* sender);

    bool m_searched = false;
    qint64 m_total = 0;
};

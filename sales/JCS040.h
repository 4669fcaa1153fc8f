#pragma once
#include "framework/ZZS020.h"

class MaskEdit;
class NumberEdit;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;

// 시간대별 매출 조회/출력: the quantity and amount one outlet (optionally one POS) sold per sale
// date and per clock hour over a period, with the grand totals below the list. "분개조정 전"
// leaves out the journal-adjustment POS 83; "관광연합회(Only)" keeps the lines of tourism
// federation members only.
class TfrmJCS040 : public TfrmZZS020 {
    Q_OBJECT
public:
    explicit TfrmJCS040(QWidget* parent = nullptr);
    ~TfrmJCS040() override;

    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_help_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    QLineEdit* edt_pos_no;
    MaskEdit* med_sale_date;
    MaskEdit* med_sale_date_to;
    QCheckBox* chkDivOld;
    QCheckBox* ChkYeanHap;
    NumberEdit* edt_total_sum;
    NumberEdit* edt_total_Sale;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtPrintClick(QObject* sender) override;
    void bbtPreviewClick(QObject* sender) override;
    void bbtExcelClick(QObject* sender) override;
    virtual void edt_search_upjang_codeKeyDown(int& key);
    virtual void bbt_help_search_upjang_codeClick(QObject* sender);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    struct Conditions {
        QString outlet, pos, dateFrom, dateTo;  // POS as the ledger stores it; dates yyyymmdd
        QString memberPrefix;                   // "25" for the federation members only
        bool withoutJournalPos = true;          // POS 83 left out
    };

    void buildSearchPanel();
    void buildResultBar();
    Conditions currentConditions() const;
    void bindHourly(SqlQuery& query, const Conditions& conditions, bool print) const;
    void printReport(QObject* sender);

    Conditions m_searched;
};

// The label of an hour of sale ("오후 14 - 오후 15" for a line written at 14:35): the morning or
// afternoon of the line's time, its hour, then the same indicator and the next hour. Empty for
// a line without a time.
QString HourBucketLabel(const QString& hour);

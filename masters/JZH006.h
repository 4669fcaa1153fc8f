#pragma once
#include "framework/ClientDataSet.h"
#include "framework/ZZH010.h"

class DataGrid;
class MaskEdit;
class QLabel;
class QLineEdit;

// "당일 시즌 구분 및 적용 요금 조회": the season a day has in the ski calendar and the ski menu
// prices that apply on it (that season and the day's holiday class), with an export to a
// workbook. The day starts as today; Enter in the date field takes another one.
class TfrmJZH006 : public TfrmZZH010 {
    Q_OBJECT
public:
    explicit TfrmJZH006(QWidget* parent = nullptr);

    MaskEdit* med_sale_date;
    QLineEdit* edt_season_code;   // the day's season, read-only
    QLineEdit* edt_season_gubun;  // its name, read-only
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    QLineEdit* edt_search_menu_code;
    QPushButton* bbt_search_menu_code;
    QLabel* lbl_search_menu_name;
    QLineEdit* edt_ticket_kind_code;
    QPushButton* bbt_ticket_kind_code;
    QLabel* lbl_ticket_kind_name;
    DataGrid* rgrGrid;
    QPushButton* bbtExcel;
    SqlQuery qryGrid;
    ClientDataSet cdsGrid{&qryGrid};

    // The day whose season is shown ("yyyymmdd").
    const QString& day() const { return m_day; }

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    virtual void ShowDaySeason();
    virtual void med_sale_dateKeyDown(int& key);
    virtual void edt_search_upjang_codeKeyDown(int& key);
    virtual void edt_search_menu_codeKeyDown(int& key);
    virtual void edt_ticket_kind_codeKeyDown(int& key);
    virtual void bbtExcelClick(QObject* sender);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    bool takeDate();

    QString m_day;
};

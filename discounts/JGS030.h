#pragma once
#include "framework/ZZS020.h"

class DataGrid;
class MaskEdit;
class QKeyEvent;
class QGroupBox;
class QLabel;
class QLineEdit;

// 개인별 시설사용 조회/출력: an employee's facility use against the yearly limits of his personal
// limit rows: per outlet the limit, the uses and what is left, and per outlet the days and menus
// used. Two printouts on TfrmJGP030 and a workbook of the outlet list. Only users of project
// levels "25" and "77" may ask for another employee.
class TfrmJGS030 : public TfrmZZS020 {
    Q_OBJECT
public:
    explicit TfrmJGS030(QWidget* parent = nullptr);

    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QLineEdit* edt_search_emp_no;
    QPushButton* bbt_help_search_emp_no;
    QLabel* lbl_search_emp_name;
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_help_search_upjang_code;
    QLabel* lbl_search_upjang_name;

    DataGrid* rgrFGrid;  // days and menus of the current outlet
    QGroupBox* panWorkKind;  // "작 업 구 분"
    QPushButton* bbtUseCheck;
    QPushButton* bbtDetailCheck;
    QPushButton* bbtOut;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtPrintClick(QObject* sender) override;
    void bbtPreviewClick(QObject* sender) override;
    void bbtExcelClick(QObject* sender) override;
    virtual void rgrGridRowChange();
    virtual void bbtUseCheckClick(QObject* sender);
    virtual void bbtDetailCheckClick(QObject* sender);
    virtual void bbtOutClick(QObject* sender);
    virtual void edt_search_emp_noKeyDown(int& key);
    virtual void bbt_help_search_emp_noClick(QObject* sender);
    virtual void edt_search_upjang_codeKeyDown(int& key);
    virtual void bbt_help_search_upjang_codeClick(QObject* sender);

    void BuildFacilityUsageSql();
    void LoadFacilityUsageDetail();
    void PrintFacilityUsage(const QString& kind);

    QString summarySql;
    QString detailSql;

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    void buildSearchPanel();
    void buildLists();
    void enableOutputs(bool on);
    void showWorkKind(bool toPrinter);
    void bindPeriod(SqlQuery& query, const QString& outlet) const;

    QString m_memberNo;  // the employee's member card number
    bool m_toPrinter = false;
    SqlQuery qryDetail;
};

#pragma once
#include "framework/ClientDataSet.h"
#include "framework/ZZS010.h"

class DataGrid;
class MaskEdit;
class QLabel;
class QLineEdit;
class QToolButton;

// 영업장별 메뉴 이력 조회: the copies of menu price rows that every menu save leaves in the
// history, for an outlet (or every outlet the user may see) and a period of history dates. The
// list can be exported to a workbook, previewed and printed (TfrmJBP020).
class TfrmJBS020 : public TfrmZZS010 {
    Q_OBJECT
public:
    explicit TfrmJBS020(QWidget* parent = nullptr);

    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_help_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    QToolButton* sbtFirst;
    QToolButton* sbtPrior;
    QToolButton* sbtNext;
    QToolButton* sbtLast;
    QPushButton* bbtExcel;
    DataGrid* rgrGrid;
    SqlQuery qryGrid;
    ClientDataSet cdsGrid{&qryGrid};

    void bbtSearchClick(QObject* sender) override;
    void bbtPrintClick(QObject* sender) override;
    void bbtPreviewClick(QObject* sender) override;
    virtual void bbtExcelClick(QObject* sender);
    virtual void sbtFirstClick(QObject* sender);
    virtual void sbtPriorClick(QObject* sender);
    virtual void sbtNextClick(QObject* sender);
    virtual void sbtLastClick(QObject* sender);
    virtual void edt_search_upjang_codeKeyDown(int& key);
    virtual void bbt_help_search_upjang_codeClick(QObject* sender);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    void buildLayout();
    void buildGrid();
    // The two dates of the masks as "yyyymmdd" (empty for an empty mask); a mask that holds no
    // valid date is reported and focused, and the handler ends.
    QString maskDate(MaskEdit* mask) const;
    void setParams(SqlQuery& query, const QString& from, const QString& to) const;
    void setResultButtons(bool on);
    void printLayout(bool toPrinter);
};

#pragma once
#include "framework/ZZS010.h"
#include <array>

class DataGrid;
class MaskEdit;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
struct MenuReportVariant;

// 메뉴별 매출 조회/출력: the bill lines of one outlet over a period summed per menu, optionally per
// POS and split by the menu's large/small class, the line's ticket kind or member class, or into
// member and general guests. The rows, their totals in the footer, a printed report and a
// worksheet; the eleven parts of the amount are shown on request.
class TfrmJCS030 : public TfrmZZS010 {
    Q_OBJECT
public:
    explicit TfrmJCS030(QWidget* parent = nullptr);
    ~TfrmJCS030() override;

    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_help_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    QLineEdit* edt_search_pos_no;
    QLineEdit* edt_search_menu_code;
    QPushButton* bbt_help_search_menu_code;
    QLabel* lbl_search_menu_name;
    QComboBox* cmb_search_daeso_code;
    QComboBox* cmb_search_ticket_kind;
    QComboBox* cmb_search_member_gubun;
    QComboBox* cmb_search_etc_gubun;
    QPlainTextEdit* mem_remarks;

    DataGrid* rgr_Grid;
    QCheckBox* ckhDetailInfo;
    QPushButton* bbtExcel;
    QToolButton* sbtFirst;
    QToolButton* sbtPrior;
    QToolButton* sbtNext;
    QToolButton* sbtLast;

    // The outcome of the last search that got past the outlet check.
    bool menuReportFound = false;
    // Quantity, sale amount, then the eleven parts in the order of the detail columns.
    std::array<qint64, 13> menuReportTotals{};
    int menuReportAmountColumn = -1;  // the sale-amount column of the current layout

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtPrintClick(QObject* sender) override;
    void bbtPreviewClick(QObject* sender) override;
    virtual void bbtExcelClick(QObject* sender);
    virtual void ckhDetailInfoClick();
    virtual void edt_search_upjang_codeKeyDown(int& key);
    virtual void bbt_help_search_upjang_codeClick(QObject* sender);
    virtual void edt_search_menu_codeKeyDown(int& key);
    virtual void bbt_help_search_menu_codeClick(QObject* sender);
    virtual void cmb_search_daeso_codeChange();
    virtual void cmb_search_ticket_kindChange();
    virtual void cmb_search_member_gubunChange();
    virtual void cmb_search_etc_gubunChange();

    // The form of the report the conditions on screen ask for ("A" .. "H", "1" .. "8", "NP1",
    // "UP1"); changes nothing.
    QString ChooseMenuReportVariant() const;

    void RunMenuReportVariant();
    void LayoutMenuReportGrid(const MenuReportVariant& variant);
    void AddTaxDetailColumns();
    void SumMenuReportTotals();
    void EnableMenuReportOutputs();
    void ShowTaxDetailColumns();

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    // The conditions of a search, kept so that a print shows what the grid shows.
    struct Conditions {
        QString variant;
        QString dateFrom, dateTo;  // yyyymmdd
        QString outlet, outletName, pos, menu, daeso, ticket, member;
    };

    void buildSearchPanel();
    void buildGrid();
    void buildButtons();
    void fillCodeCombos();
    void onCodeComboChange(QComboBox* combo);
    Conditions currentConditions() const;
    void bindReport(SqlQuery& query, const Conditions& conditions) const;
    void printReport(QObject* sender);

};

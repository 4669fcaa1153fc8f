#pragma once
#include "masters/TwoModeEntry.h"
#include <QHash>

class NumberEdit;
struct MenuEntry;
class QLabel;
class QLineEdit;

// 영업장 메뉴 등록 - 스키 영업장: the menu price rows of the ski outlets (JB010MS), one row per
// menu, season (Z0014) and holiday class (Z0010). The list changes one stored row at a time;
// new mode collects new menus, each saved as a menu of its own with the next free code of its
// outlet type's prefix. 일괄처리(F5) prices the menu shown for every season (the season-rate
// batch); "당일 시즌 조회" shows a day's season and the prices that apply on it.
class TfrmJBI310 : public TwoModeEntry {
    Q_OBJECT
public:
    explicit TfrmJBI310(QWidget* parent = nullptr);

    // search
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    QLineEdit* edt_search_menu_code;
    QPushButton* bbt_search_menu_code;
    QLabel* lbl_search_menu_name;
    QLineEdit* edt_search_menu_item1_code;
    QPushButton* bbt_search_menu_item1_code;
    QLabel* lbl_search_menu_item1_name;
    QLineEdit* edt_search_menu_item2_code;
    QPushButton* bbt_search_menu_item2_code;
    QLabel* lbl_search_menu_item2_name;

    // [ 기본 정보 ]
    QLineEdit* edt_upjang_code;
    QPushButton* BitBtn1;
    QLabel* lbl_upjang_name;
    QComboBox* cmb_menu_gubun;  // the code prefixes: the ski outlet types the user may see
    QLineEdit* edt_menu_code;   // the code after its prefix; "자동생성" for a new menu
    QLineEdit* edt_menu_name;
    QLineEdit* edt_menu_short_name;
    QComboBox* cmb_daeso_code;
    QLabel* lbl_daeso_name;
    QLineEdit* edt_ticket_kind_code;
    QPushButton* bbt_ticket_kind_code;
    QLabel* lbl_ticket_kind_name;
    QLineEdit* edt_menu_item1_code;
    QPushButton* bbt_menu_item1_code;
    QLabel* lbl_menu_item1_name;
    QLineEdit* edt_menu_item2_code;
    QPushButton* bbt_menu_item2_code;
    QLabel* lbl_menu_item2_name;
    NumberEdit* edt_unit_amt;
    QLineEdit* edt_menu_eng_name;
    // [ 세부 정보 ]
    QLineEdit* edt_menu_gubun_code;
    QPushButton* bbt_menu_gubun_code;
    QLabel* lbl_menu_gubun_name;
    QLineEdit* edt_tax_calcu_code;
    QPushButton* bbt_tax_calcu_code;
    QLabel* lbl_tax_calcu_name;
    QLineEdit* edt_dc_calcu_code;
    QPushButton* bbt_dc_calcu_code;
    QLabel* lbl_dc_calcu_name;
    QComboBox* cmb_dc_yn;
    QComboBox* cmb_tax_yn;
    QComboBox* cmb_ticket_type;
    QLineEdit* edt_disp_time_from;
    QLineEdit* edt_disp_time_to;
    QLineEdit* edt_type_code_1;
    QPushButton* bbt_type_code_1;
    QLabel* lbl_type_name_1;
    QLineEdit* edt_type_code_2;
    QPushButton* bbt_type_code_2;
    QLabel* lbl_type_name_2;
    QLineEdit* edt_type_code_3;
    QPushButton* bbt_type_code_3;
    QLabel* lbl_type_name_3;
    QComboBox* cmb_use_yn;

    QPushButton* bbtCopy;          // "일괄처리(F5)"
    QPushButton* bbtSeasonSearch;  // "당일 시즌 조회"

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtAddClick(QObject* sender) override;
    virtual void bbtCopyClick(QObject* sender);
    virtual void bbtSeasonSearchClick(QObject* sender);
    virtual void cmb_daeso_codeChange();
    // A key in one of the code fields of a look-up pair (F1 opens its window, Enter checks it).
    virtual void edtCodeKeyDown(QLineEdit* field, int& key);
    virtual void bbt_dc_calcu_codeClick(QObject* sender);

    // The menu code the panel stands for: the prefix chosen and the code field, or, for a
    // stored row whose prefix is not in the list, the code as stored.
    QString entryMenuCode() const;

protected:
    void SetSearchParams() override;
    void ShowRecordInEntry(int row) override;
    void ClearEntryFields() override;
    void PrepareNewEntry() override;
    QWidget* firstKeyField() const override;
    QWidget* lastEntryField() const override;
    QList<QWidget*> keyFields() const override;
    void CheckEntry() override;
    NamedValues EntryValues() const override;
    NamedValues EntryKeyValues() const override;
    QString entrySavedMessage() const override;
    void PutEntryIntoGridRow(int row) override;
    void GridRowIntoEntry(int row) override;
    void CheckGridRow(int row) override;
    NamedValues GridRowValues(int row) const override;
    QString NewRowGubun() const override;
    void EntryKeyDown(QWidget* field, int& key) override;
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    struct CodePair {
        QLineEdit* edit;
        QLabel* name;
        QPushButton* help;
    };
    void buildSearchPanel();
    QWidget* buildBasicGroup();
    QWidget* buildDetailGroup();
    void buildGrid();
    void fillLists();
    void rowIntoPanel(const DataGrid* grid, int row, bool takenBack);
    void selectPrefix(const QString& outletCode);
    bool isCodePair(const QWidget* field) const;
    void lookUpOutlet(QLineEdit* edit, QLabel* name, int& key);
    MenuEntry panelEntry() const;
    void fillBatchEntry() const;

    QList<CodePair> m_codePairs;
    QHash<QString, QString> m_daesoNames;  // J0006 code -> name
    QString m_shownMenuCode;               // the stored code of the row the list shows
};

#pragma once
#include "masters/MenuEntryScreen.h"
#include <QVariant>

class NumberEdit;
class QComboBox;
class QGroupBox;
struct MenuEntry;

// 영업장 메뉴 등록 - 일반영업장: the menus of the general outlets (outlet types whose J0003 ITEM1 is
// "1"). A general menu has a single price row: every price dimension "1", valid from 20000101 to
// 99991231, its code the outlet code's first two characters and a serial of six digits.
//
// 조회 lists the menus of the outlets and code searched for; a stored menu is changed in the panel
// (its outlet and code stay fixed) or deleted. New menus are entered one after the other in new
// mode and saved together; each new row shows its code as the prefix followed by "자동생성", and
// the save has the procedure give every new menu the next free code of its prefix.
class TfrmJBI010 : public MenuEntryScreen {
    Q_OBJECT
public:
    explicit TfrmJBI010(QWidget* parent = nullptr);

    // search
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_help_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    QLineEdit* edt_search_menu_code;
    QPushButton* bbt_help_search_menu_code;
    QLabel* lbl_search_menu_name;

    // entry panel, in the order Enter moves through it
    QLineEdit* edt_upjang_code;
    QPushButton* bbt_help_upjang_code;
    QLabel* lbl_upjang_name;
    QLabel* lbl_menu_gubun;     // the code prefix: the outlet code's first two characters
    QLineEdit* edt_menu_code;   // the serial; "자동생성" for a new menu
    QLineEdit* edt_menu_name;
    QLineEdit* edt_menu_eng_name;
    QLineEdit* edt_menu_short_name;
    QLineEdit* edt_menu_gubun_code;
    QPushButton* bbt_help_menu_gubun_code;
    QLabel* lbl_menu_gubun_name;
    QLineEdit* edt_tax_calcu_code;
    QPushButton* bbt_help_tax_calcu_code;
    QLabel* lbl_tax_calcu_name;
    QComboBox* cmb_tax_yn;
    NumberEdit* edt_unit_amt;
    QLabel* lbl_type_code_1;
    QLabel* lbl_type_name_1;
    QLabel* lbl_type_code_2;
    QLabel* lbl_type_name_2;
    QLineEdit* edt_type_code_3;
    QPushButton* bbt_help_type_code_3;
    QLabel* lbl_type_name_3;
    QLineEdit* edt_disp_time_from;
    QLineEdit* edt_disp_time_to;
    QComboBox* cmb_dc_yn;
    QLineEdit* edt_dc_calcu_code;
    QPushButton* bbt_help_dc_calcu_code;
    QLabel* lbl_dc_calcu_name;
    QComboBox* cmb_open_code_yn;
    QComboBox* cmb_kitchen_prt_yn;
    QComboBox* cmb_daeso_code;
    QLabel* lbl_daeso_name;
    QComboBox* cmb_ticket_type;
    QComboBox* cmb_use_yn;
    QLineEdit* edt_cook_method_code;
    QPushButton* bbt_help_cook_method_code;
    QLabel* lbl_cook_method_name;
    QLineEdit* edt_set_menu1;
    QLineEdit* edt_set_menu2;
    QLineEdit* edt_set_menu3;
    QLineEdit* edt_set_menu4;
    QLineEdit* edt_set_menu5;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtAddClick(QObject* sender) override;

    // The adult/child codes of J0006 and the ticket layouts of I0004 into their combos.
    virtual void LoadDaesoAndTicketTypeLists();

protected:
    void SetSearchParams() override;
    void ShowRecordInEntry(int row) override;
    void ClearEntryFields() override;
    void PrepareNewEntry() override;
    QWidget* firstKeyField() const override { return edt_upjang_code; }
    QWidget* lastEntryField() const override { return edt_set_menu5; }
    QList<QWidget*> keyFields() const override { return {edt_upjang_code, bbt_help_upjang_code}; }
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

private:
    QGroupBox* buildBasicGroup();
    QGroupBox* buildSaleGroup();
    QGroupBox* buildOtherGroup();
    void buildLists();
    void connectLookups();

    void upjangCodeKeyDown(int& key);
    void searchUpjangCodeKeyDown(int& key);
    void searchMenuCodeKeyDown(int& key);
    void typeCodeKeyDown(int& key);
    void dcCalcuCodeKeyDown(int& key);
    void showDaesoName();

    QList<PanelText> panelTexts() const;
    void showRow(const DataGrid* grid, int row);
    QHash<QString, QVariant> panelRow() const;
    MenuEntry entryOfPanel() const;
    MenuEntry entryOfRow(int row) const;
    static MenuEntry entryOf(const std::function<QString(const char*)>& value, qint64 unitAmt);
    QString menuCodeOfPanel() const;
    void showMenuCode(const QString& code);
    bool hasGeneralOutletTypes();
};

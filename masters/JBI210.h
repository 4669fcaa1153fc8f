#pragma once
#include "masters/MenuEntryScreen.h"

struct MenuUpdate;
class NumberEdit;
class QComboBox;
class QGroupBox;
struct MenuEntry;

// 영업장 메뉴 등록 - 객실 영업장: the menus of the rooms outlets (outlet types whose J0003 ITEM1 is
// "3"): the room charge (type D1), the telephone charge (D2) and other charges (D3), each priced
// per season (C0012), guest type (Z0006), room type (DA009) and self / not self (C0019), valid
// from 11111111 to 99991231. Codes are a prefix ("D1" unless another is chosen) and three digits:
// 001 the room charge, 002 the telephone charge, other charges the next serial below 099 among
// the hotel outlets.
//
// The screen works as the general menu screen (two modes); 일괄처리(F5) opens the batch pricing of a
// rooms menu and 당일 객실요금 조회 the room rates of a day.
class TfrmJBI210 : public MenuEntryScreen {
    Q_OBJECT
public:
    explicit TfrmJBI210(QWidget* parent = nullptr);

    // search
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_help_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    QLineEdit* edt_search_menu_item1_code;
    QPushButton* bbt_help_search_menu_item1_code;
    QLabel* lbl_search_menu_item1_name;
    QLineEdit* edt_search_menu_item2_code;
    QPushButton* bbt_help_search_menu_item2_code;
    QLabel* lbl_search_menu_item2_name;
    QLineEdit* edt_search_menu_item3_code;
    QPushButton* bbt_help_search_menu_item3_code;
    QLabel* lbl_search_menu_item3_name;

    // entry panel, in the order Enter moves through it
    QLineEdit* edt_upjang_code;
    QPushButton* bbt_help_upjang_code;
    QLabel* lbl_upjang_name;
    QLineEdit* edt_menu_gubun_code;  // the menu type: D1, D2 or D3
    QPushButton* bbt_help_menu_gubun_code;
    QLabel* lbl_menu_gubun_name;
    QComboBox* cmb_menu_gubun;  // the code prefix
    QLineEdit* edt_menu_code;   // the serial
    QLineEdit* edt_menu_name;
    QLineEdit* edt_menu_eng_name;
    QLineEdit* edt_menu_short_name;
    QLineEdit* edt_menu_item1_code;  // season
    QPushButton* bbt_help_menu_item1_code;
    QLabel* lbl_menu_item1_name;
    QLineEdit* edt_menu_item2_code;  // guest type
    QPushButton* bbt_help_menu_item2_code;
    QLabel* lbl_menu_item2_name;
    QLineEdit* edt_menu_item3_code;  // room type
    QPushButton* bbt_help_menu_item3_code;
    QLabel* lbl_menu_item3_name;
    QLineEdit* edt_menu_item4_code;  // self / not self
    QPushButton* bbt_help_menu_item4_code;
    QLabel* lbl_menu_item4_name;
    QComboBox* cmb_tax_yn;
    NumberEdit* edt_unit_amt;
    QLineEdit* edt_tax_calcu_code;
    QPushButton* bbt_help_tax_calcu_code;
    QLabel* lbl_tax_calcu_name;
    QGroupBox* grb_tax_gubun;  // the parts of the price, shown only
    NumberEdit* edt_net_amt;
    NumberEdit* edt_vat_amt;
    NumberEdit* edt_tip_amt;
    NumberEdit* edt_etc1_amt;
    NumberEdit* edt_etc2_amt;
    QLineEdit* edt_dc_calcu_code;
    QPushButton* bbt_help_dc_calcu_code;
    QLabel* lbl_dc_calcu_name;
    QComboBox* cmb_use_yn;

    QPushButton* bbtCopy;          // "일괄처리(F5)"
    QPushButton* bbtDetailSearch;  // "당일 객실요금 조회"

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    virtual void bbtCopyClick(QObject* sender);
    virtual void bbtDetailSearchClick(QObject* sender);
    virtual void cmb_menu_gubunChange();

    // The panel set up for the menu type entered: the room charge and the telephone charge have
    // fixed codes and names, other charges take the next serial of the chosen prefix.
    virtual void ApplyRoomMenuClass();
    // The next serial below 099 of the prefix among the menus of the hotel outlets, three digits.
    // A proposal only: the save has the procedure give a new other charge its code.
    static QString NextRoomMenuSerial(const QString& prefix);

protected:
    void SetSearchParams() override;
    void ShowRecordInEntry(int row) override;
    void ClearEntryFields() override;
    QWidget* firstKeyField() const override { return edt_upjang_code; }
    QWidget* lastEntryField() const override;
    QList<QWidget*> keyFields() const override;
    static const MenuUpdate& rowUpdate();
    void CheckEntry() override;
    NamedValues EntryValues() const override;
    NamedValues EntryKeyValues() const override;
    QString entrySavedMessage() const override;
    void PutEntryIntoGridRow(int row) override;
    void GridRowIntoEntry(int row) override;
    void CheckGridRow(int row) override;
    NamedValues GridRowValues(int row) const override;
    void AddNewRowCalls(InputSave& save) override;
    void EntryKeyDown(QWidget* field, int& key) override;

private:
    QGroupBox* buildMenuGroup();
    QGroupBox* buildPriceGroup();
    QGroupBox* buildTaxGroup();
    void buildLists();
    void connectLookups();
    void addItemLookup(QLineEdit* edit, QPushButton* help, QLabel* name, const char* helpType, const char* group,
                       QWidget* next);
    void menuGubunCodeKeyDown(int& key);
    void setDimensions(const QString& season, const QString& guest, const QString& room, bool enabled);

    struct PanelAmount {
        const char* field;
        NumberEdit* edit;
    };
    QList<PanelText> panelTexts() const;
    QList<PanelAmount> panelAmounts() const;
    void showRow(const DataGrid* grid, int row);
    MenuEntry entryOfPanel() const;
    MenuEntry entryOfRow(int row) const;
    QString shownCode() const;
    QString storedCode() const;
    QString newMenuOfRow(int row) const;
};

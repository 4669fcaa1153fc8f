#pragma once
#include "framework/ZZI090.h"
#include "framework/data/StoredProc.h"
#include "masters/MenuEntry.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class NumberEdit;

// The POS menu screen layout of an outlet, the screens of ordinary and of ski outlets share it.
//
// Left ("POS 메뉴"): the buttons of the outlet's POS menu screen (JB030DT) in rgrGrid, whose
// group number and display order are edited in the grid and saved row by row through
// PR_JBI091_02 (the grid-editing base's save). Right ("업장별 메뉴"): the outlet's menus, filtered
// by use and name. The arrow button puts the menu chosen on the right into a group through the
// group panel (PR_JBI091_01); the menu editor changes a menu or creates one from it
// (PR_JBI091_03).
//
// The menu lists read the price rows of one dimension pair (MENU_ITEM1, MENU_ITEM2), which a
// screen supplies; MENU_ITEM3 to MENU_ITEM5 are always "1".
class PosLayoutScreen : public TfrmZZI090 {
    Q_OBJECT
public:
    PosLayoutScreen(QWidget* parent, const QString& formName);

    // search panel
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_help_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    QLineEdit* edt_search_menu_group_no;
    QPushButton* bbt_help_search_menu_group_no;
    QLabel* lbl_Search_menu_group_name;

    // left panel: its bar and, in one place, the grids a screen lays there (rgrGrid first)
    QFrame* panPosMenu;
    QFrame* panPosMenuBar;
    QFrame* panGrids;
    QLineEdit* edt_search_menu_group_no2;
    QPushButton* bbt_help_search_menu_group_no2;
    QLabel* lbl_Search_menu_group_name2;
    QToolButton* sbtTypeEnter;
    QToolButton* sbtListD2S;

    // right panel
    QRadioButton* rbt_Use_Y;
    QRadioButton* rbt_Use_N;
    QRadioButton* rbt_Use_YN;
    QLineEdit* edt_MenuName2;
    QToolButton* sbtDown;
    DataGrid* rgrGridMenu;
    QCheckBox* chk_NewAdd;
    QPushButton* bbt_NewAddMenu;

    // group panel
    QFrame* panPosMenuAdd;
    QLineEdit* edt_menu_group_no;
    QPushButton* bbt_Menu_Group_no;
    QLabel* lbl_Menu_Group_name;
    QPushButton* bbtPosMenuOk;
    QPushButton* bbtPosMenuCancel;

    // menu editor
    QFrame* panEachMenu;
    QLineEdit* edt_menu_code;
    QLineEdit* edt_menu_short_name;
    QLineEdit* edt_menu_name;
    QLineEdit* edt_menu_eng_name;
    QLineEdit* edt_menu_gubun_code;
    QPushButton* bbt_menu_gubun_code;
    QLabel* lbl_menu_gubun_name;
    QLineEdit* edt_type_code_1;
    QPushButton* bbt_type_code_1;
    QLabel* lbl_type_name_1;
    QLineEdit* edt_type_code_2;
    QPushButton* bbt_type_code_2;
    QLabel* lbl_type_name_2;
    QLineEdit* edt_type_code_3;
    QPushButton* bbt_type_code_3;
    QLabel* lbl_type_name_3;
    NumberEdit* edt_net_amt;
    NumberEdit* edt_vat_amt;
    NumberEdit* edt_tip_amt;
    NumberEdit* edt_unit_amt;
    QComboBox* cmb_use_yn;
    QComboBox* cmb_ticket_type;
    QLineEdit* edt_tax_calcu_code;
    QPushButton* bbt_tax_calcu_code;
    QLabel* lbl_tax_calcu_name;
    QComboBox* cmb_tax_yn;
    QLineEdit* edt_disp_time_from;
    QLineEdit* edt_disp_time_to;
    QComboBox* cmb_dc_yn;
    QLineEdit* edt_dc_calcu_code;
    QPushButton* bbt_dc_calcu_code;
    QLabel* lbl_dc_calcu_name;
    QComboBox* cmb_open_code_yn;
    QComboBox* cmb_kitchen_prt_yn;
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
    QPushButton* bbtEachMenuNew;
    QPushButton* bbtEachMenuSave;
    QPushButton* bbtEachMenuCancel;

    SqlQuery qryDetailMenu;
    SqlQuery qryEachMenu;
    StoredProc prc_PosMenu;
    StoredProc prc_EachMenu;

    // "3001" .. "3005" in the search outlet field: the hotel F&B outlets.
    bool isHotelFnbOutlet() const;
    // The menu editor's menu as read when it was opened; the fields the editor does not show
    // are saved as read.
    const MenuEntry& editedMenu() const { return m_menu; }

    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    void edtExit(QWidget* sender) override;

    virtual void edt_search_upjang_codeKeyDown(int& key);
    virtual void bbt_help_search_upjang_codeClick(QObject* sender);
    virtual void bbt_help_search_menu_group_noClick(QObject* sender);
    virtual void bbt_help_search_menu_group_no2Click(QObject* sender);
    virtual void rbt_UseClick(QObject* sender);
    virtual void sbtDownClick(QObject* sender);
    virtual void sbtTypeEnterClick(QObject* sender);
    virtual void rgrGridDblClick(int row);
    virtual void sbtListD2SClick(QObject* sender);
    virtual void edt_menu_group_noKeyDown(int& key);
    virtual void bbt_Menu_Group_noClick(QObject* sender);
    virtual void bbtPosMenuOkClick(QObject* sender);
    virtual void bbtPosMenuCancelClick(QObject* sender);

    // the menu editor
    virtual void bbt_NewAddMenuClick(QObject* sender);  // also a double click on the menu list
    virtual void bbtEachMenuNewClick(QObject* sender);
    virtual void bbtEachMenuSaveClick(QObject* sender);
    virtual void bbtEachMenuCancelClick(QObject* sender);
    virtual void bbt_menu_gubun_codeClick(QObject* sender);
    virtual void bbt_type_code_1Click(QObject* sender) = 0;
    virtual void bbt_type_code_2Click(QObject* sender) = 0;
    virtual void bbt_type_code_3Click(QObject* sender);
    virtual void bbt_tax_calcu_codeClick(QObject* sender);
    virtual void bbt_dc_calcu_codeClick(QObject* sender);
    virtual void bbt_ticket_kind_codeClick(QObject* sender);
    virtual void bbt_menu_item1_codeClick(QObject* sender);
    virtual void bbt_menu_item2_codeClick(QObject* sender);
    virtual void cmb_daeso_codeChange();

protected:
    // ---- what each screen supplies
    // The dimension pair of the rows the menu lists show and the editor reads.
    virtual QString menuItem1() const = 0;
    virtual QString menuItem2() const = 0;
    // qryQuery's statement and parameters for the button grid of a group ("" all groups) and a
    // menu-name pattern.
    virtual void setButtonQuery(const QString& group, const QString& namePattern) = 0;
    // The use filter of the menu list a search fills ("" every menu).
    virtual QString searchUseFilter() const = 0;
    // After the search filled the button grid, before the menu list is filled.
    virtual void afterButtonSearch() {}
    // The menu-class column of J0001 the menu-class look-up lists (ITEM5, ITEM6, ITEM7).
    virtual QString menuClassColumn() = 0;
    // Where the focus goes when the menu class was found.
    virtual QWidget* afterMenuClassFound() = 0;
    // Whether a name search on the right also lists the buttons again.
    virtual bool nameSearchListsButtons() const { return false; }
    // The menu name a search lists the buttons by.
    virtual QString searchMenuName() const { return {}; }
    // Whether the outlet found by the help button moves the focus on to the group.
    virtual bool outletHelpMovesOn() const { return true; }
    // Whether the radio buttons list only the rows of the screen's dimension pair (otherwise
    // every price row of a matching name).
    virtual bool radioListByDimensions() const { return true; }

    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

    // The use filter of the radio buttons: "Y", "N" or "" for both.
    QString radioUseFilter() const;
    // The menu list: how it is chosen and ordered.
    enum class MenuList {
        Search,     // name or code anywhere, the search's use filter, by name descending
        Filter,     // name anywhere, the radio filter, unordered
        AfterSave,  // name anywhere, the radio filter, newest code first
    };
    void fillMenuList(MenuList kind);
    // The button grid read again with the search's other conditions: the grid-editing base's
    // load, after any unsaved change of the grid was given up (the user is asked first).
    void listButtons(const QString& group, const QString& namePattern);
    // Asks before changes of the button grid are given up; No ends the handler. The changes go
    // with the search that refills the grid, not before.
    void giveUpButtonChanges();
    // "%" + text + "%" with the text's own wildcards taken literally.
    static QString namePattern(const QString& text);
    // The search's or the left bar's group number as a parameter value (a typed null when empty).
    static QVariant groupParam(const QString& text);
    // A group look-up into the field and its label: the outlet's menu groups, or for a hotel
    // F&B outlet its middle menu types. True when something was chosen.
    bool lookUpGroup(QLineEdit* edit, QLabel* label);
    // A code look-up of the editor (help type on a common-code group) into field and label.
    void lookUpCode(const char* helpType, const char* group, QLineEdit* edit, QLabel* label);
    // Moves the focus to the control, or when it takes none (the editor's locked fields), to
    // the next one that does.
    void focusOrNext(QWidget* control);
    // The group panel shown with its confirm button focused.
    void showGroupPanel();

private:
    void buildSearchPanel();
    void buildBody();
    QWidget* buildLeftPanel(QWidget* parent);
    QWidget* buildRightPanel(QWidget* parent);
    QWidget* buildGroupPanel(QWidget* parent);
    QWidget* buildEditor(QWidget* parent);
    QGroupBox* buildRequiredBox(QWidget* parent);
    QGroupBox* buildBasicBox(QWidget* parent);
    void wireHandlers();
    void lockFixedFields();
    void fillEditorLists();
    void showMenuInEditor(int menuRow);
    MenuEntry menuFromEditor() const;
    static const MenuUpdate& editorUpdate();
    void prepareButtons(const QString& group, const QString& namePattern);
    void enableSearchButton();

    MenuEntry m_menu;
    QString m_buttonGroup;  // the group the button grid was last listed by
};

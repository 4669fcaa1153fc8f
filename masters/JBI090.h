#pragma once
#include "framework/ClientDataSet.h"
#include "framework/ZZI080.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class NumberEdit;

// 유형별 메뉴 관리: the menus of one outlet by their place in its menu-type tree. On the left
// the outlet's large types and the middle types of the current one; on the right the menus of
// the current large and middle type. A price is changed in the grid and saved with 저장(F2);
// a double-click opens the detail panel, where names, types, use and open-code flags and the
// class of the menu are changed, or a new menu of the type is made (신규), and saved at once.
// Both saves go through PR_JBI090_01. 신규(F4) and 삭제(F9) of the base are hidden.
class TfrmJBI090 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmJBI090(QWidget* parent = nullptr);

    // search
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_help_search_upjang_code;
    QLabel* lbl_search_upjang_name;

    // type lists
    DataGrid* rgrFGrid;
    DataGrid* rgrMGrid;
    SqlQuery qryFGrid;
    SqlQuery qryMGrid;
    ClientDataSet cdsFGrid{&qryFGrid};
    ClientDataSet cdsMGrid{&qryMGrid};

    // filter bar over the menu grid
    QLineEdit* edt_MenuName2;
    QGroupBox* GroupBox1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QToolButton* sbtTypeEnter;

    // detail panel
    QFrame* panDetailMenu;
    QLineEdit* edt_menu_code;
    QLineEdit* edt_menu_short_name;
    QLineEdit* edt_menu_name;
    QLineEdit* edt_type_code_1;
    QLabel* lbl_type_code_1_name;
    QPushButton* bbt_help_type_code_1;
    QLineEdit* edt_type_code_2;
    QLabel* lbl_type_code_2_name;
    QPushButton* bbt_help_type_code_2;
    NumberEdit* edt_unit_amt;
    QComboBox* cmb_use_yn;
    QComboBox* cmb_open_code_yn;
    QLineEdit* edt_menu_gubun_code;
    QLabel* lbl_menu_gubun_name;
    QPushButton* bbt_help_menu_gubun_code;
    QPushButton* bbt_Menu_New;
    QPushButton* bbt_Menu_Save;
    QPushButton* bbt_Menu_Cancel;

    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void rgrFGridRowChange(int row);
    virtual void rgrMGridRowChange(int row);
    virtual void rgrGridDblClick();
    virtual void sbtTypeEnterClick(QObject* sender);
    virtual void edt_search_upjang_codeKeyDown(int& key);
    virtual void bbt_help_search_upjang_codeClick(QObject* sender);
    virtual void bbt_help_type_code_1Click(QObject* sender);
    virtual void bbt_help_type_code_2Click(QObject* sender);
    virtual void edt_menu_gubun_codeKeyDown(int& key);
    virtual void bbt_help_menu_gubun_codeClick(QObject* sender);
    virtual void bbt_Menu_NewClick(QObject* sender);
    virtual void bbt_Menu_SaveClick(QObject* sender);
    virtual void bbt_Menu_CancelClick(QObject* sender);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    void buildLayout();
    QWidget* buildFilterBar(QWidget* parent);
    QWidget* buildDetailPanel(QWidget* parent);
    void openTypeList(ClientDataSet& list, const QString& parent);
    void openMiddleList();
    void loadMenus();
    bool giveUpPriceChanges();
    void showTypeRow(DataGrid* grid, const ClientDataSet& list, const QString& code);
    QString namePattern() const;
    QString chosenUseYn() const;
    void pickType(bool large);

    QString m_outlet;      // of the last search
    QString m_largeCode;   // current rows of the type lists ("" when a list is empty)
    QString m_middleCode;
    QString m_useYn;       // the filter the menu grid was last loaded with
    QString m_namePattern;
    bool m_menusLoaded = false;
    QString m_loadedLarge;  // the types whose menus the grid shows
    QString m_loadedMiddle;
};

extern TfrmJBI090* frmJBI090;

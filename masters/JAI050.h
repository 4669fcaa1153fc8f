#pragma once
#include "masters/PosRecordScreen.h"

// POS 메뉴 등록: the menu buttons of each menu group of an outlet's POS screen: the button's
// number within the group, the menu it sells and its place in the group.
class TfrmJAI050 : public PosRecordScreen {
    Q_OBJECT
public:
    explicit TfrmJAI050(QWidget* parent = nullptr);

    // search
    QLineEdit* edt_search_menu_group_no;
    QPushButton* bbt_help_search_menu_group_no;
    QLabel* lbl_search_menu_group_name;
    // entry
    QLineEdit* edt_menu_group_no;
    QPushButton* BitBtn1;
    QLabel* lbl_menu_group_name;
    QLineEdit* edt_menu_no;
    QLineEdit* edt_menu_code;
    QPushButton* bbt_help_menu_code;
    QLabel* lbl_menu_name;
    QLineEdit* edt_display_seq;

    virtual void edt_search_menu_group_noKeyDown(int& key);
    virtual void bbt_help_search_menu_group_noClick(QObject* sender);
    virtual void edt_menu_group_noKeyDown(int& key);
    virtual void BitBtn1Click(QObject* sender);
    virtual void edt_menu_codeKeyDown(int& key);
    virtual void bbt_help_menu_codeClick(QObject* sender);

protected:
    void SetSearchParams() override;
    void ShowRecordInEntry(int row) override;
    void ClearEntryFields() override;
    void CheckEntry() override;
    NamedValues EntryValues() const override;
    NamedValues EntryKeyValues() const override;
    void OutletFound() override;
    void EntryKeyDown(QWidget* field, int& key) override;

private:
    void groupLookUp(QLineEdit* edit, QLabel* label, const QString& outlet, int& key);
};

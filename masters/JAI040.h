#pragma once
#include "masters/PosRecordScreen.h"

// POS 메뉴분류 등록: the menu groups (pages) of an outlet's POS menu screen, each with a number,
// a name and its place in the order of the pages.
class TfrmJAI040 : public PosRecordScreen {
    Q_OBJECT
public:
    explicit TfrmJAI040(QWidget* parent = nullptr);

    QLineEdit* edt_menu_group_no;
    QLineEdit* edt_menu_group_name;
    QLineEdit* edt_display_seq;

protected:
    void SetSearchParams() override;
    void ShowRecordInEntry(int row) override;
    void ClearEntryFields() override;
    void CheckEntry() override;
    NamedValues EntryValues() const override;
    NamedValues EntryKeyValues() const override;
    void OutletFound() override;
    void EntryKeyDown(QWidget* field, int& key) override;
};

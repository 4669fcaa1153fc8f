#pragma once
#include "framework/LookupWindow.h"

// The menus of one outlet: F3, Enter in the search field or the search button list the menus
// whose code or name holds the search text (all of them for an empty text). The window opens
// with the caller's search text in its field. OK, Enter or a double-click on the list chooses
// the current menu into ResultCode and ResultName.
class TfrmJZH031 : public LookupWindow {
    Q_OBJECT
public:
    explicit TfrmJZH031(QWidget* parent = nullptr);

    QLabel* lbl_00;
    QLineEdit* edt_search_help_gubun;

    QString TargetOutlet;
    QString SearchText;
    QString ResultCode;
    QString ResultName;

    void FormCreate() override;
    void bbtOKClick(QObject* sender) override;
    virtual void edt_search_help_gubunKeyPress(int& key);

protected:
    void search() override;
    void searchFieldKeyPress(int& key) override { edt_search_help_gubunKeyPress(key); }
};

// Lets the user pick one of the outlet's menus, starting with the search text; true with the
// menu's code and name when the window ends with OK.
bool PickOutletMenu(QString& searchText, QString& outletCode, QString& code, QString& name);

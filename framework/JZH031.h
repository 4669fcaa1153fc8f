#pragma once
#include "framework/ZZH000.h"
#include "framework/data/RecordSet.h"
#include "framework/data/SqlQuery.h"

class DataGrid;
class QAction;
class QLabel;
class QLineEdit;

// The menus of one outlet: F3, Enter in the search field or the search button list the menus
// whose code or name holds the search text (all of them for an empty text). The window opens
// with the caller's search text in its field. OK, Enter or a double-click on the list chooses
// the current menu into ResultCode and ResultName.
class TfrmJZH031 : public TfrmZZH000 {
    Q_OBJECT
public:
    explicit TfrmJZH031(QWidget* parent = nullptr);

    QFrame* panSearch;
    QLabel* lbl_00;
    QLineEdit* edt_search_help_gubun;
    QPushButton* bbtSearch;
    DataGrid* rgrGrid;
    SqlQuery qryGrid;
    RecordSet cdsGrid;
    QAction* popHotkeySearch;

    QString TargetOutlet;
    QString SearchText;
    QString ResultCode;
    QString ResultName;

    void FormCreate() override;
    void bbtOKClick(QObject* sender) override;
    virtual void bbtSearchClick(QObject* sender);
    virtual void edt_search_help_gubunKeyPress(int& key);
    virtual void rgrGridKeyDown(int& key);
    virtual void rgrGridDblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search();
};

// Lets the user pick one of the outlet's menus, starting with the search text; true with the
// menu's code and name when the window ends with OK.
bool PickOutletMenu(QString& searchText, QString& outletCode, QString& code, QString& name);

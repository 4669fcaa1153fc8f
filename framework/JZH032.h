#pragma once
#include "framework/LookupWindow.h"

// The packages of one package master (of every master while edt_pkg_master is empty): F3,
// Enter in the search field or the search button list those whose number holds the text when it
// is all digits, else those whose name holds it. OK, Enter or a double-click on the list
// chooses the current package into ResultCode and ResultName.
class TfrmJZH032 : public LookupWindow {
    Q_OBJECT
public:
    explicit TfrmJZH032(QWidget* parent = nullptr);

    QLabel* lbl_00;
    QLineEdit* edt_search_pakage;
    QLineEdit* edt_pkg_master;  // the caller's package master; not shown

    QString ResultCode;
    QString ResultName;

    void bbtOKClick(QObject* sender) override;
    virtual void edt_search_pakageKeyPress(int& key);

protected:
    void search() override;
    void searchFieldKeyPress(int& key) override { edt_search_pakageKeyPress(key); }
};

// Lets the user pick a package of the master (any master when it is empty), starting with the
// name as search text; true with the package number and name when the window ends with OK.
bool PickPackage(QString& code, QString& name, const QString& masterNo);

// The name of a package number; empty when there is none or it cannot be read. A blank number
// leaves the name as it is.
void PackageName(const QString& packageNo, QString& name);

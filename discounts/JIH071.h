#pragma once
#include "framework/CodePicker.h"

class QLineEdit;

// The look-up of coupon masters (the "70" numbers of the register) by name, newest first. A
// double click leaves the master's number and name in ResultCode and ResultName and its package
// kind in ResultKind; all stay empty when the window is closed without a choice.
class TfrmJIH071 : public CodePickerScreen {
    Q_OBJECT
public:
    explicit TfrmJIH071(QWidget* parent = nullptr);

    QLineEdit* edt_pkg_master_name;  // "Search"
    QString ResultKind;

    void FormShow() override;
    void bbtSearchClick(QObject* sender) override;
    void rgrGridDblClick() override;

protected:
    // withPackage: the package columns are read and the kind is shown (the free-coupon look-up
    // leaves them empty).
    TfrmJIH071(QWidget* parent, const QString& formName, bool withPackage);
};

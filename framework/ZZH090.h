#pragma once
#include "framework/CodePicker.h"

// The generic look-up dialog: lists what the caller's two-column statement returns (code first,
// then name) and hands back the row the user chooses.
//
//   std::unique_ptr<TfrmZZH090> dialog(createForm<TfrmZZH090>());
//   dialog->SqlText = "SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = :Param1";
//   dialog->Param1Value = "S0002";
//   Modal::exec(dialog.get());
//   if (!dialog->ResultCode.isEmpty()) ...
//
// Shown, it searches: the statement's parameters Param1 and Param2 get their values, each only
// when it is not blank (a blank one stays unbound, that is NULL). Choosing a row, closing and
// cancelling behave as in every code list (CodePickerScreen); its columns are "코드" and "명칭".
// The caller owns the dialog and frees it.
class TfrmZZH090 : public CodePickerScreen {
    Q_OBJECT
public:
    explicit TfrmZZH090(QWidget* parent = nullptr, const QString& formName = QStringLiteral("frmZZH090"));

    QString SqlText;
    QString Param1Value;
    QString Param2Value;

    void FormShow() override;
    void bbtSearchClick(QObject* sender) override;
};

// The long-lived instance created hidden at start-up.
extern TfrmZZH090* frmZZH090;

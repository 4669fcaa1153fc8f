#pragma once
#include "framework/ZZI090.h"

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
// when it is not blank (a blank one stays unbound, that is NULL). A double-click or Enter on a
// row is the choice: ResultCode and ResultName take its first two cells and the dialog closes.
// Closed without a choice, both stay empty. The caller owns the dialog and frees it. Its grid is
// a list: the cells are not edited, and save, new and delete are hidden.
class TfrmZZH090 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmZZH090(QWidget* parent = nullptr, const QString& formName = QStringLiteral("frmZZH090"));

    QString SqlText;
    QString Param1Value;
    QString Param2Value;
    QString ResultCode;
    QString ResultName;

    void FormClose() override;  // hides only: the caller reads the result, then frees the dialog
    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    void GridKeyDown(DataGrid* grid, int& key, Qt::KeyboardModifiers shift) override;
    virtual void rgrGridDblClick();

protected:
    void showEvent(QShowEvent* event) override;
};

// The long-lived instance created hidden at start-up.
extern TfrmZZH090* frmZZH090;

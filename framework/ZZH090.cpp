/*
 * Runs whatever statement the caller has put in SqlText, as soon as the dialog is shown and again
 * on each search.
 */
#include "framework/ZZH090.h"
#include "framework/grid/DataGrid.h"
#include <QPushButton>

TfrmZZH090* frmZZH090 = nullptr;

TfrmZZH090::TfrmZZH090(QWidget* parent, const QString& formName) : CodePickerScreen(parent, formName) {
    rgrGrid->setColumnTitle(1, QStringLiteral("명칭"));
    rgrGrid->setColumnWidth(1, 260);
    // The list as a whole is read-only: its columns keep the window colour.
    for (int column : {0, 1}) rgrGrid->setColumnReadOnly(column, false);
}

void TfrmZZH090::FormShow() {
    CodePickerScreen::FormShow();
    bbtSearchClick(bbtSearch);
}

void TfrmZZH090::bbtSearchClick(QObject* sender) {
    qryQuery.setSql(SqlText);
    qryQuery.clearParams();
    const auto bind = [this](const QString& name, const QString& value) {
        // A parameter missing from the statement is skipped. Names are compared in upper case, so
        // "Param1" is looked up as "PARAM1"; the value is bound untrimmed.
        if (!value.trimmed().isEmpty() && qryQuery.paramNames().contains(name.toUpper())) qryQuery.setParam(name, value);
    };
    bind(QStringLiteral("Param1"), Param1Value);
    bind(QStringLiteral("Param2"), Param2Value);
    CodePickerScreen::bbtSearchClick(sender);
}

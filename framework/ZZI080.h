#pragma once
#include "framework/GridEditScreen.h"

// The grid-editing base: a screen edits a table as a spreadsheet and saves every changed row
// through one procedure (see GridEditScreen). Buttons "Search(F3)", "Save(F2)", "Cancel(F8)",
// "New(F4)", "Delete(F9)", "Close(F12)"; hot keys F3, F2 and F8 only (New and Delete act on
// click). Footer values are written as "#,##0" when the grid has at least four columns, except
// in its last three.
class TfrmZZI080 : public GridEditScreen {
    Q_OBJECT
public:
    explicit TfrmZZI080(QWidget* parent = nullptr, const QString& formName = QStringLiteral("frmZZI080"),
                        Qt::WindowFlags flags = {});
};

// The grid-editing base as a dialog window of its own (445 x 567) with one footer row; cancel
// also empties the grid once more after the base's cancel.
class TfrmZZH080 : public TfrmZZI080 {
    Q_OBJECT
public:
    explicit TfrmZZH080(QWidget* parent = nullptr, const QString& formName = QStringLiteral("frmZZH080"));

    void bbtCancelClick(QObject* sender) override;
};

// The long-lived instances created hidden at start-up.
extern TfrmZZI080* frmZZI080;
extern TfrmZZH080* frmZZH080;

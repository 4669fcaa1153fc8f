#pragma once
#include "framework/CodePicker.h"

class QLineEdit;

// The package masters (the "52" numbers of the register) by name, newest first, edited in
// place: F4 adds a master, F9 removes one, F2 saves the changed rows and searches again; Enter
// moves on in the grid. A double click leaves the master's number, name and package kind in
// ResultCode, ResultName and ResultKind and closes the window; closed any other way, all three
// stay empty.
class TfrmJIH090 : public CodePickerScreen {
    Q_OBJECT
public:
    explicit TfrmJIH090(QWidget* parent = nullptr);

    QLineEdit* edt_search;  // "Search "
    QString ResultKind;

    void FormShow() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void GridKeyDown(DataGrid* grid, int& key, Qt::KeyboardModifiers shift) override;
    void rgrGridDblClick() override;
};

extern TfrmJIH090* frmJIH090;

// Opens the window modally; true with the chosen master (number, name, kind) in the three
// values, which are emptied when the window is left without a choice.
bool PickPackageMaster(QString& number, QString& name, QString& kind);

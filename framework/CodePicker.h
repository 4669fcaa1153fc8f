#pragma once
#include "framework/ZZI090.h"

// A code list on the second grid-editing base, shown as a modal window: the grid has the
// columns "코드" and "코드 명"; save, new and delete are hidden. A window searches with the
// base's load after setting qryQuery (a database error is reported as "조회하지 못했습니다."
// and travels on). A double-click or Enter on a row leaves its code and name in ResultCode and
// ResultName and closes the window; cancel empties the list. The results are empty when the
// window was closed without a choice, and each showing starts afresh in search mode.
//
// Closing only hides the window: whoever created it frees it (a long-lived instance lives on).
class CodePickerScreen : public TfrmZZI090 {
    Q_OBJECT
public:
    CodePickerScreen(QWidget* parent, const QString& formName);

    QString ResultCode;
    QString ResultName;

    // Runs whenever the window is shown: results cleared, list emptied, search mode (after a
    // search, through cancel, so nothing of the last list is carried over).
    virtual void FormShow();
    void FormClose() override;
    void bbtSearchClick(QObject* sender) override;
    void GridKeyDown(DataGrid* grid, int& key, Qt::KeyboardModifiers shift) override;
    virtual void rgrGridDblClick();

protected:
    void showEvent(QShowEvent* event) override;
};

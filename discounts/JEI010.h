#pragma once
#include "discounts/EntryFields.h"
#include "masters/TwoModeEntry.h"

class NumberEdit;
class QLabel;
class QLineEdit;

// 할인정책 등록: the discount policy rows (JC010MS), the percentage and use counts a guest type is
// granted at an outlet in a season and holiday class. The list shows the rows of the outlets in
// use that the user may see; a stored row is changed or deleted one at a time, and new rows are
// collected in the entry grid and saved together (see TwoModeEntry). The four codes of a stored
// row are its key and cannot be changed.
class TfrmJEI010 : public TwoModeEntry {
    Q_OBJECT
public:
    explicit TfrmJEI010(QWidget* parent = nullptr);

    // search
    QLineEdit* edt_search_guest_type;
    QPushButton* bbt_help_search_guest_type;
    QLabel* lbl_search_guest_type_name;
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_help_search_upjang_code;
    QLabel* lbl_search_upjang_name;

    // [ 할인구분 ]
    QLineEdit* edt_guest_type;
    QPushButton* bbt_help_guest_type;
    QLabel* lbl_guest_type_name;
    QLineEdit* edt_upjang_code;
    QPushButton* bbt_help_upjang_code;
    QLabel* lbl_upjang_name;
    QLineEdit* edt_menu_item1;
    QPushButton* bbt_help_menu_item1;
    QLabel* lbl_menu_item1_name;
    QLineEdit* edt_menu_item2;
    QPushButton* bbt_help_menu_item2;
    QLabel* lbl_menu_item2_name;
    // [ 할인정책 ]
    NumberEdit* edt_dc_rate;
    QLineEdit* edt_once_use_qty;
    QLineEdit* edt_daily_use_qty;
    QLineEdit* edt_yearly_use_qty;

protected:
    void SetSearchParams() override;
    void ShowRecordInEntry(int row) override;
    void ClearEntryFields() override;
    void PrepareNewEntry() override;
    QWidget* firstKeyField() const override;
    QWidget* lastEntryField() const override;
    QList<QWidget*> keyFields() const override;
    void CheckEntry() override;
    NamedValues EntryValues() const override;
    NamedValues EntryKeyValues() const override;
    void PutEntryIntoGridRow(int row) override;
    void GridRowIntoEntry(int row) override;
    void CheckGridRow(int row) override;
    NamedValues GridRowValues(int row) const override;
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;
    // Enter on the yearly count of a row taken back writes it into the row and focuses the grid.
    void EntryKeyDown(QWidget* field, int& key) override;
    // A stored row's save turns the counts into whole numbers once the question is answered Yes,
    // before the call: a count that is no number ("-") ends the save with its own error, and
    // nothing is sent.
    void EntryBeforeCall(StoredProc& proc) override;

public:
    // Removing the last entry row puts the focus on the outlet.
    void bbtDeleteClick(QObject* sender) override;

private:
    void buildSearch();
    QWidget* buildEntryPanel();
    void buildGrid();
    void showRow(const DataGrid* grid, int row);

    CodeFields m_codes;
};

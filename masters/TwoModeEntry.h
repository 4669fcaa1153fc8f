#pragma once
#include "framework/ZZI020.h"
#include "framework/data/SqlText.h"
#include "framework/data/StoredProc.h"

class InputSave;
class QComboBox;
class QLineEdit;

// The master-data screens that change stored rows one at a time and also collect new rows
// before saving them together.
//
// 조회(F3) lists the stored rows in rgrGrid (query mode, 조회모드): each row change copies the
// row into the entry panel, 저장(F2) saves the panel with one "U" call of dbxstdProc and 삭제(F9)
// deletes the shown row with one "D" call; after either the screen cancels and searches again.
// 신규(F4) enters new mode (신규모드): the unbound grid rgr_Grid takes the list's place, and every
// finished entry (EntryCompleted, the end of the panel's Enter order) is appended to it.
// 수정(F7) takes the current new row back into the panel, 해제(F7) writes it back; 삭제(F9)
// removes a new row; 저장(F2) saves every new row in one transaction ("U", or "I" where the
// procedure numbers new rows). 취소(F8) drops the new rows and returns to the base's search
// state; the next 조회 shows the list again.
//
// A screen supplies its panel through the hooks below: the search, the copy of a list row and
// of a new row into the panel and back, the checks, the procedure's values and its messages.
// A screen whose panel declares its record key (RecordKey::inEntry) has it kept in query mode: a
// save or delete of the shown row with its key typed over with another stored row's is refused.
class TwoModeEntry : public TfrmZZI020 {
    Q_OBJECT
public:
    enum class EntryMode { Query, New };  // 조회모드, 신규모드

    TwoModeEntry(QWidget* parent, const QString& formName, Qt::WindowFlags flags = {});

    DataGrid* rgr_Grid;      // the new rows, laid over rgrGrid in new mode
    QPushButton* bbtModify;  // "수정(F7)" / "해제(F7)"
    StoredProc dbxstdProc;   // the screen's save procedure (pGUBUN "U" or "D")

    EntryMode entryMode() const { return m_mode; }
    bool isTakingBack() const { return m_takingBack; }
    int takenBackRow() const { return m_takenBackRow; }  // -1 when none

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    void bbtAddClick(QObject* sender) override;
    void bbtDeleteClick(QObject* sender) override;
    virtual void bbtModifyClick(QObject* sender);
    virtual void rgrGridRowChange(int row);
    virtual void rgr_GridRowChange(int row);

    // The end of an entry (Enter on the panel's last field): in query mode the focus moves to
    // 저장; in new mode the entry becomes a new row, or is written back into the row taken back.
    void EntryCompleted();

    // A Y/N combo shows the item beginning with the stored letter; any other value (an empty one
    // too) shows no item, so that a choice is never carried over from the row shown before.
    static void SelectYesNo(QComboBox* combo, const QString& value);

protected:
    // ---- what each screen supplies
    // qryGrid's statement and parameters from the search fields and userId.
    virtual void SetSearchParams() = 0;
    // Row `row` of rgrGrid into the panel.
    virtual void ShowRecordInEntry(int row) = 0;
    // Empties the panel (the search fields stay); what happens to combo boxes is the screen's.
    virtual void ClearEntryFields() = 0;
    // The defaults of a fresh entry in new mode, after the panel was cleared.
    virtual void PrepareNewEntry() {}
    // The first field of an entry, where new mode puts the focus, and the last one, where Enter
    // completes the entry.
    virtual QWidget* firstKeyField() const = 0;
    virtual QWidget* lastEntryField() const { return nullptr; }
    // Fields (with their look-up buttons) that identify a stored row: disabled in query mode,
    // enabled again by 신규.
    virtual QList<QWidget*> keyFields() const { return {}; }
    // Query mode: the panel's required fields (requireEntry), then the values of the "U" call
    // and the key values of the "D" call, by parameter name.
    virtual void CheckEntry() = 0;
    virtual NamedValues EntryValues() const = 0;
    virtual NamedValues EntryKeyValues() const { return {}; }
    // The text shown after a query-mode save.
    virtual QString entrySavedMessage() const;
    // Query mode, once the question is answered Yes, just before the "U" call runs: a screen may
    // set parameters whose conversion can fail only now (a silent abort ends the save unsent).
    virtual void EntryBeforeCall(StoredProc& proc) {}
    // New mode: the panel into a row of rgr_Grid (not the change date and changer, which the
    // layer writes), a row back into the panel, the row's required values (requireRowEntry) and
    // the values of its "U" call.
    virtual void PutEntryIntoGridRow(int row) {}
    virtual void GridRowIntoEntry(int row) {}
    virtual void CheckGridRow(int row) {}
    virtual NamedValues GridRowValues(int row) const { return {}; }
    // The mode of the new rows' calls: "U" (the row's key as entered), or "I" where the
    // procedure gives each new row its key.
    virtual QString NewRowGubun() const { return QStringLiteral("U"); }
    // The calls that save the new rows once every row passed its check: by default one call per
    // row with NewRowGubun and GridRowValues. A screen whose new rows depend on each other (rows
    // of one new menu sharing the code the procedure gives the first) adds its own.
    virtual void AddNewRowCalls(InputSave& save);

    // The columns of rgr_Grid that hold the change date ("YYYY-MM-DD") and the changer's name.
    void setAuditColumns(const QString& dateField, const QString& changerField);

    // A key pressed in an entry or search field; setting key to 0 swallows it. By default Enter
    // moves to the next field, or completes the entry on the last one. Screens handle their own
    // fields and pass the rest on.
    virtual void EntryKeyDown(QWidget* field, int& key);
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

    // ---- helpers of the screens
    void moveToNextField();
    // Enter on an empty required field: "필수 입력 항목입니다." and the handler ends.
    static void refuseEmpty(const QLineEdit* field);
    // Enter on a combo with no item chosen: "필수 선택 항목입니다." and the handler ends.
    static void refuseNoChoice(const QComboBox* combo);
    // A missing value of new row `row`: "N 번째 라인의 " + label + "필수 입력 항목입니다.", that
    // row made current, and the handler ends.
    void requireRowEntry(int row, const QString& value, const QString& label);

private:
    void showNewRows(bool on);
    void showStoredRecord(bool shown);
    void focusFirstKeyField();
    void saveEntry();
    void saveNewRows();
    void removeNewRow();
    void writeEntryIntoRow(int row, bool renewAudit);
    void stampAudit(int row);
    void endTakeBack();

    EntryMode m_mode = EntryMode::Query;
    bool m_takingBack = false;
    int m_takenBackRow = -1;
    QString m_auditDateField;
    QString m_auditChangerField;
};

#pragma once
#include "framework/ZZI020.h"
#include "framework/data/SqlText.h"
#include "framework/data/StoredProc.h"
#include <QHash>
#include <functional>
#include <memory>

class FormRows;
class QLabel;
class QLineEdit;

// The record screens of what a POS terminal offers (menu groups, menu buttons, payment methods):
// the list of stored records, and an entry panel panViewInfo that holds one record.
//
// 조회(F3) lists the records; a row change copies the row into the panel, whose key fields stay
// open: saving with a changed key writes the record of that key. 신규(F4) clears the panel for a
// new record, until a row of the list is picked again. 저장(F2) saves the panel with one call of
// dbxstdProc: "U" for a record shown by the search or picked in the list (created or replaced),
// "I" for a new one (refused when its key is taken meanwhile).
// 삭제(F9) deletes the record of the panel's key with "D". Both end with 취소 and a new search.
//
// A screen builds its panel and list in its constructor and supplies the hooks below.
class PosRecordScreen : public TfrmZZI020 {
    Q_OBJECT
public:
    PosRecordScreen(QWidget* parent, const QString& formName);
    ~PosRecordScreen() override;

    // search outlet, on every screen of the kind
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_help_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    // entry outlet, the first field of the panel
    QFrame* panViewInfo;
    QLineEdit* edt_upjang_code;
    QPushButton* bbt_help_upjang_code;
    QLabel* lbl_upjang_name;

    StoredProc dbxstdProc;

    bool isNewRecord() const { return m_newRecord; }

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtAddClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void bbtDeleteClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void rgrGridRowChange(int row);
    virtual void edt_search_upjang_codeKeyDown(int& key);
    virtual void bbt_help_search_upjang_codeClick(QObject* sender);
    virtual void edt_upjang_codeKeyDown(int& key);
    virtual void bbt_help_upjang_codeClick(QObject* sender);

protected:
    // The outlet window's variant for both outlet fields ("0" unless set).
    void setOutletVariant(const QString& variant) { m_outletVariant = variant; }
    // Where the focus goes when the search outlet is found (조회 unless set).
    void setSearchOutletNext(QWidget* next) { m_searchOutletNext = next; }
    // Whether a new record is saved with "I" (refused when its key is taken) or, like a shown
    // one, with "U" (stored over the record of its key). "I" unless set.
    void setNewRecordsInsertOnly(bool insertOnly) { m_newInsertOnly = insertOnly; }
    // The panel's rows; the screen adds its fields after the outlet.
    FormRows& entryRows() { return *m_rows; }
    // A list column; hidden without a title.
    void addListColumn(const char* field, const char* title, int width, Qt::Alignment alignment = Qt::AlignLeft);

    // ---- what each screen supplies
    // qryGrid's statement and parameters from the search fields and userId.
    virtual void SetSearchParams() = 0;
    // Row `row` of the list into the panel.
    virtual void ShowRecordInEntry(int row) = 0;
    // Empties the panel's fields and name labels (the search fields stay).
    virtual void ClearEntryFields() = 0;
    // The required fields (requireEntry), then the values of the save and of the delete by
    // parameter name, numbers converted (wholeNumber).
    virtual void CheckEntry() = 0;
    virtual NamedValues EntryValues() const = 0;
    virtual NamedValues EntryKeyValues() const = 0;
    // After the entry outlet's look-up found the outlet.
    virtual void OutletFound() {}
    // A key pressed in a field of either panel that is no look-up field; setting key to 0
    // swallows it.
    virtual void EntryKeyDown(QWidget* field, int& key) {}
    // A code field served by the look-up protocol: F1, Enter and the keys that change the code go
    // to its key handler. The outlet fields are registered by the base.
    void addLookupField(QLineEdit* edit, std::function<void(int&)> keyDown);

    // ---- helpers of the screens
    // The field's text as a whole number ("007" gives 7); anything else stops the handler with a
    // message naming the field.
    static int wholeNumber(QLineEdit* field, const QString& caption);
    // A number shown with its leading zeros, as the list shows it.
    static QString zeroFilled(const QString& number, int width);
    // Enter on an empty field: the message, and the handler ends.
    static void refuseEmpty(const QLineEdit* field, const QString& message);
    static bool isEnter(int key);

    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    void outletLookUp(QLineEdit* edit, QLabel* label, int& key, QWidget* next);

    std::unique_ptr<FormRows> m_rows;
    QHash<QLineEdit*, std::function<void(int&)>> m_lookupFields;
    QString m_outletVariant = QStringLiteral("0");
    QWidget* m_searchOutletNext = nullptr;
    bool m_newRecord = false;
    bool m_newInsertOnly = true;
};

// The SQL text of a number column as the lists show it, zero-filled to the width ("007").
QString zeroFilledSql(const QString& column, int width);

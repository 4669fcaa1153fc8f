/*
 * Runs a master-data screen as a small state machine: m_mode decides which grid the buttons act
 * on, and m_takingBack with m_takenBackRow says whether the panel stands for a fresh entry or for
 * a row already collected. In query mode a row change fills the panel from cdsGrid, and saving or
 * deleting sends one procedure call. In new mode EntryCompleted moves the panel into rgr_Grid, and
 * nothing reaches the procedure until saveNewRows has checked the rows. The overridden button
 * handlers run the base handler first and then add their own step.
 */
#include "masters/TwoModeEntry.h"
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Lookup.h"
#include "framework/Messages.h"
#include "framework/RecordKey.h"
#include "framework/ScreenKit.h"
#include "framework/WaitCursor.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include <QComboBox>
#include <QKeyEvent>
#include <QBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

const QString kModifyCaption = QStringLiteral("수정(F7)");
const QString kReleaseCaption = QStringLiteral("해제(F7)");

// The title and the count both sit in column 0, so a grid without columns is left without a
// footer.
void setCountFooter(DataGrid* grid) {
    if (grid->columnCount() == 0) return;
    grid->setFooterRowCount(1);
    grid->setFooterTitle(0, QStringLiteral("건 수:"));
    grid->setFooter(0, 0, FooterKind::Count, QStringLiteral("#,##0"));
}

}  // namespace

// Both grids stay connected in either mode; the row handlers decide for themselves whether a
// signal counts. The lambdas call virtual methods, so a screen's override is reached although the
// connection is made here.
TwoModeEntry::TwoModeEntry(QWidget* parent, const QString& formName, Qt::WindowFlags flags)
    : TfrmZZI020(parent, formName, flags) {
    // The new rows take the list's place in panMain's layout while the list is hidden.
    rgr_Grid = makeListGrid(panMain, QStringLiteral("rgr_Grid"));  // entries are typed into the panel
    rgr_Grid->hide();
    static_cast<QBoxLayout*>(panMain->layout())->addWidget(rgr_Grid, 1);  // the room the list leaves

    bbtModify = makeButton(QStringLiteral("bbtModify"), kModifyCaption, panButtons);
    addBarButton(bbtModify);
    onClickOrHotkey(bbtModify, popHotkey, QStringLiteral("popHotkeyModify"), QStringLiteral("수정"), Qt::Key_F7,
                    [this](QObject* sender) { bbtModifyClick(sender); });

    connect(rgrGrid, &DataGrid::rowChanged, this, [this](int row) { rgrGridRowChange(row); });
    connect(rgr_Grid, &DataGrid::rowChanged, this, [this](int row) { rgr_GridRowChange(row); });
}

// The screen has designed rgrGrid by now; rgr_Grid gets the same columns unless the screen gave
// it its own.
void TwoModeEntry::FormCreate() {
    TfrmZZI020::FormCreate();
    if (rgr_Grid->columnCount() == 0)
        for (int c = 0; c < rgrGrid->columnCount(); ++c) rgr_Grid->addColumn(rgrGrid->column(c));
    // The footers come after the column copy, because setCountFooter skips a grid that has no
    // columns yet.
    setCountFooter(rgrGrid);
    setCountFooter(rgr_Grid);
}

// Either name may stay empty; that column is then neither stamped nor carried over when a row is
// rewritten.
void TwoModeEntry::setAuditColumns(const QString& dateField, const QString& changerField) {
    m_auditDateField = dateField;
    m_auditChangerField = changerField;
}

QString TwoModeEntry::entrySavedMessage() const { return QStringLiteral("자료를 정상적으로 저장했습니다."); }

// ------------------------------------------------------------------ search and query mode

void TwoModeEntry::bbtSearchClick(QObject* sender) {
    TfrmZZI020::bbtSearchClick(sender);
    showStoredRecord(false);
    if (m_mode == EntryMode::New) showNewRows(false);
    // Closed before the parameters are set, so that the open below runs the statement with the new
    // search values.
    cdsGrid.close();
    SetSearchParams();
    try {
        WaitCursor wait;
        cdsGrid.open();
    } catch (const DbError& e) {
        // The message is shown here and the error passed on, so the switch to query mode below is
        // skipped.
        ShowError(QStringLiteral("조회하지 못했습니다.") + e.message());
        throw;
    }
    if (cdsGrid.isEmpty()) {
        ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오."));
        if (!bbtAdd->isHidden() && bbtAdd->isEnabled()) bbtAdd->setFocus(Qt::OtherFocusReason);
    } else {
        rgrGrid->setFocus(Qt::OtherFocusReason);
    }
    ShowMessageText(QStringLiteral(" [ 조회모드 - 코드 수정은 불가능하며, 일반 항목 수정은 가능합니다. ]"));
    m_mode = EntryMode::Query;
    bbtModify->setEnabled(false);
    for (QWidget* field : keyFields()) field->setEnabled(false);
}

void TwoModeEntry::rgrGridRowChange(int row) {
    // In new mode the hidden list may still change rows; without the mode test that would
    // overwrite the entry being typed.
    if (m_mode != EntryMode::Query || row < 0 || row >= cdsGrid.recordCount()) return;
    ShowRecordInEntry(row);
    showStoredRecord(true);
}

// The panel's declared key is that of the stored record it shows, or of none.
void TwoModeEntry::showStoredRecord(bool shown) {
    for (RecordKey* key : RecordKey::of(this)) {
        if (!key->isEntry()) continue;
        if (shown)
            key->showStored();
        else
            key->showNone();
    }
}

void TwoModeEntry::bbtSaveClick(QObject* sender) {
    TfrmZZI020::bbtSaveClick(sender);
    if (m_mode == EntryMode::New)
        saveNewRows();
    else
        saveEntry();
}

void TwoModeEntry::saveEntry() {
    // CheckEntry returns nothing, so it has to end the handler itself when a field is missing;
    // otherwise the save goes on.
    CheckEntry();
    InputSave save(dbxstdProc, InputSave::Modify, this);
    save.setSuccessMessage(entrySavedMessage());
    save.addCall(QStringLiteral("U"), EntryValues());
    // The panel's values were already taken by addCall; this hook is the last chance to change
    // parameters. The call index is ignored because there is only one call.
    save.setCallHooks([this](int, StoredProc& proc) { EntryBeforeCall(proc); }, {});
    save.run();
}

void TwoModeEntry::bbtDeleteClick(QObject* sender) {
    TfrmZZI020::bbtDeleteClick(sender);
    // A new row exists only in rgr_Grid, so removing it needs no procedure call.
    if (m_mode == EntryMode::New) {
        removeNewRow();
        return;
    }
    // With nothing listed the panel's key is empty: the question is asked all the same, and the
    // procedure refuses a key it has no record of.
    InputSave remove(dbxstdProc, InputSave::Delete, this);
    remove.addCall(QStringLiteral("D"), EntryKeyValues());
    remove.run();
}

// ------------------------------------------------------------------ new mode

void TwoModeEntry::bbtAddClick(QObject* sender) {
    TfrmZZI020::bbtAddClick(sender);
    showStoredRecord(false);
    // Taking back ends before the rows are cleared, so a row change raised by the clearing is
    // ignored by rgr_GridRowChange.
    endTakeBack();
    rgr_Grid->clearRows();
    ShowMessageText(QStringLiteral(
        "[ 신규모드 - 입력/수정/삭제가 가능하며, 단일 입력 저장이 아닌 멀티 입력 작업을 지원합니다. ]"));
    showNewRows(true);
    for (QWidget* field : keyFields()) field->setEnabled(true);
    ClearEntryFields();
    // Defaults go in after the clearing, which would otherwise wipe them.
    PrepareNewEntry();
    // There is nothing to save, delete or take back yet; EntryCompleted enables those three
    // buttons with the first row it appends.
    for (QWidget* button : {static_cast<QWidget*>(sbtFirst), static_cast<QWidget*>(sbtPrior),
                            static_cast<QWidget*>(sbtNext), static_cast<QWidget*>(sbtLast),
                            static_cast<QWidget*>(bbtAdd), static_cast<QWidget*>(bbtDelete),
                            static_cast<QWidget*>(bbtSave), static_cast<QWidget*>(bbtModify)})
        button->setEnabled(false);
    focusFirstKeyField();
    m_mode = EntryMode::New;
}

void TwoModeEntry::EntryCompleted() {
    if (m_mode == EntryMode::Query) {
        // Enter only brings the focus to the save button here; the save itself still needs its own
        // key press or click.
        bbtSave->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_takingBack) {
        // The row keeps its change date and changer, and taking back goes on: the panel stays tied
        // to this row until another row is chosen or the release button is pressed.
        writeEntryIntoRow(m_takenBackRow, false);
        return;
    }
    bbtModify->setEnabled(true);
    bbtDelete->setEnabled(true);
    bbtSave->setEnabled(true);
    const int row = rgr_Grid->appendRow();
    PutEntryIntoGridRow(row);
    stampAudit(row);
    // m_takingBack is false here, so this row change does not copy the new row back into the panel
    // that is about to be cleared.
    rgr_Grid->setCurrentRow(row);
    ClearEntryFields();
    PrepareNewEntry();
    focusFirstKeyField();
}

// One button toggles between two states: the first press ties the panel to the current new row,
// the second writes the panel back and returns to fresh entries.
void TwoModeEntry::bbtModifyClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtModify);
    if (rgr_Grid->isEmpty()) {
        bbtModify->setText(kModifyCaption);
        ShowInfo(QStringLiteral("입력된 자료가 없습니다."));
        return;
    }
    if (!m_takingBack) {
        bbtAdd->setEnabled(false);
        bbtDelete->setEnabled(false);
        bbtSave->setEnabled(false);
        m_takingBack = true;
        bbtModify->setText(kReleaseCaption);
        // With no current row (-1) the first row, 0, is taken; the grid is known not to be empty
        // here.
        const int row = qMax(0, rgr_Grid->currentRow());
        rgr_Grid->setCurrentRow(row);
        m_takenBackRow = row;
        // Copied explicitly, since a row that was already current need not raise a row change.
        GridRowIntoEntry(row);
        rgr_Grid->setFocus(Qt::OtherFocusReason);
        return;
    }
    bbtDelete->setEnabled(true);
    bbtSave->setEnabled(true);
    // Must come before endTakeBack, which sets m_takenBackRow to -1; writeEntryIntoRow would then
    // return without writing. Unlike the Enter path, this one stamps a new date and changer.
    writeEntryIntoRow(m_takenBackRow, true);
    endTakeBack();
    ClearEntryFields();
    PrepareNewEntry();
    focusFirstKeyField();
}

// Moving to another row while taking back also moves the target of the write-back, so the panel
// and m_takenBackRow always change together. The panel is replaced without being written into the
// row left behind.
void TwoModeEntry::rgr_GridRowChange(int row) {
    if (!m_takingBack || row < 0 || row >= rgr_Grid->rowCount()) return;
    m_takenBackRow = row;
    GridRowIntoEntry(row);
}

void TwoModeEntry::removeNewRow() {
    const int row = rgr_Grid->currentRow();
    if (row < 0) {
        ShowInfo(QStringLiteral("삭제할 자료를 선택하십시오."));
        return;
    }
    rgr_Grid->removeRow(row);
    // Once the last row is gone the buttons return to their state at the start of new mode, until
    // the next completed entry.
    if (!rgr_Grid->isEmpty()) return;
    bbtAdd->setEnabled(false);
    bbtDelete->setEnabled(false);
    bbtSave->setEnabled(false);
    bbtModify->setEnabled(false);
    focusFirstKeyField();
}

void TwoModeEntry::saveNewRows() {
    const int rows = rgr_Grid->rowCount();
    // Every row is checked before the save is built, so a missing value in the third row stops the
    // save before the first two are sent.
    for (int row = 0; row < rows; ++row) CheckGridRow(row);
    InputSave save(dbxstdProc, InputSave::Save, this);
    AddNewRowCalls(save);
    save.run();
}

// Calls are added in grid order, which is the order the rows were entered in.
void TwoModeEntry::AddNewRowCalls(InputSave& save) {
    for (int row = 0; row < rgr_Grid->rowCount(); ++row) save.addCall(NewRowGubun(), GridRowValues(row));
}

// The row is emptied and written anew from the panel; its change date and changer are renewed
// or kept.
void TwoModeEntry::writeEntryIntoRow(int row, bool renewAudit) {
    if (row < 0 || row >= rgr_Grid->rowCount()) return;
    // Both values are read before the loop below empties the whole row, audit cells included.
    const QVariant date = m_auditDateField.isEmpty() ? QVariant() : rgr_Grid->cellValue(row, m_auditDateField);
    const QVariant changer = m_auditChangerField.isEmpty() ? QVariant() : rgr_Grid->cellValue(row, m_auditChangerField);
    // Emptied first so that a column the panel leaves unset does not keep the value of the former
    // entry.
    for (int c = 0; c < rgr_Grid->columnCount(); ++c) rgr_Grid->setCell(row, c, QVariant());
    PutEntryIntoGridRow(row);
    if (renewAudit) {
        stampAudit(row);
        return;
    }
    if (!m_auditDateField.isEmpty()) rgr_Grid->setCell(row, m_auditDateField, date);
    if (!m_auditChangerField.isEmpty()) rgr_Grid->setCell(row, m_auditChangerField, changer);
}

void TwoModeEntry::stampAudit(int row) {
    if (!m_auditDateField.isEmpty())
        rgr_Grid->setCell(row, m_auditDateField, Clock::now().date().toString(QStringLiteral("yyyy-MM-dd")));
    if (!m_auditChangerField.isEmpty()) rgr_Grid->setCell(row, m_auditChangerField, userName);
}

// May be called when nothing is taken back; the flag, the row and the button caption are reset
// together so that they cannot disagree.
void TwoModeEntry::endTakeBack() {
    m_takingBack = false;
    m_takenBackRow = -1;
    bbtModify->setText(kModifyCaption);
}

// ------------------------------------------------------------------ cancel

// The mode stays as it is: the next search puts the list back in place of the new rows.
void TwoModeEntry::bbtCancelClick(QObject* sender) {
    TfrmZZI020::bbtCancelClick(sender);
    showStoredRecord(false);
    if (m_mode == EntryMode::New) rgr_Grid->clearRows();
    endTakeBack();
    // Cleared last, so whatever a row change during clearRows may have copied into the panel is
    // emptied too.
    ClearEntryFields();
}

// ------------------------------------------------------------------ shared parts

void TwoModeEntry::showNewRows(bool on) {
    if (on) OverlayGrid(rgr_Grid, rgrGrid);
    rgrGrid->setVisible(!on);
    rgr_Grid->setVisible(on);
}

void TwoModeEntry::focusFirstKeyField() {
    if (QWidget* field = firstKeyField()) field->setFocus(Qt::OtherFocusReason);
}

// The comparison is exact, so "y" or "Yes" selects nothing. For "Y" the first item starting with
// that letter wins, and index -1 leaves the combo without a choice.
void TwoModeEntry::SelectYesNo(QComboBox* combo, const QString& value) {
    int index = -1;
    if (value == u"Y" || value == u"N")
        for (int i = 0; i < combo->count() && index < 0; ++i)
            if (combo->itemText(i).startsWith(value)) index = i;
    combo->setCurrentIndex(index);
}

void TwoModeEntry::EntryKeyDown(QWidget* field, int& key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    key = 0;
    // A screen that keeps the default lastEntryField (null) never matches here, so Enter just
    // moves on.
    if (field == lastEntryField())
        EntryCompleted();
    else
        moveToNextField();
}

bool TwoModeEntry::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    int key = event->key();
    EntryKeyDown(field, key);
    return key == 0;
}

// Follows Qt's tab order, so the tab order of the widgets decides where Enter leads.
void TwoModeEntry::moveToNextField() { focusNextPrevChild(true); }

void TwoModeEntry::refuseEmpty(const QLineEdit* field) {
    // Text made only of blanks counts as empty.
    if (!field->text().trimmed().isEmpty()) return;
    ShowInfo(QStringLiteral("필수 입력 항목입니다."));
    silentAbort();
}

void TwoModeEntry::refuseNoChoice(const QComboBox* combo) {
    if (combo->currentIndex() >= 0) return;
    ShowInfo(QStringLiteral("필수 선택 항목입니다."));
    silentAbort();
}

void TwoModeEntry::requireRowEntry(int row, const QString& value, const QString& label) {
    requireEntry(value, label, [this, row] {
        rgr_Grid->setCurrentRow(row);
        rgr_Grid->setFocus(Qt::OtherFocusReason);
    }, row + 1);
}

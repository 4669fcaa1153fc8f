/*
 * Carries the list-and-panel cycle that the derived record screens share, leaving statement,
 * fields and values to their hooks. A search fills cdsGrid, a row change hands the row to
 * ShowRecordInEntry, and save or delete collects the panel's values and passes them to dbxstdProc
 * through InputSave. The flag m_newRecord links the handlers: add sets it, while search, a picked
 * row and cancel clear it, and save reads it to choose the call. Keys reach look-up fields through
 * the handlers kept in m_lookupFields, and both outlet fields end in outletLookUp. The button
 * handlers run the base handler before their own steps.
 */
#include "masters/PosRecordScreen.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/WaitCursor.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int kCaptionWidth = 90;

}  // namespace

PosRecordScreen::PosRecordScreen(QWidget* parent, const QString& formName) : TfrmZZI020(parent, formName) {
    addSearchLookup(panSearch, QStringLiteral("영  업  장"), QStringLiteral("edt_search_upjang_code"), 4,
                    QStringLiteral("bbt_help_search_upjang_code"), QStringLiteral("lbl_search_upjang_name"), true)
        .assignTo(edt_search_upjang_code, bbt_help_search_upjang_code, lbl_search_upjang_name);

    panViewInfo = new QFrame(panMain);
    panViewInfo->setObjectName(QStringLiteral("panViewInfo"));
    panViewInfo->setFrameShape(QFrame::StyledPanel);
    m_rows = std::make_unique<FormRows>(panViewInfo, kCaptionWidth);
    m_rows->code(QStringLiteral("* 영업장 코드"), QStringLiteral("edt_upjang_code"), 4,
                 QStringLiteral("bbt_help_upjang_code"), QStringLiteral("lbl_upjang_name"), true, kNameLabelWidth)
        .assignTo(edt_upjang_code, bbt_help_upjang_code, lbl_upjang_name);
    // The cast is unchecked, so the base has to give panMain a box layout. Index 0 puts the panel
    // ahead of what the base already placed there.
    static_cast<QBoxLayout*>(panMain->layout())->insertWidget(0, panViewInfo);

    // The lambdas call virtual handlers when a key arrives, so an override in a derived screen is
    // the one that runs.
    addLookupField(edt_search_upjang_code, [this](int& key) { edt_search_upjang_codeKeyDown(key); });
    addLookupField(edt_upjang_code, [this](int& key) { edt_upjang_codeKeyDown(key); });
    connect(rgrGrid, &DataGrid::rowChanged, this, [this](int row) { rgrGridRowChange(row); });
    onClick(bbt_help_search_upjang_code, [this] { bbt_help_search_upjang_codeClick(bbt_help_search_upjang_code); });
    onClick(bbt_help_upjang_code, [this] { bbt_help_upjang_codeClick(bbt_help_upjang_code); });
}

// Defined here because the header only declares FormRows, and unique_ptr needs the complete type
// to delete it.
PosRecordScreen::~PosRecordScreen() = default;

void PosRecordScreen::addListColumn(const char* field, const char* title, int width, Qt::Alignment alignment) {
    GridColumn column(QLatin1String(field), title ? QString::fromUtf8(title) : QString(), width);
    column.align(alignment);
    // Only a null title hides the column; an empty string still gives a visible column without a
    // heading.
    if (!title) column.hide();
    rgrGrid->addColumn(column);
}

void PosRecordScreen::FormCreate() {
    TfrmZZI020::FormCreate();
    // This waits until FormCreate because a derived screen adds its rows in its own constructor,
    // which runs after the one above.
    m_rows->stretch();
    rgrGrid->setFooterRowCount(1);
    rgrGrid->setFooterTitle(0, QStringLiteral("건 수:"));
    rgrGrid->setFooter(0, 0, FooterKind::Count, QStringLiteral("#,##0"));
}

// ============================================================== search

void PosRecordScreen::bbtSearchClick(QObject* sender) {
    TfrmZZI020::bbtSearchClick(sender);
    m_newRecord = false;
    // The old result is closed before SetSearchParams replaces the statement and its parameters.
    cdsGrid.close();
    SetSearchParams();
    try {
        // The guard lives only in the try block, so it is already destroyed when the catch block
        // shows its message.
        WaitCursor wait;
        cdsGrid.open();
    } catch (const DbError& e) {
        ShowError(QStringLiteral("조회하지 못했습니다.") + e.message());
        // Rethrown so that the caller learns of the failure and the lines below do not treat a
        // failed search as an empty one.
        throw;
    }
    if (cdsGrid.isEmpty()) {
        ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오."));
        bbtAdd->setFocus(Qt::OtherFocusReason);
    } else {
        rgrGrid->setFocus(Qt::OtherFocusReason);
    }
    ShowMessageText(QStringLiteral(" [ 조회모드 - 코드 수정은 불가능하며, 일반 항목 수정은 가능합니다. ]"));
}

// Also after 신규: the row picked is then the record of the panel, saved with "U" like any row
// shown, and the one 삭제 removes.
void PosRecordScreen::rgrGridRowChange(int row) {
    // A row of -1, or one past the records now loaded, leaves both the panel and the new-record
    // mode as they are.
    if (row < 0 || row >= cdsGrid.recordCount()) return;
    m_newRecord = false;
    ShowRecordInEntry(row);
}

// ============================================================== new, save, delete, cancel

void PosRecordScreen::bbtAddClick(QObject* sender) {
    TfrmZZI020::bbtAddClick(sender);
    ShowMessageText(QStringLiteral("[ 신규모드 - 입력/수정/삭제가 가능하며, 멀티 입력 작업을 지원하지 않습니다. ]"));
    m_newRecord = true;
    ClearEntryFields();
    // A row change would overwrite the panel and end the new-record mode, so the buttons that step
    // through rows are turned off while a new record is typed.
    for (QToolButton* button : {sbtFirst, sbtPrior, sbtNext, sbtLast}) button->setEnabled(false);
    edt_upjang_code->setFocus(Qt::OtherFocusReason);
}

// A new record whose key is a proposed number is saved with "I", so that a number another
// workstation took since it was proposed is refused instead of overwritten.
void PosRecordScreen::bbtSaveClick(QObject* sender) {
    TfrmZZI020::bbtSaveClick(sender);
    CheckEntry();
    // The values are gathered before InputSave is set up, because a failing check or number
    // conversion ends the handler here with nothing queued.
    const NamedValues values = EntryValues();
    InputSave save(dbxstdProc, InputSave::Save, this);
    save.addCall(m_newRecord && m_newInsertOnly ? QStringLiteral("I") : QStringLiteral("U"), values);
    save.run();
}

void PosRecordScreen::bbtDeleteClick(QObject* sender) {
    TfrmZZI020::bbtDeleteClick(sender);
    // CheckEntry is not run, so a delete does not depend on the required fields that a save
    // checks.
    const NamedValues key = EntryKeyValues();
    InputSave remove(dbxstdProc, InputSave::Delete, this);
    remove.addCall(QStringLiteral("D"), key);
    remove.run();
}

void PosRecordScreen::bbtCancelClick(QObject* sender) {
    TfrmZZI020::bbtCancelClick(sender);
    m_newRecord = false;
    ClearEntryFields();
}

// ============================================================== helpers

int PosRecordScreen::wholeNumber(QLineEdit* field, const QString& caption) {
    const QString text = field->text().trimmed();
    bool ok = false;
    const int number = text.toInt(&ok);
    // " 12 " gives 12, while an empty text, "-3" and "3000000000", which does not fit an int, all
    // go on to the message. silentAbort does not return, so the caller gets no substitute number.
    if (ok && number >= 0) return number;
    ShowInfo(QStringLiteral("[%1] 는 숫자로 입력하십시오.").arg(caption) +
             (text.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(text)));
    field->setFocus(Qt::OtherFocusReason);
    silentAbort();
}

QString PosRecordScreen::zeroFilled(const QString& number, int width) {
    // "7" at width 3 becomes "007", and a longer text is kept whole. An empty text stays empty so
    // that a missing number does not turn into "000".
    return number.isEmpty() ? number : number.rightJustified(width, QLatin1Char('0'));
}

QString zeroFilledSql(const QString& column, int width) {
    const QString text = QStringLiteral("CAST(%1 AS VARCHAR(10))").arg(column);
    QString sql = QStringLiteral("CASE LENGTH(%1)").arg(text);
    // For width 3 this adds WHEN 1 with '00' and WHEN 2 with '0'; longer numbers take the ELSE
    // branch unchanged. The width must be at least 2, as CASE needs one WHEN.
    for (int length = 1; length < width; ++length)
        sql += QStringLiteral(" WHEN %1 THEN '%2' || %3").arg(length).arg(QString(width - length, QLatin1Char('0')), text);
    return sql + QStringLiteral(" ELSE %1 END").arg(text);
}

void PosRecordScreen::refuseEmpty(const QLineEdit* field, const QString& message) {
    if (!field->text().trimmed().isEmpty()) return;
    ShowInfo(message);
    silentAbort();
}

bool PosRecordScreen::isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// ============================================================== keys and look-ups

void PosRecordScreen::addLookupField(QLineEdit* edit, std::function<void(int&)> keyDown) {
    m_lookupFields.insert(edit, std::move(keyDown));
}

bool PosRecordScreen::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    // The cast pointer serves only as a hash key and is never dereferenced, so a widget that is no
    // line edit simply finds no entry.
    const auto lookup = m_lookupFields.constFind(static_cast<QLineEdit*>(field));
    if (lookup != m_lookupFields.constEnd()) {
        if (!isHelpKeyPress(event)) return false;
        int key = event->key();
        lookup.value()(key);
        // The test uses the event's key because the handler may have changed its own copy. F1 and
        // Enter are swallowed; other keys return false so that the field still receives the typed
        // character.
        return event->key() == Qt::Key_F1 || isEnter(event->key());
    }
    int key = event->key();
    EntryKeyDown(field, key);
    return key == 0;
}

void PosRecordScreen::outletLookUp(QLineEdit* edit, QLabel* label, int& key, QWidget* next) {
    QString result;
    OpenOutletHelp(key, QStringLiteral("99"), m_outletVariant, result, edit->text(), QStringLiteral("UPJANG_CODE"),
                   QStringLiteral("JA010MS"), QStringLiteral("UPJANG_NAME"), label->text());
    // The result goes into the label first, since ApplyHelpResult is given the label and not the
    // result string.
    label->setText(result);
    ApplyHelpResult(edit, label);
    if (next) FocusEditIfFound(next);
}

void PosRecordScreen::edt_search_upjang_codeKeyDown(int& key) {
    outletLookUp(edt_search_upjang_code, lbl_search_upjang_name, key,
                 m_searchOutletNext ? m_searchOutletNext : static_cast<QWidget*>(bbtSearch));
}

void PosRecordScreen::bbt_help_search_upjang_codeClick(QObject*) {
    // A click is passed on as F1, so the button and the key share one path.
    helpKey = kHelpKeyF1;
    edt_search_upjang_codeKeyDown(helpKey);
}

void PosRecordScreen::edt_upjang_codeKeyDown(int& key) {
    outletLookUp(edt_upjang_code, lbl_upjang_name, key, nullptr);
    // helpFound is left by the look-up just made, so it must be read before another look-up can
    // change it.
    if (helpFound) OutletFound();
}

void PosRecordScreen::bbt_help_upjang_codeClick(QObject*) {
    helpKey = kHelpKeyF1;
    edt_upjang_codeKeyDown(helpKey);
}

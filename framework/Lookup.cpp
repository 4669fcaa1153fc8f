/*
 * Turns a key pressed in a code edit into a direct database check or a look-up window, and brings
 * the outcome back into the screen's controls. The openers and the windows exchange data through
 * the shared help variables, so a look-up must be finished and applied before the next one starts.
 * The order is fixed: the opener gives the name, the caller writes it into the label, an Apply
 * function copies and clears the result slots and sets helpFound, and the focus functions read
 * helpFound last.
 */
#include "framework/Lookup.h"
#include "framework/HelpTypes.h"
#include "framework/JZH001.h"
#include "framework/JZH002.h"
#include "framework/JZH003.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/data/Database.h"
#include "framework/data/SqlQuery.h"
#include <QSqlQuery>
#include <QSqlRecord>
#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// Empty until a factory is registered; OpenMenuTypeHelp tests it before the call and otherwise
// creates the tree.
MenuTypeWindowFactory g_menuTypeWindow;

const QString kOpenWindow = QStringLiteral("0");
const QString kCheckCode = QStringLiteral("1");

// Every opener leaves helpSearchText empty, also when a look-up fails.
struct SearchTextCleared {
    // As a destructor this runs on each way out of runHelp, an early return or an exception alike.
    ~SearchTextCleared() { helpSearchText.clear(); }
};

// Passed to runHelp as function pointers, so a typed code that is found directly never creates a
// window.
QDialog* outletWindow() { return createForm<TfrmJZH001>(); }
QDialog* codeWindow() { return createForm<TfrmJZH002>(); }

// The direct check of a typed code: the name column of the first row, empty when none.
QString directName(const QString& statement, const LookupIdentifiers& ids, const QString& code, const QString& group) {
    // Without a statement there is no direct check; the empty name makes runHelp open the window.
    if (statement.isEmpty()) return {};
    const LookupStatement made = lookupStatement(statement, ids);
    helpSql = made.sql;
    QSqlQuery query = Database::require().run(made.sql, lookupValues(made.params, {{}, code, group, {}}));
    if (!query.next()) return {};
    // A row whose name comes back empty counts as not found, since runHelp tests only the name.
    return valueText(query.value(query.record().indexOf(ids.nameColumn.trimmed())));
}

// The window of the call, with the look-up's previous name as the result when it closes.
void openWithPreviousName(QDialog* (*makeWindow)(), QString& result, const QString& prevName) {
    // helpPrevName works both ways: it holds the old name while the window is open, and whatever
    // it holds afterwards is the result.
    helpPrevName = prevName;
    Modal::execAndFree(makeWindow());
    result = helpPrevName;
    helpPrevName.clear();
}

// How a look-up checks a typed code.
struct DirectCheck {
    QString statement;
    LookupIdentifiers ids;
    QString group;
};

// The course of the outlet and code look-ups. F1, or Enter on an empty code, opens the window;
// the result is then the previous name. Enter on a typed code checks it directly; when nothing
// matches, the window opens with the code as its search text, and the result is the previous
// name when prevNameIfNotFound, else empty. directCheck reads the help type or variant just set,
// refusing an unknown one.
void runHelp(QDialog* (*makeWindow)(), int& key, const QString& helpTypeText, const QString& variantText,
             QString& result, const QString& code, const QString& prevName, bool prevNameIfNotFound,
             const std::function<DirectCheck()>& directCheck) {
    const SearchTextCleared cleared;
    HelpTrigger(key, result);
    // For other keys HelpTrigger leaves result alone, so the caller must pass it in empty; that
    // empty text then clears the label.
    if (result != kOpenWindow && result != kCheckCode) return;
    // Both must be set before directCheck runs, because the callbacks read them. A text that is no
    // number gives 0.
    helpType = helpTypeText.toInt();
    helpVariant = variantText.toInt();
    const DirectCheck check = directCheck();

    if (result == kOpenWindow || code.isEmpty()) {
        // Enter on an empty code drops any old search text so that the window starts unfiltered;
        // F1 keeps what helpSearchText holds.
        if (result == kCheckCode) helpSearchText.clear();
        openWithPreviousName(makeWindow, result, prevName);
        return;
    }
    // result still holds the trigger "1"; emptied here, it cannot reach the label as a name if the
    // check throws.
    result.clear();
    result = directName(check.statement, check.ids, code, check.group);
    if (!result.isEmpty()) return;
    helpSearchText = code;
    if (prevNameIfNotFound)
        openWithPreviousName(makeWindow, result, prevName);
    else
        Modal::execAndFree(makeWindow());
}

// A null control counts as not filled.
bool isFilled(const QWidget* control) { return control && !controlText(control).isEmpty(); }

QString nextPosNumber(const QString& pos) {
    bool ok = false;
    const int n = pos.trimmed().toInt(&ok);
    // Padded to two digits: "01" gives "02", "9" gives "10" and "99" gives "100". A text that is
    // no number comes back unchanged.
    return ok ? QStringLiteral("%1").arg(n + 1, 2, 10, QLatin1Char('0')) : pos;
}

}  // namespace

void HelpTrigger(int key, QString& trigger) {
    // Qt numbers its F1 and Enter keys from 0x01000000 up, so they never equal 112 or 13 and both
    // forms are tested.
    if (key == kHelpKeyF1 || key == Qt::Key_F1)
        trigger = kOpenWindow;
    else if (key == kHelpKeyEnter || key == Qt::Key_Return || key == Qt::Key_Enter)
        trigger = kCheckCode;
}

// Every key pressed in a code edit goes through the look-up (F1 and Enter look up, any other key
// clears the name); Tab moves the focus before the edit sees it.
bool isHelpKey(int key) { return key != Qt::Key_Tab && key != Qt::Key_Backtab; }

bool isHelpKeyPress(const QKeyEvent* event) { return isHelpKey(event->key()); }

void OpenOutletHelp(int& key, const QString& helpTypeText, const QString& variantText, QString& result,
                    const QString& code, const QString& codeField, const QString& table, const QString& nameField,
                    const QString& prevName) {
    // helpVariant is read inside the callback, after runHelp has set it; read earlier, it would be
    // the variant of the look-up before.
    runHelp(outletWindow, key, helpTypeText, variantText, result, code, prevName, false, [&] {
        return DirectCheck{requireOutletHelpVariant(helpVariant).directSql, {table, codeField, nameField, {}}, {}};
    });
}

// Not found, the window starts with the typed code; without a choice the label keeps its name.
void OpenCodeHelp(int& key, const QString& helpTypeText, const QString& variantText, QString& result,
                  const QString& code, const QString& codeGroup, const QString& table, const QString& nameField,
                  const QString& prevName) {
    // codeGroup goes in twice, as the column identifier and as the group value, because the help
    // type decides which of the two it is.
    runHelp(codeWindow, key, helpTypeText, variantText, result, code, prevName, true, [&] {
        return DirectCheck{requireCodeHelpType(helpType).directSql, {table, codeGroup, nameField, helpItemColumn},
                           codeGroup};
    });
}

void setMenuTypeWindowFactory(MenuTypeWindowFactory factory) { g_menuTypeWindow = std::move(factory); }

namespace {

bool outletHasMenuTypes(const QString& outletCode, const QString& table, const QString& codeField,
                        const QString& nameField) {
    // Table and column names cannot be bound, so they are put into the text; the outlet code is
    // bound.
    helpSql = withIdentifiers(QStringLiteral("SELECT {G}, {N} FROM {T} WHERE UPJANG_CODE = :UPJANG_CODE"),
                              {table, codeField, nameField, {}});
    SqlQuery query;
    query.setSql(helpSql);
    query.setParam(QStringLiteral("UPJANG_CODE"), outletCode);
    query.open();
    return !query.isEmpty();
}

// The six parts of a menu-type result: their trimmed texts joined, and their lengths.
void joinParts(const QStringList& parts, QString& result) {
    // The parts "01", "002 " and "" give "01002" with lengths 2, 3 and 0. Lengths are taken after
    // trimming, or the later cut would shift.
    helpPartLengths.clear();
    result.clear();
    for (const QString& part : parts) {
        const QString trimmed = part.trimmed();
        helpPartLengths.append(int(trimmed.size()));
        result += trimmed;
    }
}

// The order must match the controls in ApplyHelpResultParts. helpSearchText, which took the outlet
// to the window, is read back here as the fourth part, the large name.
QStringList chosenMenuType() {
    return {helpResultCode, helpResultName, helpResultExtra, helpSearchText, helpResultPart5, helpResultPart6};
}

}  // namespace

void OpenMenuTypeHelp(int& key, const QString& largeCode, const QString& middleCode, QString& result,
                      const QString& outletCode, const QString& table, const QString& nameField, const QString& codeField,
                      const QString& smallName, const QString& middleName, const QString& largeName,
                      const QString& smallCode) {
    HelpTrigger(key, result);
    // The parameters list the names from small to large; here they are put into the order of the
    // parts, codes first, each from large to small.
    const QStringList shown = {largeCode, middleCode, smallCode, largeName, middleName, smallName};
    if (result == kOpenWindow || result == kCheckCode) {
        helpPrevName = shown.first();
        helpPrevParts = shown.mid(1);
        // Reset for each look-up, because ApplyHelpResultParts takes a leftover true as found.
        helpNoTypesAccepted = false;
        if (outletCode.isEmpty()) {
            ShowInfo(QStringLiteral("영업장 정보가 있어야 조회가 가능합니다."));
            joinParts(shown, result);  // the six controls keep what they show
        } else if (!outletHasMenuTypes(outletCode, table, codeField, nameField)) {
            helpNoTypesAccepted = AskYesNo(QStringLiteral("메뉴 유형에 등록된 유형이 없습니다. 계속 진행하시겠습니까?"));
            // Either answer empties the six parts; a yes only lets ApplyHelpResultParts report
            // found all the same.
            joinParts(QStringList(6), result);
        } else {
            helpSearchText = outletCode;
            Modal::execAndFree(g_menuTypeWindow ? g_menuTypeWindow() : createMenuTypeWindow());
            // Without a choice the previous parts are joined again, so the controls get back what
            // they showed.
            joinParts(helpTreeChosen ? chosenMenuType() : QStringList{helpPrevName} + helpPrevParts, result);
        }
    }
    // Cleared only now, after joinParts has read them. helpPartLengths and helpNoTypesAccepted
    // stay set for ApplyHelpResultParts.
    for (QString* slot : {&helpResultCode, &helpResultName, &helpResultExtra, &helpSearchText, &helpResultPart5,
                          &helpResultPart6, &helpPrevName})
        slot->clear();
    helpPrevParts.clear();
}

void ApplyHelpResult(QWidget* codeEdit, QWidget* nameLabel) {
    // Both slots must be filled, so a code never arrives without its name.
    if (!helpResultCode.isEmpty() && !helpResultName.isEmpty()) {
        setControlText(codeEdit, helpResultCode);
        setControlText(nameLabel, helpResultName);
    }
    // Judged by the controls and not the slots: after a direct check the slots may be empty, yet
    // code and name are in place.
    helpFound = isFilled(codeEdit) && isFilled(nameLabel);
    helpResultCode.clear();
    helpResultName.clear();
}

void ApplyHelpResultToEdit(QWidget* codeEdit) {
    const bool cameBack = !helpResultCode.isEmpty();
    if (cameBack) setControlText(codeEdit, helpResultCode);
    helpFound = cameBack || isFilled(codeEdit);
    helpResultCode.clear();
    helpResultName.clear();
}

void ApplyHelpResultWithCounter(QWidget* outletEdit, QWidget* nameLabel, QWidget* posEdit) {
    if (helpResultCode.isEmpty() || helpResultName.isEmpty()) {
        helpFound = false;
    } else {
        setControlText(outletEdit, helpResultCode);
        setControlText(nameLabel, helpResultName);
        // An extra of "07" gives "08" with helpNextSeq and "07" without it.
        if (helpResultExtra.isEmpty())
            setControlText(posEdit, QStringLiteral("1"));
        else
            setControlText(posEdit, helpNextSeq ? nextPosNumber(helpResultExtra) : helpResultExtra);
        helpFound = true;
    }
    helpResultCode.clear();
    helpResultName.clear();
    helpResultExtra.clear();
    // Sets helpFound again when nothing was chosen but all three controls are already filled, as
    // after a direct check.
    if (isFilled(outletEdit) && isFilled(nameLabel) && isFilled(posEdit)) helpFound = true;
}

void ApplyHelpResultParts(const QString& joined, QWidget* largeCode, QWidget* middleCode, QWidget* smallCode,
                          QWidget* largeName, QWidget* middleName, QWidget* smallName) {
    const QList<QWidget*> controls = {largeCode, middleCode, smallCode, largeName, middleName, smallName};
    qsizetype start = 0;
    for (int i = 0; i < controls.size(); ++i) {
        const int length = helpPartLengths.value(i, 0);
        // With "01002" and lengths 2, 3, 0 the cuts are "01", "002" and an empty text. A missing
        // length counts as 0 and empties its control.
        setControlText(controls[i], joined.mid(start, length));
        start += length;
    }
    // An accepted outlet without menu types counts as found even with all controls empty.
    helpFound = isFilled(largeCode) || isFilled(middleCode) || isFilled(largeName) || isFilled(middleName) ||
                isFilled(smallName) || helpNoTypesAccepted;
}

namespace {
void focusIfFound(QWidget* control) {
    // Reads the helpFound of the last look-up, so call this after the Apply function.
    if (helpFound && control) control->setFocus(Qt::OtherFocusReason);
}
}  // namespace

void FocusEditIfFound(QWidget* edit) { focusIfFound(edit); }
void FocusWEditIfFound(QWidget* edit) { focusIfFound(edit); }
void FocusNumEditIfFound(QWidget* edit) { focusIfFound(edit); }
void FocusMaskEditIfFound(QWidget* edit) { focusIfFound(edit); }

void FocusComboIfFound(QComboBox* combo) {
    if (combo && combo->isEnabled()) focusIfFound(combo);
}

namespace {
void openOutletHelpInto(int& key, const QString& variantText, QWidget* codeEdit, QWidget* nameLabel) {
    QString result;
    OpenOutletHelp(key, QStringLiteral("99"), variantText, result, controlText(codeEdit), QStringLiteral("UPJANG_CODE"),
                   QStringLiteral("JA010MS"), QStringLiteral("UPJANG_NAME"), controlText(nameLabel));
    // The label must have its name before the Apply function runs, since that decides helpFound
    // from the label's text.
    setControlText(nameLabel, result);
}
}  // namespace

void LookUpOutlet(int& key, const QString& variantText, QWidget* codeEdit, QWidget* nameLabel) {
    openOutletHelpInto(key, variantText, codeEdit, nameLabel);
    ApplyHelpResult(codeEdit, nameLabel);
}

void LookUpOutletWithCounter(int& key, const QString& variantText, QWidget* codeEdit, QWidget* nameLabel,
                             QWidget* posEdit) {
    openOutletHelpInto(key, variantText, codeEdit, nameLabel);
    ApplyHelpResultWithCounter(codeEdit, nameLabel, posEdit);
}

void LookUpCode(int& key, const QString& helpTypeText, const QString& codeGroup, const QString& table,
                const QString& nameField, QWidget* codeEdit, QWidget* nameLabel) {
    QString result;
    OpenCodeHelp(key, helpTypeText, QStringLiteral("99"), result, controlText(codeEdit), codeGroup, table, nameField,
                 controlText(nameLabel));
    // An empty result clears the label here; ApplyHelpResult then fills it again if the window
    // left a choice.
    setControlText(nameLabel, result);
    ApplyHelpResult(codeEdit, nameLabel);
}

void OverlayGrid(QWidget* grid, const QWidget* databaseGrid) {
    // Geometry is relative to the parent widget, so the grids cover each other only under a common
    // parent.
    if (grid && databaseGrid) grid->setGeometry(databaseGrid->geometry());
}

QString controlText(const QWidget* control) {
    // A null control fails each cast and gives an empty text, as does any other kind of widget.
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
    return {};
}

void setControlText(QWidget* control, const QString& text) {
    // Null and other widgets are left alone. A combo box that is not editable changes only when
    // the text matches one of its entries.
    if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control)) label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(control)) combo->setCurrentText(text);
}

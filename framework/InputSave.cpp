/*
 * Carries out a confirmed save or delete as a series of stored procedure calls. Parameter sets are
 * queued with addCall; run then asks the user, makes its checks, executes the queue through
 * runSave and, on success, reports it and searches again. runSave rethrows what it catches, so a
 * failed save leaves run as an exception, not as false. The entry checks at the end tell the user
 * what is missing and then abort silently.
 */
#include "framework/InputSave.h"
#include "framework/session/Session.h"
#include "framework/Guard.h"
#include "framework/Messages.h"
#include "framework/RecordKey.h"
#include "framework/ZZI010.h"
#include "framework/data/Database.h"
#include "framework/data/StoredProc.h"
#include <QPushButton>

namespace {

QString question(InputSave::Action action) {
    switch (action) {
    case InputSave::Modify: return QStringLiteral("자료를 수정 하시겠습니까?");
    case InputSave::Delete: return QStringLiteral("자료를 삭제 하겠습니까?");
    default: return QStringLiteral("자료를 저장 하시겠습니까?");
    }
}

}  // namespace

InputSave::InputSave(StoredProc& proc, Action action, TfrmZZI010* screen)
    : m_proc(proc), m_action(action), m_screen(screen) {
    m_successMessage = action == Delete ? QStringLiteral("자료를 정상적으로 삭제했습니다.")
                                        : QStringLiteral("자료를 정상적으로 저장했습니다.");
}

void InputSave::addCall(const QString& gubun, const NamedValues& values) {
    NamedValues call = values;
    call.insert(QStringLiteral("pGUBUN"), gubun);
    m_calls.append(call);
}

bool InputSave::run() {
    // With m_reportsEmptyList set, an empty list still goes through the question and the success
    // message, with no procedure executed.
    if (m_calls.isEmpty() && !m_reportsEmptyList) return false;
    if (!AskYesNo(question(m_action))) return false;
    // The checks run before runSave starts a transaction, so an exception from them leaves nothing
    // to roll back.
    if (m_keyCheck) m_keyCheck();
    if (m_screen) RecordKey::refuseMovedEntries(m_screen);

    // A list is saved whole or not at all; a single call is atomic by itself.
    runSave(m_calls.size() > 1 && !m_standAlone, [this] {
        for (int i = 0; i < m_calls.size(); ++i) execCall(i);
    }, [this](const QString& text) { report(text); });

    ShowInfo(m_successMessage);
    if (m_screen) SearchAgain(m_screen);
    return true;
}

void SearchAgain(TfrmZZI010* screen) {
    screen->bbtCancelClick(screen->bbtCancel);
    screen->bbtSearchClick(screen->bbtSearch);
}

void InputSave::execCall(int index) {
    const NamedValues& call = m_calls.at(index);
    // The one procedure object serves all calls, and a parameter that this call does not name is
    // not reset here.
    for (auto it = call.constBegin(); it != call.constEnd(); ++it) m_proc.setParam(it.key(), it.value());
    // Set after the call's own values, so the session's user and address replace them; the
    // m_beforeCall hook comes later still and has the last word.
    if (m_proc.hasParam(QStringLiteral("pU_EMP_NO"))) m_proc.setParam(QStringLiteral("pU_EMP_NO"), userId);
    if (m_proc.hasParam(QStringLiteral("pU_IP"))) m_proc.setParam(QStringLiteral("pU_IP"), localIP);
    if (m_beforeCall) m_beforeCall(index, m_proc);
    m_proc.execProc();
    if (m_afterCall) m_afterCall(index, m_proc);
}

void InputSave::report(const QString& databaseMessage) const {
    if (m_action == Delete)
        ShowError(QStringLiteral("자료를 정상적으로 삭제하지 못했습니다.") + databaseMessage);
    else
        ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + databaseMessage);
}

void runSave(bool wantTransaction, const std::function<void()>& work,
             const std::function<void(const QString& errorText)>& report) {
    Database& db = Database::require();
    if (!db.isOpen()) db.open();
    // Inside a transaction that is already open the work joins it, and commit or rollback is left
    // to whoever started it.
    const bool ownTransaction = wantTransaction && !db.inTransaction();
    try {
        if (ownTransaction) db.startTransaction();
        work();
        if (ownTransaction) db.commit();
    } catch (const SilentAbort&) {
        if (ownTransaction) db.rollback();
        throw;
    } catch (const std::exception& e) {
        // Rolled back before reporting, so the transaction is not held open while the message is
        // shown.
        if (ownTransaction) db.rollback();
        report(errorText(e));
        throw;
    }
}

QString fieldLabel(const QString& caption) { return QLatin1Char('[') + caption + QStringLiteral("] 는 "); }

void requireEntry(const QString& value, const QString& label, const std::function<void()>& focus, int line) {
    // A text of blanks counts as missing.
    if (!value.trimmed().isEmpty()) return;
    const QString lineText = line > 0 ? QString::number(line) + QStringLiteral(" 번째 라인의 ") : QString();
    ShowInfo(lineText + label + QStringLiteral("필수 입력 항목입니다."));
    if (focus) focus();
    silentAbort();
}

void requireEntry(const QString& value, const QString& label, QWidget* field, int line) {
    requireEntry(value, label, [field] {
        if (field) field->setFocus(Qt::OtherFocusReason);
    }, line);
}

#pragma once
#include "framework/data/SqlText.h"
#include <QList>
#include <QString>
#include <functional>

class QWidget;
class StoredProc;
class TfrmZZI010;

// The save of an input screen through its stored procedure. The screen checks its entries
// (requireEntry), then hands over the values of each call; the save asks, calls and reports:
//
//   requireEntry(edt_pos_no->text(), fieldLabel(u"POS 번호"_s), edt_pos_no);
//   InputSave save(dbxstdProc, InputSave::Save, this);
//   save.addCall(u"U"_s, {{u"pUPJANG_CODE"_s, code}, {u"pPOS_NO"_s, posNo}});
//   save.run();
//
// Each call gets pGUBUN and the values by name, then pU_EMP_NO := userId and pU_IP := localIP.
// Once the question is answered, a stored record whose key was typed over with another stored
// record's is refused (RecordKey) before anything is written.
// One call runs alone, without a transaction of its own (the procedure is atomic by itself);
// several run in one transaction, started only when none is active. After success the screen
// is cancelled and searched again, so that it shows what the database now holds. A failure is
// rolled back, reported, and travels on to end the handler.
class InputSave {
public:
    // What the save does, which decides its question and its messages.
    enum Action {
        Save,    // "자료를 저장 하시겠습니까?"
        Modify,  // one stored row changed from search mode: "자료를 수정 하시겠습니까?"
        Delete,  // "자료를 삭제 하겠습니까?"
    };

    // screen: cancelled and searched again after success (none: nothing more happens).
    InputSave(StoredProc& proc, Action action, TfrmZZI010* screen = nullptr);

    // One call: its mode ("I" insert with a key the server assigns, "U" insert or update of
    // the given key, "D" delete) and its values by parameter name ("p" + column name).
    void addCall(const QString& gubun, const NamedValues& values);
    // One call of a procedure that takes no mode (a copy, say): its values by parameter name.
    void addCall(const NamedValues& values) { m_calls.append(values); }
    // Each call of a list stands by itself, without a common transaction: the calls made before a
    // failure stay saved and the later ones are not sent.
    void setCallsStandAlone() { m_standAlone = true; }
    // The text shown after success when a screen has its own.
    void setSuccessMessage(const QString& text) { m_successMessage = text; }
    // A save whose list has no call still asks and reports success (and, with a screen, cancels
    // and searches again), having written nothing; without this it does nothing at all.
    void setReportsEmptyList() { m_reportsEmptyList = true; }
    // For a list whose later calls take what earlier ones handed back (the code an "I" call
    // assigned, say): before runs once a call's values are set, just before it executes; after
    // runs once it has succeeded. index counts the calls from 0.
    using CallHook = std::function<void(int index, StoredProc& proc)>;
    void setCallHooks(CallHook before, CallHook after) {
        m_beforeCall = std::move(before);
        m_afterCall = std::move(after);
    }

    // Once the question is answered Yes and before any call: a check of the screen's own that
    // may end the save unsent (a changed key refused, say). The entry keys the screen declared
    // (RecordKey) are checked in any case.
    void setKeyCheck(std::function<void()> check) { m_keyCheck = std::move(check); }

    // Asks, calls and reports. False when the question was answered No (nothing written).
    // Throws the database's error after rolling back and showing it.
    bool run();

private:
    void execCall(int index);
    void report(const QString& databaseMessage) const;

    StoredProc& m_proc;
    Action m_action;
    TfrmZZI010* m_screen;
    QList<NamedValues> m_calls;
    QString m_successMessage;
    bool m_standAlone = false;
    bool m_reportsEmptyList = false;
    CallHook m_beforeCall;
    CallHook m_afterCall;
    std::function<void()> m_keyCheck;
};

// Cancels the screen and searches it again, as after a save of its own, so that it shows what the
// database now holds: for a screen whose rows another window has just written.
void SearchAgain(TfrmZZI010* screen);

// Runs the work of a save on the shared connection (opened when closed), in a transaction of its
// own when one is wanted and none is active. A failure rolls that transaction back and, unless
// it is a silent abort, is handed to report with its text; then it travels on.
void runSave(bool wantTransaction, const std::function<void()>& work,
             const std::function<void(const QString& errorText)>& report);

// "[caption] 는 ": how most fields are named in the missing-entry message.
QString fieldLabel(const QString& caption);

// Stops the handler when value is empty (blank counts as empty): shows label + "필수 입력
// 항목입니다." (for line > 0 of a list, "N 번째 라인의 " comes first), focuses the field and ends
// the handler silently. label names the field with its particle, as fieldLabel() makes it.
void requireEntry(const QString& value, const QString& label, QWidget* field, int line = 0);
// The same, with a focus of the caller's own (a grid's row, say).
void requireEntry(const QString& value, const QString& label, const std::function<void()>& focus, int line = 0);

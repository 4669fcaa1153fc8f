#pragma once
#include "framework/data/StoredProc.h"
#include <QStringList>

// Records the named parameters of every call of a procedure (joined by `separator`), then runs
// it. Made before the screen that calls it, since a screen takes the body when it names the
// procedure; the procedure is registered as it was when the spy goes.
class ProcedureSpy {
public:
    ProcedureSpy(const QString& procedure, const QStringList& params, QChar separator = u'|')
        : m_original(*ProcedureRegistry::find(procedure)) {
        ProcedureDef spy = m_original;
        spy.body = [this, params, separator](ProcContext& ctx) {
            QStringList call;
            for (const QString& p : params) call.append(ctx.text(p));
            calls.append(call.join(separator));
            m_original.body(ctx);
        };
        ProcedureRegistry::add(spy);
    }
    ~ProcedureSpy() { ProcedureRegistry::add(m_original); }
    QStringList calls;

private:
    ProcedureDef m_original;
};

// Runs another body for the procedure of that name, and puts the procedure back as it was when
// the scope ends.
class ProcedureSwap {
public:
    ProcedureSwap(const QString& name, ProcBody body) : m_saved(*ProcedureRegistry::find(name)) {
        ProcedureDef replaced = m_saved;
        replaced.body = std::move(body);
        ProcedureRegistry::add(replaced);
    }
    ~ProcedureSwap() { ProcedureRegistry::add(m_saved); }

private:
    ProcedureDef m_saved;
};

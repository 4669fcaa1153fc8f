/*
 * Keeps the procedures written in C++ and runs them as a database would run its stored procedures.
 * A definition enters the registry by name; StoredProc copies it in setProcName, collects values
 * in setParam, and execProc converts them and calls the body with a ProcContext. The body reads
 * its parameters, runs statements and sets out values through that context, and the out values
 * return to the StoredProc after success. setProcName has to come first, since it clears the
 * values and supplies the parameter list that setParam checks.
 */
#include "framework/data/StoredProc.h"
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include "framework/data/RecordSet.h"
#include <QAtomicInt>
#include <QDateTime>
#include <QHash>
#include <QSqlQuery>

namespace {

// A static inside a function is built at its first use, so the registrars of other source files
// may run before or after this file's own statics are set up.
QHash<QString, ProcedureDef>& registry() {
    static QHash<QString, ProcedureDef> r;
    return r;
}

QHash<QString, QList<ProcedureDef>>& overloadRegistry() {
    static QHash<QString, QList<ProcedureDef>> r;
    return r;
}

// Numbers the savepoints. Nested calls, and calls on several threads, each take a different
// number, so an inner call never releases or rolls back the savepoint of an outer one by name.
QAtomicInt g_savepoint;

}  // namespace

// A second definition under the same name replaces the first.
void ProcedureRegistry::add(const ProcedureDef& def) { registry().insert(def.name.toUpper(), def); }

void ProcedureRegistry::addOverload(const ProcedureDef& def) {
    QList<ProcedureDef>& list = overloadRegistry()[def.name.toUpper()];
    // A list of the same length with the same first parameter name counts as the same overload and
    // is replaced instead of added twice.
    for (ProcedureDef& d : list)
        if (d.params.size() == def.params.size() && d.params.first().name == def.params.first().name) {
            d = def;
            return;
        }
    list.append(def);
}

QList<ProcedureDef> ProcedureRegistry::overloads(const QString& name) { return overloadRegistry().value(name.toUpper()); }

// The pointer leads into the hash and may go stale with the next add(), so copy what you need, as
// setProcName does.
const ProcedureDef* ProcedureRegistry::find(const QString& name) {
    const auto it = registry().constFind(name.toUpper());
    return it == registry().constEnd() ? nullptr : &it.value();
}

// Names come in their declared spelling. Overloads have a registry of their own and are not listed
// here.
QStringList ProcedureRegistry::names() {
    QStringList out;
    for (const ProcedureDef& d : registry()) out.append(d.name);
    out.sort();
    return out;
}

// ---- ProcContext ----

QVariant ProcContext::value(const QString& name) const { return boundValue(m_values.value(name.toUpper())); }

QString ProcContext::text(const QString& name) const { return valueText(value(name)); }

qint64 ProcContext::integer(const QString& name) const { return FieldValue(value(name)).asInt64(); }

double ProcContext::number(const QString& name) const { return FieldValue(value(name)).asFloat(); }

// The name is not checked against the parameter list. execProc hands back only parameters declared
// Out or InOut, so a value set under another name stays inside the call.
void ProcContext::setOut(const QString& name, const QVariant& v) { m_values.insert(name.toUpper(), v); }

int ProcContext::exec(const QString& sql, const NamedValues& values) {
    QSqlQuery q = m_db.run(sql, values, true);
    return q.numRowsAffected();
}

void ProcContext::select(RecordSet& into, const QString& sql, const NamedValues& values) {
    QSqlQuery q = m_db.run(sql, values, true);
    into.loadFrom(q);
}

// Without a row the result is an invalid QVariant, whose isNull() is true just as for a NULL in
// the first column.
QVariant ProcContext::scalar(const QString& sql, const NamedValues& values) {
    QSqlQuery q = m_db.run(sql, values, true);
    return q.next() ? q.value(0) : QVariant();
}

// P0001 is the SQLSTATE that PostgreSQL uses for an exception raised by a procedure's own code.
void ProcContext::raise(const QString& message) const { throw DbError(message, QStringLiteral("P0001")); }

// ---- StoredProc ----

void StoredProc::setProcName(const QString& name) {
    // The lookup comes before any change, so an unknown name throws and leaves the previous
    // procedure and its values in place.
    const ProcedureDef* def = ProcedureRegistry::find(name);
    if (!def) throw DbError(QStringLiteral("프로시저 '%1'이(가) 없습니다.").arg(name));
    m_name = def->name;
    m_params = def->params;
    m_body = def->body;
    m_readsOnly = def->readsOnly;
    m_values.clear();
}

bool StoredProc::hasParam(const QString& name) const {
    for (const ProcParamDef& p : m_params)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void StoredProc::setParam(const QString& name, const QVariant& value) {
    if (!hasParam(name)) {
        // Another body under the same name may declare it, with every value set so far.
        for (const ProcedureDef& def : ProcedureRegistry::overloads(m_name)) {
            const auto declares = [&def](const QString& n) {
                for (const ProcParamDef& p : def.params)
                    if (p.name.compare(n, Qt::CaseInsensitive) == 0) return true;
                return false;
            };
            // With overloads (A, B) and (A, C), setting A and then C picks the second: it must
            // declare the new name and every name already set. Only overloads are searched, so
            // once one is chosen the first body returns only through setProcName.
            bool fits = declares(name);
            for (auto it = m_values.cbegin(); fits && it != m_values.cend(); ++it) fits = declares(it.key());
            if (fits) {
                m_params = def.params;
                m_body = def.body;
                m_readsOnly = def.readsOnly;
                m_values.insert(name.toUpper(), value);
                return;
            }
        }
    }
    if (!hasParam(name))
        throw DbError(QStringLiteral("프로시저 '%1'에 매개변수 '%2'이(가) 없습니다.").arg(m_name, name));
    m_values.insert(name.toUpper(), value);
}

QVariant StoredProc::param(const QString& name) const { return m_values.value(name.toUpper()); }

// A NULL keeps the declared type, so that the server stores it in a column of that type.
static QVariant typedNull(ParamType type) {
    // The default covers Text, whose NULL is a null QString.
    switch (type) {
    case ParamType::Integer: return QVariant(QMetaType::fromType<qint64>());
    case ParamType::Float: return QVariant(QMetaType::fromType<double>());
    case ParamType::DateTime: return QVariant(QMetaType::fromType<QDateTime>());
    case ParamType::Blob: return QVariant(QMetaType::fromType<QByteArray>());
    default: return QVariant(QMetaType::fromType<QString>());
    }
}

QVariant StoredProc::converted(const ProcParamDef& def, const QVariant& value) const {
    const QVariant v = boundValue(value);
    if (v.isNull()) return typedNull(def.type);
    bool ok = true;
    QVariant out;
    switch (def.type) {
    case ParamType::Text: return valueText(v);
    case ParamType::Integer: {
        // Whole numbers are read as integers first, so long ones keep every digit. Only when that
        // fails is the text read as a double and cut: "12.7" becomes 12 and "1e3" becomes 1000.
        // Text of blanks fails both ways and throws.
        const QString t = valueText(v).trimmed();
        out = t.toLongLong(&ok);
        if (!ok) {
            const double d = t.toDouble(&ok);
            out = qint64(d);
        }
        break;
    }
    case ParamType::Float: out = valueText(v).trimmed().toDouble(&ok); break;
    // Date and blob values are handed to the body unchanged.
    default: return v;
    }
    if (!ok)
        throw DbError(QStringLiteral("'%1'은(는) 숫자가 아닙니다. (%2)").arg(valueText(v), def.name));
    return out;
}

void StoredProc::execProc() {
    if (m_name.isEmpty()) throw DbError(QStringLiteral("실행할 프로시저가 지정되지 않았습니다."));
    Database& db = Database::require(m_db);
    if (!db.isOpen()) db.open();

    // Values are converted before a transaction or savepoint begins, so text that is no number
    // throws with nothing to undo. Out parameters start as NULL whatever the caller has set.
    NamedValues values;
    for (const ProcParamDef& p : m_params)
        values.insert(p.name.toUpper(),
                      p.dir == ParamDir::Out ? typedNull(p.type) : converted(p, m_values.value(p.name.toUpper())));
    // The context holds references to m_params and values. What the body sets with setOut lands in
    // values and is picked up below.
    ProcContext ctx(db, m_params, values);

    // Decided once, before anything is started, because the end of the call must match its
    // beginning: commit or rollback for a transaction of its own, release or rollback to the
    // savepoint inside the caller's.
    const bool own = !db.inTransaction();
    const QString savepoint = QStringLiteral("kavo_sp%1").arg(g_savepoint.fetchAndAddRelaxed(1));
    if (own) db.startTransaction(m_readsOnly ? Database::WriteLock::AtFirstWrite : Database::WriteLock::AtStart);
    else db.execRaw(QStringLiteral("SAVEPOINT ") + savepoint);
    try {
        m_body(ctx);
    } catch (...) {
        // The body's error is the one to show: a savepoint that cannot be rolled back (the
        // session is gone) leaves the caller's transaction to its own rollback.
        if (own) db.rollback();
        else {
            try {
                db.execRaw(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint);
            } catch (const DbError&) {
            }
        }
        throw;
    }
    if (own) db.commit();
    else db.execRaw(QStringLiteral("RELEASE SAVEPOINT ") + savepoint);

    // Reached only when nothing above threw, so a failed call leaves the values as the caller set
    // them. An InOut parameter the body did not set comes back as its converted input.
    for (const ProcParamDef& p : m_params)
        if (p.dir != ParamDir::In) m_values.insert(p.name.toUpper(), values.value(p.name.toUpper()));
}

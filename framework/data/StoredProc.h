#pragma once
#include "framework/data/SqlText.h"
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

class Database;
class RecordSet;

enum class ParamType { Text, Integer, Float, DateTime, Blob };
enum class ParamDir { In, Out, InOut };

struct ProcParamDef {
    QString name;  // as declared, e.g. "pUPJANG_CODE"
    ParamType type = ParamType::Text;
    ParamDir dir = ParamDir::In;
};

class ProcContext;
using ProcBody = std::function<void(ProcContext&)>;

// A stored procedure of ours: its name, its declared parameter list and its body. A body that
// never writes says so (readsOnly): called on its own, it then keeps no writer's lock.
struct ProcedureDef {
    QString name;
    QList<ProcParamDef> params;
    ProcBody body;
    bool readsOnly = false;
};

// The procedures the program knows, by name without regard to case.
namespace ProcedureRegistry {
void add(const ProcedureDef& def);
// A second body under a name already in use, told apart by its own parameter names: a call
// that sets a parameter only this list declares runs this body (see StoredProc::setParam).
void addOverload(const ProcedureDef& def);
QList<ProcedureDef> overloads(const QString& name);
const ProcedureDef* find(const QString& name);
QStringList names();
}  // namespace ProcedureRegistry

// Registers a procedure when the program loads: one static object per procedure file.
struct ProcedureRegistrar {
    explicit ProcedureRegistrar(const ProcedureDef& def) { ProcedureRegistry::add(def); }
};

// What a body sees: its parameter values, its out values and the connection it runs on.
class ProcContext {
public:
    ProcContext(Database& db, const QList<ProcParamDef>& params, NamedValues& values)
        : m_db(db), m_params(params), m_values(values) {}

    Database& db() { return m_db; }

    QVariant value(const QString& name) const;  // as bound; NULL for empty text
    QString text(const QString& name) const;    // empty for NULL
    qint64 integer(const QString& name) const;  // 0 for NULL
    double number(const QString& name) const;   // 0 for NULL
    bool isNull(const QString& name) const { return value(name).isNull(); }
    void setOut(const QString& name, const QVariant& value);

    // Statements on the procedure's connection, inside its transaction.
    int exec(const QString& sql, const NamedValues& values = {});
    void select(RecordSet& into, const QString& sql, const NamedValues& values = {});
    QVariant scalar(const QString& sql, const NamedValues& values = {});  // first column of the first row

    // Refuses the call: the caller sees the text as the database's message.
    [[noreturn]] void raise(const QString& message) const;

private:
    Database& m_db;
    const QList<ProcParamDef>& m_params;
    NamedValues& m_values;
};

// The stored-procedure component: set the name, set parameters by name, execute. A call made
// while no transaction is active runs atomically on its own, in a transaction that may write
// unless the procedure only reads; inside the caller's transaction a
// failing call undoes its own work and leaves the transaction usable for the caller's rollback.
class StoredProc {
public:
    explicit StoredProc(Database* db = nullptr) : m_db(db) {}

    void setProcName(const QString& name);  // throws DbError for an unknown procedure
    const QString& procName() const { return m_name; }
    const QList<ProcParamDef>& params() const { return m_params; }  // the declared list
    bool hasParam(const QString& name) const;

    // Sets a declared parameter (any case); text is converted to the declared type when the
    // call runs. Throws DbError for a name the procedure does not declare.
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;  // in or out value
    void clearValues() { m_values.clear(); }

    void execProc();  // throws DbError

private:
    QVariant converted(const ProcParamDef& def, const QVariant& value) const;

    Database* m_db;
    QString m_name;
    QList<ProcParamDef> m_params;
    ProcBody m_body;
    bool m_readsOnly = false;
    NamedValues m_values;
};

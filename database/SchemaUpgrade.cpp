/*
 * Reads the compiled-in upgrade script into a list of steps, one per statement, and brings a
 * database up to it. steps() parses the script once and keeps the list; each step carries the
 * names that the catalog checks need. createAll() runs the statements without asking, while
 * upgrade() has upgradeStep() look in the database's catalog first and run what is missing, each
 * step in a transaction of its own. Both pass through localStatement(), which adapts a statement
 * to SQLite. The same list feeds missableObjects(), which is registered with setUpgradeObjects()
 * during static initialisation.
 */
#include "database/SchemaUpgrade.h"
#include "database/SchemaRunner.h"
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include "framework/data/DriverErrors.h"
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <mutex>

using namespace Qt::StringLiterals;

namespace SchemaUpgrade {

namespace {

const QString kScript = u":/database/schema/upgrade/upgrade.sql"_s;

// An index's key columns as "(A, B)" lists them, upper case and without quotes.
QStringList indexColumns(const QString& list) {
    QStringList out;
    for (QString column : list.split(u',')) out.append(column.remove(u'"').trimmed().toUpper());
    return out;
}

// Recognises only the four statement forms below, with upper-case keywords and without IF NOT
// EXISTS; whether an object exists is asked of the catalog in upgradeStep(). A statement of
// another form stops the whole load, before any step has run.
Step parse(const QString& statement) {
    static const QRegularExpression table(u"^CREATE TABLE (\\w+) \\("_s);
    static const QRegularExpression column(u"^ALTER TABLE (\\w+) ADD COLUMN (\\w+) "_s);
    static const QRegularExpression function(u"^CREATE FUNCTION (\\w+)\\("_s);
    // For CREATE UNIQUE INDEX X ON RFGATE.T (A, B) WHERE C = 1 the captures are UNIQUE, X, RFGATE,
    // T, "(A, B)", "A, B" and C = 1. The key list may hold no parentheses of its own, so an index
    // over an expression such as UPPER(A) is refused.
    static const QRegularExpression index(
        u"^CREATE (UNIQUE )?INDEX (\\w+) ON (?:(\\w+)\\.)?(\\w+) (\\(([^()]*)\\))(?: WHERE (.*))?$"_s);
    // Collapses line breaks and runs of blanks so that the single blanks in the patterns match a
    // statement written over several lines. The statement itself is kept as written.
    const QString text = statement.simplified();
    Step step;
    step.statement = statement;
    if (const QRegularExpressionMatch m = table.match(text); m.hasMatch()) {
        step.kind = Step::Table;
        step.table = step.name = m.captured(1).toUpper();
    } else if (const QRegularExpressionMatch m = column.match(text); m.hasMatch()) {
        step.kind = Step::Column;
        step.table = m.captured(1).toUpper();
        step.name = m.captured(2).toUpper();
    } else if (const QRegularExpressionMatch m = function.match(text); m.hasMatch()) {
        step.kind = Step::Function;
        step.name = m.captured(1).toUpper();
    } else if (const QRegularExpressionMatch m = index.match(text); m.hasMatch()) {
        step.kind = Step::Index;
        step.unique = m.hasCaptured(1);
        step.name = m.captured(2).toUpper();
        step.schema = m.captured(3).toUpper();
        step.table = m.captured(4).toUpper();
        step.keyList = m.captured(5);
        step.columns = indexColumns(m.captured(6));
        step.condition = m.captured(7);
    } else {
        throw DbError(u"%1: 알 수 없는 형식의 문장입니다: %2"_s.arg(kScript, text.left(200)));
    }
    return step;
}

QList<Step> readSteps() {
    QFile file(kScript);
    if (!file.open(QIODevice::ReadOnly)) throw DbError(u"스크립트를 읽을 수 없습니다: "_s + kScript);
    QList<Step> out;
    for (const QString& statement : SchemaRunner::splitStatements(QString::fromUtf8(file.readAll())))
        out.append(parse(statement));
    return out;
}

// The statement as this connection runs it; empty when it has nothing to do there.
QString localStatement(const Database& db, const Step& step) {
    if (db.driver() != DbDriver::SQLite) return step.statement;
    if (step.kind == Step::Function) return {};  // an SQLite connection has the suite's functions of its own
    return step.kind == Step::Index ? SchemaRunner::sqliteForeignIndex(step.statement) : step.statement;
}

void run(Database& db, const QString& statement) {
    if (!statement.isEmpty()) SchemaRunner::runScript(db, statement);
}

qint64 count(Database& db, const QString& sql, const NamedValues& values) {
    QSqlQuery q = db.run(sql, values);
    return q.next() ? q.value(0).toLongLong() : 0;
}

// The index's name as this connection qualifies it.
QString qualifiedIndex(const Database& db, const Step& step) {
    return step.schema.isEmpty() ? step.name : db.foreignSchemaName(step.schema) + u'.' + step.name;
}

// The key columns of the index of the step's name, upper case and without quotes; empty when
// the database has no such index.
QStringList existingIndexColumns(Database& db, const Step& step) {
    QStringList columns;
    if (db.driver() == DbDriver::SQLite) {
        // The index is looked up in one schema: "main" for the program's own tables, otherwise the
        // attached schema under the script's name for it. An index that is not there gives no row,
        // hence an empty list.
        QSqlQuery q = db.run(u"SELECT name FROM pragma_index_info(:NAME, :SCHEMA) ORDER BY seqno"_s,
                             {{u"NAME"_s, step.name}, {u"SCHEMA"_s, step.schema.isEmpty() ? u"main"_s : step.schema}});
        while (q.next()) columns.append(q.value(0).toString().toUpper());
        return columns;
    }
    // pg_get_indexdef with a column number gives that one column, and generate_series walks the
    // numbers in index order. to_regclass answers NULL for an unknown name instead of failing, so
    // a missing index leaves the list empty.
    QSqlQuery q = db.run(u"SELECT pg_get_indexdef(I.indexrelid, K, true) FROM pg_index I, "
                         "generate_series(1, I.indnatts) K WHERE I.indexrelid = to_regclass(:NAME) ORDER BY K"_s,
                         {{u"NAME"_s, qualifiedIndex(db, step)}});
    while (q.next()) columns.append(q.value(0).toString().remove(u'"').toUpper());
    return columns;
}

bool existingIndexIsUnique(Database& db, const Step& step) {
    if (db.driver() == DbDriver::SQLite)
        return count(db, u"SELECT COUNT(*) FROM pragma_index_list(:TABLE, :SCHEMA) WHERE UPPER(name) = :NAME AND \"unique\" = 1"_s,
                     {{u"TABLE"_s, step.table}, {u"SCHEMA"_s, step.schema.isEmpty() ? u"main"_s : step.schema}, {u"NAME"_s, step.name}}) > 0;
    return count(db, u"SELECT COUNT(*) FROM pg_index WHERE indexrelid = to_regclass(:NAME) AND indisunique"_s,
                 {{u"NAME"_s, qualifiedIndex(db, step)}}) > 0;
}

// The step's table as this connection names it in a statement.
QString qualifiedTable(const Database& db, const Step& step) {
    if (step.schema.isEmpty()) return step.table;
    return (db.driver() == DbDriver::SQLite ? step.schema : db.foreignSchemaName(step.schema)) + u'.' + step.table;
}

// The columns of the table's primary key, in the key's order; empty when it has none.
QStringList primaryKey(Database& db, const Step& step) {
    QStringList columns;
    // In SQLite, pk is the column's place in the key counted from 1, and 0 outside it. PostgreSQL
    // keeps the key as an array of column numbers, so array_position restores the key's order,
    // which may differ from the table's.
    QSqlQuery q = db.driver() == DbDriver::SQLite
                      ? db.run(u"SELECT name FROM pragma_table_info(:TABLE, :SCHEMA) WHERE pk > 0 ORDER BY pk"_s,
                               {{u"TABLE"_s, step.table}, {u"SCHEMA"_s, step.schema.isEmpty() ? u"main"_s : step.schema}})
                      : db.run(u"SELECT A.attname FROM pg_index I JOIN pg_attribute A ON A.attrelid = I.indrelid "
                               "AND A.attnum = ANY (I.indkey) WHERE I.indrelid = to_regclass(:TABLE) AND I.indisprimary "
                               "ORDER BY array_position(I.indkey::int2[], A.attnum)"_s,
                               {{u"TABLE"_s, qualifiedTable(db, step)}});
    while (q.next()) columns.append(q.value(0).toString().toUpper());
    return columns;
}

// Why a unique index cannot be made over the rows stored: the keys that several rows share, each
// with those rows by their primary key. Empty when the rows allow the index.
QString sharedKeys(Database& db, const Step& step) {
    // At most this many keys are listed; the rest are only counted. With 25 shared keys the
    // message has 20 lines and then one that speaks of 5 more values.
    constexpr int kKeysNamed = 20;
    const QString table = qualifiedTable(db, step);
    // Strips the outer parentheses: "(A, B)" has 6 characters, and 4 from position 1 give "A, B",
    // which serves both as select list and as GROUP BY.
    const QString keys = step.keyList.mid(1, step.keyList.size() - 2);
    const QStringList keyColumns = keys.split(u',');
    QStringList present;
    // A unique index lets several rows have NULL in a key column, so such rows are no conflict and
    // are left out of the grouping.
    for (const QString& column : keyColumns) present.append(column.trimmed() + u" IS NOT NULL"_s);
    // A partial index covers just the rows its condition admits. The parentheses keep an OR inside
    // it from escaping the ANDs around it.
    if (!step.condition.isEmpty()) present.append(u'(' + step.condition + u')');
    QSqlQuery shared = db.run(u"SELECT %1, COUNT(*) FROM %2 WHERE %3 GROUP BY %1 HAVING COUNT(*) > 1 ORDER BY %1"_s
                                  .arg(keys, table, present.join(u" AND "_s)),
                              {});
    const QStringList pk = primaryKey(db, step);
    QStringList lines;
    int more = 0;
    while (shared.next()) {
        if (lines.size() == kKeysNamed) {
            ++more;
            continue;
        }
        NamedValues values;
        QStringList key, match;
        // The select list puts key column k at position k and the count behind them, at
        // step.columns.size(). The label uses the plain name, the comparison the column as the
        // script writes it, quotes included.
        for (int k = 0; k < step.columns.size(); ++k) {
            const QString value = shared.value(k).toString();
            values.insert(u"K%1"_s.arg(k), value);
            key.append(u"%1 '%2'"_s.arg(step.columns[k], value));
            match.append(u"%1 = :K%2"_s.arg(keyColumns[k].trimmed()).arg(k));
        }
        QStringList rows;
        if (!pk.isEmpty()) {
            QSqlQuery q = db.run(u"SELECT %1 FROM %2 WHERE %3 ORDER BY %1"_s.arg(pk.join(u", "_s), table, match.join(u" AND "_s)),
                                 values);
            while (q.next()) {
                QStringList row;
                for (int c = 0; c < pk.size(); ++c) row.append(pk[c] + u' ' + q.value(c).toString());
                rows.append(row.join(u", "_s));
            }
        } else {
            rows.append(u"%1개 행"_s.arg(shared.value(step.columns.size()).toString()));
        }
        lines.append(u"  "_s + key.join(u", "_s) + u": "_s + rows.join(u" / "_s));
    }
    if (lines.isEmpty()) return {};
    if (more > 0) lines.append(u"  그 밖에 %1개 값"_s.arg(more));
    return u"%1 인덱스를 만들지 못했습니다: %2 의 여러 행이 같은 %3 을(를) 가지고 있습니다.\n%4\n"
           "같은 값이 한 행에만 남도록 고친 뒤 kavo_upgrade_db 를 다시 실행하십시오."_s
        .arg(step.name, step.table, step.columns.join(u", "_s), lines.join(u'\n'));
}

// A table of the main schema, or of a foreign one.
bool hasTable(Database& db, const QString& table, const QString& schema = {}) {
    if (db.driver() == DbDriver::SQLite)
        return count(db, u"SELECT COUNT(*) FROM %1.sqlite_master WHERE type = 'table' AND UPPER(name) = :NAME"_s
                             .arg(schema.isEmpty() ? u"main"_s : schema),
                     {{u"NAME"_s, table}}) > 0;
    const QString name = schema.isEmpty() ? table : db.foreignSchemaName(schema) + u'.' + table;
    return count(db, u"SELECT COUNT(*) FROM (SELECT to_regclass(:NAME) AS R) Q WHERE R IS NOT NULL"_s, {{u"NAME"_s, name}}) > 0;
}

bool hasColumn(Database& db, const QString& table, const QString& column) {
    if (db.driver() == DbDriver::SQLite)
        return count(db, u"SELECT COUNT(*) FROM pragma_table_info(:TABLE) WHERE UPPER(name) = :COLUMN"_s,
                     {{u"TABLE"_s, table}, {u"COLUMN"_s, column}}) > 0;
    // A dropped column keeps its pg_attribute row, and system columns have numbers below 1;
    // neither may count as present.
    return count(db, u"SELECT COUNT(*) FROM pg_attribute WHERE attrelid = to_regclass(:TABLE) AND attnum > 0 "
                     "AND NOT attisdropped AND UPPER(attname) = :COLUMN"_s,
                 {{u"TABLE"_s, table}, {u"COLUMN"_s, column}}) > 0;
}

bool hasFunction(Database& db, const QString& function) {
    // Reported as present, so that the step neither runs nor counts as a change; localStatement()
    // has no statement for it here either.
    if (db.driver() == DbDriver::SQLite) return true;
    return count(db, u"SELECT COUNT(*) FROM pg_proc P JOIN pg_namespace N ON N.oid = P.pronamespace "
                     "WHERE UPPER(P.proname) = :NAME AND N.nspname = ANY (current_schemas(false))"_s,
                 {{u"NAME"_s, function}}) > 0;
}

// Runs statements in a transaction of their own.
void commitAlone(Database& db, const QStringList& statements) {
    db.startTransaction();
    try {
        for (const QString& statement : statements) run(db, statement);
        db.commit();
    } catch (...) {
        db.rollback();
        throw;
    }
}

struct Outcome {
    QString text;  // what was done; empty when the database had it
    bool changed = false;
    QString refusal;  // why the step could not be made; the other steps go on
};

Outcome made(const QString& text) { return {text, true}; }

// Returns the sentence to report along with what happened. A step already made gives an empty
// Outcome, which lets a second run pick up where a failed one stopped.
Outcome upgradeStep(Database& db, const Step& step) {
    switch (step.kind) {
    case Step::Table:
        if (hasTable(db, step.table)) return {};
        commitAlone(db, {localStatement(db, step)});
        return made(step.name + u" 테이블을 만들었습니다."_s);
    case Step::Column:
        if (hasColumn(db, step.table, step.name)) return {};
        commitAlone(db, {localStatement(db, step)});
        return made(step.object() + u" 열을 추가했습니다."_s);
    case Step::Function:
        if (hasFunction(db, step.name)) return {};
        commitAlone(db, {localStatement(db, step)});
        return made(step.name + u" 함수를 만들었습니다."_s);
    case Step::Index: {
        // The tables of another system are there only where that system is.
        if (!step.schema.isEmpty() && !hasTable(db, step.table, step.schema))
            return {u"%1.%2 테이블이 없어 %3 인덱스는 만들지 않았습니다."_s.arg(step.schema, step.table, step.name)};
        const QStringList existing = existingIndexColumns(db, step);
        // The lists are compared in order, so an index over (B, A) does not pass for one over (A,
        // B) and is rebuilt.
        if (existing == step.columns && existingIndexIsUnique(db, step) == step.unique) return {};
        if (step.unique) {
            // Asked before anything is dropped: when rows share a key, an index that is already
            // there stays in place, and the step ends in a refusal rather than a database error.
            const QString shared = sharedKeys(db, step);
            if (!shared.isEmpty()) return {{}, false, shared};
        }
        if (existing.isEmpty()) {
            commitAlone(db, {localStatement(db, step)});
            return made(step.name + u" 인덱스를 만들었습니다."_s);
        }
        const QString drop = u"DROP INDEX "_s + (step.schema.isEmpty() ? step.name : step.schema + u'.' + step.name);
        // Dropped and made in one transaction, so a failing CREATE brings the old index back.
        commitAlone(db, {drop, localStatement(db, step)});
        return made(step.name + u" 인덱스를 새 열 ("_s + step.columns.join(u", "_s) + u")로 다시 만들었습니다."_s);
    }
    }
    return {};
}

// A failure of the program's statements that names an object of the script tells the user so.
const bool kObjectsKnown = (setUpgradeObjects(&missableObjects), true);

}  // namespace

QString Step::object() const { return kind == Column ? table + u'.' + name : name; }

const QList<Step>& steps() {
    // call_once lets one thread read while others wait. If readSteps() throws, the flag stays
    // unset, so the next call reads again instead of returning an empty list.
    static std::once_flag once;
    static QList<Step> list;
    std::call_once(once, [] { list = readSteps(); });
    return list;
}

QStringList missableObjects() {
    (void)kObjectsKnown;
    QStringList out;
    for (const Step& step : steps())
        if (step.kind != Step::Index) out.append(step.object());
    return out;
}

void createAll(Database& db) {
    for (const Step& step : steps()) run(db, localStatement(db, step));
}

// Keeps to the script's order, so that an index can follow the table or column it needs. A DbError
// ends the run at once, whereas refusals are collected and thrown after the last step, so the
// count is returned only when nothing was refused.
int upgrade(Database& db, const std::function<void(const QString&)>& report) {
    int changed = 0;
    QStringList refused;
    for (const Step& step : steps()) {
        Outcome done;
        try {
            done = upgradeStep(db, step);
        } catch (const DbError& e) {
            throw DbError(u"%1 을(를) 갖추지 못했습니다: %2"_s.arg(step.object(), e.message()), e.sqlState(), e.detail());
        }
        if (done.changed) ++changed;
        if (report && !done.text.isEmpty()) report(done.text);
        if (!done.refusal.isEmpty()) refused.append(done.refusal);
    }
    if (!refused.isEmpty()) throw DbError(refused.join(u'\n'));
    return changed;
}

}  // namespace SchemaUpgrade

/*
 * Stops a save from moving a stored record's key onto a key that another record holds. For a grid,
 * rememberRows keeps the key of each numbered row under its row id, and refuseMovedRows compares
 * it with the cells to be saved; for an entry panel, showStored keeps the key in the fields and
 * refuseMovedEntry compares it later. A changed key is looked up in the table by isStored, and a
 * hit ends in refuse. The remembering call must come while the screen still shows the stored
 * values.
 */
#include "framework/RecordKey.h"
#include "framework/Guard.h"
#include "framework/Messages.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

const char* const kObjectName = "recordKey";

// The part's own reader wins over the field. A masked field gives its digits only, so 2024-01-05
// reads as 20240105. No field, or one of another kind, gives an empty text, which isStored looks
// up as NULL.
QString fieldText(const RecordKey::Part& part) {
    if (part.read) return part.read();
    if (auto* masked = qobject_cast<const MaskEdit*>(part.field)) {
        QString digits;
        for (const QChar c : masked->maskedText())
            if (c.isDigit()) digits.append(c);
        return digits;
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(part.field)) return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(part.field)) return combo->currentText();
    if (auto* label = qobject_cast<const QLabel*>(part.field)) return label->text();
    return {};
}

}  // namespace

RecordKey::RecordKey(QObject* screen, DataGrid* grid, const QString& table, const QList<Part>& parts, bool entry)
    : QObject(screen), m_grid(grid), m_table(table), m_parts(parts), m_entry(entry) {
    setObjectName(QLatin1String(kObjectName));
}

RecordKey* RecordKey::inGrid(QObject* screen, DataGrid* grid, const QString& table, const QList<Part>& parts) {
    return new RecordKey(screen, grid, table, parts, false);
}

RecordKey* RecordKey::inEntry(QObject* screen, DataGrid* list, const QString& table, const QList<Part>& parts) {
    return new RecordKey(screen, list, table, parts, true);
}

QList<RecordKey*> RecordKey::of(const QObject* screen) {
    if (!screen) return {};
    // Direct children only: a screen embedded in this one keeps its keys to itself.
    return screen->findChildren<RecordKey*>(QLatin1String(kObjectName), Qt::FindDirectChildrenOnly);
}

QString RecordKey::refusalText(const QStringList& values) {
    return QStringLiteral("이미 등록된 다른 자료의 코드로 변경할 수 없습니다.\r[") + values.join(QStringLiteral(" / ")) +
           QLatin1Char(']');
}

QStringList RecordKey::columns() const {
    QStringList names;
    for (const Part& part : m_parts) names.append(part.column);
    return names;
}

// ============================================================== a grid of records

// A part no grid column shows is the same for every row: the screen's choice it reads.
QString RecordKey::sharedPart(const Part& part) { return part.read ? part.read() : QString(); }

QStringList RecordKey::rowKey(int row) const {
    QStringList key;
    for (const Part& part : m_parts)
        key.append(part.gridField.isEmpty() ? sharedPart(part) : m_grid->cellText(row, part.gridField));
    return key;
}

// Without fresh, a row id already known gets the key it shows now. Called after the user has
// edited a key, this would take the edited key for the stored one.
void RecordKey::rememberRows(bool fresh) {
    if (fresh) m_stored.clear();
    for (int row = 0; row < m_grid->rowCount(); ++row)
        if (m_grid->hasRowId(row)) m_stored.insert(m_grid->rowId(row), rowKey(row));
}

QStringList RecordKey::keyOfCells(const QStringList& cells) const {
    QStringList key;
    for (const Part& part : m_parts)
        key.append(part.gridField.isEmpty() ? sharedPart(part) : cells.value(m_grid->columnIndex(part.gridField)));
    return key;
}

RecordKey::Row RecordKey::gridRow(int row) const {
    Row r{m_grid->hasRowId(row) ? m_grid->rowId(row) : 0, {}};
    for (int c = 0; c < m_grid->columnCount(); ++c) r.cells.append(m_grid->cellText(row, c));
    return r;
}

void RecordKey::refuseMovedRows(const QList<Row>& rows) const {
    for (const Row& row : rows) {
        const auto stored = m_stored.constFind(row.rowId);
        if (row.rowId == 0 || stored == m_stored.constEnd()) continue;  // not a stored record
        const QStringList key = keyOfCells(row.cells);
        if (key == *stored) continue;
        bool taken = false;
        // The row itself is skipped by its id, but unnumbered rows count as well. The table is
        // asked only when no grid row has the key. Two stored rows that swap keys are refused too,
        // since each new key is still in the table under the other record.
        for (int other = 0; other < m_grid->rowCount() && !taken; ++other)
            taken = !(m_grid->hasRowId(other) && m_grid->rowId(other) == row.rowId) && rowKey(other) == key;
        if (!taken && !isStored(key)) continue;
        for (int r = 0; r < m_grid->rowCount(); ++r)
            if (m_grid->hasRowId(r) && m_grid->rowId(r) == row.rowId) {
                // The row is made current before refuse, which does not return.
                m_grid->setCurrentRow(r);
                m_grid->setFocus(Qt::OtherFocusReason);
                break;
            }
        refuse(key);
    }
}

// ============================================================== an entry panel

QStringList RecordKey::fieldKey() const {
    QStringList key;
    for (const Part& part : m_parts) key.append(fieldText(part));
    return key;
}

void RecordKey::showStored() { m_shown = fieldKey(); }

void RecordKey::refuseMovedEntry() const {
    if (m_shown.isEmpty()) return;
    const QStringList key = fieldKey();
    // An unchanged key is found in the table as the record itself, so it must be let through
    // before the query.
    if (key == m_shown || !isStored(key)) return;
    if (!m_parts.isEmpty() && m_parts.first().field) m_parts.first().field->setFocus(Qt::OtherFocusReason);
    refuse(key);
}

void RecordKey::refuseMovedEntries(const QObject* screen) {
    for (const RecordKey* key : of(screen))
        if (key->isEntry()) key->refuseMovedEntry();
}

// ============================================================== shared

// Table and column names come from the screens' declarations, never from what a clerk typed.
// A key column may hold text or a whole number: it is compared as the text the screen shows.
bool RecordKey::isStored(const QStringList& key) const {
    QStringList conditions;
    SqlQuery query;
    // An empty value never equals anything in SQL, so it is tested with IS NULL and gets no
    // parameter. Columns X and Y with the key "A" and "" give CAST(X AS VARCHAR(100)) = :K0 AND Y
    // IS NULL. The loop that sets the parameters must skip the same parts.
    for (int i = 0; i < m_parts.size(); ++i) {
        if (key.value(i).isEmpty())
            conditions.append(m_parts[i].column + QStringLiteral(" IS NULL"));
        else
            conditions.append(QStringLiteral("CAST(%1 AS VARCHAR(100)) = :K%2").arg(m_parts[i].column).arg(i));
    }
    query.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + m_table + QStringLiteral(" WHERE ") +
                 conditions.join(QStringLiteral(" AND ")));
    for (int i = 0; i < m_parts.size(); ++i)
        if (!key.value(i).isEmpty()) query.setParam(QStringLiteral("K%1").arg(i), key.value(i));
    query.open();
    return !query.isEmpty() && query.field(0).asString().toLongLong() > 0;
}

void RecordKey::refuse(const QStringList& key) const {
    ShowError(refusalText(key));
    silentAbort();
}

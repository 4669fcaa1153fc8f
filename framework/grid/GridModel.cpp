/*
 * Holds the records, columns and footers of a grid and presents them to Qt views as a table where
 * one record takes m_lines view rows and a table column is a slot shared by stacked grid columns.
 * Cell values come from a bound record set, a shared copy of a record set, or the grid's own flat
 * cell list; rawCell picks the source, and writing to shared rows first turns them into own cells.
 * Appended records stay unseen until publishRows or a reset raises m_published. Footers are marked
 * dirty by changes and computed at the next read.
 */
#include "framework/grid/GridModel.h"
#include "framework/Cp949.h"
#include "framework/data/RecordSet.h"
#include "framework/NumberFormat.h"
#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

// What rawCell answers when the bound record set lacks the field or the row.
const QVariant nullValue;

// Bytes of a character in code page 949 when that is known without encoding: ASCII takes one,
// a Hangul syllable or jamo two. 0 means "ask the encoder".
int quickBytes(QChar c) {
    const ushort u = c.unicode();
    if (u < 0x80) return 1;
    if ((u >= 0xAC00 && u <= 0xD7A3) || (u >= 0x3131 && u <= 0x318E)) return 2;
    return 0;
}

// The text cut to at most `width` bytes of code page 949, never inside a character.
QString cutToBytes(const QString& text, int width) {
    // A width of zero or less means no limit. No character of code page 949 takes more than two
    // bytes, so a text of at most width / 2 characters fits without counting.
    if (width <= 0 || text.size() * 2 <= width) return text;
    int bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int n = quickBytes(text[i]);
        // One character of unknown size hands the whole text to the encoder, and the count so far
        // is dropped.
        if (n == 0) return Cp949::leftBytes(text, width);
        // Three syllables at width 5: two make 4 bytes, the third would make 6, so two syllables
        // are returned.
        if (bytes + n > width) return text.left(i);
        bytes += n;
    }
    return text;
}

// Such a value can go straight to a 64-bit integer; a detour through double would lose digits
// above 2^53.
bool isIntegerVariant(const QVariant& v) {
    return NumberFormat::isNumber(v) && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float;
}

// The number a cell holds: a number, or a text that reads as one (separators allowed).
bool numberOf(const QVariant& v, double* out) {
    // Null is not zero: empty cells fail here and so stay out of sums, averages and extremes.
    if (v.isNull()) return false;
    if (NumberFormat::isNumber(v)) {
        *out = v.toDouble();
        return true;
    }
    if (v.typeId() == QMetaType::Bool) {
        *out = v.toBool() ? 1 : 0;
        return true;
    }
    return NumberFormat::parse(v.toString(), out);
}

// Integer fields of whatever size become Long, and fields that are not numbers become Text.
GridDataType typeOfField(QMetaType type) {
    if (!NumberFormat::isNumberType(type)) return GridDataType::Text;
    return type.id() == QMetaType::Double || type.id() == QMetaType::Float ? GridDataType::Float : GridDataType::Long;
}

}  // namespace

// The field name is read as Latin-1 but the title as UTF-8, so a title literal may hold Hangul
// while a field name may not.
GridColumn thousandsColumn(const char* field, const char* title, int width) {
    return GridColumn(QLatin1String(field), QString::fromUtf8(title), width)
        .align(Qt::AlignRight)
        .type(GridDataType::Long)
        .format(QStringLiteral("#,##0"));
}

bool isNumericType(GridDataType type) {
    return isWholeNumberType(type) || type == GridDataType::Float;
}

bool isWholeNumberType(GridDataType type) {
    return type == GridDataType::Short || type == GridDataType::Small || type == GridDataType::Word ||
           type == GridDataType::Long;
}

// With no columns yet, this leaves empty layout tables and zero slots.
GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) { rebuildLayout(); }

GridModel::~GridModel() = default;

// ---------------------------------------------------------------- columns

// A column for each field of the record set, titled with its name; numbers right-aligned.
void GridModel::addColumnsOfFields(const RecordSet& records) {
    // Neither resets the model nor rebuilds the layout, so that bind() and appendRecords() can
    // call it inside their own resetAll().
    for (int f = 0; f < records.fieldCount(); ++f) {
        GridColumn col;
        col.fieldName = col.title = records.fieldName(f);
        col.dataType = typeOfField(records.fieldType(f));
        // Width 0 switches off cutting, so texts from the records are kept at full length.
        col.dataWidth = 0;
        if (isNumericType(col.dataType)) col.alignment = Qt::AlignRight;
        m_columns.append(col);
        // A footer row has one cell per column, so it grows along with the column list.
        for (auto& row : m_footers) row.append(GridFooterCell());
    }
}

int GridModel::addColumn(const GridColumn& column) {
    // Must run while the old column count still holds: the shared rows are read and laid out with
    // it, and rebuildStorage() then expects own cells in rows of that length.
    takeSharedRows();
    const int old = int(m_columns.size());
    resetAll([&] {
        m_columns.append(column);
        for (auto& row : m_footers) row.append(GridFooterCell());
        rebuildStorage(old);
        rebuildLayout();
    });
    invalidateFooters();
    return old;
}

// Tells changes that need a reset from mere restyling. The field name moves no slot, but it
// changes which field of a bound record set the column reads.
bool GridModel::movesLayout(const GridColumn& before, const GridColumn& after) {
    return before.visible != after.visible || before.group != after.group || before.line != after.line ||
           before.lineSpan != after.lineSpan || before.fieldName != after.fieldName;
}

void GridModel::setColumn(int c, const GridColumn& column) {
    // Shared values are read by the column's type and data width: a change of either must not
    // change them, so they are taken as they read now.
    if (column.dataType != m_columns[c].dataType || column.dataWidth != m_columns[c].dataWidth) takeSharedRows();
    if (movesLayout(m_columns[c], column)) {
        resetAll([&] {
            m_columns[c] = column;
            reindexFields();
            rebuildLayout();
        });
    } else {
        // Slots and fields stay as they are, so a new title, format or width needs no model reset;
        // the slot widths alone are computed again.
        m_columns[c] = column;
        computeSlotWidths();
        emit columnsRestyled();
    }
    invalidateFooters();
}

// Writes the width into all columns stacked in the slot, since computeSlotWidths() takes the
// widest. With columns of 80 and 100 set to 60, changing just one would let the other widen the
// slot again at the next rebuild.
void GridModel::setSlotWidth(int slot, int width) {
    for (int c = 0; c < m_columns.size(); ++c)
        if (m_slotOf[size_t(c)] == slot) m_columns[c].width = width;
    if (slot >= 0 && slot < m_slotCount) m_slotWidth[size_t(slot)] = width;
}

void GridModel::setColumns(const QList<GridColumn>& columns) {
    resetAll([&] {
        m_columns = columns;
        // Groups go with the old columns. Group numbers in the new columns count as no group until
        // addGroup() has supplied them and the layout is built again.
        m_groups.clear();
        for (auto& row : m_footers) row = QList<GridFooterCell>(columns.size());
        // Own cells are laid out by the old column count and mean nothing under the new columns,
        // so those rows are dropped. Bound rows belong to the record set and stay.
        if (!m_bound) {
            m_shared.reset();
            m_cells.clear();
            m_rows = 0;
            m_states.clear();
        }
        reindexFields();
        rebuildLayout();
    });
    invalidateFooters();
}

// The first match wins when names differ only in case or repeat; -1 means none.
int GridModel::columnIndex(const QString& fieldName) const {
    for (int c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

// A negative c, as columnOf() gives for an empty place, is accepted and not editable; otherwise c
// must be an existing column.
bool GridModel::isEditableColumn(int c) const {
    return !readOnly && c >= 0 && !m_columns[c].readOnly;
}

// Returns the number that a column's group refers to. The layout is not rebuilt here, so columns
// join the group at the next rebuild.
int GridModel::addGroup(const QString& title, const QColor& titleColor) {
    m_groups.append({title, titleColor});
    return int(m_groups.size()) - 1;
}

void GridModel::setRecordLines(int lines) {
    resetAll([&] {
        // At least one line, because view rows are divided by this count to find the line. Five
        // records at 2 lines make 10 view rows, hence the reset.
        m_lines = qMax(1, lines);
        rebuildLayout();
    });
}

// Places the visible columns: named groups gather their columns at the place of their first
// one; columns outside groups that follow each other form one block. Inside a block each line
// fills its slots from the left, so columns of line 0 and line 1 stack in order.
void GridModel::rebuildLayout() {
    const int n = int(m_columns.size());
    // Slot -1 marks a hidden column and stays for columns skipped below.
    m_slotOf.assign(size_t(n), -1);
    m_lineOf.assign(size_t(n), 0);
    m_spanOf.assign(size_t(n), 1);
    m_ranges.clear();
    m_hasGroupRow = false;
    m_hasSpans = false;

    struct Block {
        int group;
        QList<int> columns;
    };
    // Columns A and B without group, C in group 0, D without, E in group 0 give the blocks {A, B},
    // {C, E}, {D}.
    QList<Block> blocks;
    QHash<int, int> blockOfGroup;
    int openRun = -1;
    for (int c = 0; c < n; ++c) {
        const GridColumn& col = m_columns[c];
        if (!col.visible) continue;
        // A group number that does not exist counts as no group.
        const int g = col.group >= 0 && col.group < m_groups.size() ? col.group : -1;
        int b;
        if (g >= 0) {
            b = blockOfGroup.value(g, -1);
            if (b < 0) {
                b = int(blocks.size());
                blocks.append(Block{g, {}});
                blockOfGroup.insert(g, b);
            }
            // A grouped column ends the open run, even when it joins an earlier block, so later
            // ungrouped columns start a block of their own.
            openRun = -1;
        } else {
            if (openRun < 0) {
                openRun = int(blocks.size());
                blocks.append(Block{-1, {}});
            }
            b = openRun;
        }
        blocks[b].columns.append(c);
    }

    int base = 0;
    for (const Block& block : blocks) {
        // For each line, the first slot inside the block that is still free.
        std::vector<int> next(size_t(m_lines), 0);
        for (int c : block.columns) {
            const int line = qBound(0, m_columns[c].line, m_lines - 1);
            const int span = qBound(1, m_columns[c].lineSpan, m_lines - line);
            int s = 0;
            for (int l = line; l < line + span; ++l) s = qMax(s, next[size_t(l)]);
            for (int l = line; l < line + span; ++l) next[size_t(l)] = s + 1;
            m_slotOf[size_t(c)] = base + s;
            m_lineOf[size_t(c)] = line;
            m_spanOf[size_t(c)] = span;
            m_hasSpans = m_hasSpans || span > 1;
        }
        // The longest line sets the block's width, and the next block starts behind it. A block
        // holds at least one column, so the width is never 0.
        const int width = *std::max_element(next.begin(), next.end());
        m_ranges.append({block.group, base, base + width - 1});
        m_hasGroupRow = m_hasGroupRow || block.group >= 0;
        base += width;
    }
    m_slotCount = base;
    // Indexed by line * m_slotCount + slot; -1 stays where no column lies.
    m_cellAt.assign(size_t(m_lines * m_slotCount), -1);
    for (int c = 0; c < n; ++c) {
        const int s = m_slotOf[size_t(c)];
        if (s < 0) continue;
        // A spanning column is entered on all lines it covers, so a lookup from any of them finds
        // it.
        for (int l = m_lineOf[size_t(c)]; l < m_lineOf[size_t(c)] + m_spanOf[size_t(c)]; ++l)
            m_cellAt[size_t(l * m_slotCount + s)] = c;
    }
    computeSlotWidths();
}

// A slot is as wide as its widest column.
void GridModel::computeSlotWidths() {
    m_slotWidth.assign(size_t(m_slotCount), 0);
    for (int c = 0; c < m_columns.size(); ++c) {
        const int s = m_slotOf[size_t(c)];
        if (s >= 0) m_slotWidth[size_t(s)] = qMax(m_slotWidth[size_t(s)], m_columns[c].width);
    }
}

int GridModel::columnAt(int line, int slot) const {
    if (line < 0 || line >= m_lines || slot < 0 || slot >= m_slotCount) return -1;
    return m_cellAt[size_t(line * m_slotCount + slot)];
}

int GridModel::columnOf(const QModelIndex& index) const {
    if (!index.isValid()) return -1;
    return columnAt(index.row() % m_lines, index.column());
}

QModelIndex GridModel::indexOf(int row, int c) const {
    // Hidden columns, and records stored but not yet published, have no index in the view.
    if (row < 0 || row >= m_published || c < 0 || c >= m_columns.size() || m_slotOf[size_t(c)] < 0) return {};
    return index(viewRow(row, c), m_slotOf[size_t(c)]);
}

// ---------------------------------------------------------------- storage

void GridModel::bind(RecordSet* records) {
    // Decided before the reset, because the callback fills m_columns. Columns that were set
    // beforehand are kept.
    const bool columnsCome = records && m_columns.isEmpty();
    resetAll([&] {
        m_bound = records;
        // Shared and own rows are dropped on binding; passing null unbinds and leaves a grid
        // without rows.
        m_shared.reset();
        m_cells.clear();
        m_rows = 0;
        if (columnsCome) {
            addColumnsOfFields(*m_bound);
            rebuildLayout();
        }
        // Runs after the columns may have been added, since it looks up one field per column.
        reindexFields();
        m_states.assign(size_t(storedRows()), 0);
    }, !columnsCome);
    invalidateFooters();
}

// Must run again whenever the columns, their field names or the binding change. A negative entry
// makes rawCell() answer null and storeCell() drop the value.
void GridModel::reindexFields() {
    m_fieldOf.assign(size_t(m_columns.size()), -1);
    if (!m_bound) return;
    for (int c = 0; c < m_columns.size(); ++c) m_fieldOf[size_t(c)] = m_bound->fieldIndex(m_columns[c].fieldName);
}

// Own rows get the new columns empty.
void GridModel::rebuildStorage(int oldColumns) {
    reindexFields();
    if (m_bound || m_rows == 0) return;
    const int n = int(m_columns.size());
    QList<QVariant> cells;
    cells.reserve(qsizetype(m_rows) * n);
    for (int r = 0; r < m_rows; ++r) {
        // Cells lie row after row, so a new column shifts all later rows: two rows "a b" and "c d"
        // become "a b -" and "c d -". oldColumns must be the count the cells were laid out with.
        for (int c = 0; c < oldColumns; ++c) cells.append(m_cells[qsizetype(r) * oldColumns + c]);
        for (int c = oldColumns; c < n; ++c) cells.append(QVariant());
    }
    m_cells = std::move(cells);
}

int GridModel::storedRows() const { return m_bound ? m_bound->recordCount() : m_rows; }

namespace {

// As GridModel::normalised(); a value that stays as it is is handed on, not copied.
QVariant normalisedValue(const GridColumn& col, bool bound, QVariant&& value) {
    if (value.isNull()) return {};
    if (isNumericType(col.dataType)) {
        const bool whole = isWholeNumberType(col.dataType);
        // Integers skip the path through double below and keep all their digits.
        if (whole && isIntegerVariant(value)) return QVariant(value.toLongLong());
        double d = 0;
        if (!numberOf(value, &d)) {
            // Not a number: an empty text is no value; other text is kept as it was given.
            const QString text = valueText(value);
            return text.trimmed().isEmpty() ? QVariant() : QVariant(text);
        }
        if (!whole) return QVariant(d);
        const double r = NumberFormat::roundHalfAway(d, 0);
        // The bound lies just under the qint64 limit of about 9.22e18. Converting a larger double
        // would be undefined, so it stays a double.
        if (std::fabs(r) < 9.2e18) return QVariant(qint64(r));
        return QVariant(r);
    }
    if (value.typeId() == QMetaType::QString) {
        // Reads the string inside the variant without copying it; valid because the type was
        // checked just before.
        const QString& text = *static_cast<const QString*>(value.constData());
        // Empty text is stored as null, so blank and missing are the same for a text column.
        if (text.isEmpty()) return {};
        // The data width holds for the grid's own rows; a bound record set keeps its values whole.
        if (bound || col.dataWidth <= 0 || text.size() * 2 <= col.dataWidth) return std::move(value);
        const QString cut = cutToBytes(text, col.dataWidth);
        if (cut.size() == text.size()) return std::move(value);
        return QVariant(cut);
    }
    // Values of other types, such as numbers in a text column, are stored as their text.
    const QString text = valueText(value);
    if (text.isEmpty()) return {};
    return QVariant(bound ? text : cutToBytes(text, col.dataWidth));
}

}  // namespace

// Bound values are returned as the record set holds them, shared ones are normalised at each read,
// and own cells are returned as stored.
QVariant GridModel::rawCell(int row, int c) const {
    if (m_bound) {
        // The record set may have been filled again before the grid was told.
        const int f = m_fieldOf[size_t(c)];
        if (f < 0 || f >= m_bound->fieldCount() || row >= m_bound->recordCount()) return nullValue;
        return m_bound->cell(row, f);
    }
    if (m_shared) {
        const int f = m_sharedFieldOf[size_t(c)];
        return f < 0 ? QVariant() : normalisedValue(m_columns[c], false, m_shared->cell(row, f));
    }
    return m_cells[qsizetype(row) * m_columns.size() + c];
}

// The shared values become the grid's own rows, read as they were shown.
void GridModel::takeSharedRows() {
    // Does nothing when no rows are shared, so writers call it without asking first.
    if (!m_shared) return;
    const int n = int(m_columns.size());
    QList<QVariant> cells;
    cells.reserve(qsizetype(m_rows) * n);
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < n; ++c) cells.append(rawCell(r, c));
    // Dropped after the loop, because rawCell() reads from the shared copy as long as it is set.
    m_shared.reset();
    m_sharedFieldOf.clear();
    m_cells = std::move(cells);
}

QVariant GridModel::normalised(int c, const QVariant& value) const {
    return normalisedValue(m_columns[c], m_bound != nullptr, QVariant(value));
}

// Stores the value as given, without applying the column's type or data width; normalised() does
// that. A bound write to a missing field or row is dropped.
void GridModel::storeCell(int row, int c, const QVariant& value) {
    if (m_bound) {
        const int f = m_fieldOf[size_t(c)];
        if (f >= 0 && f < m_bound->fieldCount() && row < m_bound->recordCount()) m_bound->setCell(row, f, value);
    } else {
        takeSharedRows();
        m_cells[qsizetype(row) * m_columns.size() + c] = value;
    }
    invalidateFooters();
}

// Does not tell the view. The row shows after publishRows() or a reset, or through insertStored(),
// which does its own signalling.
void GridModel::appendStored(const QList<QVariant>& values) {
    const int n = int(m_columns.size());
    if (m_bound) {
        // Fields that no column shows stay null in the new record.
        QList<QVariant> fields(m_bound->fieldCount());
        for (int c = 0; c < n; ++c) {
            const int f = m_fieldOf[size_t(c)];
            // value(c) gives null when the list is shorter than the columns.
            if (f >= 0) fields[f] = normalised(c, values.value(c));
        }
        m_bound->appendRecord(fields);
    } else {
        takeSharedRows();
        for (int c = 0; c < n; ++c) m_cells.append(normalised(c, values.value(c)));
        ++m_rows;
    }
    // Keeps one state per stored row; permute() and removeStored() index the states by row.
    m_states.push_back(0);
    invalidateFooters();
}

void GridModel::insertStored(int row, const QList<QVariant>& values) {
    const int stored = storedRows();
    // A place at or behind the published end is not signalled; the row appears with the next
    // publishRows().
    const bool shown = row < m_published;
    if (shown) beginInsertRows({}, row * m_lines, row * m_lines + m_lines - 1);
    appendStored(values);
    if (row < stored) {
        std::vector<int> order(size_t(stored + 1));
        // The new row is appended last and then moved to its place. With 3 rows and row = 1 the
        // order is {0, 3, 1, 2}.
        for (int i = 0; i < stored + 1; ++i) order[size_t(i)] = i < row ? i : (i == row ? stored : i - 1);
        permute(order);
    }
    if (shown) {
        // Raised before endInsertRows(), so rowCount() is already right when the view asks again.
        ++m_published;
        endInsertRows();
    }
}

int GridModel::appendRecords(const RecordSet& records, bool byName) {
    const int first = storedRows();
    // Appending the bound set to itself would lengthen the list being read, so nothing is added.
    if (&records == m_bound) return first;
    if (m_columns.isEmpty() && !m_bound) {
        resetAll([&] {
            addColumnsOfFields(records);
            reindexFields();
            rebuildLayout();
        });
    }
    const int n = int(m_columns.size());
    const int count = records.recordCount();
    // The source field for each column, matched by name or by position; a negative entry leaves
    // the column empty.
    std::vector<int> source(size_t(n), -1);
    for (int c = 0; c < n; ++c)
        source[size_t(c)] = byName ? records.fieldIndex(m_columns[c].fieldName) : (c < records.fieldCount() ? c : -1);

    if (m_bound) {
        QList<QVariant> values(n);
        for (int r = 0; r < count; ++r) {
            for (int c = 0; c < n; ++c) values[c] = source[size_t(c)] < 0 ? QVariant() : records.cell(r, source[size_t(c)]);
            appendStored(values);
        }
        return first;
    }
    // The rows are counted but not published here, so the view learns of them from publishRows().
    if (m_rows == 0 && count > 0) {
        // Into an empty grid: the values stay where they are until a row or a column changes.
        m_shared = std::make_unique<RecordSet>(records);
        m_sharedFieldOf = std::move(source);
        m_rows = count;
        m_states.assign(size_t(m_rows), 0);
        invalidateFooters();
        return first;
    }
    takeSharedRows();
    // Reserved once for all new rows, so the list does not grow step by step.
    m_cells.reserve(m_cells.size() + qsizetype(count) * n);
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < n; ++c)
            m_cells.append(source[size_t(c)] < 0 ? QVariant() : normalisedValue(m_columns[c], false, records.cell(r, source[size_t(c)])));
    m_rows += count;
    m_states.resize(size_t(m_rows), 0);
    invalidateFooters();
    return first;
}

void GridModel::removeStored(int row) {
    const bool shown = row < m_published;
    // Qt wants the removal announced before the data changes. Rows that were not published go
    // without a signal.
    if (shown) beginRemoveRows({}, row * m_lines, row * m_lines + m_lines - 1);
    if (m_bound) {
        m_bound->removeRecord(row);
    } else {
        takeSharedRows();
        const int n = int(m_columns.size());
        m_cells.remove(qsizetype(row) * n, n);
        --m_rows;
    }
    m_states.erase(m_states.begin() + row);
    if (shown) {
        --m_published;
        endRemoveRows();
    }
    invalidateFooters();
}

void GridModel::clearStored() {
    // Own rows that are already empty leave the view as it is.
    const bool empty = !m_bound && m_rows == 0 && m_published == 0;
    if (!empty) resetAll([&] {
        // Empties the bound record set itself, not just the grid's view of it.
        if (m_bound) m_bound->clear();
        m_shared.reset();
        m_cells.clear();
        m_rows = 0;
        m_states.clear();
    }, true);
    invalidateFooters();
}

// order[r] names the old row that moves to place r, so {2, 0, 1} puts old row 2 first. It must
// hold each stored row once. Nothing is signalled here; the caller has to tell the view.
void GridModel::permute(const std::vector<int>& order) {
    const int rows = int(order.size());
    if (m_bound) {
        // Read from a copy, because setCell() overwrites rows that are still to be moved.
        const RecordSet before = *m_bound;
        for (int r = 0; r < rows; ++r)
            for (int f = 0; f < before.fieldCount(); ++f) m_bound->setCell(r, f, before.cell(order[size_t(r)], f));
    } else {
        takeSharedRows();
        const int n = int(m_columns.size());
        QList<QVariant> cells;
        cells.reserve(m_cells.size());
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < n; ++c) cells.append(m_cells[qsizetype(order[size_t(r)]) * n + c]);
        m_cells = std::move(cells);
    }
    std::vector<quint8> states(m_states.size());
    // States travel with their rows.
    for (int r = 0; r < rows; ++r) states[size_t(r)] = m_states[size_t(order[size_t(r)])];
    m_states = std::move(states);
}

QList<QVariant> GridModel::rowValues(int row) const {
    QList<QVariant> values;
    values.reserve(m_columns.size());
    for (int c = 0; c < m_columns.size(); ++c) values.append(rawCell(row, c));
    return values;
}

// Changes nothing itself; the result has the form that permute() takes.
std::vector<int> GridModel::sortedOrder(const QList<int>& keys, const QList<bool>& ascending) const {
    const int rows = storedRows();
    // One key per row and sort column: empty values first, then numbers, then text. A text
    // column is compared by number when every value in it reads as one ("1,200" after "900").
    struct Key {
        int kind = 0;
        double number = 0;
        QString text;
    };
    std::vector<std::vector<Key>> table;
    for (int c : keys) {
        std::vector<Key> column(static_cast<size_t>(rows));
        bool allNumbers = true;
        for (int r = 0; r < rows; ++r) {
            const QVariant& v = rawCell(r, c);
            Key& k = column[size_t(r)];
            k.text = valueText(v);
            if (k.text.isEmpty()) continue;
            if (numberOf(v, &k.number)) {
                k.kind = 1;
            } else {
                k.kind = 2;
                allNumbers = false;
            }
        }
        // One real text in a text column turns its numbers into text too: "900", "1,200" and "abc"
        // then sort as "1,200", "900", "abc". A numeric column keeps its numbers apart, ahead of
        // stray texts.
        if (!allNumbers && !isNumericType(m_columns[c].dataType))
            for (Key& k : column)
                if (k.kind == 1) k.kind = 2;
        table.push_back(std::move(column));
    }
    std::vector<int> order(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r) order[size_t(r)] = r;
    // Stable, so rows equal in all keys keep their present order, in descending sorts as well.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (size_t k = 0; k < table.size(); ++k) {
            const Key& x = table[k][size_t(a)];
            const Key& y = table[k][size_t(b)];
            // Different kinds decide at once: empty cells come first ascending and last
            // descending.
            int cmp = x.kind - y.kind;
            if (cmp == 0 && x.kind == 1) cmp = x.number < y.number ? -1 : (x.number > y.number ? 1 : 0);
            if (cmp == 0 && x.kind == 2) cmp = x.text.compare(y.text);
            // A key without a direction of its own sorts ascending.
            if (cmp != 0) return ascending.value(int(k), true) ? cmp < 0 : cmp > 0;
        }
        return false;
    });
    return order;
}

QString GridModel::cellText(int row, int c) const { return valueText(rawCell(row, c)); }

QString GridModel::formatNumber(int c, const QVariant& value) const {
    const GridColumn& col = m_columns[c];
    double d = 0;
    // Text columns, columns without a format and values that are not numbers fall through to the
    // plain text.
    if (isNumericType(col.dataType) && !col.displayFormat.isEmpty() && numberOf(value, &d))
        return NumberFormat::format(d, col.displayFormat);
    return valueText(value);
}

QString GridModel::shownText(int row, int c) const {
    const GridColumn& col = m_columns[c];
    const QVariant& v = rawCell(row, c);
    if (col.editor == GridEditor::PickList && !col.itemValues.isEmpty()) {
        // Values and items pair up by position: with values "1", "2" and items "Open", "Closed", a
        // stored "2" shows "Closed". A value without a partner is shown like an ordinary cell.
        const int i = int(col.itemValues.indexOf(valueText(v)));
        if (i >= 0 && i < col.items.size()) return col.items[i];
    }
    return formatNumber(c, v);
}

bool GridModel::numberAt(int row, int c, double* value) const { return numberOf(rawCell(row, c), value); }

RowState GridModel::rowState(int row) const {
    return size_t(row) < m_states.size() ? RowState(m_states[size_t(row)]) : RowState::None;
}

void GridModel::setRowState(int row, RowState state) {
    if (row < 0) return;
    // Grows the list to the stored rows; a row beyond those is ignored.
    if (size_t(row) >= m_states.size()) m_states.resize(size_t(storedRows()), 0);
    if (size_t(row) < m_states.size()) m_states[size_t(row)] = quint8(state);
}

void GridModel::resetRowStates() { std::fill(m_states.begin(), m_states.end(), 0); }

// ---------------------------------------------------------------- rows shown to the view

bool GridModel::publishRows() {
    const int stored = storedRows();
    if (stored <= m_published) return false;
    // Announces all waiting records as one insertion: with 3 published, 5 stored and 2 lines, view
    // rows 6 to 9.
    beginInsertRows({}, m_published * m_lines, stored * m_lines - 1);
    m_published = stored;
    endInsertRows();
    return true;
}

// Runs the change between the two reset signals, then publishes all stored rows and fits the
// states to them. layoutRebuilt comes after the reset, when the new layout can be read.
void GridModel::resetAll(const std::function<void()>& change, bool rowsOnly) {
    beginResetModel();
    change();
    m_published = storedRows();
    if (m_states.size() != size_t(m_published)) m_states.resize(size_t(m_published), 0);
    endResetModel();
    emit layoutRebuilt(rowsOnly);
}

// ---------------------------------------------------------------- footers

void GridModel::setFooterRowCount(int rows) {
    // Titles are never shortened, so a removed footer row gets its old title back when it returns.
    rows = qMax(0, rows);
    while (m_footers.size() > rows) m_footers.removeLast();
    while (m_footers.size() < rows) m_footers.append(QList<GridFooterCell>(m_columns.size()));
    while (m_footerTitles.size() < rows) m_footerTitles.append(QString());
    invalidateFooters();
}

const GridFooterCell& GridModel::footerCell(int footerRow, int c) const {
    // Static, so the reference stays valid when the place does not exist.
    static const GridFooterCell none;
    if (footerRow < 0 || footerRow >= m_footers.size() || c < 0 || c >= m_footers[footerRow].size()) return none;
    return m_footers[footerRow][c];
}

void GridModel::setFooterCell(int footerRow, int c, const GridFooterCell& cell) {
    if (footerRow < 0 || footerRow >= m_footers.size() || c < 0 || c >= m_columns.size()) return;
    m_footers[footerRow][c] = cell;
    invalidateFooters();
}

void GridModel::setFooterTitle(int footerRow, const QString& title) {
    if (footerRow < 0 || footerRow >= m_footerTitles.size()) return;
    m_footerTitles[footerRow] = title;
    emit footersChanged();
}

void GridModel::overrideFooterText(int footerRow, int c, const QString& text) {
    // Must come first: a pending calculation would wipe the override. The text lasts until the
    // footers are next recalculated. A null text lifts the override, while an empty one shows as
    // blank.
    calculateFooters();
    if (footerRow < 0 || footerRow >= m_footerOverrides.size() || c < 0 || c >= m_columns.size()) return;
    m_footerOverrides[footerRow][c] = text;
    emit footersChanged();
}

void GridModel::invalidateFooters() {
    // Many changes in a row give one signal; the next one follows only after the values were
    // calculated again.
    if (m_footersDirty) return;
    m_footersDirty = true;
    emit footersChanged();
}

// Every footer value in one pass over the rows per column; the values keep their fractions.
void GridModel::calculateFooters() const {
    if (!m_footersDirty) return;
    m_footersDirty = false;
    const int rows = storedRows();
    const int n = int(m_columns.size());
    m_footerValues = QList<QList<QVariant>>(m_footers.size(), QList<QVariant>(n));
    m_footerOverrides = QList<QList<QString>>(m_footers.size(), QList<QString>(n));
    for (int f = 0; f < m_footers.size(); ++f) {
        for (int c = 0; c < n && c < m_footers[f].size(); ++c) {
            const FooterKind kind = m_footers[f][c].kind;
            if (kind == FooterKind::None || kind == FooterKind::Text) continue;
            if (kind == FooterKind::Count) {
                // Counts all records, also those whose cell is empty.
                m_footerValues[f][c] = double(rows);
                continue;
            }
            long double sum = 0;
            double low = 0;
            double high = 0;
            int values = 0;
            for (int r = 0; r < rows; ++r) {
                double d;
                if (!numberOf(rawCell(r, c), &d)) continue;
                sum += d;
                // The first number seeds both extremes, so the starting zero never takes part: 5
                // and 8 give a minimum of 5.
                low = values ? qMin(low, d) : d;
                high = values ? qMax(high, d) : d;
                ++values;
            }
            switch (kind) {
            // A sum without numbers is 0, while average, maximum and minimum stay null. The
            // average divides by the numbers found, not the rows: 10, empty, 20 gives 15.
            case FooterKind::Sum: m_footerValues[f][c] = double(sum); break;
            case FooterKind::Average: if (values) m_footerValues[f][c] = double(sum / values); break;
            case FooterKind::Max: if (values) m_footerValues[f][c] = high; break;
            case FooterKind::Min: if (values) m_footerValues[f][c] = low; break;
            default: break;
            }
        }
    }
    // Sent with the dirty flag already cleared, so a slot can call footerValue() or
    // overrideFooterText() without starting another pass.
    emit footersCalculated();
}

QVariant GridModel::footerValue(int footerRow, int c) const {
    calculateFooters();
    if (footerRow < 0 || footerRow >= m_footerValues.size() || c < 0 || c >= m_footerValues[footerRow].size()) return {};
    return m_footerValues[footerRow][c];
}

QString GridModel::footerText(int footerRow, int c) const {
    calculateFooters();
    const GridFooterCell& cell = footerCell(footerRow, c);
    switch (cell.kind) {
    case FooterKind::None: return {};
    case FooterKind::Text: return cell.text;
    default: break;
    }
    if (footerRow >= m_footerValues.size() || c >= m_footerValues[footerRow].size()) return {};
    const QString& override = m_footerOverrides[footerRow][c];
    // An override replaces calculated values only; fixed text has already been returned above.
    if (!override.isNull()) return override;
    const QVariant v = m_footerValues[footerRow][c];
    if (v.isNull()) return {};
    // A count is not a value of the column, so it does not fall back to the column's display
    // format as the other kinds do.
    if (cell.kind == FooterKind::Count) return NumberFormat::format(v.toDouble(), cell.format);
    const QString& format = cell.format.isEmpty() ? m_columns[c].displayFormat : cell.format;
    return NumberFormat::format(v.toDouble(), format);
}

// ---------------------------------------------------------------- QAbstractTableModel

int GridModel::rowCount(const QModelIndex& parent) const {
    // Counts published records, not stored ones. A table has no children, so a valid parent gives
    // 0.
    return parent.isValid() ? 0 : m_published * m_lines;
}

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_slotCount; }

QVariant GridModel::data(const QModelIndex& index, int role) const {
    const int c = columnOf(index);
    if (c < 0) return {};
    const int row = recordOf(index.row());
    switch (role) {
    // A check box column shows no text; its value reaches the view through the check state.
    case Qt::DisplayRole: return m_columns[c].editor == GridEditor::CheckBox ? QVariant() : shownText(row, c);
    case Qt::EditRole: return rawCell(row, c);
    case Qt::TextAlignmentRole: return QVariant::fromValue(m_columns[c].alignment | Qt::AlignVCenter);
    case Qt::CheckStateRole:
        if (m_columns[c].editor != GridEditor::CheckBox) return {};
        // Anything but the checked value, including an empty cell, reads as unchecked.
        return cellText(row, c) == m_columns[c].checkedValue ? Qt::Checked : Qt::Unchecked;
    default: return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int c = columnOf(index);
    if (c < 0 || role != Qt::EditRole || !userEdit) return false;
    // Nothing is stored here: the userEdit callback takes the value, and its answer tells the view
    // whether the edit was accepted.
    return userEdit(recordOf(index.row()), c, value);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int c = columnOf(index);
    // Check boxes are left out so that the view opens no text editor on them. An empty place stays
    // selectable, but the first test keeps its -1 from being used as an index.
    if (isEditableColumn(c) && m_columns[c].editor != GridEditor::CheckBox) f |= Qt::ItemIsEditable;
    return f;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    const int c = columnAt(0, section);
    return c < 0 ? QVariant() : QVariant(m_columns[c].title);
}

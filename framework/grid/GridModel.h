#pragma once
#include "framework/grid/GridTypes.h"
#include <QAbstractTableModel>
#include <QList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class RecordSet;

// The data behind a DataGrid: its columns, its rows in one contiguous block (its own, or the
// records of a bound record set), the row states, the footers, and the layout that places the
// columns of a record on one or more lines of the view.
//
// View rows are record * lines + line; view columns are the slots of the layout. Rows added to
// the storage are shown to the view in batches (publishRows), so filling sends no per-row signal.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);
    ~GridModel() override;

    // --- columns ---
    int columnCount() const { return int(m_columns.size()); }
    const GridColumn& column(int c) const { return m_columns[c]; }
    int addColumn(const GridColumn& column);
    void setColumn(int c, const GridColumn& column);  // resets the view only when the layout changes
    static bool movesLayout(const GridColumn& before, const GridColumn& after);
    void setSlotWidth(int slot, int width);           // the user sized a column
    void removeColumns() { setColumns({}); }
    void setColumns(const QList<GridColumn>& columns);  // outside groups; the rows and the groups go
    int columnIndex(const QString& fieldName) const;
    bool isEditableColumn(int c) const;

    struct Group {
        QString title;
        QColor titleColor;
    };
    int addGroup(const QString& title, const QColor& titleColor);
    int groupCount() const { return int(m_groups.size()); }
    const Group& group(int g) const { return m_groups[g]; }

    void setRecordLines(int lines);
    int recordLines() const { return m_lines; }

    // --- storage ---
    void bind(RecordSet* records);  // nullptr: the grid's own rows
    RecordSet* boundRecords() const { return m_bound; }
    int storedRows() const;
    QVariant rawCell(int row, int c) const;
    QVariant normalised(int c, const QVariant& value) const;
    void storeCell(int row, int c, const QVariant& value);  // already normalised
    void appendStored(const QList<QVariant>& values);       // by column
    void insertStored(int row, const QList<QVariant>& values);
    int appendRecords(const RecordSet& records, bool byName);
    void removeStored(int row);  // tells the view when the row is shown
    void clearStored();
    void permute(const std::vector<int>& order);  // row i becomes the former row order[i]
    // The row order that sorts by the key columns (each ascending or not), stable.
    std::vector<int> sortedOrder(const QList<int>& keys, const QList<bool>& ascending) const;
    QList<QVariant> rowValues(int row) const;

    QString cellText(int row, int c) const;   // the stored value as text
    QString shownText(int row, int c) const;  // as painted: display format, pick-list item
    bool numberAt(int row, int c, double* value) const;

    RowState rowState(int row) const;
    void setRowState(int row, RowState state);
    void resetRowStates();

    // --- rows shown to the view ---
    int publishedRows() const { return m_published; }
    bool publishRows();  // true when rows were added to the view
    // rowsOnly: the columns and their layout stay as they were.
    void resetAll(const std::function<void()>& change, bool rowsOnly = false);

    // --- layout ---
    int slotCount() const { return m_slotCount; }
    int columnAt(int line, int slot) const;            // -1: nothing there
    int slotOf(int c) const { return m_slotOf[c]; }    // -1: hidden
    int slotWidth(int slot) const { return m_slotWidth[slot]; }
    struct SlotRange {
        int group;  // -1: columns outside groups
        int first;
        int last;
    };
    const QList<SlotRange>& slotRanges() const { return m_ranges; }
    bool hasGroupRow() const { return m_hasGroupRow; }
    bool hasSpans() const { return m_hasSpans; }
    int viewRow(int row, int c) const { return row * m_lines + m_lineOf[c]; }
    int lineOf(int c) const { return m_lineOf[c]; }
    int lineSpanOf(int c) const { return m_spanOf[c]; }
    int recordOf(int viewRow) const { return viewRow / m_lines; }
    int columnOf(const QModelIndex& index) const;
    QModelIndex indexOf(int row, int c) const;

    // --- footers ---
    void setFooterRowCount(int rows);
    int footerRowCount() const { return int(m_footers.size()); }
    const GridFooterCell& footerCell(int footerRow, int c) const;
    void setFooterCell(int footerRow, int c, const GridFooterCell& cell);
    QString footerTitle(int footerRow) const { return m_footerTitles.value(footerRow); }
    void setFooterTitle(int footerRow, const QString& title);
    void overrideFooterText(int footerRow, int c, const QString& text);
    QVariant footerValue(int footerRow, int c) const;
    QString footerText(int footerRow, int c) const;
    void invalidateFooters();
    bool footersDirty() const { return m_footersDirty; }
    void calculateFooters() const;

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Set by the grid: user edits through the view go here (record row, column, value).
    std::function<bool(int row, int c, const QVariant& value)> userEdit;
    bool readOnly = false;

signals:
    void layoutRebuilt(bool rowsOnly);
    void columnsRestyled();
    void footersChanged();
    void footersCalculated() const;

private:
    void addColumnsOfFields(const RecordSet& records);
    void rebuildLayout();
    void computeSlotWidths();
    void rebuildStorage(int oldColumns);
    void takeSharedRows();
    void reindexFields();
    QString formatNumber(int c, const QVariant& value) const;

    QList<GridColumn> m_columns;
    QList<Group> m_groups;
    int m_lines = 1;

    RecordSet* m_bound = nullptr;
    std::vector<int> m_fieldOf;  // bound: column -> field of the record set
    QList<QVariant> m_cells;     // own rows, row-major
    int m_rows = 0;
    // Own rows filled from a record set into an empty grid are that record set's values, shared
    // with it (a copy of a record set copies no values) and read through the columns' rules as
    // m_cells would hold them. The first change of a row or a column copies them into m_cells.
    std::unique_ptr<RecordSet> m_shared;
    std::vector<int> m_sharedFieldOf;  // column -> field of m_shared, -1: none
    std::vector<quint8> m_states;
    int m_published = 0;

    int m_slotCount = 0;
    std::vector<int> m_cellAt;  // line * slotCount + slot -> column
    std::vector<int> m_slotOf;
    std::vector<int> m_lineOf;
    std::vector<int> m_spanOf;
    std::vector<int> m_slotWidth;
    QList<SlotRange> m_ranges;
    bool m_hasGroupRow = false;
    bool m_hasSpans = false;

    QList<QList<GridFooterCell>> m_footers;
    QStringList m_footerTitles;
    mutable QList<QList<QVariant>> m_footerValues;
    mutable QList<QList<QString>> m_footerOverrides;
    mutable bool m_footersDirty = false;
};

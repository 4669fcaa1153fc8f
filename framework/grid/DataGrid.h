#pragma once
// DataGrid: the grid of every screen.
//
// In-memory grid (the screen fills it):
//   rgrGrid = new DataGrid(panMain);
//   rgrGrid->setObjectName("rgrGrid");
//   rgrGrid->addColumn(GridColumn("UPJANG_INFO", "영 업 장", 100).bytes(40));
//   rgrGrid->addColumn(GridColumn("SALE_AMT", "판매금액", 70).align(Qt::AlignRight)
//                          .type(GridDataType::Long).format("#,##0"));
//   rgrGrid->addColumn(GridColumn("USE_YN", "사용", 40).checkBox("Y", "N"));
//   rgrGrid->setFooterRowCount(1);
//   rgrGrid->setFooterTitle(0, "합 계:");
//   rgrGrid->setFooter(0, 1, FooterKind::Sum, "#,##0");
//   rgrGrid->clearRows();
//   rgrGrid->appendRecords(qryQuery);          // field i into column i, one pass, no per-row signal
//   rgrGrid->appendRow({"식당(3001)", 12000}); // or row by row
//
// Dataset grid (shows a record set and follows its current record):
//   rgrGrid->setRecordSet(&cdsGrid);   // columns by field name; all fields when none are declared
//   cdsGrid.open(); rgrGrid->reloadRecordSet();   // after every new fill
//   cdsGrid.next(); rgrGrid->followRecordSet();   // after moving the record set yourself
//   connect(rgrGrid, &DataGrid::rowChanged, this, [this](int row) { ... });  // 200 ms after a move
//
// Cells are addressed by row and column index or field name: cellValue (the stored value: a
// number in numeric columns), cellText (that value as text, what a save binds) and shownText
// (as painted: display format, pick-list item). Text cells of the grid's own rows keep at most
// the column's data width in code-page-949 bytes (16 unless set; 0 = no limit); longer text is
// cut when written. A bound record set keeps its values whole.
//
// Editing: the user edits the current row; leaving the row or post() posts it: the grid sets
// its state (RowState::Inserted for a new row, RowState::Updated for a change of a row in state
// None) and emits rowPosted. newRow() starts a new row as the user does (a new row left
// untouched is dropped). deleteRow() asks beforeDelete, which may refuse; Ctrl+Delete asks the
// user first. A hidden float column "RowID" (addRowIdColumn) numbers rows for a change log.
// Enter moves to the next editable cell; Insert, and Down on the last row, start a new row;
// Esc gives up the row's changes.
//
// Layout: columns of a column group (addColumnGroup) stand under the group's title; a record may
// be several lines high (setRecordLines; GridColumn::line and lineSpan); each line of a block
// fills its slots from the left, so a line-0 column and the next line-1 column stack.
//
// Footers: setFooterRowCount, then per cell a kind (sum, count, average, max, min, or text the
// screen sets) and a display format. Values keep their fractions and follow every change.
//
// Sorting: a title click sorts by that column, ascending first and then alternating, with one
// sort mark (setSortOnTitleClick(false) leaves it to titleClicked). Group mode
// (setGroupColumns) keeps rows ordered by the group columns and shows each group value once.
//
// Hooks: setCellStyleHook (colours of any cell; setting GridCellStyle::selected paints a cell in
// the selection colours, as a fill-down block is shown) and setCellDrawHook (paint a cell
// yourself). The signals below report edits, posts, deletes, keys, title clicks, footers and the
// current row; when the user caused them, their handlers run inside guard().
//
// A grid starts editable (setReadOnly(true) for lists and reports), without an always-shown
// editor, with Enter moving to the next cell and a 12-pixel row indicator.
#include "framework/grid/GridTypes.h"
#include <QFrame>
#include <QList>
#include <QVariant>
#include <functional>
#include <memory>

class GridModel;
class GridView;
class GridFooterBar;
class QScrollBar;
class QTableView;
class QTimer;
class RecordSet;
struct GridShared;

class DataGrid : public QFrame {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);
    ~DataGrid() override;

    // ---- columns
    int addColumn(const GridColumn& column);
    int addColumn(const QString& fieldName, const QString& title, int width = 64,
                  Qt::Alignment alignment = Qt::AlignLeft);
    int addRowIdColumn();  // the hidden float "RowID" column, added once at the end
    void removeColumns();  // all columns, with the rows
    void setColumns(const QList<GridColumn>& columns);  // as removeColumns and addColumn each, in one change
    int columnCount() const;
    const GridColumn& column(int column) const;
    void setColumn(int column, const GridColumn& definition);
    int columnIndex(const QString& fieldName) const;  // -1 when there is none
    QString columnTitle(int column) const;
    GridDataType columnDataType(int column) const;
    bool isNumericColumn(int column) const;
    QString displayFormat(int column) const;
    bool isColumnVisible(int column) const;
    void setColumnVisible(int column, bool visible);
    void setColumnReadOnly(int column, bool readOnly);
    void setColumnTitle(int column, const QString& title);
    void setColumnWidth(int column, int width);
    void setColumnDisplayFormat(int column, const QString& format);
    void setColumnColor(int column, const QColor& background, const QColor& text = {});

    int addColumnGroup(const QString& title, const QColor& titleColor = {});
    void setColumnGroupVisible(int group, bool visible);
    void setRecordLines(int lines);
    int recordLines() const;

    // ---- rows
    int rowCount() const;
    bool isEmpty() const { return rowCount() == 0; }
    int appendRow(const QList<QVariant>& values = {});  // by column; state None; returns the row
    int insertRow(int row, const QList<QVariant>& values = {});
    int appendRecords(const RecordSet& records, bool byName = false);  // returns the first new row
    void clearRows();  // empties the grid; the next rows start at the first row
    void removeRow(int row);  // removes without asking beforeDelete

    QVariant cellValue(int row, int column) const;
    QVariant cellValue(int row, const QString& fieldName) const;
    QString cellText(int row, int column) const;
    QString cellText(int row, const QString& fieldName) const;
    QString shownText(int row, int column) const;
    QList<QVariant> rowValues(int row) const;  // every cell of the row, by column
    void setCell(int row, int column, const QVariant& value);
    void setCell(int row, const QString& fieldName, const QVariant& value);

    RowState rowState(int row) const;
    void setRowState(int row, RowState state);
    void resetRowStates();  // every row to None
    bool hasRowId(int row) const;
    double rowId(int row) const;
    void setRowId(int row, double id);

    // ---- a bound record set
    void setRecordSet(RecordSet* records);  // nullptr: back to the grid's own rows
    RecordSet* recordSet() const;
    void reloadRecordSet();   // after the record set was filled again
    void followRecordSet();   // after the record set's current record was moved

    // ---- current cell and selection
    int currentRow() const;  // -1 when the grid is empty
    int currentColumn() const;
    void setCurrentRow(int row);
    void setCurrentCell(int row, int column);
    // The screen has shown the current row itself: the row-change notice is not sent for it (a
    // move to another row is reported as ever).
    void markCurrentRowShown();
    void first();
    void prior();
    void next();
    void last();
    bool isRowSelected(int row) const;
    QList<int> selectedRows() const;

    // ---- editing
    int newRow(int at = -1);  // a new row as the user starts one: at the end, or before `at`
    bool isEditing() const;   // the current row has changes not posted yet
    void post();
    void cancelEdit();
    bool deleteRow(int row);  // false when beforeDelete refused
    void toggleCheck(int row, int column);

    // ---- footers
    void setFooterRowCount(int rows);
    int footerRowCount() const;
    void setFooterTitle(int footerRow, const QString& title);
    QString footerTitle(int footerRow) const;
    void setFooter(int footerRow, int column, FooterKind kind, const QString& format = {});
    void setFooterText(int footerRow, int column, const QString& text);  // over a computed value until the next change
    GridFooterCell footerCell(int footerRow, int column) const;
    void setFooterCell(int footerRow, int column, const GridFooterCell& cell);
    QVariant footerValue(int footerRow, int column) const;  // a number; null when there is none
    QString footerText(int footerRow, int column) const;    // as shown
    void setFooterColors(const QColor& background, const QColor& text);

    // ---- sorting and group mode
    void sortByColumn(int column, bool ascending);
    int sortColumn() const;
    bool sortAscending() const;
    void clearSortMarks();
    void setSortOnTitleClick(bool on) { m_sortOnTitleClick = on; }
    void setGroupColumns(const QList<int>& columns);
    QList<int> groupColumns() const;
    bool isGroupMode() const;

    // ---- options and look
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;
    void setRowSelect(bool on);       // the whole current row painted as selected
    void setMultiSelect(bool on);     // several rows may be selected
    void setAlwaysShowEditor(bool on);
    void setEnterMovesToNextCell(bool on);
    void setAllowInsert(bool on);
    void setAllowDelete(bool on);
    void setConfirmDelete(bool on);
    void setSelectionColors(const QColor& background, const QColor& text);
    void setTitleColor(const QColor& background, const QColor& text = {});
    void setLineColor(const QColor& color);
    void setRowHeight(int pixels);
    void setTitleLineHeight(int pixels);
    void setIndicatorWidth(int pixels);  // 0 hides the row indicator
    void setRowChangeDelay(int milliseconds);

    using CellStyleHook = std::function<void(int row, int column, GridCellStyle& style)>;
    using CellDrawHook = std::function<bool(QPainter* painter, const QRect& rect, int row, int column)>;
    void setCellStyleHook(CellStyleHook hook);
    void setCellDrawHook(CellDrawHook hook);  // returns true when it painted the cell

    QTableView* view() const;
    GridModel* model() const { return m_model; }
    static QString deleteQuestion();

signals:
    void valueChanged(int row, int column);     // the user changed a cell
    void beforePost(int row);                   // a changed row is about to be posted
    void rowPosted(int row, bool wasNew);       // after the state was set
    void beforeDelete(int row, bool* allow);    // set *allow = false to keep the row
    void keyDown(int* key, Qt::KeyboardModifiers modifiers);  // set *key = 0 to swallow it
    void keyUp(int* key, Qt::KeyboardModifiers modifiers);
    void titleClicked(int column);
    void footersCalculated();
    void rowChanged(int row);                   // the current row, after the change delay
    void cellDoubleClicked(int row, int column);

private:
    friend class GridView;
    friend class GridDelegate;
    friend class GridHeader;
    friend class GridIndicator;

    void publish() const;
    void schedulePublish();
    void applyLayout(bool rowsOnly = false);
    void applySpans(int fromRow, int toRow);
    bool userEdit(int row, int column, const QVariant& value);
    void startPending(int row, bool isNew);
    int discardPendingNew();
    void removeRowAt(int row);
    void onCurrentChanged();
    void onTitleClick(int column);
    void onRowTimer();
    bool dispatchKey(QKeyEvent* event, bool down);
    bool handleGridKey(QKeyEvent* event);
    void resort();
    void syncHorizontalBar();
    void scheduleFooters();
    int firstVisibleColumn() const;
    int currentOrFirstColumn() const;
    bool isRepeatedGroupValue(int row, int column) const;

    std::unique_ptr<GridShared> m_shared;
    GridModel* m_model;
    GridView* m_view;
    GridFooterBar* m_footer;
    QScrollBar* m_hbar;
    QTimer* m_rowTimer;
    RecordSet* m_records = nullptr;

    int m_currentRow = -1;
    int m_currentColumn = -1;
    int m_reportedRow = -1;
    int m_pendingRow = -1;
    bool m_pendingNew = false;
    bool m_pendingModified = false;
    QList<QVariant> m_pendingBackup;
    bool m_sortOnTitleClick = true;
    bool m_publishScheduled = false;
    bool m_footersScheduled = false;
    bool m_posting = false;
};

/*
 * A data entry grid that ties a model, a table view, a header and a footer bar together through
 * one GridShared. Rows go into the model's storage first and reach the view in batches through
 * publish(), which many methods call before they use the view's position. Changes by the user
 * arrive in userEdit, which makes one row at a time pending; post() completes that row and
 * cancelEdit() restores or removes it. The current row is kept here as a record number, passed on
 * to a bound RecordSet, and reported by rowChanged after a short rest.
 */
#include "framework/grid/DataGrid.h"
#include "framework/Guard.h"
#include "framework/Messages.h"
#include "framework/data/RecordSet.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/GridParts.h"
#include <QKeyEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString rowIdField = QStringLiteral("RowID");
}

DataGrid::DataGrid(QWidget* parent) : QFrame(parent), m_shared(std::make_unique<GridShared>()) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Every part gets this same object by reference. Its pointers are filled in as the parts are
    // built, the model before the view and the view before the header.
    GridShared& s = *m_shared;
    s.grid = this;
    s.look.rowHeight = fontMetrics().height() + 6;
    s.look.titleLineHeight = fontMetrics().height() + 8;

    m_model = new GridModel(this);
    s.model = m_model;
    // The model hands what the user enters to the grid, so that the pending row, the signals and
    // the stored value stay in step.
    m_model->userEdit = [this](int row, int column, const QVariant& value) { return userEdit(row, column, value); };

    m_view = new GridView(s, this);
    s.view = m_view;
    auto* header = new GridHeader(s, m_view);
    s.header = header;
    m_view->setHorizontalHeader(header);
    m_view->setVerticalHeader(new GridIndicator(s, m_view));
    m_view->setModel(m_model);
    m_view->setItemDelegate(new GridDelegate(s, m_view));
    m_view->verticalHeader()->setFixedWidth(s.look.indicatorWidth);

    m_footer = new GridFooterBar(s, this);
    s.footer = m_footer;
    m_footer->hide();
    m_hbar = new QScrollBar(Qt::Horizontal, this);
    m_hbar->hide();

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(m_view, 1);
    box->addWidget(m_footer);
    box->addWidget(m_hbar);
    setFocusProxy(m_view);

    // The table's own horizontal bar stays hidden; ours sits under the footer rows.
    QScrollBar* inner = m_view->horizontalScrollBar();
    connect(inner, &QScrollBar::rangeChanged, this, [this] { syncHorizontalBar(); });
    // The two bars set each other. This ends by itself, because a scroll bar does not signal a
    // value it already has.
    connect(inner, &QScrollBar::valueChanged, m_hbar, &QScrollBar::setValue);
    connect(m_hbar, &QScrollBar::valueChanged, inner, &QScrollBar::setValue);

    m_rowTimer = new QTimer(this);
    // Every move to another row starts the timer afresh, so running through ten rows quickly gives
    // one notice, for the last of them.
    m_rowTimer->setSingleShot(true);
    m_rowTimer->setTimerType(Qt::PreciseTimer);  // never before the delay
    m_rowTimer->setInterval(200);
    connect(m_rowTimer, &QTimer::timeout, this, [this] { guard([this] { onRowTimer(); }); });

    connect(m_model, &GridModel::layoutRebuilt, this, &DataGrid::applyLayout);
    connect(m_model, &GridModel::columnsRestyled, this, [this] {
        // Only the looks or widths have changed here, so the sections are resized and repainted
        // without the full applyLayout.
        for (int slot = 0; slot < m_model->slotCount(); ++slot)
            m_shared->header->resizeSection(slot, m_model->slotWidth(slot));
        m_view->viewport()->update();
        m_shared->header->viewport()->update();
        m_footer->update();
    });
    connect(m_model, &GridModel::footersChanged, this, &DataGrid::scheduleFooters);
    connect(m_model, &GridModel::footersCalculated, this, &DataGrid::footersCalculated);
    connect(header, &QHeaderView::sectionResized, this, [this](int slot, int, int size) {
        m_model->setSlotWidth(slot, size);
        m_footer->update();
    });
    connect(header, &QHeaderView::sectionMoved, m_footer, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::sectionClicked, this, [this, header](int) {
        // The section index is not enough: in a record of several lines one section can hold
        // several columns, so the header is asked which one was pressed.
        const int column = header->columnAtPress();
        if (column >= 0) guard([&] { onTitleClick(column); });
    });
    applyLayout();
}

// The parts reach the shared state while they go, so they go before it.
DataGrid::~DataGrid() {
    m_rowTimer->stop();
    // Left to Qt, the children would be deleted by the base class destructor, which runs after the
    // member m_shared is already gone.
    delete m_view;
    delete m_footer;
}

QTableView* DataGrid::view() const { return m_view; }

QString DataGrid::deleteQuestion() { return QStringLiteral("현재 행을 삭제하시겠습니까?"); }

// ============================================================== columns

int DataGrid::addColumn(const GridColumn& column) {
    // The backup of a pending row is held by column position, so the row is posted before the list
    // of columns changes.
    post();
    return m_model->addColumn(column);
}

int DataGrid::addColumn(const QString& fieldName, const QString& title, int width, Qt::Alignment alignment) {
    return addColumn(GridColumn(fieldName, title, width).align(alignment));
}

int DataGrid::addRowIdColumn() {
    // May be called repeatedly: the hidden column is added once and its index returned from then
    // on.
    const int existing = columnIndex(rowIdField);
    if (existing >= 0) return existing;
    return addColumn(GridColumn(rowIdField, rowIdField).align(Qt::AlignRight).type(GridDataType::Float).bytes(0).hide().lock());
}

void DataGrid::removeColumns() { setColumns({}); }

void DataGrid::setColumns(const QList<GridColumn>& columns) {
    // The pending row is let go without being posted. Group and sort columns are positions in the
    // old list, so they are reset before the new list is set.
    m_view->closeCurrentEditor();
    m_pendingRow = -1;
    m_shared->groupColumns.clear();
    m_shared->look.sortColumn = -1;
    m_model->setColumns(columns);
}

int DataGrid::columnCount() const { return m_model->columnCount(); }
const GridColumn& DataGrid::column(int column) const { return m_model->column(column); }

void DataGrid::setColumn(int column, const GridColumn& definition) {
    if (column < 0 || column >= columnCount()) return;
    // Only a change that moves the layout posts the pending row. A new colour, for example, can be
    // set while the user is still typing.
    if (GridModel::movesLayout(m_model->column(column), definition)) post();
    m_model->setColumn(column, definition);
}

int DataGrid::columnIndex(const QString& fieldName) const { return m_model->columnIndex(fieldName); }
QString DataGrid::columnTitle(int column) const { return m_model->column(column).title; }
GridDataType DataGrid::columnDataType(int column) const { return m_model->column(column).dataType; }
bool DataGrid::isNumericColumn(int column) const { return isNumericType(columnDataType(column)); }
QString DataGrid::displayFormat(int column) const { return m_model->column(column).displayFormat; }
bool DataGrid::isColumnVisible(int column) const { return m_model->column(column).visible; }

namespace {
template <typename Change>
void changeColumn(DataGrid* grid, int column, Change change) {
    if (column < 0 || column >= grid->columnCount()) return;
    // The change is made on a copy and goes back through setColumn, so every setter below follows
    // the same rule about the pending row. A column out of range is ignored.
    GridColumn c = grid->column(column);
    change(c);
    grid->setColumn(column, c);
}
}  // namespace

void DataGrid::setColumnVisible(int column, bool visible) {
    changeColumn(this, column, [&](GridColumn& c) { c.visible = visible; });
}
void DataGrid::setColumnReadOnly(int column, bool readOnly) {
    changeColumn(this, column, [&](GridColumn& c) { c.readOnly = readOnly; });
}
void DataGrid::setColumnTitle(int column, const QString& title) {
    changeColumn(this, column, [&](GridColumn& c) { c.title = title; });
}
void DataGrid::setColumnWidth(int column, int width) {
    changeColumn(this, column, [&](GridColumn& c) { c.width = width; });
}
void DataGrid::setColumnDisplayFormat(int column, const QString& format) {
    changeColumn(this, column, [&](GridColumn& c) { c.displayFormat = format; });
}
void DataGrid::setColumnColor(int column, const QColor& background, const QColor& text) {
    changeColumn(this, column, [&](GridColumn& c) {
        c.color = background;
        c.fontColor = text;
    });
}

int DataGrid::addColumnGroup(const QString& title, const QColor& titleColor) {
    return m_model->addGroup(title, titleColor);
}

void DataGrid::setColumnGroupVisible(int group, bool visible) {
    // Posted once before the loop. Columns already in the wanted state are passed over, so they
    // cause no rebuild of the layout.
    post();
    for (int c = 0; c < columnCount(); ++c)
        if (column(c).group == group && column(c).visible != visible) setColumnVisible(c, visible);
}

void DataGrid::setRecordLines(int lines) {
    post();
    m_model->setRecordLines(lines);
}

int DataGrid::recordLines() const { return m_model->recordLines(); }

// Puts the view in line with the model after the layout was rebuilt: section widths, spans,
// header height, the current cell.
void DataGrid::applyLayout(bool rowsOnly) {
    GridHeader* header = m_shared->header;
    {
        // The widths come from the model, which need not hear them back; and the view is laid
        // out once, below, instead of once more after its next paint.
        const QSignalBlocker quiet(header);
        for (int slot = 0; slot < m_model->slotCount(); ++slot) header->resizeSection(slot, m_model->slotWidth(slot));
    }
    // Signals were blocked above, so a width the header did not accept is read back here: if the
    // model says 5 and the header allows no less than 20, the model gets 20. Hidden sections
    // report 0 and are left out.
    for (int slot = 0; slot < m_model->slotCount(); ++slot)
        if (!header->isSectionHidden(slot) && header->sectionSize(slot) != m_model->slotWidth(slot))
            m_model->setSlotWidth(slot, header->sectionSize(slot));  // the header's limits
    // With records of several lines or a row of group titles, a section is no longer one
    // free-standing column, so dragging is switched off.
    header->setSectionsMovable(m_model->recordLines() == 1 && !m_model->hasGroupRow());
    m_view->verticalHeader()->setDefaultSectionSize(m_shared->look.rowHeight);
    // Spans belong to fixed view positions and would stay on the wrong cells after a rebuild, so
    // all are removed and set again for the published rows.
    m_view->clearSpans();
    applySpans(0, m_model->publishedRows());
    header->updateGeometry();
    // Rows taken away leave the scroll bars to the view's own layout, after the pending events:
    // a list searched again has its rows back by then and finds its scroll bars as they were,
    // instead of hiding them and showing them again (each time resizing and repainting the rows).
    if (!rowsOnly || m_model->publishedRows() > 0) m_view->relayout();
    m_view->viewport()->update();
    m_footer->setFixedHeight(m_footer->wantedHeight());
    m_footer->setVisible(m_model->footerRowCount() > 0);
    m_footer->update();
    const int rows = m_model->publishedRows();
    if (rows == 0) {
        m_currentRow = -1;
        return;
    }
    // The old row is kept within the new range: with current row 8 and 5 rows left, the cursor
    // goes to row 4.
    const int row = qBound(0, m_currentRow, rows - 1);
    const int c = currentOrFirstColumn();
    if (c >= 0) m_view->setCurrentIndex(m_model->indexOf(row, c));
}

// Cells of a record several lines high that cover more than one line.
void DataGrid::applySpans(int fromRow, int toRow) {
    if (!m_model->hasSpans()) return;
    const int lines = m_model->recordLines();
    for (int c = 0; c < columnCount(); ++c) {
        const int slot = m_model->slotOf(c);
        const int span = m_model->lineSpanOf(c);
        if (slot < 0 || span < 2) continue;
        for (int row = fromRow; row < toRow; ++row) m_view->setSpan(row * lines + m_model->lineOf(c), slot, span, 1);
    }
}

// The column the cursor was in, while it is shown; else the first shown one.
int DataGrid::currentOrFirstColumn() const {
    if (m_currentColumn >= 0 && m_currentColumn < columnCount() && m_model->slotOf(m_currentColumn) >= 0)
        return m_currentColumn;
    return firstVisibleColumn();
}

int DataGrid::firstVisibleColumn() const {
    for (int slot = 0; slot < m_model->slotCount(); ++slot)
        for (int line = 0; line < m_model->recordLines(); ++line)
            if (int c = m_model->columnAt(line, slot); c >= 0) return c;
    return -1;
}

// ============================================================== rows

// Rows added to the storage reach the view in one batch, at the latest when the event loop runs
// again or when anything asks about the view.
void DataGrid::publish() const {
    // Getters such as currentRow() are const but must see all rows, hence the cast. Publishing
    // changes what the view shows, not the stored data.
    auto* self = const_cast<DataGrid*>(this);
    const int before = m_model->publishedRows();
    if (!m_model->publishRows()) return;
    // Only the rows that have just been added need spans; those before them have theirs.
    self->applySpans(before, m_model->publishedRows());
    if (!m_view->currentIndex().isValid()) {
        const int c = currentOrFirstColumn();
        if (c >= 0) m_view->setCurrentIndex(m_model->indexOf(0, c));
    }
}

void DataGrid::schedulePublish() {
    // One timer is enough for any number of added rows. The flag is cleared before publishing, so
    // rows added during it schedule a new batch.
    if (m_publishScheduled) return;
    m_publishScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_publishScheduled = false;
        guard([this] { publish(); });
    });
}

int DataGrid::rowCount() const { return m_model->storedRows(); }

int DataGrid::appendRow(const QList<QVariant>& values) {
    m_model->appendStored(values);
    schedulePublish();
    // The number is valid for the storage at once, even though the view has not seen the row yet.
    return rowCount() - 1;
}

int DataGrid::insertRow(int row, const QList<QVariant>& values) {
    // Rows still waiting are published first, so that storage and view agree on what each row
    // number means.
    publish();
    row = row < 0 || row > rowCount() ? rowCount() : row;
    // The pending row keeps pointing to its record: pending row 3 becomes 4 when a row is inserted
    // at 1.
    if (m_pendingRow >= row) ++m_pendingRow;
    m_model->insertStored(row, values);
    if (m_currentRow >= row && m_currentRow >= 0) {  // the same record, one further down
        ++m_currentRow;
        // The reported row moves along, so the shift alone does not look like a change of row and
        // causes no notice.
        if (m_reportedRow >= row) ++m_reportedRow;
        if (m_records) m_records->setRecNo(m_currentRow);
    }
    publish();
    if (m_model->hasSpans()) {
        // The rows below have moved down by one record, so their spans are laid out again from the
        // start.
        m_view->clearSpans();
        applySpans(0, m_model->publishedRows());
    }
    return row;
}

int DataGrid::appendRecords(const RecordSet& records, bool byName) {
    const int first = m_model->appendRecords(records, byName);
    schedulePublish();
    return first;
}

void DataGrid::clearRows() {
    m_view->closeCurrentEditor();
    // The pending row is dropped without beforePost or rowPosted.
    m_pendingRow = -1;
    m_model->clearStored();
    m_currentRow = -1;
    m_reportedRow = -1;
}

void DataGrid::removeRow(int row) {
    publish();
    if (row < 0 || row >= rowCount()) return;
    m_view->closeCurrentEditor();
    removeRowAt(row);
}

void DataGrid::removeRowAt(int row) {
    // The pending number is put right before the row goes: it is cleared if this is the row, and
    // lowered by one if the row lies above it.
    if (row == m_pendingRow) m_pendingRow = -1;
    else if (m_pendingRow > row) --m_pendingRow;
    m_model->removeStored(row);
    // The view has settled on a cell of its own by now. It is asked where it stands instead of the
    // position being worked out here.
    const QModelIndex current = m_view->currentIndex();
    m_currentRow = current.isValid() ? m_model->recordOf(current.row()) : -1;
    if (m_records && m_currentRow >= 0) m_records->setRecNo(m_currentRow);
    m_reportedRow = -1;  // another row stands here now: report it
    m_rowTimer->start();
    m_view->verticalHeader()->viewport()->update();
}

QVariant DataGrid::cellValue(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return {};
    return m_model->rawCell(row, column);
}

QVariant DataGrid::cellValue(int row, const QString& fieldName) const { return cellValue(row, columnIndex(fieldName)); }

QString DataGrid::cellText(int row, int column) const { return valueText(cellValue(row, column)); }

QString DataGrid::cellText(int row, const QString& fieldName) const { return cellText(row, columnIndex(fieldName)); }

QString DataGrid::shownText(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return {};
    return m_model->shownText(row, column);
}

QList<QVariant> DataGrid::rowValues(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    return m_model->rowValues(row);
}

void DataGrid::setCell(int row, int column, const QVariant& value) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
    // A value set by the program does not make the row pending and is not announced by
    // valueChanged, unlike one that comes through userEdit.
    m_model->storeCell(row, column, m_model->normalised(column, value));
    const QModelIndex index = row < m_model->publishedRows() ? m_model->indexOf(row, column) : QModelIndex();
    // For the current cell the signal lets the view refresh an editor that is open there. Other
    // cells only need painting, and a row not published yet has no index at all.
    if (index.isValid() && index == m_view->currentIndex()) emit m_model->dataChanged(index, index);
    else m_view->viewport()->update();
}

void DataGrid::setCell(int row, const QString& fieldName, const QVariant& value) {
    setCell(row, columnIndex(fieldName), value);
}

RowState DataGrid::rowState(int row) const {
    return row >= 0 && row < rowCount() ? m_model->rowState(row) : RowState::None;
}

void DataGrid::setRowState(int row, RowState state) {
    if (row >= 0 && row < rowCount()) m_model->setRowState(row, state);
}

void DataGrid::resetRowStates() { m_model->resetRowStates(); }

bool DataGrid::hasRowId(int row) const { return !cellValue(row, rowIdField).isNull(); }

double DataGrid::rowId(int row) const { return cellValue(row, rowIdField).toDouble(); }

// Adds the id column when the grid does not have it yet.
void DataGrid::setRowId(int row, double id) { setCell(row, addRowIdColumn(), id); }

// ============================================================== bound record set

void DataGrid::setRecordSet(RecordSet* records) {
    // Binding can move the view's current cell, which onCurrentChanged would write into the record
    // set. The position is therefore read first and restored at the end.
    const int recNo = records ? records->recNo() : -1;  // showing the rows must not move it
    m_view->closeCurrentEditor();
    m_pendingRow = -1;
    m_records = records;
    m_reportedRow = -1;
    m_currentRow = -1;
    m_model->bind(records);
    if (recNo >= 0) setCurrentRow(recNo);
}

RecordSet* DataGrid::recordSet() const { return m_records; }

void DataGrid::reloadRecordSet() { setRecordSet(m_records); }

void DataGrid::followRecordSet() {
    publish();
    if (!m_records) return;
    if (m_records->recNo() >= 0) setCurrentRow(m_records->recNo());
}

// ============================================================== current cell

int DataGrid::currentRow() const {
    publish();
    return m_model->publishedRows() == 0 ? -1 : m_currentRow;
}

int DataGrid::currentColumn() const {
    publish();
    return m_currentColumn;
}

void DataGrid::setCurrentRow(int row) { setCurrentCell(row, m_currentColumn); }

void DataGrid::setCurrentCell(int row, int column) {
    publish();
    if (row < 0 || row >= rowCount()) return;
    // A missing or hidden column falls back to the first visible one, so a caller may give just a
    // row.
    if (column < 0 || column >= columnCount() || m_model->slotOf(column) < 0) column = firstVisibleColumn();
    const QModelIndex index = m_model->indexOf(row, column);
    if (!index.isValid()) return;
    m_view->setCurrentIndex(index);
    m_view->scrollTo(index);
}

// Marks the row as reported already, so that the timer finds nothing new and sends no rowChanged
// for it.
void DataGrid::markCurrentRowShown() { m_reportedRow = currentRow(); }

// The four moves need no check for an empty grid: setCurrentCell ignores a row out of range, such
// as 0 or -1 when there are no rows.
void DataGrid::first() { setCurrentRow(0); }
void DataGrid::prior() { setCurrentRow(qMax(0, currentRow() - 1)); }
void DataGrid::next() { setCurrentRow(qMin(rowCount() - 1, currentRow() + 1)); }
void DataGrid::last() { setCurrentRow(rowCount() - 1); }

bool DataGrid::isRowSelected(int row) const {
    if (row < 0 || row >= rowCount()) return false;
    // The current row counts as selected when whole rows are selected or when nothing else is,
    // which matches selectedRows().
    if (row == currentRow() && (m_shared->look.rowSelect || m_view->selectionModel()->selectedIndexes().isEmpty()))
        return true;
    for (int line = 0; line < recordLines(); ++line)
        if (m_view->selectionModel()->isRowSelected(row * recordLines() + line, {})) return true;
    return false;
}

QList<int> DataGrid::selectedRows() const {
    publish();
    QList<int> rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedIndexes()) {
        const int row = m_model->recordOf(index.row());
        // Several cells, or several lines of one record, lead to the same row, which is listed
        // once.
        if (!rows.contains(row)) rows.append(row);
    }
    std::sort(rows.begin(), rows.end());
    if (rows.isEmpty() && currentRow() >= 0) rows.append(currentRow());
    return rows;
}

void DataGrid::onCurrentChanged() {
    const QModelIndex index = m_view->currentIndex();
    int row = index.isValid() ? m_model->recordOf(index.row()) : -1;
    const int c = m_model->columnOf(index);
    // When the index has no column the last one is remembered, so the cursor can return to it
    // later.
    if (c >= 0) m_currentColumn = c;
    // Moving between the cells or lines of one record ends here: it neither posts the pending row
    // nor restarts the timer.
    if (row == m_currentRow) return;
    if (m_pendingRow >= 0 && m_pendingRow != row) {
        post();  // may drop an untouched new row, which moves the rows after it
        // After post() the row number may be off by one, so it is read again from the view.
        const QModelIndex moved = m_view->currentIndex();
        row = moved.isValid() ? m_model->recordOf(moved.row()) : -1;
    }
    m_currentRow = row;
    if (m_records && row >= 0) m_records->setRecNo(row);
    m_rowTimer->start();
    m_view->verticalHeader()->viewport()->update();
    if (m_shared->look.rowSelect && recordLines() > 1) m_view->viewport()->update();
}

// The row-change notice: only the row where the cursor came to rest, once.
void DataGrid::onRowTimer() {
    const int row = currentRow();
    if (row < 0) {
        m_reportedRow = -1;
        return;
    }
    // Going from row 3 to 4 and back within the delay reports nothing, since row 3 was the last
    // one reported.
    if (row == m_reportedRow) return;
    m_reportedRow = row;
    emit rowChanged(row);
}

void DataGrid::setRowChangeDelay(int milliseconds) { m_rowTimer->setInterval(qMax(0, milliseconds)); }

// ============================================================== editing

bool DataGrid::userEdit(int row, int column, const QVariant& value) {
    if (!m_model->isEditableColumn(column) || row < 0 || row >= rowCount()) return false;
    const QVariant v = m_model->normalised(column, value);
    const QVariant& old = m_model->rawCell(row, column);
    // Leaving a cell without changing it counts as accepted but starts no pending row. NULL and
    // empty text look alike as text, so the null state is compared too.
    if (v.isNull() == old.isNull() && valueText(v) == valueText(old)) return true;
    if (m_pendingRow != row) {
        if (m_pendingRow >= 0) {
            const int pending = m_pendingRow;
            // Read before post(), which resets these facts. If the untouched new row 2 is dropped
            // while row 5 is edited, that record is now row 4.
            const bool drops = m_pendingNew && !m_pendingModified;
            post();
            if (drops && pending < row) --row;
        }
        // The backup must be taken before the new value is stored, or cancelEdit() would restore
        // the changed cell.
        startPending(row, false);
    }
    m_model->storeCell(row, column, v);
    m_pendingModified = true;
    m_view->viewport()->update();
    emit valueChanged(row, column);
    return true;
}

void DataGrid::startPending(int row, bool isNew) {
    m_pendingRow = row;
    m_pendingNew = isNew;
    m_pendingModified = false;
    m_pendingBackup = m_model->rowValues(row);
}

int DataGrid::discardPendingNew() {
    const int row = m_pendingRow;
    // Cleared first, so removeRowAt and whatever it sets off no longer see a pending row.
    m_pendingRow = -1;
    removeRowAt(row);
    return row;
}

int DataGrid::newRow(int at) {
    publish();
    post();
    const int row = insertRow(at, {});
    startPending(row, true);
    int c = m_currentColumn;
    // The cursor stays in its column if that is shown and editable. Otherwise the first editable
    // cell is looked for, and if the search leaves the new row, the first visible column is taken.
    if (c < 0 || c >= columnCount() || !m_model->isEditableColumn(c) || m_model->slotOf(c) < 0) {
        const QModelIndex start = m_model->indexOf(row, firstVisibleColumn());
        const QModelIndex editable = m_model->isEditableColumn(m_model->columnOf(start))
                                         ? start
                                         : m_view->nextEditable(start, true);
        c = m_model->recordOf(editable.row()) == row ? m_model->columnOf(editable) : firstVisibleColumn();
    }
    setCurrentCell(row, c);
    return row;
}

bool DataGrid::isEditing() const { return m_pendingRow >= 0; }

void DataGrid::post() {
    if (m_posting) return;  // a handler of the post itself
    // Comes before the test for a pending row, because text still in an editor may be the first
    // change and make the row pending.
    m_view->commitCurrentEditor();
    if (m_pendingRow < 0) return;
    const int row = m_pendingRow;
    // A new row in which nothing was entered disappears again, without beforePost or rowPosted.
    if (m_pendingNew && !m_pendingModified) {
        discardPendingNew();
        return;
    }
    m_posting = true;
    // The flag is reset on every way out, also when a handler throws. It is still set during
    // rowPosted, so a post() called from a handler returns at once.
    const auto done = qScopeGuard([this] { m_posting = false; });
    emit beforePost(row);
    if (m_pendingRow != row) return;  // the handler gave the row up
    const bool wasNew = m_pendingNew;
    // A row marked Inserted keeps that state when it is edited again; only an unmarked row becomes
    // Updated.
    RowState state = m_model->rowState(row);
    if (wasNew) state = RowState::Inserted;
    else if (state == RowState::None) state = RowState::Updated;
    m_model->setRowState(row, state);
    // Cleared before the signal, so a handler of rowPosted finds the grid no longer editing.
    m_pendingRow = -1;
    m_pendingBackup.clear();
    emit rowPosted(row, wasNew);
}

void DataGrid::cancelEdit() {
    m_view->closeCurrentEditor();
    if (m_pendingRow < 0) return;
    if (m_pendingNew) {
        discardPendingNew();
        return;
    }
    // The values go back directly into the storage, so neither valueChanged nor a new pending row
    // results.
    for (int c = 0; c < columnCount() && c < m_pendingBackup.size(); ++c)
        m_model->storeCell(m_pendingRow, c, m_pendingBackup[c]);
    m_pendingRow = -1;
    m_pendingBackup.clear();
    m_view->viewport()->update();
}

bool DataGrid::deleteRow(int row) {
    publish();
    if (row < 0 || row >= rowCount()) return false;
    // A new row that was never posted is simply discarded, without asking through beforeDelete.
    if (row == m_pendingRow && m_pendingNew) {
        m_view->closeCurrentEditor();
        discardPendingNew();
        return true;
    }
    if (m_pendingRow >= 0) {
        const int pending = m_pendingRow;
        // As in userEdit, a dropped new row above shifts the row to be deleted up by one.
        const bool drops = m_pendingNew && !m_pendingModified;
        post();
        if (drops && pending < row) --row;
    }
    // A handler can refuse by setting the flag to false; the row then stays, though a pending edit
    // has been posted already.
    bool allow = true;
    emit beforeDelete(row, &allow);
    if (!allow) return false;
    m_view->closeCurrentEditor();
    removeRowAt(row);
    return true;
}

void DataGrid::toggleCheck(int row, int column) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
    const GridColumn& c = m_model->column(column);
    if (c.editor != GridEditor::CheckBox) return;
    // Any text other than checkedValue, including an empty cell, turns into checkedValue. The
    // change goes through userEdit, so read-only columns refuse it.
    userEdit(row, column, m_model->cellText(row, column) == c.checkedValue ? c.uncheckedValue : c.checkedValue);
}

// ============================================================== keys

bool DataGrid::dispatchKey(QKeyEvent* event, bool down) {
    // The handler gets a pointer to a copy of the key and swallows it by writing 0. Another value
    // has no effect, as the event itself is not changed.
    int key = event->key();
    if (down) emit keyDown(&key, event->modifiers());
    else emit keyUp(&key, event->modifiers());
    if (key != 0) return false;
    event->accept();
    return true;
}

// The grid's own keys; false leaves the key to the table.
bool DataGrid::handleGridKey(QKeyEvent* event) {
    const GridLook& look = m_shared->look;
    const int key = event->key();
    // The keypad flag is removed, so Enter and the arrows on the keypad act like the others.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = mods == Qt::NoModifier;
    const bool canEdit = !m_model->readOnly;
    const int row = currentRow();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && plain && look.enterMovesToNextCell) {
        const QModelIndex next = m_view->nextEditable(m_view->currentIndex(), true);
        // On the last editable cell the cursor stays where it is, but the key is still used up and
        // does not reach the table.
        if (next.isValid() && next != m_view->currentIndex()) m_view->setCurrentIndex(next);
        return true;
    }
    if (key == Qt::Key_Delete && mods == Qt::ControlModifier) {
        // The question comes last, so the user is asked only when the deletion is otherwise
        // permitted.
        if (canEdit && look.allowDelete && row >= 0 && (!look.confirmDelete || AskYesNo(deleteQuestion())))
            deleteRow(row);
        return true;
    }
    if (key == Qt::Key_Insert && plain) {
        if (canEdit && look.allowInsert) newRow(row);
        return true;
    }
    if (key == Qt::Key_Down && plain && canEdit && look.allowInsert) {
        const QModelIndex index = m_view->currentIndex();
        // The view's rows are lines, so in records of several lines the key adds a row only from
        // the last line of the last record.
        const bool onLastLine = !index.isValid() || index.row() == m_model->rowCount() - 1;
        if (onLastLine) {
            // Pressing the key again in a new row that is still empty does not add another one.
            const bool untouchedNew = m_pendingNew && m_pendingRow == row && !m_pendingModified;
            if (!untouchedNew) newRow();
            return true;
        }
    }
    if (key == Qt::Key_Escape && plain && m_pendingRow >= 0) {
        cancelEdit();
        return true;
    }
    if (key == Qt::Key_Space && plain && row >= 0) {
        const int c = m_model->columnOf(m_view->currentIndex());
        if (c >= 0 && m_model->column(c).editor == GridEditor::CheckBox) {
            // The key is used up on a check box even in a read-only column; it just changes
            // nothing there.
            if (m_model->isEditableColumn(c)) toggleCheck(row, c);
            return true;
        }
    }
    return false;
}

// ============================================================== footers

void DataGrid::setFooterRowCount(int rows) {
    m_model->setFooterRowCount(rows);
    m_footer->setFixedHeight(m_footer->wantedHeight());
    m_footer->setVisible(rows > 0);
}

int DataGrid::footerRowCount() const { return m_model->footerRowCount(); }
void DataGrid::setFooterTitle(int footerRow, const QString& title) { m_model->setFooterTitle(footerRow, title); }
QString DataGrid::footerTitle(int footerRow) const { return m_model->footerTitle(footerRow); }

void DataGrid::setFooter(int footerRow, int column, FooterKind kind, const QString& format) {
    // The existing cell is read first, so its other settings survive the new kind and format.
    GridFooterCell cell = m_model->footerCell(footerRow, column);
    cell.kind = kind;
    cell.format = format;
    m_model->setFooterCell(footerRow, column, cell);
}

void DataGrid::setFooterText(int footerRow, int column, const QString& text) {
    GridFooterCell cell = m_model->footerCell(footerRow, column);
    // A plain cell takes the text as its own. A calculated cell keeps its kind and has only the
    // shown text replaced.
    if (cell.kind == FooterKind::None || cell.kind == FooterKind::Text) {
        cell.kind = FooterKind::Text;
        cell.text = text;
        m_model->setFooterCell(footerRow, column, cell);
    } else {
        m_model->overrideFooterText(footerRow, column, text);
    }
}

GridFooterCell DataGrid::footerCell(int footerRow, int column) const { return m_model->footerCell(footerRow, column); }

void DataGrid::setFooterCell(int footerRow, int column, const GridFooterCell& cell) {
    m_model->setFooterCell(footerRow, column, cell);
}

QVariant DataGrid::footerValue(int footerRow, int column) const { return m_model->footerValue(footerRow, column); }
QString DataGrid::footerText(int footerRow, int column) const { return m_model->footerText(footerRow, column); }

void DataGrid::setFooterColors(const QColor& background, const QColor& text) {
    m_shared->look.footerColor = background;
    m_shared->look.footerTextColor = text;
    m_footer->update();
}

// Footers follow every change, counted once when the event loop runs again (or at once when
// someone reads them).
void DataGrid::scheduleFooters() {
    m_footer->update();
    // A hundred changes in a row start one timer and cause one calculation.
    if (m_footersScheduled) return;
    m_footersScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_footersScheduled = false;
        guard([this] { m_model->calculateFooters(); });
        m_footer->update();
    });
}

// ============================================================== sorting and group mode

void DataGrid::sortByColumn(int column, bool ascending) {
    if (column < 0 || column >= columnCount()) return;
    m_shared->look.sortColumn = column;
    m_shared->look.sortAscending = ascending;
    resort();
}

int DataGrid::sortColumn() const { return m_shared->look.sortColumn; }
bool DataGrid::sortAscending() const { return m_shared->look.sortAscending; }

void DataGrid::clearSortMarks() {
    m_shared->look.sortColumn = -1;
    m_shared->look.sortAscending = true;
    m_shared->header->viewport()->update();
}

void DataGrid::onTitleClick(int column) {
    emit titleClicked(column);
    if (!m_sortOnTitleClick) return;
    // The same title again reverses the order; another title starts ascending. titleClicked has
    // gone out before this, whether or not the grid sorts by itself.
    const bool ascending = column == sortColumn() ? !sortAscending() : true;
    sortByColumn(column, ascending);
}

void DataGrid::setGroupColumns(const QList<int>& columns) {
    m_shared->groupColumns.clear();
    // The order of the list is the order of the sort keys. Positions out of range are left out.
    for (int c : columns)
        if (c >= 0 && c < columnCount()) m_shared->groupColumns.append(c);
    resort();
    m_view->viewport()->update();
}

QList<int> DataGrid::groupColumns() const { return m_shared->groupColumns; }
bool DataGrid::isGroupMode() const { return !m_shared->groupColumns.isEmpty(); }

// Orders the rows by the group columns, then by the sort column; the current row stays on its
// record.
void DataGrid::resort() {
    publish();
    // The pending row is held by number, so it must be posted before the rows change places.
    post();
    QList<int> keys = m_shared->groupColumns;
    QList<bool> ascending(keys.size(), true);
    // A sort column that is also a group column is not added twice and stays ascending in its
    // place among the groups.
    if (sortColumn() >= 0 && !keys.contains(sortColumn())) {
        keys.append(sortColumn());
        ascending.append(sortAscending());
    }
    m_shared->header->viewport()->update();
    if (keys.isEmpty() || rowCount() < 2) return;
    const std::vector<int> order = m_model->sortedOrder(keys, ascending);
    const int current = m_currentRow;
    m_model->permute(order);
    // An open editor still holds the text of the cell it was opened on: it would write that text
    // into whichever row has come to stand there. Its text was posted above.
    m_view->closeCurrentEditor();
    m_view->viewport()->update();
    if (current >= 0) {
        // order lists, for each new position, the old row. With order 2, 0, 1 the record from row
        // 0 is found at position 1, and the cursor follows it there.
        const int moved = int(std::find(order.begin(), order.end(), current) - order.begin());
        if (moved != current) setCurrentCell(moved, m_currentColumn);
    }
    m_view->openEditorIfWanted();
}

bool DataGrid::isRepeatedGroupValue(int row, int column) const {
    const QList<int>& groups = m_shared->groupColumns;
    const int k = int(groups.indexOf(column));
    if (k < 0 || row <= 0) return false;
    // A value is repeated only if all outer groups match too: after the rows A/1 and B/1, the
    // second 1 is shown again because A changed to B.
    for (int i = 0; i <= k; ++i)
        if (m_model->cellText(row, groups[i]) != m_model->cellText(row - 1, groups[i])) return false;
    return true;
}

// ============================================================== options and look

void DataGrid::setReadOnly(bool readOnly) {
    // Posted while the grid is still editable, so the text being typed is kept instead of being
    // lost with the editor.
    if (readOnly) post();
    m_view->closeCurrentEditor();
    m_model->readOnly = readOnly;
    m_view->setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                                     : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                           QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
}

bool DataGrid::isReadOnly() const { return m_model->readOnly; }

void DataGrid::setRowSelect(bool on) {
    m_shared->look.rowSelect = on;
    m_view->setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    m_view->viewport()->update();
}

void DataGrid::setMultiSelect(bool on) {
    m_view->setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void DataGrid::setAlwaysShowEditor(bool on) {
    m_shared->look.alwaysShowEditor = on;
    if (on) m_view->openEditorIfWanted();
}

void DataGrid::setEnterMovesToNextCell(bool on) { m_shared->look.enterMovesToNextCell = on; }
void DataGrid::setAllowInsert(bool on) { m_shared->look.allowInsert = on; }
void DataGrid::setAllowDelete(bool on) { m_shared->look.allowDelete = on; }
void DataGrid::setConfirmDelete(bool on) { m_shared->look.confirmDelete = on; }

void DataGrid::setSelectionColors(const QColor& background, const QColor& text) {
    m_shared->look.selectionBackground = background;
    m_shared->look.selectionText = text;
    m_view->viewport()->update();
}

void DataGrid::setTitleColor(const QColor& background, const QColor& text) {
    m_shared->look.titleColor = background;
    m_shared->look.titleTextColor = text;
    m_shared->header->viewport()->update();
    m_view->verticalHeader()->viewport()->update();
}

void DataGrid::setLineColor(const QColor& color) {
    m_shared->look.lineColor = color;
    m_view->viewport()->update();
}

void DataGrid::setRowHeight(int pixels) {
    // At least 4 pixels, whatever is asked for. The footer is measured again along with the rows.
    m_shared->look.rowHeight = qMax(4, pixels);
    m_view->verticalHeader()->setDefaultSectionSize(m_shared->look.rowHeight);
    m_footer->setFixedHeight(m_footer->wantedHeight());
}

void DataGrid::setTitleLineHeight(int pixels) {
    m_shared->look.titleLineHeight = qMax(4, pixels);
    m_shared->header->updateGeometry();
    m_view->relayout();
}

void DataGrid::setIndicatorWidth(int pixels) {
    m_shared->look.indicatorWidth = qMax(0, pixels);
    m_view->verticalHeader()->setFixedWidth(m_shared->look.indicatorWidth);
    // A width of 0 or less hides the indicator altogether.
    m_view->verticalHeader()->setVisible(pixels > 0);
    m_view->relayout();
}

void DataGrid::setCellStyleHook(CellStyleHook hook) {
    m_shared->styleHook = std::move(hook);
    m_view->viewport()->update();
}

void DataGrid::setCellDrawHook(CellDrawHook hook) {
    m_shared->drawHook = std::move(hook);
    m_view->viewport()->update();
}

void DataGrid::syncHorizontalBar() {
    QScrollBar* inner = m_view->horizontalScrollBar();
    // The range comes before the value, because a scroll bar forces its value into the range it
    // has at that moment.
    m_hbar->setRange(inner->minimum(), inner->maximum());
    m_hbar->setPageStep(inner->pageStep());
    m_hbar->setSingleStep(inner->singleStep());
    m_hbar->setValue(inner->value());
    // The bar shows only when there is something to scroll to.
    m_hbar->setVisible(inner->maximum() > inner->minimum());
}

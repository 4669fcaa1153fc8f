/*
 * Runs a screen whose grid is filled as text from qryQuery, edited, and saved row by row through a
 * stored procedure. Loading gives each row a number from m_rowCounter; posting, deleting or
 * filling down a row then writes its cells and state into changeLog under that number, and a save
 * replays the log in order. The first load titles the log's columns from the query's field names,
 * and the save needs these titles to match columns with procedure parameters. m_modified runs
 * beside the log and decides whether there is anything to save or to ask about. A load, a cancel
 * or a committed save empties the log, a failed save does not.
 */
#include "framework/GridEditScreen.h"
#include "framework/session/Session.h"
#include "framework/DateText.h"
#include "framework/FocusColours.h"
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/Messages.h"
#include "framework/NumberFormat.h"
#include "framework/RecordKey.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/grid/NumberEdit.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

namespace {

const QString kRowId = QStringLiteral("RowID");
const QColor kReadOnlyColumn{0xEC, 0xEB, 0xEC};
const QColor kGridLines{0xC0, 0xC0, 0xC0};
const QColor kFooterFont{0x00, 0x00, 0xFF};
// Footer values are shown as whole numbers; a fraction is rounded, not dropped to 0.
const QString kFooterFormat = QStringLiteral("#,##0");
// The fill-down block is painted only this far.
constexpr int kBlockPaintLimit = 255;

// The text the save procedure gets for a row's state in AEDITSTATUS.
QString editStatusText(RowState state) {
    switch (state) {
    case RowState::Updated: return QStringLiteral("1");
    case RowState::Deleted: return QStringLiteral("3");
    default: return QStringLiteral("2");  // new, or logged without a state of its own
    }
}

// Takes a text for every grid column, hidden or not, so that position c here matches title c of
// the change log.
QStringList rowTexts(const DataGrid& grid, int row) {
    QStringList cells;
    cells.reserve(grid.columnCount());
    for (int c = 0; c < grid.columnCount(); ++c) cells.append(grid.cellText(row, c));
    return cells;
}

// The RowID column is left out, and cells holding nothing but blanks count as empty.
bool isBlankRow(const DataGrid& grid, int row) {
    for (int c = 0; c < grid.columnCount(); ++c)
        if (grid.column(c).fieldName != kRowId && !grid.cellText(row, c).trimmed().isEmpty()) return false;
    return true;
}

// The editor a grid opens in one of its cells, not a field of the screen.
bool isCellEditor(const QWidget* w) {
    // The search starts at the parent and climbs to the top, since an item view holds its cell
    // editors inside its viewport and not as direct children.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p)) return true;
    return false;
}

// A Text footer carries its own wording, so number formatting must leave it alone.
bool isComputedFooter(FooterKind kind) { return kind != FooterKind::None && kind != FooterKind::Text; }

void setBackground(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = w->palette();
    palette.setColor(role, colour);
    w->setPalette(palette);
}

// Keys a masked edit takes besides digits: Backspace, Tab, Enter, Esc, "-" and "."; any other
// character, a control character such as Ctrl+V too, is dropped.
bool maskEditTakes(QChar key) {
    return key.isDigit() || key == u'\b' || key == u'\t' || key == u'\r' || key == QChar(0x1B) ||
           key == u'-' || key == u'.';
}

}  // namespace

// Relabels the inherited buttons, adds New, Delete and the record navigation, and gives panMain
// its layout: panMaster, hidden until a screen shows it, above Panel1, whose stretch of 1 gives
// the grid the spare height.
GridEditScreen::GridEditScreen(QWidget* parent, const QString& formName, Qt::WindowFlags flags,
                               const GridEditPolicy& policy)
    : TfrmZZI010(parent, formName, flags), m_policy(policy) {
    bbtSearch->setText(QStringLiteral("Search(F3)"));
    bbtSave->setText(QStringLiteral("Save(F2)"));
    bbtCancel->setText(QStringLiteral("Cancel(F8)"));
    bbtClose->setText(QStringLiteral("Close(F12)"));
    bbtAdd = makeButton(QStringLiteral("bbtAdd"), QStringLiteral("New(F4)"), panButtons);
    bbtDelete = makeButton(QStringLiteral("bbtDelete"), QStringLiteral("Delete(F9)"), panButtons);
    addBarButton(bbtAdd);
    addBarButton(bbtDelete);
    addRecordButtons(sbtFirst, sbtPrior, sbtNext, sbtLast);

    auto* mainLayout = new QVBoxLayout(panMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    panMaster = new QFrame(panMain);
    panMaster->setObjectName(QStringLiteral("panMaster"));
    panMaster->hide();
    mainLayout->addWidget(panMaster);
    Panel1 = new QFrame(panMain);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* gridLayout = new QVBoxLayout(Panel1);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(Panel1, 1);
    rgrGrid = new DataGrid(Panel1);
    rgrGrid->setObjectName(QStringLiteral("rgrGrid"));
    rgrGrid->setAlwaysShowEditor(true);
    rgrGrid->setLineColor(kGridLines);
    gridLayout->addWidget(rgrGrid);
    attachGridHandlers(rgrGrid);
    connect(rgrGrid, &DataGrid::footersCalculated, this, [this] { rgrGridAfterCalcFooters(); });
    ownQuery(&qryTemp);

    onClick(bbtAdd, [this] { bbtAddClick(bbtAdd); });
    onClick(bbtDelete, [this] { bbtDeleteClick(bbtDelete); });
    onClick(sbtFirst, [this] { sbtFirstClick(sbtFirst); });
    onClick(sbtPrior, [this] { sbtPriorClick(sbtPrior); });
    onClick(sbtNext, [this] { sbtNextClick(sbtNext); });
    onClick(sbtLast, [this] { sbtLastClick(sbtLast); });
}

// Moves the grid panel into a horizontal row so that a screen can put other widgets beside it; the
// returned layout is where they are added. The cast holds because the constructor gives panMain a
// QVBoxLayout.
QHBoxLayout* GridEditScreen::putGridPanelInRow(QWidget* row, int stretch) {
    auto* columns = new QHBoxLayout(row);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* mainLayout = static_cast<QBoxLayout*>(panMain->layout());
    // The panel leaves the old layout before it gets its new parent, so that it is managed by one
    // layout at a time.
    mainLayout->removeWidget(Panel1);
    mainLayout->addWidget(row, 1);
    Panel1->setParent(row);
    columns->addWidget(Panel1, stretch);
    return columns;
}

void GridEditScreen::attachGridHandlers(DataGrid* grid) {
    // A second attach would connect everything twice, and one post or key would then run its
    // handler twice.
    if (m_grids.contains(grid)) return;
    m_grids.append(grid);
    grid->setSortOnTitleClick(false);  // GridColumnTitleClick sorts
    connect(grid, &DataGrid::rowPosted, this, [this, grid](int row, bool) { GridAfterPost(grid, row); });
    connect(grid, &DataGrid::beforeDelete, this, [this, grid](int row, bool* allow) { GridBeforeDelete(grid, row, *allow); });
    connect(grid, &DataGrid::keyDown, this,
            [this, grid](int* key, Qt::KeyboardModifiers shift) { GridKeyDown(grid, *key, shift); });
    connect(grid, &DataGrid::keyUp, this,
            [this, grid](int* key, Qt::KeyboardModifiers shift) { GridKeyUp(grid, *key, shift); });
    connect(grid, &DataGrid::titleClicked, this, [this, grid](int column) { GridColumnTitleClick(grid, column); });
    // The main grid and the further grids of a screen share the other handlers, but report value
    // changes to separate methods.
    connect(grid, &DataGrid::valueChanged, this, [this, grid](int row, int column) {
        if (grid == rgrGrid) rgrGridValueChanged(row, column);
        else rgrMasterValueChanged(grid, row, column);
    });
    grid->setCellStyleHook([this, grid](int row, int column, GridCellStyle& style) { GridDrawCell(grid, row, column, style); });
    // Keyboard focus goes to the inner view and not to the DataGrid around it, so the view is what
    // eventFilter has to watch for GridEnter.
    grid->view()->installEventFilter(this);
}

// ============================================================== creation and edit fields

void GridEditScreen::FormCreate() {
    TfrmZZI010::FormCreate();
    // An empty field list is the sign for the next load to run prepareColumns.
    m_fieldNames.clear();
    m_rowCounter = 0;
    endBlock();
    changeLog.clear();
    rgrGrid->setSelectionColors(palette().color(QPalette::Highlight), palette().color(QPalette::HighlightedText));
    for (int f = 0; f < rgrGrid->footerRowCount(); ++f) {
        for (int c = 0; c < rgrGrid->columnCount(); ++c) {
            GridFooterCell cell = rgrGrid->footerCell(f, c);
            if (cell.kind == FooterKind::None) continue;
            cell.sunken = true;
            cell.fontColor = kFooterFont;
            rgrGrid->setFooterCell(f, c, cell);
        }
    }
    // A change of a masked field refreshes its weekday label. Editors inside a grid are passed
    // over, as they are not fields with a label of their own.
    for (MaskEdit* edit : findChildren<MaskEdit*>()) {
        if (isCellEditor(edit)) continue;
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { guard([&] { edtChange(edit); }); });
    }
}

void GridEditScreen::edtEnter(QWidget* sender) { SetEditColor(sender, clFocusYellow); }

void GridEditScreen::edtExit(QWidget* sender) { SetEditColor(sender, clWindow); }

void GridEditScreen::edtChange(QWidget* sender) {
    auto* edit = qobject_cast<MaskEdit*>(sender);
    // The part after the three-letter prefix links field and label: "medFrom" looks for "wlbFrom".
    // A name of three characters or fewer has no such part.
    if (!edit || edit->objectName().size() <= 3) return;
    if (auto* label = findChild<QLabel*>(QStringLiteral("wlb") + edit->objectName().mid(3)))
        label->setText(WeekdayName(DigitsOnly(edit->text())));
}

void GridEditScreen::edtKeyPress(QWidget* sender, QChar& key) {
    // Enter acts as Tab. Setting the key to null tells editFieldKeyPress that the character is
    // used up.
    if (key == u'\r') {
        key = QChar();
        focusNextChild();
        return;
    }
    if (qobject_cast<MaskEdit*>(sender) && !maskEditTakes(key)) key = QChar();
}

void GridEditScreen::edtKeyDown(QWidget* sender, int& key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_F1 || sender->objectName().size() <= 3) return;
    // F1 in a field clicks the button that shares its name after the prefix: for "edtCust" first
    // "sbtCust", and "bbtCust" if there is none.
    const QString rest = sender->objectName().mid(3);
    auto* button = findChild<QAbstractButton*>(QStringLiteral("sbt") + rest);
    if (!button) button = findChild<QAbstractButton*>(QStringLiteral("bbt") + rest);
    if (button) button->click();
}

// Passes one key event through both handlers, first as a key code, then as a character. The result
// true means the event is used up, which a handler signals by setting the code to 0 or the
// character to null. Keys without text, such as the arrows, skip the character step.
bool GridEditScreen::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    int key = event->key();
    edtKeyDown(field, key, event->modifiers());
    if (key == 0) return true;
    if (event->text().isEmpty()) return false;
    QChar typed = event->text().at(0);
    edtKeyPress(field, typed);
    return typed.isNull();
}

bool GridEditScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        for (DataGrid* grid : std::as_const(m_grids))
            if (watched == grid->view()) guard([&] { GridEnter(grid); });
    return TfrmZZI010::eventFilter(watched, event);
}

// Enables or disables a container with the controls inside it and can also clear and colour them.
// The three flags act independently, so a panel can be cleared while it stays enabled.
void GridEditScreen::EnablePanel(QWidget* container, bool enable, bool setColour, bool clear) {
    QList<QWidget*> controls = controlsInside(container);
    controls.prepend(container);
    // Labels are added when their direct parent is the container or one of the collected controls;
    // a label sitting deeper, in something not collected, stays untouched.
    for (QLabel* label : container->findChildren<QLabel*>())
        if (controls.contains(label->parentWidget())) controls.append(label);

    for (QWidget* w : std::as_const(controls)) {
        auto* label = qobject_cast<QLabel*>(w);
        auto* check = qobject_cast<QCheckBox*>(w);
        auto* grid = qobject_cast<DataGrid*>(w);
        // Labels stay enabled, so their text does not turn grey with the fields.
        if (!label) w->setEnabled(enable);
        if (clear) {
            // The kinds are tried in this order and the first match wins: a NumberEdit gets the
            // value 0 before the line-edit branch could empty its text. A combo box goes back to
            // its first entry, if it has one.
            if (auto* number = qobject_cast<NumberEdit*>(w)) number->setValue(0);
            else if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->clear();
            else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) memo->clear();
            else if (auto* text = qobject_cast<QTextEdit*>(w)) text->clear();
            else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->count() > 0) combo->setCurrentIndex(0);
            else if (check) check->setChecked(false);
            else if (grid) grid->clearRows();
            else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
                const bool exclusive = radio->autoExclusive();
                radio->setAutoExclusive(false);  // an exclusive button cannot be unchecked
                radio->setChecked(false);
                radio->setAutoExclusive(exclusive);
            }
        }
        if (!setColour) continue;
        const bool editLike = qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                              qobject_cast<QTextEdit*>(w) || qobject_cast<QComboBox*>(w) || grid ||
                              qobject_cast<QRadioButton*>(w);
        // Labels and check boxes show the panel behind them, hence the Window role; fields paint
        // their content area with Base, and for a grid that area belongs to its inner view.
        if (label || check) setBackground(w, QPalette::Window, clBtnFace);
        else if (editLike) setBackground(grid ? grid->view() : w, QPalette::Base, enable ? clWindow : clBtnFace);
    }
}

// Puts the user on the offending row and ends the running action. Row -1 leaves the current row as
// it is.
void GridEditScreen::ErrFocus(DataGrid* grid, int row) {
    if (row != -1) grid->setCurrentRow(row);
    grid->setFocus(Qt::OtherFocusReason);
    silentAbort();
}

// ============================================================== load

void GridEditScreen::bbtSearchClick(QObject* sender) {
    TfrmZZI010::bbtSearchClick(sender);
    WaitCursor hourglass;
    if (!qryQuery.hasSql()) {
        ShowError(QStringLiteral("qryQuery의 쿼리문이 없습니다."));
        silentAbort();
    }
    qryQuery.close();
    qryQuery.open();
    // The columns are set up once per form; later loads reuse them.
    if (m_fieldNames.isEmpty()) prepareColumns();
    // Every load starts afresh, however the screen came back to search mode: a row logged before
    // it is no longer on screen and must not be saved with the rows that are.
    changeLog.clear();
    m_rowCounter = 0;
    loadRows();
    rememberStoredKeys(true);
    qryQuery.close();
    rgrGrid->setFocus(Qt::OtherFocusReason);
    // The counter was set to 0 before loading, so here it equals the number of rows loaded.
    if (m_rowCounter == 0) ShowMessageText(QStringLiteral("조회할 내용이 없습니다."));
    // Cleared last, so that a change flagged while the rows were being filled does not count as
    // the user's.
    m_modified = false;
}

// Reads the rows again but keeps the change log and the counter. Numbers go on from the last one,
// so after rows 1 to 10 a reload gives 11 to 20, and a new row cannot take the number of one still
// logged.
void GridEditScreen::reloadGrid() {
    WaitCursor hourglass;
    qryQuery.close();
    qryQuery.open();
    if (m_fieldNames.isEmpty()) prepareColumns();
    loadRows();
    rememberStoredKeys(false);
    qryQuery.close();
}

// A reload that also drops the logged changes, for use when they are saved or given up.
void GridEditScreen::refillGrid() {
    reloadGrid();
    changeLog.clear();
    m_modified = false;
}

bool GridEditScreen::mayGiveUpLoggedChanges(const QString& question) {
    // Posting first brings a row still being typed into the log; otherwise it would be lost
    // without the question. An empty log needs no question and gives true.
    rgrGrid->post();
    return changeLog.isEmpty() || AskYesNo(question);
}

// Only keys that belong to the main grid and are not entry keys take part, the same choice as in
// refuseMovedKeys.
void GridEditScreen::rememberStoredKeys(bool fresh) {
    for (RecordKey* key : RecordKey::of(this))
        if (!key->isEntry() && key->grid() == rgrGrid) key->rememberRows(fresh);
}

// Hands each of the grid's keys the logged rows before anything is sent. There is no result to
// test, so a refusal has to leave by an exception to stop the save.
void GridEditScreen::refuseMovedKeys() const {
    for (const RecordKey* key : RecordKey::of(this)) {
        if (key->isEntry() || key->grid() != rgrGrid) continue;
        QList<RecordKey::Row> rows;
        for (int i = 0; i < changeLog.rowCount(); ++i) rows.append({changeLog.row(i).rowId, changeLog.row(i).cells});
        key->refuseMovedRows(rows);
    }
}

// At the first load: the RowID column, the grey of read-only columns and the change log's columns.
void GridEditScreen::prepareColumns() {
    m_fieldNames = qryQuery.fieldNames();
    // The RowID column is added before the loop, so that the titles cover it too and keep one
    // entry per grid column.
    const int rowIdColumn = rgrGrid->addRowIdColumn();
    QStringList titles;
    for (int c = 0; c < rgrGrid->columnCount(); ++c) {
        const GridColumn& column = rgrGrid->column(c);
        if (c != rowIdColumn && column.readOnly) rgrGrid->setColumnColor(c, kReadOnlyColumn, column.fontColor);
        // Field "CUST_CODE" in column 2 gives title 2 "ACUST_CODE". The RowID column and columns
        // beyond the fields get an empty title, which columnIndex does not match.
        titles.append(c != rowIdColumn && c < m_fieldNames.size() ? QStringLiteral("A") + m_fieldNames[c] : QString());
    }
    changeLog.setColumnTitles(titles);
}

// Field i into column i, as text; every row numbered and marked as loaded.
void GridEditScreen::loadRows() {
    rgrGrid->clearRows();
    // The column must exist by now, as its index is used to write the row number below; both
    // callers run prepareColumns before the first fill.
    const int rowIdColumn = rgrGrid->columnIndex(kRowId);
    const int columns = rgrGrid->columnCount();
    // With five fields and four columns, the last being RowID, fields 0 to 2 are shown: the limit
    // is 4, and field 3 would fall on RowID.
    const int fields = qMin(qryQuery.fieldCount(), columns);
    for (int r = 0; r < qryQuery.recordCount(); ++r) {
        QList<QVariant> values(columns);
        for (int f = 0; f < fields; ++f)
            if (f != rowIdColumn) values[f] = qryQuery.cellText(r, f);
        values[rowIdColumn] = double(++m_rowCounter);
        // Marking loaded rows as Updated makes a later post send them as changes and not as new
        // rows.
        rgrGrid->setRowState(rgrGrid->appendRow(values), RowState::Updated);
    }
}

// ============================================================== change log

void GridEditScreen::GridAfterPost(DataGrid* grid, int row) {
    // A row without a number has not been posted before. If it is blank too, it is taken out
    // again, so an untouched new row does not reach the procedure.
    const bool numbered = grid->hasRowId(row);
    if (!numbered && isBlankRow(*grid, row)) {
        grid->removeRow(row);
        return;
    }
    // The number is given at the first post, and from then on the row is found in the log by it.
    if (!numbered) grid->setRowId(row, ++m_rowCounter);
    // A numbered row without a state was loaded or saved before: what it sends is a change.
    if (numbered && grid->rowState(row) == RowState::None) grid->setRowState(row, RowState::Updated);
    logRow(grid, row, grid->rowState(row));
}

// Runs before the row leaves the grid, while its cells can still be read for the log. Further
// grids and rows without a number have nothing logged here.
void GridEditScreen::GridBeforeDelete(DataGrid* grid, int row, bool&) {
    if (grid != rgrGrid || !grid->hasRowId(row)) return;
    if (grid->rowState(row) == RowState::Inserted) {  // never saved: nothing to send
        changeLog.remove(grid->rowId(row));
        return;
    }
    logRow(grid, row, RowState::Deleted);
    m_modified = true;
}

// Stores a copy of all cells, so a row posted several times is sent once, with its latest values.
void GridEditScreen::logRow(DataGrid* grid, int row, RowState state) {
    changeLog.put({grid->rowId(row), state, rowTexts(*grid, row)});
}

void GridEditScreen::rgrGridValueChanged(int, int) { m_modified = true; }

void GridEditScreen::rgrMasterValueChanged(DataGrid*, int, int) { m_modified = true; }

// ============================================================== save

void GridEditScreen::bbtSaveClick(QObject* sender) {
    // Posts the open edit, then checks for changes, asks, and checks the record keys before the
    // save starts. The post must come first: it is what puts the row being typed into the log.
    TfrmZZI010::bbtSaveClick(sender);
    rgrGrid->post();
    if (!m_modified) {
        ShowError(QStringLiteral("변경된 데이타가 존재하지 않습니다."));
        silentAbort();
    }
    if (!AskYesNo(QStringLiteral("저장 하시겠습니까?"))) return;
    refuseMovedKeys();

    runSave(true, [this] {
        WaitCursor hourglass;
        DoSave();
    }, [](const QString& text) { ShowError(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + text); });
    // Only a committed save empties the log: after a failure every change is still there to retry.
    rgrGrid->resetRowStates();
    changeLog.clear();
    rememberStoredKeys(false);  // what the rows show is stored now
    ShowMessageText(QStringLiteral("자료를 저장했습니다."));
    m_modified = false;
}

// The default sends the main grid's log through prcProc; SaveRows takes grid, log and procedure as
// arguments, so it can serve other grids as well.
void GridEditScreen::DoSave() { SaveRows(rgrGrid, changeLog, prcProc); }

void GridEditScreen::SaveRows(DataGrid* grid, GridChangeLog& log, StoredProc& proc) {
    struct Binding {
        QString param;
        int column;
    };
    // Parameters are matched with columns once, before the loop, since all logged rows share the
    // same titles. A parameter "ACUST_CODE" takes the column of that title, whatever the case;
    // output parameters and those without a column are left out.
    QList<Binding> bindings;
    for (const ProcParamDef& param : proc.params()) {
        if (param.dir == ParamDir::Out) continue;
        const int column = log.columnIndex(param.name);
        if (column >= 0) bindings.append({param.name, column});
    }
    const QString empNo = QStringLiteral("AU_EMP_NO");
    const QString ip = QStringLiteral("AU_IP");
    const QString status = QStringLiteral("AEDITSTATUS");
    const bool hasEmpNo = proc.hasParam(empNo);
    const bool hasIp = proc.hasParam(ip);
    const bool hasStatus = proc.hasParam(status);

    for (int i = 0; i < log.rowCount(); ++i) {
        const GridChangeLog::Row& row = log.row(i);
        // value() gives an empty text if a row has fewer cells than the column index asks for.
        for (const Binding& b : std::as_const(bindings)) proc.setParam(b.param, row.cells.value(b.column));
        // These three are set after the grid's columns, so they win over a column with the same
        // title.
        if (hasEmpNo) proc.setParam(empNo, userId);
        if (hasIp) proc.setParam(ip, localIP);
        if (hasStatus) proc.setParam(status, editStatusText(row.state));
        try {
            ExecSaveProc(proc);
        } catch (const SilentAbort&) {
            throw;
        } catch (...) {
            focusLoggedRow(grid, row.rowId);
            throw;
        }
    }
}

void GridEditScreen::ExecSaveProc(StoredProc& proc) { proc.execProc(); }

// A deleted row is no longer in the grid; the search then finds nothing and the focus stays where
// it was.
void GridEditScreen::focusLoggedRow(DataGrid* grid, double rowId) {
    for (int r = 0; r < grid->rowCount(); ++r) {
        if (grid->hasRowId(r) && grid->rowId(r) == rowId) {
            grid->setCurrentRow(r);
            grid->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// ============================================================== buttons

void GridEditScreen::bbtCancelClick(QObject* sender) {
    // The question has to come before the inherited cancel and the clearing below, because after a
    // No everything must still be in place.
    if (m_policy.askBeforeCancel) {
        ShowMessageText({});
        requireUsable(bbtCancel);
        rgrGrid->post();  // what is being typed counts as a change
        if (m_modified && !AskYesNo(QStringLiteral("변경된 자료가 있습니다. 정말 취소하시겠습니까?"))) silentAbort();
    }
    TfrmZZI010::bbtCancelClick(sender);
    rgrGrid->clearSortMarks();
    changeLog.clear();
    rgrGrid->clearRows();
    // Numbers may start again from 0 because both the rows and the log that used them are gone.
    m_rowCounter = 0;
    m_modified = false;
    endBlock();
}

void GridEditScreen::bbtAddClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtAdd);
    if (rgrGrid->isHidden()) return;
    rgrGrid->setFocus(Qt::OtherFocusReason);
    // The new row has no number yet; GridAfterPost gives it one, or removes it if it was left
    // blank.
    rgrGrid->newRow();
}

void GridEditScreen::bbtDeleteClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtDelete);
    if (rgrGrid->rowCount() == 0 || !AskYesNo(QStringLiteral("현재 자료를 삭제하시겠습니까?"))) return;
    rgrGrid->setFocus(Qt::OtherFocusReason);
    // This removes the row from the grid and, through GridBeforeDelete, logs it; the database
    // learns of it at the next save.
    rgrGrid->deleteRow(rgrGrid->currentRow());
}

void GridEditScreen::sbtFirstClick(QObject*) { rgrGrid->first(); }
void GridEditScreen::sbtPriorClick(QObject*) { rgrGrid->prior(); }
void GridEditScreen::sbtNextClick(QObject*) { rgrGrid->next(); }
void GridEditScreen::sbtLastClick(QObject*) { rgrGrid->last(); }

// ============================================================== grid handlers

void GridEditScreen::GridColumnTitleClick(DataGrid* grid, int column) {
    // The first click on a title sorts ascending, another click on the same title turns the order
    // round, and a different title starts ascending again.
    const bool ascending = grid->sortColumn() == column ? !grid->sortAscending() : true;
    grid->sortByColumn(column, ascending);  // the grid keeps one sort mark: the others go
}

void GridEditScreen::GridEnter(DataGrid* grid) { setBackground(grid->view(), QPalette::Base, clWindow); }

// Starts the fill-down block while Ctrl alone is held. The anchor is taken at key down, where the
// move begins, and the end at key up, where it has arrived. Ctrl+Right opens a block that can
// widen; Ctrl+Down without one opens a block of a single column. The value -1 stands for an end
// not yet set.
void GridEditScreen::GridKeyDown(DataGrid* grid, int& key, Qt::KeyboardModifiers shift) {
    if (key == Qt::Key_Down) ShowMessageText({});
    if (grid->rowCount() == 0 || shift != Qt::ControlModifier) return;
    if (key == Qt::Key_Right && m_block.anchorColumn < 0) {
        m_block = {grid, grid->currentRow(), -1, grid->currentColumn(), -1};
    } else if (key == Qt::Key_Down && m_block.anchorRow < 0) {
        const int column = grid->currentColumn();
        m_block = {grid, grid->currentRow(), -1, column, column};
    }
}

// From row 2, column 3, two Ctrl+Right strokes set the end column to 5; each Ctrl+Down after that
// copies columns 3 to 5 of row 2 into the row reached, first 3, then 4. Releasing Ctrl ends the
// block.
void GridEditScreen::GridKeyUp(DataGrid* grid, int& key, Qt::KeyboardModifiers shift) {
    if (key == Qt::Key_Control) {
        endBlock();
        return;
    }
    if (grid != m_block.grid || grid->rowCount() == 0 || shift != Qt::ControlModifier) return;
    if (key == Qt::Key_Right) {
        m_block.endColumn = grid->currentColumn();
        grid->view()->viewport()->update();
    } else if (key == Qt::Key_Down) {
        m_block.endRow = grid->currentRow();
        fillDown(grid, m_block.endRow);
    }
}

// Copies the block's cells of the anchor row into the row, which the grid has just moved to.
void GridEditScreen::fillDown(DataGrid* grid, int row) {
    grid->view()->viewport()->update();
    // The anchor row needs no copy of itself, and a row without a number cannot be logged.
    if (row < 0 || row == m_block.anchorRow || !grid->hasRowId(row) || m_block.anchorColumn < 0) return;
    // An unset end column means a block one column wide.
    const int end = m_block.endColumn < 0 ? m_block.anchorColumn : m_block.endColumn;
    for (int c = qMin(m_block.anchorColumn, end); c <= qMax(m_block.anchorColumn, end); ++c)
        if (!grid->column(c).readOnly) grid->setCell(row, c, grid->cellValue(m_block.anchorRow, c));
    // A new row must stay Inserted, or it would be sent as a change to a record that was never
    // stored.
    if (grid->rowState(row) != RowState::Inserted) grid->setRowState(row, RowState::Updated);
    // Logged directly, so the filled row is saved even if no post follows.
    logRow(grid, row, grid->rowState(row));
    m_modified = true;
}

void GridEditScreen::endBlock() {
    // The grid is remembered before the reset, as it still has to be repainted without the block.
    DataGrid* grid = m_block.grid;
    m_block = {};
    if (grid) grid->view()->viewport()->update();
}

void GridEditScreen::GridDrawCell(DataGrid* grid, int row, int column, GridCellStyle& style) {
    if (grid != m_block.grid || m_block.anchorRow < 0 || m_block.anchorColumn < 0) return;
    if (row > kBlockPaintLimit || column > kBlockPaintLimit) return;
    // An end not yet set falls back to its anchor, so a block just begun covers one cell. The min
    // and max let it extend in either direction.
    const int endRow = m_block.endRow < 0 ? m_block.anchorRow : m_block.endRow;
    const int endColumn = m_block.endColumn < 0 ? m_block.anchorColumn : m_block.endColumn;
    if (row >= qMin(m_block.anchorRow, endRow) && row <= qMax(m_block.anchorRow, endRow) &&
        column >= qMin(m_block.anchorColumn, endColumn) && column <= qMax(m_block.anchorColumn, endColumn))
        style.selected = true;
}

// ============================================================== footers

void GridEditScreen::rgrGridAfterCalcFooters() {
    const int columns = rgrGrid->columnCount();
    if (rgrGrid->footerRowCount() == 0) return;
    if (!m_policy.footersOnEveryColumn && columns < 4) return;
    // Unless the policy asks for every column, the last three are left out: ten columns give 0 to
    // 6, and four give just column 0.
    const int formatted = m_policy.footersOnEveryColumn ? columns : columns - 3;
    for (int f = 0; f < rgrGrid->footerRowCount(); ++f) {
        for (int c = 0; c < formatted; ++c) {
            // Columns in m_ownFooterFormats keep the text the screen gives them.
            if (!isComputedFooter(rgrGrid->footerCell(f, c).kind) || m_ownFooterFormats.contains(c)) continue;
            const QVariant value = rgrGrid->footerValue(f, c);
            // A footer without a value shows 0, and 1234.6 shows as 1,235.
            rgrGrid->setFooterText(f, c, NumberFormat::format(value.isNull() ? 0.0 : value.toDouble(), kFooterFormat));
        }
    }
}

#pragma once
#include "framework/GridChangeLog.h"
#include "framework/ZZI010.h"
#include "framework/data/StoredProc.h"
#include <QSet>

class DataGrid;
class QHBoxLayout;
class QToolButton;
struct GridCellStyle;

// What sets the grid-editing bases apart.
struct GridEditPolicy {
    // Cancel asks "변경된 자료가 있습니다. 정말 취소하시겠습니까?" while something is changed.
    bool askBeforeCancel = false;
    // Footer values are written as "#,##0" in every column; otherwise only when the grid has at
    // least four columns, and not in its last three (the last one being RowID).
    bool footersOnEveryColumn = false;
};

// A screen that edits a table as a spreadsheet (the grid-editing bases TfrmZZI080, TfrmZZI090
// and TfrmZZH080 are this class with their policy):
//
//   qryQuery.setSql("SELECT UPJANG_CODE, POS_NO, POS_NAME FROM JA020MS WHERE UPJANG_CODE = :UPJANG");
//   qryQuery.setParam("UPJANG", code);
//   TfrmZZI080::bbtSearchClick(sender);      // loads the grid: field i into column i
//   ...
//   prcProc.setProcName("PR_JAI021_02");     // in the constructor; F2 then saves every change
//
// The screen designs the columns of rgrGrid in its constructor, in the order of the query's
// select list. The first load adds a hidden float column "RowID" at the end; every loaded or
// posted row carries a number from the screen's counter, by which the change log knows it.
//
// Every search starts from an empty grid, an empty change log and counter 0. Every post, delete
// and fill-down of a row is logged. A save asks, refuses a row whose changed key belongs to
// another stored record (RecordKey, when the screen declares its grid's key), then calls the
// procedure once per logged row in one transaction: each parameter named "A" + field name (any
// case) gets the row's cell text, AU_EMP_NO the user, AU_IP the workstation address and
// AEDITSTATUS the row's state ("1" changed, "2" new, "3" deleted); parameters the procedure does
// not declare are not set, and those that match nothing keep what the screen set. The grid is
// not loaded again.
//
// Holding Ctrl, Right widens a block of columns and each Down copies the block's cells of the
// row where it started into the next row (read-only columns are left alone).
class GridEditScreen : public TfrmZZI010 {
    Q_OBJECT
public:
    GridEditScreen(QWidget* parent, const QString& formName, Qt::WindowFlags flags, const GridEditPolicy& policy);

    QFrame* panMaster;  // header fields of a screen; hidden until a screen shows it
    QFrame* Panel1;
    DataGrid* rgrGrid;
    QPushButton* bbtAdd;
    QPushButton* bbtDelete;
    QToolButton* sbtFirst;
    QToolButton* sbtPrior;
    QToolButton* sbtNext;
    QToolButton* sbtLast;
    SqlQuery qryTemp;
    StoredProc prcProc;
    GridChangeLog changeLog;

    // Something changed since the last load or save.
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    const QStringList& fieldNames() const { return m_fieldNames; }

    // The save, in this chain: DoSave calls SaveRows(rgrGrid, changeLog, prcProc), which runs
    // ExecSaveProc once per logged row. A screen may override any of them.
    virtual void DoSave();
    virtual void SaveRows(DataGrid* grid, GridChangeLog& log, StoredProc& proc);
    virtual void ExecSaveProc(StoredProc& proc);

    // For the container and every control inside it: enables or disables it; with clear, empties
    // it (edits, memos, grids; number edits to 0; radio buttons and check boxes unchecked; combo
    // boxes to their first entry); with setColour, edit-like controls turn clWindow when enabled,
    // and they, check boxes and labels turn clBtnFace when disabled.
    void EnablePanel(QWidget* container, bool enable, bool setColour, bool clear);
    // Makes the row current (unless it is -1), focuses the grid and ends the handler silently:
    // what a screen does after reporting an invalid row.
    [[noreturn]] void ErrFocus(DataGrid* grid, int row);

    // Lays the grid panel Panel1 out in a row of its own: the row (a new child of panMain) takes
    // panMain's room and Panel1, with the stretch given, its left end. The row's layout, without
    // margins, takes what goes beside the grid.
    QHBoxLayout* putGridPanelInRow(QWidget* row, int stretch = 0);

    // A further grid of the screen: its posted rows go into the same change log, keys, title
    // clicks and painting behave as in rgrGrid; deletions are logged for rgrGrid only.
    void attachGridHandlers(DataGrid* grid);

    void FormCreate() override;
    void edtEnter(QWidget* sender) override;
    void edtExit(QWidget* sender) override;
    // A masked edit changed: a label named "wlb" + the rest of its name shows the weekday.
    virtual void edtChange(QWidget* sender);
    // A character typed into an edit field; setting key to 0 drops it. Enter moves to the next
    // control; a masked edit takes only digits, "-", "." and the editing keys.
    virtual void edtKeyPress(QWidget* sender, QChar& key);
    // A key pressed in an edit field; setting key to 0 swallows it. F1 clicks the look-up button
    // beside the field: "sbt" + the rest of the field's name, or else "bbt" + the rest.
    virtual void edtKeyDown(QWidget* sender, int& key, Qt::KeyboardModifiers shift);

    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void bbtAddClick(QObject* sender);
    virtual void bbtDeleteClick(QObject* sender);
    virtual void sbtFirstClick(QObject* sender);
    virtual void sbtPriorClick(QObject* sender);
    virtual void sbtNextClick(QObject* sender);
    virtual void sbtLastClick(QObject* sender);

    virtual void GridAfterPost(DataGrid* grid, int row);
    virtual void GridBeforeDelete(DataGrid* grid, int row, bool& allow);
    virtual void GridColumnTitleClick(DataGrid* grid, int column);
    // The fill-down block is painted in the selection colours; a screen that colours cells calls
    // this first.
    virtual void GridDrawCell(DataGrid* grid, int row, int column, GridCellStyle& style);
    virtual void GridEnter(DataGrid* grid);
    virtual void GridKeyDown(DataGrid* grid, int& key, Qt::KeyboardModifiers shift);
    virtual void GridKeyUp(DataGrid* grid, int& key, Qt::KeyboardModifiers shift);
    virtual void rgrGridValueChanged(int row, int column);
    virtual void rgrMasterValueChanged(DataGrid* grid, int row, int column);
    virtual void rgrGridAfterCalcFooters();

protected:
    // Runs qryQuery again and fills rgrGrid from it as a search does (rows numbered on from the
    // counter, marked as loaded), without the search template: for a grid that follows the
    // current row of another list. The change log keeps what it holds, rows the refill no longer
    // shows included.
    void reloadGrid();
    // The same for a grid that shows the rows of another choice: once the rows are read, the log
    // and the dirty flag start afresh (ask first with mayGiveUpLoggedChanges).
    void refillGrid();
    // Before the grid is refilled with the rows of another choice, or a save that refills it:
    // while the change log holds rows, asks the question. True for Yes (or nothing logged), false
    // for No. It empties nothing: the refill does, once it has read the new rows, so that a
    // refill or a save that fails leaves the grid and its log in agreement, and F2 still sends
    // what the grid shows.
    bool mayGiveUpLoggedChanges(const QString& question);
    // The footer of this column of rgrGrid keeps the format the screen gave it: the base does not
    // write its value as "#,##0".
    void keepFooterFormat(int column) { m_ownFooterFormats.insert(column); }

    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct FillBlock {
        DataGrid* grid = nullptr;
        int anchorRow = -1;
        int endRow = -1;
        int anchorColumn = -1;
        int endColumn = -1;
    };

    void prepareColumns();
    // The grid's declared record keys: the keys the rows show now are their stored records'.
    void rememberStoredKeys(bool fresh);
    // After the question: a logged row of a stored record whose key moved onto another stored
    // record, or onto another row, is refused before anything is sent.
    void refuseMovedKeys() const;
    void loadRows();
    void logRow(DataGrid* grid, int row, RowState state);
    void fillDown(DataGrid* grid, int row);
    void endBlock();
    void focusLoggedRow(DataGrid* grid, double rowId);

    GridEditPolicy m_policy;
    QSet<int> m_ownFooterFormats;
    QStringList m_fieldNames;
    int m_rowCounter = 0;
    bool m_modified = false;
    FillBlock m_block;
    QList<DataGrid*> m_grids;
};

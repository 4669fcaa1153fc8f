#pragma once
#include "framework/ZZI000.h"
#include "framework/data/StoredProc.h"

class DataGrid;
class QComboBox;
class QLabel;
class QProgressBar;
class QToolButton;

// 영업장 메뉴 등록 - 스키 영업장 (grid): the ski outlets' menu price rows edited many at a time.
// The conditions are chosen in a dialog and kept in the labels of the search panel; the grid
// lists one row per menu, season and holiday class. A row is changed through the detail dialog
// (double click on its code or menu), through the lists of its adult/child, ticket kind,
// ticket layout and type cells, or by typing its price; each change marks the row, and 저 장
// saves every marked row in one transaction. 삭 제 deletes the current row; 추  가 creates a
// ski menu in the creation dialog and lists it. The cell lists are one drop-down list laid over
// the clicked cell (cbxTemp, with the codes of its items in the hidden cbxCode).
class TfrmJBI312 : public TfrmZZI000 {
    Q_OBJECT
public:
    // Columns of the grid: the 36 menu fields, then the change mark.
    static constexpr int kChangedColumn = 36;

    explicit TfrmJBI312(QWidget* parent = nullptr);

    QFrame* panSearch;
    QToolButton* sbtCondition;
    QLabel* lblUpjang;
    QLabel* lblTicket;
    QLabel* lblDaeso;
    QLabel* lblSeason;
    QLabel* lblHoliday;
    QLabel* lblUse;
    QLabel* lblMenu;
    QLabel* lblCount;
    QPushButton* bbtAdd;
    QPushButton* bbtDelete;
    QPushButton* bbtSave;
    DataGrid* rgrGrid;
    QComboBox* cbxTemp;  // the cell list: names, laid over the clicked cell
    QComboBox* cbxCode;  // the codes of cbxTemp's items, in the same order; never shown
    QProgressBar* gauge;  // over the message panel while a save runs
    StoredProc prcProc;   // PR_JBI000_ALL

    // A search found rows: the cell lists work.
    bool skiMenuGridLoaded() const { return m_loaded; }

    void FormCreate() override;
    void bbtCloseClick(QObject* sender) override;
    virtual void sbtConditionClick(QObject* sender);
    virtual void bbtAddClick(QObject* sender);
    virtual void bbtDeleteClick(QObject* sender);
    virtual void bbtSaveClick(QObject* sender);
    virtual void rgrGridDblClick(int row, int column);
    // A click on a cell: the list of the cell's column, laid over it, or no list.
    virtual void rgrGridMouseDown();
    virtual void cbxTempChange(int index);

    // Lists the rows of the conditions the labels show.
    void SearchSkiMenuGrid();
    bool HasChangedRows() const;

private:
    void buildSearchPanel();
    void buildGrid();
    void fillCellList(int column, int row);
    void markChanged(int row);

    bool m_loaded = false;
    int m_listRow = -1;     // the row and column the list was laid over
    int m_listColumn = -1;
};

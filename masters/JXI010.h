#pragma once
#include "framework/ZZI010.h"
#include "framework/data/StoredProc.h"

class DataGrid;
class RecordKey;
class QButtonGroup;
class QGroupBox;
class QRadioButton;
class QTabWidget;

// 공통 관리: the common-code groups this module keeps (ski seasons with their rates, weekday and
// weekend classes, the four sales aggregation groups, ticket kinds, guest types), edited in a
// grid. A choice of " [ 업 무 구 분 ] " and " 선 택" load its groups; every changed row is marked
// in "수정여부", and 저장 writes the marked rows with PR_JXI010_01. A loaded code whose group or
// code was typed over with another stored code's is refused, as the other code would be
// overwritten. The screen has no search step: it opens in edit mode, its search button hidden.
//
// The second page "영업장 관리" is a placeholder for outlet rights that are kept by outlet type
// elsewhere; it only says so.
class TfrmJXI010 : public TfrmZZI010 {
    Q_OBJECT
public:
    explicit TfrmJXI010(QWidget* parent = nullptr);

    QTabWidget* workPages;       // "공통 코드 관리", "영업장 관리"
    QGroupBox* workKindBox;      // " [ 업 무 구 분 ] "
    QRadioButton* rbtSeasonMenu;
    QRadioButton* rbtWeekdayMenu;
    QRadioButton* rbtSaupCode;
    QRadioButton* rbtTicketKind;
    QRadioButton* rbtGuestType;
    QPushButton* bbtWork;        // " 선 택"
    DataGrid* rgr_Grid;          // the codes
    DataGrid* rgr_FGrid;         // the second page's grid, without columns
    QPushButton* bbtAdd;         // "추가(F5)"
    QPushButton* bbtDelete;      // "삭제(F9)"
    QPushButton* bbtExcel;
    StoredProc dbxstdProc;       // PR_JXI010_01

    void FormCreate() override;
    void bbtSaveClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void bbtWorkClick(QObject* sender);
    virtual void bbtAddClick(QObject* sender);
    virtual void bbtDeleteClick(QObject* sender);
    virtual void bbtExcelClick(QObject* sender);
    virtual void workPagesChange(int page);
    virtual void rgr_GridValueChanged(int row, int column);

    // The groups of the choice now set, and loading them into the grid.
    QStringList chosenGroups() const;
    void LoadCodeRows();
    // The marked rows all have a group, a code and a name; false when one lacks them (after
    // saying which and making it current) or when no row is marked.
    bool ValidateCodeRows();
    bool isRowMarked(int row) const;

private:
    void buildLayout();
    QWidget* buildCodePage();
    QWidget* buildOutletPage();
    void buildCodeGrid();
    void rejectRow(int row, const QString& field, const QString& message);
    NamedValues rowValues(int row) const;
    bool isCodePageShown() const;
    void postEdits();

    QButtonGroup* m_choices;
    RecordKey* m_key;  // HEAD and DETAIL of the code rows
};

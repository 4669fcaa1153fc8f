#pragma once
#include "framework/ZZI090.h"

class QComboBox;
class QLabel;
class QLineEdit;

// The locker room as the locker-room POS left it: every locker with its entry state (entered
// while exactly one entry row names it), the postpaid lines and the entry of the selected
// locker, the lockers per sex and the current entries per entry ticket. Three corrections go
// through PR_JJI040MS_01, each with the handler and the reason typed: set the locker to
// entered, set it to waiting, delete a postpaid line (the base's Delete(F9)).
class TfrmJJI040 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJJI040(QWidget* parent = nullptr);

    QComboBox* cmbSex;
    QLineEdit* edt_locker_no;
    QComboBox* cmbInout;
    QLabel* wlb_ChangeLockerNo;
    QLineEdit* edt_work_man;
    QLineEdit* edt_remarks;
    QPushButton* bbtInStatus;   // "락카 입장상태로 변경"
    QPushButton* bbtOutStatus;  // "락카 대기상태로 변경"
    DataGrid* rgrPostpaid;
    DataGrid* rgrCount;
    DataGrid* rgrEntry;
    DataGrid* rgrClass;
    SqlQuery qryPostpaid;
    SqlQuery qryCount;
    SqlQuery qryEntry;
    SqlQuery qryClass;

    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    void bbtDeleteClick(QObject* sender) override;
    // The one handler of the three corrections; the sender tells which.
    virtual void bbtLockerStatusClick(QObject* sender);
    virtual void rgrGridRowChange();

private:
    void buildLayout();
    void loadSelectedLocker();
    void loadEntryClasses();
    void loadGrid(DataGrid* grid, SqlQuery& query);
    void searchAgain();
};

extern TfrmJJI040* frmJJI040;

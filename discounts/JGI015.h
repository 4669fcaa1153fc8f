#pragma once
#include "framework/ZZI090.h"

class QLabel;
class QLineEdit;

// 직원 무료이용 한도 등록: free-use limits in two layers. The base limits of a guest type per outlet
// (JC030BA) are copied in bulk to the holders the list selects as their personal limits
// (JC030MS), which are then adjusted per holder. Only the yearly count is typed in either grid;
// each of the three action buttons saves in one transaction.
class TfrmJGI015 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJGI015(QWidget* parent = nullptr);

    QLineEdit* edt_NumGubun;  // number class, "10" employees
    QPushButton* bbt_NumGubun;
    QLabel* lbl_NumGubun;
    QLineEdit* edt_guest_type;
    QPushButton* bbt_help_guest_type;
    QLabel* lbl_guest_type_name;
    QLineEdit* edt_search_emp_no;
    QPushButton* bbt_help_search_emp_no;
    QLabel* lbl_search_emp_name;

    DataGrid* rgrEmpList;      // the holders
    DataGrid* rgrLimitMember;  // the current holder's personal limits
    QPushButton* bbt_LimtBasicUpdate;  // "한도기초수정"
    QPushButton* bbt_LimitMemUpdate;   // "한도개별수정"
    QPushButton* bbt_LimitRegTotal;    // "한도일괄등록"
    QPushButton* bbtExcel;
    SqlQuery qryEmpList;
    SqlQuery qryLimitMember;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void bbt_LimitMemUpdateClick(QObject* sender);
    virtual void bbtExcelClick(QObject* sender);
    virtual void rgrEmpListRowChange();
    virtual void bbt_help_guest_typeClick(QObject* sender);
    virtual void bbt_NumGubunClick(QObject* sender);
    virtual void bbt_help_search_emp_noClick(QObject* sender);
    virtual void edt_search_emp_noChange();

    // The personal limits of the holder of the list's current row.
    void LoadEmployeeLimits();

private:
    void buildLayout();
    void saveRows(DataGrid* grid, const QString& gubun);
    void callProc(const NamedValues& values);

    QString m_shownHolder;       // whose personal limits rgrLimitMember shows
    bool m_limitsEdited = false;  // rgrLimitMember has changes not saved
    bool m_baseEdited = false;    // rgrGrid has changes not saved
};

extern TfrmJGI015* frmJGI015;

#pragma once
#include "framework/ZZI010.h"
#include "framework/data/StoredProc.h"
#include <QHash>

class DataGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// The outlet master (program JAI010): one outlet at a time with its base information, its
// management and summary codes, and its POS terminals, multi-outlet POS rows, payment methods
// and base discount rates. The outlet is saved with "영업장정보 수정 및 등록" (a new outlet gets
// its code from the server); the POS terminals, payment methods and discount rates can be copied
// from a standard outlet of the type.
class TfrmJAI012 : public TfrmZZI010 {
    Q_OBJECT
public:
    explicit TfrmJAI012(QWidget* parent = nullptr);

    // Search panel
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_Upjang;
    QLabel* lbl_search_upjang_name;

    // "영업장 기본정보"
    QGroupBox* grpBasic;
    QLineEdit* edt_upjang_code1;
    QLineEdit* edt_upjang_name1;
    QLineEdit* edt_upjang_eng_name;
    QLineEdit* edt_upjang_short_name;
    QLineEdit* edt_upjang_type;
    QLabel* lbl_upjang_type_name;
    QLineEdit* edt_dept_code2;
    QLabel* lbl_dept_name2;
    QLineEdit* edt_dept_code3;
    QLabel* lbl_dept_name3;
    QLineEdit* edt_dept_code4;
    QLabel* lbl_dept_name4;
    QComboBox* cmb_use_yn;
    QComboBox* cmb_direct_manage_yn;
    QPushButton* bbtAdd;

    // "영업장 경영정보" and "영업장 부문집계"
    QGroupBox* grpManagement;
    QLineEdit* edtDailyReportPart1;
    QLabel* wlbDailyReportPart1;
    QLineEdit* edtDailyReportPart2;
    QLabel* wlbDailyReportPart2;
    QLineEdit* edtDailyReportPart3;
    QLabel* wlbDailyReportPart3;
    QLineEdit* edtSumFnb;
    QLabel* wlbSumFnb;
    QLineEdit* edtSumSprots;
    QLabel* wlbSumSprots;
    QLineEdit* edtSumEtc;
    QLabel* wlbSumEtc;
    QLineEdit* edtSubBudgetYn;
    QLineEdit* edtSumUpjangCode;
    QLabel* wlbSumUpjangCode;
    QLineEdit* edtSaup1;
    QLabel* wlbSaup1;
    QLineEdit* edtSaup2;
    QLabel* wlbSaup2;
    QLineEdit* edtSaup3;
    QLabel* wlbSaup3;
    QLineEdit* edtSaup4;
    QLabel* wlbSaup4;
    QGroupBox* grpDivision;
    QLineEdit* edtBumun1;
    QLabel* wlbBumun1;
    QLineEdit* edtBumun2;
    QLabel* wlbBumun2;
    QLineEdit* edtBumun3;
    QLabel* wlbBumun3;
    QPushButton* bbtInputReg1;

    // "영업장 POS번호"
    QGroupBox* grpPos;
    DataGrid* rgrGrid2;
    QLineEdit* edt_upjang_code2;
    QPushButton* bbt_Upjang2;
    QLabel* lbl_Upjang_name2;
    QPushButton* bbtInputReg2;

    // "영업장 멀티영업장" and "영업장 결제수단"
    QGroupBox* grpMulti;
    DataGrid* rgrGrid3;
    QPushButton* bbtInputReg3;
    QGroupBox* grpPayMethod;
    DataGrid* rgrGrid4;
    QLineEdit* edt_upjang_code4;
    QPushButton* bbt_Upjang4;
    QLabel* lbl_Upjang_name4;
    QPushButton* bbtInputReg4;

    // "영업장 할인등록"
    QGroupBox* grpDiscount;
    DataGrid* rgrGrid5;
    QLineEdit* edt_upjang_code5;
    QPushButton* bbt_Upjang5;
    QLabel* lbl_Upjang_name5;
    QPushButton* bbtInputReg5;

    StoredProc dbxstdProc;

    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    void edtExit(QWidget* sender) override;
    virtual void bbtAddClick(QObject* sender);
    virtual void bbtInputReg1Click(QObject* sender);
    virtual void bbtInputReg2Click(QObject* sender);
    virtual void bbtInputReg3Click(QObject* sender);
    virtual void bbtInputReg4Click(QObject* sender);
    virtual void bbtInputReg5Click(QObject* sender);
    virtual void bbt_UpjangClick(QObject* sender);
    virtual void edt_search_upjang_codeKeyDown(QLineEdit* sender, int& key);
    virtual void bbtSumUpjangCodeClick(QObject* sender);
    virtual void edt_upjang_typeChange();
    virtual void edt_upjang_typeKeyPress(QWidget* sender, QChar& key);
    virtual void rgrGrid2RowChange();

    void LoadOutlet();
    void LoadPosGrid();
    void LoadMultiOutletGrid();
    void LoadPayMethodGrid();
    void LoadDiscountGrid();
    void ClearOutletGrids();

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    // What the SQL look-up of a code field lists: outlets in use, today's departments, or the
    // codes of a common-code group.
    enum class LookupKind { Outlet, Department, Code };
    struct SqlLookup {
        QLineEdit* edit;
        QLabel* label;
        LookupKind kind;
        QString group;
    };

    void buildLayout();
    QGroupBox* buildBasicColumn();
    QWidget* buildManagementColumn();
    QGroupBox* buildPosColumn();
    QWidget* buildStandardOutlet(QWidget* parent, int n, QLineEdit*& edit, QPushButton*& help, QLabel*& name,
                                 QPushButton*& button, const QString& caption);
    QWidget* buildMultiAndPayColumn();
    QGroupBox* buildDiscountColumn();
    void addSqlLookup(QPushButton* button, QLineEdit* edit, QLabel* label, LookupKind kind, const QString& group = {});
    NamedValues outletParams() const;
    void showOutlet(const QString& code, const QString& name);
    void copyFromStandard(QPushButton* button, const QString& procedure, const QLineEdit* standardOutlet);
    QLabel* outletNameLabel(const QLineEdit* outletEdit) const;
    QString loadedOutletCode() const;

    QHash<QObject*, SqlLookup> m_sqlLookups;
};

// The long-lived instance created hidden at start-up.
extern TfrmJAI012* frmJAI012;

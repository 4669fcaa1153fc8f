#pragma once
#include "framework/ZZS010.h"

class DataGrid;
class MaskEdit;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// 회원별 사용 내역 조회: the sale lines one member (or card holder, representative, or employee)
// used in a period, the discount policy that applied to the selected line and how many uses of
// its day are left. Printed on TfrmJGP050 and exported to a workbook. Reads only.
class TfrmJGS050 : public TfrmZZS010 {
    Q_OBJECT
public:
    // How the member text is matched.
    enum class MemberStatement { Number, Name, Representative, EmployeeDiscount };

    explicit TfrmJGS050(QWidget* parent = nullptr);

    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QComboBox* cmb_member;
    QLineEdit* edt_member;
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_help_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    QLineEdit* edt_search_pos_no;
    QLineEdit* edt_search_bill_no;
    QLabel* lbl_emp_gubun;
    QComboBox* cmb_search_emp_gubun;

    DataGrid* rgr_Grid;    // the usage lines
    QPushButton* bbtExcel;
    DataGrid* rgr_FGrid;   // the policy rows of the current line
    QLabel* lbl_23;
    QPlainTextEdit* mem_remark;
    QPlainTextEdit* Memo1;

    bool usageFound = false;   // the last search returned rows
    bool policyFound = false;  // a policy was found for the current row

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtPrintClick(QObject* sender) override;
    void bbtPreviewClick(QObject* sender) override;
    void edtExit(QWidget* sender) override;
    virtual void bbtExcelClick(QObject* sender);
    virtual void rgr_GridRowChange();
    virtual void cmb_memberChange();
    virtual void edt_memberExit();
    virtual void edt_search_upjang_codeKeyDown(int& key);
    virtual void bbt_help_search_upjang_codeClick(QObject* sender);

    void BuildMemberUsageSql();
    void RunMemberUsageQuery();
    bool HasDayPolicy();
    void ShowRemainingCount();
    bool IsEmployeeMember();

    // The statement the member kind and the employee kind choose now.
    MemberStatement chosenStatement() const;

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a usage statement is run with.
    struct UsageConditions {
        MemberStatement statement = MemberStatement::Number;
        QString member, dateFrom, dateTo, outlet, pos, bill;
    };

    void buildSearchPanel();
    void buildLists();
    UsageConditions currentConditions() const;
    static void bindUsage(SqlQuery& query, const UsageConditions& conditions);
    void showPolicy(SqlQuery& source, const QString& title, const QStringList& headings);
    void lookUpPolicy();
    void previewOrPrint(QObject* sender);
    void exportUsage();

    QString m_memberText;  // the member text of the statements, trimmed
    UsageConditions m_lastSearch;  // what the Excel export runs again
    bool m_searched = false;
    SqlQuery qryPolicy;
};

#pragma once
#include "framework/ZZI010.h"
#include "framework/data/StoredProc.h"
#include <QHash>
#include <functional>

struct MenuUpdate;
class DataGrid;
class NumberEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// The parts of a hotel F&B price in whole won.
struct FnbAmounts {
    qint64 net = 0;   // NET_AMT, 공급가
    qint64 vat = 0;   // VAT_AMT
    qint64 tip = 0;   // TIP_AMT, the service charge
    qint64 unit = 0;  // UNIT_AMT, the sale price
};

// A price worked out from its net amount. Tax method "6" (봉사료제외) and the large type "03"
// carry no service charge: VAT 10 % of the net. Otherwise the service charge is 10 % of the net
// and the VAT 10 % of net and service charge. Each part is rounded to a whole won (a half away
// from zero) before the next one is taken from it; the sale price is their sum.
FnbAmounts FnbAmountsOf(qint64 net, const QString& taxCalcuCode, const QString& largeTypeCode);

// Menu registration of the hotel F&B outlets (departments 0034 노르벤 FB and 0035 직영 FB). One
// entry is written to several outlets at once: in search mode 저장 writes the menu shown to
// every ticked outlet under its code; in new mode a work kind sets the defaults, 생 성 makes a
// row per ticked outlet and 저장 gives each row a menu code of its own.
class TfrmJBI410 : public TfrmZZI010 {
    Q_OBJECT
public:
    explicit TfrmJBI410(QWidget* parent = nullptr);

    // Search panel
    QComboBox* cmb_FB_Gubun;  // "[ 전체 ]", then the departments as "code - name"
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    QLineEdit* edt_search_type_code_1;
    QPushButton* bbt_search_type_code_1;
    QLabel* lbl_search_type_name_1;
    QLineEdit* edt_search_type_code_2;
    QPushButton* bbt_search_type_code_2;
    QLabel* lbl_search_type_name_2;

    // " [ 영업장 목록 ] "
    QGroupBox* grpUpjang;
    QCheckBox* chkAllUpjang;
    DataGrid* rgr_AGrid;

    // " [ 필수 입력 사항 ] "
    QWidget* panEntry;
    QLineEdit* edt_menu_code;
    QLineEdit* edt_menu_name;
    QLineEdit* edt_menu_short_name;
    QLineEdit* edt_menu_eng_name;
    QLineEdit* edt_menu_gubun_code;
    QPushButton* bbt_menu_gubun_code;
    QLabel* lbl_menu_gubun_name;
    QLineEdit* edt_type_code_1;
    QPushButton* bbt_type_code_1;
    QLabel* lbl_type_name_1;
    QLineEdit* edt_type_code_2;
    QPushButton* bbt_type_code_2;
    QLabel* lbl_type_name_2;
    QLineEdit* edt_type_code_3;
    QPushButton* bbt_type_code_3;
    QLabel* lbl_type_name_3;
    NumberEdit* edt_net_amt;
    NumberEdit* edt_vat_amt;
    NumberEdit* edt_tip_amt;
    NumberEdit* edt_unit_amt;

    // " [ 기본 입력 사항 ] "
    QLineEdit* edt_tax_calcu_code;
    QPushButton* bbt_tax_calcu_code;
    QLabel* lbl_tax_calcu_name;
    QComboBox* cmb_tax_yn;
    QLineEdit* edt_disp_time_from;
    QLineEdit* edt_disp_time_to;
    QComboBox* cmb_dc_yn;
    QLineEdit* edt_dc_calcu_code;
    QPushButton* bbt_dc_calcu_code;
    QLabel* lbl_dc_calcu_name;
    QComboBox* cmb_open_code_yn;
    QComboBox* cmb_kitchen_prt_yn;
    QComboBox* cmb_use_yn;
    QComboBox* cmb_ticket_type;
    QPushButton* bbtCreate;
    QPushButton* bbtDelete;
    QPushButton* bbtClear;

    // The result grid and the work-kind panel "작 업 구 분"
    DataGrid* rgr_RGrid;
    QGroupBox* panWorkGubun;
    QPushButton* bbtTFB;
    QPushButton* bbtTFB1;
    QPushButton* bbtDFB;
    QPushButton* bbtOut;

    QPushButton* bbtAdd;  // "신규(F4)"

    StoredProc dbxstdProc;  // PR_JBI000_ALL

    // "0" search mode (set by 조회), "1" new mode (set by 신규); the last work kind chosen.
    const QString& mode() const { return m_mode; }
    const QString& workKind() const { return m_kind; }

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    void edtExit(QWidget* sender) override;
    virtual void bbtAddClick(QObject* sender);
    virtual void bbtWorkKindClick(QObject* sender);  // bbtTFB, bbtTFB1, bbtDFB
    virtual void bbtOutClick(QObject* sender);
    virtual void bbtCreateClick(QObject* sender);
    virtual void bbtDeleteClick(QObject* sender);
    virtual void bbtClearClick(QObject* sender);
    virtual void bbt_dc_calcu_codeClick(QObject* sender);
    virtual void chkAllUpjangClick(bool checked);
    virtual void rgr_AGridClick(int row, int column);
    virtual void rgr_RGridRowChange(int row);
    virtual void rgr_RGridValueChanged(int row, int column);
    virtual void cmb_ticket_typeChange();
    // The amount fields: the net amount taken (Enter or leaving it), the sale price typed.
    virtual void edt_net_amtExit();
    virtual void edt_unit_amtChange();
    // The tax method decides which amount is entered: "1" the sale price, "4" the net amount.
    virtual void edt_tax_calcu_codeExit();

    void SearchFnbMenus();
    void LoadFnbOutletList();
    void PrepareFnbWorkKind(const QString& kind);
    void ClearFnbEntry();
    void ValidateFnbMenuEntry();
    void BuildFnbOutletRows();
    void ShowFnbRow(int row);
    void ComputeFnbAmounts();
    void RecomputeFnbRow(int row, int column);
    void SetFnbTypeHelpDeptFilter();
    void UpdateFnbMenus();
    void InsertFnbMenus();

    // The outlets ticked in the outlet list, in list order.
    QStringList tickedOutlets() const;

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    void buildLayout();
    void buildSearchPanel();
    QGroupBox* buildOutletList();
    QGroupBox* buildRequiredGroup(QWidget* parent);
    QGroupBox* buildBasicGroup(QWidget* parent);
    void buildResultGrid();
    void buildWorkKindPanel();
    void connectHandlers();
    void loadDepartments();
    void loadTicketTypes();

    // The code fields served by the look-up protocol, with their key handlers.
    void addLookup(QLineEdit* edit, QPushButton* help, std::function<void(int&)> keyDown);
    void lookUpCode(QLineEdit* edit, QLabel* label, int& key, const QString& helpType, const QString& group,
                    const QString& table, const QString& nameField);

    QString selectedDepartment() const;  // the department combo's code; empty for "[ 전체 ]"
    void selectDepartment(const QString& code);
    void setAmountEntry(bool netOpen);   // which of net and sale price the user enters
    void setWorkKindPanelShown(bool shown);
    void setTicks(const QStringList& outlets);
    void setAmounts(const FnbAmounts& amounts);
    QHash<QString, QVariant> panelValues() const;
    void writeToRow(int row, const QHash<QString, QVariant>& values);
    void showInPanel(int row);
    int ticketTypeItem(const QString& code) const;  // -1 when no item has the code
    static const MenuUpdate& shownColumns();

    QHash<QObject*, std::function<void(int&)>> m_lookups;
    QString m_mode;
    QString m_kind;
    QString m_modeBeforeNew;
    bool m_showingRow = false;  // the panel is being filled from a row
};

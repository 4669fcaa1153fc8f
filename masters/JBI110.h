#pragma once
#include "framework/ZZI010.h"
#include "framework/data/StoredProc.h"
#include <array>

class DataGrid;
class NumberEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
struct MenuEntry;
struct MenuUpdate;
struct TaxBreakdown;

// 영업장별 메뉴 등록 - 골프 영업장: the menus of the golf outlets and their price matrix. A golf menu
// (green fee, cart fee, ...) is one code with a price row per combination of up to five price
// dimensions; its class (common-code group J0001) decides which dimensions it uses:
//   pattern "1" all five, "2" the business class (영업구분) only, "3" none, each menu its own code.
//
// 조회 lists the price rows of one class into the main grid, where names and prices can be edited
// (the row is flagged "1" in 수정여부). 신규 opens the entry panel: 생성 generates rows as the
// product of the codes ticked in the five dimension grids, each with its tax parts, and 적용 (or
// 저장) writes the flagged rows with PR_JBI000_ALL in one transaction.
class TfrmJBI110 : public TfrmZZI010 {
    Q_OBJECT
public:
    explicit TfrmJBI110(QWidget* parent = nullptr);

    // search panel
    QComboBox* cmb_search_menugubun;
    QComboBox* cmb_menuitem1;
    QComboBox* cmb_menuitem2;
    QComboBox* cmb_menuitem3;
    QComboBox* cmb_menuitem4;
    QComboBox* cmb_menuitem5;

    // entry panel
    QFrame* panF;
    QComboBox* cmb_upjanginfo;
    QComboBox* cmb_menugubun;
    QComboBox* cmb_menuinfo;
    QLineEdit* edt_menu_short_name;
    QLineEdit* edt_menu_eng_name;
    NumberEdit* edt_unit_amt;
    QComboBox* cmb_tax_yn;
    QLineEdit* edt_tax_calcu_code;
    QPushButton* bbt_tax_calcu_code;
    QLabel* lbl_tax_calcu_name;
    QComboBox* cmb_use_yn;
    QPushButton* bbtCreate;  // 생성
    QPushButton* bbtInput;   // 적용
    QPushButton* bbtOut;     // 취소: drops the generated rows

    // dimension grids: 코드, the dimension's caption, 선택
    DataGrid* rgr_Grid_I1;
    DataGrid* rgr_Grid_I2;
    DataGrid* rgr_Grid_I3;
    DataGrid* rgr_Grid_I4;
    DataGrid* rgr_Grid_I5;
    QCheckBox* chk_I1;
    QCheckBox* chk_I2;
    QCheckBox* chk_I3;
    QCheckBox* chk_I4;
    QCheckBox* chk_I5;
    QFrame* panitem1;  // "[ 사용안함 ]" over a dimension the class does not use
    QFrame* panitem2;
    QFrame* panitem3;
    QFrame* panitem4;
    QFrame* panitem5;

    // main grid
    QLabel* lblMainTitle;
    QCheckBox* chkTaxView;
    DataGrid* rgr_Grid_Main;
    QLabel* lblEditNote;

    QPushButton* bbtAdd;     // 신규(F4)
    StoredProc dbxstdProc;  // PR_JBI000_ALL

    // Screen state: "" at start, "1" search mode (조회), "2" new mode (신규); loaded is 1 when the
    // last search found rows.
    const QString& mode() const { return m_mode; }
    int loaded() const { return m_loaded; }

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void bbtAddClick(QObject* sender);
    virtual void bbtCreateClick(QObject* sender);
    virtual void bbtInputClick(QObject* sender);
    virtual void bbtOutClick(QObject* sender);
    virtual void cmb_upjanginfoChange();
    virtual void cmb_menugubunChange();
    virtual void cmb_search_menugubunChange();
    virtual void rgr_Grid_MainRowChange(int row);
    virtual void rgr_Grid_MainValueChanged(int row, int column);
    virtual void chkTaxViewClick();
    virtual void edt_tax_calcu_codeKeyDown(int& key);
    virtual void bbt_tax_calcu_codeClick(QObject* sender);

    void LoadGolfDimensionLists();
    void ApplyGolfClassMode();
    bool GolfMenuCodeIsFree(const QString& pattern);
    void FillGolfMenuCodes();
    bool ValidateGolfCreate(const QString& pattern);
    void GenerateGolfRows(const QString& pattern);
    void ComputeGolfTaxParts(const QList<int>& rows);
    void SaveGolfMenus();
    void SearchGolfMenus();
    void ShowGolfRow(int row);

    // The pattern (ITEM2 of its J0001 row) of a golf class; empty for a class that is none.
    QString classPattern(const QString& classCode);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    struct Dimension {
        DataGrid* grid;
        QCheckBox* all;
        QFrame* note;
        QComboBox* search;
        const char* group;    // common-code group of its codes
        const char* caption;  // "요금구분", ...
        const char* message;  // when nothing is ticked
    };
    // What the menu field holds in new mode: an existing menu chosen from the list, or the code a
    // new menu is to get.
    enum class MenuField { Listed, NewCode };

    void buildLayout();
    QWidget* buildSearchConditions();
    QWidget* buildEntryPanel();
    QWidget* buildDimensionColumn(int d);
    void buildMainGrid();
    void wireHandlers();

    void LoadSearchClassList();
    void LoadOutletList();
    void LoadEntryClassList();
    void LoadMenuList();
    void loadRateClasses(const QString& subset);
    void fillDimension(int d, const QList<std::pair<QString, QString>>& codes);
    void setAllChecks(int d, bool on);
    QList<int> tickedRows(int d) const;
    void toggleDimensionRow(int d);
    void setMenuFieldEditable(bool editable);
    bool listsMenuCode(const QString& code) const;
    void setEntryKeysEnabled(bool on);
    void saveFlaggedRows();

    QString outletCode() const;
    QString classCode() const;
    int appendMainRow(const QHash<QString, QVariant>& values);
    void writeTaxParts(int row, qint64 price, const TaxBreakdown& parts);
    TaxBreakdown golfModuleSplit(qint64 price);
    MenuEntry entryOfRow(int row) const;
    static const MenuUpdate& rowUpdate();
    QList<int> flaggedRows() const;

    std::array<Dimension, 5> m_dims{};
    QString m_mode;
    int m_loaded = 0;
    QString m_filterItem2;  // class filters of the entry class list
    QString m_filterItem3;
    MenuField m_menuField = MenuField::Listed;
};

#pragma once
#include "framework/ZZH000.h"
#include "framework/data/StoredProc.h"

class DataGrid;
class NumberEdit;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

// A new ski menu, placed as a button of a POS menu group. It is either one price row (the
// season and holiday class chosen), or, as discount-policy menus, a weekday and a weekend row
// for every chosen season, priced from the two normal prices and the season rates of the
// outlet. The code is "50", the digit typed and the next serial of the outlet. A menu found by
// name (the search window) can be taken as the starting point: its rows are then written
// again under its own code. The menu rows and the button are saved in one transaction.
//
// In: dialogParams 0, the outlet condition of the grid editor. After OK the opener reads the
// outlet, ticket kind, adult/child, season and holiday lists, chkDcMenu and edtMenuName.
class TfrmJZH018 : public TfrmZZH000 {
    Q_OBJECT
public:
    // Columns of the rate grid.
    enum RateColumn { kRateSeasonCode, kRateSeasonName, kRateWeekday, kRateWeekend, kRate, kRateChosen };

    explicit TfrmJZH018(QWidget* parent = nullptr);

    QComboBox* cbxUpjang;
    QComboBox* cbxTicket;
    QComboBox* cbxDaeso;
    QComboBox* cbxSeason;
    QComboBox* cbxHoliday;
    QComboBox* cbxType_01;
    QComboBox* cbxType_02;
    QComboBox* cbxType_03;
    QFrame* panMenuCode;
    NumberEdit* edtMenuGubun;  // the digit after the fixed "50"
    QLabel* lblMenuCode;       // "[신규생성]", or the rest of a copied menu's code
    QLineEdit* edtMenuName;
    QLineEdit* edtShortName;
    NumberEdit* edtUnitAmt;
    QComboBox* cbxTicketType;  // ticket layout names
    QComboBox* cbxTicketCode;  // their codes, on the same index (not shown)
    QToolButton* sbtHelp;      // copy a menu found by name
    QCheckBox* chkDcMenu;
    QGroupBox* grbDcMenu;
    NumberEdit* edtAmt_01;  // 주 중 (정상가)
    NumberEdit* edtAmt_02;  // 주 말 (정상가)
    QPushButton* sbtMake;   // "메뉴 생성"
    QPushButton* sbtCance;  // "메뉴 삭제"
    DataGrid* rgrFGrid;     // season rates and prices
    DataGrid* rgrMGrid;     // the rows a discount-policy save writes
    QComboBox* cbxMenuClass;  // POS menu groups of the outlet
    QLabel* lblMenuNo;
    QPushButton* bbtSave;

    // The code the last save gave the new menu.
    QString newSkiMenuCode;
    bool isChanged() const { return m_changed; }
    // Rows were copied from a menu found by name: they keep its code.
    bool isCopy() const;

    void FormCreate() override;
    void bbtCloseClick(QObject* sender) override;
    virtual void cbxUpjangChange();
    virtual void chkDcMenuClick();
    virtual void sbtMakeClick(QObject* sender);
    virtual void sbtCanceClick(QObject* sender);
    virtual void sbtHelpClick(QObject* sender);
    virtual void bbtSaveClick(QObject* sender);

    // The preview rows: two per chosen season of the rate grid, weekday first.
    void BuildSkiMenuRows();

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    QWidget* buildEntry();
    QWidget* buildDiscountGroup();
    void fillTypeList(QComboBox* list, int length, const QString& parent);
    void fillTypeLists();
    void fillMenuClasses();
    void dcMenuTicked();
    bool priceSeasons(int column, double normalPrice);
    void copyMenu(const QList<QList<QVariant>>& rows);
    void saveMenus();
    QString menuCodeText() const;

    StoredProc m_menuProc;    // PR_JBI000_ALL
    StoredProc m_buttonProc;  // PR_JAI050_01
    bool m_changed = false;
    bool m_keepGrids = false;  // re-ticking the discount box after No keeps the rate grid
};

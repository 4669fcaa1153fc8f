#pragma once
#include "framework/ZZI090.h"

class NumberEdit;
class QLabel;
class QLineEdit;

// 패키지 구성 등록: for a package outlet and a season, its packages (the outlet's menus placed
// on POS menu buttons) with their totals on the left; on the right the components of the current
// package, which are added (F4), changed in the grid or in the entry box below it, deleted (F9)
// and saved together (F2) through PR_JBI095_01. A package's total is the sum of its components.
class TfrmJBI095 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJBI095(QWidget* parent = nullptr);

    // search
    QLineEdit* edt_Pkg_upjang_code;
    QPushButton* bbt_Pkg_upjang_code;
    QLabel* lbl_Pkg_upjang_name;
    QLineEdit* edt_PkgSeason;
    QPushButton* bbt_Season_Search;
    QLabel* wlb_Pkg_Season;
    QLineEdit* edt_MenuName;
    QLineEdit* edt_MenuName2;

    // packages
    DataGrid* rgrGridMenu;
    SqlQuery qryDetailPkg;

    // entry box of the current component
    QLineEdit* edt_SeqNo;
    QLineEdit* edt_upjang_code;
    QPushButton* bbt_Upjang_Code;
    QLabel* lbl_upjang_name;
    QLineEdit* edt_menu_code;
    QPushButton* bbt_help_menu_code;
    QLabel* lbl_menu_name;
    NumberEdit* edt_BasicAmt;

    void bbtSearchClick(QObject* sender) override;
    void bbtAddClick(QObject* sender) override;
    void bbtDeleteClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void rgrGridMenuRowChange(int row);
    virtual void rgrGridRowChange(int row);
    virtual void edt_Pkg_upjang_codeKeyDown(int& key);
    virtual void bbt_Pkg_upjang_codeClick(QObject* sender);
    virtual void edt_PkgSeasonKeyDown(int& key);
    virtual void bbt_Season_SearchClick(QObject* sender);
    virtual void bbt_Upjang_CodeClick(QObject* sender);
    virtual void bbt_help_menu_codeClick(QObject* sender);

    // The package whose components the grid shows ("" when none).
    const QString& currentPackage() const { return m_package; }

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    void buildLayout();
    QWidget* buildEntryBox(QWidget* parent);
    void loadComponents();
    void showRowInEntry();
    void writeEntryToRow(QWidget* field);
    int nextSequence();
    void showPackageTotal();

    QString m_pkgOutlet;  // package outlet and season of the last search
    QString m_season;
    QString m_package;
    int m_packageRow = -1;
    bool m_filling = false;  // the entry box is being filled from a row
};

extern TfrmJBI095* frmJBI095;

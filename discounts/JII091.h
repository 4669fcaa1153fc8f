#pragma once
#include "framework/ZZI090.h"
#include "framework/data/StoredProc.h"
#include <array>

class QLabel;
class QLineEdit;
class QProgressBar;

// 객실 패키지 일괄 등록: room packages of a package master created in bulk from a worksheet,
// each package's price split over the five allocation outlets chosen on the screen.
class TfrmJII091 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJII091(QWidget* parent = nullptr);

    static constexpr int kAllocations = 5;

    QLineEdit* edt_pkg_master_no;
    QPushButton* bbt_pkg_master_no;
    QLabel* lbl_pkg_master_name;
    QLineEdit* edtUpjangCode;  // hidden: the outlet chosen last
    QLabel* lbl_search_upjang_name;
    DataGrid* rgrGridMenu;  // the masters
    std::array<QPushButton*, kAllocations> pan{};  // pan1 … pan5: the allocation outlets
    QProgressBar* prgExcel;
    QLabel* lbl_excel_count;
    QPushButton* bbtExcelLoad;  // "Excel File Load"

    SqlQuery qryMasters;
    StoredProc prcRoomPackage;  // PR_JII091_01

    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void bbt_pkg_master_noClick(QObject* sender);
    virtual void rgrGridMenuRowChange();
    virtual void panClick(int panel);
    virtual void LoadRoomPackageExcel(QObject* sender);
    // SaveRoomPackages: every grid row, one package each, in one transaction.
    void SaveRoomPackages();

private:
    void loadPackages();
    QString m_shownMaster;
};

extern TfrmJII091* frmJII091;

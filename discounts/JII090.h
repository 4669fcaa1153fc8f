#pragma once
#include "framework/ZZI090.h"
#include "framework/data/StoredProc.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class RecordKey;

// 패키지 등록: the packages of a package master with their lines. A master without packages
// switches the screen to import mode, where a package worksheet is loaded and F2 creates its
// packages; otherwise F2 removes the package rows deleted in the list. Lines are added and
// changed one at a time in the line panel; a stored line whose package or sequence is typed over
// with another stored line's is refused, as the save would overwrite that line.
class TfrmJII090 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJII090(QWidget* parent = nullptr);

    // search
    QLineEdit* edt_pkg_master_no;
    QPushButton* bbt_pkg_master_no;
    QLabel* lbl_pkg_master_no;
    QLabel* lbl_pkg_gubun_no;
    QComboBox* wcbseason;
    QComboBox* wcbRoomType;
    QLineEdit* wedGuestType;
    QLineEdit* edt_DcRate;

    // import mode
    DataGrid* rgrGridExcel;
    QProgressBar* prgExcel;
    QLabel* lbl_excel_count;

    // lines and the line panel
    DataGrid* rgrGridMenu;
    QPushButton* bbtAddLine;  // "업장추가"
    QGroupBox* panDetailPkg;
    QLineEdit* edt_detail_pakage_no;
    QLineEdit* edt_detail_seq;
    QLineEdit* edt_detail_upjang_code;
    QPushButton* bbt_detail_upjang_code;
    QLabel* lbl_detail_upjang_name;
    QLineEdit* edt_detail_menu_code;
    QPushButton* bbt_detail_menu_code;
    QLabel* lbl_detail_menu_name;
    QLineEdit* edt_detail_room_type;
    QLineEdit* edt_detail_nights;
    QLineEdit* edt_detail_qty;
    QLineEdit* edt_detail_amt;
    QPushButton* bbtDetailNew;
    QPushButton* bbtDetailSave;
    QPushButton* bbtDetailCancel;

    // button bar
    QPushButton* bbtCopySeason;  // "PKG번호 일괄등록"
    QPushButton* bbtExcelLoad;   // "Excel Load"

    SqlQuery qryLines;
    StoredProc prcLine;    // PR_JII090_02
    StoredProc prcImport;  // PR_JII090_03

    bool isImportMode() const;

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtSaveClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    virtual void bbt_pkg_master_noClick(QObject* sender);
    virtual void rgrGridRowChange();
    virtual void bbtAddLineClick(QObject* sender);
    virtual void rgrGridMenuDblClick();
    virtual void bbtDetailNewClick(QObject* sender);
    virtual void bbtDetailSaveClick(QObject* sender);
    virtual void bbt_detail_upjang_codeClick(QObject* sender);
    virtual void bbt_detail_menu_codeClick(QObject* sender);
    virtual void bbtCopySeasonClick(QObject* sender);
    virtual void LoadPackageExcel(QObject* sender);

    void LoadPackageLines(const QString& package);

private:
    void buildSearch();
    QWidget* buildPackageArea(QWidget* parent);
    QWidget* buildLineArea(QWidget* parent);
    QGroupBox* buildLinePanel(QWidget* parent);
    void setImportMode(bool on);
    void saveImport();

    RecordKey* m_lineKey;  // package and sequence of the line the panel shows
};


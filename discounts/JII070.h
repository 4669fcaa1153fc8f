#pragma once
#include "framework/ZZI090.h"
#include "framework/data/StoredProc.h"

class MaskEdit;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class TfrmJIH070;

// 패키지 쿠폰 마스터 등록: package coupon masters ("70" numbers), their outlet rows with a serial
// range each, the random pool and the coupon numbers made from it, and mobile coupon requests
// with a preview of the coupon. A user of rights level "950" only sends mobile coupons: he sees
// the masters of that mobile kind, and the fields and buttons that change masters are closed
// to him.
class TfrmJII070 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJII070(QWidget* parent = nullptr);

    // search
    QLineEdit* edt_pkg_master_no;
    QPushButton* bbt_pkg_master_no;
    QLabel* lbl_pkg_master_name;

    // masters
    DataGrid* rgrGridMenu;
    QGroupBox* grpMaster;  // 패키지 마스터 번호 등록
    QLineEdit* edt_member_no;
    QLineEdit* edt_member_name;
    QLineEdit* edt_manage_no;
    MaskEdit* med_use_date_from;
    MaskEdit* med_use_date_to;
    QLineEdit* edt_pkg_qty;
    QLineEdit* edt_room_upjang;
    QPushButton* bbt_room_upjang;
    QLabel* lbl_room_upjang_name;
    QLineEdit* edt_room_pkg;
    QPushButton* bbt_room_pkg;
    QLabel* lbl_room_pkg_name;
    MaskEdit* med_reg_date;
    QLineEdit* edt_master_gubun;
    QPushButton* bbt_master_gubun;
    QLabel* lbl_master_gubun_name;
    QPushButton* btn_NewMaster;
    QPushButton* btn_SaveMaster;

    // outlet rows: rgrGrid
    QGroupBox* grpDetail;  // 패키지 업장별 세부내용 등록
    QLineEdit* edt_SeqNo;
    QLineEdit* edt_upjang_code;
    QPushButton* bbt_upjang_code;
    QLabel* lbl_upjang_name;
    QLineEdit* edt_DetailQty;
    QLineEdit* edt_FromNumber;
    QLineEdit* edt_ToNumber;
    QLineEdit* edt_guest_type;
    QPushButton* bbt_guest_type;
    QLabel* lbl_guest_type_name;
    MaskEdit* edt_FromDetail;
    MaskEdit* edt_ToDetail;
    QLineEdit* edt_Remarks;
    QPushButton* btn_NewDetail;
    QPushButton* btn_SaveDetail;
    QPushButton* bbt_RandomCreate;

    // coupon numbers and the mobile request
    DataGrid* rgrGridDetail;
    QGroupBox* pan_Mobille;
    QLineEdit* edt_MmsMobileNo;
    QLineEdit* edt_CouponName;
    QLineEdit* edt_AddMMS;
    MaskEdit* MaskEdit1;
    MaskEdit* MaskEdit2;
    QLineEdit* edt_RefundPhone;
    QLineEdit* Memo1;
    QPlainTextEdit* MemoRemarks;
    QRadioButton* rbIndividual;  // 개별발송
    QRadioButton* rbBulk;        // 일괄발송 (not offered)
    QCheckBox* chkSaveOnly;      // MMS발송 없이 저장
    QPushButton* bbtMmsSend;
    QPushButton* bbtMmsClose;
    QFrame* panPreview;
    QLabel* lblPreviewName;
    QLabel* lblPreviewAdd;
    QLabel* lblPreviewPeriod;
    QLabel* lblPreviewNumber;
    QLabel* lblPreviewNotes;

    // button bar
    QPushButton* bbtMatrix;       // 업장별쿠폰번호
    QPushButton* bbtMasterExcel;  // 마스터번호

    SqlQuery qryMasters;
    SqlQuery qryNumbers;
    StoredProc prcSave;    // PR_JII070_01
    StoredProc prcMobile;  // PR_JII070_02
    StoredProc prcPool;    // PR_JII070_03

    // "950" for a user who only sends mobile coupons; empty for everyone else.
    const QString& mmsKind() const { return m_mmsKind; }
    // The preview picture of the month: 0 spring (March-May), 1 summer, 2 autumn, 3 winter.
    static int previewSeason(int month);

    void FormCreate() override;
    void bbtSearchClick(QObject* sender) override;
    void bbtCancelClick(QObject* sender) override;
    void bbtCloseClick(QObject* sender) override;
    virtual void bbt_pkg_master_noClick(QObject* sender);
    virtual void rgrGridMenuRowChange();
    virtual void rgrGridRowChange();
    virtual void btn_NewMasterClick(QObject* sender);
    virtual void btn_SaveMasterClick(QObject* sender);
    virtual void btn_NewDetailClick(QObject* sender);
    virtual void btn_SaveDetailClick(QObject* sender);
    virtual void bbt_RandomCreateClick(QObject* sender);
    virtual void rgrGridDblClick();
    virtual void rgrGridDetailDblClick();
    virtual void bbtMmsSendClick(QObject* sender);
    virtual void bbtMatrixClick(QObject* sender);
    virtual void bbtMasterExcelClick(QObject* sender);
    virtual void bbt_room_upjangClick(QObject* sender);
    virtual void bbt_upjang_codeClick(QObject* sender);
    virtual void bbt_room_pkgClick(QObject* sender);
    virtual void bbt_master_gubunClick(QObject* sender);
    virtual void bbt_guest_typeClick(QObject* sender);

    void LoadPackageCouponMasters(const QString& current = {});
    void LoadOutletRanges();
    void LoadRangeNumbers();
    void ShowMasterRow(int row);
    void ShowOutletRow(int row);
    // The matrix window of the master in the master fields, shown without waiting.
    TfrmJIH070* openMatrix();

private:
    void buildSearch();
    QWidget* buildMasterArea(QWidget* parent);
    QWidget* buildDetailArea(QWidget* parent);
    QWidget* buildNumberArea(QWidget* parent);
    QGroupBox* buildMobilePanel(QWidget* parent);
    QFrame* buildPreview(QWidget* parent);
    void clearOutletFields();
    void proposeLastSerial();
    void updatePreview();
    QString codeName(const QString& sql, const QString& code);
    void runPool(const QString& mode, int outletRow);

    QString m_mmsKind;
    QString m_shownMaster;  // the master whose outlet rows the grid shows
    // The quantity of the master in the fields, as stored or as the clerk last typed it: the
    // quantity field shows an outlet row's range size after a search, which is not the master's.
    QString m_masterQuantity;
    bool m_newMaster = false;
    bool m_newRow = false;
};

extern TfrmJII070* frmJII070;

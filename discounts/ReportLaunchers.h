#pragma once
#include "framework/ReportViewer.h"
#include "framework/ZZI090.h"
#include "framework/ZZS020.h"
#include "framework/ZZS040.h"
#include <QPointer>

class MaskEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QCheckBox;
class QRadioButton;

// The report-server launchers of the discount, ticket and coupon area: each takes a few search
// values, builds the parameter string its report reads by position and shows the report of the
// report server in its viewer. They check nothing but that no value holds a square bracket (the
// server would read the values shifted); empty values travel as empty brackets.

// 일일스키 우대할인 매출조회: the sale dates.
class TfrmJES070 : public TfrmZZS020 {
    Q_OBJECT
public:
    explicit TfrmJES070(QWidget* parent = nullptr);
    MaskEdit* from_sale_date;
    MaskEdit* to_sale_date;
    ReportViewer* Rdviewer401;
    void bbtSearchClick(QObject* sender) override;
};

// 우대할인별 매출 조회 and 쿠폰번호 판매조회: a period and a preferential class or customer
// number, looked up with help type 48 or 49.
class PeriodClassLauncher : public TfrmZZS010 {
    Q_OBJECT
public:
    MaskEdit* med_BEGIN;
    MaskEdit* med_END;
    QLineEdit* edt_guest_type;
    QPushButton* sbt_guest_type;
    QLabel* lbl_guest_type;
    ReportViewer* Rdviewer401;
    void bbtSearchClick(QObject* sender) override;
    // F1 opens the look-up, Enter checks the typed code, other keys clear the name.
    void edt_guest_typeKeyDown(int& key);

protected:
    PeriodClassLauncher(QWidget* parent, const QString& formName, const QString& helpType, int startDaysBack,
                        const QString& reportUrl);
    void showEvent(QShowEvent* event) override;
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    QString m_helpType;
    QString m_reportUrl;
};

class TfrmJES080 : public PeriodClassLauncher {
    Q_OBJECT
public:
    explicit TfrmJES080(QWidget* parent = nullptr);
};

class TfrmJFS090 : public PeriodClassLauncher {
    Q_OBJECT
public:
    explicit TfrmJFS090(QWidget* parent = nullptr);
};

// 시즌권/사원증 카드 재고 현황: season-pass cards, employee cards, or every card.
class TfrmJFS041 : public TfrmZZS040 {
    Q_OBJECT
public:
    explicit TfrmJFS041(QWidget* parent = nullptr);
    MaskEdit* med_from_sale_date;
    MaskEdit* med_to_sale_date;
    QRadioButton* rbt_SI;
    QRadioButton* rbt_ST;
    QRadioButton* rbt_All;
    void bbtSearchClick(QObject* sender) override;

protected:
    void showEvent(QShowEvent* event) override;
};

// RF카드 재고 현황: stock per location, in the store, or in total.
class TfrmJFS070 : public TfrmZZS040 {
    Q_OBJECT
public:
    explicit TfrmJFS070(QWidget* parent = nullptr);
    QRadioButton* rbt_Location;
    QRadioButton* rbt_Store;
    QRadioButton* rbt_Total;
    QFrame* panStoreCode;
    QLineEdit* edt_StoreCode;
    QPushButton* bbt_StoreCode;
    QLabel* wlb_StoreCode;
    void bbtSearchClick(QObject* sender) override;
    void edt_StoreCodeKeyDown(int& key);
    virtual void rbtClick(QObject* sender);

protected:
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;
};

// RF 보증금 환급/카드 폐기 현황: the report chosen in the list on the left, for a period.
class TfrmJFI130 : public TfrmZZI090 {
    Q_OBJECT
public:
    explicit TfrmJFI130(QWidget* parent = nullptr);
    MaskEdit* FromDate;
    MaskEdit* ToDate;
    ReportViewer* Rdviewer401;
    void bbtSearchClick(QObject* sender) override;
    virtual void rgrGridRowChange(int row);

private:
    void openChosenReport(int row);
    QString m_opened;  // the report and values last opened
};

// 국립공원 Account 실적 조회: a period and an outlet with POS terminals.
class TfrmJGS060 : public TfrmZZS040 {
    Q_OBJECT
public:
    explicit TfrmJGS060(QWidget* parent = nullptr);
    MaskEdit* s_Date;
    MaskEdit* e_Date;
    QLineEdit* edt_search_upjang_code;
    QPushButton* bbt_help_search_upjang_code;
    QLabel* lbl_search_upjang_name;
    void bbtSearchClick(QObject* sender) override;
    void edt_search_upjang_codeKeyDown(int& key);

protected:
    void showEvent(QShowEvent* event) override;
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;
};

// 모바일쿠폰 집계: by mobile kind or by preferential class.
class TfrmJIS021 : public TfrmZZS040 {
    Q_OBJECT
public:
    explicit TfrmJIS021(QWidget* parent = nullptr);
    MaskEdit* edt_FromDate;
    MaskEdit* edt_ToDate;
    QRadioButton* rbt_Mobile;
    QRadioButton* rbt_GuestType;
    void bbtSearchClick(QObject* sender) override;
};

// The coupon reports of one coupon master (and management number), picked with the coupon
// master look-up.
class CouponMasterLauncher : public TfrmZZS040 {
    Q_OBJECT
public:
    QLineEdit* edt_ManageNum = nullptr;
    QLineEdit* edt_pkg_master_no;
    QPushButton* bbt_pkg_master_no;
    QLabel* lbl_pkg_master_no;
    void bbtSearchClick(QObject* sender) override;
    virtual void bbt_pkg_master_noClick(QObject* sender);

protected:
    CouponMasterLauncher(QWidget* parent, const QString& formName, bool withManageNum, const QString& reportFile);
    bool editFieldKeyPress(QWidget* field, QKeyEvent* event) override;

private:
    QString m_reportFile;
};

// 쿠폰관리 이용집계.
class TfrmJIS022 : public CouponMasterLauncher {
    Q_OBJECT
public:
    explicit TfrmJIS022(QWidget* parent = nullptr);
};

// 쿠폰관리 조회.
class TfrmJIS073 : public CouponMasterLauncher {
    Q_OBJECT
public:
    explicit TfrmJIS073(QWidget* parent = nullptr);
};

// 무료쿠폰 이용집계.
class TfrmJIS074 : public CouponMasterLauncher {
    Q_OBJECT
public:
    explicit TfrmJIS074(QWidget* parent = nullptr);
};

// 쿠폰 제작 및 사용현황: exchange coupons, room packages, or the other coupons.
class TfrmJIS023 : public TfrmZZS040 {
    Q_OBJECT
public:
    explicit TfrmJIS023(QWidget* parent = nullptr);
    QRadioButton* rbt_Exchange;
    QRadioButton* rbt_RoomPkg;
    QRadioButton* rbt_OtherPkg;
    void bbtSearchClick(QObject* sender) override;
};

// 골프패키지 식음쿠폰 이용현황, or the golf packages' bookings per period.
class TfrmJIS120 : public TfrmZZS040 {
    Q_OBJECT
public:
    explicit TfrmJIS120(QWidget* parent = nullptr);
    MaskEdit* edt_FromDate;
    MaskEdit* edt_ToDate;
    QRadioButton* rbt_Norben;
    QRadioButton* rbt_GolfLounge;
    QRadioButton* rbt_All;
    QCheckBox* chk_PkgSearch;
    void bbtSearchClick(QObject* sender) override;
};

// The plain report windows other screens open, one per request, each with its one report:
//
//   auto* window = new TfrmJFR120;              // frees itself when closed
//   window->ReportParams = u"/rp [20270115]"_s;
//   window->show();
class TfrmJFR120 : public ReportViewerWindow {
    Q_OBJECT
public:
    explicit TfrmJFR120(QWidget* parent = nullptr);  // 환급기일일마감: the closing date
};

class TfrmJGR091 : public ReportViewerWindow {
    Q_OBJECT
public:
    explicit TfrmJGR091(QWidget* parent = nullptr);  // 다휘입주민할인: "/rp [start] [end]"
};

// The long-lived instances created hidden at start-up.
extern TfrmJFS041* frmJFS041;
extern TfrmJFS070* frmJFS070;
extern TfrmJFI130* frmJFI130;
extern TfrmJGS060* frmJGS060;
extern TfrmJIS021* frmJIS021;
extern TfrmJIS022* frmJIS022;
extern TfrmJIS023* frmJIS023;
extern TfrmJIS073* frmJIS073;
extern TfrmJIS074* frmJIS074;
extern TfrmJIS120* frmJIS120;
extern QPointer<TfrmJFR120> frmJFR120;

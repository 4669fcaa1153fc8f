#pragma once
#include "analysis/LauncherScreens.h"

// The report-server launchers of the sales area. Each is a line of the table in Launchers.cpp:
// its conditions, its report and the order of the report's values.

// 메뉴구분코드별 영업장 매출집계: an outlet is required; the menu-class summary lies under the report.
class TfrmJCS131 : public CoveredGridLauncher {
    Q_OBJECT
public:
    explicit TfrmJCS131(QWidget* parent = nullptr);
};

// 식음영업장 메뉴구분별 매출집계, by guest kind (단체 / 일반).
class TfrmJCS132 : public CoveredGridLauncher {
    Q_OBJECT
public:
    explicit TfrmJCS132(QWidget* parent = nullptr);
};

// 사우나 매출집계.
class TfrmJCS160 : public ViewerLauncher {
    Q_OBJECT
public:
    explicit TfrmJCS160(QWidget* parent = nullptr);
};

// 사우나 시간별 매출집계.
class TfrmJCS161 : public CoveredGridLauncher {
    Q_OBJECT
public:
    explicit TfrmJCS161(QWidget* parent = nullptr);
};

// 영업장별 메뉴 매출집계 (the lift ticket office unless another outlet is picked).
class TfrmJCS170 : public PlainLauncher {
    Q_OBJECT
public:
    explicit TfrmJCS170(QWidget* parent = nullptr);
};

// 사우나 일자별 매출 조회: the card-discount lines of the sauna or the gondola.
class TfrmJCS180 : public GridLauncher {
    Q_OBJECT
public:
    explicit TfrmJCS180(QWidget* parent = nullptr);
};

// 영업장별 우대할인 매출집계, by discount class.
class TfrmJCS181 : public ViewerLauncher {
    Q_OBJECT
public:
    explicit TfrmJCS181(QWidget* parent = nullptr);
};

// 곤도라 우대할인 매출집계, by discount class.
class TfrmJCS182 : public ViewerLauncher {
    Q_OBJECT
public:
    explicit TfrmJCS182(QWidget* parent = nullptr);
};

// 식음업장 일자별 매출.
class TfrmJCS183 : public ViewerLauncher {
    Q_OBJECT
public:
    explicit TfrmJCS183(QWidget* parent = nullptr);
};

// 영업장별 카드할인 매출집계, by card company; the golf report for "도파카드".
class TfrmJCS184 : public ViewerLauncher {
    Q_OBJECT
public:
    explicit TfrmJCS184(QWidget* parent = nullptr);
};

// 파로니아 판매 내역 조회: the lines of closed days.
class TfrmJCS190 : public GridLauncher {
    Q_OBJECT
public:
    explicit TfrmJCS190(QWidget* parent = nullptr);
};

// 파로니아 메뉴별 매출 조회: the lines of closed days summed per menu.
class TfrmJCS200 : public GridLauncher {
    Q_OBJECT
public:
    explicit TfrmJCS200(QWidget* parent = nullptr);
};

// 동계시즌 영업장별 매출집계, by outlet type and guest class.
class TfrmJCS500 : public PlainLauncher {
    Q_OBJECT
public:
    explicit TfrmJCS500(QWidget* parent = nullptr);
};

// 연회 영업장별 매출집계 조회, for one banquet number.
class TfrmJDS011 : public ViewerLauncher {
    Q_OBJECT
public:
    explicit TfrmJDS011(QWidget* parent = nullptr);
};

// 관광연합회 발권현황.
class TfrmJDS040 : public ViewerLauncher {
    Q_OBJECT
public:
    explicit TfrmJDS040(QWidget* parent = nullptr);
};

// 관광연합회 일자별 발권현황, for one management number.
class TfrmJDS041 : public ViewerLauncher {
    Q_OBJECT
public:
    explicit TfrmJDS041(QWidget* parent = nullptr);
};

// 관광연합회 전년대비 발권현황.
class TfrmJDS042 : public ViewerLauncher {
    Q_OBJECT
public:
    explicit TfrmJDS042(QWidget* parent = nullptr);
};

// The long-lived instances created hidden at start-up.
extern TfrmJCS132* frmJCS132;
extern TfrmJCS160* frmJCS160;
extern TfrmJCS170* frmJCS170;
extern TfrmJCS182* frmJCS182;
extern TfrmJCS183* frmJCS183;
extern TfrmJCS184* frmJCS184;
extern TfrmJCS500* frmJCS500;
extern TfrmJDS011* frmJDS011;
extern TfrmJDS040* frmJDS040;
extern TfrmJDS041* frmJDS041;

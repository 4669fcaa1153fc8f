/*
 * Describes a set of report screens as constant data and binds each one to a screen class that has
 * no code beyond its constructor. A definition names the report, the order in which values go to
 * it, the conditions in the search panel and, for screens with a grid, the statement and columns.
 * The constructors at the end hand a definition to one of four launcher bases, which build the
 * panel, check the input and open the report. Helper functions above the definitions produce the
 * pieces that several of them share, and they run while the program's static data is being
 * initialised.
 */
#include "analysis/Launchers.h"
#include "framework/ScreenRegistry.h"
#include "sales/LineListing.h"

// One pointer for each screen registered below with the INSTANCE macro; the screens registered
// with the plain macro have none here. Class and pointer have to be kept paired in both lists.
TfrmJCS132* frmJCS132 = nullptr;
TfrmJCS160* frmJCS160 = nullptr;
TfrmJCS170* frmJCS170 = nullptr;
TfrmJCS182* frmJCS182 = nullptr;
TfrmJCS183* frmJCS183 = nullptr;
TfrmJCS184* frmJCS184 = nullptr;
TfrmJCS500* frmJCS500 = nullptr;
TfrmJDS011* frmJDS011 = nullptr;
TfrmJDS040* frmJDS040 = nullptr;
TfrmJDS041* frmJDS041 = nullptr;

KAVO_REGISTER_SCREEN(TfrmJCS131)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJCS132, frmJCS132)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJCS160, frmJCS160)
KAVO_REGISTER_SCREEN(TfrmJCS161)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJCS170, frmJCS170)
KAVO_REGISTER_SCREEN(TfrmJCS180)
KAVO_REGISTER_SCREEN(TfrmJCS181)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJCS182, frmJCS182)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJCS183, frmJCS183)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJCS184, frmJCS184)
KAVO_REGISTER_SCREEN(TfrmJCS190)
KAVO_REGISTER_SCREEN(TfrmJCS200)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJCS500, frmJCS500)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJDS011, frmJDS011)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJDS040, frmJDS040)
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJDS041, frmJDS041)
KAVO_REGISTER_SCREEN(TfrmJDS042)

namespace {

using V = LauncherValue;

// ---------------------------------------------------------------- pick lists and grids

// The outlet pick lists, in the order of the codes.
QStringList pickList(const QString& condition) {
    // The condition is pasted into the statement as SQL text, not bound, so it must come from
    // literals in the code and never from input. The first column has to stay the code and the
    // second the name, as the pick button reads its rows that way.
    return {QStringLiteral("SELECT UPJANG_CODE, UPJANG_NAME"), QStringLiteral("FROM JA010MS"),
            QStringLiteral("WHERE ") + condition, QStringLiteral("ORDER BY UPJANG_CODE")};
}

// Joins a sales line to its menu row over all seven columns, and expects the aliases A for the
// sales and M for the menu in whichever statement takes it in. It has to stand above the
// definitions: constants in one source file are initialised from top to bottom, and kJCS131
// already calls menuClassSummary(), which reads this string.
const QString kMenuOfLine = QStringLiteral(
    "M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE AND M.MENU_ITEM1 = A.MENU_ITEM1"
    " AND M.MENU_ITEM2 = A.MENU_ITEM2 AND M.MENU_ITEM3 = A.MENU_ITEM3 AND M.MENU_ITEM4 = A.MENU_ITEM4"
    " AND M.MENU_ITEM5 = A.MENU_ITEM5");

// The sales per outlet and menu class that lie under the menu-class reports. A line whose menu
// row is gone still counts, without a class; an empty outlet takes every outlet.
LauncherGrid menuClassSummary() {
    LauncherGrid grid;
    // The outlet join is an inner one, so a sale needs a row in JA010MS to count, while menu and
    // class name are left joins and may be missing. The sums hold as long as M and Z each match at
    // most one row per sales line; a join that matched two would count the line twice.
    grid.sql = QStringLiteral(
                   "SELECT B.UPJANG_NAME, M.MENU_GUBUN_CODE, Z.DETAIL_NAME AS MENU_GUBUN_NAME, SUM(A.SALE_QTY) AS SALE_QTY,"
                   " SUM(A.SALE_AMT) AS SALE_AMT, SUM(A.NET_AMT) AS NET_AMT, SUM(A.VAT_AMT) AS VAT_AMT,"
                   " SUM(A.TIP_AMT) AS TIP_AMT"
                   " FROM IA010MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
                   " LEFT JOIN JB010MS M ON ") +
               kMenuOfLine +
               QStringLiteral(" LEFT JOIN ZX010MS Z ON Z.HEAD = 'J0001' AND Z.DETAIL = M.MENU_GUBUN_CODE"
                              " WHERE A.SALE_DATE BETWEEN :DATE_FROM AND :DATE_TO"
                              " AND (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE)"
                              " GROUP BY B.UPJANG_NAME, M.MENU_GUBUN_CODE, Z.DETAIL_NAME"
                              " ORDER BY B.UPJANG_NAME, COALESCE(M.MENU_GUBUN_CODE, '')");
    // This statement calls its dates DATE_FROM and DATE_TO instead of the default SALE_DATE1 and
    // SALE_DATE2, so both names must be given here and changed together with the SQL.
    grid.fromParam = "DATE_FROM";
    grid.toParam = "DATE_TO";
    // The first entry of each column is the alias in the SELECT list, so renaming an alias means
    // renaming it here too. A column without a kind, such as MENU_GUBUN_CODE, falls back to
    // Centre.
    grid.columns = {
        {"UPJANG_NAME", "영업장", 140, CellKind::Text},     {"MENU_GUBUN_CODE", "메뉴구분", 60},
        {"MENU_GUBUN_NAME", "메뉴구분명", 110, CellKind::Text}, {"SALE_QTY", "수량", 70, CellKind::Number},
        {"SALE_AMT", "판매금액", 100, CellKind::Amount},      {"NET_AMT", "공급가", 100, CellKind::Amount},
        {"VAT_AMT", "부가세", 90, CellKind::Amount},          {"TIP_AMT", "봉사료", 90, CellKind::Amount},
    };
    return grid;
}

// The hourly sauna report lists nothing of its own: the grid under it gets one placeholder row.
LauncherGrid placeholderRow() {
    LauncherGrid grid;
    // The statement names no date, outlet or user, so there is nothing to bind and it gives one
    // row whatever the conditions are.
    grid.sql = QStringLiteral("SELECT 1 AS DUMMY");
    grid.columns = {{"DUMMY", "", 40}};
    return grid;
}

// The lines that member 9100008055 bought with a 휘런 card: the gross amount, the amount paid and
// their difference per line, beside every card approval of the bill.
LauncherGrid cardDiscountLines() {
    LauncherGrid grid;
    // The inner query adds up the entries of one bill line first, and HAVING drops a line whose
    // quantities cancel out, such as 2 and -2. A line of 2 at 10000 that was sold for 15000 shows
    // gross 20000 and a difference of 5000. Cards are joined by bill, not by line, so a bill with
    // two lines and two matching approvals gives four rows, with each line's amounts shown twice.
    // There is no branch for an empty outlet here, unlike in menuClassSummary().
    grid.sql = QStringLiteral(
                   "SELECT L.SALE_DATE, L.GROSS_AMT, L.SALE_AMT, L.SALE_QTY, L.GROSS_AMT - L.SALE_AMT AS DC_AMT,"
                   " C.CARD_COMPANY_NAME, C.ISSUE_COMPANY_NAME, C.CARD_NO"
                   " FROM (SELECT SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ,"
                   " SUM(UNIT_AMT * SALE_QTY) AS GROSS_AMT, SUM(SALE_QTY) AS SALE_QTY, SUM(SALE_AMT) AS SALE_AMT"
                   " FROM IA010MS WHERE UPJANG_CODE = :UPJANG_CODE AND SALE_DATE BETWEEN :SALE_DATE1 AND :SALE_DATE2"
                   " AND MEMBER_NO = '9100008055'"
                   " GROUP BY SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ HAVING SUM(SALE_QTY) <> 0) L"
                   " JOIN IA030MS C ON C.SALE_DATE = L.SALE_DATE AND C.UPJANG_CODE = L.UPJANG_CODE"
                   " AND C.POS_NO = L.POS_NO AND C.BILL_NO = L.BILL_NO"
                   " WHERE C.CARD_COMPANY_NAME LIKE '휘런%'"
                   " ORDER BY L.SALE_DATE, L.POS_NO, L.BILL_NO, L.BILL_SEQ, C.PAY_SEQ");
    grid.columns = {
        {"SALE_DATE", "판매 일자", 80},
        {"GROSS_AMT", "판매 정상 금액", 100, CellKind::Amount},
        {"SALE_AMT", "판매 금액", 100, CellKind::Amount},
        {"SALE_QTY", "수 량", 60, CellKind::Number},
        {"DC_AMT", "할인 금액", 100, CellKind::Amount},
        {"CARD_COMPANY_NAME", "매입사명", 110, CellKind::Text},
        {"ISSUE_COMPANY_NAME", "발급사명", 110, CellKind::Text},
        {"CARD_NO", "카드 번호", 150},
        {"REMARKS", "비       고", 120, CellKind::Text},
    };
    return grid;
}

// The lines of the outlet on days the resort has closed, with the menu of each line.
const QString kClosedDayLines = QStringLiteral(
    " FROM IA010MS A JOIN JB010MS M ON %1"
    " JOIN KE010MS K ON K.SALE_DATE = A.SALE_DATE AND K.CLOSE_YN = 'Y'"
    " JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
    " WHERE A.UPJANG_CODE = :UPJANG_CODE AND A.SALE_DATE BETWEEN :SALE_DATE1 AND :SALE_DATE2");

LauncherGrid outletLines() {
    LauncherGrid grid;
    // Each sales line stays a row of its own. Three at 10000 sold for 24000 give a gross amount of
    // 30000 and a discount of 6000. The shared FROM part uses an inner join to the menu, so a line
    // without a menu row is left out, where menuClassSummary() would keep it.
    grid.sql = QStringLiteral("SELECT A.SALE_DATE, A.POS_NO, A.BILL_NO, M.MENU_NAME, A.UNIT_AMT, A.SALE_QTY,"
                              " A.UNIT_AMT * A.SALE_QTY AS GROSS_AMT, A.UNIT_AMT * A.SALE_QTY - A.SALE_AMT AS DC_AMT,"
                              " A.SALE_AMT") +
               kClosedDayLines.arg(kMenuOfLine) +
               QStringLiteral(" ORDER BY A.SALE_DATE, A.POS_NO, A.BILL_NO, A.MENU_CODE, A.BILL_SEQ");
    grid.columns = {
        {"SALE_DATE", "판매 일자", 80},
        {"POS_NO", "포스번호", 60},
        {"BILL_NO", "빌 번호", 70},
        {"MENU_NAME", "메  뉴  명", 170, CellKind::Text},
        {"UNIT_AMT", "원     가", 90, CellKind::Amount},
        {"SALE_QTY", "판매 수량", 70, CellKind::Number},
        {"GROSS_AMT", "판매 원가 금액", 100, CellKind::Amount},
        {"DC_AMT", "할인 금액", 90, CellKind::Amount},
        {"SALE_AMT", "판매 금액", 100, CellKind::Amount},
    };
    return grid;
}

LauncherGrid outletMenus() {
    LauncherGrid grid;
    // Groups by rate and unit price as well as by menu, so a menu sold both at full price and at a
    // discount gets a row for each. The discount comes from the amounts and not from DC_RATE:
    // quantities 1 and 2 at 10000, sold for 9000 and 18000, make gross 30000, discount 3000 and
    // sales 27000. The MENU_ITEM columns take part in the join but not in the grouping, so items
    // with the same code and name share a row.
    grid.sql = QStringLiteral("SELECT A.MENU_CODE, M.MENU_NAME, A.DC_RATE, A.UNIT_AMT, SUM(A.SALE_QTY) AS SALE_QTY,"
                              " SUM(A.UNIT_AMT * A.SALE_QTY) AS GROSS_AMT,"
                              " SUM(A.UNIT_AMT * A.SALE_QTY - A.SALE_AMT) AS DC_AMT, SUM(A.SALE_AMT) AS SALE_AMT") +
               kClosedDayLines.arg(kMenuOfLine) +
               QStringLiteral(" GROUP BY A.MENU_CODE, M.MENU_NAME, A.DC_RATE, A.UNIT_AMT"
                              " ORDER BY M.MENU_NAME, A.MENU_CODE, A.DC_RATE, A.UNIT_AMT");
    grid.columns = {
        {"MENU_CODE", "메뉴 코드", 100},
        {"MENU_NAME", "메  뉴  명", 170, CellKind::Text},
        {"DC_RATE", "할인율", 60, CellKind::Number},
        {"UNIT_AMT", "원가 금액", 90, CellKind::Number},
        {"SALE_QTY", "수 량", 60, CellKind::Number},
        {"GROSS_AMT", "합     계", 100, CellKind::Amount},
        {"DC_AMT", "할인 금액", 100, CellKind::Amount},
        {"SALE_AMT", "판매 금액", 100, CellKind::Amount},
        {"REMARKS", "비     고", 120, CellKind::Text},
    };
    return grid;
}

// ---------------------------------------------------------------- the launchers

const LauncherOutlet kMenuClassOutlet{
    .caption = "영업장", .buttonVariant = "7", .keyVariant = "2", .digitsOnly = true};

// No panel order is given, so the conditions appear in the order of values. The designated
// initializers here and below must follow the member order of the struct, or the code does not
// compile.
const LauncherDefinition kJCS131{
    .programId = "JCS131",
    .reportName = "메뉴구분코드별영업장매출집계",
    .values = {V::From, V::To, V::Outlet},
    .dateCaption = "조회기간설정",
    .outlet = [] {
        // Works on a copy, so that only this screen insists on an outlet; JCS132 uses
        // kMenuClassOutlet unchanged and accepts an empty one, which its grid statement takes as
        // every outlet.
        LauncherOutlet o = kMenuClassOutlet;
        o.required = true;
        return o;
    }(),
    .grid = menuClassSummary(),
};

// The guest choice goes to the report as the fourth value, but the grid statement has no parameter
// for it, so the grid's sums cover all guests whatever is chosen. The blank first item lets the
// user go back to no choice.
const LauncherDefinition kJCS132{
    .programId = "JCS132",
    .reportName = "식음영업장메뉴구분별매출집계",
    .values = {V::From, V::To, V::Outlet, V::Choice},
    .dateCaption = "조회기간설정",
    .outlet = kMenuClassOutlet,
    .choice = {.caption = "고객구분", .name = "cmb_guest_gubun", .items = {QString(), QStringLiteral("단체"), QStringLiteral("일반")}},
    .grid = menuClassSummary(),
};

const LauncherDefinition kJCS160{
    .programId = "JCS160",
    .reportName = "사우나매출집계",
    .values = {V::From, V::To},
    .dateCaption = "조회기간 : ",
};

// The base fills a grid before it opens the report, which is why a placeholder statement is
// supplied. With autoAdjust at -1 the viewer is left alone, so the default zoomRatio has no
// effect.
const LauncherDefinition kJCS161{
    .programId = "JCS161",
    .reportName = "사우나시간별매출집계",
    .values = {V::From, V::To},
    .dateCaption = "조회기간 : ",
    .autoAdjust = -1,
    .grid = placeholderRow(),
};

// This report expects the outlet ahead of the dates. Without a buttonVariant the outlet gets a
// pick button fed by pickSql, while F1 and Enter in the field use the separate list of keyVariant.
const LauncherDefinition kJCS170{
    .programId = "JCS170",
    .reportName = "MENU_UPJANG",
    .values = {V::Outlet, V::From, V::To},
    .dateCaption = "조회일자 : ",
    .datesAtCreation = true,
    .outlet = {.caption = "영업장코드 :", .keyVariant = "0", .code = "5001", .name = "리프트",
               .pickSql = pickList(QStringLiteral("USE_YN = 'Y'"))},
};

// The panel shows the outlet first although the report takes it third, so the two orders are given
// separately. V::From in the panel stands for both dates, so V::To is missing there on purpose but
// must remain in values.
const LauncherDefinition kJCS180{
    .programId = "JCS180",
    .reportName = "HWIRUN",
    .values = {V::From, V::To, V::Outlet},
    .panel = {V::Outlet, V::From},
    .layout = ParamLayout::WideStart,
    .dateCaption = "조회일자 ",
    .datesAtCreation = true,
    .outlet = {.caption = "영업장코드", .code = "4053", .name = "사우나",
               .pickSql = pickList(QStringLiteral("UPJANG_CODE IN ('4053', '5002') AND USE_YN = 'Y'"))},
    .autoAdjust = -1,
    .grid = cardDiscountLines(),
};

// The panel puts the discount class before the outlet, while the report receives the outlet third
// and the class fourth. The outlet is not required, so it may be left empty.
const LauncherDefinition kJCS181{
    .programId = "JCS181",
    .reportName = "영업장별우대할인매출집계",
    .values = {V::From, V::To, V::Outlet, V::Choice},
    .panel = {V::From, V::Choice, V::Outlet},
    .dateCaption = "조회일자 ",
    .outlet = {.caption = "영 업 장", .buttonVariant = "7"},
    .choice = {.caption = "할인구분", .name = "cmb_dc_gubun", .list = ChoiceList::DiscountClasses},
};

// Takes the same conditions as JCS181, but the outlet is preset and its field and button are
// disabled. The code is still sent as the third value.
const LauncherDefinition kJCS182{
    .programId = "JCS182",
    .reportName = "곤도라우대할인매출집계",
    .values = {V::From, V::To, V::Outlet, V::Choice},
    .panel = {V::From, V::Choice, V::Outlet},
    .dateCaption = "조회일자 ",
    .outlet = {.caption = "영 업 장", .buttonVariant = "7", .code = "5002", .name = "관광곤도라", .fixed = true},
    .choice = {.caption = "할인구분", .name = "cmb_dc_gubun", .list = ChoiceList::DiscountClasses},
};

const LauncherDefinition kJCS183{
    .programId = "JCS183",
    .reportName = "식음업장일자별매출",
    .values = {V::From, V::To, V::Outlet},
    .dateCaption = "조회일자 : ",
    .outlet = {.caption = "영  업  장", .buttonVariant = "9"},
};

// Choosing exactly the text in choiceText opens choiceReport; with another choice, or none,
// reportName is used. The combo entries come from a list and not from this definition, so if that
// entry were worded differently the general report would open without any message.
const LauncherDefinition kJCS184{
    .programId = "JCS184",
    .reportName = "영업장별카드할인매출집계",
    .values = {V::From, V::To, V::Choice},
    .dateCaption = "조회일자 ",
    .choice = {.caption = "카드사", .name = "cmb_card_gubun", .list = ChoiceList::CardClasses},
    .choiceText = "도파카드",
    .choiceReport = "골프도파카드할인집계",
};

// Shared by the two screens of one outlet, which differ in program, report and grid. The two names
// are kept as bare pointers, so pass string literals or other text that lives as long as the
// definition. The dates are set once at creation: a screen made on the 15th starts at the 14th.
LauncherDefinition paroniaLauncher(const char* programId, const char* reportName, LauncherGrid grid) {
    return {
        .programId = programId,
        .reportName = reportName,
        .values = {V::From, V::To, V::Outlet},
        .panel = {V::Outlet, V::From},
        .server = ReportServer::Second,
        .layout = ParamLayout::WideStart,
        .dateCaption = "조회일자 ",
        .yesterday = true,
        .datesAtCreation = true,
        .outlet = {.caption = "영업장코드", .code = "3036", .name = "파로니아",
                   .pickSql = pickList(QStringLiteral("UPJANG_CODE = '3036'"))},
        .autoAdjust = -1,
        .grid = std::move(grid),
    };
}

// Both grids read the same closed-day lines, JCS190 one by one and JCS200 added up by menu, so for
// equal conditions their totals agree.
const LauncherDefinition kJCS190 = paroniaLauncher("JCS190", "3036", outletLines());
const LauncherDefinition kJCS200 = paroniaLauncher("JCS200", "3036_HAP", outletMenus());

// The report takes the choice third and the outlet fourth, the reverse of the panel. The class
// comes last, so choosing 소인 sends 2 as the fifth value.
const LauncherDefinition kJCS500{
    .programId = "JCS500",
    .reportName = "동계시즌영업장별매출집계",
    .values = {V::From, V::To, V::Choice, V::Outlet, V::Class},
    .panel = {V::From, V::Outlet, V::Choice, V::Class},
    .dateCaption = "조회일자 : ",
    .outlet = {.caption = "영  업  장", .buttonVariant = "9"},
    .choice = {.caption = "업장구분", .name = "cmb_upjang_type",
               .items = {QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("50")}},
    .autoAdjust = 2,
};

// Differs from JDS041 only in program, report and the caption of the number; a change to the
// layout or the value order probably concerns both.
const LauncherDefinition kJDS011{
    .programId = "JDS011",
    .reportName = "연회영업장별매출집계조회",
    .values = {V::From, V::To, V::Number},
    .layout = ParamLayout::JoinedThird,
    .dateCaption = "판매일자",
    .numberCaption = "단체 연회번호",
};

// Has the same conditions as JDS042 and differs from it only in program and report.
const LauncherDefinition kJDS040{
    .programId = "JDS040",
    .reportName = "관광연합회발권현황",
    .values = {V::From, V::To},
    .dateCaption = "판매일자",
};

const LauncherDefinition kJDS041{
    .programId = "JDS041",
    .reportName = "관광연합회일자별발권현황",
    .values = {V::From, V::To, V::Number},
    .layout = ParamLayout::JoinedThird,
    .dateCaption = "판매일자",
    .numberCaption = "관광연합회 관리번호",
};

const LauncherDefinition kJDS042{
    .programId = "JDS042",
    .reportName = "관광연합회전년대비발권현황",
    .values = {V::From, V::To},
    .dateCaption = "판매일자",
};

}  // namespace

// LauncherConditions holds its definition by reference, so a screen must be given one of the
// constants above and not a temporary. The base has to suit the definition: the
// CoveredGridLauncher and GridLauncher screens need a grid, while those on ViewerLauncher and
// PlainLauncher define none.
TfrmJCS131::TfrmJCS131(QWidget* parent) : CoveredGridLauncher(parent, kJCS131) {}
TfrmJCS132::TfrmJCS132(QWidget* parent) : CoveredGridLauncher(parent, kJCS132) {}
TfrmJCS160::TfrmJCS160(QWidget* parent) : ViewerLauncher(parent, kJCS160) {}
TfrmJCS161::TfrmJCS161(QWidget* parent) : CoveredGridLauncher(parent, kJCS161) {}
TfrmJCS170::TfrmJCS170(QWidget* parent) : PlainLauncher(parent, kJCS170) {}
TfrmJCS180::TfrmJCS180(QWidget* parent) : GridLauncher(parent, kJCS180) {}
TfrmJCS181::TfrmJCS181(QWidget* parent) : ViewerLauncher(parent, kJCS181) {}
TfrmJCS182::TfrmJCS182(QWidget* parent) : ViewerLauncher(parent, kJCS182) {}
TfrmJCS183::TfrmJCS183(QWidget* parent) : ViewerLauncher(parent, kJCS183) {}
TfrmJCS184::TfrmJCS184(QWidget* parent) : ViewerLauncher(parent, kJCS184) {}
TfrmJCS190::TfrmJCS190(QWidget* parent) : GridLauncher(parent, kJCS190) {}
TfrmJCS200::TfrmJCS200(QWidget* parent) : GridLauncher(parent, kJCS200) {}
TfrmJCS500::TfrmJCS500(QWidget* parent) : PlainLauncher(parent, kJCS500) {}
TfrmJDS011::TfrmJDS011(QWidget* parent) : ViewerLauncher(parent, kJDS011) {}
TfrmJDS040::TfrmJDS040(QWidget* parent) : ViewerLauncher(parent, kJDS040) {}
TfrmJDS041::TfrmJDS041(QWidget* parent) : ViewerLauncher(parent, kJDS041) {}
TfrmJDS042::TfrmJDS042(QWidget* parent) : ViewerLauncher(parent, kJDS042) {}

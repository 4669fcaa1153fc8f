/*
 * Lists POS sales lines for audit on top of the AuditListing base, with search, print and Excel
 * output. A search runs the base handler, collects the conditions of the two fields added here and
 * gives them with listSql to openListing; the print goes through printListing with printSql
 * instead. Both statements append their conditions to fixed text, so a condition must fit behind a
 * WHERE clause already begun. The grid is laid out once in the constructor, and its field names
 * are result columns of listSql, so the two must be changed together.
 */
#include "sales/JCS070.h"
#include "framework/Guard.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "sales/LineListing.h"
#include "framework/grid/DataGrid.h"
#include "sales/JCP070.h"
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

KAVO_REGISTER_SCREEN(TfrmJCS070)

using namespace Qt::StringLiterals;

namespace {

// The reservation field shows while the outlet field holds exactly this text; the comparison does
// not trim, so "500" or "5002 " hides it.
const QString kGondolaOutlet = QStringLiteral("5002");

// The number class of a line: the member number's first two characters at the hotel outlets
// (codes beginning with "1"), the accepting number's elsewhere; "60" counts as "61".
const QString kNumberClass = QStringLiteral(
    "CASE WHEN SUBSTR(A.UPJANG_CODE, 1, 1) = '1' THEN SUBSTR(A.MEMBER_NO, 1, 2) ELSE SUBSTR(A.ACCEPT_MEMBER_NO, 1, 2) END");

// The code names a line shows, each joined on the code table's key (at most one row), so a name is
// looked up once per code rather than once per line.
const QString kCodeNameJoins = QStringLiteral(
    " LEFT JOIN ZX010MS ZT ON ZT.HEAD = 'Z0020' AND ZT.DETAIL = A.TAX_CALCU_CODE"
    " LEFT JOIN ZX010MS ZK ON ZK.HEAD = 'I0005' AND ZK.DETAIL = A.TICKET_KIND"
    " LEFT JOIN ZX010MS ZM ON ZM.HEAD = 'B0001' AND ZM.DETAIL = A.MEMBER_GROUP_CODE"
    " LEFT JOIN ZX010MS ZG ON ZG.HEAD = 'Z0006' AND ZG.DETAIL = A.GUEST_TYPE");

// Every sales line of every outlet, whatever its status, with the conditions given. The names
// come from joins on each table's key (at most one row each), so every name is looked up once per
// code rather than once per line; a menu's name is the greatest among its outlet's price rows. A
// voided line comes before the sold line of the same sequence number.
QString listSql(const QString& conditions) {
    // The outlet join is an inner one, so a line needs its outlet row, while the left joins keep
    // lines without a menu, code name or member. COALESCE keeps a missing name from blanking the
    // combined text: menu 00010001 without a price row shows as (00010001). The market test on
    // FA010MS belongs in the ON clause; in WHERE it would drop the lines that have no such event.
    return QStringLiteral(
               "SELECT A.SALE_DATE, A.UPJANG_CODE, B.UPJANG_NAME,"
               " COALESCE(B.UPJANG_NAME, '') || '(' || A.UPJANG_CODE || ')' AS UPJANG_INFO,"
               " A.POS_NO, A.BILL_NO, A.BILL_SEQ, A.SALE_YN, A.MENU_CODE,"
               " COALESCE(M.MENU_NAME, '') || '(' || COALESCE(A.MENU_CODE, '') || ')' AS MENU_INFO,"
               " A.MENU_ITEM1, A.MENU_ITEM2, A.MENU_ITEM3, A.MENU_ITEM4, A.MENU_ITEM5, A.TAX_YN, A.TAX_CALCU_CODE,"
               " ZT.DETAIL_NAME AS TAX_CALCU_NAME,"
               " A.UNIT_AMT, A.SALE_QTY, A.DC_RATE, A.DC_AMT, A.SALE_AMT, A.NET_AMT, A.VAT_AMT, A.TIP_AMT,"
               " A.EXCISE_AMT, A.EDU_AMT, A.VILLAGE_AMT, A.SPORTS_AMT, A.TOUR_AMT, A.ASSOC_AMT, A.ETC1_AMT,"
               " A.ETC2_AMT, A.KOREAN_QTY, A.FOREIGN_QTY, A.TICKET_KIND, ZK.DETAIL_NAME AS TICKET_KIND_NAME,"
               " A.TABLE_NO, A.MEMBER_GROUP_CODE, ZM.DETAIL_NAME AS MEMBER_GROUP_NAME, A.GUEST_TYPE,"
               " ZG.DETAIL_NAME AS GUEST_TYPE_NAME, A.ACCEPT_MEMBER_NO, C.MEMBER_NAME AS REMARKS,"
               " A.MEMBER_NO, A.MEMBER_ADD_NO, A.KEYIN_YN, A.MODIFY_YN, A.COOK_METHOD, A.SET_MENU_BILL_SEQ,"
               " A.SET_MENU_BILL_SEQ1, A.SET_MENU_BILL_SEQ2, A.SET_MENU_BILL_SEQ3, A.SET_MENU_BILL_SEQ4,"
               " A.SET_MENU_BILL_SEQ5, SUBSTR(A.SERIES_TICKET_CODE, 3, 8) AS SERIES_TICKET_CODE,"
               " A.SERIES_TICKET_NAME, A.DC_REMARKS, A.U_EMP_NO, A.U_DATE, A.U_IP, A.RF_NUMBER,"
               " CASE WHEN F.EVENT_NO IS NULL THEN '' ELSE '스키캠프' END AS CAMP_GUBUN"
               " FROM IA010MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE"
               " LEFT JOIN (SELECT UPJANG_CODE, MENU_CODE, MAX(MENU_NAME) AS MENU_NAME FROM JB010MS"
               " GROUP BY UPJANG_CODE, MENU_CODE) M ON M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE") +
           kCodeNameJoins +
           QStringLiteral(
               " LEFT JOIN BB010MS C ON C.MEMBER_NO = A.ACCEPT_MEMBER_NO"
               " LEFT JOIN FA010MS F ON F.EVENT_NO = A.ACCEPT_MEMBER_NO AND F.MARKET_CODE = '024'"
               " WHERE A.SALE_DATE BETWEEN :SALE_DATE_FROM AND :SALE_DATE_TO") +
           conditions + QStringLiteral(" ORDER BY A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.BILL_SEQ, A.SALE_YN");
}

// The print: the lines sold ("Y") of the period and outlet, each bound of the period open when
// empty, with the menu's name from its price row (empty without one).
QString printSql(const QString& conditions) {
    // The menu name is picked by outlet, menu code and the first four sub-items, so it can differ
    // from the name in the list, which goes by outlet and menu code alone. MAX makes the subquery
    // give one value even when several price rows match, and null when none does.
    return QStringLiteral(
               "SELECT A.SALE_DATE, A.UPJANG_CODE, B.UPJANG_NAME, A.POS_NO, A.BILL_NO, A.BILL_SEQ, A.SALE_YN,"
               " A.MENU_CODE, (SELECT MAX(M.MENU_NAME) FROM JB010MS M WHERE M.UPJANG_CODE = A.UPJANG_CODE"
               " AND M.MENU_CODE = A.MENU_CODE AND M.MENU_ITEM1 = A.MENU_ITEM1 AND M.MENU_ITEM2 = A.MENU_ITEM2"
               " AND M.MENU_ITEM3 = A.MENU_ITEM3 AND M.MENU_ITEM4 = A.MENU_ITEM4) AS MENU_NAME,"
               " A.MENU_ITEM1, A.MENU_ITEM2, A.MENU_ITEM3, A.MENU_ITEM4, A.TAX_YN, ZT.DETAIL_NAME AS TAX_CALCU_NAME,"
               " A.SALE_QTY, A.UNIT_AMT, A.DC_RATE, A.DC_AMT, A.SALE_AMT, A.NET_AMT, A.VAT_AMT, A.EXCISE_AMT,"
               " A.EDU_AMT, A.VILLAGE_AMT, A.SPORTS_AMT, A.TOUR_AMT, A.ASSOC_AMT, A.TIP_AMT, A.ETC1_AMT, A.ETC2_AMT,"
               " ZK.DETAIL_NAME AS TICKET_KIND_NAME, ZM.DETAIL_NAME AS MEMBER_GROUP_NAME,"
               " ZG.DETAIL_NAME AS GUEST_TYPE_NAME, A.TABLE_NO, A.ACCEPT_MEMBER_NO, A.MEMBER_NO, A.KEYIN_YN,"
               " A.MODIFY_YN, A.KOREAN_QTY, A.FOREIGN_QTY, A.REMARKS, A.SERIES_TICKET_CODE, A.U_DATE, A.U_EMP_NO"
               " FROM IA010MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE") +
           kCodeNameJoins + QStringLiteral(" WHERE ") + visibleOutletTypes(QStringLiteral("B.UPJANG_TYPE")) + conditions +
           QStringLiteral(" AND A.SALE_YN = 'Y' ORDER BY A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.BILL_SEQ");
}

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

TfrmJCS070::TfrmJCS070(QWidget* parent) : AuditListing(parent, QStringLiteral("frmJCS070"), QStringLiteral("영업장")) {
    setWindowTitle(QStringLiteral("POS 판매 감사 현황 조회/출력"));

    addSearchLookup(panSearch, QStringLiteral("번호구분"), QStringLiteral("edt_MemGubun"), 2, QStringLiteral("bbt_MemGubun"),
                    QStringLiteral("lbl_MemGubun"), true)
        .assignTo(edt_MemGubun, bbt_MemGubun, lbl_MemGubun);
    lbl_MemGubun->setFixedWidth(100);

    lblGonRsv = makeCaption(panSearch, QStringLiteral("곤도라예약번호"));
    lblGonRsv->setObjectName(QStringLiteral("lblGonRsv"));
    edtGonRsv = makeEdit(panSearch, QStringLiteral("edtGonRsv"), 20);
    edtGonRsv->setFixedWidth(90);
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addSpacing(8);
    line->addWidget(lblGonRsv);
    line->addWidget(edtGonRsv);
    addSearchCondition(panSearch, line);
    // The change handler runs only when the outlet text changes, so the hidden starting state has
    // to be set here.
    lblGonRsv->hide();
    edtGonRsv->hide();

    buildGrid();

    onClick(bbt_MemGubun, [this] { bbt_MemGubunClick(bbt_MemGubun); });
    // textChanged also fires when code sets the text, so an outlet filled in by a look-up shows or
    // hides the reservation field just as a typed one does.
    connect(edt_search_upjang_code, &QLineEdit::textChanged, this, [this] { guard([this] { edt_search_upjang_codeChange(); }); });
}

// Turns the column table into grid columns in table order. A new column needs an entry here and a
// result column of the same name in listSql; an amount also needs its name in the amounts list to
// get the number format.
void TfrmJCS070::buildGrid() {
    enum Align { L, C, R };
    struct Col {
        const char* field;
        const char* title;
        Align align;
        int line;  // 1 upper, 2 lower
        bool shown;
        int width;
    };
    static const Col columns[] = {
        {"SALE_DATE", "판매일자", C, 1, true, 70},
        {"UPJANG_INFO", "영 업 장", L, 2, true, 130},
        {"POS_NO", "POS", C, 1, true, 34},
        {"BILL_NO", "Bill  No.", C, 1, true, 60},
        {"SALE_YN", "판매여부", C, 2, true, 56},
        {"BILL_SEQ", "Bill  Seq", C, 2, true, 60},
        {"MENU_INFO", "메     뉴", L, 2, true, 170},
        {"SALE_QTY", "판매수량", R, 1, true, 60},
        {"UNIT_AMT", "판매단가", R, 2, true, 70},
        {"DC_RATE", "할인율", R, 1, true, 50},
        {"DC_AMT", "할인금액", R, 2, true, 70},
        {"SALE_AMT", "판매금액", R, 1, true, 80},
        {"NET_AMT", "공급가", R, 2, true, 80},
        {"VAT_AMT", "부가세", R, 1, true, 70},
        {"TIP_AMT", "봉사료", R, 2, true, 70},
        {"EXCISE_AMT", "특소세", R, 2, true, 70},
        {"EDU_AMT", "교육세", R, 1, true, 70},
        {"VILLAGE_AMT", "농특세", R, 2, true, 70},
        {"SPORTS_AMT", "체육기금", R, 1, true, 70},
        {"TOUR_AMT", "관광기금", R, 2, false, 70},
        {"ASSOC_AMT", "협회비", R, 1, false, 70},
        {"ETC1_AMT", "기타세", R, 1, false, 70},
        {"ETC2_AMT", "기타세", R, 2, false, 70},
        {"MENU_ITEM1", "SUB  메뉴 ", L, 1, false, 50},
        {"MENU_ITEM2", "SUB  메뉴 ", L, 1, false, 50},
        {"MENU_ITEM3", "SUB  메뉴 ", L, 1, false, 50},
        {"MENU_ITEM4", "SUB  메뉴 ", L, 1, false, 50},
        {"MENU_ITEM5", "SUB  메뉴 ", L, 1, false, 50},
        {"MODIFY_YN", "정정여부", C, 1, false, 56},
        {"TAX_YN", "과세구분", C, 1, true, 56},
        {"TAX_CALCU_NAME", "세금계산", C, 2, true, 80},
        {"TICKET_KIND_NAME", "권종", C, 1, true, 80},
        {"TABLE_NO", "테이블번호", C, 2, false, 70},
        {"MEMBER_GROUP_NAME", "회원구분", L, 1, true, 90},
        {"GUEST_TYPE_NAME", "고객구분", L, 2, true, 90},
        {"ACCEPT_MEMBER_NO", "입력우대번호", L, 1, true, 110},
        {"REMARKS", "입력우대번호명", L, 1, true, 110},
        {"MEMBER_NO", "우대번호(회원번호)", L, 2, true, 110},
        {"MEMBER_ADD_NO", "우대구분(부가번호)", L, 1, true, 120},
        {"COOK_METHOD", "조리방법", L, 2, true, 70},
        {"KEYIN_YN", "키인여부", C, 2, true, 56},
        {"SET_MENU_BILL_SEQ1", "셋트메뉴순번1", L, 1, false, 84},
        {"SET_MENU_BILL_SEQ2", "셋트메뉴순번2", L, 2, false, 84},
        {"SET_MENU_BILL_SEQ3", "셋트메뉴순번3", L, 1, false, 84},
        {"SET_MENU_BILL_SEQ4", "셋트메뉴순번4", L, 2, false, 84},
        {"SET_MENU_BILL_SEQ5", "셋트메뉴순번5", L, 1, false, 84},
        {"KOREAN_QTY", "내국인수", R, 1, false, 60},
        {"FOREIGN_QTY", "외국인수", R, 2, false, 60},
        {"SERIES_TICKET_CODE", "스키연일권코드", L, 1, true, 100},
        {"SERIES_TICKET_NAME", "스키연일권명", L, 2, true, 120},
        {"DC_REMARKS", "우대할인비고", L, 2, true, 120},
        {"U_DATE", "최종 수정일", L, 1, true, 130},
        {"U_EMP_NO", "최종 수정자", L, 2, true, 80},
        {"U_IP", "최종 수정 IP", L, 1, true, 100},
        {"RF_NUMBER", "RF_NUMBER", C, 1, true, 90},
        {"CAMP_GUBUN", "캠프구분", L, 1, true, 70},
    };
    static const QStringList amounts = {u"UNIT_AMT"_s,    u"SALE_QTY"_s,   u"DC_RATE"_s,    u"DC_AMT"_s,
                                        u"SALE_AMT"_s,    u"NET_AMT"_s,    u"VAT_AMT"_s,    u"TIP_AMT"_s,
                                        u"EXCISE_AMT"_s,  u"EDU_AMT"_s,    u"VILLAGE_AMT"_s, u"SPORTS_AMT"_s,
                                        u"TOUR_AMT"_s,    u"ASSOC_AMT"_s,  u"ETC1_AMT"_s,   u"ETC2_AMT"_s};
    for (const Col& c : columns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        column.align(c.align == L ? Qt::AlignLeft : c.align == C ? Qt::AlignHCenter : Qt::AlignRight).at(c.line - 1);
        if (amounts.contains(column.fieldName)) column.type(GridDataType::Long).format(QStringLiteral("#,##0"));
        if (!c.shown) column.hide();
        rgrGrid->addColumn(column);
    }
    rgrGrid->setFooter(0, 0, FooterKind::Count, QStringLiteral("#,##0"));
}

void TfrmJCS070::bbtSearchClick(QObject* sender) {
    AuditListing::bbtSearchClick(sender);
    QueryConditions own;
    // The backslash named in ESCAPE must stay the one reservationPattern puts before wildcards.
    // The pattern is compared with the whole stored ticket code, while the grid shows only
    // characters 3 to 10 of it. For the number class, a hotel line with member number 6012345678
    // gives 60, which becomes 61, so typing 61 finds it together with the lines whose class is 61
    // already.
    own.given(reservationPattern(), u"A.SERIES_TICKET_CODE LIKE :RSV_NO ESCAPE '\\'"_s, u"RSV_NO"_s)
        .given(edt_MemGubun->text().trimmed(),
               u"CASE WHEN "_s + kNumberClass + u" = '60' THEN '61' ELSE "_s + kNumberClass + u" END = :MEM_GUBUN"_s,
               u"MEM_GUBUN"_s);
    openListing(listSql, own);
}

// The reservation number as a pattern: the codes that end with it, taken literally. A hidden
// field keeps its text and still filters.
QString TfrmJCS070::reservationPattern() const {
    const QString typed = edtGonRsv->text().trimmed();
    // Without this return a blank field would give a bare %, which matches any ticket code but
    // drops the lines whose code is null.
    if (typed.isEmpty()) return {};
    QString literal;
    // A backslash goes before each character LIKE would treat specially, and before the backslash
    // itself: the typed 12_3 becomes %12\_3, which matches codes ending in 12_3 but not in 12X3.
    for (const QChar c : typed) {
        if (c == u'\\' || c == u'%' || c == u'_') literal += u'\\';
        literal += c;
    }
    return u'%' + literal;
}

void TfrmJCS070::bbtExcelClick(QObject* sender) {
    ShowMessageText({});
    requireUsable(bbtExcel);
    const bool saveFile = AskYesNo(QStringLiteral("엑셀문서로 저장하시겠습니까?\r화면 출력을 하시겠습니까?\r"
                                                  "[   예   ] -> 문서저장\r[아니오] -> 화면출력\r"
                                                  "참고! 자료건수가 많은 관계로 문서저장이나 화면출력시 속도가 느려집니다."));
    // Yes runs the base export, which saves a file, and No runs exportToWorkbook for the view on
    // screen, so one click does one of the two.
    if (saveFile)
        AuditListing::bbtExcelClick(sender);
    else
        exportToWorkbook();
}

void TfrmJCS070::printListing(bool toPrinter) {
    // The layout is a local object and is gone when this method returns, so runLayout has to be
    // done with it by then. The number class and reservation number are not passed along with
    // printSql.
    TfrmJCP070 layout;
    runLayout(layout, QStringLiteral("[ POS 판매 감사 현황 ]"), printSql, toPrinter);
}

// ------------------------------------------------------------------ keys and look-ups

bool TfrmJCS070::conditionKeyPress(QWidget* field, QKeyEvent* event) {
    int key = event->key();
    if (field == edt_MemGubun) {
        if (!isHelpKeyPress(event)) return false;
        // The result is worked out before the call, because edt_MemGubunKeyDown takes key by
        // reference and may change it. F1 and both Enter keys give true; another key accepted by
        // isHelpKeyPress still reaches the handler but gives false.
        const bool lookUp = key == Qt::Key_F1 || isEnter(key);
        edt_MemGubunKeyDown(key);
        return lookUp;
    }
    // Enter here moves the focus to the search button without starting the search.
    if (field == edtGonRsv && isEnter(key)) {
        bbtSearch->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

void TfrmJCS070::edt_MemGubunKeyDown(int& key) {
    LookUpCode(key, QStringLiteral("27"), QStringLiteral("A0001"), QStringLiteral("ZX010MS"), QStringLiteral("DETAIL_NAME"),
               edt_MemGubun, lbl_MemGubun);
}

void TfrmJCS070::bbt_MemGubunClick(QObject*) {
    // The button acts as if F1 had been pressed. The key is set again on every click, since the
    // handler takes helpKey by reference and may leave another value in it.
    helpKey = kHelpKeyF1;
    edt_MemGubunKeyDown(helpKey);
}

void TfrmJCS070::edt_search_upjang_codeChange() {
    const bool gondola = edt_search_upjang_code->text() == kGondolaOutlet;
    lblGonRsv->setVisible(gondola);
    edtGonRsv->setVisible(gondola);
}

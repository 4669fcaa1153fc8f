/*
 * Lists sale lines for a period under one of two rules, chosen by a radio button, in a single
 * grid. The constructor lays out the controls and columns once; a search then picks the statement
 * and opens it. Both statements are put together from the same head, shared columns and joins, and
 * differ in where the member comes from and which lines qualify. They must return the same field
 * names, since the one column list serves both.
 */
#include "discounts/JGS070.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "sales/LineListing.h"
#include <QBoxLayout>
#include <QGroupBox>
#include <QRadioButton>

using namespace Qt::StringLiterals;

TfrmJGS070* frmJGS070 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJGS070, frmJGS070)

namespace {

// The columns both statements share after the member's number and name.
const QString kLineColumns =
    u"A.MENU_CODE, (SELECT MAX(M.MENU_NAME) FROM JB010MS M WHERE M.UPJANG_CODE = A.UPJANG_CODE AND "
    "M.MENU_CODE = A.MENU_CODE) AS MENU_NAME, A.UNIT_AMT, A.SALE_QTY, A.SALE_AMT, A.REMARKS, A.U_EMP_NO, E.EMP_NAME "_s;

// The pieces are pasted together with nothing between them, so each carries its own blanks and
// commas. This one ends in a comma because the member's number and name follow.
const QString kLineHead = u"SELECT A.SALE_DATE, A.UPJANG_CODE, J.UPJANG_NAME, A.BILL_NO, A.BILL_SEQ, A.SALE_YN, "_s;

// Left joins keep a sale line whose outlet or seller has no register row; only the name is then
// empty.
const QString kLineJoins =
    u" LEFT JOIN JA010MS J ON J.UPJANG_CODE = A.UPJANG_CODE LEFT JOIN ZA010MS E ON E.EMP_NO = A.U_EMP_NO "_s;

// F&B and golf lines on the master members' card; the member is the additional number.
QString fnbSql() {
    // The brackets around the two outlet patterns matter: AND binds before OR, so without them
    // '30%' lines would pass on any card and '20%' lines in any period. Outlets 3001 and 2001
    // qualify, 5002 does not.
    return kLineHead + u"A.MEMBER_ADD_NO AS MEMBER_NO, P.MEMBER_NAME, "_s + kLineColumns + u"FROM IA010MS A"_s +
           kLineJoins + u"LEFT JOIN BA020MS P ON P.MEMBER_NO = A.MEMBER_ADD_NO WHERE "_s + openPeriod(u"A.SALE_DATE"_s) +
           u" AND (A.UPJANG_CODE LIKE '30%' OR A.UPJANG_CODE LIKE '20%') AND A.ACCEPT_MEMBER_NO = '9190000082'"
           " ORDER BY A.SALE_DATE, A.MEMBER_ADD_NO, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.BILL_SEQ"_s;
}

// Free gondola rides of the owners marked as master members.
QString gondolaSql() {
    // The owner is the first 8 characters of the accepted number, so 1234567801 is looked up as
    // 12345678 in both the name join and the owner list, while the grid shows the full number. IN,
    // unlike a join, cannot repeat a line when an owner is listed twice.
    return kLineHead + u"A.ACCEPT_MEMBER_NO AS MEMBER_NO, B.MEMBER_NAME, "_s + kLineColumns + u"FROM IA010MS A"_s +
           kLineJoins + u"LEFT JOIN BA010MS B ON B.MEMBER_NO = SUBSTR(A.ACCEPT_MEMBER_NO, 1, 8) WHERE "_s +
           openPeriod(u"A.SALE_DATE"_s) +
           u" AND A.UPJANG_CODE = '5002' AND A.DC_RATE = 100 AND SUBSTR(A.ACCEPT_MEMBER_NO, 1, 8) IN "
           "(SELECT O.MEMBER_NO FROM AA010MS O WHERE O.EXCLUSIVE_CODE = 'M')"
           " ORDER BY A.SALE_DATE, A.ACCEPT_MEMBER_NO, A.POS_NO, A.BILL_NO, A.BILL_SEQ"_s;
}

}  // namespace

TfrmJGS070::TfrmJGS070(QWidget* parent) : UsageReportScreen(parent, u"frmJGS070"_s, u"마스터회원 무료이용 조회"_s) {
    addPeriod(u"판매일자"_s);
    grpGubun = makeGroupBox(panSearch, u"grpGubun"_s, QString());
    rbtFnb = new QRadioButton(u"식음"_s, grpGubun);
    rbtFnb->setObjectName(u"rbtFnb"_s);
    rbtGondola = new QRadioButton(u"곤도라"_s, grpGubun);
    rbtGondola->setObjectName(u"rbtGondola"_s);
    // One button starts checked, so a search before any click runs the F&B statement.
    rbtFnb->setChecked(true);
    auto* choice = new QHBoxLayout(grpGubun);
    choice->setContentsMargins(8, 2, 8, 2);
    choice->addWidget(rbtFnb);
    choice->addWidget(rbtGondola);
    addSearchControls(panSearch, {grpGubun});

    addColumns({{"SALE_DATE", "판매일자", 70},
                {"UPJANG_CODE", "업장코드", 55},
                {"UPJANG_NAME", "업장명", 120},
                {"BILL_NO", "BILL", 45},
                {"BILL_SEQ", "SEQ", 35, Shown::Number},
                {"SALE_YN", "YN", 25},
                {"MEMBER_NO", "회원번호", 85},
                {"MEMBER_NAME", "회원명", 80},
                {"MENU_CODE", "메뉴코드", 75},
                {"MENU_NAME", "메뉴명", 130},
                {"UNIT_AMT", "판매단가", 70, Shown::Amount},
                {"SALE_QTY", "수량", 40, Shown::Number},
                {"SALE_AMT", "판매금액", 75, Shown::Amount},
                {"REMARKS", "비고", 100},
                {"U_EMP_NO", "판매자ID", 65},
                {"EMP_NAME", "판매자명", 70}});
}

void TfrmJGS070::bbtSearchClick(QObject* sender) {
    UsageReportScreen::bbtSearchClick(sender);
    cdsQuery.close();
    // The statement is set again at each search because the choice may have changed since the last
    // one.
    qryQuery.setSql(rbtGondola->isChecked() ? gondolaSql() : fnbSql());
    openResult();
}

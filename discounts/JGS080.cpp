/*
 * Lists the sale lines of a period that were paid with accepted numbers of one fixed prefix. The
 * statement has no choices beyond the period, so the constructor sets it once along with the
 * columns, and a search just runs the base step and opens the result.
 */
#include "discounts/JGS080.h"
#include "framework/ScreenRegistry.h"
#include "sales/LineListing.h"

using namespace Qt::StringLiterals;

TfrmJGS080* frmJGS080 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJGS080, frmJGS080)

TfrmJGS080::TfrmJGS080(QWidget* parent) : UsageReportScreen(parent, u"frmJGS080"_s, u"가론 선판매 이용 조회"_s) {
    addPeriod(u"판매일자"_s);
    addColumns({{"SALE_DATE", "판매일자", 70},
                {"UPJANG_CODE", "업장코드", 55},
                {"UPJANG_NAME", "업장명", 120},
                {"BILL_NO", "BILL_NO", 55},
                {"BILL_SEQ", "BILL_SEQ", 55, Shown::Number},
                {"SALE_YN", "SALE_YN", 55},
                {"MEMBER_ADD_NO", "회원번호", 95},
                {"MEMBER_NAME", "회원명", 80},
                {"MENU_CODE", "메뉴코드", 75},
                {"MENU_NAME", "메뉴명", 130},
                {"SALE_QTY", "수량", 40, Shown::Number},
                {"SALE_AMT", "판매금액", 75, Shown::Amount},
                {"REMARKS", "비고", 100},
                {"U_EMP_NO", "판매자ID", 65},
                {"EMP_NAME", "판매자명", 70}});
    // The left joins keep lines whose outlet, member or seller is not registered. The menu name
    // comes from a sub-select with MAX, which yields one value, so several menu rows for a code
    // cannot multiply a sale line.
    qryQuery.setSql(
        u"SELECT A.SALE_DATE, A.UPJANG_CODE, J.UPJANG_NAME, A.BILL_NO, A.BILL_SEQ, A.SALE_YN, A.MEMBER_ADD_NO, P.MEMBER_NAME, "
        "A.MENU_CODE, (SELECT MAX(M.MENU_NAME) FROM JB010MS M WHERE M.UPJANG_CODE = A.UPJANG_CODE AND "
        "M.MENU_CODE = A.MENU_CODE) AS MENU_NAME, A.SALE_QTY, A.SALE_AMT, A.REMARKS, A.U_EMP_NO, E.EMP_NAME "
        "FROM IA010MS A LEFT JOIN JA010MS J ON J.UPJANG_CODE = A.UPJANG_CODE "
        "LEFT JOIN BA020MS P ON P.MEMBER_NO = A.MEMBER_ADD_NO LEFT JOIN ZA010MS E ON E.EMP_NO = A.U_EMP_NO WHERE "_s +
        openPeriod(u"A.SALE_DATE"_s) +
        u" AND A.ACCEPT_MEMBER_NO LIKE '7717%' ORDER BY A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.BILL_SEQ"_s);
}

void TfrmJGS080::bbtSearchClick(QObject* sender) {
    UsageReportScreen::bbtSearchClick(sender);
    openResult();
}

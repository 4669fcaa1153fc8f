/*
 * Lists a period's sale lines for a pair of preferential numbers, one matched exactly and one as a
 * prefix. The picker fills both read-only fields, a search binds them to the two parts of a union,
 * and the grid shows the combined lines. Both parts come from one function, which keeps their
 * columns aligned as the union requires. The report button works apart from the grid and passes on
 * only the period.
 */
#include "discounts/JGS090.h"
#include "discounts/JGH090.h"
#include "facility/SpaReportWindows.h"
#include "framework/HelpTypes.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "sales/LineListing.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

TfrmJGS090* frmJGS090 = nullptr;
KAVO_REGISTER_SCREEN_INSTANCE(TfrmJGS090, frmJGS090)

namespace {

// One part of the union: the lines of `condition`, the member shown being `member` (named,
// addressed and remarked from its register row). Each address part is read through the suite's
// personal-data function.
QString linesOf(const QString& member, const QString& condition) {
    // Both arguments are pasted in as SQL text, not bound as values, so `member` has to be a
    // column of A, and a condition with a top-level OR would need its own brackets after the AND.
    // GUBUN_CODE is characters 9 and 10 of the member number: 1234567801 gives 01. COALESCE keeps
    // one missing address part from emptying the whole address, and TRIM drops the blank left
    // over. The Z0006 test sits in the join, so lines with an unknown guest type stay.
    return u"SELECT A.SALE_DATE, A.UPJANG_CODE, J.UPJANG_NAME, A.POS_NO, A.BILL_NO, A.BILL_SEQ, A.SALE_YN, A.MENU_ITEM3, "
           "A.MEMBER_NO, "_s + member + u" AS MEMBER_GUBUN, A.MENU_CODE, (SELECT MAX(M.MENU_NAME) FROM JB010MS M "
           "WHERE M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE) AS MENU_NAME, "
           "SUBSTR(A.MEMBER_NO, 9, 2) AS GUBUN_CODE, Z.DETAIL_NAME AS GUEST_NAME, A.UNIT_AMT, A.SALE_QTY, A.SALE_AMT, "
           "R.MEMBER_NAME, TRIM(COALESCE(FN_ZA010MS_04(R.HOME_ADDRESS1), '') || ' ' || "
           "COALESCE(FN_ZA010MS_04(R.HOME_ADDRESS2), '')) AS ADDRESS, "
           "R.MEMBER_REMARK FROM IA010MS A LEFT JOIN JA010MS J ON J.UPJANG_CODE = A.UPJANG_CODE "
           "LEFT JOIN ZX010MS Z ON Z.HEAD = 'Z0006' AND Z.DETAIL = A.GUEST_TYPE "
           "LEFT JOIN BA040MS R ON R.MEMBER_NO = "_s +
           member + u" WHERE "_s + openPeriod(u"A.SALE_DATE"_s) + u" AND "_s + condition;
}

}  // namespace

TfrmJGS090::TfrmJGS090(QWidget* parent) : UsageReportScreen(parent, u"frmJGS090"_s, u"다휘입주민 실적 조회"_s) {
    addPeriod(u"판매일자"_s);
    edt_member_no = makeEdit(panSearch, u"edt_member_no"_s, 10);
    edt_member_no->setReadOnly(true);
    edt_member_no->setFixedWidth(90);
    lbl_member_name = makeNameLabel(panSearch, u"lbl_member_name"_s);
    lbl_member_name->setFixedWidth(kNameLabelWidth);
    edt_member_no2 = makeEdit(panSearch, u"edt_member_no2"_s, 20);
    edt_member_no2->setReadOnly(true);
    edt_member_no2->setFixedWidth(90);
    bbtDCOrder = makeActionButton(panSearch, u"bbtDCOrder"_s, u"할인코드 선택"_s, 100);
    addSearchControls(panSearch, {makeCaption(panSearch, u"우대번호(시설)"_s), edt_member_no, lbl_member_name,
                                  makeCaption(panSearch, u"우대번호(객실)"_s), edt_member_no2, bbtDCOrder});
    bbtDetail = makeActionButton(panButtons, u"bbtDetail"_s, u"입주민/관리소 실적 레포트"_s, 170);
    addBarButtonLeft(bbtDetail);

    addColumns({{"SALE_DATE", "판매일자", 70},
                {"UPJANG_CODE", "업장코드", 55},
                {"UPJANG_NAME", "업장명", 110},
                {"POS_NO", "POS", 35},
                {"BILL_NO", "BILL", 45},
                {"BILL_SEQ", "SEQ", 35, Shown::Number},
                {"SALE_YN", "YN", 25},
                {"MENU_ITEM3", "객실형", 50},
                {"MEMBER_NO", "회원번호", 85},
                {"MEMBER_GUBUN", "구분", 95},
                {"MENU_CODE", "메뉴코드", 75},
                {"MENU_NAME", "메뉴명", 120},
                {"GUBUN_CODE", "구분코드", 55},
                {"GUEST_NAME", "할인구분명", 80},
                {"UNIT_AMT", "판매단가", 70, Shown::Amount},
                {"SALE_QTY", "수량", 40, Shown::Number},
                {"SALE_AMT", "판매금액", 75, Shown::Amount},
                {"MEMBER_NAME", "성명", 70},
                {"ADDRESS", "주소", 200},
                {"MEMBER_REMARK", "비고", 120}});
    // The first part shows the additional number as the member, the second the line's own member
    // number. UNION ALL merges nothing, so a line that meets both conditions is listed twice. The
    // doubled backslash is C++ escaping; the database receives a single one as its LIKE escape
    // character.
    qryQuery.setSql(linesOf(u"A.MEMBER_ADD_NO"_s, u"A.MEMBER_NO = :MEMBER_NO"_s) + u" UNION ALL "_s +
                    linesOf(u"A.MEMBER_NO"_s, u"A.UPJANG_CODE LIKE '1%' AND A.MEMBER_NO LIKE :MEMBER_NO2 ESCAPE '\\'"_s));

    onClick(bbtDCOrder, [this] { bbtDCOrderClick(bbtDCOrder); });
    onClick(bbtDetail, [this] { bbtDetailClick(bbtDetail); });
}

void TfrmJGS090::bbtSearchClick(QObject* sender) {
    UsageReportScreen::bbtSearchClick(sender);
    qryQuery.setParam(u"MEMBER_NO"_s, edt_member_no->text());
    // This number is a prefix and goes in as a LIKE pattern, while the facility number above is
    // compared for equality.
    qryQuery.setParam(u"MEMBER_NO2"_s, startsWithPattern(edt_member_no2->text()));
    openResult();
}

void TfrmJGS090::bbtDCOrderClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtDCOrder);
    // The picker is owned here and must outlive the modal loop, because its results are read after
    // it closes. All three fields are overwritten with what it then holds.
    const std::unique_ptr<TfrmJGH090> picker(createForm<TfrmJGH090>());
    Modal::exec(picker.get());
    edt_member_no->setText(picker->ResultNo);
    lbl_member_name->setText(picker->ResultName);
    edt_member_no2->setText(picker->ResultNo2);
}

// A new report window each time; it stays open beside the others.
void TfrmJGS090::bbtDetailClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtDetail);
    QWidget* created = ScreenRegistry::create(u"TfrmJGR091"_s);
    auto* window = qobject_cast<ReportViewerWindow*>(created);
    // The window is created by class name, so the result may be null or of another type. The cast
    // gives null in both cases; deleting a null pointer does nothing, and a window of the wrong
    // type is freed before the message appears.
    if (!window) {
        delete created;
        ShowError(u"입주민/관리소 실적 레포트 화면(TfrmJGR091)이 이 프로그램에 없습니다."_s);
        return;
    }
    // The report's parameters go by position: start date first, then end date.
    showReport(window, {dateParam(med_from_sale_date), dateParam(med_to_sale_date)});
}

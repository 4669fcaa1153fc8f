/*
 * Lists the lines sold to one member over a period and, for the current row, works out which
 * discount policy applies and how many uses are left that day. A search turns the panel into a
 * UsageConditions, binds it to a statement assembled per MemberStatement and fills rgr_Grid. A row
 * change then runs lookUpPolicy, showPolicy and ShowRemainingCount, and the last of these sums the
 * listed rows instead of asking the database. Printing reads the lines again from the panel as it
 * stands, the Excel export from the conditions of the last search. The employee check and the
 * policy lookups share qryPolicy, so they must not overlap.
 */
#include "discounts/JGS050.h"
#include "discounts/JGP050.h"
#include "discounts/UsageReport.h"
#include "framework/SearchDates.h"
#include "framework/Clock.h"
#include "framework/DateText.h"
#include "framework/Guard.h"
#include "framework/HelpTypes.h"
#include "framework/Helpers.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Messages.h"
#include "framework/Numbering.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/SearchResult.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "sales/LineListing.h"
#include "sales/SalesReport.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <memory>

using namespace Qt::StringLiterals;

KAVO_REGISTER_SCREEN(TfrmJGS050)

namespace {

// The usage list: field, heading, width; the last six columns are hidden.
const char* const kUsageColumns[][3] = {
    {"SALE_DATE", "사용일자", "70"},      {"UPJANG_INFO", "영  업  장", "130"}, {"POS_NO", "POS", "35"},
    {"BILL_NO", "BILL", "45"},            {"MENU_INFO", "메        뉴", "170"}, {"ACCEPT_MEMBER_NO", "회원번호", "85"},
    {"MEMBER_NAME", "회  원  명", "80"},  {"GUEST_NAME", "우대구분", "80"},    {"SALE_QTY", "횟 수", "40"},
    {"UNIT_AMT", "판매단가", "75"},       {"SALE_AMT", "판매금액", "75"},      {"DC_RATE", "할인율", "45"},
    {"U_DATE", "판매시간", "75"},         {"AREA_GUBUN", "지역", "70"},        {"EMP_NAME", "판매자", "70"},
    {"U_IP", "IP", "95"},                 {"UPJANG_CODE", "영업장코드", "0"},  {"MENU_CODE", "메뉴코드", "0"},
    {"GUEST_TYPE", "우대코드", "0"},      {"TICKET_KIND", "권  종", "0"},      {"ACCEPT_NO", "회원코드1", "0"},
    {"MEMBER_NO", "회원코드2", "0"},
};
// Positions in kUsageColumns, counted from 0 with the hidden columns included. The policy lookup
// and the remaining count read cells by these numbers, so inserting a column above means
// renumbering here and moving the field in the select list of usageSql too.
enum UsageColumn {
    cDate = 0, cOutletInfo = 1, cCardNo = 5, cMemberName = 6, cQty = 8, cRate = 11,
    cOutlet = 16, cMenu = 17, cGuest = 18, cTicket = 19, cAccepted = 20,
};

// The member-dependent parts of the usage statement: the card number shown, the representative
// column, how the card holder joins and which lines belong to the member.
struct MemberMatch {
    const char* cardNo;
    const char* memberNo;
    const char* holderJoin;
    const char* lineCondition;
};

// The pieces are fixed SQL text and carry no typed value; bindUsage has to set the parameters
// named in the chosen piece. Number is handled after the switch, so the function returns a usable
// match for any value.
MemberMatch memberMatch(TfrmJGS050::MemberStatement statement) {
    switch (statement) {
    case TfrmJGS050::MemberStatement::Name:
        // The ESCAPE clause lets a backslash in the pattern quote a following % or _, so that a
        // typed wildcard can be searched for as a plain character.
        return {"A.ACCEPT_MEMBER_NO", "A.MEMBER_NO", "B.MEMBER_NO = A.ACCEPT_MEMBER_NO",
                "B.MEMBER_NAME LIKE :NAME_PATTERN ESCAPE '\\'"};
    case TfrmJGS050::MemberStatement::Representative:
        // The typed number must be both the line's MEMBER_NO and the holder's MAIN_MEMBER_NO. As
        // the holder is inner joined, lines whose accepted card is not ten characters long drop
        // out.
        return {"A.ACCEPT_MEMBER_NO", "A.MEMBER_NO",
                "B.MEMBER_NO = A.ACCEPT_MEMBER_NO AND B.MAIN_MEMBER_NO = :MEMBER_TEXT AND LENGTH(B.MEMBER_NO) = 10",
                "A.MEMBER_NO = :MEMBER_TEXT"};
    case TfrmJGS050::MemberStatement::EmployeeDiscount:
        // The lines are found by the eight-character employee number, the holder by the whole
        // typed text. Typing 1234567801 selects lines with MEMBER_ADD_NO 12345678, joins holder
        // 1234567801 and shows the card number as 1234567800.
        return {"A.MEMBER_ADD_NO || '00'", "A.MEMBER_ADD_NO || '00'",
                "B.MEMBER_NO = :MEMBER_TEXT AND SUBSTR(B.MEMBER_NO, 1, 8) = A.MEMBER_ADD_NO",
                "A.MEMBER_ADD_NO = :EMPLOYEE_NO"};
    case TfrmJGS050::MemberStatement::Number:
        break;
    }
    return {"A.ACCEPT_MEMBER_NO", "A.MEMBER_NO", "B.MEMBER_NO = A.ACCEPT_MEMBER_NO",
            "A.ACCEPT_MEMBER_NO = :MEMBER_TEXT"};
}

// Apart from the area name the joins are inner, so a line without a matching menu, holder, outlet,
// guest type, seller or POS row is not listed. The outlet, POS and bill conditions let all lines
// through when their parameter is null. The select list must keep the order of kUsageColumns,
// because the export puts the fields under the grid titles by position.
QString usageSql(TfrmJGS050::MemberStatement statement) {
    const MemberMatch m = memberMatch(statement);
    return u"SELECT A.SALE_DATE, J.UPJANG_NAME || '(' || A.UPJANG_CODE || ')' AS UPJANG_INFO, A.POS_NO, A.BILL_NO,"
           " M.MENU_NAME || '(' || A.MENU_CODE || ')' AS MENU_INFO, "_s +
           QLatin1String(m.cardNo) +
           u" AS ACCEPT_MEMBER_NO, B.MEMBER_NAME, Z.DETAIL_NAME AS GUEST_NAME, A.SALE_QTY, A.UNIT_AMT, A.SALE_AMT,"
           " A.DC_RATE, A.U_DATE, E.DETAIL_NAME AS AREA_GUBUN, P.EMP_NAME, A.U_IP, A.UPJANG_CODE, A.MENU_CODE,"
           " A.GUEST_TYPE, A.TICKET_KIND, A.ACCEPT_MEMBER_NO AS ACCEPT_NO, "_s +
           QLatin1String(m.memberNo) + u" AS MEMBER_NO FROM IA010MS A JOIN "_s + UsageReport::menuNamesTable(u"M"_s) +
           u" ON M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE AND M.MENU_ITEM1 = A.MENU_ITEM1"
           " AND M.MENU_ITEM2 = A.MENU_ITEM2 AND M.MENU_ITEM3 = A.MENU_ITEM3 AND M.MENU_ITEM4 = A.MENU_ITEM4"
           " JOIN BB010MS B ON "_s +
           QLatin1String(m.holderJoin) +
           u" JOIN JA010MS J ON J.UPJANG_CODE = A.UPJANG_CODE"
           " JOIN ZX010MS Z ON Z.HEAD = 'Z0006' AND Z.DETAIL = A.GUEST_TYPE"
           " JOIN ZA010MS P ON P.EMP_NO = A.U_EMP_NO"
           " JOIN JA010DT D ON D.UPJANG_CODE = A.UPJANG_CODE AND D.POS_NO = A.POS_NO"
           " LEFT JOIN ZX010MS E ON E.HEAD = 'E0017' AND E.DETAIL = D.AREA_GUBUN WHERE "_s +
           QLatin1String(m.lineCondition) + u" AND "_s + openPeriod(u"A.SALE_DATE"_s) +
           u" AND (:UPJANG_CODE IS NULL OR A.UPJANG_CODE = :UPJANG_CODE) AND (:POS_NO IS NULL OR A.POS_NO = :POS_NO)"
           " AND (:BILL_NO IS NULL OR A.BILL_NO = :BILL_NO)"
           " ORDER BY A.SALE_DATE, A.UPJANG_CODE, A.POS_NO, A.BILL_NO, A.MENU_CODE, A.BILL_SEQ"_s;
}

// The discount policy of an outlet and guest type on a season and holiday class, for guest types
// to which policies apply.
const QString kPolicySql =
    u"SELECT J.UPJANG_NAME || '(' || A.UPJANG_CODE || ')' AS UPJANG_INFO, Z.DETAIL_NAME, A.DC_RATE, A.ONCE_USE_QTY,"
    " A.DAILY_USE_QTY, A.YEARLY_USE_QTY, A.UPJANG_CODE, A.GUEST_TYPE"
    " FROM JC010MS A JOIN JA010MS J ON J.UPJANG_CODE = A.UPJANG_CODE"
    " JOIN ZX010MS Z ON Z.HEAD = 'Z0006' AND Z.DETAIL = A.GUEST_TYPE AND Z.ITEM2 = 'Y'"
    " WHERE A.GUEST_TYPE = :GUEST_TYPE AND A.UPJANG_CODE = :UPJANG_CODE AND A.MENU_ITEM1 = :MENU_ITEM1"
    " AND A.MENU_ITEM2 = :MENU_ITEM2"_s;

// Whether the day has a policy row of its own, whatever its guest type. When it has one, no other
// source is tried, even when the policy statement leaves the guest type out.
const QString kDayPolicySql =
    u"SELECT A.GUEST_TYPE, A.UPJANG_CODE, A.MENU_ITEM1, A.MENU_ITEM2 FROM JC010MS A"
    " WHERE A.UPJANG_CODE = :UPJANG_CODE AND A.GUEST_TYPE = :GUEST_TYPE AND A.MENU_ITEM1 = :MENU_ITEM1"
    " AND A.MENU_ITEM2 = :MENU_ITEM2"_s;

// Has the same shape as kPolicySql, eight fields with DAILY_USE_QTY fifth, because the three
// policy statements fill one grid and ShowRemainingCount reads column 4. The sixth field is an age
// limit here where the other two have the yearly count, hence the separate headings.
const QString kNonMemberSql =
    u"SELECT J.UPJANG_NAME || '(' || A.UPJANG_CODE || ')' AS UPJANG_INFO, B.MEMBER_NAME, A.DC_RATE, A.ONCE_USE_QTY,"
    " A.DAILY_USE_QTY, A.LIMIT_AGE, A.UPJANG_CODE, A.MEMBER_NO"
    " FROM JC020MS A JOIN JA010MS J ON J.UPJANG_CODE = A.UPJANG_CODE JOIN BB010MS B ON B.MEMBER_NO = A.MEMBER_NO"
    " WHERE A.UPJANG_CODE = :UPJANG_CODE AND A.MEMBER_NO = :MEMBER_NO"_s;

// Takes the place of kNonMemberSql when the employee kind is enabled and stands on its first
// entry.
const QString kEmployeeBookSql =
    u"SELECT J.UPJANG_NAME || '(' || A.UPJANG_CODE || ')' AS UPJANG_INFO, B.MEMBER_NAME, A.DC_RATE, A.ONCE_USE_QTY,"
    " A.DAILY_USE_QTY, A.YEARLY_USE_QTY, A.UPJANG_CODE, A.MEMBER_NO"
    " FROM JC030MS A JOIN BB010MS B ON B.MEMBER_NO = A.MEMBER_NO JOIN JA010MS J ON J.UPJANG_CODE = A.UPJANG_CODE"
    " WHERE A.UPJANG_CODE = :UPJANG_CODE AND A.MEMBER_NO = :MEMBER_NO"_s;

// The three heading lists have eight entries each, one per column of rgr_FGrid. buildLists makes
// the columns from this list and showPolicy retitles them by index, so the lists must stay equally
// long.
const QStringList kPolicyHeadings{u"영 업 장"_s, u"우대구분"_s, u"할 인 율"_s, u"일회 사용횟수"_s,
                                  u"일 사용횟수"_s, u"년 사용횟수"_s, u"영업장코드"_s, u"우대코드"_s};
const QStringList kNonMemberHeadings{u"영 업 장"_s, u"회 원 명"_s, u"할 인 율"_s, u"일회 사용횟수"_s,
                                     u"일 사용횟수"_s, u"연령제한"_s, u"영업장코드"_s, u"회원번호"_s};
const QStringList kEmployeeBookHeadings{u"영 업 장"_s, u"회 원 명"_s, u"할 인 율"_s, u"일회 사용횟수"_s,
                                        u"일 사용횟수"_s, u"년 사용횟수"_s, u"영업장코드"_s, u"회원번호"_s};

const QString kPolicyTitle = u" [ 회원별 사용가능횟수 - 할인정책적용 ] "_s;
const QString kNonMemberTitle = u" [ 회원별 사용가능횟수 - 비회원 할인정책적용 ] "_s;
const QString kEmployeeBookTitle = u" [ 회원별 사용가능횟수 - 직원 수첩 적용 ] "_s;

const QString kRule = u"--------------------------------"_s;

const QStringList kExplanation{
    u" [ 회원별 당일 사용 잔여 횟수 계산 ]"_s, QString(), u" * 적용횟수 - 할인/비회원 정책수량 "_s, QString(),
    u" * 사용횟수 - 동일 영업장, "_s, u"                   동일 회원번호로 "_s, u"                   사용된 수량 합산"_s,
    QString(), u" * 잔여횟수 = 적용횟수 - 사용횟수"_s, QString(), u" * 총  횟 수 = 기간 사용 총 수량"_s, QString(),
    u" [ 회원별 사용 내역]"_s, QString(), u" * 사용횟수 (-)수량 = VOID, 반품 수량"_s, u"."_s};

// Member kinds: the longest text and whether only digits are typed.
struct MemberKind {
    int maxLength;
    bool digits;
    const char* missing;
};
// Indexed by the position in cmb_member, so the order must follow the items made in
// buildSearchPanel. Entry 0 stands for no kind: its message is also shown when text is present
// without a kind, and its length 0 is not applied to the edit.
const MemberKind kMemberKinds[] = {{0, false, "회원 사용 실적 업무입니다.\r회원 정보를 입력하십시오!"},
                                   {10, true, "회원번호를 입력하십시오!"},
                                   {30, false, "회원명을 입력하십시오!"},
                                   {8, true, "대표번호를 입력하십시오!"},
                                   {30, false, "대표명을 입력하십시오!"}};

// Qt reports the main Return key and the keypad's Enter as two different keys.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Wrapping is off so that the ruled lines and the labelled values of the memos stay on one line
// each.
QPlainTextEdit* makeMemo(QWidget* parent, const QString& name) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    return memo;
}

// The frame takes over the body, and its layout takes over the title and the button, so the
// parents these were created with no longer matter. The stretch on the title pushes the button to
// the right edge, and the stretch on the body gives it the remaining height.
QWidget* titled(QWidget* parent, QLabel* title, QWidget* body, QWidget* button = nullptr) {
    auto* frame = new QFrame(parent);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* head = new QHBoxLayout;
    head->addWidget(title, 1);
    if (button) head->addWidget(button);
    column->addLayout(head);
    body->setParent(frame);
    column->addWidget(body, 1);
    return frame;
}

}  // namespace

// The two build methods create the widgets that the connections below use, so they have to run
// first.
TfrmJGS050::TfrmJGS050(QWidget* parent) : TfrmZZS010(parent, u"frmJGS050"_s) {
    setWindowTitle(u"회원별 사용 내역 조회"_s);
    buildSearchPanel();
    buildLists();
    ownQuery(&qryPolicy);

    onClick(bbt_help_search_upjang_code, [this] { bbt_help_search_upjang_codeClick(bbt_help_search_upjang_code); });
    onClick(bbtExcel, [this] { bbtExcelClick(bbtExcel); });
    connect(cmb_member, &QComboBox::currentIndexChanged, this, [this] { guard([this] { cmb_memberChange(); }); });
    // textEdited is emitted for typing but not for setText, so replacing the text here does not
    // call this handler again. setText moves the cursor to the end, which is why its position is
    // saved and put back; otherwise a letter typed in the middle would throw the user to the end.
    connect(edt_member, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text == text.toUpper()) return;
        const int cursor = edt_member->cursorPosition();
        edt_member->setText(text.toUpper());
        edt_member->setCursorPosition(cursor);
    });
    // Lets eventFilter see Enter before the combo box handles it.
    cmb_member->installEventFilter(this);
    connect(rgr_Grid, &DataGrid::rowChanged, this, [this] { guard([this] { rgr_GridRowChange(); }); });
    SearchResult::shownBy(this, {bbtPrint, bbtPreview});
}

// Two lines: the period and the member, then the outlet, POS, bill and employee kind.
void TfrmJGS050::buildSearchPanel() {
    auto* conditions = new QWidget(panSearch);
    conditions->setObjectName(u"panConditions"_s);
    FormRows rows(conditions, 60);
    med_from_sale_date = new MaskEdit(u"!9999/99/99;1; "_s, conditions);
    med_from_sale_date->setObjectName(u"med_from_sale_date"_s);
    // Takes the mask from the first date, so a change of format is made in one place.
    med_to_sale_date = new MaskEdit(med_from_sale_date->editMask(), conditions);
    med_to_sale_date->setObjectName(u"med_to_sale_date"_s);
    for (MaskEdit* date : {med_from_sale_date, med_to_sale_date}) date->setFixedWidth(84);
    // The position of an item is its meaning: kMemberKinds, chosenStatement and the caption switch
    // in previewOrPrint all work on the index, not the text.
    cmb_member = makeCombo(conditions, u"cmb_member"_s,
                           {u"[선택안함]"_s, u"회원 번호"_s, u"회  원  명"_s, u"대표 번호"_s, u"대  표  명 "_s});
    cmb_member->setFixedWidth(100);
    edt_member = makeEdit(conditions, u"edt_member"_s);
    edt_member->setFixedWidth(160);
    rows.line(u"사용일자"_s, {med_from_sale_date, makeCaption(conditions, u"~"_s), med_to_sale_date,
                             makeCaption(conditions, u"     [회원-번호|명]/[대표-번호|명] "_s), cmb_member, edt_member});

    edt_search_upjang_code = makeEdit(conditions, u"edt_search_upjang_code"_s, 4, true);
    edt_search_upjang_code->setFixedWidth(50);
    bbt_help_search_upjang_code = makeHelpButton(conditions, u"bbt_help_search_upjang_code"_s);
    lbl_search_upjang_name = makeNameLabel(conditions, u"lbl_search_upjang_name"_s);
    lbl_search_upjang_name->setFixedWidth(kNameLabelWidth);
    edt_search_pos_no = makeEdit(conditions, u"edt_search_pos_no"_s, 2);
    edt_search_pos_no->setFixedWidth(34);
    edt_search_bill_no = makeEdit(conditions, u"edt_search_bill_no"_s, 4);
    edt_search_bill_no->setFixedWidth(50);
    lbl_emp_gubun = makeCaption(conditions, u"     직원 할인 구분 "_s);
    lbl_emp_gubun->setObjectName(u"lbl_emp_gubun"_s);
    // Index 1 makes chosenStatement use the employee discount statement, and index 0 makes
    // lookUpPolicy read the employee book, so the order of these items counts.
    cmb_search_emp_gubun = makeCombo(conditions, u"cmb_search_emp_gubun"_s, {u"0 - 직원수첩"_s, u"1 - 직원할인"_s});
    cmb_search_emp_gubun->setFixedWidth(110);
    rows.line(u"영  업  장"_s, {edt_search_upjang_code, bbt_help_search_upjang_code, lbl_search_upjang_name,
                               makeCaption(conditions, u"     POS "_s), edt_search_pos_no,
                               makeCaption(conditions, u"     Bill No. "_s), edt_search_bill_no, lbl_emp_gubun,
                               cmb_search_emp_gubun});
    // The cast is unchecked, so panSearch must have a box layout by now. Index 0 puts the
    // conditions ahead of what that layout already holds.
    static_cast<QBoxLayout*>(panSearch->layout())->insertWidget(0, conditions);
}

void TfrmJGS050::buildLists() {
    auto* layout = new QVBoxLayout(panMain);
    layout->setContentsMargins(0, 0, 0, 0);

    rgr_Grid = makeListGrid(panMain, u"rgr_Grid"_s);
    for (const auto& c : kUsageColumns) {
        // A width of "0" in the table marks a hidden column. It gets a nominal 60 and is then
        // hidden, but it still carries its values, which the policy lookup needs for the outlet,
        // guest type and menu codes.
        const int width = QByteArray(c[2]).toInt();
        GridColumn column(QLatin1String(c[0]), QString::fromUtf8(c[1]), width ? width : 60);
        column.bytes(0);
        if (!width) column.hide();
        // Wrapped in a QByteArray so that the comparisons below compare the text; on the bare char
        // pointers == would compare addresses.
        const QByteArray field(c[0]);
        if (field == "SALE_QTY" || field == "UNIT_AMT" || field == "SALE_AMT" || field == "DC_RATE")
            column.align(Qt::AlignRight);
        rgr_Grid->addColumn(column);
    }
    rgr_Grid->setFooterRowCount(1);
    rgr_Grid->setFooterTitle(0, u"건 수:"_s);
    rgr_Grid->setIndicatorWidth(50);
    // The footer cell is plain text that the search sets itself to the number of rows.
    rgr_Grid->setFooter(0, 0, FooterKind::Text);
    bbtExcel = makeActionButton(panMain, u"bbtExcel"_s, u"Excel"_s, 85);
    layout->addWidget(titled(panMain, makeTitle(panMain, u" [ 회원별 사용 내역 ]"_s), rgr_Grid, bbtExcel), 3);

    auto* lower = new QHBoxLayout;
    rgr_FGrid = makeListGrid(panMain, u"rgr_FGrid"_s);
    // The columns get neutral names F0 to F7 because three statements with different fields share
    // this grid. The last two hold codes and are hidden; columns 2 to 5 hold the rate and the
    // counts or age limit and are aligned right.
    for (int c = 0; c < kPolicyHeadings.size(); ++c) {
        GridColumn column(u"F%1"_s.arg(c), kPolicyHeadings[c], c < 2 ? 130 : 80);
        column.bytes(0);
        if (c >= 6) column.hide();
        if (c >= 2 && c <= 5) column.align(Qt::AlignRight);
        rgr_FGrid->addColumn(column);
    }
    lbl_23 = makeTitle(panMain, u" [ 회원별 사용 가능 횟수 - 할인정책 ] "_s);
    lbl_23->setObjectName(u"lbl_23"_s);
    lower->addWidget(titled(panMain, lbl_23, rgr_FGrid), 3);
    mem_remark = makeMemo(panMain, u"mem_remark"_s);
    lower->addWidget(titled(panMain, makeTitle(panMain, u" [ 회원별 당일 사용 잔여 횟수 - 비 고 ] "_s), mem_remark), 2);
    Memo1 = makeMemo(panMain, u"Memo1"_s);
    Memo1->setPlainText(kExplanation.join(u'\n'));
    // Keeps the fixed explanation out of the Tab order and of focusNextChild.
    Memo1->setFocusPolicy(Qt::NoFocus);
    lower->addWidget(Memo1, 2);
    layout->addLayout(lower, 2);

    auto* hint = new QLabel(u" 참고! -  [회원-번호|명]/[대표-번호|명] 조건에서 회원번호나 대표 번호 조회를 하는 것이 빠릅니다. "
                            "명칭 조회는 속도가 느립니다."_s,
                            panButtons);
    hint->setObjectName(u"lbl_hint"_s);
    addBarButtonLeft(hint);
}

void TfrmJGS050::FormCreate() {
    TfrmZZS010::FormCreate();
    const QDate today = Clock::now().date();
    med_from_sale_date->setText(DashDate(UsageReport::memberPeriodStart(today)));
    med_to_sale_date->setText(today.toString(u"yyyy-MM-dd"_s));
    cmb_member->setCurrentIndex(0);
    // Called directly because the combo box already stands on item 0 after it is filled, so
    // setCurrentIndex emits no signal and the member edit would stay open for typing.
    cmb_memberChange();
    // The employee kind stays closed until edt_memberExit has found the typed number among the
    // employees.
    lbl_emp_gubun->setEnabled(false);
    cmb_search_emp_gubun->setEnabled(false);
    rgr_Grid->setFooterText(0, 0, u"0"_s);
    // Printing stays closed until a search has found lines.
    bbtPrint->setEnabled(false);
    bbtPreview->setEnabled(false);
}

// ------------------------------------------------------------------ conditions

void TfrmJGS050::cmb_memberChange() {
    // An index of -1, when nothing is selected, is taken as kind 0, so the table is not read out
    // of range.
    const int kind = qBound(0, cmb_member->currentIndex(), 4);
    edt_member->clear();
    edt_member->setEnabled(kind > 0);
    // 32767 is QLineEdit's own default limit.
    edt_member->setMaxLength(kind > 0 ? kMemberKinds[kind].maxLength : 32767);
    // The pattern also accepts an empty text. The edit is the validator's parent and so owns it.
    if (kMemberKinds[kind].digits)
        edt_member->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edt_member));
    else
        edt_member->setValidator(nullptr);
    // Moves on only when the user is in the combo box, so the call from FormCreate need not shift
    // the focus.
    if (cmb_member->hasFocus()) focusNextChild();
}

// Looks up the first eight characters of the member text as an employee number: 1234567801 is
// searched as 12345678. A row with an empty name counts as not found. Runs on qryPolicy and leaves
// it closed.
bool TfrmJGS050::IsEmployeeMember() {
    qryPolicy.close();
    qryPolicy.setSql(u"SELECT EMP_NAME FROM ZA010MS WHERE EMP_NO = :EMP_NO"_s);
    qryPolicy.setParam(u"EMP_NO"_s, edt_member->text().trimmed().left(8));
    qryPolicy.open();
    const bool found = !qryPolicy.isEmpty() && !qryPolicy.cellText(0, 0).isEmpty();
    qryPolicy.close();
    return found;
}

// The enabled state set here doubles as the flag for an employee: chosenStatement and lookUpPolicy
// ask isEnabled() and not the database. The kind goes back to the first entry on each run, so the
// user has to pick the employee discount after leaving the member text.
void TfrmJGS050::edt_memberExit() {
    const bool employee = IsEmployeeMember();
    lbl_emp_gubun->setEnabled(employee);
    cmb_search_emp_gubun->setEnabled(employee);
    cmb_search_emp_gubun->setCurrentIndex(0);
}

void TfrmJGS050::edtExit(QWidget* sender) {
    TfrmZZS010::edtExit(sender);
    if (sender == edt_member) edt_memberExit();
}

// Returning true ends the handling of the key here; false passes it on.
bool TfrmJGS050::editFieldKeyPress(QWidget* field, QKeyEvent* event) {
    const int key = event->key();
    if (field == med_from_sale_date || field == med_to_sale_date) {
        if (!isEnter(key)) return false;
        // An Enter on a date that is not accepted is still used up, and the focus stays in the
        // field.
        if (acceptDateField(static_cast<MaskEdit*>(field))) focusNextChild();
        return true;
    }
    if (field == edt_member && isEnter(key)) {
        edt_memberExit();
        focusNextChild();
        return true;
    }
    if (field == edt_search_upjang_code) {
        // Swallows printable characters other than digits. Keys such as Backspace carry no
        // printable text and go on to the field.
        if (!event->text().isEmpty() && event->text().at(0).isPrint() && !event->text().at(0).isDigit()) return true;
        if (!isHelpKeyPress(event)) return false;
        // The handler takes the key by reference and may change it, so it gets a copy and the
        // return below still tests the key that was pressed. Other keys accepted by isHelpKeyPress
        // run the handler and are passed on as well.
        int handed = key;
        edt_search_upjang_codeKeyDown(handed);
        return key == Qt::Key_F1 || isEnter(key);
    }
    if (field == edt_search_pos_no && isEnter(key)) {
        focusNextChild();
        return true;
    }
    if (field == edt_search_bill_no && isEnter(key)) {
        bbtSearch->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

// Enter on the member kind: no kind leaves the member text and goes on to the outlet.
bool TfrmJGS050::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmb_member && event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event)->key())) {
        guard([this] {
            const bool none = cmb_member->currentIndex() <= 0;
            // Must come before setFocus, since a disabled widget cannot take the focus.
            edt_member->setEnabled(!none);
            (none ? static_cast<QWidget*>(edt_search_upjang_code) : edt_member)->setFocus(Qt::OtherFocusReason);
        });
        return true;
    }
    return TfrmZZS010::eventFilter(watched, event);
}

void TfrmJGS050::edt_search_upjang_codeKeyDown(int& key) {
    QString result;
    OpenOutletHelp(key, u"99"_s, u"0"_s, result, edt_search_upjang_code->text(), u"UPJANG_CODE"_s, u"JA010MS"_s,
                   u"UPJANG_NAME"_s, lbl_search_upjang_name->text());
    // The label has to hold the result first, because ApplyHelpResult is given only the edit and
    // the label. The focus then moves on to the POS number through FocusEditIfFound.
    lbl_search_upjang_name->setText(result);
    ApplyHelpResult(edt_search_upjang_code, lbl_search_upjang_name);
    FocusEditIfFound(edt_search_pos_no);
}

void TfrmJGS050::bbt_help_search_upjang_codeClick(QObject*) {
    // Set again at each click, because the handler takes the key by reference and may have changed
    // it the last time. The click then runs the same path as the key.
    helpKey = kHelpKeyF1;
    edt_search_upjang_codeKeyDown(helpKey);
}

// ------------------------------------------------------------------ search

TfrmJGS050::MemberStatement TfrmJGS050::chosenStatement() const {
    switch (cmb_member->currentIndex()) {
    case 1:
        // The second entry counts only while the combo box is enabled, that is after the last
        // check found an employee. Otherwise the text is searched as an ordinary card number.
        return cmb_search_emp_gubun->isEnabled() && cmb_search_emp_gubun->currentIndex() == 1
                   ? MemberStatement::EmployeeDiscount
                   : MemberStatement::Number;
    case 2:
    case 4: return MemberStatement::Name;
    case 3: return MemberStatement::Representative;
    default: return MemberStatement::Number;
    }
}

// The member text goes into the statements only as a bound value.
void TfrmJGS050::BuildMemberUsageSql() { m_memberText = edt_member->text().trimmed().toUpper(); }

// Takes the member from m_memberText and not from the edit, so BuildMemberUsageSql must have run
// just before. The result is a copy of the values, which lets the export repeat a search after the
// panel has changed.
TfrmJGS050::UsageConditions TfrmJGS050::currentConditions() const {
    UsageConditions c;
    c.statement = chosenStatement();
    c.member = m_memberText;
    c.dateFrom = dateParam(med_from_sale_date);
    c.dateTo = dateParam(med_to_sale_date);
    c.outlet = edt_search_upjang_code->text();
    c.pos = edt_search_pos_no->text();
    c.bill = edt_search_bill_no->text();
    return c;
}

// Sets the parameters that memberMatch put into the text, so a new statement kind needs its case
// in both places. Name uses only the pattern, the employee discount uses the full text and its
// first eight characters, and the others use the full text.
void TfrmJGS050::bindUsage(SqlQuery& query, const UsageConditions& c) {
    query.setSql(usageSql(c.statement));
    switch (c.statement) {
    case MemberStatement::Name: query.setParam(u"NAME_PATTERN"_s, containsPattern(c.member)); break;
    case MemberStatement::EmployeeDiscount:
        query.setParam(u"MEMBER_TEXT"_s, c.member);
        query.setParam(u"EMPLOYEE_NO"_s, c.member.left(8));
        break;
    default: query.setParam(u"MEMBER_TEXT"_s, c.member); break;
    }
    query.setParam(u"SALE_DATE_FROM"_s, c.dateFrom);
    query.setParam(u"SALE_DATE_TO"_s, c.dateTo);
    query.setParam(u"UPJANG_CODE"_s, c.outlet);
    query.setParam(u"POS_NO"_s, c.pos);
    query.setParam(u"BILL_NO"_s, c.bill);
}

void TfrmJGS050::bbtSearchClick(QObject* sender) {
    requireUsable(bbtSearch);
    const int kind = qBound(0, cmb_member->currentIndex(), 4);
    // Tested before the kind so that the message fits it: kind 1 asks for the member number, kind
    // 3 for the representative number, and kind 0 for any member details at all.
    if (edt_member->text().trimmed().isEmpty()) {
        ShowInfo(QString::fromUtf8(kMemberKinds[kind].missing));
        return;
    }
    if (kind == 0) {  // no member kind, whatever the text says
        ShowInfo(QString::fromUtf8(kMemberKinds[0].missing));
        return;
    }
    refuseImpossibleDates(panSearch);
    RunMemberUsageQuery();
    TfrmZZS010::bbtSearchClick(sender);
}

void TfrmJGS050::RunMemberUsageQuery() {
    BuildMemberUsageSql();
    // Cleared before the grids, so that a row change signalled while they are emptied ends at once
    // in rgr_GridRowChange instead of looking up a policy.
    usageFound = false;
    policyFound = false;
    rgr_Grid->clearRows();
    rgr_FGrid->clearRows();
    mem_remark->clear();
    rgr_Grid->setFooterText(0, 0, u"0"_s);

    const UsageConditions conditions = currentConditions();
    // The export runs this search again, also when it finds nothing.
    m_searched = true;
    m_lastSearch = conditions;
    qryQuery.close();
    try {
        // Lives only inside the try block, so the normal cursor is back before the message about
        // an empty result appears.
        WaitCursor hourglass;
        bindUsage(qryQuery, conditions);
        qryQuery.open();
    } catch (...) {
        // Leaves the query closed for the next search and hands the error on to the caller. The
        // conditions are already kept at this point, so an export after a failure runs this same
        // search.
        qryQuery.close();
        throw;
    }
    if (qryQuery.isEmpty()) {
        qryQuery.close();
        ShowInfo(u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s);
        return;
    }
    usageFound = true;
    // Must precede appendRecords, since the grid is filled from the formatted values. From here on
    // the policy lookup and the sums read the grid, so the query can be closed.
    UsageReport::formatLines(qryQuery, {u"UNIT_AMT"_s, u"SALE_AMT"_s}, u"U_DATE"_s);
    rgr_Grid->appendRecords(qryQuery);
    qryQuery.close();
    rgr_Grid->setCurrentRow(0);
    // Called directly so that the first row gets its policy whether or not setCurrentRow signals a
    // change.
    rgr_GridRowChange();
    bbtPrint->setEnabled(true);
    bbtPreview->setEnabled(true);
    rgr_Grid->setFooterText(0, 0, QString::number(rgr_Grid->rowCount()));
}

// ------------------------------------------------------------------ policy of the current row

void TfrmJGS050::rgr_GridRowChange() {
    // The signal can also arrive while no result is listed or no row is current; lookUpPolicy
    // reads cells of the current row without checking it.
    if (!usageFound || rgr_Grid->currentRow() < 0) return;
    lookUpPolicy();
}

// Splits the day code into season and holiday class: a code of 21 asks for MENU_ITEM1 = 2 and
// MENU_ITEM2 = 1. It reuses qryPolicy, so a result still open there is lost, and callers must have
// read it before.
bool TfrmJGS050::HasDayPolicy() {
    const int row = rgr_Grid->currentRow();
    if (row < 0) return false;
    const QString day = SkiDayCode(rgr_Grid->cellText(row, cDate));
    if (day.size() < 2) return false;  // a day missing from the calendar
    qryPolicy.close();
    qryPolicy.setSql(kDayPolicySql);
    qryPolicy.setParam(u"UPJANG_CODE"_s, rgr_Grid->cellText(row, cOutlet));
    qryPolicy.setParam(u"GUEST_TYPE"_s, rgr_Grid->cellText(row, cGuest));
    qryPolicy.setParam(u"MENU_ITEM1"_s, day.left(1));
    qryPolicy.setParam(u"MENU_ITEM2"_s, day.mid(1, 1));
    qryPolicy.open();
    const bool found = !qryPolicy.isEmpty();
    qryPolicy.close();
    return found;
}

// Tries the sources in a fixed order and stops at the first that applies: the policy of the day's
// own season and holiday class, then the policy stored under 1/1, then the rows kept for the
// member. When none gives a row, the policy grid stays empty, policyFound stays false and the memo
// is cleared.
void TfrmJGS050::lookUpPolicy() {
    policyFound = false;
    rgr_FGrid->clearRows();
    const int row = rgr_Grid->currentRow();
    const QString outlet = rgr_Grid->cellText(row, cOutlet);

    const auto runPolicy = [&](const QString& season, const QString& holiday) {
        qryPolicy.close();
        qryPolicy.setSql(kPolicySql);
        qryPolicy.setParam(u"GUEST_TYPE"_s, rgr_Grid->cellText(row, cGuest));
        qryPolicy.setParam(u"UPJANG_CODE"_s, outlet);
        qryPolicy.setParam(u"MENU_ITEM1"_s, season);
        qryPolicy.setParam(u"MENU_ITEM2"_s, holiday);
        qryPolicy.open();
    };

    if (HasDayPolicy()) {
        const QString day = SkiDayCode(rgr_Grid->cellText(row, cDate));
        runPolicy(day.left(1), day.mid(1, 1));
        // Can be empty although the day has a row, because kPolicySql also needs the outlet and a
        // guest type marked Y. The search for a policy ends here even so.
        if (qryPolicy.isEmpty()) {
            qryPolicy.close();
            mem_remark->clear();
            return;
        }
        showPolicy(qryPolicy, kPolicyTitle, kPolicyHeadings);
        return;
    }
    // Serves days without a row of their own and days missing from the calendar. For a day whose
    // own code is 11 it asks for the same row again and finds nothing, so the member's rows
    // follow.
    runPolicy(u"1"_s, u"1"_s);
    if (!qryPolicy.isEmpty()) {
        showPolicy(qryPolicy, kPolicyTitle, kPolicyHeadings);
        return;
    }

    // No policy of the guest type: the member's own rows.
    QString sql = kNonMemberSql, title = kNonMemberTitle, member = rgr_Grid->cellText(row, cCardNo);
    QStringList headings = kNonMemberHeadings;
    // An enabled employee kind changes the source. Index 0 reads the employee book by the listed
    // card number. Index 1 keeps the non-member rows but looks them up by the line's own accepted
    // number, since the employee discount statement lists the employee number with 00 added in the
    // card column.
    if (cmb_search_emp_gubun->isEnabled()) {
        if (cmb_search_emp_gubun->currentIndex() == 0) {
            sql = kEmployeeBookSql;
            title = kEmployeeBookTitle;
            headings = kEmployeeBookHeadings;
        } else {
            member = rgr_Grid->cellText(row, cAccepted);
        }
    }
    qryPolicy.close();
    qryPolicy.setSql(sql);
    qryPolicy.setParam(u"UPJANG_CODE"_s, outlet);
    qryPolicy.setParam(u"MEMBER_NO"_s, member);
    qryPolicy.open();
    if (qryPolicy.isEmpty()) {
        qryPolicy.close();
        mem_remark->clear();
        return;
    }
    showPolicy(qryPolicy, title, headings);
}

// Expects an open query with at least one row and closes it.
void TfrmJGS050::showPolicy(SqlQuery& source, const QString& title, const QStringList& headings) {
    policyFound = true;
    lbl_23->setText(title);
    for (int c = 0; c < headings.size(); ++c) rgr_FGrid->setColumnTitle(c, headings[c]);
    rgr_FGrid->appendRecords(source);
    // Must happen after the rows are copied and before ShowRemainingCount, which may run
    // HasDayPolicy on this same query object.
    source.close();
    ShowRemainingCount();
}

// The memo of the current row: the day's allowance of the first policy row, the uses counted
// against it and what is left, and the period's total.
void TfrmJGS050::ShowRemainingCount() {
    const int row = rgr_Grid->currentRow();
    if (row < 0 || rgr_FGrid->isEmpty()) return;
    // Column 4 is the daily count in all three policy statements. Only the first policy row is
    // used.
    const qint64 daily = StrToInt64Safe(rgr_FGrid->cellText(0, 4));
    const QString date = rgr_Grid->cellText(row, cDate);
    // Cuts the date by position, so the cell must hold eight digits without separators.
    const QString yyyy = date.left(4), mm = date.mid(4, 2), dd = date.mid(6, 2);
    const auto same = [&](int other, std::initializer_list<int> columns) {
        for (int c : columns)
            if (rgr_Grid->cellText(other, c) != rgr_Grid->cellText(row, c)) return false;
        return true;
    };
    // Adds up the quantities of the listed rows that agree with the current row in the given
    // columns. An empty column list matches all rows and so gives the total of the period. Voids
    // and returns have negative quantities and reduce the sum: 2, 1 and -1 give 2. Uses that the
    // search conditions left out are not counted.
    const auto sumWhere = [&](std::initializer_list<int> columns) {
        qint64 sum = 0;
        for (int r = 0; r < rgr_Grid->rowCount(); ++r)
            if (same(r, columns)) sum += StrToInt64Safe(rgr_Grid->cellText(r, cQty));
        return sum;
    };
    const qint64 total = sumWhere({});
    const QStringList who{u"영  업  장 : "_s + rgr_Grid->cellText(row, cOutletInfo),
                          u"회원 번호 : "_s + rgr_Grid->cellText(row, cCardNo),
                          u"회  원  명 : "_s + rgr_Grid->cellText(row, cMemberName)};
    const QString rate = u"할  인  율 : "_s + rgr_Grid->cellText(row, cRate) + u" %"_s;
    const QString spacedDate = u"사용 일자 : "_s + yyyy + u" 년 "_s + mm + u" 월 "_s + dd + u" 일 "_s;

    QStringList lines{kRule};
    // A daily count of zero or less is shown as unlimited, and neither uses nor a remainder are
    // listed.
    if (daily <= 0) {
        lines << spacedDate << who << kRule << rate << kRule << u"적용 횟수 : 무제한"_s;
    } else if (HasDayPolicy()) {
        // Under a policy of the day itself, uses count together only when date, card, outlet,
        // guest type, menu and ticket kind all agree. With 3 allowed and 2 used the memo shows 1
        // left; with 4 used it shows -1, as the difference is not cut off at zero.
        const qint64 used = sumWhere({cDate, cCardNo, cOutlet, cGuest, cMenu, cTicket});
        lines << spacedDate << who << kRule << rate << kRule << u"적용 횟수 : %1 회"_s.arg(daily)
              << u"사용 횟수 : %1 회"_s.arg(used) << kRule << u"잔여 횟수 : %1 회"_s.arg(daily - used) << kRule
              << u"총  횟  수 : %1 회"_s.arg(total);
    } else {
        // Every use of the day at the outlet counts, whatever its member.
        const qint64 used = sumWhere({cDate, cOutlet});
        lines << u"사용 일자 : "_s + yyyy + u"년 "_s + mm + u"월 "_s + dd + u"일 "_s << who << kRule << rate << kRule
              << u"사용 횟수 : %1 회"_s.arg(used) << kRule << u"총  횟  수 : %1 회"_s.arg(total);
    }
    mem_remark->setPlainText(lines.join(u'\n'));
}

// ------------------------------------------------------------------ print and Excel

void TfrmJGS050::bbtPrintClick(QObject* sender) {
    TfrmZZS010::bbtPrintClick(sender);
    // Passes the print button itself and not the sender, so that printOrPreview, which gets both,
    // sees a print whatever triggered the call.
    previewOrPrint(bbtPrint);
}

void TfrmJGS050::bbtPreviewClick(QObject* sender) {
    TfrmZZS010::bbtPreviewClick(sender);
    previewOrPrint(sender);
}

// Fills the layout's own query and leaves qryQuery and the list as they are. The unique_ptr frees
// the layout on all ways out, also when the query throws.
void TfrmJGS050::previewOrPrint(QObject* sender) {
    const std::unique_ptr<TfrmJGP050> layout(new TfrmJGP050);
    layout->qrlTitle->setCaption(u"[회원별 사용 내역 현황]"_s);
    layout->qrlSearchDuration->setCaption(u"[ 조회기간 : "_s + DashDate(dateParam(med_from_sale_date)) + u" ~ "_s +
                                          DashDate(dateParam(med_to_sale_date)) + u" ]"_s);
    // The caption takes the number or name from the first listed row; with an empty list that part
    // stays blank.
    const QString first5 = rgr_Grid->isEmpty() ? QString() : rgr_Grid->cellText(0, cCardNo);
    const QString first6 = rgr_Grid->isEmpty() ? QString() : rgr_Grid->cellText(0, cMemberName);
    switch (cmb_member->currentIndex()) {
    case 1: layout->qrlCondition->setCaption(u"[ 회원번호 : "_s + first5 + u"]"_s); break;
    case 2: layout->qrlCondition->setCaption(u"[ 회 원 명 : "_s + first6 + u"]"_s); break;
    case 3: layout->qrlCondition->setCaption(u"[ 대표번호 : "_s + first5 + u"]"_s); break;
    case 4: layout->qrlCondition->setCaption(u"[ 대 표 명 : "_s + first6 + u"]"_s); break;
    default: layout->qrlCondition->setCaption({}); break;
    }
    // Refreshes m_memberText, which currentConditions reads.
    BuildMemberUsageSql();
    {
        // The block ends the wait cursor before the preview or print begins.
        WaitCursor hourglass;
        bindUsage(layout->qryQuery, currentConditions());
        layout->qryQuery.open();
    }
    UsageReport::formatLines(layout->qryQuery, {u"UNIT_AMT"_s, u"SALE_AMT"_s}, u"U_DATE"_s);
    qint64 uses = 0;
    // The same sum over the whole list that ShowRemainingCount gives as the period's total.
    for (int r = 0; r < rgr_Grid->rowCount(); ++r) uses += StrToInt64Safe(rgr_Grid->cellText(r, cQty));
    layout->qrlTSaleQty->setCaption(QString::number(uses));
    SalesReport::printOrPreview(*layout, sender, bbtPrint, this);
}

// The last search's lines read again, under the list's titles (the hidden columns too).
void TfrmJGS050::bbtExcelClick(QObject*) {
    requireUsable(bbtExcel);
    WaitCursor hourglass;
    QList<QStringList> rows;
    // Without an earlier search no statement runs, and the export gets the titles with no rows.
    if (m_searched) {
        qryQuery.close();
        try {
            // Uses the kept conditions, so what has been typed into the panel since the search has
            // no effect on the workbook.
            bindUsage(qryQuery, m_lastSearch);
            qryQuery.open();
        } catch (...) {
            qryQuery.close();
            throw;
        }
        UsageReport::formatLines(qryQuery, {u"UNIT_AMT"_s, u"SALE_AMT"_s}, u"U_DATE"_s);
        for (int r = 0; r < qryQuery.recordCount(); ++r) {
            QStringList cells;
            // Takes the fields in the order of the select list, while the titles come from the
            // grid columns. The two match because usageSql and kUsageColumns list the same 22
            // fields in the same order.
            for (int c = 0; c < qryQuery.fieldCount(); ++c) cells.append(qryQuery.cellText(r, c));
            rows.append(cells);
        }
        qryQuery.close();
    }
    WorkbookExport::exportTitledRows(programId(), gridTitles(*rgr_Grid), rows);
}

#include "discounts/JGS050.h"
#include "discounts/UsageReport.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookReader.h"
#include "tests/discounts/UsageFixture.h"
#include "tests/framework/print/PrintTestUtil.h"
#include "tests/sales/SalesReportFixture.h"
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

// The usage year starts on 16 December: on that day itself the new year has begun (the employee
// report's period); the member report opens on it only from the day after.
TEST(UsageYear, StartsOnTheSixteenthOfDecember) {
    const struct {
        QDate day;
        const char* start;
    } cases[] = {{QDate(2026, 12, 15), "20251216"}, {QDate(2026, 12, 16), "20261216"},
                 {QDate(2026, 12, 17), "20261216"}, {QDate(2027, 1, 5), "20261216"},
                 {QDate(2026, 3, 2), "20251216"}};
    for (const auto& c : cases)
        EXPECT_EQ(UsageReport::usageYearStart(c.day), QString::fromLatin1(c.start)) << c.day.toString().toStdString();
    const struct {
        QDate day;
        const char* start;
    } memberCases[] = {{QDate(2026, 12, 15), "20251216"}, {QDate(2026, 12, 16), "20251216"},
                       {QDate(2026, 12, 17), "20261216"}, {QDate(2027, 1, 1), "20261216"}};
    for (const auto& c : memberCases)
        EXPECT_EQ(UsageReport::memberPeriodStart(c.day), QString::fromLatin1(c.start)) << c.day.toString().toStdString();
}

// Policies at the restaurant for members (guest type 002): the day's row of season 2 / weekday
// allows 2 uses, the base row is unlimited. Guest type 900 takes no policies but has a day row.
class JGS050 : public UsageTest {
protected:
    void SetUpDb() override {
        UsageTest::SetUpDb();
        exec(u"INSERT INTO JC010MS (UPJANG_CODE, GUEST_TYPE, MENU_ITEM1, MENU_ITEM2, DC_RATE, ONCE_USE_QTY, "
             "DAILY_USE_QTY, YEARLY_USE_QTY) VALUES ('3001', '002', '2', '1', 50, 1, 2, 10), "
             "('3001', '002', '1', '1', 30, 1, -1, 0), ('3001', '900', '2', '1', 20, 1, 5, 5)"_s);
        exec(u"INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME) VALUES ('9099999800', '직원할인')"_s);
        exec(u"INSERT INTO JC020MS (UPJANG_CODE, MEMBER_NO, MEMBER_ADD_NO_LENGTH, GENDER_CODE, APPLY_WEEKDAY, "
             "MEMBER_GROUP_CODE, GUEST_TYPE, DC_RATE, ONCE_USE_QTY, DAILY_USE_QTY, LIMIT_AGE) VALUES "
             "('3001', '0012345601', 0, '3', '1111111', '99', '900', 10, 1, 3, 65), "
             "('5001', '9099999800', 0, '3', '1111111', '99', '002', 50, 1, 1, 0)"_s);
        exec(u"INSERT INTO JC030MS (MEMBER_NO, UPJANG_CODE, DC_RATE, ONCE_USE_QTY, DAILY_USE_QTY, YEARLY_USE_QTY) "
             "VALUES ('2023000100', '5001', 100, 1, 1, 30)"_s);
        screen.reset(createForm<TfrmJGS050>());
        screen->rgr_Grid->setRowChangeDelay(0);
    }
    void TearDown() override {
        screen.reset();
        UsageTest::TearDown();
    }
    void search(int kind, const QString& text) {
        screen->cmb_member->setCurrentIndex(kind);
        screen->edt_member->setText(text);
        screen->edt_memberExit();
        screen->med_to_sale_date->setText(u"2026-03-31"_s);
        screen->bbtSearch->click();
    }
    void moveTo(int row) {
        screen->rgr_Grid->setCurrentRow(row);
        settle();
    }
    QString memo() const { return screen->mem_remark->toPlainText(); }

    std::unique_ptr<TfrmJGS050> screen;
};

TEST_P(JGS050, OpensOnTheUsageYearAndRefusesAMissingMember) {
    EXPECT_EQ(screen->med_from_sale_date->text(), u"2025-12-16"_s);
    EXPECT_EQ(screen->med_to_sale_date->text(), u"2026-03-02"_s);
    EXPECT_FALSE(screen->edt_member->isEnabled());
    EXPECT_FALSE(screen->bbtPrint->isEnabled());
    EXPECT_EQ(screen->rgr_Grid->footerText(0, 0), u"0"_s);

    const struct {
        int kind;
        const char* message;
    } cases[] = {{0, "회원 사용 실적 업무입니다.\r회원 정보를 입력하십시오!"}, {1, "회원번호를 입력하십시오!"},
                 {2, "회원명을 입력하십시오!"}, {3, "대표번호를 입력하십시오!"}, {4, "대표명을 입력하십시오!"}};
    for (const auto& c : cases) {
        messages.clear();
        search(c.kind, {});
        EXPECT_EQ(messages.infos(), QStringList{QString::fromUtf8(c.message)}) << c.kind;
    }
}

// The member kind sets what the member text takes: digits only for numbers, letters upper-cased,
// at most the kind's length; no kind leaves it closed and empty.
TEST_P(JGS050, MemberKindSetsTheTextRules) {
    const struct {
        int kind;
        const char* typed;
        const char* kept;
    } cases[] = {{1, "12ab3456789012", "1234567890"}, {2, "kim 1", "KIM 1"}, {3, "0012x345678", "00123456"},
                 {4, "lee", "LEE"}};
    for (const auto& c : cases) {
        screen->cmb_member->setCurrentIndex(c.kind);
        ASSERT_TRUE(screen->edt_member->isEnabled()) << c.kind;
        QTest::keyClicks(screen->edt_member, QString::fromLatin1(c.typed));
        EXPECT_EQ(screen->edt_member->text(), QString::fromLatin1(c.kept)) << c.kind;
    }
    screen->cmb_member->setCurrentIndex(0);
    EXPECT_FALSE(screen->edt_member->isEnabled());
    EXPECT_TRUE(screen->edt_member->text().isEmpty());
}

// One line per sale line (the menu's second price row does not repeat it), amounts shown whole
// however large, the time with its minutes; the four ways of naming the member; the typed text
// is only ever a value, also when it holds a quote or a LIKE wildcard.
TEST_P(JGS050, ListsTheMembersLines) {
    book({{.unit = 12000000, .dcRate = 0, .written = "2026-03-02 14:07:33"},
          {.accept = "0012345602"},
          {.accept = "0012345699", .member = "00123456"}});
    search(1, u"0012345601"_s);
    ASSERT_EQ(screen->rgr_Grid->rowCount(), 1);
    const QStringList row = [&] {
        QStringList cells;
        for (int c = 0; c < 16; ++c) cells.append(screen->rgr_Grid->cellText(0, c));
        return cells;
    }();
    EXPECT_EQ(row, (QStringList{u"20260302"_s, u"노르벤 레스토랑(3001)"_s, u"01"_s, u"0001"_s, u"점심 뷔페(M1)"_s,
                                u"0012345601"_s, u"홍길동"_s, u"회원"_s, u"1"_s, u"12,000,000"_s, u"12,000,000"_s,
                                u"0"_s, u"오후 14:07"_s, u"본관"_s, u"김관리"_s, u"10.0.0.1"_s}));
    EXPECT_EQ(screen->rgr_Grid->footerText(0, 0), u"1"_s);
    EXPECT_TRUE(screen->bbtPrint->isEnabled());

    const struct {
        int kind;
        const char* text;
        QStringList members;
    } cases[] = {{2, "길", {u"0012345601"_s, u"0012345602"_s}},
                 {4, "길순", {u"0012345602"_s}},
                 {3, "00123456", {u"0012345601"_s, u"0012345602"_s, u"0012345699"_s}},
                 {2, "100%", {u"0012345699"_s}},
                 {2, "_", {}},
                 {2, "홍' OR '1'='1", {}}};
    for (const auto& c : cases) {
        messages.clear();
        search(c.kind, QString::fromUtf8(c.text));
        EXPECT_EQ(column(screen->rgr_Grid, 5), c.members) << c.text;
        if (c.members.isEmpty()) {
            EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s}) << c.text;
        }
    }
}

// Under the day's policy: the member's uses of that day, outlet, menu, guest type and ticket kind
// count against the allowance, VOID lines taking theirs back; more uses than allowed leave a
// negative remainder.
TEST_P(JGS050, DayPolicyCountsTheDaysUses) {
    book({{}, {}, {}, {.qty = -1, .saleYn = "N"}, {.qty = -1, .saleYn = "N"},
          {.date = "20260303"}, {.date = "20260303"}, {.date = "20260303"}});
    search(1, u"0012345601"_s);
    ASSERT_EQ(screen->rgr_Grid->rowCount(), 8);
    EXPECT_TRUE(screen->policyFound);
    EXPECT_EQ(screen->lbl_23->text(), u" [ 회원별 사용가능횟수 - 할인정책적용 ] "_s);
    EXPECT_EQ(column(screen->rgr_FGrid, 4), QStringList{u"2"_s});
    EXPECT_EQ(screen->rgr_FGrid->columnTitle(5), u"년 사용횟수"_s);
    EXPECT_EQ(memo(), u"--------------------------------\n사용 일자 : 2026 년 03 월 02 일 \n영  업  장 : 노르벤 레스토랑(3001)\n"
                      "회원 번호 : 0012345601\n회  원  명 : 홍길동\n--------------------------------\n"
                      "할  인  율 : 50 %\n--------------------------------\n적용 횟수 : 2 회\n사용 횟수 : 1 회\n"
                      "--------------------------------\n잔여 횟수 : 1 회\n--------------------------------\n"
                      "총  횟  수 : 4 회"_s);
    moveTo(7);
    EXPECT_TRUE(memo().contains(u"사용 횟수 : 3 회\n--------------------------------\n잔여 횟수 : -1 회"_s)) << memo().toStdString();
}

// A day with a policy row of its own decides alone: for a guest type without policies the list
// stays empty and no other source is tried. Without a day row the member's non-member discount
// applies, where every use of the day at the outlet counts, whatever its member. A day missing
// from the calendar takes the base row, whose allowance is unlimited.
TEST_P(JGS050, FallsBackToTheBaseAndPersonalRows) {
    book({{.guest = "201"}, {.guest = "201"}, {.guest = "201", .accept = "0012345602"}, {.guest = "900"},
          {.date = "20260304", .written = "2026-03-04 09:00:00"}});
    search(3, u"00123456"_s);
    ASSERT_EQ(screen->rgr_Grid->rowCount(), 5);
    EXPECT_EQ(screen->lbl_23->text(), u" [ 회원별 사용가능횟수 - 비회원 할인정책적용 ] "_s);
    EXPECT_EQ(screen->rgr_FGrid->columnTitle(1), u"회 원 명"_s);
    EXPECT_EQ(screen->rgr_FGrid->columnTitle(5), u"연령제한"_s);
    EXPECT_EQ(column(screen->rgr_FGrid, 5), QStringList{u"65"_s});
    EXPECT_TRUE(memo().startsWith(u"--------------------------------\n사용 일자 : 2026년 03월 02일 \n"_s)) << memo().toStdString();
    EXPECT_TRUE(memo().contains(u"사용 횟수 : 4 회\n--------------------------------\n총  횟  수 : 5 회"_s))
        << "the other member's line counts too: " << memo().toStdString();
    EXPECT_FALSE(memo().contains(u"잔여"_s));

    moveTo(2);  // the other member has no row of his own
    EXPECT_FALSE(screen->policyFound);
    EXPECT_TRUE(screen->rgr_FGrid->isEmpty());
    EXPECT_TRUE(memo().isEmpty());

    moveTo(3);  // the day's row of guest type 900, which takes no policies: nothing else is tried
    EXPECT_FALSE(screen->policyFound);
    EXPECT_TRUE(screen->rgr_FGrid->isEmpty());
    EXPECT_TRUE(memo().isEmpty());

    moveTo(4);
    EXPECT_EQ(screen->lbl_23->text(), u" [ 회원별 사용가능횟수 - 할인정책적용 ] "_s);
    EXPECT_EQ(column(screen->rgr_FGrid, 2), QStringList{u"30"_s});
    EXPECT_TRUE(memo().endsWith(u"적용 횟수 : 무제한"_s)) << memo().toStdString();
}

// An employee's discount card shows his number with "00" and, without a policy, the non-member
// row of the accepted number; his own card under "0 - 직원수첩" his personal limits.
TEST_P(JGS050, EmployeeKinds) {
    book({{.outlet = "5001", .menu = "L1", .accept = "9099999800", .member = nullptr, .addNo = "20230001"},
          {.outlet = "5001", .menu = "L1", .accept = "2023000100", .member = nullptr}});
    screen->cmb_member->setCurrentIndex(2);
    screen->edt_member->setText(u"20230001홍"_s);
    screen->edt_memberExit();
    EXPECT_TRUE(screen->cmb_search_emp_gubun->isEnabled()) << "any kind whose first 8 characters are an employee";

    screen->cmb_member->setCurrentIndex(1);
    screen->edt_member->setText(u"2023000100"_s);
    screen->edt_memberExit();
    ASSERT_TRUE(screen->cmb_search_emp_gubun->isEnabled());
    screen->cmb_search_emp_gubun->setCurrentIndex(1);
    screen->med_to_sale_date->setText(u"2026-03-31"_s);
    screen->bbtSearch->click();
    EXPECT_EQ(screen->chosenStatement(), TfrmJGS050::MemberStatement::EmployeeDiscount);
    ASSERT_EQ(screen->rgr_Grid->rowCount(), 1);
    EXPECT_EQ(screen->rgr_Grid->cellText(0, 5), u"2023000100"_s);
    EXPECT_EQ(screen->rgr_Grid->cellText(0, 21), u"2023000100"_s);
    EXPECT_EQ(screen->lbl_23->text(), u" [ 회원별 사용가능횟수 - 비회원 할인정책적용 ] "_s);
    EXPECT_EQ(column(screen->rgr_FGrid, 7), QStringList{u"9099999800"_s});

    screen->cmb_search_emp_gubun->setCurrentIndex(0);
    screen->bbtSearch->click();
    ASSERT_EQ(screen->rgr_Grid->rowCount(), 1);
    EXPECT_EQ(screen->lbl_23->text(), u" [ 회원별 사용가능횟수 - 직원 수첩 적용 ] "_s);
    EXPECT_EQ(column(screen->rgr_FGrid, 5), QStringList{u"30"_s});
}

// The print runs the search again: the lines, the period and member, the total of uses.
TEST_P(JGS050, PrintsAndExportsTheLines) {
    book({{.unit = 15000000, .dcRate = 0}, {.date = "20260303"}, {.qty = -1, .saleYn = "N"}});
    search(1, u"0012345601"_s);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"jgp050.pdf"_s);
    OutputCatcher outputs(pdf);
    screen->bbtPrint->click();
    ASSERT_EQ(outputs.prints, 1);
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString page = compact(pages[0]);
    for (const QString& text : {u"[회원별 사용 내역 현황]"_s, u"[ 조회기간 : 2025-12-16 ~ 2026-03-31 ]"_s,
                                u"[ 회원번호 : 0012345601]"_s, u"15,000,000"_s, u"점심 뷔페(M1)"_s, u"오전 10:05"_s,
                                u"총 사용 횟수"_s})
        EXPECT_TRUE(hasText(page, text)) << text.toStdString();
    EXPECT_EQ(printedFooter(pages[0]), baseFooter(u"2026-03-02 09:00:00"_s, 1, 1, u"JGP050"_s));

    screen->bbtExcel->click();
    ASSERT_FALSE(outputs.workbook.isEmpty());
    WorkbookReader book(outputs.workbook);
    const SheetValues& sheet = book.sheet(1);
    EXPECT_EQ(sheet.usedRange(), (CellRange{1, 1, 4, 22}));
    EXPECT_EQ(sheet.texts({1, 1, 1, 3}).value(0), (QStringList{u"사용일자"_s, u"영  업  장"_s, u"POS"_s}));
    EXPECT_EQ(sheet.text(1, 22), u"회원코드2"_s);
    EXPECT_EQ(sheet.texts({2, 9, 2, 11}).value(0), (QStringList{u"1"_s, u"15000000"_s, u"15000000"_s}));
    EXPECT_EQ(sheet.cell(2, 10).type, CellValue::Type::Number);
    QFile::remove(outputs.workbook);

    // After a search that finds nothing the export holds that search's lines: none.
    messages.clear();
    search(1, u"0099999999"_s);
    EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
    outputs.workbook.clear();
    screen->bbtExcel->click();
    ASSERT_FALSE(outputs.workbook.isEmpty());
    EXPECT_EQ(WorkbookReader(outputs.workbook).sheet(1).usedRange(), (CellRange{1, 1, 1, 22}));
    QFile::remove(outputs.workbook);
}

KAVO_DB_TEST_SUITE(JGS050);

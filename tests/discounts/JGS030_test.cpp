/*
 * Checks the form that sets an employee's uses per outlet against his yearly limits, from the
 * lists on screen to the printouts and the workbook. The fixture books the sale lines and sets the
 * user; each test then calls open(), which builds the form for that user, and search(), which
 * fills the outlet list and, through its current row, the list of days. A test that needs another
 * user has to change userId before open().
 */
#include "discounts/JGS030.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookReader.h"
#include "tests/discounts/UsageFixture.h"
#include "tests/framework/print/PrintTestUtil.h"
#include "tests/sales/SalesReportFixture.h"
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

// The employee 20230001 (level 77) has yearly limits of 3 at the lift and 10 at the gondola; he
// used the lift 4 times, the gondola once this year and once last December, the rental shop
// (no limit row) once.
class JGS030 : public UsageTest {
protected:
    void SetUpDb() override {
        UsageTest::SetUpDb();
        exec(u"INSERT INTO ZA130MS (EMP_NO, PROJECT_ID, PROJECT_LEVEL) VALUES ('20230001', 'KAVO_J', '77')"_s);
        exec(u"INSERT INTO JC030MS (MEMBER_NO, UPJANG_CODE, DC_RATE, ONCE_USE_QTY, DAILY_USE_QTY, YEARLY_USE_QTY) "
             "VALUES ('2023000100', '5001', 100, 1, 1, 3), ('2023000100', '5002', 100, 1, 1, 10)"_s);
        // The employee number 20230001 followed by "00"; limit rows and sale lines carry this
        // longer number, while the form is searched by the short one.
        const char* card = "2023000100";
        // Lines without a date fall on 20260302 and those without a quantity count one. The lift
        // thus gets 2 + 2 = 4 uses; the last line is on another card and must not raise that to 5.
        book({{.outlet = "5001", .menu = "L1", .qty = 2, .accept = card},
              {.date = "20260303", .outlet = "5001", .menu = "L1", .qty = 2, .accept = card},
              {.outlet = "5002", .menu = "G1", .accept = card},
              {.date = "20251201", .outlet = "5002", .menu = "G1", .accept = card},
              {.outlet = "5003", .menu = "R1", .accept = card},
              {.outlet = "5001", .menu = "L1", .accept = "0012345601"}});
        userId = u"20230001"_s;
        userName = u"정직원"_s;
    }
    void TearDown() override {
        screen.reset();
        UsageTest::TearDown();
    }
    void open() {
        screen.reset(createForm<TfrmJGS030>());
        // The days follow the current row after a delay; at 0, settle() is enough to have them
        // loaded.
        screen->rgrGrid->setRowChangeDelay(0);
    }
    void search() {
        // Sets only the end date, so a start date that a test has cleared stays cleared. The end
        // of March takes in the uses of both 2 and 3 March.
        screen->med_to_sale_date->setText(u"2026-03-31"_s);
        screen->bbtSearch->click();
        settle();
    }
    QStringList outlets() const {
        QStringList out;
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 4; ++c) cells.append(screen->rgrGrid->cellText(r, c));
            out.append(cells.join(u'|'));
        }
        return out;
    }
    QStringList days() const {
        QStringList out;
        for (int r = 0; r < screen->rgrFGrid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 4; ++c) cells.append(screen->rgrFGrid->cellText(r, c));
            out.append(cells.join(u'|'));
        }
        return out;
    }

    std::unique_ptr<TfrmJGS030> screen;
};

// Per outlet with a limit row: the limit, the uses and what is left (negative when over); the
// days of the current outlet below. With no start date the summary takes every earlier day, the
// days list none.
TEST_P(JGS030, UsesAgainstTheYearlyLimits) {
    open();
    // The gondola use of 20251201 lies before this opening start date, so the first search leaves
    // it out: 10 - 1 = 9.
    EXPECT_EQ(screen->med_from_sale_date->text(), u"2025-12-16"_s);
    EXPECT_EQ(screen->edt_search_emp_no->text(), u"20230001"_s);
    EXPECT_TRUE(screen->edt_search_emp_no->isEnabled());
    EXPECT_FALSE(screen->bbtPrint->isEnabled());
    search();
    EXPECT_EQ(outlets(), (QStringList{u"리프트(5001)|3|4|-1"_s, u"곤도라(5002)|10|1|9"_s}));
    EXPECT_EQ(screen->rgrGrid->footerText(0, 0), u"2"_s);
    EXPECT_TRUE(screen->bbtPrint->isEnabled());
    EXPECT_EQ(days(), (QStringList{u"20260302|리프트 주간권(L1)|주간권|2"_s, u"20260303|리프트 주간권(L1)|주간권|2"_s}));
    EXPECT_EQ(screen->rgrFGrid->footerText(0, 3), u"4"_s);

    screen->rgrGrid->setCurrentRow(1);
    settle();
    EXPECT_EQ(days(), QStringList{u"20260302|곤도라 왕복(G1)|주간권|1"_s});

    screen->med_from_sale_date->clear();
    search();
    // Without a start the December use counts too: 1 + 1 = 2, leaving 8. The lift has no earlier
    // use and stays at 4.
    EXPECT_EQ(outlets(), (QStringList{u"리프트(5001)|3|4|-1"_s, u"곤도라(5002)|10|2|8"_s}));
    screen->rgrGrid->setCurrentRow(1);
    settle();
    EXPECT_TRUE(days().isEmpty()) << "the detail's empty start matches nothing";
}

// Other users see only themselves; a missing number and an empty result are told.
TEST_P(JGS030, OthersQueryOnlyThemselves) {
    userId = u"E001"_s;
    userName = u"김관리"_s;
    open();
    EXPECT_EQ(screen->edt_search_emp_no->text(), u"E001"_s);
    EXPECT_EQ(screen->lbl_search_emp_name->text(), u"김관리"_s);
    EXPECT_FALSE(screen->edt_search_emp_no->isEnabled());
    EXPECT_FALSE(screen->bbt_help_search_emp_no->isEnabled());
    search();
    EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
    EXPECT_FALSE(screen->bbtExcel->isEnabled());

    // infos() is compared as a whole list, so the message of the first search has to go first.
    messages.clear();
    // The field is disabled for this user, but a disabled QLineEdit still takes changes from code.
    screen->edt_search_emp_no->clear();
    search();
    EXPECT_EQ(messages.infos(), QStringList{u"사원번호를 입력하세요."_s});
}

// Both printouts from the choice panel, which holds the screen until the work is cancelled; the
// outlet list to a workbook.
TEST_P(JGS030, PrintsBothKindsAndExports) {
    open();
    search();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"jgp030.pdf"_s);
    OutputCatcher outputs(pdf);
    screen->bbtPrint->click();
    EXPECT_TRUE(screen->panWorkKind->isVisibleTo(screen.get()));
    EXPECT_FALSE(screen->panSearch->isEnabled());

    screen->bbtUseCheck->click();
    // The count runs on over both printouts, 1 here and 2 below; the assertion ends the test
    // before it reads a PDF that was not printed.
    ASSERT_EQ(outputs.prints, 1);
    QString page = compact(pdfPageTexts(pdf).value(0));
    for (const QString& text : {u"[개인별 시설 사용 현황]"_s, u"[ 조회기간 : 2025-12-16 ~ 2026-03-31 ]"_s,
                                u"[ 조회조건 : 20230001/정직원]"_s, u"사용한도"_s, u"리프트(5001)"_s, u"-1"_s})
        EXPECT_TRUE(hasText(page, text)) << text.toStdString();
    EXPECT_EQ(printedFooter(pdfPageTexts(pdf).value(0)), baseFooter(u"2026-03-02 09:00:00"_s, 1, 1, u"JGP030"_s));

    screen->bbtDetailCheck->click();
    ASSERT_EQ(outputs.prints, 2);
    page = compact(pdfPageTexts(pdf).value(0));
    // The current row is the lift, yet the gondola's line is expected as well: the detail printout
    // is not limited to the chosen outlet.
    for (const QString& text : {u"사용일자"_s, u"20260303"_s, u"곤도라 왕복(G1)"_s, u"리프트 주간권(L1)"_s})
        EXPECT_TRUE(hasText(page, text)) << text.toStdString();

    screen->bbtOut->click();
    EXPECT_FALSE(screen->panWorkKind->isVisibleTo(screen.get()));
    EXPECT_TRUE(screen->panSearch->isEnabled());

    screen->bbtExcel->click();
    ASSERT_FALSE(outputs.workbook.isEmpty());
    WorkbookReader book(outputs.workbook);
    const SheetValues& sheet = book.sheet(1);
    // First row, first column, last row, last column: the titles and two outlets make 3 rows of 4
    // columns.
    EXPECT_EQ(sheet.usedRange(), (CellRange{1, 1, 3, 4}));
    EXPECT_EQ(sheet.texts({1, 1, 2, 4}),
              (QList<QStringList>{{u"영  업  장"_s, u"사용한도"_s, u"사용수량"_s, u"잔여수량"_s},
                                  {u"리프트(5001)"_s, u"3"_s, u"4"_s, u"-1"_s}}));
    QFile::remove(outputs.workbook);
}

KAVO_DB_TEST_SUITE(JGS030);

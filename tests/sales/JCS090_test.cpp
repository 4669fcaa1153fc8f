/*
 * Tests the COMP listing of TfrmJCS090, whose columns and lines depend on which of two conditions,
 * guest class and member, are filled in. The fixture books menus, one member and a set of sale
 * lines, then creates the screen; search() sets both conditions and clicks the search button, and
 * the tests read the grid through column() and quantityTotal(). They cover the four variants, open
 * periods, the preview and the workbook export. Bill names mark the cases: the expected lists name
 * the bills that must appear, so any other bill fails the comparison.
 */
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookReader.h"
#include "sales/JCS090.h"
#include "tests/sales/ListingFixture.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <memory>

using namespace Qt::StringLiterals;

class JCS090 : public ListingTest {
protected:
    // Menu 30010001 of outlet 3001 gets three rows but two distinct names, so each of its sale
    // lines is listed twice. The same code at outlet 2001 has one name and gives one line, which
    // shows that menus are matched by outlet as well as by code.
    void SetUpListing() override {
        menu(u"30010001"_s, u"아메리카노"_s);
        menu(u"30010001"_s, u"카페라떼"_s, {{u"MENU_ITEM5"_s, u"1"_s}});  // the same key, another name
        menu(u"30010001"_s, u"아메리카노"_s, {{u"MENU_ITEM5"_s, u"2"_s}});  // a name twice counts once
        menu(u"30010001"_s, u"골프음료"_s, {{u"UPJANG_CODE"_s, u"2001"_s}});
        insert(u"BB010MS"_s, {{u"MEMBER_NO"_s, u"0012345678"_s}, {u"MAIN_MEMBER_NO"_s, u"0012345678"_s},
                              {u"MEMBER_NAME"_s, u"홍길동"_s}});
        // The base of a listed line: amount 0 and class 100. Values in the second argument of
        // with() replace those of the base, as the class 110 of C2 does.
        const NamedValues comp{{u"SALE_AMT"_s, qint64(0)}, {u"GUEST_TYPE"_s, u"100"_s}};
        saleLine(with(comp, {{u"BILL_NO"_s, u"C1"_s}, {u"ACCEPT_MEMBER_NO"_s, u"0012345678"_s}, {u"SALE_QTY"_s, 2}}));
        saleLine(with(comp, {{u"BILL_NO"_s, u"C2"_s}, {u"GUEST_TYPE"_s, u"110"_s}, {u"MENU_CODE"_s, u"39999999"_s},
                             {u"SALE_QTY"_s, 3}}));
        // No member row exists for this number, so C4 is listed without a member condition but not
        // when its own number is searched.
        saleLine(with(comp, {{u"BILL_NO"_s, u"C4"_s}, {u"ACCEPT_MEMBER_NO"_s, u"5100000009"_s}}));
        // Dated 15 February, before the screen's initial period, so C3 appears only when the start
        // date is cleared.
        saleLine(with(comp, {{u"BILL_NO"_s, u"C3"_s}, {u"SALE_DATE"_s, u"20260215"_s}}));
        // X1, X2 and X3 must never be listed: they break the rules on menu code, sold flag and
        // zero amount, one each. X4 breaks none, being merely of another outlet, and is listed.
        saleLine(with(comp, {{u"BILL_NO"_s, u"X1"_s}, {u"MENU_CODE"_s, u"00000000"_s}}));
        saleLine(with(comp, {{u"BILL_NO"_s, u"X2"_s}, {u"SALE_YN"_s, u"N"_s}}));
        saleLine(with(comp, {{u"BILL_NO"_s, u"X3"_s}, {u"SALE_AMT"_s, qint64(5000)}}));
        saleLine(with(comp, {{u"BILL_NO"_s, u"X4"_s}, {u"UPJANG_CODE"_s, u"2001"_s}}));
        screen.reset(createForm<TfrmJCS090>());
    }
    void TearDownListing() override { screen.reset(); }

    // The class text must match a combo box item in full: findText gives -1 otherwise, which
    // clears the selection. The member number goes into edt_search_emp_no. The dates are left as
    // they are, so a test can set them beforehand.
    void search(const QString& classItem, const QString& member) {
        screen->cmb_guest_type->setCurrentIndex(screen->cmb_guest_type->findText(classItem));
        screen->edt_search_emp_no->setText(member);
        screen->bbtSearch->click();
    }
    QStringList column(const char* field) const {
        QStringList out;
        const int c = screen->rgr_Grid->columnIndex(QLatin1String(field));
        for (int r = 0; r < screen->rgr_Grid->rowCount(); ++r) out.append(screen->rgr_Grid->cellText(r, c));
        return out;
    }
    // Reads the last column because the quantity always stands there, while its index moves with
    // the columns a variant adds.
    QString quantityTotal() const { return screen->rgr_Grid->footerText(0, screen->rgr_Grid->columnCount() - 1); }

    std::unique_ptr<TfrmJCS090> screen;
};

// The class and the member each add their columns; a COMP line is sold, free and of a real menu,
// of any outlet, listed once per distinct name its menu has; a line without a menu row is not
// listed.
TEST_P(JCS090, VariantsListTheirColumnsAndLines) {
    EXPECT_EQ(screen->cmb_guest_type->count(), 3);
    EXPECT_EQ(screen->cmb_guest_type->currentText(), u"[전체]"_s);
    EXPECT_EQ(screen->cmb_guest_type->itemText(1), u"100 - 일반"_s);

    const QStringList common{u"판매일자"_s, u"영 업 장"_s, u"POS"_s, u"Bill No."_s, u"메     뉴"_s};
    // Variant 1 has neither condition, 2 the class, 3 the member and 4 both. The total of 7 is C1
    // with 2 x 2 names, C4 with 1 x 2 and X4 with 1; with the member condition only C1 remains,
    // which gives 4. X4 comes first because outlet 2001 sorts before 3001.
    const struct {
        const char* classItem;
        const char* member;
        int variant;
        QStringList extraTitles;
        QStringList bills;
        const char* total;
    } cases[] = {
        {"[전체]", "", 1, {}, {u"X4"_s, u"C1"_s, u"C1"_s, u"C4"_s, u"C4"_s}, "7"},
        {"100 - 일반", "", 2, {u"우대구분"_s}, {u"X4"_s, u"C1"_s, u"C1"_s, u"C4"_s, u"C4"_s}, "7"},
        {"110 - 회원", "", 2, {u"우대구분"_s}, {}, "0"},  // C2 has no menu row
        {"[전체]", "0012345678", 3, {u"회원번호"_s, u"회 원 명"_s}, {u"C1"_s, u"C1"_s}, "4"},
        {"110 - 회원", "0012345678", 4, {u"우대구분"_s, u"회원번호"_s, u"회 원 명"_s}, {}, "0"},
        {"[전체]", "5100000009", 3, {u"회원번호"_s, u"회 원 명"_s}, {}, "0"},  // no member of that number
    };
    for (const auto& c : cases) {
        // Cleared for each case, since the last check expects exactly one message for an empty
        // result and none otherwise.
        messages.clear();
        search(QString::fromUtf8(c.classItem), QLatin1String(c.member));
        EXPECT_EQ(screen->chosenVariant(), c.variant);
        QStringList titles;
        for (int i = 0; i < screen->rgr_Grid->columnCount(); ++i) titles.append(screen->rgr_Grid->columnTitle(i));
        EXPECT_EQ(titles, common + c.extraTitles + QStringList{u"수  량"_s}) << c.classItem << c.member;
        EXPECT_EQ(column("BILL_NO"), c.bills) << c.classItem << c.member;
        EXPECT_EQ(quantityTotal(), QLatin1String(c.total)) << c.classItem << c.member;
        EXPECT_EQ(messages.infos().size(), c.bills.isEmpty() ? 1 : 0);
    }
    search(u"[전체]"_s, u"0012345678"_s);
    QStringList menus = column("MENU_INFO");
    // Sorted because the test does not fix the order of the two names within one bill.
    menus.sort();
    EXPECT_EQ(menus, (QStringList{u"아메리카노(30010001)"_s, u"카페라떼(30010001)"_s}));
    EXPECT_EQ(column("MEMBER_NAME"), (QStringList{u"홍길동"_s, u"홍길동"_s}));
    search(u"100 - 일반"_s, {});
    // value(0) yields an empty string for an empty list, so a search without lines fails the check
    // instead of ending the program.
    EXPECT_EQ(column("GUEST_TYPE_NAME").value(0), u"일반"_s);
    EXPECT_EQ(column("UPJANG_INFO").value(0), u"클럽하우스(2001)"_s);
}

// Empty dates leave the period open; an empty result keeps the output buttons on.
TEST_P(JCS090, EmptyDatesOpenThePeriod) {
    EXPECT_FALSE(screen->bbtPreview->isEnabled());
    screen->med_from_sale_date->clear();
    search(u"[전체]"_s, {});
    EXPECT_EQ(column("BILL_NO"), (QStringList{u"C3"_s, u"C3"_s, u"X4"_s, u"C1"_s, u"C1"_s, u"C4"_s, u"C4"_s}));
    EXPECT_TRUE(screen->bbtPreview->isEnabled());

    // The start date is still empty, so the period is everything up to 31 January, before the
    // earliest line, C3 of 15 February.
    screen->med_to_sale_date->setText(u"2026-01-31"_s);
    search(u"[전체]"_s, {});
    EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
    EXPECT_EQ(quantityTotal(), u"0"_s);
    EXPECT_TRUE(screen->bbtExcel->isEnabled());
    EXPECT_TRUE(screen->sbtLast->isEnabled());
}

// The preview follows the conditions as they stand, not the last search; the print button only
// says that printing is being revised.
TEST_P(JCS090, PreviewFollowsTheCurrentConditions) {
    search(u"[전체]"_s, {});
    const QString pdf = dir.filePath(u"jcp090.pdf"_s);
    printDialogsTo(pdf);

    // Changes the class without a new search. The page must then show the class name, which the
    // grid's variant does not have, while the grid keeps its 5 lines.
    screen->cmb_guest_type->setCurrentIndex(screen->cmb_guest_type->findText(u"100 - 일반"_s));
    screen->bbtPreview->click();
    EXPECT_EQ(dialogs, QStringList{u"미리보기"_s});
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString page = compact(pages.first());
    EXPECT_TRUE(hasText(page, u"[ 기간별 COMP 현황 ]"_s));
    EXPECT_TRUE(page.contains(u"C1"_s) && page.contains(u"C4"_s));
    EXPECT_TRUE(page.contains(u"일반"_s));
    EXPECT_FALSE(page.contains(u"C2"_s));
    EXPECT_EQ(printedFooter(pages.first()), baseFooter(u"2026-03-02 10:00:00"_s, 1, 1, u"JCP090"_s));
    EXPECT_EQ(screen->rgr_Grid->rowCount(), 5) << "the grid keeps the last search";

    dialogs.clear();
    screen->bbtPrint->click();
    EXPECT_TRUE(dialogs.isEmpty());
    // The single entry also shows that neither the search nor the preview gave a message.
    EXPECT_EQ(messages.infos(), QStringList{u"수정중입니다"_s});
}

TEST_P(JCS090, ExcelWritesTheGridToAWorkbook) {
    // Leaves one distinct name for the menu, though still in two rows, so C1 becomes a single line
    // and the sheet has just one data row.
    exec(u"DELETE FROM JB010MS WHERE MENU_NAME = '카페라떼'"_s);
    search(u"[전체]"_s, u"0012345678"_s);
    screen->bbtExcel->click();
    ASSERT_EQ(opened.size(), 1);
    const WorkbookReader book(opened.first());
    const SheetValues& sheet = book.sheet(1);
    // Titles in row 1 and the line in row 2; the 8 columns are the five common ones, the two for
    // the member and the quantity.
    EXPECT_EQ(sheet.usedRange(), (CellRange{1, 1, 2, 8}));
    EXPECT_EQ(sheet.texts({1, 1, 2, 8}),
              (QList<QStringList>{{u"판매일자"_s, u"영 업 장"_s, u"POS"_s, u"Bill No."_s, u"메     뉴"_s, u"회원번호"_s,
                                   u"회 원 명"_s, u"수  량"_s},
                                  {u"20260302"_s, u"노르벤(3001)"_s, u"01"_s, u"C1"_s, u"아메리카노(30010001)"_s,
                                   u"0012345678"_s, u"홍길동"_s, u"2"_s}}));
}

// Must name the fixture class above, since GoogleTest runs TEST_P bodies only for an instantiated
// suite.
KAVO_DB_TEST_SUITE(JCS090);

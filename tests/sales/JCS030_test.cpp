#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Cp949.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookReader.h"
#include "sales/JCS030.h"
#include "sales/JCS030_query.h"
#include "tests/framework/print/PrintTestUtil.h"
#include "tests/sales/SalesReportFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace Qt::StringLiterals;

// The form of the report for every combination of the conditions.
TEST(MenuReportVariant, ChosenFromTheConditions) {
    const struct {
        bool daeso, ticket, member;
        const char* withoutPos;
        const char* withPos;
    } table[] = {
        {false, false, false, "A", "1"}, {true, false, false, "B", "2"}, {false, true, false, "C", "3"},
        {false, false, true, "D", "4"},  {true, true, false, "E", "5"},  {true, false, true, "F", "6"},
        {false, true, true, "G", "7"},   {true, true, true, "H", "8"},
    };
    for (const auto& row : table) {
        EXPECT_STREQ(menuReportVariant(false, row.daeso, row.ticket, row.member, false).id, row.withoutPos);
        EXPECT_STREQ(menuReportVariant(true, row.daeso, row.ticket, row.member, false).id, row.withPos);
        // The member/general split applies only when no code is chosen.
        const bool anyCode = row.daeso || row.ticket || row.member;
        EXPECT_STREQ(menuReportVariant(false, row.daeso, row.ticket, row.member, true).id, anyCode ? row.withoutPos : "NP1");
        EXPECT_STREQ(menuReportVariant(true, row.daeso, row.ticket, row.member, true).id, anyCode ? row.withPos : "UP1");
    }
    EXPECT_EQ(menuReportVariant(u"UP1"_s).leadingFields(),
              (QStringList{u"UPJANG_INFO"_s, u"POS_NO"_s, u"MENU_INFO"_s, u"MEMBER_GUBUN"_s}));
    EXPECT_EQ(menuReportVariant(u"H"_s).leadingFields(),
              (QStringList{u"UPJANG_INFO"_s, u"MENU_INFO"_s, u"DAESO_NAME"_s, u"TICKET_NAME"_s, u"MEMBER_GROUP_NAME"_s}));
    EXPECT_THROW(menuReportVariant(u"Z"_s), std::invalid_argument);
}

class JCS030 : public DbTest {
protected:
    void SetUpDb() override {
        for (const QString& sql : visibilitySql()) exec(sql);
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('J0006', ' ', '대소구분'), ('J0006', '1', '대인'), "
             "('J0006', '2', '소인'), ('I0005', ' ', '권종구분'), ('I0005', '01', '주간권'), ('I0005', '02', '오후권'), "
             "('B0001', ' ', '회원구분'), ('B0001', '01', '정회원'), ('B0001', '02', '가족회원')"_s);
        userId = u"E001"_s;
        userName = u"김관리"_s;
        Clock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
        screen.reset(createForm<TfrmJCS030>());
    }
    void TearDown() override {
        screen.reset();
        Clock::setFixed({});
        DbTest::TearDown();
    }

    // Menus of 3001: M1 twice, differing only in item 5 and in name; M2 and M4; M3 has no master
    // row. The lines of 2 March: a member's sale, a COMP line and a sale returned in full (M1), a
    // voided line on POS 02 (M2), a menu without master (M3), a sale and its return in one ticket
    // kind (M4); then lines of an outlet the user may not see and of another day.
    void bookMenuSales() {
        exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
             "MENU_NAME, DAESO_CODE) VALUES ('3001', 'M1', '1', '1', '1', '1', '1', '비빔밥', '1'), "
             "('3001', 'M1', '1', '1', '1', '1', '2', '비빔밥A', '1'), ('3001', 'M2', '1', '1', '1', '1', '1', '냉면', '2'), "
             "('3001', 'M4', '1', '1', '1', '1', '1', '라면', '2'), ('3002', 'M1', '1', '1', '1', '1', '1', '칵테일', '1')"_s);
        exec(salesLinesSql({
            {.qty = 2, .amount = 20000, .accept = "0012345678"},
            {.qty = 1, .amount = 0},
            {.ticket = "02", .member = "02", .qty = 1, .amount = 10000},
            {.ticket = "02", .member = "02", .qty = -1, .amount = -10000},
            {.pos = "02", .saleYn = "N", .menu = "M2", .qty = 3, .amount = 15000, .accept = "2500000001"},
            {.menu = "M3", .qty = 1, .amount = 7000},
            {.menu = "M4", .qty = 1, .amount = 5000},
            {.menu = "M4", .qty = -1, .amount = -5000},
            {.outlet = "3002", .qty = 1, .amount = 99999},
            {.date = "20260301", .qty = 1, .amount = 55555},
        }));
    }

    void choose(const char* pos, int daeso, int ticket, int member, int etc) {
        screen->edt_search_pos_no->setText(QLatin1String(pos));
        screen->cmb_search_daeso_code->setCurrentIndex(daeso);
        screen->cmb_search_ticket_kind->setCurrentIndex(ticket);
        screen->cmb_search_member_gubun->setCurrentIndex(member);
        screen->cmb_search_etc_gubun->setCurrentIndex(etc);
    }
    void search(const char* outlet = "3001") {
        screen->edt_search_upjang_code->setText(QLatin1String(outlet));
        screen->bbtSearch->click();
    }
    // The rows as "field|field|...|quantity|amount" without the outlet, amounts as shown.
    QStringList rows() const {
        QStringList out;
        const DataGrid* grid = screen->rgr_Grid;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 1; c <= screen->menuReportAmountColumn; ++c) cells.append(grid->cellText(r, c).trimmed());
            out.append(cells.join(u'|'));
        }
        return out;
    }
    QString footer(int column) const { return screen->rgr_Grid->footerText(0, column); }

    ScriptedMessages messages;
    std::unique_ptr<TfrmJCS030> screen;
};
KAVO_DB_TEST_SUITE(JCS030);

// Which lines and line groups each form counts, and what its rows tell apart.
TEST_P(JCS030, EachFormCountsItsLinesAndGroups) {
    bookMenuSales();
    const struct {
        const char* pos;
        int daeso, ticket, member, etc;
        const char* variant;
        QStringList rows;
    } cases[] = {
        // Zero lines left out, a group summing to 0 kept, the voided line counted, a menu without
        // master shown by its code; the M1 entries of two names meet the lines once.
        {"", 0, 0, 0, 0, "A", {u"비빔밥A(M1)|2|20,000"_s, u"냉면(M2)|3|15,000"_s, u"(M3)|1|7,000"_s, u"라면(M4)|0|0"_s}},
        {"01", 0, 0, 0, 0, "1", {u"01|비빔밥A(M1)|2|20,000"_s, u"01|(M3)|1|7,000"_s, u"01|라면(M4)|0|0"_s}},
        // Only menus of the class, and only menus that have a master row.
        {"", 1, 0, 0, 0, "B", {u"비빔밥A(M1)|대인|2|20,000"_s}},
        // The group of M4 sums to 0 and drops out; zero lines do not count.
        {"", 0, 1, 0, 0, "C", {u"(M3)|주간권|1|7,000"_s, u"냉면(M2)|주간권|3|15,000"_s, u"비빔밥A(M1)|주간권|2|20,000"_s}},
        // By POS and ticket kind the COMP line's quantity counts.
        {"01", 0, 1, 0, 0, "3", {u"01|(M3)|주간권|1|7,000"_s, u"01|비빔밥A(M1)|주간권|3|20,000"_s}},
        {"", 1, 0, 1, 0, "F", {u"비빔밥A(M1)|대인|정회원|2|20,000"_s}},
        // Members first (a number beginning "00"), then the rest; every line counts, a row per POS.
        {"", 0, 0, 0, 1, "NP1",
         {u"비빔밥A(M1)|회원|2|20,000"_s, u"(M3)|일반|1|7,000"_s, u"라면(M4)|일반|0|0"_s, u"비빔밥A(M1)|일반|1|0"_s,
          u"냉면(M2)|일반|3|15,000"_s}},
        {"01", 0, 0, 0, 1, "UP1",
         {u"01|비빔밥A(M1)|회원|2|20,000"_s, u"01|(M3)|일반|1|7,000"_s, u"01|라면(M4)|일반|0|0"_s, u"01|비빔밥A(M1)|일반|1|0"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        choose(c.pos, c.daeso, c.ticket, c.member, c.etc);
        EXPECT_EQ(screen->ChooseMenuReportVariant(), QLatin1String(c.variant));
        search();
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(screen->rgr_Grid->cellText(0, 0), u"노르벤 레스토랑(3001)"_s);
    }
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'\n').toStdString();

    // A menu code given takes only its lines, in every form; emptied again, every menu counts.
    screen->edt_search_menu_code->setText(u"M2"_s);
    choose("", 0, 0, 0, 0);
    search();
    EXPECT_EQ(rows(), QStringList{u"냉면(M2)|3|15,000"_s});
    choose("02", 0, 1, 0, 0);
    search();
    EXPECT_EQ(rows(), QStringList{u"02|냉면(M2)|주간권|3|15,000"_s});
    choose("", 0, 0, 0, 1);
    search();
    EXPECT_EQ(rows(), QStringList{u"냉면(M2)|일반|3|15,000"_s});
    screen->edt_search_menu_code->clear();
    choose("", 0, 0, 0, 0);
    search();
    EXPECT_EQ(rows().size(), 4);

    // An outlet the user may not see has no rows in any form.
    choose("", 0, 0, 0, 0);
    search("3002");
    EXPECT_EQ(screen->rgr_Grid->rowCount(), 0);
    EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
}

// The dates bound a text comparison as they are typed: 30 February takes in the 28th and
// nothing of March, without a date message.
TEST_P(JCS030, ADateTheCalendarLacksBoundsTheLinesAsTyped) {
    exec(salesLinesSql({{.date = "20260228", .qty = 2, .amount = 6000}, {.date = "20260301", .menu = "M2", .amount = 8000}}));
    screen->med_from_sale_date->setText(u"2026-02-25"_s);
    screen->med_to_sale_date->setText(u"2026-02-30"_s);
    search();
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u" / "_s).toStdString();
    EXPECT_EQ(rows(), QStringList{u"(M1)|2|6,000"_s});
}

TEST_P(JCS030, FootersTotalTheRowsWhateverTheirSize) {
    exec(salesLinesSql({
        {.qty = 1, .amount = 2000000000},
        {.qty = 1, .amount = 2000000000},
        {.qty = 1, .amount = 2000000000},
        {.qty = 1, .amount = 2000000000},
        {.qty = 1, .amount = 2000000000},
        {.menu = "M2", .qty = 3, .amount = 1234000},
        {.menu = "M3", .qty = 2, .amount = 1500000000},
    }));
    search();
    // A row wider than ten digits keeps all of them.
    EXPECT_EQ(rows(), (QStringList{u"(M1)|5|10,000,000,000"_s, u"(M2)|3|1,234,000"_s, u"(M3)|2|1,500,000,000"_s}));
    EXPECT_EQ(footer(0), u"3"_s);
    EXPECT_EQ(footer(2), u"10"_s);
    EXPECT_EQ(footer(3), u"11,501,234,000"_s);
    EXPECT_EQ(screen->menuReportTotals[1], 11501234000LL);
    const qint64 vat = 5 * (2000000000LL / 11) + 1234000 / 11 + 1500000000 / 11;
    EXPECT_EQ(screen->menuReportTotals[3], vat);

    // The eleven parts show in their order on request and hide again with the next search.
    EXPECT_FALSE(screen->rgr_Grid->isColumnVisible(4));
    screen->ckhDetailInfo->click();
    QStringList titles;
    for (int c = 4; c < screen->rgr_Grid->columnCount(); ++c) {
        EXPECT_TRUE(screen->rgr_Grid->isColumnVisible(c));
        titles.append(screen->rgr_Grid->columnTitle(c));
    }
    EXPECT_EQ(titles, (QStringList{u"공 급 가"_s, u"부 가 세"_s, u"봉 사 료"_s, u"특 소 세"_s, u"교 육 세"_s, u"농 특 세"_s,
                                   u"체육기금"_s, u"관광기금"_s, u"협 회 비"_s, u"기 타 세"_s, u"기 타 세"_s}));
    EXPECT_EQ(footer(5), u"1,045,566,722"_s);
    EXPECT_EQ(footer(6), u"0"_s);
    search();
    EXPECT_FALSE(screen->ckhDetailInfo->isChecked());
    EXPECT_FALSE(screen->rgr_Grid->isColumnVisible(4));
}

// Without rows the layout stays with zeros in every footer and the outputs are off; a search
// without an outlet removes the rows, says so and leaves the outputs as they were.
TEST_P(JCS030, EmptyResultAndMissingOutlet) {
    bookMenuSales();
    choose("", 0, 0, 2, 0);  // 가족회원: its only group sums to 0
    search();
    EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
    EXPECT_EQ(screen->rgr_Grid->columnTitle(2), u"회원구분"_s);
    for (int c : {0, 3, 4, 5}) EXPECT_EQ(footer(c), u"0"_s) << c;
    for (QWidget* output : {static_cast<QWidget*>(screen->bbtExcel), static_cast<QWidget*>(screen->bbtPrint),
                            static_cast<QWidget*>(screen->sbtFirst)})
        EXPECT_FALSE(output->isEnabled());

    messages.clear();
    choose("", 0, 0, 0, 0);
    search();
    ASSERT_EQ(screen->rgr_Grid->rowCount(), 4);
    search("");
    EXPECT_EQ(messages.infos(), QStringList{u"영업장을 선택하십시오!"_s});
    EXPECT_EQ(screen->rgr_Grid->rowCount(), 0);
    EXPECT_TRUE(screen->bbtPrint->isEnabled());
}

TEST_P(JCS030, CodeCombosInterlockWithTheMemberSplit) {
    QComboBox* etc = screen->cmb_search_etc_gubun;
    EXPECT_EQ(screen->cmb_search_ticket_kind->itemText(1), u"01 - 주간권"_s);
    EXPECT_EQ(screen->cmb_search_daeso_code->count(), 3);

    screen->cmb_search_daeso_code->setCurrentIndex(1);
    emit screen->cmb_search_daeso_code->activated(1);
    screen->cmb_search_ticket_kind->setCurrentIndex(1);
    emit screen->cmb_search_ticket_kind->activated(1);
    EXPECT_FALSE(etc->isEnabled());
    // Back to no choice frees the split again, though a class is still chosen.
    screen->cmb_search_ticket_kind->setCurrentIndex(0);
    emit screen->cmb_search_ticket_kind->activated(0);
    EXPECT_TRUE(etc->isEnabled());
    EXPECT_EQ(screen->ChooseMenuReportVariant(), u"B"_s);

    etc->setCurrentIndex(1);
    emit etc->activated(1);
    for (QComboBox* code : {screen->cmb_search_daeso_code, screen->cmb_search_ticket_kind, screen->cmb_search_member_gubun}) {
        EXPECT_EQ(code->currentIndex(), 0);
        EXPECT_FALSE(code->isEnabled());
    }
    screen->edt_search_pos_no->setText(u"7"_s);
    EXPECT_EQ(screen->ChooseMenuReportVariant(), u"UP1"_s);
    etc->setCurrentIndex(0);
    emit etc->activated(0);
    EXPECT_TRUE(screen->cmb_search_member_gubun->isEnabled());
    EXPECT_EQ(screen->ChooseMenuReportVariant(), u"1"_s);
}

TEST_P(JCS030, OutletIsLookedUpAndMenusNeedIt) {
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    QLineEdit* menu = screen->edt_search_menu_code;
    menu->setFocus();
    QTest::keyClick(menu, Qt::Key_F1);
    EXPECT_EQ(messages.infos(), QStringList{u"영업장 정보가 있어야 조회가 가능합니다."_s});

    QLineEdit* outlet = screen->edt_search_upjang_code;
    outlet->setFocus();
    QTest::keyClicks(outlet, u"3001"_s);
    QTest::keyClick(outlet, Qt::Key_Return);
    EXPECT_EQ(screen->lbl_search_upjang_name->text(), u"노르벤 레스토랑"_s);
    EXPECT_EQ(QApplication::focusWidget(), screen->edt_search_pos_no);
    outlet->setFocus();
    QTest::keyClick(outlet, Qt::Key_Backspace);
    EXPECT_TRUE(screen->lbl_search_upjang_name->text().isEmpty());
}

// The print runs the conditions as they stand (the variant chosen again) with the totals of the
// last search; the button prints, the F11 key and Shift+F11 preview.
TEST_P(JCS030, PrintsTheCurrentConditionsWithTheSearchsTotals) {
    exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
         "MENU_NAME) VALUES ('3001', 'M01', '1', '1', '1', '1', '1', '아주 긴 이름의 특선 메뉴 세트 하나 둘')"_s);
    for (int i = 1; i <= 20; ++i) {
        const QByteArray menu = QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
        exec(salesLinesSql({{.menu = menu.constData(), .qty = i, .amount = i * 1000}}, i));
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"jcp030.pdf"_s);
    OutputCatcher outputs(pdf);
    screen->lbl_search_upjang_name->setText(u"노르벤 레스토랑"_s);
    search();
    ASSERT_EQ(screen->rgr_Grid->rowCount(), 20);

    screen->findChild<QAction*>(u"popHotkeyPrint"_s)->trigger();
    screen->findChild<QAction*>(u"popHotkeyPreview"_s)->trigger();
    EXPECT_EQ(outputs.previews, 2);
    EXPECT_EQ(outputs.prints, 0);
    screen->bbtPrint->click();
    ASSERT_EQ(outputs.prints, 1);

    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 2);
    const QString first = compact(pages[0]), last = compact(pages[1]);
    EXPECT_TRUE(hasText(first, u"[메뉴별 매출 현황]"_s));
    EXPECT_TRUE(hasText(first, u"[ 조회기간 : 2026-03-02 ~ 2026-03-02 ]"_s));
    EXPECT_TRUE(hasText(first, u"[ 조회조건 : 노르벤 레스토랑]"_s));
    const QString longName = u"아주 긴 이름의 특선 메뉴 세트 하나 둘(M01)"_s;
    ASSERT_GT(Cp949::byteLength(longName), 40);
    EXPECT_TRUE(hasText(first, longName)) << "printed whole";
    EXPECT_EQ(printedFooter(pages[0]), baseFooter(u"2026-03-02 09:00:00"_s, 1, 2, u"JCP030"_s));
    EXPECT_EQ(printedFooter(pages[1]), baseFooter(u"2026-03-02 09:00:00"_s, 2, 2, u"JCP030"_s));
    EXPECT_TRUE(hasText(last, u"(M20)"_s));
    EXPECT_FALSE(first.contains(u"POS"_s)) << "no POS heading in a form without POS";
    // The summary: 210 pieces, 210,000 won.
    EXPECT_TRUE(hasText(last, u"합계 210"_s)) << last.toStdString();
    EXPECT_TRUE(hasText(last, u"210,000"_s));
    // The grid cut the long name at 40 bytes.
    EXPECT_EQ(screen->rgr_Grid->cellText(0, 1), Cp949::leftBytes(longName, 40));

    // Changed conditions: the rows follow them, the summary stays the grid's.
    screen->edt_search_menu_code->setText(u"M20"_s);
    screen->bbtPrint->click();
    ASSERT_EQ(outputs.prints, 2);
    const QStringList again = pdfPageTexts(pdf);
    ASSERT_EQ(again.size(), 1);
    const QString only = compact(again[0]);
    EXPECT_TRUE(hasText(only, u"(M20)"_s));
    EXPECT_FALSE(only.contains(u"(M19)"_s));
    EXPECT_TRUE(hasText(only, u"합계 210"_s)) << only.toStdString();

    // An emptied outlet prints every outlet the user may see (3002 is of another team).
    exec(salesLinesSql({{.outlet = "3002", .menu = "X9", .qty = 1, .amount = 1000}}, 99));
    screen->edt_search_menu_code->clear();
    screen->edt_search_upjang_code->clear();
    screen->bbtPrint->click();
    ASSERT_EQ(outputs.prints, 3);
    const QString every = compact(pdfPageTexts(pdf).join(QString()));
    EXPECT_TRUE(every.contains(u"(M05)"_s));
    EXPECT_FALSE(every.contains(u"(X9)"_s));
}

TEST_P(JCS030, ExcelTakesEveryColumnAndRow) {
    bookMenuSales();
    QTemporaryDir dir;
    OutputCatcher outputs(dir.filePath(u"unused.pdf"_s));
    search();
    screen->bbtExcel->click();
    ASSERT_FALSE(outputs.workbook.isEmpty());
    WorkbookReader book(outputs.workbook);
    const SheetValues& sheet = book.sheet(1);
    EXPECT_EQ(sheet.usedRange(), (CellRange{1, 1, 5, 15}));
    EXPECT_EQ(sheet.texts({1, 1, 1, 5}).value(0),
              (QStringList{u"영 업 장"_s, u"메    뉴"_s, u"수  량"_s, u"판매금액"_s, u"공 급 가"_s}));
    EXPECT_EQ(sheet.text(1, 15), u"기 타 세"_s);
    EXPECT_EQ(sheet.texts({2, 1, 2, 6}).value(0),
              (QStringList{u"노르벤 레스토랑(3001)"_s, u"비빔밥A(M1)"_s, u"2"_s, u"20000"_s, u"18182"_s, u"1818"_s}));
    EXPECT_EQ(sheet.cell(2, 4).type, CellValue::Type::Number);
    QFile::remove(outputs.workbook);
}

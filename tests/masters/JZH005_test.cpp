/*
 * Tests two ski price windows, and the rate functions behind them, against a test database. One
 * fixture fills the shared skiBatchEntry, opens the batch window on it and follows a normal price
 * through the season grid and the result rows into JB010MS. The other gives ZX020MS two calendar
 * days, and its window turns a day into the season and holiday class that select the listed
 * prices. Both put their data in place before ensureCreated, since the tests expect the window to
 * show it on opening. Answers to a question are queued before the click that asks it.
 */
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "framework/workbook/WorkbookReader.h"
#include "masters/JZH005.h"
#include "masters/JZH006.h"
#include "masters/SkiMenus.h"
#include "tests/masters/SkiFixture.h"
#include "tests/support/DatabaseDiff.h"
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

// A season price is the normal price less (100 - rate) per cent of it, in steps of 1/500 won:
// the decimals are kept (45,555 at 85 % is 38,721.75).
TEST(SkiSeasonPrice, KeepsItsDecimalsInStepsOfAFiveHundredthWon) {
    // The rate may pass 100 and then raises the price: 30,000 at 115 gives 34,500. A rate of 0
    // gives 0, and a rate of 100 gives the price back unchanged. 10,001 at 33 must come out as
    // 3,300.33, so rounding to whole won anywhere in the calculation would fail here.
    const struct {
        double price;
        int rate;
        double expected;
    } cases[] = {
        {50000, 80, 40000}, {45555, 85, 38721.75}, {10000, 30, 3000},  {12000, 30, 3600},
        {10001, 33, 3300.33}, {3, 50, 1.5},        {1, 50, 0.5},       {10050, 50, 5025},
        {999999, 100, 999999}, {80000, 0, 0},      {30000, 115, 34500}, {0, 80, 0},
        {999999, 99, 989999.01},
    };
    // Results such as 989,999.01 have no exact binary form, so the comparison allows the few
    // last-place units of EXPECT_DOUBLE_EQ instead of demanding identical bits.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(SkiSeasonPrice(c.price, c.rate), c.expected) << c.price << " at " << c.rate;
}

TEST(SkiSeasonPrice, RatesAreWholeNumbersOfAtMostThreeDigits) {
    // Blanks around the digits are accepted, but an empty text, a sign, a decimal point or a
    // fourth digit gives no value. That keeps a missing rate apart from a rate of 0, which would
    // price the season at nothing.
    const struct {
        const char* text;
        std::optional<int> rate;
    } cases[] = {{"80", 80}, {" 85 ", 85}, {"100", 100}, {"", std::nullopt}, {"8.5", std::nullopt},
                 {"abc", std::nullopt}, {"-5", std::nullopt}, {"1000", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ParseRate(QString::fromUtf8(c.text)), c.rate) << c.text;
}

// Holds one batch window for each test. A test may change the rate table or skiBatchEntry first
// and then calls open() itself, so SetUpDb prepares data but opens nothing.
class JZH005 : public SkiTest {
protected:
    void SetUpDb() override {
        SkiTest::SetUpDb();
        // skiBatchEntry outlives a single test, and some tests change its outlet. Assigning a
        // fresh value first clears whatever the previous test left in it.
        skiBatchEntry = SkiBatchEntry();
        skiBatchEntry.outletCode = u"5001"_s;
        skiBatchEntry.outletName = u"리프트"_s;
        skiBatchEntry.menuCode = u"50000009"_s;
        skiBatchEntry.menuName = u"오후권 대인"_s;
        skiBatchEntry.shortName = u"오후대인"_s;
        skiBatchEntry.menuGubunCode = u"06"_s;
        skiBatchEntry.taxYn = u"Y"_s;
        skiBatchEntry.taxCalcuCode = u"1"_s;
        skiBatchEntry.ticketKind = u"01"_s;
        skiBatchEntry.daesoCode = u"1"_s;
        skiBatchEntry.dispTimeFrom = u"1200"_s;
        skiBatchEntry.dispTimeTo = u"2400"_s;
        skiBatchEntry.dcYn = u"Y"_s;
        skiBatchEntry.dcCalcuCode = u"15"_s;
        skiBatchEntry.ticketType = u"01"_s;
        skiBatchEntry.useYn = u"Y"_s;
    }
    void TearDown() override {
        // The window goes first, while everything the base fixture provides still exists.
        dialog.reset();
        SkiTest::TearDown();
    }
    void open() {
        dialog = std::make_unique<TfrmJZH005>();
        dialog->ensureCreated();
    }
    // A normal price typed and confirmed, as the user leaves the field.
    void typePrice(NumberEdit* edit, double price) {
        edit->setValue(price);
        // Emitting the signal by hand runs the window's pricing, which fills the season grid; the
        // tests read that grid straight after this call.
        emit edit->valueEdited(price);
    }
    // Each row becomes season, weekday price, weekend price, rate and check mark, joined by bars.
    // cellText gives the plain value, so a price appears as 31888.5 without a thousands separator.
    QStringList seasonGrid() const {
        QStringList out;
        for (int r = 0; r < dialog->rgr_Grid->rowCount(); ++r)
            out.append(QStringList{dialog->rgr_Grid->cellText(r, 0), dialog->rgr_Grid->cellText(r, 1),
                                   dialog->rgr_Grid->cellText(r, 2), dialog->rgr_Grid->cellText(r, 3),
                                   dialog->rgr_Grid->cellText(r, 4)}
                           .join(u'|'));
        return out;
    }
    // Each row becomes season, holiday class, class name and price. Class 1 is the weekday, priced
    // from edt_unit_amt1, and class 2 the weekend, priced from edt_unit_amt2.
    QStringList resultGrid() const {
        QStringList out;
        for (int r = 0; r < dialog->rgr_FGrid->rowCount(); ++r)
            out.append(dialog->rgr_FGrid->cellText(r, u"MENU_ITEM1"_s) + u'|' + dialog->rgr_FGrid->cellText(r, u"MENU_ITEM2"_s) +
                       u'|' + dialog->rgr_FGrid->cellText(r, u"MENU_ITEM2_NAME"_s) + u'|' +
                       dialog->rgr_FGrid->cellText(r, u"UNIT_AMT"_s));
        return out;
    }
    std::unique_ptr<TfrmJZH005> dialog;
};

// The head row names 5001 in ITEM1 and ITEM3: the later column's rates are the outlet's.
TEST_P(JZH005, RateColumnIsTheLastHeadColumnNamingTheOutlet) {
    const struct {
        const char* outlet;
        const char* column;
    } cases[] = {{"5001", "ITEM3"}, {"5002", "ITEM2"}, {"5069", ""}, {"", ""}};
    // An outlet that no head column names, and an empty outlet code, both yield an empty column
    // name instead of an error.
    for (const auto& c : cases) EXPECT_EQ(FindOutletRateColumn(QLatin1String(c.outlet)), QLatin1String(c.column)) << c.outlet;
    // The head row is the one whose DETAIL is a single blank. Without it no outlet can be matched
    // to a column, so even 5001 gets an empty name.
    exec(u"DELETE FROM ZX010MS WHERE HEAD = 'Z0014' AND DETAIL = ' '"_s);
    EXPECT_EQ(FindOutletRateColumn(u"5001"_s), QString());
}

TEST_P(JZH005, PricesEverySeasonAndSavesTheChosenOnesInOneTransaction) {
    open();
    EXPECT_EQ(dialog->lbl_menu_code->text(), u"50000009"_s);
    EXPECT_EQ(seasonGrid(), (QStringList{u"1 : 정상|||100%|1"_s, u"2 : 프리|||80%|1"_s, u"3 : 엔드|||70%|1"_s}));

    typePrice(dialog->edt_unit_amt1, 45555);
    typePrice(dialog->edt_unit_amt2, 50000);
    // Both prices are worked out from the same rate: season 3 at 70 % turns 45,555 into 31,888.5
    // and 50,000 into 35,000.
    EXPECT_EQ(seasonGrid(), (QStringList{u"1 : 정상|45555|50000|100%|1"_s, u"2 : 프리|36444|40000|80%|1"_s,
                                         u"3 : 엔드|31888.5|35000|70%|1"_s}));  // decimals kept
    dialog->rgr_Grid->toggleCheck(1, 4);  // season 2 left out
    dialog->bbtCreate->click();
    // Two checked seasons times two classes make four rows, ordered by season and then class. The
    // footer counts the same four.
    EXPECT_EQ(resultGrid(), (QStringList{u"1|1|주중|45555"_s, u"1|2|주말|50000"_s, u"3|1|주중|31888.5"_s, u"3|2|주말|35000"_s}));
    EXPECT_EQ(dialog->rgr_FGrid->footerText(0, 0), u"4"_s);

    messages.answer({true});
    dialog->bbtStart->click();
    EXPECT_EQ(messages.infos(), QStringList{u"자료를 정상적으로 저장했습니다."_s});
    EXPECT_EQ(prices(u"5001"_s, u"50000009"_s), (QStringList{u"1|1|45555|오후권 대인"_s, u"1|2|50000|오후권 대인"_s,
                                                             u"3|1|31888.5|오후권 대인"_s, u"3|2|35000|오후권 대인"_s}));
    // DISTINCT folds the four saved rows into one, so a single result row proves that they all
    // carry the same ticket fields from skiBatchEntry and the same employee number.
    EXPECT_EQ(rows(u"SELECT DISTINCT TICKET_KIND, DAESO_CODE, DISP_TIME_FROM, TICKET_TYPE, U_EMP_NO FROM JB010MS "
                   "WHERE MENU_CODE = '50000009'"_s),
              QStringList{u"01|1|1200|01|E001"_s});
    EXPECT_EQ(dialog->rgr_FGrid->rowCount(), 4) << "the rows stay for another 적용";
    EXPECT_EQ(dialog->prbSave->value(), 0);
    EXPECT_TRUE(dialog->bbtClose->isEnabled());
}

// 적용 before 생성 asks, saves nothing and reports success, as the other batch saves do.
TEST_P(JZH005, StartWithoutRowsSavesNothingAndReportsSuccess) {
    open();
    // The snapshot is taken after opening, so the comparison covers just the click on bbtStart; an
    // empty report means that no row changed.
    const DatabaseSnapshot before(db());
    messages.answer({true});
    dialog->bbtStart->click();
    EXPECT_EQ(messages.questions().size(), 1);
    EXPECT_EQ(messages.infos(), QStringList{u"자료를 정상적으로 저장했습니다."_s});
    EXPECT_TRUE(messages.errors().isEmpty());
    EXPECT_EQ(before.changes().report(), QString());
    EXPECT_EQ(dialog->prbSave->value(), 0);
    EXPECT_TRUE(dialog->bbtStart->isEnabled());
}

// 45,555 at a rate of 85 is priced, shown and stored as 38,721.75.
TEST_P(JZH005, SeasonPriceKeepsItsDecimalsThroughTheSave) {
    // 5001 takes its rates from ITEM3, so this changes season 2 for that outlet. It has to happen
    // before open(), which loads the rates into the grid.
    exec(u"UPDATE ZX010MS SET ITEM3 = '85' WHERE HEAD = 'Z0014' AND DETAIL = '2'"_s);
    open();
    typePrice(dialog->edt_unit_amt1, 45555);
    typePrice(dialog->edt_unit_amt2, 50000);
    // The stored cell value and its display are checked separately: 38721.75 is what goes on to
    // the save, 38,721.75 is the formatted text. A whole price is shown without decimals, as
    // 42,500.
    EXPECT_EQ(dialog->rgr_Grid->cellText(1, 1), u"38721.75"_s);
    EXPECT_EQ(dialog->rgr_Grid->shownText(1, 1), u"38,721.75"_s);
    EXPECT_EQ(dialog->rgr_Grid->shownText(1, 2), u"42,500"_s);
    dialog->bbtCreate->click();
    const int weekday = 2;  // season 1 weekday and weekend, then season 2
    EXPECT_EQ(dialog->rgr_FGrid->cellText(weekday, u"MENU_ITEM1"_s), u"2"_s);
    EXPECT_EQ(dialog->rgr_FGrid->shownText(weekday, dialog->rgr_FGrid->columnIndex(u"UNIT_AMT"_s)), u"38,721.75"_s);
    messages.answer({true});
    dialog->bbtStart->click();
    EXPECT_EQ(messages.infos(), QStringList{u"자료를 정상적으로 저장했습니다."_s});
    EXPECT_EQ(prices(u"5001"_s, u"50000009"_s).value(2), u"2|1|38721.75|오후권 대인"_s);
    // The save also writes the price to JB010MH, and the decimals have to survive there too.
    EXPECT_EQ(rows(u"SELECT UNIT_AMT FROM JB010MH WHERE MENU_CODE = '50000009' AND MENU_ITEM1 = '2' AND MENU_ITEM2 = '1'"_s),
              QStringList{u"38721.75"_s});
}

// A class without a normal price gets no rows; a season without a rate stops the pricing.
TEST_P(JZH005, ClassesWithoutPriceAndSeasonsWithoutRate) {
    open();
    messages.answer({});
    // Both normal prices are still 0 here, so there is nothing to build rows from and the window
    // says so.
    dialog->bbtCreate->click();
    EXPECT_EQ(messages.infos().value(0),
              u"주중/주말 적용 요금이 \"0\" 원이거나 \"0\" 보다 적은 금액입니다.\r적용 요금을 생성 할 수 없습니다."_s);

    typePrice(dialog->edt_unit_amt1, 20000);
    dialog->bbtCreate->click();
    // The weekend price is still 0, so each season yields its weekday row alone: 20,000 at 80 % is
    // 16,000 and at 70 % is 14,000.
    EXPECT_EQ(resultGrid(), (QStringList{u"1|1|주중|20000"_s, u"2|1|주중|16000"_s, u"3|1|주중|14000"_s}));

    skiBatchEntry.outletCode = u"5002"_s;  // season 3 has no rate for 5002
    // bbtCancel makes the window load its rates again from skiBatchEntry, which is how the new
    // outlet takes effect without reopening.
    dialog->bbtCancel->click();
    messages.clear();
    typePrice(dialog->edt_unit_amt1, 20000);
    EXPECT_EQ(messages.infos(), QStringList{u"할인 적용 업장으로 등록은 되어 있으나 할인율이 등록되어 있지 않습니다.\r"
                                            "전산실에 문의 하십시오."_s});
    // Pricing runs down the seasons in order. Season 2 was done at 90 %, giving 18,000, before
    // season 3 stopped the run.
    EXPECT_EQ(dialog->rgr_Grid->cellText(1, 1), u"18000"_s) << "rows before the missing rate keep their price";

    skiBatchEntry.outletCode = u"5069"_s;
    // The log is cleared before bbtCancel this time, because the reload itself reports the outlet
    // without rates.
    messages.clear();
    dialog->bbtCancel->click();
    EXPECT_EQ(messages.infos(), QStringList{u"현재 지원되는 할인율이 없습니다. 확인하십시오!"_s});
    EXPECT_EQ(dialog->rgr_Grid->rowCount(), 0);
}

// A season's rate that is no whole number stops the pricing with a message naming the season
// and the rate as stored.
TEST_P(JZH005, ARateThatIsNoWholeNumberNamesItsSeason) {
    exec(u"UPDATE ZX010MS SET ITEM3 = '8.5' WHERE HEAD = 'Z0014' AND DETAIL = '2'"_s);
    open();
    // The bad rate does not prevent opening; it is reported once a price is typed. Season 1 is
    // priced by then and keeps its 20,000.
    typePrice(dialog->edt_unit_amt1, 20000);
    EXPECT_EQ(messages.errors(), QStringList{u"시즌 2 의 할인율 \"8.5\" 은(는) 정수가 아닙니다."_s});
    EXPECT_EQ(dialog->rgr_Grid->cellText(0, 1), u"20000"_s);
    EXPECT_EQ(dialog->rgr_Grid->cellText(1, 1), QString()) << "the season of the bad rate gets no price";
}

// One refused row stores none of the batch; the window can be used again.
TEST_P(JZH005, ARefusedRowRollsTheWholeBatchBack) {
    // The six-character season code is longer than the five bytes the menu item field takes, so
    // its rows are refused at the save while the other seasons' rows are valid.
    exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM3) VALUES ('Z0014', '123456', '이벤트', '90')"_s);
    open();
    typePrice(dialog->edt_unit_amt1, 10000);
    typePrice(dialog->edt_unit_amt2, 12000);
    dialog->bbtCreate->click();
    // Four seasons times two classes. The count proves that the refused season reached the batch;
    // otherwise the save would succeed and the rollback would go untested.
    ASSERT_EQ(dialog->rgr_FGrid->rowCount(), 8);
    messages.answer({true});
    dialog->bbtStart->click();
    ASSERT_EQ(messages.errors().size(), 2) << "the save's box, then the error travelling on";
    EXPECT_TRUE(messages.errors()[0].startsWith(u"자료를 저장하지 못했습니다.\r\r에러내용:\r[메뉴구분1] 는 5 바이트를"_s))
        << messages.errors()[0].toStdString();
    // The valid rows must be gone as well, and no transaction may stay open, or the next save
    // would start inside it.
    EXPECT_TRUE(prices(u"5001"_s, u"50000009"_s).isEmpty());
    EXPECT_FALSE(db().inTransaction());
    // The controls have different classes, so the casts give the braced list the one element type
    // that the loop needs.
    for (QWidget* control : {static_cast<QWidget*>(dialog->bbtStart), static_cast<QWidget*>(dialog->bbtClose),
                             static_cast<QWidget*>(dialog->edt_unit_amt1)})
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
}

KAVO_DB_TEST_SUITE(JZH005);

// The day-season window: the day's season from the calendar, the prices of that season and the
// day's holiday class.
class JZH006 : public SkiTest {
protected:
    void SetUpDb() override {
        SkiTest::SetUpDb();
        // The two days differ in both season and class: the 20th is season 1, class 2 and the 21st
        // is season 2, class 1. Taking either value from the wrong day would therefore list a
        // different price.
        exec(u"INSERT INTO ZX020MS (CALN_DATE, YOIL_CODE, SKI_MENU_ITEM1, SKI_MENU_ITEM2) VALUES "
             "('20261220', '1', '1', '2'), ('20261221', '2', '2', '1')"_s);
        window = std::make_unique<TfrmJZH006>();
        window->ensureCreated();
    }
    void TearDown() override {
        // The hook set by the export test refers to a local variable of that test, so it must be
        // removed before anything could call it again.
        WorkbookExport::setOpenHook({});
        window.reset();
        SkiTest::TearDown();
    }
    // Each row becomes outlet, menu, season, holiday class and price, read by column name so that
    // the order of the columns on screen does not matter.
    QStringList listed() const {
        QStringList out;
        for (int r = 0; r < window->rgrGrid->rowCount(); ++r)
            out.append(QStringList{window->rgrGrid->cellText(r, u"UPJANG_CODE"_s), window->rgrGrid->cellText(r, u"MENU_CODE"_s),
                                   window->rgrGrid->cellText(r, u"MENU_ITEM1"_s), window->rgrGrid->cellText(r, u"MENU_ITEM2"_s),
                                   window->rgrGrid->cellText(r, u"UNIT_AMT"_s)}
                           .join(u'|'));
        return out;
    }
    std::unique_ptr<TfrmJZH006> window;
};

TEST_P(JZH006, ListsThePricesOfTheDaysSeasonAndHolidayClass) {
    EXPECT_EQ(window->med_sale_date->maskedText(), u"2026-12-20"_s);
    EXPECT_EQ(window->edt_season_code->text(), u"1"_s);
    EXPECT_EQ(window->edt_season_gubun->text(), u"정상"_s);
    window->bbtSearch->click();
    EXPECT_EQ(listed(), QStringList{u"5001|50000001|1|2|80000"_s});  // withdrawn menus and closed outlets left out
    EXPECT_TRUE(window->bbtExcel->isEnabled());

    // A date typed but not confirmed is taken by the search: season and class of one day.
    window->med_sale_date->setText(u"2026-12-21"_s);
    window->bbtSearch->click();
    EXPECT_EQ(window->edt_season_code->text(), u"2"_s);
    EXPECT_EQ(listed(), QStringList{u"5001|50000001|2|1|58000"_s});

    // A day without a calendar row leaves the date, the season and its name empty: the search
    // then needs an outlet or a menu, and takes every season and class.
    window->med_sale_date->setText(u"2026-12-25"_s);
    window->bbtSearch->click();
    EXPECT_TRUE(window->med_sale_date->isBlank());
    EXPECT_TRUE(window->edt_season_code->text().isEmpty());
    EXPECT_TRUE(window->edt_season_gubun->text().isEmpty());
    EXPECT_EQ(messages.infos(), QStringList{u"검색 조건을 입력하십시오."_s});
    window->edt_search_upjang_code->setText(u"5001"_s);
    window->bbtSearch->click();
    // With neither season nor class to narrow it, the search lists all four price rows of outlet
    // 5001.
    EXPECT_EQ(listed().size(), 4);

    window->med_sale_date->setText(u"2026-02-30"_s);
    messages.clear();
    window->bbtSearch->click();
    EXPECT_EQ(messages.infos(), QStringList{u"[2026-02-30] 은유효하지 않은 날짜타입입니다."_s});
    // The impossible date is refused and day() still returns the 25th, the last real date entered,
    // although that day had no calendar row and its field was blanked.
    EXPECT_EQ(window->day(), u"20261225"_s);
}

TEST_P(JZH006, ExportsTheShownColumns) {
    window->bbtSearch->click();
    QString written;
    // The hook receives the path of the finished workbook in place of opening it, and returning
    // true reports the opening as done.
    WorkbookExport::setOpenHook([&](const QString& path) {
        written = path;
        return true;
    });
    window->bbtExcel->click();
    ASSERT_FALSE(written.isEmpty());
    const WorkbookReader book(written);
    const SheetValues& sheet = book.sheet(1);
    // The used range is the heading row and one price row. Season and holiday class are exported
    // as names, 정상 and 주말, not as the codes 1 and 2.
    EXPECT_EQ(sheet.texts(sheet.usedRange()),
              (QList<QStringList>{{u"영업장코드"_s, u"영업장 명"_s, u"메뉴코드"_s, u"메뉴   명"_s, u"권종"_s, u"대/소 구분"_s,
                                   u"판매단가"_s, u"시즌구분"_s, u"휴일구분"_s, u"사용여부"_s},
                                  {u"5001"_s, u"리프트"_s, u"50000001"_s, u"주간권 대인"_s, u"주간권"_s, u"대인"_s,
                                   u"80000"_s, u"정상"_s, u"주말"_s, u"Y"_s}}));
    QFile::remove(written);
}

KAVO_DB_TEST_SUITE(JZH006);

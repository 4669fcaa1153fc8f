/*
 * Drives two sales screens through their own fields and buttons: one lists an outlet's sales per
 * day, split into members and others, the other spreads a month's sales per menu over day columns.
 * The database tests book sale lines, create a screen, search, and compare the grid's cells as
 * shown text. Screens live in the fixture's two pointers and are released at teardown. Expected
 * periods follow from the fixed clock, so a test that moves the date does so before it shows a
 * screen again.
 */
#include "analysis/JCS600.h"
#include "analysis/JCS610.h"
#include "framework/Cp949.h"
#include "framework/grid/MaskEdit.h"
#include "tests/analysis/SalesAnalysisFixture.h"
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtEndian>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The cells of a worksheet file as "row,column=text" (numbers as "row,column=#value").
QStringList worksheetCells(const QString& path) {
    QFile file(path);
    // A file that can't be opened gives one telling entry, so callers may take first() without
    // meeting an empty list.
    if (!file.open(QIODevice::ReadOnly)) return {u"missing"_s};
    const QByteArray bytes = file.readAll();
    const auto word = [&bytes](qsizetype at) { return int(qFromLittleEndian<quint16>(bytes.constData() + at)); };
    QStringList cells;
    // Each record is a four-byte header, type and body length as little-endian words, followed by
    // the body. The loop ends when no full header is left.
    for (qsizetype pos = 0; pos + 4 <= bytes.size();) {
        const int type = word(pos);
        const int length = word(pos + 2);
        const qsizetype body = pos + 4;
        // Both kinds start with row and column. Text has its byte count at offset 6 and its bytes
        // from 8, a Hangul syllable taking two. A number is a double at offset 6, printed with six
        // significant digits: 1234 stays "1234", but 1000000 would read "1e+06".
        if (type == 0x0204)
            cells.append(u"%1,%2="_s.arg(word(body)).arg(word(body + 2)) + Cp949::decode(bytes.mid(body + 8, word(body + 6))));
        else if (type == 0x0203)
            cells.append(u"%1,%2=#"_s.arg(word(body)).arg(word(body + 2)) +
                         QString::number(qFromLittleEndian<double>(bytes.constData() + body + 6)));
        // Moves on by the stated length whatever the type, so records that aren't read here are
        // stepped over.
        pos = body + length;
    }
    return cells;
}

}  // namespace

class OutletTallies : public SalesAnalysisTest {
protected:
    // The fixture object outlives its teardown, so the screens are released here instead of
    // waiting for the member destructors.
    void TearDownAnalysis() override {
        days.reset();
        tally.reset();
    }
    // A search from search mode: the conditions are usable again after the cancel.
    void search(::OutletTally* screen, const QString& outlet = u"3001"_s) {
        // The outlet is typed after the cancel, so the cancel can't affect it. Tests set the other
        // conditions before calling this and rely on the cancel to leave them alone.
        screen->bbtCancel->click();
        screen->edt_search_upjang_code->setText(outlet);
        screen->bbtSearch->click();
    }
    // Relies on the counter being the last column: with ten columns, fields 0 to 8 are kept.
    static QStringList rowsWithoutCounter(const DataGrid* grid) {
        QStringList rows;
        for (const QString& row : rowsOf(grid)) rows.append(row.section(u'|', 0, grid->columnCount() - 2));
        return rows;
    }

    std::unique_ptr<TfrmJCS600> days;
    std::unique_ptr<TfrmJCS610> tally;
};

// Member lines are those of a "00" member number; a voided line counts; the day class chosen keeps
// the days whose class has that name (two classes may share it), and a day without a calendar
// row only without a class.
TEST_P(OutletTallies, DailySalesOfMembersAndOthers) {
    const auto line = [this](const char* date, const char* member, int qty, qint64 net, const char* saleYn = "Y") {
        saleLine({{u"UPJANG_CODE"_s, u"3001"_s}, {u"SALE_DATE"_s, QLatin1String(date)}, {u"ACCEPT_MEMBER_NO"_s, QLatin1String(member)},
                  {u"SALE_QTY"_s, qty}, {u"NET_AMT"_s, net}, {u"SALE_YN"_s, QLatin1String(saleYn)}});
    };
    // 1 March adds up to 2 and 2,000 for members, and 1 + 1 + 1 = 3 and 1,000 + 500 + 300 = 1,800
    // for others; an empty member number counts as other.
    line("20260301", "0012345678", 2, 2000);
    line("20260301", "6100000001", 1, 1000);
    line("20260301", "", 1, 500);
    line("20260301", "6100000002", 1, 300, "N");
    line("20260302", "0012345678", 1, 1000);
    line("20260303", "5012345678", 3, 3000);
    line("20260304", "", 1, 100);
    line("20260305", "", 1, 50);
    exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('Z0010', '3', '주말')"_s);  // a holiday
    exec(u"INSERT INTO ZX020MS (CALN_DATE, YOIL_CODE, SKI_MENU_ITEM2) VALUES ('20260304', '4', '3')"_s);
    // A line of another outlet on a day that 3001 also has; 2 March must still show 1 and 1,000.
    saleLine({{u"UPJANG_CODE"_s, u"3002"_s}, {u"SALE_DATE"_s, u"20260302"_s}});
    days.reset(createForm<TfrmJCS600>());
    EXPECT_EQ(days->cmb_hyuil->currentIndex(), -1);
    days->med_from_sale_date->setText(u"2026-03-01"_s);
    days->med_to_sale_date->setText(u"2026-03-05"_s);

    // Member cells stay blank on a day without member lines (3 March), while the cells for others
    // show 0 on a day with members only (2 March).
    const QStringList all{u"20260301|주말|일요일|2|2,000|3|1,800|5|3,800"_s, u"20260302|주중|월요일|1|1,000|0|0|1|1,000"_s,
                          u"20260303|주중|화요일|||3|3,000|3|3,000"_s, u"20260304|주말||||1|100|1|100"_s,
                          u"20260305|||||1|50|1|50"_s};
    const struct {
        int dayClass;
        QStringList rows;
    } cases[] = {{0, all}, {1, {all[0], all[3]}}, {2, {all[1], all[2]}}};
    for (const auto& c : cases) {
        days->cmb_hyuil->setCurrentIndex(c.dayClass);
        search(days.get());
        EXPECT_EQ(rowsWithoutCounter(days->rgrGrid), c.rows) << c.dayClass;
    }
    // Checked before the next search, whose error would fill the log.
    EXPECT_TRUE(messages.log().isEmpty());

    search(days.get(), u"300"_s);
    EXPECT_EQ(messages.errors(), QStringList{u"영업장이 선택되지 않았습니다. 확인하시기 바랍니다."_s});
    EXPECT_TRUE(days->rgrGrid->isEmpty());
    EXPECT_TRUE(days->edt_search_upjang_code->isEnabled()) << "nothing was searched";
    search(days.get(), u"2001"_s);
    EXPECT_TRUE(days->rgrGrid->isEmpty()) << "an outlet without lines";
}

// A plain TEST without the fixture, so it sets the clock and clears it again itself.
TEST(OutletTallyMonths, PreviousAndNextMonth) {
    Clock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    // Text that is no month counts from today's 2026-03: empty plus one gives 202604, and month 13
    // minus one gives 202602.
    const struct {
        const char* text;
        int delta;
        const char* month;
    } cases[] = {{"2026-01", -1, "202512"}, {"2025-12", 1, "202601"}, {"2026-05", -1, "202604"},
                 {"2026-05", 1, "202606"},  {"", 1, "202604"},        {"2026-13", -1, "202602"}};
    for (const auto& c : cases)
        EXPECT_EQ(TfrmJCS610::StepMonth(QLatin1String(c.text), c.delta), QLatin1String(c.month)) << c.text << c.delta;
    EXPECT_EQ(TfrmJCS610::MonthOf(u"2026-  "_s), QString());
    Clock::setFixed({});
}

// Days 29 to 31 stay empty in February; menus of one name add up; the weekday and weekend totals
// leave out days of another class; the measure follows the radio buttons at each search.
TEST_P(OutletTallies, MonthTallyPerMenuAndDay) {
    // The 1st and 15th go to the weekend total and the 16th to the weekday total. The 28th has
    // class 9 and reaches only the grand total.
    exec(u"INSERT INTO ZX020MS (CALN_DATE, YOIL_CODE, SKI_MENU_ITEM2) VALUES ('20260201', '1', '2'), ('20260215', '1', '2'), "
         "('20260216', '2', '1'), ('20260228', '7', '9')"_s);
    for (auto [code, name] : {std::pair{"M1", "김밥"}, {"M2", "라면"}, {"M3", "라면"}})
        menu(QLatin1String(code), QString::fromUtf8(name), {{u"UPJANG_CODE"_s, u"3001"_s}});
    // The net amount is divided first, in whole numbers: 6000 / 11 = 545, times 10 = 5450, the
    // figure expected further down.
    const auto line = [this](const char* date, const char* menu, int qty, qint64 amount) {
        saleLine({{u"UPJANG_CODE"_s, u"3001"_s}, {u"SALE_DATE"_s, QLatin1String(date)}, {u"MENU_CODE"_s, QLatin1String(menu)},
                  {u"SALE_QTY"_s, qty}, {u"SALE_AMT"_s, amount}, {u"NET_AMT"_s, amount / 11 * 10}});
    };
    line("20260201", "M1", 2, 6000);
    line("20260215", "M2", 1, 4400);
    line("20260216", "M2", 1, 4400);
    line("20260228", "M3", 3, 13200);
    // M9 is not among the menus added above; its line must still appear, in a row with a blank
    // name.
    line("20260228", "M9", 1, 550);
    // Falls outside February and must not raise the M1 row, which stays at 2.
    line("20260301", "M1", 5, 15000);
    tally.reset(createForm<TfrmJCS610>());
    tally->show();
    EXPECT_EQ(tally->medMonth->text(), u"2026-03"_s);
    EXPECT_TRUE(tally->RadioButton1->isChecked());
    tally->btnMinusClick(tally->btnMinus);
    EXPECT_EQ(tally->medMonth->text(), u"2026-02"_s);

    // Finds cells by field name, so the expected text doesn't depend on column positions.
    const auto cells = [this](int row, std::initializer_list<const char*> fields) {
        QStringList out;
        for (const char* field : fields) out.append(tally->rgrGrid->shownText(row, tally->rgrGrid->columnIndex(QLatin1String(field))));
        return out.join(u'|');
    };
    const std::initializer_list<const char*> shown{"MENU_NAME", "D01", "D15", "D16", "D28", "D29", "D31",
                                                   "WEEKDAY_SUM", "WEEKEND_SUM", "TOTAL_SUM"};
    search(tally.get());
    ASSERT_EQ(tally->rgrGrid->rowCount(), 3);
    EXPECT_EQ(cells(0, shown), u"||||1|||||1"_s);
    EXPECT_EQ(cells(1, shown), u"김밥|2|||||||2|2"_s);
    // M2 gives 1 on the 15th and 1 on the 16th, M3 gives 3 on the 28th: 5 in all, of which 1 is
    // weekday and 1 weekend.
    EXPECT_EQ(cells(2, shown), u"라면||1|1|3|||1|1|5"_s);
    EXPECT_EQ(tally->rgrGrid->columnTitle(31), u"31일"_s);

    tally->RadioButton2->setChecked(true);
    search(tally.get());
    EXPECT_EQ(cells(2, shown), u"라면||4,400|4,400|13,200|||4,400|4,400|22,000"_s);
    tally->RadioButton3->setChecked(true);
    search(tally.get());
    EXPECT_EQ(cells(1, {"MENU_NAME", "D01", "TOTAL_SUM"}), u"김밥|5,450|5,450"_s);

    // Unlike StepMonth, a search doesn't fall back on today's month when the field is empty; it
    // reports an error.
    tally->medMonth->clear();
    search(tally.get());
    EXPECT_EQ(messages.errors(), QStringList{u"조회 년월을 확인하십시오."_s});
}

// Each time a screen is shown (its tab brought forward again), its period is set afresh from
// today: the thirty days up to today, this month; what the clerk typed before is gone.
TEST_P(OutletTallies, PeriodIsSetEachTimeTheScreenIsShown) {
    days.reset(createForm<TfrmJCS600>());
    tally.reset(createForm<TfrmJCS610>());
    days->show();
    tally->show();
    // 2 March less 30 days is 31 January, as February 2026 has 28 days. Both ends belong to the
    // period.
    EXPECT_EQ(days->med_from_sale_date->text(), u"2026-01-31"_s);
    EXPECT_EQ(days->med_to_sale_date->text(), u"2026-03-02"_s);
    EXPECT_EQ(tally->medMonth->text(), u"2026-03"_s);
    days->med_from_sale_date->setText(u"2025-01-01"_s);
    days->med_to_sale_date->setText(u"2025-01-31"_s);
    tally->medMonth->setText(u"2025-01"_s);
    tally->RadioButton2->setChecked(true);
    // The screens must be hidden first, because show() on a visible widget does nothing and the
    // period would not be set again.
    days->hide();
    tally->hide();
    Clock::setFixed(QDateTime(QDate(2026, 4, 1), QTime(9, 0)));
    days->show();
    tally->show();
    EXPECT_EQ(days->med_from_sale_date->text(), u"2026-03-02"_s);
    EXPECT_EQ(days->med_to_sale_date->text(), u"2026-04-01"_s);
    EXPECT_EQ(tally->medMonth->text(), u"2026-04"_s);
    EXPECT_TRUE(tally->RadioButton2->isChecked());  // the measure is the clerk's
}

// The grid's columns (not its row counter) with the caption on top, numbers as numbers; the
// file opens only when the user asks for it.
TEST_P(OutletTallies, ExcelWritesAWorksheetFile) {
    saleLine({{u"UPJANG_CODE"_s, u"3001"_s}, {u"SALE_DATE"_s, u"20260302"_s}, {u"SALE_QTY"_s, 2}, {u"NET_AMT"_s, qint64(1234)}});
    days.reset(createForm<TfrmJCS600>());
    days->show();  // the thirty days up to today
    search(days.get());
    const QString file = dir.filePath(u"days"_s);
    QStringList defaults;
    // Stands in for the file dialog and returns a path without an extension; the test then finds
    // the file under that path plus ".xls".
    Modal::setFileHook([&](const QString&, const QString& defaultName) {
        defaults.append(defaultName);
        return file;
    });
    // One answer for each click on the Excel button: no the first time, yes the second.
    messages.answer({false, true});
    days->bbtExcel->click();
    EXPECT_EQ(defaults, QStringList{u"JCS600"_s});
    EXPECT_EQ(messages.questions(), QStringList{u"저장한 Excel 파일을 불러올까요?"_s});
    EXPECT_TRUE(opened.isEmpty());
    const QStringList cells = worksheetCells(file + u".xls"_s);
    EXPECT_EQ(cells.first(), u"0,0=영업장 일자별 매출조회"_s);
    // The caption is in row 0, the column titles in row 2, and the data starts at row 3.
    EXPECT_TRUE(cells.contains(u"2,8=합계 NET"_s));
    EXPECT_FALSE(cells.contains(u"2,9=RowID"_s));
    // Compares everything from the first data cell to the end, so an extra row or column would
    // fail. Without member lines the member cells are written as 0.
    EXPECT_EQ(cells.mid(cells.indexOf(u"3,0=20260302"_s)),
              (QStringList{u"3,0=20260302"_s, u"3,1=주중"_s, u"3,2=월요일"_s, u"3,3=#0"_s, u"3,4=#0"_s, u"3,5=#2"_s,
                           u"3,6=#1234"_s, u"3,7=#2"_s, u"3,8=#1234"_s}));
    days->bbtExcel->click();
    // A single entry shows that only the second click, answered yes, opened the file.
    EXPECT_EQ(opened, QStringList{file + u".xls"_s});
}

KAVO_DB_TEST_SUITE(OutletTallies);

#include "analysis/JHI020.h"
#include "analysis/JHI020_figures.h"
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "framework/workbook/WorkbookReader.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Screen = TfrmJHI020;
constexpr int kJuly = 0, kAugust = 1, kOctober = 3, kNovember = 4, kJanuary = 6, kFebruary = 7, kPeriod = Screen::kPeriodGroup;

const QString kNotFound = u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s;

}  // namespace

// ============================================================== figures

TEST(TargetFigures, SalesAchievementRoundsTheDoublePercentageHalfToEven) {
    const struct {
        double target, actual;
        const char16_t* text;
    } cases[] = {
        {1000000, 1120000, u"12% 초과 달성"},
        {1000000, 850000, u"15% 목표 미달"},
        {1000000, 1004000, u"100% 목표 달성"},
        {1000000, -200000, u"120% 목표 미달"},  // a month of returns
        {8, 9, u"12% 초과 달성"},                // 112.5 goes to 112
        {8, 7, u"12% 목표 미달"},                // 87.5 goes to 88
        {1000000, 995000, u"100% 목표 달성"},    // 99.5 goes to 100
        {1000, 1005, u"100% 목표 달성"},         // 100.49999999999999
        {200, 203, u"1% 초과 달성"},             // 101.49999999999999
        {1000, 12346, u"1135% 초과 달성"},       // no separators
        {0, 500, u"-"},
        {500, 0, u"-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TargetFigures::salesAchievement(c.target, c.actual), QString::fromUtf16(c.text)) << c.target << " / " << c.actual;
}

TEST(TargetFigures, CountDifferenceNeedsBothCounts) {
    const struct {
        qint64 target, actual;
        const char* text;
    } cases[] = {{50, 47, "-3"}, {50, 50, "0"}, {10, 1234, "1224"}, {0, 5, "-"}, {5, 0, "-"}};
    for (const auto& c : cases) EXPECT_EQ(TargetFigures::countDifference(c.target, c.actual), QLatin1String(c.text)) << c.target;
}

TEST(TargetFigures, MonthKeysRunFromJulyOfTheYearBeforeToJune) {
    QStringList keys;
    for (int m = 0; m < TargetFigures::kMonths; ++m) keys.append(TargetFigures::monthKey(2011, m));
    EXPECT_EQ(keys, (QStringList{u"20100701"_s, u"20100801"_s, u"20100901"_s, u"20101001"_s, u"20101101"_s, u"20101201"_s,
                                 u"20110101"_s, u"20110201"_s, u"20110301"_s, u"20110401"_s, u"20110501"_s, u"20110601"_s}));
    EXPECT_EQ(TargetFigures::monthOf(2011, u"201012"_s), 5);
    EXPECT_EQ(TargetFigures::monthOf(2011, u"20110615"_s), 11);
    EXPECT_EQ(TargetFigures::monthOf(2011, u"201107"_s), -1);
    EXPECT_EQ(TargetFigures::monthOf(2011, u"201006"_s), -1);
}

// ============================================================== the screen without data

// The fiscal year a new screen selects, its title line and the month groups of each view.
TEST(TargetScreen, DefaultYearTitleAndMonthGroupsOfTheViews) {
    const struct {
        QDate today;
        const char* year;
    } days[] = {{QDate(2011, 6, 30), "2011"}, {QDate(2011, 7, 1), "2012"}, {QDate(2026, 12, 12), "2027"}};
    for (const auto& d : days) {
        Clock::setFixed(QDateTime(d.today, QTime(9, 0)));
        std::unique_ptr<Screen> screen(createForm<Screen>());
        EXPECT_EQ(screen->cmb_search_account_year->currentText(), QLatin1String(d.year)) << d.today.toString().toStdString();
        EXPECT_EQ(screen->cmb_search_saup_gubun->currentText(), u"[전체]"_s);
        EXPECT_EQ(screen->pan1->text(), u"[ "_s + QLatin1String(d.year) + u" 년도 영업장별 목표 관리 ]"_s);
    }
    Clock::setFixed(QDateTime(QDate(2026, 12, 12), QTime(9, 0)));
    std::unique_ptr<Screen> screen(createForm<Screen>());
    // Next year's targets can be set too.
    EXPECT_EQ(screen->cmb_search_account_year->itemText(screen->cmb_search_account_year->count() - 1), u"2028"_s);
    screen->cmb_search_account_year->setCurrentText(u"2011"_s);
    screen->cmb_search_saup_gubun->setCurrentIndex(3);
    EXPECT_EQ(screen->pan1->text(), u"[ 2011 년도 사업 3 분기 영업장별 목표 관리 ]"_s);

    const char* const shownMonths[] = {"111111111111", "111000000000", "000111000000", "000000111000", "000000000111"};
    for (int v = 0; v < 5; ++v) {
        screen->cmb_search_saup_gubun->setCurrentIndex(v);
        QString shown;
        for (int m = 0; m < TargetFigures::kMonths; ++m)
            shown += screen->rgr_Grid->isColumnVisible(Screen::figureColumn(m, Screen::Users, Screen::Comparison)) ? u'1' : u'0';
        EXPECT_EQ(shown, QLatin1String(shownMonths[v])) << v;
        EXPECT_TRUE(screen->rgr_Grid->isColumnVisible(Screen::figureColumn(kPeriod, Screen::Visitors, Screen::Comparison)));
        // the outlet, three sub-columns per month shown, three for the period
        EXPECT_EQ(screen->rgr_Grid->view()->model()->columnCount(), 1 + 3 * shown.count(u'1') + 3) << v;
    }
    EXPECT_EQ(screen->rgr_Grid->columnCount(), 118);
    EXPECT_FALSE(screen->bbtAdd->isEnabled());
    EXPECT_FALSE(screen->bbtExcel->isEnabled());
    EXPECT_EQ(screen->rgr_Grid->footerText(0, 0), u"월 별 대 비"_s);
    Clock::setFixed({});
}

// ============================================================== searches, edits and saves

namespace {

// Fiscal year 2011 (July 2010 to June 2011). Every outlet is listed, whatever the user's types.
//   1001: sales in August 2010 (an outlet type the user's project rows leave out)
//   3001: sales in July 2010 and January 2011; targets for July, October (no sales) and January
//   3002: sales only in March 2010 (the first calendar year, outside the fiscal year)
//   3003: out of use; a November target and no sales
//   5001: sales in February 2011
//   9999 (unknown outlet) has sales that are never shown
class MonthlyTargets : public DbTest {
protected:
    void SetUpDb() override {
        userId = u"U001"_s;
        localIP = u"10.0.0.7"_s;
        Clock::setFixed(QDateTime(QDate(2011, 5, 20), QTime(10, 0)));
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('U001', 'KAVO_J', '30'), "
             "('U001', 'KAVO_J', '50'), ('U001', 'OTHER', '10')"_s);
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES "
             "('1001', '호텔 프런트', '10', 'Y'), ('3001', '노르벤', '30', 'Y'), ('3002', '라운지 바', '30', 'Y'), "
             "('3003', '뷔페', '30', 'N'), ('5001', '리프트', '50', 'Y')"_s);
        exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, NET_AMT, SALE_QTY,"
             " KOREAN_QTY, FOREIGN_QTY) VALUES "
             "('20100715', '3001', '01', '0001', 1, 'Y', 800000, 3, 2, 1), "
             "('20100720', '3001', '02', '0001', 1, 'N', 200000, 1, 1, NULL), "  // voided: counted; users: adds nothing
             "('20110105', '3001', '01', '0002', 1, 'Y', 900000, 2, 4, 0), "
             "('20090731', '3001', '01', '0003', 1, 'Y', 1, 1, 1, 1), "
             "('20100305', '3002', '01', '0001', 1, 'Y', 100000, 1, 1, 0), "
             "('20110210', '5001', '01', '0001', 1, 'Y', 500000, 5, 5, 0), "
             "('20100801', '1001', '01', '0001', 1, 'Y', 1000, 1, 1, 0), "
             "('20100801', '9999', '01', '0001', 1, 'Y', 1000, 1, 1, 0)"_s);
        exec(u"INSERT INTO JH010MS (SALE_DATE, UPJANG_CODE, SALE_AMT, GUESTS, VISIT_QTY) VALUES "
             "('20100701', '3001', 1000000, 5, 4), ('20101001', '3001', 700000, 10, 20), "
             "('20110101', '3001', 1000000, 0, 3), ('20101101', '3003', 300000, 30, 30), "
             "('20110701', '3001', 55, 5, 5)"_s);  // the next fiscal year
        screen.reset(createForm<Screen>());
        screen->resize(1400, 700);
        WorkbookExport::setOpenHook([this](const QString& path) {
            exported = path;
            return true;
        });
    }
    void TearDown() override {
        WorkbookExport::setOpenHook({});
        if (!exported.isEmpty()) QFile::remove(exported);
        screen.reset();
        Clock::setFixed({});
        DbTest::TearDown();
    }

    void search(const char* year, int view = 0) {
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->cmb_search_account_year->setCurrentText(QLatin1String(year));
        screen->cmb_search_saup_gubun->setCurrentIndex(view);
        screen->bbtSearch->click();
    }

    DataGrid& grid() { return *screen->rgr_Grid; }
    QString cell(int row, int group, Screen::Figure figure, Screen::Line line) {
        return grid().cellText(row, Screen::figureColumn(group, figure, line));
    }
    // Target, actual and comparison of one figure, joined by "|".
    QString figure(int row, int group, Screen::Figure f) {
        return cell(row, group, f, Screen::Target) + u'|' + cell(row, group, f, Screen::Actual) + u'|' +
               cell(row, group, f, Screen::Comparison);
    }
    QString footer(int group, Screen::Figure f) {
        QStringList texts;
        for (Screen::Line line : {Screen::Target, Screen::Actual, Screen::Comparison})
            texts.append(grid().footerText(0, Screen::figureColumn(group, f, line)));
        return texts.join(u'|');
    }
    QStringList outlets() {
        QStringList out;
        for (int r = 0; r < grid().rowCount(); ++r) out.append(grid().cellText(r, 0));
        return out;
    }

    // Types into a target cell as the user does; the record is posted by leaving it or by post().
    void type(int row, int month, Screen::Figure f, const QString& text) {
        screen->show();
        grid().setCurrentCell(row, Screen::figureColumn(month, f, Screen::Target));
        QTableView* view = grid().view();
        view->edit(view->currentIndex());
        NumberEdit* editor = nullptr;
        for (NumberEdit* e : view->viewport()->findChildren<NumberEdit*>())
            if (e->isVisible()) editor = e;
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Delete);
        else
            QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // The stored targets of an outlet, "month:amount/users/visitors" by month key.
    QStringList stored(const QString& outlet) {
        SqlQuery q;
        q.setSql(u"SELECT SALE_DATE, SALE_AMT, GUESTS, VISIT_QTY FROM JH010MS WHERE UPJANG_CODE = :CODE ORDER BY SALE_DATE"_s);
        q.setParam(u"CODE"_s, outlet);
        q.open();
        QStringList out;
        for (int r = 0; r < q.recordCount(); ++r)
            out.append(q.cellText(r, 0) + u':' + q.cellText(r, 1) + u'/' + q.cellText(r, 2) + u'/' + q.cellText(r, 3));
        return out;
    }

    ScriptedMessages messages;
    std::unique_ptr<Screen> screen;
    QString exported;
};

}  // namespace

TEST_P(MonthlyTargets, FiscalYearShowsTargetsBesideTheSalesOfBothCalendarYears) {
    search("2011");
    EXPECT_TRUE(messages.log().isEmpty());
    // 3002 sold in the first calendar year only; 3003 has a target and no sales and is left out,
    // as is 9999, missing from the outlet table.
    ASSERT_EQ(outlets(), (QStringList{u"1001-호텔 프런트"_s, u"3001-노르벤"_s, u"3002-라운지 바"_s, u"5001-리프트"_s}));

    EXPECT_EQ(figure(1, kJuly, Screen::Sales), u"1,000,000|1,000,000|100% 목표 달성"_s);
    EXPECT_EQ(figure(1, kJuly, Screen::Users), u"5|3|-2"_s);  // 2 + 1; a line without its foreign count adds nothing
    EXPECT_EQ(figure(1, kJuly, Screen::Visitors), u"4|4|0"_s);
    EXPECT_EQ(figure(1, kOctober, Screen::Sales), u"0|0|-"_s);  // a stored target without sales shows 0
    EXPECT_EQ(figure(1, kOctober, Screen::Visitors), u"0|0|-"_s);
    EXPECT_EQ(figure(1, kJanuary, Screen::Sales), u"1,000,000|900,000|10% 목표 미달"_s);
    EXPECT_EQ(figure(1, kJanuary, Screen::Users), u"0|4|-"_s);
    EXPECT_EQ(figure(1, kAugust, Screen::Sales), u"0|0|-"_s);
    EXPECT_EQ(figure(1, kPeriod, Screen::Sales), u"2,000,000|1,900,000|5% 목표 미달"_s);
    EXPECT_EQ(figure(1, kPeriod, Screen::Users), u"5|7|2"_s);
    EXPECT_EQ(figure(0, kAugust, Screen::Sales), u"0|1,000|-"_s);
    EXPECT_EQ(figure(2, kPeriod, Screen::Sales), u"0|0|-"_s);
    EXPECT_EQ(figure(3, kFebruary, Screen::Sales), u"0|500,000|-"_s);  // no target: the total still shows
    EXPECT_EQ(figure(3, kPeriod, Screen::Sales), u"0|500,000|-"_s);

    EXPECT_EQ(grid().footerText(0, 0), u"월 별 대 비"_s);
    EXPECT_EQ(footer(kJuly, Screen::Sales), u"1,000,000|1,000,000|100% 목표 달성"_s);
    EXPECT_EQ(footer(kFebruary, Screen::Sales), u"0|500,000|-"_s);
    EXPECT_EQ(footer(kPeriod, Screen::Sales), u"2,000,000|2,401,000|20% 초과 달성"_s);  // 120.05 %
    EXPECT_EQ(footer(kPeriod, Screen::Visitors), u"7|12|5"_s);

    EXPECT_FALSE(screen->bbtSave->isEnabled());
    EXPECT_TRUE(screen->bbtExcel->isEnabled());
    EXPECT_TRUE(screen->bbtAdd->isEnabled());
    EXPECT_FALSE(screen->cmb_search_account_year->isEnabled());
    EXPECT_FALSE(screen->panGauge->isVisible());
    EXPECT_EQ(screen->gauGauge->value(), 100);
}

TEST_P(MonthlyTargets, QuarterViewsReadTheirOwnMonths) {
    search("2011", 1);  // July to September 2010
    EXPECT_EQ(outlets(), (QStringList{u"1001-호텔 프런트"_s, u"3001-노르벤"_s}));
    EXPECT_EQ(figure(1, kPeriod, Screen::Sales), u"1,000,000|1,000,000|100% 목표 달성"_s);
    EXPECT_EQ(figure(1, kPeriod, Screen::Users), u"5|3|-2"_s);

    search("2011", 3);  // January to March 2011
    EXPECT_EQ(outlets(), (QStringList{u"3001-노르벤"_s, u"5001-리프트"_s}));
    EXPECT_EQ(figure(0, kJanuary, Screen::Sales), u"1,000,000|900,000|10% 목표 미달"_s);
    EXPECT_EQ(figure(0, kPeriod, Screen::Sales), u"1,000,000|900,000|10% 목표 미달"_s);  // July is not part of it
    EXPECT_EQ(figure(0, kJuly, Screen::Sales), u"0|0|-"_s);
    EXPECT_EQ(footer(kPeriod, Screen::Sales), u"1,000,000|1,400,000|40% 초과 달성"_s);

    search("2011", 2);  // October to December 2010: targets without sales are not shown
    EXPECT_TRUE(grid().isEmpty());
    EXPECT_EQ(messages.infos(), QStringList{kNotFound});
}

TEST_P(MonthlyTargets, NothingFoundThenCancelBackToSearchMode) {
    search("2013");
    EXPECT_EQ(messages.infos(), QStringList{kNotFound});
    EXPECT_TRUE(grid().isEmpty());
    EXPECT_FALSE(screen->bbtExcel->isEnabled());
    EXPECT_FALSE(screen->bbtSave->isEnabled());
    EXPECT_TRUE(screen->bbtAdd->isEnabled());
    EXPECT_EQ(footer(kPeriod, Screen::Sales), u"0|0|-"_s);

    search("2011");
    screen->bbtCancel->click();
    EXPECT_TRUE(grid().isEmpty());
    EXPECT_EQ(footer(kJuly, Screen::Sales), u"0|0|-"_s);
    EXPECT_EQ(grid().footerText(0, 0), u"월 별 대 비"_s);
    EXPECT_TRUE(screen->cmb_search_account_year->isEnabled());
    EXPECT_FALSE(screen->bbtAdd->isEnabled());
}

TEST_P(MonthlyTargets, NewRowsListTheOutletsInUseWithZeros) {
    search("2011");
    screen->bbtAdd->click();
    EXPECT_EQ(outlets(), (QStringList{u"1001-호텔 프런트"_s, u"3001-노르벤"_s, u"3002-라운지 바"_s, u"5001-리프트"_s}));
    EXPECT_EQ(figure(0, kJuly, Screen::Sales), u"0|0|-"_s);
    EXPECT_EQ(figure(2, kPeriod, Screen::Visitors), u"0|0|-"_s);
    EXPECT_EQ(footer(kJuly, Screen::Sales), u"0|0|-"_s);
    EXPECT_TRUE(screen->bbtExcel->isEnabled());  // the buttons keep their state
    EXPECT_FALSE(screen->bbtSave->isEnabled());

    exec(u"UPDATE JA010MS SET USE_YN = 'N'"_s);
    screen->bbtAdd->click();
    EXPECT_TRUE(grid().isEmpty());
    EXPECT_TRUE(messages.log().isEmpty());
}

// At the smallest screen the program is made for, every outlet name and the note under the grid
// show whole.
TEST_P(MonthlyTargets, OutletNamesAndTheNoteShowWholeAt1024Pixels) {
    exec(u"UPDATE JA010MS SET UPJANG_NAME = '스키하우스 푸드코트 라운지' WHERE UPJANG_CODE = '3002'"_s);
    screen->resize(1024, 680);
    screen->show();
    search("2011");
    screen->bbtAdd->click();
    const QFontMetrics gridText(grid().font());
    for (const QString& outlet : outlets())
        EXPECT_LT(gridText.horizontalAdvance(outlet), grid().column(0).width) << outlet.toStdString();

    QCoreApplication::processEvents();
    const QFontMetrics noteText(screen->Memo1->font());
    const QStringList lines = screen->Memo1->toPlainText().split(u'\n');
    for (const QString& line : lines)
        EXPECT_LE(noteText.horizontalAdvance(line), screen->Memo1->viewport()->width()) << line.toStdString();
    EXPECT_FALSE(screen->Memo1->verticalScrollBar()->isVisible());
    EXPECT_FALSE(screen->Memo1->horizontalScrollBar()->isVisible());
    EXPECT_LE(screen->Memo1->geometry().right(), screen->bbtAdd->geometry().left()) << "the note stays clear of the buttons";
}

TEST_P(MonthlyTargets, EditedTargetsAreRoundedAndTheComparisonsFollow) {
    search("2011");
    type(1, kAugust, Screen::Sales, u"1234567.6"_s);
    grid().post();
    EXPECT_EQ(cell(1, kAugust, Screen::Sales, Screen::Target), u"1,234,568"_s);
    EXPECT_EQ(figure(1, kPeriod, Screen::Sales), u"3,234,568|1,900,000|41% 목표 미달"_s);  // 58.74 %
    EXPECT_EQ(footer(kAugust, Screen::Sales), u"1,234,568|1,000|100% 목표 미달"_s);
    EXPECT_TRUE(screen->bbtSave->isEnabled());

    type(1, kJuly, Screen::Sales, u"0"_s);
    type(1, kJuly, Screen::Users, QString());
    grid().post();
    EXPECT_EQ(figure(1, kJuly, Screen::Sales), u"0|1,000,000|-"_s);  // back to "-"
    EXPECT_EQ(figure(1, kJuly, Screen::Users), u"0|3|-"_s);          // emptied: 0
    EXPECT_EQ(footer(kPeriod, Screen::Users), u"0|13|-"_s);
}

// A save from a quarter view writes the month the user changed; the months outside the quarter
// and the unchanged months inside it keep what is stored.
TEST_P(MonthlyTargets, SaveFromAQuarterViewLeavesTheOtherMonths) {
    search("2011", 3);
    type(0, kJanuary, Screen::Sales, u"2,000,000"_s);
    grid().post();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_EQ(stored(u"3001"_s), (QStringList{u"20100701:1000000/5/4"_s, u"20101001:700000/10/20"_s,
                                              u"20110101:2000000/0/3"_s, u"20110701:55/5/5"_s}));
    EXPECT_EQ(stored(u"5001"_s), QStringList{});
    // The screen stays as it is.
    EXPECT_EQ(cell(0, kJanuary, Screen::Sales, Screen::Target), u"2,000,000"_s);
    EXPECT_TRUE(screen->bbtSave->isEnabled());
    EXPECT_FALSE(screen->cmb_search_account_year->isEnabled());

    SqlQuery audit;
    audit.setSql(u"SELECT U_EMP_NO, U_IP FROM JH010MS WHERE SALE_DATE = '20110101' AND UPJANG_CODE = '3001'"_s);
    audit.open();
    EXPECT_EQ(audit.cellText(0, 0) + u' ' + audit.cellText(0, 1), u"U001 10.0.0.7"_s);
}

// New rows show zeros whatever is stored: only what the user typed is written, under the month
// keys of the fiscal year, and every other stored target of an edited month stays.
TEST_P(MonthlyTargets, SaveWritesTheEditedMonthsUnderTheirKeys) {
    search("2011");
    screen->bbtAdd->click();
    for (int m = 0; m < TargetFigures::kMonths; ++m) type(2, m, Screen::Sales, QString::number(1000 * (m + 1)));
    type(1, kAugust, Screen::Visitors, u"12"_s);
    type(1, kJuly, Screen::Sales, u"1500000"_s);  // July's users and visitors targets stay 5 and 4
    grid().post();

    messages.answer({false});
    screen->bbtSave->click();
    EXPECT_EQ(messages.questions(), QStringList{u"자료를 저장 하시겠습니까?"_s});
    EXPECT_EQ(stored(u"3002"_s), QStringList{});

    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.infos(), QStringList{u"자료를 정상적으로 저장했습니다."_s});
    QStringList expected;
    for (int m = 0; m < TargetFigures::kMonths; ++m)
        expected.append(TargetFigures::monthKey(2011, m) + u':' + QString::number(1000 * (m + 1)) + u"/0/0"_s);
    EXPECT_EQ(stored(u"3002"_s), expected);
    EXPECT_EQ(expected.first().left(8), u"20100701"_s);
    EXPECT_EQ(expected.last().left(8), u"20110601"_s);
    EXPECT_EQ(stored(u"3001"_s), (QStringList{u"20100701:1500000/5/4"_s, u"20100801:0/0/12"_s, u"20101001:700000/10/20"_s,
                                              u"20110101:1000000/0/3"_s, u"20110701:55/5/5"_s}));
}

TEST_P(MonthlyTargets, FailedSaveIsRolledBackAndReported) {
    search("2011");
    screen->bbtAdd->click();
    type(1, kJuly, Screen::Sales, u"5"_s);
    type(2, kJuly, Screen::Sales, u"7"_s);
    grid().post();
    exec(u"DELETE FROM JA010MS WHERE UPJANG_CODE = '3002'"_s);  // gone from another workstation

    messages.answer({true});
    screen->bbtSave->click();
    ASSERT_EQ(messages.errors().size(), 2);  // the save's own message, then the error box of the handler
    EXPECT_EQ(messages.errors().first(),
              u"자료를 저장하지 못했습니다.\r\r에러내용:\r영업장 [3002] 이(가) 등록되어 있지 않습니다."_s);
    EXPECT_EQ(stored(u"3001"_s).first(), u"20100701:1000000/5/4"_s);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(cell(1, kJuly, Screen::Sales, Screen::Target), u"5"_s);
}

// A save answered No or refused stores nothing, so the next save still sends what differs from
// what the search showed; a save that stored compares with what it stored, so a target typed
// back to the searched figure afterwards is written back.
TEST_P(MonthlyTargets, OnlyAStoredSaveRenewsWhatTheNextSaveComparesWith) {
    search("2011");
    type(1, kJuly, Screen::Sales, u"1500000"_s);
    grid().post();
    messages.answer({false});
    screen->bbtSave->click();
    exec(u"DELETE FROM JA010MS WHERE UPJANG_CODE = '3001'"_s);  // gone from another workstation
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.errors().size(), 2);
    EXPECT_EQ(stored(u"3001"_s).first(), u"20100701:1000000/5/4"_s);

    exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES ('3001', '노르벤', '30', 'Y')"_s);
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(stored(u"3001"_s).first(), u"20100701:1500000/5/4"_s);

    type(1, kJuly, Screen::Sales, u"1000000"_s);
    grid().post();
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_EQ(stored(u"3001"_s).first(), u"20100701:1000000/5/4"_s);
}

TEST_P(MonthlyTargets, ExcelSheetHoldsTheGridUnderFourTitleRows) {
    search("2011");
    screen->bbtExcel->click();
    ASSERT_FALSE(exported.isEmpty());
    const WorkbookReader book(exported);
    const SheetValues& sheet = book.sheet(1);
    EXPECT_EQ(sheet.usedRange(), (CellRange{1, 1, 5 + 3 * 3 + 2, 40}));
    EXPECT_EQ(sheet.texts({1, 1, 4, 4}), (QList<QStringList>{{u"영업장구분"_s, u"7 월"_s, QString(), QString()},
                                                           {u"영 업 장"_s, u"당 월 목 표"_s, u"이용객수"_s, u"방문객수"_s},
                                                           {QString(), u"당 월 매 출"_s, u"이용객수"_s, u"방문객수"_s},
                                                           {QString(), u"당 월 대 비"_s, u"대   비"_s, u"대   비"_s}}));
    EXPECT_EQ(sheet.text(1, 35), u"6 월"_s);
    EXPECT_EQ(sheet.texts({1, 38, 4, 38}), (QList<QStringList>{{u"기 간 집 계"_s}, {u"목표 년 누계"_s}, {u"월별 년 누계"_s}, {u"년 누계 대비"_s}}));
    // Record 1 in rows 8 to 10: the outlet, then July's figures as the grid shows them.
    EXPECT_EQ(sheet.text(5, 1), u"1001-호텔 프런트"_s);
    EXPECT_EQ(sheet.texts({8, 1, 10, 4}), (QList<QStringList>{{u"3001-노르벤"_s, u"1000000"_s, u"5"_s, u"4"_s},
                                                            {QString(), u"1000000"_s, u"3"_s, u"4"_s},
                                                            {QString(), u"100% 목표 달성"_s, u"-2"_s, u"0"_s}}));
    EXPECT_EQ(sheet.cell(8, 2).type, CellValue::Type::Number);
    EXPECT_EQ(sheet.text(11, 1), u"3002-라운지 바"_s);
    EXPECT_EQ(sheet.text(5 + 3 * 3 + 2, 40), u"-"_s);  // the last record's period visitors comparison
}

KAVO_DB_TEST_SUITE(MonthlyTargets);

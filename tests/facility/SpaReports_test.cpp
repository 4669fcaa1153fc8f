#include "facility/JJS050.h"
#include "facility/JJS051.h"
#include "facility/JJS052.h"
#include "facility/JJS080.h"
#include "facility/JJS081.h"
#include "facility/SpaReportWindows.h"
#include "framework/Guard.h"
#include "framework/StatusPanels.h"
#include "framework/grid/MaskEdit.h"
#include "tests/facility/SpaFixture.h"
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

class SpaReports : public SpaFixture {
protected:
    template <class Screen>
    std::unique_ptr<Screen> searched(const char* className, const QString& from = u"2026-12-05"_s,
                                     const QString& to = u"2026-12-06"_s) {
        auto screen = open<Screen>(className);
        screen->med_sale_date->setText(from);
        screen->med_sale_date_to->setText(to);
        guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
        return screen;
    }
};

// The outlets of the complex with their sales; the total below adds the numbers, also beyond
// 32 bits. The menu grid follows the selected outlet: one row per menu name and adult/child,
// banquets ("41") apart from members and general guests, a return counted negative, a line of
// a menu without a row under an empty name.
TEST_P(SpaReports, OutletAndMenuSalesOfTheComplex) {
    auto screen = searched<TfrmJJS050>("TfrmJJS050");
    EXPECT_EQ(shownRows(screen->rgrGrid, {0, 1, 2}),
              (QStringList{u"5073|루안체|56,000"_s, u"5074|루안체 용품점|8,000"_s, u"5076|루안체 안마방|9,000,050,000"_s}));
    EXPECT_EQ(screen->rgrGrid->footerText(0, 2), u"9,000,114,000"_s);
    EXPECT_EQ(shownRows(screen->rgrMenu, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
              (QStringList{u"사우나 대인|대인|1|10,000|1|10,000|||2|20,000"_s, u"사우나 소인|소인|||||1|5,000|1|5,000"_s,
                           u"수건||||||1|3,000|1|3,000"_s, u"찜질방 대인|대인|||||3|27,000|3|27,000"_s,
                           u"||||||1|1,000|1|1,000"_s}));

    screen->rgrGrid->setCurrentRow(2);
    guard([&] { screen->rgrGridRowChange(); });
    EXPECT_EQ(shownRows(screen->rgrMenu, {0, 1, 2, 4, 8, 9}), (QStringList{u"안마 60분|대인|1|1|2|9,000,050,000"_s}));

    guard([&] { screen->bbtCancelClick(screen->bbtCancel); });
    EXPECT_TRUE(screen->rgrMenu->isEmpty());
    auto empty = searched<TfrmJJS050>("TfrmJJS050", u"2026-12-07"_s, u"2026-12-07"_s);
    EXPECT_TRUE(empty->rgrGrid->isEmpty());
    EXPECT_EQ(empty->rgrGrid->footerText(0, 2), QString());
    EXPECT_TRUE(empty->rgrMenu->isEmpty());

    // Every outlet of the complex is listed whoever searches, one without a master row too.
    userId = u"E002"_s;  // no sports outlets among his team codes
    exec(u"DELETE FROM JA010MS WHERE UPJANG_CODE = '5074'"_s);
    EXPECT_EQ(shownRows(searched<TfrmJJS050>("TfrmJJS050")->rgrGrid, {0, 1, 2}),
              (QStringList{u"5073|루안체|56,000"_s, u"5074||8,000"_s, u"5076|루안체 안마방|9,000,050,000"_s}));
    EXPECT_EQ(searched<TfrmJJS052>("TfrmJJS052")->rgrGrid->rowCount(), 3);
    EXPECT_EQ(searched<TfrmJJS051>("TfrmJJS051")->rgrGrid->rowCount(), 3);
}

TEST_P(SpaReports, DailyMenuSalesOfAnOutlet) {
    auto screen = searched<TfrmJJS052>("TfrmJJS052");
    EXPECT_EQ(shownRows(screen->rgrMenu, {0, 1, 2, 3, 9, 10}),
              (QStringList{u"20261205|사우나 대인|대인|2|3|30,000"_s, u"20261205|사우나 소인|소인||1|5,000"_s,
                           u"20261205|수건|||1|3,000"_s, u"20261205|찜질방 대인|대인||3|27,000"_s,
                           u"20261206|사우나 대인|대인|-1|-1|-10,000"_s, u"20261206||||1|1,000"_s}));
}

// By hour of sale: adults and children per member class ("41" is 단체 here), the total of the
// adult and child lines, and the lines of menus that are neither under 기타. The line of a menu
// without a row counts nowhere.
TEST_P(SpaReports, HourlySalesOfAnOutlet) {
    auto screen = searched<TfrmJJS051>("TfrmJJS051");
    EXPECT_EQ(screen->edt_search_upjang_code->text(), u"5073"_s);
    EXPECT_EQ(shownRows(screen->rgrGrid, {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16}),
              (QStringList{u"09|2|20,000|||||||1|5,000|3|25,000||"_s, u"10|-1|-10,000|||||||||-1|-10,000||"_s,
                           u"14|||||1|10,000|3|27,000|||4|37,000|1|3,000"_s}));
}

// One row per day with its weekday: the complex's spa and steam-room entries by member class,
// every line of 5073 by class, each outlet, and the four together.
TEST_P(SpaReports, DailySummaryOfTheComplex) {
    auto screen = searched<TfrmJJS080>("TfrmJJS080");
    const RecordSet& r = screen->cdsQuery;
    ASSERT_EQ(r.recordCount(), 2);
    const auto cell = [&](int row, const char* field) { return r.cellText(row, r.fieldIndex(QLatin1String(field))); };
    EXPECT_EQ(cell(0, "YOIL"), u"토"_s);
    EXPECT_EQ(cell(1, "YOIL"), u"일"_s);
    EXPECT_EQ(cell(0, "SAUNA_MEMBER_QTY"), u"2"_s);
    EXPECT_EQ(cell(0, "SAUNA_GROUP_AMT"), u"10000"_s);
    EXPECT_EQ(cell(0, "SAUNA_ALL_QTY"), u"4"_s);
    EXPECT_EQ(cell(0, "JJIM_NORMAL_AMT"), u"27000"_s);
    EXPECT_EQ(cell(0, "JJIM_MEMBER_QTY"), QString()) << "a group without lines stays empty";
    EXPECT_EQ(cell(0, "SUM_NORMAL_AMT"), u"35000"_s);
    EXPECT_EQ(cell(0, "OUTLET_5074_AMT"), u"8000"_s);
    EXPECT_EQ(cell(1, "SUM_MEMBER_AMT"), u"-10000"_s);
    EXPECT_EQ(cell(1, "OUTLET_5076_AMT"), u"9000050000"_s);
    EXPECT_EQ(cell(1, "COMPLEX_AMT"), u"9000041000"_s);
    EXPECT_EQ(screen->rgrGrid->columnTitle(screen->rgrGrid->columnIndex(u"SAUNA_ALL_AMT"_s)), u"사우나전체매출"_s);
    EXPECT_TRUE(messages.log().isEmpty());

    auto empty = searched<TfrmJJS080>("TfrmJJS080", u"2026-12-07"_s, u"2026-12-08"_s);
    EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
    EXPECT_FALSE(empty->cdsQuery.isActive());
}

TEST_P(SpaReports, DailySummaryOfTheSecondSauna) {
    auto screen = searched<TfrmJJS081>("TfrmJJS081");
    const RecordSet& r = screen->cdsQuery;
    ASSERT_EQ(r.recordCount(), 1);
    QStringList values;
    for (int c = 0; c < r.fieldCount(); ++c) values.append(r.cellText(0, c));
    EXPECT_EQ(values, (QStringList{u"20261205"_s, u"토"_s, u"2"_s, u"16000"_s, u"1"_s, u"5000"_s, u"1"_s, u"2000"_s, u"4"_s,
                                   u"23000"_s}));
}

// The report buttons open a window of their report with the search's values.
TEST_P(SpaReports, ReportButtonsOpenTheirWindowsWithTheSearchedValues) {
    auto screen = searched<TfrmJJS051>("TfrmJJS051");
    guard([&] { screen->bbtDetailPrintClick(screen->bbtDetailPrint); });
    ReportViewerWindow* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"frmJJR051_2"_s) window = static_cast<ReportViewerWindow*>(w);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ReportParams, u"/rp [20261205] [20261206] [5073]"_s);
    EXPECT_EQ(window->reportUrl(), SecondReportServerUrl() + u"업장별시간별메뉴구분집계.mrd"_s);
    EXPECT_EQ(window->windowTitle(), u"frmJJR051_2"_s);
    delete window;
}

KAVO_DB_TEST_SUITE(SpaReports);

}  // namespace

TEST(SpaReportWindows, ParameterTextAndReports) {
    EXPECT_EQ(reportParamText({u"20261201"_s}), u"/rp [20261201]"_s);
    EXPECT_EQ(reportParamText({u"20261201"_s, u"20261231"_s, QString()}), u"/rp [20261201] [20261231] []"_s);
    const struct {
        ReportViewerWindow* window;
        const char* file;
    } cases[] = {
        {new TfrmJJR050, "루안체메뉴별일자별매출집계.mrd"}, {new TfrmJJR050_2, "루안체고객구분별매출집계.mrd"},
        {new TfrmJJR051, "업장별시간별매출집계.mrd"},       {new TfrmJJR052, "루안체일자별메뉴별매출집계.mrd"},
        {new TfrmJJR052_2, "루안체일자별매출집계.mrd"},     {new TfrmJJR060, "FREE_IN_FREE_OUT리스트.mrd"},
        {new TfrmJJR071, "루안체한식당일별집계.mrd"},       {new TfrmJJR072, "루안체한식당일매출.mrd"},
        {new TfrmJJR112, "일자별막걸리프로모션판매현황.mrd"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.window->reportUrl(), ReportServerUrl() + QString::fromUtf8(c.file));
        delete c.window;
    }
}

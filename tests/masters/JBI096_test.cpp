#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Modal.h"
#include "framework/StatusPanels.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/NumberEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "masters/JBI096.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;
}

// Season-pass prices of 2025 at the lift ticket office: general members in the first phase pay
// 800,000 (children 560,000) for the season pass and 450,000 for the weekday pass (no child
// price); their club pays 650,000. Members in the second phase have a second-year night pass.
class SeasonPassPrices : public DbTest {
protected:
    void SetUpDb() override {
        userId = u"E001"_s;
        localIP = u"10.1.2.3"_s;
        Clock::setFixed(QDateTime(QDate(2025, 10, 1), QTime(9, 0)));
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES ('K0043', ' ', '회원구분', NULL, NULL), "
             "('K0043', '01', '일반', NULL, NULL), ('K0043', '02', '분양회원', NULL, NULL), "
             "('K0042', ' ', '차수', NULL, NULL), ('K0042', '1', '1차', '20250801', '20250930'), "
             "('K0042', '2', '2차', '20251001', '20251031')"_s);
        exec(u"INSERT INTO KM010MS (SEASON_YEAR, UPJANG_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
             "MENU_ITEM6, SALE_AMT) VALUES ('2025', '5001', '01', '10', '1', '1', '1', '0', 800000), "
             "('2025', '5001', '01', '10', '1', '2', '1', '0', 560000), ('2025', '5001', '01', '20', '1', '1', '1', '0', 450000), "
             "('2025', '5001', '01', '10', '1', '1', '1', '1', 650000), ('2025', '5001', '02', '30', '2', '1', '2', '0', 300000)"_s);
        screen.reset(createForm<TfrmJBI096>());
        screen->FormShow();
    }
    void TearDown() override {
        screen.reset();
        Clock::setFixed({});
        DbTest::TearDown();
    }

    void search(const QString& year, int phase = 0, const QString& passYear = u"1"_s, bool club = false) {
        if (screen->bbtCancel->isEnabled()) {
            messages.answer({true});
            screen->bbtCancel->click();
        }
        screen->edt_SeasonYear->setText(year);
        screen->cmb_Chasu->setCurrentIndex(phase);
        screen->edt_YearNum->setText(passYear);
        screen->ChkDongHo->setChecked(club);
        screen->bbtSearch->click();
    }
    // The grid as "member phase year club: adult/child of 10, 20, 30".
    QStringList shown() const {
        const DataGrid* g = screen->rgrGrid;
        QStringList out;
        for (int r = 0; r < g->rowCount(); ++r) {
            QString row = QStringList{g->cellText(r, u"MEM_GUBUN"_s), g->cellText(r, u"CHASU"_s), g->cellText(r, u"YEARNUM"_s),
                                      g->cellText(r, u"DONGHO"_s)}
                              .join(u' ') +
                          u':';
            for (const char* kind : {"10", "20", "30"})
                row += u' ' + g->cellText(r, u"AMT_%1_ADULT"_s.arg(QLatin1String(kind))) + u'/' +
                       g->cellText(r, u"AMT_%1_CHILD"_s.arg(QLatin1String(kind)));
            out.append(row);
        }
        return out;
    }
    void type(int row, const QString& field, const QVariant& value) {
        DataGrid* grid = screen->rgrGrid;
        const int column = grid->columnIndex(field);
        grid->setCurrentCell(row, column);
        grid->model()->setData(grid->model()->indexOf(row, column), value, Qt::EditRole);
        grid->post();
    }
    // Stored prices of a season year as "member kind phase age year club amount".
    QStringList prices(const QString& year) {
        SqlQuery q;
        q.setSql(u"SELECT MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, MENU_ITEM6, SALE_AMT FROM KM010MS "
                 "WHERE SEASON_YEAR = :Y ORDER BY MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, MENU_ITEM6"_s);
        q.setParam(u"Y"_s, year);
        q.open();
        QStringList out;
        for (int r = 0; r < q.recordCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < q.fieldCount(); ++c) cells.append(q.cellText(r, c));
            out.append(cells.join(u' '));
        }
        return out;
    }

    ScriptedMessages messages;
    std::unique_ptr<TfrmJBI096> screen;
};

// The season year is the year of the day 150 days before today; the phases are listed after
// "전체", which stands for every phase.
TEST_P(SeasonPassPrices, SeasonYearTurnsOverOnThe151stDay) {
    const std::pair<QDate, const char*> cases[] = {{QDate(2026, 5, 31), "2026"}, {QDate(2026, 5, 30), "2025"}};
    for (const auto& [today, year] : cases) {
        Clock::setFixed(QDateTime(today, QTime(8, 0)));
        screen->FormShow();
        EXPECT_EQ(screen->edt_SeasonYear->text(), QLatin1String(year));
    }
    ASSERT_EQ(screen->cmb_Chasu->count(), 3);
    EXPECT_EQ(screen->cmb_Chasu->itemText(0), u"전체"_s);
    EXPECT_TRUE(screen->cmb_Chasu->itemData(0).toString().isEmpty());
    EXPECT_EQ(screen->cmb_Chasu->itemData(2).toString(), u"2"_s);
}

// The price table has a row per member type, phase, pass year and club flag; a price without a
// row stays empty. The club box chooses club rows or ordinary ones; an empty pass year and
// "전체" take all.
TEST_P(SeasonPassPrices, PriceTablePivotsTheRows) {
    const struct {
        int phase;
        const char* passYear;
        bool club;
        QStringList rows;
    } cases[] = {
        {0, "1", false, {u"일반 1차 1 : 800000/560000 450000/ /"_s}},
        {0, "1", true, {u"일반 1차 1 곤도라이용: 650000/ / /"_s}},
        {0, "", false, {u"일반 1차 1 : 800000/560000 450000/ /"_s, u"분양회원 2차 2 : / / 300000/"_s}},
        {2, "", false, {u"분양회원 2차 2 : / / 300000/"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.passYear);
        search(u"2025"_s, c.phase, QLatin1String(c.passYear), c.club);
        EXPECT_EQ(shown(), c.rows);
    }
    EXPECT_TRUE(messages.log().isEmpty());
}

// Saving a row writes each of its prices: a changed price is updated, a new one inserted and a
// cleared one removed.
TEST_P(SeasonPassPrices, SaveWritesThePricesOfARow) {
    search(u"2025"_s);
    type(0, u"AMT_10_ADULT"_s, 820000);
    type(0, u"AMT_20_ADULT"_s, QVariant());
    type(0, u"AMT_30_CHILD"_s, 210000);
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(prices(u"2025"_s), (QStringList{u"01 10 1 1 1 0 820000"_s, u"01 10 1 1 1 1 650000"_s,
                                              u"01 10 1 2 1 0 560000"_s, u"01 30 1 2 1 0 210000"_s,
                                              u"02 30 2 1 2 0 300000"_s}));
    EXPECT_EQ(screen->stbMessage->text(1), u"자료를 저장했습니다."_s);
}

// A search that finds nothing reminds of the phases' sale periods and starts the season year:
// a year without any price takes the prices of the latest year before it, shown by the next
// search; a narrower search that finds nothing starts again and changes nothing. Phases without
// sale periods, no year to start from, or no season year at all, are refused and nothing is
// created.
TEST_P(SeasonPassPrices, AnEmptySeasonYearStartsFromTheYearBefore) {
    const QString periods = u" 공통모듈 K0042 차수별 기간이 설정되지 않았습니다.\r전산실에 문의하여 꼭 기간설정을 하시기 바랍니다."_s;
    search(u"2026"_s);
    EXPECT_EQ(messages.errors(), QStringList{periods});
    EXPECT_EQ(prices(u"2026"_s).size(), 5);
    EXPECT_EQ(prices(u"2026"_s).first(), u"01 10 1 1 1 0 800000"_s);
    EXPECT_TRUE(screen->rgrGrid->isEmpty()) << "the grid is not read again";
    EXPECT_EQ(screen->stbMessage->text(1), u"자료를 저장했습니다."_s);
    search(u"2026"_s);
    EXPECT_EQ(shown(), QStringList{u"일반 1차 1 : 800000/560000 450000/ /"_s});

    messages.clear();
    search(u"2026"_s, 2, u"1"_s);
    EXPECT_TRUE(screen->rgrGrid->isEmpty());
    EXPECT_EQ(messages.errors(), QStringList{periods});
    EXPECT_EQ(prices(u"2026"_s).size(), 5);

    const QString noYear = u"이전 시즌년도의 요금이 없어 시즌년도 2024 의 요금을 만들 수 없습니다."_s;
    const std::pair<const char*, QString> refusals[] = {
        {"2024", noYear}, {"", u"[시즌년도] 는 필수 입력 항목입니다."_s}, {"2027", periods}};
    for (const auto& [year, reason] : refusals) {
        SCOPED_TRACE(year);
        if (QLatin1String(year) == u"2027") exec(u"UPDATE ZX010MS SET ITEM2 = NULL WHERE HEAD = 'K0042' AND DETAIL = '2'"_s);
        messages.clear();
        search(QLatin1String(year));
        EXPECT_EQ(messages.errors(), (QStringList{periods, kSaveFailed + reason, reason}));
        EXPECT_TRUE(prices(QLatin1String(year)).isEmpty());
        EXPECT_FALSE(db().inTransaction());
    }
}

// The pass-year batch prices the ordinary rows of a later pass year from the first pass year
// less the amounts (통합권 also for the family and office passes), creating missing rows; the
// club batch prices the club rows from the ordinary rows of their pass year. Both may be
// repeated without compounding. The first pass year, the base of the others, is refused; an
// amount left at 0 prices its kinds at the base price, and only a call that gives a kind no
// amount at all leaves it alone. After a batch the grid is read again; while it holds unsaved
// changes it keeps them instead, and the clerk is told.
TEST_P(SeasonPassPrices, BatchesPriceRowsFromTheirBaseRows) {
    search(u"2025"_s, 0, QString());
    screen->bbt_NewPan->click();
    screen->edt_YearNumUpdate->setText(u"2"_s);
    screen->edt_net_yearamt1->setValue(100000);
    screen->edt_net_yearamt2->setValue(50000);
    for (int i = 0; i < 2; ++i) screen->bbt_YearNumUpdate->click();
    screen->edt_net_donghoamt1->setValue(150000);
    screen->bbt_DongHoUpdate->click();
    EXPECT_EQ(prices(u"2025"_s),
              (QStringList{u"01 10 1 1 1 0 800000"_s, u"01 10 1 1 1 1 650000"_s, u"01 10 1 1 2 0 700000"_s,
                           u"01 10 1 1 2 1 550000"_s, u"01 10 1 2 1 0 560000"_s, u"01 10 1 2 1 1 410000"_s,
                           u"01 10 1 2 2 0 460000"_s, u"01 10 1 2 2 1 310000"_s, u"01 20 1 1 1 0 450000"_s,
                           u"01 20 1 1 1 1 450000"_s, u"01 20 1 1 2 0 400000"_s, u"01 20 1 1 2 1 400000"_s,
                           u"02 30 2 1 2 0 300000"_s, u"02 30 2 1 2 1 300000"_s}));
    EXPECT_EQ(screen->stbMessage->text(1), u"자료를 저장했습니다."_s);
    EXPECT_TRUE(messages.log().isEmpty());
    EXPECT_EQ(shown(), (QStringList{u"일반 1차 1 : 800000/560000 450000/ /"_s, u"일반 1차 2 : 700000/460000 400000/ /"_s,
                                    u"분양회원 2차 2 : / / 300000/"_s}))
        << "the grid shows the prices the batches wrote";

    screen->edt_YearNumUpdate->setText(u"1"_s);
    screen->bbt_YearNumUpdate->click();
    const QString reason = u"일괄 할인은 2년차 이상의 시즌권에 적용합니다. (시즌권년차 1)"_s;
    EXPECT_EQ(messages.errors(), (QStringList{kSaveFailed + reason, reason}));

    // 주중권 left at 0: its second pass year costs what the first does again.
    messages.clear();
    screen->edt_YearNumUpdate->setText(u"2"_s);
    screen->edt_net_yearamt2->setValue(0);
    screen->bbt_YearNumUpdate->click();
    EXPECT_TRUE(messages.log().isEmpty());
    EXPECT_TRUE(prices(u"2025"_s).contains(u"01 20 1 1 2 0 450000"_s));
    EXPECT_TRUE(prices(u"2025"_s).contains(u"01 10 1 1 2 0 700000"_s));
    // A call that gives 주중권 no amount at all leaves its rows as they are.
    StoredProc direct;
    direct.setProcName(u"PR_JBI096_01"_s);
    for (const auto& [name, value] : {std::pair{"AGUBUN", "Y"}, {"ASEASON_YEAR", "2025"}, {"AYEARNUM", "2"},
                                      {"AMENU_ITEM6", "0"}, {"AAMT_10_ADULT", "200000"}, {"AAMT_10_CHILD", "200000"},
                                      {"AU_EMP_NO", "E001"}, {"AU_IP", "10.1.2.3"}})
        direct.setParam(QLatin1String(name), QLatin1String(value));
    direct.execProc();
    EXPECT_TRUE(prices(u"2025"_s).contains(u"01 10 1 1 2 0 600000"_s));
    EXPECT_TRUE(prices(u"2025"_s).contains(u"01 20 1 1 2 0 450000"_s));

    type(0, u"AMT_10_ADULT"_s, 1);
    screen->edt_net_donghoamt1->setValue(100000);
    screen->bbt_DongHoUpdate->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: 저장하지 않은 변경이 있어 요금표를 다시 읽지 않았습니다.\r"
                                          "변경한 행을 저장하면 그 행의 요금은 모두 화면에 보이는 대로 저장됩니다."_s});
    EXPECT_TRUE(prices(u"2025"_s).contains(u"01 10 1 1 1 1 700000"_s));
    EXPECT_EQ(screen->rgrGrid->cellValue(0, u"AMT_10_ADULT"_s).toInt(), 1) << "the grid keeps the change";

    messages.answer({true});
    screen->bbtCancel->click();
    EXPECT_FALSE(screen->panTotUpdate->isVisibleTo(screen.get()));
    EXPECT_EQ(screen->edt_net_donghoamt1->wholeValue(), 0);
}

// The grid goes to a worksheet file of the user's choosing, which is then opened on request.
TEST_P(SeasonPassPrices, ExcelSavesTheGridAndOffersToOpenIt) {
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(u"prices.xls"_s);
    Modal::setFileHook([&](const QString&, const QString&) { return file; });
    QStringList opened;
    WorkbookExport::setOpenHook([&](const QString& path) {
        opened.append(path);
        return true;
    });
    search(u"2025"_s);
    messages.answer({true});
    screen->bbtExcel->click();
    Modal::setFileHook({});
    WorkbookExport::setOpenHook({});
    EXPECT_EQ(messages.questions(), QStringList{u"저장한 Excel 파일을 불러올까요?"_s});
    EXPECT_EQ(opened, QStringList{file});
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(2) == QByteArray("\x09\x08", 2)) << "a worksheet begins with its BOF record";
}

KAVO_DB_TEST_SUITE(SeasonPassPrices);

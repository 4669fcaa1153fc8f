#include "analysis/JDS050.h"
#include "framework/Clock.h"
#include "framework/Cp949.h"
#include "framework/Modal.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/GridTypes.h"
#include "framework/grid/MaskEdit.h"
#include "tests/sales/SalesReportFixture.h"
#include "tests/support/DemoDb.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QFile>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The cells of a worksheet file by "row,column" (counted from 0): the text of a label, a number
// as its plain text.
QMap<QString, QString> sheetCells(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    QMap<QString, QString> cells;
    auto word = [&](qsizetype at) { return int(qFromLittleEndian<quint16>(bytes.constData() + at)); };
    for (qsizetype pos = 0; pos + 4 <= bytes.size(); pos += 4 + word(pos + 2)) {
        const int type = word(pos);
        const QString key = u"%1,%2"_s.arg(word(pos + 4)).arg(word(pos + 6));
        if (type == 0x0204) cells[key] = Cp949::decode(bytes.mid(pos + 12, word(pos + 10)));
        if (type == 0x0203) cells[key] = QString::number(qFromLittleEndian<double>(bytes.constData() + pos + 10), 'f', 0);
    }
    return cells;
}

}  // namespace

class JDS050 : public DbTest {
protected:
    // December 2026. Event 1 (market 024, from 1 December) has two equal contract lines at the
    // banquet hall, a withdrawn one, lift contracts of ticket kinds 12 and 44, rental and ski
    // school, a room block of 3 rooms for 2 nights, another one before the period and a withdrawn
    // one; its executions cover rooms, the hall and lifts of kinds 12 and 13. Event 4 has
    // contracts only. Events 2 (before 20 December 2018) and 3 (market 011) never count.
    void SetUpDb() override {
        exec(u"INSERT INTO FA010MS (EVENT_NO, EVENT_NAME, MEMBER_NO, MARKET_CODE, DATE_FROM) VALUES "
             "('4100000001', '한빛 워크숍', '4000000001', '024', '20261201'), ('4100000002', '옛 행사', '4000000001', '024', '20181219'), "
             "('4100000003', '다른 시장', '4000000001', '011', '20261201'), ('4100000004', '세원 송년회', NULL, '024', '20261220')"_s);
        exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME) VALUES ('4000000001', '한빛전자')"_s);
        exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, TICKET_KIND) "
             "VALUES ('5001', 'L12', '1', '1', '1', '1', '1', '12'), ('5001', 'L12', '2', '1', '1', '1', '1', '12'), "
             "('5001', 'L13', '1', '1', '1', '1', '1', '13'), ('5001', 'L44', '1', '1', '1', '1', '1', '44')"_s);
        exec(u"INSERT INTO FA013MS (EVENT_NO, UPJANG_CODE, MENU_CODE, PERSON_CNT, START_DATE, STATUS_CODE) VALUES "
             "('4100000001', '3005', 'H1', 30, '20261201', 'Y'), ('4100000001', '3005', 'H1', 30, '20261201', 'Y'), "
             "('4100000001', '3005', 'H1', 10, '20261202', 'N'), ('4100000001', '5001', 'L12', 5, '20261201', 'Y'), "
             "('4100000001', '5001', 'L44', 7, '20261202', 'Y'), ('4100000001', '5003', 'R1', 4, '20261201', 'Y'), "
             "('4100000001', '5004', 'S1', 3, '20261201', 'Y'), ('4100000001', '3005', 'H1', 99, '20270101', 'Y'), "
             "('4100000002', '3005', 'H1', 50, '20261205', 'Y'), ('4100000003', '3005', 'H1', 50, '20261205', 'Y'), "
             "('4100000004', '3001', 'H2', 12, '20261220', 'Y')"_s);
        exec(u"INSERT INTO FA011MS (EVENT_NO, HOTEL_CODE, ROOM_CNT, NIGHTS, CHECKIN_DATE, STATUS_CODE) VALUES "
             "('4100000001', '1001', 3, 2, '20261201', 'Y'), ('4100000001', '1002', 1, 1, '20261130', 'Y'), "
             "('4100000001', '1001', 5, 1, '20261201', 'N'), ('4100000004', '1002', 2, 1, '20261220', 'Y')"_s);
        exec(u"INSERT INTO FA040MS (EVENT_NO, UPJANG_CODE, MENU_CODE, SALE_QTY, SALE_DATE) VALUES "
             "('4100000001', '1001', 'D1', 6, '20261201'), ('4100000001', '3005', 'H1', 28, '20261201'), "
             "('4100000001', '5001', 'L12', 5, '20261201'), ('4100000001', '5001', 'L13', 2, '20261202'), "
             "('4100000002', '3005', 'H1', 40, '20261205')"_s);
        Clock::setFixed(QDateTime(QDate(2026, 12, 31), QTime(9, 0)));
        screen.reset(createForm<TfrmJDS050>());
    }
    void TearDown() override {
        screen.reset();
        Modal::setFileHook({});
        Clock::setFixed({});
        DbTest::TearDown();
    }
    void search() {
        screen->med_from_sale_date->setText(u"2026-12-01"_s);
        screen->bbtSearch->click();
    }
    QStringList row(int r) const {
        QStringList cells;
        for (int c = 0; c < 21; ++c) cells.append(screen->rgrGrid->cellText(r, c));
        return cells;
    }

    ScriptedMessages messages;
    std::unique_ptr<TfrmJDS050> screen;
};
KAVO_DB_TEST_SUITE(JDS050);

// Contracted and executed quantities per facility and event; equal contract lines both count,
// withdrawn ones and rows outside the period do not, a facility without rows stays empty.
TEST_P(JDS050, ComparesContractsWithExecutions) {
    EXPECT_EQ(screen->med_from_sale_date->text(), u"2026-09-22"_s);
    EXPECT_EQ(screen->med_to_sale_date->text(), u"2026-12-31"_s);
    search();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 2);
    //                                          객실     식음       렌탈    스키학교 오전    오후   야간  주간   리프트합계
    EXPECT_EQ(row(0), (QStringList{u"4100000001"_s, u"한빛 워크숍"_s, u"한빛전자"_s, u"6"_s, u"6"_s, u"60"_s, u"28"_s, u"4"_s, u""_s,
                                   u"3"_s, u""_s, u"5"_s, u"5"_s, u""_s, u"2"_s, u""_s, u""_s, u""_s, u""_s, u"12"_s, u"7"_s}));
    EXPECT_EQ(row(1), (QStringList{u"4100000004"_s, u"세원 송년회"_s, u""_s, u"2"_s, u""_s, u"12"_s, u""_s, u""_s, u""_s, u""_s,
                                   u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s}));
    EXPECT_EQ(screen->rgrGrid->columnTitle(20), u"리프트합계(E)"_s);
}

// The facility pairs alternate between the window colour and the gradient colour.
TEST_P(JDS050, FacilityGroupsAlternateInColour) {
    search();
    auto background = [&](int column) {
        GridCellStyle style;
        screen->GridDrawCell(screen->rgrGrid, 0, column, style);
        return style.background;
    };
    const QColor window = background(3), shaded = background(5);
    EXPECT_NE(window, shaded);
    for (int column : {4, 7, 8, 11, 12, 17, 18}) EXPECT_EQ(background(column), window) << column;
    for (int column : {6, 9, 10, 19, 20}) EXPECT_EQ(background(column), shaded) << column;
}

// The worksheet file: the caption, the titles and the rows without the grid's row numbers;
// quantities are numbers. Then the question, and a refused file name reported as an error.
TEST_P(JDS050, WritesTheWorksheetFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"banquets.xls"_s);
    Modal::setFileHook([&](const QString&, const QString&) { return path; });
    OutputCatcher outputs(dir.filePath(u"unused.pdf"_s));
    search();
    messages.answer({true});
    screen->bbtExcel->click();
    EXPECT_EQ(messages.questions(), QStringList{u"저장한 Excel 파일을 불러올까요?"_s});
    EXPECT_EQ(outputs.workbook, path);

    const QMap<QString, QString> cells = sheetCells(path);
    EXPECT_EQ(cells.value(u"0,0"_s), u"frmJDS050"_s);
    EXPECT_EQ(cells.value(u"2,0"_s), u"연회번호"_s);
    EXPECT_EQ(cells.value(u"2,20"_s), u"리프트합계(E)"_s);
    EXPECT_FALSE(cells.contains(u"2,21"_s));
    EXPECT_EQ(cells.value(u"3,0"_s), u"4100000001"_s);
    EXPECT_EQ(cells.value(u"3,5"_s), u"60"_s);
    EXPECT_EQ(cells.value(u"3,8"_s, u"missing"_s), u"0"_s);  // an empty quantity: the number 0
    EXPECT_EQ(cells.value(u"4,1"_s), u"세원 송년회"_s);

    Modal::setFileHook([&](const QString&, const QString&) { return dir.filePath(u"missing/folder/x.xls"_s); });
    screen->bbtExcel->click();
    EXPECT_EQ(messages.errors(), QStringList{u"Excel 파일로 저장할 수 없습니다."_s});
}

// The demo season as a newcomer opens the screen on it: the events of the last hundred days have
// group lift tickets in every time band, contracted and executed, and each cell is what the
// banquet rows of its event and band add up to.
class JDS050Demo : public DemoDbTest {
protected:
    void SetUpDemo() override { Clock::setFixed(QDateTime(kDemoToday, QTime(9, 0))); }
    void TearDown() override {
        Clock::setFixed({});
        DemoDbTest::TearDown();
    }
    ScriptedMessages messages;
};
KAVO_DB_TEST_SUITE(JDS050Demo);

TEST_P(JDS050Demo, TimeBandsShowTheGroupLiftTickets) {
    std::unique_ptr<TfrmJDS050> screen(createForm<TfrmJDS050>());
    screen->bbtSearch->click();
    ASSERT_GT(screen->rgrGrid->rowCount(), 0);

    // Quantities per event of a band, from the banquet rows and the ticket kinds of their menus.
    const QString from = kDemoToday.addDays(-100).toString(u"yyyyMMdd"_s), to = kDemoToday.toString(u"yyyyMMdd"_s);
    auto quantities = [&](const QString& sql, const QString& kind) {
        SqlQuery q;
        q.setSql(sql + u" JOIN FA010MS F ON F.EVENT_NO = A.EVENT_NO"
                       " JOIN (SELECT DISTINCT UPJANG_CODE, MENU_CODE, TICKET_KIND FROM JB010MS) M"
                       " ON M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE"
                       " WHERE A.UPJANG_CODE = '5001' AND M.TICKET_KIND = :KIND AND A.DAY BETWEEN :FROM_DATE AND :TO_DATE"
                       " AND F.MARKET_CODE = '024' AND F.DATE_FROM >= '20181220' GROUP BY A.EVENT_NO"_s);
        q.setParam(u"KIND"_s, kind);
        q.setParam(u"FROM_DATE"_s, from);
        q.setParam(u"TO_DATE"_s, to);
        q.open();
        QMap<QString, QString> out;
        for (int r = 0; r < q.recordCount(); ++r) out.insert(q.cellText(r, 0), q.cellText(r, 1));
        return out;
    };
    const QString contracts = u"SELECT A.EVENT_NO, SUM(A.PERSON_CNT) FROM (SELECT EVENT_NO, UPJANG_CODE, MENU_CODE,"
                              " PERSON_CNT, START_DATE AS DAY FROM FA013MS WHERE STATUS_CODE = 'Y') A"_s;
    const QString executions = u"SELECT A.EVENT_NO, SUM(A.SALE_QTY) FROM (SELECT EVENT_NO, UPJANG_CODE, MENU_CODE,"
                               " SALE_QTY, SALE_DATE AS DAY FROM FA040MS) A"_s;
    const struct {
        int column;
        const char* kind;
    } bands[] = {{11, "12"}, {13, "13"}, {15, "14"}, {17, "22"}};
    for (const auto& band : bands) {
        for (int executed : {0, 1}) {
            const int column = band.column + executed;
            SCOPED_TRACE(screen->rgrGrid->columnTitle(column).toStdString());
            const QMap<QString, QString> expected =
                quantities(executed ? executions : contracts, QString::fromLatin1(band.kind));
            EXPECT_FALSE(expected.isEmpty());
            QMap<QString, QString> shown;
            for (int r = 0; r < screen->rgrGrid->rowCount(); ++r) {
                const QString cell = screen->rgrGrid->cellText(r, column).remove(u',');
                if (!cell.isEmpty()) shown.insert(screen->rgrGrid->cellText(r, 0), cell);
            }
            EXPECT_EQ(shown, expected);
        }
    }
}

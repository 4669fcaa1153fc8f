#include "analysis/JDS030.h"
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/StatusPanels.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QStringList shownRows(const DataGrid* grid) {
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            if (grid->isColumnVisible(c)) cells.append(grid->shownText(r, c));
        rows.append(cells.join(u'|'));
    }
    return rows;
}

}  // namespace

class JDS030 : public DbTest {
protected:
    // Package sales of 2 March at the package outlet 5097: the ski package twice on bill 9001 of
    // POS 01 (its lift part once under the member 9000000001), the spa package on bill 9002 of
    // POS 02, and a partner package on POS 03 (listed whatever the user's outlet types). Never
    // listed: a line whose package code is not four characters and a line of another day.
    void SetUpDb() override {
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '50'), ('E001', 'KAVO_J', '30')"_s);
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES ('5097', '패키지', '50', 'Y'), "
             "('5098', '제휴 패키지', '60', 'Y'), ('5001', '리프트', '50', 'Y'), ('3101', '푸드코트', '30', 'Y'), "
             "('4001', '사우나', '50', 'Y')"_s);
        exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, MENU_NAME) "
             "VALUES ('5097', 'P1', '1', '1', '1', '1', '1', '스키 패키지'), ('5097', 'P2', '1', '1', '1', '1', '1', '스파 패키지'), "
             "('5001', 'L1', '1', '1', '1', '1', '1', '주간권'), ('5001', 'L1', '2', '1', '1', '1', '1', '주간권'), "
             "('3101', 'F1', '1', '1', '1', '1', '1', '점심'), ('4001', 'S1', '1', '1', '1', '1', '1', '사우나')"_s);
        exec(u"INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME) VALUES ('9000000001', '박지훈')"_s);
        exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, SALE_QTY, SALE_AMT, "
             "ACCEPT_MEMBER_NO, SERIES_TICKET_CODE, SERIES_TICKET_NAME) VALUES "
             "('20260302', '5001', '01', '9001', 1, 'Y', 'L1', 1, 90000, NULL, '5097', 'P1'), "
             "('20260302', '3101', '01', '9001', 1, 'Y', 'F1', 1, 25000, NULL, '5097', 'P1'), "
             "('20260302', '4001', '01', '9001', 1, 'Y', 'S1', 1, 15000, '9000000001', '5097', 'P1'), "
             "('20260302', '5001', '01', '9001', 2, 'Y', 'L1', 1, 90000, '9000000001', '5097', 'P1'), "
             "('20260302', '4001', '02', '9002', 1, 'Y', 'S1', 1, 30000, '9000000001', '5097', 'P2'), "
             "('20260302', '3101', '02', '9002', 1, 'Y', 'F1', 2, 20000, NULL, '5097', 'P2'), "
             "('20260302', '3101', '01', '0001', 1, 'Y', 'F1', 1, 8000, NULL, '509', 'P1'), "
             "('20260303', '5001', '01', '9001', 1, 'Y', 'L1', 1, 90000, NULL, '5097', 'P1'), "
             "('20260302', '5001', '03', '9003', 1, 'Y', 'L1', 1, 90000, NULL, '5098', 'P1')"_s);
        userId = u"E001"_s;
        Clock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
        screen.reset(createForm<TfrmJDS030>());
        screen->show();
    }
    void TearDown() override {
        screen.reset();
        Clock::setFixed({});
        DbTest::TearDown();
    }
    void search(const char* member, const char* outlet = "", const char* pos = "") {
        if (!screen->bbtSearch->isEnabled()) screen->bbtCancel->click();
        screen->edt_member_no->setText(QLatin1String(member));
        screen->edt_search_upjang_code->setText(QLatin1String(outlet));
        screen->edt_search_pos_no->setText(QLatin1String(pos));
        screen->bbtSearch->click();
    }

    ScriptedMessages messages;
    std::unique_ptr<TfrmJDS030> screen;
};
KAVO_DB_TEST_SUITE(JDS030);

// Without a number: every package of the day, a package sold twice on a bill as one row, and the
// lines of the current package per outlet, menu and number; then those of another row.
TEST_P(JDS030, ListsPackagesAndTheLinesOfTheCurrentOne) {
    EXPECT_EQ(screen->med_sale_date->text(), u"2026-03-02"_s);
    search("");
    EXPECT_EQ(shownRows(screen->rgrGrid), (QStringList{u"패키지|스키 패키지|01|9001|220,000"_s, u"패키지|스파 패키지|02|9002|50,000"_s,
                                                       u"제휴 패키지||03|9003|90,000"_s}));
    EXPECT_EQ(shownRows(screen->rgrDetail), (QStringList{u"푸드코트|점심|||1|25,000"_s, u"사우나|사우나|9000000001|박지훈|1|15,000"_s,
                                                         u"리프트|주간권|||1|90,000"_s, u"리프트|주간권|9000000001|박지훈|1|90,000"_s}));
    screen->rgrGrid->setCurrentRow(1);
    screen->rgrGridRowChange();
    EXPECT_EQ(shownRows(screen->rgrDetail), (QStringList{u"푸드코트|점심|||2|20,000"_s, u"사우나|사우나|9000000001|박지훈|1|30,000"_s}));

    // Each show sets today's date, also while a result is listed; the list stays.
    screen->hide();
    Clock::setFixed(QDateTime(QDate(2026, 3, 3), QTime(9, 0)));
    screen->show();
    EXPECT_EQ(screen->med_sale_date->text(), u"2026-03-03"_s);
    EXPECT_EQ(screen->rgrGrid->rowCount(), 3);

    screen->bbtCancel->click();
    EXPECT_EQ(screen->rgrGrid->rowCount(), 0);
    EXPECT_EQ(screen->rgrDetail->rowCount(), 0);
    EXPECT_TRUE(messages.log().isEmpty());
}

// The number keeps only lines sold under it in both grids; package outlet and POS narrow the
// list (the POS compared as typed); nothing found leaves both grids empty.
TEST_P(JDS030, ConditionsNarrowBothGrids) {
    search("9000000001");
    EXPECT_EQ(shownRows(screen->rgrGrid), (QStringList{u"패키지|스키 패키지|01|9001|105,000"_s, u"패키지|스파 패키지|02|9002|30,000"_s}));
    EXPECT_EQ(shownRows(screen->rgrDetail), (QStringList{u"사우나|사우나|9000000001|박지훈|1|15,000"_s,
                                                         u"리프트|주간권|9000000001|박지훈|1|90,000"_s}));
    search("", "5097", "02");
    EXPECT_EQ(shownRows(screen->rgrGrid), QStringList{u"패키지|스파 패키지|02|9002|50,000"_s});
    search("", "5097", "2");
    EXPECT_EQ(screen->rgrGrid->rowCount(), 0);
    search("", "5099");
    EXPECT_EQ(screen->rgrGrid->rowCount(), 0);
    EXPECT_EQ(screen->rgrDetail->rowCount(), 0);
    EXPECT_EQ(screen->stbMessage->text(1), u"조회할 내용이 없습니다."_s);
}

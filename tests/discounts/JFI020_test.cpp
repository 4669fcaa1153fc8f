#include "discounts/JFI020.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/StatusPanels.h"
#include "tests/discounts/RfTicketFixture.h"
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

// Three sale days of the lift outlets with advance sales, voids, a back-office POS and defective
// tickets.
class JFI020 : public RfTicketTest {
protected:
    void SetUpDb() override {
        RfTicketTest::SetUpDb();
        // 02-27: only an advance sale for 02-28.
        saleLine(u"5001"_s, u"01"_s, u"20260228"_s, 1, u"RF00000001"_s, true);
        // 02-28: same-day RF and no-RF tickets, a void, a ticket sold on 02-27, a back-office POS.
        saleLine(u"5001"_s, u"01"_s, u"20260228"_s, 1, u"RF00000002"_s);
        saleLine(u"5001"_s, u"01"_s, u"20260228"_s, 1, u"RF00000003"_s);
        saleLine(u"5001"_s, u"01"_s, u"20260228"_s, -1, u"RF00000003"_s);
        saleLine(u"5014"_s, u"01"_s, u"20260228"_s, 1, u"RF00000004"_s);
        saleLine(u"5001"_s, u"02"_s, u"20260228"_s, 1);
        saleLine(u"5001"_s, u"02"_s, u"20260228"_s, -1);
        saleLine(u"5001"_s, u"91"_s, u"20260228"_s, 1, u"RF00000005"_s);
        // 03-01: one same-day ticket and an advance RF sale for 03-02 with its void.
        saleLine(u"5001"_s, u"02"_s, u"20260301"_s, 1, u"RF00000006"_s);
        saleLine(u"5001"_s, u"01"_s, u"20260302"_s, 1, u"RF00000007"_s, true);
        saleLine(u"5001"_s, u"01"_s, u"20260302"_s, 1, u"RF00000008"_s, true);
        saleLine(u"5001"_s, u"01"_s, u"20260302"_s, -1, u"RF00000008"_s, true);
        exec(u"INSERT INTO JR020MS (M_DATE, STORE_LOT, M_GUBUN, POOR_QTY) VALUES ('20260228', '01', 'U', 2), "
             "('20260228', '02', 'U', 1)"_s);
        screen.reset(createForm<TfrmJFI020>());
        for (DataGrid* grid : {screen->rgrLiftRFuse, screen->rgrSaleCheck, screen->rgrGrid}) grid->setRowChangeDelay(0);
    }
    void TearDown() override {
        screen.reset();
        RfTicketTest::TearDown();
    }
    void search(const QString& from, const QString& to) {
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->med_from_sale_date->setText(from);
        screen->med_to_sale_date->setText(to);
        screen->bbtSearch->click();
        settle();
    }
    static QStringList shown(const DataGrid* grid) {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid->columnCount(); ++c) cells.append(grid->cellText(r, c));
            out.append(cells.join(u' '));
        }
        return out;
    }

    std::unique_ptr<TfrmJFI020> screen;
};

// Daily: date | RF same-day issue/void | no-RF same-day issue/void | RF advance issue/void | no-RF
// advance issue/void | issued | sold | defective. The back-office POS is left out of the daily and
// check figures but has its row per POS.
TEST_P(JFI020, DailyCheckAndPerPosFigures) {
    search(u"2026-02-27"_s, u"2026-03-01"_s);
    EXPECT_EQ(shown(screen->rgrLiftRFuse),
              (QStringList{u"2026-02-27 0 0 0 0 1 0 0 0 1 0 0"_s, u"2026-02-28 2 1 1 -1 0 0 0 0 3 3 3"_s,
                           u"2026-03-01 1 0 0 0 1 1 0 0 3 1 0"_s}));
    // Check: date | issued | RF advance (-issue + void) | previous day | RF same-day void | no-RF net | sold.
    EXPECT_EQ(shown(screen->rgrSaleCheck), QStringList{u"2026-02-27 1 -1 0 0 0 0"_s});
    EXPECT_EQ(shown(screen->rgrGrid), QStringList{u"2026-02-27 본관매표소 01 0 0 0 0 0 1 0 0 0 1 0"_s})
        << "a POS appears with its advance sale";

    screen->rgrLiftRFuse->setCurrentRow(1);
    settle();
    EXPECT_EQ(shown(screen->rgrSaleCheck), QStringList{u"2026-02-28 3 0 1 -1 0 3"_s});
    // Per POS: date | location | POS | lift | single-use | void | no-RF issue/void | RF advance |
    // no-RF advance | issued | sold, ordered by the location's name.
    EXPECT_EQ(shown(screen->rgrGrid),
              (QStringList{u"2026-02-28 본관매표소 01 1 0 1 0 0 0 0 0 0 2 2"_s,
                           u"2026-02-28 본관매표소 91 1 0 0 0 0 0 0 0 0 1 1"_s,
                           u"2026-02-28 스키하우스매표소 01 0 1 0 0 0 0 0 0 0 1 1"_s,
                           u"2026-02-28 스키하우스매표소 02 0 0 0 1 -1 0 0 0 0 0 0"_s}));
}

// A range without sales leaves the daily and check grids empty; the per-POS grid keeps the date
// an earlier search bound, and the empty-search message shows only when no grid has a row.
TEST_P(JFI020, ARangeWithoutSalesKeepsTheEarlierPerPosDate) {
    search(u"2026-01-01"_s, u"2026-01-31"_s);
    EXPECT_TRUE(screen->rgrGrid->isEmpty());
    EXPECT_EQ(screen->stbMessage->text(1), u"조회할 내용이 없습니다."_s);

    search(u"2026-02-28"_s, u"2026-02-28"_s);
    const QStringList perPos = shown(screen->rgrGrid);
    ASSERT_FALSE(perPos.isEmpty());
    search(u"2026-01-01"_s, u"2026-01-31"_s);
    EXPECT_TRUE(screen->rgrLiftRFuse->isEmpty());
    EXPECT_TRUE(screen->rgrSaleCheck->isEmpty());
    EXPECT_EQ(shown(screen->rgrGrid), perPos);
    EXPECT_NE(screen->stbMessage->text(1), u"조회할 내용이 없습니다."_s);
}

// Opened as a window (F7 of the preferential tickets) the screen closes itself with F12, as the
// main window closes it in a tab.
TEST_P(JFI020, F12ClosesTheScreenOpenedAsAWindow) {
    QPointer<TfrmJFI020> window = createForm<TfrmJFI020>();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_F12);
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    delete window.data();
}

KAVO_DB_TEST_SUITE(JFI020);

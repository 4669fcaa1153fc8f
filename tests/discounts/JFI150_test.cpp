#include "discounts/JFI150.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/GridModel.h"
#include "tests/discounts/RfTicketFixture.h"
#include "tests/support/DatabaseDiff.h"
#include <QLineEdit>
#include <QPushButton>
#include <memory>

// The calendar of 2026 up to today (03-02) with two stored days and today's sales at 5002.
class JFI150 : public RfTicketTest {
protected:
    void SetUpDb() override {
        RfTicketTest::SetUpDb();
        QStringList days;
        for (QDate d(2026, 2, 26); d <= QDate(2026, 3, 3); d = d.addDays(1))
            days.append(u"('%1')"_s.arg(d.toString(u"yyyyMMdd"_s)));
        exec(u"INSERT INTO ZX020MS (CALN_DATE) VALUES "_s + days.join(u", "_s));
        exec(u"INSERT INTO JR050MS (SALE_DATE, IWOL_QTY, IPGO_QTY, PRINT_QTY, POOR_QTY, VOID_QTY) VALUES "
             "('20260226', 100, 50, 30, 5, 0), ('20260302', 0, 10, 99, 2, 0)"_s);
        saleLine(u"5002"_s, u"01"_s, u"20260302"_s, 1);
        saleLine(u"5002"_s, u"01"_s, u"20260302"_s, 2);
        saleLine(u"5002"_s, u"01"_s, u"20260302"_s, -1);
        saleLine(u"5002"_s, u"01"_s, u"20260227"_s, 4);
        screen.reset(createForm<TfrmJFI150>());
    }
    void TearDown() override {
        screen.reset();
        RfTicketTest::TearDown();
    }
    QString day(int row) const {
        QStringList cells;
        for (const char* field : {"SALE_DATE", "IWOL_QTY", "IPGO_QTY", "PRINT_QTY", "VOID_QTY", "POOR_QTY", "JAEGO_QTY"})
            cells.append(screen->rgrGrid->cellText(row, QLatin1String(field)));
        return cells.join(u' ');
    }

    std::unique_ptr<TfrmJFI150> screen;
};

// Every day up to today, newest first, with the running stock; today's printed and voided counts
// come from the day's sales, and of today's stored row only the defective count shows; the other
// days show what is stored.
TEST_P(JFI150, DaysUpToTodayWithTheirStock) {
    screen->bbtYearClick(-1);
    EXPECT_EQ(screen->edt_jaego_year->text(), u"2025"_s);
    screen->bbtYearClick(1);
    screen->bbtSearch->click();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 5);
    EXPECT_EQ(day(0), u"20260302   3 -1 2 24"_s) << "the stock counts the stored days";
    EXPECT_EQ(day(3), u"20260227      115"_s);
    EXPECT_EQ(day(4), u"20260226 100 50 30 0 5 115"_s) << "carried over 100, in 50, printed 30, defective 5";
}

// F2 saves the changed days as shown; the bulk update takes the printed and voided counts of
// each changed day from its sales, and the grid shows them afterwards, so that the next save of
// that day keeps them.
TEST_P(JFI150, SavesAndTheBulkUpdate) {
    screen->bbtSearch->click();
    GridModel* model = screen->rgrGrid->model();
    const int chulgo = screen->rgrGrid->columnIndex(u"CHULGO_QTY"_s);
    screen->rgrGrid->setCurrentCell(3, chulgo);
    model->setData(model->indexOf(3, chulgo), 7, Qt::EditRole);
    screen->rgrGrid->post();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(rows(u"SELECT SALE_DATE, CHULGO_QTY, COALESCE(PRINT_QTY, -1) FROM JR050MS WHERE SALE_DATE = '20260227'"_s),
              QStringList{u"20260227|7|-1"_s});

    screen->rgrGrid->setCurrentCell(3, chulgo);
    model->setData(model->indexOf(3, chulgo), 8, Qt::EditRole);
    screen->rgrGrid->post();
    messages.answer({true});
    screen->bbtBulkUpdate->click();
    EXPECT_EQ(rows(u"SELECT CHULGO_QTY, PRINT_QTY, VOID_QTY FROM JR050MS WHERE SALE_DATE = '20260227'"_s),
              QStringList{u"8|4|0"_s});
    EXPECT_EQ(day(3), u"20260227   4 0  111"_s);
    messages.clear();
    screen->bbtBulkUpdate->click();
    EXPECT_EQ(messages.errors(), QStringList{u"변경된 데이타가 존재하지 않습니다."_s});

    messages.clear();
    screen->rgrGrid->setCurrentCell(3, chulgo);
    model->setData(model->indexOf(3, chulgo), 9, Qt::EditRole);
    screen->rgrGrid->post();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(rows(u"SELECT CHULGO_QTY, PRINT_QTY, VOID_QTY FROM JR050MS WHERE SALE_DATE = '20260227'"_s),
              QStringList{u"9|4|0"_s});
}

// Today's row does not show the day's stored carried-over, received and released counts and
// remark: saving a change of its defective count keeps them, and changes only that day's row.
TEST_P(JFI150, SavingTodaysRowKeepsItsStoredFigures) {
    exec(u"UPDATE JR050MS SET IWOL_QTY = 100, IPGO_QTY = 10, CHULGO_QTY = 4, REMARKS = '오늘 입고' "
         "WHERE SALE_DATE = '20260302'"_s);
    screen->bbtSearch->click();
    ASSERT_EQ(screen->rgrGrid->cellText(0, u"SALE_DATE"_s), u"20260302"_s);
    GridModel* model = screen->rgrGrid->model();
    const int poor = screen->rgrGrid->columnIndex(u"POOR_QTY"_s);
    screen->rgrGrid->setCurrentCell(0, poor);
    model->setData(model->indexOf(0, poor), 3, Qt::EditRole);
    screen->rgrGrid->post();
    messages.answer({true});
    DatabaseSnapshot before(db());
    screen->bbtSave->click();
    EXPECT_EQ(before.changes().report(),
              u"~ JR050MS [SALE_DATE=20260302] PRINT_QTY: '99' -> '3'; VOID_QTY: '0' -> '-1'; POOR_QTY: '2' -> '3'; "
              "U_DATE: NULL -> *; U_EMP_NO: NULL -> 'E001'; U_IP: NULL -> '10.1.2.3'"_s);
}

KAVO_DB_TEST_SUITE(JFI150);

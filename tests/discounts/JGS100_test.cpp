#include "discounts/JGS100.h"
#include "framework/grid/MaskEdit.h"
#include "tests/discounts/UsageFixture.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

// Employee-discount lines at the ski outlets: 정직원 is stored both with his 8-character number
// and with the 10-character one; 김스키 has two lines on one day; a gondola day nets to nothing;
// an employee without a register row, a restaurant line and a line of another number kind are
// no ski days of an employee.
class JGS100 : public UsageTest {
protected:
    void SetUpDb() override {
        UsageTest::SetUpDb();
        exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, USE_DATE_FROM, USE_DATE_TO) VALUES "
             "('1023000100', '정직원', '20200101', '20991231'), ('1024000200', '김스키', '20200101', '20991231'), "
             "('1025000300', '최만료', '20200101', '20260302')"_s);
        const char* discount = "9099999800";
        book({{.outlet = "5001", .menu = "L1", .accept = discount, .addNo = "10230001"},
              {.date = "20260303", .outlet = "5001", .menu = "L1", .accept = discount, .addNo = "1023000100"},
              {.outlet = "5002", .menu = "G1", .accept = discount, .addNo = "1023000100"},
              {.outlet = "5002", .menu = "G1", .qty = -1, .accept = discount, .addNo = "1023000100", .saleYn = "N"},
              {.outlet = "5003", .menu = "R1", .accept = discount, .addNo = "10230001"},
              {.outlet = "5001", .menu = "L1", .accept = discount, .addNo = "1024000200"},
              {.outlet = "5001", .menu = "L1", .accept = discount, .addNo = "1024000200"},
              {.outlet = "5001", .menu = "L1", .accept = discount, .addNo = "1099000000"},
              {.accept = discount, .addNo = "10230001"},
              {.outlet = "5001", .menu = "L1", .accept = discount, .addNo = "2023000100"}});
        userId = u"10230001"_s;
        screen.reset(createForm<TfrmJGS100>());
        screen->show();
        screen->rgrGrid->setRowChangeDelay(0);
    }
    void TearDown() override {
        screen.reset();
        UsageTest::TearDown();
    }
    void search(const QString& employee) {
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->edt_search_emp_no->setText(employee);
        screen->med_to_sale_date->setText(u"2026-03-31"_s);
        screen->bbtSearch->click();
        settle();
    }
    QStringList summary() const {
        QStringList out;
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 7; ++c) cells.append(screen->rgrGrid->cellText(r, c));
            out.append(cells.join(u'|'));
        }
        return out;
    }

    std::unique_ptr<TfrmJGS100> screen;
};

// Days per outlet and employee: everyone asked for, both stored forms count under one number;
// one employee asked for, only the lines stored with the number as typed.
TEST_P(JGS100, CountsDaysPerSkiOutlet) {
    EXPECT_EQ(screen->med_from_sale_date->text(), u"2026-03-01"_s);
    EXPECT_EQ(screen->edt_search_emp_no->text(), u"1023000100"_s);
    EXPECT_EQ(screen->lbl_search_emp_name->text(), u"정직원"_s);
    // An employee valid to the workstation's date but not to the database's has no name.
    screen->edt_search_emp_no->setText(u"1025000300"_s);
    EXPECT_EQ(screen->lbl_search_emp_name->text(), QString());
    const QStringList both{u"1024000200|김스키|1|0|0|0|0"_s, u"1023000100|정직원|2|0|1|0|0"_s};
    search({});
    EXPECT_EQ(summary(), both);
    EXPECT_EQ(screen->rgrGrid->columnTitle(5), u"St.휴"_s);
    search(u"1023000100"_s);
    EXPECT_EQ(summary(), QStringList{u"1023000100|정직원|1|0|0|0|0"_s});
    search(u"10230001"_s);
    EXPECT_EQ(summary(), QStringList{u"1023000100|정직원|1|0|1|0|0"_s});
}

// The lines behind the current count: one outlet by its column, every ski outlet by the number
// or the name; the footers with thousands separators.
TEST_P(JGS100, ListsTheLinesOfTheChosenCount) {
    search(u"1023000100"_s);
    ASSERT_EQ(screen->rgrGrid->rowCount(), 1);
    EXPECT_EQ(screen->rgrGridDetail->rowCount(), 5) << "the first column: every ski outlet";

    screen->rgrGrid->setCurrentCell(0, screen->rgrGrid->columnIndex(u"C5001"_s));
    screen->rgrGridDblClick();
    EXPECT_EQ(column(screen->rgrGridDetail, 0), (QStringList{u"20260302"_s, u"20260303"_s}));
    EXPECT_EQ(screen->rgrGridDetail->cellText(0, 6), u"리프트 주간권"_s);

    screen->rgrGrid->setCurrentCell(0, screen->rgrGrid->columnIndex(u"C5002"_s));
    screen->rgrGridDblClick();
    EXPECT_EQ(column(screen->rgrGridDetail, 5), (QStringList{u"Y"_s, u"N"_s}));

    screen->rgrGrid->setCurrentCell(0, screen->rgrGrid->columnIndex(u"MEMBER_NAME"_s));
    screen->rgrGridDblClick();
    EXPECT_EQ(screen->rgrGridDetail->rowCount(), 5);
    settle();
    EXPECT_EQ(screen->rgrGridDetail->footerText(0, 7), u"3"_s);
    EXPECT_EQ(screen->rgrGridDetail->footerText(0, 9), u"15,000"_s);

    screen->bbtCancel->click();
    EXPECT_TRUE(screen->rgrGridDetail->isEmpty());
}

KAVO_DB_TEST_SUITE(JGS100);

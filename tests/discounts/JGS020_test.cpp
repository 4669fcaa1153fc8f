#include "discounts/JGS020.h"
#include "framework/grid/MaskEdit.h"
#include "tests/discounts/UsageFixture.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

// Two valid employees of affiliates 01 and 02 and one whose number has run out; the first has
// discounted POS lines (one without a rate) and uses kept apart (one of them free, at 100%).
class JGS020 : public UsageTest {
protected:
    void SetUpDb() override {
        UsageTest::SetUpDb();
        exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, GUEST_TYPE, USE_DATE_FROM, USE_DATE_TO) VALUES "
             "('1000100101', '김직원', '100', '20200101', '20991231'), ('1000200102', '이직원', '100', '20200101', '20991231'), "
             "('1000300101', '박퇴직', '100', '20200101', '20251231'), ('1000400101', '최만료', '100', '20200101', '20260302')"_s);
        const char* discount = "9099999800";
        book({{.accept = discount, .addNo = "1000100101", .unit = 20000, .dcRate = 30},
              {.accept = discount, .addNo = "1000100101", .unit = 20000, .dcRate = 30},
              {.outlet = "5001", .menu = "L1", .accept = discount, .addNo = "1000100101", .dcRate = 0},
              {.date = "20260303", .accept = discount, .addNo = "1000100101"}});
        exec(u"INSERT INTO JC030ST (SALE_DATE, UPJANG_CODE, DC_RATE, UNIT_AMT, SALE_QTY, DC_AMT, SALE_AMT, "
             "ACCEPT_MEMBER_NO, MEMBER_ADD_NO) VALUES ('20260302', '5001', 20, 50000, 1, 10000, 40000, '9099999800', "
             "'1000100101'), ('20260302', '5001', 100, 50000, 1, 50000, 0, '9099999800', '1000100101')"_s);
        screen.reset(createForm<TfrmJGS020>());
        screen->rgrEmpList->setRowChangeDelay(0);
    }
    void TearDown() override {
        screen.reset();
        UsageTest::TearDown();
    }
    void search(const QString& affiliate) {
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->edt_ComGubun->setText(affiliate);
        screen->bbtSearch->click();
        settle();
    }
    static QStringList rowsOf(const DataGrid* grid) {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 8; ++c) cells.append(grid->shownText(r, c));
            out.append(cells.join(u'|'));
        }
        return out;
    }

    std::unique_ptr<TfrmJGS020> screen;
};

// Today's discounted lines of the first employee: the POS lines with a rate, the uses kept apart
// below 100%; summed per day, outlet and rate, and one by one. The employees are those valid by
// the database's date: 1000400101 runs to the workstation's date only.
TEST_P(JGS020, SumsTheEmployeesDiscountedLines) {
    EXPECT_EQ(screen->s_Date->text(), u"20260302"_s);
    search({});
    EXPECT_EQ(column(screen->rgrEmpList, 0), (QStringList{u"1000100101"_s, u"1000200102"_s}));
    screen->bbtCancel->click();
    screen->edt_search_emp_no->setText(u"1000400101"_s);
    EXPECT_EQ(screen->lbl_search_emp_name->text(), QString());
    screen->edt_search_emp_no->setText(u"1000200102"_s);
    EXPECT_EQ(screen->lbl_search_emp_name->text(), u"이직원"_s);
    screen->edt_search_emp_no->clear();
    search({});
    EXPECT_EQ(rowsOf(screen->rgrGrid), (QStringList{u"20260302|3001|노르벤 레스토랑|30|40,000|2|12,000|28,000"_s,
                                                    u"20260302|5001|리프트|20|50,000|1|10,000|40,000"_s}));
    EXPECT_EQ(rowsOf(screen->rgrLimitMember), (QStringList{u"20260302|3001|노르벤 레스토랑|30|20,000|1|6,000|14,000"_s,
                                                           u"20260302|3001|노르벤 레스토랑|30|20,000|1|6,000|14,000"_s,
                                                           u"20260302|5001|리프트|20|50,000|1|10,000|40,000"_s}));

    screen->rgrEmpList->setCurrentRow(1);
    settle();
    EXPECT_TRUE(screen->rgrGrid->isEmpty());
    EXPECT_TRUE(screen->rgrLimitMember->isEmpty());
}

// Only a two-character affiliate code can match positions 9-10 of a number.
TEST_P(JGS020, AffiliateCode) {
    search(u"02"_s);
    EXPECT_EQ(column(screen->rgrEmpList, 0), QStringList{u"1000200102"_s});
    search(u"002"_s);
    EXPECT_TRUE(screen->rgrEmpList->isEmpty());
    EXPECT_TRUE(screen->rgrLimitMember->isEmpty());
}

KAVO_DB_TEST_SUITE(JGS020);

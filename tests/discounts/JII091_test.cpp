/*
 * Drives the package import screen and the daily coupon allocation screen through their own
 * buttons and compares the grids, messages and tables they leave behind. Each fixture inserts its
 * rows on top of the shared coupon data and only then creates the form, which TearDown destroys
 * before the base class runs its own. Answers to message boxes are queued before the click that
 * asks, because the question and the work after it run inside that one click. Expected rows join
 * their cells with a bar, so an empty cell shows as nothing between two bars.
 */
#include "discounts/CouponFields.h"
#include "discounts/JII091.h"
#include "discounts/JII092.h"
#include "framework/StatusPanels.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "tests/discounts/CouponFixture.h"
#include "tests/support/DatabaseDiff.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <memory>

namespace {
// Only the beginning of the message is fixed; whatever error text follows is left open, so the
// test compares with startsWith.
const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;
}

// Room packages from a worksheet, their price split over the five allocation outlets.
class JII091 : public CouponTest {
protected:
    void SetUpDb() override {
        CouponTest::SetUpDb();
        exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, SEX_CODE) VALUES ('5200000002', '봄 객실 패키지', '01')"_s);
        screen.reset(createForm<TfrmJII091>());
        // The outlet panels are read right after the search click, without waiting, so a row
        // change must reach them with no delay.
        screen->rgrGridMenu->setRowChangeDelay(0);
    }
    void TearDown() override {
        screen.reset();
        CouponTest::TearDown();
    }
    std::unique_ptr<TfrmJII091> screen;
};

TEST_P(JII091, ImportedPackagesAreCreatedWithTheirAllocations) {
    // Package 200002 gets three outlets here, while 200001 comes with the shared data and has two,
    // which leaves its AMT3 and CODE3 empty in the grid.
    exec(u"INSERT INTO JI010DT (PAKAGE_NO, PAKAGE_SEQ, UPJANG_CODE, PAKAGE_QTY, PAKAGE_AMT) VALUES "
         "('200002', 1, '1002', 1, 200000), ('200002', 2, '3001', 1, 60000), ('200002', 3, '3006', 1, 60000)"_s);
    screen->edt_pkg_master_no->setText(u"5200000001"_s);
    screen->bbtSearch->click();
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"PAKAGE_NO"_s, u"AMT1"_s, u"AMT2"_s, u"AMT3"_s, u"CODE3"_s}),
              (QStringList{u"200001|180000|40000||"_s, u"200002|200000|60000|60000|3006"_s}));
    EXPECT_EQ(screen->pan[0]->text(), u"1002"_s) << "the first package's outlets";

    // Loaded rows carry their numbers: nothing is saved.
    messages.clear();
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"error: 이미 객실패키지 코드등록 및 분개등록이 완료되었는지 확인하세요"_s});

    screen->bbtCancel->click();
    screen->edt_pkg_master_no->setText(u"5200000002"_s);
    screen->bbtSearch->click();
    // Row 1 is data: a heading row carries a number ("PKG번호") and the list is refused.
    const QStringList headings{u"PKG번호"_s, u"PKG명"_s, u"PKG마스터번호"_s, u"고객유형"_s, u"시즌코드"_s,
                               u"객실형"_s, u"From_Date"_s, u"To_Date"_s, u"PKG금액"_s, u"분개금액1"_s,
                               u"분개금액2"_s, u"분개금액3"_s, u"분개금액4"_s, u"분개금액5"_s};
    // An empty first cell marks a package that has no number yet. The three allocations add up to
    // the package price, 190,000 + 40,000 + 20,000 = 250,000; the fourth and fifth amounts are not
    // given.
    const QStringList first{{}, u"봄 스탠다드 2인"_s, u"5200000002"_s, u"612"_s, u"01"_s, u"S"_s, u"2027-03-01"_s,
                            u"2027-05-31"_s, u"250000"_s, u"190000"_s, u"40000"_s, u"20000"_s};
    QStringList second = first;
    second[0] = u"999999"_s;  // a later row's number does not stop the list
    second[1] = u"봄 디럭스 2인"_s;
    second[5] = u"D"_s;
    answerFile(workbook({headings, first}));
    screen->bbtExcelLoad->click();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 2);
    messages.clear();
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"error: 이미 객실패키지 코드등록 및 분개등록이 완료되었는지 확인하세요"_s});

    answerFile(workbook({first, second}));
    screen->bbtExcelLoad->click();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 2);
    EXPECT_EQ(screen->lbl_excel_count->text(), u"packages.xlsx을 읽어들였습니다 2 Line"_s);

    screen->pan[0]->setText(u"1002"_s);
    screen->pan[1]->setText(u"3001"_s);
    screen->pan[2]->setText(QString());  // an amount without its outlet
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_TRUE(messages.errors().value(0).startsWith(kSaveFailed)) << messages.log().join(u'\n').toStdString();
    // No package header is left behind either, although only the third allocation lacks its
    // outlet: a refused save must not leave half a package.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JI010MS WHERE PKG_MASTER_NO = '5200000002'"_s), QStringList{u"0"_s});

    // The imported rows are still in the grid after the refusal, so filling in the missing outlet
    // is enough and the worksheet is not loaded again.
    screen->pan[2]->setText(u"3006"_s);
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.questions(), QStringList{u"저장 하시겠습니까?"_s});
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    // Numbers continue after the highest existing one, 200002, so the packages become 200003 and
    // 200004 and the worksheet's 999999 is dropped. MENU_ITEM1 takes the room type, S or D, at
    // outlet 1002 and is 1 at the other two.
    EXPECT_EQ(rows(u"SELECT D.PAKAGE_NO, D.PAKAGE_SEQ, D.UPJANG_CODE, D.MENU_ITEM1, D.PAKAGE_AMT FROM JI010DT D "
                   "JOIN JI010MS M ON M.PAKAGE_NO = D.PAKAGE_NO WHERE M.PKG_MASTER_NO = '5200000002' ORDER BY 1, 2"_s),
              (QStringList{u"200003|1|1002|S|190000"_s, u"200003|2|3001|1|40000"_s, u"200003|3|3006|1|20000"_s,
                           u"200004|1|1002|D|190000"_s, u"200004|2|3001|1|40000"_s, u"200004|3|3006|1|20000"_s}));
    // The worksheet's 2027-03-01 is stored as eight digits without dashes.
    EXPECT_EQ(rows(u"SELECT PAKAGE_NAME, SALE_AMT, USE_DATE_FROM FROM JI010MS WHERE PAKAGE_NO = '200003'"_s),
              QStringList{u"봄 스탠다드 2인|250000|20270301"_s});
}

// A master without packages searched and saved at once: the question, then the save of nothing,
// reported as done.
TEST_P(JII091, AnEmptyListIsSavedWithNothingToSend) {
    screen->edt_pkg_master_no->setText(u"5200000002"_s);
    screen->bbtSearch->click();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 0);
    // Taken after the search and just before the save, so a reported change could come only from
    // the save click.
    DatabaseSnapshot before(db());
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    // The log holds the question alone; success is reported in the status bar, not in a message
    // box.
    EXPECT_EQ(messages.log(), QStringList{u"ask: 저장 하시겠습니까?"_s});
    EXPECT_EQ(screen->stbMessage->text(1), u"자료를 저장했습니다."_s);
    EXPECT_EQ(before.changes().report(), QString());
}

// TEST_P bodies run only for an instantiated suite. The parameter is the database driver, so the
// cases must hold on each driver the suite is given.
KAVO_DB_TEST_SUITE(JII091);

// The daily allocation of the free-coupon sales.
class JII092 : public CouponTest {
protected:
    void SetUpDb() override {
        CouponTest::SetUpDb();
        // 3001 and 3015 are marked; 3016 too, but its line is only 50 % off; 1001 is not marked.
        exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, UNIT_AMT, "
             "SALE_QTY, DC_RATE, ACCEPT_MEMBER_NO) VALUES "
             "('20260302', '3001', '01', '0001', 1, 'Y', 'B01', 10000, 2, 100, '7911111111'), "
             "('20260302', '3001', '01', '0001', 2, 'Y', 'B02', 20000, 1, 100, '7911111112'), "
             "('20260302', '3001', '01', '0002', 1, 'Y', 'B03', 8000, 1, 100, '7911111113'), "
             "('20260302', '3001', '01', '0002', 2, 'Y', 'B04', 9500, 1, 100, '7911111114'), "
             "('20260302', '3015', '01', '0001', 1, 'Y', 'K01', 100000, 1, 100, '7911111115'), "
             "('20260302', '3015', '01', '0001', 2, 'Y', 'K02', 50000, 1, 100, '0012345678'), "
             "('20260302', '3016', '01', '0001', 1, 'Y', 'K03', 50000, 1, 50, '7911111116'), "
             "('20260302', '1001', '01', '0001', 1, 'Y', 'R01', 50000, 1, 100, '7911111117'), "
             "('20260301', '3006', '80', '0001', 1, 'Y', 'P01', 250000, 1, 0, '200001'), "
             "('20260301', '3006', '80', '0002', 1, 'Y', 'P01', 250000, 1, 0, '999999'), "
             "('20260301', '3006', '01', '0003', 1, 'Y', 'P01', 250000, 1, 0, '200001')"_s);
        // The allocation is 30,000 for a quantity of 2, which the package grid shows as 15,000
        // each, although the bill itself has quantity 1.
        exec(u"INSERT INTO JI010DT (PAKAGE_NO, PAKAGE_SEQ, UPJANG_CODE, PAKAGE_QTY, PAKAGE_AMT) VALUES "
             "('200001', 5, '3006', 2, 30000)"_s);
        screen.reset(createForm<TfrmJII092>());
    }
    void TearDown() override {
        screen.reset();
        CouponTest::TearDown();
    }
    std::unique_ptr<TfrmJII092> screen;
};

TEST_P(JII092, FreeCouponSalesAreAllocatedOncePerDay) {
    // The form opens with the allocation date one day before the sale date.
    EXPECT_EQ(CouponFields::dateOf(screen->med_sale_date), u"20260302"_s);
    EXPECT_EQ(CouponFields::dateOf(screen->med_adjust_date), u"20260301"_s);
    // A half-typed date leaves the allocation date alone.
    screen->med_sale_date->setText(u"2026-03-1"_s);
    EXPECT_EQ(CouponFields::dateOf(screen->med_adjust_date), u"20260301"_s);
    CouponFields::setDate(screen->med_sale_date, u"20260302"_s);

    // One click fills both grids from different days: coupon sales of 20260302 and package sales
    // of 20260301. The two lines that count as 9,000 merge into one row of quantity 2 + 1 = 3. The
    // 50,000 sale at 3015 is missing although it is fully discounted at a marked outlet, because
    // its number 0012345678 does not begin with 79 like the listed ones.
    screen->bbtSearch->click();
    // 10,000 and 20,000 count as 9,000; 8,000, 9,500 and 100,000 keep their price.
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"UPJANG_CODE"_s, u"UNIT_PRICE"_s, u"SALE_QTY"_s, u"SALE_AMT"_s}),
              (QStringList{u"3001|8000|1|8000"_s, u"3001|9000|3|27000"_s, u"3001|9500|1|9500"_s,
                           u"3015|100000|1|100000"_s}));
    // POS 80 only; a sale of no package is listed without price.
    EXPECT_EQ(gridRows(screen->rgrSearch, {u"UNIT_PRICE"_s, u"SALE_QTY"_s, u"SALE_AMT"_s}),
              (QStringList{u"15000|2|30000"_s, u"||"_s}));
    EXPECT_TRUE(screen->rgrAdjust->isEmpty());

    messages.clear();
    screen->sbtAdjust->click();
    EXPECT_TRUE(messages.questions().isEmpty()) << "a day not yet allocated runs at once";
    // Outlet 3001 receives 8,000 + 27,000 + 9,500 = 44,500, and 3006 bears both credits, -(44,500
    // + 100,000) = -144,500. Net is the amount divided by 1.1 and rounded, here 40,455, and VAT is
    // the rest, 4,045, so the two add up to the amount again.
    EXPECT_EQ(gridRows(screen->rgrAdjust, {u"UPJANG_CODE"_s, u"SALE_AMT"_s, u"NET_AMT"_s, u"VAT_AMT"_s}),
              (QStringList{u"3001|44500|40455|4045"_s, u"3006|-144500|-131364|-13136"_s,
                           u"3015|100000|90909|9091"_s}))
        << "the outlets credited, the package outlet debited";

    // Again: the question first; No keeps the day as it is; Yes replaces its rows.
    messages.answer({false, true});
    screen->sbtAdjust->click();
    screen->sbtAdjust->click();
    // The log was last cleared before the first run, which asked nothing, so exactly the two
    // questions of the repeated clicks stand in it.
    EXPECT_EQ(messages.questions(), (QStringList{u"이미 분개되었습니다. 재분개 하시겠습니까?."_s,
                                                 u"이미 분개되었습니다. 재분개 하시겠습니까?."_s}));
    // A repeat that added rows instead of replacing them would leave six.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM KE040MS"_s), QStringList{u"3"_s});
    screen->bbtSearch->click();
    EXPECT_EQ(screen->rgrAdjust->rowCount(), 3) << "each row once after a second search";
}

KAVO_DB_TEST_SUITE(JII092);

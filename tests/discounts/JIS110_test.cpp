/*
 * Checks the report screens for facility and all-in-one packages, promotion lines, golf packages
 * and room-package stays. The tests insert sales and reservation rows, including some that a
 * screen must leave out, before they create the form, search and compare the grids as bar-joined
 * text. Several reservations have more than one row in a table, so a join that multiplies lines
 * would show up in a count or an amount. Only the golf package test writes through its screen,
 * changing the use flag of coupons.
 */
#include "discounts/CouponFields.h"
#include "discounts/JIS110.h"
#include "discounts/JIS112.h"
#include "discounts/JIS130.h"
#include "discounts/JIS140.h"
#include "framework/grid/DataGrid.h"
#include "facility/SpaReportWindows.h"
#include "framework/ReportViewer.h"
#include "framework/grid/MaskEdit.h"
#include <QApplication>
#include "tests/discounts/CouponFixture.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

namespace {
const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

// Dates are given as eight digits. Call this before the search click, which works with the period
// then in the fields.
void period(MaskEdit* from, MaskEdit* to, const QString& first, const QString& last) {
    CouponFields::setDate(from, first);
    CouponFields::setDate(to, last);
}
}  // namespace

// Facility and all-in-one packages: counted once at their counting outlet, amounts of every
// outlet added.
class JIS110 : public CouponTest {};

TEST_P(JIS110, PackagesAreCountedAtTheirOutletAndSummedEverywhere) {
    // Guest type 798 has quantity 2 at three outlets on one day, but only 5002 counts it, so the
    // result is 2 and not 6, while the amounts add up to 40,000 + 30,000 + 20,000 = 90,000. Type
    // 799 is counted at 5001. The line of type 000 belongs to neither package and appears in no
    // grid.
    exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, GUEST_TYPE, SALE_QTY, "
         "SALE_AMT) VALUES "
         "('20260301', '5002', '01', '0001', 1, 'Y', '798', 2, 40000), "
         "('20260301', '4001', '01', '0001', 1, 'Y', '798', 2, 30000), "
         "('20260301', '3015', '01', '0001', 1, 'Y', '798', 2, 20000), "
         "('20260302', '5001', '01', '0007', 1, 'Y', '799', 1, 150000), "
         "('20260302', '3001', '01', '0008', 1, 'Y', '000', 1, 9000)"_s);
    const std::unique_ptr<TfrmJIS110> screen(createForm<TfrmJIS110>());
    // 20251122 plus 100 days is 20260302, the day the screens take as today. The test keeps this
    // default period, which covers both sale days.
    EXPECT_EQ(CouponFields::dateOf(screen->med_date_from), u"20251122"_s) << "100 days back";
    for (int pass = 0; pass < 2; ++pass) screen->bbtSearch->click();
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"SALE_DATE"_s, u"FAC_QTY"_s, u"FAC_AMT"_s, u"ALL_QTY"_s, u"ALL_AMT"_s}),
              (QStringList{u"20260301|2|90000||"_s, u"20260302|||1|150000"_s}));
    // The 40,000 of outlet 5002 and the 20,000 of 3015 have columns of their own; the 30,000 of
    // 4001 shows here only as part of the total.
    EXPECT_EQ(gridRows(screen->rgrDetail2, {u"SALE_DATE"_s, u"TYPE_NAME"_s, u"SALE_QTY"_s, u"TOTAL_AMT"_s,
                                            u"GONDOLA_AMT"_s, u"UNSOL_AMT"_s}),
              (QStringList{u"20260301|시설패키지|2|90000|40000|20000"_s, u"20260302|올인원패키지|1|150000||"_s}))
        << "each row once after a second search";

    // The per-bill detail replaces the per-day summary, after the search.
    EXPECT_TRUE(screen->rgrDetail->isHidden());
    screen->chkDetail->click();
    EXPECT_FALSE(screen->rgrDetail->isHidden());
    EXPECT_TRUE(screen->rgrDetail2->isHidden());
    // The quantity stands only on the line of the counting outlet and is empty on the others, so
    // adding up the column still gives the number of packages.
    EXPECT_EQ(gridRows(screen->rgrDetail, {u"UPJANG_CODE"_s, u"SALE_QTY"_s, u"SALE_AMT"_s}),
              (QStringList{u"3015||20000"_s, u"4001||30000"_s, u"5002|2|40000"_s, u"5001|1|150000"_s}));
}

KAVO_DB_TEST_SUITE(JIS110);

// Promotion lines per day, menu and room reservation; the daily summary opens a report window
// per click.
class JIS112 : public CouponTest {};

TEST_P(JIS112, PromotionLinesCarryTheirReservationAndOpenTheSummary) {
    exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
         "MENU_NAME) VALUES ('3015', 'M01', '1', '1', '1', '1', '1', '막걸리 세트')"_s);
    // The fourth line carries another member number and the fifth was sold at outlet 3001, so
    // neither quantity of 5 may appear in the result.
    exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, SALE_QTY, "
         "ACCEPT_MEMBER_NO, MEMBER_ADD_NO) VALUES "
         "('20260301', '3015', '01', '0001', 1, 'Y', 'M01', 2, '9190000109', 'R1'), "
         "('20260301', '3015', '01', '0002', 1, 'Y', 'M01', 1, '9190000109', 'R1'), "
         "('20260301', '3015', '01', '0003', 1, 'Y', 'M01', 1, '9190000109', 'R2'), "
         "('20260301', '3015', '01', '0004', 1, 'Y', 'M01', 5, '9099999800', 'R2'), "
         "('20260301', '3001', '01', '0001', 1, 'Y', 'M01', 5, '9190000109', 'R2')"_s);
    // The two rows of R1 are its two rooms. Only one of them names a member, and the guest class
    // must still be found.
    exec(u"INSERT INTO DA010MS (RSV_NO, MEMBER_NO, ROOM_TYPE, CHECKIN_DATE, CHECKOUT_DATE) VALUES "
         "('R1', '0012345678', 'S', '20260301', '20260302'), ('R1', NULL, 'S', '20260301', '20260302'), "
         "('R2', '2300000001', 'D', '20260228', '20260301')"_s);
    const std::unique_ptr<TfrmJIS112> screen(createForm<TfrmJIS112>());
    period(screen->med_date_from, screen->med_date_to, u"20260301"_s, u"20260302"_s);
    screen->bbtSearch->click();
    // R1 sold 2 + 1 = 3 pieces and has two rooms; joining its sale lines directly to its
    // reservation rows would give 6 pieces. The guest class follows the member number of the
    // reservation: 0012345678 shows as 회원, 2300000001 as 여행사.
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"MENU_NAME"_s, u"MEMBER_ADD_NO"_s, u"GUEST_CLASS"_s, u"ROOM_CNT"_s,
                                         u"SALE_QTY"_s}),
              (QStringList{u"막걸리 세트|R1|회원|2|3"_s, u"막걸리 세트|R2|여행사|1|1"_s}));

    screen->bbtDailyReport->click();
    ReportViewerWindow* window = nullptr;
    // The report window is found by its object name among the application's top-level widgets, and
    // that name is all that backs the static_cast.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"frmJJR112"_s) window = static_cast<ReportViewerWindow*>(w);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ReportParams, u"/rp [20260301] [20260302]"_s);
    // Deleted by hand, so that a run of this test with another driver cannot pick up this window
    // under the same name.
    delete window;
}

KAVO_DB_TEST_SUITE(JIS112);

// Golf packages per package reservation, and the use flag of their F&B coupons.
class JIS130 : public CouponTest {
protected:
    void SetUpDb() override {
        CouponTest::SetUpDb();
        exec(u"INSERT INTO ZX020MS (CALN_DATE) VALUES ('20260301'), ('20260302'), ('20260303'), ('20260304')"_s);
        // P1 ties room reservation R1 to golf reservation G1, and P2 ties R2 to G2. Lines with a
        // coupon number lead to the coupon's use in CA023MT. The first outlet code ends in a blank
        // and must still count as 1002.
        exec(u"INSERT INTO CA022MS (PKG_RSV_NO, RSV_NO, COME_DATE, UPJANG_CODE, COUPON_NO, COME_COURSE, COME_TIME, "
             "GUEST_NAME) VALUES "
             "('P1', 'R1', '20260302', '1002 ', NULL, NULL, NULL, '홍길동'), "
             "('P1', 'G1', '20260302', '2001', NULL, NULL, NULL, '홍길동'), "
             "('P1', 'G1', '20260302', '3016', '7900000001', 'OUT', '0730', '홍길동'), "
             "('P1', 'G1', '20260302', '2002', '7900000002', 'OUT', '0730', '홍길동'), "
             "('P1', 'G1', '20260302', '2002', '7900000003', 'OUT', '0730', '홍길동'), "
             "('P2', 'R2', '20260302', '1002', NULL, NULL, NULL, '김철수'), "
             "('P2', 'G2', '20260302', '2002', '7900000004', 'IN', '0800', '김철수')"_s);
        exec(u"INSERT INTO DA010MS (RSV_NO, ROOM_TYPE, CHECKIN_DATE, CHECKOUT_DATE) VALUES "
             "('R1', 'S', '20260302', '20260304'), ('R1', 'S', '20260302', '20260304'), "
             "('R2', 'D', '20260302', '20260303')"_s);
        // One row per room: R1 comes to 2 × 200,000 = 400,000. The amount is not multiplied by the
        // nights, nor by the two reservation rows of R1.
        exec(u"INSERT INTO DA030MS (RSV_NO, STANDARD_AMT) VALUES ('R1', 200000), ('R1', 200000), ('R2', 150000)"_s);
        // G2 gets no row here and no golf sale, so the golf cells of P2 stay empty.
        exec(u"INSERT INTO CA020MS (RSV_NO, COME_TIME, COURSE_CODE) VALUES ('G1', '0730', 'OUT')"_s);
        // Only the 180,000 of group 21 enters the golf amount; the 5,000 of group 30 is left out.
        exec(u"INSERT INTO HA020MS (SALE_DATE, COME_TIME, COME_COURSE, MENU_GUBUN, SALE_AMT) VALUES "
             "('20260302', '0730', 'OUT', '21', 180000), ('20260302', '0730', 'OUT', '30', 5000)"_s);
        exec(u"INSERT INTO HA010MS (SALE_DATE, RSV_NO, PAY_YN) VALUES ('20260302', 'G1', 'Y')"_s);
        // Coupon 7900000003 is flagged N, so it stays out of the lounge count and amount of P1,
        // which has 1 use and 12,000 instead of 2 and 24,000.
        exec(u"INSERT INTO CA023MT (COUPON_NO, SALE_DATE, UPJANG_CODE, SALE_QTY, SALE_AMT, SALE_YN) VALUES "
             "('7900000001', '20260302', '3016', 2, 30000, 'Y'), ('7900000002', '20260302', '2002', 1, 12000, 'Y'), "
             "('7900000003', '20260302', '2002', 1, 12000, 'N'), ('7900000004', '20260302', '2002', 1, 9000, 'Y')"_s);
        screen.reset(createForm<TfrmJIS130>());
        screen->rgrGrid->setRowChangeDelay(0);
        period(screen->med_date_from, screen->med_date_to, u"20260302"_s, u"20260302"_s);
    }
    void TearDown() override {
        screen.reset();
        CouponTest::TearDown();
    }
    std::unique_ptr<TfrmJIS130> screen;
};

TEST_P(JIS130, ReservationsAddTheirPartsAndCouponUsesCanBeFlagged) {
    // The totals are 400,000 + 180,000 + 30,000 + 12,000 = 622,000 for P1 and 150,000 + 9,000 =
    // 159,000 for P2.
    screen->bbtSearch->click();
    // Two rooms for two nights; the golf reservation's four lines are its teams; a reservation
    // without golf or 도린 still has its total.
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"PKG_RSV_NO"_s, u"ROOM_CNT"_s, u"ROOM_AMT"_s, u"GOLF_CNT"_s, u"GOLF_AMT"_s,
                                         u"DORIN_AMT"_s, u"LOUNGE_CNT"_s, u"LOUNGE_AMT"_s, u"TOTAL_AMT"_s}),
              (QStringList{u"P1|4|400000|4|180000|30000|1|12000|622000"_s,
                           u"P2|1|150000||||1|9000|159000"_s}));
    // The detail splits the current reservation, P1, by outlet. At 3016 the count is the quantity
    // 2 of a single coupon use, not the number of coupons.
    EXPECT_EQ(gridRows(screen->rgrDetail, {u"UPJANG_CODE"_s, u"CNT"_s, u"AMT"_s}),
              (QStringList{u"1002|4|400000"_s, u"2001|4|180000"_s, u"2002|1|12000"_s, u"3016|2|30000"_s}));

    // The golf lounge's coupon uses, the third one flagged unused again.
    screen->bbtCancel->click();
    screen->rbLounge->setChecked(true);
    screen->bbtSearch->click();
    // The list takes in the uses at outlet 2002 whatever their flag, so the one stored as N is
    // there too; the use at 3016 is not.
    ASSERT_EQ(screen->rgrFoodYN->rowCount(), 3);
    EXPECT_FALSE(screen->rgrFoodYN->isHidden());
    screen->rgrFoodYN->setCurrentRow(2);
    screen->rgrFoodYNDblClick();
    EXPECT_FALSE(screen->panUseYN->isHidden());
    // The test does not rely on the order of the uses: it reads the reservation from the opened
    // panel and picks the expected result by it.
    const QString rsv = screen->edt_use_rsv_no->text();
    EXPECT_EQ(screen->cmbUseYN->currentText(), screen->rgrFoodYN->cellText(2, u"SALE_YN"_s));
    screen->cmbUseYN->setCurrentText(u"N"_s);
    screen->edt_use_remarks->setText(u"우천 환불"_s);
    screen->bbtUseSave->click();
    EXPECT_TRUE(screen->panUseYN->isHidden());
    // A save is expected to reach the reservation's uses at this outlet, not one coupon: G1 has
    // two there, 7900000002 and 7900000003, and both must carry N and the remark, while G2 has
    // one.
    EXPECT_EQ(rows(u"SELECT U.SALE_YN, U.REMARKS FROM CA023MT U JOIN CA022MS L ON L.COUPON_NO = U.COUPON_NO "
                   "WHERE L.RSV_NO = '"_s + rsv + u"' AND U.UPJANG_CODE = '2002' ORDER BY U.COUPON_NO"_s)
                  .join(u','),
              rsv == u"G1"_s ? u"N|우천 환불,N|우천 환불"_s : u"N|우천 환불"_s);

    // The next use opened starts without the last remark.
    screen->rgrFoodYN->setCurrentRow(0);
    screen->rgrFoodYNDblClick();
    EXPECT_EQ(screen->edt_use_remarks->text(), QString());
    EXPECT_EQ(screen->rgrFoodYN->cellText(0, u"PAY_YN"_s).isEmpty(), false);
}

KAVO_DB_TEST_SUITE(JIS130);

// Room-package stays; the name filter needs two bytes of text.
class JIS140 : public CouponTest {};

// Cancelled stays, guest types outside the room packages ("000", "70…") are left out.
TEST_P(JIS140, StaysAreListedPerUseDate) {
    // A single Korean syllable already takes two bytes and filters, while one Latin letter or
    // digit does not. The first entry spells out std::pair because the braced entries after it
    // take their type from it.
    for (const auto& [text, filters] : {std::pair{u""_s, false}, {u"A"_s, false}, {u"7"_s, false}, {u"객"_s, true},
                                        {u"AB"_s, true}})
        EXPECT_EQ(TfrmJIS140::filtersByName(text), filters) << text.toStdString();

    // Only 713 and 703 are named here; the name of 612 comes from the shared coupon data.
    exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('Z0006', '713', '스키패키지(3인)'), "
         "('Z0006', '703', '단체(3인)')"_s);
    // R3 is cancelled, R4 has type 000 and R5 type 703. Each has a use date inside the period, so
    // only the status or the type can keep it out.
    exec(u"INSERT INTO CA010MS (RSV_NO, CHECKIN_DATE, CHECKOUT_DATE, GUEST_TYPE, ROOM_TYPE, ROOM_CNT, STATUS_CODE) VALUES "
         "('R1', '20260302', '20260304', '612', 'S', 2, 'R'), ('R2', '20260302', '20260303', '713', 'D', 1, 'R'), "
         "('R5', '20260302', '20260303', '703', 'D', 1, 'R'), ('R3', '20260302', '20260303', '612', 'S', 1, 'C'), ('R4', '20260302', '20260303', '000', 'S', 1, 'R')"_s);
    exec(u"INSERT INTO CA011DT (RSV_NO, USE_DATE) VALUES ('R1', '20260302'), ('R1', '20260303'), ('R2', '20260302'), "
         "('R3', '20260302'), ('R4', '20260302'), ('R5', '20260302')"_s);
    const std::unique_ptr<TfrmJIS140> screen(createForm<TfrmJIS140>());
    period(screen->med_date_from, screen->med_date_to, u"20260302"_s, u"20260303"_s);
    screen->bbtSearch->click();
    // R1 has two use dates and appears once for each, with the same stay text. Persons are the
    // rooms times the number in the type name: 2 × 2 = 4 for R1 and 1 × 3 = 3 for R2.
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"USE_DATE"_s, u"RSV_NO"_s, u"STAY"_s, u"TYPE_NAME"_s, u"PERSONS"_s}),
              (QStringList{u"20260302|R1|20260302~20260304|객실패키지(2인)|4"_s,
                           u"20260302|R2|20260302~20260303|스키패키지(3인)|3"_s,
                           u"20260303|R1|20260302~20260304|객실패키지(2인)|4"_s}));

    screen->bbtCancel->click();
    // One syllable is enough to filter. It occurs in 스키패키지(3인) but not in 객실패키지(2인), so only R2
    // remains.
    screen->edt_pkg_name->setText(u"스"_s);
    screen->bbtSearch->click();
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"RSV_NO"_s}), QStringList{u"R2"_s});
}

KAVO_DB_TEST_SUITE(JIS140);

#include "discounts/CouponFields.h"
#include "discounts/JII010.h"
#include "discounts/JII020.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "tests/discounts/CouponFixture.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

namespace {
const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;
}

class CouponLedger : public CouponTest {
protected:
    void SetUpDb() override {
        CouponTest::SetUpDb();
        exec(u"INSERT INTO QA160MS (AFF_DEPT_CODE, AFF_DEPT_NAME) VALUES ('D100', '식음팀')"_s);
        exec(u"INSERT INTO QA010MS (EMP_NO, EMP_K_NAME, EMP_AFF_DEPT_CODE) VALUES ('20010001', '박지배', 'D100'), "
             "('20010002', '최수령', 'D100')"_s);
        exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME) VALUES ('2001000100', '박지배')"_s);
    }
};

// Stock movements of one master: one kind at a time, the date required, the hand-out range
// proposed from the first serial and the quantity whenever the first serial changes.
class JII010 : public CouponLedger {};

TEST_P(JII010, MovementsAreSavedPerKind) {
    const std::unique_ptr<TfrmJII010> screen(createForm<TfrmJII010>());
    messages.clear();
    screen->bbtSearch->click();
    EXPECT_EQ(messages.log(), QStringList{u"error: 쿠폰마스터번호가 선택되지 않았습니다."_s});

    screen->edt_pkg_master_no->setText(u"7000000011"_s);
    screen->bbtSearch->click();
    screen->btnNew->click();
    screen->edt_in_qty->setText(u"500"_s);
    screen->btnSave->click();

    // The kind is chosen in the search panel, so in search mode.
    screen->bbtCancel->click();
    screen->rbDiscard->click();
    EXPECT_EQ(screen->lblTitle->text(), u"쿠폰 폐기 등록"_s);
    EXPECT_TRUE(screen->panIn->isHidden());
    EXPECT_FALSE(screen->panDiscard->isHidden());

    screen->rbOut->click();
    screen->bbtSearch->click();
    screen->btnNew->click();
    EXPECT_EQ(CouponFields::dateOf(screen->med_out_use_from), u"20260301"_s) << "the master's validity";
    EXPECT_EQ(CouponFields::dateOf(screen->med_out_use_to), u"20260831"_s);
    screen->edt_out_qty->setText(u"50"_s);
    screen->edt_out_from->clear();
    QTest::keyClicks(screen->edt_out_from, u"51"_s);
    EXPECT_EQ(screen->edt_out_to->text(), u"100"_s);
    screen->edt_out_qty->clear();
    QTest::keyClicks(screen->edt_out_qty, u"60"_s);
    EXPECT_EQ(screen->edt_out_to->text(), u"100"_s) << "only the first serial moves the last";
    screen->edt_out_qty->setText(u"50"_s);
    screen->edt_out_manager->setText(u"20010001"_s);
    EXPECT_EQ(screen->lbl_out_dept->text(), u"식음팀"_s);
    screen->edt_out_receiver->setText(u"20010002"_s);

    // An empty date is refused before anything is sent.
    screen->med_out_date->clear();
    messages.clear();
    screen->btnSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"error: 출고일자가 입력되지 않았습니다. 확인하시고 저장하세요."_s});

    CouponFields::setDate(screen->med_out_date, u"20260305"_s);
    screen->btnSave->click();
    EXPECT_EQ(rows(u"SELECT M_DATE, COALESCE(IN_QTY, 0), COALESCE(OUT_QTY, 0), EMP_NO FROM JR030MS "
                   "WHERE PKG_MASTER_NO = '7000000011' AND M_GUBUN = 'I' ORDER BY M_DATE"_s),
              (QStringList{u"20260302|500|0|E001"_s, u"20260305|0|50|20010001"_s}));
    ASSERT_EQ(screen->rgrGrid->rowCount(), 2) << "searched again";
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"M_DATE"_s, u"EMP_NAME"_s, u"DEPT_NAME"_s}).value(1),
              u"20260305|박지배|식음팀"_s);

    // A range beyond the master's sets is refused by the procedure, with its reason.
    screen->btnNew->click();
    screen->edt_out_qty->setText(u"10"_s);
    screen->edt_out_from->clear();
    QTest::keyClicks(screen->edt_out_from, u"95"_s);
    messages.clear();
    screen->btnSave->click();
    EXPECT_EQ(messages.errors().value(0), kSaveFailed + u"등록된 쿠폰번호 수량보다 많습니다. 확인 바랍니다."_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JR030MS"_s), QStringList{u"2"_s});

    // F2 and F4 do not reach the panel's buttons.
    messages.clear();
    QTest::keyClick(screen.get(), Qt::Key_F2);
    QTest::keyClick(screen.get(), Qt::Key_F4);
    EXPECT_TRUE(messages.log().isEmpty());
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JR030MS"_s), QStringList{u"2"_s});
}

KAVO_DB_TEST_SUITE(JII010);

// Coupon uses gathered from the sales and the rooms module, registered in one save.
class JII020 : public CouponLedger {
protected:
    void SetUpDb() override {
        CouponLedger::SetUpDb();
        exec(u"INSERT INTO BA040MS (MEMBER_NO, MAIN_MEMBER_NO, PASSWORD_NO, GUEST_TYPE, COMPANY_NAME, POST_NAME) VALUES "
             "('7911111111', '7000000011', '1', '518', '3001', NULL), "
             "('7922222222', '7000000011', '1', '518', '4001', NULL), "
             "('7933333333', '7000000011', '2', '518', '3001', '1002')"_s);
        exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, ACCEPT_MEMBER_NO, "
             "SALE_QTY, U_EMP_NO) VALUES "
             "('20260302', '3001', '01', '0001', 1, 'Y', '7911111111', 1, '20010001'), "
             "('20260302', '3001', '01', '0002', 1, 'Y', '7933333333', 1, '20010001'), "
             "('20260302', '1003', '01', '0003', 1, 'Y', '7911111111', 1, '20010001')"_s);
        exec(u"INSERT INTO IA010MS_ECMD (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, ACCEPT_MEMBER_NO, "
             "SALE_QTY, U_EMP_NO) VALUES ('20260302', '4001', '02', '0001', 1, 'Y', '7922222222', 2, '20010002')"_s);
        exec(u"INSERT INTO DA090MS (RSV_NO, TASK_DATE, UPJANG_CODE, COUPON_NO, U_EMP_NO) VALUES "
             "('R1', '20260302', '1002', '7911111111', '20010002')"_s);
        exec(u"INSERT INTO DA030MS (RSV_NO, TASK_DATE, UPJANG_CODE, COUPON_NO, UNIT_AMT, U_EMP_NO) VALUES "
             "('R1', '20260302', '1002', NULL, 180000, '20010002')"_s);
        screen.reset(createForm<TfrmJII020>());
    }
    void TearDown() override {
        screen.reset();
        CouponLedger::TearDown();
    }
    QStringList listed() {
        return gridRows(screen->rgrGrid, {u"M_GUBUN"_s, u"UPJANG_CODE"_s, u"POS_NO"_s, u"GUEST_TYPE"_s,
                                          u"CASHIER_NO"_s, u"PKG_HOTEL"_s, u"GUEST_QTY"_s, u"USE_QTY"_s, u"REG_YN"_s});
    }
    std::unique_ptr<TfrmJII020> screen;
};

TEST_P(JII020, UsesAreCollectedAndRegisteredOnce) {
    screen->bbtSearch->click();
    // The hotel front outlet 1003 is left out; the other module's 4xxx sale is in. The package
    // guest's whole set (serial 1 at 3001 and 4001) and the reservation's room charge follow.
    EXPECT_EQ(listed(), (QStringList{u"U|3001|01|518|20010001|1002|0|1| "_s, u"U|3001|01|518|20010001|3001|0|1| "_s,
                                     u"U|4001|02|518|20010002|4001|0|2| "_s, u"P|1002| | |20010002|1002|0|1| "_s,
                                     u"P|3001| |518|20010002|1002|1|0| "_s, u"P|4001| |518|20010002|1002|1|0| "_s}));

    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.questions(), QStringList{u"저장 하시겠습니까?"_s});
    // The two uses at 3001 differ only by their package hotel: both are kept.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JR030MS"_s), QStringList{u"6"_s});

    // Searched again, every use shows registered but the reservation's room charge, which is
    // stored as a package row and looks for a use row; saved again, it replaces its own row.
    screen->bbtCancel->click();
    screen->bbtSearch->click();
    const QStringList again = listed();
    ASSERT_EQ(again.size(), 6);
    for (const QString& row : again)
        EXPECT_TRUE(row.endsWith(row.startsWith(u"P|1002| | |"_s) ? u"| "_s : u"|Y"_s)) << row.toStdString();
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JR030MS"_s), QStringList{u"6"_s});

    // A second workstation registering the same collection replaces the rows.
    EXPECT_EQ(call(u"PR_JII020_01"_s, {{u"AGUBUN"_s, u"1"_s}, {u"AM_GUBUN"_s, u"U"_s}, {u"AM_DATE"_s, u"20260302"_s},
                                       {u"APKG_MASTER_NO"_s, u"7000000011"_s}, {u"AUPJANG_CODE"_s, u"4001"_s},
                                       {u"APOS_NO"_s, u"02"_s}, {u"AGUEST_TYPE"_s, u"518"_s},
                                       {u"ACASHIER_NO"_s, u"20010002"_s}, {u"APKG_HOTEL"_s, u"4001"_s},
                                       {u"AUSE_QTY"_s, u"2"_s}}),
              QString());
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JR030MS"_s), QStringList{u"6"_s});

    // The mark compares kind, date, master, outlet, POS, guest type and cashier, not the package
    // hotel: with only hotel 1002's use at 3001 in the ledger, hotel 3001's shows registered too.
    exec(u"DELETE FROM JR030MS WHERE UPJANG_CODE = '3001' AND M_GUBUN = 'U' AND PKG_HOTEL = '3001'"_s);
    screen->bbtCancel->click();
    screen->bbtSearch->click();
    EXPECT_EQ(listed().mid(0, 2), (QStringList{u"U|3001|01|518|20010001|1002|0|1|Y"_s, u"U|3001|01|518|20010001|3001|0|1|Y"_s}));
}

KAVO_DB_TEST_SUITE(JII020);

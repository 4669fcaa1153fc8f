// Saving screens of the discounts, preferential numbers, lift tickets and coupons, each judged by
// the whole difference its save makes to the demo database.
#include "tests/scenarios/ScenarioSteps.h"

using namespace Qt::StringLiterals;

class DiscountsSaves : public GridScenario {};

// JFI150: the defective count of today's row changed and saved with F2: today's stored row takes
// the new count and the printed and voided counts shown from today's sales; the carried-over, in,
// out figures and the remark stay as stored.
TEST_P(DiscountsSaves, JFI150TodaysDefectiveCount) {
    open(u"JFI150"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    const int today = rowOf(g, u"SALE_DATE"_s, u"20270115"_s);
    change(g, today, u"POOR_QTY"_s, 4);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), QStringList{u"ask: 저장 하시겠습니까?"_s});
    EXPECT_EQ(saved().report(),
              u"~ JR050MS [SALE_DATE=20270115] PRINT_QTY: '355' -> '161'; VOID_QTY: '0' -> '-2'; POOR_QTY: '1' -> '4'; U_DATE: NULL -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JFI150: a past day's stock received changed and saved.
TEST_P(DiscountsSaves, JFI150PastDayReceived) {
    open(u"JFI150"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    change(g, rowOf(g, u"SALE_DATE"_s, u"20270110"_s), u"IPGO_QTY"_s, 500);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"~ JR050MS [SALE_DATE=20270110] IPGO_QTY: '0' -> '500'; U_DATE: NULL -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JFI150: the bulk update of a changed past day takes its printed and voided counts from its sales.
TEST_P(DiscountsSaves, JFI150BulkUpdate) {
    open(u"JFI150"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    change(g, rowOf(g, u"SALE_DATE"_s, u"20270110"_s), u"REMARKS"_s, u"재고 점검"_s);
    mark();
    messages.answer({true});
    press(u"bbtBulkUpdate"_s);
    EXPECT_EQ(saved().report(),
              u"~ JR050MS [SALE_DATE=20270110] PRINT_QTY: '420' -> '82'; REMARKS: NULL -> '재고 점검'; U_DATE: NULL -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JEH020 (from JEI020's number button): the end date of a non-member number changed: only the
// register row; the card holders are another module's, read only.
TEST_P(DiscountsSaves, JEH020ChangesAnEndDate) {
    open(u"JEI020"_s);
    press(u"bbtSearch"_s);
    dialogs = [this](QDialog* dialog) {
        QDialog* window = dialog;
        if (window->objectName() != u"frmJEH020") return int(QDialog::Rejected);
        showDialog(window);
        typeIn(window, u"edt_member_name"_s, u"경로"_s);
        pressIn(window, u"bbtSearch"_s);
        DataGrid* g = grid(u"rgrGrid"_s, window);
        change(g, rowOf(g, u"MEMBER_NO"_s, u"9000000001"_s), u"USE_DATE_TO"_s, u"20301231"_s);
        mark();
        messages.answer({true});
        pressIn(window, u"bbtSave"_s);
        return int(QDialog::Rejected);
    };
    press(u"bbtAdd"_s);
    press(u"bbtCreate"_s);
    EXPECT_EQ(saved().report(),
              u"~ BA040MS [MEMBER_NO=9000000001] USE_DATE_TO: '20300203' -> '20301231'; U_IP: '127.0.0.1' -> '10.1.2.3'; "
              "U_SYS_DATE: '2026-11-05 10:00:00' -> '2027-01-15 10:00:00'"_s);
}

// JEH020: a new non-member number: the next number of the family, from today, in the register,
// with a card-holder row for it, as the member module has none for a number just drawn.
TEST_P(DiscountsSaves, JEH020AddsANumber) {
    open(u"JEI020"_s);
    press(u"bbtSearch"_s);
    dialogs = [this](QDialog* dialog) {
        QDialog* window = dialog;
        if (window->objectName() != u"frmJEH020") return int(QDialog::Rejected);
        showDialog(window);
        pressIn(window, u"bbtSearch"_s);
        DataGrid* g = grid(u"rgrGrid"_s, window);
        pressIn(window, u"bbtAdd"_s);
        edit(g, g->currentRow(), u"MEMBER_NAME"_s, u"다자녀우대"_s);
        change(g, g->currentRow(), u"USE_DATE_TO"_s, u"20271231"_s);
        mark();
        messages.answer({true});
        pressIn(window, u"bbtSave"_s);
        return int(QDialog::Rejected);
    };
    press(u"bbtAdd"_s);
    press(u"bbtCreate"_s);
    EXPECT_EQ(saved().report(),
              u"+ BA040MS [MEMBER_NO=9000000004] MEMBER_NO='9000000004', MEMBER_NAME='다자녀우대', USE_DATE_FROM='20270115', "
              "USE_DATE_TO='20271231', U_EMP_NO='A0001', U_IP='10.1.2.3', U_SYS_DATE='2027-01-15 10:00:00'\n"
              u"+ BB010MS [MEMBER_NO=9000000004] MEMBER_NO='9000000004', MEMBER_NAME='다자녀우대', USE_DATE_FROM='20270115', "
              "USE_DATE_TO='20271231'"_s);
}

// JEI030: the alert text of a member's alert changed.
TEST_P(DiscountsSaves, JEI030ChangesAnAlert) {
    open(u"JEI030"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    g->setCurrentRow(rowOf(g, u"MEMBER_NO"_s, u"00100003"_s));
    QCoreApplication::processEvents();
    type(u"edt_remarks"_s, u"카드 재발급 완료"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"+ JC030MS [MEMBER_NO=00100003, SEQ=1, REMARKS=카드 재발급 완료, DATE_FROM=20261224, DATE_TO=NULL, SALE_YN=N, UPJANG_CODE=NULL, DC_RATE=NULL, ONCE_USE_QTY=NULL, DAILY_USE_QTY=NULL, YEARLY_USE_QTY=NULL, TICKET_CNT=NULL, U_DATE=2027-01-15 10:00:00, U_EMP_NO=A0001, U_IP=10.1.2.3] MEMBER_NO='00100003', SEQ='1', REMARKS='카드 재발급 완료', DATE_FROM='20261224', SALE_YN='N', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              u"- JC030MS [MEMBER_NO=00100003, SEQ=1, REMARKS=카드 분실 신고, DATE_FROM=20261224, DATE_TO=NULL, SALE_YN=N, UPJANG_CODE=NULL, DC_RATE=NULL, ONCE_USE_QTY=NULL, DAILY_USE_QTY=NULL, YEARLY_USE_QTY=NULL, TICKET_CNT=NULL, U_DATE=2026-11-05 10:00:00, U_EMP_NO=A0001, U_IP=127.0.0.1] MEMBER_NO='00100003', SEQ='1', REMARKS='카드 분실 신고', DATE_FROM='20261224', SALE_YN='N', U_DATE=*, U_EMP_NO='A0001', U_IP='127.0.0.1'"_s);
}

// JEI030: a member's alert deleted.
TEST_P(DiscountsSaves, JEI030DeletesAnAlert) {
    open(u"JEI030"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    g->setCurrentRow(rowOf(g, u"MEMBER_NO"_s, u"00100001"_s));
    QCoreApplication::processEvents();
    mark();
    messages.answer({true});
    press(u"bbtDelete"_s);
    EXPECT_EQ(saved().report(),
              u"- JC030MS [MEMBER_NO=00100001, SEQ=1, REMARKS=회비 연체: 프런트 확인 후 판매, DATE_FROM=20261205, DATE_TO=20270403, SALE_YN=Y, UPJANG_CODE=NULL, DC_RATE=NULL, ONCE_USE_QTY=NULL, DAILY_USE_QTY=NULL, YEARLY_USE_QTY=NULL, TICKET_CNT=NULL, U_DATE=2026-11-05 10:00:00, U_EMP_NO=A0001, U_IP=127.0.0.1] MEMBER_NO='00100001', SEQ='1', REMARKS='회비 연체: 프런트 확인 후 판매', DATE_FROM='20261205', DATE_TO='20270403', SALE_YN='Y', U_DATE=*, U_EMP_NO='A0001', U_IP='127.0.0.1'"_s);
}

// JII075: the end date and the remark of one coupon number changed.
TEST_P(DiscountsSaves, JII075ChangesACouponNumber) {
    open(u"JII075"_s);
    type(u"edt_CouponNo"_s, u"7101000003"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    const int row = rowOf(g, u"MEMBER_NO"_s, u"7101000003"_s);
    edit(g, row, u"USE_DATE_TO"_s, u"20270131"_s);
    change(g, row, u"MEMBER_REMARK"_s, u"기간 단축"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"~ BA040MS [MEMBER_NO=7101000003] USE_DATE_TO: '20270403' -> '20270131'; MEMBER_REMARK: NULL -> '기간 단축'; U_IP: '127.0.0.1' -> '10.1.2.3'; U_SYS_DATE: '2026-11-05 10:00:00' -> '2027-01-15 10:00:00'"_s);
}

// JFI040: a new day of season-pass cards received.
TEST_P(DiscountsSaves, JFI040AddsADay) {
    open(u"JFI040"_s);
    press(u"bbtSearch"_s);
    press(u"bbtAdd"_s);
    type(u"edt_ipgo_qty"_s, u"1000"_s);
    type(u"edt_remarks"_s, u"추가 입고"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"+ JR040MS [M_GUBUN=SI, M_DATE=20270115] M_GUBUN='SI', M_DATE='20270115', IPGO_QTY='1000', REMARKS='추가 입고', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JFI040: the defective count of a stored day changed.
TEST_P(DiscountsSaves, JFI040ChangesADay) {
    open(u"JFI040"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    g->setCurrentRow(rowOf(g, u"M_DATE"_s, u"20270108"_s));
    QCoreApplication::processEvents();
    type(u"edt_poor_qty"_s, u"4"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"~ JR040MS [M_GUBUN=SI, M_DATE=20270108] POOR_QTY: '3' -> '4'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JFI060: a day without stored use: the use counted from the day's sales registered per location.
TEST_P(DiscountsSaves, JFI060RegistersADaysUse) {
    open(u"JFI060"_s);
    type(u"med_m_date"_s, u"20261229"_s);
    press(u"bbtSearch"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"+ JR020MS [M_DATE=20261229, STORE_LOT=01, IN_QTY=NULL, OUT_QTY=NULL, TURN_QTY=0, REMARKS=NULL, REG_DATE=2027-01-15 10:00:00, M_GUBUN=U, SALE_LIFT=46, SALE_ONELIFT=0, VOID_QTY=-15, PRE_LIFT=7, PRE_LIFTVOID=-2, ISSUE_QTY=36, POOR_QTY=0, U_DATE=2027-01-15 10:00:00, U_EMP_NO=A0001, U_IP=10.1.2.3] M_DATE='20261229', STORE_LOT='01', TURN_QTY='0', REG_DATE='2027-01-15 10:00:00', M_GUBUN='U', SALE_LIFT='46', SALE_ONELIFT='0', VOID_QTY='-15', PRE_LIFT='7', PRE_LIFTVOID='-2', ISSUE_QTY='36', POOR_QTY='0', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              u"+ JR020MS [M_DATE=20261229, STORE_LOT=02, IN_QTY=NULL, OUT_QTY=NULL, TURN_QTY=0, REMARKS=NULL, REG_DATE=2027-01-15 10:00:00, M_GUBUN=U, SALE_LIFT=0, SALE_ONELIFT=15, VOID_QTY=0, PRE_LIFT=0, PRE_LIFTVOID=0, ISSUE_QTY=15, POOR_QTY=0, U_DATE=2027-01-15 10:00:00, U_EMP_NO=A0001, U_IP=10.1.2.3] M_DATE='20261229', STORE_LOT='02', TURN_QTY='0', REG_DATE='2027-01-15 10:00:00', M_GUBUN='U', SALE_LIFT='0', SALE_ONELIFT='15', VOID_QTY='0', PRE_LIFT='0', PRE_LIFTVOID='0', ISSUE_QTY='15', POOR_QTY='0', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              u"+ JR020MS [M_DATE=20261229, STORE_LOT=04, IN_QTY=NULL, OUT_QTY=NULL, TURN_QTY=0, REMARKS=NULL, REG_DATE=2027-01-15 10:00:00, M_GUBUN=U, SALE_LIFT=0, SALE_ONELIFT=0, VOID_QTY=0, PRE_LIFT=0, PRE_LIFTVOID=0, ISSUE_QTY=0, POOR_QTY=0, U_DATE=2027-01-15 10:00:00, U_EMP_NO=A0001, U_IP=10.1.2.3] M_DATE='20261229', STORE_LOT='04', TURN_QTY='0', REG_DATE='2027-01-15 10:00:00', M_GUBUN='U', SALE_LIFT='0', SALE_ONELIFT='0', VOID_QTY='0', PRE_LIFT='0', PRE_LIFTVOID='0', ISSUE_QTY='0', POOR_QTY='0', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              u"+ JR020MS [M_DATE=20261229, STORE_LOT=2, IN_QTY=NULL, OUT_QTY=NULL, TURN_QTY=0, REMARKS=NULL, REG_DATE=2027-01-15 10:00:00, M_GUBUN=U, SALE_LIFT=0, SALE_ONELIFT=0, VOID_QTY=0, PRE_LIFT=0, PRE_LIFTVOID=0, ISSUE_QTY=0, POOR_QTY=0, U_DATE=2027-01-15 10:00:00, U_EMP_NO=A0001, U_IP=10.1.2.3] M_DATE='20261229', STORE_LOT='2', TURN_QTY='0', REG_DATE='2027-01-15 10:00:00', M_GUBUN='U', SALE_LIFT='0', SALE_ONELIFT='0', VOID_QTY='0', PRE_LIFT='0', PRE_LIFTVOID='0', ISSUE_QTY='0', POOR_QTY='0', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JFI060: the defective count of a registered location changed.
TEST_P(DiscountsSaves, JFI060ChangesAStoredDay) {
    open(u"JFI060"_s);
    type(u"med_m_date"_s, u"20261226"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    change(g, 0, u"POOR_QTY"_s, 3);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"+ JR020MS [M_DATE=20261226, STORE_LOT=01, IN_QTY=NULL, OUT_QTY=NULL, TURN_QTY=0, REMARKS=NULL, REG_DATE=2027-01-15 10:00:00, M_GUBUN=U, SALE_LIFT=77, SALE_ONELIFT=0, VOID_QTY=1, PRE_LIFT=0, PRE_LIFTVOID=0, ISSUE_QTY=78, POOR_QTY=3, U_DATE=2027-01-15 10:00:00, U_EMP_NO=A0001, U_IP=10.1.2.3] M_DATE='20261226', STORE_LOT='01', TURN_QTY='0', REG_DATE='2027-01-15 10:00:00', M_GUBUN='U', SALE_LIFT='77', SALE_ONELIFT='0', VOID_QTY='1', PRE_LIFT='0', PRE_LIFTVOID='0', ISSUE_QTY='78', POOR_QTY='3', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              u"- JR020MS [M_DATE=20261226, STORE_LOT=01, IN_QTY=NULL, OUT_QTY=NULL, TURN_QTY=0, REMARKS=NULL, REG_DATE=2026-12-26 21:30:00, M_GUBUN=U, SALE_LIFT=77, SALE_ONELIFT=0, VOID_QTY=1, PRE_LIFT=0, PRE_LIFTVOID=0, ISSUE_QTY=78, POOR_QTY=1, U_DATE=2026-12-26 21:30:00, U_EMP_NO=A0001, U_IP=127.0.0.1] M_DATE='20261226', STORE_LOT='01', TURN_QTY='0', REG_DATE='2026-12-26 21:30:00', M_GUBUN='U', SALE_LIFT='77', SALE_ONELIFT='0', VOID_QTY='1', PRE_LIFT='0', PRE_LIFTVOID='0', ISSUE_QTY='78', POOR_QTY='1', U_DATE=*, U_EMP_NO='A0001', U_IP='127.0.0.1'"_s);
}

// JFI060: tickets returned at a location of a registered day.
TEST_P(DiscountsSaves, JFI060ReturnsTickets) {
    open(u"JFI060"_s);
    type(u"med_m_date"_s, u"20261226"_s);
    press(u"bbtSearch"_s);
    press(u"bbtTurnPoor"_s);
    type(u"edt_store_lot"_s, u"01"_s);
    type(u"edt_qty"_s, u"20"_s);
    mark();
    press(u"bbtTurnSave"_s);
    EXPECT_EQ(saved().report(),
              u"+ JR020MS [M_DATE=20261226, STORE_LOT=01, IN_QTY=NULL, OUT_QTY=NULL, TURN_QTY=20, REMARKS=NULL, REG_DATE=2026-12-26 21:30:00, M_GUBUN=U, SALE_LIFT=77, SALE_ONELIFT=0, VOID_QTY=1, PRE_LIFT=0, PRE_LIFTVOID=0, ISSUE_QTY=78, POOR_QTY=1, U_DATE=2027-01-15 10:00:00, U_EMP_NO=A0001, U_IP=10.1.2.3] M_DATE='20261226', STORE_LOT='01', TURN_QTY='20', REG_DATE='2026-12-26 21:30:00', M_GUBUN='U', SALE_LIFT='77', SALE_ONELIFT='0', VOID_QTY='1', PRE_LIFT='0', PRE_LIFTVOID='0', ISSUE_QTY='78', POOR_QTY='1', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              u"- JR020MS [M_DATE=20261226, STORE_LOT=01, IN_QTY=NULL, OUT_QTY=NULL, TURN_QTY=0, REMARKS=NULL, REG_DATE=2026-12-26 21:30:00, M_GUBUN=U, SALE_LIFT=77, SALE_ONELIFT=0, VOID_QTY=1, PRE_LIFT=0, PRE_LIFTVOID=0, ISSUE_QTY=78, POOR_QTY=1, U_DATE=2026-12-26 21:30:00, U_EMP_NO=A0001, U_IP=127.0.0.1] M_DATE='20261226', STORE_LOT='01', TURN_QTY='0', REG_DATE='2026-12-26 21:30:00', M_GUBUN='U', SALE_LIFT='77', SALE_ONELIFT='0', VOID_QTY='1', PRE_LIFT='0', PRE_LIFTVOID='0', ISSUE_QTY='78', POOR_QTY='1', U_DATE=*, U_EMP_NO='A0001', U_IP='127.0.0.1'"_s);
}

// JFI060: a double click deletes the day's registered use after the question.
TEST_P(DiscountsSaves, JFI060DeletesADay) {
    open(u"JFI060"_s);
    type(u"med_m_date"_s, u"20261226"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    mark();
    messages.answer({true});
    emit g->cellDoubleClicked(0, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(saved().report(),
              u"- JR020MS [M_DATE=20261226, STORE_LOT=01, IN_QTY=NULL, OUT_QTY=NULL, TURN_QTY=0, REMARKS=NULL, REG_DATE=2026-12-26 21:30:00, M_GUBUN=U, SALE_LIFT=77, SALE_ONELIFT=0, VOID_QTY=1, PRE_LIFT=0, PRE_LIFTVOID=0, ISSUE_QTY=78, POOR_QTY=1, U_DATE=2026-12-26 21:30:00, U_EMP_NO=A0001, U_IP=127.0.0.1] M_DATE='20261226', STORE_LOT='01', TURN_QTY='0', REG_DATE='2026-12-26 21:30:00', M_GUBUN='U', SALE_LIFT='77', SALE_ONELIFT='0', VOID_QTY='1', PRE_LIFT='0', PRE_LIFTVOID='0', ISSUE_QTY='78', POOR_QTY='1', U_DATE=*, U_EMP_NO='A0001', U_IP='127.0.0.1'\n"
              u"- JR020MS [M_DATE=20261226, STORE_LOT=02, IN_QTY=NULL, OUT_QTY=NULL, TURN_QTY=0, REMARKS=NULL, REG_DATE=2026-12-26 21:30:00, M_GUBUN=U, SALE_LIFT=0, SALE_ONELIFT=17, VOID_QTY=1, PRE_LIFT=0, PRE_LIFTVOID=0, ISSUE_QTY=18, POOR_QTY=0, U_DATE=2026-12-26 21:30:00, U_EMP_NO=A0001, U_IP=127.0.0.1] M_DATE='20261226', STORE_LOT='02', TURN_QTY='0', REG_DATE='2026-12-26 21:30:00', M_GUBUN='U', SALE_LIFT='0', SALE_ONELIFT='17', VOID_QTY='1', PRE_LIFT='0', PRE_LIFTVOID='0', ISSUE_QTY='18', POOR_QTY='0', U_DATE=*, U_EMP_NO='A0001', U_IP='127.0.0.1'"_s);
}

// JFI010: the remark of a preferential ticket changed.
TEST_P(DiscountsSaves, JFI010ChangesATicket) {
    open(u"JFI010"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    g->setCurrentRow(rowOf(g, u"DCCOUPON_NO"_s, u"5100000002"_s));
    QCoreApplication::processEvents();
    type(u"edt_remarks"_s, u"보상 기간 연장"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"~ BA040MS [MEMBER_NO=5100000002] U_IP: '127.0.0.1' -> '10.1.2.3'; U_SYS_DATE: '2027-01-03 14:00:00' -> '2027-01-15 10:00:00'\n"
              u"~ JD010MS [DCCOUPON_NO=5100000002] REMARKS: '불편 접수 보상' -> '보상 기간 연장'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JFI010: a preferential ticket deleted.
TEST_P(DiscountsSaves, JFI010DeletesATicket) {
    open(u"JFI010"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    g->setCurrentRow(rowOf(g, u"DCCOUPON_NO"_s, u"5100000003"_s));
    QCoreApplication::processEvents();
    mark();
    messages.answer({true});
    press(u"bbtDelete"_s);
    EXPECT_EQ(saved().report(),
              u"- BA040MS [MEMBER_NO=5100000003] MEMBER_NO='5100000003', USE_DATE_FROM='20270213', USE_DATE_TO='20270215', GUEST_TYPE='300', U_EMP_NO='A0001', U_IP='127.0.0.1', U_SYS_DATE='2027-02-08 09:30:00'\n"
              u"- JD010MS [DCCOUPON_NO=5100000003] DCCOUPON_NO='5100000003', GUEST_TYPE='300', DATE_FROM='20270213', DATE_TO='20270215', REQ_EMP_NO='A0001', REQ_EMP_NAME='김관리', ISSUE_EMP_NO='A0001', ISSUE_REASON_CODE='04', USE_QTY='30', DC_RATE_1='15', DC_RATE_2='0', DC_RATE_3='40', REMARKS='동계 행사 협찬', U_DATE=*, U_EMP_NO='A0001', U_IP='127.0.0.1'"_s);
}

// JEI010: the daily count of one outlet's policy changed.
TEST_P(DiscountsSaves, JEI010ChangesAPolicy) {
    open(u"JEI010"_s);
    type(u"edt_search_guest_type"_s, u"002"_s);
    type(u"edt_search_upjang_code"_s, u"2001"_s);
    press(u"bbtSearch"_s);
    type(u"edt_daily_use_qty"_s, u"2"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"~ JC010MS [UPJANG_CODE=2001, GUEST_TYPE=002, MENU_ITEM1=1, MENU_ITEM2=1] DAILY_USE_QTY: '1' -> '2'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JEI010: a new policy entered in the entry grid and saved.
TEST_P(DiscountsSaves, JEI010AddsAPolicy) {
    open(u"JEI010"_s);
    press(u"bbtSearch"_s);
    press(u"bbtAdd"_s);
    type(u"edt_guest_type"_s, u"002"_s);
    type(u"edt_upjang_code"_s, u"1001"_s);
    type(u"edt_menu_item1"_s, u"1"_s);
    type(u"edt_menu_item2"_s, u"1"_s);
    type(u"edt_dc_rate"_s, u"15"_s);
    if (auto* last = find<QLineEdit>(u"edt_yearly_use_qty"_s)) QTest::keyClick(last, Qt::Key_Return);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"+ JC010MS [UPJANG_CODE=1001, GUEST_TYPE=002, MENU_ITEM1=1, MENU_ITEM2=1] UPJANG_CODE='1001', GUEST_TYPE='002', MENU_ITEM1='1', MENU_ITEM2='1', DC_RATE='15', ONCE_USE_QTY='-1', DAILY_USE_QTY='-1', YEARLY_USE_QTY='-1', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JEI010: a policy deleted.
TEST_P(DiscountsSaves, JEI010DeletesAPolicy) {
    open(u"JEI010"_s);
    type(u"edt_search_guest_type"_s, u"020"_s);
    type(u"edt_search_upjang_code"_s, u"2001"_s);
    press(u"bbtSearch"_s);
    mark();
    messages.answer({true});
    press(u"bbtDelete"_s);
    EXPECT_EQ(saved().report(),
              u"- JC010MS [UPJANG_CODE=2001, GUEST_TYPE=020, MENU_ITEM1=1, MENU_ITEM2=1] UPJANG_CODE='2001', GUEST_TYPE='020', MENU_ITEM1='1', MENU_ITEM2='1', DC_RATE='50', ONCE_USE_QTY='1', DAILY_USE_QTY='1', YEARLY_USE_QTY='24', U_DATE=*, U_EMP_NO='A0001', U_IP='127.0.0.1'"_s);
}

// JEI050: the end of a coupon range's period moved: every number of the range.
TEST_P(DiscountsSaves, JEI050ChangesARange) {
    open(u"JEI050"_s);
    press(u"bbtSearch"_s);
    type(u"medUseDateTo"_s, u"20270131"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"BA040MS ~20"_s) << "every number of the range 5000000001-5000000020";
    for (const RowDiff& row : diff.rows())
        EXPECT_EQ(row.columnNames(), (QStringList{u"USE_DATE_TO"_s, u"U_IP"_s, u"U_SYS_DATE"_s})) << row.key.toStdString();
    EXPECT_EQ(diff.rows().value(0).value(u"USE_DATE_TO"_s).value_or(DiffValue{}).text, u"20270131"_s);
}

// JEI050: a new range of three coupon numbers.
TEST_P(DiscountsSaves, JEI050AddsARange) {
    open(u"JEI050"_s);
    press(u"bbtSearch"_s);
    press(u"bbtAdd"_s);
    type(u"edtCouponName"_s, u"곤도라 교환권"_s);
    type(u"wneBeginNumber"_s, u"901"_s);
    type(u"nedCnt"_s, u"3"_s);
    type(u"edtGuestType"_s, u"400"_s);
    type(u"medUseDateFrom"_s, u"20270201"_s);
    type(u"medUseDateTo"_s, u"20270228"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"+ BA040MS [MEMBER_NO=5000000901] MEMBER_NO='5000000901', MEMBER_NAME='곤도라 교환권', CAP_MEMBER_NO='5000000901', USE_DATE_FROM='20270201', USE_DATE_TO='20270228', GUEST_TYPE='400', U_EMP_NO='A0001', U_IP='10.1.2.3', U_SYS_DATE='2027-01-15 10:00:00'\n"
              u"+ BA040MS [MEMBER_NO=5000000902] MEMBER_NO='5000000902', MEMBER_NAME='곤도라 교환권', CAP_MEMBER_NO='5000000901', USE_DATE_FROM='20270201', USE_DATE_TO='20270228', GUEST_TYPE='400', U_EMP_NO='A0001', U_IP='10.1.2.3', U_SYS_DATE='2027-01-15 10:00:00'\n"
              u"+ BA040MS [MEMBER_NO=5000000903] MEMBER_NO='5000000903', MEMBER_NAME='곤도라 교환권', CAP_MEMBER_NO='5000000901', USE_DATE_FROM='20270201', USE_DATE_TO='20270228', GUEST_TYPE='400', U_EMP_NO='A0001', U_IP='10.1.2.3', U_SYS_DATE='2027-01-15 10:00:00'"_s);
}

// JES090: a member's POS comment changed.
TEST_P(DiscountsSaves, JES090ChangesAComment) {
    open(u"JES090"_s);
    type(u"edt_member_no"_s, u"00100003"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    change(g, rowOf(g, u"MEMBER_NO"_s, u"0010000301"_s), u"MEM_COMMENT"_s, u"견과류·갑각류 알레르기"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"+ AA030MS [MEMBER_NO=00100003, MEMBER_SEQ=01, MEM_COMMENT=견과류·갑각류 알레르기] MEMBER_NO='00100003', MEMBER_SEQ='01', MEM_COMMENT='견과류·갑각류 알레르기'\n"
              u"- AA030MS [MEMBER_NO=00100003, MEMBER_SEQ=01, MEM_COMMENT=견과류 알레르기] MEMBER_NO='00100003', MEMBER_SEQ='01', MEM_COMMENT='견과류 알레르기'"_s);
}

// JII010: coupons of a master received into stock.
TEST_P(DiscountsSaves, JII010ReceivesCoupons) {
    open(u"JII010"_s);
    typeIn(screen(), u"edt_pkg_master_no"_s, u"7000000001"_s);  // as the master look-up writes it
    press(u"bbtSearch"_s);
    if (auto* in = find<QAbstractButton>(u"rbIn"_s)) in->click();
    press(u"btnNew"_s);
    type(u"edt_in_qty"_s, u"50"_s);
    type(u"edt_in_remarks"_s, u"추가 인쇄"_s);
    mark();
    messages.answer({true});
    press(u"btnSave"_s);
    EXPECT_EQ(saved().report(),
              u"+ JR030MS [M_GUBUN=I, M_DATE=20270115, PKG_MASTER_NO=7000000001, IN_QTY=50, TURN_QTY=NULL, DIS_QTY=NULL, OUT_QTY=NULL, EMP_NO=A0001, REMARKS=추가 인쇄, UPJANG_CODE=NULL, POS_NO=NULL, GUEST_TYPE=NULL, CASHIER_NO=NULL, USE_QTY=NULL, PKG_HOTEL=NULL, GUEST_QTY=NULL, U_DATE=2027-01-15 10:00:00, U_EMP_NO=A0001, U_IP=10.1.2.3] M_GUBUN='I', M_DATE='20270115', PKG_MASTER_NO='7000000001', IN_QTY='50', EMP_NO='A0001', REMARKS='추가 인쇄', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JIS130: the lounge use of a golf package refunded: its flag set to N with the reason.
TEST_P(DiscountsSaves, JIS130RefundsALoungeUse) {
    open(u"JIS130"_s);
    type(u"med_date_from"_s, u"20270115"_s);
    type(u"med_date_to"_s, u"20270115"_s);
    if (auto* lounge = find<QAbstractButton>(u"rbLounge"_s)) lounge->click();
    press(u"bbtSearch"_s);
    DataGrid* uses = grid(u"rgrFoodYN"_s);
    ASSERT_TRUE(uses && uses->rowCount() > 0);
    uses->setCurrentRow(0);
    emit uses->cellDoubleClicked(0, 0);
    QCoreApplication::processEvents();
    choose(u"cmbUseYN"_s, 1);
    type(u"edt_use_remarks"_s, u"우천 환불"_s);
    mark();
    press(u"bbtUseSave"_s);
    EXPECT_EQ(saved().report(),
              u"+ CA023MT [COUPON_NO=7927990001, SALE_DATE=20270115, UPJANG_CODE=2002, SALE_QTY=4, SALE_AMT=48000, SALE_YN=N, REMARKS=우천 환불] COUPON_NO='7927990001', SALE_DATE='20270115', UPJANG_CODE='2002', SALE_QTY='4', SALE_AMT='48000', SALE_YN='N', REMARKS='우천 환불'\n"
              u"+ CA023MT [COUPON_NO=7927990002, SALE_DATE=20270115, UPJANG_CODE=3001, SALE_QTY=4, SALE_AMT=60000, SALE_YN=N, REMARKS=우천 환불] COUPON_NO='7927990002', SALE_DATE='20270115', UPJANG_CODE='3001', SALE_QTY='4', SALE_AMT='60000', SALE_YN='N', REMARKS='우천 환불'\n"
              u"- CA023MT [COUPON_NO=7927990001, SALE_DATE=20270115, UPJANG_CODE=2002, SALE_QTY=4, SALE_AMT=48000, SALE_YN=Y, REMARKS=NULL] COUPON_NO='7927990001', SALE_DATE='20270115', UPJANG_CODE='2002', SALE_QTY='4', SALE_AMT='48000', SALE_YN='Y'\n"
              u"- CA023MT [COUPON_NO=7927990002, SALE_DATE=20270115, UPJANG_CODE=3001, SALE_QTY=4, SALE_AMT=60000, SALE_YN=Y, REMARKS=NULL] COUPON_NO='7927990002', SALE_DATE='20270115', UPJANG_CODE='3001', SALE_QTY='4', SALE_AMT='60000', SALE_YN='Y'"_s);
}

// JII072: the use of handed-out coupons recorded by their manager.
TEST_P(DiscountsSaves, JII072RecordsAUse) {
    open(u"JII072"_s);
    type(u"edt_manage_emp"_s, u"A0001"_s);
    press(u"bbtSearch"_s);
    press(u"bbtNewUse"_s);
    type(u"edt_use_qty"_s, u"2"_s);
    type(u"edt_use_start"_s, u"4"_s);
    type(u"edt_use_comment"_s, u"1207호 고객"_s);
    mark();
    messages.answer({true});
    press(u"bbtSaveUse"_s);
    EXPECT_EQ(saved().report(),
              u"+ JI050MS [PKG_MASTER_NO=7000002701, OUT_DATE=20270115, START_NUMBER=4, END_NUMBER=5, OUT_QTY=2, OUT_COMMENT=1207호 고객, REMARKS=NULL, U_DATE=2027-01-15 10:00:00, U_EMP_NO=A0001, U_IP=10.1.2.3] PKG_MASTER_NO='7000002701', OUT_DATE='20270115', START_NUMBER='4', END_NUMBER='5', OUT_QTY='2', OUT_COMMENT='1207호 고객', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JII090: the quantity of one line of a package changed in the line panel.
TEST_P(DiscountsSaves, JII090ChangesAPackageLine) {
    open(u"JII090"_s);
    type(u"edt_pkg_master_no"_s, u"5200000501"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    g->setCurrentRow(rowOf(g, u"PAKAGE_NO"_s, u"230001"_s));
    QCoreApplication::processEvents();
    DataGrid* lines = grid(u"rgrGridMenu"_s);
    const int line = rowOf(lines, u"PAKAGE_SEQ"_s, u"2"_s);
    lines->setCurrentRow(line);
    emit lines->cellDoubleClicked(line, 0);
    QCoreApplication::processEvents();
    type(u"edt_detail_qty"_s, u"3"_s);
    mark();
    press(u"bbtDetailSave"_s);
    EXPECT_EQ(saved().report(),
              u"~ JI010DT [PAKAGE_NO=230001, PAKAGE_SEQ=2] PAKAGE_QTY: '2' -> '3'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JII050: a range of a free coupon's numbers renamed ("쿠폰정보수정").
TEST_P(DiscountsSaves, JII050RenamesARangeOfNumbers) {
    open(u"JII050"_s);
    type(u"edt_HeadNumGubun"_s, u"71"_s);
    press(u"bbtSearch"_s);
    press(u"bbtCouponInfo"_s);
    type(u"FromSeq"_s, u"9"_s);
    type(u"ToSeq"_s, u"10"_s);
    type(u"edt_bulk_name"_s, u"조식 무료권(주중)"_s);
    mark();
    messages.answer({true});
    press(u"bbtBulkUpdate"_s);
    EXPECT_EQ(saved().report(),
              u"~ BA040MS [MEMBER_NO=7101000009] MEMBER_NAME: '조식 무료권' -> '조식 무료권(주중)'; MEMBER_REMARK: NULL -> '객실 패키지 제공분'; U_IP: '127.0.0.1' -> '10.1.2.3'; U_SYS_DATE: '2026-11-05 10:00:00' -> '2027-01-15 10:00:00'\n"
              u"~ BA040MS [MEMBER_NO=7101000010] MEMBER_NAME: '조식 무료권' -> '조식 무료권(주중)'; MEMBER_REMARK: NULL -> '객실 패키지 제공분'; U_IP: '127.0.0.1' -> '10.1.2.3'; U_SYS_DATE: '2026-11-05 10:00:00' -> '2027-01-15 10:00:00'"_s);
}


// ---- The free-use limits of employees (JGI010 opens JGI015).

// The personal limit rows a save added or removed, as "outlet rate/once/daily/yearly/tickets
// by"; the table has no primary key, so a row written again shows as removed and added.
QStringList limitRows(const DatabaseDiff& diff, RowDiff::Kind kind) {
    QStringList rows;
    for (const RowDiff& row : diff.rows(u"JC030MS"_s)) {
        if (row.kind != kind) continue;
        const auto cell = [&](const char* column) { return row.value(QLatin1String(column)).value_or(DiffValue{}).text; };
        rows.append(cell("MEMBER_NO") + u' ' + cell("UPJANG_CODE") + u' ' + cell("DC_RATE") + u'/' + cell("ONCE_USE_QTY") +
                    u'/' + cell("DAILY_USE_QTY") + u'/' + cell("YEARLY_USE_QTY") + u'/' + cell("TICKET_CNT") + u' ' +
                    cell("U_EMP_NO") + u'@' + cell("U_IP"));
    }
    rows.sort();
    return rows;
}

// The demo employee 1020100100's personal limits before any save: the base limits of his guest
// type, with 15 uses a year at the lift in place of 10.
const QStringList kEmployeeLimits{u"1020100100 3001 30/1/1/24/0 A0001@127.0.0.1"_s, u"1020100100 3003 30/1/1/24/0 A0001@127.0.0.1"_s,
                                  u"1020100100 4001 100/1/1/12/0 A0001@127.0.0.1"_s,
                                  u"1020100100 5001 100/1/1/15/2 A0001@127.0.0.1"_s};

// JGI015: the yearly count of one outlet's base limit changed ("한도기초수정"): every row of the
// guest type listed is stored again, only the changed one with a new figure.
TEST_P(DiscountsSaves, JGI015ChangesABaseLimit) {
    open(u"JGI010"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    change(g, rowOf(g, u"UPJANG_CODE"_s, u"5001"_s), u"YEARLY_USE_QTY"_s, 12);
    mark();
    messages.answer({true});
    press(u"bbt_LimtBasicUpdate"_s);
    EXPECT_EQ(messages.log(), QStringList{u"ask:  사용한도 기초자료를 저장합니다.\r 저장 하시겠습니까?   "_s});
    EXPECT_EQ(saved().report(),
              u"~ JC030BA [GUEST_TYPE=200, UPJANG_CODE=3001] U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'\n"
              u"~ JC030BA [GUEST_TYPE=200, UPJANG_CODE=3003] U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'\n"
              u"~ JC030BA [GUEST_TYPE=200, UPJANG_CODE=4001] U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'\n"
              u"~ JC030BA [GUEST_TYPE=200, UPJANG_CODE=5001] YEARLY_USE_QTY: '10' -> '12'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JGI015: the yearly count of one outlet of the current employee changed ("한도개별수정"): his
// rows are stored again, only that one with a new figure; his alert rows stay.
TEST_P(DiscountsSaves, JGI015ChangesAnEmployeesLimit) {
    open(u"JGI010"_s);
    press(u"bbtSearch"_s);
    DataGrid* holders = grid(u"rgrEmpList"_s);
    holders->setCurrentRow(rowOf(holders, u"MEMBER_NO"_s, u"1020100100"_s));
    QCoreApplication::processEvents();
    DataGrid* limits = grid(u"rgrLimitMember"_s);
    change(limits, rowOf(limits, u"UPJANG_CODE"_s, u"4001"_s), u"YEARLY_USE_QTY"_s, 10);
    mark();
    messages.answer({true});
    press(u"bbt_LimitMemUpdate"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask:  선택된 직원의 사용한도를 수정하시겠습니까?"_s,
                                           u"info: 사용한도를 수정하였습니다."_s}));
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"JC030MS +4 -4"_s);
    EXPECT_EQ(limitRows(diff, RowDiff::Removed), kEmployeeLimits);
    EXPECT_EQ(limitRows(diff, RowDiff::Added),
              (QStringList{u"1020100100 3001 30/1/1/24/0 A0001@10.1.2.3"_s, u"1020100100 3003 30/1/1/24/0 A0001@10.1.2.3"_s,
                           u"1020100100 4001 100/1/1/10/0 A0001@10.1.2.3"_s, u"1020100100 5001 100/1/1/15/2 A0001@10.1.2.3"_s}));
}

// JGI015: the listed employee's personal limits made again from the base limits of his guest
// type ("한도일괄등록"): his adjusted yearly count at the lift goes back to the base figure.
TEST_P(DiscountsSaves, JGI015RegistersTheBaseLimits) {
    open(u"JGI010"_s);
    type(u"edt_search_emp_no"_s, u"1020100100"_s);
    press(u"bbtSearch"_s);
    mark();
    messages.answer({true});
    press(u"bbt_LimitRegTotal"_s);
    EXPECT_EQ(messages.log(),
              (QStringList{u"ask:  조회된 직원리스트의 사용한도를 일괄 등록합니다.\r기 등록된 사용한도는 삭제합니다. 등록 하시겠습니까?   "_s,
                           u"info: 사용한도를 일괄등록하였습니다."_s}));
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"JC030MS +4 -4"_s);
    EXPECT_EQ(limitRows(diff, RowDiff::Removed), kEmployeeLimits);
    EXPECT_EQ(limitRows(diff, RowDiff::Added),
              (QStringList{u"1020100100 3001 30/1/1/24/0 A0001@10.1.2.3"_s, u"1020100100 3003 30/1/1/24/0 A0001@10.1.2.3"_s,
                           u"1020100100 4001 100/1/1/12/0 A0001@10.1.2.3"_s, u"1020100100 5001 100/1/1/10/2 A0001@10.1.2.3"_s}));
}

KAVO_DB_TEST_SUITE(DiscountsSaves);

// Saving screens of the discounts, preferential numbers, lift tickets and coupons, each judged by
// the whole difference its save makes to the demo database.
#include "framework/workbook/WorkbookWriter.h"
#include "tests/scenarios/ScenarioSteps.h"
#include <QTemporaryDir>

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


// Packages, room packages, the daily allocation and the dialogs of the number registers.

// JIH090 (from JII090's master button): a package master renamed in place, the name typed into
// its cell and confirmed with Enter, then saved; the window stays open for the save.
TEST_P(DiscountsSaves, JIH090RenamesAMaster) {
    open(u"JII090"_s);
    onDialog(u"frmJIH090"_s, [this](QDialog* window) {
        DataGrid* g = grid(u"rgrGrid"_s, window);
        g->setCurrentCell(rowOf(g, u"MEMBER_NO"_s, u"5200002702"_s), g->columnIndex(u"MEMBER_NAME"_s));
        QCoreApplication::processEvents();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!editor || !g->isAncestorOf(editor)) {
            ADD_FAILURE() << "no cell editor";
            return;
        }
        editor->selectAll();
        for (const QChar c : u"봄 객실 패키지(조식)"_s) {  // Hangul comes from the input method
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(editor, &commit);
        }
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->isVisible()) << "Enter moves on in the grid; it does not choose the master";
        mark();
        messages.answer({true});
        pressIn(window, u"bbtSave"_s);
    });
    press(u"bbt_pkg_master_no"_s);
    EXPECT_EQ(saved().report(),
              u"~ BA040MS [MEMBER_NO=5200002702] MEMBER_NAME: '봄 객실 패키지' -> '봄 객실 패키지(조식)'; U_IP: '127.0.0.1' -> '10.1.2.3'; "
              "U_SYS_DATE: '2026-12-05 10:00:00' -> '2027-01-15 10:00:00'"_s);
}

// JIH090: a new package master, numbered next in the "52" series.
TEST_P(DiscountsSaves, JIH090AddsAMaster) {
    open(u"JII090"_s);
    onDialog(u"frmJIH090"_s, [this](QDialog* window) {
        DataGrid* g = grid(u"rgrGrid"_s, window);
        pressIn(window, u"bbtAdd"_s);
        const int row = g->currentRow();
        edit(g, row, u"MEMBER_NAME"_s, u"여름 객실 패키지"_s);
        edit(g, row, u"SEX_CODE"_s, u"01"_s);
        edit(g, row, u"USE_DATE_FROM"_s, u"20270601"_s);
        change(g, row, u"USE_DATE_TO"_s, u"20270831"_s);
        mark();
        messages.answer({true});
        pressIn(window, u"bbtSave"_s);
    });
    press(u"bbt_pkg_master_no"_s);
    EXPECT_EQ(saved().report(),
              u"+ BA040MS [MEMBER_NO=5200002703] MEMBER_NO='5200002703', MEMBER_NAME='여름 객실 패키지', USE_DATE_FROM='20270601', "
              "USE_DATE_TO='20270831', SEX_CODE='01', U_EMP_NO='A0001', U_IP='10.1.2.3', U_SYS_DATE='2027-01-15 10:00:00'"_s);
}

// JIH090: a package master without packages removed.
TEST_P(DiscountsSaves, JIH090DeletesAMaster) {
    open(u"JII090"_s);
    onDialog(u"frmJIH090"_s, [this](QDialog* window) {
        DataGrid* g = grid(u"rgrGrid"_s, window);
        g->setCurrentRow(rowOf(g, u"MEMBER_NO"_s, u"5200002702"_s));
        QCoreApplication::processEvents();
        mark();
        messages.answer({true, true});
        pressIn(window, u"bbtDelete"_s);
        pressIn(window, u"bbtSave"_s);
    });
    press(u"bbt_pkg_master_no"_s);
    EXPECT_EQ(saved().report(),
              u"- BA040MS [MEMBER_NO=5200002702] MEMBER_NO='5200002702', MEMBER_NAME='봄 객실 패키지', USE_DATE_FROM='20270404', "
              "USE_DATE_TO='20270704', GUEST_TYPE='612', MEMBER_GROUP_CODE='99', SEX_CODE='01', U_EMP_NO='A0001', U_IP='127.0.0.1', "
              "U_SYS_DATE='2026-12-05 10:00:00'"_s);
}

// JIH091 (JII090's "PKG번호 일괄등록"): a package of the base season copied into another season
// with a new sale amount, its lines with it.
TEST_P(DiscountsSaves, JIH091CopiesAPackageIntoASeason) {
    open(u"JII090"_s);
    type(u"edt_pkg_master_no"_s, u"5200002701"_s);
    press(u"bbtSearch"_s);
    onDialog(u"frmJIH091"_s, [this](QDialog* window) {
        typeIn(window, u"edt_DcRate"_s, u"5"_s);
        if (auto* target = window->findChild<QComboBox*>(u"cmbSeason"_s)) target->setCurrentIndex(2);  // 02 준성수기
        pressIn(window, u"bbtSearch"_s);
        DataGrid* g = grid(u"rgrGrid"_s, window);
        change(g, rowOf(g, u"PAKAGE_NO"_s, u"270002"_s), u"SALE_AMT"_s, 350000);
        mark();
        messages.answer({true});
        pressIn(window, u"bbtSave"_s);
    });
    press(u"bbtCopySeason"_s);
    EXPECT_EQ(saved().report(),
              u"+ JI010DT [PAKAGE_NO=270004, PAKAGE_SEQ=1] PAKAGE_NO='270004', PAKAGE_SEQ='1', UPJANG_CODE='1002', MENU_CODE='D1001', MENU_ITEM1='D', MENU_ITEM2='1', PAKAGE_QTY='1', PAKAGE_AMT='210000', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              u"+ JI010DT [PAKAGE_NO=270004, PAKAGE_SEQ=2] PAKAGE_NO='270004', PAKAGE_SEQ='2', UPJANG_CODE='1002', MENU_CODE='D3004', MENU_ITEM1='1', MENU_ITEM2='1', PAKAGE_QTY='2', PAKAGE_AMT='40000', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              u"+ JI010DT [PAKAGE_NO=270004, PAKAGE_SEQ=3] PAKAGE_NO='270004', PAKAGE_SEQ='3', UPJANG_CODE='4001', MENU_CODE='40000001', MENU_ITEM1='1', MENU_ITEM2='1', PAKAGE_QTY='2', PAKAGE_AMT='24000', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              u"+ JI010DT [PAKAGE_NO=270004, PAKAGE_SEQ=4] PAKAGE_NO='270004', PAKAGE_SEQ='4', UPJANG_CODE='5002', MENU_CODE='50000011', MENU_ITEM1='1', MENU_ITEM2='1', PAKAGE_QTY='2', PAKAGE_AMT='16000', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              u"+ JI010DT [PAKAGE_NO=270004, PAKAGE_SEQ=5] PAKAGE_NO='270004', PAKAGE_SEQ='5', UPJANG_CODE='3006', MENU_CODE='30000020', MENU_ITEM1='1', MENU_ITEM2='1', PAKAGE_QTY='2', PAKAGE_AMT='30000', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              u"+ JI010MS [PAKAGE_NO=270004] PAKAGE_NO='270004', PKG_MASTER_NO='5200002701', PAKAGE_NAME='디럭스 2인 (비수기)', MEMBER_GROUP_CODE='99', POS_SALE_YN='Y', COUPON_GUBUN='01', DC_CODE='0', GUEST_TYPE='612', SEASON_CODE='02', ROOM_TYPE='D', INWON_CNT='2', USE_DATE_FROM='20270104', USE_DATE_TO='20270403', SALE_AMT='350000', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JIH091: "Y/N All Check" ticked: every package of the base season copied as it is priced.
TEST_P(DiscountsSaves, JIH091CopiesEveryPackageOfASeason) {
    open(u"JII090"_s);
    type(u"edt_pkg_master_no"_s, u"5200002701"_s);
    press(u"bbtSearch"_s);
    onDialog(u"frmJIH091"_s, [this](QDialog* window) {
        if (auto* target = window->findChild<QComboBox*>(u"cmbSeason"_s)) target->setCurrentIndex(4);  // 04 극성수기
        pressIn(window, u"bbtSearch"_s);
        pressIn(window, u"chkAllCheck"_s);
        mark();
        messages.answer({true});
        pressIn(window, u"bbtSave"_s);
    });
    press(u"bbtCopySeason"_s);
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"JI010DT +10; JI010MS +2"_s) << "the two packages of the base season, five lines each";
    QStringList packages;
    for (const RowDiff& row : diff.rows(u"JI010MS"_s)) {
        QStringList cells{row.key};
        for (const QString& column : {u"PAKAGE_NAME"_s, u"SEASON_CODE"_s, u"SALE_AMT"_s})
            cells.append(row.value(column).value_or(DiffValue{}).text);
        packages.append(cells.join(u'|'));
    }
    EXPECT_EQ(packages, (QStringList{u"PAKAGE_NO=270004|스탠다드 2인 (비수기)|04|250000"_s,
                                     u"PAKAGE_NO=270005|디럭스 2인 (비수기)|04|320000"_s}));
}

// JII091: room packages of a master without packages, from a worksheet, each split over the
// allocation outlets chosen on the screen.
TEST_P(DiscountsSaves, JII091ImportsRoomPackages) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"room.xlsx"_s);
    {
        WorkbookWriter book(path);
        SheetWriter& sheet = book.sheet(1);
        const QStringList row{{}, u"봄 스탠다드 2인"_s, u"5200002702"_s, u"612"_s, u"01"_s, u"S"_s, u"2027-03-01"_s,
                              u"2027-05-31"_s, u"250000"_s, u"190000"_s, u"40000"_s, u"20000"_s};
        for (int c = 0; c < row.size(); ++c)
            if (!row[c].isEmpty()) sheet.setShownText(1, c + 1, row[c]);
        book.save();
    }
    open(u"JII091"_s);
    type(u"edt_pkg_master_no"_s, u"5200002702"_s);
    press(u"bbtSearch"_s);
    files = [path](const QString&, const QString&) { return path; };
    press(u"bbtExcelLoad"_s);
    // The allocation outlets as the outlet look-up of each panel leaves them.
    for (const auto& [panel, outlet] : {std::pair{u"pan1"_s, u"1001"_s}, {u"pan2"_s, u"3001"_s}, {u"pan3"_s, u"3006"_s}})
        if (auto* button = find<QAbstractButton>(panel)) button->setText(outlet);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), QStringList{u"ask: 저장 하시겠습니까?"_s});
    EXPECT_EQ(saved().report(),
              u"+ JI010DT [PAKAGE_NO=270004, PAKAGE_SEQ=1] PAKAGE_NO='270004', PAKAGE_SEQ='1', UPJANG_CODE='1001', MENU_ITEM1='S', MENU_ITEM2='1', PAKAGE_QTY='1', PAKAGE_AMT='190000', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              u"+ JI010DT [PAKAGE_NO=270004, PAKAGE_SEQ=2] PAKAGE_NO='270004', PAKAGE_SEQ='2', UPJANG_CODE='3001', MENU_ITEM1='1', MENU_ITEM2='1', PAKAGE_QTY='1', PAKAGE_AMT='40000', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              u"+ JI010DT [PAKAGE_NO=270004, PAKAGE_SEQ=3] PAKAGE_NO='270004', PAKAGE_SEQ='3', UPJANG_CODE='3006', MENU_ITEM1='1', MENU_ITEM2='1', PAKAGE_QTY='1', PAKAGE_AMT='20000', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              u"+ JI010MS [PAKAGE_NO=270004] PAKAGE_NO='270004', PKG_MASTER_NO='5200002702', PAKAGE_NAME='봄 스탠다드 2인', POS_SALE_YN='N', GUEST_TYPE='612', SEASON_CODE='01', ROOM_TYPE='S', USE_DATE_FROM='20270301', USE_DATE_TO='20270531', SALE_AMT='250000', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JII092: the free-coupon sales of today allocated ("매출조정"): the coupon lounge credited with
// three breakfast coupons at 9,000 each, the package outlet debited; a day not yet allocated
// runs without a question.
TEST_P(DiscountsSaves, JII092AllocatesADay) {
    open(u"JII092"_s);
    type(u"med_sale_date"_s, u"20270115"_s);
    press(u"bbtSearch"_s);
    mark();
    messages.answer({true});
    press(u"sbtAdjust"_s);
    EXPECT_EQ(messages.log(), QStringList{});
    EXPECT_EQ(saved().report(),
              u"+ KE040MS [SALE_DATE=20270115, UPJANG_CODE=3006] SALE_DATE='20270115', UPJANG_CODE='3006', SALE_AMT='-27000', NET_AMT='-24545', VAT_AMT='-2455', REMARKS='무료쿠폰 분개 합계', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              u"+ KE040MS [SALE_DATE=20270115, UPJANG_CODE=3090] SALE_DATE='20270115', UPJANG_CODE='3090', SALE_AMT='27000', NET_AMT='24545', VAT_AMT='2455', REMARKS='무료쿠폰 3매', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JII092: a day allocated before is allocated again after the question: its rows take the
// amounts of the day's sales as they stand now; other days stay as they are.
TEST_P(DiscountsSaves, JII092AllocatesADayAgain) {
    stage(u"INSERT INTO KE040MS (SALE_DATE, UPJANG_CODE, SALE_AMT, NET_AMT, VAT_AMT, REMARKS, U_EMP_NO, U_IP) VALUES "
          "('20270115', '3006', -18000, -16364, -1636, '무료쿠폰 분개 합계', 'A0001', '127.0.0.1'), "
          "('20270115', '3090', 18000, 16364, 1636, '무료쿠폰 2매', 'A0001', '127.0.0.1'), "
          "('20270114', '3006', -27500, -25000, -2500, '무료쿠폰 분개 합계', 'A0001', '127.0.0.1')"_s);
    open(u"JII092"_s);
    type(u"med_sale_date"_s, u"20270115"_s);
    press(u"bbtSearch"_s);
    mark();
    messages.answer({true});
    press(u"sbtAdjust"_s);
    EXPECT_EQ(messages.log(), QStringList{u"ask: 이미 분개되었습니다. 재분개 하시겠습니까?."_s});
    EXPECT_EQ(saved().report(),
              u"~ KE040MS [SALE_DATE=20270115, UPJANG_CODE=3006] SALE_AMT: '-18000' -> '-27000'; NET_AMT: '-16364' -> '-24545'; VAT_AMT: '-1636' -> '-2455'; U_DATE: NULL -> *; U_IP: '127.0.0.1' -> '10.1.2.3'\n"
              u"~ KE040MS [SALE_DATE=20270115, UPJANG_CODE=3090] SALE_AMT: '18000' -> '27000'; NET_AMT: '16364' -> '24545'; VAT_AMT: '1636' -> '2455'; REMARKS: '무료쿠폰 2매' -> '무료쿠폰 3매'; U_DATE: NULL -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JGH090 (JGS090's "할인코드 선택"): a preferential number removed with the grid base's delete.
TEST_P(DiscountsSaves, JGH090DeletesANumber) {
    open(u"JGS090"_s);
    onDialog(u"frmJGH090"_s, [this](QDialog* window) {
        DataGrid* g = grid(u"rgrGrid"_s, window);
        g->setCurrentRow(rowOf(g, u"MEMBER_NO"_s, u"9DH0000002"_s));
        QCoreApplication::processEvents();
        mark();
        messages.answer({true, true});
        pressIn(window, u"bbtDelete"_s);
        pressIn(window, u"bbtSave"_s);
    });
    press(u"bbtDCOrder"_s);
    EXPECT_EQ(saved().report(),
              u"- BA040MS [MEMBER_NO=9DH0000002] MEMBER_NO='9DH0000002', MEMBER_NAME='다휘관리소', USE_DATE_FROM='20261205', USE_DATE_TO='20271204', "
              "MEMBER_REMARK='관리사무소 우대', BIRTH_DAY='D0520', CALENDAR_CODE='Y', U_EMP_NO='A0001', U_IP='127.0.0.1', U_SYS_DATE='2026-11-23 10:00:00'"_s);
}

// JEH021 (JEI020's "POS 할인버튼 순서"): the order of one discount button of an outlet changed.
TEST_P(DiscountsSaves, JEH021ChangesAButtonsOrder) {
    open(u"JEI020"_s);
    type(u"edt_search_upjang_code"_s, u"3001"_s);
    press(u"bbtSearch"_s);
    onDialog(u"frmJEH021"_s, [this](QDialog* window) {
        DataGrid* g = grid(u"rgrGrid"_s, window);
        change(g, rowOf(g, u"MEMBER_NO"_s, u"9000000003"_s), u"CARD_COMPANY_CODE"_s, u"3"_s);
        mark();
        messages.answer({true});
        pressIn(window, u"bbtSave"_s);
    });
    press(u"bbtDCOrder"_s);
    EXPECT_EQ(saved().report(),
              u"~ JC020MS [UPJANG_CODE=3001, MEMBER_NO=9000000003] CARD_COMPANY_CODE: '10' -> '3'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JEI030: a new alert of a main member.
TEST_P(DiscountsSaves, JEI030AddsAnAlert) {
    open(u"JEI030"_s);
    press(u"bbtSearch"_s);
    press(u"bbtAdd"_s);
    type(u"edt_member_no"_s, u"00100003"_s);
    type(u"edt_seq"_s, u"2"_s);
    type(u"med_date_from"_s, u"20270120"_s);
    choose(u"cmb_sale_yn"_s, 1);
    type(u"edt_remarks"_s, u"객실 파손 변상 확인"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"+ JC030MS [MEMBER_NO=00100003, SEQ=2, REMARKS=객실 파손 변상 확인, DATE_FROM=20270120, DATE_TO=NULL, SALE_YN=N, UPJANG_CODE=NULL, DC_RATE=NULL, ONCE_USE_QTY=NULL, DAILY_USE_QTY=NULL, YEARLY_USE_QTY=NULL, TICKET_CNT=NULL, U_DATE=2027-01-15 10:00:00, U_EMP_NO=A0001, U_IP=10.1.2.3] MEMBER_NO='00100003', SEQ='2', REMARKS='객실 파손 변상 확인', DATE_FROM='20270120', SALE_YN='N', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

KAVO_DB_TEST_SUITE(DiscountsSaves);

// Saving screens of the discounts, preferential numbers, lift tickets and coupons, each judged by
// the whole difference its save makes to the demo database.
#include "framework/VKPosButton.h"
#include "framework/workbook/WorkbookWriter.h"
#include "tests/scenarios/ScenarioSteps.h"
#include <QCheckBox>
#include <QTemporaryDir>
#include <algorithm>

using namespace Qt::StringLiterals;

class DiscountsSaves : public GridScenario {
protected:
    // JEI020 searched for outlet 3001, and "POS 할인버튼 순서" (JEH021) giving one discount another
    // order and saving it (the database marked before the save).
    void changeButtonOrder(const QString& memberNo, const QString& order) {
        open(u"JEI020"_s);
        type(u"edt_search_upjang_code"_s, u"3001"_s);
        press(u"bbtSearch"_s);
        onDialog(u"frmJEH021"_s, [this, memberNo, order](QDialog* window) {
            DataGrid* g = grid(u"rgrGrid"_s, window);
            change(g, rowOf(g, u"MEMBER_NO"_s, memberNo), u"CARD_COMPANY_CODE"_s, order);
            mark();
            messages.answer({true});
            pressIn(window, u"bbtSave"_s);
        });
        press(u"bbtDCOrder"_s);
    }
};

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
              u"~ JR050MS [SALE_DATE=20270115] PRINT_QTY: '355' -> '161'; VOID_QTY: '0' -> '-3'; POOR_QTY: '1' -> '4'; U_DATE: NULL -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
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

// JFI150: the defective count of a past day that has no stored row yet: the day is stored with
// that count and nothing else.
TEST_P(DiscountsSaves, JFI150StoresADayNotStoredYet) {
    open(u"JFI150"_s);
    press(u"bbtYearDown"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    change(g, rowOf(g, u"SALE_DATE"_s, u"20261220"_s), u"POOR_QTY"_s, 2);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"+ JR050MS [SALE_DATE=20261220] SALE_DATE='20261220', POOR_QTY='2', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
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
              u"+ JR020MS [M_DATE=20261229, STORE_LOT=01, IN_QTY=NULL, OUT_QTY=NULL, TURN_QTY=0, REMARKS=NULL, REG_DATE=2027-01-15 10:00:00, M_GUBUN=U, SALE_LIFT=46, SALE_ONELIFT=0, VOID_QTY=-15, PRE_LIFT=5, PRE_LIFTVOID=0, ISSUE_QTY=36, POOR_QTY=0, U_DATE=2027-01-15 10:00:00, U_EMP_NO=A0001, U_IP=10.1.2.3] M_DATE='20261229', STORE_LOT='01', TURN_QTY='0', REG_DATE='2027-01-15 10:00:00', M_GUBUN='U', SALE_LIFT='46', SALE_ONELIFT='0', VOID_QTY='-15', PRE_LIFT='5', PRE_LIFTVOID='0', ISSUE_QTY='36', POOR_QTY='0', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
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

// JFI060: defective tickets of a location on a day without any use ("불 량"): the location's row
// of the day is made with them, its counted figures 0.
TEST_P(DiscountsSaves, JFI060RecordsDefectsOnADayWithoutUse) {
    open(u"JFI060"_s);
    type(u"med_m_date"_s, u"20260601"_s);
    press(u"bbtSearch"_s);
    press(u"bbtTurnPoor"_s);
    press(u"rbt_Poor"_s);
    type(u"edt_store_lot"_s, u"01"_s);
    type(u"edt_qty"_s, u"3"_s);
    mark();
    press(u"bbtTurnSave"_s);
    EXPECT_EQ(saved().report(),
              u"+ JR020MS [M_DATE=20260601, STORE_LOT=01, IN_QTY=NULL, OUT_QTY=NULL, TURN_QTY=0, REMARKS=NULL, REG_DATE=2027-01-15 10:00:00, M_GUBUN=U, SALE_LIFT=0, SALE_ONELIFT=0, VOID_QTY=0, PRE_LIFT=0, PRE_LIFTVOID=0, ISSUE_QTY=0, POOR_QTY=3, U_DATE=2027-01-15 10:00:00, U_EMP_NO=A0001, U_IP=10.1.2.3] M_DATE='20260601', STORE_LOT='01', TURN_QTY='0', REG_DATE='2027-01-15 10:00:00', M_GUBUN='U', SALE_LIFT='0', SALE_ONELIFT='0', VOID_QTY='0', PRE_LIFT='0', PRE_LIFTVOID='0', ISSUE_QTY='0', POOR_QTY='3', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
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

// JFI010: a new preferential ticket: the next "51" number, with the ticket's holder, class and
// validity in the register.
TEST_P(DiscountsSaves, JFI010AddsATicket) {
    open(u"JFI010"_s);
    press(u"bbtSearch"_s);
    press(u"bbtAdd"_s);
    for (const auto& [field, code] : {std::pair{u"edt_member_no"_s, u"00100003"_s}, {u"edt_guest_type"_s, u"400"_s}}) {
        type(field, code);
        if (auto* edit = find<QLineEdit>(field)) QTest::keyClick(edit, Qt::Key_Return);  // the look-up names it
    }
    type(u"med_date_from"_s, u"20270201"_s);
    type(u"med_date_to"_s, u"20270228"_s);
    type(u"edt_use_qty"_s, u"2"_s);
    type(u"edt_dc_rate_1"_s, u"10"_s);
    type(u"edt_remarks"_s, u"객실 불편 보상"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_EQ(saved().report(),
              u"+ BA040MS [MEMBER_NO=5100000004] MEMBER_NO='5100000004', MEMBER_NAME='오지석', USE_DATE_FROM='20270201', "
              "USE_DATE_TO='20270228', GUEST_TYPE='400', U_EMP_NO='A0001', U_IP='10.1.2.3', U_SYS_DATE='2027-01-15 10:00:00'\n"
              u"+ JD010MS [DCCOUPON_NO=5100000004] DCCOUPON_NO='5100000004', MEMBER_NO='00100003', GUEST_NAME='오지석', GUEST_TYPE='400', "
              "DATE_FROM='20270201', DATE_TO='20270228', USE_QTY='2', DC_RATE_1='10', DC_RATE_2='0', DC_RATE_3='0', "
              "REMARKS='객실 불편 보상', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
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

// JEI010: a daily count of "-" fails in its conversion after the question, before any call; the
// count typed again then saves that one change.
TEST_P(DiscountsSaves, JEI010RefusesACountThatIsNoNumber) {
    open(u"JEI010"_s);
    type(u"edt_search_guest_type"_s, u"002"_s);
    type(u"edt_search_upjang_code"_s, u"2001"_s);
    press(u"bbtSearch"_s);
    type(u"edt_daily_use_qty"_s, u"-"_s);
    mark();
    messages.clear();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 수정 하시겠습니까?"_s, u"error: '-' 은(는) 올바른 정수가 아닙니다."_s}));
    EXPECT_EQ(saved().report(), QString());
    type(u"edt_daily_use_qty"_s, u"2"_s);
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
    QStringList expected;  // every number of the range 5000000001-5000000020
    for (qint64 number = 5000000001; number <= 5000000020; ++number)
        expected.append(u"~ BA040MS [MEMBER_NO=%1] USE_DATE_TO: '20270403' -> '20270131'; U_IP: '127.0.0.1' -> '10.1.2.3'; "
                        "U_SYS_DATE: '2026-11-05 10:00:00' -> '2027-01-15 10:00:00'"_s.arg(number));
    EXPECT_EQ(saved().report(), expected.join(u'\n'));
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

// JES090: one member's comment deleted and another member's added (F4 with the member picked in
// the search window), saved together.
TEST_P(DiscountsSaves, JES090DeletesOneCommentAndAddsAnother) {
    open(u"JES090"_s);
    type(u"edt_member_no"_s, u"00100001"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    g->setCurrentRow(rowOf(g, u"MEMBER_NO"_s, u"0010000101"_s));
    messages.answer({true});
    press(u"bbtDelete"_s);
    onDialog(u"frmJEH040"_s, [this](QDialog* window) {
        typeIn(window, u"edt_member_name"_s, u"한가은"_s);
        pressIn(window, u"bbtSearch"_s);
        DataGrid* members = grid(u"rgrGrid"_s, window);
        const int row = rowOf(members, u"MEMBER_NO"_s, u"0010000102"_s);
        members->setCurrentRow(row);
        emit members->cellDoubleClicked(row, 0);
    });
    press(u"bbtAdd"_s);
    window->activateWindow();  // the search window has closed: the clerk is back on the screen
    QCoreApplication::processEvents();
    change(g, g->currentRow(), u"MEM_COMMENT"_s, u"유아 의자 요청"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 현재 자료를 삭제하시겠습니까?"_s, u"ask: 저장 하시겠습니까?"_s}));
    EXPECT_EQ(saved().report(),
              u"+ AA030MS [MEMBER_NO=00100001, MEMBER_SEQ=02, MEM_COMMENT=유아 의자 요청] MEMBER_NO='00100001', MEMBER_SEQ='02', MEM_COMMENT='유아 의자 요청'\n"
              u"- AA030MS [MEMBER_NO=00100001, MEMBER_SEQ=01, MEM_COMMENT=창가 좌석 선호] MEMBER_NO='00100001', MEMBER_SEQ='01', MEM_COMMENT='창가 좌석 선호'"_s);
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

// JII010: a hand-out, a return and a discard of a master's coupons, one after the other: one
// ledger row each, its quantity in the column of its kind, with the manager of the hand-out and
// of the return, and the clerk where no manager is given.
TEST_P(DiscountsSaves, JII010RecordsAHandOutAReturnAndADiscard) {
    open(u"JII010"_s);
    typeIn(screen(), u"edt_pkg_master_no"_s, u"7000002701"_s);  // as the master look-up writes it
    mark();
    // The kind is chosen in the search panel, before the search; each save ends in search mode.
    const auto start = [this](const QString& kind) {
        if (find<QAbstractButton>(u"bbtCancel"_s)->isEnabled()) press(u"bbtCancel"_s);
        press(kind);
        press(u"bbtSearch"_s);
        press(u"btnNew"_s);
    };
    start(u"rbOut"_s);
    type(u"edt_out_qty"_s, u"5"_s);
    type(u"edt_out_from"_s, u"16"_s);
    type(u"edt_out_manager"_s, u"E0005"_s);
    type(u"edt_out_receiver"_s, u"B0002"_s);
    type(u"edt_out_remarks"_s, u"골프 행사"_s);
    press(u"btnSave"_s);
    start(u"rbReturn"_s);
    type(u"edt_return_qty"_s, u"2"_s);
    type(u"edt_return_manager"_s, u"B0002"_s);
    type(u"edt_return_remarks"_s, u"객실팀 미사용분"_s);
    press(u"btnSave"_s);
    start(u"rbDiscard"_s);
    type(u"edt_discard_qty"_s, u"1"_s);
    type(u"edt_discard_remarks"_s, u"훼손"_s);
    press(u"btnSave"_s);
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(),
              u"+ JR030MS [M_GUBUN=I, M_DATE=20270115, PKG_MASTER_NO=7000002701, IN_QTY=NULL, TURN_QTY=2, DIS_QTY=NULL, OUT_QTY=NULL, EMP_NO=B0002, REMARKS=객실팀 미사용분, UPJANG_CODE=NULL, POS_NO=NULL, GUEST_TYPE=NULL, CASHIER_NO=NULL, USE_QTY=NULL, PKG_HOTEL=NULL, GUEST_QTY=NULL, U_DATE=2027-01-15 10:00:00, U_EMP_NO=A0001, U_IP=10.1.2.3] M_GUBUN='I', M_DATE='20270115', PKG_MASTER_NO='7000002701', TURN_QTY='2', EMP_NO='B0002', REMARKS='객실팀 미사용분', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              u"+ JR030MS [M_GUBUN=I, M_DATE=20270115, PKG_MASTER_NO=7000002701, IN_QTY=NULL, TURN_QTY=NULL, DIS_QTY=1, OUT_QTY=NULL, EMP_NO=A0001, REMARKS=훼손, UPJANG_CODE=NULL, POS_NO=NULL, GUEST_TYPE=NULL, CASHIER_NO=NULL, USE_QTY=NULL, PKG_HOTEL=NULL, GUEST_QTY=NULL, U_DATE=2027-01-15 10:00:00, U_EMP_NO=A0001, U_IP=10.1.2.3] M_GUBUN='I', M_DATE='20270115', PKG_MASTER_NO='7000002701', DIS_QTY='1', EMP_NO='A0001', REMARKS='훼손', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              u"+ JR030MS [M_GUBUN=I, M_DATE=20270115, PKG_MASTER_NO=7000002701, IN_QTY=NULL, TURN_QTY=NULL, DIS_QTY=NULL, OUT_QTY=5, EMP_NO=E0005, REMARKS=골프 행사, UPJANG_CODE=NULL, POS_NO=NULL, GUEST_TYPE=NULL, CASHIER_NO=NULL, USE_QTY=NULL, PKG_HOTEL=NULL, GUEST_QTY=NULL, U_DATE=2027-01-15 10:00:00, U_EMP_NO=A0001, U_IP=10.1.2.3] M_GUBUN='I', M_DATE='20270115', PKG_MASTER_NO='7000002701', OUT_QTY='5', EMP_NO='E0005', REMARKS='골프 행사', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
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

// JIS130: a second lounge use opened after a first one was refunded with a reason: the panel
// opens with an empty reason, so the second save writes no reason typed for the first use.
TEST_P(DiscountsSaves, JIS130DoesNotCarryAReasonOntoTheNextUse) {
    stage(u"INSERT INTO CA022MS (PKG_RSV_NO, RSV_NO, COME_DATE, UPJANG_CODE, COUPON_NO, COME_COURSE, COME_TIME, "
          "GUEST_NAME) VALUES ('PK27011501', 'G2701150001', '20270115', '2002', '7927990003', 'IN', '0810', '한골프')"_s);
    stage(u"INSERT INTO CA023MT (COUPON_NO, SALE_DATE, UPJANG_CODE, SALE_QTY, SALE_AMT, SALE_YN) VALUES "
          "('7927990003', '20270115', '2002', 2, 24000, 'Y')"_s);
    open(u"JIS130"_s);
    type(u"med_date_from"_s, u"20270115"_s);
    type(u"med_date_to"_s, u"20270115"_s);
    press(u"rbLounge"_s);
    press(u"bbtSearch"_s);
    DataGrid* uses = grid(u"rgrFoodYN"_s);
    ASSERT_TRUE(uses && uses->rowCount() == 2);
    const auto openUse = [&](bool staged) {
        const int second = rowOf(uses, u"RSV_NO"_s, u"G2701150001"_s);
        const int row = staged ? second : 1 - second;
        uses->setCurrentRow(row);
        emit uses->cellDoubleClicked(row, 0);
        QCoreApplication::processEvents();
    };
    openUse(false);
    choose(u"cmbUseYN"_s, 1);
    type(u"edt_use_remarks"_s, u"우천 환불"_s);
    press(u"bbtUseSave"_s);
    openUse(true);
    EXPECT_EQ(find<QLineEdit>(u"edt_use_remarks"_s)->text(), QString());
    choose(u"cmbUseYN"_s, 1);
    mark();
    press(u"bbtUseSave"_s);
    EXPECT_EQ(saved().report(),
              u"+ CA023MT [COUPON_NO=7927990003, SALE_DATE=20270115, UPJANG_CODE=2002, SALE_QTY=2, SALE_AMT=24000, SALE_YN=N, REMARKS=NULL] COUPON_NO='7927990003', SALE_DATE='20270115', UPJANG_CODE='2002', SALE_QTY='2', SALE_AMT='24000', SALE_YN='N'\n"
              u"- CA023MT [COUPON_NO=7927990003, SALE_DATE=20270115, UPJANG_CODE=2002, SALE_QTY=2, SALE_AMT=24000, SALE_YN=Y, REMARKS=NULL] COUPON_NO='7927990003', SALE_DATE='20270115', UPJANG_CODE='2002', SALE_QTY='2', SALE_AMT='24000', SALE_YN='Y'"_s);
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

// JII072: the comment of a recorded use changed: the use of that range is written again.
TEST_P(DiscountsSaves, JII072ChangesAUse) {
    open(u"JII072"_s);
    type(u"edt_manage_emp"_s, u"A0001"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowOf(grid(), u"START_NUMBER"_s, u"1"_s));
    type(u"edt_use_comment"_s, u"1205호 VIP 고객(연박)"_s);
    mark();
    press(u"bbtSaveUse"_s);
    EXPECT_EQ(saved().report(),
              u"+ JI050MS [PKG_MASTER_NO=7000002701, OUT_DATE=20270108, START_NUMBER=1, END_NUMBER=3, OUT_QTY=3, OUT_COMMENT=1205호 VIP 고객(연박), REMARKS=NULL, U_DATE=2027-01-15 10:00:00, U_EMP_NO=A0001, U_IP=10.1.2.3] PKG_MASTER_NO='7000002701', OUT_DATE='20270108', START_NUMBER='1', END_NUMBER='3', OUT_QTY='3', OUT_COMMENT='1205호 VIP 고객(연박)', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              u"- JI050MS [PKG_MASTER_NO=7000002701, OUT_DATE=20270108, START_NUMBER=1, END_NUMBER=3, OUT_QTY=3, OUT_COMMENT=1205호 VIP 고객, REMARKS=NULL, U_DATE=2027-01-08 10:00:00, U_EMP_NO=A0001, U_IP=127.0.0.1] PKG_MASTER_NO='7000002701', OUT_DATE='20270108', START_NUMBER='1', END_NUMBER='3', OUT_QTY='3', OUT_COMMENT='1205호 VIP 고객', U_DATE=*, U_EMP_NO='A0001', U_IP='127.0.0.1'"_s);
}

// JII090: the quantity of one line of a package changed in the line panel. With nothing else
// changed, F2 then finds nothing to save and says so without a question.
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
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), QStringList{u"error: 변경된 데이타가 존재하지 않습니다."_s});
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

// JIH090: a master's rename answered No at the save's question; the window searches again and
// shows the stored name. Another master's kind changed next and saved is all that is written:
// the declined rename went with the search.
TEST_P(DiscountsSaves, JIH090SavesNothingOfADeclinedRename) {
    open(u"JII090"_s);
    onDialog(u"frmJIH090"_s, [this](QDialog* window) {
        DataGrid* g = grid(u"rgrGrid"_s, window);
        change(g, rowOf(g, u"MEMBER_NO"_s, u"5200002702"_s), u"MEMBER_NAME"_s, u"봄 패키지 임시"_s);
        mark();
        messages.answer({false});
        pressIn(window, u"bbtSave"_s);
        EXPECT_EQ(g->cellText(rowOf(g, u"MEMBER_NO"_s, u"5200002702"_s), u"MEMBER_NAME"_s), u"봄 객실 패키지"_s)
            << "searched again";
        change(g, rowOf(g, u"MEMBER_NO"_s, u"5200002701"_s), u"SEX_CODE"_s, u"02"_s);
        messages.answer({true});
        pressIn(window, u"bbtSave"_s);
    });
    press(u"bbt_pkg_master_no"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 저장 하시겠습니까?"_s, u"ask: 저장 하시겠습니까?"_s}));
    EXPECT_EQ(saved().report(),
              u"~ BA040MS [MEMBER_NO=5200002701] SEX_CODE: '01' -> '02'; U_IP: '127.0.0.1' -> '10.1.2.3'; "
              "U_SYS_DATE: '2026-12-05 10:00:00' -> '2027-01-15 10:00:00'"_s);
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
    // The base season's packages 270001 and 270002 under the next numbers, lines and all, in the
    // new season; only the numbers, the season and the audit columns differ from the originals.
    const struct {
        const char* number;
        const char* name;
        const char* room;
        const char* price;
        const char* roomAmount;
        const char* otherAmount;
    } copies[] = {{"270004", "스탠다드 2인 (비수기)", "S", "250000", "150000", "20000"},
                  {"270005", "디럭스 2인 (비수기)", "D", "320000", "210000", "30000"}};
    QStringList lines, headers;
    for (const auto& c : copies) {
        const QString number = QString::fromUtf8(c.number);
        const QString lineRows[] = {
            u"1', UPJANG_CODE='1002', MENU_CODE='D1001', MENU_ITEM1='%1', MENU_ITEM2='1', PAKAGE_QTY='1', PAKAGE_AMT='%2"_s
                .arg(QString::fromUtf8(c.room), QString::fromUtf8(c.roomAmount)),
            u"2', UPJANG_CODE='1002', MENU_CODE='D3004', MENU_ITEM1='1', MENU_ITEM2='1', PAKAGE_QTY='2', PAKAGE_AMT='40000"_s,
            u"3', UPJANG_CODE='4001', MENU_CODE='40000001', MENU_ITEM1='1', MENU_ITEM2='1', PAKAGE_QTY='2', PAKAGE_AMT='24000"_s,
            u"4', UPJANG_CODE='5002', MENU_CODE='50000011', MENU_ITEM1='1', MENU_ITEM2='1', PAKAGE_QTY='2', PAKAGE_AMT='16000"_s,
            u"5', UPJANG_CODE='3006', MENU_CODE='30000020', MENU_ITEM1='1', MENU_ITEM2='1', PAKAGE_QTY='2', PAKAGE_AMT='%1"_s
                .arg(QString::fromUtf8(c.otherAmount))};
        for (int seq = 1; seq <= 5; ++seq)
            lines.append(u"+ JI010DT [PAKAGE_NO=%1, PAKAGE_SEQ=%2] PAKAGE_NO='%1', PAKAGE_SEQ='%3', U_DATE=*, U_EMP_NO='A0001', "
                         "U_IP='10.1.2.3'"_s.arg(number).arg(seq).arg(lineRows[seq - 1]));
        headers.append(u"+ JI010MS [PAKAGE_NO=%1] PAKAGE_NO='%1', PKG_MASTER_NO='5200002701', PAKAGE_NAME='%2', "
                       "MEMBER_GROUP_CODE='99', POS_SALE_YN='Y', COUPON_GUBUN='01', DC_CODE='0', GUEST_TYPE='612', "
                       "SEASON_CODE='04', ROOM_TYPE='%3', INWON_CNT='2', USE_DATE_FROM='20270104', USE_DATE_TO='20270403', "
                       "SALE_AMT='%4', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s
                           .arg(number, QString::fromUtf8(c.name), QString::fromUtf8(c.room), QString::fromUtf8(c.price)));
    }
    EXPECT_EQ(saved().report(), (lines + headers).join(u'\n'));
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
    changeButtonOrder(u"9000000003"_s, u"3"_s);
    EXPECT_EQ(saved().report(),
              u"~ JC020MS [UPJANG_CODE=3001, MEMBER_NO=9000000003] CARD_COMPANY_CODE: '10' -> '3'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JEI020: the adult rate of one outlet's discount changed and saved for that outlet: its row is
// written again from the panel, which shows it as stored.
TEST_P(DiscountsSaves, JEI020ChangesOneOutletsDiscount) {
    open(u"JEI020"_s);
    type(u"edt_search_upjang_code"_s, u"3001"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowOf(grid(), u"MEMBER_NO"_s, u"9000000002"_s));
    type(u"edt_dc_rate"_s, u"35"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_EQ(saved().report(),
              u"~ JC020MS [UPJANG_CODE=3001, MEMBER_NO=9000000002] DC_RATE: '30' -> '35'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JEI020: a new discount of a non-member number for a list of outlets ("선택", "신규/조회"): one
// row for each outlet ticked, with the new row's proposals and what the clerk typed.
TEST_P(DiscountsSaves, JEI020SavesANewDiscountForAnOutletList) {
    open(u"JEI020"_s);
    press(u"bbtSearch"_s);
    press(u"bbtAdd"_s);
    dialogs = [this](QDialog* dialog) {
        showDialog(dialog);
        if (dialog->objectName() == u"frmJZH009") {
            for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
                if (box->text().startsWith(u"3015"_s) || box->text().startsWith(u"5002"_s)) box->setChecked(true);
            pressIn(dialog, u"bbtOK"_s);
        } else if (dialog->objectName() == u"frmJEH020") {
            typeIn(dialog, u"edt_member_name"_s, u"국가"_s);
            pressIn(dialog, u"bbtSearch"_s);
            DataGrid* g = grid(u"rgrGrid"_s, dialog);
            const int row = rowOf(g, u"MEMBER_NO"_s, u"9000000003"_s);
            g->setCurrentRow(row);
            emit g->cellDoubleClicked(row, 0);
        }
        return int(QDialog::Rejected);
    };
    press(u"bbtCopy"_s);
    press(u"bbtCreate"_s);
    type(u"edt_member_add_no_title"_s, u"증서번호"_s);
    type(u"edt_member_add_no_length"_s, u"8"_s);
    type(u"edt_dc_rate"_s, u"20"_s);
    type(u"edt_so_dc_rate"_s, u"10"_s);
    type(u"edt_card_company_code"_s, u"5"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_EQ(saved().report(),
              u"+ JC020MS [UPJANG_CODE=3015, MEMBER_NO=9000000003] UPJANG_CODE='3015', MEMBER_NO='9000000003', MEMBER_ADD_NO_TITLE='증서번호', "
              "MEMBER_ADD_NO_LENGTH='8', MEMBER_ADD_NO_ID_NO_YN='Y', QTY_ACCEPT_YN='Y', GENDER_CODE='3', APPLY_WEEKDAY='1111111', "
              "MEMBER_GROUP_CODE='99', GUEST_TYPE='201', DC_RATE='20', SO_DC_RATE='10', ONCE_USE_QTY='-1', DAILY_USE_QTY='-1', "
              "LIMIT_AGE='0', CARD_COMPANY_CODE='5', USE_YN='Y', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              u"+ JC020MS [UPJANG_CODE=5002, MEMBER_NO=9000000003] UPJANG_CODE='5002', MEMBER_NO='9000000003', MEMBER_ADD_NO_TITLE='증서번호', "
              "MEMBER_ADD_NO_LENGTH='8', MEMBER_ADD_NO_ID_NO_YN='Y', QTY_ACCEPT_YN='Y', GENDER_CODE='3', APPLY_WEEKDAY='1111111', "
              "MEMBER_GROUP_CODE='99', GUEST_TYPE='201', DC_RATE='20', SO_DC_RATE='10', ONCE_USE_QTY='-1', DAILY_USE_QTY='-1', "
              "LIMIT_AGE='0', CARD_COMPANY_CODE='5', USE_YN='Y', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JEI020: the discount of a number at the lift deleted.
TEST_P(DiscountsSaves, JEI020DeletesADiscount) {
    open(u"JEI020"_s);
    type(u"edt_search_upjang_code"_s, u"5001"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowOf(grid(), u"MEMBER_NO"_s, u"9000000002"_s));
    mark();
    messages.answer({true});
    press(u"bbtDelete"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 삭제 하겠습니까?"_s, u"info: 자료를 정상적으로 삭제했습니다."_s}));
    EXPECT_EQ(saved().report(),
              u"- JC020MS [UPJANG_CODE=5001, MEMBER_NO=9000000002] UPJANG_CODE='5001', MEMBER_NO='9000000002', MEMBER_ADD_NO_TITLE='복지카드', "
              "MEMBER_ADD_NO_LENGTH='10', MEMBER_ADD_NO_ID_NO_YN='N', QTY_ACCEPT_YN='Y', GENDER_CODE='3', APPLY_WEEKDAY='1111111', "
              "MEMBER_GROUP_CODE='99', GUEST_TYPE='201', DC_RATE='50', SO_DC_RATE='50', ONCE_USE_QTY='-1', DAILY_USE_QTY='-1', "
              "LIMIT_AGE='0', CARD_COMPANY_CODE='2', USE_YN='N', U_DATE=*, U_EMP_NO='A0001', U_IP='127.0.0.1'"_s);
}

// JEH020 (JEI020's "신규/조회"): a number that no discount uses deleted with the grid's delete.
TEST_P(DiscountsSaves, JEH020DeletesANumber) {
    stage(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, USE_DATE_FROM, USE_DATE_TO) VALUES "
          "('9000000004', '다자녀우대', '20270101', '20271231')"_s);
    open(u"JEI020"_s);
    press(u"bbtSearch"_s);
    onDialog(u"frmJEH020"_s, [this](QDialog* window) {
        pressIn(window, u"bbtSearch"_s);
        DataGrid* g = grid(u"rgrGrid"_s, window);
        g->setCurrentRow(rowOf(g, u"MEMBER_NO"_s, u"9000000004"_s));
        QCoreApplication::processEvents();
        mark();
        messages.answer({true, true});
        pressIn(window, u"bbtDelete"_s);
        pressIn(window, u"bbtSave"_s);
    });
    press(u"bbtAdd"_s);
    press(u"bbtCreate"_s);
    EXPECT_EQ(saved().report(),
              u"- BA040MS [MEMBER_NO=9000000004] MEMBER_NO='9000000004', MEMBER_NAME='다자녀우대', USE_DATE_FROM='20270101', "
              "USE_DATE_TO='20271231'"_s);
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

// ---- RF tickets, coupon ledgers, package coupons and packages

// JFI050: blank RF tickets taken into stock: one row at the stock-in location "0".
TEST_P(DiscountsSaves, JFI050TakesTicketsIntoStock) {
    open(u"JFI050"_s);
    if (auto* in = find<QAbstractButton>(u"rbt_In"_s)) in->click();
    press(u"bbtSearch"_s);
    type(u"edt_in_qty"_s, u"5000"_s);
    type(u"edt_in_remarks"_s, u"2차 입고"_s);
    mark();
    press(u"bbtInSave"_s);
    EXPECT_EQ(saved().report(),
              u"+ JR020MS [M_DATE=20270115, STORE_LOT=0, IN_QTY=5000, OUT_QTY=NULL, TURN_QTY=NULL, REMARKS=2차 입고, REG_DATE=2027-01-15 10:00:00, M_GUBUN=I, SALE_LIFT=NULL, SALE_ONELIFT=NULL, VOID_QTY=NULL, PRE_LIFT=NULL, PRE_LIFTVOID=NULL, ISSUE_QTY=NULL, POOR_QTY=NULL, U_DATE=2027-01-15 10:00:00, U_EMP_NO=A0001, U_IP=10.1.2.3] M_DATE='20270115', STORE_LOT='0', IN_QTY='5000', REMARKS='2차 입고', REG_DATE='2027-01-15 10:00:00', M_GUBUN='I', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JFI050: blank RF tickets sent out to a location.
TEST_P(DiscountsSaves, JFI050SendsTicketsOut) {
    open(u"JFI050"_s);
    press(u"bbtSearch"_s);
    type(u"edt_out_store_lot"_s, u"02"_s);
    type(u"edt_out_qty"_s, u"800"_s);
    type(u"edt_out_remarks"_s, u"주말 보충"_s);
    mark();
    press(u"bbtOutSave"_s);
    EXPECT_EQ(saved().report(),
              u"+ JR020MS [M_DATE=20270115, STORE_LOT=02, IN_QTY=NULL, OUT_QTY=800, TURN_QTY=NULL, REMARKS=주말 보충, REG_DATE=2027-01-15 10:00:00, M_GUBUN=O, SALE_LIFT=NULL, SALE_ONELIFT=NULL, VOID_QTY=NULL, PRE_LIFT=NULL, PRE_LIFTVOID=NULL, ISSUE_QTY=NULL, POOR_QTY=NULL, U_DATE=2027-01-15 10:00:00, U_EMP_NO=A0001, U_IP=10.1.2.3] M_DATE='20270115', STORE_LOT='02', OUT_QTY='800', REMARKS='주말 보충', REG_DATE='2027-01-15 10:00:00', M_GUBUN='O', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JII071: a new hand-out of a coupon master's first five serials.
TEST_P(DiscountsSaves, JII071HandsOutCoupons) {
    open(u"JII071"_s);
    typeIn(screen(), u"edt_pkg_master_no"_s, u"7000000002"_s);  // as the master look-up writes it
    press(u"bbtSearch"_s);
    press(u"bbtNewOut"_s);
    type(u"edt_out_qty"_s, u"5"_s);
    type(u"edt_start_no"_s, u"1"_s);
    type(u"edt_accept_emp"_s, u"B0002"_s);
    type(u"edt_manage_emp"_s, u"A0001"_s);
    type(u"edt_remarks"_s, u"사우나 행사"_s);
    mark();
    press(u"bbtSaveOut"_s);
    EXPECT_EQ(saved().report(),
              u"+ JI040MS [PKG_MASTER_NO=7000000002, OUT_DATE=20270115, START_NUMBER=1, END_NUMBER=5, OUT_QTY=5, FROM_DATE=20270104, TO_DATE=20270403, ACCEPT_EMP_NO=B0002, MANAGE_EMP_NO=A0001, REMARKS=사우나 행사, U_DATE=2027-01-15 10:00:00, U_EMP_NO=A0001, U_IP=10.1.2.3] PKG_MASTER_NO='7000000002', OUT_DATE='20270115', START_NUMBER='1', END_NUMBER='5', OUT_QTY='5', FROM_DATE='20270104', TO_DATE='20270403', ACCEPT_EMP_NO='B0002', MANAGE_EMP_NO='A0001', REMARKS='사우나 행사', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JII071: the remark of a stored hand-out changed: the same hand-out is written again.
TEST_P(DiscountsSaves, JII071ChangesAHandOut) {
    open(u"JII071"_s);
    typeIn(screen(), u"edt_pkg_master_no"_s, u"7000002701"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    pick(u"rgrGrid"_s, rowOf(g, u"START_NUMBER"_s, u"11"_s));
    type(u"edt_remarks"_s, u"골프 VIP 고객 제공"_s);
    mark();
    press(u"bbtSaveOut"_s);
    EXPECT_EQ(saved().report(),
              u"+ JI040MS [PKG_MASTER_NO=7000002701, OUT_DATE=20270106, START_NUMBER=11, END_NUMBER=20, OUT_QTY=10, FROM_DATE=20270104, TO_DATE=20270403, ACCEPT_EMP_NO=E0005, MANAGE_EMP_NO=E0005, REMARKS=골프 VIP 고객 제공, U_DATE=2027-01-15 10:00:00, U_EMP_NO=A0001, U_IP=10.1.2.3] PKG_MASTER_NO='7000002701', OUT_DATE='20270106', START_NUMBER='11', END_NUMBER='20', OUT_QTY='10', FROM_DATE='20270104', TO_DATE='20270403', ACCEPT_EMP_NO='E0005', MANAGE_EMP_NO='E0005', REMARKS='골프 VIP 고객 제공', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              u"- JI040MS [PKG_MASTER_NO=7000002701, OUT_DATE=20270106, START_NUMBER=11, END_NUMBER=20, OUT_QTY=10, FROM_DATE=20270104, TO_DATE=20270403, ACCEPT_EMP_NO=E0005, MANAGE_EMP_NO=E0005, REMARKS=골프 고객 제공, U_DATE=2027-01-06 10:00:00, U_EMP_NO=A0001, U_IP=127.0.0.1] PKG_MASTER_NO='7000002701', OUT_DATE='20270106', START_NUMBER='11', END_NUMBER='20', OUT_QTY='10', FROM_DATE='20270104', TO_DATE='20270403', ACCEPT_EMP_NO='E0005', MANAGE_EMP_NO='E0005', REMARKS='골프 고객 제공', U_DATE=*, U_EMP_NO='A0001', U_IP='127.0.0.1'"_s);
}

// JII050: a new free coupon master ("쿠폰 신규", "쿠폰 저장"): the next "70" number.
TEST_P(DiscountsSaves, JII050AddsAMaster) {
    open(u"JII050"_s);
    press(u"bbtSearch"_s);
    press(u"bbtCouponNew"_s);
    type(u"edt_NumGubun"_s, u"72"_s);
    type(u"edt_member_name"_s, u"스파 무료권"_s);
    type(u"edt_guest_type"_s, u"100"_s);
    type(u"edt_birth_day"_s, u"5"_s);
    type(u"edt_ticket_kind"_s, u"06"_s);
    type(u"edt_member_remark"_s, u"겨울 행사"_s);
    mark();
    press(u"bbtCouponSave"_s);
    EXPECT_EQ(saved().report(),
              u"+ BA040MS [MEMBER_NO=7000002702] MEMBER_NO='7000002702', MEMBER_NAME='스파 무료권', USE_DATE_FROM='20270115', USE_DATE_TO='20280115', GUEST_TYPE='100', MEMBER_REMARK='겨울 행사', MEMORIAL_DAY='72', MEMORIAL_DAY_CODE='06', BIRTH_DAY='5', U_EMP_NO='A0001', U_IP='10.1.2.3', U_SYS_DATE='2027-01-15 10:00:00'"_s);
}

// JII050: the remark of a master without numbers changed and saved.
TEST_P(DiscountsSaves, JII050ChangesAMaster) {
    open(u"JII050"_s);
    type(u"edt_SCouponName"_s, u"사우나"_s);
    press(u"bbtSearch"_s);
    type(u"edt_member_remark"_s, u"주중 한정"_s);
    mark();
    press(u"bbtCouponSave"_s);
    EXPECT_EQ(saved().report(),
              u"~ BA040MS [MEMBER_NO=7000000002] MEMBER_REMARK: NULL -> '주중 한정'; U_IP: '127.0.0.1' -> '10.1.2.3'; U_SYS_DATE: '2026-11-05 10:00:00' -> '2027-01-15 10:00:00'"_s);
}

// JII070: the name of a package coupon master changed ("저장" of the master).
TEST_P(DiscountsSaves, JII070ChangesAMaster) {
    open(u"JII070"_s);
    press(u"bbtSearch"_s);
    type(u"edt_member_name"_s, u"겨울 패키지 쿠폰(연장)"_s);
    mark();
    press(u"btn_SaveMaster"_s);
    EXPECT_EQ(saved().report(),
              u"~ BA040MS [MEMBER_NO=7000002701] MEMBER_NAME: '겨울 패키지 쿠폰' -> '겨울 패키지 쿠폰(연장)'; U_IP: '127.0.0.1' -> '10.1.2.3'; U_SYS_DATE: '2026-12-24 10:00:00' -> '2027-01-15 10:00:00'"_s);
}

// JII070: the name of a master changed whose stored quantity (100) is not the range size of its
// outlet rows (20), which the quantity field shows after the search: the quantity stays.
TEST_P(DiscountsSaves, JII070RenamesAMasterKeepingItsQuantity) {
    db().run(u"UPDATE BA040MS SET BIRTH_DAY = 100 WHERE MEMBER_NO = '7000002701'"_s, {});
    open(u"JII070"_s);
    press(u"bbtSearch"_s);
    EXPECT_EQ(find<QLineEdit>(u"edt_pkg_qty"_s)->text(), u"20"_s);
    type(u"edt_member_name"_s, u"겨울 패키지 쿠폰(연장)"_s);
    mark();
    press(u"btn_SaveMaster"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(),
              u"~ BA040MS [MEMBER_NO=7000002701] MEMBER_NAME: '겨울 패키지 쿠폰' -> '겨울 패키지 쿠폰(연장)'; U_IP: '127.0.0.1' -> '10.1.2.3'; U_SYS_DATE: '2026-12-24 10:00:00' -> '2027-01-15 10:00:00'"_s);
}

// JII070: a new package coupon master ("신규", "저장").
TEST_P(DiscountsSaves, JII070AddsAMaster) {
    open(u"JII070"_s);
    press(u"bbtSearch"_s);
    press(u"btn_NewMaster"_s);
    type(u"edt_member_name"_s, u"봄 패키지 쿠폰"_s);
    type(u"edt_pkg_qty"_s, u"30"_s);
    type(u"edt_room_upjang"_s, u"1002"_s);
    type(u"med_reg_date"_s, u"20270115"_s);
    type(u"edt_master_gubun"_s, u"01"_s);
    mark();
    press(u"btn_SaveMaster"_s);
    EXPECT_EQ(saved().report(),
              u"+ BA040MS [MEMBER_NO=7000002702] MEMBER_NO='7000002702', MEMBER_NAME='봄 패키지 쿠폰', USE_DATE_FROM='20270115', USE_DATE_TO='20270115', MEMORIAL_DAY='73', BIRTH_DAY='30', POST_NAME='1002', OFFICE_POSITION='5200002701', NATION_CODE='20270115', SEX_CODE='01', U_EMP_NO='A0001', U_IP='10.1.2.3', U_SYS_DATE='2027-01-15 10:00:00'"_s);
}

// JII070: a new outlet row of a master ("신규", "저장" of the outlet row).
TEST_P(DiscountsSaves, JII070AddsAnOutletRow) {
    open(u"JII070"_s);
    press(u"bbtSearch"_s);
    press(u"btn_NewDetail"_s);
    type(u"edt_upjang_code"_s, u"3001"_s);
    type(u"edt_FromNumber"_s, u"1"_s);
    type(u"edt_guest_type"_s, u"518"_s);
    type(u"edt_Remarks"_s, u"중식 1인"_s);
    mark();
    press(u"btn_SaveDetail"_s);
    EXPECT_EQ(saved().report(),
              u"+ JI030MS [PKG_MASTER_NO=7000002701, SEQ_NO=4] PKG_MASTER_NO='7000002701', SEQ_NO='4', MANAGE_NUMBER='27', UPJANG_CODE='3001', START_NUMBER='1', END_NUMBER='20', FROM_DATE='20270104', TO_DATE='20270403', GUEST_TYPE='518', REMARKS='중식 1인', CREATE_YN='N', USE_QTY='1', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JII070: the remark of an outlet row without numbers changed.
TEST_P(DiscountsSaves, JII070ChangesAnOutletRow) {
    open(u"JII070"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowOf(grid(), u"SEQ_NO"_s, u"3"_s));
    type(u"edt_Remarks"_s, u"곤도라 반값"_s);
    mark();
    press(u"btn_SaveDetail"_s);
    EXPECT_EQ(saved().report(),
              u"~ JI030MS [PKG_MASTER_NO=7000002701, SEQ_NO=3] REMARKS: '곤도라 50% 할인' -> '곤도라 반값'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JII070: the random pool of a master filled for its outlet row without numbers ("난수번호 생성").
TEST_P(DiscountsSaves, JII070FillsThePool) {
    open(u"JII070"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowOf(grid(), u"SEQ_NO"_s, u"3"_s));
    mark();
    press(u"bbt_RandomCreate"_s);
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"JI030TM +20"_s) << "one number for each of the row's twenty serials";
    for (const RowDiff& row : diff.rows()) {
        EXPECT_EQ(row.value(u"PKG_MASTER_NO"_s).value_or(DiffValue{}).text, u"7000002701"_s);
        const QString number = row.value(u"RANDOM_NO"_s).value_or(DiffValue{}).text;
        EXPECT_TRUE(number.size() == 10 && number.startsWith(u"79"_s)) << number.toStdString();
    }
}

// JII070: the coupon numbers of an outlet row made from the pool (double click on the row).
TEST_P(DiscountsSaves, JII070MakesCouponNumbers) {
    open(u"JII070"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    const int row = rowOf(g, u"SEQ_NO"_s, u"3"_s);
    pick(u"rgrGrid"_s, row);
    press(u"bbt_RandomCreate"_s);
    mark();
    emit g->cellDoubleClicked(row, 0);
    QCoreApplication::processEvents();
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"BA040MS +20; JI030MS ~1; JI030TM -20"_s) << "the pool's numbers become the row's";
    for (const RowDiff& row : diff.rows(u"JI030MS"_s))
        EXPECT_EQ(row.columnNames(), QStringList{u"CREATE_YN"_s}) << row.key.toStdString();
    QStringList serials;
    for (const RowDiff& row : diff.rows(u"BA040MS"_s)) {
        EXPECT_EQ(row.columnNames(), (QStringList{u"MEMBER_NO"_s, u"MEMBER_NAME"_s, u"MAIN_MEMBER_NO"_s, u"USE_DATE_FROM"_s,
                                                  u"USE_DATE_TO"_s, u"GUEST_TYPE"_s, u"MEMORIAL_DAY"_s, u"PASSWORD_NO"_s,
                                                  u"COMPANY_NAME"_s, u"JOB_CODE"_s, u"POST_NAME"_s, u"U_EMP_NO"_s, u"U_IP"_s,
                                                  u"U_SYS_DATE"_s}));
        EXPECT_EQ(row.value(u"COMPANY_NAME"_s).value_or(DiffValue{}).text, u"5002"_s);
        EXPECT_EQ(row.value(u"JOB_CODE"_s).value_or(DiffValue{}).text, u"3"_s);
        EXPECT_EQ(row.value(u"GUEST_TYPE"_s).value_or(DiffValue{}).text, u"500"_s);
        serials.append(row.value(u"PASSWORD_NO"_s).value_or(DiffValue{}).text);
    }
    std::sort(serials.begin(), serials.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(serials.value(0), u"1"_s);
    EXPECT_EQ(serials.value(19), u"20"_s);
}

// JII070: a coupon number sent to a guest's mobile phone ("MMS 발송").
TEST_P(DiscountsSaves, JII070RecordsAMobileCoupon) {
    open(u"JII070"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowOf(grid(), u"SEQ_NO"_s, u"1"_s));
    DataGrid* numbers = grid(u"rgrGridDetail"_s);
    const int number = rowOf(numbers, u"PASSWORD_NO"_s, u"12"_s);
    numbers->setCurrentRow(number);
    emit numbers->cellDoubleClicked(number, 0);
    QCoreApplication::processEvents();
    type(u"edt_MmsMobileNo"_s, u"010-2345-6789"_s);
    type(u"edt_AddMMS"_s, u"조식 안내"_s);
    mark();
    press(u"bbtMmsSend"_s);
    EXPECT_EQ(saved().report(),
              u"~ BA040MS [MEMBER_NO=7927086345] MEMBER_REMARK: NULL -> '[조식 안내]'; POST_NAME: '1002' -> '1588-7700'; MEMBER_NAME_ENG: NULL -> '010-2345-6789'; U_IP: '127.0.0.1' -> '10.1.2.3'; U_SYS_DATE: '2026-12-24 10:30:00' -> '2027-01-15 10:00:00'"_s);
}

// JII030: one coupon of a range marked sold and saved: every coupon of the list is sent.
TEST_P(DiscountsSaves, JII030MarksACouponSold) {
    open(u"JII030"_s);
    typeIn(screen(), u"edt_pkg_master_no"_s, u"230002"_s);
    press(u"bbtSearch"_s);
    DataGrid* coupons = grid(u"rgr_Grid1"_s);
    coupons->toggleCheck(rowOf(coupons, u"COUPON_NO"_s, u"5300001031"_s), coupons->columnIndex(u"SALE_YN"_s));
    QCoreApplication::processEvents();
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"~ JI020MS [PAKAGE_NO=230002, COUPON_NO=5300001011] U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'\n"
              u"~ JI020MS [PAKAGE_NO=230002, COUPON_NO=5300001021] U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'\n"
              u"~ JI020MS [PAKAGE_NO=230002, COUPON_NO=5300001031] SALE_YN: 'N' -> 'Y'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'\n"
              u"~ JI020MS [PAKAGE_NO=230002, COUPON_NO=5300001041] U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'\n"
              u"~ JI020MS [PAKAGE_NO=230002, COUPON_NO=5300001051] U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JII090 (F2): a package removed from the master's list with the grid's delete.
TEST_P(DiscountsSaves, JII090RemovesAPackage) {
    stage(u"INSERT INTO JI010MS (PAKAGE_NO, PKG_MASTER_NO, PAKAGE_NAME, MEMBER_GROUP_CODE, POS_SALE_YN, COUPON_GUBUN, "
          "DC_CODE, GUEST_TYPE, SEASON_CODE, ROOM_TYPE, INWON_CNT, USE_DATE_FROM, USE_DATE_TO, SALE_AMT) VALUES "
          "('239001', '5200000501', '겨울 스테이 시험', '99', 'N', 'PKG', '5', '000', '01', 'S', 2, '20270101', "
          "'20270228', 150000)"_s);
    stage(u"INSERT INTO JI010DT (PAKAGE_NO, PAKAGE_SEQ, UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, PAKAGE_QTY, "
          "PAKAGE_AMT) VALUES ('239001', 1, '4001', NULL, '1', '1', 2, 40000)"_s);
    open(u"JII090"_s);
    type(u"edt_pkg_master_no"_s, u"5200000501"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    mark();
    messages.answer({true, true});
    g->deleteRow(rowOf(g, u"PAKAGE_NO"_s, u"239001"_s));
    QCoreApplication::processEvents();
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"- JI010DT [PAKAGE_NO=239001, PAKAGE_SEQ=1] PAKAGE_NO='239001', PAKAGE_SEQ='1', UPJANG_CODE='4001', MENU_ITEM1='1', MENU_ITEM2='1', PAKAGE_QTY='2', PAKAGE_AMT='40000'\n"
              u"- JI010MS [PAKAGE_NO=239001] PAKAGE_NO='239001', PKG_MASTER_NO='5200000501', PAKAGE_NAME='겨울 스테이 시험', MEMBER_GROUP_CODE='99', POS_SALE_YN='N', COUPON_GUBUN='PKG', DC_CODE='5', GUEST_TYPE='000', SEASON_CODE='01', ROOM_TYPE='S', INWON_CNT='2', USE_DATE_FROM='20270101', USE_DATE_TO='20270228', SALE_AMT='150000'"_s);
}

// JII090: a package removed from the list, then a line of another package changed in the line
// panel and saved there. The line's save leaves the removal marked, as the list still shows it:
// F2 asks and removes the package.
TEST_P(DiscountsSaves, JII090KeepsARemovalAcrossALineSave) {
    stage(u"INSERT INTO JI010MS (PAKAGE_NO, PKG_MASTER_NO, PAKAGE_NAME, MEMBER_GROUP_CODE, POS_SALE_YN, COUPON_GUBUN, "
          "DC_CODE, GUEST_TYPE, SEASON_CODE, ROOM_TYPE, INWON_CNT, USE_DATE_FROM, USE_DATE_TO, SALE_AMT) VALUES "
          "('239001', '5200000501', '겨울 스테이 시험', '99', 'N', 'PKG', '5', '000', '01', 'S', 2, '20270101', "
          "'20270228', 150000)"_s);
    stage(u"INSERT INTO JI010DT (PAKAGE_NO, PAKAGE_SEQ, UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, PAKAGE_QTY, "
          "PAKAGE_AMT) VALUES ('239001', 1, '4001', NULL, '1', '1', 2, 40000)"_s);
    open(u"JII090"_s);
    type(u"edt_pkg_master_no"_s, u"5200000501"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    mark();
    g->deleteRow(rowOf(g, u"PAKAGE_NO"_s, u"239001"_s));
    g->setCurrentRow(rowOf(g, u"PAKAGE_NO"_s, u"230001"_s));
    QCoreApplication::processEvents();
    DataGrid* lines = grid(u"rgrGridMenu"_s);
    const int line = rowOf(lines, u"PAKAGE_SEQ"_s, u"2"_s);
    lines->setCurrentRow(line);
    emit lines->cellDoubleClicked(line, 0);
    QCoreApplication::processEvents();
    type(u"edt_detail_qty"_s, u"3"_s);
    press(u"bbtDetailSave"_s);
    QStringList listed;
    for (int r = 0; r < g->rowCount(); ++r) listed << g->cellText(r, u"PAKAGE_NO"_s);
    EXPECT_EQ(listed, (QStringList{u"230001"_s, u"230002"_s})) << "the removed package stays gone from the list";
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), QStringList{u"ask: 저장 하시겠습니까?"_s});
    EXPECT_EQ(saved().report(),
              u"~ JI010DT [PAKAGE_NO=230001, PAKAGE_SEQ=2] PAKAGE_QTY: '2' -> '3'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'\n"
              u"- JI010DT [PAKAGE_NO=239001, PAKAGE_SEQ=1] PAKAGE_NO='239001', PAKAGE_SEQ='1', UPJANG_CODE='4001', MENU_ITEM1='1', MENU_ITEM2='1', PAKAGE_QTY='2', PAKAGE_AMT='40000'\n"
              u"- JI010MS [PAKAGE_NO=239001] PAKAGE_NO='239001', PKG_MASTER_NO='5200000501', PAKAGE_NAME='겨울 스테이 시험', MEMBER_GROUP_CODE='99', POS_SALE_YN='N', COUPON_GUBUN='PKG', DC_CODE='5', GUEST_TYPE='000', SEASON_CODE='01', ROOM_TYPE='S', INWON_CNT='2', USE_DATE_FROM='20270101', USE_DATE_TO='20270228', SALE_AMT='150000'"_s);
}

// JII090 (F2 in import mode): the packages of a worksheet registered under a master without any.
TEST_P(DiscountsSaves, JII090ImportsAWorksheet) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"packages.xlsx"_s);
    {
        WorkbookWriter book(path);
        SheetWriter& sheet = book.sheet(1);
        const QStringList cells{u"봄 스탠다드"_s, u"0"_s, u"000"_s, u"01"_s, u"S"_s, u"2"_s, u"200000"_s, u"20270301"_s,
                                u"20270531"_s, u"150000"_s, u"30000"_s, {}, u"20000"_s, {}, {}};
        for (int c = 0; c < cells.size(); ++c)
            if (!cells[c].isEmpty()) sheet.setShownText(1, c + 1, cells[c]);
        book.save();
    }
    files = [path](const QString&, const QString&) { return path; };
    open(u"JII090"_s);
    type(u"edt_pkg_master_no"_s, u"5200002702"_s);
    press(u"bbtSearch"_s);
    press(u"bbtExcelLoad"_s);
    mark();
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"+ JI010DT [PAKAGE_NO=270004, PAKAGE_SEQ=1] PAKAGE_NO='270004', PAKAGE_SEQ='1', UPJANG_CODE='1002', MENU_ITEM1='S', MENU_ITEM2='1', PAKAGE_QTY='1', PAKAGE_AMT='150000', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              u"+ JI010DT [PAKAGE_NO=270004, PAKAGE_SEQ=2] PAKAGE_NO='270004', PAKAGE_SEQ='2', UPJANG_CODE='3001', MENU_ITEM1='1', MENU_ITEM2='1', PAKAGE_QTY='1', PAKAGE_AMT='30000', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              u"+ JI010DT [PAKAGE_NO=270004, PAKAGE_SEQ=3] PAKAGE_NO='270004', PAKAGE_SEQ='3', UPJANG_CODE='4001', MENU_ITEM1='1', MENU_ITEM2='1', PAKAGE_QTY='1', PAKAGE_AMT='20000', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              u"+ JI010MS [PAKAGE_NO=270004] PAKAGE_NO='270004', PKG_MASTER_NO='5200002702', PAKAGE_NAME='봄 스탠다드', MEMBER_GROUP_CODE='99', POS_SALE_YN='N', COUPON_GUBUN='01', DC_CODE='0', GUEST_TYPE='000', SEASON_CODE='01', ROOM_TYPE='S', INWON_CNT='2', USE_DATE_FROM='20270301', USE_DATE_TO='20270531', SALE_AMT='200000', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JII020: today's coupon uses collected and registered with F2.
TEST_P(DiscountsSaves, JII020RegistersTodaysUses) {
    open(u"JII020"_s);
    press(u"bbtSearch"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(),
              u"+ JR030MS [M_GUBUN=U, M_DATE=20270115, PKG_MASTER_NO=7000002701, IN_QTY=NULL, TURN_QTY=NULL, DIS_QTY=NULL, OUT_QTY=NULL, EMP_NO=NULL, REMARKS=NULL, UPJANG_CODE=3090, POS_NO=01, GUEST_TYPE=518, CASHIER_NO=B0002, USE_QTY=3, PKG_HOTEL=1002, GUEST_QTY=0, U_DATE=2027-01-15 10:00:00, U_EMP_NO=A0001, U_IP=10.1.2.3] M_GUBUN='U', M_DATE='20270115', PKG_MASTER_NO='7000002701', UPJANG_CODE='3090', POS_NO='01', GUEST_TYPE='518', CASHIER_NO='B0002', USE_QTY='3', PKG_HOTEL='1002', GUEST_QTY='0', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JFI120: the closing of a refund device of the closing date opened in the inspection panel, as
// the clerk's double click on its row does.
class RefundClosings : public DiscountsSaves {
protected:
    void openClosing(const QString& device) {
        DataGrid* g = grid();
        const int row = rowOf(g, u"DEVICE_ID"_s, device);
        g->setCurrentRow(row);
        emit g->cellDoubleClicked(row, 0);
        QCoreApplication::processEvents();
    }
};

// JFI120: today's closing of refund machine 1 inspected and confirmed on the counts it shows.
TEST_P(RefundClosings, JFI120ConfirmsAnInspection) {
    open(u"JFI120"_s);
    press(u"bbtSearch"_s);
    openClosing(u"1"_s);
    mark();
    press(u"bbt_Menu_Save"_s);
    EXPECT_EQ(saved().report(),
              u"~ IA050DT [IDX=89] U_DATE: * -> *; CONFIRM_CNT: NULL -> '11'; CONFIRM_AMT: NULL -> '11000'; IPGO_DATE: NULL -> '20270115'; U_IP: '127.0.0.1' -> '10.1.2.3'\n"
              u"+ IA070MS [IDX=1013] IDX='1013', M_GUBUN='1', M_DATE='20270115', DEVICE_ID='1', IPGO_QTY='11', LOSS_QTY='0', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JFI120: today's closing of the on-site window cancelled ("현장환급마감취소").
TEST_P(RefundClosings, JFI120CancelsTheWindowClosing) {
    open(u"JFI120"_s);
    press(u"bbtSearch"_s);
    openClosing(u"99"_s);
    mark();
    press(u"bbt_Menu_Save"_s);
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"IA050DT -1; IA050MS +10 -10"_s) << "the closing row goes, its ten refunds reopen";
    for (const RowDiff& row : diff.rows(u"IA050MS"_s)) {
        EXPECT_EQ(row.value(u"DEVICE_ID"_s).value_or(DiffValue{}).text, u"99"_s) << row.key.toStdString();
        EXPECT_EQ(row.value(u"MAGAM_DATE"_s).has_value(), row.kind == RowDiff::Removed) << row.key.toStdString();
    }
}

// JFI120: the on-site window closed ("현장환급마감") once its earlier closing of today is undone.
TEST_P(RefundClosings, JFI120ClosesTheWindow) {
    open(u"JFI120"_s);
    press(u"bbtSearch"_s);
    openClosing(u"99"_s);
    press(u"bbt_Menu_Save"_s);  // the cancellation
    openClosing(u"99"_s);
    mark();
    press(u"bbt_Menu_Save"_s);
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"IA050DT +1; IA050MS +41 -41; IA070MS +1"_s) << "every open window refund is closed";
    for (const RowDiff& row : diff.rows(u"IA050MS"_s)) {
        EXPECT_EQ(row.value(u"DEVICE_ID"_s).value_or(DiffValue{}).text, u"99"_s) << row.key.toStdString();
        if (row.kind == RowDiff::Added) EXPECT_EQ(row.value(u"MAGAM_DATE"_s).value_or(DiffValue{}).text, u"20270115"_s);
        else EXPECT_FALSE(row.value(u"MAGAM_DATE"_s).has_value()) << row.key.toStdString();
    }
    const RowDiff closing = diff.rows(u"IA050DT"_s).value(0);
    EXPECT_EQ(closing.value(u"DEVICE_ID"_s).value_or(DiffValue{}).text, u"99"_s);
    EXPECT_EQ(closing.value(u"CURRENT_CARDCNT"_s).value_or(DiffValue{}).text, u"41"_s);
    EXPECT_EQ(closing.value(u"CONFIRM_CNT"_s).value_or(DiffValue{}).text, u"41"_s);
}

// JFI120: a ticket read in five-use mode with uses left: disposed as damaged after the question.
TEST_P(DiscountsSaves, JFI120DisposesAUsedTicket) {
    open(u"JFI120"_s);
    press(u"bbtSearch"_s);
    if (auto* fiveUse = find<TVKPosButton>(u"btnDisCard"_s)) fiveUse->Click();
    mark();
    messages.answer({true});
    type(u"edtRfCardReader"_s, u"R011510081"_s);
    EXPECT_EQ(saved().report(),
              u"+ IA060MS [IDX=100004] IDX='100004', RF_NUMBER='R011510081', SALE_DATE='20270115', STAT_GUBUN='3', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JFI120: a ticket whose deposit is still outstanding, read in five-use mode: after the question
// its deposit is refunded at the on-site window and the ticket disposed ("4").
TEST_P(DiscountsSaves, JFI120RefundsAndDisposesATicket) {
    open(u"JFI120"_s);
    press(u"bbtSearch"_s);
    if (auto* fiveUse = find<TVKPosButton>(u"btnDisCard"_s)) fiveUse->Click();
    mark();
    messages.answer({true});
    type(u"edtRfCardReader"_s, u"R011510012"_s);
    EXPECT_EQ(messages.questions(), QStringList{u"보증금이 남아있는 티켓입니다. 환급하고 폐기처리 하시겠습니까?"_s});
    EXPECT_EQ(saved().report(),
              u"+ IA050MS [RF_NUMBER=R011510012, SALE_DATE=20270115, UPJANG_CODE=5001, POS_NO=01, BILL_NO=0001, USE_CNT=2, RETURN_DATE=20270115, RETURN_AMT=1000, DEVICE_ID=99, MAGAM_DATE=NULL] RF_NUMBER='R011510012', SALE_DATE='20270115', UPJANG_CODE='5001', POS_NO='01', BILL_NO='0001', USE_CNT='2', RETURN_DATE='20270115', RETURN_AMT='1000', DEVICE_ID='99'\n"
              u"- IA050MS [RF_NUMBER=R011510012, SALE_DATE=20270115, UPJANG_CODE=5001, POS_NO=01, BILL_NO=0001, USE_CNT=2, RETURN_DATE=NULL, RETURN_AMT=1000, DEVICE_ID=NULL, MAGAM_DATE=NULL] RF_NUMBER='R011510012', SALE_DATE='20270115', UPJANG_CODE='5001', POS_NO='01', BILL_NO='0001', USE_CNT='2', RETURN_AMT='1000'\n"
              u"+ IA060MS [IDX=100004] IDX='100004', RF_NUMBER='R011510012', SALE_DATE='20270115', STAT_GUBUN='4', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JFI120: a refunded ticket disposed as defective, typed and saved with "저장".
TEST_P(DiscountsSaves, JFI120DisposesADefectiveTicket) {
    open(u"JFI120"_s);
    press(u"bbtSearch"_s);
    if (auto* defective = find<TVKPosButton>(u"btnFoorCard"_s)) defective->Click();
    type(u"edtRfCardReader"_s, u"R011510021"_s);
    type(u"edtRemarks"_s, u"칩 파손"_s);
    mark();
    if (auto* save = find<TVKPosButton>(u"bbt_FoorSave"_s)) save->Click();
    EXPECT_EQ(saved().report(),
              u"+ IA060MS [IDX=100004] IDX='100004', RF_NUMBER='R011510021', SALE_DATE='20270115', STAT_GUBUN='2', REMARKS='칩 파손', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JFI120: refund tickets released to a ticket office ("출고등록").
TEST_P(DiscountsSaves, JFI120ReleasesRefundTickets) {
    open(u"JFI120"_s);
    press(u"bbtSearch"_s);
    press(u"chkChulgo"_s);
    type(u"edt_StoreCode"_s, u"01"_s);
    type(u"edt_chulgo_qty"_s, u"200"_s);
    mark();
    press(u"bbtChulgoSave"_s);
    EXPECT_EQ(saved().report(),
              u"+ IA070MS [IDX=1013] IDX='1013', M_GUBUN='2', M_DATE='20270115', STORE_CODE='01', CHULGO_QTY='200', RETURN_QTY='0', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JII090: a new line of a package added in the line panel ("업장추가", "저장").
TEST_P(DiscountsSaves, JII090AddsAPackageLine) {
    open(u"JII090"_s);
    type(u"edt_pkg_master_no"_s, u"5200000501"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowOf(grid(), u"PAKAGE_NO"_s, u"230001"_s));
    press(u"bbtAddLine"_s);
    type(u"edt_detail_upjang_code"_s, u"4001"_s);
    type(u"edt_detail_menu_code"_s, u"40000003"_s);
    type(u"edt_detail_qty"_s, u"2"_s);
    type(u"edt_detail_amt"_s, u"10000"_s);
    mark();
    press(u"bbtDetailSave"_s);
    EXPECT_EQ(saved().report(),
              u"+ JI010DT [PAKAGE_NO=230001, PAKAGE_SEQ=4] PAKAGE_NO='230001', PAKAGE_SEQ='4', UPJANG_CODE='4001', MENU_CODE='40000003', MENU_ITEM1='1', MENU_ITEM2='1', PAKAGE_QTY='2', PAKAGE_AMT='10000', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JII050: the end date of one coupon number changed in the single panel ("수  정").
TEST_P(DiscountsSaves, JII050ChangesOneNumber) {
    open(u"JII050"_s);
    type(u"edt_HeadNumGubun"_s, u"71"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    const int row = rowOf(g, u"MEMBER_NO"_s, u"7101000004"_s);
    g->setCurrentRow(row);
    emit g->cellDoubleClicked(row, 0);
    QCoreApplication::processEvents();
    type(u"med_single_date_to"_s, u"20270331"_s);
    mark();
    press(u"bbtSingleUpdate"_s);
    EXPECT_EQ(saved().report(),
              u"~ BA040MS [MEMBER_NO=7101000004] USE_DATE_TO: '20270403' -> '20270331'; U_IP: '127.0.0.1' -> '10.1.2.3'; U_SYS_DATE: '2026-11-05 10:00:00' -> '2027-01-15 10:00:00'"_s);
}

// JEI020 after "POS 할인버튼 순서" (JEH021) changed a discount's button order: the list is searched
// again, so the discount picked next shows the new order, and a rate typed and saved keeps it.
TEST_P(DiscountsSaves, JEI020ChangesADiscountAfterItsButtonOrderWasSaved) {
    changeButtonOrder(u"9000000003"_s, u"3"_s);
    ASSERT_EQ(saved().summary(), u"JC020MS ~1"_s);
    pick(u"rgrGrid"_s, rowOf(grid(), u"MEMBER_NO"_s, u"9000000003"_s));
    EXPECT_EQ(find<QLineEdit>(u"edt_card_company_code"_s)->text(), u"3"_s);
    type(u"edt_dc_rate"_s, u"35"_s);
    mark();
    messages.clear();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    const QList<RowDiff> rows = saved().rows(u"JC020MS"_s);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().key, u"UPJANG_CODE=3001, MEMBER_NO=9000000003"_s);
    EXPECT_TRUE(rows.first().columnNames().contains(u"DC_RATE"_s));
    EXPECT_FALSE(rows.first().columnNames().contains(u"CARD_COMPANY_CODE"_s)) << "the order went back";
}

// A listed record that another clerk removed meanwhile, deleted with F9: nothing is deleted, and the
// screen says so instead of reporting the delete as done.
TEST_P(DiscountsSaves, ADeleteOfARecordNoLongerStoredIsRefused) {
    struct Case {
        const char* program;
        std::function<void()> search;
        const char* removedMeanwhile;
        QString refusal;
    };
    const QList<Case> cases = {
        {"JEI010",
         [this] {
             type(u"edt_search_guest_type"_s, u"020"_s);
             type(u"edt_search_upjang_code"_s, u"2001"_s);
             press(u"bbtSearch"_s);
         },
         "DELETE FROM JC010MS WHERE UPJANG_CODE = '2001' AND GUEST_TYPE = '020'",
         u"삭제할 할인정책이 없습니다. (영업장 2001, 우대구분 020, 시즌 1, 휴일 1)"_s},
        {"JEI020",
         [this] {
             type(u"edt_search_upjang_code"_s, u"3001"_s);
             press(u"bbtSearch"_s);
             pick(u"rgrGrid"_s, rowOf(grid(), u"MEMBER_NO"_s, u"9000000002"_s));
         },
         "DELETE FROM JC020MS WHERE UPJANG_CODE = '3001' AND MEMBER_NO = '9000000002'",
         u"삭제할 비회원 할인이 없습니다. (영업장 3001, 우대번호 9000000002)"_s},
        {"JEI030",
         [this] {
             press(u"bbtSearch"_s);
             pick(u"rgrGrid"_s, rowOf(grid(), u"MEMBER_NO"_s, u"00100001"_s));
         },
         "DELETE FROM JC030MS WHERE MEMBER_NO = '00100001' AND SEQ = 1",
         u"삭제할 회원 알림이 없습니다. (회원번호 00100001, 순번 1)"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        open(QString::fromLatin1(c.program));
        c.search();
        stage(QString::fromLatin1(c.removedMeanwhile));
        mark();
        messages.clear();
        messages.answer({true});
        press(u"bbtDelete"_s);
        EXPECT_EQ(messages.log().value(0), u"ask: 자료를 삭제 하겠습니까?"_s);
        // the error box, then the refusal travelling on to the event loop
        EXPECT_EQ(messages.errors(), (QStringList{u"자료를 정상적으로 삭제하지 못했습니다."_s + c.refusal, c.refusal}));
        EXPECT_FALSE(messages.log().contains(u"info: 자료를 정상적으로 삭제했습니다."_s));
        EXPECT_TRUE(saved().isEmpty()) << saved().report().toStdString();
    }
}

// POS member comments: a member has one comment. A new row (F4) for a member whose comment is not
// listed, with a comment typed, would replace the stored comment unseen: the save is refused and
// nothing is written, again on a second try.
TEST_P(DiscountsSaves, JES090NewCommentOfAMemberWithOneIsRefused) {
    open(u"JES090"_s);
    type(u"edt_member_no"_s, u"00100001"_s);
    press(u"bbtSearch"_s);
    onDialog(u"frmJEH040"_s, [this](QDialog* window) {
        typeIn(window, u"edt_member_name"_s, u"오지석"_s);
        pressIn(window, u"bbtSearch"_s);
        DataGrid* members = grid(u"rgrGrid"_s, window);
        const int row = rowOf(members, u"MEMBER_NO"_s, u"0010000301"_s);
        members->setCurrentRow(row);
        emit members->cellDoubleClicked(row, 0);
    });
    press(u"bbtAdd"_s);
    window->activateWindow();
    QCoreApplication::processEvents();
    DataGrid* g = grid();
    change(g, g->currentRow(), u"MEM_COMMENT"_s, u"조용한 좌석"_s);
    const QString refusal =
        u"회원번호 [0010000301] 의 POS 회원 COMMENT 가 이미 등록되어 있습니다. 해당 자료를 선택하여 수정하십시오."_s;
    mark();
    for (int attempt = 0; attempt < 2; ++attempt) {
        messages.clear();
        messages.answer({true});
        press(u"bbtSave"_s);
        EXPECT_EQ(messages.errors(), (QStringList{u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + refusal, refusal}));
        EXPECT_TRUE(saved().isEmpty()) << saved().report().toStdString();
    }
}

// POS member comments: a listed comment that another clerk removed meanwhile, deleted and saved:
// the save says there was nothing to delete instead of reporting it saved.
TEST_P(DiscountsSaves, JES090DeleteOfACommentNoLongerStoredIsRefused) {
    open(u"JES090"_s);
    type(u"edt_member_no"_s, u"00100001"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    g->setCurrentRow(rowOf(g, u"MEMBER_NO"_s, u"0010000101"_s));
    stage(u"DELETE FROM AA030MS WHERE MEMBER_NO = '00100001' AND MEMBER_SEQ = '01'"_s);
    mark();
    messages.answer({true, true});
    press(u"bbtDelete"_s);
    press(u"bbtSave"_s);
    const QString refusal = u"삭제할 POS 회원 COMMENT 가 없습니다. (회원번호 0010000101)"_s;
    EXPECT_EQ(messages.errors(), (QStringList{u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + refusal, refusal}));
    EXPECT_TRUE(saved().isEmpty()) << saved().report().toStdString();
}

// The card ledger's new row takes today's date. When today is stored already, the new row would
// write over that day's counts: the save is refused and nothing is written. The date typed as a
// day no row has, the new day is saved; a second save has nothing to send.
TEST_P(DiscountsSaves, JFI040NewDayOfAStoredDateIsRefused) {
    open(u"JFI040"_s);
    press(u"bbtSearch"_s);
    press(u"bbtAdd"_s);
    type(u"edt_ipgo_qty"_s, u"1000"_s);
    messages.answer({true});
    press(u"bbtSave"_s);
    ASSERT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();

    press(u"bbtAdd"_s);
    EXPECT_EQ(find<QLineEdit>(u"med_m_date"_s)->text(), u"2027-01-15"_s);
    type(u"edt_chulgo_qty"_s, u"300"_s);
    mark();
    messages.clear();
    messages.answer({true});
    press(u"bbtSave"_s);
    const QString stored = u"관리일자 [20270115] 의 자료가 이미 등록되어 있습니다. 해당 자료를 선택하여 수정하십시오."_s;
    EXPECT_EQ(messages.errors(), (QStringList{u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + stored, stored}));
    EXPECT_TRUE(saved().isEmpty()) << saved().report().toStdString();

    type(u"med_m_date"_s, u"20270116"_s);
    messages.clear();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(),
              u"+ JR040MS [M_GUBUN=SI, M_DATE=20270116] M_GUBUN='SI', M_DATE='20270116', CHULGO_QTY='300', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);

    mark();
    messages.clear();
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.errors(), QStringList{u"변경된 데이타가 존재하지 않습니다."_s});
    EXPECT_TRUE(saved().isEmpty());
}

KAVO_DB_TEST_SUITE(DiscountsSaves);
KAVO_DB_TEST_SUITE(RefundClosings);

#include "analysis/JCI030.h"
#include "framework/StatusPanels.h"
#include "framework/data/DbError.h"
#include "framework/data/StoredProc.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "tests/analysis/LedgerFixture.h"
#include "tests/support/DatabaseDiff.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

// Bill 0007 of today, rung up on the lift office's POS 01 for the gondola: its lines stand under
// the gondola, its card payment under the lift office with the "000" transfer pair, and a cash
// receipt. Bill 0007 of POS 02 and bill 0008 of POS 01 are other bills.
class JCI030 : public LedgerTest {
protected:
    void SetUpWorld() override {
        line("20261205", "5004", "01", "0007", 1, 10000);
        line("20261205", "5004", "01", "0007", 2, 5000);
        payment("20261205", "5001", "01", "0007", "120", 1, 15000);
        payment("20261205", "5001", "01", "0007", "000", 2, -15000);
        payment("20261205", "5004", "01", "0007", "000", 1, 15000);
        card("20261205", "5001", "01", "0007", 1, 15000, "30000001");
        insert(u"IA035MS"_s, {{u"SALE_DATE"_s, u"20261205"_s}, {u"UPJANG_CODE"_s, u"5001"_s}, {u"POS_NO"_s, u"01"_s},
                              {u"BILL_NO"_s, u"0007"_s}, {u"PAY_SEQ"_s, 1}, {u"SALE_YN"_s, u"Y"_s}, {u"AGREE_AMT"_s, 15000}});
        line("20261205", "5001", "02", "0007", 1, 7000);
        payment("20261205", "5001", "02", "0007", "110", 1, 7000);
        line("20261205", "5001", "01", "0008", 1, 3000);
        payment("20261205", "5001", "01", "0008", "110", 1, 3000);
        screen = open<TfrmJCI030>(u"TfrmJCI030"_s);
    }
    void TearDown() override {
        screen.reset();
        LedgerTest::TearDown();
    }
    void search(const QString& pos, const QString& bill) {
        screen->edt_search_upjang_code->setText(u"5001"_s);
        screen->edt_search_pos_no->setText(pos);
        screen->edt_search_bill_no->setText(bill);
        screen->bbtSearch->click();
    }
    QStringList totals() const {
        QStringList out;
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r)
            out.append(screen->rgrGrid->cellText(r, 0) + u' ' + screen->rgrGrid->shownText(r, 1));
        return out;
    }
    void tick(int row) { screen->rgrSaleData->setCell(row, u"CHK_YN"_s, u"Y"_s); }
    // The ledger rows of every bill as "table outlet pos bill seq sale_yn".
    QStringList ledger() {
        return rows(u"SELECT 'L', UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN FROM IA010MS"
                    " UNION ALL SELECT 'P' || PAY_CODE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, SALE_YN FROM IA020MS"
                    " UNION ALL SELECT 'C', UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, SALE_YN FROM IA030MS ORDER BY 1, 2, 3, 4, 5"_s);
    }

    std::unique_ptr<TfrmJCI030> screen;
};
KAVO_DB_TEST_SUITE(JCI030);

// The whole multi-outlet bill: the totals, lines, payments and card approval found through the
// physical POS; one void, without a question, marks every row of the bill in every table and
// nothing else; the rows keep their cashier and time, and the totals still count them.
TEST_P(JCI030, VoidingAWholeMultiOutletBillVoidsEveryTableAndNothingElse) {
    EXPECT_EQ(screen->med_from_sale_date->text(), u"2026-12-05"_s);
    EXPECT_EQ(screen->lbl_search_upjang_name->text(), u"리프트"_s);
    search(u"1"_s, u"7"_s);  // the POS is compared as typed
    EXPECT_TRUE(screen->rgrSaleData->isEmpty());
    EXPECT_EQ(totals(), (QStringList{u"매출 "_s, u"입금 "_s, u"카드 "_s, u"현금 "_s}));
    screen->bbtCancel->click();

    search(u"01"_s, u"7"_s);
    EXPECT_EQ(screen->edt_search_bill_no->text(), u"0007"_s);
    EXPECT_EQ(totals(), (QStringList{u"매출 15,000"_s, u"입금 15,000"_s, u"카드 15,000"_s, u"현금 15,000"_s}));
    EXPECT_EQ(screen->rgrSaleData->rowCount(), 2);
    ASSERT_EQ(screen->rgrIpgumData->rowCount(), 1);  // the transfers are no payment of the guest
    EXPECT_EQ(screen->rgrIpgumData->cellText(0, u"PAY_CODE"_s), u"120"_s);
    EXPECT_EQ(screen->rgrCardData->cellText(0, u"AGREE_NO"_s), u"30000001"_s);

    const QStringList before = ledger();
    screen->ckbAllYn->click();
    screen->edt_Remarks->setText(u"고객 변심"_s);
    screen->bbtSave->click();
    EXPECT_TRUE(messages.log().isEmpty());

    QStringList expected = before;
    for (QString& row : expected)
        if (row.contains(u"|01|0007|"_s) && !row.contains(u"5001|02"_s)) row.replace(u"|Y"_s, u"|N"_s);
    EXPECT_EQ(ledger(), expected);
    EXPECT_EQ(rows(u"SELECT DISTINCT REMARKS, MODIFY_YN, U_EMP_NO FROM IA010MS WHERE BILL_NO = '0007' AND UPJANG_CODE = '5004'"_s),
              QStringList{u"고객 변심|Y|S1"_s});
    EXPECT_EQ(rows(u"SELECT DISTINCT U_EMP_NO, U_DATE FROM IA020MS WHERE BILL_NO = '0007'"_s),
              QStringList{u"S1|2026-12-05 09:30:00"_s});
    // The totals are the sums over every row of the bill, voided rows too.
    EXPECT_EQ(totals(), (QStringList{u"매출 15,000"_s, u"입금 15,000"_s, u"카드 15,000"_s, u"현금 15,000"_s}));
    EXPECT_EQ(screen->rgrSaleData->cellText(0, u"SALE_YN"_s), u"N"_s);
    EXPECT_EQ(screen->stbMessage->text(1), QString()) << "the refresh clears the status line";
}

// Before any search the void does nothing. With no line ticked every line is still sent, untouched,
// and the bill's payments and card approvals are voided.
TEST_P(JCI030, VoidWithNothingTickedVoidsThePayments) {
    screen->bbtSave->click();  // search mode
    EXPECT_TRUE(messages.log().isEmpty());
    search(u"01"_s, u"0007"_s);
    screen->bbtSave->click();
    EXPECT_TRUE(messages.log().isEmpty());
    EXPECT_EQ(rows(u"SELECT BILL_SEQ, SALE_YN FROM IA010MS WHERE BILL_NO = '0007' AND UPJANG_CODE = '5004' ORDER BY 1"_s),
              (QStringList{u"1|Y"_s, u"2|Y"_s}));
    EXPECT_EQ(rows(u"SELECT DISTINCT SALE_YN FROM IA020MS WHERE BILL_NO = '0007' AND POS_NO = '01'"
                   " UNION ALL SELECT DISTINCT SALE_YN FROM IA030MS"_s),
              (QStringList{u"N"_s, u"N"_s}));
    EXPECT_EQ(rows(u"SELECT SALE_YN FROM IA020MS WHERE BILL_NO = '0008'"_s), QStringList{u"Y"_s});
}

// Lines and payments go in one transaction: when the payment void fails (the lift office has
// closed the day), the lines voided before it are rolled back and the error is shown.
TEST_P(JCI030, FailingPaymentVoidRollsBackTheLines) {
    exec(u"INSERT INTO KE020MS (SALE_DATE, UPJANG_CODE, CLOSE_YN) VALUES ('20261205', '5001', 'Y')"_s);
    search(u"01"_s, u"0007"_s);
    const QStringList before = ledger();
    screen->ckbAllYn->click();
    screen->bbtSave->click();
    const QString reason = u"당일, 마감정산이 완료된 업장입니다.\r수정 작업이 불가능합니다."_s;
    EXPECT_EQ(messages.errors(), (QStringList{u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + reason, reason}));
    EXPECT_EQ(ledger(), before);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(screen->rgrSaleData->cellText(0, u"CHK_YN"_s), u"Y"_s);  // the ticks stay for a retry
}

// A bill whose line, card payment and approval the POS voided already ("N" twin rows beside the
// "Y" rows): void all leaves those rows as they stand and voids the rest, in one step, without a
// message; nothing else in the database changes.
TEST_P(JCI030, VoidLeavesRowsThePosVoidedAlready) {
    line("20261205", "5001", "01", "0009", 1, 3000);
    line("20261205", "5001", "01", "0009", 1, -3000, {{u"SALE_YN"_s, u"N"_s}, {u"SALE_QTY"_s, -1}});
    line("20261205", "5001", "01", "0009", 2, 2000);
    payment("20261205", "5001", "01", "0009", "110", 1, 2000);
    payment("20261205", "5001", "01", "0009", "120", 2, 3000);
    payment("20261205", "5001", "01", "0009", "120", 2, -3000, {{u"SALE_YN"_s, u"N"_s}});
    card("20261205", "5001", "01", "0009", 2, 3000, "30000009");
    insert(u"IA030MS"_s, {{u"SALE_DATE"_s, u"20261205"_s}, {u"UPJANG_CODE"_s, u"5001"_s}, {u"POS_NO"_s, u"01"_s},
                          {u"BILL_NO"_s, u"0009"_s}, {u"PAY_SEQ"_s, 2}, {u"SALE_YN"_s, u"N"_s}, {u"SALE_AMT"_s, -3000},
                          {u"AGREE_NO"_s, u"30000009"_s}});
    search(u"01"_s, u"0009"_s);
    ASSERT_EQ(screen->rgrSaleData->rowCount(), 3);
    DatabaseSnapshot before(db());
    screen->ckbAllYn->click();
    screen->edt_Remarks->setText(u"중복"_s);
    screen->bbtSave->click();
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(screen->stbMessage->text(1), QString());
    const QString bill = u"SALE_DATE=20261205, UPJANG_CODE=5001, POS_NO=01, BILL_NO=0009, "_s;
    QStringList changed;
    const DatabaseDiff diff = before.changes();
    for (const RowDiff& row : diff.rows()) {
        EXPECT_TRUE(row.key.startsWith(bill)) << row.key.toStdString();
        changed.append(QLatin1String(row.kind == RowDiff::Added ? "+ " : row.kind == RowDiff::Removed ? "- " : "~ ") +
                       row.table + u' ' + row.key.mid(bill.size()));
    }
    changed.sort();
    // The key holds SALE_YN: a voided row is the "Y" row gone and its "N" row come.
    EXPECT_EQ(changed, (QStringList{u"+ IA010MS BILL_SEQ=2, SALE_YN=N"_s, u"+ IA020MS SALE_YN=N, PAY_CODE=110, PAY_SEQ=1"_s,
                                    u"- IA010MS BILL_SEQ=2, SALE_YN=Y"_s, u"- IA020MS SALE_YN=Y, PAY_CODE=110, PAY_SEQ=1"_s}));
    EXPECT_EQ(rows(u"SELECT REMARKS, MODIFY_YN FROM IA010MS WHERE BILL_NO = '0009' AND BILL_SEQ = 2"_s), QStringList{u"중복|Y"_s});
}

TEST_P(JCI030, BillNumberIsZeroFilled) {
    const struct {
        const char* typed;
        const char* searched;
    } cases[] = {{"7", "0007"}, {"12", "0012"}, {"123", "0123"}, {"00123", "00123"}, {"", ""}};
    for (const auto& c : cases) {
        screen->bbtCancel->click();
        search(u"01"_s, QLatin1String(c.typed));
        EXPECT_EQ(screen->edt_search_bill_no->text(), QLatin1String(c.searched)) << c.typed;
    }
}

// The approval number of the card row that is current when the change is applied is corrected,
// under the outlet and POS of the search fields; the number goes as typed.
TEST_P(JCI030, ApprovalNumberOfTheCurrentRow) {
    card("20261205", "5001", "01", "0007", 2, 2000, "30000002");
    search(u"01"_s, u"0007"_s);
    ASSERT_EQ(screen->rgrCardData->rowCount(), 2);
    screen->rgrCardDataDblClick(1);
    EXPECT_FALSE(screen->panTotUpdate->isHidden());
    EXPECT_EQ(screen->lbl_BillSeq->text(), u"2"_s);
    screen->rgrCardData->setCurrentRow(0);

    screen->bbt_YearNumUpdate->click();  // an empty number is the server's to refuse
    EXPECT_EQ(messages.errors().value(0), u"자료를 저장하지 못했습니다.\r\r에러내용:\r[승인번호] 는 필수 입력 항목입니다."_s);
    messages.clear();
    screen->edt_AgreeNo->setText(u"39999999"_s);
    screen->bbt_YearNumUpdate->click();
    EXPECT_EQ(rows(u"SELECT PAY_SEQ, AGREE_NO FROM IA030MS ORDER BY PAY_SEQ"_s),
              (QStringList{u"1|39999999"_s, u"2|30000002"_s}));
    EXPECT_TRUE(screen->panTotUpdate->isHidden());
    EXPECT_TRUE(screen->lbl_BillSeq->text().isEmpty());
    EXPECT_EQ(screen->rgrCardData->cellText(0, u"AGREE_NO"_s), u"39999999"_s);
    EXPECT_EQ(screen->edt_AgreeNo->text(), u"39999999"_s);
    EXPECT_EQ(screen->stbMessage->text(1), QString()) << "the refresh clears the status line";

    screen->rgrCardDataDblClick(0);
    screen->bbt_PanEnd->click();
    EXPECT_TRUE(screen->panTotUpdate->isHidden());
}

// The approval number the procedure takes is at most twenty characters; a longer one changes
// nothing. (The screen's field holds no more than twenty.)
TEST_P(JCI030, ApprovalNumberOfMoreThanTwentyCharactersIsRefused) {
    StoredProc proc;
    proc.setProcName(u"PR_JCI030_03"_s);
    const auto correct = [&](const QString& number) {
        const NamedValues values{{u"ASALE_DATE"_s, u"20261205"_s}, {u"AUPJANG_CODE"_s, u"5001"_s},
                                 {u"APOS_NO"_s, u"01"_s},          {u"ABILL_NO"_s, u"0007"_s},
                                 {u"APAY_SEQ"_s, u"1"_s},          {u"ASALE_YN"_s, u"Y"_s},
                                 {u"AAGREE_NO"_s, number},         {u"AREMARKS"_s, QString()},
                                 {u"AU_EMP_NO"_s, u"A0001"_s},     {u"AU_IP"_s, u"10.1.2.3"_s}};
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) proc.setParam(it.key(), it.value());
        try {
            proc.execProc();
            return QString();
        } catch (const DbError& e) {
            return e.message();
        }
    };
    const QString agreeNo = u"SELECT AGREE_NO FROM IA030MS WHERE PAY_SEQ = 1"_s;
    EXPECT_EQ(correct(QString(21, u'1')), u"[승인번호] 는 20자를 넘을 수 없습니다."_s);
    EXPECT_EQ(rows(agreeNo), QStringList{u"30000001"_s});
    EXPECT_EQ(correct(QString(20, u'2')), QString());
    EXPECT_EQ(rows(agreeNo), QStringList{QString(20, u'2')});
}

// F8 returns to search mode and empties the grids; it leaves the tick-all box and the approval
// panel as they stand.
TEST_P(JCI030, CancelOnlyEmptiesTheGrids) {
    search(u"01"_s, u"0007"_s);
    screen->ckbAllYn->click();
    screen->rgrCardDataDblClick(0);
    screen->bbtCancel->click();
    for (const DataGrid* grid : {screen->rgrGrid, screen->rgrSaleData, screen->rgrIpgumData, screen->rgrCardData})
        EXPECT_TRUE(grid->isEmpty()) << grid->objectName().toStdString();
    EXPECT_TRUE(screen->ckbAllYn->isChecked());
    EXPECT_FALSE(screen->panTotUpdate->isHidden());
    EXPECT_EQ(screen->lbl_BillSeq->text(), u"1"_s);
    EXPECT_TRUE(screen->bbtSearch->isEnabled());
}

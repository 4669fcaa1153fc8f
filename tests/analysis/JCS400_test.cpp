#include "analysis/JCS400.h"
#include "framework/CardNumber.h"
#include "framework/StatusPanels.h"
#include "framework/data/DbError.h"
#include "framework/data/StoredProc.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "tests/analysis/LedgerFixture.h"
#include "tests/support/DatabaseDiff.h"
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
const QString kWarning = u"카드 및 입금 취소처리로 변경하시겠습니까?\r추후 VAN사 신용카드 취소가 필요합니다. 꼭 확인하세요."_s;
}

TEST(CardNumber, DigitsBetweenTheFirstSixAndTheLastFourAreMasked) {
    EXPECT_EQ(MaskCardNumber(u"9410-1234-5678-9012"_s), u"9410-12**-****-9012"_s);
    EXPECT_EQ(MaskCardNumber(u"4000-****-****-0001"_s), u"4000-****-****-0001"_s);
    EXPECT_EQ(MaskCardNumber(u"377712345678901"_s), u"377712*****8901"_s);
    EXPECT_EQ(MaskCardNumber(QString()), QString());
}

// The bills of 2026-12-05: line totals against payment totals, every row counted.
class JCS400 : public LedgerTest {
protected:
    void SetUpWorld() override {
        const char* d = "20261205";
        line(d, "3036", "01", "0001", 1, 30000);  // agrees
        payment(d, "3036", "01", "0001", "110", 1, 30000);
        line(d, "3036", "01", "0002", 1, 30000);  // paid short
        payment(d, "3036", "01", "0002", "120", 1, 20000);
        card(d, "3036", "01", "0002", 1, 20000, "30000002");
        line(d, "3036", "01", "0003", 1, 12000);  // no payment
        payment(d, "3036", "01", "0004", "110", 1, 8000);  // a payment without lines
        line(d, "5004", "01", "0005", 1, 5000);  // multi-outlet sale: agrees per outlet
        payment(d, "5004", "01", "0005", "000", 1, 5000);
        payment(d, "5001", "01", "0005", "120", 1, 5000);
        payment(d, "5001", "01", "0005", "000", 2, -5000);
        line(d, "3036", "01", "0006", 1, 5000, {{u"SALE_YN"_s, u"N"_s}});  // a voided line counts too
        line(d, "3036", "01", "0006", 2, 10000);
        payment(d, "3036", "01", "0006", "110", 1, 10000);
        line(d, "3001", "01", "0007", 1, 9000);  // an outlet left out of the comparison
        line(d, "2001", "01", "0008", 1, 9000);  // an outlet type the user's project rows leave out
        line("20261204", "3036", "01", "0009", 1, 9000);  // another day
        insert(u"IA030CS"_s, {{u"SALE_DATE"_s, u"20261205"_s}, {u"UPJANG_CODE"_s, u"3036"_s}, {u"SALE_YN"_s, u"N"_s},
                              {u"CARD_NO"_s, u"9410-1234-5678-9012"_s}, {u"AGREE_NO"_s, u"31000001"_s}, {u"SALE_AMT"_s, -20000}});
        insert(u"IA030CS"_s, {{u"SALE_DATE"_s, u"20261204"_s}, {u"UPJANG_CODE"_s, u"3036"_s}, {u"SALE_YN"_s, u"N"_s},
                              {u"CARD_NO"_s, u"9410-1234-5678-0000"_s}, {u"AGREE_NO"_s, u"31000000"_s}, {u"SALE_AMT"_s, -1000}});
        screen = open<TfrmJCS400>(u"TfrmJCS400"_s);
    }
    void TearDown() override {
        screen.reset();
        LedgerTest::TearDown();
    }
    void search() {
        screen->med_sale_date->setText(u"20261205"_s);
        screen->bbtSearch->click();
    }
    static QStringList listed(const DataGrid* grid, const QStringList& fields) {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            for (const QString& f : fields) cells.append(grid->cellText(r, f));
            out.append(cells.join(u' '));
        }
        return out;
    }
    std::unique_ptr<TfrmJCS400> screen;
};
KAVO_DB_TEST_SUITE(JCS400);

TEST_P(JCS400, ListsTheBillsWhoseLinesAndPaymentsDiffer) {
    EXPECT_EQ(screen->med_sale_date->text(), u"2026-12-05"_s);  // today when shown
    EXPECT_FALSE(screen->bbtSave->isHidden());  // the base's buttons stay on the bar
    EXPECT_FALSE(screen->bbtDelete->isHidden());
    search();
    // Payments without lines (0004, the physical side of 0005) are never listed.
    EXPECT_EQ(listed(screen->rgrGrid, {u"UPJANG_CODE"_s, u"BILL_NO"_s, u"AMT"_s}),
              (QStringList{u"2001 0008 9000"_s, u"3036 0002 30000"_s, u"3036 0003 12000"_s, u"3036 0006 15000"_s}));
    EXPECT_TRUE(screen->rgrIA020MS->isEmpty());
    // The current bill's rows, and the day's card cancels with the card number masked.
    screen->rgrGrid->setCurrentRow(1);
    screen->rgrGridRowChange();
    EXPECT_EQ(listed(screen->rgrIA020MS, {u"PAY_CODE"_s, u"SALE_AMT"_s}), QStringList{u"120 20000"_s});
    EXPECT_EQ(listed(screen->rgrIA030MS, {u"AGREE_NO"_s}), QStringList{u"30000002"_s});
    EXPECT_EQ(listed(screen->rgrIA030CS, {u"UPJANG_NAME"_s, u"CARD_NO"_s, u"SALE_AMT"_s}),
              QStringList{u"파로니아 9410-12**-****-9012 -20000"_s});

    screen->rgrGrid->setCurrentRow(2);
    screen->rgrGridRowChange();
    EXPECT_EQ(listed(screen->rgrIA010MS, {u"BILL_NO"_s, u"SALE_AMT"_s}), QStringList{u"0003 12000"_s});
    EXPECT_TRUE(screen->rgrIA020MS->isEmpty());

    screen->bbtCancel->click();
    for (const DataGrid* g : {screen->rgrGrid, screen->rgrIA010MS, screen->rgrIA030CS}) EXPECT_TRUE(g->isEmpty());
}

// No writes nothing but still refreshes, and the status line never says saved; Yes cancels the
// current bill's payment and card approval and lists again, the refresh clearing the status
// line; a failure is rolled back and shown.
TEST_P(JCS400, CancelOfABillsPayments) {
    search();
    screen->rgrGrid->setCurrentRow(1);
    const QStringList before = rows(u"SELECT BILL_NO, PAY_CODE, SALE_YN FROM IA020MS ORDER BY 1, 2"_s);
    messages.answer({false});
    screen->bbtCreditCancel->click();
    EXPECT_EQ(messages.questions(), QStringList{kWarning});
    EXPECT_EQ(rows(u"SELECT BILL_NO, PAY_CODE, SALE_YN FROM IA020MS ORDER BY 1, 2"_s), before);
    EXPECT_EQ(screen->stbMessage->text(1), QString());
    EXPECT_EQ(screen->rgrGrid->rowCount(), 4);

    screen->rgrGrid->setCurrentRow(1);
    messages.answer({true});
    screen->bbtCreditCancel->click();
    EXPECT_EQ(rows(u"SELECT BILL_NO, SALE_YN, U_EMP_NO FROM IA020MS WHERE SALE_YN = 'N'"
                   " UNION ALL SELECT BILL_NO, SALE_YN, 'card' FROM IA030MS WHERE SALE_YN = 'N'"_s),
              (QStringList{u"0002|N|S1"_s, u"0002|N|card"_s}));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM IA020MS WHERE SALE_YN = 'N'"_s), QStringList{u"1"_s});
    EXPECT_EQ(screen->rgrGrid->cellText(1, u"BILL_NO"_s), u"0002"_s);  // the cancelled payment still counts
    EXPECT_EQ(screen->stbMessage->text(1), QString());

    exec(u"INSERT INTO KE020MS (SALE_DATE, UPJANG_CODE, CLOSE_YN) VALUES ('20261205', '3036', 'Y')"_s);
    payment("20261205", "3036", "01", "0003", "110", 1, 1000);
    screen->rgrGrid->setCurrentRow(2);
    messages.clear();
    messages.answer({true});
    screen->bbtCreditCancel->click();
    const QString reason = u"당일, 마감정산이 완료된 업장입니다.\r수정 작업이 불가능합니다."_s;
    EXPECT_EQ(messages.errors(), (QStringList{u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + reason, reason}));
    EXPECT_EQ(rows(u"SELECT SALE_YN FROM IA020MS WHERE BILL_NO = '0003'"_s), QStringList{u"Y"_s});

    // A refresh that lists nothing any more says so in the status line, after No as well.
    exec(u"DELETE FROM IA010MS"_s);
    messages.answer({false});
    screen->bbtCreditCancel->click();
    EXPECT_EQ(screen->rgrGrid->rowCount(), 0);
    EXPECT_EQ(screen->stbMessage->text(1), u"조회할 내용이 없습니다."_s);
}

// A bill whose card payment and approval the POS voided already ("N" twin rows beside the "Y"
// rows): the cancel leaves those as they stand and cancels the rest, without a message; nothing
// else in the database changes.
TEST_P(JCS400, CancelLeavesRowsThePosVoidedAlready) {
    const char* d = "20261205";
    line(d, "3036", "01", "0010", 1, 30000);
    payment(d, "3036", "01", "0010", "110", 1, 10000);
    payment(d, "3036", "01", "0010", "120", 2, 15000);
    payment(d, "3036", "01", "0010", "120", 2, -15000, {{u"SALE_YN"_s, u"N"_s}});
    card(d, "3036", "01", "0010", 2, 15000, "30000010");
    insert(u"IA030MS"_s, {{u"SALE_DATE"_s, u"20261205"_s}, {u"UPJANG_CODE"_s, u"3036"_s}, {u"POS_NO"_s, u"01"_s},
                          {u"BILL_NO"_s, u"0010"_s}, {u"PAY_SEQ"_s, 2}, {u"SALE_YN"_s, u"N"_s}, {u"SALE_AMT"_s, -15000},
                          {u"AGREE_NO"_s, u"30000010"_s}});
    search();
    const int row = listed(screen->rgrGrid, {u"BILL_NO"_s}).indexOf(u"0010"_s);
    ASSERT_GE(row, 0);
    screen->rgrGrid->setCurrentRow(row);
    DatabaseSnapshot before(db());
    messages.answer({true});
    screen->bbtCreditCancel->click();
    EXPECT_EQ(messages.errors(), QStringList{});
    EXPECT_EQ(screen->stbMessage->text(1), QString());  // cleared by the refresh
    const DatabaseDiff diff = before.changes();
    QStringList changed;
    for (const RowDiff& r : diff.rows())
        changed.append(QLatin1String(r.kind == RowDiff::Added ? "+ " : r.kind == RowDiff::Removed ? "- " : "~ ") + r.table +
                       u' ' + r.key);
    changed.sort();
    // The key holds SALE_YN: a cancelled payment is the "Y" row gone and its "N" row come.
    const QString bill = u"SALE_DATE=20261205, UPJANG_CODE=3036, POS_NO=01, BILL_NO=0010, "_s;
    EXPECT_EQ(changed, (QStringList{u"+ IA020MS "_s + bill + u"SALE_YN=N, PAY_CODE=110, PAY_SEQ=1"_s,
                                    u"- IA020MS "_s + bill + u"SALE_YN=Y, PAY_CODE=110, PAY_SEQ=1"_s}));
}

// With no mismatch listed there is no bill to read: the cancel fails as a save does, asks
// nothing, writes nothing and does not refresh.
TEST_P(JCS400, CancelWithoutACurrentBillFails) {
    screen->med_sale_date->setText(u"20250101"_s);
    screen->bbtSearch->click();
    ASSERT_TRUE(screen->rgrGrid->isEmpty());
    ASSERT_TRUE(screen->bbtCreditCancel->isEnabled());
    const QStringList before = rows(u"SELECT BILL_NO, PAY_CODE, SALE_YN FROM IA020MS ORDER BY 1, 2"_s);
    messages.clear();
    screen->bbtCreditCancel->click();
    ASSERT_FALSE(messages.errors().isEmpty());
    EXPECT_TRUE(messages.errors().first().startsWith(u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s));
    EXPECT_TRUE(messages.questions().isEmpty());
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(rows(u"SELECT BILL_NO, PAY_CODE, SALE_YN FROM IA020MS ORDER BY 1, 2"_s), before);
    EXPECT_NE(screen->stbMessage->text(1), u"자료를 저장했습니다."_s);
}

// The procedure cancels only what still differs, and only by "1".
TEST_P(JCS400, ProcedureRefusesABillThatAgrees) {
    StoredProc proc;
    proc.setProcName(u"PR_JCS400_01"_s);
    const struct {
        const char* bill;
        const char* status;
        const char* refusal;
    } cases[] = {
        {"0001", "1", "매출과 입금 금액이 일치하는 BILL 입니다. 취소할 수 없습니다."},
        {"0003", "1", "취소할 입금 자료가 없습니다."},
        {"0002", "3", "처리구분 [3] 의 변경은 할 수 없습니다."},
    };
    for (const auto& c : cases) {
        for (const char* k : {"ASALE_DATE", "AUPJANG_CODE", "APOS_NO", "AU_EMP_NO", "AU_IP"}) proc.setParam(QLatin1String(k), QString());
        proc.setParam(u"ASALE_DATE"_s, u"20261205"_s);
        proc.setParam(u"AUPJANG_CODE"_s, u"3036"_s);
        proc.setParam(u"APOS_NO"_s, u"01"_s);
        proc.setParam(u"ABILL_NO"_s, QLatin1String(c.bill));
        proc.setParam(u"AEDITSTATUS"_s, QLatin1String(c.status));
        try {
            proc.execProc();
            ADD_FAILURE() << c.bill << " was cancelled";
        } catch (const DbError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.refusal));
        }
    }
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM IA020MS WHERE SALE_YN = 'N'"_s), QStringList{u"0"_s});
}

#include "framework/session/Session.h"
#include "framework/Form.h"
#include "framework/grid/DataGrid.h"
#include "sales/JZH007.h"
#include "sales/SalesDetailArgs.h"
#include "tests/sales/ReceiptsFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QLabel>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

class JZH007 : public DbTest {
protected:
    void SetUpDb() override {
        for (const QString& sql : receiptsDaySql()) exec(sql);
        localIP = u"10.0.0.9"_s;
    }
    void TearDown() override {
        window.reset();
        DbTest::TearDown();
    }
    // Opens the window for a cashier of POS 01 on 2 March and a kind, as the receipts report does.
    void open(const char* kind, const char* cashier = "E101", const char* closeCount = "") {
        paymentDetailArgs = {u"20260302"_s, u"3001"_s, u"01"_s, QLatin1String(cashier), QLatin1String(closeCount),
                             QLatin1String(kind)};
        window.reset(createForm<TfrmJZH007>());
        window->show();
    }
    QStringList titles() const {
        QStringList out;
        for (int c = 0; c < window->rgr_Grid->columnCount(); ++c) out.append(window->rgr_Grid->columnTitle(c));
        return out;
    }
    QStringList column(const char* field) const {
        QStringList out;
        for (int r = 0; r < window->rgr_Grid->rowCount(); ++r) out.append(window->rgr_Grid->cellText(r, QLatin1String(field)));
        return out;
    }
    QString footer(const char* field) const {
        return window->rgr_Grid->footerText(0, window->rgr_Grid->columnIndex(QLatin1String(field)));
    }
    int closesLeft() {
        SqlQuery q;
        q.setSql(u"SELECT COUNT(*) AS N FROM IA040MS WHERE EMP_NO = 'E101'"_s);
        q.open();
        return q.field(u"N"_s).asInteger();
    }

    ScriptedMessages messages;
    std::unique_ptr<TfrmJZH007> window;
};
KAVO_DB_TEST_SUITE(JZH007);

// Each list kind shows the cashier's payment lines of its payment code; the card kinds list the
// card approvals themselves ("Y" for cards, "N" for 이지체크) with their own amounts, so a card
// payment without an approval row, or one stored as 125, is not listed.
TEST_P(JZH007, ListKindsShowThePaymentsOfTheirColumn) {
    const struct {
        const char* kind;
        const char* cashier;
        const char* title;
        QStringList extraTitles;  // after "Bill No."
        QStringList bills;
        const char* total;
        bool notice;
    } cases[] = {
        {"1", "E101", "현금매출 입금 현황", {u"판매금액"_s}, {u"0001"_s, u"0007"_s, u"0008"_s}, "15,000", false},
        {"2", "E101", "카드매출 입금 현황", {u"Pay Seq"_s, u"판매금액"_s, u"카드번호"_s, u"카드승인번호"_s, u"카드사"_s},
         {u"0002"_s}, "20,000", false},
        {"3", "E101", "이지체크 매출 입금 현황", {u"Pay Seq"_s, u"판매금액"_s, u"카드번호"_s, u"카드승인번호"_s, u"카드사"_s},
         {u"0003"_s}, "5,000", false},
        {"4", "E102", "객실후불 현황", {u"판매금액"_s}, {u"0012"_s}, "6,000", false},
        {"6", "E101", "단체후불 현황", {u"판매금액"_s, u"단체번호"_s, u"단 체 명"_s}, {u"0009"_s}, "6,000", false},
        {"8", "E102", "예약(판매) 현황", {u"판매금액"_s, u"예약 판매 내역"_s}, {u"0013"_s}, "500", true},
        {"5", "E101", "락카후불 현황", {u"판매금액"_s}, {}, "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        open(c.kind, c.cashier);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(window->lblTitle->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(titles(), QStringList({u"판매일자"_s, u"영  업  장"_s, u"POS"_s, u"Bill No."_s}) + c.extraTitles);
        EXPECT_EQ(column("BILL_NO"), c.bills);
        EXPECT_EQ(window->rgr_Grid->footerText(0, 0), QString::number(c.bills.size()));
        EXPECT_EQ(footer("SALE_AMT"), QLatin1String(c.total));
        EXPECT_EQ(window->lbl_11->isVisibleTo(window.get()), c.notice);
        EXPECT_FALSE(window->panCloseCancel->isVisibleTo(window.get()));
    }
    open("2");
    EXPECT_EQ(column("CARD_NO"), QStringList{u"4000-1234-5678-0002"_s});
    EXPECT_EQ(column("SALE_AMT"), QStringList{u"20,000"_s});
    open("6");
    EXPECT_EQ(column("MEMBER_NO"), QStringList{u"4100000001"_s});
    EXPECT_EQ(column("MEMBER_NAME"), QStringList{u"행사 4100000001"_s});
    open("8", "E102");
    EXPECT_EQ(column("REMARKS"), QStringList{u"20260301 - 0001"_s});
    EXPECT_TRUE(window->lbl_11->text().startsWith(u" * 예약 판매 내역"_s));
    EXPECT_TRUE(messages.log().isEmpty());
}

TEST_P(JZH007, AdvanceTransferAndUnknownKindsBuildNothing) {
    open("10");
    EXPECT_EQ(messages.plains(), QStringList{u"준비중입니다."_s});
    EXPECT_EQ(window->rgr_Grid->columnCount(), 0);
    EXPECT_TRUE(window->windowTitle().isEmpty());
    messages.clear();
    for (const char* kind : {"13", "", "x"}) {
        open(kind);
        EXPECT_EQ(window->rgr_Grid->columnCount(), 0) << kind;
    }
    EXPECT_TRUE(messages.log().isEmpty());
    EXPECT_FALSE(window->bbtSearch->isEnabled());
}

// Kind 12 lists every close the cashier wrote of his own shift (a row of his shift written by a
// manager is not listed); the cancel removes the close the report named, and the list is not
// built again.
TEST_P(JZH007, CashierClosesAndTheirCancel) {
    exec(u"INSERT INTO IA040MS (SALE_DATE, UPJANG_CODE, POS_NO, EMP_NO, CLOSE_SEQ, OPEN_TIME, CLOSE_TIME, IPGUM_AMT,"
         " U_EMP_NO) VALUES ('20260302', '3001', '01', 'E101', 4, '2026-03-02 18:00:00', '2026-03-02 19:00:00', 1000,"
         " 'M001')"_s);
    open("12", "E101", "2");
    EXPECT_EQ(window->windowTitle(), u"판매자 POS 마감 현황"_s);
    EXPECT_TRUE(window->panCloseCancel->isVisibleTo(window.get()));
    EXPECT_TRUE(window->lbl_11->isVisibleTo(window.get()));
    EXPECT_EQ(titles(), (QStringList{u"판매일자"_s, u"영  업  장"_s, u"POS"_s, u"개시시간"_s, u"마감시간"_s, u"준 비 금"_s,
                                     u"입 금 액"_s, u"현    금"_s, u"판매금액"_s, u"과 부 족"_s}));
    EXPECT_EQ(column("OPEN_TIME"), (QStringList{u"09:00"_s, u"12:00"_s, u"16:00"_s}));
    EXPECT_EQ(column("IPGUM_AMT"), (QStringList{u"320,000"_s, u"315,000"_s, u"400,000"_s}));
    EXPECT_EQ(window->rgr_Grid->footerTitle(0), u""_s);

    const QString question = u"판매일자 : 20260302\r영 업 장  : 3001/노르벤 레스토랑\rPOS       : 01\r판 매 자  : 김수납\r"
                             "마감횟수 : 2회\r의 POS마감 정보를 삭제하시겠습니까?"_s;
    messages.answer({false});
    window->bbtPosCloseCancel->click();
    EXPECT_EQ(messages.questions(), QStringList{question});
    EXPECT_EQ(closesLeft(), 4);

    messages.clear();
    messages.answer({true});
    window->bbtPosCloseCancel->click();
    EXPECT_EQ(messages.infos(), QStringList{u"POS마감 정보를 정상적으로 삭제하였습니다."_s});
    EXPECT_EQ(closesLeft(), 3);
    EXPECT_EQ(column("OPEN_TIME"), (QStringList{u"09:00"_s, u"12:00"_s, u"16:00"_s}));

    // The same close again: the procedure refuses, the refusal is shown.
    messages.clear();
    messages.answer({true});
    window->bbtPosCloseCancel->click();
    ASSERT_FALSE(messages.errors().isEmpty());
    EXPECT_EQ(messages.errors().first(), u"자료를 정상적으로 삭제하지 못했습니다.취소할 POS 마감 자료가 없습니다."_s);
    EXPECT_EQ(closesLeft(), 3);
}

// Names that are not found leave their places in the question empty; a close count that is
// no number stops before anything is asked.
TEST_P(JZH007, CancelQuestionWithoutNamesAndBadCloseCount) {
    exec(u"INSERT INTO IA040MS (SALE_DATE, UPJANG_CODE, POS_NO, EMP_NO, CLOSE_SEQ, U_EMP_NO) VALUES "
         "('20260302', '3001', '01', 'E999', 1, 'E999')"_s);
    open("12", "E999", "1");
    EXPECT_EQ(window->rgr_Grid->rowCount(), 1);
    messages.answer({false});
    window->bbtPosCloseCancel->click();
    ASSERT_EQ(messages.questions().size(), 1);
    EXPECT_TRUE(messages.questions().first().contains(u"판 매 자  : \r"_s));

    open("12", "E101", "");
    messages.clear();
    window->bbtPosCloseCancel->click();
    EXPECT_TRUE(messages.questions().isEmpty());
    EXPECT_EQ(messages.errors().size(), 1);
    EXPECT_EQ(closesLeft(), 3);
}

/*
 * Enters ranges of coupon numbers on their screen and checks the arithmetic of the three number
 * fields, the checks made on saving and the numbers stored in BA040MS. A range is typed as first
 * serial and count, and is stored as one row per number, tied together by a shared representative
 * number. The tests fill the whole panel through one helper and then spoil or change single
 * fields. Saving asks no question here, so no answers are queued.
 */
#include "discounts/JEI050.h"
#include "framework/Guard.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/grid/NumberEdit.h"
#include "tests/discounts/DiscountFixture.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {

const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

}  // namespace

class JEI050 : public DiscountTest {
protected:
    void SetUpDb() override {
        DiscountTest::SetUpDb();
        screen.reset(createForm<TfrmJEI050>());
        screen->rgrGrid->setRowChangeDelay(0);
    }
    void TearDown() override {
        screen.reset();
        DiscountTest::TearDown();
    }
    void search() {
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->bbtSearch->click();
        settle();
    }
    // The user types a number into one of the three fields.
    void typeNumber(NumberEdit* field, double value) {
        // Setting the value does not recalculate the other two fields; the handler called next
        // does. Tests that need fields that disagree use setValue() alone.
        field->setValue(value);
        guard([&] { screen->NumberChange(field); });
    }
    // Leaves a complete entry that can be saved. The last serial is not given: it follows from the
    // other two, so 10 and 3 end at 12.
    void fillRange(const QString& name, double first, double count, const QString& guestType = u"201"_s) {
        screen->edtCouponName->setText(name);
        typeNumber(screen->wneBeginNumber, first);
        typeNumber(screen->nedCnt, count);
        screen->edtGuestType->setText(guestType);
        // The focus never really leaves the field, so the exit handler that looks up the name of
        // the code is called by hand.
        screen->edtExit(screen->edtGuestType);
        screen->medUseDateFrom->setText(u"2026-03-01"_s);
        screen->medUseDateTo->setText(u"2026-12-31"_s);
    }
    // One line per listed range. The count is read as the grid shows it, the other columns as cell
    // text.
    QStringList ranges() {
        QStringList out;
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r)
            out.append(QStringList{screen->rgrGrid->cellText(r, u"CAP_MEMBER_NO"_s), screen->rgrGrid->cellText(r, u"MEMBER_NAME"_s),
                                   screen->rgrGrid->cellText(r, u"BEGIN_NUMBER"_s), screen->rgrGrid->cellText(r, u"END_NUMBER"_s),
                                   screen->rgrGrid->shownText(r, screen->rgrGrid->columnIndex(u"CNT"_s)),
                                   screen->rgrGrid->cellText(r, u"GUEST_TYPE_NAME"_s)}
                           .join(u'|'));
        return out;
    }

    std::unique_ptr<TfrmJEI050> screen;
};

// The first serial, the count and the last serial follow one another, at most 10,000 at once.
TEST_P(JEI050, NumbersFollowEachOther) {
    search();
    // The first three numbers are the state before typing, count2 and last2 the state after. The
    // last serial is first + count - 1, so a count of 10001 is cut to 10000 with a notice. Typing
    // the last serial gives the count instead: 50 after a first of 100 makes 50 - 100 + 1 = -49,
    // which is left standing without a notice. A new first serial keeps the count and moves the
    // end: 200 with 5 gives 204. While the first serial is 0, the end stays 0.
    const struct {
        double first, count, last;
        NumberEdit* typed;
        double value;
        double count2, last2;
        bool notice;
    } cases[] = {
        {1, 0, 0, screen->nedCnt, 10000, 10000, 10000, false},
        {1, 0, 0, screen->nedCnt, 10001, 10000, 10000, true},
        {100, 0, 0, screen->nedEndNumber, 50, -49, 50, false},
        {100, 5, 104, screen->nedEndNumber, 100, 1, 100, false},
        {100, 5, 104, screen->wneBeginNumber, 200, 5, 204, false},
        {0, 0, 0, screen->nedCnt, 7, 7, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        messages.clear();
        // The three values are set without the handler, so a case does not inherit the result of
        // the one before it.
        screen->wneBeginNumber->setValue(c.first);
        screen->nedCnt->setValue(c.count);
        screen->nedEndNumber->setValue(c.last);
        typeNumber(c.typed, c.value);
        EXPECT_EQ(screen->nedCnt->value(), c.count2);
        EXPECT_EQ(screen->nedEndNumber->value(), c.last2);
        EXPECT_EQ(messages.infos(), c.notice ? QStringList{u"한번에 최대입력 수량은 10,000건입니다."_s} : QStringList{});
    }
}

// With no range stored the search opens a new entry; a saved range is found again; a range
// over numbers already held is refused with the procedure's reason and the panel kept.
TEST_P(JEI050, NewRangesAreMadeUnlessTheirNumbersAreTaken) {
    search();
    // An empty change date marks the panel as a new entry. The start date is already proposed;
    // fillRange() overwrites it.
    EXPECT_TRUE(screen->edtUSysDate->text().isEmpty());
    EXPECT_EQ(screen->medUseDateFrom->text(), u"2026-03-02"_s);
    fillRange(u"리프트 교환권"_s, 1, 5);
    EXPECT_EQ(screen->wlbGuestType->text(), u"비회원우대"_s);
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: 자료를 정상적으로 저장했습니다."_s});
    // The serials have eight digits and form the end of the member number: 00000001 belongs to
    // 5000000001. The first number of a new range becomes its representative number.
    EXPECT_EQ(ranges(), QStringList{u"5000000001|리프트 교환권|00000001|00000005|5|비회원우대"_s});
    EXPECT_EQ(rows(u"SELECT MIN(MEMBER_NO), MAX(MEMBER_NO), COUNT(*), MAX(CAP_MEMBER_NO), MAX(USE_DATE_TO), MAX(U_EMP_NO) "
                   "FROM BA040MS"_s),
              QStringList{u"5000000001|5000000005|5|5000000001|20261231|E001"_s});

    screen->bbtAdd->click();
    // Serials 4 to 6 overlap the stored 1 to 5 at 4 and 5, and the message names the lower one.
    // Serial 6 was free, but the count of 5 below shows that it was not written either.
    fillRange(u"곤도라 교환권"_s, 4, 3);
    messages.clear();
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"error: "_s + kSaveFailed + u"이미 등록된 번호가 범위에 있습니다: 5000000004"_s});
    EXPECT_EQ(screen->edtCouponName->text(), u"곤도라 교환권"_s) << "the panel keeps the entry";
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM BA040MS"_s), QStringList{u"5"_s});
}

TEST_P(JEI050, SaveChecksTheEntryFirst) {
    search();
    // Each step spoils one thing in a valid entry of serials 10 to 12. How a number is set decides
    // which check answers: typing the end as 5 recalculates the count to 5 - 10 + 1 = -4, so the
    // count is refused, while setting it to 5 without the handler keeps the count at 3 and gets as
    // far as the check of the end.
    const struct {
        std::function<void()> spoil;
        const char* message;
    } cases[] = {
        {[&] { screen->edtCouponName->clear(); }, "쿠폰명을(를) 정확히 입력하십시오."},
        {[&] { typeNumber(screen->nedEndNumber, 5); }, "입력수량을(를) 정확히 입력하십시오."},
        {[&] { screen->wneBeginNumber->setValue(0); }, "시작번호을(를) 정확히 입력하십시오.\r1부터 입력하십시오."},
        {[&] { screen->nedEndNumber->setValue(5); }, "끝번호을(를) 정확히 입력하십시오.\r끝번호는 시작번호보다 크거나 같아야합니다."},
        {[&] { fillRange(u"기타"_s, 10, 1, u"900"_s); }, "시설이용을(를) 정확히 입력하십시오."},
        {[&] { screen->medUseDateTo->clear(); }, "사용기간을(를) 정확히 입력하십시오."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Refills the whole panel, which undoes what the previous case spoiled.
        fillRange(u"교환권"_s, 10, 3);
        c.spoil();
        messages.clear();
        screen->bbtSave->click();
        EXPECT_EQ(messages.log(), QStringList{u"error: "_s + QString::fromUtf8(c.message)});
    }
    EXPECT_TRUE(rows(u"SELECT 1 FROM BA040MS"_s).isEmpty());
}

// A changed range keeps its representative number: serials that leave are removed, new ones
// added, and every number takes the new name and period; a number a sale used stays.
TEST_P(JEI050, AChangedRangeMovesItsNumbers) {
    search();
    fillRange(u"리프트 교환권"_s, 1, 5);
    screen->bbtSave->click();
    // A sale that accepted 5000000002 is what makes this number used.
    exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, ACCEPT_MEMBER_NO) "
         "VALUES ('20260305', '5001', '01', '0001', 1, 'Y', '5000000002')"_s);

    // Puts the panel on the stored range, so the saves below change it instead of adding another.
    screen->rgrGrid->setCurrentRow(0);
    // The count stays 5, so the range becomes 3 to 7 and would lose 1 and 2. Number 2 was used in
    // the sale, so the save is refused.
    typeNumber(screen->wneBeginNumber, 3);
    messages.clear();
    screen->bbtSave->click();
    EXPECT_EQ(messages.errors(), QStringList{kSaveFailed + u"판매에 사용된 번호는 범위에서 뺄 수 없습니다: 5000000002"_s});

    // Now 2 to 7: number 1 leaves, 6 and 7 are added, and the used number 2 stays inside.
    typeNumber(screen->wneBeginNumber, 2);
    typeNumber(screen->nedCnt, 6);
    screen->edtCouponName->setText(u"리프트 1일권"_s);
    messages.clear();
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: 자료를 정상적으로 저장했습니다."_s});
    // The representative number is still 5000000001, although that number itself has left the
    // range.
    EXPECT_EQ(ranges(), QStringList{u"5000000001|리프트 1일권|00000002|00000007|6|비회원우대"_s});
    // Six numbers under one name show that the kept ones were renamed along with the added ones.
    EXPECT_EQ(rows(u"SELECT COUNT(*), COUNT(DISTINCT MEMBER_NAME) FROM BA040MS WHERE CAP_MEMBER_NO = '5000000001'"_s),
              QStringList{u"6|1"_s});
}

KAVO_DB_TEST_SUITE(JEI050);

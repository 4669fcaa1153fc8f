/*
 * Checks two screens that correct the additional member number on sales lines: TfrmJCS071, which
 * lists the numbers no senior can have, and TfrmJCS072, which lists lines by bill. The cut-off
 * date is tested alone, without a database. The other tests share the lines that MemberNo lays
 * down and a clock held at 2024-06-15, so the audit's expected list holds for that day. A saving
 * test searches, sets grid cells, calls GridAfterPost for each row, marks the screen modified and
 * queues its answer before clicking save, then reads the table back.
 */
#include "analysis/JCS071.h"
#include "analysis/JCS072.h"
#include "framework/StatusPanels.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "tests/analysis/LedgerFixture.h"
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

// 780 months are 65 years, so 2024-06-15 gives 1959-06-15, written "590615". The 2025 case tells
// the month-end rule from one that only keeps the day number: 28 February 2025 ends its month, so
// the result is 29 February 1960, not the 28th.
TEST(SeniorCutOff, DayOf780MonthsEarlier) {
    const struct {
        QDate today;
        const char* cutOff;
    } cases[] = {
        {QDate(2024, 6, 15), "590615"},
        {QDate(2024, 2, 29), "590228"},  // no 29 February in 1959
        {QDate(2025, 2, 28), "600229"},  // the last day of a month gives the last day of the earlier one
        {QDate(2024, 4, 30), "590430"},
        {QDate(2026, 1, 1), "610101"},
    };
    for (const auto& c : cases) EXPECT_EQ(TfrmJCS071::SeniorCutOff(c.today), QLatin1String(c.cutOff)) << c.cutOff;
}

// Lines of the gondola 5002 sold under the senior number with many kinds of additional number,
// one of another preferential number and one of another outlet. Today is 2024-06-15.
class MemberNo : public LedgerTest {
protected:
    void SetUpWorld() override {
        Clock::setFixed(QDateTime(QDate(2024, 6, 15), QTime(9, 0)));
        const char* numbers[] = {"590615", "450101", "590616", "600101", "051231", "5913",
                                 "591301", "590100", "590132", nullptr};
        int seq = 0;
        // The lines share bill 0001 and are numbered in array order, so 590616 gets sequence 3 and
        // 600101 gets 4, which the save test relies on. The null entry passes no MEMBER_ADD_NO at
        // all.
        for (const char* n : numbers) {
            NamedValues member{{u"ACCEPT_MEMBER_NO"_s, u"9099996100"_s}, {u"MEMBER_NO"_s, u"9099996100"_s},
                               {u"GUEST_TYPE"_s, u"65"_s}, {u"REMARKS"_s, u"경로"_s}};
            if (n) member.insert(u"MEMBER_ADD_NO"_s, QLatin1String(n));
            line("20240610", "5002", "01", "0001", ++seq, 8000, member);
        }
        // 990101 is far past the cut-off, so the number alone would put this line and the next in
        // the audit. The first has to be kept out by its ACCEPT_MEMBER_NO, the second by its
        // outlet.
        line("20240610", "5002", "01", "0002", 1, 8000, {{u"ACCEPT_MEMBER_NO"_s, u"9099997100"_s}, {u"MEMBER_ADD_NO"_s, u"990101"_s}});
        line("20240610", "5001", "02", "0003", 1, 8000, {{u"ACCEPT_MEMBER_NO"_s, u"9099996100"_s}, {u"MEMBER_ADD_NO"_s, u"990101"_s}});
    }
    // The period, 1 to 15 June, takes in the lines' sale day, 10 June. The caller owns the
    // returned screen, whose search has already run.
    template <class T>
    std::unique_ptr<T> searched(const QString& className, const QString& outlet) {
        auto screen = open<T>(className);
        screen->med_from_sale_date->setText(u"20240601"_s);
        screen->med_to_sale_date->setText(u"20240615"_s);
        screen->edt_search_upjang_code->setText(outlet);
        screen->bbtSearch->click();
        return screen;
    }
    static QStringList column(const DataGrid* grid, const QString& field) {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) out.append(grid->cellText(r, field));
        return out;
    }
};
KAVO_DB_TEST_SUITE(MemberNo);

TEST_P(MemberNo, AuditListsTheNumbersNoSeniorCanHave) {
    auto screen = searched<TfrmJCS071>(u"TfrmJCS071"_s, u"5002"_s);
    QStringList numbers = column(screen->rgrGrid, u"MEMBER_ADD_NO"_s);  // in the database's order: compared as a set
    numbers.sort();
    // 590615 is absent because the cut-off day itself still qualifies, while 590616 is one day too
    // young. 590100 and 590132 sort below the cut-off but name no real day, and 051231 sorts below
    // it too, so a plain text comparison would miss all three. The line without a number is not
    // listed.
    EXPECT_EQ(numbers, (QStringList{u"051231"_s, u"590100"_s, u"590132"_s, u"590616"_s, u"5913"_s, u"591301"_s, u"600101"_s}));
    EXPECT_FALSE(screen->rgrGrid->isColumnVisible(screen->rgrGrid->columnIndex(u"REMARKS"_s)));

    auto noOutlet = searched<TfrmJCS071>(u"TfrmJCS071"_s, QString());
    EXPECT_TRUE(noOutlet->rgrGrid->isEmpty());
    EXPECT_EQ(noOutlet->stbMessage->text(1), u"조회할 내용이 없습니다."_s);
}

// A corrected number is stored with the line marked; its other member fields, seller and time
// stay. A failing second row undoes the first.
TEST_P(MemberNo, AuditSavesTheCorrectedNumbersInOneTransaction) {
    auto screen = searched<TfrmJCS071>(u"TfrmJCS071"_s, u"5002"_s);
    const QStringList numbers = column(screen->rgrGrid, u"MEMBER_ADD_NO"_s);
    // The rows are looked up by value because the grid's order is the database's.
    const int first = int(numbers.indexOf(u"590616"_s)), second = int(numbers.indexOf(u"600101"_s));
    screen->rgrGrid->setCell(first, u"MEMBER_ADD_NO"_s, u"490616"_s);
    screen->rgrGrid->setCell(second, u"MEMBER_ADD_NO"_s, u"500101"_s);
    for (int r : {first, second}) screen->GridAfterPost(screen->rgrGrid, r);
    screen->setModified(true);
    exec(u"DELETE FROM IA010MS WHERE MEMBER_ADD_NO = '600101'"_s);  // gone meanwhile
    // One answer for each of the two saves below; none is queued again after the first fails.
    messages.answer({true, true});
    screen->bbtSave->click();
    const QString reason = u"변경할 매출 자료가 없습니다."_s;
    EXPECT_EQ(messages.errors(), (QStringList{u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + reason, reason}));
    // The first row's line still exists, so finding its old number unchanged shows the rollback.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM IA010MS WHERE MEMBER_ADD_NO = '590616'"_s), QStringList{u"1"_s});
    EXPECT_EQ(screen->rgrGrid->currentRow(), second);

    // Puts sequence 4 back without GUEST_TYPE or REMARKS, yet the query below expects 65 and 경로 on
    // it as well as on sequence 3.
    line("20240610", "5002", "01", "0001", 4, 8000, {{u"ACCEPT_MEMBER_NO"_s, u"9099996100"_s}, {u"MEMBER_ADD_NO"_s, u"600101"_s}});
    messages.clear();
    screen->bbtSave->click();
    EXPECT_EQ(messages.questions(), QStringList{u"저장 하시겠습니까?"_s});
    EXPECT_EQ(rows(u"SELECT BILL_SEQ, MEMBER_ADD_NO, MODIFY_YN, MEMBER_NO, GUEST_TYPE, REMARKS, U_EMP_NO FROM IA010MS"
                   " WHERE BILL_NO = '0001' AND BILL_SEQ IN (3, 4) ORDER BY 1"_s),
              (QStringList{u"3|490616|Y|9099996100|65|경로|S1"_s, u"4|500101|Y|9099996100|65|경로|S1"_s}));
    EXPECT_EQ(screen->stbMessage->text(1), u"자료를 저장했습니다."_s);
}

// By bill: every outlet when the outlet is empty; the POS is compared as typed. Only the
// additional number is saved, and it alone takes typing; the other member fields are shown
// read-only.
TEST_P(MemberNo, ByBillCorrectsTheAdditionalNumberOnly) {
    auto all = searched<TfrmJCS072>(u"TfrmJCS072"_s, QString());
    QStringList lines;  // in the database's order: compared as a set
    for (int r = 0; r < all->rgrGrid->rowCount(); ++r)
        lines.append(all->rgrGrid->cellText(r, u"UPJANG_CODE"_s) + u'/' + all->rgrGrid->cellText(r, u"BILL_NO"_s) + u'/' +
                     all->rgrGrid->cellText(r, u"BILL_SEQ"_s));
    // The sort is by text, so sequence 10 comes before 2.
    lines.sort();
    EXPECT_EQ(lines, (QStringList{u"5001/0003/1"_s, u"5002/0001/1"_s, u"5002/0001/10"_s, u"5002/0001/2"_s, u"5002/0001/3"_s,
                                  u"5002/0001/4"_s, u"5002/0001/5"_s, u"5002/0001/6"_s, u"5002/0001/7"_s, u"5002/0001/8"_s,
                                  u"5002/0001/9"_s, u"5002/0002/1"_s}));

    auto screen = open<TfrmJCS072>(u"TfrmJCS072"_s);
    screen->med_from_sale_date->setText(u"20240601"_s);
    screen->med_to_sale_date->setText(u"20240615"_s);
    screen->edt_search_upjang_code->setText(u"5002"_s);
    screen->edt_search_pos_no->setText(u"1"_s);
    screen->edt_search_bill_no->setText(u"0002"_s);
    screen->bbtSearch->click();
    EXPECT_TRUE(screen->rgrGrid->isEmpty());  // "1" is not POS "01"
    screen->bbtCancel->click();
    screen->edt_search_pos_no->setText(u"01"_s);
    screen->bbtSearch->click();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 1);
    // qstrcmp gives 0 for equal strings, so read-only is expected on every field here but
    // MEMBER_ADD_NO.
    for (const char* field : {"ACCEPT_MEMBER_NO", "MEMBER_ADD_NO", "MEMBER_NO", "GUEST_TYPE", "REMARKS"})
        EXPECT_EQ(screen->rgrGrid->column(screen->rgrGrid->columnIndex(QLatin1String(field))).readOnly,
                  qstrcmp(field, "MEMBER_ADD_NO") != 0)
            << field;

    screen->rgrGrid->setCell(0, u"MEMBER_ADD_NO"_s, u"580101"_s);
    // Set from code despite the read-only column; the empty last field in the query below shows it
    // was not stored.
    screen->rgrGrid->setCell(0, u"REMARKS"_s, u"typed and not stored"_s);
    screen->GridAfterPost(screen->rgrGrid, 0);
    screen->setModified(true);
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(rows(u"SELECT MEMBER_ADD_NO, ACCEPT_MEMBER_NO, REMARKS FROM IA010MS WHERE BILL_NO = '0002'"_s),
              QStringList{u"580101|9099997100|"_s});
}

// A day whose close is done cannot be corrected: the save is refused and writes nothing.
TEST_P(MemberNo, ClosedDayIsRefused) {
    exec(u"INSERT INTO KE020MS (SALE_DATE, UPJANG_CODE, CLOSE_YN) VALUES ('20240610', '5002', 'Y')"_s);
    auto screen = searched<TfrmJCS071>(u"TfrmJCS071"_s, u"5002"_s);
    // Any row will do, since the rows listed all belong to the closed day and outlet.
    screen->rgrGrid->setCell(0, u"MEMBER_ADD_NO"_s, u"490616"_s);
    screen->GridAfterPost(screen->rgrGrid, 0);
    screen->setModified(true);
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.errors().value(0), u"자료를 저장하지 못했습니다.\r\r에러내용:\r당일, 마감정산이 완료된 업장입니다.\r수정 작업이 불가능합니다."_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM IA010MS WHERE MEMBER_ADD_NO = '490616'"_s), QStringList{u"0"_s});
}

#include "analysis/JDS020.h"
#include "framework/StatusPanels.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "tests/analysis/LedgerFixture.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

TEST(JDS020Number, ChangeNumberIsTenCharactersOfAnyKind) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {{"4100000002", true}, {"410000002", false}, {"41000000021", false}, {"          ", true},
                 {"41000 0002", true}, {"", false}};
    for (const auto& c : cases) EXPECT_EQ(TfrmJDS020::IsChangeNumber(QLatin1String(c.text)), c.valid) << c.text;
}

// Event 4100000001 has lines in two outlets and three bills of the period, one of them outside
// it; event 4100000002 is where they go.
class JDS020 : public LedgerTest {
protected:
    void SetUpWorld() override {
        insert(u"BA040MS"_s, {{u"MEMBER_NO"_s, u"4100000001"_s}, {u"MEMBER_NAME"_s, u"송년회"_s}});
        insert(u"BA040MS"_s, {{u"MEMBER_NO"_s, u"4100000002"_s}, {u"MEMBER_NAME"_s, u"신년회"_s}});
        insert(u"ZA010MS"_s, {{u"EMP_NO"_s, u"S1"_s}, {u"EMP_NAME"_s, u"홍판매"_s}});
        const NamedValues event{{u"ACCEPT_MEMBER_NO"_s, u"4100000001"_s}};
        line("20261201", "3036", "01", "0001", 1, 50000, event);
        line("20261201", "3036", "01", "0001", 2, 20000, event);
        line("20261202", "5001", "02", "0004", 1, 30000, event);
        line("20261120", "3036", "01", "0009", 1, 10000, event);  // before the period
        line("20261201", "3036", "01", "0002", 1, 10000, {{u"ACCEPT_MEMBER_NO"_s, u"0012345678"_s}});
        screen = open<TfrmJDS020>(u"TfrmJDS020"_s);
        screen->med_from_sale_date->setText(u"20261201"_s);
    }
    void TearDown() override {
        screen.reset();
        LedgerTest::TearDown();
    }
    QStringList moved() {
        return rows(u"SELECT BILL_NO, BILL_SEQ, ACCEPT_MEMBER_NO, MODIFY_YN, U_EMP_NO FROM IA010MS"
                    " WHERE ACCEPT_MEMBER_NO LIKE '41%' ORDER BY 1, 2"_s);
    }
    std::unique_ptr<TfrmJDS020> screen;
};
KAVO_DB_TEST_SUITE(JDS020);

TEST_P(JDS020, MovesEveryListedLineToTheNewNumber) {
    EXPECT_EQ(screen->med_to_sale_date->text(), u"2026-12-05"_s);
    screen->bbtSearch->click();  // no event number: nothing
    EXPECT_TRUE(screen->rgrGrid->isEmpty());
    screen->bbtCancel->click();

    screen->edt_Event_No->setText(u"4100000001"_s);
    EXPECT_EQ(screen->lbl_Event_No->text(), u"송년회"_s);
    screen->bbtSearch->click();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 3);
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"MEMBER_NAME"_s), u"송년회"_s);
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"EMP_NAME"_s), u"홍판매"_s);
    // The hour and the minutes of the stamp (09:30:00).
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"SALE_TIME"_s), u"오전 09:30"_s);
    EXPECT_EQ(screen->rgrGrid->cellText(2, u"UPJANG_NAME"_s), u"리프트"_s);

    screen->edt_Change_MemNo->setText(u"410000002"_s);
    screen->bbtSave->click();
    EXPECT_EQ(messages.infos(), QStringList{u"변경번호 입력이 올바르지 않습니다. 확인하세요."_s});

    // Ten blanks pass the screen; the save refuses to move the lines to no number at all.
    messages.clear();
    screen->edt_Change_MemNo->setText(u"          "_s);
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.errors().value(0), u"자료를 저장하지 못했습니다.\r\r에러내용:\r[변경번호] 는 필수 입력 항목입니다."_s);

    // A number nobody registered is refused by the save, which writes nothing.
    messages.clear();
    screen->edt_Change_MemNo->setText(u"4199999999"_s);
    EXPECT_TRUE(screen->wlb_Change_MemNo->text().isEmpty());
    messages.answer({true});
    screen->bbtSave->click();
    const QString reason = u"변경번호 [4199999999] 은(는) 등록되지 않은 번호입니다."_s;
    EXPECT_EQ(messages.errors(), (QStringList{u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + reason, reason}));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM IA010MS WHERE ACCEPT_MEMBER_NO = '4100000001'"_s), QStringList{u"4"_s});

    screen->edt_Change_MemNo->setText(u"4100000002"_s);
    EXPECT_EQ(screen->wlb_Change_MemNo->text(), u"신년회"_s);
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(moved(), (QStringList{u"0001|1|4100000002|Y|S1"_s, u"0001|2|4100000002|Y|S1"_s,
                                    u"0004|1|4100000002|Y|S1"_s, u"0009|1|4100000001||S1"_s}));
    EXPECT_EQ(screen->stbMessage->text(1), u"자료를 저장했습니다."_s);

    screen->bbtCancel->click();  // nothing left unsaved: no question
    screen->bbtSearch->click();
    EXPECT_TRUE(screen->rgrGrid->isEmpty());
}

// A search with lines marks them all, so cancel asks before dropping them.
TEST_P(JDS020, CancelAfterASearchAsks) {
    screen->edt_Event_No->setText(u"4100000001"_s);
    screen->bbtSearch->click();
    messages.answer({false});
    screen->bbtCancel->click();
    EXPECT_EQ(messages.questions(), QStringList{u"변경된 자료가 있습니다. 정말 취소하시겠습니까?"_s});
    EXPECT_EQ(screen->rgrGrid->rowCount(), 3);
}

// A day whose close is done cannot be changed: the save is refused and writes nothing.
TEST_P(JDS020, ClosedDayIsRefused) {
    exec(u"INSERT INTO KE020MS (SALE_DATE, UPJANG_CODE, CLOSE_YN) VALUES ('20261202', '5001', 'Y')"_s);
    screen->edt_Event_No->setText(u"4100000001"_s);
    screen->bbtSearch->click();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 3);
    screen->edt_Change_MemNo->setText(u"4100000002"_s);
    messages.answer({true});
    screen->bbtSave->click();
    const QString reason = u"당일, 마감정산이 완료된 업장입니다.\r수정 작업이 불가능합니다."_s;
    EXPECT_EQ(messages.errors().value(0), u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + reason);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM IA010MS WHERE ACCEPT_MEMBER_NO = '4100000001'"_s), QStringList{u"4"_s});
}

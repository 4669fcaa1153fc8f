/*
 * Drives the member alert screen and the POS comment window through their own widgets, and checks
 * the message boxes, the grid and the rows left in the database. The fixture stores its rows
 * before it creates the form; a test then searches, fills the panel, queues the answers to the
 * coming questions and clicks. Messages pile up in a log until it is cleared, so it is emptied
 * before a step whose messages are compared. The comment tests derive from the alert fixture and
 * share its rows, but open a window of their own.
 */
#include "discounts/JEH040.h"
#include "discounts/JEI030.h"
#include "discounts/JES090.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/MaskEdit.h"
#include "tests/discounts/DiscountFixture.h"
#include "tests/support/DatabaseDiff.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <memory>

namespace {

// Heads the error box of a failed save; the procedure's reason follows directly. The box text is
// compared exactly, so the carriage returns count.
const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

}  // namespace

// Two main members with alerts; the table also holds a free-use limit of an employee, which is
// no alert.
class JEI030 : public DiscountTest {
protected:
    void SetUpDb() override {
        DiscountTest::SetUpDb();
        // 00067891 has 00067890 as its main member, which makes it the registered number that may
        // not carry an alert.
        exec(u"INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO) VALUES ('00012345', '홍길동', '00012345'), "
             "('00067890', '김철수', '00067890'), ('00067891', '김영희', '00067890')"_s);
        // The second alert has no dates, to show that NULL reaches the panel as a blank field.
        exec(u"INSERT INTO JC030MS (MEMBER_NO, SEQ, REMARKS, DATE_FROM, DATE_TO, SALE_YN) VALUES "
             "('00012345', 1, '연체 회원', '20260101', '20261231', 'N'), ('00067890', 1, '분실 카드', NULL, NULL, 'Y')"_s);
        // This row has an outlet and no SEQ. That is what sets it apart from an alert, here and in
        // alerts().
        exec(u"INSERT INTO JC030MS (MEMBER_NO, UPJANG_CODE, DC_RATE, YEARLY_USE_QTY) VALUES ('A000100100', '3001', 50, 12)"_s);
        // The first two numbers share their first eight characters and differ in the last two,
        // which match the MEMBER_SEQ values 01 and 02 of the comments below. The eight-character
        // number goes with a comment whose MEMBER_SEQ is NULL.
        exec(u"INSERT INTO BA020MS (MEMBER_NO, MEMBER_NAME) VALUES ('0001234501', '홍길동'), ('0001234502', '홍가족'), "
             "('00067890', '김철수')"_s);
        exec(u"INSERT INTO AA030MS (MEMBER_NO, MEMBER_SEQ, MEM_COMMENT) VALUES ('00012345', '01', '창가 좌석'), "
             "('00012345', '02', '알레르기'), ('00067890', NULL, 'VIP')"_s);
        screen.reset(createForm<TfrmJEI030>());
        // Without a delay the panel has taken on the selected row by the time search() returns;
        // the tests read it right away.
        screen->rgrGrid->setRowChangeDelay(0);
    }
    void TearDown() override {
        // The form goes before the fixture beneath it is taken down.
        screen.reset();
        DiscountTest::TearDown();
    }
    // An entry still open is cancelled first, so a test can search from any state. Without an
    // argument the alerts of all members are listed.
    void search(const QString& member = {}) {
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->edt_search_member_no->setText(member);
        screen->bbtSearch->click();
        settle();
    }
    QStringList listed() const {
        QStringList out;
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r)
            out.append(screen->rgrGrid->cellText(r, u"MEMBER_NO"_s) + u' ' + screen->rgrGrid->cellText(r, u"SEQ"_s));
        return out;
    }
    // Reads the table itself, past the screen. A NULL date leaves an empty place between the bars,
    // as in "00067890|1|분실 카드|||Y".
    QStringList alerts() {
        return rows(u"SELECT MEMBER_NO, SEQ, REMARKS, DATE_FROM, DATE_TO, SALE_YN FROM JC030MS WHERE SEQ IS NOT NULL "
                    "ORDER BY 1, 2"_s);
    }

    std::unique_ptr<TfrmJEI030> screen;
};

// Only alerts are listed; the free-use limits that share the table are not.
TEST_P(JEI030, ListShowsTheAlertsOfTheSearchedMember) {
    search();
    EXPECT_EQ(listed(), (QStringList{u"00012345 1"_s, u"00067890 1"_s}));
    EXPECT_TRUE(screen->edt_search_member_no->text().isEmpty());
    // No row was selected by hand: the search itself puts the first row into the panel.
    EXPECT_EQ(screen->lbl_member_name->text(), u"홍길동"_s);
    EXPECT_EQ(screen->med_date_to->text(), u"2026-12-31"_s);
    EXPECT_EQ(screen->cmb_sale_yn->currentText(), u"N : 판매불가"_s);
    EXPECT_EQ(screen->rgrGrid->footerText(0, 0), u"2"_s);
    search(u"00067890"_s);
    EXPECT_EQ(listed(), QStringList{u"00067890 1"_s});
    EXPECT_TRUE(screen->med_date_from->isBlank());
}

// A save writes or replaces the alert of its member and sequence; afterwards every member's
// alerts are listed.
TEST_P(JEI030, AlertsAreSavedByMemberAndSequence) {
    search(u"00012345"_s);
    screen->bbtAdd->click();
    // Adding empties the search field, which is why the list after the save has three rows
    // although the search was for one member.
    EXPECT_TRUE(screen->edt_search_member_no->text().isEmpty());
    EXPECT_EQ(screen->cmb_sale_yn->currentText(), u"Y : 판매가능"_s);
    screen->edt_member_no->setText(u"00012345"_s);
    // The screen itself stops a save without a sequence number, before the question, so no answer
    // is queued here.
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: [순    번] 은 필수 입력 항목입니다."_s});

    screen->edt_seq->setText(u"2"_s);
    screen->edt_remarks->setText(u"주의 회원"_s);
    screen->med_date_from->setText(u"2026-03-01"_s);
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_EQ(listed(), (QStringList{u"00012345 1"_s, u"00012345 2"_s, u"00067890 1"_s}));

    search(u"00012345"_s);  // the first alert, replaced
    // Member and sequence stay as loaded, so the save hits the stored row. The dates are not
    // touched and must come back unchanged in alerts().
    screen->edt_remarks->setText(u"연체 해소"_s);
    screen->cmb_sale_yn->setCurrentIndex(0);
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(alerts(), (QStringList{u"00012345|1|연체 해소|20260101|20261231|Y"_s, u"00012345|2|주의 회원|20260301||Y"_s,
                                     u"00067890|1|분실 카드|||Y"_s}));

    // A number that is no main member is refused by the procedure.
    search();
    screen->bbtAdd->click();
    screen->edt_member_no->setText(u"00067891"_s);
    screen->edt_seq->setText(u"1"_s);
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.errors().value(0), kSaveFailed + u"회원번호 [00067891] 은(는) 등록된 대표회원이 아닙니다."_s);

    search(u"00067890"_s);
    messages.clear();
    messages.answer({true});
    // The search left one alert in the list, and the panel holds it, so the delete takes 00067890
    // with sequence 1. Two of the three alerts remain, and the free-use limit in the same table
    // must survive as well.
    screen->bbtDelete->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 삭제 하겠습니까?"_s, u"info: 자료를 정상적으로 삭제했습니다."_s}));
    EXPECT_EQ(alerts().size(), 2);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JC030MS WHERE UPJANG_CODE IS NOT NULL"_s), QStringList{u"1"_s});
}

// A date that is no date is refused by the procedure after the question, and a delete without
// its sequence number after the delete question: the failure box, then the error travelling on
// to the application's box; nothing is written.
TEST_P(JEI030, WrongValuesAreRefusedAfterTheQuestion) {
    search();
    screen->bbtAdd->click();
    screen->edt_member_no->setText(u"00012345"_s);
    screen->edt_seq->setText(u"3"_s);
    // The value fills the mask but names no day of the calendar. The screen passes it on as
    // 20260230, and the refusal comes from the procedure.
    screen->med_date_from->setText(u"2026-02-30"_s);
    // Taken once, before both attempts, so the empty report at the end covers the refused save and
    // the refused delete together.
    DatabaseSnapshot before(db());
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s,
                                           u"error: "_s + kSaveFailed + u"[관리기간(F)] 는 올바른 날짜가 아닙니다: 20260230"_s,
                                           u"error: [관리기간(F)] 는 올바른 날짜가 아닙니다: 20260230"_s}));

    // The wrong date is still in the panel, yet the delete complains about the missing sequence
    // number.
    screen->edt_seq->clear();
    messages.clear();
    messages.answer({true});
    screen->bbtDelete->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 삭제 하겠습니까?"_s,
                                           u"error: 자료를 정상적으로 삭제하지 못했습니다.[순    번] 는 필수 입력 항목입니다."_s,
                                           u"error: [순    번] 는 필수 입력 항목입니다."_s}));
    EXPECT_EQ(before.changes().report(), QString());
}

// Enter checks the panel's fields as the user leaves them.
TEST_P(JEI030, EnterRefusesEmptyAndWrongValues) {
    search();
    screen->bbtAdd->click();
    // A new entry has no sequence number yet, so Enter on the untouched field is already refused.
    // The log is not cleared between the three keys; the messages are compared in the order of the
    // keys.
    QTest::keyClick(screen->edt_seq, Qt::Key_Return);
    screen->med_date_from->setText(u"2026-02-30"_s);
    QTest::keyClick(screen->med_date_from, Qt::Key_Return);
    screen->cmb_sale_yn->setCurrentIndex(-1);
    QTest::keyClick(screen->cmb_sale_yn, Qt::Key_Return);
    EXPECT_EQ(messages.infos(), (QStringList{u"필수 입력 항목입니다."_s, u"[2026-02-30] 은유효하지 않은 날짜타입입니다."_s,
                                             u"필수 선택 항목입니다."_s}));
}

// POS comments: one per member, found by the first eight characters of the number.
class JES090 : public JEI030 {};

TEST_P(JES090, CommentsAreListedEditedAndAdded) {
    std::unique_ptr<TfrmJES090> comments(createForm<TfrmJES090>());
    // This number shares its first eight characters with two members but is not registered. The
    // name stays empty because it is looked up by the whole number, unlike the comments.
    comments->edt_member_no->setText(u"0001234599"_s);
    EXPECT_TRUE(comments->lbl_member_name->text().isEmpty());
    comments->edt_member_no->setText(u"0001234501"_s);
    EXPECT_EQ(comments->lbl_member_name->text(), u"홍길동"_s);
    // Searching with 0001234501 also lists 0001234502, since both begin with 00012345.
    comments->bbtSearch->click();
    EXPECT_EQ(listedCodes(comments.get()), (QStringList{u"0001234501"_s, u"0001234502"_s}));
    EXPECT_EQ(comments->rgrGrid->cellText(1, u"MEMBER_NAME"_s), u"홍가족"_s);

    DataGrid* grid = comments->rgrGrid;
    // Column 2 holds the comment. The value goes through the model with the edit role, as an edit
    // in the cell would.
    const auto typeComment = [grid](int row, const QString& text) {
        grid->setCurrentCell(row, 2);
        grid->model()->setData(grid->model()->indexOf(row, 2), text, Qt::EditRole);
    };
    typeComment(0, u"창가 좌석 선호"_s);
    exec(u"INSERT INTO BA020MS (MEMBER_NO, MEMBER_NAME) VALUES ('00067892', '김철호')"_s);  // a member without a comment
    // Stands in for the user in the member window that the add button opens: search by name, take
    // the first hit, double-click it. The cast is unchecked, so no other dialog may open while
    // this hook is set.
    Modal::setExecHook([](QDialog* dialog) {
        auto* window = static_cast<TfrmJEH040*>(dialog);
        window->edt_member_name->setText(u"김철호"_s);
        window->bbtSearch->click();
        window->rgrGrid->setCurrentRow(0);
        window->rgrGridDblClick();
        return 0;
    });
    comments->bbtAdd->click();
    // The chosen member is appended below the two rows found before, hence row 2.
    EXPECT_EQ(grid->cellText(2, 0), u"00067892"_s);
    typeComment(2, u"VIP 룸 안내"_s);
    messages.answer({true});
    comments->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"ask: 저장 하시겠습니까?"_s});
    // On saving, the number is split: 0001234501 is stored as 00012345 with sequence 01, while the
    // eight-character 00067892 gets a NULL sequence, shown here as "-".
    EXPECT_EQ(rows(u"SELECT MEMBER_NO, COALESCE(MEMBER_SEQ, '-'), MEM_COMMENT FROM AA030MS ORDER BY 1, 2"_s),
              (QStringList{u"00012345|01|창가 좌석 선호"_s, u"00012345|02|알레르기"_s, u"00067890|-|VIP"_s,
                           u"00067892|-|VIP 룸 안내"_s}));
    // The new comment is stored but not listed, because 00067892 does not begin with the searched
    // 00012345.
    EXPECT_EQ(grid->rowCount(), 2) << "searched again";

    typeComment(1, u"견과류 알레르기"_s);
    messages.clear();
    // The first "no" declines the save, the second declines to throw the change away. Both are
    // needed to keep the typed text in the grid.
    messages.answer({false, false});
    comments->bbtSave->click();
    EXPECT_EQ(messages.questions(), (QStringList{u"저장 하시겠습니까?"_s, u"변경된 자료가 있습니다. 정말 취소하시겠습니까?"_s}));
    EXPECT_EQ(grid->cellText(1, 2), u"견과류 알레르기"_s) << "a declined save keeps the change";
}

KAVO_DB_TEST_SUITE(JEI030);
// The comment tests form a suite of their own; deriving from the alert fixture does not bring them
// into its suite.
KAVO_DB_TEST_SUITE(JES090);

/*
 * Tests the screen TfrmJAI050, which assigns menus to numbered buttons of a menu group, through
 * the shared record fixture. Tests search or start a new record, type into the look-up fields and
 * compare the panel, the messages and the rows of JB030DT. One test calls the stored procedure
 * directly, so that its own checks are covered without those of the screen.
 */
#include "framework/data/DbError.h"
#include "framework/data/StoredProc.h"
#include "masters/JAI050.h"
#include "tests/masters/PosRecordFixture.h"

using namespace Qt::StringLiterals;

class JAI050 : public PosRecordTest<TfrmJAI050> {};

// One line per button, even for a menu with several price rows; a button whose menu is
// withdrawn is left out, and so are hotel and golf outlets.
TEST_P(JAI050, ListShowsTheButtonsOfMenusInUse) {
    search();
    const QStringList fields{u"UPJANG_CODE"_s, u"MENU_GROUP_NO"_s, u"MENU_NO"_s, u"MENU_CODE"_s, u"MENU_NAME"_s,
                             u"DISPLAY_SEQ"_s};
    // Button 002 is stored too, as the delete test shows, but its menu is withdrawn.
    EXPECT_EQ(listed(fields), (QStringList{u"3001 001 001 30000001 김치찌개 001"_s, u"3001 001 003 30000003 비빔밥 003"_s,
                                           u"5001 001 001 50000001 주간권 001"_s}));
    screen->edt_search_menu_group_no->setText(u"12"_s);
    search(u"3001"_s);
    EXPECT_TRUE(listed(fields).isEmpty());
}

// An empty group proposes button 001, and the menu chosen proposes the button number as order.
TEST_P(JAI050, NewButtonFollowsTheLookUpsAndItsProposals) {
    startNew();
    type(screen->edt_upjang_code, u"3001"_s);
    EXPECT_EQ(QApplication::focusWidget(), screen->edt_menu_group_no);
    // Entering the group finds its name and proposes the button number, so the outlet has to be
    // entered first.
    type(screen->edt_menu_group_no, u"12"_s);
    EXPECT_EQ(screen->lbl_menu_group_name->text(), u"음료"_s);
    EXPECT_EQ(screen->edt_menu_no->text(), u"001"_s);
    QTest::keyClick(screen->edt_menu_no, Qt::Key_Return);
    type(screen->edt_menu_code, u"30000003"_s);
    EXPECT_EQ(screen->lbl_menu_name->text(), u"비빔밥"_s);
    EXPECT_EQ(screen->edt_display_seq->text(), u"001"_s);
    EXPECT_EQ(QApplication::focusWidget(), screen->edt_display_seq);
    QTest::keyClick(screen->edt_display_seq, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), screen->bbtSave);
    save();
    EXPECT_EQ(messages.infos(), QStringList{u"자료를 정상적으로 저장했습니다."_s});
    // The panel shows 001, but number and order are stored as plain numbers.
    EXPECT_EQ(rows(u"SELECT MENU_NO, MENU_CODE, DISPLAY_SEQ, U_EMP_NO FROM JB030DT "
                   "WHERE UPJANG_CODE = '3001' AND MENU_GROUP_NO = 12"_s),
              QStringList{u"1 30000003 1 E001"_s});
}

TEST_P(JAI050, TheProcedureRefusesAMenuOfAnotherOutletOrAMissingGroup) {
    StoredProc proc;
    proc.setProcName(u"PR_JAI050_01"_s);
    const struct {
        const char* group;
        const char* menu;
        QString message;
    } cases[] = {
        {"1", "50000001", u"영업장 3001 에 메뉴 50000001 이(가) 없습니다."_s},
        {"7", "30000001", u"메뉴분류 007 이(가) 등록되어 있지 않습니다."_s},
    };
    for (const auto& c : cases) {
        proc.setParam(u"PUPJANG_CODE"_s, u"3001"_s);
        proc.setParam(u"PMENU_GROUP_NO"_s, QString::fromUtf8(c.group));
        // No button has number 9, so the count at the end proves that neither refused call wrote a
        // row.
        proc.setParam(u"PMENU_NO"_s, 9);
        proc.setParam(u"PMENU_CODE"_s, QString::fromUtf8(c.menu));
        proc.setParam(u"PDISPLAY_SEQ"_s, 9);
        proc.setParam(u"PGUBUN"_s, u"U"_s);
        try {
            proc.execProc();
            // Reached when the procedure accepts the values, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.menu;
        } catch (const DbError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JB030DT WHERE MENU_NO = 9"_s), QStringList{u"0"_s});
}

TEST_P(JAI050, DeleteTakesTheButtonOfThePanelAndNeedsItsNumber) {
    search(u"3001"_s);
    // Without a number the deletion stops before its question, so no answer is queued.
    screen->edt_menu_no->clear();
    screen->bbtDelete->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: [메뉴번호] 는 숫자로 입력하십시오."_s});

    // Searching again refills the number cleared above.
    search(u"3001"_s);
    messages.clear();
    messages.answer({true});
    screen->bbtDelete->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 삭제 하겠습니까?"_s, u"info: 자료를 정상적으로 삭제했습니다."_s}));
    // The first button was the one shown. Button 2 stays, though the list leaves it out.
    EXPECT_EQ(rows(u"SELECT MENU_NO FROM JB030DT WHERE UPJANG_CODE = '3001' ORDER BY MENU_NO"_s),
              (QStringList{u"2"_s, u"3"_s}));
}

KAVO_DB_TEST_SUITE(JAI050);

#include "framework/Numbering.h"
#include "masters/JAI040.h"
#include "tests/masters/PosRecordFixture.h"

using namespace Qt::StringLiterals;

class JAI040 : public PosRecordTest<TfrmJAI040> {};

// The groups of every outlet in use, whatever the user's team codes (type 10 is the user's only
// in another project).
TEST_P(JAI040, ListShowsTheGroupsOfEveryOutletInUseWithThreeDigits) {
    search();
    EXPECT_EQ(listed({u"UPJANG_CODE"_s, u"MENU_GROUP_NO"_s, u"MENU_GROUP_NAME"_s, u"DISPLAY_SEQ"_s, u"U_EMP_NAME"_s}),
              (QStringList{u"1001 001 조식 001 "_s, u"3001 001 식사 001 김관리"_s, u"3001 012 음료 002 "_s,
                           u"3002 001 주류 001 "_s, u"5001 001 리프트 001 "_s}));
    EXPECT_EQ(screen->rgrGrid->footerText(0, 0), u"5"_s);
    EXPECT_EQ(screen->edt_menu_group_no->text(), u"001"_s);
    EXPECT_EQ(screen->lbl_upjang_name->text(), u"호텔 프런트"_s);
}

// Choosing the outlet proposes the next group number; Enter in the name copies it to the order.
TEST_P(JAI040, NewGroupTakesTheProposedNumberAndSavesTheOrderAsANumber) {
    startNew();
    type(screen->edt_upjang_code, u"3001"_s);
    EXPECT_EQ(screen->lbl_upjang_name->text(), u"노르벤 레스토랑"_s);
    EXPECT_EQ(screen->edt_menu_group_no->text(), u"013"_s);
    EXPECT_EQ(QApplication::focusWidget(), screen->edt_menu_group_no);
    screen->edt_menu_group_name->setText(u"주류"_s);
    QTest::keyClick(screen->edt_menu_group_name, Qt::Key_Return);
    EXPECT_EQ(screen->edt_display_seq->text(), u"013"_s);
    screen->edt_display_seq->setText(u"007"_s);
    save();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_EQ(rows(u"SELECT MENU_GROUP_NO, MENU_GROUP_NAME, DISPLAY_SEQ, U_EMP_NO, U_IP FROM JB030MS "
                   "WHERE UPJANG_CODE = '3001' ORDER BY MENU_GROUP_NO"_s),
              (QStringList{u"1 식사 1 E001 "_s, u"12 음료 2  "_s, u"13 주류 7 E001 10.1.2.3"_s}));
}

// Another workstation saved the proposed number first: the new group is refused, not written
// over the other one.
TEST_P(JAI040, AProposedNumberTakenMeanwhileIsRefused) {
    startNew();
    type(screen->edt_upjang_code, u"3001"_s);
    exec(u"INSERT INTO JB030MS (UPJANG_CODE, MENU_GROUP_NO, MENU_GROUP_NAME, DISPLAY_SEQ) VALUES ('3001', 13, '디저트', 3)"_s);
    screen->edt_menu_group_name->setText(u"주류"_s);
    screen->edt_display_seq->setText(u"13"_s);
    save();
    EXPECT_EQ(messages.errors().value(0),
              u"자료를 저장하지 못했습니다.\r\r에러내용:\r메뉴분류번호 013 은(는) 이미 등록되어 있습니다. 다른 번호를 입력하십시오."_s);
    EXPECT_EQ(rows(u"SELECT MENU_GROUP_NAME FROM JB030MS WHERE UPJANG_CODE = '3001' AND MENU_GROUP_NO = 13"_s),
              QStringList{u"디저트"_s});
}

// The key fields stay open: a shown group saved under another outlet creates that outlet's group.
TEST_P(JAI040, AChangedKeySavesAnotherRecordAndKeepsTheOld) {
    search(u"3002"_s);
    screen->edt_upjang_code->setText(u"5001"_s);
    screen->edt_menu_group_no->setText(u"002"_s);
    save();
    EXPECT_EQ(rows(u"SELECT UPJANG_CODE, MENU_GROUP_NO, MENU_GROUP_NAME FROM JB030MS WHERE MENU_GROUP_NAME = '주류' "
                   "ORDER BY UPJANG_CODE"_s),
              (QStringList{u"3002 1 주류"_s, u"5001 2 주류"_s}));
}

TEST_P(JAI040, AGroupWithButtonsIsKeptAndAnEmptyOneDeleted) {
    search(u"3001"_s);
    messages.answer({true});
    screen->bbtDelete->click();
    EXPECT_EQ(messages.errors().value(0),
              u"자료를 정상적으로 삭제하지 못했습니다.이 메뉴분류에 등록된 메뉴가 3 건 있어 삭제할 수 없습니다. 메뉴를 먼저 삭제하십시오."_s);

    search(u"3001"_s);
    screen->rgrGrid->setCurrentRow(1);
    settle();
    messages.clear();
    messages.answer({true});
    screen->bbtDelete->click();
    EXPECT_EQ(messages.infos(), QStringList{u"자료를 정상적으로 삭제했습니다."_s});
    EXPECT_EQ(rows(u"SELECT MENU_GROUP_NO FROM JB030MS WHERE UPJANG_CODE = '3001'"_s), QStringList{u"1"_s});
}

// After 신규 a row picked in the list fills the panel again: 삭제 then takes the group picked,
// and a save writes that group under its own key.
TEST_P(JAI040, ARowPickedAfterNewIsTheGroupOfThePanel) {
    startNew();
    type(screen->edt_upjang_code, u"3001"_s);
    ASSERT_EQ(screen->edt_menu_group_no->text(), u"013"_s);
    screen->rgrGrid->setCurrentRow(2);  // 3001 012 음료
    settle();
    EXPECT_EQ(screen->edt_upjang_code->text() + u' ' + screen->edt_menu_group_no->text() + u' ' +
                  screen->edt_menu_group_name->text() + u' ' + screen->edt_display_seq->text(),
              u"3001 012 음료 002"_s);
    EXPECT_EQ(screen->lbl_upjang_name->text(), u"노르벤 레스토랑"_s);

    screen->edt_menu_group_name->setText(u"음료수"_s);
    save();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_EQ(rows(u"SELECT MENU_GROUP_NO, MENU_GROUP_NAME FROM JB030MS WHERE UPJANG_CODE = '3001' ORDER BY MENU_GROUP_NO"_s),
              (QStringList{u"1 식사"_s, u"12 음료수"_s}));

    search();
    messages.clear();
    screen->bbtAdd->click();
    screen->rgrGrid->setCurrentRow(2);
    settle();
    messages.answer({true});
    screen->bbtDelete->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 삭제 하겠습니까?"_s, u"info: 자료를 정상적으로 삭제했습니다."_s}));
    EXPECT_EQ(rows(u"SELECT MENU_GROUP_NO FROM JB030MS WHERE UPJANG_CODE = '3001'"_s), QStringList{u"1"_s});
}

TEST_P(JAI040, AnOrderThatIsNoNumberStopsBeforeTheQuestion) {
    search(u"3002"_s);
    screen->edt_display_seq->setText(u"1a"_s);
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: [표시순서] 는 숫자로 입력하십시오. (1a)"_s});
    screen->edt_display_seq->clear();
    messages.clear();
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: [표시순서] 는 필수 입력 항목입니다."_s});
}

KAVO_DB_TEST_SUITE(JAI040);

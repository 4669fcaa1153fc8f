/*
 * Tests the general menu screen against a real database: searching, changing and deleting stored
 * menus, and entering a batch of new ones. The fixture fills the tables, signs in E001 and then
 * creates the form; its helpers work the widgets, and stored() reads JB010MS back. New menus pass
 * from the panel into rgr_Grid and reach the table only on save, where the final codes are given.
 * Answers to questions have to be queued before the click or key that raises them, and the message
 * log is cleared before the step under test.
 */
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Modal.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include "masters/JBI010.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSession.h"
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Runs the event loop briefly, so that work the grids put off after a change of row is done before
// the panel is read.
void settle() { QTest::qWait(5); }

// Types the text one character at a time, as the keyboard does (Hangul too).
void typeText(QWidget* field, const QString& text) {
    field->setFocus();
    for (QChar c : text) {
        // The character travels in the event's text, with no key code, which is how a Hangul
        // syllable without a key of its own can be typed. These events pass through the field's
        // input handling, which setText would skip.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &release);
    }
}

// A general menu row as the demo stores one; the price and name as given.
QString menuRow(const char* outlet, const char* code, const char* name, int price) {
    // %3 stands twice, so the name is the short name too. The three strings go in together and the
    // second call fills the %4 that is left. The row is marked as changed by B002, which lets a
    // test tell it from rows the screen has written as E001.
    return u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
           "DATE_FROM, DATE_TO, MENU_NAME, MENU_SHORT_NAME, MENU_GUBUN_CODE, TAX_YN, TAX_CALCU_CODE, UNIT_AMT, "
           "DISP_TIME_FROM, DISP_TIME_TO, DC_YN, DC_CALCU_CODE, OPEN_CODE_YN, KITCHEN_PRT_YN, DAESO_CODE, TICKET_TYPE, "
           "USE_YN, U_EMP_NO) VALUES ('%1', '%2', '1', '1', '1', '1', '1', '20000101', '99991231', '%3', '%3', '01', "
           "'Y', '1', %4, '0000', '2400', 'Y', '11', 'N', 'Y', '2', '01', 'Y', 'B002')"_s
        .arg(QLatin1String(outlet), QLatin1String(code), QString::fromUtf8(name))
        .arg(price);
}

}  // namespace

class JBI010 : public DbTest {
protected:
    // The order matters: rows first, then the sign-in, and the form last, because the form takes
    // the user's outlet types when it is created.
    void SetUpDb() override {
        exec(u"INSERT INTO ZA010MS (EMP_NO, EMP_NAME, USE_YN) VALUES ('E001', '김관리', 'Y'), ('B002', '이영업', 'Y')"_s);
        // E001 has the general types 40 and 60 and the hotel type 10 but not the ski type 50. B002
        // has the hotel type alone, so a screen opened for B002 has nothing to search.
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '40'), "
             "('E001', 'KAVO_J', '60'), ('E001', 'KAVO_J', '10'), ('B002', 'KAVO_J', '10')"_s);
        // Rows with a blank DETAIL name the code group itself. The names checked in the panel
        // later, such as 소인 for 2 and 리프트권 for 01, come from these rows.
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM7) VALUES ('J0003', ' ', '영업장구분', NULL, NULL), "
             "('J0003', '10', '호텔', '3', NULL), ('J0003', '40', '부대시설', '1', NULL), ('J0003', '50', '스키', '4', NULL), "
             "('J0003', '60', '판촉', '1', NULL), ('J0001', ' ', '메뉴구분', NULL, NULL), ('J0001', '01', '식사', NULL, 'Y'), "
             "('Z0020', '1', '일반과세', NULL, NULL), ('I0006', '11', '1원 반올림', '10', NULL), "
             "('J0006', ' ', '대소구분', NULL, NULL), ('J0006', '1', '대인', NULL, NULL), ('J0006', '2', '소인', NULL, NULL), "
             "('J0006', 'Z', '구분없음', NULL, NULL), ('I0004', ' ', '티켓양식', NULL, NULL), "
             "('I0004', '00', '미발행', NULL, NULL), ('I0004', '01', '리프트권', NULL, NULL)"_s);
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES "
             "('4001', '사우나', '40', 'Y'), ('4002', '락카룸', '40', 'Y'), ('4006', '중식당', '40', 'Y'), "
             "('6001', '프로모션 센터', '60', 'Y'), ('5001', '리프트', '50', 'Y'), ('1001', '호텔 프런트', '10', 'Y')"_s);
        // The highest serial under "40" is 41, in an outlet the new menus are not for; a code
        // of another length does not count.
        exec(menuRow("4001", "40000001", "사우나 대인", 12000));
        exec(menuRow("4002", "40000001", "락카 대인", 3000));
        exec(menuRow("4006", "40000041", "짜장면", 7000));
        exec(menuRow("4006", "409999999", "다른 형식", 1000));
        exec(menuRow("5001", "40000001", "리프트 대인", 70000));  // ski outlets are not the user's
        signInForTest(u"E001"_s, u"김관리"_s, u"10.1.2.3"_s, QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
        screen.reset(createForm<TfrmJBI010>());
        // Without a delay on row changes, the short wait in settle() is enough for the panel to
        // follow the grid.
        screen->rgrGrid->setRowChangeDelay(0);
        screen->rgr_Grid->setRowChangeDelay(0);
    }
    void TearDown() override {
        // The hook is taken off first: a test's hook may refer to local variables that are gone by
        // now. The screen is destroyed while the database is still there, so the base class comes
        // last.
        Modal::setExecHook({});
        screen.reset();
        Clock::setFixed({});
        DbTest::TearDown();
    }

    void search(const QString& outlet, const QString& code = {}) {
        // Leaves a shown result or an unfinished entry first, so that a test can search from
        // whatever state it is in.
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->edt_search_upjang_code->setText(outlet);
        screen->edt_search_menu_code->setText(code);
        screen->bbtSearch->click();
        settle();
    }
    void startNewMode() {
        search(u"4001"_s);
        screen->bbtAdd->click();
        // Drops what the search and the button may have reported, so that the log holds the test's
        // own messages.
        messages.clear();
    }
    // One new menu through the panel: the outlet checked with Enter (giving the code prefix),
    // the required values, and the end of the entry answered "no set menu".
    void enterMenu(const QString& outlet, const QString& name, double price) {
        screen->edt_upjang_code->setText(outlet);
        QTest::keyClick(screen->edt_upjang_code, Qt::Key_Return);
        fillRequired(name, price);
        // The answer is queued before the key, since the question about set menus comes up while
        // Enter is being handled. "No" ends the entry at this field and adds the row to rgr_Grid.
        messages.answer({false});
        QTest::keyClick(screen->cmb_use_yn, Qt::Key_Return);
    }
    // Leaves the outlet, the ticket type, the display times and the use switch as they are; tests
    // rely on their defaults. The adult/child box has no selection in a new entry, so it has to be
    // set here, and index 0 is stored as 1.
    void fillRequired(const QString& name, double price) {
        screen->edt_menu_name->setText(name);
        // Seven characters are at most 14 bytes in code page 949, even when all of them are
        // Hangul.
        screen->edt_menu_short_name->setText(name.left(7));
        screen->edt_menu_gubun_code->setText(u"01"_s);
        screen->lbl_menu_gubun_name->setText(u"식사"_s);
        screen->edt_tax_calcu_code->setText(u"1"_s);
        screen->edt_dc_calcu_code->setText(u"11"_s);
        screen->edt_unit_amt->setValue(price);
        screen->cmb_daeso_code->setCurrentIndex(0);
    }
    // outlet|code|name|price|class|tax|dc|display|adult/child|ticket|use|changer of the stored menus.
    QStringList stored(const QString& where = u"1 = 1"_s) {
        SqlQuery q;
        q.setSql(u"SELECT UPJANG_CODE, MENU_CODE, MENU_NAME, UNIT_AMT, MENU_GUBUN_CODE, TAX_YN, DC_CALCU_CODE, "
                 "DISP_TIME_FROM || '-' || DISP_TIME_TO, DAESO_CODE, TICKET_TYPE, USE_YN, U_EMP_NO FROM JB010MS WHERE "_s +
                 where + u" ORDER BY UPJANG_CODE, MENU_CODE"_s);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) {
            QStringList cells;
            for (int i = 0; i < q.fieldCount(); ++i) cells.append(q.field(i).asString());
            out.append(cells.join(u'|'));
        }
        return out;
    }
    QStringList listed() const {
        QStringList out;
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r)
            out.append(screen->rgrGrid->cellText(r, u"UPJANG_CODE"_s) + u' ' + screen->rgrGrid->cellText(r, u"MENU_CODE"_s));
        return out;
    }

    // Declared before the screen, so that it is constructed earlier and destroyed later than the
    // form that reports to it.
    ScriptedMessages messages;
    std::unique_ptr<TfrmJBI010> screen;
};

// In 할인금액처리 F1 opens the window of the help button beside it, the discount methods with
// what the price comes to after each; Enter looks the typed code up in the code window.
TEST_P(JBI010, DiscountMethodF1OpensTheWindowOfItsHelpButton) {
    QStringList windows;
    // Records the class of the window about to open and answers 0, the value of QDialog::Rejected,
    // so no code is chosen and the test does not wait for a user.
    Modal::setExecHook([&](QDialog* dialog) {
        windows.append(QString::fromLatin1(dialog->metaObject()->className()));
        return 0;
    });
    screen->show();
    // Focus only takes effect in an active window, and the keys below are meant for a field that
    // has it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    startNewMode();
    screen->edt_unit_amt->setValue(8000);
    screen->edt_dc_calcu_code->setFocus();
    QTest::keyClick(screen->edt_dc_calcu_code, Qt::Key_F1);
    screen->bbt_help_dc_calcu_code->click();
    screen->edt_dc_calcu_code->setFocus();
    QTest::keyClick(screen->edt_dc_calcu_code, Qt::Key_Return);
    EXPECT_EQ(windows, (QStringList{u"TfrmJZH020"_s, u"TfrmJZH020"_s, u"TfrmJZH002"_s}));
}

TEST_P(JBI010, SearchNeedsAConditionAndListsTheVisibleGeneralOutletsMenus) {
    search({});
    EXPECT_EQ(messages.log(), QStringList{u"info: 검색 조건을 입력하십시오."_s});
    EXPECT_TRUE(screen->bbtSearch->isEnabled()) << "still in search mode";

    // A code alone finds it in every general outlet the user may see.
    messages.clear();
    search({}, u"40000001"_s);
    // The same code stands in two outlets, so a menu is identified by outlet and code together.
    // Outlet 5001 has 40000001 as well but is left out because of its type.
    EXPECT_EQ(listed(), (QStringList{u"4001 40000001"_s, u"4002 40000001"_s}));

    search(u"4006"_s);
    EXPECT_EQ(listed(), (QStringList{u"4006 40000041"_s, u"4006 409999999"_s}));
    // The row shows in the panel; its outlet, a part of its key, cannot be changed.
    EXPECT_EQ(screen->lbl_menu_gubun->text(), u"40"_s);
    // The stored code 40000041 is shown in two parts: the prefix 40 in the label and the remaining
    // 000041 in this field.
    EXPECT_EQ(screen->edt_menu_code->text(), u"000041"_s);
    EXPECT_EQ(screen->edt_menu_name->text(), u"짜장면"_s);
    EXPECT_EQ(screen->edt_unit_amt->wholeValue(), 7000);
    EXPECT_EQ(screen->cmb_daeso_code->currentText(), u"2"_s);
    EXPECT_EQ(screen->lbl_daeso_name->text(), u"소인"_s);
    EXPECT_EQ(screen->cmb_ticket_type->currentText(), u"01 - 리프트권"_s);
    EXPECT_EQ(screen->cmb_kitchen_prt_yn->currentText(), u"Y : 출력"_s);
    EXPECT_FALSE(screen->edt_upjang_code->isEnabled());
    EXPECT_FALSE(screen->bbt_help_upjang_code->isEnabled());
    EXPECT_TRUE(messages.log().isEmpty());
    screen->bbtAdd->click();
    EXPECT_TRUE(screen->edt_upjang_code->isEnabled()) << "a new menu's outlet is entered";
}

// The display window is typed as it is written (hhmm, four characters); only the code fields
// take digits alone.
TEST_P(JBI010, DisplayTimesTakeWhatIsTyped) {
    startNewMode();
    for (QLineEdit* time : {screen->edt_disp_time_from, screen->edt_disp_time_to}) {
        time->clear();
        typeText(time, u"9:30"_s);
        EXPECT_EQ(time->text(), u"9:30"_s);
    }
    screen->edt_menu_gubun_code->clear();
    // The colon is dropped as it is typed and the digits around it are kept, so 0:1 becomes 01.
    typeText(screen->edt_menu_gubun_code, u"0:1"_s);
    EXPECT_EQ(screen->edt_menu_gubun_code->text(), u"01"_s);
}

// A menu shown whose code has lost its prefix (an outlet typed over without its look-up) is not
// saved: that would make a menu of a malformed code.
TEST_P(JBI010, MenuCodeWithoutItsPrefixIsNotSaved) {
    search(u"4006"_s);
    const QStringList before = stored();
    // With the label empty only 000041 is left of 40000041, which no longer matches the menu that
    // was looked up. The log below has no question in it: the check stops the save before the user
    // is asked.
    screen->lbl_menu_gubun->clear();
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: [메뉴코드] 가 조회한 메뉴와 다릅니다. 다시 조회하십시오."_s});
    EXPECT_EQ(stored(), before);
}

TEST_P(JBI010, UserWithoutGeneralOutletTypesCannotSearch) {
    // The fixture's screen was created for E001 and keeps its search button after the change of
    // user; the one created now goes by B002. The outlet types are therefore fixed when a form is
    // created, not read again later.
    userId = u"B002"_s;
    std::unique_ptr<TfrmJBI010> other(createForm<TfrmJBI010>());
    EXPECT_FALSE(other->bbtSearch->isEnabled());
    EXPECT_TRUE(screen->bbtSearch->isEnabled());
}

// New menus are numbered by the procedure under their outlet's prefix, after the highest code of
// that prefix in any outlet, in the order of the rows; the client's "highest + 1" is only shown.
TEST_P(JBI010, NewMenusGetTheNextCodesOfTheirPrefixesInRowOrder) {
    startNewMode();
    EXPECT_EQ(screen->edt_menu_code->text(), u"자동생성"_s);
    EXPECT_EQ(screen->edt_disp_time_from->text(), u"0000"_s);
    EXPECT_EQ(screen->edt_disp_time_to->text(), u"2400"_s);
    EXPECT_EQ(screen->cmb_daeso_code->currentIndex(), -1);

    // The outlets alternate between prefixes on purpose: 6001 stands between rows of prefix 40, so
    // the test shows that the two prefixes are counted apart.
    const struct {
        const char* outlet;
        const char* name;
        int price;
        const char* shownCode;
        const char* savedCode;
    } rows[] = {
        {"4001", "식혜", 3000, "40자동생성", "40000042"},
        {"6001", "기념품", 15000, "60자동생성", "60000001"},  // the first code of its prefix
        {"4002", "수건", 1000, "40자동생성", "40000043"},
        {"4001", "맥반석 계란", 2000, "40자동생성", "40000044"},
    };
    for (const auto& r : rows) enterMenu(QLatin1String(r.outlet), QString::fromUtf8(r.name), r.price);
    ASSERT_EQ(screen->rgr_Grid->rowCount(), 4);
    for (int i = 0; i < 4; ++i) {
        // Until the save the grid holds the prefix and the placeholder text, not a number, so a
        // row does not claim a code that someone else could take.
        EXPECT_EQ(screen->rgr_Grid->cellText(i, u"MENU_CODE"_s), QString::fromUtf8(rows[i].shownCode));
        EXPECT_EQ(screen->rgr_Grid->cellText(i, u"U_DATE"_s), u"2026-03-02"_s);
        EXPECT_EQ(screen->rgr_Grid->cellText(i, u"U_EMP_NAME"_s), u"김관리"_s);
    }
    // The grid shows the code with its meaning, while the table below holds the bare Y.
    EXPECT_EQ(screen->rgr_Grid->cellText(0, u"TAX_YN"_s), u"Y : 과세"_s);

    // Another workstation took the code the screen would have proposed first.
    exec(menuRow("4002", "40000042", "다른 자리", 500));
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    // With 40000042 taken, the rows of prefix 40 get 43, 44 and 45 in grid order, and 기념품 starts
    // its own prefix at 60000001. Sorting by outlet puts 45 before 44 here. The ticket type, which
    // fillRequired leaves alone, is 00 for the first entry and empty for the later ones.
    EXPECT_EQ(stored(u"MENU_NAME IN ('식혜', '기념품', '수건', '맥반석 계란', '다른 자리')"_s),
              (QStringList{u"4001|40000043|식혜|3000|01|Y|11|0000-2400|1|00|Y|E001"_s,
                           u"4001|40000045|맥반석 계란|2000|01|Y|11|0000-2400|1||Y|E001"_s,
                           u"4002|40000042|다른 자리|500|01|Y|11|0000-2400|2|01|Y|B002"_s,
                           u"4002|40000044|수건|1000|01|Y|11|0000-2400|1||Y|E001"_s,
                           u"6001|60000001|기념품|15000|01|Y|11|0000-2400|1||Y|E001"_s}));
    EXPECT_EQ(screen->entryMode(), TwoModeEntry::EntryMode::Query) << "cancelled and searched again";
}

// The code prefix comes only from a successful outlet look-up: an outlet typed without it makes a
// row that the save refuses, until the row is taken back and the outlet checked with Enter.
TEST_P(JBI010, RowWithoutAPrefixIsRefusedUntilItsOutletIsLookedUp) {
    startNewMode();
    enterMenu(u"4001"_s, u"식혜"_s, 3000);
    screen->edt_upjang_code->setText(u"4001"_s);
    QTest::keyClick(screen->edt_upjang_code, Qt::Key_Return);
    ASSERT_EQ(screen->lbl_menu_gubun->text(), u"40"_s);
    screen->edt_upjang_code->setFocus();
    screen->edt_upjang_code->end(false);
    // Changes 4001 to 4002 by keys: Backspace leaves 400 and the 2 completes it. Both outlets have
    // type 40, so the old prefix would even fit, yet it is dropped until the new outlet is looked
    // up. QLineEdit emits textEdited for keys but not for setText, so the two are not
    // interchangeable here.
    QTest::keyClick(screen->edt_upjang_code, Qt::Key_Backspace);
    typeText(screen->edt_upjang_code, u"2"_s);
    EXPECT_EQ(screen->edt_upjang_code->text(), u"4002"_s);
    EXPECT_TRUE(screen->lbl_upjang_name->text().isEmpty());
    EXPECT_TRUE(screen->lbl_menu_gubun->text().isEmpty()) << "typing drops the prefix of the outlet before";
    fillRequired(u"수건"_s, 1000);
    messages.answer({false});
    QTest::keyClick(screen->cmb_use_yn, Qt::Key_Return);
    EXPECT_EQ(screen->rgr_Grid->cellText(1, u"MENU_CODE"_s), u"자동생성"_s);

    messages.clear();
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: 2 번째 라인의 [메뉴코드] 가 잘못 생성되었습니다.\r수정(F7) 버튼을 누르시고 "
                                          "입력시 영업장 선택하는 곳에서 Enter값을 주십시오."_s});
    EXPECT_EQ(screen->rgr_Grid->currentRow(), 1);
    EXPECT_TRUE(stored(u"MENU_NAME = '수건'"_s).isEmpty());

    messages.clear();
    // The button works in two steps: the first click takes the current row back into the panel,
    // the second, further down, writes the panel to the same row. Enter in the outlet field
    // between them supplies the missing prefix.
    screen->bbtModify->click();
    EXPECT_EQ(screen->edt_menu_name->text(), u"수건"_s);
    EXPECT_EQ(screen->lbl_menu_gubun->text() + u'|' + screen->edt_menu_code->text(), u"|자동생성"_s);
    QTest::keyClick(screen->edt_upjang_code, Qt::Key_Return);
    EXPECT_EQ(screen->lbl_menu_gubun->text(), u"40"_s);
    screen->bbtModify->click();
    EXPECT_EQ(screen->rgr_Grid->cellText(1, u"MENU_CODE"_s), u"40자동생성"_s);
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(stored(u"MENU_NAME IN ('식혜', '수건')"_s),
              (QStringList{u"4001|40000042|식혜|3000|01|Y|11|0000-2400|1|00|Y|E001"_s,
                           u"4002|40000043|수건|1000|01|Y|11|0000-2400|1||Y|E001"_s}));
}

// Names are counted in bytes of code page 949: thirty bytes are fifteen Hangul syllables.
TEST_P(JBI010, MenuNameTakesThirtyBytes) {
    startNewMode();
    // The first text has 16 syllables, 32 bytes, and loses the last one. The second mixes widths:
    // 18 single-byte characters and 6 syllables make 30 bytes at "Large si", so the "ze" is
    // refused.
    const struct {
        QString typed;
        QString kept;
    } cases[] = {
        {u"가나다라마바사아자차카타파하거너"_s, u"가나다라마바사아자차카타파하거"_s},
        {u"Seafood 해산물 파스타 Large size"_s, u"Seafood 해산물 파스타 Large si"_s},
    };
    for (const auto& c : cases) {
        screen->edt_menu_name->clear();
        typeText(screen->edt_menu_name, c.typed);
        EXPECT_EQ(screen->edt_menu_name->text(), c.kept);
    }
}

TEST_P(JBI010, StoredMenuIsChangedOrDeletedUnderItsKey) {
    search(u"4006"_s);
    ASSERT_EQ(screen->edt_menu_name->text(), u"짜장면"_s);
    screen->edt_menu_name->setText(u"간짜장"_s);
    screen->edt_unit_amt->setValue(8000);
    // Index 1 is the N of the use switch. The stored row below also shows E001 in place of B002 as
    // its changer, while the fields not touched here keep their values.
    screen->cmb_use_yn->setCurrentIndex(1);
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 수정 하시겠습니까?"_s, u"info: 자료를 정상적으로 수정하였습니다."_s}));
    EXPECT_EQ(stored(u"UPJANG_CODE = '4006'"_s),
              (QStringList{u"4006|40000041|간짜장|8000|01|Y|11|0000-2400|2|01|N|E001"_s,
                           u"4006|409999999|다른 형식|1000|01|Y|11|0000-2400|2|01|Y|B002"_s}));
    settle();
    EXPECT_EQ(screen->edt_menu_name->text(), u"간짜장"_s) << "searched again";

    // A missing entry is named; what the procedure refuses is shown and nothing changes.
    messages.clear();
    screen->edt_dc_calcu_code->clear();
    // The empty field is found before the question, so no answer is queued for this click.
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: [할인금액처리] 는필수 입력 항목입니다."_s});
    messages.clear();
    screen->edt_dc_calcu_code->setText(u"11"_s);
    screen->edt_menu_name->setText(u"아주아주아주긴이름의짜장면메뉴입니다"_s);  // 36 bytes, past the field's check
    messages.answer({true});
    screen->bbtSave->click();
    ASSERT_EQ(messages.errors().size(), 2);
    EXPECT_TRUE(messages.errors().at(0).startsWith(u"자료를 저장하지 못했습니다.\r\r에러내용:\r[메뉴 명]"_s));
    // Cell 2 is the name: the refused text has not replaced the one saved before.
    EXPECT_EQ(stored(u"MENU_CODE = '40000041'"_s).value(0).section(u'|', 2, 2), u"간짜장"_s);

    messages.clear();
    // Cancelling discards the refused name still in the panel, and the search loads the stored row
    // again before it is deleted.
    screen->bbtCancel->click();
    search(u"4006"_s);
    messages.answer({true});
    // The delete goes by the outlet and code of the row shown, so the other menu of outlet 4006
    // stays.
    screen->bbtDelete->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 삭제 하겠습니까?"_s, u"info: 자료를 정상적으로 삭제했습니다."_s}));
    EXPECT_EQ(stored(u"UPJANG_CODE = '4006'"_s), QStringList{u"4006|409999999|다른 형식|1000|01|Y|11|0000-2400|2|01|Y|B002"_s});
}

TEST_P(JBI010, FailingNewRowLeavesTheWholeBatchUnsaved) {
    startNewMode();
    enterMenu(u"4001"_s, u"식혜"_s, 3000);
    enterMenu(u"4002"_s, u"수건"_s, 1000);
    enterMenu(u"6001"_s, u"기념품"_s, 15000);
    // Written straight into the grid, the name does not pass the panel's length check: 19
    // syllables are 38 bytes, over the limit of 30. The bad row is the last one, so the two good
    // rows before it show whether the batch is undone as a whole.
    screen->rgr_Grid->setCell(2, u"MENU_NAME"_s, u"아주아주아주긴이름의기념품메뉴입니다요"_s);
    messages.answer({true});
    screen->bbtSave->click();
    ASSERT_EQ(messages.errors().size(), 2);
    EXPECT_TRUE(messages.errors().at(0).startsWith(u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s));
    EXPECT_TRUE(stored(u"MENU_NAME IN ('식혜', '수건')"_s).isEmpty());
    // The failed save must also end its transaction; one left open would take in the statements
    // that follow.
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(screen->rgr_Grid->rowCount(), 3) << "the entries stay for a correction";

    // Nothing was numbered either: the next save starts from the same codes.
    messages.clear();
    screen->rgr_Grid->setCell(2, u"MENU_NAME"_s, u"기념품"_s);
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(stored(u"MENU_NAME IN ('식혜', '수건', '기념품')"_s).join(u','),
              u"4001|40000042|식혜|3000|01|Y|11|0000-2400|1|00|Y|E001,4002|40000043|수건|1000|01|Y|11|0000-2400|1||Y|E001,"
              "6001|60000001|기념품|15000|01|Y|11|0000-2400|1||Y|E001"_s);
}

TEST_P(JBI010, UseSwitchAsksForSetMenusBeforeTheEntryEnds) {
    screen->show();
    // The checks on the focus below need an active window, since QApplication::focusWidget() is
    // null without one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    startNewMode();
    screen->edt_upjang_code->setText(u"4001"_s);
    QTest::keyClick(screen->edt_upjang_code, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), screen->edt_menu_name) << "a found outlet moves on";
    fillRequired(u"정식 세트"_s, 25000);

    // "Yes" keeps the entry open and moves on to the second part of the panel; the grid stays
    // empty until that part is finished. With "no", as in enterMenu, the row would be added at
    // once.
    messages.answer({true});
    QTest::keyClick(screen->cmb_use_yn, Qt::Key_Return);
    EXPECT_EQ(messages.questions(), QStringList{u"셋트 메뉴가 있습니까?"_s});
    EXPECT_EQ(QApplication::focusWidget(), screen->edt_cook_method_code);
    EXPECT_TRUE(screen->rgr_Grid->isEmpty());

    screen->edt_set_menu1->setText(u"00001"_s);
    screen->edt_set_menu5->setText(u"00005"_s);
    // Enter in the last set menu field is the other end of an entry. The fields between the first
    // and the fifth are left empty, and the row is accepted all the same.
    QTest::keyClick(screen->edt_set_menu5, Qt::Key_Return);
    ASSERT_EQ(screen->rgr_Grid->rowCount(), 1);
    EXPECT_EQ(screen->rgr_Grid->cellText(0, u"SET_MENU1"_s), u"00001"_s);
    EXPECT_EQ(screen->rgr_Grid->cellText(0, u"SET_MENU5"_s), u"00005"_s);
    EXPECT_EQ(QApplication::focusWidget(), screen->edt_upjang_code) << "ready for the next entry";
}

KAVO_DB_TEST_SUITE(JBI010);

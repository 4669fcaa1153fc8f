/*
 * Drives the terminal screen TfrmJAI030, and the bulk dialog it opens, through their widgets
 * against a seeded database, with the database driver as test parameter. The fixture writes its
 * rows, signs a user in and creates the form in that order. A test then searches, edits and
 * presses buttons, and compares the panel and grid, the scripted message log and the rows of
 * JA010DT read back. Answers must be queued before the click that asks the question, and settle()
 * must run before reading what a row change fills in. Dialogs do not open: a hook on Modal takes
 * their place.
 */
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/Modal.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "masters/JAI030.h"
#include "masters/JZH004.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSession.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A terminal row with every switch "N" unless given; the IP and CLOSE_YN as given (empty: NULL).
QString terminalRow(const char* outlet, const char* posNo, const char* ip, const char* closeYn, const char* area) {
    // An empty value becomes the bare word NULL, so the quotes come from here and %3, %4 and %5
    // stand unquoted in the statement. Nothing is escaped: a value must not contain a quote.
    auto quoted = [](const char* v) { return *v ? u"'"_s + QString::fromUtf8(v) + u"'"_s : u"NULL"_s; };
    // The outlet is used twice, as key and in the card TID, so outlet 3001 gets T3001. The fixed
    // editor B002, IP and date differ from those of the signed-in user, which lets a test see
    // whether a save touched the row.
    return u"INSERT INTO JA010DT (UPJANG_CODE, POS_NO, POS_IP, FIRST_FORM_CODE, SOD_GUBUN_CODE, CLOSE_YN, "
           "MENU_ITEM1_YN, MENU_ITEM2_YN, PRESALE_YN, MODIFY_SAVE_YN, CANCEL_YN, CANCEL_SAVE_YN, VOID_YN, "
           "VOID_PRICE_CHANGE_YN, RETURN_YN, ORDER_RESTORE_YN, WAIT_YN, GUEST_COUNT_YN, KEYIN_YN, MASTERKEY_YN, "
           "GROUP_TICKET_YN, TICKET_PRT_YN, MEMBER_IMG_YN, OFFLINE_YN, CARD_TID, RECEIPT_REMARK1, RECEIPT_REMARK2, "
           "DIRECT_SELECT_YN, AREA_GUBUN, U_DATE, U_EMP_NO, U_IP) VALUES ('%1', '%2', %3, '01', '01', %4, "
           "'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', "
           "'T%1', '감사합니다', '또 오세요', 'Y', %5, '2026-01-05 10:00:00', 'B002', '10.0.0.9')"_s
        .arg(QLatin1String(outlet), QLatin1String(posNo), quoted(ip), quoted(closeYn), quoted(area));
}

// Runs the event loop briefly, so that work the form has posted, such as a row change with its
// delay set to 0, is done before the test reads the widgets.
void settle() { QTest::qWait(5); }

const QString kRangeQuestion = u"일괄처리 작업입니다. 현재 진행하고자 하는 업무가 맞습니까?\r[일괄 처리 작업 진행] -> \"예\"\r"
                               "[일괄 처리 작업 중단] -> \"아니오\""_s;

}  // namespace

class JAI030 : public DbTest {
protected:
    void SetUpDb() override {
        // E001 is the user signed in below; B002 is the last editor of the seeded terminals, so
        // the name in the grid shows who wrote a row.
        exec(u"INSERT INTO ZA010MS (EMP_NO, EMP_NAME, USE_YN) VALUES ('E001', '김관리', 'Y'), ('B002', '이영업', 'Y')"_s);
        // Team codes of another project count too.
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '30'), "
             "('E001', 'KAVO_X', '10')"_s);
        // The user's teams 30 and 10 match the outlet types that may be seen. That leaves 3001 and
        // 1001: 3002 has type 30 but is not in use, and 2001 has type 20.
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES "
             "('3001', '노르벤 레스토랑', '30', 'Y'), ('3002', '라운지 바', '30', 'N'), "
             "('1001', '호텔 프런트', '10', 'Y'), ('2001', '골프 클럽하우스', '20', 'Y')"_s);
        // The rows with a blank DETAIL carry the name of the code group itself; the lists on the
        // screen are expected to leave them out.
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('I0002', ' ', '시작화면'), "
             "('I0002', '01', '메뉴화면'), ('I0002', '02', '테이블화면'), ('I0001', ' ', '개점구분'), "
             "('I0001', '01', '자동개점'), ('I0001', '02', '수동개점'), ('E0017', ' ', 'POS지역'), "
             "('E0017', '1', '본관'), ('E0017', '2', '스키하우스')"_s);
        exec(terminalRow("3001", "1", "192.168.10.1", "Y", "1"));  // stored with one digit
        // No IP and no CLOSE_YN: the second row of outlet 3001 is the one that tests a switch
        // without a stored value.
        exec(terminalRow("3001", "02", "", "", "2"));
        exec(terminalRow("3002", "01", "", "N", "1"));
        exec(terminalRow("1001", "01", "10.0.0.1", "N", "1"));
        exec(terminalRow("2001", "01", "10.0.0.2", "N", "1"));
        // This time and IP are what a save is expected to write as U_DATE and U_IP.
        signInForTest(u"E001"_s, u"김관리"_s, u"10.1.2.3"_s, QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
        // Created after the rows above, because the code lists are expected to be filled by the
        // time the form exists.
        screen.reset(createForm<TfrmJAI030>());
        screen->rgrGrid->setRowChangeDelay(0);
    }
    // The hook goes first because it may hold references to locals of the finished test. The form
    // goes before the database is torn down, and the clock is released so that a fixed time does
    // not reach the next test.
    void TearDown() override {
        Modal::setExecHook({});
        screen.reset();
        Clock::setFixed({});
        DbTest::TearDown();
    }

    // 취소 then 조회, as the user searches again.
    void search(const QString& outlet) {
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        // An empty outlet asks for all outlets the user may see.
        screen->edt_search_upjang_code->setText(outlet);
        screen->bbtSearch->click();
        settle();
    }
    // Keeps the order of the grid, so comparing the result checks the sorting of the list as well
    // as its content.
    QStringList listed() const {
        QStringList out;
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r)
            out.append(screen->rgrGrid->cellText(r, u"UPJANG_CODE"_s) + u' ' + screen->rgrGrid->cellText(r, u"POS_NO"_s));
        return out;
    }
    // Columns of the stored terminals of an outlet as "POS_NO|value|...", sorted as text.
    QStringList stored(const QString& outlet, const QString& columns) {
        // The column list is spliced into the statement and must be a literal of the test; the
        // outlet is bound as a parameter. A NULL column reads as an empty cell, as in
        // "02|||01|2|...".
        SqlQuery q;
        q.setSql(u"SELECT POS_NO, "_s + columns + u" FROM JA010DT WHERE UPJANG_CODE = :U ORDER BY POS_NO"_s);
        q.setParam(u"U"_s, outlet);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) {
            QStringList cells;
            for (int i = 0; i < q.fieldCount(); ++i) cells.append(q.field(i).asString());
            out.append(cells.join(u'|'));
        }
        // Sorted again by character code, so the result does not hang on the collation of the
        // database. As '|' is greater than any digit, "02|" comes first and "10|" before "1|",
        // which puts the terminal stored as "1" last.
        out.sort();
        return out;
    }
    // The yes is queued before the click, since the question is asked and answered while click()
    // runs.
    void save() {
        messages.answer({true});
        screen->bbtSave->click();
        settle();
    }

    // Declared before the form and so destroyed after it, should the form still exist then.
    ScriptedMessages messages;
    std::unique_ptr<TfrmJAI030> screen;
};

// The start-screen, open-day and area lists hold their codes in code order, however the rows of
// the code table were written and however the database reads them (on PostgreSQL a table scan
// gives the rows in the order they were written).
TEST_P(JAI030, CodeListsAreInCodeOrder) {
    // Written out of code order on purpose: 05 before 03, and 00 after the 01 and 02 of the
    // fixture.
    exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('I0002', '05', '주문화면'), "
         "('I0002', '03', '룸화면'), ('I0001', '00', '미개점'), ('E0017', '3', '콘도'), ('E0017', '0', '공용')"_s);
    const bool postgres = GetParam() == DbDriver::PostgreSQL;
    const QStringList plans{u"enable_indexscan"_s, u"enable_bitmapscan"_s, u"enable_indexonlyscan"_s};
    // Without index scans the planner reads the table itself, so a query that does not sort shows
    // the order of writing. The settings last for the session and are reset once the form has read
    // its lists.
    if (postgres)
        for (const QString& plan : plans) exec(u"SET "_s + plan + u" = off"_s);
    screen.reset(createForm<TfrmJAI030>());
    if (postgres)
        for (const QString& plan : plans) exec(u"RESET "_s + plan);
    const auto items = [](const QComboBox* combo) {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i) out.append(combo->itemText(i));
        return out;
    };
    EXPECT_EQ(items(screen->cmb_first_form_code), (QStringList{u"01"_s, u"02"_s, u"03"_s, u"05"_s}));
    EXPECT_EQ(items(screen->cmb_sod_gubun_code), (QStringList{u"00"_s, u"01"_s, u"02"_s}));
    EXPECT_EQ(items(screen->cmb_area_code),
              (QStringList{u"0 - 공용"_s, u"1 - 본관"_s, u"2 - 스키하우스"_s, u"3 - 콘도"_s}));
}

TEST_P(JAI030, ListShowsTheTerminalsOfTheOutletsInUseTheUserMaySee) {
    const struct {
        const char* outlet;
        QStringList rows;
    } cases[] = {
        {"", {u"1001 01"_s, u"3001 01"_s, u"3001 02"_s}},
        {"3001", {u"3001 01"_s, u"3001 02"_s}},
        {"3002", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outlet);
        messages.clear();
        search(QLatin1String(c.outlet));
        EXPECT_EQ(listed(), c.rows);
        // An empty result is told to the user with one message; a list with rows appears without
        // any.
        EXPECT_EQ(messages.infos().size(), c.rows.isEmpty() ? 1 : 0);
    }

    search(u"3001"_s);
    EXPECT_EQ(screen->edt_upjang_code->text(), u"3001"_s);
    EXPECT_EQ(screen->lbl_upjang_name->text(), u"노르벤 레스토랑"_s);
    // Stored as "1" and shown with two digits.
    EXPECT_EQ(screen->edt_pos_no->text(), u"01"_s);
    // The mask pads each of the four parts with blanks to three characters, so "10" becomes "10 "
    // and "1" becomes "1  ".
    EXPECT_EQ(screen->med_pos_ip->maskedText(), u"192.168.10 .1  "_s);
    EXPECT_EQ(screen->lbl_first_form_name->text(), u"메뉴화면"_s);
    EXPECT_EQ(screen->cmb_sod_gubun_code->currentText(), u"01"_s);
    EXPECT_EQ(screen->cmb_area_code->currentText(), u"1 - 본관"_s);
    EXPECT_EQ(screen->edt_card_tid->text(), u"T3001"_s);
    EXPECT_EQ(screen->edt_receipt_remark2->text(), u"또 오세요"_s);
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"U_EMP_NAME"_s), u"이영업"_s);
    EXPECT_EQ(screen->rgrGrid->footerText(0, 0), u"2"_s);
    // Once a terminal is shown, its key can't be edited by hand. The casts give the list one
    // element type, which the compiler could not deduce from mixed widgets.
    for (QWidget* key : {static_cast<QWidget*>(screen->edt_upjang_code), static_cast<QWidget*>(screen->bbt_help_upjang_code),
                         static_cast<QWidget*>(screen->edt_pos_no), static_cast<QWidget*>(screen->bbtModify)})
        EXPECT_FALSE(key->isEnabled()) << key->objectName().toStdString();
}

// The search outlet is a look-up pair: Enter finds a typed code (then 조회 is next), any other
// key but Tab clears the name, F1 and an unknown code open the outlet window.
TEST_P(JAI030, SearchOutletIsLookedUp) {
    int windows = 0;
    // Counts the dialogs and returns 0, the value of QDialog::Rejected, so a look-up window counts
    // as closed without a choice.
    Modal::setExecHook([&](QDialog*) {
        ++windows;
        return 0;
    });
    screen->show();
    // Focus checks need an active window: QApplication::focusWidget() is null without one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    QLineEdit* edit = screen->edt_search_upjang_code;
    edit->setFocus();
    QTest::keyClicks(edit, u"3001"_s);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(screen->lbl_search_upjang_name->text(), u"노르벤 레스토랑"_s);
    EXPECT_EQ(QApplication::focusWidget(), screen->bbtSearch);
    EXPECT_EQ(windows, 0);

    // A modifier key alone is a key like any other: it clears the name.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Shift);
    EXPECT_TRUE(screen->lbl_search_upjang_name->text().isEmpty());
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(screen->lbl_search_upjang_name->text(), u"노르벤 레스토랑"_s);

    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_TRUE(screen->lbl_search_upjang_name->text().isEmpty());
    // Backspace left "300"; the x is dropped and the 9 kept, which gives 3009, a code that no
    // outlet has.
    QTest::keyClicks(edit, u"x9"_s);
    EXPECT_EQ(edit->text(), u"3009"_s) << "digits only";
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_F1);
    // One window for Enter on the unknown code and one for F1.
    EXPECT_EQ(windows, 2);
}

TEST_P(JAI030, NewModifyAndDeleteKeysDoNothing) {
    search(u"3001"_s);
    // The actions are found by object name and triggered directly, so the test does not depend on
    // their shortcuts or on focus.
    for (const char* item : {"popHotkeyAdd", "popHotkeyModify", "popHotkeyDelete"})
        screen->findChild<QAction*>(QLatin1String(item))->trigger();
    EXPECT_TRUE(messages.log().isEmpty());
    EXPECT_EQ(screen->entryMode(), TwoModeEntry::EntryMode::Query);
    EXPECT_FALSE(screen->rgrGrid->isHidden());
    EXPECT_FALSE(screen->bbtModify->isEnabled());
}

TEST_P(JAI030, SaveWritesTheShownTerminalAndShowsItAsStored) {
    search(u"3001"_s);
    screen->med_pos_ip->setText(u"10 .20 .30 .40 "_s);
    screen->cmb_close_yn->setCurrentIndex(0);  // "N : 마감시자동"
    screen->cmb_first_form_code->setCurrentText(u"02"_s);
    // The second entry, "2 - 스키하우스"; just its code 2 is expected in AREA_GUBUN.
    screen->cmb_area_code->setCurrentIndex(1);
    screen->edt_receipt_remark1->setText(u"어서 오세요"_s);
    save();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 수정 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    // The terminal stored as "1" is changed in place; no second terminal "01" appears.
    EXPECT_EQ(stored(u"3001"_s, u"POS_IP, CLOSE_YN, FIRST_FORM_CODE, AREA_GUBUN, RECEIPT_REMARK1, U_EMP_NO, U_IP, U_DATE"_s),
              (QStringList{u"02|||01|2|감사합니다|B002|10.0.0.9|2026-01-05 10:00:00"_s,
                           u"1|10.20.30.40|N|02|2|어서 오세요|E001|10.1.2.3|2026-03-02 09:00:00"_s}));
    EXPECT_EQ(listed(), (QStringList{u"3001 01"_s, u"3001 02"_s})) << "searched again with the same outlet";
    EXPECT_EQ(screen->med_pos_ip->maskedText(), u"10 .20 .30 .40 "_s);
    EXPECT_EQ(screen->lbl_first_form_name->text(), u"테이블화면"_s);
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"U_EMP_NAME"_s), u"김관리"_s);
}

// A switch whose stored value is neither Y nor N keeps the choice shown before, and a save
// writes that choice.
TEST_P(JAI030, EmptySwitchKeepsTheChoiceOfTheTerminalShownBefore) {
    search(u"3001"_s);
    EXPECT_EQ(screen->cmb_close_yn->currentText(), u"Y : 준/중/마감"_s);
    // Moves from the terminal with "Y" to POS 02, whose CLOSE_YN is NULL.
    screen->rgrGrid->setCurrentRow(1);
    settle();
    EXPECT_EQ(screen->edt_pos_no->text(), u"02"_s);
    EXPECT_EQ(screen->cmb_close_yn->currentText(), u"Y : 준/중/마감"_s);

    save();
    EXPECT_EQ(messages.infos(), QStringList{u"자료를 정상적으로 저장했습니다."_s});
    EXPECT_EQ(stored(u"3001"_s, u"CLOSE_YN"_s), (QStringList{u"02|Y"_s, u"1|Y"_s}));
}

// An IP never typed is stored as the bare mask; a typed one as an address; a bad one is refused.
TEST_P(JAI030, IpIsStoredAsAnAddressOrTheBareMaskAndABadOneIsRefused) {
    // Blanks inside a part are padding and are removed. 300 is above 255, the limit of an address
    // part. In the last case two parts are filled and two are empty, which is neither an address
    // nor an untouched mask.
    const struct {
        const char* typed;
        const char* stored;  // nullptr: refused
    } cases[] = {
        {"", "   .   .   .   "},
        {"192.168.1  .10 ", "192.168.1.10"},
        {"300.1  .1  .1  ", nullptr},
        {"10 .1  .   .   ", nullptr},
    };
    search(u"3001"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        settle();
        // A known address before each case, so a refused save can be told from one that wrote
        // something.
        exec(u"UPDATE JA010DT SET POS_IP = '1.1.1.1' WHERE UPJANG_CODE = '3001' AND POS_NO = '1'"_s);
        messages.clear();
        screen->med_pos_ip->setText(QString::fromUtf8(c.typed));
        save();
        // POS 02 sorts before "1", so the terminal shown is at index 1.
        const QStringList ip = stored(u"3001"_s, u"POS_IP"_s);
        if (c.stored) {
            EXPECT_EQ(ip.value(1), u"1|"_s + QString::fromUtf8(c.stored));
            EXPECT_TRUE(messages.errors().isEmpty());
        } else {
            EXPECT_EQ(ip.value(1), u"1|1.1.1.1"_s);
            EXPECT_TRUE(messages.errors().value(0).endsWith(u"[POS IP] 가 올바르지 않습니다: "_s +
                                                            QString::fromUtf8(c.typed).trimmed()))
                << messages.errors().value(0).toStdString();
        }
    }
}

TEST_P(JAI030, SaveRequiresOutletAndPosNumber) {
    search(u"3001"_s);
    const struct {
        QLineEdit* field;
        const char* message;
    } cases[] = {
        {screen->edt_upjang_code, "[영업장명] 은 필수 입력 항목입니다."},
        {screen->edt_pos_no, "[POS 번호] 는 필수 입력 항목입니다."},
    };
    for (const auto& c : cases) {
        settle();
        messages.clear();
        const QString kept = c.field->text();
        // clear() and setText() work on a disabled field, which is how the test empties a key that
        // is locked for typing.
        c.field->clear();
        // Pressed without save(): the check stops before the question, so there is no answer to
        // queue.
        screen->bbtSave->click();
        EXPECT_EQ(messages.log(), QStringList{u"info: "_s + QString::fromUtf8(c.message)});
        // Put back so that the next case misses one field and not two.
        c.field->setText(kept);
    }
}

// Adds the bulk dialog TfrmJZH004 to the terminal fixture. The steps of a test run inside the hook
// that replaces the dialog's own loop, so the dialog can be read and operated there while the
// click that opened it has not yet returned.
class JAI030Bulk : public JAI030 {
protected:
    // Runs the bulk dialog from the panel: each step sets the two numbers and presses 적용.
    void runDialog(const std::function<void(TfrmJZH004*)>& steps) {
        Modal::setExecHook([&](QDialog* d) {
            // The cast is unchecked: the button pressed below must open this dialog and no other.
            auto* dialog = static_cast<TfrmJZH004*>(d);
            // Copied out because the labels belong to the dialog, while the test compares the text
            // after it has closed.
            shownOutlet = dialog->lbl_upjang_code->text() + u' ' + dialog->lbl_upjang_name->text();
            steps(dialog);
            return 0;
        });
        screen->bbtCopy->click();
        settle();
    }
    static void apply(TfrmJZH004* dialog, const char* first, const char* last) {
        dialog->edt_pos_no_start->setText(QLatin1String(first));
        dialog->edt_pos_no_end->setText(QLatin1String(last));
        dialog->bbtStart->click();
    }

    QString shownOutlet;
};

TEST_P(JAI030Bulk, RangesAreRegisteredWithTheSettingsShownAndTheListWaitsForASearch) {
    search(u"3001"_s);
    screen->med_pos_ip->setText(u"10 .9  .9  .9  "_s);  // unsaved changes go into the template
    screen->edt_card_tid->setText(u"TID-NEW"_s);
    // The accepted ranges overlap: 7, then 2 to 4, then 3 to 12. Together they cover 2 to 12, and
    // numbers already written are written again without an error.
    const struct {
        const char* first;
        const char* last;
        const char* refusal;  // nullptr: registered
    } steps[] = {
        {"0", "5", "POS 번호는 \"-\" 개념이 될 수 없으며,\r\"0\" 번 POS 는 존재 할 수 없습니다."},
        {"5", "3", "시작 POS 번호가 마지막 POS 번호 보다 작을 수 는 없습니다."},
        {"", "5", "작업 시작 기준 POS 번호와 마지막 POS 번호가 없습니다.\r작업을 수행 할 수 없습니다."},
        {"3", "", "작업 시작 기준 POS 번호와 마지막 POS 번호가 없습니다.\r작업을 수행 할 수 없습니다."},
        {"7", "7", nullptr},
        {"2", "4", nullptr},  // 02 exists: its settings are overwritten
        {"3", "12", nullptr},
    };
    runDialog([&](TfrmJZH004* dialog) {
        for (const auto& s : steps) {
            SCOPED_TRACE(std::string(s.first) + "~" + s.last);
            messages.clear();
            // A refused range stops before the question, so an answer is queued for accepted
            // ranges alone.
            if (!s.refusal) messages.answer({true});
            apply(dialog, s.first, s.last);
            if (s.refusal) {
                EXPECT_EQ(messages.log(), QStringList{u"info: "_s + QString::fromUtf8(s.refusal)});
            } else {
                EXPECT_EQ(messages.log(), (QStringList{u"ask: "_s + kRangeQuestion, u"info: 자료를 정상적으로 저장했습니다."_s}));
                EXPECT_EQ(dialog->prbSave->value(), 0);
                EXPECT_TRUE(dialog->bbtStart->isEnabled());
                EXPECT_TRUE(dialog->bbtClose->isEnabled());
            }
        }
    });
    EXPECT_EQ(shownOutlet, u"3001 노르벤 레스토랑"_s);

    // Terminal 1 lies outside the ranges and keeps its stored IP and TID, although its unsaved
    // edits served as the template for the others.
    QStringList expected{u"1|192.168.10.1|T3001"_s};
    for (int n = 2; n <= 12; ++n)
        expected.append(QString::number(n).rightJustified(2, u'0') + u"|10.9.9.9|TID-NEW"_s);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(stored(u"3001"_s, u"POS_IP, CARD_TID"_s), expected);
    // Index 3 is POS 05, after 02, 03 and 04. It did not exist before, so its "Y" can come from
    // nowhere but the template.
    EXPECT_EQ(stored(u"3001"_s, u"CLOSE_YN, U_EMP_NO"_s).value(3), u"05|Y|E001"_s) << "the template's switches";
    EXPECT_EQ(listed(), (QStringList{u"3001 01"_s, u"3001 02"_s})) << "the rows of the last search until a new one";
    search(u"3001"_s);
    EXPECT_EQ(listed().size(), 12) << "a new search shows the new terminals";
}

TEST_P(JAI030Bulk, FailureInTheMiddleOfARangeWritesNothing) {
    // The save fails on POS 05, after it wrote that terminal.
    const ProcedureDef original = *ProcedureRegistry::find(u"PR_JAI030_02"_s);
    // A destructor restores the procedure even if a failed assertion leaves the test early. It is
    // declared after the copy it refers to and so runs before that copy is destroyed.
    struct Restore {
        const ProcedureDef& def;
        ~Restore() { ProcedureRegistry::add(def); }
    } restore{original};
    ProcedureDef failing = original;
    // Runs the real body first and raises afterwards, so 03, 04 and 05 have been written when the
    // error comes. A plain refusal of 05 would not show whether its own row is undone.
    failing.body = [body = original.body](ProcContext& p) {
        body(p);
        if (p.text(u"PPOS_NO"_s) == u"05") p.raise(u"단말기 05 를 저장할 수 없습니다."_s);
    };
    ProcedureRegistry::add(failing);

    search(u"3001"_s);
    runDialog([&](TfrmJZH004* dialog) {
        messages.answer({true});
        apply(dialog, "3", "7");
        EXPECT_EQ(messages.log(), (QStringList{u"ask: "_s + kRangeQuestion,
                                               u"error: 자료를 저장하지 못했습니다.\r\r에러내용:\r단말기 05 를 저장할 수 없습니다."_s,
                                               u"error: 단말기 05 를 저장할 수 없습니다."_s}));
        // The dialog must be usable again after the failure, so that the user can correct the
        // range or close it.
        EXPECT_TRUE(dialog->edt_pos_no_start->isEnabled());
        EXPECT_TRUE(dialog->bbtStart->isEnabled());
        EXPECT_TRUE(dialog->bbtClose->isEnabled());
        EXPECT_FALSE(dialog->hasRegistered());
    });
    // Not even 03 and 04, which were saved without error, remain: the range is one transaction.
    EXPECT_EQ(stored(u"3001"_s, u"CARD_TID"_s), (QStringList{u"02|T3001"_s, u"1|T3001"_s}));
    EXPECT_FALSE(db().inTransaction());
}

// A parameterised suite runs under its own name, so the derived fixture needs its own line here
// although it inherits everything else.
KAVO_DB_TEST_SUITE(JAI030);
KAVO_DB_TEST_SUITE(JAI030Bulk);

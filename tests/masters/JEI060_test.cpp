/*
 * Drives the ski calendar screen against a test database: period search, saving, deleting, Enter
 * lookups, the mark picker and the generator of secret marks. The fixture fills the code tables
 * and five calendar days and fixes the clock at 10 March 2024; a screen test then opens the form
 * as one of two employees, works its fields and buttons, and compares the grid, the logged
 * messages and the stored rows. Answers to questions have to be queued in the scripted messages
 * before the click that asks them. The tests at the end call the stored procedure and the drawing
 * of marks without a screen.
 */
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/LookupState.h"
#include "framework/Modal.h"
#include "framework/StatusPanels.h"
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "masters/JEI060.h"
#include "tests/support/QueryRows.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The log holds each message as its kind, a colon and the text, so comparing with these constants
// checks the kind of box as well as the wording.
const QString kSaveQuestion = u"ask: 자료를 저장 하시겠습니까?"_s;
const QString kSaved = u"info: 자료를 정상적으로 저장했습니다."_s;
const QString kNoRows = u"info: 검색 자료가 없습니다. 검색 조건을 확인하십시오."_s;

}  // namespace

// E077 has the special level 77, E025 only 25. The calendar holds a few days of March 2024 and
// 1 February 2024.
class SkiCalendar : public DbTest {
protected:
    void SetUpDb() override {
        // A row with a blank DETAIL names the group itself, the others are its codes. Weekday
        // codes run from 1 for Sunday to 7 for Saturday, which the expected weekdays below rely
        // on.
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('Z0011', ' ', '요일구분'), "
             "('Z0011', '1', '일요일'), ('Z0011', '2', '월요일'), ('Z0011', '3', '화요일'), ('Z0011', '4', '수요일'), "
             "('Z0011', '5', '목요일'), ('Z0011', '6', '금요일'), ('Z0011', '7', '토요일'), "
             "('Z0014', ' ', '스키시즌'), ('Z0014', '1', '정상시즌'), ('Z0014', '2', '프리시즌'), "
             "('Z0014', '3', '엔드시즌'), ('Z0010', ' ', '휴일구분'), ('Z0010', '1', '주중'), "
             "('Z0010', '2', '주말/공휴일')"_s);
        exec(u"INSERT INTO ZA010MS (EMP_NO, EMP_NAME, USE_YN) VALUES ('E077', '김스키', 'Y'), ('E025', '이영업', 'Y')"_s);
        exec(u"INSERT INTO ZA130MS (EMP_NO, PROJECT_ID, PROJECT_LEVEL) VALUES ('E077', 'KAVO_J', '77'), "
             "('E025', 'KAVO_J', '25')"_s);
        // Only 8 March has been changed since it was entered. 11 March has no mark and no day
        // after it is stored; the generator and procedure tests depend on both.
        exec(u"INSERT INTO ZX020MS (CALN_DATE, YOIL_CODE, SKI_MENU_ITEM1, SKI_MENU_ITEM2, SKI_SECRET_CODE, HOLIDAY_NAME, "
             "I_EMP_NO, I_IP, U_EMP_NO, U_DATE, U_IP) VALUES "
             "('20240308', '6', '1', '1', 'A', NULL, 'E025', '10.0.0.5', 'E025', '2024-03-01 08:00:00', '10.0.0.5'), "
             "('20240309', '7', '1', '2', 'B', NULL, 'E025', '10.0.0.5', NULL, NULL, NULL), "
             "('20240310', '1', '1', '2', 'C', NULL, 'E025', '10.0.0.5', NULL, NULL, NULL), "
             "('20240311', '2', '3', '1', NULL, NULL, 'E025', '10.0.0.5', NULL, NULL, NULL), "
             "('20240201', '5', '1', '1', 'q', '설날 연휴', 'E025', '10.0.0.5', NULL, NULL, NULL)"_s);
        // The address and the user are what a save is expected to leave in the I_ columns of a new
        // day and the U_ columns of a changed one.
        localIP = u"10.1.2.3"_s;
        // The time has to be fixed before a form is created, because the form opens with today as
        // both ends of its period.
        Clock::setFixed(QDateTime(QDate(2024, 3, 10), QTime(10, 0)));
    }
    void TearDown() override {
        // The form goes before the base class takes the database down, and the clock is released
        // so that the fixed time does not reach the next test.
        screen.reset();
        Clock::setFixed({});
        DbTest::TearDown();
    }

    void open(const QString& user) {
        // The user has to be set before the form is created, as the form already knows the user's
        // level when it opens.
        userId = user;
        screen.reset(createForm<TfrmJEI060>());
        // Without the delay a row change reaches the panel on a following turn of the event loop,
        // so a short wait after it is enough.
        screen->rgrGrid->setRowChangeDelay(0);
    }
    void search(const QString& from, const QString& to = {}) {
        // After a search the screen has to be cancelled before it takes conditions again; on a
        // freshly opened screen there is nothing to cancel.
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->med_caln_date_from->setText(from);
        // An empty second argument leaves the end date as it stands, either today from opening the
        // form or the end of the previous search.
        if (!to.isEmpty()) screen->med_caln_date_to->setText(to);
        screen->bbtSearch->click();
        QTest::qWait(5);  // the first day reaches the panel
    }
    QStringList listed() const {
        QStringList out;
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r) out.append(screen->rgrGrid->cellText(r, u"CALN_DATE"_s));
        return out;
    }
    QString day(const QString& date) {
        // The columns come back joined by a bar, with NULL as empty text. Counted from 0 they are
        // weekday, season, holiday class, mark, holiday name, then who entered the day and who
        // changed it; the section() calls below use these positions.
        const QStringList found =
            queryRows(u"SELECT YOIL_CODE, SKI_MENU_ITEM1, SKI_MENU_ITEM2, SKI_SECRET_CODE, HOLIDAY_NAME, I_EMP_NO, I_IP, "
                 "U_EMP_NO, U_IP, U_DATE FROM ZX020MS WHERE CALN_DATE = '"_s + date + u"'"_s);
        return found.value(0, u"(none)"_s);
    }

    // Stands in for the message boxes: answer() queues the replies to the coming questions in
    // order, and the logs keep what was shown, by kind or all together.
    ScriptedMessages messages;
    std::unique_ptr<TfrmJEI060> screen;
};

TEST_P(SkiCalendar, SpecialLevelDecidesThePeriodSeasonHolidayAndGenerator) {
    for (const char* user : {"E077", "E025"}) {
        SCOPED_TRACE(user);
        // The second round replaces the first form, and the new one is created before the old one
        // is destroyed.
        open(QLatin1String(user));
        // The loop variable is a plain character pointer, so == would compare addresses and not
        // the text.
        const bool special = qstrcmp(user, "E077") == 0;
        EXPECT_EQ(screen->isSpecialUser(), special);
        EXPECT_EQ(screen->med_caln_date_from->maskedText(), u"2024-03-10"_s);
        EXPECT_EQ(screen->med_caln_date_to->maskedText(), u"2024-03-10"_s);
        EXPECT_EQ(screen->med_caln_date_to->isEnabled(), special);
        // isHidden() tells whether the widget itself was hidden. isVisible() would be false for
        // all of them here, since the form is never shown.
        EXPECT_EQ(screen->bbtCreateCode->isHidden(), !special);
        EXPECT_EQ(screen->lblCreateCodeNote->isHidden(), !special);

        search(u"2024-03-08"_s);
        // The end date is still today, so 11 March stays out for either user.
        EXPECT_EQ(listed(), (QStringList{u"20240308"_s, u"20240309"_s, u"20240310"_s}));
        // The weekday follows from the date, so its field and button stay closed even for the
        // special level.
        EXPECT_FALSE(screen->edt_yoil_code->isEnabled());
        EXPECT_FALSE(screen->bbt_yoil_code->isEnabled());
        // The casts give the edits and buttons one common type, which the braced list needs.
        for (QWidget* w : {static_cast<QWidget*>(screen->edt_ski_menu_item1), static_cast<QWidget*>(screen->bbt_ski_menu_item1),
                           static_cast<QWidget*>(screen->edt_ski_menu_item2), static_cast<QWidget*>(screen->bbt_ski_menu_item2)})
            EXPECT_EQ(w->isEnabled(), special) << w->objectName().toStdString();
        EXPECT_TRUE(screen->edt_ski_secret_code->isEnabled());
        EXPECT_TRUE(screen->bbtAdd->isHidden());

        screen->bbtCancel->click();
        // Cancelling must not open the end date to the ordinary level, nor lose its value.
        EXPECT_EQ(screen->med_caln_date_to->isEnabled(), special);
        EXPECT_EQ(screen->med_caln_date_to->maskedText(), u"2024-03-10"_s);
    }
}

TEST_P(SkiCalendar, SearchListsThePeriodAndShowsTheCurrentDayInThePanel) {
    open(u"E077"_s);
    search(u"2024-03-08"_s, u"2024-03-11"_s);
    EXPECT_EQ(listed(), (QStringList{u"20240308"_s, u"20240309"_s, u"20240310"_s, u"20240311"_s}));
    EXPECT_TRUE(messages.log().isEmpty());
    EXPECT_EQ(screen->stbMessage->text(1), u" [ 조회모드 - 코드 수정은 불가능하며, 일반 항목 수정은 가능합니다. ]"_s);
    // The first footer cell counts the listed days.
    EXPECT_EQ(screen->rgrGrid->footerText(0, 0), u"4"_s);
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"EMP_NAME"_s), u"이영업"_s);

    // Row 3 is 11 March, stored with season 3, holiday class 1 and a NULL mark, which has to show
    // as empty text.
    screen->rgrGrid->setCurrentRow(3);
    QTest::qWait(5);
    EXPECT_EQ(screen->med_caln_date->maskedText(), u"2024-03-11"_s);
    EXPECT_EQ(screen->edt_yoil_code->text(), u"2"_s);
    EXPECT_EQ(screen->lbl_yoil_name->text(), u"월요일"_s);
    EXPECT_EQ(screen->edt_ski_menu_item1->text(), u"3"_s);
    EXPECT_EQ(screen->lbl_ski_menu_item1_name->text(), u"엔드시즌"_s);
    EXPECT_EQ(screen->lbl_ski_menu_item2_name->text(), u"주중"_s);
    EXPECT_TRUE(screen->edt_ski_secret_code->text().isEmpty());

    // An empty start is today; a period without days says so.
    search(u"    -  -  "_s);
    // The end date is still 11 March from the search before, so starting today gives two days.
    EXPECT_EQ(screen->med_caln_date_from->maskedText(), u"2024-03-10"_s);
    EXPECT_EQ(listed(), (QStringList{u"20240310"_s, u"20240311"_s}));
    search(u"2025-01-01"_s, u"2025-01-31"_s);
    // The log was not cleared since the form opened, so this also shows that the searches before
    // this one were silent.
    EXPECT_EQ(messages.log(), QStringList{kNoRows});

    // A period field that is no date stops the search with that function's message.
    messages.clear();
    // February 2024 ends on the 29th. The message quotes the date with its dashes, as it stands in
    // the field.
    search(u"2024-02-30"_s);
    EXPECT_EQ(messages.log(), QStringList{u"info: [2024-02-30] 은유효하지 않은 날짜타입입니다."_s});
    EXPECT_TRUE(screen->bbtSearch->isEnabled()) << "still waiting for conditions";
}

// The day is saved as shown; afterwards the list starts five days before it. A date typed over
// without Enter is saved with its own weekday and creates the day.
TEST_P(SkiCalendar, SaveUpdatesOrAddsTheDayAndListsFromFiveDaysBefore) {
    open(u"E077"_s);
    search(u"2024-03-08"_s, u"2024-03-12"_s);
    // Row 2 is 10 March, stored as weekday 1, season 1, holiday class 2 and mark C.
    screen->rgrGrid->setCurrentRow(2);
    QTest::qWait(5);
    screen->edt_ski_menu_item1->setText(u"2"_s);
    screen->edt_ski_secret_code->setText(u"Z"_s);
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{kSaveQuestion, kSaved}));
    // Season and mark are the typed ones and holiday class 2 is kept. The entry still belongs to
    // E025 with its address, while the change carries E077, this workstation and the fixed time.
    EXPECT_EQ(day(u"20240310"_s), u"1|2|2|Z||E025|10.0.0.5|E077|10.1.2.3|2024-03-10 10:00:00"_s);
    // 10 March less five days is 5 March; the end of the period is not moved.
    EXPECT_EQ(screen->med_caln_date_from->maskedText(), u"2024-03-05"_s);
    EXPECT_EQ(screen->med_caln_date_to->maskedText(), u"2024-03-12"_s);
    EXPECT_EQ(listed(), (QStringList{u"20240308"_s, u"20240309"_s, u"20240310"_s, u"20240311"_s}));
    // The new list has to bring its first day, 8 March, into the panel, because the next save
    // starts from that day's values.
    QTest::qWait(5);

    screen->med_caln_date->setText(u"2024-03-06"_s);  // weekday field still says Friday
    screen->edt_ski_menu_item2->setText(u"1"_s);
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{kSaveQuestion, kSaved}));
    // 6 March 2024 is a Wednesday, hence 4 although the field said 6. Season 1 and mark A come
    // from 8 March in the panel, class 1 was typed. Being new, the day has E077 both as the one
    // who entered it and the one who changed it.
    EXPECT_EQ(day(u"20240306"_s), u"4|1|1|A||E077|10.1.2.3|E077|10.1.2.3|2024-03-10 10:00:00"_s);
    EXPECT_EQ(screen->med_caln_date_from->maskedText(), u"2024-03-01"_s);
    // The period now starts on 1 March, but 6 March is the first day stored in it.
    EXPECT_EQ(listed().first(), u"20240306"_s);
}

TEST_P(SkiCalendar, SaveAndDeleteNeedAValidDate) {
    open(u"E077"_s);
    search(u"2024-03-08"_s);
    // A blank mask counts as a missing entry and gets the message for required fields; a date
    // filled in halfway counts as an invalid date, just like 30 February.
    const struct {
        const char* date;
        const char* message;
    } cases[] = {
        {"    -  -  ", "[날   짜] 는 필수 입력 항목입니다."},
        {"2024-02-30", "[2024-02-30] 은유효하지 않은 날짜타입입니다."},
        {"2024-03-  ", "[2024-03-  ] 은유효하지 않은 날짜타입입니다."},
    };
    // No answer is queued and the log may hold nothing but the refusal, so the date has to be
    // checked before the question is asked.
    for (QPushButton* button : {screen->bbtSave, screen->bbtDelete}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(button->objectName().toStdString() + ' ' + c.date);
            screen->med_caln_date->setText(QLatin1String(c.date));
            messages.clear();
            button->click();
            EXPECT_EQ(messages.log(), QStringList{u"info: "_s + QString::fromUtf8(c.message)});
        }
    }
    // The five seeded days are still there and none was added.
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM ZX020MS"_s), QStringList{u"5"_s});
}

TEST_P(SkiCalendar, DeleteRemovesTheDayAndRefusesOneNotInTheCalendar) {
    open(u"E077"_s);
    search(u"2024-03-08"_s, u"2024-03-12"_s);
    // Row 1 is 9 March, so after the delete the list starts on 4 March.
    screen->rgrGrid->setCurrentRow(1);
    QTest::qWait(5);
    messages.answer({true});
    screen->bbtDelete->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 삭제 하겠습니까?"_s, u"info: 자료를 정상적으로 삭제했습니다."_s}));
    EXPECT_EQ(day(u"20240309"_s), u"(none)"_s);
    EXPECT_EQ(screen->med_caln_date_from->maskedText(), u"2024-03-04"_s);
    EXPECT_EQ(listed(), (QStringList{u"20240308"_s, u"20240310"_s, u"20240311"_s}));

    // No such day is stored. The screen still asks, and the refusal comes only after the user has
    // agreed.
    screen->med_caln_date->setText(u"2024-03-20"_s);
    messages.clear();
    messages.answer({true});
    screen->bbtDelete->click();
    const QString refusal = u"삭제할 날짜가 달력에 없습니다: 20240320"_s;
    // One refusal gives two error messages: first with the screen's own sentence before it, then
    // the bare text.
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 삭제 하겠습니까?"_s,
                                           u"error: 자료를 정상적으로 삭제하지 못했습니다."_s + refusal, u"error: "_s + refusal}));
}

// Enter on the date fills its weekday (today for an empty date); Enter on a code finds its name.
TEST_P(SkiCalendar, EnterFillsTheWeekdayAndLooksCodesUp) {
    open(u"E077"_s);
    search(u"2025-01-01"_s, u"2025-01-02"_s);  // nothing listed: the panel is empty
    screen->show();
    // Qt gives the keyboard focus only within an active window, so the focus checks below would
    // fail on a form that is not shown and active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));

    screen->med_caln_date->setFocus();
    QTest::keyClick(screen->med_caln_date, Qt::Key_Return);
    EXPECT_EQ(screen->med_caln_date->maskedText(), u"2024-03-10"_s);
    EXPECT_EQ(screen->edt_yoil_code->text(), u"1"_s);
    EXPECT_EQ(screen->lbl_yoil_name->text(), u"일요일"_s);
    // The focus passes over the weekday field, which is disabled, and goes to the season.
    EXPECT_EQ(QApplication::focusWidget(), screen->edt_ski_menu_item1);

    QTest::keyClicks(screen->edt_ski_menu_item1, u"3"_s);
    QTest::keyClick(screen->edt_ski_menu_item1, Qt::Key_Return);
    EXPECT_EQ(screen->lbl_ski_menu_item1_name->text(), u"엔드시즌"_s);
    EXPECT_EQ(QApplication::focusWidget(), screen->edt_ski_menu_item2);
    screen->edt_ski_menu_item1->setFocus();
    QTest::keyClick(screen->edt_ski_menu_item1, Qt::Key_Backspace);
    EXPECT_TRUE(screen->lbl_ski_menu_item1_name->text().isEmpty()) << "typing clears the name";

    // The help button opens the holiday classes; a choice fills code and name.
    QStringList listed;
    // The hook runs in place of the modal loop, which would otherwise wait for a user. It reads
    // the offered codes, leaves a choice in the help result and returns 1, the value of an
    // accepted dialog. If the window has no such grid the list stays empty and the comparison
    // below fails.
    Modal::setExecHook([&](QDialog* window) {
        auto* list = window->findChild<DataGrid*>(u"rgrGrid"_s);
        for (int r = 0; list && r < list->rowCount(); ++r) listed.append(list->cellText(r, 0));
        helpResultCode = u"2"_s;
        helpResultName = u"주말/공휴일"_s;
        return 1;
    });
    screen->bbt_ski_menu_item2->click();
    // The hook refers to local variables, so it has to be taken out before the test ends.
    Modal::setExecHook({});
    // The group's own row with the blank code is not offered.
    EXPECT_EQ(listed, (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(screen->edt_ski_menu_item2->text(), u"2"_s);
    EXPECT_EQ(screen->lbl_ski_menu_item2_name->text(), u"주말/공휴일"_s);

    screen->med_caln_date->setFocus();
    screen->med_caln_date->setText(u"2024-02-30"_s);
    messages.clear();
    QTest::keyClick(screen->med_caln_date, Qt::Key_Return);
    EXPECT_EQ(messages.log(), QStringList{u"info: [2024-02-30] 은유효하지 않은 날짜타입입니다."_s});
    // A refused date keeps the focus, so the user can correct it at once.
    EXPECT_EQ(QApplication::focusWidget(), screen->med_caln_date);
}

TEST_P(SkiCalendar, PickerOffersTheAlphabetAndChoosesAMark) {
    // The ordinary level is used on purpose here: the mark is the field that both levels may
    // change.
    open(u"E025"_s);
    search(u"2024-03-10"_s);
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    screen->edt_ski_secret_code->setFocus();
    QTest::keyClick(screen->edt_ski_secret_code, Qt::Key_Return);
    ASSERT_TRUE(screen->grb_secret_mark_view->isVisible());
    DataGrid* picker = screen->rgr_Grid;
    // 62 marks in six columns fill ten rows and leave two marks for the eleventh.
    ASSERT_EQ(picker->rowCount(), 11);
    auto rowText = [&](int r) {
        QStringList cells;
        for (int c = 0; c < 6; ++c) cells.append(picker->cellText(r, c));
        return cells;
    };
    EXPECT_EQ(rowText(0), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}));
    EXPECT_EQ(rowText(10), (QStringList{u"n"_s, u"m"_s, {}, {}, {}, {}}));

    // Row 1, column 2 is position 1 * 6 + 2 = 8 counted from 0, which holds the ninth mark, 9.
    picker->setCurrentCell(1, 2);
    EXPECT_EQ(screen->stc_mark->text(), u"9"_s);
    screen->bbtSecretOK->click();
    EXPECT_EQ(screen->edt_ski_secret_code->text(), u"9"_s);
    EXPECT_FALSE(screen->grb_secret_mark_view->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), screen->bbtSave);

    // 종 료 leaves the mark; Enter on an empty cell chooses an empty mark.
    QTest::keyClick(screen->edt_ski_secret_code, Qt::Key_Return);
    // This cell holds another mark than the one chosen before, so closing has to ignore the
    // picker's current cell.
    picker->setCurrentCell(4, 0);
    screen->bbtSecretClose->click();
    EXPECT_EQ(screen->edt_ski_secret_code->text(), u"9"_s);
    QTest::keyClick(screen->edt_ski_secret_code, Qt::Key_Return);
    // The last row has marks in columns 0 and 1 only, so column 3 is empty.
    picker->setCurrentCell(10, 3);
    // The key goes to the table view inside the grid, which is the widget that has the rows.
    QTest::keyClick(picker->view(), Qt::Key_Return);
    EXPECT_TRUE(screen->edt_ski_secret_code->text().isEmpty());
    EXPECT_FALSE(screen->grb_secret_mark_view->isVisible());
    EXPECT_TRUE(messages.log().isEmpty());
}

// Generating on 30 January writes the marks of 30 January to 8 February as confirmed; a day the
// calendar does not hold yet is created with its weekday, a day it holds keeps everything else.
TEST_P(SkiCalendar, GeneratorStoresTenDistinctMarksFromToday) {
    // Replaces the date set by the fixture, and must come before the form opens so that the period
    // ends on 30 January too.
    Clock::setFixed(QDateTime(QDate(2024, 1, 30), QTime(11, 0)));
    open(u"E077"_s);
    search(u"2024-01-30"_s);
    // The search finds no day and says so; that message must not mix with those of the generator.
    messages.clear();

    messages.answer({false});
    screen->bbtCreateCode->click();
    EXPECT_EQ(messages.log(), QStringList{u"ask: 비표 자동 생성 기능을 사용하시겠습니까?"_s});
    messages.clear();
    // The first question is whether to generate at all, the second shows the drawn marks.
    // Declining the second has to leave the calendar untouched.
    messages.answer({true, false});
    screen->bbtCreateCode->click();
    EXPECT_EQ(messages.questions().size(), 2);
    EXPECT_EQ(day(u"20240201"_s).section(u'|', 3, 3), u"q"_s) << "declined: nothing stored";

    messages.clear();
    messages.answer({true, true});
    screen->bbtCreateCode->click();
    // 30 and 31 January and 1 to 8 February make ten days. Only 1 February was in the calendar
    // before.
    const QStringList stored =
        queryRows(u"SELECT CALN_DATE, SKI_SECRET_CODE FROM ZX020MS WHERE CALN_DATE BETWEEN '20240130' AND '20240208' "
             "ORDER BY CALN_DATE"_s);
    ASSERT_EQ(stored.size(), 10);
    // The marks are drawn at random, so the text of the second question is rebuilt from what was
    // stored. If the two agree, the user confirmed exactly the marks that were written.
    QString expected = u"*****************************\r**     Secret Code List      \r*****************************\r"
                       "                             \r"_s;
    QSet<QString> marks;
    for (const QString& row : stored) {
        const QString date = row.section(u'|', 0, 0);
        const QString mark = row.section(u'|', 1);
        EXPECT_EQ(mark.size(), 1);
        EXPECT_TRUE(TfrmJEI060::SecretMarkAlphabet().contains(mark)) << mark.toStdString();
        marks.insert(mark);
        // 20240130 becomes 2024-01-30, followed by a colon and the mark of that day.
        expected += u"      "_s + date.left(4) + u'-' + date.mid(4, 2) + u'-' + date.right(2) + u"  :  "_s + mark + u"\r"_s;
    }
    EXPECT_EQ(marks.size(), 10);
    expected += u"                               \r를 작성 하시겠습니까?"_s;
    ASSERT_EQ(messages.questions().size(), 2);
    EXPECT_EQ(messages.questions()[1], expected);
    EXPECT_EQ(messages.infos(), QStringList{u"당일기준 10 일 단위 간격의 비표를 정상적으로 저장하였습니다."_s});

    // 30 January 2024 is a Tuesday, code 3; season and holiday class stay empty.
    EXPECT_EQ(day(u"20240130"_s).section(u'|', 0, 2), u"3||"_s) << "created with its weekday";
    EXPECT_EQ(day(u"20240130"_s).section(u'|', 5), u"E077|10.1.2.3|E077|10.1.2.3|2024-01-30 11:00:00"_s);
    EXPECT_EQ(day(u"20240201"_s).section(u'|', 0, 2), u"5|1|1"_s);
    // Holiday name and original entry of 1 February survive, as only the mark is meant to change.
    EXPECT_EQ(day(u"20240201"_s).section(u'|', 4, 6), u"설날 연휴|E025|10.0.0.5"_s);
    EXPECT_EQ(listed(), QStringList{u"20240130"_s}) << "searched again";
}

// Every day is a call committed by itself: a refused day keeps the marks stored before it and
// stores none from itself on.
TEST_P(SkiCalendar, GeneratorFailureKeepsTheDaysBeforeIt) {
    // A copy is taken by value, since the registry entry itself is replaced below.
    const ProcedureDef original = *ProcedureRegistry::find(u"PR_JEI060_02"_s);
    ProcedureDef failing = original;
    failing.body = [body = original.body](ProcContext& p) {
        // The real body runs first and the error is raised after it, so the row of 13 March has
        // already been written when the call fails and must be undone.
        body(p);
        if (p.text(u"PCALN_DATE"_s) == u"20240313") p.raise(u"저장 공간이 부족합니다."_s);
    };
    // Adding a procedure under the same name replaces it. The screen takes the failing one when it
    // is created and keeps it, so the original can go back at once, and a failed assertion further
    // down cannot leave the wrong one registered.
    ProcedureRegistry::add(failing);
    open(u"E077"_s);
    ProcedureRegistry::add(original);

    search(u"2024-03-10"_s);
    const QString from13 = u"SELECT CALN_DATE, SKI_SECRET_CODE FROM ZX020MS WHERE CALN_DATE >= '20240313' ORDER BY CALN_DATE"_s;
    // The seeded calendar ends on 11 March, so this list is empty and has to stay empty for 13
    // March and the days after it.
    const QStringList before = queryRows(from13);
    messages.answer({true, true});
    screen->bbtCreateCode->click();
    ASSERT_EQ(messages.errors().size(), 2);
    EXPECT_EQ(messages.errors()[0], u"자료를 저장하지 못했습니다.\r\r에러내용:\r저장 공간이 부족합니다."_s);
    EXPECT_TRUE(messages.infos().isEmpty());
    EXPECT_FALSE(db().inTransaction());
    // 11 March was seeded without a mark, so a mark there can only come from this run.
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM ZX020MS WHERE CALN_DATE = '20240311' AND SKI_SECRET_CODE IS NOT NULL"_s),
              QStringList{u"1"_s})
        << "the day before the refused one keeps its new mark";
    EXPECT_EQ(queryRows(from13), before);
}

// The procedures refuse what the calendar cannot hold.
TEST_P(SkiCalendar, ProceduresRefuseWhatTheCalendarCannotHold) {
    // The blank season passes, so the third case gets as far as the mark. The emoji is one sign to
    // the reader but two UTF-16 units in a QString, and is refused like AB.
    const struct {
        const char* date;
        const char* season;
        const char* mark;
        const char* message;
    } cases[] = {
        {"20240230", "", "", "[20240230] 은유효하지 않은 날짜타입입니다."},
        {"20240312", "9", "", "[시 즌 코 드] 에 등록되지 않은 코드입니다: 9"},
        {"20240312", " ", "AB", "[비     표] 는 문자 하나입니다: AB"},
        {"20240312", "", "😀", "[비     표] 는 문자 하나입니다: 😀"},
    };
    StoredProc proc;
    proc.setProcName(u"PR_JEI060_01"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        // All four parameters are set in each round, so no value of the case before is carried
        // over.
        proc.setParam(u"pGUBUN"_s, u"U"_s);
        proc.setParam(u"pCALN_DATE"_s, QString::fromUtf8(c.date));
        proc.setParam(u"pSKI_MENU_ITEM1"_s, QString::fromUtf8(c.season));
        proc.setParam(u"pSKI_SECRET_CODE"_s, QString::fromUtf8(c.mark));
        try {
            proc.execProc();
            // Reached only if the procedure accepted the values.
            ADD_FAILURE() << "stored";
        } catch (const DbError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
    // The kind of call and the date 20240312 are still set from the last case. The calendar does
    // not hold that day, so the call creates it, a Tuesday with code 3 and an empty holiday class.
    proc.setParam(u"pSKI_SECRET_CODE"_s, u"가"_s);  // one double-byte character
    proc.setParam(u"pSKI_MENU_ITEM1"_s, u"3"_s);
    proc.execProc();
    EXPECT_EQ(day(u"20240312"_s).section(u'|', 0, 3), u"3|3||가"_s);
}

// Tests written with TEST_P run only once their suite is instantiated, which this line does for
// the fixture.
KAVO_DB_TEST_SUITE(SkiCalendar);

TEST(SecretMarks, DrawsAreDistinctAndStopAfterTheirLimit) {
    int draws = 0;
    // The drawing takes its random source as a function, so a fixed one makes the result
    // predictable. This one returns position 0 each time and counts its calls.
    const QStringList stuck = TfrmJEI060::DrawSecretMarks([&](int bound) {
        EXPECT_EQ(bound, 62);
        ++draws;
        return 0;
    });
    // The first draw gives the mark 1, and the 1000 after it only repeat it. Then the drawing
    // gives up and leaves the other nine places empty instead of looping for good.
    EXPECT_EQ(draws, 1001);
    EXPECT_EQ(stuck, (QStringList{u"1"_s, {}, {}, {}, {}, {}, {}, {}, {}, {}}));

    // The second 61 and the second 0 repeat marks already drawn and are skipped, so twelve draws
    // give ten marks. Position 61 is m, 0 is 1, 10 is Q and 20 is q.
    const QList<int> sequence{61, 61, 0, 10, 0, 20, 30, 40, 50, 60, 1, 2};
    int next = 0;
    EXPECT_EQ(TfrmJEI060::DrawSecretMarks([&](int) { return sequence[next++]; }),
              (QStringList{u"m"_s, u"1"_s, u"Q"_s, u"q"_s, u"A"_s, u"s"_s, u"C"_s, u"n"_s, u"2"_s, u"3"_s}));
    // Drawing stops as soon as ten marks are found; one draw more would read past the end of the
    // list.
    EXPECT_EQ(next, 12);
    EXPECT_EQ(TfrmJEI060::SecretMarkAlphabet().size(), 62);
}

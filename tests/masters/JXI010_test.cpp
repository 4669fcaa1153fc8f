/*
 * Runs the common code screen against a test database: loading code groups, changing and adding
 * rows in the grid, saving, deleting, cancelling and exporting to a workbook. The fixture seeds a
 * few groups, fixes the clock and opens the form as E001; a test then loads the groups of a
 * choice, types into cells and presses the buttons. Changed rows carry a 1 in the column MODIFIED,
 * and saving sends the marked rows one by one and loads the groups again if none is refused. The
 * results are read from the grid texts, the scripted messages and the table itself.
 */
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/GridModel.h"
#include "framework/workbook/WorkbookExport.h"
#include "framework/workbook/WorkbookReader.h"
#include "masters/JXI010.h"
#include "tests/support/QueryRows.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kSaveQuestion = u"ask: 자료를 저장 하시겠습니까?"_s;
const QString kSaved = u"info: 자료를 정상적으로 저장했습니다."_s;
const QString kDeleteQuestion = u"ask: 자료를 삭제 하겠습니까?"_s;

}  // namespace

// The season group with its head row (the outlets of the rate columns), the weekday classes,
// two of the four sales aggregation groups and a group the screen does not offer.
class CommonCodes : public DbTest {
protected:
    void SetUpDb() override {
        // No row has a U_EMP_NO, so counting the rows that have one shows whether a save wrote
        // anything. J0013 is entered before J0011, so the sorted list expected below cannot come
        // from the order of entry.
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES "
             "('Z0014', ' ', '스키시즌', '5001', '5002'), ('Z0014', '1', '정상시즌', '100', '90'), "
             "('Z0014', '2', '프리시즌', '80', '70'), ('Z0010', ' ', '휴일구분', NULL, NULL), "
             "('Z0010', '1', '주중', NULL, NULL), ('Z0010', '2', '주말/공휴일', NULL, NULL), "
             "('J0013', ' ', '영업집계3', NULL, NULL), ('J0013', '010101', '객실료', NULL, NULL), "
             "('J0011', ' ', '영업집계1', NULL, NULL), ('J0011', '01', '호텔사업부', NULL, NULL), "
             "('Z0011', '1', '일요일', NULL, NULL)"_s);
        // User, address and time are set before the form is created; all three are expected in the
        // rows a save writes.
        userId = u"E001"_s;
        localIP = u"10.1.2.3"_s;
        Clock::setFixed(QDateTime(QDate(2026, 11, 3), QTime(9, 30)));
        screen.reset(createForm<TfrmJXI010>());
        // Only a shortcut into the form, which owns the grid; it is not valid any more once the
        // form is gone.
        grid = screen->rgr_Grid;
    }
    void TearDown() override {
        // The form goes before the base class takes the database down, and the clock is released
        // for the tests that follow.
        screen.reset();
        Clock::setFixed({});
        DbTest::TearDown();
    }

    // The work button loads the groups of the checked choice and replaces what the grid showed.
    void load(QRadioButton* choice) {
        choice->setChecked(true);
        screen->bbtWork->click();
    }
    // The user types a value into a cell; leaving the row posts it.
    void type(int row, const QString& field, const QString& value) {
        const int column = grid->columnIndex(field);
        // The cell is made current first, so typing in another row than before also posts the
        // earlier one. The value then goes in through the model, as it would from a cell editor.
        grid->setCurrentCell(row, column);
        grid->model()->setData(grid->model()->indexOf(row, column), value, Qt::EditRole);
    }
    // Compares the keys as the grid shows them now, so a row whose key was typed over is found
    // under its new key only. Gives -1 if there is none.
    int rowOf(const QString& head, const QString& detail) const {
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->cellText(r, u"HEAD"_s) == head && grid->cellText(r, u"DETAIL"_s) == detail) return r;
        return -1;
    }
    // The grid as "HEAD|DETAIL|DETAIL_NAME|mark".
    QStringList shown() const {
        // A changed row reads for example Z0014|3|프리시즌|1; the part after the last bar is empty as
        // long as the row is unmarked.
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out.append(QStringList{grid->cellText(r, u"HEAD"_s), grid->cellText(r, u"DETAIL"_s),
                                   grid->cellText(r, u"DETAIL_NAME"_s), grid->cellText(r, u"MODIFIED"_s)}
                           .join(u'|'));
        return out;
    }
    void save() {
        // The answer must be queued before the click. Tests where the save stops before its
        // question click the button themselves, so that no answer is left over.
        messages.answer({true});
        screen->bbtSave->click();
    }

    ScriptedMessages messages;
    std::unique_ptr<TfrmJXI010> screen;
    DataGrid* grid = nullptr;
};

TEST_P(CommonCodes, OpensReadyToWorkAndLoadsTheGroupsOfTheChoice) {
    // The search button of the base form is out of use on this screen; the work button loads the
    // codes instead.
    EXPECT_TRUE(screen->bbtSearch->isHidden());
    EXPECT_FALSE(screen->bbtSearch->isEnabled());
    for (QWidget* w : {static_cast<QWidget*>(screen->bbtSave), static_cast<QWidget*>(screen->bbtAdd),
                       static_cast<QWidget*>(screen->rgr_Grid), static_cast<QWidget*>(screen->bbtWork)})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();

    screen->bbtWork->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: 작업구분을 선택하십시오!"_s});

    // One choice may stand for several groups, as the sales aggregation does with J0011 and J0013.
    // The ticket kinds have no rows here and come last, so their empty list also shows that the
    // rows loaded before are cleared.
    const struct {
        QRadioButton* choice;
        QStringList rows;
    } cases[] = {
        {screen->rbtSeasonMenu, {u"Z0014| |스키시즌|"_s, u"Z0014|1|정상시즌|"_s, u"Z0014|2|프리시즌|"_s}},
        {screen->rbtWeekdayMenu, {u"Z0010| |휴일구분|"_s, u"Z0010|1|주중|"_s, u"Z0010|2|주말/공휴일|"_s}},
        {screen->rbtSaupCode,
         {u"J0011| |영업집계1|"_s, u"J0011|01|호텔사업부|"_s, u"J0013| |영업집계3|"_s, u"J0013|010101|객실료|"_s}},
        {screen->rbtTicketKind, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice->objectName().toStdString());
        load(c.choice);
        EXPECT_EQ(shown(), c.rows);
    }
    // The last case left the grid empty, so the season group is loaded once more.
    load(screen->rbtSeasonMenu);
    EXPECT_EQ(grid->cellText(0, u"ITEM1"_s), u"5001"_s) << "the head row names the outlets of the rate columns";
    EXPECT_EQ(grid->columnTitle(grid->columnIndex(u"ITEM2"_s)), u"구분2"_s);
}

// F5 adds (through the base's cancel item); F4, F8 and F9 do nothing here, nor does F3.
TEST_P(CommonCodes, HotKeys) {
    load(screen->rbtSeasonMenu);
    // The item is found under the name it has in the base form, while its text and shortcut are
    // those of adding a row.
    auto* addItem = screen->findChild<QAction*>(u"popHotkeyCancel"_s);
    EXPECT_EQ(addItem->text(), u"추가"_s);
    EXPECT_EQ(addItem->shortcut(), QKeySequence(Qt::Key_F5));
    // Triggering the items directly tests what they do, whatever key they are bound to. The three
    // loaded rows have to stay as they are.
    for (const char* item : {"popHotkeyCancelKey", "popHotkeySearch"})
        screen->findChild<QAction*>(QLatin1String(item))->trigger();
    EXPECT_EQ(grid->rowCount(), 3);
    for (QAction* action : screen->findChildren<QAction*>())
        for (int key : {Qt::Key_F8, Qt::Key_F9})
            EXPECT_NE(action->shortcut(), QKeySequence(key)) << action->objectName().toStdString();
    EXPECT_EQ(screen->findChild<QAction*>(u"popHotkeyCancelKey"_s)->shortcut(), QKeySequence(Qt::Key_F4));

    // The new row takes position 1 and pushes the main season down to 2. It gets its mark only
    // when something is typed into it.
    grid->setCurrentRow(1);
    addItem->trigger();
    EXPECT_EQ(shown(), (QStringList{u"Z0014| |스키시즌|"_s, u"|||"_s, u"Z0014|1|정상시즌|"_s,
                                    u"Z0014|2|프리시즌|"_s}))
        << "an empty, unmarked row at the current row's place";
    EXPECT_TRUE(messages.log().isEmpty());
}

// Changed and added rows are marked and written; unmarked rows are not. A key typed over writes
// a code under the new key and the old one stays.
TEST_P(CommonCodes, SaveWritesTheMarkedRowsAndLoadsAgain) {
    load(screen->rbtSeasonMenu);
    type(0, u"ITEM3"_s, u"5003"_s);                    // the head row
    // The row is looked up before its key changes; afterwards it would be found under 3.
    type(rowOf(u"Z0014"_s, u"2"_s), u"DETAIL"_s, u"3"_s);  // the pre-season typed over
    // Leaving the pre-season's row posts it, and the row added next goes in at this place, before
    // the main season.
    grid->setCurrentRow(rowOf(u"Z0014"_s, u"1"_s));
    screen->bbtAdd->click();
    const int added = grid->currentRow();
    type(added, u"HEAD"_s, u"z0014"_s);
    type(added, u"DETAIL"_s, u"4"_s);
    type(added, u"DETAIL_NAME"_s, u"특별시즌"_s);
    type(added, u"ITEM1"_s, u"120"_s);
    // Posting puts the group code into upper case and sets the mark, both of which are checked
    // next.
    grid->post();
    EXPECT_EQ(grid->cellText(added, u"HEAD"_s), u"Z0014"_s) << "group codes are upper case";
    // The rows still stand where they were added, not in the order of their codes.
    EXPECT_EQ(shown(), (QStringList{u"Z0014| |스키시즌|1"_s, u"Z0014|4|특별시즌|1"_s, u"Z0014|1|정상시즌|"_s,
                                    u"Z0014|3|프리시즌|1"_s}));

    save();
    EXPECT_EQ(messages.log(), (QStringList{kSaveQuestion, kSaved}));
    // Code 2 is unchanged and without a change entry, while 3 is a new row with the name and rates
    // of the old one. Code 1 was never marked and was not written.
    EXPECT_EQ(queryRows(u"SELECT DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, U_EMP_NO, U_IP, U_DATE FROM ZX010MS "
                   "WHERE HEAD = 'Z0014' ORDER BY DETAIL"_s),
              (QStringList{u" |스키시즌|5001|5002|5003|E001|10.1.2.3|2026-11-03 09:30:00"_s,
                           u"1|정상시즌|100|90||||"_s, u"2|프리시즌|80|70||||"_s,
                           u"3|프리시즌|80|70||E001|10.1.2.3|2026-11-03 09:30:00"_s,
                           u"4|특별시즌|120|||E001|10.1.2.3|2026-11-03 09:30:00"_s}));
    // After loading, the rows are in the order of their codes, with the blank code of the head row
    // first.
    EXPECT_EQ(shown(), (QStringList{u"Z0014| |스키시즌|"_s, u"Z0014|1|정상시즌|"_s, u"Z0014|2|프리시즌|"_s,
                                    u"Z0014|3|프리시즌|"_s, u"Z0014|4|특별시즌|"_s}))
        << "loaded again, without marks";
}

TEST_P(CommonCodes, SaveChecksTheMarkedRowsFirst) {
    // With no group loaded there is a message; with a group loaded but nothing marked, the next
    // save is silent.
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: 저장할 내역이 없습니다."_s});

    load(screen->rbtWeekdayMenu);
    messages.clear();
    screen->bbtSave->click();
    EXPECT_TRUE(messages.log().isEmpty()) << "nothing marked: nothing to ask";

    const struct {
        const char* field;
        const char* message;
    } cases[] = {
        {"HEAD", "공통코드가 입력되지 않았습니다. 공통코드를 입력하십시오!"},
        {"DETAIL", "구분코드가 입력되지 않았습니다. 구분코드를 입력하십시오!"},
        {"DETAIL_NAME", "구분명이 입력되지 않았습니다. 구분명을 입력하십시오!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Loading again throws away the field emptied in the round before, so each case has one
        // missing value only.
        load(screen->rbtWeekdayMenu);
        type(1, QLatin1String(c.field), QString());
        // Leaves the faulty row, which posts it. The save has to come back to row 1 and to the
        // empty column by itself.
        grid->setCurrentRow(0);
        messages.clear();
        screen->bbtSave->click();
        EXPECT_EQ(messages.log(), QStringList{u"info: "_s + QString::fromUtf8(c.message)});
        EXPECT_EQ(grid->currentRow(), 1);
        EXPECT_EQ(grid->column(grid->currentColumn()).fieldName, QLatin1String(c.field));
    }
    // No change entry anywhere in the table, so none of the refused saves wrote a row.
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM ZX010MS WHERE U_EMP_NO IS NOT NULL"_s), QStringList{u"0"_s});
}

// Every marked row is a call committed by itself: a refused row leaves the rows before it
// written, and the marks stay for a second try.
TEST_P(CommonCodes, RefusedRowKeepsTheRowsWrittenBeforeIt) {
    load(screen->rbtWeekdayMenu);
    // The first marked row is valid and the second has a group code that is refused, so the rows
    // have to be sent in grid order for the first to be stored.
    type(1, u"DETAIL_NAME"_s, u"평일"_s);
    type(2, u"HEAD"_s, u"가"_s);
    grid->post();
    save();
    const QString refusal = u"공통코드는 영문 대문자와 숫자로 5자 이내입니다: 가"_s;
    // A refusal shows twice, first within the screen's own sentence and then as the bare text.
    EXPECT_EQ(messages.log(), (QStringList{kSaveQuestion, u"error: 자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + refusal,
                                           u"error: "_s + refusal}));
    EXPECT_EQ(queryRows(u"SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'Z0010' AND DETAIL = '1'"_s), QStringList{u"평일"_s});
    EXPECT_FALSE(db().inTransaction());
    // The grid is not loaded again after a refusal. The row already written keeps its mark as well
    // and will be sent again with the next save.
    EXPECT_EQ(shown(), (QStringList{u"Z0010| |휴일구분|"_s, u"Z0010|1|평일|1"_s, u"가|2|주말/공휴일|1"_s}));
}

// A season's rate is a whole number: a rate with a letter is refused before the question, naming
// its column, and nothing is written; the head row's outlet codes are no rates.
TEST_P(CommonCodes, SeasonRatesMustBeNumbers) {
    load(screen->rbtSeasonMenu);
    type(rowOf(u"Z0014"_s, u"1"_s), u"ITEM2"_s, u"9x"_s);
    // The head row comes first in the grid, so if its items were checked as rates, this value with
    // a letter would be reported before 9x.
    type(0, u"ITEM3"_s, u"50A3"_s);
    grid->post();
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: 시즌 할인율 [구분2] 는 숫자로 입력하십시오. (9x)"_s});
    // The cursor is put on the refused rate, so it can be corrected and saved as below.
    EXPECT_EQ(grid->currentRow(), rowOf(u"Z0014"_s, u"1"_s));
    EXPECT_EQ(grid->column(grid->currentColumn()).fieldName, u"ITEM2"_s);
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM ZX010MS WHERE U_EMP_NO IS NOT NULL"_s), QStringList{u"0"_s});

    // The mark of the row is still set from the first try; with a number in place the save goes
    // through to its question.
    type(rowOf(u"Z0014"_s, u"1"_s), u"ITEM2"_s, u"95"_s);
    grid->post();
    messages.clear();
    save();
    EXPECT_EQ(messages.log(), (QStringList{kSaveQuestion, kSaved}));
    EXPECT_EQ(queryRows(u"SELECT ITEM2 FROM ZX010MS WHERE HEAD = 'Z0014' AND DETAIL = '1'"_s), QStringList{u"95"_s});
}

// A delete sends the current row's key as it shows: an added row its empty key, which deletes
// nothing. A stored code whose key was typed over with another stored code's is refused, as it
// would delete that code; typed back, the code is deleted. The groups are loaded again.
TEST_P(CommonCodes, DeleteSendsTheKeyOfTheCurrentRow) {
    // Nothing is loaded, so the delete stops before its question.
    screen->bbtDelete->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: 조회된 내역이 없습니다."_s});

    load(screen->rbtSeasonMenu);
    grid->setCurrentRow(2);
    // The empty row goes in at position 2 and becomes the current one, so the delete sends an
    // empty key.
    screen->bbtAdd->click();
    messages.clear();
    messages.answer({true});
    screen->bbtDelete->click();
    // The delete reports success although the three stored codes stay. The added row disappears
    // because the group is loaded again.
    EXPECT_EQ(messages.log(), (QStringList{kDeleteQuestion, u"info: 자료를 정상적으로 삭제했습니다."_s}));
    EXPECT_EQ(shown(), (QStringList{u"Z0014| |스키시즌|"_s, u"Z0014|1|정상시즌|"_s, u"Z0014|2|프리시즌|"_s}));
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM ZX010MS WHERE HEAD = 'Z0014'"_s), QStringList{u"3"_s});

    type(2, u"DETAIL"_s, u"1"_s);  // the pre-season's row, its key typed over with the main season's
    messages.clear();
    messages.answer({true});
    screen->bbtDelete->click();
    // This refusal appears once, unlike the one at the end of this test, which is shown in two
    // messages.
    EXPECT_EQ(messages.log(), (QStringList{kDeleteQuestion, u"error: 이미 등록된 다른 자료의 코드로 변경할 수 없습니다.\r[Z0014 / 1]"_s}));
    EXPECT_EQ(queryRows(u"SELECT DETAIL FROM ZX010MS WHERE HEAD = 'Z0014' ORDER BY DETAIL"_s), (QStringList{u" "_s, u"1"_s, u"2"_s}));
    // The refused row stays as typed, with its mark, so the user can put the key right.
    EXPECT_EQ(shown(), (QStringList{u"Z0014| |스키시즌|"_s, u"Z0014|1|정상시즌|"_s, u"Z0014|1|프리시즌|1"_s}));

    // With its own key back, the row is the stored code 2 again and may be deleted.
    type(2, u"DETAIL"_s, u"2"_s);
    messages.clear();
    messages.answer({true});
    screen->bbtDelete->click();
    EXPECT_EQ(messages.log(), (QStringList{kDeleteQuestion, u"info: 자료를 정상적으로 삭제했습니다."_s}));
    EXPECT_EQ(queryRows(u"SELECT DETAIL FROM ZX010MS WHERE HEAD = 'Z0014' ORDER BY DETAIL"_s), (QStringList{u" "_s, u"1"_s}));
    EXPECT_EQ(shown(), (QStringList{u"Z0014| |스키시즌|"_s, u"Z0014|1|정상시즌|"_s}));

    // The grid still shows code 1 after this, so the delete sends a key that is no longer stored.
    exec(u"DELETE FROM ZX010MS WHERE HEAD = 'Z0014' AND DETAIL = '1'"_s);  // by another workstation
    grid->setCurrentRow(1);
    messages.clear();
    messages.answer({true});
    screen->bbtDelete->click();
    const QString refusal = u"삭제할 공통코드가 없습니다. (Z0014 - '1')"_s;
    EXPECT_EQ(messages.log(), (QStringList{kDeleteQuestion, u"error: 자료를 정상적으로 삭제하지 못했습니다."_s + refusal,
                                           u"error: "_s + refusal}));
}

TEST_P(CommonCodes, CancelDropsTheChangesAndPagesStartAfresh) {
    screen->bbtCancel->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: 작업 취소 내용이 없습니다."_s});

    load(screen->rbtWeekdayMenu);
    type(1, u"DETAIL_NAME"_s, u"평일"_s);
    screen->bbtAdd->click();
    screen->bbtCancel->click();
    // The typed name and the added row are both gone; the stored values are shown again.
    EXPECT_EQ(shown(), (QStringList{u"Z0010| |휴일구분|"_s, u"Z0010|1|주중|"_s, u"Z0010|2|주말/공휴일|"_s}));

    messages.clear();
    // Turning to the second page shows a text about its purpose, only the beginning of which is
    // checked.
    screen->workPages->setCurrentIndex(1);
    ASSERT_EQ(messages.infos().size(), 1);
    EXPECT_TRUE(messages.infos()[0].startsWith(u"영업장 관리 업무 사용자에 대한 영업장별 권한을 등록하는 업무입니다.\r"_s));
    screen->bbtAdd->click();
    // The add button works on the grid of the page that is shown.
    EXPECT_EQ(screen->rgr_FGrid->rowCount(), 1);
    // This types into the code grid of the first page while the second is shown, so there is a
    // change that the next save has to leave alone.
    type(1, u"DETAIL_NAME"_s, u"평일"_s);
    messages.clear();
    screen->bbtSave->click();
    EXPECT_TRUE(messages.log().isEmpty()) << "the second page saves nothing";
    EXPECT_EQ(grid->rowCount(), 3) << "the codes stay while the second page is shown";

    // Going back empties the code grid and clears the choice, so a group has to be chosen again
    // before a row can be added.
    screen->workPages->setCurrentIndex(0);
    EXPECT_TRUE(grid->isEmpty());
    EXPECT_FALSE(screen->rbtWeekdayMenu->isChecked());
    screen->bbtAdd->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: 작업구분을 선택하십시오!"_s}) << "no group to add to";
}

// The code grid goes to a workbook that is opened: titles in row 1, the rows' texts after it.
TEST_P(CommonCodes, ExcelExportsTheCodeGrid) {
    QTemporaryDir dir;
    // The export writes its workbook into the temporary directory. Pointing TMPDIR at a directory
    // of this test lets the file be removed with it, and the old value is put back afterwards.
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", dir.path().toLocal8Bit());
    QStringList opened;
    // The hook notes the path and reports success, so no program is started to open the workbook.
    WorkbookExport::setOpenHook([&](const QString& path) {
        opened.append(path);
        return true;
    });
    load(screen->rbtWeekdayMenu);
    type(1, u"DETAIL_NAME"_s, u"평일"_s);
    screen->bbtExcel->click();
    // The hook refers to a local list, so it has to be taken out before the test ends.
    WorkbookExport::setOpenHook({});
    qputenv("TMPDIR", oldTmp);

    ASSERT_EQ(opened.size(), 1);
    WorkbookReader book(opened[0]);
    const QList<QStringList> cells = book.sheet(1).texts(book.sheet(1).usedRange());
    // One row of titles and three codes.
    ASSERT_EQ(cells.size(), 4);
    EXPECT_EQ(cells[0], (QStringList{u"공통코드"_s, u"구분코드"_s, u"구  분  명"_s, u"구분 1"_s, u"구분2"_s, u"구분 3"_s,
                                     u"구분 4"_s, u"구분 5"_s, u"구분 6"_s, u"구분 7"_s, u"구분 8"_s, u"구분 9"_s,
                                     u"수정여부"_s}));
    // Row 0 holds the titles and row 1 the head row, so the changed code is in row 2. It is
    // exported as typed, with its mark, although it was never saved.
    EXPECT_EQ(cells[2].mid(0, 3), (QStringList{u"Z0010"_s, u"1"_s, u"평일"_s}));
    EXPECT_EQ(cells[2].last(), u"1"_s);
    EXPECT_TRUE(messages.log().isEmpty());
}

// The TEST_P cases of this fixture run only because the suite is instantiated here.
KAVO_DB_TEST_SUITE(CommonCodes);

/*
 * Tests the behaviour TwoModeEntry gives to a screen, using a small screen over one table and a
 * stored procedure registered for the purpose. In query mode the list rgrGrid feeds the panel, and
 * saving or deleting acts on the row shown. In new mode finished entries gather in rgr_Grid and
 * are saved together. EntryScreen supplies the fields and the conversions between panel, grids and
 * procedure parameters, while the base class decides when they are called. The tests click buttons
 * and send keys, then compare messages, grids and stored rows.
 */
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/InputSave.h"
#include "framework/StatusPanels.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "masters/TwoModeEntry.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSession.h"
#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Saves one code of T_ENTRY ("U") or deletes it ("D"); refuses the name "FAIL" after writing.
void registerEntryProcedure() {
    // The parameter names have to match those in EntryValues, EntryKeyValues and GridRowValues.
    // pGUBUN and the employee are not among those; the base class adds them.
    ProcedureRegistry::add(
        {u"PR_TEST_ENTRY"_s,
         {{u"pGUBUN"_s}, {u"pCODE"_s}, {u"pNAME"_s}, {u"pUSE_YN"_s}, {u"pU_EMP_NO"_s}, {u"pU_IP"_s}},
         [](ProcContext& p) {
             // Deleting first lets one statement sequence serve new and changed rows alike: a code
             // already stored is replaced, an unknown one simply inserted.
             p.exec(u"DELETE FROM T_ENTRY WHERE CODE = :CODE"_s, {{u"CODE"_s, p.value(u"pCODE"_s)}});
             if (p.text(u"pGUBUN"_s) == u"D") return;
             p.exec(u"INSERT INTO T_ENTRY (CODE, NAME, USE_YN, U_EMP_NO) VALUES (:CODE, :NAME, :USE_YN, :EMP)"_s,
                    {{u"CODE"_s, p.value(u"pCODE"_s)}, {u"NAME"_s, p.value(u"pNAME"_s)},
                     {u"USE_YN"_s, p.value(u"pUSE_YN"_s)}, {u"EMP"_s, p.value(u"pU_EMP_NO"_s)}});
             // The refusal comes after both statements on purpose of the tests: the old row is
             // already gone and the new one written, so only a rollback can bring back the former
             // state.
             if (p.text(u"pNAME"_s) == u"FAIL") p.raise(u"이름이 잘못되었습니다."_s);
         }});
}

// A two-mode screen over T_ENTRY: code (the key), name and a use switch, the last field.
class EntryScreen : public TwoModeEntry {
public:
    explicit EntryScreen(QWidget* parent = nullptr) : TwoModeEntry(parent, u"frmJBI010"_s) {
        // The panel belongs to panMain and the fields to the panel, so Qt deletes them with the
        // screen.
        auto* panel = new QFrame(panMain);
        auto* row = new QHBoxLayout(panel);
        edt_code = new QLineEdit(panel);
        edt_code->setObjectName(u"edt_code"_s);
        edt_name = new QLineEdit(panel);
        edt_name->setObjectName(u"edt_name"_s);
        cmb_use_yn = new QComboBox(panel);
        cmb_use_yn->setObjectName(u"cmb_use_yn"_s);
        cmb_use_yn->addItems({u"Y : 사용"_s, u"N : 미사용"_s});
        row->addWidget(edt_code);
        row->addWidget(edt_name);
        row->addWidget(cmb_use_yn);
        // Position 0 puts the panel ahead of what the base class has already placed in the layout
        // of panMain, which must be a box layout for this cast.
        static_cast<QBoxLayout*>(panMain->layout())->insertWidget(0, panel);
        // Only rgrGrid gets its columns here. newRows reads the same five from rgr_Grid, where the
        // base class provides them.
        rgrGrid->addColumn(u"CODE"_s, u"코드"_s);
        rgrGrid->addColumn(u"NAME"_s, u"이름"_s);
        rgrGrid->addColumn(u"USE_YN"_s, u"사용"_s);
        rgrGrid->addColumn(u"U_DATE"_s, u"변경일"_s);
        rgrGrid->addColumn(u"U_EMP_NAME"_s, u"변경자"_s);
        // Both grids report a row change without delay, so settle is long enough for the panel to
        // follow.
        rgrGrid->setRowChangeDelay(0);
        rgr_Grid->setRowChangeDelay(0);
        // Names the two columns that the base class fills for a new row with the date and the
        // employee's name; PutEntryIntoGridRow leaves them alone.
        setAuditColumns(u"U_DATE"_s, u"U_EMP_NAME"_s);
        dbxstdProc.setProcName(u"PR_TEST_ENTRY"_s);
    }

    // Fills the panel and ends the entry as a user would. In new mode this adds a row to rgr_Grid,
    // or rewrites the row that is taken back.
    void enter(const QString& code, const QString& name, const QString& use = u"Y"_s) {
        edt_code->setText(code);
        edt_name->setText(name);
        SelectYesNo(cmb_use_yn, use);
        QTest::keyClick(cmb_use_yn, Qt::Key_Return);  // the end of the entry
    }
    // The rows collected in new mode, with the cells by position: code, name, use, date, employee.
    QStringList newRows() const {
        QStringList out;
        for (int r = 0; r < rgr_Grid->rowCount(); ++r)
            out.append(QStringList{rgr_Grid->cellText(r, 0), rgr_Grid->cellText(r, 1), rgr_Grid->cellText(r, 2),
                                   rgr_Grid->cellText(r, 3), rgr_Grid->cellText(r, 4)}
                           .join(u' '));
        return out;
    }

    // Public so that the tests can fill and inspect them directly; the panel owns them.
    QLineEdit* edt_code;
    QLineEdit* edt_name;
    QComboBox* cmb_use_yn;

protected:
    void SetSearchParams() override {
        // The employee number is returned under the name of the grid column U_EMP_NAME. The order
        // by code fixes the row numbers the tests use: with 01 and 02 stored, row 1 is code 02.
        qryGrid.setSql(u"SELECT CODE, NAME, USE_YN, U_DATE, U_EMP_NO AS U_EMP_NAME FROM T_ENTRY ORDER BY CODE"_s);
    }
    // Reads rgrGrid, the list of query mode. GridRowIntoEntry does the same for rgr_Grid, so the
    // two names must not be mixed up.
    void ShowRecordInEntry(int row) override {
        edt_code->setText(rgrGrid->cellText(row, u"CODE"_s));
        edt_name->setText(rgrGrid->cellText(row, u"NAME"_s));
        SelectYesNo(cmb_use_yn, rgrGrid->cellText(row, u"USE_YN"_s));
    }
    void ClearEntryFields() override {
        edt_code->clear();
        edt_name->clear();
        // Index 0 is "Y : 사용", so each new entry starts as in use.
        cmb_use_yn->setCurrentIndex(0);
    }
    QWidget* firstKeyField() const override { return edt_code; }
    // Return in this field ends the entry: in new mode the entry goes to the list, in query mode
    // the focus moves to the save button.
    QWidget* lastEntryField() const override { return cmb_use_yn; }
    // These fields are locked in query mode, so a stored row cannot be saved under another code,
    // and open in new mode.
    QList<QWidget*> keyFields() const override { return {edt_code}; }
    // Applies to the panel. In new mode an entry without a name still reaches the list and is
    // refused by CheckGridRow when saving.
    void CheckEntry() override { requireEntry(edt_name->text(), fieldLabel(u"이름"_s), edt_name); }
    NamedValues EntryValues() const override {
        // Only the letter before the colon is stored: "N : 미사용" gives N. With no item selected the
        // text is empty, and so is the value.
        return {{u"pCODE"_s, edt_code->text()}, {u"pNAME"_s, edt_name->text()}, {u"pUSE_YN"_s, cmb_use_yn->currentText().left(1)}};
    }
    // The code is enough for a deletion, because the procedure returns before it reads the name or
    // the switch.
    NamedValues EntryKeyValues() const override { return {{u"pCODE"_s, edt_code->text()}}; }
    void PutEntryIntoGridRow(int row) override {
        rgr_Grid->setCell(row, u"CODE"_s, edt_code->text());
        rgr_Grid->setCell(row, u"NAME"_s, edt_name->text());
        rgr_Grid->setCell(row, u"USE_YN"_s, cmb_use_yn->currentText().left(1));
    }
    void GridRowIntoEntry(int row) override {
        edt_code->setText(rgr_Grid->cellText(row, u"CODE"_s));
        edt_name->setText(rgr_Grid->cellText(row, u"NAME"_s));
        SelectYesNo(cmb_use_yn, rgr_Grid->cellText(row, u"USE_YN"_s));
    }
    // The text is the middle of the message; requireRowEntry puts the line number before it and
    // the reason after it.
    void CheckGridRow(int row) override { requireRowEntry(row, rgr_Grid->cellText(row, u"NAME"_s), u"[이름] 은 "_s); }
    // Uses the same parameter names as EntryValues, so one procedure serves both modes, but takes
    // the values from the collected row and not from the panel.
    NamedValues GridRowValues(int row) const override {
        return {{u"pCODE"_s, rgr_Grid->cellText(row, u"CODE"_s)},
                {u"pNAME"_s, rgr_Grid->cellText(row, u"NAME"_s)},
                {u"pUSE_YN"_s, rgr_Grid->cellText(row, u"USE_YN"_s)}};
    }
};

// Lets the row-change notice of the grids arrive.
void settle() { QTest::qWait(5); }

// Compared as a whole, so the blank at its start counts; kNewStatus has none.
const QString kQueryStatus = u" [ 조회모드 - 코드 수정은 불가능하며, 일반 항목 수정은 가능합니다. ]"_s;
const QString kNewStatus = u"[ 신규모드 - 입력/수정/삭제가 가능하며, 단일 입력 저장이 아닌 멀티 입력 작업을 지원합니다. ]"_s;

}  // namespace

// Gives each test an empty T_ENTRY, the registered procedure and a new EntryScreen that has not
// searched yet.
class TwoModeEntryTest : public DbTest {
protected:
    void SetUpDb() override {
        exec(u"CREATE TABLE T_ENTRY (CODE VARCHAR(4) PRIMARY KEY, NAME VARCHAR(20), USE_YN VARCHAR(1), "
             "U_DATE VARCHAR(10), U_EMP_NO VARCHAR(10))"_s);
        registerEntryProcedure();
        // The time given here is the date that new rows show until a test moves the clock.
        signInForTest(u"A0001"_s, u"김관리"_s, u"10.1.2.3"_s, QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
        screen.reset(createForm<EntryScreen>());
    }
    void TearDown() override {
        // Destroys the screen while the database it works on still exists.
        screen.reset();
        Clock::setFixed({});
        DbTest::TearDown();
    }

    // The table content read past the screen. A NULL employee leaves a blank at the end, as in "02
    // 주방 Y ", which marks a row the procedure has not written.
    QStringList stored() {
        SqlQuery q;
        q.setSql(u"SELECT CODE, NAME, USE_YN, U_EMP_NO FROM T_ENTRY ORDER BY CODE"_s);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out.append(QStringList{q.field(0).asString(), q.field(1).asString(), q.field(2).asString(), q.field(3).asString()}
                           .join(u' '));
        return out;
    }
    void search() {
        screen->bbtSearch->click();
        // The panel is filled by the row-change notice, which arrives only when the event loop
        // runs.
        settle();
    }
    void startNewMode() {
        // New mode is entered from a finished search. On an empty table that search reports that
        // nothing was found, so the messages are cleared at the end.
        search();
        screen->bbtAdd->click();
        ASSERT_EQ(screen->entryMode(), TwoModeEntry::EntryMode::New);
        messages.clear();
    }

    ScriptedMessages messages;
    std::unique_ptr<EntryScreen> screen;
};

TEST_P(TwoModeEntryTest, SearchShowsTheStoredRowsOneAtATimeInThePanel) {
    // The second row has no use letter, for the check of the empty switch below.
    exec(u"INSERT INTO T_ENTRY (CODE, NAME, USE_YN) VALUES ('01', '카운터', 'N'), ('02', '주방', NULL)"_s);
    search();
    EXPECT_EQ(screen->entryMode(), TwoModeEntry::EntryMode::Query);
    EXPECT_EQ(screen->stbMessage->text(1), kQueryStatus);
    EXPECT_FALSE(screen->bbtModify->isEnabled());
    EXPECT_FALSE(screen->edt_code->isEnabled()) << "the key of a stored row cannot be changed";
    EXPECT_TRUE(screen->edt_name->isEnabled());
    EXPECT_EQ(screen->rgrGrid->footerText(0, 0), u"2"_s);
    EXPECT_EQ(screen->edt_name->text(), u"카운터"_s);
    EXPECT_EQ(screen->cmb_use_yn->currentText(), u"N : 미사용"_s);

    // A switch with no stored letter shows no item rather than the previous row's.
    screen->rgrGrid->setCurrentRow(1);
    settle();
    EXPECT_EQ(screen->edt_name->text(), u"주방"_s);
    EXPECT_EQ(screen->cmb_use_yn->currentIndex(), -1);
    EXPECT_TRUE(messages.log().isEmpty());
}

TEST_P(TwoModeEntryTest, EmptySearchResultSaysSoAndOffersNew) {
    screen->show();
    // Without an active window QApplication::focusWidget would be null and the focus check could
    // not succeed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    search();
    EXPECT_EQ(messages.log(), QStringList{u"info: 검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
    EXPECT_EQ(QApplication::focusWidget(), screen->bbtAdd);
    EXPECT_EQ(screen->entryMode(), TwoModeEntry::EntryMode::Query);
}

// A search the database refuses says so with the database's own message, which names the table,
// and the error travels on to the standard box.
TEST_P(TwoModeEntryTest, FailedSearchShowsTheDatabasesMessage) {
    // With the table gone, the screen's own query is what fails.
    exec(u"DROP TABLE T_ENTRY"_s);
    search();
    // An ASSERT, because the lines below index both messages. The first is the screen's text
    // ending with the database's, the second the database's alone.
    ASSERT_EQ(messages.errors().size(), 2) << messages.log().join(u'\n').toStdString();
    EXPECT_TRUE(messages.errors()[0].startsWith(u"조회하지 못했습니다."_s)) << messages.errors()[0].toStdString();
    EXPECT_TRUE(messages.errors()[0].endsWith(messages.errors()[1])) << messages.errors()[0].toStdString();
    EXPECT_TRUE(messages.errors()[1].contains(u"T_ENTRY"_s, Qt::CaseInsensitive)) << messages.errors()[1].toStdString();
}

TEST_P(TwoModeEntryTest, QueryModeSavesAndDeletesTheShownRowThenSearchesAgain) {
    exec(u"INSERT INTO T_ENTRY (CODE, NAME, USE_YN) VALUES ('01', '카운터', 'Y'), ('02', '주방', 'Y')"_s);
    search();
    screen->edt_name->setText(u"홀"_s);
    // The yes is queued ahead, as the question appears during the click.
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 수정 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    // Only the row shown is written: 01 now carries the employee, 02 still has none.
    EXPECT_EQ(stored(), (QStringList{u"01 홀 Y A0001"_s, u"02 주방 Y "_s}));
    EXPECT_EQ(screen->entryMode(), TwoModeEntry::EntryMode::Query) << "searched again";
    settle();
    EXPECT_EQ(screen->edt_name->text(), u"홀"_s) << "the panel shows the row as saved";

    messages.clear();
    // The procedure has replaced row 01 by the time it refuses this name, so the unchanged table
    // below proves the rollback.
    screen->edt_name->setText(u"FAIL"_s);
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.errors(), (QStringList{u"자료를 저장하지 못했습니다.\r\r에러내용:\r이름이 잘못되었습니다."_s,
                                              u"이름이 잘못되었습니다."_s}));
    EXPECT_EQ(stored(), (QStringList{u"01 홀 Y A0001"_s, u"02 주방 Y "_s})) << "the failed call changed nothing";

    messages.clear();
    // Lets pending row notices pass before row 1 is chosen; the second wait then brings code 02
    // into the panel, which is the row the delete button acts on.
    settle();
    screen->rgrGrid->setCurrentRow(1);
    settle();
    messages.answer({true});
    screen->bbtDelete->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 삭제 하겠습니까?"_s, u"info: 자료를 정상적으로 삭제했습니다."_s}));
    EXPECT_EQ(stored(), QStringList{u"01 홀 Y A0001"_s});
    EXPECT_EQ(screen->rgrGrid->rowCount(), 1);
}

// Enter on the last field moves to 저장 without saving; Enter there saves. Enter in an edit field
// or in the list keeps its own meaning and clicks nothing.
TEST_P(TwoModeEntryTest, EnterOnTheFocusedSaveButtonSaves) {
    exec(u"INSERT INTO T_ENTRY (CODE, NAME, USE_YN) VALUES ('01', '카운터', 'Y')"_s);
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    search();
    screen->edt_name->setText(u"홀"_s);
    // The name field comes last because its Enter moves the focus, which is checked right after
    // the loop.
    for (QWidget* target : {static_cast<QWidget*>(screen->rgrGrid->view()), static_cast<QWidget*>(screen->edt_name)}) {
        target->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(target, Qt::Key_Return);
    }
    EXPECT_EQ(QApplication::focusWidget(), screen->cmb_use_yn) << "Enter in the name moved on";
    QTest::keyClick(screen->cmb_use_yn, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), screen->bbtSave);
    EXPECT_TRUE(messages.log().isEmpty()) << "nothing was clicked on the way";

    messages.answer({true});
    // The keypad's Enter is a different key code from Return, so this also covers the second key.
    QTest::keyClick(screen->bbtSave, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 수정 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_EQ(stored(), QStringList{u"01 홀 Y A0001"_s});
}

TEST_P(TwoModeEntryTest, NewModeCollectsEntriesAndSavesThemTogether) {
    exec(u"INSERT INTO T_ENTRY (CODE, NAME, USE_YN) VALUES ('01', '카운터', 'Y')"_s);
    startNewMode();
    EXPECT_EQ(screen->stbMessage->text(1), kNewStatus);
    EXPECT_TRUE(screen->rgrGrid->isHidden());
    EXPECT_FALSE(screen->rgr_Grid->isHidden());
    EXPECT_TRUE(screen->edt_code->isEnabled());
    EXPECT_TRUE(screen->edt_name->text().isEmpty()) << "the panel starts empty";
    // With no collected row there is nothing to delete, save or take back, and a further step into
    // new mode is not offered.
    for (QWidget* b : {screen->bbtAdd, screen->bbtDelete, screen->bbtSave, screen->bbtModify})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();

    screen->enter(u"02"_s, u"홀"_s);
    // The first finished entry is what enables these three buttons.
    for (QWidget* b : {screen->bbtDelete, screen->bbtSave, screen->bbtModify}) EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(screen->bbtAdd->isEnabled());
    EXPECT_TRUE(screen->edt_name->text().isEmpty()) << "cleared for the next entry";
    screen->enter(u"03"_s, u"바"_s, u"N"_s);
    EXPECT_EQ(screen->newRows(), (QStringList{u"02 홀 Y 2026-03-02 김관리"_s, u"03 바 N 2026-03-02 김관리"_s}));
    EXPECT_EQ(screen->rgr_Grid->footerText(0, 0), u"2"_s);

    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    // Row 01 still has no employee, so saving sent only the two collected rows.
    EXPECT_EQ(stored(), (QStringList{u"01 카운터 Y "_s, u"02 홀 Y A0001"_s, u"03 바 N A0001"_s}));
    EXPECT_EQ(screen->entryMode(), TwoModeEntry::EntryMode::Query);
    EXPECT_FALSE(screen->rgrGrid->isHidden());
    EXPECT_TRUE(screen->rgr_Grid->isHidden());
    // The stored row and the two new ones, read by a fresh search, while the list of new rows has
    // been emptied.
    EXPECT_EQ(screen->rgrGrid->rowCount(), 3);
    EXPECT_EQ(screen->rgr_Grid->rowCount(), 0);
}

TEST_P(TwoModeEntryTest, RowTakenBackIsChangedAndReleasedWithARenewedDate) {
    startNewMode();
    screen->enter(u"01"_s, u"카운터"_s);
    screen->enter(u"02"_s, u"홀"_s);
    screen->enter(u"03"_s, u"바"_s);
    // The clock moves a day ahead only after the three entries, so a renewed date can be told from
    // the original one.
    Clock::setFixed(QDateTime(QDate(2026, 3, 3), QTime(9, 0)));

    screen->rgr_Grid->setCurrentRow(1);
    // The same button takes the current row back into the panel and, at the next click, releases
    // it; its caption shows which comes next.
    screen->bbtModify->click();
    EXPECT_TRUE(screen->isTakingBack());
    EXPECT_EQ(screen->bbtModify->text(), u"해제(F7)"_s);
    EXPECT_EQ(screen->edt_name->text(), u"홀"_s);
    // While a row is taken back the list can be neither saved nor shortened, so the change has to
    // be released first.
    for (QWidget* b : {screen->bbtAdd, screen->bbtDelete, screen->bbtSave}) EXPECT_FALSE(b->isEnabled());

    // The end of the entry writes the row back and keeps its date; the row stays taken back.
    screen->edt_name->setText(u"홀 1"_s);
    QTest::keyClick(screen->cmb_use_yn, Qt::Key_Return);
    EXPECT_EQ(screen->newRows().at(1), u"02 홀 1 Y 2026-03-02 김관리"_s);
    EXPECT_TRUE(screen->isTakingBack());

    screen->edt_name->setText(u"홀 2"_s);
    // Releasing writes the panel into the row once more and renews its date. Only 02 moves to
    // 2026-03-03; its neighbours keep 2026-03-02.
    screen->bbtModify->click();
    EXPECT_FALSE(screen->isTakingBack());
    EXPECT_EQ(screen->bbtModify->text(), u"수정(F7)"_s);
    EXPECT_TRUE(screen->edt_name->text().isEmpty());
    EXPECT_TRUE(screen->bbtDelete->isEnabled());
    EXPECT_TRUE(screen->bbtSave->isEnabled());
    EXPECT_EQ(screen->newRows(), (QStringList{u"01 카운터 Y 2026-03-02 김관리"_s, u"02 홀 2 Y 2026-03-03 김관리"_s,
                                              u"03 바 Y 2026-03-02 김관리"_s}));
}

TEST_P(TwoModeEntryTest, DeletingTheLastNewRowLeavesNothingToSaveOrChange) {
    startNewMode();
    screen->enter(u"01"_s, u"카운터"_s);
    screen->enter(u"02"_s, u"홀"_s);
    // Right after two entries the deletion removes 02, the newest, without a row being chosen.
    screen->bbtDelete->click();
    EXPECT_EQ(screen->newRows(), QStringList{u"01 카운터 Y 2026-03-02 김관리"_s});
    EXPECT_TRUE(screen->bbtDelete->isEnabled());
    screen->bbtDelete->click();
    EXPECT_TRUE(screen->newRows().isEmpty());
    for (QWidget* b : {screen->bbtAdd, screen->bbtDelete, screen->bbtSave, screen->bbtModify})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(messages.log().isEmpty()) << "new rows are removed without a question";
}

TEST_P(TwoModeEntryTest, FailureOnTheThirdOfFiveNewRowsStoresNone) {
    startNewMode();
    const QStringList names{u"가"_s, u"나"_s, u"FAIL"_s, u"라"_s, u"마"_s};
    // The codes run from 1 to 5, and the name the procedure refuses belongs to code 3.
    for (int i = 0; i < names.size(); ++i) screen->enter(QString::number(i + 1), names[i]);
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s,
                                           u"error: 자료를 저장하지 못했습니다.\r\r에러내용:\r이름이 잘못되었습니다."_s,
                                           u"error: 이름이 잘못되었습니다."_s}));
    // Rows 1 and 2 had gone through before the third failed, so an empty table means that all rows
    // share one transaction.
    EXPECT_TRUE(stored().isEmpty());
    // The rollback must also end the transaction, or later work would run inside it.
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(screen->newRows().size(), 5) << "the entries are kept for a correction";
    EXPECT_EQ(screen->entryMode(), TwoModeEntry::EntryMode::New);
}

TEST_P(TwoModeEntryTest, MissingValueOfANewRowIsReportedWithItsLine) {
    startNewMode();
    screen->enter(u"01"_s, u"카운터"_s);
    // The end of an entry does not check the name, so the incomplete row gets into the list.
    screen->enter(u"02"_s, QString());
    // Moves away from the faulty row, so that the check of the current row below shows that the
    // screen went there itself.
    screen->rgr_Grid->setCurrentRow(0);
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: 2 번째 라인의 [이름] 은 필수 입력 항목입니다."_s});
    EXPECT_EQ(screen->rgr_Grid->currentRow(), 1);
    EXPECT_TRUE(stored().isEmpty());
}

TEST_P(TwoModeEntryTest, CancelInNewModeDropsTheRowsAndTheNextSearchShowsTheList) {
    exec(u"INSERT INTO T_ENTRY (CODE, NAME, USE_YN) VALUES ('01', '카운터', 'Y')"_s);
    startNewMode();
    screen->enter(u"02"_s, u"홀"_s);
    screen->rgr_Grid->setCurrentRow(0);
    screen->bbtModify->click();  // cancelled while the row is taken back
    screen->bbtCancel->click();
    EXPECT_EQ(screen->rgr_Grid->rowCount(), 0);
    // Cancelling has to end the taking back as well, or the button would keep its release caption
    // into the next new mode.
    EXPECT_FALSE(screen->isTakingBack());
    EXPECT_EQ(screen->bbtModify->text(), u"수정(F7)"_s);
    EXPECT_TRUE(screen->bbtSearch->isEnabled()) << "back in the search state";

    search();
    EXPECT_EQ(screen->entryMode(), TwoModeEntry::EntryMode::Query);
    EXPECT_FALSE(screen->rgrGrid->isHidden());
    EXPECT_TRUE(screen->rgr_Grid->isHidden());
    // The panel shows the stored row again and nothing of the entry 02 that was dropped.
    EXPECT_EQ(screen->edt_name->text(), u"카운터"_s);
    EXPECT_TRUE(stored() == QStringList{u"01 카운터 Y "_s});
}

KAVO_DB_TEST_SUITE(TwoModeEntryTest);

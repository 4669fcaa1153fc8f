/*
 * Tests the save path of a grid-editing screen against a real table, T_GRID. Edits are posted into
 * the screen's change log; Save asks, then calls the test procedure once per logged row inside one
 * transaction. The procedure writes to the table and notes its arguments in g_calls. Each test can
 * therefore compare the calls made, the rows stored, the messages shown and what is left in the
 * log. The fixture opens a loaded screen before every test, and the tests run with the database
 * driver given as their parameter.
 */
#include "framework/session/Session.h"
#include "framework/StatusPanels.h"
#include "framework/ZZI080.h"
#include "framework/data/Database.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/GridModel.h"
#include "tests/framework/LoggedRows.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every call the test procedures received, as "status code name qty employee ip outlet".
QStringList g_calls;

// Saves one row of T_GRID by its state; refuses a name "FAIL" after writing it.
void registerProcedures() {
    ProcedureRegistry::add(
        {u"PR_TEST_GRID"_s,
         {{u"AEDITSTATUS"_s},
          {u"aCode"_s},
          {u"ANAME"_s},
          {u"AQTY"_s, ParamType::Integer},
          {u"AU_EMP_NO"_s},
          {u"AU_IP"_s},
          {u"AUPJANG_CODE"_s}},
         [](ProcContext& p) {
             // Parameters are declared in mixed case, such as aCode, and read here in capitals;
             // the two have to match regardless of case.
             const QString status = p.text(u"AEDITSTATUS"_s);
             // All three statements get the same set of values, although the DELETE uses just the
             // code.
             const NamedValues row{{u"CODE"_s, p.value(u"ACODE"_s)},
                                   {u"NAME"_s, p.value(u"ANAME"_s)},
                                   {u"QTY"_s, p.value(u"AQTY"_s)}};
             // The state decides the statement: 2 inserts, 1 updates, 3 deletes.
             if (status == "2"_L1) p.exec(u"INSERT INTO T_GRID (CODE, NAME, QTY) VALUES (:CODE, :NAME, :QTY)"_s, row);
             if (status == "1"_L1) p.exec(u"UPDATE T_GRID SET NAME = :NAME, QTY = :QTY WHERE CODE = :CODE"_s, row);
             if (status == "3"_L1) p.exec(u"DELETE FROM T_GRID WHERE CODE = :CODE"_s, row);
             // Noted before the refusal below, so a failing call is counted in g_calls as well.
             g_calls.append(QStringList{status, p.text(u"ACODE"_s), p.text(u"ANAME"_s), p.text(u"AQTY"_s),
                                        p.text(u"AU_EMP_NO"_s), p.text(u"AU_IP"_s), p.text(u"AUPJANG_CODE"_s)}
                                .join(u' '));
             // Raised after the row was written, so a test can tell whether the save really rolls
             // the write back.
             if (p.text(u"ANAME"_s) == "FAIL"_L1) p.raise(u"이름이 잘못되었습니다."_s);
         }});
    // A procedure that knows no state and no employee: it renames a code.
    ProcedureRegistry::add({u"PR_TEST_GRID_RENAME"_s,
                            {{u"ACODE"_s}, {u"ANAME"_s}, {u"AU_IP"_s}},
                            [](ProcContext& p) {
                                p.exec(u"UPDATE T_GRID SET NAME = :NAME WHERE CODE = :CODE"_s,
                                       {{u"CODE"_s, p.value(u"ACODE"_s)}, {u"NAME"_s, p.value(u"ANAME"_s)}});
                                // Three values instead of seven, as this procedure declares
                                // neither a state, a quantity, an employee nor an outlet.
                                g_calls.append(QStringList{p.text(u"ACODE"_s), p.text(u"ANAME"_s), p.text(u"AU_IP"_s)}.join(u' '));
                            }});
}

// A grid-editing screen over T_GRID, its columns in the order of the query's fields.
class GridScreen : public TfrmZZI080 {
public:
    explicit GridScreen(const QString& procedure) : TfrmZZI080(nullptr, u"frmJBI090"_s) {
        rgrGrid->addColumn(GridColumn(u"CODE"_s, u"코드"_s, 60));
        rgrGrid->addColumn(GridColumn(u"NAME"_s, u"이름"_s, 100).bytes(20));
        rgrGrid->addColumn(GridColumn(u"QTY"_s, u"수량"_s, 60).align(Qt::AlignRight).type(GridDataType::Long));
        qryQuery.setSql(u"SELECT CODE, NAME, QTY FROM T_GRID ORDER BY CODE"_s);
        prcProc.setProcName(procedure);
        // The renaming procedure does not declare this parameter, so it is set only where it
        // exists.
        if (prcProc.hasParam(u"AUPJANG_CODE"_s)) prcProc.setParam(u"AUPJANG_CODE"_s, u"3001"_s);
    }
};

}  // namespace

class BaseGridSave : public DbTest {
protected:
    // The table, its rows and the procedures come before open(), which loads at once and expects
    // three rows. userId and localIP are the values that later appear in each call as employee and
    // address.
    void SetUpDb() override {
        exec(u"CREATE TABLE T_GRID (CODE VARCHAR(10) PRIMARY KEY, NAME VARCHAR(20), QTY INTEGER)"_s);
        refill();
        registerProcedures();
        g_calls.clear();
        userId = u"A0001"_s;
        localIP = u"10.1.2.3"_s;
        open(u"PR_TEST_GRID"_s);
    }
    void TearDown() override {
        // The screen and its query go before the base class tears down the database they use.
        screen.reset();
        DbTest::TearDown();
    }

    void refill() {
        // Deletes first, so it can be called again at any point. Codes ascend, so the query's
        // ORDER BY puts them in grid rows 0, 1 and 2.
        exec(u"DELETE FROM T_GRID"_s);
        exec(u"INSERT INTO T_GRID (CODE, NAME, QTY) VALUES ('A01', '하나', 1), ('A02', '둘', 2), ('A03', '셋', 3)"_s);
    }

    // A new screen, loaded.
    void open(const QString& procedure) {
        screen.reset(new GridScreen(procedure));
        screen->ensureCreated();
        // The grid belongs to the screen, so this pointer has to be renewed whenever the screen is
        // replaced.
        grid = screen->rgrGrid;
        screen->bbtSearch->click();
        ASSERT_EQ(grid->rowCount(), 3);
    }

    // Cancel, then load again from the fixture rows.
    void reload() {
        // The table is restored before the search reads it, and cancel comes before search to get
        // back to search mode. Calls and messages are cleared last, so that the test sees just its
        // own.
        refill();
        screen->bbtCancel->click();
        screen->bbtSearch->click();
        g_calls.clear();
        messages.clear();
    }

    // The user types a value into a cell (the row is posted when the user leaves it, or by post()).
    void type(int row, const QString& field, const QVariant& value) {
        const int column = grid->columnIndex(field);
        // Moving to a cell in another row posts the row being left. The new value itself stays
        // unposted until the next move, post() or save.
        grid->setCurrentCell(row, column);
        grid->model()->setData(grid->model()->indexOf(row, column), value, Qt::EditRole);
    }
    int addRow(const QString& code, const QString& name, int qty) {
        const int row = grid->newRow();
        type(row, u"CODE"_s, code);
        type(row, u"NAME"_s, name);
        type(row, u"QTY"_s, qty);
        // Posts the finished row, which puts it in the change log, and hands back its index for
        // further edits.
        grid->post();
        return row;
    }
    void save() {
        // The answer has to be queued before the click, because the question is asked while
        // click() is running.
        messages.answer({true});
        screen->bbtSave->click();
    }

    QList<double> rowIds() const {
        QList<double> ids;
        // -1 marks a row that has no number.
        for (int r = 0; r < grid->rowCount(); ++r) ids.append(grid->hasRowId(r) ? grid->rowId(r) : -1);
        return ids;
    }
    QStringList stored() {
        // Reads the table with a query of its own, so the result shows what the database holds and
        // not what the grid displays.
        SqlQuery q;
        q.setSql(u"SELECT CODE, NAME, QTY FROM T_GRID ORDER BY CODE"_s);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out.append(QStringList{q.field(0).asString(), q.field(1).asString(), q.field(2).asString()}.join(u' '));
        return out;
    }

    ScriptedMessages messages;
    std::unique_ptr<GridScreen> screen;
    DataGrid* grid = nullptr;
};

TEST_P(BaseGridSave, LoadNumbersTheRowsAndCancelStartsTheCountAgain) {
    // Numbers start at 1 in load order, so the row at index 0 has number 1.
    EXPECT_EQ(rowIds(), (QList<double>{1, 2, 3}));
    EXPECT_EQ(grid->rowState(0), RowState::Updated);
    EXPECT_EQ(grid->cellText(1, u"NAME"_s), u"둘"_s);
    // The row number sits in a hidden fourth column after the three designed ones.
    EXPECT_EQ(grid->column(3).fieldName, u"RowID"_s);
    EXPECT_FALSE(grid->isColumnVisible(3));
    // The log's titles are the field names with a leading A, which is how a logged cell finds its
    // procedure parameter: CODE goes to ACODE.
    EXPECT_EQ(screen->changeLog.columnTitles(), (QStringList{u"ACODE"_s, u"ANAME"_s, u"AQTY"_s, QString()}));
    EXPECT_FALSE(screen->isModified());

    const int row = addRow(u"A04"_s, u"넷"_s, 4);
    // A new row continues the count after the three loaded ones.
    EXPECT_EQ(grid->rowId(row), 4);
    EXPECT_EQ(grid->rowState(row), RowState::Inserted);
    EXPECT_TRUE(screen->isModified());

    screen->bbtCancel->click();
    EXPECT_EQ(grid->rowCount(), 0);
    EXPECT_TRUE(screen->changeLog.isEmpty());
    EXPECT_TRUE(screen->bbtSearch->isEnabled()) << "back in search mode";
    screen->bbtSearch->click();
    EXPECT_EQ(rowIds(), (QList<double>{1, 2, 3}));
    // A second load must reuse the RowID column; a further one would make this 5.
    EXPECT_EQ(grid->columnCount(), 4) << "RowID is added once";

    exec(u"DELETE FROM T_GRID"_s);
    screen->bbtCancel->click();
    screen->bbtSearch->click();
    // An empty result is told in the status line, while a query without SQL, below, raises an
    // error box.
    EXPECT_EQ(screen->stbMessage->text(1), u"조회할 내용이 없습니다."_s);

    screen->bbtCancel->click();
    screen->qryQuery.setSql(QString());
    screen->bbtSearch->click();
    EXPECT_EQ(messages.errors(), QStringList{u"qryQuery의 쿼리문이 없습니다."_s});
}

// What a sequence of edits sends: one call per changed row, in the order the rows were first
// logged, with the row's latest values.
TEST_P(BaseGridSave, ChangeLogSendsEachChangedRowOnceWithItsLatestState) {
    struct Case {
        const char* name;
        // Stored as a function and run after reload(), so that every case starts from the same
        // three rows.
        std::function<void()> edits;
        QStringList calls;
        QStringList stored;
    };
    // The end of each expected call: employee, address and outlet, as set by the fixture and the
    // screen.
    const QString audit = u" A0001 10.1.2.3 3001"_s;
    const Case cases[] = {
        {"edited twice",
         [&] {
             // Two posts of the same row are merged into one call, which carries the later name
             // and quantity.
             type(0, u"NAME"_s, u"첫째"_s);
             grid->post();
             type(0, u"NAME"_s, u"둘째"_s);
             type(0, u"QTY"_s, 7);
             grid->post();
         },
         {u"1 A01 둘째 7"_s + audit},
         {u"A01 둘째 7"_s, u"A02 둘 2"_s, u"A03 셋 3"_s}},
        {"edited then deleted",
         [&] {
             // The row is sent once, as a deletion. The call shows quantity 9, the edited value,
             // although the table still held 2.
             type(1, u"QTY"_s, 9);
             grid->post();
             grid->deleteRow(1);
         },
         {u"3 A02 둘 9"_s + audit},
         {u"A01 하나 1"_s, u"A03 셋 3"_s}},
        {"added then deleted",
         [&] { grid->deleteRow(addRow(u"A09"_s, u"새"_s, 9)); },
         {},
         {u"A01 하나 1"_s, u"A02 둘 2"_s, u"A03 셋 3"_s}},
        {"new row left empty",
         [&] {
             // Typing and then clearing leaves the new row as empty as it began, so post() removes
             // it rather than logging it.
             const int row = grid->newRow();
             type(row, u"NAME"_s, u"x"_s);
             type(row, u"NAME"_s, QString());
             grid->post();
             EXPECT_EQ(grid->rowCount(), 3) << "the empty row is removed";
         },
         {},
         {u"A01 하나 1"_s, u"A02 둘 2"_s, u"A03 셋 3"_s}},
        {"changed, added and deleted",
         [&] {
             // The order of first logging decides the order of calls: A03, A04, then A01, although
             // A01 is the top row.
             type(2, u"NAME"_s, u"삼"_s);
             addRow(u"A04"_s, u"넷"_s, 4);
             grid->deleteRow(0);
         },
         {u"1 A03 삼 3"_s + audit, u"2 A04 넷 4"_s + audit, u"3 A01 하나 1"_s + audit},
         {u"A02 둘 2"_s, u"A03 삼 3"_s, u"A04 넷 4"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reload();
        c.edits();
        save();
        EXPECT_EQ(g_calls, c.calls);
        EXPECT_EQ(stored(), c.stored);
        // This also holds for the two cases that send no call: the save still asks and reports
        // success.
        EXPECT_EQ(messages.log(), QStringList{u"ask: 저장 하시겠습니까?"_s});
        EXPECT_EQ(screen->stbMessage->text(1), u"자료를 저장했습니다."_s);
        EXPECT_TRUE(screen->changeLog.isEmpty());
    }
}

TEST_P(BaseGridSave, SaveAsksFirstAndKeepsTheGridAsSaved) {
    // Without a change the save stops at an error, before it would ask.
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"error: 변경된 데이타가 존재하지 않습니다."_s}) << "no question";

    messages.clear();
    type(0, u"NAME"_s, u"영"_s);
    messages.answer({false});
    screen->bbtSave->click();  // the typed value is posted by the save
    EXPECT_EQ(messages.log(), QStringList{u"ask: 저장 하시겠습니까?"_s});
    EXPECT_TRUE(g_calls.isEmpty());
    EXPECT_EQ(stored().first(), u"A01 하나 1"_s);
    EXPECT_EQ(screen->changeLog.rowCount(), 1) << "nothing is lost by answering No";

    messages.clear();
    // The same change is saved after all, without being typed again: the declined save left it in
    // the log.
    save();
    EXPECT_EQ(stored().first(), u"A01 영 1"_s);
    EXPECT_EQ(messages.log(), QStringList{u"ask: 저장 하시겠습니까?"_s}) << "success is told in the status line";
    EXPECT_EQ(screen->stbMessage->text(1), u"자료를 저장했습니다."_s);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_FALSE(screen->isModified());
    EXPECT_EQ(grid->rowCount(), 3) << "no reload";
    EXPECT_EQ(grid->cellText(0, u"NAME"_s), u"영"_s);
    // A saved row no longer counts as loaded or new. The next edit of it is logged afresh, as a
    // change.
    EXPECT_EQ(grid->rowState(0), RowState::None);
    EXPECT_TRUE(screen->bbtSave->isEnabled()) << "still in edit mode";
}

// A load starts from an empty change log and counter 0 however the screen came back to search
// mode, also without cancel (a window that searches again after its save was declined): the
// rows changed before it are no longer on screen, and the next save sends only what is.
TEST_P(BaseGridSave, EveryLoadStartsFromAnEmptyChangeLog) {
    type(0, u"NAME"_s, u"버림"_s);
    // Starting a new row leaves row 0 and so posts its edit, which makes two logged rows.
    addRow(u"A04"_s, u"넷"_s, 4);
    messages.answer({false});
    screen->bbtSave->click();
    ASSERT_EQ(screen->changeLog.rowCount(), 2) << "declined, still logged";

    // Goes back to search mode without cancel, so the log is still full when the search starts and
    // the load itself has to clear it.
    screen->SetSearchMode(true);
    screen->bbtSearch->click();
    EXPECT_TRUE(screen->changeLog.isEmpty());
    EXPECT_EQ(loggedRowsNotShown(*screen), QStringList());
    EXPECT_EQ(rowIds(), (QList<double>{1, 2, 3}));
    EXPECT_EQ(grid->cellText(0, u"NAME"_s), u"하나"_s);
    EXPECT_FALSE(screen->isModified());

    g_calls.clear();
    type(1, u"QTY"_s, 22);
    save();
    // One call for A02. An entry left from before the load would have shown up here as a call for
    // A01 or A04.
    EXPECT_EQ(g_calls, QStringList{u"1 A02 둘 22 A0001 10.1.2.3 3001"_s});
    EXPECT_EQ(stored(), (QStringList{u"A01 하나 1"_s, u"A02 둘 22"_s, u"A03 셋 3"_s}));
}

TEST_P(BaseGridSave, FailingRowRollsBackEveryRowStaysLoggedAndIsFocused) {
    // Each type() on a new row posts the one before, and the save posts the last. The log then
    // holds A01, A02 and A03 in this order.
    type(0, u"NAME"_s, u"가"_s);
    type(1, u"NAME"_s, u"FAIL"_s);
    type(2, u"NAME"_s, u"다"_s);
    // The grid stands on the last row, so finding row 1 current afterwards proves that the failed
    // save moved it there.
    grid->setCurrentRow(2);
    save();
    // A01 and A02 were called; A03 was never reached. The write of A01 succeeded and is undone
    // with the rest.
    EXPECT_EQ(g_calls.size(), 2) << "nothing runs after the failing call";
    EXPECT_EQ(stored(), (QStringList{u"A01 하나 1"_s, u"A02 둘 2"_s, u"A03 셋 3"_s})) << "rolled back whole";
    // The failure is shown twice: first in the save's own wording, then by the standard box, to
    // which the error travels on.
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 저장 하시겠습니까?"_s,
                                           u"error: 자료를 저장하지 못했습니다.\r\r에러내용:\r이름이 잘못되었습니다."_s,
                                           u"error: 이름이 잘못되었습니다."_s}));
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(screen->changeLog.rowCount(), 3) << "the failing row too";
    EXPECT_TRUE(screen->isModified());

    // Corrected, the same save goes through whole, the failing row included.
    g_calls.clear();
    type(1, u"NAME"_s, u"나"_s);
    save();
    // A01 is sent again too, because the rollback took back its first write.
    EXPECT_EQ(g_calls.size(), 3);
    EXPECT_EQ(stored(), (QStringList{u"A01 가 1"_s, u"A02 나 2"_s, u"A03 다 3"_s}));
}

// A commit the database refuses after every row went through (a deferred reference that the
// deletion broke) keeps the change log as a failing row does: the save can be made again once
// the cause is gone, and then deletes the row.
TEST_P(BaseGridSave, ACommitThatFailsKeepsTheChangeLog) {
    // SQLite ignores foreign keys unless a connection switches them on, and the commit would then
    // succeed.
    if (GetParam() == DbDriver::SQLite) exec(u"PRAGMA foreign_keys = ON"_s);
    // A deferred reference is checked at commit, so the DELETE of A03 goes through and the failure
    // comes after the last row.
    exec(u"CREATE TABLE T_GRID_NOTE (CODE VARCHAR(10) REFERENCES T_GRID (CODE) DEFERRABLE INITIALLY DEFERRED)"_s);
    exec(u"INSERT INTO T_GRID_NOTE (CODE) VALUES ('A03')"_s);
    grid->setCurrentRow(2);
    // Answers the question of the Delete button; the one asked by the save is answered in save().
    messages.answer({true});
    screen->bbtDelete->click();
    messages.clear();
    save();
    EXPECT_EQ(g_calls, QStringList{u"3 A03 셋 3 A0001 10.1.2.3 3001"_s}) << "the row went through";
    // The question and two error boxes, as for a failing row. The joined log is printed when the
    // count is wrong.
    EXPECT_EQ(messages.log().size(), 3) << messages.log().join(u'\n').toStdString();
    // Compares just the start, since the rest is the message of the database in use.
    EXPECT_TRUE(messages.errors().value(0).startsWith(u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s));
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(stored(), (QStringList{u"A01 하나 1"_s, u"A02 둘 2"_s, u"A03 셋 3"_s}));
    EXPECT_EQ(screen->changeLog.rowCount(), 1);
    EXPECT_TRUE(screen->isModified());

    // Removes the reference that blocked the commit. The kept log entry is enough to repeat the
    // deletion without touching the grid.
    exec(u"DELETE FROM T_GRID_NOTE"_s);
    messages.clear();
    save();
    EXPECT_EQ(messages.log(), QStringList{u"ask: 저장 하시겠습니까?"_s});
    EXPECT_EQ(stored(), (QStringList{u"A01 하나 1"_s, u"A02 둘 2"_s}));
    EXPECT_EQ(screen->changeLog.rowCount(), 0);
}

// A row the database itself refuses: the box gives the save's wording, the kind of failure and
// the database's own message; the error then travels on to the standard box.
TEST_P(BaseGridSave, RowTheDatabaseRefusesIsShownWithTheDatabasesMessage) {
    // A01 exists already, so the insert breaks the primary key.
    addRow(u"A01"_s, u"중복"_s, 9);
    save();
    // Each database words the refusal in its own way; t_grid_pkey is the name PostgreSQL gives the
    // primary key of T_GRID by default.
    const QString message = GetParam() == DbDriver::SQLite
                                ? u"UNIQUE constraint failed: T_GRID.CODE"_s
                                : u"duplicate key value violates unique constraint \"t_grid_pkey\""_s;
    const QString error = u"같은 키의 자료가 이미 있습니다.\r"_s + message;
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 저장 하시겠습니까?"_s,
                                           u"error: 자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + error,
                                           u"error: "_s + error}));
    EXPECT_EQ(stored(), (QStringList{u"A01 하나 1"_s, u"A02 둘 2"_s, u"A03 셋 3"_s}));
    EXPECT_EQ(screen->changeLog.rowCount(), 1);
}

TEST_P(BaseGridSave, SavedRowsChangedAgainAreSentAsChanges) {
    const int row = addRow(u"A04"_s, u"넷"_s, 4);
    save();
    // The new row goes out with state 2. After the save it exists in the table, so the next edit
    // must go out with state 1; a second insert would break the key.
    EXPECT_EQ(g_calls, QStringList{u"2 A04 넷 4 A0001 10.1.2.3 3001"_s});

    g_calls.clear();
    type(row, u"QTY"_s, 40);
    grid->post();
    save();
    EXPECT_EQ(g_calls, QStringList{u"1 A04 넷 40 A0001 10.1.2.3 3001"_s});

    // A screen that changes a cell itself and logs the row.
    g_calls.clear();
    // setCell writes the value without the steps of a user's edit. The screen therefore logs the
    // row itself through GridAfterPost and sets the modified flag, without which the save would
    // find nothing changed.
    grid->setCell(0, u"NAME"_s, u"일"_s);
    screen->GridAfterPost(grid, 0);
    screen->setModified(true);
    save();
    EXPECT_EQ(g_calls, QStringList{u"1 A01 일 1 A0001 10.1.2.3 3001"_s});
    EXPECT_EQ(stored(), (QStringList{u"A01 일 1"_s, u"A02 둘 2"_s, u"A03 셋 3"_s, u"A04 넷 40"_s}));
}

TEST_P(BaseGridSave, ProcedureGetsOnlyTheParametersItDeclares) {
    // Replaces the fixture's screen with one whose procedure declares three parameters. Passing it
    // the state or the employee would be an error, and none is expected.
    open(u"PR_TEST_GRID_RENAME"_s);
    type(2, u"NAME"_s, u"삼"_s);
    save();
    EXPECT_EQ(messages.errors(), QStringList());
    EXPECT_EQ(g_calls, QStringList{u"A03 삼 10.1.2.3"_s});
    // The quantity keeps its value 3, as the procedure changes the name alone.
    EXPECT_EQ(stored().last(), u"A03 삼 3"_s);
}

// TEST_P cases run only when their suite is instantiated with parameters; here these are the
// drivers that GetParam() returns.
KAVO_DB_TEST_SUITE(BaseGridSave);

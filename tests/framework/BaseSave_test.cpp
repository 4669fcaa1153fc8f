/*
 * Runs the save protocol of an input screen against a real table and a registered procedure. A
 * click on the save button checks the lines for missing codes, queues one procedure call for each
 * line and runs them through InputSave, which asks, executes and reports. Scripted answers stand
 * in for the user, and the tests compare the message log, the stored rows and the screen's search
 * and cancel counters. The fixture has already searched once, so each test starts in edit mode
 * with a search count of 1.
 */
#include "tests/framework/BaseTestScreens.h"
#include "framework/session/Session.h"
#include "framework/InputSave.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <memory>

namespace {

// Saves or deletes one code; refuses a name "FAIL" after it has written its row.
void registerSaveProcedure() {
    // A save is a delete followed by an insert under the same code, so saving 01 twice leaves one
    // row with the newer values. With "D" in pGUBUN the insert is skipped and only the delete
    // remains.
    ProcedureRegistry::add(
        {QStringLiteral("PR_TEST_SAVE"),
         {{QStringLiteral("pGUBUN")},
          {QStringLiteral("pCODE")},
          {QStringLiteral("pNAME")},
          {QStringLiteral("pQTY"), ParamType::Integer},
          {QStringLiteral("pU_EMP_NO")},
          {QStringLiteral("pU_IP")}},
         [](ProcContext& p) {
             const NamedValues key{{QStringLiteral("CODE"), p.value(QStringLiteral("pCODE"))}};
             p.exec(QStringLiteral("DELETE FROM T_SAVE WHERE CODE = :CODE"), key);
             if (p.text(QStringLiteral("pGUBUN")) != QLatin1String("D"))
                 p.exec(QStringLiteral("INSERT INTO T_SAVE (CODE, NAME, QTY, U_EMP_NO, U_IP) "
                                       "VALUES (:CODE, :NAME, :QTY, :EMP, :IP)"),
                        {{QStringLiteral("CODE"), p.value(QStringLiteral("pCODE"))},
                         {QStringLiteral("NAME"), p.value(QStringLiteral("pNAME"))},
                         {QStringLiteral("QTY"), p.value(QStringLiteral("pQTY"))},
                         {QStringLiteral("EMP"), p.value(QStringLiteral("pU_EMP_NO"))},
                         {QStringLiteral("IP"), p.value(QStringLiteral("pU_IP"))}});
             // This check comes last on purpose and also runs for "D". By then the row has been
             // inserted or deleted, so a table that looks untouched afterwards proves that the
             // work was rolled back, not that it never began.
             if (p.text(QStringLiteral("pNAME")) == QLatin1String("FAIL"))
                 p.raise(QStringLiteral("이름이 잘못되었습니다."));
         }});
}

// Values stay text as typed on a screen, including the quantity, although the procedure declares
// pQTY as an integer.
struct Line {
    QString code, name, qty;
};

// An input screen whose save checks its lines and hands them to the save protocol.
class SaveScreen : public TestInputScreen {
public:
    explicit SaveScreen(QWidget* parent = nullptr) : TestInputScreen(parent) { dbxstdProc.setProcName(QStringLiteral("PR_TEST_SAVE")); }

    // The base handler runs first, then every line is checked before InputSave is even built, so a
    // blank code in the last line still prevents the question and any write. The audit parameters
    // pU_EMP_NO and pU_IP are not passed here, yet the stored rows must carry them.
    void bbtSaveClick(QObject* sender) override {
        TestInputScreen::bbtSaveClick(sender);
        for (int i = 0; i < lines.size(); ++i)
            requireEntry(lines[i].code, fieldLabel(QStringLiteral("POS 번호")), edt_deep, asList ? i + 1 : 0);
        // addCall only collects; the question, the calls and the reports come from run. When a
        // call fails, the failure leaves this handler, and the screen keeps its lines.
        InputSave save(dbxstdProc, action, this);
        for (const Line& line : lines)
            save.addCall(action == InputSave::Delete ? QStringLiteral("D") : QStringLiteral("U"),
                         {{QStringLiteral("pCODE"), line.code},
                          {QStringLiteral("pNAME"), line.name},
                          {QStringLiteral("pQTY"), line.qty}});
        save.run();
    }

    StoredProc dbxstdProc;
    QList<Line> lines;
    // Chooses both the wording InputSave uses and the pGUBUN sent: Delete sends "D", while Save
    // and Modify both send "U".
    InputSave::Action action = InputSave::Save;
    bool asList = false;
};

}  // namespace

class BaseSave : public DbTest {
protected:
    // The table and the procedure have to exist before a save, and userId and localIP are set
    // before the screen is made. Those two values are what saved rows must show in U_EMP_NO and
    // U_IP.
    void SetUpDb() override {
        exec(QStringLiteral("CREATE TABLE T_SAVE (CODE VARCHAR(10) PRIMARY KEY, NAME VARCHAR(20), QTY INTEGER, "
                            "U_EMP_NO VARCHAR(10), U_IP VARCHAR(20))"));
        registerSaveProcedure();
        userId = QStringLiteral("A0001");
        localIP = QStringLiteral("10.1.2.3");
        screen.reset(createForm<SaveScreen>());
        screen->bbtSearch->click();  // edit mode: the save button is usable
        ASSERT_TRUE(screen->bbtSave->isEnabled());
    }
    // The screen owns a StoredProc, so it goes before the base class takes down the database side.
    void TearDown() override {
        screen.reset();
        DbTest::TearDown();
    }

    // The stored rows as "CODE NAME QTY EMP IP", by code.
    QStringList stored() {
        SqlQuery q;
        q.setSql(QStringLiteral("SELECT CODE, NAME, QTY, U_EMP_NO, U_IP FROM T_SAVE ORDER BY CODE"));
        q.open();
        QStringList out;
        // NULL fields come out as empty text but keep their separator. A row inserted without
        // audit values therefore reads "01 카운터 1" followed by two spaces.
        for (q.first(); !q.eof(); q.next()) {
            QStringList cells;
            for (int i = 0; i < q.fieldCount(); ++i) cells.append(q.field(i).asString());
            out.append(cells.join(u' '));
        }
        return out;
    }

    ScriptedMessages messages;
    std::unique_ptr<SaveScreen> screen;
};

TEST_P(BaseSave, QuestionAnsweredNoWritesNothing) {
    screen->lines = {{QStringLiteral("01"), QStringLiteral("카운터"), QStringLiteral("1")}};
    messages.answer({false});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{QStringLiteral("ask: 자료를 저장 하시겠습니까?")});
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(screen->searches, 1) << "no search again";
}

TEST_P(BaseSave, SingleRecordIsSavedWithTheAuditValuesThenSearchedAgain) {
    screen->lines = {{QStringLiteral("01"), QStringLiteral("카운터"), QStringLiteral("5")}};
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(stored(), QStringList{QStringLiteral("01 카운터 5 A0001 10.1.2.3")});
    EXPECT_EQ(messages.log(), (QStringList{QStringLiteral("ask: 자료를 저장 하시겠습니까?"),
                                           QStringLiteral("info: 자료를 정상적으로 저장했습니다.")}));
    // The successful save cancels once and searches again: 2 is the fixture's search plus this
    // one. The search has to come after the cancel, since a cancel leaves the screen in search
    // mode with the save button disabled.
    EXPECT_EQ(screen->cancels, 1);
    EXPECT_EQ(screen->searches, 2);
    EXPECT_TRUE(screen->bbtSave->isEnabled()) << "back in edit mode after the new search";
    EXPECT_FALSE(db().inTransaction());
}

TEST_P(BaseSave, EachActionAsksAndReportsInItsOwnWords) {
    struct Case {
        InputSave::Action action;
        const char* question;
        const char* done;
        QStringList rows;
    };
    const Case cases[] = {
        {InputSave::Modify, "ask: 자료를 수정 하시겠습니까?", "info: 자료를 정상적으로 저장했습니다.",
         {QStringLiteral("01 주방 2 A0001 10.1.2.3")}},
        {InputSave::Delete, "ask: 자료를 삭제 하겠습니까?", "info: 자료를 정상적으로 삭제했습니다.", {}},
    };
    // The cases share this row and depend on their order. Modify replaces it with the 주방 values,
    // and Delete then removes what Modify left, giving the empty list.
    exec(QStringLiteral("INSERT INTO T_SAVE (CODE, NAME, QTY) VALUES ('01', '카운터', 1)"));
    for (const Case& c : cases) {
        messages.clear();
        screen->action = c.action;
        screen->lines = {{QStringLiteral("01"), QStringLiteral("주방"), QStringLiteral("2")}};
        messages.answer({true});
        screen->bbtSave->click();
        EXPECT_EQ(messages.log(), (QStringList{QString::fromUtf8(c.question), QString::fromUtf8(c.done)}));
        EXPECT_EQ(stored(), c.rows);
    }
}

TEST_P(BaseSave, ListFailingOnItsSecondRowStoresNoRowAndReportsTwice) {
    screen->asList = true;
    screen->lines = {{QStringLiteral("01"), QStringLiteral("카운터"), QStringLiteral("1")},
                     {QStringLiteral("02"), QStringLiteral("FAIL"), QStringLiteral("2")},
                     {QStringLiteral("03"), QStringLiteral("주방"), QStringLiteral("3")}};
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{QStringLiteral("ask: 자료를 저장 하시겠습니까?"),
                                           QStringLiteral("error: 자료를 저장하지 못했습니다.\r\r에러내용:\r이름이 잘못되었습니다."),
                                           QStringLiteral("error: 이름이 잘못되었습니다.")}));
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(screen->searches, 1) << "the handler ended at the failure";

    // The screen kept the entries: once corrected, the same list saves whole.
    screen->lines[1].name = QStringLiteral("홀");
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("01 카운터 1 A0001 10.1.2.3"), QStringLiteral("02 홀 2 A0001 10.1.2.3"),
                                     QStringLiteral("03 주방 3 A0001 10.1.2.3")}));
    EXPECT_EQ(messages.infos(), QStringList{QStringLiteral("자료를 정상적으로 저장했습니다.")});
}

// The name FAIL makes the procedure raise after its DELETE has run. The original row is still
// there at the end, with its empty audit fields, because the delete was undone.
TEST_P(BaseSave, FailedDeleteReportsTheDatabaseMessage) {
    exec(QStringLiteral("INSERT INTO T_SAVE (CODE, NAME, QTY) VALUES ('01', '카운터', 1)"));
    screen->action = InputSave::Delete;
    screen->lines = {{QStringLiteral("01"), QStringLiteral("FAIL"), QString()}};
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.errors(), (QStringList{QStringLiteral("자료를 정상적으로 삭제하지 못했습니다.이름이 잘못되었습니다."),
                                              QStringLiteral("이름이 잘못되었습니다.")}));
    EXPECT_EQ(stored(), QStringList{QStringLiteral("01 카운터 1  ")});
}

TEST_P(BaseSave, MissingEntryIsNamedFocusedAndNothingIsAsked) {
    struct Case {
        bool asList;
        QList<Line> lines;
        const char* message;
    };
    const Case cases[] = {
        {false, {{QString(), QStringLiteral("카운터"), QStringLiteral("1")}}, "[POS 번호] 는 필수 입력 항목입니다."},
        {true,
         {{QStringLiteral("01"), QStringLiteral("카운터"), QStringLiteral("1")},
          {QStringLiteral("  "), QStringLiteral("주방"), QStringLiteral("2")}},
         "2 번째 라인의 [POS 번호] 는 필수 입력 항목입니다."},
    };
    ASSERT_TRUE(showActive(screen.get()));
    for (const Case& c : cases) {
        messages.clear();
        // Focus is moved away before each case; otherwise the second case could pass on the focus
        // the first one left in edt_deep.
        screen->edt_search->setFocus();
        screen->asList = c.asList;
        screen->lines = c.lines;
        screen->bbtSave->click();
        EXPECT_EQ(messages.log(), QStringList{QStringLiteral("info: ") + QString::fromUtf8(c.message)});
        EXPECT_EQ(QApplication::focusWidget(), screen->edt_deep);
        EXPECT_TRUE(stored().isEmpty());
    }
}

KAVO_DB_TEST_SUITE(BaseSave);

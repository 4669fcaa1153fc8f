#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "framework/grid/DataGrid.h"
#include "masters/JBI030.h"
#include "tests/support/ProcedureSpy.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSession.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

void settle() { QTest::qWait(5); }

QStringList listed(DataGrid* grid, const char* field) {
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r) out.append(grid->cellText(r, QLatin1String(field)));
    return out;
}

const QString kSaveQuestion = u"자료를 저장 하시겠습니까?"_s;

}  // namespace

class MenuTypes : public DbTest {
protected:
    void SetUpDb() override {
        exec(u"INSERT INTO ZA010MS (EMP_NO, EMP_NAME, USE_YN) VALUES ('E001', '김관리', 'Y')"_s);
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '30'), "
             "('E001', 'KAVO_J', '50'), ('E001', 'KAVO_X', '10')"_s);
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES "
             "('3001', '노르벤 레스토랑', '30', 'Y'), ('3002', '라운지 바', '30', 'Y'), ('3003', '폐점 식당', '30', 'N'), "
             "('5001', '리프트 매표소', '50', 'Y'), ('1001', '호텔 프런트', '10', 'Y')"_s);
        exec(u"INSERT INTO JB020MS (UPJANG_CODE, TYPE_CODE, TYPE_NAME) VALUES "
             "('3001', '11', '식사'), ('3001', '1101', '한식'), ('3001', '110101', '찌개'), ('3001', '110102', '구이'), "
             "('3001', '1102', '양식'), ('3001', '12', '음료'), ('3003', '11', '식사'), ('5001', '21', '리프트권'), "
             "('1001', '31', '객실')"_s);
        exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
             "MENU_NAME, TYPE_CODE_1, TYPE_CODE_2, TYPE_CODE_3, USE_YN) VALUES "
             "('3001', '30000001', '1', '1', '1', '1', '1', '갈비구이', '11', '1101', '110102', 'Y')"_s);
        signInForTest(u"E001"_s, u"김관리"_s, u"10.1.2.3"_s, QDateTime(QDate(2026, 11, 2), QTime(9, 0)));
        screen.reset(createForm<TfrmJBI030>());
        for (DataGrid* grid : {screen->rgrGrid, screen->rgrFGrid, screen->rgrMGrid, screen->rgrTGrid})
            grid->setRowChangeDelay(0);
    }
    void TearDown() override {
        screen.reset();
        Clock::setFixed({});
        DbTest::TearDown();
    }

    void search(const QString& outlet) {
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->edt_search_upjang_code->setText(outlet);
        screen->bbtSearch->click();
        settle();
    }
    // The panel as "outlet|large name|middle name|small name" with each code and its name.
    QString panel() const {
        return QStringList{screen->edt_upjang_code->text(),
                           screen->edt_type_code_1->text() + u' ' + screen->edt_type_code_1_name->text(),
                           screen->edt_type_code_2->text() + u' ' + screen->edt_type_code_2_name->text(),
                           screen->edt_type_code_3->text() + u' ' + screen->edt_type_code_3_name->text()}
            .join(u'|');
    }
    // 신규 after a search, as the user reaches it.
    void enterNew(const QString& outlet, const QStringList& codesAndNames) {
        search({});
        messages.clear();
        screen->bbtAdd->click();
        screen->edt_upjang_code->setText(outlet);
        QLineEdit* const fields[] = {screen->edt_type_code_1, screen->edt_type_code_1_name, screen->edt_type_code_2,
                                     screen->edt_type_code_2_name, screen->edt_type_code_3, screen->edt_type_code_3_name};
        for (int i = 0; i < 6; ++i) fields[i]->setText(codesAndNames.value(i));
    }
    QStringList types(const QString& outlet) {
        SqlQuery q;
        q.setSql(u"SELECT TYPE_CODE, TYPE_NAME FROM JB020MS WHERE UPJANG_CODE = :U ORDER BY TYPE_CODE"_s);
        q.setParam(u"U"_s, outlet);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) out.append(q.field(0).asString() + u' ' + q.field(1).asString());
        return out;
    }

    ScriptedMessages messages;
    std::unique_ptr<TfrmJBI030> screen;
};

TEST_P(MenuTypes, SearchFillsTheFourListsAndThePanelFollowsTheCurrentRows) {
    search({});
    EXPECT_EQ(listed(screen->rgrGrid, "UPJANG_CODE"), (QStringList{u"3001"_s, u"5001"_s}));
    EXPECT_EQ(listed(screen->rgrFGrid, "TYPE_CODE"), (QStringList{u"11"_s, u"12"_s}));
    EXPECT_EQ(listed(screen->rgrMGrid, "TYPE_CODE"), (QStringList{u"1101"_s, u"1102"_s}));
    EXPECT_EQ(listed(screen->rgrTGrid, "TYPE_CODE"), (QStringList{u"110101"_s, u"110102"_s}));
    EXPECT_EQ(panel(), u"3001|11 식사|1101 한식|110101 찌개"_s);
    EXPECT_EQ(screen->lbl_upjang_name->text(), u"노르벤 레스토랑"_s);
    // Only the names can be changed.
    EXPECT_FALSE(screen->edt_type_code_1->isEnabled());
    EXPECT_FALSE(screen->edt_upjang_code->isEnabled());
    EXPECT_TRUE(screen->edt_type_code_1_name->isEnabled());

    screen->rgrMGrid->setCurrentRow(1);  // a middle type without small types
    settle();
    EXPECT_EQ(panel(), u"3001|11 식사|1102 양식| "_s);
    EXPECT_TRUE(screen->rgrTGrid->isEmpty());

    screen->rgrGrid->setCurrentRow(1);
    settle();
    EXPECT_EQ(panel(), u"5001|21 리프트권| | "_s);
    EXPECT_TRUE(screen->rgrMGrid->isEmpty());

    search(u"3002"_s);  // an outlet without types is not listed
    EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
    EXPECT_TRUE(screen->rgrFGrid->isEmpty());
}

TEST_P(MenuTypes, CodesThatDoNotFitTheTreeStopTheSaveAtTheirField) {
    const struct {
        QStringList entry;  // large, its name, middle, its name, small, its name
        QString message;
        const char* focus;
    } cases[] = {
        {{u"11"_s, u"식사"_s, u"1201"_s, u"양식"_s},
         u" [중분류코드] 가 [대분류코드] 에 종속적이지 않습니다.\r [중분류코드] 를 수정하십시오.\r 예) [대분류코드] = 11, [중분류코드] = 1111"_s,
         "edt_type_code_2"},
        {{u"11"_s, u"식사"_s, {}, {}, u"110101"_s, u"찌개"_s},
         u" [소분류코드] 가 [중분류코드] 에 종속적이지 않습니다.\r [소분류코드] 를 수정하십시오.\r 예) [대분류코드] = 11, [중분류코드] = 1111, [소분류코드] = 111111"_s,
         "edt_type_code_3"},
        {{u"11"_s, u"식사"_s, u"1101"_s, u"한식"_s, {}, u"찌개"_s},
         u" [소분류 명] 이 있습니다. [소분류코드] 가 없다면 올바른 자료관리 방법이 아닙니다."_s, "edt_type_code_3"},
        {{u"1"_s, u"식사"_s}, u" [대분류코드] 는 2자리 입니다."_s, "edt_type_code_1"},
        {{{}, {}, u"1101"_s, u"한식"_s}, u" [중분류코드] 가 [대분류코드] 에 종속적이지 않습니다.\r [중분류코드] 를 수정하십시오.\r 예) [대분류코드] = 11, [중분류코드] = 1111"_s,
         "edt_type_code_2"},
        {{}, u" [대분류코드] 는 필수 입력 항목입니다."_s, "edt_type_code_1"},
    };
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        messages.clear();
        enterNew(u"3002"_s, c.entry);
        screen->bbtSave->click();
        EXPECT_EQ(messages.log(), QStringList{u"info: "_s + c.message});
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                  QLatin1String(c.focus));
        screen->bbtCancel->click();
    }
    EXPECT_TRUE(types(u"3002"_s).isEmpty());
}

// A new tree is saved large first; a name left empty on purpose is kept empty, and
// a quote in a code is taken as it is.
TEST_P(MenuTypes, NewTypesAreSavedTogetherLargeFirst) {
    enterNew(u"3002"_s, {u"A'"_s, u"주류'"_s, u"A'01"_s, u"맥주"_s, u"A'0101"_s, {}});
    messages.answer({true, true});
    screen->bbtSave->click();
    settle();
    EXPECT_EQ(messages.questions(),
              (QStringList{u" [소분류 명] 이 없습니다.\r 올바른 자료관리 방법이 아닙니다.\r [소분류명 없이 저장   ] -> \"예\" \r "
                           "[소분류명 입력후 저장] -> \"아니오\" "_s,
                           kSaveQuestion}));
    EXPECT_EQ(messages.infos(), QStringList{u"자료를 정상적으로 저장했습니다."_s});
    EXPECT_EQ(types(u"3002"_s), (QStringList{u"A' 주류'"_s, u"A'01 맥주"_s, u"A'0101 "_s}));

    // The search that follows the save lists the outlet with its new tree.
    EXPECT_EQ(listed(screen->rgrGrid, "UPJANG_CODE"), (QStringList{u"3001"_s, u"3002"_s, u"5001"_s}));
}

// Every level is a call of its own: a failing level leaves the levels saved before it saved.
TEST_P(MenuTypes, AFailingLevelKeepsTheLevelsSavedBeforeIt) {
    enterNew(u"3002"_s, {u"31"_s, u"주류"_s, u"31A1"_s, u"맥주"_s});  // a middle code with a letter
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.errors().value(0), u"자료를 저장하지 못했습니다.\r\r에러내용:\r중분류와 소분류 코드는 숫자만 쓸 수 있습니다: 31A1"_s);
    EXPECT_EQ(types(u"3002"_s), QStringList{u"31 주류"_s});
    EXPECT_EQ(screen->edt_type_code_1->text(), u"31"_s);  // the panel keeps what was typed
}

TEST_P(MenuTypes, RenamingAShownTypeKeepsItsCode) {
    search(u"3001"_s);
    screen->edt_type_code_2_name->setText(u"한식 요리"_s);
    messages.answer({true});
    screen->bbtSave->click();
    settle();
    EXPECT_EQ(types(u"3001"_s).mid(0, 3), (QStringList{u"11 식사"_s, u"1101 한식 요리"_s, u"110101 찌개"_s}));
    SqlQuery q;
    q.setSql(u"SELECT U_EMP_NO, U_IP FROM JB020MS WHERE UPJANG_CODE = '3001' AND TYPE_CODE = '1101'"_s);
    q.open();
    EXPECT_EQ(q.field(0).asString() + u' ' + q.field(1).asString(), u"E001 10.1.2.3"_s);
}

// A delete calls the procedure for the large, middle and small type in this order, an empty
// level with an empty code. Only the lowest type shown goes: a type with lower types stays, and a
// type that a menu is classified under is refused.
TEST_P(MenuTypes, DeleteCallsForEveryLevelAndTakesTheLowestTypeShown) {
    ProcedureSpy spy(u"PR_JBI030_01"_s, {u"PGUBUN"_s, u"PUPJANG_CODE"_s, u"PTYPE_CODE"_s});
    screen.reset(createForm<TfrmJBI030>());
    for (DataGrid* grid : {screen->rgrGrid, screen->rgrFGrid, screen->rgrMGrid, screen->rgrTGrid})
        grid->setRowChangeDelay(0);
    search(u"3001"_s);
    messages.answer({true});
    screen->bbtDelete->click();
    settle();
    EXPECT_EQ(spy.calls, (QStringList{u"D|3001|11"_s, u"D|3001|1101"_s, u"D|3001|110101"_s}));
    EXPECT_EQ(messages.infos(), QStringList{u"자료를 정상적으로 삭제했습니다."_s});
    EXPECT_EQ(types(u"3001"_s), (QStringList{u"11 식사"_s, u"1101 한식"_s, u"110102 구이"_s, u"1102 양식"_s, u"12 음료"_s}));

    // The small type left is the one a menu is classified under.
    EXPECT_EQ(panel(), u"3001|11 식사|1101 한식|110102 구이"_s);
    messages.clear();
    messages.answer({true});
    screen->bbtDelete->click();
    EXPECT_EQ(messages.errors().value(0),
              u"자료를 정상적으로 삭제하지 못했습니다.이 유형(110102)으로 분류된 메뉴가 1 건 있어 삭제할 수 없습니다."_s);
    EXPECT_EQ(types(u"3001"_s).size(), 5);

    // Only the large type shown: three calls, twice with an empty code.
    spy.calls.clear();
    search(u"5001"_s);
    EXPECT_EQ(panel(), u"5001|21 리프트권| | "_s);
    messages.clear();
    messages.answer({true});
    screen->bbtDelete->click();
    settle();
    EXPECT_EQ(spy.calls, (QStringList{u"D|5001|21"_s, u"D|5001|"_s, u"D|5001|"_s}));
    // The search that follows finds the outlet without types.
    EXPECT_EQ(messages.infos(),
              (QStringList{u"자료를 정상적으로 삭제했습니다."_s, u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s}));
    EXPECT_TRUE(types(u"5001"_s).isEmpty());
}

// Nothing is checked on the screen before the procedure but the type codes: a save without an
// outlet is refused by the procedure after the question, and a delete of an empty panel calls
// it three times with empty codes, deletes nothing and reports success.
TEST_P(MenuTypes, AnEmptyOutletOrPanelGoesToTheProcedure) {
    ProcedureSpy spy(u"PR_JBI030_01"_s, {u"PGUBUN"_s, u"PUPJANG_CODE"_s, u"PTYPE_CODE"_s});
    screen.reset(createForm<TfrmJBI030>());
    for (DataGrid* grid : {screen->rgrGrid, screen->rgrFGrid, screen->rgrMGrid, screen->rgrTGrid})
        grid->setRowChangeDelay(0);
    const QStringList before = types(u"3001"_s);
    enterNew({}, {u"31"_s, u"주류"_s});
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.questions(), QStringList{kSaveQuestion});
    EXPECT_EQ(messages.errors().value(0), u"자료를 저장하지 못했습니다.\r\r에러내용:\r[영업장 코드] 는 필수 입력 항목입니다."_s);
    EXPECT_EQ(spy.calls, QStringList{u"U||31"_s});

    enterNew({}, {});
    spy.calls.clear();
    messages.answer({true});
    screen->bbtDelete->click();
    settle();
    EXPECT_EQ(messages.questions(), QStringList{u"자료를 삭제 하겠습니까?"_s});
    EXPECT_EQ(spy.calls, (QStringList{u"D||"_s, u"D||"_s, u"D||"_s}));
    EXPECT_EQ(messages.infos().value(0), u"자료를 정상적으로 삭제했습니다."_s);
    EXPECT_EQ(types(u"3001"_s), before);
}

KAVO_DB_TEST_SUITE(MenuTypes);

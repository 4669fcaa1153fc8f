#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/JIH092.h"
#include "framework/StatusPanels.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/NumberEdit.h"
#include "masters/JBI090.h"
#include "tests/framework/LoggedRows.h"
#include "tests/framework/LookupFixture.h"
#include "tests/support/ProcedureSpy.h"
#include "tests/support/QueryRows.h"
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

void settle() { QTest::qWait(5); }

QStringList listed(const DataGrid* grid, const char* field) {
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r) out.append(grid->cellText(r, QLatin1String(field)));
    return out;
}

// Records every call of PR_JBI090_01 as "status code name type1 type2 price" and runs it.
struct RecordedCalls : ProcedureSpy {
    RecordedCalls()
        : ProcedureSpy(u"PR_JBI090_01"_s,
                       {u"AEDITSTATUS"_s, u"AMENU_CODE"_s, u"AMENU_NAME"_s, u"ATYPE_CODE_1"_s, u"ATYPE_CODE_2"_s,
                        u"AUNIT_AMT"_s},
                       u' ') {}
};

}  // namespace

// E001 has the F&B outlets (type 30) as team code, not the hotel front. The restaurant's large type 11 has
// two middle types; type 12 has none. 30000004 is sold at two prices (one row per price).
class MenusByClass : public DbTest {
protected:
    void SetUpDb() override {
        resetLookupState();
        userId = u"E001"_s;
        localIP = u"10.1.2.3"_s;
        Clock::setFixed(QDateTime(QDate(2026, 11, 5), QTime(10, 0)));
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '30')"_s);
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES "
             "('3001', '노르벤 레스토랑', '30', 'Y'), ('1001', '호텔 프런트', '10', 'Y')"_s);
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM5) VALUES ('J0001', ' ', '메뉴구분', NULL), "
             "('J0001', '01', '식사', 'Y'), ('J0001', '02', '음료/주류', 'Y')"_s);
        exec(u"INSERT INTO JB020MS (UPJANG_CODE, TYPE_CODE, TYPE_NAME) VALUES ('3001', '11', '식사'), "
             "('3001', '1101', '한식'), ('3001', '1102', '양식'), ('3001', '12', '음료'), ('1001', '31', '객실'), "
             "('1001', '3101', '객실료')"_s);
        const QString columns = u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, "
                                "MENU_ITEM4, MENU_ITEM5, DATE_FROM, DATE_TO, MENU_NAME, MENU_SHORT_NAME, MENU_GUBUN_CODE, "
                                "UNIT_AMT, TYPE_CODE_1, TYPE_CODE_2, USE_YN, OPEN_CODE_YN) VALUES "_s;
        exec(columns +
             u"('3001', '30000001', '1', '1', '1', '1', '1', '20000101', '99991231', '김치찌개', '김치찌개', '01', 18000, "
             "'11', '1101', 'Y', 'N'), "
             "('3001', '30000002', '1', '1', '1', '1', '1', '20000101', '99991231', '된장찌개', '된장', '01', 16000, "
             "'11', '1101', 'N', 'Y'), "
             "('3001', '30000003', '1', '1', '1', '1', '1', '20000101', '99991231', '스테이크', '스테이크', '01', 68000, "
             "'11', '1102', 'Y', 'N'), "
             "('3001', '30000004', '1', '1', '1', '1', '1', '20000101', '99991231', '시즌 정식', '시즌정식', '01', 20000, "
             "'11', '1101', 'Y', 'N'), "
             "('3001', '30000004', '2', '1', '1', '1', '1', '20000101', '99991231', '시즌 정식', '시즌정식', '01', 25000, "
             "'11', '1101', 'Y', 'N'), "
             "('1001', 'D1001', '1', '1', '1', '1', '1', '11111111', '99991231', '객실료', '객실료', '01', 100000, "
             "'31', '3101', 'Y', 'N')"_s);
        screen.reset(createForm<TfrmJBI090>());
        for (DataGrid* grid : {screen->rgrGrid, screen->rgrFGrid, screen->rgrMGrid}) grid->setRowChangeDelay(0);
    }
    void TearDown() override {
        screen.reset();
        Clock::setFixed({});
        resetLookupState();
        DbTest::TearDown();
    }

    void search(const QString& outlet) {
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->edt_search_upjang_code->setText(outlet);
        screen->bbtSearch->click();
        settle();
    }
    QStringList menus() const { return listed(screen->rgrGrid, "MENU_CODE"); }
    int rowOf(const QString& code) const { return int(menus().indexOf(code)); }
    void choose(DataGrid* grid, int row) {
        grid->setCurrentRow(row);
        settle();
    }
    // The user types a value into a cell of the menu grid.
    void type(int row, const QString& field, const QVariant& value) {
        DataGrid* grid = screen->rgrGrid;
        const int column = grid->columnIndex(field);
        grid->setCurrentCell(row, column);
        grid->model()->setData(grid->model()->indexOf(row, column), value, Qt::EditRole);
        grid->post();
    }
    void openPanel(const QString& code) {
        screen->rgrGrid->setCurrentRow(rowOf(code));
        guard([&] { screen->rgrGridDblClick(); });
    }
    QStringList stored(const QString& sql) {
        return queryRows(sql);
    }

    ScriptedMessages messages;
    RecordedCalls recorded;  // before the screen, which takes the procedure as registered then
    std::unique_ptr<TfrmJBI090> screen;
};

// The search lists the large types, the middle types of the first and the menus in use of the
// first middle type; the filter bar then chooses by use and by name (a name of one character is
// no condition, "%" and "_" stand for themselves). Another middle or large type shows its own
// menus; a large type without middle types shows none. An outlet outside the user's team codes
// lists its types like any other.
TEST_P(MenusByClass, TypeListsAndFilterChooseTheMenus) {
    search(u"3001"_s);
    EXPECT_EQ(listed(screen->rgrFGrid, "TYPE_CODE"), (QStringList{u"11"_s, u"12"_s}));
    EXPECT_EQ(listed(screen->rgrMGrid, "TYPE_CODE"), (QStringList{u"1101"_s, u"1102"_s}));
    EXPECT_EQ(menus(), (QStringList{u"30000001"_s, u"30000004"_s, u"30000004"_s}));
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"MENU_GUBUN_NAME"_s), u"식사"_s);
    EXPECT_TRUE(screen->GroupBox1->isEnabled());
    EXPECT_TRUE(screen->RadioButton2->isChecked());

    const struct {
        QRadioButton* use;
        const char* name;
        QStringList codes;
    } filters[] = {
        {screen->RadioButton1, "", {u"30000001"_s, u"30000002"_s, u"30000004"_s, u"30000004"_s}},
        {screen->RadioButton3, "", {u"30000002"_s}},
        {screen->RadioButton1, "찌", {u"30000001"_s, u"30000002"_s, u"30000004"_s, u"30000004"_s}},
        {screen->RadioButton2, "찌개", {u"30000001"_s}},
        {screen->RadioButton1, "_개", {}},
        {screen->RadioButton1, "찌%", {}},
    };
    for (const auto& f : filters) {
        SCOPED_TRACE(f.name);
        screen->edt_MenuName2->setText(QString::fromUtf8(f.name));
        f.use->setChecked(true);
        screen->sbtTypeEnter->click();
        EXPECT_EQ(menus(), f.codes);
    }
    QTest::keyClicks(screen->edt_MenuName2, "a");
    EXPECT_TRUE(screen->RadioButton1->isChecked()) << "typing a name chooses every use";

    screen->edt_MenuName2->clear();
    screen->RadioButton2->setChecked(true);
    screen->sbtTypeEnter->click();
    choose(screen->rgrMGrid, 1);
    EXPECT_EQ(menus(), QStringList{u"30000003"_s});
    choose(screen->rgrFGrid, 1);
    EXPECT_TRUE(screen->rgrMGrid->isEmpty());
    EXPECT_TRUE(screen->rgrGrid->isEmpty());
    choose(screen->rgrFGrid, 0);
    EXPECT_EQ(menus(), (QStringList{u"30000001"_s, u"30000004"_s, u"30000004"_s}));

    search(u"1001"_s);
    EXPECT_EQ(listed(screen->rgrFGrid, "TYPE_CODE"), QStringList{u"31"_s});
    EXPECT_EQ(listed(screen->rgrMGrid, "TYPE_CODE"), QStringList{u"3101"_s});
    EXPECT_EQ(menus(), QStringList{u"D1001"_s});
}

// A price changed in the grid is saved with the menu's own outlet, code and names and no types,
// so the menu keeps its types (also after the panel has saved with types); the save leaves its
// copy in the history.
TEST_P(MenusByClass, GridSaveChangesThePriceAndKeepsTheTypes) {
    search(u"3001"_s);
    openPanel(u"30000001"_s);
    screen->bbt_Menu_Save->click();
    recorded.calls.clear();

    type(rowOf(u"30000001"_s), u"UNIT_AMT"_s, 19000);
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(recorded.calls, QStringList{u"1 30000001 김치찌개   19000"_s});
    EXPECT_EQ(messages.log(), QStringList{u"ask: 저장 하시겠습니까?"_s});
    EXPECT_EQ(screen->stbMessage->text(1), u"자료를 저장했습니다."_s);
    EXPECT_EQ(stored(u"SELECT UNIT_AMT, TYPE_CODE_1, TYPE_CODE_2, U_EMP_NO FROM JB010MS WHERE MENU_CODE = '30000001'"_s),
              QStringList{u"19000|11|1101|E001"_s});
    EXPECT_EQ(stored(u"SELECT UNIT_AMT, DB_WORK FROM JB010MH WHERE MENU_CODE = '30000001' ORDER BY UNIT_AMT"_s),
              (QStringList{u"18000|U"_s, u"19000|U"_s}));
}

// The call names a menu, not one of its price rows: a new price for a menu of several prices is
// refused, and the whole save with it; the grid keeps what was typed.
TEST_P(MenusByClass, APriceOfAMenuOfSeveralPricesIsRefused) {
    search(u"3001"_s);
    type(rowOf(u"30000001"_s), u"UNIT_AMT"_s, 19000);
    type(2, u"UNIT_AMT"_s, 21000);
    messages.answer({true});
    screen->bbtSave->click();
    const QString reason = u"가격이 여러 개인 메뉴(30000004)의 판매금액은 메뉴 등록 화면에서 변경하십시오."_s;
    EXPECT_EQ(messages.errors(), (QStringList{kSaveFailed + reason, reason}));
    EXPECT_EQ(stored(u"SELECT MENU_CODE, UNIT_AMT FROM JB010MS WHERE UPJANG_CODE = '3001' AND MENU_CODE IN "
                     "('30000001', '30000004') ORDER BY MENU_CODE, UNIT_AMT"_s),
              (QStringList{u"30000001|18000"_s, u"30000004|20000"_s, u"30000004|25000"_s}));
    EXPECT_EQ(screen->rgrGrid->cellValue(2, u"UNIT_AMT"_s).toInt(), 21000);
    EXPECT_FALSE(db().inTransaction());
}

// A double-click shows the menu in the panel; its save changes the menu (status "1"), 신규 makes
// a new menu of the chosen types under a code the procedure gives it (status "2", no code). The
// panel then closes and the grid shows the menus as stored.
TEST_P(MenusByClass, PanelChangesAMenuOrMakesANewOne) {
    search(u"3001"_s);
    screen->RadioButton1->setChecked(true);
    screen->sbtTypeEnter->click();
    openPanel(u"30000002"_s);
    EXPECT_TRUE(screen->panDetailMenu->isVisibleTo(screen.get()));
    EXPECT_EQ(screen->edt_menu_code->text(), u"30000002"_s);
    EXPECT_EQ(screen->edt_menu_name->text(), u"된장찌개"_s);
    EXPECT_EQ(screen->edt_unit_amt->wholeValue(), 16000);
    EXPECT_EQ(screen->edt_type_code_2->text() + screen->lbl_type_code_2_name->text(), u"1101한식"_s);
    EXPECT_EQ(screen->lbl_menu_gubun_name->text(), u"식사"_s);
    EXPECT_EQ(screen->cmb_use_yn->currentText(), u"N : 미사용"_s);
    EXPECT_EQ(screen->cmb_open_code_yn->currentText(), u"Y : 오픈상품"_s);

    screen->edt_menu_short_name->setText(u"된장"_s);
    screen->edt_menu_name->setText(u"시골 된장찌개"_s);
    screen->cmb_use_yn->setCurrentIndex(0);
    screen->bbt_Menu_Save->click();
    EXPECT_FALSE(screen->panDetailMenu->isVisibleTo(screen.get()));
    EXPECT_EQ(stored(u"SELECT MENU_NAME, USE_YN, OPEN_CODE_YN FROM JB010MS WHERE MENU_CODE = '30000002'"_s),
              QStringList{u"시골 된장찌개|Y|Y"_s});

    openPanel(u"30000001"_s);
    screen->bbt_Menu_New->click();
    screen->edt_menu_name->setText(u"순두부찌개"_s);
    screen->edt_menu_short_name->setText(u"순두부"_s);
    screen->bbt_Menu_Save->click();
    EXPECT_EQ(recorded.calls, (QStringList{u"1 30000002 시골 된장찌개 11 1101 16000"_s, u"2  순두부찌개 11 1101 18000"_s}));
    EXPECT_EQ(stored(u"SELECT MENU_CODE, TYPE_CODE_1, TYPE_CODE_2, UNIT_AMT, TAX_YN, USE_YN FROM JB010MS "
                     "WHERE MENU_NAME = '순두부찌개'"_s),
              QStringList{u"30000005|11|1101|18000|Y|Y"_s});
    EXPECT_TRUE(menus().contains(u"30000005"_s));
    EXPECT_EQ(stored(u"SELECT DB_WORK FROM JB010MH WHERE MENU_CODE = '30000005'"_s), QStringList{u"I"_s});
    EXPECT_EQ(screen->stbMessage->text(1), u"자료를 저장했습니다."_s);
    EXPECT_TRUE(messages.log().isEmpty());
}

// The types come from the pickers of the searched outlet; a new large type drops the middle
// one, which the save then asks for. A refused save is rolled back and reported, and the panel
// closes and the grid is read again all the same.
TEST_P(MenusByClass, PanelTypesAndRefusals) {
    search(u"3001"_s);
    openPanel(u"30000001"_s);
    WindowSpy spy;
    spy.act = [](QDialog* dialog) {
        auto* picker = static_cast<TfrmJIH092*>(dialog);
        picker->show();
        picker->rgrGrid->setCurrentRow(1);
        picker->rgrGridDblClick();
    };
    screen->bbt_help_type_code_1->click();
    EXPECT_EQ(screen->edt_type_code_1->text() + screen->lbl_type_code_1_name->text(), u"12음료"_s);
    EXPECT_TRUE(screen->edt_type_code_2->text().isEmpty());
    screen->bbt_Menu_Save->click();
    EXPECT_EQ(messages.log(), QStringList{u"error: 중분류코드가 선택되지 않았습니다."_s});
    EXPECT_TRUE(recorded.calls.isEmpty());

    messages.clear();
    openPanel(u"30000001"_s);
    screen->edt_menu_name->clear();
    screen->rgrGrid->clearRows();
    screen->bbt_Menu_Save->click();
    const QString reason = u"[메뉴 명] 는 필수 입력 항목입니다."_s;
    EXPECT_EQ(messages.errors(), (QStringList{kSaveFailed + reason, reason}));
    EXPECT_FALSE(screen->panDetailMenu->isVisibleTo(screen.get()));
    EXPECT_EQ(menus(), (QStringList{u"30000001"_s, u"30000004"_s, u"30000004"_s})) << "read again";
    EXPECT_EQ(stored(u"SELECT MENU_NAME FROM JB010MS WHERE MENU_CODE = '30000001'"_s), QStringList{u"김치찌개"_s});
    EXPECT_FALSE(db().inTransaction());
}

// Another middle or large type and the filter refill the grid: while a price typed into it is
// not saved, the clerk is asked first. No leaves the lists, the grid and the typed price as they
// are, for 저장(F2); Yes gives the price up. Either way F2 can send only what the grid shows.
TEST_P(MenusByClass, ARefillAsksBeforeItHidesATypedPrice) {
    const QString question = u"ask: 변경된 자료가 있습니다. 정말 취소하시겠습니까?"_s;
    const QStringList shown{u"30000001"_s, u"30000004"_s, u"30000004"_s};
    const struct {
        const char* name;
        std::function<void()> refill;
        QStringList menusAfterYes;
    } refills[] = {
        {"middle type", [&] { choose(screen->rgrMGrid, 1); }, {u"30000003"_s}},
        {"large type", [&] { choose(screen->rgrFGrid, 1); }, {}},
        {"filter",
         [&] {
             screen->edt_MenuName2->setText(u"김치"_s);
             screen->RadioButton1->setChecked(true);
             screen->sbtTypeEnter->click();
         },
         {u"30000001"_s}},
    };
    for (const auto& r : refills) {
        SCOPED_TRACE(r.name);
        search(u"3001"_s);
        type(rowOf(u"30000001"_s), u"UNIT_AMT"_s, 19000);
        messages.clear();
        messages.answer({false});
        r.refill();
        settle();
        EXPECT_EQ(messages.log(), QStringList{question});
        EXPECT_EQ(menus(), shown);
        EXPECT_EQ(screen->rgrFGrid->currentRow(), 0);
        EXPECT_EQ(screen->rgrMGrid->currentRow(), 0) << "the type of the menus shown";
        EXPECT_EQ(screen->rgrGrid->cellValue(rowOf(u"30000001"_s), u"UNIT_AMT"_s).toInt(), 19000);
        EXPECT_EQ(screen->changeLog.rowCount(), 1);
        EXPECT_EQ(loggedRowsNotShown(*screen), QStringList());

        messages.clear();
        messages.answer({true});
        r.refill();
        settle();
        EXPECT_EQ(messages.log(), QStringList{question});
        EXPECT_EQ(menus(), r.menusAfterYes);
        EXPECT_TRUE(screen->changeLog.isEmpty());
        EXPECT_FALSE(screen->isModified());
    }

    // Nothing typed: no question; the price given up is not saved.
    messages.clear();
    choose(screen->rgrFGrid, 0);
    EXPECT_EQ(menus(), QStringList{u"30000001"_s});
    EXPECT_EQ(screen->rgrGrid->cellValue(0, u"UNIT_AMT"_s).toInt(), 18000);
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"error: 변경된 데이타가 존재하지 않습니다."_s});
    EXPECT_TRUE(recorded.calls.isEmpty());
}

// The panel's save clears the marks of the grid's changes, whether it is saved or refused: the
// grid read again shows the stored prices, and F2 has nothing left to save.
TEST_P(MenusByClass, PanelSaveGivesUpPricesTypedInTheGrid) {
    search(u"3001"_s);
    screen->RadioButton1->setChecked(true);
    screen->sbtTypeEnter->click();
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "saved");
        type(rowOf(u"30000001"_s), u"UNIT_AMT"_s, 19000);
        openPanel(u"30000002"_s);
        screen->edt_menu_short_name->setText(u"된장찌개"_s);
        if (refused) screen->edt_menu_name->clear();
        messages.clear();
        recorded.calls.clear();
        screen->bbt_Menu_Save->click();
        EXPECT_EQ(recorded.calls.size(), 1);
        EXPECT_EQ(messages.errors().size(), refused ? 2 : 0);
        EXPECT_EQ(screen->rgrGrid->cellValue(rowOf(u"30000001"_s), u"UNIT_AMT"_s).toInt(), 18000);
        EXPECT_TRUE(screen->changeLog.isEmpty());
        EXPECT_FALSE(screen->isModified());

        messages.clear();
        recorded.calls.clear();
        screen->bbtSave->click();
        EXPECT_EQ(messages.log(), QStringList{u"error: 변경된 데이타가 존재하지 않습니다."_s});
        EXPECT_TRUE(recorded.calls.isEmpty());
    }
    EXPECT_EQ(stored(u"SELECT MENU_CODE, UNIT_AMT, MENU_SHORT_NAME FROM JB010MS WHERE MENU_CODE IN ('30000001', '30000002') "
                     "ORDER BY MENU_CODE"_s),
              (QStringList{u"30000001|18000|김치찌개"_s, u"30000002|16000|된장찌개"_s}));
}

KAVO_DB_TEST_SUITE(MenusByClass);

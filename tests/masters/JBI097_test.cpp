/*
 * Fills the menu and lift division tables, runs one search on the screen and checks the names,
 * codes and amounts its grid then shows.
 */
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "masters/JBI097.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

class LiftDivision : public DbTest {
protected:
    ScriptedMessages messages;
};

// The division rows as stored, with the name of each lift menu; nothing in the list can be
// changed or saved.
TEST_P(LiftDivision, ListsTheDivisionReadOnly) {
    // One menu code is stored twice, differing only in MENU_ITEM1, so a name look-up by plain join
    // on outlet and code would list its division row twice.
    exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
         "MENU_NAME) VALUES ('5001', '50000001', '1', '1', '1', '1', '1', '주간권 대인'), "
         "('5001', '50000001', '2', '1', '1', '1', '1', '주간권 대인')"_s);
    // Menu 50000009 has no JB010MS row; its division row must still be listed, with an empty name.
    exec(u"INSERT INTO JB050MS (LIFT_SEASON, LIFT_UPJANG_CODE, LIFT_MENU_CODE, DIV_MENU_CODE1, DIV_AMT1, DIV_MENU_CODE2, "
         "DIV_AMT2) VALUES ('1', '5001', '50000001', '50000001', 62000, '50000005', 10000), "
         "('1', '5001', '50000009', '50000009', 30000, NULL, NULL)"_s);
    std::unique_ptr<TfrmJBI097> screen(createForm<TfrmJBI097>());
    screen->bbtSearch->click();
    const DataGrid* grid = screen->rgrGrid;
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->cellText(0, u"LIFT_MENU_NAME"_s), u"주간권 대인"_s);
    // shownText gives the formatted amount, so the stored 62000 is compared as 62,000.
    EXPECT_EQ(grid->shownText(0, grid->columnIndex(u"DIV_AMT1"_s)), u"62,000"_s);
    EXPECT_EQ(grid->cellText(0, u"DIV_MENU_CODE2"_s), u"50000005"_s);
    EXPECT_TRUE(grid->cellText(1, u"LIFT_MENU_NAME"_s).isEmpty());
    EXPECT_TRUE(grid->isReadOnly());
    EXPECT_TRUE(screen->bbtSave->isHidden());
    EXPECT_TRUE(messages.log().isEmpty());
}

KAVO_DB_TEST_SUITE(LiftDivision);

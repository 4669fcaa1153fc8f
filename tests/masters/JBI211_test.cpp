/*
 * Tests two hotel price forms through their widgets against a test database: a batch dialog that
 * generates and stores price rows in JB010MS, and a window that lists the rates valid on one day.
 * Both fixtures load the same base rows, then create the form, so a test that changes data the
 * form has already loaded must create the form again. Scripted messages take the place of the
 * user: the answer to a question is queued before the click that asks it, and the log is compared
 * afterwards. What a save did is checked by reading JB010MS back or by comparing the database with
 * a snapshot taken earlier.
 */
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/grid/NumberEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "framework/workbook/WorkbookReader.h"
#include "masters/JBI211.h"
#include "masters/JZH013.h"
#include "tests/support/DatabaseDiff.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Hotel outlets 1001 .. 1005, their room types marked per outlet column of DA009, guest types,
// seasons and the rooms menus of each type.
void insertRoomsFixture(TestDatabase& db) {
    db.exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '10')"_s);
    // Outlet 4001 is of another type than the other five; the outlet list is expected to leave it
    // out and count 5.
    db.exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES "
            "('1001', '호텔 프런트', '10', 'Y'), ('1002', '가족호텔', '10', 'Y'), ('1003', '콘도 A', '10', 'Y'), "
            "('1004', '콘도 B', '10', 'Y'), ('1005', '유스호스텔', '10', 'Y'), ('4001', '사우나', '40', 'Y')"_s);
    // The Y marks decide which room types an outlet offers: S and D are marked in ITEM5, F and S
    // in ITEM3, D alone in ITEM4, F and T in ITEM13. Moving a mark changes the lists expected in
    // the room type test. Rows with a blank DETAIL are not expected as choices. The season 99LONG
    // is longer than the others on purpose: it can be listed and ticked, but a price row with it
    // cannot be saved.
    db.exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM3, ITEM4, ITEM5, ITEM13) VALUES "
            "('DA009', ' ', '객실유형', NULL, NULL, NULL, NULL), ('DA009', 'S', '스탠다드', 'Y', NULL, 'Y', NULL), "
            "('DA009', 'D', '디럭스', NULL, 'Y', 'Y', NULL), ('DA009', 'F', '패밀리', 'Y', NULL, NULL, 'Y'), "
            "('DA009', 'T', '스위트', NULL, NULL, NULL, 'Y'), ('C0012', ' ', '객실시즌', NULL, NULL, NULL, NULL), "
            "('C0012', '01', '비수기', NULL, NULL, NULL, NULL), ('C0012', '02', '성수기', NULL, NULL, NULL, NULL), "
            "('C0012', '99LONG', '잘못된 시즌', NULL, NULL, NULL, NULL), ('Z0006', '100', '일반', NULL, NULL, NULL, NULL), "
            "('Z0006', '110', '회원', NULL, NULL, NULL, NULL), ('Z0006', '300', '단체', NULL, NULL, NULL, NULL), "
            "('C0019', ' ', '본인여부', NULL, NULL, NULL, NULL), ('C0019', '1', '본인', NULL, NULL, NULL, NULL), "
            "('C0019', '2', '비본인', NULL, NULL, NULL, NULL)"_s);
    // Outlets 1001 and 1005 sell all three guest types, 1002 only 100, while 1003 and 1004 have
    // none here. The 24-row batch depends on the three types of 1005.
    db.exec(u"INSERT INTO CZ020MS (UPJANG_CODE, GUEST_TYPE) VALUES ('1001', '100'), ('1001', '110'), ('1001', '300'), "
            "('1002', '100'), ('1005', '100'), ('1005', '110'), ('1005', '300')"_s);
    // A room charge row holds season, guest type, room type and self code in MENU_ITEM1 to
    // MENU_ITEM4; the other charges hold their type code in the first and 1 in the rest. Class,
    // display window and price split are not given here, so a test can tell what a save filled in
    // from what it left alone.
    db.exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
            "MENU_NAME, MENU_SHORT_NAME, TYPE_CODE_1, UNIT_AMT, USE_YN) VALUES "
            "('1001', 'D1001', '01', '100', 'S', '1', '1', '객실료', '객실료', 'D1', 121000, 'Y'), "
            "('1001', 'D1002', 'D2', '1', '1', '1', '1', '전화료', '전화료', 'D2', 0, 'Y'), "
            "('1001', 'D1015', 'D3', '1', '1', '1', '1', '미니바', '미니바', 'D3', 0, 'Y')"_s);
}

// Stored rows as "outlet|code|dims|class|type|price|net/vat/tip|display".
QStringList storedRooms(const QString& where) {
    // The condition is pasted into the statement as it stands, so callers pass complete SQL with
    // quoted literals. The sort makes the order of the result fixed, which lets tests compare
    // whole lists or take the first row.
    SqlQuery q;
    q.setSql(u"SELECT UPJANG_CODE, MENU_CODE, MENU_ITEM1 || '/' || MENU_ITEM2 || '/' || MENU_ITEM3 || '/' || MENU_ITEM4 "
             "|| '/' || MENU_ITEM5, MENU_GUBUN_CODE, TYPE_CODE_1, UNIT_AMT, CAST(NET_AMT AS VARCHAR(20)) || '/' || "
             "CAST(VAT_AMT AS VARCHAR(20)) || '/' || CAST(TIP_AMT AS VARCHAR(20)), DISP_TIME_FROM || '-' || DISP_TIME_TO "
             "FROM JB010MS WHERE "_s +
             where + u" ORDER BY UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4"_s);
    q.open();
    QStringList out;
    for (q.first(); !q.eof(); q.next()) {
        QStringList cells;
        // A column without a value gives an empty cell, so the separators stay in place: a row
        // without class and display window reads 1001|D1002|D2/1/1/1/1||D2|1210|1000/110/100| with
        // nothing after the last bar.
        for (int i = 0; i < q.fieldCount(); ++i) cells.append(q.field(i).asString());
        out.append(cells.join(u'|'));
    }
    return out;
}

}  // namespace

// Holds one open batch dialog for each test, with helpers that act on it as a user would and read
// its grids back as text.
class JBI211 : public DbTest {
protected:
    void SetUpDb() override {
        insertRoomsFixture(*m_testDb);
        userId = u"E001"_s;
        localIP = u"10.1.2.3"_s;
        // The rows must be in place before this call, because the dialog fills its lists and
        // defaults while it opens.
        dialog.reset(createForm<TfrmJBI211>());
    }
    void TearDown() override {
        // The dialog is destroyed before the base class tears down, so that it does not outlive
        // the database it works on.
        dialog.reset();
        DbTest::TearDown();
    }

    void chooseOutlet(int index) {
        dialog->cmb_upjanginfo->setCurrentIndex(index);
        // The handler is called directly because Qt reports no index change when the same entry is
        // chosen again. chooseType(0) on a newly opened dialog relies on the same direct call to
        // take the names afresh.
        dialog->cmb_upjanginfoChange();
    }
    void chooseType(int index) {
        dialog->cmb_typeinfo->setCurrentIndex(index);
        dialog->cmb_typeinfoChange();
    }
    static QStringList codes(const DataGrid* grid) {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) out.append(grid->cellText(r, u"DETAIL"_s));
        return out;
    }
    // Ticks the rows of the codes given.
    static void tick(DataGrid* grid, const QStringList& wanted) {
        // Ticks are only set, never cleared, and a code that is not in the grid is passed over
        // silently. A test that needs a different selection has to clear the old ticks first.
        for (int r = 0; r < grid->rowCount(); ++r)
            if (wanted.contains(grid->cellText(r, u"DETAIL"_s))) grid->setCell(r, u"CHK"_s, u"1"_s);
    }
    // Gives a generated row as season/guest/room/self/net/VAT/service. Parts that were not
    // calculated come out empty, so such a row ends in three slashes, as in 01/100/S/2///.
    QString generated(int row) const {
        const DataGrid* g = dialog->rgrGrid;
        QStringList cells;
        for (const char* f : {"MENU_ITEM1", "MENU_ITEM2", "MENU_ITEM3", "MENU_ITEM4", "NET_AMT", "VAT_AMT", "SVC_AMT"})
            cells.append(g->cellText(row, QLatin1String(f)));
        return cells.join(u'/');
    }

    // Declared before the dialog, so it already exists when the form is created and is destroyed
    // after it.
    ScriptedMessages messages;
    std::unique_ptr<TfrmJBI211> dialog;
};

TEST_P(JBI211, OpensOnTheFirstOutletWithItsRoomChargeDefaults) {
    EXPECT_EQ(dialog->cmb_upjanginfo->count(), 5) << "the hotel outlets only";
    EXPECT_EQ(dialog->cmb_upjanginfo->currentText(), u"1001 - 호텔 프런트"_s);
    EXPECT_EQ(dialog->cmb_typeinfo->currentText(), u"D1 - 객실료"_s);
    EXPECT_EQ(dialog->cmb_menuinfo->currentText(), u"D1001 - 객실료"_s);
    EXPECT_EQ(dialog->edt_menu_short_name->text(), u"객실료"_s);
    EXPECT_EQ(dialog->edt_menu_eng_name->text(), u"Room Charge"_s);
    EXPECT_EQ(dialog->edt_tax_calcu_code->text(), u"1"_s);
    EXPECT_EQ(dialog->edt_dc_calcu_code->text(), u"11"_s);
    EXPECT_EQ(codes(dialog->rgrMenuItem1), (QStringList{u"01"_s, u"02"_s, u"99LONG"_s}));
    EXPECT_EQ(codes(dialog->rgrMenuItem2), (QStringList{u"100"_s, u"110"_s, u"300"_s}));
    EXPECT_EQ(codes(dialog->rgrMenuItem4), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_TRUE(dialog->bbtSearch->isHidden());
    EXPECT_EQ(dialog->rgrGrid->footerText(0, 1), u"0"_s);
}

// The hotel outlets of the batch dialog and of the day-rate window are listed whatever the
// user's team codes.
TEST_P(JBI211, OutletListsIgnoreTheUsersTeamCodes) {
    exec(u"DELETE FROM ZA120MS"_s);
    // The dialog from the set-up filled its outlet list while the team row still existed; only a
    // new one shows that the list does not depend on it.
    dialog.reset(createForm<TfrmJBI211>());
    EXPECT_EQ(dialog->cmb_upjanginfo->count(), 5);
    EXPECT_EQ(dialog->cmb_upjanginfo->currentText(), u"1001 - 호텔 프런트"_s);
    std::unique_ptr<TfrmJZH013> window(createForm<TfrmJZH013>());
    QStringList outlets;
    // The first four characters of an entry are the outlet code, as in 1001 from "1001 - 호텔 프런트".
    for (int i = 0; i < window->cmb_upjanginfo->count(); ++i) outlets.append(window->cmb_upjanginfo->itemText(i).left(4));
    EXPECT_TRUE(outlets.contains(u"1005"_s)) << outlets.join(u',').toStdString();
}

// The room types offered follow the outlet's place in the list; past the fourth, the column of
// the outlet chosen before stays in force.
TEST_P(JBI211, RoomTypesFollowTheOutletsPlaceInTheList) {
    const struct {
        int index;
        const char* column;
        QStringList rooms;
    } cases[] = {
        {0, "ITEM5", {u"D"_s, u"S"_s}},
        {3, "ITEM13", {u"F"_s, u"T"_s}},
        {1, "ITEM3", {u"F"_s, u"S"_s}},
        {4, "ITEM3", {u"F"_s, u"S"_s}},
        {2, "ITEM4", {u"D"_s}},
    };
    // The order of the cases matters, since all of them use one dialog. Index 4 comes right after
    // index 1 and so is expected to keep ITEM3 with F and S; placed after index 3 it would keep
    // ITEM13 with F and T.
    for (const auto& c : cases) {
        chooseOutlet(c.index);
        EXPECT_EQ(dialog->roomTypeColumn(), QLatin1String(c.column)) << c.index;
        EXPECT_EQ(codes(dialog->rgrMenuItem3), c.rooms) << c.index;
    }
    chooseOutlet(1);
    EXPECT_EQ(codes(dialog->rgrMenuItem2), QStringList{u"100"_s}) << "the guest types the outlet sells";
}

TEST_P(JBI211, GenerationNeedsTheTicksOfItsType) {
    const struct {
        QStringList seasons, guests, rooms, selves;
        const char* message;
    } cases[] = {
        {{}, {}, {}, {}, "시즌구분을 선택하십시오!"},
        {{u"01"_s}, {}, {}, {u"1"_s}, "고객유형을 선택하십시오!"},
        {{u"01"_s}, {u"100"_s}, {}, {u"1"_s}, "객실유형을 선택하십시오!"},
        {{u"01"_s}, {u"100"_s}, {u"S"_s}, {}, "본인여부를 선택하십시오!"},
    };
    // Each case after the first supplies the tick the previous one lacked, which fixes the order
    // of the checks: season, guest type, room type, self code. The first case lacks all four and
    // still expects a single message, so the first failed check ends the generation.
    for (const auto& c : cases) {
        // The dialog is shared by the cases, so ticks left from the case before are cleared first.
        for (DataGrid* g : {dialog->rgrMenuItem1, dialog->rgrMenuItem2, dialog->rgrMenuItem3, dialog->rgrMenuItem4}) {
            for (int r = 0; r < g->rowCount(); ++r) g->setCell(r, u"CHK"_s, u"0"_s);
        }
        tick(dialog->rgrMenuItem1, c.seasons);
        tick(dialog->rgrMenuItem2, c.guests);
        tick(dialog->rgrMenuItem3, c.rooms);
        tick(dialog->rgrMenuItem4, c.selves);
        messages.clear();
        dialog->bbtCreate->click();
        EXPECT_EQ(messages.log(), QStringList{u"info: "_s + QString::fromUtf8(c.message)});
        EXPECT_TRUE(dialog->rgrGrid->isEmpty());
    }
}

// A type without menus leaves the menu list empty: 생성 makes its rows all the same, and 적용 is
// refused by the save, which stores nothing of them.
TEST_P(JBI211, RowsOfAnEmptyMenuListAreRefusedByTheSave) {
    // The type remains selectable without its menus, so index 2 still chooses D3 and only the menu
    // list becomes empty.
    exec(u"DELETE FROM JB010MS WHERE TYPE_CODE_1 = 'D3'"_s);
    chooseType(2);
    ASSERT_EQ(dialog->cmb_menuinfo->count(), 0);
    dialog->chkMenuItem4All->click();
    dialog->edt_unit_amt->setValue(1100);
    dialog->bbtCreate->click();
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'\n').toStdString();
    ASSERT_EQ(dialog->rgrGrid->rowCount(), 2);
    EXPECT_EQ(dialog->rgrGrid->cellText(0, u"UPJANG_CODE"_s), u"1001"_s);
    EXPECT_TRUE(dialog->rgrGrid->cellText(0, u"MENU_CODE"_s).isEmpty());

    // Taken after the DELETE above, so that the comparison shows only what the save did.
    const DatabaseSnapshot before(db());
    messages.answer({true});
    dialog->bbtSave->click();
    // Stops the test when there is no error, because first() must not be called on an empty list.
    ASSERT_FALSE(messages.errors().isEmpty());
    EXPECT_TRUE(messages.errors().first().startsWith(u"자료를 저장하지 못했습니다.\r\r에러내용:\r[메뉴코드] 는 필수 입력 항목입니다."_s))
        << messages.errors().first().toStdString();
    EXPECT_TRUE(before.changes().isEmpty()) << before.changes().report().toStdString();
    EXPECT_FALSE(db().inTransaction());
}

// Every combination becomes a row, seasons outermost and self codes innermost, each price split
// into net amount, VAT and service charge; 적용 stores them all, every row of class 11.
TEST_P(JBI211, RoomChargeRowsForEveryCombinationWithTheirPriceSplit) {
    chooseOutlet(4);  // the room types of the first outlet, chosen at the start
    tick(dialog->rgrMenuItem1, {u"01"_s, u"02"_s});
    dialog->chkMenuItem2All->click();
    EXPECT_EQ(dialog->rgrMenuItem2->cellText(2, u"CHK"_s), u"1"_s);
    dialog->chkMenuItem3All->click();
    dialog->chkMenuItem4All->click();
    dialog->edt_unit_amt->setValue(121000);
    dialog->bbtCreate->click();

    // 2 seasons x 3 guest types x 2 room types x 2 self codes make 24 rows. The self code changes
    // with every row, the room type every 2, the guest type every 4 and the season every 12, so
    // row 4 is the first with guest type 110 and row 23 the last combination.
    ASSERT_EQ(dialog->rgrGrid->rowCount(), 24);
    // The parts add up to the price: 100000 net + 10000 service + 11000 VAT = 121000, the VAT
    // being a tenth of net and service together.
    EXPECT_EQ(generated(0), u"01/100/D/1/100000/11000/10000"_s);
    EXPECT_EQ(generated(1), u"01/100/D/2/100000/11000/10000"_s);
    EXPECT_EQ(generated(2), u"01/100/S/1/100000/11000/10000"_s);
    EXPECT_EQ(generated(4), u"01/110/D/1/100000/11000/10000"_s);
    EXPECT_EQ(generated(23), u"02/300/S/2/100000/11000/10000"_s);
    EXPECT_EQ(dialog->rgrGrid->footerText(0, 1), u"24"_s);
    EXPECT_TRUE(messages.log().isEmpty());

    // A tax-free room carries a service charge only.
    dialog->cmb_tax_yn->setCurrentIndex(1);
    // 110000 splits into 100000 net and 10000 service with no VAT. Generating again replaces the
    // earlier rows instead of adding to them, so the save still stores 24.
    dialog->edt_unit_amt->setValue(110000);
    dialog->bbtCreate->click();
    EXPECT_EQ(generated(0), u"01/100/D/1/100000/0/10000"_s);

    messages.answer({true});
    dialog->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    const QStringList rows = storedRooms(u"UPJANG_CODE = '1005'"_s);
    ASSERT_EQ(rows.size(), 24);
    // The generated service charge is read back from TIP_AMT, the last of the three parts.
    EXPECT_EQ(rows.first(), u"1005|D1001|01/100/D/1/1|11|D1|110000|100000/0/10000|0000-2359"_s);
    EXPECT_EQ(dialog->rgrGrid->rowCount(), 24) << "the dialog stays with its rows";
}

// The short name takes the first 10 characters of the menu's name when the dialog opens and the
// first 20 when a type is chosen, within the 14 bytes of a short name; the generated rows carry
// at most 20 characters of the name.
TEST_P(JBI211, NamesAreTakenFromTheMenuItemCutToTheirLength) {
    // D1000 sorts before D1001, so this menu becomes the first entry and the one the names are
    // taken from. Its 24 characters are longer than each of the limits tested.
    exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
         "MENU_NAME, MENU_SHORT_NAME, TYPE_CODE_1, UNIT_AMT, USE_YN) VALUES "
         "('1001', 'D1000', '01', '100', 'S', '1', '1', 'ROOM CHARGE DELUXE SUITE', 'ROOM', 'D1', 0, 'Y')"_s);
    dialog.reset(createForm<TfrmJBI211>());
    EXPECT_EQ(dialog->cmb_menuinfo->currentText(), u"D1000 - ROOM CHARGE DELUXE SUITE"_s);
    EXPECT_EQ(dialog->edt_menu_short_name->text(), u"ROOM CHARG"_s);

    chooseType(0);
    // The first 20 characters would be "ROOM CHARGE DELUXE S"; the 14-byte limit leaves "ROOM
    // CHARGE DE". When the dialog opened, the cut at 10 characters was already the shorter one.
    EXPECT_EQ(dialog->edt_menu_short_name->text(), u"ROOM CHARGE DE"_s);
    tick(dialog->rgrMenuItem1, {u"01"_s});
    tick(dialog->rgrMenuItem2, {u"100"_s});
    tick(dialog->rgrMenuItem3, {u"S"_s});
    tick(dialog->rgrMenuItem4, {u"1"_s});
    dialog->bbtCreate->click();
    ASSERT_EQ(dialog->rgrGrid->rowCount(), 1);
    EXPECT_EQ(dialog->rgrGrid->cellText(0, u"MENU_NAME"_s), u"ROOM CHARGE DELUXE S"_s);
}

// The telephone and other charges are priced by self code alone, under their type as season. A
// new row gets class 11 and the display window of every row of the batch; the stored rate (self
// code 1) takes its new price and split and keeps the class and display window it had (none).
TEST_P(JBI211, TelephoneChargeRowsPerSelfCode) {
    chooseType(1);
    EXPECT_EQ(dialog->cmb_menuinfo->currentText(), u"D1002 - 전화료"_s);
    EXPECT_EQ(dialog->edt_menu_eng_name->text(), u"Tel Charge"_s);
    EXPECT_FALSE(dialog->rgrMenuItem1->isEnabled());
    EXPECT_FALSE(dialog->chkMenuItem3All->isEnabled());
    EXPECT_FALSE(dialog->lblMenuItem1Unused->isHidden());
    EXPECT_EQ(dialog->lblMenuItem1Unused->text(), u"D2 - 기본값"_s);

    dialog->chkMenuItem4All->click();
    dialog->edt_unit_amt->setValue(1210);
    dialog->bbtCreate->click();
    ASSERT_EQ(dialog->rgrGrid->rowCount(), 2);
    EXPECT_EQ(generated(0), u"D2/1/1/1/1000/110/100"_s);
    EXPECT_EQ(generated(1), u"D2/1/1/2/1000/110/100"_s);
    messages.answer({true});
    dialog->bbtSave->click();
    // The row for self code 1 comes from the fixture, which gave it no class and no display
    // window, hence the empty cells. The row for self code 2 is new and has both.
    EXPECT_EQ(storedRooms(u"MENU_CODE = 'D1002' AND UPJANG_CODE = '1001'"_s),
              (QStringList{u"1001|D1002|D2/1/1/1/1||D2|1210|1000/110/100|"_s,
                           u"1001|D1002|D2/1/1/2/1|11|D2|1210|1000/110/100|0000-2359"_s}));

    // Going back to the room charge must undo what the telephone type switched off, or the season
    // grid would stay locked.
    chooseType(0);
    EXPECT_TRUE(dialog->rgrMenuItem1->isEnabled());
    EXPECT_TRUE(dialog->lblMenuItem1Unused->isHidden());
    EXPECT_EQ(dialog->edt_menu_eng_name->text(), u"Room Charge"_s);
}

// Nothing generated: the save writes nothing and still reports success.
TEST_P(JBI211, SaveStoresTheGeneratedRowsAllOrNone) {
    const DatabaseSnapshot untouched(db());
    messages.answer({true});
    dialog->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_TRUE(untouched.changes().isEmpty()) << untouched.changes().report().toStdString();

    // A season code the price row cannot hold fails the save after the rows before it.
    messages.clear();
    // The row for season 01 is generated first and can be stored; the one for 99LONG fails after
    // it. Self code 2 is used because no fixture row has it, so a single row found with it later
    // would mean that the first insert was not rolled back.
    tick(dialog->rgrMenuItem1, {u"01"_s, u"99LONG"_s});
    tick(dialog->rgrMenuItem2, {u"100"_s});
    tick(dialog->rgrMenuItem3, {u"S"_s});
    tick(dialog->rgrMenuItem4, {u"2"_s});
    dialog->edt_unit_amt->setValue(121000);
    dialog->bbtCreate->click();
    ASSERT_EQ(dialog->rgrGrid->rowCount(), 2);
    messages.answer({true});
    dialog->bbtSave->click();
    ASSERT_EQ(messages.errors().size(), 2);
    EXPECT_TRUE(messages.errors().at(0).startsWith(u"자료를 저장하지 못했습니다.\r\r에러내용:\r[메뉴구분1]"_s));
    EXPECT_TRUE(storedRooms(u"MENU_ITEM4 = '2'"_s).isEmpty());
    EXPECT_FALSE(db().inTransaction());

    // 취소 drops the generated rows.
    dialog->bbtCancel->click();
    EXPECT_TRUE(dialog->rgrGrid->isEmpty());
}

// A split that fails is told and leaves the rows after it without their parts; no row is tested
// before the save, so such a row is stored with 0 in its parts.
TEST_P(JBI211, RowsWithoutTheirPriceSplitAreSavedAsTheyStand) {
    // Copied by value, because the entry in the registry is about to be replaced and the original
    // is needed both inside the failing body and to put the registry back.
    const ProcedureDef original = *ProcedureRegistry::find(u"PR_DCI020_02"_s);
    ProcedureDef failing = original;
    failing.body = [split = original.body](ProcContext& p) {
        if (p.text(u"AMENU_ITEM4"_s) == u"2") p.raise(u"요금 정보가 없습니다."_s);
        split(p);
    };
    ProcedureRegistry::add(failing);
    dialog.reset(createForm<TfrmJBI211>());
    // Put back at once, before the first assertion that could leave the test early, so other tests
    // do not meet the failing procedure. The dialog created in between is expected to go on using
    // the failing one.
    ProcedureRegistry::add(original);

    tick(dialog->rgrMenuItem1, {u"01"_s});
    tick(dialog->rgrMenuItem2, {u"100"_s});
    tick(dialog->rgrMenuItem3, {u"S"_s});
    dialog->chkMenuItem4All->click();
    dialog->edt_unit_amt->setValue(121000);
    dialog->bbtCreate->click();
    // Two errors are expected although only the row for self code 2 fails; the row for self code 1
    // comes before it and keeps its split.
    ASSERT_EQ(messages.errors().size(), 2);
    EXPECT_EQ(messages.errors().at(0), u"공급가/부가세/봉사료 정보를 계산하지 못하였습니다.요금 정보가 없습니다."_s);
    EXPECT_EQ(generated(0), u"01/100/S/1/100000/11000/10000"_s);
    EXPECT_EQ(generated(1), u"01/100/S/2///"_s);

    messages.clear();
    messages.answer({true});
    dialog->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    // The fixture already holds the rate for self code 1 with these codes. Finding 2 rows, not 3,
    // shows that the save updated it and inserted only the one for self code 2.
    EXPECT_EQ(storedRooms(u"UPJANG_CODE = '1001' AND MENU_ITEM1 = '01' AND MENU_ITEM4 IN ('1', '2')"_s).size(), 2);
    const QStringList unsplit = storedRooms(u"UPJANG_CODE = '1001' AND MENU_ITEM1 = '01' AND MENU_ITEM4 = '2'"_s);
    ASSERT_EQ(unsplit.size(), 1);
    EXPECT_TRUE(unsplit.first().contains(u"|121000|0/0/0|"_s)) << unsplit.first().toStdString();
}

KAVO_DB_TEST_SUITE(JBI211);

// ============================================================== day room rates

class JZH013 : public DbTest {
protected:
    void SetUpDb() override {
        insertRoomsFixture(*m_testDb);
        // With the base rows, outlet 1001 has two off-season rates and one for high season, and
        // 1002 has a single off-season rate, for self code 2.
        exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
             "MENU_NAME, MENU_SHORT_NAME, TYPE_CODE_1, UNIT_AMT, USE_YN) VALUES "
             "('1001', 'D1001', '01', '100', 'D', '1', '1', '객실료', '객실료', 'D1', 181500, 'Y'), "
             "('1001', 'D1001', '02', '100', 'S', '1', '1', '객실료', '객실료', 'D1', 242000, 'Y'), "
             "('1002', 'D1001', '01', '100', 'S', '2', '1', '객실료', '객실료', 'D1', 99000, 'Y')"_s);
        // On 2 March 1001 is off season; 1002 is in high season, for which it has no rates.
        exec(u"INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, SEASON_CODE) VALUES ('20260302', '1001', '01'), "
             "('20260302', '1002', '02'), ('20260303', '1001', '02'), ('20260303', '1002', '01')"_s);
        userId = u"E001"_s;
        // The clock is fixed before the window is created, because the window takes its starting
        // date from it; the calendar rows above cover only this day and the next.
        Clock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
        window.reset(createForm<TfrmJZH013>());
    }
    void TearDown() override {
        window.reset();
        // An empty time releases the clock, so that the fixed day does not carry over into later
        // tests.
        Clock::setFixed({});
        DbTest::TearDown();
    }
    QStringList listed() const {
        QStringList out;
        for (int r = 0; r < window->rgrGrid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < window->rgrGrid->columnCount(); ++c) cells.append(window->rgrGrid->shownText(r, c));
            out.append(cells.join(u'|'));
        }
        return out;
    }
    void search() {
        // Clearing first leaves only the messages of this search in the log.
        messages.clear();
        window->bbtSearch->click();
    }

    ScriptedMessages messages;
    std::unique_ptr<TfrmJZH013> window;
};

TEST_P(JZH013, ListsTheRatesOfEachOutletsSeasonOfTheDay) {
    EXPECT_EQ(window->med_use_date->text(), u"2026-03-02"_s);
    EXPECT_TRUE(window->bbtOK->isHidden());
    EXPECT_FALSE(window->bbtExcel->isEnabled());
    exec(u"DELETE FROM ZA120MS"_s);  // the rates are listed whatever the user's team codes
    search();
    EXPECT_EQ(listed(), (QStringList{u"20260302|1001 - 호텔 프런트|D1001 - 객실료|비수기|일반|디럭스|본인|181,500"_s,
                                     u"20260302|1001 - 호텔 프런트|D1001 - 객실료|비수기|일반|스탠다드|본인|121,000"_s}));
    EXPECT_EQ(window->rgrGrid->footerText(0, 0), u"2"_s);
    EXPECT_TRUE(window->bbtExcel->isEnabled());

    // The conditions narrow it; a one-character room type is found without its padding.
    window->med_use_date->setText(u"2026-03-03"_s);
    // The list pads the code to four characters, while the price rows hold a plain S. findText
    // needs the exact text; on a miss it returns -1, which would leave the box without a
    // selection.
    window->cmb_menuitem3->setCurrentIndex(window->cmb_menuitem3->findText(u"S    - 스탠다드"_s));
    search();
    // On 3 March the seasons are the other way round: 1001 is in high season and gives its 242,000
    // rate, 1002 is off season and gives 99,000.
    EXPECT_EQ(listed(), (QStringList{u"20260303|1001 - 호텔 프런트|D1001 - 객실료|성수기|일반|스탠다드|본인|242,000"_s,
                                     u"20260303|1002 - 가족호텔|D1001 - 객실료|비수기|일반|스탠다드|비본인|99,000"_s}));
    // Both conditions hold together with the room type chosen before: 1001 has rates for self code
    // 1 only, so nothing is left to list.
    window->cmb_menuitem4->setCurrentIndex(window->cmb_menuitem4->findText(u"2 - 비본인"_s));
    window->cmb_upjanginfo->setCurrentIndex(window->cmb_upjanginfo->findText(u"1001 - 호텔 프런트"_s));
    search();
    EXPECT_EQ(messages.log(), QStringList{u"info: 검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
    EXPECT_TRUE(window->rgrGrid->isEmpty());
    EXPECT_FALSE(window->bbtExcel->isEnabled());
}

TEST_P(JZH013, DateMustBeGivenAndValid) {
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"", "적용일자를 입력하십시오!"},
        {"2026-02-30", "[2026-02-30] 은유효하지 않은 날짜타입입니다."},
    };
    for (const auto& c : cases) {
        window->med_use_date->setText(QLatin1String(c.typed));
        search();
        EXPECT_EQ(messages.log(), QStringList{u"info: "_s + QString::fromUtf8(c.message)});
        EXPECT_TRUE(window->rgrGrid->isEmpty());
    }
}

TEST_P(JZH013, ExcelGetsTheTitlesAndTheRatesAsNumbers) {
    QTemporaryDir dir;
    const QByteArray oldTmp = qgetenv("TMPDIR");
    // Sends temporary files to a directory that is deleted at the end of the test.
    qputenv("TMPDIR", dir.path().toLocal8Bit());
    QStringList opened;
    // The hook receives the path of the finished workbook in place of opening it. It refers to a
    // local list, so it is removed below before the first assertion that could end the test.
    WorkbookExport::setOpenHook([&](const QString& path) {
        opened.append(path);
        return true;
    });
    search();
    window->bbtExcel->click();
    WorkbookExport::setOpenHook({});
    qputenv("TMPDIR", oldTmp);

    ASSERT_EQ(opened.size(), 1);
    WorkbookReader book(opened[0]);
    const SheetValues& sheet = book.sheet(1);
    EXPECT_EQ(sheet.texts(sheet.usedRange()).first(),
              (QStringList{u"적용일자"_s, u"영 업 장"_s, u"메      뉴"_s, u"시즌구분"_s, u"고객유형"_s, u"객실유형"_s,
                           u"본인여부"_s, u"객실요금"_s}));
    // One title row and the two rates of 2 March.
    EXPECT_EQ(sheet.usedRange().rowCount(), 3);
    // Rows and columns count from 1, so this is the price of the first rate. The grid shows it as
    // 181,500, but the sheet must hold the number itself, not that text.
    EXPECT_EQ(sheet.cell(2, 8).type, CellValue::Type::Number);
    EXPECT_EQ(sheet.cell(2, 8).number, 181500);
    EXPECT_TRUE(messages.log().isEmpty());
}

KAVO_DB_TEST_SUITE(JZH013);

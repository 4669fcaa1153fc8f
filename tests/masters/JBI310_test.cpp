/*
 * Drives a ski menu price screen through its own widgets and checks messages, grid contents and
 * stored rows. The fixture seeds the database, builds the form and offers two paths: search()
 * lists stored prices in rgrGrid, whose current row fills the entry panel, while enterMenu()
 * collects new rows in rgr_Grid until one save stores them together. Replies to questions are
 * queued in messages before the click that asks them. settle() follows a search, a row change or a
 * save, so that the panel has caught up before the next step reads it.
 */
#include "framework/Lookup.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include "masters/JBI310.h"
#include "masters/JZH005.h"
#include "tests/masters/SkiFixture.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

class JBI310 : public SkiTest {
protected:
    // The form is built after the base class has seeded the tables, so that whatever it loads
    // while being created is already there.
    void SetUpDb() override {
        SkiTest::SetUpDb();
        screen.reset(createForm<TfrmJBI310>());
        // Without a delay a row change reaches the panel during settle(); with one, the checks
        // after setCurrentRow() could still read the previous row.
        screen->rgrGrid->setRowChangeDelay(0);
        screen->rgr_Grid->setRowChangeDelay(0);
        // Look-up windows opened for codes that are not found close without a choice.
        Modal::setExecHook([](QDialog*) { return 0; });
    }
    void TearDown() override {
        // The form goes first, while everything the base class set up still exists.
        screen.reset();
        SkiTest::TearDown();
    }

    // Both conditions are overwritten each time, so a season left out clears the one used by an
    // earlier call.
    void search(const QString& outlet, const QString& season = {}) {
        // Cancel is clicked only when enabled, so the helper works on a fresh screen as well as
        // straight after another search.
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->edt_search_upjang_code->setText(outlet);
        screen->edt_search_menu_item1_code->setText(season);
        screen->bbtSearch->click();
        settle();
    }
    // Gives the key of each listed row as outlet|menu|season|holiday class, in grid order.
    // "5001|50000001|1|2" is menu 50000001 of outlet 5001 in season 1, holiday class 2; comparing
    // the whole list therefore checks the order too.
    QStringList listed() const {
        QStringList out;
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r)
            out.append(QStringList{screen->rgrGrid->cellText(r, u"UPJANG_CODE"_s), screen->rgrGrid->cellText(r, u"MENU_CODE"_s),
                                   screen->rgrGrid->cellText(r, u"MENU_ITEM1"_s), screen->rgrGrid->cellText(r, u"MENU_ITEM2"_s)}
                           .join(u'|'));
        return out;
    }
    // One new menu typed into the panel, its outlet confirmed with Enter, then completed.
    void enterMenu(const QString& outlet, const QString& season, const QString& name) {
        screen->edt_upjang_code->setText(outlet);
        int key = Qt::Key_Return;
        screen->edtCodeKeyDown(screen->edt_upjang_code, key);
        screen->edt_menu_name->setText(name);
        // Takes five characters at most: "보드 세트" is exactly five with its blank, and "강습권" stays
        // whole.
        screen->edt_menu_short_name->setText(name.left(5));
        screen->cmb_daeso_code->setCurrentIndex(0);
        screen->edt_ticket_kind_code->setText(u"01"_s);
        screen->edt_menu_item1_code->setText(season);
        screen->edt_menu_item2_code->setText(u"1"_s);
        screen->edt_unit_amt->setValue(40000);
        screen->edt_menu_gubun_code->setText(u"06"_s);
        screen->edt_tax_calcu_code->setText(u"1"_s);
        screen->edt_dc_calcu_code->setText(u"15"_s);
        // Moves the panel into rgr_Grid as one more row, so three calls in a test leave rows 0, 1
        // and 2.
        screen->EntryCompleted();
    }

    std::unique_ptr<TfrmJBI310> screen;
};

TEST_P(JBI310, SearchNeedsAConditionAndListsTheSkiMenusInUse) {
    screen->bbtSearch->click();
    EXPECT_EQ(messages.infos(), QStringList{u"검색 조건을 입력하십시오."_s});
    EXPECT_TRUE(screen->bbtSearch->isEnabled()) << "still in search mode";

    const struct {
        const char* outlet;
        const char* season;
        QStringList rows;
    } cases[] = {
        // 50000002 is withdrawn, 5003 closed
        {"5001", "", {u"5001|50000001|1|1"_s, u"5001|50000001|1|2"_s, u"5001|50000001|2|1"_s, u"5001|50000001|2|2"_s}},
        {"", "1", {u"5001|50000001|1|1"_s, u"5001|50000001|1|2"_s, u"5002|50000003|1|1"_s}},
        {"5003", "", {}},
    };
    // A season alone is condition enough: the second case finds season 1 rows of both 5001 and
    // 5002. The last case shows that a valid condition may also list nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outlet);
        search(QLatin1String(c.outlet), QLatin1String(c.season));
        EXPECT_EQ(listed(), c.rows);
    }

    // Searched again because the last case left the list empty; the panel checks below read the
    // first row of 5001.
    search(u"5001"_s);
    // The panel shows the menu code in two parts: 50000001 appears as the prefix 50 and the number
    // 000001.
    EXPECT_EQ(screen->cmb_menu_gubun->currentText(), u"50"_s);
    EXPECT_EQ(screen->edt_menu_code->text(), u"000001"_s);
    EXPECT_EQ(screen->lbl_upjang_name->text(), u"리프트"_s);
    EXPECT_EQ(screen->lbl_menu_item1_name->text(), u"정상"_s);
    EXPECT_EQ(screen->lbl_daeso_name->text(), u"대인"_s);
    EXPECT_EQ(screen->cmb_ticket_type->currentText(), u"01 - 리프트권"_s);
    EXPECT_EQ(screen->edt_unit_amt->wholeValue(), 72000);
    EXPECT_EQ(screen->rgrGrid->footerText(0, 0), u"4"_s);
    // The key of a stored price row (outlet, season, holiday class) cannot be changed.
    EXPECT_FALSE(screen->edt_menu_item1_code->isEnabled());
    EXPECT_FALSE(screen->edt_upjang_code->isEnabled());
}

TEST_P(JBI310, AUserWithoutSkiTypesCannotSearch) {
    // The user is switched before the second form is created, since its rights are checked as they
    // stand right after creation. The fixture's own form was built for the earlier user.
    userId = u"B002"_s;
    std::unique_ptr<TfrmJBI310> other(createForm<TfrmJBI310>());
    EXPECT_FALSE(other->bbtSearch->isEnabled());
    EXPECT_EQ(other->cmb_daeso_code->count(), 0);
}

// The shown row is saved and deleted under its own key: outlet, season and holiday class of a
// stored row cannot be typed over.
TEST_P(JBI310, QueryModeSavesAndDeletesTheRowShown) {
    search(u"5001"_s);
    for (QWidget* key : {static_cast<QWidget*>(screen->edt_upjang_code), static_cast<QWidget*>(screen->BitBtn1),
                         static_cast<QWidget*>(screen->edt_menu_item1_code), static_cast<QWidget*>(screen->edt_menu_item2_code)})
        EXPECT_FALSE(key->isEnabled()) << key->objectName().toStdString();
    screen->edt_unit_amt->setValue(75000);
    // Index 0 keeps the row in use, so all four rows are still listed after the save; index 1
    // would take it off the list.
    screen->cmb_use_yn->setCurrentIndex(0);
    // The reply must be queued before the click, because the question comes up while the click is
    // being handled.
    messages.answer({true});
    screen->bbtSave->click();
    settle();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 수정 하시겠습니까?"_s, u"info: 자료를 정상적으로 수정하였습니다."_s}));
    // value(0) yields an empty string if no price came back, so the check fails cleanly instead of
    // reading past the list.
    EXPECT_EQ(prices(u"5001"_s, u"50000001"_s).value(0), u"1|1|75000|주간권 대인"_s);
    EXPECT_EQ(rows(u"SELECT U_EMP_NO, U_IP, DISP_TIME_TO, TICKET_TYPE FROM JB010MS WHERE UPJANG_CODE = '5001' "
                   "AND MENU_CODE = '50000001' AND MENU_ITEM1 = '1' AND MENU_ITEM2 = '1'"_s),
              QStringList{u"E001|10.1.2.3|2400|01"_s});
    EXPECT_EQ(listed().size(), 4) << "searched again";
    EXPECT_FALSE(screen->edt_menu_item1_code->isEnabled()) << "after the new search too";

    // The season 2 weekday price picked and deleted: that row goes, the others stay.
    for (int r = 0; r < screen->rgrGrid->rowCount(); ++r)
        if (screen->rgrGrid->cellText(r, u"MENU_ITEM1"_s) == u"2" && screen->rgrGrid->cellText(r, u"MENU_ITEM2"_s) == u"1")
            screen->rgrGrid->setCurrentRow(r);
    // The delete acts on the row shown, so the panel has to reach the picked row before the button
    // is clicked.
    settle();
    messages.clear();
    messages.answer({true});
    screen->bbtDelete->click();
    settle();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 삭제 하겠습니까?"_s, u"info: 자료를 정상적으로 삭제했습니다."_s}));
    // The 75000 of the earlier save is still there: deleting 2|1 touches no other season or
    // holiday class of the menu.
    EXPECT_EQ(prices(u"5001"_s, u"50000001"_s),
              (QStringList{u"1|1|75000|주간권 대인"_s, u"1|2|80000|주간권 대인"_s, u"2|2|64000|주간권 대인"_s}));
}

// The menu look-up of the search panel needs the search outlet; a price row saved as not in use
// leaves the list.
TEST_P(JBI310, MenuLookUpNeedsTheSearchOutletAndAnUnusedRowLeavesTheList) {
    int key = Qt::Key_F1;
    screen->edtCodeKeyDown(screen->edt_search_menu_code, key);
    EXPECT_EQ(messages.log(), QStringList{u"info: 영업장 정보가 있어야 조회가 가능합니다."_s});

    search(u"5001"_s);
    ASSERT_EQ(listed().size(), 4);
    screen->rgrGrid->setCurrentRow(0);
    settle();
    screen->cmb_use_yn->setCurrentIndex(1);
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    settle();
    EXPECT_EQ(listed(), (QStringList{u"5001|50000001|1|2"_s, u"5001|50000001|2|1"_s, u"5001|50000001|2|2"_s}));
}

// Every new row becomes a menu of its own, numbered after the highest code of its prefix over
// all outlets (50000004 is a closed outlet's).
TEST_P(JBI310, NewRowsAreMenusOfTheirOwnWithTheNextCodesOfTheirPrefix) {
    search(u"5002"_s);
    screen->bbtAdd->click();
    EXPECT_EQ(screen->edt_menu_code->text(), u"자동생성"_s);
    EXPECT_EQ(screen->edt_disp_time_from->text(), u"0000"_s);
    EXPECT_FALSE(screen->bbtCopy->isEnabled());
    enterMenu(u"5002"_s, u"1"_s, u"보드 세트"_s);
    enterMenu(u"5002"_s, u"2"_s, u"보드 세트"_s);
    enterMenu(u"5001"_s, u"1"_s, u"강습권"_s);
    ASSERT_EQ(screen->rgr_Grid->rowCount(), 3);
    // Until the save the code is only the prefix 50 followed by the placeholder; the number is
    // assigned when the row is stored.
    EXPECT_EQ(screen->rgr_Grid->cellText(0, u"MENU_CODE"_s), u"50자동생성"_s);
    EXPECT_EQ(screen->rgr_Grid->cellText(0, u"TAX_YN"_s), u"Y : 과세"_s);
    EXPECT_EQ(screen->rgr_Grid->cellText(0, u"U_DATE"_s), u"2026-12-20"_s);

    messages.answer({true});
    screen->bbtSave->click();
    settle();
    EXPECT_EQ(messages.infos(), QStringList{u"자료를 정상적으로 저장했습니다."_s});
    // The highest code with prefix 50 is 50000004, so the rows take 05, 06 and 07 in the order
    // entered. The same name in two seasons gives two menus, and the change of outlet does not
    // restart the count.
    EXPECT_EQ(rows(u"SELECT UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_NAME, UNIT_AMT, TAX_YN, DC_YN, USE_YN FROM JB010MS "
                   "WHERE MENU_CODE > '50000004' ORDER BY MENU_CODE"_s),
              (QStringList{u"5002|50000005|1|보드 세트|40000|Y|Y|Y"_s, u"5002|50000006|2|보드 세트|40000|Y|Y|Y"_s,
                           u"5001|50000007|1|강습권|40000|Y|Y|Y"_s}));
    EXPECT_EQ(screen->entryMode(), TwoModeEntry::EntryMode::Query);
    EXPECT_FALSE(screen->rgrGrid->isHidden());
}

TEST_P(JBI310, NewRowsAreCheckedAndSavedWholeOrNotAtAll) {
    search(u"5002"_s);
    screen->bbtAdd->click();
    enterMenu(u"3001"_s, u"1"_s, u"식당 메뉴"_s);  // not a ski outlet: no prefix
    EXPECT_EQ(screen->rgr_Grid->cellText(0, u"MENU_CODE"_s), u"자동생성"_s);
    // No reply is queued, because the row check has to stop the save before it asks anything.
    messages.answer({});
    screen->bbtSave->click();
    EXPECT_EQ(messages.infos(), QStringList{u"1 번째 라인의 [메뉴코드] 가 잘못 생성되었습니다.\r"
                                            "수정(F7) 버튼을 누르시고 입력시 영업장 선택하는 곳에서 Enter값을 주십시오."_s});
    screen->bbtDelete->click();  // the row is removed

    enterMenu(u"5002"_s, u"1"_s, u"보드 세트"_s);
    enterMenu(u"5002"_s, u"2"_s, u"보드 세트"_s);
    screen->rgr_Grid->setCell(1, u"TICKET_KIND"_s, QString());
    messages.clear();
    screen->bbtSave->click();
    EXPECT_EQ(messages.infos(), QStringList{u"2 번째 라인의 [권    종] 는 필수 입력 항목입니다."_s});

    // A row the procedure refuses (an outlet that is not registered) stores none of them.
    screen->rgr_Grid->setCell(1, u"TICKET_KIND"_s, u"01"_s);
    // Row 0 is valid and would be stored by itself; only row 1 fails, which is what makes the
    // empty query below proof of a rollback.
    screen->rgr_Grid->setCell(1, u"UPJANG_CODE"_s, u"5999"_s);
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    // An assertion rather than an expectation, since the next line reads the first error and needs
    // one to exist.
    ASSERT_FALSE(messages.errors().isEmpty());
    EXPECT_EQ(messages.errors()[0], u"자료를 저장하지 못했습니다.\r\r에러내용:\r등록되지 않은 영업장입니다: 5999"_s);
    EXPECT_TRUE(rows(u"SELECT MENU_CODE FROM JB010MS WHERE MENU_CODE > '50000004'"_s).isEmpty());
    EXPECT_EQ(screen->rgr_Grid->rowCount(), 2) << "the rows stay for another attempt";
    EXPECT_FALSE(db().inTransaction());
}

// 일괄처리 hands the menu shown over to the season-rate batch.
TEST_P(JBI310, BatchTakesTheMenuShown) {
    search(u"5001"_s);
    screen->rgrGrid->setCurrentRow(2);
    settle();
    QString shownCode;
    // Stands in for running the dialog: it notes the code the batch window would show and returns
    // 0, so the window closes without a choice.
    Modal::setExecHook([&](QDialog* dialog) {
        if (auto* batch = qobject_cast<TfrmJZH005*>(dialog)) shownCode = batch->lbl_menu_code->text();
        return 0;
    });
    screen->bbtCopy->click();
    EXPECT_EQ(shownCode, u"50000001"_s);
    // The values handed over are read from the shared skiBatchEntry after the dialog has closed.
    const SkiBatchEntry& e = skiBatchEntry;
    EXPECT_EQ(QStringList({e.outletCode, e.outletName, e.menuName, e.shortName, e.menuGubunCode, e.menuGubunName, e.taxYn,
                           e.ticketKind, e.ticketKindName, e.daesoCode, e.daesoName, e.dcYn, e.dcCalcuCode, e.ticketType,
                           e.useYn, e.typeCode1, e.typeName1, e.dispTimeTo}),
              QStringList({u"5001"_s, u"리프트"_s, u"주간권 대인"_s, u"단축"_s, u"06"_s, u"리프트권"_s, u"Y"_s, u"01"_s,
                           u"주간권"_s, u"1"_s, u"대인"_s, u"Y"_s, u"15"_s, u"01"_s, u"Y"_s, u"21"_s, u"리프트"_s, u"2400"_s}));

    screen->bbtCancel->click();
    // A code without a menu leaves nothing shown, so the batch must ask for a search first.
    screen->edt_search_menu_code->setText(u"59999999"_s);
    screen->bbtSearch->click();
    settle();
    messages.clear();
    // Emptied so that a code kept from the first opening cannot be taken for a second one.
    shownCode.clear();
    screen->bbtCopy->click();
    EXPECT_EQ(messages.infos(), QStringList{u"일괄처리할 메뉴를 먼저 조회하십시오."_s});
    EXPECT_TRUE(shownCode.isEmpty());
}

KAVO_DB_TEST_SUITE(JBI310);

#include "framework/ScreenRegistry.h"
#include "framework/StatusPanels.h"
#include "framework/grid/NumberEdit.h"
#include "masters/JBI092.h"
#include "tests/masters/PosLayoutFixture.h"
#include "tests/support/DatabaseDiff.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

// The lift ticket office 5001 sells the adult day pass in the normal season (weekday and weekend)
// and the pre-season (weekday), the child day pass in the normal season, and two withdrawn night
// passes. Its POS shows the day passes on page 1 and the night pass on page 2.
class SkiPosLayout : public DbTest {
protected:
    void SetUpDb() override {
        resetLookupState();
        userId = u"E001"_s;
        localIP = u"10.1.2.3"_s;
        Clock::setFixed(QDateTime(QDate(2026, 11, 2), QTime(9, 0)));
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '50')"_s);
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE) VALUES ('5001', '리프트 매표소', '50')"_s);
        exec(insertLayoutCodes());
        exec(insertMenus({
            {.outlet = "5001", .code = "50000001", .name = "주간권 대인", .price = 72000},
            {.outlet = "5001", .code = "50000001", .name = "주간권 대인", .price = 80000, .item2 = "2"},
            {.outlet = "5001", .code = "50000001", .name = "주간권 대인", .price = 58000, .item1 = "2"},
            {.outlet = "5001", .code = "50000002", .name = "주간권 소인", .price = 55000},
            {.outlet = "5001", .code = "50000002", .name = "주간권 소인", .price = 62000, .item2 = "2"},
            {.outlet = "5001", .code = "50000003", .name = "야간권 대인", .price = 50000, .use = "N"},
            {.outlet = "5001", .code = "50000004", .name = "심야권", .price = 30000, .use = "N"},
        }));
        exec(u"INSERT INTO JB030MS (UPJANG_CODE, MENU_GROUP_NO, MENU_GROUP_NAME, DISPLAY_SEQ) VALUES "
             "('5001', 1, '주간권', 1), ('5001', 2, '야간', 2)"_s);
        exec(u"INSERT INTO JB030DT (UPJANG_CODE, MENU_GROUP_NO, MENU_NO, MENU_CODE, DISPLAY_SEQ) VALUES "
             "('5001', 1, 1, '50000001', 1), ('5001', 1, 2, '50000002', 2), ('5001', 2, 1, '50000003', 1)"_s);
    }
    void TearDown() override {
        screen.reset();
        Modal::setExecHook({});
        Clock::setFixed({});
        resetLookupState();
        DbTest::TearDown();
    }

    TfrmJBI092& created() {
        screen.reset(static_cast<TfrmJBI092*>(ScreenRegistry::create(u"TfrmJBI092"_s)));
        screen->ensureCreated();
        return *screen;
    }
    void search(const QString& season = u"1"_s, const QString& day = u"1"_s) {
        screen->edt_search_upjang_code->setText(u"5001"_s);
        screen->edt_search_menu_item1_code->setText(season);
        screen->edt_search_menu_item2_code->setText(day);
        guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    }
    void openBatchPanel() {
        screen->chkTotalSave->setChecked(true);
        guard([&] { screen->chkTotalSaveClick(); });
    }
    void pressBatch(QPushButton* button, bool answer = true) {
        messages.answer({answer});
        guard([&] { screen->bbtTotalSaveClick(button); });
    }

    std::unique_ptr<TfrmJBI092> screen;
    ScriptedMessages messages;
};

}  // namespace

// A fresh screen shows the normal season and the weekday with their names; a search lists the
// buttons whose menus have a row of the season and holiday class searched, with that row's price,
// by group, display order and name.
TEST_P(SkiPosLayout, SearchShowsTheButtonsOfTheSeasonWithItsPrices) {
    TfrmJBI092& s = created();
    EXPECT_EQ(s.lbl_search_menu_item1_name->text(), u"정상시즌"_s);
    EXPECT_EQ(s.lbl_search_menu_item2_name->text(), u"주중"_s);

    search();
    EXPECT_EQ(gridColumn(s.rgrGrid, u"MENU_CODE"_s), (QStringList{u"50000001"_s, u"50000002"_s, u"50000003"_s}));
    const int price = s.rgrGrid->columnIndex(u"UNIT_AMT"_s);
    EXPECT_EQ(s.rgrGrid->shownText(0, price), u"72,000"_s);
    EXPECT_EQ(s.rgrGrid->shownText(2, price), u"50,000"_s);

    guard([&] { s.bbtCancelClick(s.bbtCancel); });
    search(u"2"_s);
    EXPECT_EQ(gridColumn(s.rgrGrid, u"MENU_CODE"_s), QStringList{u"50000001"_s});
    EXPECT_EQ(s.rgrGrid->shownText(0, price), u"58,000"_s);
    EXPECT_EQ(gridColumn(s.rgrGridMenu, u"MENU_CODE"_s), QStringList{u"50000001"_s});

    // The editor reads the row of the season searched and saves it there.
    guard([&] { s.bbt_NewAddMenuClick(s.bbt_NewAddMenu); });
    EXPECT_EQ(s.edt_unit_amt->value(), 58000);
    EXPECT_EQ(s.lbl_menu_item1_name->text(), u"프리시즌"_s);
    s.edt_menu_name->setText(u"주간권 대인(프리)"_s);
    guard([&] { s.bbtEachMenuSaveClick(s.bbtEachMenuSave); });
    EXPECT_EQ(storedRows(u"SELECT MENU_ITEM1, MENU_ITEM2, MENU_NAME FROM JB010MS WHERE MENU_CODE = '50000001' "
                         "ORDER BY MENU_ITEM1, MENU_ITEM2"_s),
              (QStringList{u"1 1 주간권 대인"_s, u"1 2 주간권 대인"_s, u"2 1 주간권 대인(프리)"_s}));
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(u'\n').toStdString();
}

// A ski season price is kept in 1/500 won: renaming such a menu in the editor changes its name
// and nothing else, the price and its parts keep their decimals.
TEST_P(SkiPosLayout, EditorKeepsTheDecimalsOfASeasonPrice) {
    exec(u"UPDATE JB010MS SET UNIT_AMT = 38721.75, NET_AMT = 35201.59, VAT_AMT = 3520.16, TIP_AMT = 0.5, "
         "DATE_FROM = '20070101', EDU_AMT = 0, VILLAGE_AMT = 0, SPORTS_AMT = 0, TOUR_AMT = 0, ASSOC_AMT = 0, "
         "ETC1_AMT = 0, ETC2_AMT = 0 WHERE MENU_CODE = '50000001' AND MENU_ITEM1 = '2'"_s);
    TfrmJBI092& s = created();
    search(u"2"_s);
    guard([&] { s.bbt_NewAddMenuClick(s.bbt_NewAddMenu); });
    EXPECT_EQ(s.edt_unit_amt->text(), u"38,721.75"_s);
    s.edt_menu_name->setText(u"주간권 대인(프리)"_s);

    const DatabaseSnapshot before(db());
    guard([&] { s.bbtEachMenuSaveClick(s.bbtEachMenuSave); });
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(u'\n').toStdString();
    const DatabaseDiff diff = before.changes();
    EXPECT_EQ(diff.summary(), u"JB010MH +1; JB010MS ~1"_s);
    EXPECT_EQ(diff.without({u"JB010MH"_s}).report(),
              u"~ JB010MS [UPJANG_CODE=5001, MENU_CODE=50000001, MENU_ITEM1=2, MENU_ITEM2=1, MENU_ITEM3=1, "
              "MENU_ITEM4=1, MENU_ITEM5=1] MENU_NAME: '주간권 대인' -> '주간권 대인(프리)'; U_EMP_NO: NULL -> 'E001'; "
              "U_IP: NULL -> '10.1.2.3'; U_DATE: NULL -> *"_s);
    const RowDiff history = diff.rows(u"JB010MH"_s).value(0);
    EXPECT_EQ(history.value(u"UNIT_AMT"_s)->text, u"38721.75"_s);
    EXPECT_EQ(history.value(u"NET_AMT"_s)->text, u"35201.59"_s);
    EXPECT_EQ(history.value(u"VAT_AMT"_s)->text, u"3520.16"_s);
    EXPECT_EQ(history.value(u"TIP_AMT"_s)->text, u"0.5"_s);
}

// With N chosen, a saved menu's list is read again with the withdrawn menus of the season and
// holiday class searched, the newest code first.
TEST_P(SkiPosLayout, WithdrawnMenusAreReadAgainAfterASave) {
    TfrmJBI092& s = created();
    search();
    s.rbt_Use_N->setChecked(true);
    guard([&] { s.rbt_UseClick(s.rbt_Use_N); });
    EXPECT_EQ(gridColumn(s.rgrGridMenu, u"MENU_CODE"_s), (QStringList{u"50000003"_s, u"50000004"_s}));
    guard([&] { s.bbt_NewAddMenuClick(s.bbt_NewAddMenu); });
    guard([&] { s.bbtEachMenuSaveClick(s.bbtEachMenuSave); });
    EXPECT_EQ(gridColumn(s.rgrGridMenu, u"MENU_CODE"_s), (QStringList{u"50000004"_s, u"50000003"_s}));

    guard([&] { s.bbtCancelClick(s.bbtCancel); });
    search(u"2"_s);
    s.rbt_Use_N->setChecked(true);
    guard([&] { s.rbt_UseClick(s.rbt_Use_N); });
    EXPECT_TRUE(gridColumn(s.rgrGridMenu, u"MENU_CODE"_s).isEmpty());
}

// Each batch button makes one call with its own values only. A holiday class or season is
// registered from the weekday or normal rows, the DC taken off the price and each of its parts,
// rows already there replaced; a layout or discount method goes to every row of the outlet.
TEST_P(SkiPosLayout, BatchButtonsChangeOrRegisterTheOutletsMenus) {
    ProcedureSpy spy(u"PR_JBI092_04"_s, {u"PUPJANG_CODE"_s, u"PGUBUN"_s, u"PTICKET_TYPE"_s, u"PDC_CALCU_CODE"_s,
                                         u"PSEASONCODE"_s, u"PSEASONCODEDC"_s, u"PDAYCODE"_s, u"PDAYCODEDC"_s,
                                         u"PU_EMP_NO"_s, u"PU_IP"_s});
    TfrmJBI092& s = created();
    search();
    openBatchPanel();
    EXPECT_FALSE(s.panTotalSave->isHidden());
    EXPECT_EQ(s.cmbTicketPrint->count(), 3);

    s.edtDayCode->setText(u"2"_s);
    s.edtDayCodeDc->setText(u"10"_s);
    pressBatch(s.bbtDayCode);
    EXPECT_EQ(storedRows(u"SELECT MENU_CODE, MENU_ITEM1, UNIT_AMT, NET_AMT, VAT_AMT FROM JB010MS WHERE MENU_ITEM2 = '2' "
                         "ORDER BY MENU_CODE, MENU_ITEM1"_s),
              (QStringList{u"50000001 1 64800 58909 5891"_s, u"50000001 2 52200 47455 4745"_s,
                           u"50000002 1 49500 45000 4500"_s, u"50000003 1 45000 40909 4091"_s,
                           u"50000004 1 27000 24546 2454"_s}));
    EXPECT_EQ(storedRows(u"SELECT DB_WORK, COUNT(*) FROM JB010MH GROUP BY DB_WORK ORDER BY DB_WORK"_s),
              (QStringList{u"I 3"_s, u"U 2"_s}));

    s.edtSeasonCode->setText(u"3"_s);
    s.edtSeasonCodeDc->setText(u"30"_s);
    pressBatch(s.bbtSeasonCode);
    EXPECT_EQ(storedRows(u"SELECT MENU_CODE, MENU_ITEM2, UNIT_AMT, USE_YN FROM JB010MS WHERE MENU_ITEM1 = '3' "
                         "ORDER BY MENU_CODE, MENU_ITEM2"_s),
              (QStringList{u"50000001 1 50400 Y"_s, u"50000001 2 45360 Y"_s, u"50000002 1 38500 Y"_s,
                           u"50000002 2 34650 Y"_s, u"50000003 1 35000 N"_s, u"50000003 2 31500 N"_s,
                           u"50000004 1 21000 N"_s, u"50000004 2 18900 N"_s}));

    s.cmbTicketPrint->setCurrentIndex(2);
    pressBatch(s.bbtTicketPrint);
    s.edtDcCode->setText(u"21"_s);
    pressBatch(s.bbtDcCode);
    EXPECT_EQ(storedRows(u"SELECT TICKET_TYPE, DC_CALCU_CODE, COUNT(*) FROM JB010MS GROUP BY TICKET_TYPE, DC_CALCU_CODE"_s),
              QStringList{u"02 21 18"_s});

    EXPECT_EQ(spy.calls, (QStringList{u"5001|4|||||2|10|E001|10.1.2.3"_s, u"5001|3|||3|30|||E001|10.1.2.3"_s,
                                      u"5001|1|02||||||E001|10.1.2.3"_s, u"5001|2||21|||||E001|10.1.2.3"_s}));
    EXPECT_EQ(messages.questions().size(), 4);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(u'\n').toStdString();
    EXPECT_EQ(s.stbMessage->text(1), u"자료를 저장했습니다."_s);
}

// The normal season and the weekday cannot be registered; a No, a DC that is no rate and a row
// that cannot be copied change nothing at all, and the next save runs in a transaction of its own.
TEST_P(SkiPosLayout, RefusedOrFailedBatchesChangeNothing) {
    ProcedureSpy spy(u"PR_JBI092_04"_s, {u"PGUBUN"_s});
    TfrmJBI092& s = created();
    search();
    openBatchPanel();
    const QString kRows = u"SELECT MENU_CODE, MENU_ITEM1, MENU_ITEM2, UNIT_AMT, TICKET_TYPE FROM JB010MS "
                          "ORDER BY MENU_CODE, MENU_ITEM1, MENU_ITEM2"_s;
    const QStringList before = storedRows(kRows);

    s.edtSeasonCode->setText(u"1"_s);
    s.edtSeasonCodeDc->setText(u"10"_s);
    pressBatch(s.bbtSeasonCode);
    s.edtDayCode->setText(u"1"_s);
    s.edtDayCodeDc->setText(u"10"_s);
    pressBatch(s.bbtDayCode);
    EXPECT_EQ(messages.infos(), (QStringList{u"정상(100%)코드는 메뉴 일괄등록을 할수 없습니다."_s,
                                             u"주중코드는 메뉴 일괄등록을 할수 없습니다."_s}));
    EXPECT_TRUE(spy.calls.isEmpty());
    EXPECT_FALSE(db().inTransaction());

    s.edtSeasonCode->setText(u"3"_s);
    pressBatch(s.bbtSeasonCode, false);
    EXPECT_TRUE(spy.calls.isEmpty());

    s.edtSeasonCodeDc->setText(u"x"_s);
    pressBatch(s.bbtSeasonCode);
    const QString notARate = u"[DC] 는 0 부터 100 까지의 할인율(%)입니다: x"_s;
    EXPECT_EQ(messages.errors(), (QStringList{kSaveFailed + notARate, notARate}));

    // The last menu's row has lost its validity date: the rows copied before it go as well.
    messages.clear();
    exec(u"UPDATE JB010MS SET DATE_FROM = NULL WHERE MENU_CODE = '50000004'"_s);
    s.edtSeasonCodeDc->setText(u"30"_s);
    pressBatch(s.bbtSeasonCode);
    const QString noDate = u"[적용시작일] 는 필수 입력 항목입니다."_s;
    EXPECT_EQ(messages.errors(), (QStringList{kSaveFailed + noDate, noDate}));
    EXPECT_EQ(storedRows(kRows), before);
    EXPECT_EQ(storedRows(u"SELECT COUNT(*) FROM JB010MH"_s), QStringList{u"0"_s});
    EXPECT_FALSE(db().inTransaction());

    messages.clear();
    s.cmbTicketPrint->setCurrentIndex(1);
    pressBatch(s.bbtTicketPrint);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(u'\n').toStdString();
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(storedRows(u"SELECT DISTINCT TICKET_TYPE FROM JB010MS"_s), QStringList{u"01"_s});
    EXPECT_EQ(spy.calls, (QStringList{u"3"_s, u"3"_s, u"1"_s}));
}

// The help button beside the left panel's group number fills that field and its label, not the
// search panel's.
TEST_P(SkiPosLayout, LeftGroupHelpFillsTheLeftBar) {
    TfrmJBI092& s = created();
    search();
    WindowSpy window;
    window.act = chooseRow(1);
    guard([&] { s.bbt_help_search_menu_group_no2Click(s.bbt_help_search_menu_group_no2); });
    EXPECT_EQ(window.listed, (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(s.edt_search_menu_group_no2->text(), u"2"_s);
    EXPECT_EQ(s.lbl_Search_menu_group_name2->text(), u"야간"_s);
    EXPECT_TRUE(s.edt_search_menu_group_no->text().isEmpty());
    EXPECT_TRUE(s.lbl_Search_menu_group_name->text().isEmpty());

    guard([&] { s.sbtTypeEnterClick(s.sbtTypeEnter); });
    EXPECT_EQ(gridColumn(s.rgrGrid, u"MENU_CODE"_s), QStringList{u"50000003"_s});

    // F1 in the batch panel's season field opens its look-up, not the save beside it.
    openBatchPanel();
    window.act = nullptr;
    QTest::keyClick(s.edtSeasonCode, Qt::Key_F1);
    EXPECT_EQ(window.opened, 2);
    EXPECT_EQ(window.listed, (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_TRUE(messages.questions().isEmpty());
}

KAVO_DB_TEST_SUITE(SkiPosLayout);

#include "framework/IniFile.h"
#include "framework/data/DbError.h"
#include "framework/ScreenRegistry.h"
#include "framework/StatusPanels.h"
#include "framework/grid/NumberEdit.h"
#include "masters/JBI091.h"
#include "masters/JBR091.h"
#include "tests/masters/PosLayoutFixture.h"
#include "tests/support/OtherWorkstation.h"
#include "tests/support/TestSession.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

// The food court 3101 (an ordinary outlet) shows 라면, 떡볶이 and 돈까스 on its first POS page,
// 떡볶이 first; its second page is empty and 우동 is withdrawn. 3001 and 3003 are hotel F&B
// outlets, 3006 is not one.
class PosLayout : public DbTest {
protected:
    void SetUpDb() override {
        resetLookupState();
        signInForTest(u"E001"_s, u"김관리"_s, u"10.1.2.3"_s, QDateTime(QDate(2026, 11, 2), QTime(9, 0)));
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '30')"_s);
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, MIS_FNB_SUM_CODE) VALUES "
             "('3101', '푸드코트', '30', '01'), ('3001', '노르벤 레스토랑', '30', '02'), ('3003', '뷔페', '30', '02'), "
             "('3006', '카페테리아', '30', '05')"_s);
        exec(insertLayoutCodes());
        exec(u"INSERT INTO JB020MS (UPJANG_CODE, TYPE_CODE, TYPE_NAME) VALUES ('3101', '11', '분식'), ('3001', '11', '식사'), "
             "('3001', '1101', '한식'), ('3001', '1102', '양식')"_s);
        exec(insertMenus({
            {.outlet = "3101", .code = "31000001", .name = "라면", .price = 6000, .ticketType = "01", .excise = 500},
            {.outlet = "3101", .code = "31000002", .name = "떡볶이", .price = 7000},
            {.outlet = "3101", .code = "31000003", .name = "돈까스", .price = 11000},
            {.outlet = "3101", .code = "31000004", .name = "우동", .price = 8000, .use = "N"},
            {.outlet = "3001", .code = "30000001", .name = "김치찌개", .price = 18000, .type2 = "1101"},
            {.outlet = "3001", .code = "30000002", .name = "안심 스테이크", .price = 68000, .type2 = "1102"},
            {.outlet = "3001", .code = "30000003", .name = "옛날 정식", .price = 20000, .use = "N", .type2 = "1101"},
            {.outlet = "3003", .code = "30000011", .name = "런치 뷔페", .price = 45000, .type2 = "1101"},
        }));
        exec(u"INSERT INTO JB030MS (UPJANG_CODE, MENU_GROUP_NO, MENU_GROUP_NAME, DISPLAY_SEQ) VALUES "
             "('3101', 1, '분식', 1), ('3101', 2, '음료', 2)"_s);
        exec(u"INSERT INTO JB030DT (UPJANG_CODE, MENU_GROUP_NO, MENU_NO, MENU_CODE, DISPLAY_SEQ) VALUES "
             "('3101', 1, 1, '31000001', 2), ('3101', 1, 2, '31000002', 1), ('3101', 1, 3, '31000003', 3)"_s);
    }
    void TearDown() override {
        screen.reset();
        Clock::setFixed({});
        resetLookupState();
        DbTest::TearDown();
    }

    // The screen as the shell makes it, searched for an outlet.
    TfrmJBI091& searched(const QString& outlet) {
        screen.reset(static_cast<TfrmJBI091*>(ScreenRegistry::create(u"TfrmJBI091"_s)));
        screen->ensureCreated();
        search(outlet);
        return *screen;
    }
    void search(const QString& outlet) {
        screen->edt_search_upjang_code->setText(outlet);
        guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    }
    void chooseMenu(const QString& code) { screen->rgrGridMenu->setCurrentRow(gridRowOf(screen->rgrGridMenu, u"MENU_CODE"_s, code)); }
    int buttonRow(const QString& code) const { return gridRowOf(screen->rgrGrid, u"MENU_CODE"_s, code); }
    QString status() const { return screen->stbMessage->text(1); }

    static QStringList buttons() {
        return storedRows(u"SELECT MENU_GROUP_NO, MENU_NO, MENU_CODE, DISPLAY_SEQ FROM JB030DT ORDER BY MENU_GROUP_NO, MENU_NO"_s);
    }

    std::unique_ptr<TfrmJBI091> screen;
    ScriptedMessages messages;
};

// A one-page report server on loopback: records each request's target and answers with a page.
class ReportServerStub {
public:
    ReportServerStub() {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_pending[socket] += socket->readAll();
                    if (!m_pending[socket].contains("\r\n\r\n")) return;
                    targets.append(m_pending.take(socket).split(' ').value(1));
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 19\r\n"
                                  "Connection: close\r\n\r\n<html>목록</html>");
                    socket->disconnectFromHost();
                });
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    QList<QByteArray> targets;

private:
    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_pending;
};

}  // namespace

// The left side takes the layout of the outlet in the search field: buttons with the arrow,
// 삭제 and 저장 for an ordinary outlet, the menus by middle type for a hotel F&B outlet; a cancel
// keeps it.
TEST_P(PosLayout, TheLeftSideFollowsTheOutletInTheSearchField) {
    const struct {
        const char* outlet;
        bool hotel;
    } cases[] = {{"3101", false}, {"3006", false}, {"3003", true}, {"3001", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outlet);
        TfrmJBI091& s = searched(QLatin1String(c.outlet));
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_EQ(!s.rgrGridHotelFB->isHidden(), c.hotel);
            EXPECT_EQ(s.rgrGrid->isHidden(), c.hotel);
            EXPECT_EQ(s.sbtListD2S->isHidden(), c.hotel);
            EXPECT_EQ(s.bbtDelete->isHidden(), c.hotel);
            EXPECT_EQ(s.bbtSave->isHidden(), c.hotel);
            guard([&] { s.bbtCancelClick(s.bbtCancel); });
        }
    }
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'\n').toStdString();
}

// The buttons in display order with their groups; the outlet's menus by name, newest name
// first; for a hotel F&B outlet its menus in use by name with their middle types, and the left
// side follows the middle type of the menu chosen on the right.
TEST_P(PosLayout, SearchListsTheButtonsAndTheMenus) {
    TfrmJBI091& s = searched(u"3101"_s);
    EXPECT_EQ(gridColumn(s.rgrGrid, u"MENU_CODE"_s), (QStringList{u"31000002"_s, u"31000001"_s, u"31000003"_s}));
    EXPECT_EQ(gridColumn(s.rgrGrid, u"MENU_GROUP_NAME"_s), (QStringList{u"분식"_s, u"분식"_s, u"분식"_s}));
    EXPECT_EQ(gridColumn(s.rgrGrid, u"MENU_NAME"_s), (QStringList{u"떡볶이"_s, u"라면"_s, u"돈까스"_s}));
    EXPECT_EQ(gridColumn(s.rgrGridMenu, u"MENU_CODE"_s),
              (QStringList{u"31000004"_s, u"31000001"_s, u"31000002"_s, u"31000003"_s}));
    EXPECT_EQ(s.rgrGridMenu->shownText(1, s.rgrGridMenu->columnIndex(u"UNIT_AMT"_s)), u"6,000"_s);

    // A name typed on the right narrows both lists, anywhere in the name.
    s.edt_MenuName2->setText(u"볶"_s);
    guard([&] { s.sbtDownClick(s.sbtDown); });
    EXPECT_EQ(gridColumn(s.rgrGrid, u"MENU_CODE"_s), QStringList{u"31000002"_s});
    EXPECT_EQ(gridColumn(s.rgrGridMenu, u"MENU_CODE"_s), QStringList{u"31000002"_s});
    guard([&] { s.bbtCancelClick(s.bbtCancel); });

    search(u"3001"_s);
    EXPECT_EQ(gridColumn(s.rgrGridHotelFB, u"MENU_CODE"_s), (QStringList{u"30000001"_s, u"30000002"_s}));
    EXPECT_EQ(gridColumn(s.rgrGridHotelFB, u"MENU_GROUP_NO"_s), (QStringList{u"1101"_s, u"1102"_s}));
    EXPECT_EQ(gridColumn(s.rgrGridHotelFB, u"MENU_GROUP_NAME"_s), (QStringList{u"한식"_s, u"양식"_s}));
    chooseMenu(u"30000002"_s);
    guard([&] { s.rgrGridMenuRowChange(); });
    EXPECT_EQ(s.edt_search_menu_group_no2->text(), u"1102"_s);
    EXPECT_EQ(s.lbl_Search_menu_group_name2->text(), u"양식"_s);
    EXPECT_EQ(gridColumn(s.rgrGridHotelFB, u"MENU_CODE"_s), QStringList{u"30000002"_s});
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'\n').toStdString();
}

// A group number is typed in three digits, in the search panel and in the left bar alike; the
// four-digit middle type of a hotel F&B outlet, which the screen itself writes there, stays whole.
TEST_P(PosLayout, GroupNumberFieldsTakeThreeTypedDigits) {
    screen.reset(static_cast<TfrmJBI091*>(ScreenRegistry::create(u"TfrmJBI091"_s)));
    screen->ensureCreated();
    TfrmJBI091& s = *screen;
    QTest::keyClicks(s.edt_search_menu_group_no, u"1234"_s);
    EXPECT_EQ(s.edt_search_menu_group_no->text(), u"123"_s);
    s.edt_search_menu_group_no->setText(u"1101"_s);
    EXPECT_EQ(s.edt_search_menu_group_no->text(), u"1101"_s);
    s.edt_search_menu_group_no->clear();

    search(u"3001"_s);
    chooseMenu(u"30000002"_s);
    guard([&] { s.rgrGridMenuRowChange(); });
    EXPECT_EQ(s.edt_search_menu_group_no2->text(), u"1102"_s);
    QTest::keyClick(s.edt_search_menu_group_no2, Qt::Key_End);
    QTest::keyClicks(s.edt_search_menu_group_no2, u"5"_s);
    EXPECT_EQ(s.edt_search_menu_group_no2->text(), u"1102"_s);
    s.edt_search_menu_group_no2->clear();
    QTest::keyClicks(s.edt_search_menu_group_no2, u"4567"_s);
    EXPECT_EQ(s.edt_search_menu_group_no2->text(), u"456"_s);
}

// The radio buttons list every price row whose name matches, of any season or day class, in the
// order the database gives; the search lists only the rows of all five dimensions '1'.
TEST_P(PosLayout, RadioButtonsListEveryPriceRowOfAMatchingName) {
    exec(insertMenus({{.outlet = "3101", .code = "31000003", .name = "돈까스", .price = 13000, .item1 = "2"},
                      {.outlet = "3101", .code = "31000005", .name = "주말 돈까스", .price = 14000, .item2 = "2"}}));
    TfrmJBI091& s = searched(u"3101"_s);
    EXPECT_EQ(gridColumn(s.rgrGridMenu, u"MENU_CODE"_s),
              (QStringList{u"31000004"_s, u"31000001"_s, u"31000002"_s, u"31000003"_s}));
    const struct {
        QRadioButton* button;
        QStringList codes;  // sorted
    } cases[] = {
        {s.rbt_Use_Y, {u"31000001"_s, u"31000002"_s, u"31000003"_s, u"31000003"_s, u"31000005"_s}},
        {s.rbt_Use_N, {u"31000004"_s}},
        {s.rbt_Use_YN, {u"31000001"_s, u"31000002"_s, u"31000003"_s, u"31000003"_s, u"31000004"_s, u"31000005"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        c.button->setChecked(true);
        guard([&] { s.rbt_UseClick(c.button); });
        QStringList codes = gridColumn(s.rgrGridMenu, u"MENU_CODE"_s);
        codes.sort();
        EXPECT_EQ(codes, c.codes);
    }
    s.edt_MenuName2->setText(u"돈까스"_s);
    guard([&] { s.rbt_UseClick(s.rbt_Use_YN); });
    QStringList codes = gridColumn(s.rgrGridMenu, u"MENU_CODE"_s);
    codes.sort();
    EXPECT_EQ(codes, (QStringList{u"31000003"_s, u"31000003"_s, u"31000005"_s}));
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'\n').toStdString();
}

// Changed display orders, a button moved to another group and a deleted button are saved row by
// row in one transaction; a row the procedure refuses rolls the whole save back.
TEST_P(PosLayout, SavesTheChangeLogOfTheButtons) {
    ProcedureSpy spy(u"PR_JBI091_02"_s, {u"AEDITSTATUS"_s, u"AUPJANG_CODE"_s, u"AMENU_GROUP_NO"_s, u"AMENU_NO"_s,
                                         u"AMENU_CODE"_s, u"ADISPLAY_SEQ"_s, u"AU_EMP_NO"_s, u"AU_IP"_s});
    TfrmJBI091& s = searched(u"3101"_s);
    DataGrid* grid = s.rgrGrid;
    typeIntoGrid(grid, buttonRow(u"31000001"_s), u"DISPLAY_SEQ"_s, 5);
    typeIntoGrid(grid, buttonRow(u"31000003"_s), u"MENU_GROUP_NO"_s, 2);
    grid->setCurrentRow(buttonRow(u"31000002"_s));
    messages.answer({true, true});
    guard([&] { s.bbtDeleteClick(s.bbtDelete); });
    guard([&] { s.bbtSaveClick(s.bbtSave); });

    EXPECT_EQ(messages.questions(), (QStringList{u"현재 자료를 삭제하시겠습니까?"_s, u"저장 하시겠습니까?"_s}));
    EXPECT_EQ(spy.calls, (QStringList{u"1|3101|1|1|31000001|5|E001|10.1.2.3"_s, u"1|3101|2|3|31000003|3|E001|10.1.2.3"_s,
                                      u"3|3101|1|2|31000002|1|E001|10.1.2.3"_s}));
    EXPECT_EQ(buttons(), (QStringList{u"1 1 31000001 5"_s, u"2 3 31000003 3"_s}));
    EXPECT_EQ(status(), u"자료를 저장했습니다."_s);
    EXPECT_TRUE(messages.errors().isEmpty());

    // A group that does not exist: the display order changed before it is not kept either.
    messages.clear();
    typeIntoGrid(grid, buttonRow(u"31000001"_s), u"DISPLAY_SEQ"_s, 7);
    typeIntoGrid(grid, buttonRow(u"31000003"_s), u"MENU_GROUP_NO"_s, 9);
    grid->post();
    messages.answer({true});
    guard([&] { s.bbtSaveClick(s.bbtSave); });
    const QString reason = u"메뉴분류 009 이(가) 등록되어 있지 않습니다."_s;
    EXPECT_EQ(messages.errors(), (QStringList{kSaveFailed + reason, reason}));
    EXPECT_EQ(buttons(), (QStringList{u"1 1 31000001 5"_s, u"2 3 31000003 3"_s}));
    EXPECT_FALSE(db().inTransaction());
}

// The menu chosen on the right goes to the end of the group typed in the group panel, and the
// search that follows shows it. The same menu twice in a group and a missing group are refused;
// unsaved changes of the button grid are given up only when the user agrees.
TEST_P(PosLayout, GroupPanelPutsTheChosenMenuIntoAGroup) {
    TfrmJBI091& s = searched(u"3101"_s);
    const auto addTo = [&](const QString& menu, const QString& group) {
        chooseMenu(menu);
        guard([&] { s.sbtListD2SClick(s.sbtListD2S); });
        EXPECT_FALSE(s.panPosMenuAdd->isHidden());
        s.edt_menu_group_no->setText(group);
        guard([&] { s.bbtPosMenuOkClick(s.bbtPosMenuOk); });
        EXPECT_TRUE(s.panPosMenuAdd->isHidden());
    };
    addTo(u"31000004"_s, u"2"_s);
    addTo(u"31000003"_s, u"2"_s);
    addTo(u"31000004"_s, u"1"_s);
    EXPECT_EQ(buttons(), (QStringList{u"1 1 31000001 2"_s, u"1 2 31000002 1"_s, u"1 3 31000003 3"_s,
                                      u"1 4 31000004 4"_s, u"2 1 31000004 1"_s, u"2 2 31000003 2"_s}));
    EXPECT_EQ(gridColumn(s.rgrGrid, u"MENU_CODE"_s).size(), 6);
    EXPECT_EQ(status(), u"자료를 저장했습니다."_s);
    EXPECT_TRUE(messages.errors().isEmpty());

    const struct {
        const char* group;
        QString reason;
    } refused[] = {{"2", u"메뉴 31000004 은(는) 이미 메뉴분류 002 에 등록되어 있습니다."_s},
                   {"", u"[메뉴분류번호] 는 필수 입력 항목입니다."_s},
                   {"5", u"메뉴분류 005 이(가) 등록되어 있지 않습니다."_s}};
    for (const auto& r : refused) {
        messages.clear();
        addTo(u"31000004"_s, QLatin1String(r.group));
        EXPECT_EQ(messages.errors(), (QStringList{kSaveFailed + r.reason, r.reason}));
    }
    EXPECT_EQ(buttons().size(), 6);

    messages.clear();
    typeIntoGrid(s.rgrGrid, buttonRow(u"31000001"_s), u"DISPLAY_SEQ"_s, 9);
    messages.answer({false});
    addTo(u"31000002"_s, u"2"_s);
    EXPECT_EQ(messages.questions(), QStringList{u"변경된 자료가 있습니다. 정말 취소하시겠습니까?"_s});
    EXPECT_EQ(buttons().size(), 6);
    EXPECT_TRUE(s.isModified());
    EXPECT_EQ(s.rgrGrid->cellText(buttonRow(u"31000001"_s), u"DISPLAY_SEQ"_s), u"9"_s);
}

// Two workstations putting menus into one group at once get different button numbers: the second
// waits for the first.
TEST_P(PosLayout, ConcurrentButtonsOfAGroupGetDifferentNumbers) {
    if (GetParam() != DbDriver::PostgreSQL) GTEST_SKIP() << "one connection on SQLite in memory";
    const auto add = [](StoredProc& proc, const char* menu) {
        proc.setParam(u"AUPJANG_CODE"_s, u"3101"_s);
        proc.setParam(u"AMENU_CODE"_s, QLatin1String(menu));
        proc.setParam(u"AMENU_GROUP_NO"_s, u"2"_s);
        proc.setParam(u"AU_EMP_NO"_s, userId);
        proc.setParam(u"AU_IP"_s, localIP);
        proc.execProc();
    };
    StoredProc first;
    first.setProcName(u"PR_JBI091_01"_s);
    db().startTransaction();
    add(first, "31000004");

    OtherWorkstation other(m_testDb->settings(), [&](Database& db2) {
        StoredProc second(&db2);
        second.setProcName(u"PR_JBI091_01"_s);
        add(second, "31000001");
    });
    EXPECT_TRUE(other.stillRunningAfter(500)) << "the second call did not wait";
    db().commit();

    EXPECT_EQ(other.finish(), QString());
    EXPECT_EQ(storedRows(u"SELECT MENU_NO, MENU_CODE, DISPLAY_SEQ FROM JB030DT WHERE MENU_GROUP_NO = 2 ORDER BY MENU_NO"_s),
              (QStringList{u"1 31000004 1"_s, u"2 31000001 2"_s}));
}

// The editor shows the menu with the names of its codes and saves it under its code; the levies,
// cooking method, set menus, material code and validity it does not show stay as stored. A menu without a
// code is new and takes the outlet's next code; the list read again shows the newest first.
TEST_P(PosLayout, MenuEditorSavesTheMenuShownOrANewOne) {
    ProcedureSpy spy(u"PR_JBI091_03"_s, {u"PGUBUN"_s, u"PMENU_CODE"_s, u"PMENU_NAME"_s, u"PEXCISE_AMT"_s, u"PDATE_FROM"_s});
    TfrmJBI091& s = searched(u"3101"_s);
    chooseMenu(u"31000001"_s);
    guard([&] { s.bbt_NewAddMenuClick(s.bbt_NewAddMenu); });
    guard([&] { s.bbt_NewAddMenuClick(s.bbt_NewAddMenu); });
    EXPECT_FALSE(s.panEachMenu->isHidden());
    EXPECT_EQ(s.cmb_ticket_type->count(), 3);
    EXPECT_EQ(s.cmb_ticket_type->currentText(), u"01 - 리프트권"_s);
    EXPECT_EQ(s.cmb_daeso_code->count(), 3);
    EXPECT_EQ(s.cmb_daeso_code->currentIndex(), 2);
    EXPECT_EQ(s.lbl_daeso_name->text(), u"구분없슴"_s);
    EXPECT_EQ(s.edt_menu_code->text(), u"31000001"_s);
    EXPECT_EQ(s.edt_unit_amt->value(), 6000);
    for (const auto& [label, name] : std::initializer_list<std::pair<QLabel*, QString>>{
             {s.lbl_menu_gubun_name, u"식사"_s}, {s.lbl_type_name_1, u"분식"_s}, {s.lbl_tax_calcu_name, u"일반과세"_s},
             {s.lbl_dc_calcu_name, u"해당없음"_s}, {s.lbl_menu_item1_name, u"정상시즌"_s}, {s.lbl_menu_item2_name, u"주중"_s}})
        EXPECT_EQ(label->text(), name) << label->objectName().toStdString();
    EXPECT_FALSE(s.edt_unit_amt->isEnabled());
    EXPECT_FALSE(s.edt_type_code_1->isEnabled());

    s.edt_menu_name->setText(u"라면 정식"_s);
    guard([&] { s.bbtEachMenuSaveClick(s.bbtEachMenuSave); });
    EXPECT_TRUE(s.panEachMenu->isHidden());
    EXPECT_EQ(status(), u"자료를 저장했습니다."_s);
    EXPECT_EQ(storedRows(u"SELECT MENU_NAME, UNIT_AMT, EXCISE_AMT, COOK_METHOD, SET_MENU1, JAJAE_CODE, TICKET_TYPE, "
                         "DATE_FROM FROM JB010MS WHERE MENU_CODE = '31000001'"_s),
              QStringList{u"라면 정식 6000 500 05 A1 M001 01 20000101"_s});
    EXPECT_EQ(storedRows(u"SELECT MENU_CODE, DB_WORK FROM JB010MH"_s), QStringList{u"31000001 U"_s});

    // A new menu from the withdrawn 우동, named by its short name; the withdrawn list, newest first.
    s.rbt_Use_N->setChecked(true);
    guard([&] { s.rbt_UseClick(s.rbt_Use_N); });
    EXPECT_EQ(gridColumn(s.rgrGridMenu, u"MENU_CODE"_s), QStringList{u"31000004"_s});
    guard([&] { s.bbt_NewAddMenuClick(s.bbt_NewAddMenu); });
    guard([&] { s.bbtEachMenuNewClick(s.bbtEachMenuNew); });
    s.edt_menu_short_name->setText(u"짬뽕"_s);
    s.edtExit(s.edt_menu_short_name);
    guard([&] { s.bbtEachMenuSaveClick(s.bbtEachMenuSave); });
    EXPECT_EQ(gridColumn(s.rgrGridMenu, u"MENU_CODE"_s), (QStringList{u"31000005"_s, u"31000004"_s}));
    EXPECT_EQ(storedRows(u"SELECT MENU_NAME, MENU_SHORT_NAME, USE_YN, UNIT_AMT FROM JB010MS WHERE MENU_CODE = '31000005'"_s),
              QStringList{u"짬뽕 짬뽕 N 8000"_s});
    EXPECT_EQ(spy.calls, (QStringList{u"U|31000001|라면 정식|500|20000101"_s, u"I||짬뽕|0|20070101"_s}));

    // A code of another length (one from before the current numbering) is saved as a new menu:
    // only a code of eight characters is a menu's own.
    exec(insertMenus({{.outlet = "3101", .code = "3100009", .name = "김밥", .price = 3000}}));
    s.rbt_Use_YN->setChecked(true);
    guard([&] { s.rbt_UseClick(s.rbt_Use_YN); });
    chooseMenu(u"3100009"_s);
    guard([&] { s.bbt_NewAddMenuClick(s.bbt_NewAddMenu); });
    guard([&] { s.bbtEachMenuSaveClick(s.bbtEachMenuSave); });
    EXPECT_EQ(spy.calls.last(), u"I|3100009|김밥|0|20070101"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(u'\n').toStdString();
    EXPECT_EQ(storedRows(u"SELECT COUNT(*) FROM JB010MS WHERE UPJANG_CODE = '3101'"_s), QStringList{u"7"_s});

    // A refusal leaves the menu and the editor as they were.
    chooseMenu(u"31000004"_s);
    guard([&] { s.bbt_NewAddMenuClick(s.bbt_NewAddMenu); });
    s.edt_menu_short_name->clear();
    guard([&] { s.bbtEachMenuSaveClick(s.bbtEachMenuSave); });
    const QString reason = u"[메뉴단축명] 는 필수 입력 항목입니다."_s;
    EXPECT_EQ(messages.errors(), (QStringList{kSaveFailed + reason, reason}));
    EXPECT_FALSE(s.panEachMenu->isHidden());
    EXPECT_EQ(storedRows(u"SELECT MENU_SHORT_NAME FROM JB010MS WHERE MENU_CODE = '31000004'"_s), QStringList{u"우동"_s});
    EXPECT_FALSE(db().inTransaction());
}

// A new menu made in the editor from the menu shown takes what the editor shows and nothing else:
// the levies, cooking method, set-menu parts and material code stay the shown menu's own, and the
// shown menu stays as it was. With "Continue" ticked the copy is made the same way.
TEST_P(PosLayout, NewMenuTakesNothingTheEditorDoesNotShow) {
    const QString row = u"SELECT MENU_NAME, UNIT_AMT, NET_AMT, VAT_AMT, EXCISE_AMT, COALESCE(COOK_METHOD, '-'), "
                        "COALESCE(SET_MENU1, '-'), COALESCE(JAJAE_CODE, '-'), TICKET_TYPE FROM JB010MS WHERE MENU_CODE = '%1'"_s;
    TfrmJBI091& s = searched(u"3101"_s);
    const QStringList shown = storedRows(row.arg(u"31000001"_s));
    ASSERT_EQ(shown, QStringList{u"라면 6000 4955 545 500 05 A1 M001 01"_s});
    for (const bool continued : {false, true}) {
        SCOPED_TRACE(continued ? "Continue" : "신규");
        s.chk_NewAdd->setChecked(continued);
        chooseMenu(u"31000001"_s);
        guard([&] { s.bbt_NewAddMenuClick(s.bbt_NewAddMenu); });
        if (!continued) guard([&] { s.bbtEachMenuNewClick(s.bbtEachMenuNew); });
        s.edt_menu_short_name->setText(u"라면곱빼기"_s);
        s.edtExit(s.edt_menu_short_name);
        guard([&] { s.bbtEachMenuSaveClick(s.bbtEachMenuSave); });
        s.panPosMenuAdd->hide();
    }
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(u'\n').toStdString();
    for (const char* code : {"31000005", "31000006"})
        EXPECT_EQ(storedRows(row.arg(QLatin1String(code))), QStringList{u"라면곱빼기 6000 4955 545 0 - - - 01"_s}) << code;
    EXPECT_EQ(storedRows(row.arg(u"31000001"_s)), shown);
}

// With "Continue" ticked the editor opens as a copy without a code; its save creates the menu and
// shows the group panel, whose confirm puts the new menu (the top of the list) on a page.
TEST_P(PosLayout, ContinueCreatesAMenuAndPutsItOnAPage) {
    TfrmJBI091& s = searched(u"3101"_s);
    s.chk_NewAdd->setChecked(true);
    chooseMenu(u"31000002"_s);
    guard([&] { s.bbt_NewAddMenuClick(s.bbt_NewAddMenu); });
    EXPECT_TRUE(s.edt_menu_code->text().isEmpty());
    s.edt_menu_short_name->setText(u"치즈떡볶이"_s);
    s.edt_menu_name->setText(u"치즈 떡볶이"_s);
    guard([&] { s.bbtEachMenuSaveClick(s.bbtEachMenuSave); });
    EXPECT_EQ(s.rgrGridMenu->cellText(s.rgrGridMenu->currentRow(), u"MENU_CODE"_s), u"31000005"_s);
    EXPECT_FALSE(s.panPosMenuAdd->isHidden());

    s.edt_menu_group_no->setText(u"2"_s);
    guard([&] { s.bbtPosMenuOkClick(s.bbtPosMenuOk); });
    EXPECT_EQ(storedRows(u"SELECT B.MENU_GROUP_NO, B.MENU_NO, A.MENU_NAME, A.UNIT_AMT FROM JB010MS A JOIN JB030DT B "
                         "ON B.UPJANG_CODE = A.UPJANG_CODE AND B.MENU_CODE = A.MENU_CODE WHERE A.MENU_CODE = '31000005'"_s),
              QStringList{u"2 1 치즈 떡볶이 7000"_s});
    EXPECT_NE(buttonRow(u"31000005"_s), -1);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.errors().join(u'\n').toStdString();
}

// The preview asks the report server for the outlet's POS menu list: the hotel F&B list for a
// hotel outlet, the general one otherwise, with the outlet, the left bar's group and the name.
TEST_P(PosLayout, PreviewAsksTheReportServerForTheOutletsList) {
    ReportServerStub server;
    QTemporaryDir dir;
    const QString savedDir = programDir;
    programDir = dir.path() + u'/';
    QFile ini(programIniPath());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[ReportServer]\r\nHost=127.0.0.1\r\nPort=%1\r\n").arg(server.port()).toLatin1());
    ini.close();

    const struct {
        const char* outlet;
        const char* group;
        QString name;
        QString kind;
        QString params;
        QString report;
    } cases[] = {
        {"3001", "", QString(), u"1"_s, u"/rp [3001] [] [%%]"_s, u"영업장POS메뉴등록리스트_노르벤.mrd"_s},
        {"3101", "2", u"라"_s, u"2"_s, u"/rp [3101] [2] [%라%]"_s, u"영업장POS메뉴등록리스트_일반.mrd"_s},
    };
    for (const auto& c : cases) {
        TfrmJBI091& s = searched(QLatin1String(c.outlet));
        s.edt_search_menu_group_no2->setText(QLatin1String(c.group));
        s.edt_MenuName2->setText(c.name);
        guard([&] { s.bbtPreviewClick(s.bbtPreview); });
        const QPointer<TfrmJBR091> window = frmJBR091;
        ASSERT_TRUE(window);
        EXPECT_EQ(window->ReportKind, c.kind);
        EXPECT_EQ(window->ReportParams, c.params);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !server.targets.isEmpty(); }, 5000));
        const QByteArray target = server.targets.takeFirst();
        EXPECT_EQ(QString::fromUtf8(QByteArray::fromPercentEncoding(target.left(target.indexOf('?')))),
                  u"/REPORT/영업장관리/"_s + c.report);
        EXPECT_EQ(QString::fromUtf8(QByteArray::fromPercentEncoding(target.mid(target.indexOf('?') + 4))), c.params);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
    }
    programDir = savedDir;
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'\n').toStdString();
}

KAVO_DB_TEST_SUITE(PosLayout);

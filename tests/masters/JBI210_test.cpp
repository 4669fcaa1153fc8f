/*
 * Drives the rooms menu price form through its own widgets and checks both what the user sees and
 * what ends up in the JB010MS table. A fixture seeds outlets, code tables and a few price rows,
 * signs a user in and opens the form; its helpers then fill the panel, press Enter and click
 * buttons as a user would. Entered rows gather in the form's grid of new rows and reach the table
 * when saved, while a search fills a second grid whose current row is edited in the panel.
 * Questions and notices go to a scripted message log, so an answer has to be queued before the
 * click that asks for it. Seeded rows carry employee B002 and the signed-in user is E001, which
 * lets the tests pick out newly saved rows.
 */
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Modal.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include "masters/JBI210.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSession.h"
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Runs the event loop for 5 ms so that work the form has queued is done before a test reads the
// widgets.
void settle() { QTest::qWait(5); }

// A rooms menu row: outlet, code, the four dimensions, type, name and price with its parts.
QString roomRow(const char* outlet, const char* code, const char* dims, const char* type, const char* name, int price,
                int net = 0, int vat = 0, int tip = 0) {
    // Dimensions missing from the text become empty strings, since value() returns a default past
    // the end of the list. The fifth dimension is fixed to '1' in the statement, so "01/100/S/1"
    // is read back by stored() as "01/100/S/1/1".
    const QStringList d = QString::fromLatin1(dims).split(u'/');
    // The first arg() call fills %1 to %7 in one pass, and %7 serves as both name and short name.
    // Each later arg() replaces the lowest marker left, so price, net, vat, tip and type must stay
    // in the order %8 to %12. U_EMP_NO is B002 so that seeded rows stay out of queries for E001.
    return u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
           "DATE_FROM, DATE_TO, MENU_NAME, MENU_SHORT_NAME, MENU_GUBUN_CODE, TAX_YN, TAX_CALCU_CODE, UNIT_AMT, NET_AMT, "
           "VAT_AMT, TIP_AMT, TYPE_CODE_1, DC_CALCU_CODE, USE_YN, U_EMP_NO) VALUES ('%1', '%2', '%3', '%4', '%5', '%6', "
           "'1', '11111111', '99991231', '%7', '%7', '11', 'Y', '2', %8, %9, %10, %11, '%12', '11', 'Y', 'B002')"_s
        .arg(QLatin1String(outlet), QLatin1String(code), d.value(0), d.value(1), d.value(2), d.value(3),
             QString::fromUtf8(name))
        .arg(price)
        .arg(net)
        .arg(vat)
        .arg(tip)
        .arg(QLatin1String(type));
}

}  // namespace

// Fixture that holds the seeded database, the message log and the form under test. The form is
// declared after the log, so it is also destroyed before it.
class JBI210 : public DbTest {
protected:
    void SetUpDb() override {
        exec(u"INSERT INTO ZA010MS (EMP_NO, EMP_NAME, USE_YN) VALUES ('E001', '김관리', 'Y'), ('B002', '이영업', 'Y')"_s);
        // E001 gets the team codes 10 and 40, the same values that the outlets below carry as
        // UPJANG_TYPE.
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '10'), "
             "('E001', 'KAVO_J', '40'), ('B002', 'KAVO_J', '40')"_s);
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('J0003', '10', '호텔', '3'), "
             "('J0003', '40', '부대시설', '1'), ('C0012', '01', '비수기', NULL), ('C0012', '02', '준성수기', NULL), "
             "('Z0006', '100', '일반', NULL), ('Z0006', '110', '회원', NULL), ('DA009', 'S', '스탠다드', NULL), "
             "('DA009', 'D', '디럭스', NULL), ('C0019', '1', '본인', NULL), ('C0019', '2', '비본인', NULL), "
             "('Z0020', '2', '봉사료포함', NULL), ('I0006', '11', '1원 반올림', '10')"_s);
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES "
             "('1001', '호텔 프런트', '10', 'Y'), ('1002', '가족호텔', '10', 'Y'), ('4001', '사우나', '40', 'Y')"_s);
        exec(u"INSERT INTO JB020MS (UPJANG_CODE, TYPE_CODE, TYPE_NAME) VALUES ('1001', 'D1', '객실료'), "
             "('1001', 'D2', '전화료'), ('1001', 'D3', '기타요금'), ('1002', 'D1', '객실료'), ('1002', 'D3', '기타요금')"_s);
        // The parts add up to the price: 100000 + 11000 + 10000 = 121000. The three D1001 rows
        // differ in outlet or dimensions, which shows that one menu code can have several prices.
        exec(roomRow("1001", "D1001", "01/100/S/1", "D1", "객실료", 121000, 100000, 11000, 10000));
        exec(roomRow("1001", "D1001", "01/100/D/1", "D1", "객실료", 181500, 150000, 16500, 15000));
        exec(roomRow("1002", "D1001", "01/110/S/1", "D1", "객실료", 99000, 81818, 9000, 8182));
        exec(roomRow("1001", "D2002", "D2/1/1/1", "D2", "전화료", 0));
        // The code prefix and the type are separate: this D3 charge has a code starting with D1.
        // Its serial 014 is what makes 015 the next one for prefix D1.
        exec(roomRow("1001", "D1014", "D3/1/1/1", "D3", "미니바", 0));
        // Serials from 099 on, and codes of outlets that are no hotel, are not counted.
        exec(roomRow("1001", "D1099", "D3/1/1/1", "D3", "예비", 0));
        exec(roomRow("1001", "D1120", "D3/1/1/1", "D3", "예비", 0));
        exec(roomRow("4001", "D1050", "D3/1/1/1", "D3", "사우나", 0));
        // Sign-in and seeding come before the form is created, so whatever it reads while opening
        // is already there.
        signInForTest(u"E001"_s, u"김관리"_s, u"10.1.2.3"_s, QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
        screen.reset(createForm<TfrmJBI210>());
        // With no delay on row changes, the short wait in settle() is enough for the panel to
        // follow the grid.
        screen->rgrGrid->setRowChangeDelay(0);
        screen->rgr_Grid->setRowChangeDelay(0);
    }
    void TearDown() override {
        // The modal hook and the fixed clock are set through static calls and would outlast this
        // test, so both are reset here. The form goes before the base class tears down the
        // database.
        Modal::setExecHook({});
        screen.reset();
        Clock::setFixed({});
        DbTest::TearDown();
    }

    void search(const QString& outlet, const QString& room = {}) {
        // Leaves an edit still open from an earlier step, so the search starts from a form that is
        // not being changed.
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->edt_search_upjang_code->setText(outlet);
        screen->edt_search_menu_item3_code->setText(room);
        screen->bbtSearch->click();
        settle();
    }
    void startNewMode() {
        search(u"1001"_s);
        screen->bbtAdd->click();
        // Drops whatever the search and the Add button logged, so a test's expected log holds only
        // its own messages.
        messages.clear();
    }
    // The outlet and the menu type checked with Enter, as the user enters them.
    void enterType(const QString& outlet, const QString& type) {
        // The outlet is confirmed before the type, and Enter on the type is what fills in code,
        // name and dimensions. Setting the text alone would skip that step.
        screen->edt_upjang_code->setText(outlet);
        QTest::keyClick(screen->edt_upjang_code, Qt::Key_Return);
        screen->edt_menu_gubun_code->setText(type);
        QTest::keyClick(screen->edt_menu_gubun_code, Qt::Key_Return);
    }
    // One new row: dims "season/guest/room" for a room charge, the name for other charges.
    void enterRoom(const QString& outlet, const QString& type, const QString& nameOrDims, const QString& self, int price) {
        // Must come first, because confirming the type overwrites the name and the dimensions that
        // are filled in below.
        enterType(outlet, type);
        // A D2 charge matches neither branch: its name and dimensions come from the type, and
        // nameOrDims is ignored.
        if (type == u"D1") {
            const QStringList d = nameOrDims.split(u'/');
            screen->edt_menu_item1_code->setText(d.value(0));
            screen->edt_menu_item2_code->setText(d.value(1));
            screen->edt_menu_item3_code->setText(d.value(2));
        } else if (type == u"D3") {
            screen->edt_menu_name->setText(nameOrDims);
        }
        // Copied from the field rather than the argument, so that D1 and D2 take the name set by
        // their type.
        screen->edt_menu_short_name->setText(screen->edt_menu_name->text());
        screen->edt_menu_item4_code->setText(self);
        screen->edt_unit_amt->setValue(price);
        screen->edt_tax_calcu_code->setText(u"2"_s);
        screen->edt_dc_calcu_code->setText(u"11"_s);
        // Enter on the last field moves the panel's values into the grid of new rows; five calls
        // give five rows.
        QTest::keyClick(screen->cmb_use_yn, Qt::Key_Return);
    }
    // outlet|code|dims|name|class|type|price|net/vat/tip|dc|display|adult-child of stored rows.
    QStringList stored(const QString& where) {
        SqlQuery q;
        // The display times are joined with ||, so a null time makes the whole cell null and it
        // reads as empty. Seeded rows, which set neither times nor DAESO_CODE, therefore end in
        // "11||".
        q.setSql(u"SELECT UPJANG_CODE, MENU_CODE, MENU_ITEM1 || '/' || MENU_ITEM2 || '/' || MENU_ITEM3 || '/' || "
                 "MENU_ITEM4 || '/' || MENU_ITEM5, MENU_NAME, MENU_GUBUN_CODE, TYPE_CODE_1, UNIT_AMT, "
                 "CAST(NET_AMT AS VARCHAR(20)) || '/' || CAST(VAT_AMT AS VARCHAR(20)) || '/' || CAST(TIP_AMT AS VARCHAR(20)), "
                 "DC_CALCU_CODE, DISP_TIME_FROM || '-' || DISP_TIME_TO, DAESO_CODE FROM JB010MS WHERE "_s +
                 where + u" ORDER BY UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4"_s);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) {
            QStringList cells;
            for (int i = 0; i < q.fieldCount(); ++i) cells.append(q.field(i).asString());
            out.append(cells.join(u'|'));
        }
        return out;
    }

    ScriptedMessages messages;
    std::unique_ptr<TfrmJBI210> screen;
};

TEST_P(JBI210, ProposedSerialIsTheNextBelow099AmongTheHotelOutlets) {
    const struct {
        // D1 goes from 014 to 015, as 099, 120 and the sauna's 050 are passed over. D2 follows
        // 002, and D3, with no code of that prefix, starts at 001.
        const char* prefix;
        const char* serial;
    } cases[] = {{"D1", "015"}, {"D2", "003"}, {"D3", "001"}};
    for (const auto& c : cases)
        EXPECT_EQ(TfrmJBI210::NextRoomMenuSerial(QLatin1String(c.prefix)), QLatin1String(c.serial)) << c.prefix;
}

// The menu type entered sets the code, the name and the fixed dimensions of the charge.
TEST_P(JBI210, MenuTypeSetsUpTheCharge) {
    startNewMode();
    const struct {
        const char* type;
        const char* serial;
        bool prefixOpen;
        const char* name;
        bool nameOpen;
        const char* dims;
        bool dimsOpen;
    } cases[] = {
        {"D2", "002", false, "전화료", false, "D2/1/1", false},
        {"D1", "001", false, "객실료", false, "//", true},
        {"D3", "015", true, "", true, "D3/1/1", false},
    };
    for (const auto& c : cases) {
        enterType(u"1001"_s, QLatin1String(c.type));
        SCOPED_TRACE(c.type);
        EXPECT_EQ(screen->lbl_menu_gubun_name->text().isEmpty(), false);
        // The prefix stays D1 for all three types, so telephone proposes 002 for D1002 and an
        // other charge proposes 015.
        EXPECT_EQ(screen->cmb_menu_gubun->currentText(), u"D1"_s);
        EXPECT_EQ(screen->cmb_menu_gubun->isEnabled(), c.prefixOpen);
        EXPECT_EQ(screen->edt_menu_code->text(), QLatin1String(c.serial));
        EXPECT_EQ(screen->edt_menu_name->isEnabled(), c.nameOpen);
        if (!c.nameOpen) {
            EXPECT_EQ(screen->edt_menu_name->text(), QString::fromUtf8(c.name));
        }
        EXPECT_EQ(QStringList({screen->edt_menu_item1_code->text(), screen->edt_menu_item2_code->text(),
                               screen->edt_menu_item3_code->text()})
                      .join(u'/'),
                  QLatin1String(c.dims));
        EXPECT_EQ(screen->edt_menu_item1_code->isEnabled(), c.dimsOpen);
        EXPECT_TRUE(screen->edt_menu_item4_code->isEnabled()) << "self / not self is always entered";
    }
    // Another prefix chosen for an other charge proposes that prefix's next serial.
    screen->cmb_menu_gubun->setCurrentIndex(1);
    // The handler is called directly, so the check does not depend on a change of index from code
    // triggering it. Index 1 leads to 003, the serial after D2002.
    screen->cmb_menu_gubunChange();
    EXPECT_EQ(screen->edt_menu_code->text(), u"003"_s);
}

// Room and telephone charges are rows of their fixed codes; a new other charge gets its code from
// the procedure, and the rows of one new charge (same proposal and name) share it.
TEST_P(JBI210, NewRowsAreSavedUnderFixedOrAssignedCodes) {
    startNewMode();
    enterRoom(u"1001"_s, u"D1"_s, u"02/100/S"_s, u"1"_s, 200000);
    enterRoom(u"1001"_s, u"D3"_s, u"세탁"_s, u"1"_s, 5000);
    enterRoom(u"1001"_s, u"D3"_s, u"세탁"_s, u"2"_s, 7000);
    enterRoom(u"1002"_s, u"D3"_s, u"주차"_s, u"1"_s, 3000);
    enterRoom(u"1001"_s, u"D2"_s, {}, u"2"_s, 0);
    ASSERT_EQ(screen->rgr_Grid->rowCount(), 5);
    // Nothing is saved yet, so all three other charges show the same proposal, even the one for
    // outlet 1002.
    for (int row : {1, 2, 3}) EXPECT_EQ(screen->rgr_Grid->cellText(row, u"MENU_CODE"_s), u"D1015"_s);
    EXPECT_EQ(screen->rgr_Grid->cellText(0, u"MENU_CODE"_s), u"D1001"_s);
    EXPECT_EQ(screen->rgr_Grid->cellText(4, u"MENU_CODE"_s), u"D1002"_s);

    // Another workstation took the proposed serial meanwhile.
    exec(roomRow("1002", "D1015", "D3/1/1/1", "D3", "분실물", 0));
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_EQ(stored(u"U_EMP_NO = 'E001'"_s),
              (QStringList{u"1001|D1001|02/100/S/1/1|객실료|11|D1|200000|0/0/0|11|0000-0000|Z"_s,
                           u"1001|D1002|D2/1/1/2/1|전화료|99|D2|0|0/0/0|11|0000-0000|Z"_s,
                           u"1001|D1016|D3/1/1/1/1|세탁|99|D3|5000|0/0/0|11|0000-0000|Z"_s,
                           u"1001|D1016|D3/1/1/2/1|세탁|99|D3|7000|0/0/0|11|0000-0000|Z"_s,
                           u"1002|D1017|D3/1/1/1/1|주차|99|D3|3000|0/0/0|11|0000-0000|Z"_s}));
}

TEST_P(JBI210, NewRowsOfOneKeyOrWithoutValuesAreRefused) {
    startNewMode();
    enterRoom(u"1001"_s, u"D1"_s, u"02/100/S"_s, u"1"_s, 200000);
    enterRoom(u"1001"_s, u"D1"_s, u"02/110/S"_s, u"1"_s, 210000);
    enterRoom(u"1001"_s, u"D1"_s, u"02/100/S"_s, u"1"_s, 220000);
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(),
              QStringList{u"info: 3 번째 라인은 1 번째 라인과 영업장, 메뉴, 시즌, 고객유형, 객실유형, 본인여부가 같습니다."_s});
    EXPECT_EQ(screen->rgr_Grid->currentRow(), 2);

    messages.clear();
    // Changing the season ends the clash with the first row, so the emptied room type in row 1 is
    // what gets reported.
    screen->rgr_Grid->setCell(2, u"MENU_ITEM1"_s, u"01"_s);
    screen->rgr_Grid->setCell(1, u"MENU_ITEM3"_s, QString());
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: 2 번째 라인의 [객실유형] 은 필수 입력 항목입니다."_s});
    // The first row was valid throughout, yet it is not stored either: one bad row holds back the
    // whole save.
    EXPECT_TRUE(stored(u"U_EMP_NO = 'E001'"_s).isEmpty());
}

TEST_P(JBI210, SearchListsTheVisibleRoomsMenusAndChangesOneUnderItsKey) {
    search({});
    EXPECT_EQ(messages.log(), QStringList{u"info: 검색 조건을 입력하십시오."_s});
    messages.clear();

    // A room type alone finds its rows in every rooms outlet the user may see.
    search({}, u"S"_s);
    QStringList listed;
    for (int r = 0; r < screen->rgrGrid->rowCount(); ++r)
        listed.append(screen->rgrGrid->cellText(r, u"UPJANG_CODE"_s) + u' ' + screen->rgrGrid->cellText(r, u"MENU_CODE"_s) +
                      u' ' + screen->rgrGrid->cellText(r, u"MENU_ITEM2_NAME"_s));
    EXPECT_EQ(listed, (QStringList{u"1001 D1001 일반"_s, u"1002 D1001 회원"_s}));
    // The panel shows the first row found, outlet 1001 with room type S, whose net part was seeded
    // as 100000.
    EXPECT_EQ(screen->edt_net_amt->wholeValue(), 100000);
    EXPECT_EQ(screen->lbl_menu_item3_name->text(), u"스탠다드"_s);
    EXPECT_FALSE(screen->grb_tax_gubun->isEnabled()) << "the parts are only shown";
    // The key of the row shown (outlet, code prefix, dimensions) cannot be changed; the menu type
    // can, and Enter on it leaves code and dimensions as they are.
    for (QWidget* key : {static_cast<QWidget*>(screen->edt_upjang_code), static_cast<QWidget*>(screen->cmb_menu_gubun),
                         static_cast<QWidget*>(screen->edt_menu_item1_code), static_cast<QWidget*>(screen->edt_menu_item2_code),
                         static_cast<QWidget*>(screen->edt_menu_item3_code), static_cast<QWidget*>(screen->edt_menu_item4_code)})
        EXPECT_FALSE(key->isEnabled()) << key->objectName().toStdString();
    EXPECT_TRUE(screen->edt_menu_gubun_code->isEnabled());
    // In new mode the same key press would set the code and clear the dimensions.
    QTest::keyClick(screen->edt_menu_gubun_code, Qt::Key_Return);
    EXPECT_EQ(QStringList({screen->edt_menu_code->text(), screen->edt_menu_item1_code->text(),
                           screen->edt_menu_item2_code->text(), screen->edt_menu_item3_code->text()}),
              (QStringList{u"001"_s, u"01"_s, u"100"_s, u"S"_s}));
    EXPECT_FALSE(screen->edt_menu_item1_code->isEnabled());

    // The parts read are saved back as they were; what the panel does not show stays as stored.
    screen->edt_menu_eng_name->setText(u"Standard Room"_s);
    screen->cmb_use_yn->setCurrentIndex(1);
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 수정 하시겠습니까?"_s, u"info: 자료를 정상적으로 수정하였습니다."_s}));
    EXPECT_EQ(stored(u"UPJANG_CODE = '1001' AND MENU_CODE = 'D1001'"_s),
              (QStringList{u"1001|D1001|01/100/D/1/1|객실료|11|D1|181500|150000/16500/15000|11||"_s,
                           u"1001|D1001|01/100/S/1/1|객실료|11|D1|121000|100000/11000/10000|11||"_s}));

    // Deleting removes that price row only.
    messages.clear();
    search({}, u"S"_s);
    messages.answer({true});
    screen->bbtDelete->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 삭제 하겠습니까?"_s, u"info: 자료를 정상적으로 삭제했습니다."_s}));
    // Three D1001 rows were seeded; room type D of outlet 1001 and room type S of outlet 1002
    // remain.
    EXPECT_EQ(stored(u"MENU_CODE = 'D1001'"_s).size(), 2);
    EXPECT_TRUE(stored(u"UPJANG_CODE = '1001' AND MENU_ITEM3 = 'S'"_s).isEmpty());
}

KAVO_DB_TEST_SUITE(JBI210);

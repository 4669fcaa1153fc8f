#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/NumberEdit.h"
#include "masters/JBI110.h"
#include "masters/JBI110_rules.h"
#include "tests/support/DatabaseDiff.h"
#include "tests/support/ProcedureSpy.h"
#include "tests/support/QueryRows.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSession.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kSaveQuestion = u"ask: 자료를 저장 하시겠습니까?"_s;
const QString kSaved = u"info: 자료를 정상적으로 저장했습니다."_s;

QString menuRow(const char* outlet, const char* code, const char* items, const char* name, const char* gubun,
                const char* taxCode, int price, const char* changer, const char* changed) {
    const QStringList dims = QString::fromUtf8(items).split(u' ');
    return u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
           "DATE_FROM, DATE_TO, MENU_NAME, MENU_SHORT_NAME, MENU_GUBUN_CODE, TAX_YN, TAX_CALCU_CODE, UNIT_AMT, NET_AMT, "
           "VAT_AMT, USE_YN, U_EMP_NO, U_DATE) VALUES ('%1', '%2', '%3', '%4', '%5', '%6', '%7', '20030101', '99991231', "
           "'%8', '%8', '%9', 'Y', '%10', %11, 0, 0, 'Y', '%12', '%13')"_s
        .arg(QLatin1String(outlet), QLatin1String(code), dims[0], dims[1], dims[2], dims[3], dims[4],
             QString::fromUtf8(name), QLatin1String(gubun), QLatin1String(taxCode))
        .arg(price)
        .arg(QLatin1String(changer), QLatin1String(changed));
}

}  // namespace

// ------------------------------------------------------------------ rules without the database

TEST(GolfRules, PricesSplitIntoNetAndVatToTheWon) {
    const struct {
        qint64 price, net, vat;
    } cases[] = {
        {33000, 30000, 3000}, {11000, 10000, 1000}, {550, 500, 50},   {5, 5, 0},        // 4.545... rounds up
        {6, 5, 1},            {16, 15, 1},          {0, 0, 0},        {9999999, 9090908, 909091},
        {-550, -500, -50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        const GolfRules::VatSplit split = GolfRules::splitVat(c.price);
        EXPECT_EQ(split.net, c.net);
        EXPECT_EQ(split.vat, c.vat);
    }
}

TEST(GolfRules, ByteSlicesNeverSplitAHangulSyllable) {
    const struct {
        const char* text;
        int from, count;
        const char* slice;
    } cases[] = {
        {"2002 - 골프 그늘집 스낵하우스", 8, 20, "골프 그늘집 스낵하우"},  // 22 bytes of name, 20 kept
        {"11 - 회원그린피", 6, 10, "회원그린피"},
        {"2001110001 - 그린피 회원 비회원 공통요금", 14, 30, "그린피 회원 비회원 공통요금"},
        {"2001110001 - 그린피 회원 비회원 공통요금", 14, 20, "그린피 회원 비회원 "},
        {"2001130003 - ", 14, 30, ""},
        {"가나다", 2, 4, "나다"},  // a start inside a syllable skips it
        {"가나다", 1, 3, "가"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GolfRules::midBytes(QString::fromUtf8(c.text), c.from, c.count), QString::fromUtf8(c.slice));
    }
    EXPECT_EQ(GolfRules::itemCode(u"2001 - 골프 클럽하우스"_s, 4), u"2001"_s);
}

// ------------------------------------------------------------------ the screen

// Golf outlets 1901 and 2001 to 2004 (2002 with a name longer than the grid keeps), a golf
// outlet of a type the user may not see and a restaurant; the four golf classes (11 green fees,
// pattern 1; 12 cart fees, pattern 2; 13 caddie fees, pattern 3; 14 member green fees, pattern 1
// for the "19" outlets) and the codes of the five dimensions.
class JBI110 : public DbTest {
protected:
    void SetUpDb() override {
        exec(u"INSERT INTO ZA010MS (EMP_NO, EMP_NAME, USE_YN) VALUES ('E001', '김관리', 'Y'), ('B002', '이영업', 'Y')"_s);
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '20'), "
             "('E001', 'KAVO_J', '30')"_s);
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES "
             "('1901', '회원제 코스', '20', 'Y'), ('2001', '골프 클럽하우스', '20', 'Y'), "
             "('2002', '골프 그늘집 스낵하우스', '20', 'Y'), ('2003', '퍼블릭 코스', '20', 'Y'), "
             "('2004', '연습장', '20', 'Y'), ('2009', '골프텔', '10', 'Y'), ('3001', '노르벤 레스토랑', '30', 'Y')"_s);
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4) VALUES "
             "('J0001', ' ', '메뉴구분', NULL, NULL, NULL, NULL), ('J0001', '01', '식사', NULL, NULL, NULL, NULL), "
             "('J0001', '11', '그린피', 'Y', '1', '1', NULL), ('J0001', '12', '카트피', 'Y', '2', NULL, NULL), "
             "('J0001', '13', '캐디피', 'Y', '3', NULL, NULL), ('J0001', '14', '회원그린피', 'Y', '1', '2', NULL), "
             "('B0003', ' ', '골프요금구분', NULL, NULL, NULL, NULL), ('B0003', '11', '정회원', NULL, NULL, NULL, '2'), "
             "('B0003', '21', '비회원', NULL, NULL, NULL, '1'), ('B0003', '22', '단체', NULL, NULL, NULL, '1'), "
             "('B0021', '01', '일반', NULL, NULL, NULL, NULL), ('B0021', '02', '조조할인', NULL, NULL, NULL, NULL), "
             "('C0021', '01', '주중', NULL, NULL, NULL, NULL), ('C0021', '02', '주말', NULL, NULL, NULL, NULL), "
             "('C0021', '03', '공휴일', NULL, NULL, NULL, NULL), ('H0002', '01', '18홀', NULL, NULL, NULL, NULL), "
             "('H0002', '02', '9홀', NULL, NULL, NULL, NULL), ('C0102', '01', '일반', NULL, NULL, NULL, NULL), "
             "('C0102', '02', '이벤트', NULL, NULL, NULL, NULL), ('Z0020', '1', '일반과세', NULL, NULL, NULL, NULL), "
             "('Z0020', '3', '골프장그린피', NULL, NULL, NULL, NULL)"_s);
        // A green fee changed by someone no longer in the employee list, one of an outlet the
        // user may not see, a cart fee and two caddie fees.
        exec(menuRow("2001", "2001110001", "21 01 01 01 01", "그린피 회원 비회원 공통요금", "11", "3", 180000, "B002",
                     "2026-01-05 10:00:00"));
        exec(menuRow("2001", "2001110001", "21 01 02 01 01", "그린피 회원 비회원 공통요금", "11", "3", 230000, "X999",
                     "2026-02-05 10:00:00"));
        exec(menuRow("2009", "2009110001", "21 01 01 01 01", "골프텔 그린피", "11", "3", 150000, "B002",
                     "2026-01-05 10:00:00"));
        exec(menuRow("2001", "2001120001", "1 1 01 1 1", "카트피", "12", "1", 100000, "B002", "2026-01-05 10:00:00"));
        exec(menuRow("2001", "2001120001", "1 1 02 1 1", "카트피", "12", "1", 110000, "B002", "2026-01-05 10:00:00"));
        exec(menuRow("2001", "2001130001", "1 1 1 1 1", "캐디피(18홀)", "13", "1", 150000, "B002", "2026-01-05 10:00:00"));
        exec(menuRow("2001", "2001130002", "1 1 1 1 1", "캐디피(9홀)", "13", "1", 80000, "B002", "2026-01-05 10:00:00"));
        signInForTest(u"E001"_s, u"김관리"_s, u"10.1.2.3"_s, QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
        screen.reset(createForm<TfrmJBI110>());
        grid = screen->rgr_Grid_Main;
        grid->setRowChangeDelay(0);
    }
    void TearDown() override {
        screen.reset();
        Clock::setFixed({});
        DbTest::TearDown();
    }

    static void choose(QComboBox* combo, const QString& code) {
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).startsWith(code + u" - "_s)) return combo->setCurrentIndex(i);
        ADD_FAILURE() << "no item " << code.toStdString() << " in " << combo->objectName().toStdString();
    }
    void search(const QString& gubun) {
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        choose(screen->cmb_search_menugubun, gubun);
        screen->bbtSearch->click();
        QTest::qWait(1);
    }
    // 신규 after a search, then the outlet and the class.
    void startNew(const QString& outlet, const QString& gubun) {
        if (screen->mode().isEmpty()) search(u"11"_s);
        if (screen->mode() != u"2") screen->bbtAdd->click();
        choose(screen->cmb_upjanginfo, outlet);
        choose(screen->cmb_menugubun, gubun);
    }
    DataGrid* dimension(int d) const {
        DataGrid* const grids[] = {screen->rgr_Grid_I1, screen->rgr_Grid_I2, screen->rgr_Grid_I3, screen->rgr_Grid_I4,
                                   screen->rgr_Grid_I5};
        DataGrid* grid = grids[d - 1];
        EXPECT_EQ(grid, screen->findChild<DataGrid*>(u"rgr_Grid_I"_s + QString::number(d)));
        return grid;
    }
    void tick(int d, const QStringList& codes) {
        DataGrid* g = dimension(d);
        for (int r = 0; r < g->rowCount(); ++r)
            g->setCell(r, u"CHECK"_s, codes.contains(g->cellText(r, u"CODE"_s)) ? u"1"_s : u"0"_s);
    }
    void typeMenu(const QString& text) { screen->cmb_menuinfo->setEditText(text); }
    // The user types a value into a cell of the main grid.
    void type(int row, const QString& field, const QVariant& value) {
        const int column = grid->columnIndex(field);
        grid->setCurrentCell(row, column);
        grid->model()->setData(grid->model()->indexOf(row, column), value, Qt::EditRole);
    }
    QString cells(int row, const QStringList& fields) const {
        QStringList out;
        for (const QString& field : fields) out.append(grid->cellText(row, field));
        return out.join(u'|');
    }
    QStringList keys() const {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out.append(cells(r, {u"UPJANG_CODE"_s, u"MENU_CODE"_s, u"MENU_ITEM1"_s, u"MENU_ITEM2"_s, u"MENU_ITEM3"_s,
                                 u"MENU_ITEM4"_s, u"MENU_ITEM5"_s}));
        return out;
    }
    void apply() {
        messages.answer({true});
        screen->bbtInput->click();
    }

    ScriptedMessages messages;
    std::unique_ptr<TfrmJBI110> screen;
    DataGrid* grid = nullptr;
};

TEST_P(JBI110, SearchListsTheRowsOfAClassWithTheirNames) {
    EXPECT_EQ(screen->cmb_search_menugubun->currentText(), u"12 - 카트피"_s) << "the second class";
    EXPECT_EQ(screen->cmb_search_menugubun->itemText(0), u"[사용안함]"_s);
    EXPECT_EQ(screen->cmb_menuitem1->count(), 4);

    screen->cmb_search_menugubun->setCurrentIndex(0);
    screen->bbtSearch->click();
    EXPECT_EQ(messages.infos(), QStringList{u"메뉴 구분을 선택하여 주십시오!"_s});
    EXPECT_TRUE(screen->mode().isEmpty());

    // The row of the unknown changer is not listed (the names are joined); the outlet of a type
    // the user may not see is, since the search has no outlet condition.
    messages.clear();
    search(u"11"_s);
    EXPECT_TRUE(messages.log().isEmpty());
    EXPECT_EQ(keys(), (QStringList{u"2001|2001110001|21|01|01|01|01"_s, u"2009|2009110001|21|01|01|01|01"_s}));
    const QStringList shown{u"UPJANG_NAME"_s,     u"MENU_NAME"_s,       u"MENU_GUBUN_NAME"_s, u"MENU_ITEM1_NAME"_s,
                            u"MENU_ITEM3_NAME"_s, u"TAX_CALCU_NAME"_s,  u"UNIT_AMT"_s,        u"U_DATE"_s,
                            u"U_EMP_NAME"_s,      u"MODIFY"_s};
    EXPECT_EQ(cells(0, shown), u"골프 클럽하우스|그린피 회원 비회원 공통요금|그린피|비회원|주중|골프장그린피|180000|2026-01-05|이영업|"_s);
    EXPECT_EQ(cells(1, shown), u"골프텔|골프텔 그린피|그린피|비회원|주중|골프장그린피|150000|2026-01-05|이영업|"_s);
    EXPECT_EQ(grid->footerText(0, grid->columnIndex(u"UPJANG_NAME"_s)), u"2"_s);
    EXPECT_EQ(screen->loaded(), 1);

    // The entry panel shows the current row, its codes ticked; the keys of new rows wait for 신규.
    EXPECT_EQ(screen->cmb_upjanginfo->currentText(), u"2001 - 골프 클럽하우스"_s);
    EXPECT_EQ(screen->cmb_menuinfo->currentText(), u"2001110001 - 그린피 회원 비회원 공통요금"_s);
    EXPECT_EQ(screen->edt_unit_amt->value(), 180000);
    EXPECT_EQ(dimension(3)->cellText(0, u"CHECK"_s), u"1"_s);  // 01 주중
    EXPECT_EQ(dimension(3)->cellText(1, u"CHECK"_s), u"0"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{screen->cmb_upjanginfo, screen->bbtCreate, screen->bbtInput})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(screen->bbtAdd->isEnabled());
    EXPECT_TRUE(screen->bbtSave->isEnabled());
    EXPECT_EQ(screen->cmb_upjanginfo->count(), 6) << "every golf outlet, whatever the user's types";

    // A dimension condition; a class without rows.
    screen->bbtCancel->click();
    ASSERT_EQ(screen->cmb_menuitem1->itemText(2), u"22 - 단체"_s) << "the rate classes of the class";
    messages.clear();
    screen->cmb_menuitem1->setCurrentIndex(2);
    screen->bbtSearch->click();
    EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
    screen->bbtCancel->click();
    screen->cmb_menuitem1->setCurrentIndex(1);  // 21 비회원
    screen->bbtSearch->click();
    EXPECT_EQ(keys().size(), 2);
    search(u"14"_s);
    EXPECT_EQ(messages.infos().last(), u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s);
    EXPECT_EQ(screen->loaded(), 0);
    EXPECT_FALSE(screen->bbtSave->isEnabled());
    EXPECT_TRUE(screen->bbtAdd->isEnabled());

    // Pattern 2 filters the business class alone; its other dimensions are "구분없음".
    search(u"12"_s);
    EXPECT_FALSE(screen->cmb_menuitem1->isEnabled());
    EXPECT_EQ(keys(), (QStringList{u"2001|2001120001|1|1|01|1|1"_s, u"2001|2001120001|1|1|02|1|1"_s}));
    EXPECT_EQ(cells(0, {u"MENU_ITEM1_NAME"_s, u"MENU_ITEM3_NAME"_s}), u"구분없음|주중"_s);

    // The tax parts are shown on demand.
    const int vat = grid->columnIndex(u"VAT_AMT"_s);
    EXPECT_FALSE(grid->isColumnVisible(vat));
    screen->chkTaxView->setChecked(true);
    EXPECT_TRUE(grid->isColumnVisible(vat));
}

// The class decides the dimensions offered and, for a new menu, the defaults of the panel:
// green fees of the first two outlets of the list are general, of the third and fourth
// admissions; an outlet further down keeps what the panel holds.
TEST_P(JBI110, ClassDecidesTheDimensionsAndTheDefaultsOfANewMenu) {
    const struct {
        const char* outlet;
        const char* gubun;
        const char* notes;    // over dimensions 1-5
        const char* enabled;  // grids 1-5
        const char* defaults;
    } cases[] = {
        {"2001", "11", "00000", "11111", "||1|일반과세"},
        {"2002", "11", "00000", "11111", "입장료|GreenFee|3|골프장그린피"},
        {"2003", "11", "00000", "11111", "입장료|GreenFee|3|골프장그린피"},
        {"2004", "12", "11011", "00100", "카트료|CartFee|1|일반과세"},
        {"2004", "11", "00000", "11111", "카트료|CartFee|1|일반과세"},
        {"2001", "13", "11111", "00000", "||1|일반과세"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.outlet) + " " + c.gubun);
        startNew(QLatin1String(c.outlet), QLatin1String(c.gubun));
        QString notes, enabled;
        for (int d = 1; d <= 5; ++d) {
            notes += screen->findChild<QFrame*>(u"panitem"_s + QString::number(d))->isHidden() ? u'0' : u'1';
            enabled += dimension(d)->isEnabled() ? u'1' : u'0';
        }
        EXPECT_EQ(notes, QLatin1String(c.notes));
        EXPECT_EQ(enabled, QLatin1String(c.enabled));
        EXPECT_EQ(QStringList({screen->edt_menu_short_name->text(), screen->edt_menu_eng_name->text(),
                               screen->edt_tax_calcu_code->text(), screen->lbl_tax_calcu_name->text()})
                      .join(u'|'),
                  QString::fromUtf8(c.defaults));
    }

    // A "20" outlet offers every class, the second chosen; a "19" outlet only the member classes,
    // and one class alone leaves none chosen, so that 생성 does nothing.
    choose(screen->cmb_upjanginfo, u"2003"_s);
    EXPECT_EQ(screen->cmb_menugubun->count(), 4);
    EXPECT_EQ(screen->cmb_menugubun->currentText(), u"12 - 카트피"_s);
    choose(screen->cmb_upjanginfo, u"1901"_s);
    EXPECT_EQ(screen->cmb_menugubun->count(), 1);
    EXPECT_EQ(screen->cmb_menugubun->currentIndex(), -1);
    messages.clear();
    screen->bbtCreate->click();
    EXPECT_TRUE(messages.log().isEmpty());
    EXPECT_EQ(grid->rowCount(), 0);

    // A user without any team code gets the same outlet list, so the defaults fall on the same outlets.
    exec(u"DELETE FROM ZA120MS"_s);
    screen.reset(createForm<TfrmJBI110>());
    grid = screen->rgr_Grid_Main;
    grid->setRowChangeDelay(0);
    startNew(u"2002"_s, u"11"_s);
    EXPECT_EQ(screen->cmb_upjanginfo->count(), 6);
    EXPECT_EQ(screen->edt_menu_short_name->text(), u"입장료"_s);
    startNew(u"2001"_s, u"11"_s);
    EXPECT_TRUE(screen->edt_menu_short_name->text().isEmpty());
}

// A new code is offered while the outlet has no menu of the class; patterns 1 and 2 keep all
// rows under serial 0001, pattern 3 offers the highest code plus one.
TEST_P(JBI110, MenuFieldOffersTheCodeOfTheRows) {
    const struct {
        const char* outlet;
        const char* gubun;
        bool editable;
        const char* text;
        int items;
    } cases[] = {
        {"2002", "11", true, "2002110001 - ", 0},
        {"2001", "11", false, "2001110001 - 그린피 회원 비회원 공통요금", 5},  // golf menus of every golf outlet
        {"2001", "12", false, "2001120001 - 카트피", 5},
        {"2001", "13", true, "2001130003 - ", 2},
        {"2002", "13", true, "2002130001 - ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.outlet) + " " + c.gubun);
        startNew(QLatin1String(c.outlet), QLatin1String(c.gubun));
        EXPECT_EQ(screen->cmb_menuinfo->isEditable(), c.editable);
        EXPECT_EQ(screen->cmb_menuinfo->currentText(), QString::fromUtf8(c.text));
        EXPECT_EQ(screen->cmb_menuinfo->count(), c.items);
    }
}

TEST_P(JBI110, CreateNeedsTheTickedCodesAndTheEntries) {
    startNew(u"2002"_s, u"11"_s);
    for (int d = 1; d <= 5; ++d) tick(d, {});  // the searched row's codes are still ticked
    const auto refusal = [&] {
        messages.clear();
        screen->bbtCreate->click();
        return messages.infos().value(0);
    };
    EXPECT_EQ(refusal(), u"요금구분을 선택하십시오!"_s);
    tick(1, {u"21"_s});
    tick(2, {u"01"_s});
    tick(3, {u"01"_s});
    tick(4, {u"01"_s});
    EXPECT_EQ(refusal(), u"세부구분을 선택하십시오!"_s);
    tick(5, {u"01"_s});
    EXPECT_EQ(refusal(), u"메뉴명을 입력하십시오!"_s);
    typeMenu(u"2002110001 - 정규그린피"_s);
    screen->edt_menu_short_name->clear();
    EXPECT_EQ(refusal(), u"메뉴 단축명을 입력하십시오!"_s);
    screen->edt_menu_short_name->setText(u"그린피"_s);
    screen->edt_tax_calcu_code->clear();
    EXPECT_EQ(refusal(), u"세금계산 방법을 선택하십시오!"_s);
    EXPECT_EQ(grid->rowCount(), 0);

    choose(screen->cmb_menugubun, u"12"_s);
    tick(3, {});
    EXPECT_EQ(refusal(), u"영업구분을 선택하십시오!"_s);
}

// Only the code and " - " as the field gives them (13 bytes) stop 생성; a name left blank in any
// other form makes its rows, and the save refuses them with the procedure's own message.
TEST_P(JBI110, CreateRefusesOnlyTheBareCodeOfThirteenBytes) {
    startNew(u"2001"_s, u"13"_s);
    screen->edt_menu_short_name->setText(u"캐디피"_s);
    screen->edt_unit_amt->setValue(300000);
    const struct {
        const char* field;
        const char* refusal;  // "": rows are made
    } cases[] = {
        {"2001130003 - ", "메뉴명을 입력하십시오!"},
        {"2001130003 -", ""},
        {"2001130003 -   ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        messages.clear();
        const int rows = grid->rowCount();
        typeMenu(QString::fromUtf8(c.field));
        screen->bbtCreate->click();
        EXPECT_EQ(messages.infos(), *c.refusal ? QStringList{QString::fromUtf8(c.refusal)} : QStringList());
        EXPECT_EQ(grid->rowCount(), rows + (*c.refusal ? 0 : 1));
    }
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(cells(0, {u"MENU_CODE"_s, u"MENU_NAME"_s}), u"2001130003|"_s);

    messages.clear();
    apply();
    EXPECT_EQ(messages.errors().value(0), u"자료를 저장하지 못했습니다.\r\r에러내용:\r[메뉴 명] 는 필수 입력 항목입니다."_s);
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM JB010MS WHERE MENU_CODE LIKE '200113%'"_s), QStringList{u"2"_s});
}

// Every ticked rate class with every ticked code of the other dimensions, ordered by rate class
// first; each row with the panel's values, its tax parts and the flag.
TEST_P(JBI110, CreateGeneratesThePriceMatrix) {
    startNew(u"2002"_s, u"11"_s);
    typeMenu(u"2002110001 - 정규그린피"_s);
    screen->edt_unit_amt->setValue(33000);
    tick(1, {u"21"_s, u"22"_s});
    tick(2, {u"01"_s});
    tick(3, {u"01"_s, u"02"_s});
    tick(4, {u"01"_s});
    tick(5, {u"02"_s});
    screen->bbtCreate->click();
    EXPECT_TRUE(messages.log().isEmpty());

    const QStringList fields{u"UPJANG_CODE"_s,     u"UPJANG_NAME"_s,     u"MENU_CODE"_s,       u"MENU_NAME"_s,
                             u"MENU_GUBUN_CODE"_s, u"MENU_GUBUN_NAME"_s, u"MENU_SHORT_NAME"_s, u"MENU_ENG_NAME"_s,
                             u"MENU_ITEM1"_s,      u"MENU_ITEM1_NAME"_s, u"MENU_ITEM2"_s,      u"MENU_ITEM3"_s,
                             u"MENU_ITEM3_NAME"_s, u"MENU_ITEM4"_s,      u"MENU_ITEM5"_s,      u"MENU_ITEM5_NAME"_s,
                             u"TAX_YN"_s,          u"TAX_CALCU_CODE"_s,  u"UNIT_AMT"_s,        u"NET_AMT"_s,
                             u"VAT_AMT"_s,         u"EXCISE_AMT"_s,      u"USE_YN"_s,          u"U_DATE"_s,
                             u"U_EMP_NO"_s,        u"U_EMP_NAME"_s,      u"MODIFY"_s};
    const QString common = u"2002|골프 그늘집 스낵하우|2002110001|정규그린피|11|그린피|입장료|GreenFee|"_s;
    const QString tail = u"|Y|3|33000|30000|3000|0|Y|2026-03-02|E001|김관리|1"_s;
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(cells(0, fields), common + u"21|비회원|01|01|주중|01|02|이벤트"_s + tail);
    EXPECT_EQ(cells(1, fields), common + u"21|비회원|01|02|주말|01|02|이벤트"_s + tail);
    EXPECT_EQ(cells(2, fields), common + u"22|단체|01|01|주중|01|02|이벤트"_s + tail);
    EXPECT_EQ(cells(3, fields), common + u"22|단체|01|02|주말|01|02|이벤트"_s + tail);

    // 2 x 1 x 3 x 1 x 2 rows, the first six of rate class 21.
    tick(1, {u"21"_s, u"22"_s});
    tick(2, {u"01"_s});
    tick(3, {u"01"_s, u"02"_s, u"03"_s});
    tick(4, {u"01"_s});
    tick(5, {u"01"_s, u"02"_s});
    screen->bbtCreate->click();
    ASSERT_EQ(grid->rowCount(), 12);
    for (int r = 0; r < 12; ++r) EXPECT_EQ(grid->cellText(r, u"MENU_ITEM1"_s), r < 6 ? u"21"_s : u"22"_s) << r;
    EXPECT_EQ(grid->cellText(1, u"MENU_ITEM5"_s), u"02"_s);

    // Pattern 2: a row per business class, split here; pattern 3 adds a row to those there.
    choose(screen->cmb_menugubun, u"12"_s);
    typeMenu(u"2002120001 - 카트피"_s);
    screen->edt_unit_amt->setValue(550);
    tick(3, {u"01"_s, u"03"_s});
    screen->bbtCreate->click();
    EXPECT_EQ(keys(), (QStringList{u"2002|2002120001|1|1|01|1|1"_s, u"2002|2002120001|1|1|03|1|1"_s}));
    EXPECT_EQ(cells(1, {u"MENU_ITEM1_NAME"_s, u"MENU_ITEM3_NAME"_s, u"UNIT_AMT"_s, u"NET_AMT"_s, u"VAT_AMT"_s}),
              u"구분없음|공휴일|550|500|50"_s);

    choose(screen->cmb_menugubun, u"13"_s);
    typeMenu(u"2002130001 - 캐디피(18홀)"_s);
    screen->edt_menu_short_name->setText(u"캐디피"_s);
    screen->edt_unit_amt->setValue(5);
    screen->bbtCreate->click();
    typeMenu(u"2002130001 - 캐디피(9홀)"_s);
    screen->bbtCreate->click();
    EXPECT_EQ(keys(), (QStringList{u"2002|2002130001|1|1|1|1|1"_s, u"2002|2002130001|1|1|1|1|1"_s}));
    EXPECT_EQ(cells(1, {u"MENU_NAME"_s, u"UNIT_AMT"_s, u"NET_AMT"_s, u"VAT_AMT"_s}), u"캐디피(9홀)|5|5|0"_s);

    screen->bbtOut->click();
    EXPECT_EQ(grid->rowCount(), 0);
}

// Rows of a new code of pattern 1 are saved under serial 0001 with the fixed values of golf rows;
// the next 신규 of that outlet and class then joins the code, under its whole stored name.
// A save without a flagged row writes nothing and ends as a save does: question, message,
// search again.
TEST_P(JBI110, SaveWithoutAFlaggedRowReportsSuccessAndSearchesAgain) {
    search(u"13"_s);
    ASSERT_EQ(grid->rowCount(), 2);
    const QStringList before = queryRows(u"SELECT MENU_CODE, UNIT_AMT, U_DATE FROM JB010MS ORDER BY MENU_CODE, MENU_ITEM3"_s);
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{kSaveQuestion, kSaved}));
    EXPECT_EQ(queryRows(u"SELECT MENU_CODE, UNIT_AMT, U_DATE FROM JB010MS ORDER BY MENU_CODE, MENU_ITEM3"_s), before);
    EXPECT_EQ(screen->mode(), u"1"_s);
    EXPECT_EQ(grid->rowCount(), 2);
}

TEST_P(JBI110, ApplySavesTheFlaggedRowsAndSearchesAgain) {
    startNew(u"2002"_s, u"11"_s);
    typeMenu(u"2002110001 - 정규그린피"_s);
    screen->edt_unit_amt->setValue(44000);
    tick(1, {u"21"_s});
    tick(2, {u"01"_s});
    tick(3, {u"01"_s, u"02"_s});
    tick(4, {u"01"_s});
    tick(5, {u"01"_s});
    screen->bbtCreate->click();
    apply();
    EXPECT_EQ(messages.log(), (QStringList{kSaveQuestion, kSaved}));
    EXPECT_EQ(queryRows(u"SELECT MENU_CODE, MENU_ITEM3, MENU_NAME, MENU_SHORT_NAME, MENU_ENG_NAME, MENU_GUBUN_CODE, TAX_YN, "
                   "TAX_CALCU_CODE, UNIT_AMT, NET_AMT, VAT_AMT, DATE_FROM, DATE_TO, TICKET_KIND, DAESO_CODE, "
                   "DISP_TIME_FROM, DISP_TIME_TO, DC_YN, DC_CALCU_CODE, OPEN_CODE_YN, KITCHEN_PRT_YN, TYPE_CODE_1, "
                   "USE_YN, U_EMP_NO, U_IP FROM JB010MS WHERE UPJANG_CODE = '2002' ORDER BY MENU_ITEM3"_s),
              (QStringList{u"2002110001|01|정규그린피|입장료|GreenFee|11|Y|3|44000|40000|4000|20030101|99991231|00|Z|"
                           "0000|2359|N|00|N|N||Y|E001|10.1.2.3"_s,
                           u"2002110001|02|정규그린피|입장료|GreenFee|11|Y|3|44000|40000|4000|20030101|99991231|00|Z|"
                           "0000|2359|N|00|N|N||Y|E001|10.1.2.3"_s}));
    // Searched again: the search class's rows, nothing flagged.
    EXPECT_EQ(screen->mode(), u"1"_s);
    EXPECT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->cellText(0, u"MODIFY"_s), QString());

    screen->bbtAdd->click();
    choose(screen->cmb_upjanginfo, u"2002"_s);
    choose(screen->cmb_menugubun, u"11"_s);
    EXPECT_FALSE(screen->cmb_menuinfo->isEditable());
    EXPECT_EQ(screen->cmb_menuinfo->currentText(), u"2002110001 - 정규그린피"_s);

    // An existing menu's name longer than 20 bytes arrives in the new rows cut to 20 bytes.
    messages.clear();
    choose(screen->cmb_upjanginfo, u"2001"_s);
    choose(screen->cmb_menugubun, u"11"_s);
    for (int d = 1; d <= 5; ++d) tick(d, {d == 1 ? u"22"_s : u"01"_s});
    screen->edt_menu_short_name->setText(u"그린피"_s);
    screen->bbtCreate->click();
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(cells(0, {u"MENU_CODE"_s, u"MENU_NAME"_s}), u"2001110001|그린피 회원 비회원"_s);
    apply();
    EXPECT_EQ(queryRows(u"SELECT MENU_NAME, UNIT_AMT FROM JB010MS WHERE MENU_CODE = '2001110001' AND MENU_ITEM1 = '22'"_s),
              QStringList{u"그린피 회원 비회원|0"_s});
}

// An existing menu of pattern 3 chosen from the list is priced again under its own code: the save
// changes that menu's row and adds no menu.
TEST_P(JBI110, ExistingMenuOfItsOwnCodeIsRepricedUnderThatCode) {
    startNew(u"2001"_s, u"13"_s);
    choose(screen->cmb_menuinfo, u"2001130001"_s);
    screen->edt_menu_short_name->setText(u"캐디피"_s);
    screen->edt_unit_amt->setValue(160000);
    screen->bbtCreate->click();
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(cells(0, {u"MENU_CODE"_s, u"MENU_NAME"_s}), u"2001130001|캐디피(18홀)"_s);

    const DatabaseSnapshot before(db());
    apply();
    EXPECT_EQ(messages.log(), (QStringList{kSaveQuestion, kSaved}));
    const DatabaseDiff diff = before.changes();
    EXPECT_EQ(diff.summary(), u"JB010MH +1; JB010MS ~1"_s);
    const RowDiff changed = diff.rows(u"JB010MS"_s).value(0);
    EXPECT_EQ(changed.key, u"UPJANG_CODE=2001, MENU_CODE=2001130001, MENU_ITEM1=1, MENU_ITEM2=1, MENU_ITEM3=1, "
                           "MENU_ITEM4=1, MENU_ITEM5=1"_s);
    EXPECT_EQ(changed.value(u"UNIT_AMT"_s)->text, u"160000"_s);
    EXPECT_EQ(changed.value(u"NET_AMT"_s)->text, u"145455"_s);
    EXPECT_EQ(changed.value(u"VAT_AMT"_s)->text, u"14545"_s);
    EXPECT_EQ(changed.value(u"MENU_NAME"_s), std::nullopt);  // unchanged
    EXPECT_EQ(diff.rows(u"JB010MH"_s).value(0).value(u"MENU_CODE"_s)->text, u"2001130001"_s);
}

// Each new menu of pattern 3 gets the next free code of its outlet and class from the save. A
// refused row rolls the whole list back and keeps it on the screen, flags and all.
TEST_P(JBI110, NewMenusOfTheirOwnCodeAreNumberedByTheSave) {
    startNew(u"2001"_s, u"13"_s);
    screen->edt_menu_short_name->setText(u"캐디피"_s);
    screen->edt_unit_amt->setValue(300000);
    typeMenu(u"2001130003 - 캐디피(36홀)"_s);
    screen->bbtCreate->click();
    typeMenu(u"2001130003 - 캐디피(교육)"_s);
    screen->bbtCreate->click();
    ASSERT_EQ(grid->rowCount(), 2);

    grid->setCell(1, u"MENU_NAME"_s, QString());
    apply();
    EXPECT_EQ(messages.errors().value(0), u"자료를 저장하지 못했습니다.\r\r에러내용:\r[메뉴 명] 는 필수 입력 항목입니다."_s);
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM JB010MS WHERE MENU_CODE LIKE '200113%'"_s), QStringList{u"2"_s});
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(cells(0, {u"MODIFY"_s}) + cells(1, {u"MODIFY"_s}), u"11"_s);

    messages.clear();
    grid->setCell(1, u"MENU_NAME"_s, u"캐디피(교육)"_s);
    apply();
    EXPECT_EQ(messages.log(), (QStringList{kSaveQuestion, kSaved}));
    EXPECT_EQ(queryRows(u"SELECT MENU_CODE, MENU_NAME, UNIT_AMT, NET_AMT, VAT_AMT FROM JB010MS "
                   "WHERE MENU_CODE LIKE '200113%' ORDER BY MENU_CODE"_s),
              (QStringList{u"2001130001|캐디피(18홀)|150000|0|0"_s, u"2001130002|캐디피(9홀)|80000|0|0"_s,
                           u"2001130003|캐디피(36홀)|300000|272727|27273"_s,
                           u"2001130004|캐디피(교육)|300000|272727|27273"_s}));
}

// An edited name or price flags its row and, for a price, computes its parts again; only the
// flagged rows are saved.
TEST_P(JBI110, EditedRowsAreFlaggedAndSavedAlone) {
    search(u"12"_s);
    type(0, u"UNIT_AMT"_s, 121000);
    grid->post();
    EXPECT_EQ(cells(0, {u"MODIFY"_s, u"UNIT_AMT"_s, u"NET_AMT"_s, u"VAT_AMT"_s}), u"1|121000|110000|11000"_s);
    EXPECT_EQ(cells(1, {u"MODIFY"_s}), QString());

    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{kSaveQuestion, kSaved}));
    EXPECT_EQ(queryRows(u"SELECT MENU_ITEM3, UNIT_AMT, NET_AMT, VAT_AMT, U_EMP_NO FROM JB010MS "
                   "WHERE MENU_CODE = '2001120001' ORDER BY MENU_ITEM3"_s),
              (QStringList{u"01|121000|110000|11000|E001"_s, u"02|110000|0|0|B002"_s}));
}

// A failing split of the golf module is reported and leaves the row's parts as they were; the
// save computes them for the row's price before anything is written.
TEST_P(JBI110, FailedGolfSplitIsReportedAndNotSaved) {
    search(u"11"_s);
    {
        const ProcedureSwap failing(u"PR_HZI010_02"_s, [](ProcContext& p) { p.raise(u"골프 세금 계산 오류"_s); });
        type(0, u"UNIT_AMT"_s, 44000);
        grid->post();
        EXPECT_EQ(messages.errors().value(0), u"세금 정보를 계산하지 못하였습니다.골프 세금 계산 오류"_s);
        EXPECT_EQ(cells(0, {u"MODIFY"_s, u"UNIT_AMT"_s, u"NET_AMT"_s}), u"1|44000|0"_s);
    }
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{kSaveQuestion, kSaved}));
    EXPECT_EQ(queryRows(u"SELECT UNIT_AMT, NET_AMT, VAT_AMT FROM JB010MS WHERE MENU_CODE = '2001110001' AND MENU_ITEM3 = '01'"_s),
              QStringList{u"44000|40000|4000"_s});
}

// Enter moves through the entry panel; an empty short name keeps the focus; the tax method is a
// look-up pair that moves on to 사용여부 once found.
TEST_P(JBI110, EnterMovesThroughTheEntryPanel) {
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    startNew(u"2002"_s, u"13"_s);
    QComboBox* menu = screen->cmb_menuinfo;
    ASSERT_TRUE(menu->isEditable());
    menu->setFocus();
    QTest::keyClick(menu->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), screen->edt_menu_short_name);

    QTest::keyClick(screen->edt_menu_short_name, Qt::Key_Return);
    EXPECT_EQ(messages.infos(), QStringList{u"메뉴 단축명을 입력하십시오!"_s});
    EXPECT_EQ(QApplication::focusWidget(), screen->edt_menu_short_name);
    QTest::keyClicks(screen->edt_menu_short_name, u"caddie"_s);
    QTest::keyClick(screen->edt_menu_short_name, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), screen->edt_menu_eng_name);

    QLineEdit* tax = screen->edt_tax_calcu_code;
    tax->setFocus();
    tax->selectAll();
    QTest::keyClicks(tax, u"3"_s);
    EXPECT_TRUE(screen->lbl_tax_calcu_name->text().isEmpty()) << "typing clears the name";
    QTest::keyClick(tax, Qt::Key_Return);
    EXPECT_EQ(screen->lbl_tax_calcu_name->text(), u"골프장그린피"_s);
    EXPECT_EQ(QApplication::focusWidget(), screen->cmb_use_yn);
}

KAVO_DB_TEST_SUITE(JBI110);

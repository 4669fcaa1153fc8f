#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/LookupState.h"
#include "framework/Modal.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/NumberEdit.h"
#include "masters/JBI410.h"
#include "tests/support/DatabaseDiff.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSession.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

TEST(FnbAmounts, NetAmountGivesServiceChargeVatAndSalePriceInWholeWon) {
    const struct {
        qint64 net;
        const char* tax;
        const char* large;
        qint64 tip, vat, unit;
    } cases[] = {
        {10000, "4", "12", 1000, 1100, 12100},
        {15, "4", "12", 2, 2, 19},          // 1.5 -> 2, 1.7 -> 2
        {12345, "4", "", 1235, 1358, 14938},
        {5, "4", "12", 1, 1, 7},            // halves go up
        {-15, "4", "12", -2, -2, -19},      // and away from zero below it
        {10000, "6", "12", 0, 1000, 11000}, // no service charge
        {10000, "4", "03", 0, 1000, 11000},
        {12345, "6", "03", 0, 1235, 13580},
        {0, "4", "12", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.net << " tax " << c.tax << " large " << c.large);
        const FnbAmounts a = FnbAmountsOf(c.net, QLatin1String(c.tax), QLatin1String(c.large));
        EXPECT_EQ(a.net, c.net);
        EXPECT_EQ(a.tip, c.tip);
        EXPECT_EQ(a.vat, c.vat);
        EXPECT_EQ(a.unit, c.unit);
    }
}

namespace {

void settle() { QTest::qWait(5); }

}  // namespace

class JBI410 : public DbTest {
protected:
    void SetUpDb() override {
        exec(u"INSERT INTO ZA010MS (EMP_NO, EMP_NAME, USE_YN) VALUES ('E001', '김관리', 'Y')"_s);
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '30'), "
             "('E001', 'KAVO_X', '10')"_s);
        // 3101 is an F&B outlet of another department.
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, DEPT_CODE4, USE_YN) VALUES "
             "('3001', '노르벤 레스토랑', '30', '0034', 'Y'), ('3002', '라운지 바', '30', '0034', 'Y'), "
             "('3003', '뷔페', '30', '0034', 'Y'), ('3006', '카페테리아', '30', '0035', 'Y'), "
             "('3101', '푸드코트', '30', '0050', 'Y')"_s);
        exec(u"INSERT INTO QA160MS_DATE (DEPT_CODE, DEPT_NAME, BGN_DATE, END_DATE) VALUES "
             "('0035', '직영 FB', '2005-01-01', '9999-12-31'), ('0034', '노르벤 FB', '2005-01-01', '9999-12-31'), "
             "('0034', '옛 노르벤', '1999-01-01', '2004-12-31')"_s);
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM5) VALUES ('J0001', ' ', '메뉴구분', NULL), "
             "('J0001', '02', '음료/주류', 'Y'), ('Z0020', ' ', '세금계산', NULL), ('Z0020', '1', '일반과세', NULL), "
             "('Z0020', '4', '봉사료과세', NULL), ('Z0020', '6', '봉사료제외', NULL), ('I0006', '12', '10원 반올림', NULL), ('I0006', ' ', '할인금액처리', NULL), "
             "('I0006', '00', '계산안함(52->52)', NULL), ('I0006', '99', '기타', NULL), ('I0004', ' ', '티켓양식', NULL), "
             "('I0004', '00', '미발행', NULL), ('I0004', '01', '리프트권', NULL), ('I0004', '04', '식권', NULL)"_s);
        exec(u"INSERT INTO JB020MS (UPJANG_CODE, TYPE_CODE, TYPE_NAME) VALUES ('3001', '12', '음료'), "
             "('3001', '1201', '커피'), ('3002', '12', '음료')"_s);
        // 30000002 has no ticket layout;
        // 31000001 and 30000009 belong to no F&B department.
        menu("3001", "30000005", "아메리카노", "12", "4", "99", "04", 8000);
        menu("3001", "30000002", "생맥주", "12", "4", "00", "", 10000);
        menu("3101", "31000001", "떡볶이", "12", "4", "00", "00", 5000);
        menu("3101", "30000009", "룸 커피", "12", "4", "00", "00", 7000);
        signInForTest(u"E001"_s, u"김관리"_s, u"10.1.2.3"_s, QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
        screen.reset(createForm<TfrmJBI410>());
        screen->rgr_RGrid->setRowChangeDelay(0);
    }
    void TearDown() override {
        Modal::setExecHook({});
        screen.reset();
        Clock::setFixed({});
        DbTest::TearDown();
    }

    void menu(const char* outlet, const char* code, const char* name, const char* large, const char* tax,
              const char* dc, const char* ticket, qint64 net) {
        const FnbAmounts a = FnbAmountsOf(net, QLatin1String(tax), QLatin1String(large));
        exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
             "DATE_FROM, DATE_TO, MENU_NAME, MENU_SHORT_NAME, MENU_GUBUN_CODE, TAX_YN, TAX_CALCU_CODE, UNIT_AMT, NET_AMT, "
             "VAT_AMT, EXCISE_AMT, EDU_AMT, VILLAGE_AMT, SPORTS_AMT, TOUR_AMT, ASSOC_AMT, TIP_AMT, ETC1_AMT, ETC2_AMT, "
             "TYPE_CODE_1, TICKET_KIND, DAESO_CODE, DISP_TIME_FROM, DISP_TIME_TO, DC_YN, DC_CALCU_CODE, OPEN_CODE_YN, "
             "KITCHEN_PRT_YN, TICKET_TYPE, USE_YN) VALUES ('%1', '%2', '1', '1', '1', '1', '1', '20000101', '99991231', "
             "'%3', '%3', '02', 'Y', '%4', %5, %6, %7, 0, 0, 0, 0, 0, 0, %8, 0, 0, '%9', '00', 'Z', '0000', '2400', 'Y', "
             "'%10', 'N', 'N', '%11', 'Y')"_s.arg(QLatin1String(outlet), QLatin1String(code), QString::fromUtf8(name),
                                                   QLatin1String(tax))
                 .arg(a.unit)
                 .arg(a.net)
                 .arg(a.vat)
                 .arg(a.tip)
                 .arg(QLatin1String(large), QLatin1String(dc), QLatin1String(ticket)));
    }

    void search() {
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->bbtSearch->click();
        settle();
    }
    QStringList listed() const {
        QStringList out;
        for (int r = 0; r < screen->rgr_RGrid->rowCount(); ++r)
            out.append(screen->rgr_RGrid->cellText(r, u"UPJANG_CODE"_s) + u' ' +
                       screen->rgr_RGrid->cellText(r, u"MENU_CODE"_s));
        return out;
    }
    QStringList outletList() const {
        QStringList out;
        for (int r = 0; r < screen->rgr_AGrid->rowCount(); ++r)
            out.append(screen->rgr_AGrid->cellText(r, u"UPJANG_CODE"_s));
        return out;
    }
    // Columns of the stored menus as "outlet|code|value|...", in key order.
    QStringList stored(const QString& columns, const QString& where = u"1 = 1"_s) {
        SqlQuery q;
        q.setSql(u"SELECT UPJANG_CODE, MENU_CODE, "_s + columns + u" FROM JB010MS WHERE "_s + where +
                 u" ORDER BY UPJANG_CODE, MENU_CODE"_s);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) {
            QStringList cells;
            for (int i = 0; i < q.fieldCount(); ++i) cells.append(q.field(i).asString());
            out.append(cells.join(u'|'));
        }
        return out;
    }
    qint64 count(const QString& sql) {
        SqlQuery q;
        q.setSql(sql);
        q.open();
        return q.field(0).asString().toLongLong();
    }

    // 신규, a work kind, then the entry of a coffee of the large type 12.
    void newEntry(QPushButton* kind) {
        screen->bbtAdd->click();
        kind->click();
        screen->edt_menu_name->setText(u"카푸치노"_s);
        screen->edt_menu_short_name->setText(u"카푸치노"_s);
        screen->edt_menu_gubun_code->setText(u"02"_s);
        screen->edt_type_code_1->setText(u"12"_s);
    }
    void save(bool answer = true) {
        messages.answer({answer});
        screen->bbtSave->click();
        settle();
    }

    ScriptedMessages messages;
    std::unique_ptr<TfrmJBI410> screen;
};

// 1001 is of a department the screen serves but of a type outside the user's team codes: the
// screen serves it all the same. A menu whose class, tax or discount method has no code row is
// not listed.
TEST_P(JBI410, SearchListsTheMenusOfTheFnbOutletsWithTheirCodesWhateverTheUsersTypes) {
    exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, DEPT_CODE4, USE_YN) VALUES "
         "('1001', '호텔 프런트', '10', '0034', 'Y')"_s);
    menu("1001", "30000008", "룸 커피", "12", "4", "00", "00", 7000);
    // Menus whose discount or tax method has no code row are not listed.
    menu("3002", "30000010", "녹차", "12", "4", "77", "00", 5000);
    menu("3002", "30000011", "홍차", "12", "9", "00", "00", 5000);
    QStringList departments;
    for (int i = 0; i < screen->cmb_FB_Gubun->count(); ++i) departments.append(screen->cmb_FB_Gubun->itemText(i));
    EXPECT_EQ(departments, (QStringList{u"[ 전체 ]"_s, u"0034 - 노르벤 FB"_s, u"0035 - 직영 FB"_s}));

    search();
    EXPECT_EQ(listed(), (QStringList{u"1001 30000008"_s, u"3001 30000002"_s, u"3001 30000005"_s}));
    EXPECT_EQ(outletList(), (QStringList{u"1001"_s, u"3001"_s, u"3002"_s, u"3003"_s, u"3006"_s}));
    EXPECT_EQ(screen->rgr_RGrid->footerText(0, screen->rgr_RGrid->columnIndex(u"UPJANG_NAME"_s)), u"3"_s);
    EXPECT_EQ(screen->mode(), u"0"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{screen->edt_menu_code, screen->edt_vat_amt, screen->edt_tip_amt,
                                                      screen->bbtCreate, screen->bbtDelete, screen->bbtClear})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    // The third row shows in the panel, its outlet alone ticked, its ticket layout by code.
    screen->rgr_RGrid->setCurrentRow(2);
    settle();
    EXPECT_EQ(screen->edt_menu_name->text(), u"아메리카노"_s);
    EXPECT_EQ(screen->lbl_type_name_1->text(), u"음료"_s);
    EXPECT_EQ(screen->lbl_dc_calcu_name->text(), u"기타"_s);
    EXPECT_EQ(screen->edt_unit_amt->wholeValue(), 9680);
    EXPECT_EQ(screen->cmb_ticket_type->currentText(), u"04 - 식권"_s);
    EXPECT_EQ(screen->tickedOutlets(), QStringList{u"3001"_s});
    EXPECT_TRUE(screen->edt_net_amt->isEnabled()) << "a 0034 outlet takes the net amount";
    EXPECT_FALSE(screen->edt_unit_amt->isEnabled());

    screen->cmb_FB_Gubun->setCurrentIndex(2);
    search();
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
    EXPECT_EQ(outletList(), QStringList{u"3006"_s});
}

// The type look-ups of the search follow the department chosen, by its code.
TEST_P(JBI410, TypeLookUpsAreLimitedToTheChosenDepartment) {
    const struct {
        const char* department;
        const char* filter1;
        const char* filter2;
    } cases[] = {{"", "0034", "0035"}, {"0034", "0034", ""}, {"0035", "", "0035"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.department);
        screen->cmb_FB_Gubun->setCurrentIndex(screen->cmb_FB_Gubun->findData(QLatin1String(c.department)));
        screen->SetFnbTypeHelpDeptFilter();
        EXPECT_EQ(helpFilter1, QLatin1String(c.filter1));
        EXPECT_EQ(helpFilter2, QLatin1String(c.filter2));
    }
}

TEST_P(JBI410, WorkKindsPrepareTheEntryAndCancelRestoresThem) {
    search();
    screen->bbtAdd->click();
    EXPECT_FALSE(screen->panWorkGubun->isHidden());
    EXPECT_FALSE(screen->panEntry->isEnabled());
    EXPECT_FALSE(screen->bbtSave->isEnabled());
    EXPECT_EQ(screen->mode(), u"1"_s);

    const struct {
        QPushButton* button;
        const char* tax;
        const char* dc;
        bool netOpen;
        QStringList outlets;
    } cases[] = {
        {screen->bbtTFB, "4", "00", true, {u"3001"_s, u"3002"_s, u"3003"_s}},
        {screen->bbtTFB1, "6", "00", true, {u"3001"_s, u"3002"_s, u"3003"_s}},
        {screen->bbtDFB, "1", "12", false, {u"3006"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tax);
        screen->bbtAdd->click();
        c.button->click();
        EXPECT_TRUE(screen->panWorkGubun->isHidden());
        EXPECT_TRUE(screen->panEntry->isEnabled());
        EXPECT_FALSE(screen->bbtSave->isEnabled());
        EXPECT_EQ(screen->edt_menu_code->text(), u"자동생성"_s);
        EXPECT_EQ(screen->edt_tax_calcu_code->text(), QLatin1String(c.tax));
        EXPECT_EQ(screen->edt_dc_calcu_code->text(), QLatin1String(c.dc));
        EXPECT_EQ(screen->edt_net_amt->isEnabled(), c.netOpen);
        EXPECT_EQ(screen->edt_unit_amt->isEnabled(), !c.netOpen);
        EXPECT_EQ(outletList(), c.outlets);
        EXPECT_EQ(screen->edt_disp_time_to->text(), u"2400"_s);
        EXPECT_EQ(screen->cmb_ticket_type->currentText(), u"00 - 미발행"_s);
    }

    // 취 소 of the entry group gives the defaults of the kind chosen last.
    screen->edt_menu_name->setText(u"카푸치노"_s);
    screen->edt_menu_short_name->setText(u"카푸치노"_s);
    screen->edt_menu_gubun_code->setText(u"02"_s);
    screen->edt_type_code_1->setText(u"12"_s);
    screen->edt_tax_calcu_code->setText(u"4"_s);
    screen->chkAllUpjang->click();
    screen->bbtCreate->click();
    ASSERT_EQ(screen->rgr_RGrid->rowCount(), 1);
    screen->bbtClear->click();
    EXPECT_TRUE(screen->rgr_RGrid->isEmpty());
    EXPECT_EQ(screen->edt_tax_calcu_code->text(), u"1"_s);
    EXPECT_EQ(screen->edt_dc_calcu_code->text(), u"12"_s);
    EXPECT_FALSE(screen->bbtClear->isEnabled());

    // Without rows the save writes nothing and still reports success.
    messages.clear();
    const DatabaseSnapshot untouched(db());
    save();
    EXPECT_EQ(messages.log().mid(0, 2), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_TRUE(untouched.changes().isEmpty()) << untouched.changes().report().toStdString();
}

// Enter checks a typed code (the search outlet among the F&B outlets, the menu class among those
// of hotel F&B menus) and moves on; an unknown code opens the window; F1 in the discount method
// opens the window of discount methods with their prices.
TEST_P(JBI410, CodeFieldsAreLookedUp) {
    QStringList windows;
    Modal::setExecHook([&](QDialog* dialog) {
        windows.append(QString::fromLatin1(dialog->metaObject()->className()));
        return 0;
    });
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    const auto enter = [](QLineEdit* edit, const QString& code) {
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, code);
        QTest::keyClick(edit, Qt::Key_Return);
    };
    enter(screen->edt_search_upjang_code, u"3006"_s);
    EXPECT_EQ(screen->lbl_search_upjang_name->text(), u"카페테리아"_s);
    EXPECT_EQ(QApplication::focusWidget(), screen->edt_search_type_code_1);
    enter(screen->edt_search_upjang_code, u"3101"_s);
    EXPECT_EQ(windows, QStringList{u"TfrmJZH001"_s});
    EXPECT_TRUE(screen->lbl_search_upjang_name->text().isEmpty());
    screen->edt_search_upjang_code->clear();

    search();
    screen->bbtAdd->click();
    screen->bbtTFB->click();
    enter(screen->edt_menu_gubun_code, u"02"_s);
    EXPECT_EQ(screen->lbl_menu_gubun_name->text(), u"음료/주류"_s);
    EXPECT_EQ(QApplication::focusWidget(), screen->edt_type_code_1);
    // F1 in 할인 처리 opens the window of its help button; Enter looks the code up.
    screen->edt_dc_calcu_code->setFocus();
    QTest::keyClick(screen->edt_dc_calcu_code, Qt::Key_F1);
    EXPECT_EQ(windows.value(1), u"TfrmJZH020"_s);
    screen->edt_dc_calcu_code->clear();
    QTest::keyClick(screen->edt_dc_calcu_code, Qt::Key_Return);
    EXPECT_EQ(windows.value(2), u"TfrmJZH002"_s);
    Modal::setExecHook({});
}

// The display window is typed as it is written; only the code fields take digits alone.
TEST_P(JBI410, DisplayTimesTakeWhatIsTyped) {
    search();
    screen->bbtAdd->click();
    screen->bbtTFB->click();
    for (QLineEdit* field : {screen->edt_disp_time_from, screen->edt_disp_time_to, screen->edt_tax_calcu_code}) {
        field->clear();
        field->setFocus();
        QTest::keyClicks(field, u"9:3"_s);
    }
    EXPECT_EQ(screen->edt_disp_time_from->text(), u"9:3"_s);
    EXPECT_EQ(screen->edt_disp_time_to->text(), u"9:3"_s);
    EXPECT_EQ(screen->edt_tax_calcu_code->text(), u"9"_s);
}

// The panel works the price out from the net amount; a typed sale price stands alone; the tax
// method decides which of the two is entered.
TEST_P(JBI410, EntryPanelAmounts) {
    search();
    newEntry(screen->bbtTFB);
    screen->edt_net_amt->setText(u"12,345"_s);
    screen->edt_net_amtExit();
    EXPECT_EQ(screen->edt_tip_amt->wholeValue(), 1235);
    EXPECT_EQ(screen->edt_vat_amt->wholeValue(), 1358);
    EXPECT_EQ(screen->edt_unit_amt->wholeValue(), 14938);
    EXPECT_TRUE(messages.log().isEmpty());

    screen->edt_type_code_1->clear();
    screen->edt_net_amt->setText(u"10000.5"_s);
    screen->edt_net_amtExit();
    EXPECT_EQ(messages.infos(),
              QStringList{u"대분류가 선택되지 않았습니다.\r부가세/봉사료/판매단가를 계산 할 수 없습니다."_s});
    EXPECT_EQ(screen->edt_net_amt->wholeValue(), 10001);
    EXPECT_EQ(screen->edt_unit_amt->wholeValue(), 12101) << "10001 + 1000 + 1100";

    screen->edt_tax_calcu_code->setText(u"1"_s);
    screen->edt_tax_calcu_codeExit();
    EXPECT_FALSE(screen->edt_net_amt->isEnabled());
    EXPECT_TRUE(screen->edt_unit_amt->isEnabled());
    screen->edt_unit_amt->setValue(5000);
    screen->edt_unit_amtChange();
    EXPECT_EQ(screen->edt_net_amt->wholeValue(), 0);
    EXPECT_EQ(screen->edt_vat_amt->wholeValue(), 0);
    EXPECT_EQ(screen->edt_tip_amt->wholeValue(), 0);
    EXPECT_EQ(screen->edt_unit_amt->wholeValue(), 5000);
}

// Three ticked outlets make three rows; the save gives each a new code of its own, in order,
// through the procedure, and the screen lists them afterwards.
TEST_P(JBI410, NewMenusForSeveralOutletsGetConsecutiveCodes) {
    search();
    newEntry(screen->bbtTFB);
    screen->edt_net_amt->setValue(10000);
    screen->edt_net_amtExit();
    screen->cmb_ticket_type->setCurrentIndex(1);  // "01 - 리프트권"

    screen->bbtCreate->click();
    EXPECT_EQ(messages.infos(), QStringList{u"영업장을 선택하십시오!"_s});
    EXPECT_TRUE(screen->rgr_RGrid->isEmpty());

    screen->chkAllUpjang->click();
    screen->rgr_AGridClick(1, 1);  // a click on 3002's name clears it again
    EXPECT_EQ(screen->tickedOutlets(), (QStringList{u"3001"_s, u"3003"_s}));
    screen->rgr_AGridClick(1, 1);
    screen->bbtCreate->click();
    DataGrid* rows = screen->rgr_RGrid;
    ASSERT_EQ(rows->rowCount(), 3);
    EXPECT_EQ(rows->cellText(2, u"MENU_CODE"_s), u"자동생성"_s);
    EXPECT_EQ(rows->cellText(2, u"UNIT_AMT"_s), u"12100"_s);
    EXPECT_TRUE(screen->bbtSave->isEnabled());
    EXPECT_EQ(screen->tickedOutlets(), QStringList{u"3001"_s}) << "the current row's outlet";

    // Codes continue after the highest "30" code of any outlet (30000009). A row's amounts are
    // edited on their own: 3003's net amount (its service charge, VAT and price follow exactly, as
    // kind "1" says). The ticket layout is the panel's, chosen after 생 성, for every row.
    rows->setCell(2, u"NET_AMT"_s, 15);
    screen->RecomputeFnbRow(2, rows->columnIndex(u"NET_AMT"_s));
    screen->cmb_ticket_type->setCurrentIndex(2);  // "04 - 식권"

    messages.clear();
    save();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_EQ(stored(u"NET_AMT, TIP_AMT, VAT_AMT, UNIT_AMT, TAX_CALCU_CODE, TICKET_TYPE, MENU_ITEM1, DATE_FROM, "
                     "DAESO_CODE, U_EMP_NO"_s,
                     u"MENU_NAME = '카푸치노'"_s),
              (QStringList{u"3001|30000010|10000|1000|1100|12100|4|04|1|20000101|Z|E001"_s,
                           u"3002|30000011|10000|1000|1100|12100|4|04|1|20000101|Z|E001"_s,
                           u"3003|30000012|15|1.5|1.65|18.15|4|04|1|20000101|Z|E001"_s}));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM JB010MH WHERE MENU_NAME = '카푸치노' AND DB_WORK = 'I'"_s), 3);
    EXPECT_EQ(screen->mode(), u"0"_s);
    EXPECT_EQ(listed().size(), 5);
}

// A refusal of any row undoes the whole save: no code of the batch is used and the rows stay.
// An edited result row follows its own net amount by the work kind, keeping the fractions of a
// won: kind "1" adds service charge and VAT on both unless the row's large type is "03", kind "4"
// the VAT alone, and kind "2" (a sale price typed) leaves the row as it is.
TEST_P(JBI410, EditedRowFollowsItsNetAmountByTheWorkKind) {
    const struct {
        int kind;  // 0 bbtTFB ("1"), 1 bbtTFB1 ("4"), 2 bbtDFB ("2")
        const char* large;
        const char* amounts;  // service charge | VAT | sale price after a net amount of 15
    } cases[] = {
        {0, "12", "1.5|1.65|18.15"},
        {0, "03", "7|7|7"},
        {1, "12", "0|1.5|16.5"},
        {1, "03", "0|1.5|16.5"},
        {2, "12", "7|7|7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.large);
        search();
        QPushButton* kinds[] = {screen->bbtTFB, screen->bbtTFB1, screen->bbtDFB};
        newEntry(kinds[c.kind]);
        screen->rgr_AGridClick(0, screen->rgr_AGrid->columnIndex(u"UPJANG_NAME"_s));  // tick the first outlet
        screen->bbtCreate->click();
        DataGrid* rows = screen->rgr_RGrid;
        ASSERT_EQ(rows->rowCount(), 1);
        rows->setCell(0, u"TYPE_CODE_1"_s, QString::fromLatin1(c.large));
        for (const char* part : {"TIP_AMT", "VAT_AMT", "UNIT_AMT"}) rows->setCell(0, QString::fromLatin1(part), 7);
        rows->setCell(0, u"NET_AMT"_s, 15);
        screen->RecomputeFnbRow(0, rows->columnIndex(u"NET_AMT"_s));
        QStringList amounts;
        for (const char* part : {"TIP_AMT", "VAT_AMT", "UNIT_AMT"})
            amounts.append(QString::number(rows->cellValue(0, QString::fromLatin1(part)).toDouble(), 'g', 12));
        EXPECT_EQ(amounts.join(u'|'), QLatin1String(c.amounts));
    }
}

TEST_P(JBI410, FailingRowRollsTheWholeSaveBack) {
    search();
    newEntry(screen->bbtTFB);
    screen->chkAllUpjang->click();
    screen->bbtCreate->click();
    ASSERT_EQ(screen->rgr_RGrid->rowCount(), 3);
    screen->rgr_RGrid->setCell(1, u"MENU_NAME"_s, u"아주아주아주 긴 이름의 카푸치노"_s);
    messages.clear();
    save();
    ASSERT_EQ(messages.errors().size(), 2);
    EXPECT_TRUE(messages.errors().value(0).startsWith(u"자료를 저장하지 못했습니다.\r\r에러내용:\r[메뉴 명] 는 30 바이트를"_s))
        << messages.errors().value(0).toStdString();
    EXPECT_TRUE(messages.infos().isEmpty());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM JB010MS WHERE MENU_NAME LIKE '%카푸치노'"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM JB010MH"_s), 0);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(screen->rgr_RGrid->rowCount(), 3);
    EXPECT_EQ(screen->mode(), u"1"_s);

    // Corrected, the same rows save under the codes the failed save would have had.
    screen->rgr_RGrid->setCell(1, u"MENU_NAME"_s, u"카푸치노"_s);
    save();
    EXPECT_EQ(stored(u"MENU_NAME"_s, u"MENU_NAME = '카푸치노'"_s),
              (QStringList{u"3001|30000010|카푸치노"_s, u"3002|30000011|카푸치노"_s, u"3003|30000012|카푸치노"_s}));
}

// 저장 in search mode writes the menu shown, under its code, to every ticked outlet.
TEST_P(JBI410, UpdateWritesTheShownMenuToEveryTickedOutlet) {
    search();
    screen->rgr_RGrid->setCurrentRow(1);  // 30000005 아메리카노 of 3001
    settle();

    // Nothing ticked: nothing is written, and the save still reports success.
    screen->chkAllUpjang->click();
    screen->chkAllUpjang->click();
    messages.clear();
    const DatabaseSnapshot untouched(db());
    save();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 수정 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_TRUE(untouched.changes().isEmpty()) << untouched.changes().report().toStdString();

    screen->edt_menu_name->setText(u"아메리카노(L)"_s);
    screen->edt_net_amt->setValue(9000);
    screen->edt_net_amtExit();

    // An outlet that went away meanwhile fails the save: no outlet is written.
    screen->rgr_AGridClick(0, 1);
    screen->rgr_AGridClick(2, 1);
    ASSERT_EQ(screen->tickedOutlets(), (QStringList{u"3001"_s, u"3003"_s}));
    exec(u"DELETE FROM JA010MS WHERE UPJANG_CODE = '3003'"_s);
    messages.clear();
    save();
    EXPECT_EQ(messages.errors().value(0), u"자료를 저장하지 못했습니다.\r\r에러내용:\r등록되지 않은 영업장입니다: 3003"_s);
    EXPECT_EQ(stored(u"MENU_NAME"_s, u"MENU_CODE = '30000005'"_s), QStringList{u"3001|30000005|아메리카노"_s});
    EXPECT_FALSE(db().inTransaction());

    screen->rgr_AGridClick(2, 1);
    screen->rgr_AGridClick(1, 1);
    ASSERT_EQ(screen->tickedOutlets(), (QStringList{u"3001"_s, u"3002"_s}));
    messages.clear();
    save();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 수정 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_EQ(stored(u"MENU_NAME, NET_AMT, UNIT_AMT, TICKET_TYPE, DC_CALCU_CODE"_s, u"MENU_CODE = '30000005'"_s),
              (QStringList{u"3001|30000005|아메리카노(L)|9000|10890|04|99"_s,
                           u"3002|30000005|아메리카노(L)|9000|10890|04|99"_s}));
    EXPECT_EQ(screen->rgr_RGrid->cellText(1, u"MENU_NAME"_s), u"아메리카노(L)"_s) << "the row shows what was saved";
    EXPECT_EQ(screen->rgr_RGrid->rowCount(), 2) << "not searched again";
}

// Leaving the work-kind choice goes back to where the screen was: 저장 then changes the menu
// shown and never copies the listed menus under new codes.
TEST_P(JBI410, LeavingTheWorkKindChoiceKeepsSearchMode) {
    search();
    screen->rgr_RGrid->setCurrentRow(1);
    settle();
    screen->rgr_RGrid->setCurrentRow(0);
    settle();
    screen->bbtAdd->click();
    screen->bbtOut->click();
    EXPECT_TRUE(screen->panWorkGubun->isHidden());
    EXPECT_TRUE(screen->bbtSave->isEnabled());
    EXPECT_EQ(screen->mode(), u"0"_s);
    screen->chkAllUpjang->click();
    save();
    EXPECT_EQ(messages.questions(), QStringList{u"자료를 수정 하시겠습니까?"_s});
    EXPECT_EQ(count(u"SELECT COUNT(DISTINCT MENU_CODE) FROM JB010MS"_s), 4);
    // Saved as the row holds it: without the ticket layout of the row shown before.
    EXPECT_EQ(stored(u"MENU_NAME, TICKET_TYPE"_s, u"MENU_CODE = '30000002'"_s),
              (QStringList{u"3001|30000002|생맥주|"_s, u"3002|30000002|생맥주|"_s, u"3003|30000002|생맥주|"_s,
                           u"3006|30000002|생맥주|"_s}));
}

TEST_P(JBI410, CancelClearsTheEntryAndReturnsToTheSearchConditions) {
    search();
    newEntry(screen->bbtDFB);
    screen->chkAllUpjang->click();
    screen->bbtCreate->click();
    screen->bbtCancel->click();
    EXPECT_TRUE(screen->rgr_RGrid->isEmpty());
    EXPECT_TRUE(screen->edt_menu_name->text().isEmpty());
    EXPECT_TRUE(screen->tickedOutlets().isEmpty());
    EXPECT_TRUE(screen->bbtSearch->isEnabled());
    EXPECT_FALSE(screen->bbtSave->isEnabled());
    EXPECT_FALSE(screen->bbtAdd->isEnabled());
}

KAVO_DB_TEST_SUITE(JBI410);

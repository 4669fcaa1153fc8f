// A changed key never overwrites another stored record; a refused save leaves the grid and its
// change log in agreement. Each screen driven as a clerk does through the main window on the
// demo, and judged by the whole difference its saves make to the database.
#include "framework/grid/DataGrid.h"
#include "tests/scenarios/ScenarioSteps.h"
#include <QRadioButton>

using namespace Qt::StringLiterals;

class KeyedSaves : public GridScenario {
protected:
    static QString refusal(const QString& key) { return u"이미 등록된 다른 자료의 코드로 변경할 수 없습니다.\r["_s + key + u']'; }
    static QString demoDate(int year, int month, int day) {
        return demoDay(QDate(year, month, day)).toString(u"yyyyMMdd"_s);
    }
    // Picks an item from the list a cell opens, as the clerk does.
    void pickInCell(DataGrid* g, int row, const QString& field, const QString& item) {
        g->setCurrentCell(row, g->columnIndex(field));
        g->view()->edit(g->view()->currentIndex());
        QCoreApplication::processEvents();
        auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
        ASSERT_TRUE(list);
        list->setCurrentText(item);
        g->post();
        QCoreApplication::processEvents();
    }
};

// The barbecue forecast: the outdoor slot of the first part given the indoor place, which the day
// already offers at that part. The indoor slot's tables would be overwritten: refused, nothing
// written, the grid as the clerk left it. The place put back and a remark typed, the slot's
// remark alone is saved; a second save has nothing to send.
TEST_P(KeyedSaves, JMI010RefusesASlotMovedOntoAnotherPlace) {
    open(u"JMI010"_s);
    type(u"med_sale_date"_s, u"20270104"_s);
    type(u"med_sale_date_to"_s, u"20270104"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid();
    const int outdoor = rowWhere(u"rgrGrid"_s, {{u"PLACE_GUBUN"_s, u"O"_s}, {u"USE_TIME"_s, u"1부"_s}});
    pickInCell(g, outdoor, u"PLACE_GUBUN"_s, u"I"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.errors(), QStringList{refusal(u"20270104 / I / 1부"_s)});
    EXPECT_TRUE(saved().isEmpty()) << saved().report().toStdString();
    EXPECT_EQ(g->cellText(outdoor, u"PLACE_GUBUN"_s), u"I"_s);

    messages.clear();
    pickInCell(g, outdoor, u"PLACE_GUBUN"_s, u"O"_s);
    change(g, outdoor, u"REMARKS"_s, u"야외 단체"_s);
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"~ JM010MS [SALE_DATE=20270104, PLACE_GUBUN=O, USE_TIME=1부] REMARKS: NULL -> '야외 단체'; "
                                "U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);

    mark();
    messages.clear();
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.errors(), QStringList{u"변경된 데이타가 존재하지 않습니다."_s});
    EXPECT_TRUE(saved().isEmpty());
}

// Common codes: the end season (code 3) given the code of the pre-season, whose name and rates
// would be replaced: refused, nothing written, the row still marked. The code put back and a rate
// changed, that rate alone is saved.
TEST_P(KeyedSaves, JXI010RefusesACodeMovedOntoAnotherCode) {
    open(u"JXI010"_s);
    find<QRadioButton>(u"rbtSeasonMenu"_s)->click();
    press(u"bbtWork"_s);
    DataGrid* g = grid(u"rgr_Grid"_s);
    const int endSeason = rowWhere(u"rgr_Grid"_s, {{u"HEAD"_s, u"Z0014"_s}, {u"DETAIL"_s, u"3"_s}});
    change(g, endSeason, u"DETAIL"_s, u"2"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.errors(), QStringList{refusal(u"Z0014 / 2"_s)});
    EXPECT_TRUE(saved().isEmpty()) << saved().report().toStdString();
    EXPECT_EQ(g->cellText(endSeason, u"MODIFIED"_s), u"1"_s);

    messages.clear();
    change(g, endSeason, u"DETAIL"_s, u"3"_s);
    change(g, endSeason, u"ITEM1"_s, u"75"_s);
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"~ ZX010MS [HEAD=Z0014, DETAIL=3] ITEM1: '70' -> '75'; U_EMP_NO: NULL -> 'A0001'; "
                                "U_IP: NULL -> '10.1.2.3'; U_DATE: NULL -> *"_s);

    mark();
    press(u"bbtSave"_s);  // the reload cleared the marks: nothing to save, nothing said
    EXPECT_TRUE(saved().isEmpty());
}

// The season-pass card ledger: the panel's date of the day picked typed as another stored day,
// whose counts would be overwritten: refused, nothing written. The date typed back and the
// misprints changed, that day's misprints alone are saved; the list is read again, and a second
// save has nothing to send.
TEST_P(KeyedSaves, JFI040RefusesADayMovedOntoAnotherDay) {
    const QString picked = demoDate(2026, 12, 5), other = demoDate(2026, 11, 20);
    open(u"JFI040"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowOf(grid(u"rgrGrid"_s), u"M_DATE"_s, picked));
    type(u"med_m_date"_s, other);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.errors(), QStringList{refusal(u"SI / "_s + other)});
    EXPECT_TRUE(saved().isEmpty()) << saved().report().toStdString();

    messages.clear();
    type(u"med_m_date"_s, picked);
    type(u"edt_poor_qty"_s, u"4"_s);
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"~ JR040MS [M_GUBUN=SI, M_DATE="_s + picked +
                                    u"] POOR_QTY: '3' -> '4'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);

    mark();
    messages.clear();
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.errors(), QStringList{u"변경된 데이타가 존재하지 않습니다."_s});
    EXPECT_TRUE(saved().isEmpty());
}

// The alert list: a stored alert shows its member and sequence number, which cannot be typed over
// (the status line says codes cannot be changed); its text changed, that alert alone is saved. New
// opens the fields for a new alert.
TEST_P(KeyedSaves, JEI030KeepsTheKeyOfAStoredAlert) {
    open(u"JEI030"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowWhere(u"rgrGrid"_s, {{u"MEMBER_NO"_s, u"00100001"_s}, {u"SEQ"_s, u"1"_s}}));
    for (const char* name : {"edt_member_no", "bbt_help_member_no", "edt_seq"})
        EXPECT_FALSE(find<QWidget>(QLatin1String(name))->isEnabled()) << name;
    type(u"edt_remarks"_s, u"회비 연체 (2차 안내)"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    // The table has no primary key, so the difference shows the alert's row as it was and as it is:
    // the same alert, with the new text and the audit of this save.
    const DatabaseDiff diff = saved();
    ASSERT_EQ(diff.rows().size(), 2) << diff.report().toStdString();
    const RowDiff& now = diff.rows()[0].kind == RowDiff::Added ? diff.rows()[0] : diff.rows()[1];
    const RowDiff& was = diff.rows()[0].kind == RowDiff::Added ? diff.rows()[1] : diff.rows()[0];
    ASSERT_EQ(was.kind, RowDiff::Removed);
    EXPECT_EQ(now.value(u"REMARKS"_s)->text, u"회비 연체 (2차 안내)"_s);
    for (const QString& column : was.columnNames())
        if (column != u"REMARKS" && column != u"U_DATE" && column != u"U_IP")
            EXPECT_EQ(now.value(column), was.value(column)) << column.toStdString();
    EXPECT_EQ(now.columnNames(), was.columnNames());
    EXPECT_EQ(now.value(u"U_IP"_s)->text, u"10.1.2.3"_s);

    press(u"bbtAdd"_s);
    for (const char* name : {"edt_member_no", "bbt_help_member_no", "edt_seq"})
        EXPECT_TRUE(find<QWidget>(QLatin1String(name))->isEnabled()) << name;
}

// The ski calendar for a clerk without the special level: the day shown typed over with another
// stored day and a mark chosen. The save writes that day's mark alone; its season and holiday
// class stay its own, not the shown day's. The same save once more writes nothing new.
TEST_P(KeyedSaves, JEI060WritesOnlyTheMarkOfAStoredDayForOrdinaryUsers) {
    stage(u"UPDATE ZA130MS SET PROJECT_LEVEL = '25' WHERE EMP_NO = 'A0001'"_s);
    stage(u"UPDATE ZX020MS SET SKI_MENU_ITEM1 = '2', SKI_MENU_ITEM2 = '1' WHERE CALN_DATE = '20270115'"_s);
    stage(u"UPDATE ZX020MS SET SKI_MENU_ITEM1 = '1', SKI_MENU_ITEM2 = '2' WHERE CALN_DATE = '20270116'"_s);
    open(u"JEI060"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowOf(grid(u"rgrGrid"_s), u"CALN_DATE"_s, u"20270115"_s));
    EXPECT_FALSE(find<QWidget>(u"edt_ski_menu_item1"_s)->isEnabled());
    type(u"med_caln_date"_s, u"20270116"_s);
    type(u"edt_ski_secret_code"_s, u"Q"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    const QString markSaved = u"~ ZX020MS [CALN_DATE=20270116] SKI_SECRET_CODE: "_s;
    const QString report = saved().report();
    EXPECT_TRUE(report.startsWith(markSaved)) << report.toStdString();
    EXPECT_FALSE(report.contains(u"SKI_MENU_ITEM"_s)) << report.toStdString();
    EXPECT_FALSE(report.contains(u'\n')) << report.toStdString();

    mark();
    messages.answer({true});
    pick(u"rgrGrid"_s, rowOf(grid(u"rgrGrid"_s), u"CALN_DATE"_s, u"20270115"_s));
    type(u"med_caln_date"_s, u"20270116"_s);
    type(u"edt_ski_secret_code"_s, u"Q"_s);
    press(u"bbtSave"_s);
    EXPECT_TRUE(saved().isEmpty()) << saved().report().toStdString();
}

// JBI091's group panel asks whether the typed button changes may go before its save refills the
// grid. Answered Yes, the save is refused (the menu is in the group already): the changes stay
// logged with the grid that shows them, so F8 asks and F2 saves them, once.
TEST_P(KeyedSaves, JBI091GroupPanelRefusedAfterYesKeepsTheTypedChanges) {
    open(u"JBI091"_s);
    type(u"edt_search_upjang_code"_s, u"3101"_s);
    press(u"bbtSearch"_s);
    DataGrid* buttons = grid();
    change(buttons, rowOf(buttons, u"MENU_CODE"_s, u"31000001"_s), u"DISPLAY_SEQ"_s, 5);
    pick(u"rgrGridMenu"_s, rowOf(grid(u"rgrGridMenu"_s), u"MENU_CODE"_s, u"31000002"_s));
    press(u"sbtListD2S"_s);
    type(u"edt_menu_group_no"_s, u"1"_s);
    mark();
    messages.answer({true});
    press(u"bbtPosMenuOk"_s);
    const QString refused = u"메뉴 31000002 은(는) 이미 메뉴분류 001 에 등록되어 있습니다."_s;
    EXPECT_EQ(messages.questions(), QStringList{u"변경된 자료가 있습니다. 정말 취소하시겠습니까?"_s});
    EXPECT_EQ(messages.errors().value(0), u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + refused);
    EXPECT_TRUE(saved().isEmpty()) << saved().report().toStdString();
    EXPECT_EQ(buttons->cellText(rowOf(buttons, u"MENU_CODE"_s, u"31000001"_s), u"DISPLAY_SEQ"_s), u"5"_s);

    messages.clear();
    messages.answer({false});
    press(u"bbtCancel"_s);
    EXPECT_EQ(messages.questions(), QStringList{u"변경된 자료가 있습니다. 정말 취소하시겠습니까?"_s});

    messages.clear();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"~ JB030DT [UPJANG_CODE=3101, MENU_GROUP_NO=1, MENU_NO=1] DISPLAY_SEQ: '1' -> '5'; "
                                "U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);

    mark();
    messages.clear();
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.errors(), QStringList{u"변경된 데이타가 존재하지 않습니다."_s});
    EXPECT_TRUE(saved().isEmpty());
}

// The discount policy lists nothing for a guest type without rows; F9 still asks its question,
// and the procedure refuses the empty key it is given. Nothing is written.
TEST_P(KeyedSaves, JEI010DeleteOnAnEmptyListAsksAndTheProcedureRefuses) {
    open(u"JEI010"_s);
    type(u"edt_search_guest_type"_s, u"999"_s);
    press(u"bbtSearch"_s);
    ASSERT_EQ(grid()->rowCount(), 0);
    mark();
    messages.clear();
    messages.answer({true});
    press(u"bbtDelete"_s);
    EXPECT_EQ(messages.questions(), QStringList{u"자료를 삭제 하겠습니까?"_s});
    ASSERT_FALSE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_TRUE(messages.errors().first().startsWith(u"자료를 정상적으로 삭제하지 못했습니다."_s)) << messages.errors().first().toStdString();
    EXPECT_TRUE(saved().isEmpty()) << saved().report().toStdString();
}

// The package line panel: line 2 of package 230001 shown, its sequence typed as line 1's, which
// the save would overwrite: refused before anything is sent, the panel still open. The sequence
// typed back and the quantity changed, line 2 alone is saved.
TEST_P(KeyedSaves, JII090RefusesALineMovedOntoAnotherLine) {
    open(u"JII090"_s);
    type(u"edt_pkg_master_no"_s, u"5200000501"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowOf(grid(u"rgrGrid"_s), u"PAKAGE_NO"_s, u"230001"_s));
    DataGrid* lines = grid(u"rgrGridMenu"_s);
    const int line = rowOf(lines, u"PAKAGE_SEQ"_s, u"2"_s);
    lines->setCurrentRow(line);
    emit lines->cellDoubleClicked(line, 0);
    QCoreApplication::processEvents();
    type(u"edt_detail_seq"_s, u"1"_s);
    mark();
    press(u"bbtDetailSave"_s);
    EXPECT_EQ(messages.errors(), QStringList{refusal(u"230001 / 1"_s)});
    EXPECT_TRUE(saved().isEmpty()) << saved().report().toStdString();
    EXPECT_TRUE(find<QWidget>(u"panDetailPkg"_s)->isVisible());

    messages.clear();
    type(u"edt_detail_seq"_s, u"2"_s);
    type(u"edt_detail_qty"_s, u"3"_s);
    press(u"bbtDetailSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(),
              u"~ JI010DT [PAKAGE_NO=230001, PAKAGE_SEQ=2] PAKAGE_QTY: '2' -> '3'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

KAVO_DB_TEST_SUITE(KeyedSaves);

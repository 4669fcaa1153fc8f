// Saving screens of the outlet, POS and menu masters, each judged by the whole difference its
// save makes to the demo database.
#include "framework/JZH001.h"
#include "masters/JBI010.h"
#include "masters/JBI090.h"
#include "masters/JBI092.h"
#include "masters/JBI096.h"
#include "masters/JBI210.h"
#include "masters/JBI310.h"
#include "masters/JBI211.h"
#include "masters/JZH004.h"
#include "masters/JZH005.h"
#include "masters/JZH017.h"
#include "masters/JZH018.h"
#include "masters/JBI110.h"
#include "masters/JBI312.h"
#include "masters/JBI410.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/NumberEdit.h"
#include "tests/scenarios/SaveScenario.h"
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The changed row of a menu price in a whole-database report, as far as its key.
QString menuKey(const char* outlet, const char* code, const char* item1 = "1", const char* item2 = "1",
                const char* item3 = "1", const char* item4 = "1") {
    return u"~ JB010MS [UPJANG_CODE=%1, MENU_CODE=%2, MENU_ITEM1=%3, MENU_ITEM2=%4, MENU_ITEM3=%5, MENU_ITEM4=%6, "
           "MENU_ITEM5=1] "_s.arg(QLatin1String(outlet), QLatin1String(code), QLatin1String(item1), QLatin1String(item2),
                                  QLatin1String(item3), QLatin1String(item4));
}

// The audit columns of the first save of a demo row.
const QString kFirstSaveAudit = u"U_IP: '127.0.0.1' -> '10.1.2.3'; U_DATE: * -> *"_s;

}  // namespace

class MastersSaves : public SaveScenario {
protected:
    // The package composition of the package outlet in its first season: the ski package's
    // components listed.
    void searchPackages() {
        open(u"JBI095"_s);
        type(u"edt_Pkg_upjang_code"_s, u"5097"_s);
        type(u"edt_PkgSeason"_s, u"01"_s);
        press(u"bbtSearch"_s);
    }
    // The program searched for the outlet's menus and the row it shows deleted (with the clerk's
    // yes to the question): the key of the one JB010MS row the delete removed.
    QString deleteTheShownMenu(const QString& program, const QString& outlet) {
        open(program);
        type(u"edt_search_upjang_code"_s, outlet);
        press(u"bbtSearch"_s);
        mark();
        messages.answer({true});
        press(u"bbtDelete"_s);
        EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
        const DatabaseDiff diff = saved();
        EXPECT_EQ(diff.summary(), u"JB010MS -1"_s);
        return diff.rows().size() == 1 ? diff.rows().first().key : QString();
    }
    // The menu history lines a save added: "MENU_CODE ITEM1 ITEM2 name price net VAT work". Every
    // line is the menu row as the save left it, column for column: that is checked here, so the
    // lines need name only what tells them apart.
    QStringList history(const DatabaseDiff& diff) {
        QStringList out;
        for (const RowDiff& row : diff.rows(u"JB010MH"_s)) {
            QStringList cells{row.kind == RowDiff::Added ? u"+"_s : u"?"_s};
            for (const char* column : {"MENU_CODE", "MENU_ITEM1", "MENU_ITEM2", "MENU_NAME", "UNIT_AMT", "NET_AMT", "VAT_AMT", "DB_WORK"})
                cells << row.value(QLatin1String(column)).value_or(DiffValue{}).text;
            out << cells.join(u' ');
        }
        expectHistoryCopiesTheMenus(diff.rows(u"JB010MH"_s).size());
        return out;
    }
    // The history lines written now (the clock of the save) are each a copy of a menu row as it
    // stands, every column of it the same.
    void expectHistoryCopiesTheMenus(qsizetype lines) {
        QStringList same;
        for (const QString& column : DatabaseSnapshot::catalogOf(db()).table(u"JB010MS"_s).columns)
            same << u"(M.%1 = H.%1 OR (M.%1 IS NULL AND H.%1 IS NULL))"_s.arg(column);
        const auto count = [](const QString& sql) {
            SqlQuery query;
            query.setSql(sql);
            query.setParam(u"NOW"_s, Clock::now());
            query.open();
            return query.cellText(0, 0).toLongLong();
        };
        const QString written = u"SELECT COUNT(*) FROM JB010MH H WHERE H.BACKUP_DATE = :NOW"_s;
        EXPECT_EQ(count(written), lines) << "history lines written now";
        EXPECT_EQ(count(written + u" AND EXISTS (SELECT 1 FROM JB010MS M WHERE "_s + same.join(u" AND "_s) + u')'), lines)
            << "history lines that are the menu row as saved";
    }
    // The program opened and searched for an outlet, as the clerk starts most work.
    void searched(const QString& program, const QString& outlet) {
        open(program);
        type(u"edt_search_upjang_code"_s, outlet);
        press(u"bbtSearch"_s);
    }
    // The ski grid editor searched as its condition window leaves it for the lift office's menus
    // in use.
    TfrmJBI312* searchedSkiGrid() {
        open(u"JBI312"_s);
        auto* s = as<TfrmJBI312>();
        if (!s) return nullptr;
        s->lblUpjang->setText(u"리프트 매표소(5001)"_s);
        s->lblUse->setText(u"사용(Y)"_s);
        s->SearchSkiMenuGrid();
        return s;
    }
    // The first row of a dialog's grid whose cell of the column reads text; -1 when none does.
    static int rowIn(const DataGrid* grid, const QString& field, const QString& text) {
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->cellText(r, field) == text) return r;
        ADD_FAILURE() << "no row " << field.toStdString() << "=" << text.toStdString();
        return -1;
    }
    // The next step of a scenario, a minute after the last: its saves carry a time of their own.
    void nextStep(int minute) {
        Clock::setFixed(demoNow().addSecs(60 * minute));
        mark();
    }
    // The rooms screen's batch window (JBI211) when it opens: the first code of each dimension
    // ticked, the price typed, the rows generated and saved (the database marked before the save).
    void answerRoomBatch(qint64 price) {
        dialogs = [this, price](QDialog* dialog) {
            auto* batch = dynamic_cast<TfrmJBI211*>(dialog);
            if (!batch) return int(QDialog::Rejected);
            for (DataGrid* g : {batch->rgrMenuItem1, batch->rgrMenuItem2, batch->rgrMenuItem3, batch->rgrMenuItem4})
                for (int r = 0; r < g->rowCount(); ++r) g->setCell(r, u"CHK"_s, r == 0 ? u"1"_s : u"0"_s);
            batch->edt_unit_amt->setValue(price);
            batch->bbtCreate->click();
            QCoreApplication::processEvents();
            EXPECT_EQ(batch->rgrGrid->rowCount(), 1) << messages.log().join(u'\n').toStdString();
            mark();
            messages.answer({true});
            batch->bbtSave->click();
            QCoreApplication::processEvents();
            return int(QDialog::Rejected);
        };
    }
    // The season-pass prices of 2026 searched for one pass year; true when rows are listed.
    bool searchSeasonPasses(const QString& passYear) {
        open(u"JBI096"_s);
        type(u"edt_SeasonYear"_s, u"2026"_s);
        type(u"edt_YearNum"_s, passYear);
        press(u"bbtSearch"_s);
        return grid(u"rgrGrid"_s)->rowCount() > 0;
    }
    // A short name typed into the entry panel and saved a minute later: the menu rows the save
    // changed.
    QList<RowDiff> savedShortName(const QString& name) {
        type(u"edt_menu_short_name"_s, name);
        nextStep(1);
        messages.answer({true});
        press(u"bbtSave"_s);
        EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
        return saved().rows(u"JB010MS"_s);
    }
    // The ski screen's batch window (JZH005) when it opens: the weekday and weekend prices typed,
    // the seasons of the rows given left out, the price rows generated and saved (the database
    // marked before the save).
    void answerSkiBatch(qint64 weekday, qint64 weekend, const QList<int>& seasonsLeftOut = {}) {
        dialogs = [this, weekday, weekend, seasonsLeftOut](QDialog* dialog) {
            auto* batch = dynamic_cast<TfrmJZH005*>(dialog);
            if (!batch) return int(QDialog::Rejected);
            for (NumberEdit* edit : {batch->edt_unit_amt1, batch->edt_unit_amt2}) {
                edit->setValue(edit == batch->edt_unit_amt1 ? weekday : weekend);
                emit edit->valueEdited(edit->value());
            }
            for (int season : seasonsLeftOut) batch->rgr_Grid->toggleCheck(season, 4);
            batch->bbtCreate->click();
            QCoreApplication::processEvents();
            mark();
            messages.answer({true});
            batch->bbtStart->click();
            QCoreApplication::processEvents();
            return int(QDialog::Rejected);
        };
    }
    // 저장 (or another save button) answered Yes, without an error: what it changed since mark().
    DatabaseDiff savedWithYes(const QString& button = u"bbtSave"_s) {
        messages.answer({true});
        press(button);
        EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
        return saved();
    }
    // A menu screen of the two-mode entry in search mode, searched for an outlet and a stored row
    // picked: its key fields are disabled and its English name shows as given. A text typed and
    // saved, then (the row picked again after the save's new search) a price typed and saved:
    // each save changes the row's columns given, the audit columns and adds its history line.
    struct PanelSaves {
        QString program;
        QString outlet;
        QList<std::pair<QString, QString>> row;  // cells that find the row in the list
        QStringList keyFields;
        QString engNameShown;
        QString textField;
        QString text;
        double price = 0;
        QString rowKey;
        QString textChange;
        QString textHistory;
        QString priceChange;
        QString priceHistory;
    };
    void saveTwiceInThePanel(const PanelSaves& c) {
        searched(c.program, c.outlet);
        const auto pickRow = [&] {
            pick(u"rgrGrid"_s, rowWhere(u"rgrGrid"_s, c.row));
            for (const QString& key : c.keyFields) EXPECT_FALSE(find<QWidget>(key)->isEnabled()) << key.toStdString();
            EXPECT_EQ(find<QLineEdit>(u"edt_menu_eng_name"_s)->text(), c.engNameShown);
        };
        const auto save = [&](const QString& audit, const QString& change, const QString& line) {
            const DatabaseDiff diff = savedWithYes();
            EXPECT_EQ(diff.summary(), u"JB010MH +1; JB010MS ~1"_s);
            EXPECT_EQ(diff.without({u"JB010MH"_s}).report(), c.rowKey + change + audit);
            EXPECT_EQ(history(diff), QStringList{line});
        };
        pickRow();
        type(c.textField, c.text);
        mark();
        save(kFirstSaveAudit, c.textChange, c.textHistory);
        nextStep(1);
        pickRow();
        find<NumberEdit>(u"edt_unit_amt"_s)->setValue(c.price);
        save(u"U_DATE: * -> *"_s, c.priceChange, c.priceHistory);
    }
};

// JAI030: a terminal's receipt line changed and saved: only that terminal's row, the changed
// column and the audit columns of the save (who, from where, when).
TEST_P(MastersSaves, JAI030ChangesOneTerminal) {
    open(u"JAI030"_s);
    type(u"edt_search_upjang_code"_s, u"3001"_s);
    press(u"bbtSearch"_s);
    type(u"edt_receipt_remark1"_s, u"어서 오세요"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 수정 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_EQ(saved().report(),
              u"~ JA010DT [UPJANG_CODE=3001, POS_NO=01] RECEIPT_REMARK1: '카보벨바린리조트를 찾아주셔서 감사합니다' -> "
              "'어서 오세요'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JAI010 "POS번호 일괄등록": the standard outlet's terminals are copied onto an outlet that has
// terminals of its own; the terminals it had keep their address and card terminal id, and the
// hotel's usage terminal 97, which the standard outlet lacks, stays as it was with its map row.
TEST_P(MastersSaves, JAI010BatchOfTerminalsKeepsTheirAddresses) {
    open(u"JAI010"_s);
    type(u"edt_search_upjang_code"_s, u"1002"_s);
    press(u"bbtSearch"_s);
    type(u"edt_upjang_code2"_s, u"3006"_s);
    mark();
    messages.answer({true});
    press(u"bbtInputReg2"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(),
              u"~ JA010DT [UPJANG_CODE=1002, POS_NO=01] FIRST_FORM_CODE: '01' -> '02'; MENU_ITEM1_YN: 'N' -> 'Y'; "
              "VOID_PRICE_CHANGE_YN: 'N' -> 'Y'; ORDER_RESTORE_YN: 'N' -> 'Y'; WAIT_YN: 'N' -> 'Y'; GUEST_COUNT_YN: 'N' -> 'Y'; "
              "MEMBER_IMG_YN: 'N' -> 'Y'; RECEIPT_REMARK1: '가족호텔을 이용해 주셔서 감사합니다.' -> '카페테리아를 이용해 주셔서 감사합니다.'; "
              "U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'\n"
              "~ JA010DT [UPJANG_CODE=1002, POS_NO=02] MENU_ITEM1_YN: 'N' -> 'Y'; GUEST_COUNT_YN: 'N' -> 'Y'; MEMBER_IMG_YN: 'N' -> 'Y'; "
              "RECEIPT_REMARK1: '가족호텔을 이용해 주셔서 감사합니다.' -> '카페테리아를 이용해 주셔서 감사합니다.'; U_DATE: * -> *; "
              "U_IP: '127.0.0.1' -> '10.1.2.3'\n"
              "+ JA010DT [UPJANG_CODE=1002, POS_NO=03] UPJANG_CODE='1002', POS_NO='03', FIRST_FORM_CODE='01', SOD_GUBUN_CODE='02', "
              "CLOSE_YN='N', MENU_ITEM1_YN='Y', MENU_ITEM2_YN='N', PRESALE_YN='N', MODIFY_SAVE_YN='N', CANCEL_YN='Y', "
              "CANCEL_SAVE_YN='N', VOID_YN='N', VOID_PRICE_CHANGE_YN='N', RETURN_YN='N', ORDER_RESTORE_YN='N', WAIT_YN='N', "
              "GUEST_COUNT_YN='N', KEYIN_YN='N', MASTERKEY_YN='N', GROUP_TICKET_YN='N', TICKET_PRT_YN='N', MEMBER_IMG_YN='N', "
              "OFFLINE_YN='Y', RECEIPT_REMARK1='카페테리아 테이크아웃', DIRECT_SELECT_YN='Y', AREA_GUBUN='1', U_DATE=*, "
              "U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              "+ JA010DT [UPJANG_CODE=1002, POS_NO=80] UPJANG_CODE='1002', POS_NO='80', FIRST_FORM_CODE='01', SOD_GUBUN_CODE='01', "
              "CLOSE_YN='Y', MENU_ITEM1_YN='Y', MENU_ITEM2_YN='N', PRESALE_YN='N', MODIFY_SAVE_YN='Y', CANCEL_YN='Y', "
              "CANCEL_SAVE_YN='Y', VOID_YN='Y', VOID_PRICE_CHANGE_YN='N', RETURN_YN='Y', ORDER_RESTORE_YN='N', WAIT_YN='N', "
              "GUEST_COUNT_YN='N', KEYIN_YN='Y', MASTERKEY_YN='N', GROUP_TICKET_YN='N', TICKET_PRT_YN='N', MEMBER_IMG_YN='N', "
              "OFFLINE_YN='Y', RECEIPT_REMARK1='카페테리아를 이용해 주셔서 감사합니다.', RECEIPT_REMARK2='패키지 판매', "
              "DIRECT_SELECT_YN='N', AREA_GUBUN='1', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JAI040: a menu group renamed.
TEST_P(MastersSaves, JAI040RenamesAMenuGroup) {
    open(u"JAI040"_s);
    type(u"edt_search_upjang_code"_s, u"3101"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowOf(u"rgrGrid"_s, u"MENU_GROUP_NAME"_s, u"음료"_s));
    type(u"edt_menu_group_name"_s, u"음료수"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"~ JB030MS [UPJANG_CODE=3101, MENU_GROUP_NO=2] MENU_GROUP_NAME: '음료' -> '음료수'; "
                                "U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JAI060: a payment method of an outlet deleted.
TEST_P(MastersSaves, JAI060DeletesAPaymentMethod) {
    open(u"JAI060"_s);
    type(u"edt_search_upjang_code"_s, u"3101"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowOf(u"rgrGrid"_s, u"PAY_CODE"_s, u"140"_s));
    mark();
    messages.answer({true});
    press(u"bbtDelete"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"- JA030MS [UPJANG_CODE=3101, PAY_CODE=140] UPJANG_CODE='3101', PAY_CODE='140', "
                                "DISPLAY_SEQ='3', U_DATE=*, U_EMP_NO='A0001', U_IP='127.0.0.1'"_s);
}

// JBI092: a ski ticket whose season price carries fractions of a won, renamed in the menu
// editor: the name changes, the price and its parts keep every decimal.
TEST_P(MastersSaves, JBI092RenameKeepsAFractionalPrice) {
    stage(u"UPDATE JB010MS SET UNIT_AMT = 38721.75, NET_AMT = 35201.59, VAT_AMT = 3520.16 "
          "WHERE UPJANG_CODE = '5001' AND MENU_CODE = '50000001' AND MENU_ITEM1 = '1' AND MENU_ITEM2 = '1'"_s);
    open(u"JBI092"_s);
    type(u"edt_search_upjang_code"_s, u"5001"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGridMenu"_s, rowOf(u"rgrGridMenu"_s, u"MENU_CODE"_s, u"50000001"_s));
    press(u"bbt_NewAddMenu"_s);
    type(u"edt_menu_name"_s, u"주간권 어른"_s);
    mark();
    press(u"bbtEachMenuSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"JB010MH +1; JB010MS ~1"_s);
    EXPECT_EQ(diff.without({u"JB010MH"_s}).report(),
              u"~ JB010MS [UPJANG_CODE=5001, MENU_CODE=50000001, MENU_ITEM1=1, MENU_ITEM2=1, MENU_ITEM3=1, MENU_ITEM4=1, "
              "MENU_ITEM5=1] MENU_NAME: '주간권 대인' -> '주간권 어른'; U_IP: '127.0.0.1' -> '10.1.2.3'; U_DATE: * -> *"_s);
    EXPECT_EQ(history(diff), QStringList{u"+ 50000001 1 1 주간권 어른 38721.75 35201.59 3520.16 U"_s});
}

// JBI110 pattern 3: an existing caddie fee picked from the menu list and given a new price is
// saved under its own code, not as a new menu. The panel of 신규 holds the pattern's defaults,
// which the save writes with the row: taxable (과세구분's first item), tax method 1 and no English
// name; the new price is split into net and VAT at 1.1. What a golf row does not show (its ticket
// layout among them) stays as stored.
TEST_P(MastersSaves, JBI110RepricesAnExistingCaddieFee) {
    open(u"JBI110"_s);
    chooseText(u"cmb_search_menugubun"_s, u"11 - "_s);
    press(u"bbtSearch"_s);
    press(u"bbtAdd"_s);
    chooseText(u"cmb_upjanginfo"_s, u"2001 - "_s);
    chooseText(u"cmb_menugubun"_s, u"13 - "_s);
    chooseText(u"cmb_menuinfo"_s, u"2001130001 - "_s);
    auto* s = as<TfrmJBI110>();
    ASSERT_TRUE(s);
    s->edt_unit_amt->setValue(160000);
    type(u"edt_menu_short_name"_s, u"캐디피"_s);
    for (int d = 1; d <= 5; ++d)  // the one code of each dimension a caddie fee has
        if (DataGrid* g = grid(u"rgr_Grid_I"_s + QString::number(d)))
            for (int r = 0; r < g->rowCount(); ++r) g->setCell(r, u"CHECK"_s, g->cellText(r, u"CODE"_s) == u"1"_s ? u"1"_s : u"0"_s);
    press(u"bbtCreate"_s);
    ASSERT_EQ(grid(u"rgr_Grid_Main"_s)->rowCount(), 1) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(grid(u"rgr_Grid_Main"_s)->cellText(0, u"MENU_CODE"_s), u"2001130001"_s);
    mark();
    messages.answer({true});
    press(u"bbtInput"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"JB010MH +1; JB010MS ~1"_s);
    EXPECT_EQ(diff.without({u"JB010MH"_s}).report(),
              u"~ JB010MS [UPJANG_CODE=2001, MENU_CODE=2001130001, MENU_ITEM1=1, MENU_ITEM2=1, MENU_ITEM3=1, "
              "MENU_ITEM4=1, MENU_ITEM5=1] MENU_SHORT_NAME: '캐디피(18홀)' -> '캐디피'; MENU_ENG_NAME: 'Caddie Fee 18' -> NULL; "
              "TAX_YN: 'N' -> 'Y'; TAX_CALCU_CODE: '4' -> '1'; UNIT_AMT: '150000' -> '160000'; NET_AMT: '150000' -> '145455'; "
              "VAT_AMT: '0' -> '14545'; U_IP: '127.0.0.1' -> '10.1.2.3'; U_DATE: * -> *"_s);
    EXPECT_EQ(history(diff), QStringList{u"+ 2001130001 1 1 캐디피(18홀) 160000 145455 14545 U"_s});
}

// JBI090: a menu's price typed in the class list and saved: the menu row and its history line.
TEST_P(MastersSaves, JBI090ChangesAPriceInTheList) {
    open(u"JBI090"_s);
    type(u"edt_search_upjang_code"_s, u"3001"_s);
    press(u"bbtSearch"_s);
    editCell(u"rgrGrid"_s, rowOf(u"rgrGrid"_s, u"MENU_CODE"_s, u"30000002"_s), u"UNIT_AMT"_s, 17000);
    EXPECT_EQ(grid(u"rgrGrid"_s)->cellText(rowOf(u"rgrGrid"_s, u"MENU_CODE"_s, u"30000002"_s), u"UNIT_AMT"_s), u"17000"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    // The price goes to the menu; the stored parts of it are the procedure's to keep.
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"JB010MH +1; JB010MS ~1"_s);
    EXPECT_EQ(diff.without({u"JB010MH"_s}).report(),
              u"~ JB010MS [UPJANG_CODE=3001, MENU_CODE=30000002, MENU_ITEM1=1, MENU_ITEM2=1, MENU_ITEM3=1, MENU_ITEM4=1, "
              "MENU_ITEM5=1] UNIT_AMT: '16000' -> '17000'; U_IP: '127.0.0.1' -> '10.1.2.3'; U_DATE: * -> *"_s);
    EXPECT_EQ(history(diff), QStringList{u"+ 30000002 1 1 된장찌개 17000 13223 1455 U"_s});
}

// JBI090: a price typed in the list, then another menu's POS name changed in the detail panel and
// saved there. The panel's save clears the marks of the list's changes and reads the list again,
// which shows the stored price: F2 has nothing left to save, and only the panel's menu changed.
TEST_P(MastersSaves, JBI090PanelSaveGivesUpAPriceTypedInTheList) {
    searched(u"JBI090"_s, u"3001"_s);
    editCell(u"rgrGrid"_s, rowOf(u"rgrGrid"_s, u"MENU_CODE"_s, u"30000002"_s), u"UNIT_AMT"_s, 17000);
    const int kimchi = rowOf(u"rgrGrid"_s, u"MENU_CODE"_s, u"30000001"_s);
    pick(u"rgrGrid"_s, kimchi);
    emit grid(u"rgrGrid"_s)->cellDoubleClicked(kimchi, 1);
    QCoreApplication::processEvents();
    type(u"edt_menu_short_name"_s, u"김치"_s);
    mark();
    press(u"bbt_Menu_Save"_s);
    EXPECT_EQ(grid(u"rgrGrid"_s)->cellText(rowOf(u"rgrGrid"_s, u"MENU_CODE"_s, u"30000002"_s), u"UNIT_AMT"_s), u"16000"_s);
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), QStringList{u"error: 변경된 데이타가 존재하지 않습니다."_s});
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"JB010MH +1; JB010MS ~1"_s);
    EXPECT_EQ(diff.without({u"JB010MH"_s}).report(),
              u"~ JB010MS [UPJANG_CODE=3001, MENU_CODE=30000001, MENU_ITEM1=1, MENU_ITEM2=1, MENU_ITEM3=1, MENU_ITEM4=1, "
              "MENU_ITEM5=1] MENU_SHORT_NAME: '김치찌개' -> '김치'; U_IP: '127.0.0.1' -> '10.1.2.3'; U_DATE: * -> *"_s);
    EXPECT_EQ(history(diff), QStringList{u"+ 30000001 1 1 김치찌개 18000 14876 1636 U"_s});
}

// JBI090: a price typed in the list, then another middle type chosen. The clerk is asked before
// the list is read again: No keeps the type and the typed price; Yes gives the price up and shows
// the other type's menus. Back on the first type the list shows the stored price, and a price
// typed then is all that F2 saves.
TEST_P(MastersSaves, JBI090AnotherTypeAsksBeforeItHidesATypedPrice) {
    searched(u"JBI090"_s, u"3001"_s);
    editCell(u"rgrGrid"_s, rowOf(u"rgrGrid"_s, u"MENU_CODE"_s, u"30000002"_s), u"UNIT_AMT"_s, 17000);
    const QString question = u"ask: 변경된 자료가 있습니다. 정말 취소하시겠습니까?"_s;
    DataGrid* middle = grid(u"rgrMGrid"_s);
    messages.answer({false});
    pick(u"rgrMGrid"_s, rowOf(u"rgrMGrid"_s, u"TYPE_CODE"_s, u"1102"_s));
    QTest::qWait(5);
    EXPECT_EQ(messages.log(), QStringList{question});
    EXPECT_EQ(middle->cellText(middle->currentRow(), u"TYPE_CODE"_s), u"1101"_s);
    EXPECT_EQ(grid(u"rgrGrid"_s)->cellText(rowOf(u"rgrGrid"_s, u"MENU_CODE"_s, u"30000002"_s), u"UNIT_AMT"_s), u"17000"_s);

    messages.clear();
    messages.answer({true});
    pick(u"rgrMGrid"_s, rowOf(u"rgrMGrid"_s, u"TYPE_CODE"_s, u"1102"_s));
    EXPECT_EQ(messages.log(), QStringList{question});
    DataGrid* menus = grid(u"rgrGrid"_s);
    QStringList codes;
    for (int r = 0; r < menus->rowCount(); ++r) codes << menus->cellText(r, u"MENU_CODE"_s);
    EXPECT_EQ(codes, (QStringList{u"30000004"_s, u"30000005"_s})) << "the other type's menus";
    messages.clear();
    pick(u"rgrMGrid"_s, rowOf(u"rgrMGrid"_s, u"TYPE_CODE"_s, u"1101"_s));
    EXPECT_EQ(messages.log(), QStringList()) << "nothing typed: no question";
    EXPECT_EQ(grid(u"rgrGrid"_s)->cellText(rowOf(u"rgrGrid"_s, u"MENU_CODE"_s, u"30000002"_s), u"UNIT_AMT"_s), u"16000"_s);

    editCell(u"rgrGrid"_s, rowOf(u"rgrGrid"_s, u"MENU_CODE"_s, u"30000001"_s), u"UNIT_AMT"_s, 18500);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), QStringList{u"ask: 저장 하시겠습니까?"_s});
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"JB010MH +1; JB010MS ~1"_s);
    EXPECT_EQ(diff.without({u"JB010MH"_s}).report(),
              u"~ JB010MS [UPJANG_CODE=3001, MENU_CODE=30000001, MENU_ITEM1=1, MENU_ITEM2=1, MENU_ITEM3=1, MENU_ITEM4=1, "
              "MENU_ITEM5=1] UNIT_AMT: '18000' -> '18500'; U_IP: '127.0.0.1' -> '10.1.2.3'; U_DATE: * -> *"_s);
    EXPECT_EQ(history(diff), QStringList{u"+ 30000001 1 1 김치찌개 18500 14876 1636 U"_s});
}

// JBI090: a price typed in the list, then the list filtered by a name. Asked first, the clerk
// gives the price up: the list shows the menus of the name, and F2 has nothing to save.
TEST_P(MastersSaves, JBI090FilterAsksBeforeItHidesATypedPrice) {
    searched(u"JBI090"_s, u"3001"_s);
    editCell(u"rgrGrid"_s, rowOf(u"rgrGrid"_s, u"MENU_CODE"_s, u"30000002"_s), u"UNIT_AMT"_s, 17000);
    type(u"edt_MenuName2"_s, u"김치"_s);
    mark();
    messages.answer({true});
    press(u"sbtTypeEnter"_s);
    EXPECT_EQ(messages.log(), QStringList{u"ask: 변경된 자료가 있습니다. 정말 취소하시겠습니까?"_s});
    DataGrid* menus = grid(u"rgrGrid"_s);
    QStringList names;
    for (int r = 0; r < menus->rowCount(); ++r) names << menus->cellText(r, u"MENU_NAME"_s);
    EXPECT_EQ(names, QStringList{u"김치찌개"_s});
    messages.clear();
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), QStringList{u"error: 변경된 데이타가 존재하지 않습니다."_s});
    EXPECT_EQ(saved().report(), QString());
}

// JXI010: a season's name changed in the common codes: that code row only. The season rows keep
// their look-up flag beside the rates, in a column the head row gives no outlet.
TEST_P(MastersSaves, JXI010RenamesACommonCode) {
    open(u"JXI010"_s);
    find<QRadioButton>(u"rbtSeasonMenu"_s)->setChecked(true);
    press(u"bbtWork"_s);
    editCell(u"rgr_Grid"_s, rowOf(u"rgr_Grid"_s, u"DETAIL"_s, u"3"_s), u"DETAIL_NAME"_s, u"늦은시즌"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_EQ(saved().report(), u"~ ZX010MS [HEAD=Z0014, DETAIL=3] DETAIL_NAME: '엔드시즌' -> '늦은시즌'; U_EMP_NO: NULL -> 'A0001'; "
                                "U_IP: NULL -> '10.1.2.3'; U_DATE: NULL -> *"_s);
}

// JEI060: a ski calendar day of the pre-season moved into the main season.
TEST_P(MastersSaves, JEI060ChangesACalendarDay) {
    open(u"JEI060"_s);
    type(u"med_caln_date_from"_s, u"20270115"_s);
    type(u"med_caln_date_to"_s, u"20270116"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowOf(u"rgrGrid"_s, u"CALN_DATE"_s, u"20270116"_s));
    type(u"edt_ski_menu_item1"_s, u"1"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"~ ZX020MS [CALN_DATE=20270116] SKI_MENU_ITEM1: '2' -> '1'; U_DATE: * -> *; "
                                "U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JBI010: the menu shown deleted.
TEST_P(MastersSaves, JBI010DeletesAMenu) {
    EXPECT_EQ(deleteTheShownMenu(u"JBI010"_s, u"4006"_s),
              u"UPJANG_CODE=4006, MENU_CODE=40000008, MENU_ITEM1=1, MENU_ITEM2=1, MENU_ITEM3=1, MENU_ITEM4=1, MENU_ITEM5=1"_s);
}

// JAI050: a menu button of a POS group moved to another place.
TEST_P(MastersSaves, JAI050MovesAMenuButton) {
    open(u"JAI050"_s);
    type(u"edt_search_upjang_code"_s, u"3101"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowOf(u"rgrGrid"_s, u"MENU_CODE"_s, u"31000002"_s));
    type(u"edt_display_seq"_s, u"9"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"~ JB030DT [UPJANG_CODE=3101, MENU_GROUP_NO=1, MENU_NO=2] DISPLAY_SEQ: '2' -> '9'; "
                                "U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JAI060: a payment method added to an outlet.
TEST_P(MastersSaves, JAI060AddsAPaymentMethod) {
    open(u"JAI060"_s);
    type(u"edt_search_upjang_code"_s, u"3101"_s);
    press(u"bbtSearch"_s);
    press(u"bbtAdd"_s);
    type(u"edt_upjang_code"_s, u"3101"_s);
    type(u"edt_pay_code"_s, u"130"_s);
    type(u"edt_display_seq"_s, u"4"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"+ JA030MS [UPJANG_CODE=3101, PAY_CODE=130] UPJANG_CODE='3101', PAY_CODE='130', "
                                "DISPLAY_SEQ='4', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JBI310: the listed price row deleted.
TEST_P(MastersSaves, JBI310DeletesASeasonPrice) {
    open(u"JBI310"_s);
    type(u"edt_search_upjang_code"_s, u"5001"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowWhere(u"rgrGrid"_s, {{u"MENU_CODE"_s, u"50000001"_s}, {u"MENU_ITEM1"_s, u"3"_s}, {u"MENU_ITEM2"_s, u"2"_s}}));
    mark();
    messages.answer({true});
    press(u"bbtDelete"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"JB010MS -1"_s);
    ASSERT_EQ(diff.rows().size(), 1);
    EXPECT_EQ(diff.rows().first().key, u"UPJANG_CODE=5001, MENU_CODE=50000001, MENU_ITEM1=3, MENU_ITEM2=2, MENU_ITEM3=1, "
                                       "MENU_ITEM4=1, MENU_ITEM5=1"_s);
}

// JAI021: the buffet's entry deleted from a terminal's multi-outlet map: that entry only.
TEST_P(MastersSaves, JAI021DeletesAMultiOutletEntry) {
    open(u"JAI021"_s);
    type(u"edt_search_upjang_code"_s, u"3001"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrDetail"_s, rowWhere(u"rgrDetail"_s, {{u"MULTI_UPJANG_CODE"_s, u"3003"_s}}));
    mark();
    messages.answer({true});
    press(u"bbt_Multi_Delete"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"- JA020MS [UPJANG_CODE=3001, POS_NO=01, MULTI_UPJANG_CODE=3003, MULTI_POS_NO=01] "
                                "UPJANG_CODE='3001', POS_NO='01', MULTI_UPJANG_CODE='3003', MULTI_POS_NO='01', DISPLAY_SEQ='02', "
                                "U_EMP_NO='A0001', U_DATE=*, U_IP='10.10.30.21'"_s);
}

// JBI030: a new large, middle and small type of the food court saved together.
TEST_P(MastersSaves, JBI030AddsATypeTree) {
    open(u"JBI030"_s);
    press(u"bbtSearch"_s);
    press(u"bbtAdd"_s);
    type(u"edt_upjang_code"_s, u"3101"_s);
    type(u"edt_type_code_1"_s, u"13"_s);
    type(u"edt_type_code_1_name"_s, u"간식"_s);
    type(u"edt_type_code_2"_s, u"1301"_s);
    type(u"edt_type_code_2_name"_s, u"떡"_s);
    type(u"edt_type_code_3"_s, u"130101"_s);
    type(u"edt_type_code_3_name"_s, u"꿀떡"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(),
              u"+ JB020MS [UPJANG_CODE=3101, TYPE_CODE=13] UPJANG_CODE='3101', TYPE_CODE='13', TYPE_NAME='간식', U_DATE=*, "
              "U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              "+ JB020MS [UPJANG_CODE=3101, TYPE_CODE=1301] UPJANG_CODE='3101', TYPE_CODE='1301', TYPE_NAME='떡', U_DATE=*, "
              "U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              "+ JB020MS [UPJANG_CODE=3101, TYPE_CODE=130101] UPJANG_CODE='3101', TYPE_CODE='130101', TYPE_NAME='꿀떡', "
              "U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JBI091: a food-court menu renamed in the POS layout's menu editor: the menu row and its
// history line; its levies, cooking method and material code stay.
TEST_P(MastersSaves, JBI091RenamesAMenuInTheEditor) {
    stage(u"UPDATE JB010MS SET COOK_METHOD = '03', SET_MENU1 = '00002', EXCISE_AMT = 50, JAJAE_CODE = 'M0000002' "
          "WHERE UPJANG_CODE = '3101' AND MENU_CODE = '31000001'"_s);
    open(u"JBI091"_s);
    type(u"edt_search_upjang_code"_s, u"3101"_s);
    press(u"bbtSearch"_s);
    const auto edit = [this](const QString& name) {
        pick(u"rgrGridMenu"_s, rowOf(u"rgrGridMenu"_s, u"MENU_CODE"_s, u"31000001"_s));
        press(u"bbt_NewAddMenu"_s);
        type(u"edt_menu_name"_s, name);
        press(u"bbtEachMenuSave"_s);
        EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    };
    mark();
    edit(u"라면 정식"_s);
    // The editor saves what it shows; the validity, the levies, cooking method, set menus and
    // material code it does not show stay as stored.
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"JB010MH +1; JB010MS ~1"_s);
    EXPECT_EQ(diff.without({u"JB010MH"_s}).report(),
              u"~ JB010MS [UPJANG_CODE=3101, MENU_CODE=31000001, MENU_ITEM1=1, MENU_ITEM2=1, MENU_ITEM3=1, MENU_ITEM4=1, "
              "MENU_ITEM5=1] MENU_NAME: '라면' -> '라면 정식'; U_IP: '127.0.0.1' -> '10.1.2.3'; U_DATE: * -> *"_s);
    EXPECT_EQ(history(diff), QStringList{u"+ 31000001 1 1 라면 정식 6000 5455 545 U"_s});

    nextStep(1);
    edit(u"라면 정식"_s);
    const DatabaseDiff again = saved();
    EXPECT_EQ(again.without({u"JB010MH"_s}).report(),
              u"~ JB010MS [UPJANG_CODE=3101, MENU_CODE=31000001, MENU_ITEM1=1, MENU_ITEM2=1, MENU_ITEM3=1, MENU_ITEM4=1, "
              "MENU_ITEM5=1] U_DATE: * -> *"_s);
    EXPECT_EQ(history(again), QStringList{u"+ 31000001 1 1 라면 정식 6000 5455 545 U"_s});
}

// JBI096: the adult price of the first phase's season pass changed in the grid: that price row.
TEST_P(MastersSaves, JBI096ChangesASeasonPassPrice) {
    ASSERT_TRUE(searchSeasonPasses(u"1"_s));
    editCell(u"rgrGrid"_s, 0, u"AMT_10_ADULT"_s, 730000);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    // The grid row's prices are written together: the one typed over changes, the others keep theirs.
    const DatabaseDiff diff = saved();
    EXPECT_TRUE(diff.summary().startsWith(u"KM010MS ~"_s)) << diff.summary().toStdString();
    for (const RowDiff& row : diff.rows()) {
        const bool typed = row.key == u"SEASON_YEAR=2026, UPJANG_CODE=5001, MENU_ITEM1=01, MENU_ITEM2=10, MENU_ITEM3=1, "
                                      "MENU_ITEM4=1, MENU_ITEM5=1, MENU_ITEM6=0"_s;
        EXPECT_EQ(row.columnNames(), typed ? (QStringList{u"SALE_AMT"_s, u"U_DATE"_s, u"U_IP"_s}) : (QStringList{u"U_DATE"_s, u"U_IP"_s}))
            << row.key.toStdString();
    }
    EXPECT_EQ(diff.rows().first().value(u"SALE_AMT"_s).value_or(DiffValue{}).text, u"730000"_s);
}

// JBI094: the food-court part of a package given another amount for the season searched.
TEST_P(MastersSaves, JBI094ChangesAPackagePartsAmount) {
    open(u"JBI094"_s);
    type(u"edt_Pkg_upjang_code"_s, u"5097"_s);
    type(u"edt_PkgSeason"_s, u"01"_s);
    press(u"bbtSearch"_s);
    editCell(u"rgrGrid"_s, rowWhere(u"rgrGrid"_s, {{u"PKG_MENU_CODE"_s, u"P5097001"_s}, {u"UPJANG_CODE"_s, u"3101"_s}}),
             u"UNIT_AMT"_s, 22000);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"~ JB040MS [PKG_UPJANG_CODE=5097, PKG_MENU_CODE=P5097001, PKG_SEASON=01, SEQ=2] "
                                "UNIT_AMT: '25000' -> '22000'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// ---- package composition, rooms menus and the batch and creation dialogs

// JBI095: the amount of one component of the ski package typed over in the grid: that row only.
TEST_P(MastersSaves, JBI095ChangesAComponentsAmount) {
    searchPackages();
    editCell(u"rgrGrid"_s, rowOf(u"rgrGrid"_s, u"SEQ"_s, u"2"_s), u"UNIT_AMT"_s, 22000);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"~ JB040MS [PKG_UPJANG_CODE=5097, PKG_MENU_CODE=P5097001, PKG_SEASON=01, SEQ=2] "
                                "UNIT_AMT: '25000' -> '22000'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JBI095: two amounts typed over, and the database refuses the second row. The save box gives the
// database's own words, nothing of the save is stored, and both changes stay on the screen: once
// the database accepts the row again, the next save stores both.
TEST_P(MastersSaves, JBI095RowTheDatabaseRefusesSavesNothingAndIsToldInItsWords) {
    const QString refusal = u"3번 구성은 바꿀 수 없습니다"_s;
    if (GetParam() == DbDriver::SQLite) {
        stage(u"CREATE TRIGGER REFUSE_SEQ3 BEFORE UPDATE ON JB040MS WHEN NEW.SEQ = 3 "
              "BEGIN SELECT RAISE(ABORT, '"_s + refusal + u"'); END"_s);
    } else {
        stage(u"CREATE FUNCTION REFUSE_SEQ3() RETURNS TRIGGER LANGUAGE plpgsql AS $$ BEGIN "
              "RAISE EXCEPTION USING ERRCODE = 'check_violation', MESSAGE = '"_s + refusal + u"'; END $$"_s);
        stage(u"CREATE TRIGGER REFUSE_SEQ3 BEFORE UPDATE ON JB040MS FOR EACH ROW WHEN (NEW.SEQ = 3) "
              "EXECUTE FUNCTION REFUSE_SEQ3()"_s);
    }
    searchPackages();
    editCell(u"rgrGrid"_s, rowOf(u"rgrGrid"_s, u"SEQ"_s, u"2"_s), u"UNIT_AMT"_s, 22000);
    editCell(u"rgrGrid"_s, rowOf(u"rgrGrid"_s, u"SEQ"_s, u"3"_s), u"UNIT_AMT"_s, 33000);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    const QString error = u"자료가 저장 조건에 맞지 않습니다.\r"_s + refusal;
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 저장 하시겠습니까?"_s,
                                           u"error: 자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + error,
                                           u"error: "_s + error}));
    EXPECT_EQ(saved().report(), QString()) << "the row before the refused one is rolled back too";

    stage(u"DROP TRIGGER REFUSE_SEQ3"_s + (GetParam() == DbDriver::SQLite ? QString() : u" ON JB040MS"_s));
    messages.clear();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"~ JB040MS [PKG_UPJANG_CODE=5097, PKG_MENU_CODE=P5097001, PKG_SEASON=01, SEQ=2] "
                                "UNIT_AMT: '25000' -> '22000'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'\n"
                                "~ JB040MS [PKG_UPJANG_CODE=5097, PKG_MENU_CODE=P5097001, PKG_SEASON=01, SEQ=3] "
                                "UNIT_AMT: '15000' -> '33000'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JBI095: a fourth component added to the ski package through the entry box.
TEST_P(MastersSaves, JBI095AddsAComponent) {
    searchPackages();
    press(u"bbtAdd"_s);
    type(u"edt_upjang_code"_s, u"3001"_s);
    type(u"edt_menu_code"_s, u"30000006"_s);
    type(u"edt_BasicAmt"_s, u"10000"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    // The screen passes no package group: the new row has none.
    EXPECT_EQ(saved().report(), u"+ JB040MS [PKG_UPJANG_CODE=5097, PKG_MENU_CODE=P5097001, PKG_SEASON=01, SEQ=4] "
                                "PKG_SEASON='01', PKG_UPJANG_CODE='5097', PKG_MENU_CODE='P5097001', SEQ='4', UPJANG_CODE='3001', "
                                "MENU_CODE='30000006', UNIT_AMT='10000', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JBI095: the last component of the ski package deleted and the deletion saved.
TEST_P(MastersSaves, JBI095DeletesAComponent) {
    searchPackages();
    pick(u"rgrGrid"_s, rowOf(u"rgrGrid"_s, u"SEQ"_s, u"3"_s));
    mark();
    messages.answer({true, true});
    press(u"bbtDelete"_s);
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"- JB040MS [PKG_UPJANG_CODE=5097, PKG_MENU_CODE=P5097001, PKG_SEASON=01, SEQ=3] "
                                "PKG_SEASON='01', PKG_UPJANG_CODE='5097', PKG_MENU_CODE='P5097001', SEQ='3', UPJANG_CODE='4001', "
                                "MENU_CODE='40000001', UNIT_AMT='15000', PKG_GUBUN='SKI', U_DATE=*, U_EMP_NO='A0001', "
                                "U_IP='127.0.0.1'"_s);
}

// JBI210: the room charge shown deleted.
TEST_P(MastersSaves, JBI210DeletesARoomCharge) {
    EXPECT_EQ(deleteTheShownMenu(u"JBI210"_s, u"1001"_s),
              u"UPJANG_CODE=1001, MENU_CODE=D1001, MENU_ITEM1=01, MENU_ITEM2=100, MENU_ITEM3=D, MENU_ITEM4=1, MENU_ITEM5=1"_s);
}

// JBI210: a new laundry charge of the hotel front entered in new mode and saved under the serial
// the screen proposed.
TEST_P(MastersSaves, JBI210AddsAnOtherCharge) {
    open(u"JBI210"_s);
    type(u"edt_search_upjang_code"_s, u"1001"_s);
    press(u"bbtSearch"_s);
    press(u"bbtAdd"_s);
    auto* s = as<TfrmJBI210>();
    ASSERT_TRUE(s);
    s->edt_upjang_code->setText(u"1001"_s);
    QTest::keyClick(s->edt_upjang_code, Qt::Key_Return);
    s->edt_menu_gubun_code->setText(u"D3"_s);
    QTest::keyClick(s->edt_menu_gubun_code, Qt::Key_Return);
    s->edt_menu_name->setText(u"세탁"_s);
    s->edt_menu_short_name->setText(u"세탁"_s);
    s->edt_menu_item4_code->setText(u"1"_s);
    s->edt_unit_amt->setValue(5000);
    s->edt_tax_calcu_code->setText(u"2"_s);
    s->edt_dc_calcu_code->setText(u"11"_s);
    QTest::keyClick(s->cmb_use_yn, Qt::Key_Return);
    ASSERT_EQ(grid(u"rgr_Grid"_s)->rowCount(), 1) << messages.log().join(u'\n').toStdString();
    const QString code = grid(u"rgr_Grid"_s)->cellText(0, u"MENU_CODE"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    const DatabaseDiff diff = saved();
    // The serial is drawn again under the lock of its prefix, in case another workstation took the
    // one proposed; the row keeps the discount method typed.
    EXPECT_EQ(code, u"D1003"_s);
    EXPECT_EQ(diff.summary(), u"JB010MH +1; JB010MS +1"_s);
    EXPECT_EQ(diff.without({u"JB010MH"_s}).report(),
              u"+ JB010MS [UPJANG_CODE=1001, MENU_CODE=D1003, MENU_ITEM1=D3, MENU_ITEM2=1, MENU_ITEM3=1, MENU_ITEM4=1, "
              "MENU_ITEM5=1] UPJANG_CODE='1001', MENU_CODE='D1003', MENU_ITEM1='D3', MENU_ITEM2='1', MENU_ITEM3='1', "
              "MENU_ITEM4='1', MENU_ITEM5='1', DATE_FROM='11111111', DATE_TO='99991231', MENU_NAME='세탁', "
              "MENU_SHORT_NAME='세탁', MENU_GUBUN_CODE='99', TAX_YN='Y', TAX_CALCU_CODE='2', UNIT_AMT='5000', NET_AMT='0', "
              "VAT_AMT='0', EXCISE_AMT='0', EDU_AMT='0', VILLAGE_AMT='0', SPORTS_AMT='0', TOUR_AMT='0', ASSOC_AMT='0', "
              "TIP_AMT='0', ETC1_AMT='0', ETC2_AMT='0', TYPE_CODE_1='D3', TICKET_KIND='00', DAESO_CODE='Z', "
              "DISP_TIME_FROM='0000', DISP_TIME_TO='0000', DC_YN='N', DC_CALCU_CODE='11', OPEN_CODE_YN='N', "
              "KITCHEN_PRT_YN='N', USE_YN='Y', U_EMP_NO='A0001', U_IP='10.1.2.3', U_DATE=*"_s);
    EXPECT_EQ(history(diff), QStringList{u"+ D1003 D3 1 세탁 5000 0 0 I"_s});
}

// JBI211 (the rooms screen's 일괄처리): one room charge priced for one season, guest type, room
// type and self code, split into net, VAT and service charge and saved.
TEST_P(MastersSaves, JBI211PricesARoomChargeInABatch) {
    DatabaseDiff first;
    dialogs = [this, &first](QDialog* dialog) {
        auto* batch = dynamic_cast<TfrmJBI211*>(dialog);
        if (!batch) return int(QDialog::Rejected);
        auto tickFirst = [](DataGrid* g) {
            for (int r = 0; r < g->rowCount(); ++r) g->setCell(r, u"CHK"_s, r == 0 ? u"1"_s : u"0"_s);
        };
        for (DataGrid* g : {batch->rgrMenuItem1, batch->rgrMenuItem2, batch->rgrMenuItem3, batch->rgrMenuItem4}) tickFirst(g);
        batch->edt_unit_amt->setValue(121000);
        batch->bbtCreate->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(batch->rgrGrid->rowCount(), 1) << messages.log().join(u'\n').toStdString();
        mark();
        messages.answer({true});
        batch->bbtSave->click();
        QCoreApplication::processEvents();
        first = saved();
        nextStep(1);
        messages.answer({true});
        batch->bbtSave->click();
        QCoreApplication::processEvents();
        return int(QDialog::Rejected);
    };
    open(u"JBI210"_s);
    type(u"edt_search_upjang_code"_s, u"1001"_s);
    press(u"bbtSearch"_s);
    press(u"bbtCopy"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    // The dialog's fields as it opens (tax method 1, discount method 11) and the new price with
    // its split; what the dialog does not show of the stored rate (its discount flag, display
    // times, ticket layout) stays. 적용 once more writes the rate as it stands.
    const DatabaseDiff diff = first;
    EXPECT_EQ(diff.summary(), u"JB010MH +1; JB010MS ~1"_s);
    EXPECT_EQ(diff.without({u"JB010MH"_s}).report(),
              u"~ JB010MS [UPJANG_CODE=1001, MENU_CODE=D1001, MENU_ITEM1=01, MENU_ITEM2=100, MENU_ITEM3=D, MENU_ITEM4=1, "
              "MENU_ITEM5=1] TAX_CALCU_CODE: '2' -> '1'; UNIT_AMT: '240000' -> '121000'; NET_AMT: '198347' -> '100000'; "
              "VAT_AMT: '21818' -> '11000'; TIP_AMT: '19835' -> '10000'; DC_CALCU_CODE: '00' -> '11'; "
              "U_IP: '127.0.0.1' -> '10.1.2.3'; U_DATE: * -> *"_s);
    EXPECT_EQ(history(diff), QStringList{u"+ D1001 01 100 객실료 121000 100000 11000 U"_s});
    const DatabaseDiff again = saved();
    EXPECT_EQ(again.without({u"JB010MH"_s}).report(),
              u"~ JB010MS [UPJANG_CODE=1001, MENU_CODE=D1001, MENU_ITEM1=01, MENU_ITEM2=100, MENU_ITEM3=D, MENU_ITEM4=1, "
              "MENU_ITEM5=1] U_DATE: * -> *"_s);
    EXPECT_EQ(history(again), QStringList{u"+ D1001 01 100 객실료 121000 100000 11000 U"_s});
}

// JZH004 (the terminal screen's bulk registration): terminals 03 and 04 of the restaurant from
// the settings of terminal 01 shown: the existing 03 takes them, 04 is new.
TEST_P(MastersSaves, JZH004RegistersARangeOfTerminals) {
    dialogs = [this](QDialog* dialog) {
        auto* bulk = dynamic_cast<TfrmJZH004*>(dialog);
        if (!bulk) return int(QDialog::Rejected);
        bulk->edt_pos_no_start->setText(u"3"_s);
        bulk->edt_pos_no_end->setText(u"4"_s);
        mark();
        messages.answer({true});
        bulk->bbtStart->click();
        QCoreApplication::processEvents();
        return int(QDialog::Rejected);
    };
    open(u"JAI030"_s);
    type(u"edt_search_upjang_code"_s, u"3001"_s);
    press(u"bbtSearch"_s);
    press(u"bbtCopy"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    // Every terminal of the range takes the template's address and card terminal id too.
    EXPECT_EQ(saved().report(),
              u"~ JA010DT [UPJANG_CODE=3001, POS_NO=03] POS_IP: '10.30.1.13' -> '10.30.1.11'; CARD_TID: 'K300103000' -> "
              "'K300101000'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'\n"
              "+ JA010DT [UPJANG_CODE=3001, POS_NO=04] UPJANG_CODE='3001', POS_NO='04', POS_IP='10.30.1.11', FIRST_FORM_CODE='02', "
              "SOD_GUBUN_CODE='01', CLOSE_YN='Y', MENU_ITEM1_YN='N', MENU_ITEM2_YN='N', PRESALE_YN='N', MODIFY_SAVE_YN='Y', "
              "CANCEL_YN='Y', CANCEL_SAVE_YN='Y', VOID_YN='Y', VOID_PRICE_CHANGE_YN='N', RETURN_YN='Y', ORDER_RESTORE_YN='Y', "
              "WAIT_YN='Y', GUEST_COUNT_YN='Y', KEYIN_YN='N', MASTERKEY_YN='Y', GROUP_TICKET_YN='N', TICKET_PRT_YN='N', "
              "MEMBER_IMG_YN='N', OFFLINE_YN='N', CARD_TID='K300101000', RECEIPT_REMARK1='카보벨바린리조트를 찾아주셔서 감사합니다', "
              "RECEIPT_REMARK2='노르벤레스토랑 내선 3001', DIRECT_SELECT_YN='Y', AREA_GUBUN='1', U_DATE=*, U_EMP_NO='A0001', "
              "U_IP='10.1.2.3'"_s);
}

// JZH005 (the ski screen's 일괄처리): the day ticket priced for the normal and the end season
// from a weekday and a weekend price; the pre-season is left out. The end season's 70 % keeps its
// fraction of a won.
TEST_P(MastersSaves, JZH005PricesTwoSeasonsKeepingAFraction) {
    answerSkiBatch(73001, 78000, {1});  // without the pre-season
    open(u"JBI310"_s);
    type(u"edt_search_upjang_code"_s, u"5001"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowWhere(u"rgrGrid"_s, {{u"MENU_CODE"_s, u"50000001"_s}, {u"MENU_ITEM1"_s, u"1"_s}, {u"MENU_ITEM2"_s, u"1"_s}}));
    press(u"bbtCopy"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    // The batch passes no parts of the price: every part is saved as 0.
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"JB010MH +4; JB010MS ~4"_s);
    const QString menu = u"~ JB010MS [UPJANG_CODE=5001, MENU_CODE=50000001, MENU_ITEM1=%1, MENU_ITEM2=%2, MENU_ITEM3=1, "
                         "MENU_ITEM4=1, MENU_ITEM5=1] UNIT_AMT: '%3' -> '%4'; NET_AMT: '%5' -> '0'; VAT_AMT: '%6' -> '0'; "
                         "U_IP: '127.0.0.1' -> '10.1.2.3'; U_DATE: * -> *"_s;
    EXPECT_EQ(diff.without({u"JB010MH"_s}).report(),
              QStringList({menu.arg(u"1"_s, u"1"_s, u"72000"_s, u"73001"_s, u"65455"_s, u"6545"_s),
                           menu.arg(u"1"_s, u"2"_s, u"80000"_s, u"78000"_s, u"72727"_s, u"7273"_s),
                           menu.arg(u"3"_s, u"1"_s, u"50400"_s, u"51100.7"_s, u"45818"_s, u"4582"_s),
                           menu.arg(u"3"_s, u"2"_s, u"56000"_s, u"54600"_s, u"50909"_s, u"5091"_s)})
                  .join(u'\n'));
    EXPECT_EQ(history(diff), (QStringList{u"+ 50000001 1 1 주간권 대인 73001 0 0 U"_s, u"+ 50000001 1 2 주간권 대인 78000 0 0 U"_s,
                                          u"+ 50000001 3 1 주간권 대인 51100.7 0 0 U"_s, u"+ 50000001 3 2 주간권 대인 54600 0 0 U"_s}));
}

// JZH018 (the ski grid's 추가): a new ski menu of one season and holiday class, saved with its
// POS button.
TEST_P(MastersSaves, JZH018CreatesASkiMenuWithItsButton) {
    dialogs = [this](QDialog* dialog) {
        auto* creation = dynamic_cast<TfrmJZH018*>(dialog);
        if (!creation) return int(QDialog::Rejected);
        creation->edtMenuName->setText(u"오전권"_s);
        creation->edtShortName->setText(u"오전권"_s);
        creation->edtUnitAmt->setValue(45000);
        creation->cbxSeason->setCurrentIndex(1);
        mark();
        messages.answer({true});
        creation->bbtSave->click();
        QCoreApplication::processEvents();
        return creation->result();
    };
    auto* s = searchedSkiGrid();
    ASSERT_TRUE(s);
    press(u"bbtAdd"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    // The code is the next of the outlet's "500" codes, drawn under the lock of its prefix.
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"JB010MH +1; JB010MS +1; JB030DT +1"_s);
    EXPECT_EQ(diff.without({u"JB010MH"_s}).report(),
              u"+ JB010MS [UPJANG_CODE=5001, MENU_CODE=50000024, MENU_ITEM1=2, MENU_ITEM2=1, MENU_ITEM3=1, MENU_ITEM4=1, "
              "MENU_ITEM5=1] UPJANG_CODE='5001', MENU_CODE='50000024', MENU_ITEM1='2', MENU_ITEM2='1', MENU_ITEM3='1', "
              "MENU_ITEM4='1', MENU_ITEM5='1', DATE_FROM='20000101', DATE_TO='99991231', MENU_NAME='오전권', "
              "MENU_SHORT_NAME='오전권', MENU_GUBUN_CODE='51', TAX_YN='Y', TAX_CALCU_CODE='1', UNIT_AMT='45000', NET_AMT='0', "
              "VAT_AMT='0', EXCISE_AMT='0', EDU_AMT='0', VILLAGE_AMT='0', SPORTS_AMT='0', TOUR_AMT='0', ASSOC_AMT='0', "
              "TIP_AMT='0', ETC1_AMT='0', ETC2_AMT='0', TYPE_CODE_1='21', TYPE_CODE_2='2101', TICKET_KIND='00', "
              "DAESO_CODE='1', DISP_TIME_FROM='0000', DISP_TIME_TO='2400', DC_YN='Y', DC_CALCU_CODE='15', OPEN_CODE_YN='N', "
              "KITCHEN_PRT_YN='N', TICKET_TYPE='01', USE_YN='Y', U_EMP_NO='A0001', U_IP='10.1.2.3', U_DATE=*\n"
              "+ JB030DT [UPJANG_CODE=5001, MENU_GROUP_NO=1, MENU_NO=4] UPJANG_CODE='5001', MENU_GROUP_NO='1', MENU_NO='4', "
              "MENU_CODE='50000024', DISPLAY_SEQ='4', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
    EXPECT_EQ(history(diff), QStringList{u"+ 50000024 2 1 오전권 45000 0 0 I"_s});
}

// ---- the outlet master's own save and its copies

// JAI010 "영업장 신규 등록": a new outlet entered after the standard cafeteria was shown. It takes
// the next code of its type's sequence, which the sequence then holds, and an empty summary row;
// the budget flag, the sales summary codes and the two combos are the cafeteria's, which the
// screen keeps for a new outlet; no division was given, so none is written.
TEST_P(MastersSaves, JAI010SavesANewOutlet) {
    searched(u"JAI010"_s, u"3006"_s);
    press(u"bbtAdd"_s);
    type(u"edt_upjang_name1"_s, u"테라스 카페"_s);
    type(u"edt_upjang_type"_s, u"30"_s);
    mark();
    messages.answer({true});
    press(u"bbtInputReg1"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_EQ(saved().report(),
              u"+ JA010MS [UPJANG_CODE=3103] UPJANG_CODE='3103', UPJANG_NAME='테라스 카페', UPJANG_SHORT_NAME='테라스 카페', "
              "UPJANG_TYPE='30', USE_YN='Y', DIRECT_MANAGE_YN='Y', MIS_SUB_BUDGET_YN='Y', SAUP_CODE1='01', SAUP_CODE2='0102', "
              "SAUP_CODE3='010201', SAUP_CODE4='010201', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              "+ JA011MS [UPJANG_CODE=3103] UPJANG_CODE='3103'\n"
              "~ ZX040MS [SEQ_GROUP=30] SEQ_NO: '3102' -> '3103'"_s);
}

// JAI010 "영업장정보 수정 및 등록": an outlet without a summary row renamed. The outlet row changes in
// its names only; no summary row is made for it, as no summary code was given.
TEST_P(MastersSaves, JAI010RenamesAnOutletWithoutASummaryRow) {
    searched(u"JAI010"_s, u"3016"_s);
    type(u"edt_upjang_name1"_s, u"BBQ 테라스"_s);
    mark();
    messages.answer({true});
    press(u"bbtInputReg1"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_EQ(saved().report(), u"~ JA010MS [UPJANG_CODE=3016] UPJANG_NAME: 'BBQ 가든' -> 'BBQ 테라스'; "
                                "UPJANG_SHORT_NAME: 'BBQ' -> 'BBQ 테라스'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JAI010 "결제수단 일괄등록" and "할인 일괄등록": the food court takes the cafeteria's payment methods
// and the buffet its discount rates, every season and day class of the rates included. A method or
// rate the standard outlet has none of stays as the outlet had it (the food court's locker charge,
// the buffet's rates of guest types 002 and 020).
TEST_P(MastersSaves, JAI010CopiesPaymentMethodsAndDiscountRates) {
    searched(u"JAI010"_s, u"3101"_s);
    mark();
    messages.answer({true});
    press(u"bbtInputReg4"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    const QString added = u"+ JA030MS [UPJANG_CODE=3101, PAY_CODE=%1] UPJANG_CODE='3101', PAY_CODE='%1', DISPLAY_SEQ='%2', "
                          "U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s;
    EXPECT_EQ(saved().report(),
              QStringList({u"~ JA030MS [UPJANG_CODE=3101, PAY_CODE=110] U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s,
                           u"~ JA030MS [UPJANG_CODE=3101, PAY_CODE=120] DISPLAY_SEQ: '2' -> '3'; U_DATE: * -> *; "
                           "U_IP: '127.0.0.1' -> '10.1.2.3'"_s,
                           added.arg(u"115"_s, u"2"_s), added.arg(u"130"_s, u"4"_s), added.arg(u"160"_s, u"5"_s)})
                  .join(u'\n'));

    press(u"bbtCancel"_s);
    type(u"edt_search_upjang_code"_s, u"3003"_s);
    press(u"bbtSearch"_s);
    messages.clear();
    mark();
    messages.answer({true});
    press(u"bbtInputReg5"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    const QString rate = u"+ JC010MS [UPJANG_CODE=3003, GUEST_TYPE=%1, MENU_ITEM1=1, MENU_ITEM2=%2] UPJANG_CODE='3003', "
                         "GUEST_TYPE='%1', MENU_ITEM1='1', MENU_ITEM2='%2', DC_RATE='%3', ONCE_USE_QTY='%4', DAILY_USE_QTY='%5', "
                         "YEARLY_USE_QTY='0', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s;
    EXPECT_EQ(saved().report(), QStringList({rate.arg(u"110"_s, u"1"_s, u"10"_s, u"0"_s, u"0"_s),
                                             rate.arg(u"130"_s, u"1"_s, u"15"_s, u"0"_s, u"0"_s),
                                             rate.arg(u"200"_s, u"1"_s, u"30"_s, u"1"_s, u"3"_s),
                                             rate.arg(u"210"_s, u"1"_s, u"20"_s, u"1"_s, u"3"_s),
                                             rate.arg(u"300"_s, u"2"_s, u"5"_s, u"0"_s, u"0"_s),
                                             rate.arg(u"400"_s, u"1"_s, u"10"_s, u"0"_s, u"0"_s)})
                                    .join(u'\n'));
}

// JAI021 "멀티영업장 추가": the buffet's second POS, chosen in the outlet window, added to the map of
// the restaurant's second POS under the display order the screen proposed (the POS's next).
TEST_P(MastersSaves, JAI021AddsAMultiOutletEntry) {
    dialogs = [](QDialog* dialog) {
        auto* window = dynamic_cast<TfrmJZH001*>(dialog);
        if (!window) return int(QDialog::Rejected);
        window->rgrGrid->setCurrentRow(rowIn(window->rgrGrid, u"UPJANG_CODE"_s, u"3003"_s));
        window->rgrGridRowChange();
        window->rgrFGrid->setCurrentRow(rowIn(window->rgrFGrid, u"POS_NO"_s, u"02"_s));
        window->bbtOKClick(window->bbtOK);
        return window->result();
    };
    searched(u"JAI021"_s, u"3001"_s);
    pick(u"rgrGrid"_s, rowOf(u"rgrGrid"_s, u"POS_NO"_s, u"02"_s));
    press(u"bbt_help_multi_upjang_code"_s);
    EXPECT_EQ(find<QLineEdit>(u"edt_display_seq"_s)->text(), u"02"_s);
    mark();
    press(u"bbt_Multi_Add"_s);
    EXPECT_EQ(messages.log(), QStringList{u"info: 멀티영업장 POS가 추가되었습니다."_s});
    EXPECT_EQ(saved().report(), u"+ JA020MS [UPJANG_CODE=3001, POS_NO=02, MULTI_UPJANG_CODE=3003, MULTI_POS_NO=02] "
                                "UPJANG_CODE='3001', POS_NO='02', MULTI_UPJANG_CODE='3003', MULTI_POS_NO='02', DISPLAY_SEQ='02', "
                                "U_EMP_NO='A0001', U_DATE=*, U_IP='10.1.2.3'"_s);
}

// ---- the POS menu layout

// JBI091's arrow: the cutlet put into the drinks group with the group panel; the procedure gives
// its button the group's next number and display order.
TEST_P(MastersSaves, JBI091PutsAMenuIntoAGroup) {
    searched(u"JBI091"_s, u"3101"_s);
    pick(u"rgrGridMenu"_s, rowOf(u"rgrGridMenu"_s, u"MENU_CODE"_s, u"31000003"_s));
    press(u"sbtListD2S"_s);
    type(u"edt_menu_group_no"_s, u"2"_s);
    mark();
    press(u"bbtPosMenuOk"_s);
    EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"+ JB030DT [UPJANG_CODE=3101, MENU_GROUP_NO=2, MENU_NO=3] UPJANG_CODE='3101', "
                                "MENU_GROUP_NO='2', MENU_NO='3', MENU_CODE='31000003', DISPLAY_SEQ='3', U_DATE=*, "
                                "U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
}

// JBI091's button grid: one button given another display order, one moved to the drinks group
// (it keeps its number there, which the group does not use) and one deleted, saved together.
TEST_P(MastersSaves, JBI091SavesTheButtonGrid) {
    searched(u"JBI091"_s, u"3101"_s);
    editCell(u"rgrGrid"_s, rowOf(u"rgrGrid"_s, u"MENU_CODE"_s, u"31000001"_s), u"DISPLAY_SEQ"_s, 5);
    editCell(u"rgrGrid"_s, rowOf(u"rgrGrid"_s, u"MENU_CODE"_s, u"31000003"_s), u"MENU_GROUP_NO"_s, 2);
    pick(u"rgrGrid"_s, rowOf(u"rgrGrid"_s, u"MENU_CODE"_s, u"31000002"_s));
    mark();
    messages.answer({true, true});
    press(u"bbtDelete"_s);
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.questions(), (QStringList{u"현재 자료를 삭제하시겠습니까?"_s, u"저장 하시겠습니까?"_s}));
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(),
              u"~ JB030DT [UPJANG_CODE=3101, MENU_GROUP_NO=1, MENU_NO=1] DISPLAY_SEQ: '1' -> '5'; U_DATE: * -> *; "
              "U_IP: '127.0.0.1' -> '10.1.2.3'\n"
              "+ JB030DT [UPJANG_CODE=3101, MENU_GROUP_NO=2, MENU_NO=3] UPJANG_CODE='3101', MENU_GROUP_NO='2', MENU_NO='3', "
              "MENU_CODE='31000003', DISPLAY_SEQ='3', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              "- JB030DT [UPJANG_CODE=3101, MENU_GROUP_NO=1, MENU_NO=2] UPJANG_CODE='3101', MENU_GROUP_NO='1', MENU_NO='2', "
              "MENU_CODE='31000002', DISPLAY_SEQ='2', U_DATE=*, U_EMP_NO='A0001', U_IP='127.0.0.1'\n"
              "- JB030DT [UPJANG_CODE=3101, MENU_GROUP_NO=1, MENU_NO=3] UPJANG_CODE='3101', MENU_GROUP_NO='1', MENU_NO='3', "
              "MENU_CODE='31000003', DISPLAY_SEQ='3', U_DATE=*, U_EMP_NO='A0001', U_IP='127.0.0.1'"_s);
}

// JBI091's menu editor, 신규 then 저장: a new menu made from the ramen shown, named by its short
// name. It takes what the editor shows, under the outlet's next code and the layout's validity
// start; the levies, cooking method, set-menu parts and material code of the ramen, which the
// editor does not show, are not its own. The ramen stays as it was.
TEST_P(MastersSaves, JBI091EditorMakesANewMenuWithNothingHiddenOfTheMenuShown) {
    stage(u"UPDATE JB010MS SET COOK_METHOD = '05', SET_MENU1 = 'S0001', SET_MENU2 = 'S0002', JAJAE_CODE = 'M0000001', "
          "EXCISE_AMT = 500, EDU_AMT = 50 WHERE UPJANG_CODE = '3101' AND MENU_CODE = '31000001'"_s);
    searched(u"JBI091"_s, u"3101"_s);
    pick(u"rgrGridMenu"_s, rowOf(u"rgrGridMenu"_s, u"MENU_CODE"_s, u"31000001"_s));
    press(u"bbt_NewAddMenu"_s);
    press(u"bbtEachMenuNew"_s);
    type(u"edt_menu_short_name"_s, u"라면곱빼기"_s);
    mark();
    press(u"bbtEachMenuSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"JB010MH +1; JB010MS +1"_s);
    EXPECT_EQ(diff.without({u"JB010MH"_s}).report(),
              u"+ JB010MS [UPJANG_CODE=3101, MENU_CODE=31000011, MENU_ITEM1=1, MENU_ITEM2=1, MENU_ITEM3=1, MENU_ITEM4=1, "
              "MENU_ITEM5=1] UPJANG_CODE='3101', MENU_CODE='31000011', MENU_ITEM1='1', MENU_ITEM2='1', MENU_ITEM3='1', "
              "MENU_ITEM4='1', MENU_ITEM5='1', DATE_FROM='20070101', DATE_TO='99991231', MENU_NAME='라면곱빼기', "
              "MENU_SHORT_NAME='라면곱빼기', MENU_ENG_NAME='Ramen', MENU_GUBUN_CODE='01', TAX_YN='Y', TAX_CALCU_CODE='1', "
              "UNIT_AMT='6000', NET_AMT='5455', VAT_AMT='545', EXCISE_AMT='0', EDU_AMT='0', VILLAGE_AMT='0', SPORTS_AMT='0', "
              "TOUR_AMT='0', ASSOC_AMT='0', TIP_AMT='0', ETC1_AMT='0', ETC2_AMT='0', TYPE_CODE_1='11', TICKET_KIND='00', "
              "DAESO_CODE='Z', DISP_TIME_FROM='0000', DISP_TIME_TO='2359', DC_YN='Y', DC_CALCU_CODE='00', OPEN_CODE_YN='N', "
              "KITCHEN_PRT_YN='Y', TICKET_TYPE='00', USE_YN='Y', U_EMP_NO='A0001', U_IP='10.1.2.3', U_DATE=*"_s);
    EXPECT_EQ(history(diff), QStringList{u"+ 31000011 1 1 라면곱빼기 6000 5455 545 I"_s});
}

// ---- the ski POS layout's batch panel

// JBI092 "일괄 수정 등록" on the ski school, each of its four buttons in turn: the ticket layout and
// the discount method of every price row; the weekend rows priced from the weekday rows 10 % lower
// (the rows there replaced); the end-season rows priced from the normal season's 30 % lower (new
// rows). A copied row takes its source's every other column; its price and each part are rounded to
// the won, the net amount taking the rest. Every row written gets its history line.
TEST_P(MastersSaves, JBI092BatchPanelChangesAndRegistersTheSkiMenus) {
    searched(u"JBI092"_s, u"5004"_s);
    press(u"chkTotalSave"_s);
    auto* s = as<TfrmJBI092>();
    ASSERT_TRUE(s);
    const QString key = u"UPJANG_CODE=5004, MENU_CODE=%1, MENU_ITEM1=%2, MENU_ITEM2=%3, MENU_ITEM3=1, MENU_ITEM4=1, MENU_ITEM5=1"_s;
    const QList<std::pair<QString, QString>> dimensions{{u"1"_s, u"1"_s}, {u"1"_s, u"2"_s}, {u"2"_s, u"1"_s}, {u"2"_s, u"2"_s}};
    const auto everyRow = [&](const QString& change) {
        QStringList lines;
        for (const QString& menu : {u"50000009"_s, u"50000010"_s})
            for (const auto& [season, day] : dimensions)
                lines << u"~ JB010MS ["_s + key.arg(menu, season, day) + u"] "_s + change;
        return lines.join(u'\n');
    };

    nextStep(1);
    chooseText(u"cmbTicketPrint"_s, u"02 - "_s);
    messages.answer({true});
    press(u"bbtTicketPrint"_s);
    DatabaseDiff diff = saved();
    EXPECT_EQ(diff.without({u"JB010MH"_s}).report(),
              everyRow(u"TICKET_TYPE: '03' -> '02'; U_IP: '127.0.0.1' -> '10.1.2.3'; U_DATE: * -> *"_s));
    EXPECT_EQ(history(diff).size(), 8);

    nextStep(2);
    type(u"edtDcCode"_s, u"21"_s);
    messages.answer({true});
    press(u"bbtDcCode"_s);
    diff = saved();
    EXPECT_EQ(diff.without({u"JB010MH"_s}).report(),
              everyRow(u"DC_CALCU_CODE: '00' -> '21'; U_DATE: * -> *"_s));
    EXPECT_EQ(history(diff).size(), 8);

    nextStep(3);
    type(u"edtDayCode"_s, u"2"_s);
    type(u"edtDayCodeDc"_s, u"10"_s);
    messages.answer({true});
    press(u"bbtDayCode"_s);
    diff = saved();
    const QString repriced = u"~ JB010MS [%1] UNIT_AMT: '%2' -> '%3'; NET_AMT: '%4' -> '%5'; VAT_AMT: '%6' -> '%7'; U_DATE: * -> *"_s;
    EXPECT_EQ(diff.without({u"JB010MH"_s}).report(),
              QStringList({repriced.arg(key.arg(u"50000009"_s, u"1"_s, u"2"_s), u"60000"_s, u"54000"_s, u"54545"_s, u"49090"_s,
                                        u"5455"_s, u"4910"_s),
                           repriced.arg(key.arg(u"50000009"_s, u"2"_s, u"2"_s), u"60000"_s, u"54000"_s, u"54545"_s, u"49090"_s,
                                        u"5455"_s, u"4910"_s),
                           repriced.arg(key.arg(u"50000010"_s, u"1"_s, u"2"_s), u"150000"_s, u"135000"_s, u"136364"_s,
                                        u"122728"_s, u"13636"_s, u"12272"_s),
                           repriced.arg(key.arg(u"50000010"_s, u"2"_s, u"2"_s), u"150000"_s, u"135000"_s, u"136364"_s,
                                        u"122728"_s, u"13636"_s, u"12272"_s)})
                  .join(u'\n'));
    EXPECT_EQ(history(diff), (QStringList{u"+ 50000009 1 2 스키 강습(단체) 54000 49090 4910 U"_s,
                                          u"+ 50000009 2 2 스키 강습(단체) 54000 49090 4910 U"_s,
                                          u"+ 50000010 1 2 스키 강습(개인) 135000 122728 12272 U"_s,
                                          u"+ 50000010 2 2 스키 강습(개인) 135000 122728 12272 U"_s}));

    nextStep(4);
    type(u"edtSeasonCode"_s, u"3"_s);
    type(u"edtSeasonCodeDc"_s, u"30"_s);
    messages.answer({true});
    press(u"bbtSeasonCode"_s);
    diff = saved();
    const QString registered =
        u"+ JB010MS [%1] UPJANG_CODE='5004', MENU_CODE='%2', MENU_ITEM1='3', MENU_ITEM2='%3', MENU_ITEM3='1', MENU_ITEM4='1', "
        "MENU_ITEM5='1', DATE_FROM='20000101', DATE_TO='99991231', MENU_NAME='%4', MENU_SHORT_NAME='%5', MENU_ENG_NAME='%6', "
        "MENU_GUBUN_CODE='07', TAX_YN='Y', TAX_CALCU_CODE='1', UNIT_AMT='%7', NET_AMT='%8', VAT_AMT='%9', EXCISE_AMT='0', "
        "EDU_AMT='0', VILLAGE_AMT='0', SPORTS_AMT='0', TOUR_AMT='0', ASSOC_AMT='0', TIP_AMT='0', ETC1_AMT='0', ETC2_AMT='0', "
        "TICKET_KIND='00', DAESO_CODE='Z', DISP_TIME_FROM='0000', DISP_TIME_TO='2359', DC_YN='Y', DC_CALCU_CODE='21', "
        "OPEN_CODE_YN='N', KITCHEN_PRT_YN='N', TICKET_TYPE='02', USE_YN='Y', U_EMP_NO='A0001', U_IP='10.1.2.3', U_DATE=*"_s;
    const QString group[] = {u"스키 강습(단체)"_s, u"스키강습(단체)"_s, u"Group Lesson"_s};
    const QString lesson[] = {u"스키 강습(개인)"_s, u"스키강습(개인)"_s, u"Private Lesson"_s};
    EXPECT_EQ(diff.without({u"JB010MH"_s}).report(),
              QStringList({registered.arg(key.arg(u"50000009"_s, u"3"_s, u"1"_s), u"50000009"_s, u"1"_s, group[0], group[1],
                                          group[2], u"42000"_s, u"38181"_s, u"3819"_s),
                           registered.arg(key.arg(u"50000009"_s, u"3"_s, u"2"_s), u"50000009"_s, u"2"_s, group[0], group[1],
                                          group[2], u"37800"_s, u"34363"_s, u"3437"_s),
                           registered.arg(key.arg(u"50000010"_s, u"3"_s, u"1"_s), u"50000010"_s, u"1"_s, lesson[0], lesson[1],
                                          lesson[2], u"105000"_s, u"95455"_s, u"9545"_s),
                           registered.arg(key.arg(u"50000010"_s, u"3"_s, u"2"_s), u"50000010"_s, u"2"_s, lesson[0], lesson[1],
                                          lesson[2], u"94500"_s, u"85910"_s, u"8590"_s)})
                  .join(u'\n'));
    EXPECT_EQ(history(diff), (QStringList{u"+ 50000009 3 1 스키 강습(단체) 42000 38181 3819 I"_s,
                                          u"+ 50000009 3 2 스키 강습(단체) 37800 34363 3437 I"_s,
                                          u"+ 50000010 3 1 스키 강습(개인) 105000 95455 9545 I"_s,
                                          u"+ 50000010 3 2 스키 강습(개인) 94500 85910 8590 I"_s}));
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
}

// ---- season-pass prices

// JBI096: a search of a season year without prices starts it from the year before (here only its
// club rows of the first phase); the reminder of the sale periods comes first. A search that finds
// nothing in a year that has prices leaves them as they are.
TEST_P(MastersSaves, JBI096StartsASeasonYearFromTheYearBefore) {
    stage(u"DELETE FROM KM010MS WHERE NOT (MENU_ITEM1 = '01' AND MENU_ITEM3 = '1' AND MENU_ITEM5 = '1' AND MENU_ITEM6 = '1')"_s);
    SqlQuery last;
    last.setSql(u"SELECT MAX(SEASON_YEAR) FROM KM010MS"_s);
    last.open();
    const QString year = QString::number(last.cellText(0, 0).toInt() + 1);
    open(u"JBI096"_s);
    type(u"edt_SeasonYear"_s, year);
    mark();
    press(u"bbtSearch"_s);
    EXPECT_EQ(messages.errors(),
              QStringList{u" 공통모듈 K0042 차수별 기간이 설정되지 않았습니다.\r전산실에 문의하여 꼭 기간설정을 하시기 바랍니다."_s});
    const QString row = u"+ KM010MS [SEASON_YEAR=%1, UPJANG_CODE=5001, MENU_ITEM1=01, MENU_ITEM2=%2, MENU_ITEM3=1, MENU_ITEM4=%3, "
                        "MENU_ITEM5=1, MENU_ITEM6=1] SEASON_YEAR='%1', UPJANG_CODE='5001', MENU_ITEM1='01', MENU_ITEM2='%2', "
                        "MENU_ITEM3='1', MENU_ITEM4='%3', MENU_ITEM5='1', MENU_ITEM6='1', SALE_AMT='%4', U_DATE=*, "
                        "U_EMP_NO='A0001', U_IP='10.1.2.3'"_s;
    EXPECT_EQ(saved().report(), QStringList({row.arg(year, u"10"_s, u"1"_s, u"570000"_s), row.arg(year, u"10"_s, u"2"_s, u"354000"_s),
                                             row.arg(year, u"20"_s, u"1"_s, u"320000"_s), row.arg(year, u"20"_s, u"2"_s, u"200000"_s),
                                             row.arg(year, u"30"_s, u"1"_s, u"260000"_s), row.arg(year, u"30"_s, u"2"_s, u"164000"_s)})
                                    .join(u'\n'));

    press(u"bbtCancel"_s);
    type(u"edt_YearNum"_s, u"3"_s);
    mark();
    press(u"bbtSearch"_s);
    EXPECT_EQ(grid(u"rgrGrid"_s)->rowCount(), 0);
    EXPECT_EQ(saved().report(), QString());
}

// JBI096 "일괄수정등록": the second pass year priced from the first, less the amounts typed per pass
// kind; then the club rows of every pass year priced from the ordinary rows of theirs, less the club
// amounts, those of the second pass year made anew. Only 통합권 and 주중권 of the first phase are
// left, to keep the table small.
TEST_P(MastersSaves, JBI096PricesPassYearsAndClubRowsFromTheirBaseRows) {
    stage(u"DELETE FROM KM010MS WHERE NOT (MENU_ITEM1 = '01' AND MENU_ITEM3 = '1' AND MENU_ITEM2 IN ('10', '20'))"_s);
    open(u"JBI096"_s);
    const QString year = find<QLineEdit>(u"edt_SeasonYear"_s)->text();
    press(u"bbtSearch"_s);
    ASSERT_GT(grid(u"rgrGrid"_s)->rowCount(), 0);
    press(u"bbt_NewPan"_s);
    auto* s = as<TfrmJBI096>();
    ASSERT_TRUE(s);
    const QString key = u"SEASON_YEAR=%1, UPJANG_CODE=5001, MENU_ITEM1=01, MENU_ITEM2=%2, MENU_ITEM3=1, MENU_ITEM4=%3, "
                        "MENU_ITEM5=%4, MENU_ITEM6=%5"_s;
    const QString repriced = u"~ KM010MS [%1] SALE_AMT: '%2' -> '%3'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s;

    nextStep(1);
    type(u"edt_YearNumUpdate"_s, u"2"_s);
    s->edt_net_yearamt1->setValue(120000);
    s->edt_net_yearamt2->setValue(60000);
    press(u"bbt_YearNumUpdate"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(),
              QStringList({repriced.arg(key.arg(year, u"10"_s, u"1"_s, u"2"_s, u"0"_s), u"620000"_s, u"600000"_s),
                           repriced.arg(key.arg(year, u"10"_s, u"2"_s, u"2"_s, u"0"_s), u"404000"_s, u"384000"_s),
                           repriced.arg(key.arg(year, u"20"_s, u"1"_s, u"2"_s, u"0"_s), u"350000"_s, u"340000"_s),
                           repriced.arg(key.arg(year, u"20"_s, u"2"_s, u"2"_s, u"0"_s), u"230000"_s, u"220000"_s)})
                  .join(u'\n'));

    nextStep(2);
    s->edt_net_donghoamt1->setValue(160000);
    s->edt_net_donghoamt2->setValue(90000);
    press(u"bbt_DongHoUpdate"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    const QString made = u"+ KM010MS [%1] SEASON_YEAR='%2', UPJANG_CODE='5001', MENU_ITEM1='01', MENU_ITEM2='%3', MENU_ITEM3='1', "
                         "MENU_ITEM4='%4', MENU_ITEM5='2', MENU_ITEM6='1', SALE_AMT='%5', U_DATE=*, U_EMP_NO='A0001', "
                         "U_IP='10.1.2.3'"_s;
    EXPECT_EQ(saved().report(),
              QStringList({repriced.arg(key.arg(year, u"10"_s, u"1"_s, u"1"_s, u"1"_s), u"570000"_s, u"560000"_s),
                           repriced.arg(key.arg(year, u"10"_s, u"2"_s, u"1"_s, u"1"_s), u"354000"_s, u"344000"_s),
                           repriced.arg(key.arg(year, u"20"_s, u"1"_s, u"1"_s, u"1"_s), u"320000"_s, u"310000"_s),
                           repriced.arg(key.arg(year, u"20"_s, u"2"_s, u"1"_s, u"1"_s), u"200000"_s, u"190000"_s),
                           made.arg(key.arg(year, u"10"_s, u"1"_s, u"2"_s, u"1"_s), year, u"10"_s, u"1"_s, u"440000"_s),
                           made.arg(key.arg(year, u"10"_s, u"2"_s, u"2"_s, u"1"_s), year, u"10"_s, u"2"_s, u"224000"_s),
                           made.arg(key.arg(year, u"20"_s, u"1"_s, u"2"_s, u"1"_s), year, u"20"_s, u"1"_s, u"250000"_s),
                           made.arg(key.arg(year, u"20"_s, u"2"_s, u"2"_s, u"1"_s), year, u"20"_s, u"2"_s, u"130000"_s)})
                  .join(u'\n'));
}

// ---- the other saving paths of the masters

// JAI040: a dessert group added to the food court, then deleted again (a group without buttons).
TEST_P(MastersSaves, JAI040AddsAndDeletesAMenuGroup) {
    searched(u"JAI040"_s, u"3101"_s);
    press(u"bbtAdd"_s);
    type(u"edt_upjang_code"_s, u"3101"_s);
    type(u"edt_menu_group_no"_s, u"3"_s);
    type(u"edt_menu_group_name"_s, u"디저트"_s);
    type(u"edt_display_seq"_s, u"3"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    const QString group = u"JB030MS [UPJANG_CODE=3101, MENU_GROUP_NO=3] UPJANG_CODE='3101', MENU_GROUP_NO='3', "
                          "MENU_GROUP_NAME='디저트', DISPLAY_SEQ='3', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s;
    EXPECT_EQ(saved().report(), u"+ "_s + group);

    press(u"bbtCancel"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowWhere(u"rgrGrid"_s, {{u"UPJANG_CODE"_s, u"3101"_s}, {u"MENU_GROUP_NAME"_s, u"디저트"_s}}));
    mark();
    messages.answer({true});
    press(u"bbtDelete"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"- "_s + group);
}

// JAI050: a button of the ramen added to the drinks group, then the hot chocolate's button deleted.
TEST_P(MastersSaves, JAI050AddsAndDeletesAMenuButton) {
    searched(u"JAI050"_s, u"3101"_s);
    press(u"bbtAdd"_s);
    type(u"edt_upjang_code"_s, u"3101"_s);
    type(u"edt_menu_group_no"_s, u"2"_s);
    type(u"edt_menu_no"_s, u"3"_s);
    type(u"edt_menu_code"_s, u"31000001"_s);
    type(u"edt_display_seq"_s, u"3"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"+ JB030DT [UPJANG_CODE=3101, MENU_GROUP_NO=2, MENU_NO=3] UPJANG_CODE='3101', "
                                "MENU_GROUP_NO='2', MENU_NO='3', MENU_CODE='31000001', DISPLAY_SEQ='3', U_DATE=*, "
                                "U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);

    press(u"bbtCancel"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowOf(u"rgrGrid"_s, u"MENU_CODE"_s, u"31000007"_s));
    mark();
    messages.answer({true});
    press(u"bbtDelete"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"- JB030DT [UPJANG_CODE=3101, MENU_GROUP_NO=2, MENU_NO=2] UPJANG_CODE='3101', "
                                "MENU_GROUP_NO='2', MENU_NO='2', MENU_CODE='31000007', DISPLAY_SEQ='2', U_DATE=*, "
                                "U_EMP_NO='A0001', U_IP='127.0.0.1'"_s);
}

// JAI060: the food court's card payment moved to the fifth place.
TEST_P(MastersSaves, JAI060ChangesADisplayOrder) {
    searched(u"JAI060"_s, u"3101"_s);
    pick(u"rgrGrid"_s, rowOf(u"rgrGrid"_s, u"PAY_CODE"_s, u"120"_s));
    type(u"edt_display_seq"_s, u"5"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"~ JA030MS [UPJANG_CODE=3101, PAY_CODE=120] DISPLAY_SEQ: '2' -> '5'; U_DATE: * -> *; "
                                "U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JBI030: the buffet's western middle type (no small types, no menus) shown and deleted; its large
// type, which still has another middle type, stays.
TEST_P(MastersSaves, JBI030DeletesTheLowestTypeShown) {
    searched(u"JBI030"_s, u"3003"_s);
    pick(u"rgrGrid"_s, rowOf(u"rgrGrid"_s, u"UPJANG_CODE"_s, u"3003"_s));
    pick(u"rgrFGrid"_s, rowOf(u"rgrFGrid"_s, u"TYPE_CODE"_s, u"11"_s));
    pick(u"rgrMGrid"_s, rowOf(u"rgrMGrid"_s, u"TYPE_CODE"_s, u"1102"_s));
    mark();
    messages.answer({true});
    press(u"bbtDelete"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"- JB020MS [UPJANG_CODE=3003, TYPE_CODE=1102] UPJANG_CODE='3003', TYPE_CODE='1102', "
                                "TYPE_NAME='양식', U_DATE=*, U_EMP_NO='A0001', U_IP='127.0.0.1'"_s);
}

// JBI094: the spa package's restaurant component deleted in the list and the deletion saved.
TEST_P(MastersSaves, JBI094DeletesAPackageComponent) {
    open(u"JBI094"_s);
    type(u"edt_Pkg_upjang_code"_s, u"5097"_s);
    type(u"edt_PkgSeason"_s, u"01"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowWhere(u"rgrGrid"_s, {{u"PKG_MENU_CODE"_s, u"P5097002"_s}, {u"UPJANG_CODE"_s, u"3001"_s}}));
    mark();
    messages.answer({true, true});
    press(u"bbtDelete"_s);
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"- JB040MS [PKG_UPJANG_CODE=5097, PKG_MENU_CODE=P5097002, PKG_SEASON=01, SEQ=2] "
                                "PKG_SEASON='01', PKG_UPJANG_CODE='5097', PKG_MENU_CODE='P5097002', SEQ='2', UPJANG_CODE='3001', "
                                "MENU_CODE='30000006', UNIT_AMT='20000', PKG_GUBUN='SPA', U_DATE=*, U_EMP_NO='A0001', "
                                "U_IP='127.0.0.1'"_s);
}

// JXI010 "권종 관리": a ticket kind added in the grid and saved, then deleted with 삭제.
TEST_P(MastersSaves, JXI010AddsAndDeletesACode) {
    open(u"JXI010"_s);
    find<QRadioButton>(u"rbtTicketKind"_s)->setChecked(true);
    press(u"bbtWork"_s);
    press(u"bbtAdd"_s);
    const int row = grid(u"rgr_Grid"_s)->currentRow();
    editCell(u"rgr_Grid"_s, row, u"HEAD"_s, u"I0005"_s);
    editCell(u"rgr_Grid"_s, row, u"DETAIL"_s, u"09"_s);
    editCell(u"rgr_Grid"_s, row, u"DETAIL_NAME"_s, u"단체 시즌권"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    const QString code = u"ZX010MS [HEAD=I0005, DETAIL=09] HEAD='I0005', DETAIL='09', DETAIL_NAME='단체 시즌권', "
                         "U_EMP_NO='A0001', U_IP='10.1.2.3', U_DATE=*"_s;
    EXPECT_EQ(saved().report(), u"+ "_s + code);

    pick(u"rgr_Grid"_s, rowOf(u"rgr_Grid"_s, u"DETAIL"_s, u"09"_s));
    mark();
    messages.answer({true});
    press(u"bbtDelete"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"- "_s + code);
}

// JEI060: a day of the ski calendar deleted.
TEST_P(MastersSaves, JEI060DeletesACalendarDay) {
    open(u"JEI060"_s);
    type(u"med_caln_date_from"_s, u"20270118"_s);
    type(u"med_caln_date_to"_s, u"20270120"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowOf(u"rgrGrid"_s, u"CALN_DATE"_s, u"20270120"_s));
    mark();
    messages.answer({true});
    press(u"bbtDelete"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"- ZX020MS [CALN_DATE=20270120] CALN_DATE='20270120', YOIL_CODE='4', SKI_MENU_ITEM1='2', "
                                "SKI_MENU_ITEM2='1', I_EMP_NO='A0001', I_IP='127.0.0.1', U_EMP_NO='A0001', U_DATE=*, "
                                "U_IP='127.0.0.1'"_s);
}

// JEI060 "비표 자동 생성": ten days from today each get a mark of their own, the one the question
// listed; nothing else of the days changes.
TEST_P(MastersSaves, JEI060GivesTenDaysTheirMarks) {
    open(u"JEI060"_s);
    type(u"med_caln_date_from"_s, u"20270115"_s);
    type(u"med_caln_date_to"_s, u"20270124"_s);
    press(u"bbtSearch"_s);
    mark();
    messages.answer({true, true});
    press(u"bbtCreateCode"_s);
    ASSERT_EQ(messages.questions().size(), 2) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(messages.infos(), QStringList{u"당일기준 10 일 단위 간격의 비표를 정상적으로 저장하였습니다."_s});
    // The marks as the list of the question showed them: "      2027-01-15  :  k\r".
    QStringList expected;
    for (const QString& line : messages.questions()[1].split(u'\r')) {
        const QStringList parts = line.trimmed().split(u"  :  "_s);
        if (parts.size() != 2) continue;
        expected << u"~ ZX020MS [CALN_DATE=%1] SKI_SECRET_CODE: NULL -> '%2'; U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s.arg(
                        QString(parts[0]).remove(u'-'), parts[1]);
    }
    EXPECT_EQ(expected.size(), 10);
    EXPECT_EQ(saved().report(), expected.join(u'\n'));
}

// JBI312 삭제: the child day pass's weekend row of the normal season deleted from the ski list.
TEST_P(MastersSaves, JBI312DeletesAPriceRow) {
    auto* s = searchedSkiGrid();
    ASSERT_TRUE(s);
    pick(u"rgrGrid"_s, rowWhere(u"rgrGrid"_s, {{u"MENU_CODE"_s, u"50000002"_s}, {u"MENU_ITEM1"_s, u"1"_s}, {u"MENU_ITEM2"_s, u"2"_s}}));
    mark();
    messages.answer({true});
    press(u"bbtDelete"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"JB010MS -1"_s);
    EXPECT_EQ(diff.rows().value(0).key, u"UPJANG_CODE=5001, MENU_CODE=50000002, MENU_ITEM1=1, MENU_ITEM2=2, MENU_ITEM3=1, "
                                        "MENU_ITEM4=1, MENU_ITEM5=1"_s);
}

// JBI090's detail panel: a new menu entered from the soybean stew shown, with 신규. The procedure
// gives it the next code of the outlet's format and the values a general menu starts with; the
// panel gives its names, class, use and open-code flags and the types of the lists, and the
// price it shows (read-only there): the soybean stew's 16000.
TEST_P(MastersSaves, JBI090PanelMakesANewMenu) {
    searched(u"JBI090"_s, u"3001"_s);
    const int stew = rowOf(u"rgrGrid"_s, u"MENU_CODE"_s, u"30000002"_s);
    pick(u"rgrGrid"_s, stew);
    emit grid(u"rgrGrid"_s)->cellDoubleClicked(stew, 1);
    QCoreApplication::processEvents();
    press(u"bbt_Menu_New"_s);
    type(u"edt_menu_name"_s, u"순두부찌개"_s);
    type(u"edt_menu_short_name"_s, u"순두부"_s);
    mark();
    press(u"bbt_Menu_Save"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"JB010MH +1; JB010MS +1"_s);
    EXPECT_EQ(diff.without({u"JB010MH"_s}).report(),
              u"+ JB010MS [UPJANG_CODE=3001, MENU_CODE=30900002, MENU_ITEM1=1, MENU_ITEM2=1, MENU_ITEM3=1, MENU_ITEM4=1, "
              "MENU_ITEM5=1] UPJANG_CODE='3001', MENU_CODE='30900002', MENU_ITEM1='1', MENU_ITEM2='1', MENU_ITEM3='1', "
              "MENU_ITEM4='1', MENU_ITEM5='1', DATE_FROM='20000101', DATE_TO='99991231', MENU_NAME='순두부찌개', "
              "MENU_SHORT_NAME='순두부', MENU_GUBUN_CODE='01', TAX_YN='Y', TAX_CALCU_CODE='1', UNIT_AMT='16000', NET_AMT='0', "
              "VAT_AMT='0', EXCISE_AMT='0', EDU_AMT='0', VILLAGE_AMT='0', SPORTS_AMT='0', TOUR_AMT='0', ASSOC_AMT='0', "
              "TIP_AMT='0', ETC1_AMT='0', ETC2_AMT='0', TYPE_CODE_1='11', TYPE_CODE_2='1101', TICKET_KIND='00', "
              "DAESO_CODE='Z', DISP_TIME_FROM='0000', DISP_TIME_TO='2359', DC_YN='Y', DC_CALCU_CODE='00', OPEN_CODE_YN='N', "
              "KITCHEN_PRT_YN='N', TICKET_TYPE='00', USE_YN='Y', U_EMP_NO='A0001', U_IP='10.1.2.3', U_DATE=*"_s);
    EXPECT_EQ(history(diff), QStringList{u"+ 30900002 1 1 순두부찌개 16000 0 0 I"_s});
}

// JBI010 신규: a new menu of the Chinese restaurant entered in new mode and saved under the next
// code of its prefix. The screen does not split the price; the ticket kind is "00".
TEST_P(MastersSaves, JBI010SavesANewMenu) {
    searched(u"JBI010"_s, u"4006"_s);
    press(u"bbtAdd"_s);
    auto* s = as<TfrmJBI010>();
    ASSERT_TRUE(s);
    s->edt_upjang_code->setText(u"4006"_s);
    QTest::keyClick(s->edt_upjang_code, Qt::Key_Return);
    s->edt_menu_name->setText(u"탕수육"_s);
    s->edt_menu_short_name->setText(u"탕수육"_s);
    s->edt_menu_gubun_code->setText(u"01"_s);
    s->edt_tax_calcu_code->setText(u"1"_s);
    s->edt_dc_calcu_code->setText(u"11"_s);
    s->edt_unit_amt->setValue(15000);
    s->cmb_daeso_code->setCurrentIndex(0);
    messages.answer({false});
    QTest::keyClick(s->cmb_use_yn, Qt::Key_Return);
    ASSERT_EQ(grid(u"rgr_Grid"_s)->rowCount(), 1) << messages.log().join(u'\n').toStdString();
    messages.clear();
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"JB010MH +1; JB010MS +1"_s);
    EXPECT_EQ(diff.without({u"JB010MH"_s}).report(),
              u"+ JB010MS [UPJANG_CODE=4006, MENU_CODE=40530004, MENU_ITEM1=1, MENU_ITEM2=1, MENU_ITEM3=1, MENU_ITEM4=1, "
              "MENU_ITEM5=1] UPJANG_CODE='4006', MENU_CODE='40530004', MENU_ITEM1='1', MENU_ITEM2='1', MENU_ITEM3='1', "
              "MENU_ITEM4='1', MENU_ITEM5='1', DATE_FROM='20000101', DATE_TO='99991231', MENU_NAME='탕수육', "
              "MENU_SHORT_NAME='탕수육', MENU_GUBUN_CODE='01', TAX_YN='Y', TAX_CALCU_CODE='1', UNIT_AMT='15000', NET_AMT='0', "
              "VAT_AMT='0', EXCISE_AMT='0', EDU_AMT='0', VILLAGE_AMT='0', SPORTS_AMT='0', TOUR_AMT='0', ASSOC_AMT='0', "
              "TIP_AMT='0', ETC1_AMT='0', ETC2_AMT='0', TICKET_KIND='00', DAESO_CODE='1', DISP_TIME_FROM='0000', "
              "DISP_TIME_TO='2400', DC_YN='Y', DC_CALCU_CODE='11', OPEN_CODE_YN='N', KITCHEN_PRT_YN='N', TICKET_TYPE='00', "
              "USE_YN='Y', U_EMP_NO='A0001', U_IP='10.1.2.3', U_DATE=*"_s);
    EXPECT_EQ(history(diff), QStringList{u"+ 40530004 1 1 탕수육 15000 0 0 I"_s});
}

// JBI410: the restaurant's latte renamed and saved to the restaurant and to the lounge bar, which
// has no latte yet: the lounge gets the menu shown, under the same code, as a new row.
TEST_P(MastersSaves, JBI410WritesTheMenuShownToAnOutletWithoutIt) {
    open(u"JBI410"_s);
    press(u"bbtSearch"_s);
    pick(u"rgr_RGrid"_s, rowWhere(u"rgr_RGrid"_s, {{u"UPJANG_CODE"_s, u"3001"_s}, {u"MENU_CODE"_s, u"30000007"_s}}));
    type(u"edt_menu_name"_s, u"카페라떼(L)"_s);
    auto* s = as<TfrmJBI410>();
    ASSERT_TRUE(s);
    s->chkAllUpjangClick(false);
    s->rgr_AGridClick(rowOf(u"rgr_AGrid"_s, u"UPJANG_CODE"_s, u"3001"_s), 1);
    s->rgr_AGridClick(rowOf(u"rgr_AGrid"_s, u"UPJANG_CODE"_s, u"3002"_s), 1);
    ASSERT_EQ(s->tickedOutlets(), (QStringList{u"3001"_s, u"3002"_s}));
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"JB010MH +2; JB010MS +1 ~1"_s);
    EXPECT_EQ(diff.without({u"JB010MH"_s}).report(),
              u"~ JB010MS [UPJANG_CODE=3001, MENU_CODE=30000007, MENU_ITEM1=1, MENU_ITEM2=1, MENU_ITEM3=1, MENU_ITEM4=1, "
              "MENU_ITEM5=1] MENU_NAME: '카페라떼' -> '카페라떼(L)'; U_IP: '127.0.0.1' -> '10.1.2.3'; U_DATE: * -> *\n"
              "+ JB010MS [UPJANG_CODE=3002, MENU_CODE=30000007, MENU_ITEM1=1, MENU_ITEM2=1, MENU_ITEM3=1, MENU_ITEM4=1, "
              "MENU_ITEM5=1] UPJANG_CODE='3002', MENU_CODE='30000007', MENU_ITEM1='1', MENU_ITEM2='1', MENU_ITEM3='1', "
              "MENU_ITEM4='1', MENU_ITEM5='1', DATE_FROM='20000101', DATE_TO='99991231', MENU_NAME='카페라떼(L)', "
              "MENU_SHORT_NAME='카페라떼', MENU_ENG_NAME='Cafe Latte', MENU_GUBUN_CODE='02', TAX_YN='Y', TAX_CALCU_CODE='2', "
              "UNIT_AMT='10000', NET_AMT='8264', VAT_AMT='910', EXCISE_AMT='0', EDU_AMT='0', VILLAGE_AMT='0', SPORTS_AMT='0', "
              "TOUR_AMT='0', ASSOC_AMT='0', TIP_AMT='826', ETC1_AMT='0', ETC2_AMT='0', TYPE_CODE_1='12', TYPE_CODE_2='1201', "
              "TICKET_KIND='00', DAESO_CODE='Z', DISP_TIME_FROM='0000', DISP_TIME_TO='2359', DC_YN='Y', DC_CALCU_CODE='00', "
              "OPEN_CODE_YN='N', KITCHEN_PRT_YN='N', TICKET_TYPE='00', USE_YN='Y', U_EMP_NO='A0001', U_IP='10.1.2.3', "
              "U_DATE=*"_s);
    EXPECT_EQ(history(diff), (QStringList{u"+ 30000007 1 1 카페라떼(L) 10000 8264 910 U"_s,
                                          u"+ 30000007 1 1 카페라떼(L) 10000 8264 910 I"_s}));
}

// JBI310 신규: a board set of the gondola entered in new mode and saved as a menu of its own under
// the next code of its prefix. The price is not split; open-code and kitchen flags are "N".
TEST_P(MastersSaves, JBI310SavesANewSkiMenu) {
    searched(u"JBI310"_s, u"5002"_s);
    press(u"bbtAdd"_s);
    auto* s = as<TfrmJBI310>();
    ASSERT_TRUE(s);
    s->edt_upjang_code->setText(u"5002"_s);
    int enter = Qt::Key_Return;
    s->edtCodeKeyDown(s->edt_upjang_code, enter);
    s->edt_menu_name->setText(u"보드 세트"_s);
    s->edt_menu_short_name->setText(u"보드세트"_s);
    s->cmb_daeso_code->setCurrentIndex(0);
    s->edt_ticket_kind_code->setText(u"01"_s);
    s->edt_menu_item1_code->setText(u"1"_s);
    s->edt_menu_item2_code->setText(u"1"_s);
    s->edt_unit_amt->setValue(40000);
    s->edt_menu_gubun_code->setText(u"06"_s);
    s->edt_tax_calcu_code->setText(u"1"_s);
    s->edt_dc_calcu_code->setText(u"15"_s);
    s->EntryCompleted();
    ASSERT_EQ(grid(u"rgr_Grid"_s)->rowCount(), 1) << messages.log().join(u'\n').toStdString();
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"JB010MH +1; JB010MS +1"_s);
    EXPECT_EQ(diff.without({u"JB010MH"_s}).report(),
              u"+ JB010MS [UPJANG_CODE=5002, MENU_CODE=50780002, MENU_ITEM1=1, MENU_ITEM2=1, MENU_ITEM3=1, MENU_ITEM4=1, "
              "MENU_ITEM5=1] UPJANG_CODE='5002', MENU_CODE='50780002', MENU_ITEM1='1', MENU_ITEM2='1', MENU_ITEM3='1', "
              "MENU_ITEM4='1', MENU_ITEM5='1', DATE_FROM='20000101', DATE_TO='99991231', MENU_NAME='보드 세트', "
              "MENU_SHORT_NAME='보드세트', MENU_GUBUN_CODE='06', TAX_YN='Y', TAX_CALCU_CODE='1', UNIT_AMT='40000', NET_AMT='0', "
              "VAT_AMT='0', EXCISE_AMT='0', EDU_AMT='0', VILLAGE_AMT='0', SPORTS_AMT='0', TOUR_AMT='0', ASSOC_AMT='0', "
              "TIP_AMT='0', ETC1_AMT='0', ETC2_AMT='0', TICKET_KIND='01', DAESO_CODE='1', DISP_TIME_FROM='0000', "
              "DISP_TIME_TO='2400', DC_YN='Y', DC_CALCU_CODE='15', OPEN_CODE_YN='N', KITCHEN_PRT_YN='N', TICKET_TYPE='00', "
              "USE_YN='Y', U_EMP_NO='A0001', U_IP='10.1.2.3', U_DATE=*"_s);
    EXPECT_EQ(history(diff), QStringList{u"+ 50780002 1 1 보드 세트 40000 0 0 I"_s});
}

// JBI110 신규, pattern 3: a caddie fee for a training round, typed behind the next free code of
// the class the screen proposes. It takes the pattern's defaults (tax method 1, no English name),
// the fixed values of a golf row and the price split into net and VAT at 1.1.
TEST_P(MastersSaves, JBI110SavesANewCaddieFee) {
    open(u"JBI110"_s);
    chooseText(u"cmb_search_menugubun"_s, u"11 - "_s);
    press(u"bbtSearch"_s);
    press(u"bbtAdd"_s);
    chooseText(u"cmb_upjanginfo"_s, u"2001 - "_s);
    chooseText(u"cmb_menugubun"_s, u"13 - "_s);
    auto* s = as<TfrmJBI110>();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->cmb_menuinfo->currentText(), u"2001130004 - "_s);
    s->cmb_menuinfo->setEditText(u"2001130004 - 캐디피(교육)"_s);
    type(u"edt_menu_short_name"_s, u"캐디피"_s);
    s->edt_unit_amt->setValue(300000);
    press(u"bbtCreate"_s);
    ASSERT_EQ(grid(u"rgr_Grid_Main"_s)->rowCount(), 1) << messages.log().join(u'\n').toStdString();
    mark();
    messages.answer({true});
    press(u"bbtInput"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"JB010MH +1; JB010MS +1"_s);
    EXPECT_EQ(diff.without({u"JB010MH"_s}).report(),
              u"+ JB010MS [UPJANG_CODE=2001, MENU_CODE=2001130004, MENU_ITEM1=1, MENU_ITEM2=1, MENU_ITEM3=1, MENU_ITEM4=1, "
              "MENU_ITEM5=1] UPJANG_CODE='2001', MENU_CODE='2001130004', MENU_ITEM1='1', MENU_ITEM2='1', MENU_ITEM3='1', "
              "MENU_ITEM4='1', MENU_ITEM5='1', DATE_FROM='20030101', DATE_TO='99991231', MENU_NAME='캐디피(교육)', "
              "MENU_SHORT_NAME='캐디피', MENU_GUBUN_CODE='13', TAX_YN='Y', TAX_CALCU_CODE='1', UNIT_AMT='300000', "
              "NET_AMT='272727', VAT_AMT='27273', EXCISE_AMT='0', EDU_AMT='0', VILLAGE_AMT='0', SPORTS_AMT='0', TOUR_AMT='0', "
              "ASSOC_AMT='0', TIP_AMT='0', ETC1_AMT='0', ETC2_AMT='0', TICKET_KIND='00', DAESO_CODE='Z', DISP_TIME_FROM='0000', "
              "DISP_TIME_TO='2359', DC_YN='N', DC_CALCU_CODE='00', OPEN_CODE_YN='N', KITCHEN_PRT_YN='N', USE_YN='Y', "
              "U_EMP_NO='A0001', U_IP='10.1.2.3', U_DATE=*"_s);
    EXPECT_EQ(history(diff), QStringList{u"+ 2001130004 1 1 캐디피(교육) 300000 272727 27273 I"_s});
}

// JBI410 신규, 노르벤 F/B: a cappuccino of the coffee type for the restaurant alone, from its net amount
// (service charge 10 %, VAT 10 % of both; tax method 4, no discount rounding), saved under the next
// "30" code with the fixed values of a hotel F&B row.
TEST_P(MastersSaves, JBI410SavesANewMenu) {
    open(u"JBI410"_s);
    press(u"bbtSearch"_s);
    press(u"bbtAdd"_s);
    press(u"bbtTFB"_s);
    auto* s = as<TfrmJBI410>();
    ASSERT_TRUE(s);
    type(u"edt_menu_name"_s, u"카푸치노"_s);
    type(u"edt_menu_short_name"_s, u"카푸치노"_s);
    type(u"edt_menu_gubun_code"_s, u"02"_s);
    type(u"edt_type_code_1"_s, u"12"_s);
    type(u"edt_type_code_2"_s, u"1201"_s);
    s->edt_net_amt->setValue(10000);
    s->edt_net_amtExit();
    s->rgr_AGridClick(rowOf(u"rgr_AGrid"_s, u"UPJANG_CODE"_s, u"3001"_s), 1);
    ASSERT_EQ(s->tickedOutlets(), QStringList{u"3001"_s});
    press(u"bbtCreate"_s);
    ASSERT_EQ(grid(u"rgr_RGrid"_s)->rowCount(), 1) << messages.log().join(u'\n').toStdString();
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"JB010MH +1; JB010MS +1"_s);
    EXPECT_EQ(diff.without({u"JB010MH"_s}).report(),
              u"+ JB010MS [UPJANG_CODE=3001, MENU_CODE=30900002, MENU_ITEM1=1, MENU_ITEM2=1, MENU_ITEM3=1, MENU_ITEM4=1, "
              "MENU_ITEM5=1] UPJANG_CODE='3001', MENU_CODE='30900002', MENU_ITEM1='1', MENU_ITEM2='1', MENU_ITEM3='1', "
              "MENU_ITEM4='1', MENU_ITEM5='1', DATE_FROM='20000101', DATE_TO='99991231', MENU_NAME='카푸치노', "
              "MENU_SHORT_NAME='카푸치노', MENU_GUBUN_CODE='02', TAX_YN='Y', TAX_CALCU_CODE='4', UNIT_AMT='12100', "
              "NET_AMT='10000', VAT_AMT='1100', EXCISE_AMT='0', EDU_AMT='0', VILLAGE_AMT='0', SPORTS_AMT='0', TOUR_AMT='0', "
              "ASSOC_AMT='0', TIP_AMT='1000', ETC1_AMT='0', ETC2_AMT='0', TYPE_CODE_1='12', TYPE_CODE_2='1201', "
              "TICKET_KIND='00', DAESO_CODE='Z', DISP_TIME_FROM='0000', DISP_TIME_TO='2400', DC_YN='Y', DC_CALCU_CODE='00', "
              "OPEN_CODE_YN='N', KITCHEN_PRT_YN='N', TICKET_TYPE='00', USE_YN='Y', U_EMP_NO='A0001', U_IP='10.1.2.3', "
              "U_DATE=*"_s);
    EXPECT_EQ(history(diff), QStringList{u"+ 30900002 1 1 카푸치노 12100 10000 1100 I"_s});
}

// JBI410 신규: a cappuccino for two outlets, the ticket layout chosen in the panel after 생 성:
// both rows show it; then the second row's layout typed over in its cell. Each new menu is saved
// with the layout its row shows. A second 저장 right away (the screen has searched again and no
// outlet is ticked) writes nothing.
TEST_P(MastersSaves, JBI410NewMenusTakeTheLayoutTheirRowsShow) {
    open(u"JBI410"_s);
    press(u"bbtSearch"_s);
    press(u"bbtAdd"_s);
    press(u"bbtTFB"_s);
    auto* s = as<TfrmJBI410>();
    ASSERT_TRUE(s);
    type(u"edt_menu_name"_s, u"카푸치노"_s);
    type(u"edt_menu_short_name"_s, u"카푸치노"_s);
    type(u"edt_menu_gubun_code"_s, u"02"_s);
    type(u"edt_type_code_1"_s, u"12"_s);
    type(u"edt_type_code_2"_s, u"1201"_s);
    s->edt_net_amt->setValue(10000);
    s->edt_net_amtExit();
    s->rgr_AGridClick(rowOf(u"rgr_AGrid"_s, u"UPJANG_CODE"_s, u"3001"_s), 1);
    s->rgr_AGridClick(rowOf(u"rgr_AGrid"_s, u"UPJANG_CODE"_s, u"3002"_s), 1);
    press(u"bbtCreate"_s);
    ASSERT_EQ(grid(u"rgr_RGrid"_s)->rowCount(), 2) << messages.log().join(u'\n').toStdString();
    ASSERT_EQ(grid(u"rgr_RGrid"_s)->cellText(1, u"TICKET_TYPE"_s), u"00"_s);
    chooseText(u"cmb_ticket_type"_s, u"01 - "_s);
    EXPECT_EQ(grid(u"rgr_RGrid"_s)->cellText(0, u"TICKET_TYPE"_s), u"01"_s);
    EXPECT_EQ(grid(u"rgr_RGrid"_s)->cellText(1, u"TICKET_TYPE"_s), u"01"_s);
    editCell(u"rgr_RGrid"_s, 1, u"TICKET_TYPE"_s, u"04"_s);
    EXPECT_EQ(grid(u"rgr_RGrid"_s)->cellText(1, u"TICKET_TYPE"_s), u"04"_s);
    EXPECT_EQ(grid(u"rgr_RGrid"_s)->cellText(1, u"UNIT_AMT"_s), u"12100"_s) << "a layout is no amount";
    EXPECT_TRUE(find<QComboBox>(u"cmb_ticket_type"_s)->currentText().startsWith(u"04"_s)) << "the row shown";
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"JB010MH +2; JB010MS +2"_s);
    const auto row = [](const char* outlet, const char* code, const char* layout) {
        return u"+ JB010MS [UPJANG_CODE=%1, MENU_CODE=%2, MENU_ITEM1=1, MENU_ITEM2=1, MENU_ITEM3=1, MENU_ITEM4=1, "
               "MENU_ITEM5=1] UPJANG_CODE='%1', MENU_CODE='%2', MENU_ITEM1='1', MENU_ITEM2='1', MENU_ITEM3='1', "
               "MENU_ITEM4='1', MENU_ITEM5='1', DATE_FROM='20000101', DATE_TO='99991231', MENU_NAME='카푸치노', "
               "MENU_SHORT_NAME='카푸치노', MENU_GUBUN_CODE='02', TAX_YN='Y', TAX_CALCU_CODE='4', UNIT_AMT='12100', "
               "NET_AMT='10000', VAT_AMT='1100', EXCISE_AMT='0', EDU_AMT='0', VILLAGE_AMT='0', SPORTS_AMT='0', TOUR_AMT='0', "
               "ASSOC_AMT='0', TIP_AMT='1000', ETC1_AMT='0', ETC2_AMT='0', TYPE_CODE_1='12', TYPE_CODE_2='1201', "
               "TICKET_KIND='00', DAESO_CODE='Z', DISP_TIME_FROM='0000', DISP_TIME_TO='2400', DC_YN='Y', DC_CALCU_CODE='00', "
               "OPEN_CODE_YN='N', KITCHEN_PRT_YN='N', TICKET_TYPE='%3', USE_YN='Y', U_EMP_NO='A0001', U_IP='10.1.2.3', "
               "U_DATE=*"_s.arg(QLatin1String(outlet), QLatin1String(code), QLatin1String(layout));
    };
    EXPECT_EQ(diff.without({u"JB010MH"_s}).report(), row("3001", "30900002", "01") + u'\n' + row("3002", "30900003", "04"));
    EXPECT_EQ(history(diff), (QStringList{u"+ 30900002 1 1 카푸치노 12100 10000 1100 I"_s,
                                          u"+ 30900003 1 1 카푸치노 12100 10000 1100 I"_s}));

    nextStep(1);
    messages.clear();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 수정 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_TRUE(saved().isEmpty()) << saved().report().toStdString();
}

// JAI040 신규, then the drinks group picked in the list and renamed: the panel shows the group
// picked, and the save changes that group.
TEST_P(MastersSaves, JAI040RenamesAGroupPickedAfterNew) {
    searched(u"JAI040"_s, u"3101"_s);
    press(u"bbtAdd"_s);
    pick(u"rgrGrid"_s, rowWhere(u"rgrGrid"_s, {{u"UPJANG_CODE"_s, u"3101"_s}, {u"MENU_GROUP_NAME"_s, u"음료"_s}}));
    ASSERT_EQ(find<QLineEdit>(u"edt_menu_group_no"_s)->text(), u"002"_s);
    type(u"edt_menu_group_name"_s, u"음료수"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_EQ(saved().report(), u"~ JB030MS [UPJANG_CODE=3101, MENU_GROUP_NO=2] MENU_GROUP_NAME: '음료' -> '음료수'; "
                                "U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JAI060 신규, then the food court's card payment picked in the list and deleted: the payment
// method picked goes, and nothing else.
TEST_P(MastersSaves, JAI060DeletesAPaymentMethodPickedAfterNew) {
    searched(u"JAI060"_s, u"3101"_s);
    press(u"bbtAdd"_s);
    pick(u"rgrGrid"_s, rowWhere(u"rgrGrid"_s, {{u"UPJANG_CODE"_s, u"3101"_s}, {u"PAY_CODE"_s, u"120"_s}}));
    mark();
    messages.answer({true});
    press(u"bbtDelete"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 삭제 하겠습니까?"_s, u"info: 자료를 정상적으로 삭제했습니다."_s}));
    EXPECT_EQ(saved().report(), u"- JA030MS [UPJANG_CODE=3101, PAY_CODE=120] UPJANG_CODE='3101', PAY_CODE='120', "
                                "DISPLAY_SEQ='2', U_DATE=*, U_EMP_NO='A0001', U_IP='127.0.0.1'"_s);
}

// JBI310 삭제 in search mode: the weekend price of the normal season is shown, its holiday class
// cannot be typed over, and the price shown goes; the weekday price stays.
TEST_P(MastersSaves, JBI310DeletesThePriceRowShown) {
    searched(u"JBI310"_s, u"5001"_s);
    pick(u"rgrGrid"_s, rowWhere(u"rgrGrid"_s, {{u"MENU_CODE"_s, u"50000001"_s}, {u"MENU_ITEM1"_s, u"1"_s}, {u"MENU_ITEM2"_s, u"2"_s}}));
    auto* holiday = find<QLineEdit>(u"edt_menu_item2_code"_s);
    ASSERT_TRUE(holiday);
    EXPECT_FALSE(holiday->isEnabled()) << "the key of a stored price cannot be typed over";
    type(u"edt_menu_item2_code"_s, u"1"_s);
    EXPECT_EQ(holiday->text(), u"2"_s);
    mark();
    messages.answer({true});
    press(u"bbtDelete"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 삭제 하겠습니까?"_s, u"info: 자료를 정상적으로 삭제했습니다."_s}));
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"JB010MS -1"_s);
    ASSERT_EQ(diff.rows().size(), 1);
    EXPECT_EQ(diff.rows().first().key, u"UPJANG_CODE=5001, MENU_CODE=50000001, MENU_ITEM1=1, MENU_ITEM2=2, MENU_ITEM3=1, "
                                       "MENU_ITEM4=1, MENU_ITEM5=1"_s);
}

// JAI010 "영업장정보 수정 및 등록" with another division: the food court's division 10, which it had
// before, is in force again and 50 no longer; the outlet row takes the save's audit values.
TEST_P(MastersSaves, JAI010MovesAnOutletToAnotherDivision) {
    searched(u"JAI010"_s, u"3101"_s);
    type(u"edtBumun3"_s, u"10"_s);
    mark();
    messages.answer({true});
    press(u"bbtInputReg1"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_EQ(saved().report(), u"~ JA010MS [UPJANG_CODE=3101] U_DATE: * -> *; U_IP: '127.0.0.1' -> '10.1.2.3'\n"
                                "~ SX030MS [UPJANG_CODE=3101, DIVISION=10] ADJUST_YN: 'N' -> 'Y'\n"
                                "~ SX030MS [UPJANG_CODE=3101, DIVISION=50] ADJUST_YN: 'Y' -> 'N'"_s);
}

// JBI030: the food court's large type renamed in the panel: that type row only.
TEST_P(MastersSaves, JBI030RenamesAType) {
    searched(u"JBI030"_s, u"3101"_s);
    pick(u"rgrFGrid"_s, rowOf(u"rgrFGrid"_s, u"TYPE_CODE"_s, u"11"_s));
    type(u"edt_type_code_1_name"_s, u"분식류"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"~ JB020MS [UPJANG_CODE=3101, TYPE_CODE=11] TYPE_NAME: '분식' -> '분식류'; U_DATE: * -> *; "
                                "U_IP: '127.0.0.1' -> '10.1.2.3'"_s);
}

// JEI060: a day the calendar does not hold yet saved with its season and holiday class: the day is
// added with the weekday of its date, and the clerk as its creator.
TEST_P(MastersSaves, JEI060AddsADayToTheCalendar) {
    open(u"JEI060"_s);
    type(u"med_caln_date_from"_s, u"20270118"_s);
    type(u"med_caln_date_to"_s, u"20270120"_s);
    press(u"bbtSearch"_s);
    type(u"med_caln_date"_s, u"20290501"_s);
    type(u"edt_ski_menu_item1"_s, u"3"_s);
    type(u"edt_ski_menu_item2"_s, u"2"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(), u"+ ZX020MS [CALN_DATE=20290501] CALN_DATE='20290501', YOIL_CODE='3', SKI_MENU_ITEM1='3', "
                                "SKI_MENU_ITEM2='2', I_EMP_NO='A0001', I_IP='10.1.2.3', U_EMP_NO='A0001', U_DATE=*, "
                                "U_IP='10.1.2.3'"_s);
}

// JBI096: the adult price of the first phase's 통합권 emptied in the grid: that price row goes (the
// price table then shows it empty, as a price that never was); the row's other prices are written
// again as they stand.
TEST_P(MastersSaves, JBI096RemovesAnEmptiedPrice) {
    ASSERT_TRUE(searchSeasonPasses(u"1"_s));
    editCell(u"rgrGrid"_s, 0, u"AMT_10_ADULT"_s, QString());
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    const DatabaseDiff diff = saved();
    const QString emptied = u"SEASON_YEAR=2026, UPJANG_CODE=5001, MENU_ITEM1=01, MENU_ITEM2=10, MENU_ITEM3=1, MENU_ITEM4=1, "
                            "MENU_ITEM5=1, MENU_ITEM6=0"_s;
    ASSERT_FALSE(diff.isEmpty());
    for (const RowDiff& row : diff.rows()) {
        EXPECT_EQ(row.table, u"KM010MS"_s);
        if (row.key == emptied)
            EXPECT_EQ(row.kind, RowDiff::Removed);
        else
            EXPECT_TRUE(row.kind == RowDiff::Changed && row.columnNames() == (QStringList{u"U_DATE"_s, u"U_IP"_s}))
                << row.key.toStdString();
    }
    EXPECT_EQ(diff.rows(u"KM010MS"_s).size(), 22) << "the row's prices of the searched pass year";
}

// ---- after a save or a batch, the next edit starts from what is stored

// JBI096: 일괄적용 prices pass year 2 from pass year 1; then one price of a year-2 row is typed and
// saved. The grid shows the batch's prices, so the save writes the typed price alone and the
// row's other prices stay the batch's. Saving again at once writes nothing.
TEST_P(MastersSaves, JBI096KeepsTheBatchsPricesWhenARowIsSavedAfterIt) {
    ASSERT_TRUE(searchSeasonPasses(u"2"_s));
    press(u"bbt_NewPan"_s);
    auto* s = as<TfrmJBI096>();
    ASSERT_TRUE(s);
    type(u"edt_YearNumUpdate"_s, u"2"_s);
    s->edt_net_yearamt1->setValue(50000);
    s->edt_net_yearamt2->setValue(40000);
    s->edt_net_yearamt3->setValue(30000);
    mark();
    press(u"bbt_YearNumUpdate"_s);
    ASSERT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    const DatabaseDiff batch = saved();
    ASSERT_FALSE(batch.isEmpty());

    // Every price the batch wrote into the first grid row is what the grid shows.
    DataGrid* g = grid(u"rgrGrid"_s);
    const QString rowKey = u"SEASON_YEAR=2026, UPJANG_CODE=%1, MENU_ITEM1=%2, MENU_ITEM2=%4, MENU_ITEM3=%3, MENU_ITEM4=%5, "
                           "MENU_ITEM5=2, MENU_ITEM6=0"_s.arg(g->cellText(0, u"UPJANG_CODE"_s), g->cellText(0, u"MENU_ITEM1"_s),
                                                              g->cellText(0, u"MENU_ITEM3"_s));
    int shownBatchPrices = 0;
    for (const char* kind : {"10", "11", "20", "30", "40", "50", "51"})
        for (const auto& [age, field] : {std::pair{"1", "ADULT"}, {"2", "CHILD"}})
            for (const RowDiff& row : batch.rows(u"KM010MS"_s))
                if (row.key == rowKey.arg(QLatin1String(kind), QLatin1String(age))) {
                    ++shownBatchPrices;
                    EXPECT_EQ(g->cellText(0, u"AMT_%1_%2"_s.arg(QLatin1String(kind), QLatin1String(field))),
                              row.value(u"SALE_AMT"_s).value_or(DiffValue{}).text)
                        << row.key.toStdString();
                }
    EXPECT_GT(shownBatchPrices, 0);

    nextStep(1);
    editCell(u"rgrGrid"_s, 0, u"AMT_60_ADULT"_s, 555000);
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    const DatabaseDiff diff = saved();
    ASSERT_FALSE(diff.isEmpty());
    for (const RowDiff& row : diff.rows()) {
        EXPECT_EQ(row.table, u"KM010MS"_s);
        if (row.key == rowKey.arg(u"60"_s, u"1"_s))
            EXPECT_EQ(row.value(u"SALE_AMT"_s).value_or(DiffValue{}).text, u"555000"_s);
        else
            EXPECT_FALSE(row.columnNames().contains(u"SALE_AMT"_s)) << row.key.toStdString() << " changed its price";
    }

    nextStep(2);
    messages.clear();
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.errors(), QStringList{u"변경된 데이타가 존재하지 않습니다."_s});
    EXPECT_TRUE(saved().isEmpty()) << saved().report().toStdString();
}

// JBI210 after its 일괄처리 (JBI211) priced a listed room charge: the list is searched again, so
// the row picked next shows the batch's price, and a short name typed and saved keeps it.
TEST_P(MastersSaves, JBI210ChangesARowTheBatchPricedFromWhatIsStored) {
    answerRoomBatch(121000);
    open(u"JBI210"_s);
    type(u"edt_search_upjang_code"_s, u"1001"_s);
    press(u"bbtSearch"_s);
    press(u"bbtCopy"_s);
    ASSERT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    pick(u"rgrGrid"_s, rowWhere(u"rgrGrid"_s, {{u"MENU_CODE"_s, u"D1001"_s}, {u"MENU_ITEM1"_s, u"01"_s},
                                               {u"MENU_ITEM2"_s, u"100"_s}, {u"MENU_ITEM3"_s, u"D"_s}, {u"MENU_ITEM4"_s, u"1"_s}}));
    EXPECT_EQ(find<NumberEdit>(u"edt_unit_amt"_s)->wholeValue(), 121000);
    const QList<RowDiff> menus = savedShortName(u"객실"_s);
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus.first().value(u"MENU_SHORT_NAME"_s).value_or(DiffValue{}).text, u"객실"_s);
    for (const char* price : {"UNIT_AMT", "NET_AMT", "VAT_AMT", "TIP_AMT"})
        EXPECT_FALSE(menus.first().columnNames().contains(QLatin1String(price))) << price << " went back";
}

// JBI310 after its 일괄처리 (JZH005) priced the day ticket's seasons: the list is searched again,
// so the end season's row picked next shows the batch's price, and a short name typed and saved
// keeps it.
TEST_P(MastersSaves, JBI310ChangesARowTheBatchPricedFromWhatIsStored) {
    answerSkiBatch(73000, 78000);
    open(u"JBI310"_s);
    type(u"edt_search_upjang_code"_s, u"5001"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowWhere(u"rgrGrid"_s, {{u"MENU_CODE"_s, u"50000001"_s}, {u"MENU_ITEM1"_s, u"1"_s}, {u"MENU_ITEM2"_s, u"1"_s}}));
    press(u"bbtCopy"_s);
    ASSERT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    pick(u"rgrGrid"_s, rowWhere(u"rgrGrid"_s, {{u"MENU_CODE"_s, u"50000001"_s}, {u"MENU_ITEM1"_s, u"3"_s}, {u"MENU_ITEM2"_s, u"1"_s}}));
    EXPECT_EQ(find<NumberEdit>(u"edt_unit_amt"_s)->wholeValue(), 51100);
    const QList<RowDiff> menus = savedShortName(u"주간권"_s);
    ASSERT_EQ(menus.size(), 1);
    EXPECT_TRUE(menus.first().key.contains(u"MENU_ITEM1=3, MENU_ITEM2=1"_s)) << menus.first().key.toStdString();
    EXPECT_EQ(menus.first().value(u"MENU_SHORT_NAME"_s).value_or(DiffValue{}).text, u"주간권"_s);
    EXPECT_FALSE(menus.first().columnNames().contains(u"UNIT_AMT"_s)) << "the batch's price went back";
}

// ---- the menu screens of JB010MS: a stored menu keeps its key, and a save writes what the
// clerk changed and what follows from it, never what the screen does not show

// JBI010 in search mode: the outlet of the menu shown cannot be changed, and a save writes what
// the panel shows. What the screen does not show (the parts of the price, which it does not
// split, the ticket kind, the material code, the validity) and an English name longer than its
// field stay as stored. Two saves in a row: a name, then a price.
TEST_P(MastersSaves, JBI010KeepsTheKeyAndWhatThePanelDoesNotShow) {
    stage(u"UPDATE JB010MS SET DATE_FROM = '19990101', TICKET_KIND = '05', JAJAE_CODE = 'M0000001', EXCISE_AMT = 120, "
          "MENU_ENG_NAME = 'Black Bean Noodles' WHERE UPJANG_CODE = '4006' AND MENU_CODE = '40000008'"_s);
    saveTwiceInThePanel({u"JBI010"_s, u"4006"_s, {{u"MENU_CODE"_s, u"40000008"_s}},
                         {u"edt_upjang_code"_s, u"bbt_help_upjang_code"_s}, u"Black Bean Noo"_s,
                         u"edt_menu_name"_s, u"간짜장"_s, 9000, menuKey("4006", "40000008"),
                         u"MENU_NAME: '짜장면' -> '간짜장'; "_s, u"+ 40000008 1 1 간짜장 8000 7273 727 U"_s,
                         u"UNIT_AMT: '8000' -> '9000'; "_s, u"+ 40000008 1 1 간짜장 9000 7273 727 U"_s});
}

// JBI210 in search mode: outlet, code prefix and the four dimensions of the rate shown cannot be
// changed. A save writes what the panel shows (the parts of the price as read) and keeps what a
// rooms menu does not use: display times, discount flag, ticket layout, cooking method, open
// item, the levies the screen does not show, the validity. Two saves: a short name, a price.
TEST_P(MastersSaves, JBI210KeepsTheKeyAndWhatARoomsMenuDoesNotUse) {
    stage(u"UPDATE JB010MS SET DATE_FROM = '20200101', COOK_METHOD = '05', EXCISE_AMT = 500, OPEN_CODE_YN = 'Y' "
          "WHERE UPJANG_CODE = '1001' AND MENU_CODE = 'D1001' AND MENU_ITEM1 = '01' AND MENU_ITEM2 = '100' "
          "AND MENU_ITEM3 = 'D'"_s);
    saveTwiceInThePanel({u"JBI210"_s, u"1001"_s,
                         {{u"MENU_CODE"_s, u"D1001"_s}, {u"MENU_ITEM1"_s, u"01"_s}, {u"MENU_ITEM2"_s, u"100"_s},
                          {u"MENU_ITEM3"_s, u"D"_s}},
                         {u"edt_upjang_code"_s, u"cmb_menu_gubun"_s, u"edt_menu_item1_code"_s, u"edt_menu_item2_code"_s,
                          u"edt_menu_item3_code"_s, u"edt_menu_item4_code"_s, u"bbt_help_menu_item1_code"_s},
                         u"Room Charge"_s, u"edt_menu_short_name"_s, u"객실기본"_s, 250000,
                         menuKey("1001", "D1001", "01", "100", "D"), u"MENU_SHORT_NAME: '객실료' -> '객실기본'; "_s,
                         u"+ D1001 01 100 객실료 240000 198347 21818 U"_s, u"UNIT_AMT: '240000' -> '250000'; "_s,
                         u"+ D1001 01 100 객실료 250000 198347 21818 U"_s});
}

// JBI310 in search mode: outlet, season and holiday class of the price shown cannot be changed.
// The English name shows in its 14 bytes and stays whole; the parts of the price (not split
// here), the open-item and kitchen flags, the cooking method and the validity stay as stored.
// Two saves: a short name, then a price.
TEST_P(MastersSaves, JBI310KeepsTheKeyTheEnglishNameAndWhatItDoesNotShow) {
    stage(u"UPDATE JB010MS SET DATE_FROM = '20100101', OPEN_CODE_YN = 'Y', KITCHEN_PRT_YN = 'Y', COOK_METHOD = '01', "
          "TIP_AMT = 661 WHERE UPJANG_CODE = '5001' AND MENU_CODE = '50000005' AND MENU_ITEM1 = '1' AND MENU_ITEM2 = '1'"_s);
    saveTwiceInThePanel({u"JBI310"_s, u"5001"_s,
                         {{u"MENU_CODE"_s, u"50000005"_s}, {u"MENU_ITEM1"_s, u"1"_s}, {u"MENU_ITEM2"_s, u"1"_s}},
                         {u"edt_upjang_code"_s, u"BitBtn1"_s, u"edt_menu_item1_code"_s, u"bbt_menu_item1_code"_s,
                          u"edt_menu_item2_code"_s, u"bbt_menu_item2_code"_s},
                         u"Gondola Round "_s, u"edt_menu_short_name"_s, u"곤도라왕복권"_s, 21000, menuKey("5001", "50000005"),
                         u"MENU_SHORT_NAME: '곤도라왕복' -> '곤도라왕복권'; "_s,
                         u"+ 50000005 1 1 곤도라 왕복권 20000 18182 1818 U"_s, u"UNIT_AMT: '20000' -> '21000'; "_s,
                         u"+ 50000005 1 1 곤도라 왕복권 21000 18182 1818 U"_s});
}

// JBI312: two prices typed in the ski grid, then a display time set in a row's detail window.
// Each save writes what the grid shows or the window set; the parts of the price (not split
// here), the group pass's open-price flag, the kitchen flag, the cooking method, the validity
// and the English name longer than the window's 14 bytes stay as stored.
TEST_P(MastersSaves, JBI312KeepsWhatTheGridDoesNotShow) {
    stage(u"UPDATE JB010MS SET DATE_FROM = '11111111', TIP_AMT = 661, KITCHEN_PRT_YN = 'Y', COOK_METHOD = '01' "
          "WHERE UPJANG_CODE = '5001' AND MENU_CODE = '50000005' AND MENU_ITEM1 = '1' AND MENU_ITEM2 = '1'"_s);
    auto* s = searchedSkiGrid();
    ASSERT_TRUE(s);
    const auto row = [this](const QString& code) {
        return rowWhere(u"rgrGrid"_s, {{u"MENU_CODE"_s, code}, {u"MENU_ITEM1"_s, u"1"_s}, {u"MENU_ITEM2"_s, u"1"_s}});
    };
    editCell(u"rgrGrid"_s, row(u"50000005"_s), u"UNIT_AMT"_s, 21000);
    editCell(u"rgrGrid"_s, row(u"50000020"_s), u"UNIT_AMT"_s, 1000);
    mark();
    const DatabaseDiff priced = savedWithYes();
    EXPECT_EQ(priced.summary(), u"JB010MH +2; JB010MS ~2"_s);
    EXPECT_EQ(priced.without({u"JB010MH"_s}).report(),
              menuKey("5001", "50000005") + u"UNIT_AMT: '20000' -> '21000'; "_s + kFirstSaveAudit + u'\n' +
                  menuKey("5001", "50000020") + u"UNIT_AMT: '0' -> '1000'; "_s + kFirstSaveAudit);
    EXPECT_EQ(history(priced), (QStringList{u"+ 50000005 1 1 곤도라 왕복권 21000 18182 1818 U"_s,
                                            u"+ 50000020 1 1 단체 오전권 1000 0 0 U"_s}));

    nextStep(1);
    int opened = 0;
    dialogs = [&opened](QDialog* dialog) {
        auto* detail = dynamic_cast<TfrmJZH017*>(dialog);
        if (!detail) return int(QDialog::Rejected);
        ++opened;
        EXPECT_EQ(detail->edtEngName->text(), u"Gondola Round "_s);
        detail->edtDisplayFrom->setText(u"0800"_s);
        return int(QDialog::Accepted);
    };
    s->rgrGridDblClick(row(u"50000005"_s), grid(u"rgrGrid"_s)->columnIndex(u"MENU_NAME"_s));
    EXPECT_EQ(opened, 1);
    const DatabaseDiff shown = savedWithYes();
    EXPECT_EQ(shown.without({u"JB010MH"_s}).report(),
              menuKey("5001", "50000005") + u"DISP_TIME_FROM: '0000' -> '0800'; U_DATE: * -> *"_s);
    EXPECT_EQ(history(shown), QStringList{u"+ 50000005 1 1 곤도라 왕복권 21000 18182 1818 U"_s});
}

// JBI110: the English name of the cart fee's weekday rate typed in the golf grid and saved, then
// its price. The save writes what the row shows; the fixed values of a golf row (validity, types,
// ticket kind, adult/child, display times, discount and layout codes, cooking method) stay as
// stored, and the parts of the price stay until the price changes, when they are worked out again
// (net at 1.1).
TEST_P(MastersSaves, JBI110KeepsWhatTheGolfRowDoesNotShow) {
    stage(u"UPDATE JB010MS SET DATE_FROM = '20000101', TYPE_CODE_1 = '21', TICKET_KIND = '08', DAESO_CODE = '1', "
          "DISP_TIME_FROM = '0830', DISP_TIME_TO = '1700', DC_YN = 'Y', DC_CALCU_CODE = '21', OPEN_CODE_YN = 'Y', "
          "KITCHEN_PRT_YN = 'Y', TICKET_TYPE = '01', COOK_METHOD = '01' WHERE UPJANG_CODE = '2001' "
          "AND MENU_CODE = '2001120001' AND MENU_ITEM3 = '01'"_s);
    const auto search = [this] {
        chooseText(u"cmb_search_menugubun"_s, u"12 - "_s);
        press(u"bbtSearch"_s);
    };
    const auto weekday = [this] {
        return rowWhere(u"rgr_Grid_Main"_s, {{u"MENU_CODE"_s, u"2001120001"_s}, {u"MENU_ITEM3"_s, u"01"_s}});
    };
    open(u"JBI110"_s);
    search();
    editCell(u"rgr_Grid_Main"_s, weekday(), u"MENU_ENG_NAME"_s, u"Cart Fee A"_s);
    mark();
    const DatabaseDiff renamed = savedWithYes();
    EXPECT_EQ(renamed.summary(), u"JB010MH +1; JB010MS ~1"_s);
    EXPECT_EQ(renamed.without({u"JB010MH"_s}).report(),
              menuKey("2001", "2001120001", "1", "1", "01") + u"MENU_ENG_NAME: 'Cart Fee' -> 'Cart Fee A'; "_s +
                  kFirstSaveAudit);
    EXPECT_EQ(history(renamed), QStringList{u"+ 2001120001 1 1 카트피 100000 90909 9091 U"_s});

    nextStep(1);
    editCell(u"rgr_Grid_Main"_s, weekday(), u"UNIT_AMT"_s, 105000);
    const DatabaseDiff repriced = savedWithYes();
    EXPECT_EQ(repriced.without({u"JB010MH"_s}).report(),
              menuKey("2001", "2001120001", "1", "1", "01") +
                  u"UNIT_AMT: '100000' -> '105000'; NET_AMT: '90909' -> '95455'; VAT_AMT: '9091' -> '9545'; U_DATE: * -> *"_s);
    EXPECT_EQ(history(repriced), QStringList{u"+ 2001120001 1 1 카트피 105000 95455 9545 U"_s});
}

// JBI410 with the grid's own delay: 200 ms after 조회 no outlet is ticked, and 저장 right away
// asks, reports success and writes nothing; so after a second search. A row selected ticks its
// outlet, and its save writes the panel: renamed, the menu keeps its cooking method and what else
// the panel does not show. The same save again rewrites the row as it stands.
TEST_P(MastersSaves, JBI410WritesNothingUntilARowIsSelected) {
    stage(u"UPDATE JB010MS SET TICKET_KIND = '05', JAJAE_CODE = 'M0000001', EXCISE_AMT = 300, SET_MENU1 = '00001' "
          "WHERE UPJANG_CODE = '3002' AND MENU_CODE = '30000014'"_s);
    open(u"JBI410"_s);
    for (DataGrid* g : screen()->findChildren<DataGrid*>()) g->setRowChangeDelay(200);
    auto* s = as<TfrmJBI410>();
    ASSERT_TRUE(s);
    const auto saveRightAway = [&] {
        QTest::qWait(400);
        EXPECT_EQ(s->tickedOutlets(), QStringList{});
        mark();
        messages.clear();
        messages.answer({true});
        press(u"bbtSave"_s);
        EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 수정 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
        EXPECT_TRUE(saved().isEmpty()) << saved().report().toStdString();
    };
    press(u"bbtSearch"_s);
    saveRightAway();
    press(u"bbtCancel"_s);
    press(u"bbtSearch"_s);
    saveRightAway();

    pick(u"rgr_RGrid"_s, rowWhere(u"rgr_RGrid"_s, {{u"UPJANG_CODE"_s, u"3002"_s}, {u"MENU_CODE"_s, u"30000014"_s}}));
    QTest::qWait(400);
    EXPECT_EQ(s->tickedOutlets(), QStringList{u"3002"_s});
    type(u"edt_menu_name"_s, u"안심 스테이크(200g)"_s);
    nextStep(1);
    const DatabaseDiff renamed = savedWithYes();
    EXPECT_EQ(renamed.summary(), u"JB010MH +1; JB010MS ~1"_s);
    EXPECT_EQ(renamed.without({u"JB010MH"_s}).report(),
              menuKey("3002", "30000014") + u"MENU_NAME: '안심 스테이크' -> '안심 스테이크(200g)'; "_s + kFirstSaveAudit);
    EXPECT_EQ(history(renamed), QStringList{u"+ 30000014 1 1 안심 스테이크(200g) 45000 37190 4091 U"_s});

    nextStep(2);
    messages.answer({true});
    press(u"bbtSave"_s);
    const DatabaseDiff again = saved();
    EXPECT_EQ(again.without({u"JB010MH"_s}).report(), menuKey("3002", "30000014") + u"U_DATE: * -> *"_s);
    EXPECT_EQ(history(again), QStringList{u"+ 30000014 1 1 안심 스테이크(200g) 45000 37190 4091 U"_s});
}

// JAI021: the outlet window offers only outlets with POS terminals, and an outlet chosen without
// picking one of its POS numbers brings back its first: the POS field never takes a number no
// terminal has. The entry is added under that POS.
TEST_P(MastersSaves, JAI021OutletChosenWithoutAPosBringsItsFirstPos) {
    QStringList withoutPos;
    dialogs = [&withoutPos](QDialog* dialog) {
        auto* window = dynamic_cast<TfrmJZH001*>(dialog);
        if (!window) return int(QDialog::Rejected);
        for (int r = 0; r < window->rgrGrid->rowCount(); ++r) {
            window->rgrGrid->setCurrentRow(r);
            window->rgrGridRowChange();
            if (window->rgrFGrid->rowCount() == 0) withoutPos.append(window->rgrGrid->cellText(r, u"UPJANG_CODE"_s));
        }
        window->rgrGrid->setCurrentRow(rowIn(window->rgrGrid, u"UPJANG_CODE"_s, u"3003"_s));
        window->bbtOKClick(window->bbtOK);
        return window->result();
    };
    searched(u"JAI021"_s, u"3001"_s);
    pick(u"rgrGrid"_s, rowOf(u"rgrGrid"_s, u"POS_NO"_s, u"02"_s));
    press(u"bbt_help_multi_upjang_code"_s);
    EXPECT_TRUE(withoutPos.isEmpty()) << withoutPos.join(u' ').toStdString();
    EXPECT_EQ(find<QLineEdit>(u"edt_multi_upjang_code"_s)->text(), u"3003"_s);
    EXPECT_EQ(find<QLineEdit>(u"edt_multi_pos_no"_s)->text(), u"01"_s);
    mark();
    press(u"bbt_Multi_Add"_s);
    EXPECT_EQ(messages.log(), QStringList{u"info: 멀티영업장 POS가 추가되었습니다."_s});
    EXPECT_EQ(saved().report(), u"+ JA020MS [UPJANG_CODE=3001, POS_NO=02, MULTI_UPJANG_CODE=3003, MULTI_POS_NO=01] "
                                "UPJANG_CODE='3001', POS_NO='02', MULTI_UPJANG_CODE='3003', MULTI_POS_NO='01', DISPLAY_SEQ='02', "
                                "U_EMP_NO='A0001', U_DATE=*, U_IP='10.1.2.3'"_s);
}

KAVO_DB_TEST_SUITE(MastersSaves);

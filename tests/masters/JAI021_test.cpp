#include "framework/session/Session.h"
#include "tests/support/DemoDb.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/JZH001.h"
#include "framework/ScreenRegistry.h"
#include "framework/StatusPanels.h"
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "masters/JAI021.h"
#include "tests/framework/BaseTestScreens.h"
#include "tests/framework/LookupFixture.h"
#include "tests/support/ProcedureSpy.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

// E001 manages the F&B outlets (type 30), not the hotel front (type 10). The restaurant's POS 01
// already sells for the lounge bar's POS 01 and 03 and the buffet's POS 01, stored out of their
// display order; its POS 02 sells for nobody.
class MultiPosMap : public DbTest {
protected:
    void SetUpDb() override {
        resetLookupState();
        userId = u"E001"_s;
        localIP = u"10.1.2.3"_s;
        Clock::setFixed(QDateTime(QDate(2026, 11, 3), QTime(9, 30)));
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '30'), "
             "('E002', 'KAVO_J', '10')"_s);
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE) VALUES ('3001', '노르벤 레스토랑', '30'), "
             "('3002', '라운지 바', '30'), ('3003', '뷔페 레스토랑', '30'), ('1001', '호텔 프런트', '10')"_s);
        exec(u"INSERT INTO JA010DT (UPJANG_CODE, POS_NO) VALUES ('3001', '01'), ('3001', '02'), ('3001', '03'), "
             "('3002', '01'), ('3002', '02'), ('3002', '03'), ('3002', '04'), ('3002', '05'), ('3003', '01'), "
             "('1001', '01')"_s);
        exec(u"INSERT INTO JA020MS (UPJANG_CODE, POS_NO, MULTI_UPJANG_CODE, MULTI_POS_NO, DISPLAY_SEQ, U_EMP_NO, U_DATE, "
             "U_IP) VALUES ('3001', '01', '3003', '01', '02', 'A0001', '2026-10-21 14:03:00', '10.0.0.9'), "
             "('3001', '01', '3002', '03', '03', 'A0001', '2026-10-21 14:04:00', '10.0.0.9'), "
             "('3001', '01', '3002', '01', '01', 'A0001', '2026-10-21 14:02:00', '10.0.0.9')"_s);
    }
    void TearDown() override {
        Clock::setFixed({});
        resetLookupState();
        DbTest::TearDown();
    }

    // The screen as the shell makes it, searched for an outlet.
    std::unique_ptr<TfrmJAI021> searched(const QString& outlet) {
        std::unique_ptr<TfrmJAI021> screen(static_cast<TfrmJAI021*>(ScreenRegistry::create(u"TfrmJAI021"_s)));
        screen->ensureCreated();
        screen->edt_search_upjang_code->setText(outlet);
        guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
        return screen;
    }

    static void click(TfrmJAI021& screen, QPushButton* button) {
        guard([&] { screen.bbt_Multi_AddClick(button); });
    }

    static void choosePos(TfrmJAI021& screen, int row) {
        screen.rgrGrid->setCurrentRow(row);
        guard([&] { screen.rgrGridRowChange(); });
    }

    // The map grid as "outlet name pos order", current row marked with "*".
    static QStringList shown(const TfrmJAI021& screen) {
        QStringList rows;
        const DataGrid* g = screen.rgrDetail;
        for (int r = 0; r < g->rowCount(); ++r)
            rows.append((r == g->currentRow() ? u"*"_s : QString()) +
                        QStringList{g->cellText(r, 0), g->cellText(r, 1), g->cellText(r, 2), g->cellText(r, 3)}.join(u' '));
        return rows;
    }

    // The stored entries of a physical POS as "outlet pos order", by outlet and POS.
    QStringList stored(const QString& outlet = u"3001"_s, const QString& pos = u"01"_s) {
        SqlQuery q;
        q.setSql(u"SELECT MULTI_UPJANG_CODE, MULTI_POS_NO, DISPLAY_SEQ FROM JA020MS WHERE UPJANG_CODE = :U AND POS_NO = :P "
                 "ORDER BY MULTI_UPJANG_CODE, MULTI_POS_NO"_s);
        q.setParam(u"U"_s, outlet);
        q.setParam(u"P"_s, pos);
        q.open();
        QStringList rows;
        for (int r = 0; r < q.recordCount(); ++r) rows.append(q.cellText(r, 0) + u' ' + q.cellText(r, 1) + u' ' + q.cellText(r, 2));
        return rows;
    }

    ScriptedMessages messages;
};

// Records every call of the map procedure (mode, the four keys, display order) and runs it.
struct RecordedCalls : ProcedureSpy {
    RecordedCalls()
        : ProcedureSpy(u"PR_JAI021_01"_s,
                       {u"PGUBUN"_s, u"PUPJANG_CODE"_s, u"PPOS_NO"_s, u"PMULTI_UPJANG_CODE"_s, u"PMULTI_POS_NO"_s,
                        u"PDISPLAY_SEQ"_s},
                       u' ') {}
};

}  // namespace

// The POS terminals of the searched outlet, and beside them the entries of the current one in
// the order the POS shows them; another POS shows its own (here none). The list itself has no
// outlet condition: an outlet outside the user's teams searched by its code lists its POS; an
// outlet without POS leaves the base's status text.
TEST_P(MultiPosMap, SearchShowsThePosListAndTheEntriesOfTheCurrentPosInDisplayOrder) {
    auto screen = searched(u"3001"_s);
    EXPECT_EQ(listedCodes(screen.get(), "rgrGrid", 2), (QStringList{u"01"_s, u"02"_s, u"03"_s}));
    EXPECT_EQ(screen->rgrGrid->cellText(0, 1), u"노르벤 레스토랑"_s);
    EXPECT_EQ(shown(*screen), (QStringList{u"*3002 라운지 바 01 01"_s, u"3003 뷔페 레스토랑 01 02"_s,
                                           u"3002 라운지 바 03 03"_s}));
    EXPECT_EQ(screen->rgrDetail->cellText(0, u"U_EMP_NO"_s), u"A0001"_s);
    EXPECT_EQ(screen->rgrDetail->cellText(0, u"U_DATE"_s), u"2026-10-21 14:02:00"_s);
    EXPECT_EQ(screen->rgrDetail->cellText(0, u"U_IP"_s), u"10.0.0.9"_s);
    EXPECT_TRUE(screen->bbt_Multi_Add->isEnabled());
    EXPECT_FALSE(screen->edt_search_upjang_code->isEnabled());

    choosePos(*screen, 1);
    EXPECT_TRUE(shown(*screen).isEmpty());
    choosePos(*screen, 0);
    EXPECT_EQ(shown(*screen).size(), 3);

    // Cancel empties both grids and keeps the entry panel.
    screen->edt_display_seq->setText(u"07"_s);
    guard([&] { screen->bbtCancelClick(screen->bbtCancel); });
    EXPECT_EQ(screen->rgrGrid->rowCount(), 0);
    EXPECT_EQ(screen->rgrDetail->rowCount(), 0);
    EXPECT_EQ(screen->edt_display_seq->text(), u"07"_s);
    EXPECT_FALSE(screen->bbt_Multi_Add->isEnabled());

    auto other = searched(u"1001"_s);
    EXPECT_EQ(listedCodes(other.get(), "rgrGrid", 2), QStringList{u"01"_s});
    auto none = searched(u"9999"_s);
    EXPECT_EQ(none->rgrGrid->rowCount(), 0);
    EXPECT_EQ(none->rgrDetail->rowCount(), 0);
    EXPECT_EQ(none->stbMessage->text(1), u"조회할 내용이 없습니다."_s);
    EXPECT_TRUE(messages.log().isEmpty());
}

// An add stores the entry without a question (the procedure gives an empty display order the
// next one); the map grid gets the entry appended as the panel holds it, with the user, today
// and the workstation. The same entry once more is refused with the procedure's reason: nothing
// is stored, the grid keeps one row for it and the transaction is rolled back.
TEST_P(MultiPosMap, AddStoresTheEntryAndRefusesItTwice) {
    auto screen = searched(u"3001"_s);
    screen->edt_multi_upjang_code->setText(u"3002"_s);
    screen->lbl_multi_upjang_name->setText(u"라운지 바"_s);
    screen->edt_multi_pos_no->setText(u"05"_s);
    click(*screen, screen->bbt_Multi_Add);

    EXPECT_EQ(messages.log(), QStringList{u"info: 멀티영업장 POS가 추가되었습니다."_s});
    EXPECT_EQ(stored(), (QStringList{u"3002 01 01"_s, u"3002 03 03"_s, u"3002 05 04"_s, u"3003 01 02"_s}));
    ASSERT_EQ(screen->rgrDetail->rowCount(), 4);
    EXPECT_EQ(shown(*screen).last(), u"*3002 라운지 바 05 "_s);
    EXPECT_EQ(screen->rgrDetail->cellText(3, u"U_EMP_NO"_s), u"E001"_s);
    EXPECT_EQ(screen->rgrDetail->cellText(3, u"U_DATE"_s), u"20261103"_s);
    EXPECT_EQ(screen->rgrDetail->cellText(3, u"U_IP"_s), u"10.1.2.3"_s);
    EXPECT_EQ(screen->edt_multi_upjang_code->text(), u"3002"_s) << "the entry panel keeps its values";

    messages.clear();
    screen->rgrDetail->setCurrentRow(0);
    click(*screen, screen->bbt_Multi_Add);
    const QString reason = u"이미 등록된 멀티영업장 POS입니다. (기준 3001 - 01, 멀티 3002 - 05)"_s;
    EXPECT_EQ(messages.errors(), (QStringList{kSaveFailed + reason, reason}));
    EXPECT_TRUE(messages.infos().isEmpty());
    EXPECT_EQ(stored().size(), 4);
    EXPECT_EQ(screen->rgrDetail->rowCount(), 4);
    EXPECT_EQ(screen->rgrDetail->currentRow(), 0) << "the grids stay as they were";
    EXPECT_FALSE(db().inTransaction());
}

// A delete names the entry of the current map row with the display order of the entry panel;
// the row goes from the map grid. An entry another
// workstation removed meanwhile is reported, not deleted "successfully".
TEST_P(MultiPosMap, DeleteRemovesTheCurrentMapRowByItsOwnKey) {
    RecordedCalls recorded;
    auto screen = searched(u"3001"_s);
    screen->edt_multi_upjang_code->setText(u"3002"_s);
    screen->edt_multi_pos_no->setText(u"01"_s);
    screen->edt_display_seq->setText(u"09"_s);
    screen->rgrDetail->setCurrentRow(1);  // the buffet
    click(*screen, screen->bbt_Multi_Delete);

    EXPECT_EQ(recorded.calls, QStringList{u"D 3001 01 3003 01 09"_s});
    EXPECT_EQ(messages.log(), QStringList{u"info: 멀티영업장 POS가 삭제되었습니다."_s});
    EXPECT_EQ(stored(), (QStringList{u"3002 01 01"_s, u"3002 03 03"_s}));
    ASSERT_EQ(screen->rgrDetail->rowCount(), 2);
    EXPECT_EQ(screen->rgrDetail->cellText(1, 2), u"03"_s);
    screen->rgrDetail->setCurrentRow(1);

    messages.clear();
    exec(u"DELETE FROM JA020MS WHERE MULTI_POS_NO = '03'"_s);
    click(*screen, screen->bbt_Multi_Delete);
    const QString reason = u"삭제할 멀티영업장 POS가 없습니다. (기준 3001 - 01, 멀티 3002 - 03)"_s;
    EXPECT_EQ(messages.errors(), (QStringList{kSaveFailed + reason, reason}));
    EXPECT_EQ(screen->rgrDetail->rowCount(), 2);
}

// Without a POS to change, or a map row to delete, the buttons explain why and call nothing.
TEST_P(MultiPosMap, ChangesNeedAPosAndADeletedRow) {
    RecordedCalls recorded;
    const struct {
        const char* outlet;
        int posRow;
        bool add;
        const char* message;
    } cases[] = {
        {"9999", -1, true, "기준 영업장 POS를 먼저 조회하십시오."},
        {"3001", 1, false, "삭제할 멀티 영업장 POS를 선택하십시오."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outlet);
        messages.clear();
        auto screen = searched(QLatin1String(c.outlet));
        if (c.posRow >= 0) choosePos(*screen, c.posRow);
        click(*screen, c.add ? screen->bbt_Multi_Add : screen->bbt_Multi_Delete);
        EXPECT_EQ(messages.infos(), QStringList{QString::fromUtf8(c.message)});
    }
    EXPECT_TRUE(recorded.calls.isEmpty());
}

// The multi outlet comes from the outlet window with its POS list (outlets with POS terminals
// that the user may see): the chosen outlet, its name and POS 05 fill the entry panel, and the
// display order proposed is the next one of the current physical POS (its entries reach 03).
// The number comes back as chosen even while another screen has asked for the one after it.
TEST_P(MultiPosMap, OutletWindowWithPosListFillsTheEntryAndProposesTheNextDisplayOrder) {
    auto screen = searched(u"3001"_s);
    WindowSpy spy;
    spy.act = [](QDialog* dialog) {
        auto* w = static_cast<TfrmJZH001*>(dialog);
        w->rgrGrid->setCurrentRow(1);  // 3002
        w->rgrGridRowChange();
        EXPECT_EQ(listedCodes(w, "rgrFGrid"), (QStringList{u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"05"_s}));
        w->rgrFGrid->setCurrentRow(4);
        guard([&] { w->bbtOKClick(w->bbtOK); });
    };
    helpNextSeq = true;
    guard([&] { screen->bbt_help_multi_upjang_codeClick(screen->bbt_help_multi_upjang_code); });

    EXPECT_EQ(spy.listed, (QStringList{u"3001"_s, u"3002"_s, u"3003"_s}));
    EXPECT_EQ(screen->edt_multi_upjang_code->text(), u"3002"_s);
    EXPECT_EQ(screen->lbl_multi_upjang_name->text(), u"라운지 바"_s);
    EXPECT_EQ(screen->edt_multi_pos_no->text(), u"05"_s);
    EXPECT_EQ(screen->edt_display_seq->text(), u"04"_s);
    EXPECT_TRUE(helpNextSeq);

    // For a POS without entries the first order is 01; closing the window keeps the choice.
    choosePos(*screen, 1);
    spy.act = nullptr;
    guard([&] { screen->bbt_help_multi_upjang_codeClick(screen->bbt_help_multi_upjang_code); });
    EXPECT_EQ(screen->edt_multi_upjang_code->text(), u"3002"_s);
    EXPECT_EQ(screen->lbl_multi_upjang_name->text(), u"라운지 바"_s);
    EXPECT_EQ(screen->edt_display_seq->text(), u"01"_s);
    EXPECT_TRUE(messages.log().isEmpty());
}

// The search field serves its look-up: Enter finds a typed outlet's name, typing clears it,
// and an outlet outside the user's teams opens the window with the typed code instead.
TEST_P(MultiPosMap, SearchFieldLooksUpTheOutlet) {
    std::unique_ptr<TfrmJAI021> screen(static_cast<TfrmJAI021*>(ScreenRegistry::create(u"TfrmJAI021"_s)));
    screen->ensureCreated();
    QLineEdit* edit = screen->edt_search_upjang_code;
    QTest::keyClicks(edit, u"3003"_s);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(screen->lbl_search_upjang_name->text(), u"뷔페 레스토랑"_s);
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(screen->lbl_search_upjang_name->text(), u"뷔페 레스토랑"_s) << "Tab only moves on";
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_TRUE(screen->lbl_search_upjang_name->text().isEmpty());

    WindowSpy spy;
    edit->setText(u"1001"_s);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(spy.opened, 1);
    EXPECT_EQ(spy.searchText, u"1001"_s);
    EXPECT_TRUE(screen->lbl_search_upjang_name->text().isEmpty());
}

// Only Search, Cancel and Close are offered: the base's save, new and delete are hidden, so
// their keys do nothing.
TEST_P(MultiPosMap, SaveNewAndDeleteKeysDoNothing) {
    auto screen = searched(u"3001"_s);
    for (QPushButton* b : {screen->bbtSave, screen->bbtAdd, screen->bbtDelete}) EXPECT_TRUE(b->isHidden());
    EXPECT_EQ(screen->bbtSearch->text(), u"Search(F3)"_s);
    EXPECT_EQ(screen->bbtCancel->text(), u"Cancel(F8)"_s);
    EXPECT_EQ(screen->bbtClose->text(), u"Close(F12)"_s);
    ASSERT_TRUE(showActive(screen.get()));
    screen->rgrDetail->setFocus();
    for (Qt::Key key : {Qt::Key_F2, Qt::Key_F4, Qt::Key_F9}) QTest::keyClick(screen->rgrDetail->view(), key);
    EXPECT_TRUE(messages.log().isEmpty());
    EXPECT_EQ(stored().size(), 3);
    EXPECT_EQ(screen->rgrDetail->rowCount(), 3);
}

// What the procedure refuses, with its reason, and how it stores a display order.
TEST_P(MultiPosMap, ProcedureRefusesWhatItCannotStore) {
    StoredProc proc;
    proc.setProcName(u"PR_JAI021_01"_s);
    const auto call = [&](const char* gubun, const char* outlet, const char* pos, const char* multi,
                          const char* multiPos, const char* seq) {
        proc.setParam(u"pGUBUN"_s, QLatin1String(gubun));
        proc.setParam(u"pUPJANG_CODE"_s, QLatin1String(outlet));
        proc.setParam(u"pPOS_NO"_s, QLatin1String(pos));
        proc.setParam(u"pMULTI_UPJANG_CODE"_s, QLatin1String(multi));
        proc.setParam(u"pMULTI_POS_NO"_s, QLatin1String(multiPos));
        proc.setParam(u"pDISPLAY_SEQ"_s, QLatin1String(seq));
        proc.setParam(u"pU_EMP_NO"_s, u"E001"_s);
        proc.setParam(u"pU_IP"_s, u"10.1.2.3"_s);
        try {
            proc.execProc();
        } catch (const DbError& e) {
            return e.message();
        }
        return QString();
    };
    const struct {
        const char* gubun;
        const char* outlet;
        const char* pos;
        const char* multi;
        const char* multiPos;
        const char* seq;
        const char* refusal;
    } refused[] = {
        {"I", "3001", "01", "", "", "04", "멀티 영업장과 멀티POS번호를 지정하십시오."},
        {"I", "", "", "3002", "02", "04", "기준 영업장 POS가 지정되지 않았습니다."},
        {"I", "3001", "09", "3002", "02", "04", "기준 영업장 POS(3001 - 09)가 등록되어 있지 않습니다."},
        {"I", "3001", "01", "3002", "1", "04", "멀티 영업장 POS(3002 - 1)가 등록되어 있지 않습니다."},
        {"I", "3001", "01", "3002", "02", "ab", "표시순서 'ab' 은(는) 1에서 99 사이의 숫자여야 합니다."},
        {"I", "3001", "01", "3002", "02", "100", "표시순서 '100' 은(는) 1에서 99 사이의 숫자여야 합니다."},
        {"I", "3001", "01", "3002", "02", "0", "표시순서 '0' 은(는) 1에서 99 사이의 숫자여야 합니다."},
        {"I", "3001", "01", "3002", "02", "3", "표시순서 03 은(는) 이 POS에서 이미 사용 중입니다."},
        {"D", "3001", "01", "3002", "02", "", "삭제할 멀티영업장 POS가 없습니다. (기준 3001 - 01, 멀티 3002 - 02)"},
        {"U", "3001", "01", "3002", "02", "04", "처리 구분 'U' 을(를) 알 수 없습니다."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.refusal);
        EXPECT_EQ(call(c.gubun, c.outlet, c.pos, c.multi, c.multiPos, c.seq), QString::fromUtf8(c.refusal));
    }
    EXPECT_EQ(stored().size(), 3);

    // A one-digit order is kept as two digits; the same order on another POS is free.
    EXPECT_EQ(call("I", "3001", "01", "3002", "02", "7"), QString());
    EXPECT_EQ(call("I", "3001", "02", "3002", "02", ""), QString());
    EXPECT_EQ(call("I", "3001", "02", "3003", "01", ""), QString());
    EXPECT_EQ(stored(), (QStringList{u"3002 01 01"_s, u"3002 02 07"_s, u"3002 03 03"_s, u"3003 01 02"_s}));
    EXPECT_EQ(stored(u"3001"_s, u"02"_s), (QStringList{u"3002 02 01"_s, u"3003 01 02"_s}));
}

KAVO_DB_TEST_SUITE(MultiPosMap);

// The demo entries name POS terminals of the demo outlets, on both sides.
class MultiPosDemo : public DemoDbTest {};

TEST_P(MultiPosDemo, EntriesNameExistingPosTerminals) {
    SqlQuery q;
    q.setSql(u"SELECT COUNT(*) AS N FROM JA010DT"_s);
    q.open();
    ASSERT_GT(q.field(0).asInteger(), 0) << "the demo has POS terminals";
    q.setSql(u"SELECT COUNT(*) AS N FROM JA020MS"_s);
    q.open();
    ASSERT_GT(q.field(0).asInteger(), 0) << "and entries mapping them";
    q.setSql(u"SELECT UPJANG_CODE, POS_NO FROM JA020MS EXCEPT SELECT UPJANG_CODE, POS_NO FROM JA010DT "
             "UNION SELECT MULTI_UPJANG_CODE, MULTI_POS_NO FROM JA020MS EXCEPT SELECT UPJANG_CODE, POS_NO FROM JA010DT"_s);
    q.open();
    EXPECT_EQ(q.recordCount(), 0);
}

KAVO_DB_TEST_SUITE(MultiPosDemo);

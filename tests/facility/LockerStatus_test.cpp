#include "framework/session/Session.h"
#include "facility/JJI040.h"
#include "facility/JJS060.h"
#include "framework/ZZS020.h"
#include "facility/JJS070.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/ScreenRegistry.h"
#include "framework/StatusPanels.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/data/StoredProc.h"
#include "tests/support/GridRows.h"
#include "tests/support/OtherWorkstation.h"
#include "tests/support/QueryRows.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

// Men's lockers 1 (waiting), 2 (broken, entered with a sauna ticket for an adult, two postpaid
// lines) and 3 (two entry rows left by the POS); women's lockers 1 (entered at night with a
// child's ticket) and 2 (broken, waiting).
class LockerStatus : public DbTest {
protected:
    void SetUpDb() override {
        userId = u"E001"_s;
        localIP = u"10.1.2.3"_s;
        Clock::setFixed(QDateTime(QDate(2026, 12, 5), QTime(21, 30)));
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('Z0008', '1', '남자'), ('Z0008', '2', '여자'), "
             "('J0030', '1', '정상'), ('J0030', '2', '고장')"_s);
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE) VALUES ('5030', '루안체 매표소', '50')"_s);
        exec(u"INSERT INTO JJ010MS (SEX_CODE, LOCKER_NO, LOCKER_UID, STATUS_CODE) VALUES ('1', '1', ' ', '1'), "
             "('1', '2', 'E004000002', '2'), ('1', '3', ' ', '1'), ('2', '1', ' ', '1'), ('2', '2', ' ', '2')"_s);
        exec(u"INSERT INTO IC010MS (SEX_CODE, LOCKER_NO, SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, ENTR_DATE) VALUES "
             "('1', '2', '20261205', '5030', '01', '0001', '2026-12-05 10:00:00'), "
             "('1', '3', '20261205', '5030', '01', '0003', '2026-12-05 11:00:00'), "
             "('1', '3', '20261205', '5030', '01', '0004', '2026-12-05 11:05:00'), "
             "('2', '1', '20261205', '5030', '01', '0002', '2026-12-05 23:10:00')"_s);
        exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, SALE_QTY, SALE_AMT) VALUES "
             "('20261205', '5030', '01', '0001', 1, 'Y', '50303575', 1, 9000), "
             "('20261205', '5030', '01', '0001', 2, 'Y', '50303779', 1, 12000), "
             "('20261205', '5030', '01', '0001', 3, 'Y', '50309999', 1, 2000), "
             "('20261205', '5030', '01', '0002', 1, 'Y', '50303574', 1, 15000)"_s);
        exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, MENU_NAME, "
             "DAESO_CODE) VALUES ('5030', '50303779', '1', '1', '1', '1', '1', '사우나 대인', '1'), "
             "('5030', '50303574', '1', '1', '1', '1', '1', '심야 소인', '2'), "
             "('5030', '50303575', '1', '1', '1', '1', '1', '일반 대인', '1'), "
             "('5030', '50300101', '1', '1', '1', '1', '1', '식혜', 'Z')"_s);
        exec(u"INSERT INTO IC010DT (SEX_CODE, LOCKER_NO, SEQ_NO, SALE_DATE, SALE_TIME, UPJANG_CODE, POS_NO, SALE_YN, MENU_CODE, "
             "SALE_QTY) VALUES ('1', '2', 1, '20261205', '103000', '5030', '01', 'Y', '50300101', 2), "
             "('1', '2', 2, '20261205', '120000', '5030', '01', 'Y', '50300101', 1)"_s);
    }
    void TearDown() override {
        Clock::setFixed({});
        DbTest::TearDown();
    }

    std::unique_ptr<TfrmJJI040> searched(int inout = 2) {
        std::unique_ptr<TfrmJJI040> screen(static_cast<TfrmJJI040*>(ScreenRegistry::create(u"TfrmJJI040"_s)));
        screen->ensureCreated();
        screen->cmbInout->setCurrentIndex(inout);
        guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
        return screen;
    }
    static void select(TfrmJJI040& screen, int row) {
        screen.rgrGrid->setCurrentRow(row);
        guard([&] { screen.rgrGridRowChange(); });
    }
    static void correct(TfrmJJI040& screen, QObject* button) {
        screen.edt_work_man->setText(u"김담당"_s);
        screen.edt_remarks->setText(u"고객 요청"_s);
        guard([&] { screen.bbtLockerStatusClick(button); });
    }

    ScriptedMessages messages;
};

// A locker is entered while exactly one entry row names it; available are the lockers nobody
// entered less those out of order (the men's broken 2 is entered, and still counts against them). Each entry is classed by the highest entry ticket of its
// bill, and an entry without one is "기타".
TEST_P(LockerStatus, ListsEveryLockerWithItsStateCountsAndEntries) {
    auto screen = searched();
    EXPECT_EQ(shownRows(screen->rgrGrid, {1, 2, 3, 5}),
              (QStringList{u"남자|1|대기|정상"_s, u"여자|1|입장|정상"_s, u"남자|2|입장|고장"_s, u"여자|2|대기|고장"_s,
                           u"남자|3|대기|정상"_s}));
    EXPECT_EQ(shownRows(screen->rgrCount, {0, 1, 2, 3, 4}), (QStringList{u"남자|3|1|1|1"_s, u"여자|2|1|1|0"_s}));
    EXPECT_EQ(shownRows(screen->rgrClass, {0, 1, 2, 3, 4, 5}),
              (QStringList{u"사우나|1|1|0|0|0"_s, u"심야|1|0|0|0|1"_s, u"일반|0|0|0|0|0"_s, u"기타|2|0|0|0|0"_s}));
    EXPECT_EQ(screen->wlb_ChangeLockerNo->text(), u"락카번호 : 남자 1"_s);
    EXPECT_TRUE(screen->rgrPostpaid->isEmpty());

    select(*screen, 2);
    EXPECT_EQ(shownRows(screen->rgrPostpaid, {0, 3, 6, 7}), (QStringList{u"1|루안체 매표소|식혜|2"_s, u"2|루안체 매표소|식혜|1"_s}));
    EXPECT_EQ(shownRows(screen->rgrEntry, {0, 1, 2, 3}), (QStringList{u"20261205|5030|01|0001"_s}));
    EXPECT_EQ(screen->wlb_ChangeLockerNo->text(), u"락카번호 : 남자 2"_s);

    EXPECT_EQ(shownRows(searched(0)->rgrGrid, {1, 2}), (QStringList{u"여자|1"_s, u"남자|2"_s}));
    EXPECT_EQ(shownRows(searched(1)->rgrGrid, {1, 2}), (QStringList{u"남자|1"_s, u"여자|2"_s, u"남자|3"_s}));
}

// Each correction asks, calls once, logs it, and searches again; a locker already in the
// wanted state or a missing handler or reason changes nothing and reports no save. A No calls
// nothing but ends as a save does: "자료를 저장했습니다." and a new search.
TEST_P(LockerStatus, CorrectionsChangeTheEntryStateAndAreLogged) {
    auto screen = searched();
    guard([&] { screen->bbtLockerStatusClick(screen->bbtInStatus); });
    EXPECT_EQ(messages.infos(), QStringList{u"담당자를 입력하지 않았습니다. 입력하시고 처리하세요"_s});
    messages.clear();
    screen->edt_work_man->setText(u"김담당"_s);
    guard([&] { screen->bbtLockerStatusClick(screen->bbtInStatus); });
    EXPECT_EQ(messages.infos(), QStringList{u"처리사유를 입력하지 않았습니다. 입력하시고 처리하세요"_s});

    messages.clear();
    select(*screen, 1);  // the women's 1 is entered
    correct(*screen, screen->bbtInStatus);
    EXPECT_EQ(messages.log(), QStringList{u"info: 현재 입장상태입니다. 확인 바랍니다."_s});

    messages.clear();
    select(*screen, 0);
    messages.answer({false});
    correct(*screen, screen->bbtInStatus);
    EXPECT_EQ(messages.questions(), QStringList{u"락카키를 입장상태로 변경하시겠습니까?"_s});
    EXPECT_EQ(screen->stbMessage->text(1), u"자료를 저장했습니다."_s);
    EXPECT_TRUE(queryRows(u"SELECT * FROM IC020MS"_s).isEmpty()) << "nothing was called";
    EXPECT_EQ(screen->edt_work_man->text(), QString()) << "searched again";
    select(*screen, 0);

    messages.answer({true});
    correct(*screen, screen->bbtInStatus);
    EXPECT_EQ(screen->stbMessage->text(1), u"자료를 저장했습니다."_s);
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"INOUT"_s), u"입장"_s);
    EXPECT_EQ(screen->edt_work_man->text(), QString()) << "the fields are cleared";

    select(*screen, 4);  // the men's 3 has two entry rows: waiting
    messages.answer({true});
    correct(*screen, screen->bbtInStatus);
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM IC010MS WHERE SEX_CODE = '1' AND LOCKER_NO = '3'"_s), QStringList{u"1"_s});

    select(*screen, 2);
    messages.answer({true});
    correct(*screen, screen->bbtOutStatus);
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM IC010MS WHERE SEX_CODE = '1' AND LOCKER_NO = '2'"_s), QStringList{u"0"_s});
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM IC010DT WHERE LOCKER_NO = '2'"_s), QStringList{u"2"_s}) << "lines stay to be settled";

    EXPECT_EQ(queryRows(u"SELECT SALE_DATE, INOUT_STATUS, SEX_CODE, LOCKER_NO, WORK_MAN, REMARKS, U_EMP_NO, U_IP FROM IC020MS "
                     "ORDER BY LOCKER_NO"_s),
              (QStringList{u"20261205|IN|1|1|김담당|고객 요청|E001|10.1.2.3"_s, u"20261205|OUT|1|2|김담당|고객 요청|E001|10.1.2.3"_s,
                           u"20261205|IN|1|3|김담당|고객 요청|E001|10.1.2.3"_s}));
    EXPECT_FALSE(db().inTransaction());
}

// The line named is the selected one; with none selected the call names no line, which the
// procedure refuses. A refusal of the procedure is shown and rolled back.
TEST_P(LockerStatus, DeleteRemovesTheSelectedPostpaidLine) {
    auto screen = searched();
    select(*screen, 0);  // no lines
    messages.answer({true});
    correct(*screen, screen->bbtDelete);
    EXPECT_EQ(messages.errors(), (QStringList{u"자료를 저장하지 못했습니다.\r\r에러내용:\r삭제할 락카후불매출이 지정되지 않았습니다."_s,
                                              u"삭제할 락카후불매출이 지정되지 않았습니다."_s}))
        << "the error travels on to the error box";
    EXPECT_FALSE(db().inTransaction());

    messages.clear();
    select(*screen, 2);
    screen->rgrPostpaid->setCurrentRow(1);
    messages.answer({true});
    correct(*screen, screen->bbtDelete);
    EXPECT_EQ(messages.questions(), QStringList{u"락카후불매출을 삭제하시겠습니까?"_s});
    EXPECT_EQ(queryRows(u"SELECT SEQ_NO FROM IC010DT"_s), QStringList{u"1"_s});
    EXPECT_EQ(queryRows(u"SELECT INOUT_STATUS, LOCKER_NO FROM IC020MS"_s), QStringList{u"DEL|2"_s});

    messages.clear();
    select(*screen, 2);
    screen->rgrPostpaid->setCurrentRow(0);
    exec(u"DELETE FROM IC010DT"_s);  // settled at the POS meanwhile
    messages.answer({true});
    correct(*screen, screen->bbtDelete);
    const QString reason = u"삭제할 락카후불매출이 없습니다. (락카 2, 순번 1)"_s;
    EXPECT_EQ(messages.errors(), (QStringList{kSaveFailed + reason, reason}));
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM IC020MS"_s), QStringList{u"1"_s});
    EXPECT_FALSE(db().inTransaction());
}

// The log of a period, all kinds or one; a locker is "입실" while any entry row names it, also
// when the POS left two.
TEST_P(LockerStatus, HistoryListsTheLoggedCorrections) {
    exec(u"INSERT INTO IC020MS (SALE_DATE, INOUT_STATUS, SEX_CODE, LOCKER_NO, WORK_MAN, REMARKS, U_EMP_NO, U_DATE) VALUES "
         "('20261204', 'IN', '1', '3', '박', '분실', 'E001', '2026-12-04 09:00:00'), "
         "('20261205', 'OUT', '2', '2', '이', '오류', 'E001', '2026-12-05 09:00:00'), "
         "('20261205', 'DEL', '1', '2', '최', '중복', 'E001', '2026-12-05 10:00:00')"_s);
    std::unique_ptr<TfrmJJS060> screen(static_cast<TfrmJJS060*>(ScreenRegistry::create(u"TfrmJJS060"_s)));
    screen->ensureCreated();
    EXPECT_EQ(screen->cmbGubun->currentText(), u"IN"_s);
    screen->med_sale_date->setText(u"2026-12-04"_s);
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    EXPECT_EQ(shownRows(screen->rgrGrid, {0, 1, 2, 3, 4, 5, 6}), (QStringList{u"20261204|IN|남자|3|입실|박|분실"_s}));

    guard([&] { screen->bbtCancelClick(screen->bbtCancel); });
    screen->cmbGubun->setCurrentIndex(0);
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    EXPECT_EQ(shownRows(screen->rgrGrid, {1, 2, 3, 4}), (QStringList{u"IN|남자|3|입실"_s, u"OUT|여자|2|퇴실"_s, u"DEL|남자|2|입실"_s}));
    EXPECT_TRUE(messages.log().isEmpty());
}

// Per settlement day the amount with its cash and card parts, and the day's lines; a line of
// quantity 0 has no unit price.
TEST_P(LockerStatus, SettledSalesByDayAndLine) {
    exec(u"INSERT INTO IC010HF (JS_SALE_DATE, JS_BILL_NO, LOCKER_NO, SEQ_NO, UPJANG_CODE, MENU_CODE, SALE_QTY, SALE_AMT, CASH_AMT, "
         "CARD_AMT) VALUES ('20261205', '0007', '2', 1, '5030', '50300101', 1, 10000, 1, 0), "
         "('20261205', '0007', '2', 2, '5030', '50300101', 2, 20000, 0.5, 0.5), "
         "('20261205', '0008', '3', 1, '5030', '50300101', 0, 0, 1, 0), "
         "('20261206', '0001', '1', 1, '5030', '50300101', 1, 7000, 0, 1)"_s);
    std::unique_ptr<TfrmJJS070> screen(static_cast<TfrmJJS070*>(ScreenRegistry::create(u"TfrmJJS070"_s)));
    screen->ensureCreated();
    screen->med_sale_date->setText(u"2026-12-05"_s);
    screen->med_sale_date_to->setText(u"2026-12-06"_s);
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    EXPECT_EQ(shownRows(screen->rgrGrid, {0, 1, 2, 3}), (QStringList{u"20261205|30,000|20,000|10,000"_s, u"20261206|7,000|0|7,000"_s}));
    EXPECT_EQ(screen->rgrGrid->footerText(0, 1), u"37,000"_s);
    EXPECT_EQ(shownRows(screen->rgrDetail, {1, 2, 3, 5, 6, 7, 8, 9, 10}),
              (QStringList{u"0007|2|1|식혜|10,000|1|10,000|10,000|0"_s, u"0007|2|2|식혜|10,000|2|20,000|10,000|10,000"_s,
                           u"0008|3|1|식혜||0|0|0|0"_s}));
    EXPECT_EQ(screen->rgrDetail->footerText(0, screen->rgrDetail->columnIndex(u"CARD_AMT"_s)), u"10,000"_s);

    screen->rgrGrid->setCurrentRow(1);
    guard([&] { screen->LoadSettlementDetail(); });
    EXPECT_EQ(shownRows(screen->rgrDetail, {1, 8}), (QStringList{u"0001|7,000"_s}));
}

// Twenty desks set one waiting locker to entered at the same moment: they take turns, so one
// succeeds and every other is told the locker is entered; the locker keeps one entry row and the
// log one IN.
TEST_P(LockerStatus, DesksEnteringOneLockerAtOnceLeaveOneEntry) {
    if (GetParam() != DbDriver::PostgreSQL) GTEST_SKIP() << "one connection on SQLite in memory";
    constexpr int kDesks = 20;
    std::atomic<int> ready = 0;
    std::atomic<bool> go = false;
    std::vector<std::unique_ptr<OtherWorkstation>> desks;
    for (int i = 0; i < kDesks; ++i)
        desks.push_back(std::make_unique<OtherWorkstation>(m_testDb->settings(), [&, i](Database& on) {
            ++ready;
            while (!go) std::this_thread::yield();
            StoredProc correction(&on);
            correction.setProcName(u"PR_JJI040MS_01"_s);
            correction.setParam(u"AWORK_MAN"_s, u"담당"_s + QString::number(i));
            correction.setParam(u"AREMARKS"_s, u"동시 처리"_s);
            correction.setParam(u"ASEX_CODE"_s, u"1"_s);
            correction.setParam(u"ALOCKER_NO"_s, u"1"_s);
            correction.setParam(u"AEDITSTATUS"_s, u"1"_s);
            correction.execProc();
        }));
    while (ready < kDesks) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    go = true;
    QStringList refusals;
    for (auto& desk : desks) refusals.append(desk->finish());
    EXPECT_EQ(refusals.count(QString()), 1) << refusals.join(u'\n').toStdString();
    EXPECT_EQ(refusals.count(u"이미 입장상태인 락카입니다."_s), kDesks - 1) << refusals.join(u'\n').toStdString();
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM IC010MS WHERE SEX_CODE = '1' AND LOCKER_NO = '1'"_s), QStringList{u"1"_s});
    EXPECT_EQ(queryRows(u"SELECT INOUT_STATUS, COUNT(*) FROM IC020MS GROUP BY INOUT_STATUS"_s), QStringList{u"IN|1"_s});
}

// 락카현황 and 락카후불현황 are layouts only: their search is the base's step, which loads nothing
// and says nothing.
TEST_P(LockerStatus, LayoutOnlyScreensLoadNothing) {
    for (const char* name : {"TfrmJJS020", "TfrmJJS030"}) {
        messages.clear();
        std::unique_ptr<TfrmZZS020> screen(static_cast<TfrmZZS020*>(ScreenRegistry::create(QLatin1String(name))));
        screen->ensureCreated();
        EXPECT_TRUE(guard([&] { screen->bbtSearchClick(screen->bbtSearch); })) << name;
        EXPECT_TRUE(messages.log().isEmpty()) << name;
        EXPECT_EQ(screen->rgrGrid->rowCount(), 0);
    }
}

KAVO_DB_TEST_SUITE(LockerStatus);

}  // namespace

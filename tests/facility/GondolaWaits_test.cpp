#include "facility/JXI200.h"
#include "facility/JXI210.h"
#include "facility/JXI220.h"
#include "facility/JXI250.h"
#include "framework/StatusPanels.h"
#include "framework/grid/MaskEdit.h"
#include "framework/data/StoredProc.h"
#include "tests/facility/GateFixture.h"
#include "tests/support/OtherWorkstation.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

const QStringList kDetailFields = {u"SEQ_NO"_s, u"WAIT_NUMBER"_s, u"IN_TIME"_s, u"SALE_QTY"_s, u"TOT_SALE_QTY"_s,
                                   u"IN_CNT"_s, u"TOT_IN_CNT"_s, u"NO_INCNT"_s};

// A gondola sale line of 2027-01-09: POS, bill, wait number, slot, quantity and RF number.
QString line(const char* pos, int bill, const char* wait, const char* slot, int qty, const char* rf) {
    auto text = [](const char* v) { return v ? u"'"_s + QString::fromUtf8(v) + u"'"_s : u"NULL"_s; };
    return u"('20270109', '5002', '%1', '%2', 1, 'Y', %3, %4, %5, %6)"_s.arg(QLatin1String(pos))
        .arg(bill, 4, 10, QLatin1Char('0'))
        .arg(text(wait), text(slot))
        .arg(qty)
        .arg(text(rf));
}

}  // namespace

// The gate log decides which tickets count as checked: a pass (direction 1) with an empty reason.
class GondolaWaits : public GateTest {
protected:
    void SetUpRows() override {
        exec(u"INSERT INTO RFGATE.GATELOG (SERIALNO, UPDOWN, REASON) VALUES ('R000000001', '1', NULL), "
             "('R000000002', '1', NULL), ('R000000002', '1', NULL), ('R000000003', '1', '미등록'), "
             "('R000000004', '1', ' '), ('R000000005', '2', NULL), ('R000000006', '1', NULL)"_s);
    }
    void sales(const QStringList& lines) {
        exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, COOK_METHOD, "
             "SERIES_TICKET_NAME, SALE_QTY, RF_NUMBER) VALUES "_s + lines.join(u", "));
    }
    template <class T>
    std::unique_ptr<T> searched(const char* className, const QString& day = u"2027-01-09"_s) {
        auto screen = open<T>(className);
        screen->med_sale_date->setText(day);
        guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
        return screen;
    }
};

// Per block of wait numbers (3 characters: the first, 4: the first two, 5: the first three, any
// other length block 0) the tickets issued and the lines checked, with running totals in the
// order of the block numbers, so that block 9 comes before block 10. A line of 3 tickets counts
// 1 checked; POS 06 never counts; a block without sales shows no row, and sales of a number
// without a block still count in the running totals.
TEST_P(GondolaWaits, DetailCountsBlocksWithRunningTotals) {
    exec(u"INSERT INTO JK040MS (SALE_DATE, SEQ_NO, FROM_NUMBER, TO_NUMBER, CHK_DIGIT, IN_TIME) VALUES "
         "('20270109', 1, 1, 99, '0', '0930'), ('20270109', 2, 100, 199, '1', NULL), "
         "('20270109', 3, 200, 299, '2', NULL), ('20270109', 4, 1000, 1099, '10', NULL)"_s);
    sales({line("01", 1, "57", nullptr, 2, "R000000001"), line("01", 2, "123", nullptr, 3, "R000000002"),
           line("02", 3, "150", nullptr, 1, "R000000003"), line("01", 4, "1005", nullptr, 1, "R000000004"),
           line("06", 5, "123", nullptr, 5, "R000000002"), line("01", 6, "999", nullptr, 4, nullptr),
           line("01", 7, "2", nullptr, 1, "R000000005"), line("01", 8, "123456", nullptr, 1, "R000000006")});

    auto screen = searched<TfrmJXI200>("TfrmJXI200");
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"SEQ_NO"_s, u"WAIT_NUMBER"_s, u"TIME_CHK"_s, u"IN_TIME"_s}),
              (QStringList{u"1|1 - 99|Y|0930"_s, u"2|100 - 199|N|"_s, u"3|200 - 299|N|"_s, u"4|1000 - 1099|N|"_s}));
    EXPECT_EQ(gridRows(screen->rgrDetail, kDetailFields),
              (QStringList{u"1|1 - 99|0930|4|4|2|2|2"_s, u"2|100 - 199||4|8|1|3|5"_s, u"4|1000 - 1099||1|13|1|4|9"_s}));
    EXPECT_TRUE(messages.log().isEmpty());

    // "지난시간 제외": only the blocks not yet called; the detail stays the whole day's.
    guard([&] { screen->bbtCancelClick(screen->bbtCancel); });
    EXPECT_EQ(screen->rgrDetail->rowCount(), 0);
    screen->chk_PassTime->setChecked(true);
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"SEQ_NO"_s}), (QStringList{u"2"_s, u"3"_s, u"4"_s}));
    EXPECT_EQ(screen->rgrDetail->rowCount(), 3);
}

// Time slots: the running totals run over the whole day in the order of the slots; lines without
// a four-character slot belong to none. "지난시간 제외" keeps the slots still waiting and the one
// called last, and the detail from the last call on, the earlier slots still counted.
TEST_P(GondolaWaits, TimeSlotsKeepTheLastCallAndCountTheWholeDay) {
    exec(u"INSERT INTO JK040TA (SALE_DATE, FROM_TIME, TO_TIME, FROM_NUMBER, TO_NUMBER, IN_TIME) VALUES "
         "('20270109', '0900', '0930', 100, 199, '0905'), ('20270109', '0930', '1000', 200, 299, '0935'), "
         "('20270109', '1000', '1030', 300, 399, NULL), ('20270109', '1030', '1100', 400, 499, NULL)"_s);
    sales({line("01", 1, nullptr, "0900", 2, "R000000001"), line("01", 2, nullptr, "0930", 1, "R000000003"),
           line("01", 3, nullptr, "1000", 3, "R000000002"), line("01", 4, nullptr, "1030", 1, nullptr),
           line("01", 5, nullptr, "09", 5, "R000000004"), line("07", 6, nullptr, "0900", 9, "R000000006")});

    auto screen = searched<TfrmJXI220>("TfrmJXI220");
    ASSERT_TRUE(screen->chk_PassTime->isChecked());
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"FROM_TIME"_s, u"WAIT_NUMBER"_s, u"TIME_CHK"_s, u"FROM_NUMBER"_s}),
              (QStringList{u"0930|200 - 299|Y|200"_s, u"1000|300 - 399|N|300"_s, u"1030|400 - 499|N|400"_s}));
    const QStringList fields = {u"FROM_TIME"_s, u"IN_TIME"_s, u"SALE_QTY"_s, u"TOT_SALE_QTY"_s, u"IN_CNT"_s,
                                u"TOT_IN_CNT"_s, u"NO_INCNT"_s};
    EXPECT_EQ(gridRows(screen->rgrDetail, fields),
              (QStringList{u"0930|0935|1|3|0|1|2"_s, u"1000||3|6|1|2|4"_s, u"1030||1|7|0|2|5"_s}));

    guard([&] { screen->bbtCancelClick(screen->bbtCancel); });
    screen->chk_PassTime->setChecked(false);
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    EXPECT_EQ(screen->rgrGrid->rowCount(), 4);
    EXPECT_EQ(gridRows(screen->rgrDetail, fields).first(), u"0900|0905|2|2|1|1|1"_s);
}

// A day without blocks is created by saving a row that carries only its date, after the
// question; No leaves the day without blocks and asks no more.
TEST_P(GondolaWaits, NewDayIsCreatedOnYesAndLeftAloneOnNo) {
    messages.answer({false});
    auto refused = searched<TfrmJXI200>("TfrmJXI200", u"2027-01-10"_s);
    EXPECT_EQ(messages.questions(), QStringList{u"저장 하시겠습니까?"_s});
    EXPECT_EQ(refused->rgrGrid->rowCount(), 0);
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM JK040MS"_s), QStringList{u"0"_s});

    messages.clear();
    messages.answer({true});
    auto created = searched<TfrmJXI200>("TfrmJXI200", u"2027-01-10"_s);
    EXPECT_EQ(messages.questions(), QStringList{u"저장 하시겠습니까?"_s});
    ASSERT_EQ(created->rgrGrid->rowCount(), 30);
    EXPECT_EQ(gridRows(created->rgrGrid, {u"SALE_DATE"_s, u"SEQ_NO"_s, u"WAIT_NUMBER"_s}).mid(0, 2),
              (QStringList{u"20270110|1|1 - 99"_s, u"20270110|2|100 - 199"_s}));
    EXPECT_EQ(queryRows(u"SELECT CHK_DIGIT, U_EMP_NO FROM JK040MS WHERE SEQ_NO = 11"_s), QStringList{u"10|A0001"_s});

    messages.clear();
    messages.answer({true});
    auto bySlot = searched<TfrmJXI220>("TfrmJXI220", u"2027-01-10"_s);
    EXPECT_EQ(queryRows(u"SELECT COUNT(*), MIN(FROM_TIME), MAX(TO_TIME) FROM JK040TA"_s), QStringList{u"16|0900|1700"_s});
}

// A ticked block is called now and comes back with its boarding time; an unticked one loses it.
// Answering No to the save drops the ticks: the screen cancels and searches again. A failed save
// rolls every row back.
TEST_P(GondolaWaits, TickingABlockStoresItsBoardingTime) {
    exec(u"INSERT INTO JK040MS (SALE_DATE, SEQ_NO, FROM_NUMBER, TO_NUMBER, CHK_DIGIT, IN_TIME) VALUES "
         "('20270109', 1, 1, 99, '0', '0930'), ('20270109', 2, 100, 199, '1', NULL)"_s);
    auto screen = searched<TfrmJXI200>("TfrmJXI200");
    const int check = screen->rgrGrid->columnIndex(u"TIME_CHK"_s);
    screen->rgrGrid->setCurrentCell(0, check);
    screen->rgrGrid->toggleCheck(0, check);
    screen->rgrGrid->setCurrentCell(1, check);
    screen->rgrGrid->toggleCheck(1, check);

    messages.answer({false});
    guard([&] { screen->bbtSaveClick(screen->bbtSave); });
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"TIME_CHK"_s}), (QStringList{u"Y"_s, u"N"_s})) << "as stored";
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM JK040MS WHERE IN_TIME IS NULL"_s), QStringList{u"1"_s});

    screen->rgrGrid->setCurrentCell(0, check);
    screen->rgrGrid->toggleCheck(0, check);
    screen->rgrGrid->setCurrentCell(1, check);
    screen->rgrGrid->toggleCheck(1, check);
    messages.answer({true});
    guard([&] { screen->bbtSaveClick(screen->bbtSave); });
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"SEQ_NO"_s, u"TIME_CHK"_s, u"IN_TIME"_s}), (QStringList{u"1|N|"_s, u"2|Y|1100"_s}));
    EXPECT_EQ(screen->stbMessage->text(1), QString()) << "the search after the save clears the message";

    exec(u"DELETE FROM JK040MS WHERE SEQ_NO = 2"_s);
    screen->rgrGrid->setCurrentCell(0, check);
    screen->rgrGrid->toggleCheck(0, check);
    screen->rgrGrid->setCurrentCell(1, check);
    screen->rgrGrid->toggleCheck(1, check);
    messages.clear();
    messages.answer({true});
    guard([&] { screen->bbtSaveClick(screen->bbtSave); });
    const QString reason = u"영업일자 20270109 의 2 번 블록이 없습니다."_s;
    EXPECT_EQ(messages.errors(), (QStringList{u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + reason, reason}));
    EXPECT_EQ(queryRows(u"SELECT IN_TIME FROM JK040MS"_s), QStringList{QString()});
    EXPECT_FALSE(db().inTransaction());
}

// The capacity of the weekend and holiday days: stored settings over the panel's defaults, every
// listed day saved by "기초코드등록" (ticked or not), the slots built from the time code's use
// time and put into use, a day in use left alone by a second build.
TEST_P(GondolaWaits, CapacityDaysBecomeSlots) {
    exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM4) VALUES ('JK001', '01', '09:00~17:00', 'Y'), "
         "('JK001', '02', '10:00~12:00', 'Y'), ('JK001', '03', '08:00~09:00', NULL)"_s);
    exec(u"INSERT INTO ZX020MS (CALN_DATE, YOIL_CODE, SKI_MENU_ITEM2, HOLIDAY_NAME) VALUES "
         "('20270109', '7', '2', NULL), ('20270110', '1', '2', NULL), ('20270111', '2', '1', NULL)"_s);
    exec(u"INSERT INTO JK030MS (SALE_DATE, TIME_CODE, TIME_TERM, TERM_INWON) VALUES ('20270110', '02', 60, 100)"_s);
    exec(u"INSERT INTO JK010MS (RSV_NO, STATUS_CODE, USE_DATE, FROM_TIME, SALE_QTY) VALUES "
         "('R1', 'R', '20270110', '1000', 4), ('R2', 'C', '20270110', '1000', 9)"_s);

    auto screen = open<TfrmJXI210>("TfrmJXI210");
    EXPECT_EQ(screen->wcbTimeCode->count(), 2);
    screen->med_to_sale_date->setText(u"2027-01-11"_s);
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    const QStringList fields = {u"CALN_DATE"_s, u"YOIL"_s, u"TIME_CODE"_s, u"TIME_NAME"_s, u"TIME_TERM"_s, u"TERM_INWON"_s, u"DAY_GUBUN"_s};
    EXPECT_EQ(gridRows(screen->rgrGrid, fields),
              (QStringList{u"20270109|토|01|09:00~17:00|30|500|주말"_s, u"20270110|일|02|10:00~12:00|60|100|주말"_s}));

    // A typed code shows its use time, or nothing when there is no such code.
    const int code = screen->rgrGrid->columnIndex(u"TIME_CODE"_s);
    screen->rgrGrid->setCurrentCell(0, code);
    screen->rgrGrid->setCell(0, code, u"99"_s);
    guard([&] { screen->rgrGridValueChanged(0, code); });
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"TIME_NAME"_s), QString());
    screen->rgrGrid->setCell(0, code, u"01"_s);
    guard([&] { screen->rgrGridValueChanged(0, code); });
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"TIME_NAME"_s), u"09:00~17:00"_s);

    messages.answer({true});
    guard([&] { screen->bbtTimeSaveClick(screen->bbtTimeSave); });
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"CHK"_s}), (QStringList{u"N"_s, u"N"_s}));
    EXPECT_EQ(queryRows(u"SELECT SALE_DATE, YOIL, TIME_CODE, TIME_TERM, TERM_INWON FROM JK030MS ORDER BY SALE_DATE"_s),
              (QStringList{u"20270109|토|01|30|500"_s, u"20270110|일|02|60|100"_s}));

    guard([&] { screen->bbtFocastSaveClick(screen->bbtFocastSave); });
    EXPECT_EQ(queryRows(u"SELECT COUNT(*), MIN(FROM_TIME), MAX(TO_TIME), MAX(RSV_SETINWON), MAX(USE_YN) FROM JK030DT "
                         "WHERE SALE_DATE = '20270109'"_s),
              QStringList{u"16|0900|1700|500|N"_s});
    EXPECT_EQ(queryRows(u"SELECT FROM_TIME, TO_TIME, RSV_SETINWON, RSV_INWON FROM JK030DT WHERE SALE_DATE = '20270110' "
                         "ORDER BY FROM_TIME"_s),
              (QStringList{u"1000|1100|100|4"_s, u"1100|1200|100|0"_s}));
    EXPECT_EQ(screen->stbMessage->text(1), u"자료를 저장했습니다."_s);
    EXPECT_EQ(gridRows(screen->rgrFocast, {u"FROM_TIME"_s, u"REMAIN"_s}).size(), 16) << "the current day's slots";

    guard([&] { screen->bbtFocastApplyClick(screen->bbtFocastApply); });
    exec(u"UPDATE JK030DT SET RSV_SETINWON = 50 WHERE SALE_DATE = '20270110' AND FROM_TIME = '1000'"_s);
    guard([&] { screen->bbtFocastSaveClick(screen->bbtFocastSave); });
    EXPECT_EQ(queryRows(u"SELECT FROM_TIME, RSV_SETINWON, USE_YN FROM JK030DT WHERE SALE_DATE = '20270110' ORDER BY FROM_TIME"_s),
              (QStringList{u"1000|50|Y"_s, u"1100|100|Y"_s}));
    EXPECT_TRUE(messages.errors().isEmpty());
}

// The slots of a day with the persons of their reservations in status R and U and the gondola
// tickets sold for them (POS 06 - 08 left out); capacity, remarks and use are saved, the
// reserved persons stay the reservations' own count.
TEST_P(GondolaWaits, SlotsShowReservedAndIssuedAndSaveTheirCapacity) {
    exec(u"INSERT INTO JK030DT (SALE_DATE, FROM_TIME, TO_TIME, RSV_SETINWON, RSV_INWON, USE_YN) VALUES "
         "('20270109', '0900', '0930', 100, 6, 'Y'), ('20270109', '0930', '1000', 100, 0, 'N')"_s);
    exec(u"INSERT INTO JK010MS (RSV_NO, STATUS_CODE, USE_DATE, FROM_TIME, SALE_QTY) VALUES "
         "('R1', 'R', '20270109', '0900', 4), ('R2', 'U', '20270109', '0900', 2), ('R3', 'N', '20270109', '0900', 7), "
         "('R4', 'C', '20270109', '0930', 3)"_s);
    sales({line("01", 1, nullptr, "0900", 3, nullptr), line("08", 2, nullptr, "0900", 5, nullptr)});

    auto screen = open<TfrmJXI250>("TfrmJXI250");
    screen->med_sale_date->setText(u"2027-01-09"_s);
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    const QStringList fields = {u"FROM_TIME"_s, u"TO_TIME"_s, u"RSV_SETINWON"_s, u"RSV_INWON"_s, u"SALE_QTY"_s, u"USE_YN"_s};
    EXPECT_EQ(gridRows(screen->rgrGrid, fields), (QStringList{u"09:00|09:30|100|6|3|Y"_s, u"09:30|10:00|100|||N"_s}));

    const int capacity = screen->rgrGrid->columnIndex(u"RSV_SETINWON"_s);
    screen->rgrGrid->setCurrentCell(0, capacity);
    screen->rgrGrid->setCell(0, capacity, 80);
    screen->rgrGrid->setCell(0, u"RSV_INWON"_s, 1);  // as if shown stale
    screen->rgrGrid->setCell(0, u"REMARKS"_s, u"단체 우선"_s);
    screen->rgrGrid->setRowState(0, RowState::Updated);
    guard([&] { screen->GridAfterPost(screen->rgrGrid, 0); });
    screen->setModified(true);
    messages.answer({true});
    guard([&] { screen->bbtSaveClick(screen->bbtSave); });
    EXPECT_EQ(queryRows(u"SELECT RSV_SETINWON, RSV_INWON, REMARKS, USE_YN FROM JK030DT WHERE FROM_TIME = '0900'"_s),
              QStringList{u"80|6|단체 우선|Y"_s});

    guard([&] { screen->bbtCancelClick(screen->bbtCancel); });
    screen->chk_UseYN->setCurrentText(u"N"_s);
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    EXPECT_EQ(gridRows(screen->rgrGrid, {u"FROM_TIME"_s}), QStringList{u"09:30"_s});
}

// Two workstations opening the same new day at once: the second waits for the first and finds
// the day's blocks and slots made; nothing is made twice.
TEST_P(GondolaWaits, TwoWorkstationsCreateADayOnce) {
    const auto create = [](Database* on) {
        for (const char* name : {"PR_JXI200_01", "PR_JXI220_01"}) {
            StoredProc proc(on);
            proc.setProcName(QLatin1String(name));
            proc.setParam(u"ASALE_DATE"_s, u"20270120"_s);
            proc.setParam(u"AU_EMP_NO"_s, u"A0001"_s);
            proc.execProc();
        }
    };
    if (GetParam() == DbDriver::PostgreSQL) {
        db().startTransaction();
        create(nullptr);
        OtherWorkstation other(m_testDb->settings(), [&](Database& on) { create(&on); });
        EXPECT_TRUE(other.stillRunningAfter(500)) << "the second workstation did not wait";
        db().commit();
        EXPECT_EQ(other.finish(), QString());
    } else {
        create(nullptr);
        create(nullptr);
    }
    EXPECT_EQ(queryRows(u"SELECT COUNT(*), COUNT(DISTINCT SEQ_NO) FROM JK040MS WHERE SALE_DATE = '20270120'"_s),
              QStringList{u"30|30"_s});
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM JK040TA WHERE SALE_DATE = '20270120'"_s), QStringList{u"16"_s});
}

KAVO_DB_TEST_SUITE(GondolaWaits);

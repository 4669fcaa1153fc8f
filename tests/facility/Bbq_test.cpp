#include "framework/session/Session.h"
#include "facility/JMI010.h"
#include "facility/JMI030.h"
#include "facility/JMS020.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/Modal.h"
#include "framework/ScreenRegistry.h"
#include "framework/StatusPanels.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "framework/data/StoredProc.h"
#include "tests/support/GridRows.h"
#include "tests/support/OtherWorkstation.h"
#include "tests/support/QueryRows.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QSet>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;
const QString kNoTables = u"잔여 테이블수를 확인하세요."_s;

QString freeTables(const char* place) {
    return queryRows(u"SELECT RE_TABLE_CNT FROM JM010MS WHERE SALE_DATE = '20261205' AND USE_TIME = '1부' AND PLACE_GUBUN = '"_s +
                  QLatin1String(place) + u"'"_s)
        .value(0);
}

// 2026-12-05 has an indoor first part with 2 of 10 tables free (booking 0001 holds 2, 0003 was
// cancelled) and an outdoor one with 1 of 5 free (booking 0002, changed, holds 2); the 6th and
// 7th have no slots.
class Bbq : public DbTest {
protected:
    void SetUpDb() override {
        userId = u"E001"_s;
        localIP = u"10.1.2.3"_s;
        Clock::setFixed(QDateTime(QDate(2026, 12, 5), QTime(9, 0)));
        exec(u"INSERT INTO ZA010MS (EMP_NO, EMP_NAME, USE_YN) VALUES ('E001', '김관리', 'Y')"_s);
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('C0001', 'R', '예약'), ('C0001', 'U', '변경'), "
             "('C0001', 'C', '취소')"_s);
        exec(u"INSERT INTO ZX020MS (CALN_DATE, YOIL_CODE, HOLIDAY_NAME) VALUES ('20261205', '7', NULL), ('20261206', '1', NULL), "
             "('20261207', '2', '대체공휴일')"_s);
        exec(u"INSERT INTO JM010MS (SALE_DATE, YOIL, PLACE_GUBUN, USE_TIME, TOT_TABLE_CNT, RE_TABLE_CNT, USE_YN) VALUES "
             "('20261205', '토', 'I', '1부', 10, 2, 'Y'), ('20261205', '토', 'O', '1부', 5, 1, 'Y')"_s);
        exec(u"INSERT INTO JM020MS (RSV_NO, STATUS_CODE, USE_DATE, PLACE_GUBUN, USE_TIME, GUEST_ID, GUEST_NAME, GUEST_TEL, SALE_QTY) "
             "VALUES ('2612050001', 'R', '20261205', 'I', '1부', 'E001', '홍길동', '010-1234-5678', 2), "
             "('2612050002', 'U', '20261205', 'O', '1부', 'E001', '이순신', '010-9999-0000', 2), "
             "('2612050003', 'C', '20261205', 'I', '1부', 'E001', '강감찬', '010-5555-1234', 3)"_s);
    }
    void TearDown() override {
        Clock::setFixed({});
        Modal::setFileHook({});
        WorkbookExport::setOpenHook({});
        DbTest::TearDown();
    }

    template <class Screen>
    std::unique_ptr<Screen> searched(const char* className, const QString& from, const QString& to) {
        std::unique_ptr<Screen> screen(static_cast<Screen*>(ScreenRegistry::create(QLatin1String(className))));
        screen->ensureCreated();
        screen->med_sale_date->setText(from);
        screen->med_sale_date_to->setText(to);
        guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
        return screen;
    }
    std::unique_ptr<TfrmJMI030> bookingScreen(int slotRow) {
        auto screen = searched<TfrmJMI030>("TfrmJMI030", u"2026-12-05"_s, u"2026-12-07"_s);
        screen->rgrGrid->setCurrentRow(slotRow);
        guard([&] { screen->rgrGridRowChange(); });
        return screen;
    }
    static void selectBooking(TfrmJMI030& screen, int row) {
        screen.rgrBooking->setCurrentRow(row);
        guard([&] { screen.rgrBookingRowChange(); });
    }
    static void save(TfrmJMI030& screen) { guard([&] { screen.bbtSaveClick(screen.bbtSave); }); }

    ScriptedMessages messages;
};

// Every day of the period once per slot, a day without one once with empty slot columns. A
// changed row is stored; a row without a time part is refused and nothing is stored.
TEST_P(Bbq, ForecastListsTheDaysAndStoresChangedRows) {
    auto screen = searched<TfrmJMI010>("TfrmJMI010", u"2026-12-05"_s, u"2026-12-07"_s);
    EXPECT_EQ(shownRows(screen->rgrGrid, {0, 1, 2, 3, 5, 6, 7, 8}),
              (QStringList{u"20261205|토||I|1부|10|2|Y"_s, u"20261205|토||O|1부|5|1|Y"_s, u"20261206|일||||||"_s,
                           u"20261207|월|대체공휴일|||||"_s}));

    const int tot = screen->rgrGrid->columnIndex(u"TOT_TABLE_CNT"_s);
    screen->rgrGrid->setCurrentCell(0, tot);
    screen->rgrGrid->setCell(0, tot, 12);
    screen->rgrGrid->setCell(0, u"RE_TABLE_CNT"_s, 4);
    screen->rgrGrid->setRowState(0, RowState::Updated);
    guard([&] { screen->GridAfterPost(screen->rgrGrid, 0); });
    screen->setModified(true);
    messages.answer({true});
    guard([&] { screen->bbtSaveClick(screen->bbtSave); });
    EXPECT_EQ(queryRows(u"SELECT TOT_TABLE_CNT, RE_TABLE_CNT, U_EMP_NO FROM JM010MS WHERE PLACE_GUBUN = 'I'"_s),
              QStringList{u"12|4|E001"_s});

    messages.clear();
    screen->rgrGrid->setCell(2, u"PLACE_GUBUN"_s, u"I"_s);
    guard([&] { screen->GridAfterPost(screen->rgrGrid, 2); });
    screen->setModified(true);
    messages.answer({true});
    guard([&] { screen->bbtSaveClick(screen->bbtSave); });
    EXPECT_EQ(messages.errors().value(0), kSaveFailed + u"20261206 의 이용시간이 없습니다."_s);
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM JM010MS"_s), QStringList{u"2"_s});
    EXPECT_FALSE(db().inTransaction());
}

// The slots of the period are created for the place and time part chosen; a slot that exists
// keeps its counts. Without a place, or with a table count that is no number, nothing is
// created.
TEST_P(Bbq, ForecastCreation) {
    std::unique_ptr<TfrmJMI010> screen(static_cast<TfrmJMI010*>(ScreenRegistry::create(u"TfrmJMI010"_s)));
    screen->ensureCreated();
    EXPECT_EQ(screen->med_create_date_to->text(), u"2027-01-04"_s);
    screen->med_create_date->setText(u"2026-12-05"_s);
    screen->med_create_date_to->setText(u"2026-12-07"_s);
    screen->wcbTimeCode->setCurrentIndex(0);
    guard([&] { screen->bbtCreateClick(screen->bbtCreate); });
    EXPECT_EQ(messages.errors().value(0), kSaveFailed + u"장소구분은 실내(I) 또는 실외(O)여야 합니다."_s);

    // A table count with letters is refused by name, and nothing is created.
    messages.clear();
    screen->wcbPlaceCode->setCurrentIndex(0);
    screen->edt_TimeTerm->setText(u"2x"_s);
    guard([&] { screen->bbtCreateClick(screen->bbtCreate); });
    EXPECT_EQ(messages.errors().value(0), kSaveFailed + u"테이블수 '2x' 은(는) 0 이상의 숫자여야 합니다."_s);
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM JM010MS"_s), QStringList{u"2"_s});

    messages.clear();
    screen->edt_TimeTerm->setText(u"20"_s);
    guard([&] { screen->bbtCreateClick(screen->bbtCreate); });
    EXPECT_TRUE(messages.log().isEmpty());
    EXPECT_EQ(screen->stbMessage->text(1), u"자료를 저장했습니다."_s);
    EXPECT_EQ(queryRows(u"SELECT SALE_DATE, YOIL, TOT_TABLE_CNT, RE_TABLE_CNT, USE_YN FROM JM010MS WHERE PLACE_GUBUN = 'I' "
                     "ORDER BY SALE_DATE"_s),
              (QStringList{u"20261205|토|10|2|Y"_s, u"20261206|일|20|20|Y"_s, u"20261207|월|20|20|Y"_s}));
}

// A new booking of the slot for the user: more tables than are free is refused; otherwise it
// gets its number and the slot's bookings are listed again. The forecast keeps the free tables
// it was searched with.
TEST_P(Bbq, NewBookingTakesFreeTables) {
    auto screen = bookingScreen(0);
    EXPECT_EQ(shownRows(screen->rgrBooking, {0, 1, 2}), (QStringList{u"2612050001|예약|R"_s, u"2612050003|취소|C"_s}));
    guard([&] { screen->bbtAddClick(screen->bbtAdd); });
    ASSERT_EQ(screen->rgrBooking->rowCount(), 3);
    EXPECT_EQ(shownRows(screen->rgrBooking, {1, 2, 3, 4, 5, 6, 7, 8}).last(), u"예약|R|20261205|실내|I|1부|E001|김관리"_s);

    screen->rgrBooking->setCell(2, u"SALE_QTY"_s, 3);
    save(*screen);
    EXPECT_EQ(messages.log(), QStringList{u"info: "_s + kNoTables});
    screen->rgrBooking->setCell(2, u"SALE_QTY"_s, 2);
    screen->rgrBooking->setCell(2, u"GUEST_TEL"_s, u"010-2222-3333"_s);
    save(*screen);
    EXPECT_EQ(messages.log().size(), 1);
    EXPECT_EQ(screen->stbMessage->text(1), u"자료를 저장했습니다."_s);
    EXPECT_EQ(queryRows(u"SELECT RSV_NO, STATUS_CODE, GUEST_NAME, GUEST_TEL, SALE_QTY, UPJANG_CODE, MENU_CODE, SALE_AMT FROM JM020MS "
                     "WHERE RSV_NO = '2612050004'"_s),
              QStringList{u"2612050004|R|김관리|010-2222-3333|2|3016|30160001|0"_s});
    EXPECT_EQ(freeTables("I"), u"0"_s);
    EXPECT_EQ(screen->rgrGrid->currentRow(), 0);
    EXPECT_EQ(screen->rgrGrid->cellText(0, u"RE_TABLE_CNT"_s), u"2"_s) << "the forecast is not searched again";
    EXPECT_EQ(screen->rgrBooking->rowCount(), 3);
}

// On a day without a slot a new booking has no place and no time part; its save is refused. Cancel
// empties the forecast; the bookings stay on screen until the next search.
TEST_P(Bbq, ANewBookingNeedsASlot) {
    auto screen = bookingScreen(2);
    ASSERT_TRUE(screen->rgrGrid->cellText(2, u"USE_TIME"_s).isEmpty());
    guard([&] { screen->bbtAddClick(screen->bbtAdd); });
    ASSERT_EQ(screen->rgrBooking->rowCount(), 1);
    save(*screen);
    EXPECT_EQ(messages.errors().value(0), kSaveFailed + u"예약할 일자, 장소, 이용시간을 선택하십시오."_s);
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM JM020MS"_s), QStringList{u"3"_s});
    EXPECT_FALSE(db().inTransaction());

    guard([&] { screen->bbtCancelClick(screen->bbtCancel); });
    EXPECT_TRUE(screen->rgrGrid->isEmpty());
    EXPECT_EQ(screen->rgrBooking->rowCount(), 1);
}

// A booking in status "U" shows the slot's free tables and its own count, then is checked with
// the tables it held; one in status "R" is saved as "U" without a check (the procedure still
// counts the stored free tables); a cancellation gives its tables back without a check.
TEST_P(Bbq, ChangesAndCancellations) {
    auto screen = bookingScreen(1);  // outdoors: 1 free, booking 0002 (status U) holds 2
    selectBooking(*screen, 0);
    screen->rgrBooking->setCell(0, u"SALE_QTY"_s, 4);
    save(*screen);
    EXPECT_EQ(messages.log(), (QStringList{u"info: 1"_s, u"info: 4"_s, u"info: "_s + kNoTables}));
    messages.clear();
    screen->rgrBooking->setCell(0, u"SALE_QTY"_s, 3);
    save(*screen);
    EXPECT_EQ(messages.log(), (QStringList{u"info: 1"_s, u"info: 3"_s}));
    EXPECT_EQ(queryRows(u"SELECT STATUS_CODE, SALE_QTY FROM JM020MS WHERE RSV_NO = '2612050002'"_s), QStringList{u"U|3"_s});
    EXPECT_EQ(freeTables("O"), u"0"_s);

    messages.clear();
    screen = bookingScreen(0);  // indoors: 2 free, booking 0001 (status R) holds 2
    selectBooking(*screen, 0);
    screen->rgrBooking->setCell(0, u"SALE_QTY"_s, 3);
    save(*screen);
    EXPECT_EQ(messages.log(), QStringList());
    EXPECT_EQ(queryRows(u"SELECT STATUS_CODE, SALE_QTY FROM JM020MS WHERE RSV_NO = '2612050001'"_s), QStringList{u"U|3"_s});
    EXPECT_EQ(freeTables("I"), u"1"_s);
    selectBooking(*screen, 0);
    screen->rgrBooking->setCell(0, u"STATUS_CODE"_s, u"C"_s);
    save(*screen);
    EXPECT_EQ(queryRows(u"SELECT STATUS_CODE, SALE_QTY FROM JM020MS WHERE RSV_NO = '2612050001'"_s), QStringList{u"C|3"_s});
    EXPECT_EQ(freeTables("I"), u"4"_s);
    EXPECT_EQ(messages.log(), QStringList());
}

// The stored count decides: a booking another workstation made meanwhile is not overbooked.
// Saving needs a booking row.
TEST_P(Bbq, TheStoredFreeTablesDecide) {
    auto screen = bookingScreen(0);
    exec(u"UPDATE JM010MS SET RE_TABLE_CNT = 0 WHERE PLACE_GUBUN = 'I'"_s);
    guard([&] { screen->bbtAddClick(screen->bbtAdd); });
    screen->rgrBooking->setCell(2, u"SALE_QTY"_s, 1);
    save(*screen);
    EXPECT_EQ(messages.errors(), (QStringList{kSaveFailed + kNoTables, kNoTables}));
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM JM020MS"_s), QStringList{u"3"_s});
    EXPECT_FALSE(db().inTransaction());

    // No booking row: the procedure refuses the call without a day, place and time part.
    messages.clear();
    auto empty = bookingScreen(2);  // the 6th: no slot, no bookings
    EXPECT_EQ(empty->rgrGrid->cellText(2, u"PLACE_NAME"_s), u"실외"_s);
    save(*empty);
    const QString noSlot = u"예약할 일자, 장소, 이용시간을 선택하십시오."_s;
    EXPECT_EQ(messages.errors(), (QStringList{kSaveFailed + noSlot, noSlot}));
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM JM020MS"_s), QStringList{u"3"_s});
    EXPECT_FALSE(db().inTransaction());
}

// Twenty workstations booking the same day at once (one after another where the database has one
// connection) all get booking numbers of their own, drawn in the saving procedure.
TEST_P(Bbq, SimultaneousBookingsGetNumbersOfTheirOwn) {
    constexpr int kStations = 20;
    exec(u"UPDATE JM010MS SET TOT_TABLE_CNT = 100, RE_TABLE_CNT = 100"_s);
    std::vector<QString> numbers(kStations);
    const auto book = [&](int station, Database* on) {
        StoredProc proc(on);
        proc.setProcName(u"PR_JMI020_01"_s);
        const NamedValues values{{u"ARSV_NO"_s, QString()},       {u"ASTATUS_CODE"_s, u"R"_s},    {u"AUSE_DATE"_s, u"20261205"_s},
                                 {u"APLACE_GUBUN"_s, station % 2 ? u"O"_s : u"I"_s}, {u"AUSE_TIME"_s, u"1부"_s},
                                 {u"AGUEST_NAME"_s, u"손님%1"_s.arg(station)}, {u"ASALE_QTY"_s, u"1"_s},
                                 {u"AUPJANG_CODE"_s, u"3016"_s},   {u"AMENU_CODE"_s, u"30160001"_s}, {u"ASALE_AMT"_s, u"0"_s},
                                 {u"AU_EMP_NO"_s, u"E001"_s},      {u"AU_IP"_s, u"10.1.2.3"_s}};
        for (auto it = values.cbegin(); it != values.cend(); ++it) proc.setParam(it.key(), it.value());
        proc.execProc();
        numbers[size_t(station)] = proc.param(u"ARSV_NO"_s).toString();
    };
    if (GetParam() == DbDriver::PostgreSQL) {
        std::vector<std::unique_ptr<OtherWorkstation>> stations;
        for (int i = 0; i < kStations; ++i)
            stations.push_back(std::make_unique<OtherWorkstation>(m_testDb->settings(), [&, i](Database& on) { book(i, &on); }));
        for (auto& station : stations) EXPECT_EQ(station->finish(), QString());
    } else {
        for (int i = 0; i < kStations; ++i) book(i, nullptr);
    }
    const QSet<QString> distinct(numbers.begin(), numbers.end());
    EXPECT_EQ(distinct.size(), kStations);
    EXPECT_FALSE(distinct.contains(QString()));
    EXPECT_EQ(queryRows(u"SELECT COUNT(DISTINCT RSV_NO), MIN(RSV_NO), MAX(RSV_NO) FROM JM020MS"_s),
              QStringList{u"23|2612050001|2612050023"_s});
    EXPECT_EQ(queryRows(u"SELECT SUM(RE_TABLE_CNT) FROM JM010MS"_s), QStringList{u"180"_s});
}

// Name and phone filters count from two characters, as a part; cancelled bookings only when
// asked. The list goes to a worksheet the user names.
TEST_P(Bbq, BookingListFiltersAndExports) {
    const struct {
        const char* name;
        const char* tel;
        bool cancelled;
        QStringList numbers;
    } cases[] = {
        {"홍", "", false, {u"2612050001"_s, u"2612050004"_s, u"2612050005"_s, u"2612050002"_s}},
        {"홍길", "", false, {u"2612050001"_s}},
        {"", "1234", true, {u"2612050001"_s, u"2612050003"_s}},
        {"", "1234", false, {u"2612050001"_s}},
        {"__", "", false, {u"2612050004"_s}},
        {"%", "", false, {u"2612050001"_s, u"2612050004"_s, u"2612050005"_s, u"2612050002"_s}},
        {"5%", "", false, {u"2612050005"_s}},
    };
    exec(u"INSERT INTO JM020MS (RSV_NO, STATUS_CODE, USE_DATE, PLACE_GUBUN, USE_TIME, GUEST_NAME, SALE_QTY) VALUES "
         "('2612050004', 'R', '20261205', 'I', '1부', '김__철', 1), ('2612050005', 'R', '20261205', 'I', '1부', '단체5%', 1)"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + std::string(" ") + c.tel);
        std::unique_ptr<TfrmJMS020> screen(static_cast<TfrmJMS020*>(ScreenRegistry::create(u"TfrmJMS020"_s)));
        screen->ensureCreated();
        screen->edt_guest_name->setText(QString::fromUtf8(c.name));
        screen->edt_guest_tel->setText(QLatin1String(c.tel));
        screen->chkCancel->setChecked(c.cancelled);
        EXPECT_EQ(screen->med_sale_date->text(), u"2026-12-05"_s);
        guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
        QStringList numbers;
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r) numbers.append(screen->rgrGrid->cellText(r, 0));
        EXPECT_EQ(numbers, c.numbers);
    }

    std::unique_ptr<TfrmJMS020> screen(static_cast<TfrmJMS020*>(ScreenRegistry::create(u"TfrmJMS020"_s)));
    screen->ensureCreated();
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    EXPECT_EQ(shownRows(screen->rgrGrid, {1, 3, 5}), (QStringList{u"예약|실내|홍길동"_s, u"예약|실내|김__철"_s, u"예약|실내|단체5%"_s, u"변경|실외|이순신"_s}));
    QTemporaryDir dir;
    const QString file = dir.filePath(u"bbq.xls"_s);
    Modal::setFileHook([&](const QString&, const QString&) { return file; });
    QString opened;
    WorkbookExport::setOpenHook([&](const QString& path) { opened = path; return true; });
    messages.answer({true});
    guard([&] { screen->bbtExcelClick(screen->bbtExcel); });
    EXPECT_EQ(messages.questions(), QStringList{u"저장한 Excel 파일을 불러올까요?"_s});
    EXPECT_TRUE(QFileInfo(file).size() > 0);
    EXPECT_EQ(opened, file);
}

KAVO_DB_TEST_SUITE(Bbq);

}  // namespace

#include "facility/JXI260.h"
#include "facility/JXS230.h"
#include "facility/JXS240.h"
#include "facility/JXS270.h"
#include "framework/Modal.h"
#include "framework/grid/MaskEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "tests/facility/GateFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

// Reservations of Saturday 2027-01-09 and their gondola tickets; the 09:00 slot counts the
// reservations in status R and U.
class GondolaReservations : public GateTest {
protected:
    void SetUpRows() override {
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM4) VALUES ('JK003', '01', '개인', 'Y'), "
             "('JK003', '02', '단체', 'Y'), ('JK004', 'C', '취소', 'Y'), ('JK004', 'N', '노쇼', 'Y'), "
             "('JK004', 'R', '예약', 'Y'), ('JK006', '01', '왕복권', 'Y')"_s);
        exec(u"INSERT INTO FA010MS (EVENT_NO, EVENT_NAME) VALUES ('4100000001', '신년 워크숍')"_s);
        exec(u"INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME) VALUES ('0012345601', '김회원')"_s);
        exec(u"INSERT INTO JK010MS (RSV_NO, STATUS_CODE, USE_DATE, FROM_TIME, TO_TIME, ACCEPT_MEMBER_NO, GUEST_GUBUN, "
             "MENU_GUBUN, GUEST_TEL, GUEST_NAME, SALE_QTY, USE_YN, REMARKS) VALUES "
             "('2701090012', 'R', '20270109', '0900', '0930', '4100000001', '02', '01', '010-1111-2222', '홍길동', 2, 'Y', '창가'), "
             "('2701090120', 'U', '20270109', '0900', '0930', '0012345601', '01', '01', '010-3333-0012', '김철수', 3, 'N', NULL), "
             "('0012000001', 'C', '20270109', '1000', '1030', NULL, '01', '01', '010-5555-6666', '이취소', 9, 'N', '환불'), "
             "('2701100001', 'R', '20270110', '0900', '0930', NULL, '01', '01', '010-7777-8888', '박다음', 1, 'N', NULL)"_s);
        exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, SALE_QTY, SERIES_TICKET_CODE) "
             "VALUES ('20270109', '5002', '02', '0031', 1, 'Y', 2, '2701090012'), "
             "('20270109', '5002', '03', '0040', 1, 'Y', 1, '2701090012')"_s);
        exec(u"INSERT INTO JK030DT (SALE_DATE, FROM_TIME, TO_TIME, RSV_SETINWON, RSV_INWON, USE_YN) VALUES "
             "('20270109', '0900', '0930', 100, 5, 'Y'), ('20270109', '1000', '1030', 50, 0, 'Y')"_s);
    }

    std::unique_ptr<TfrmJXS230> reservations() {
        auto screen = open<TfrmJXS230>("TfrmJXS230");
        guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
        return screen;
    }
    static QStringList listed(const TfrmJXS230& screen) { return gridRows(screen.rgrGrid, {u"RSV_NO"_s}); }
    static void doubleClick(TfrmJXS230& screen, const QString& rsvNo) {
        const int row = int(listed(screen).indexOf(rsvNo));
        ASSERT_GE(row, 0);
        screen.rgrGrid->setCurrentRow(row);
        guard([&] { screen.rgrGridDblClick(); });
    }
};

// The day's reservations with their names, customer (an event for "41", else a member) and
// tickets; the number and telephone filters match the end of the value, the combos at "전체"
// filter nothing and otherwise by the shown name.
TEST_P(GondolaReservations, ListFiltersReservations) {
    auto screen = reservations();
    const QStringList fields = {u"RSV_NO"_s, u"STATUS_NAME"_s, u"GUEST_GUBUN_NAME"_s, u"MENU_GUBUN_NAME"_s,
                                u"CUSTOMER_NAME"_s, u"POS_BILL"_s, u"USE_QTY"_s};
    EXPECT_EQ(gridRows(screen->rgrGrid, fields),
              (QStringList{u"2701090012|예약|단체|왕복권|신년 워크숍|03-0040|3"_s, u"2701090120|예약|개인|왕복권|김회원||"_s,
                           u"0012000001|취소|개인|왕복권|||"_s}));
    EXPECT_TRUE(messages.log().isEmpty());

    struct Case {
        std::function<void(TfrmJXS230&)> condition;
        QStringList expected;
    };
    const Case cases[] = {
        {[](TfrmJXS230& s) { s.edt_RsvNo->setText(u"0012"_s); }, {u"2701090012"_s}},
        {[](TfrmJXS230& s) { s.edt_RsvGuestTel->setText(u"0012"_s); }, {u"2701090120"_s}},
        {[](TfrmJXS230& s) { s.edt_RsvGuestName->setText(u"이취소"_s); }, {u"0012000001"_s}},
        {[](TfrmJXS230& s) { s.wcbGuestGubun->setCurrentText(u"단체"_s); }, {u"2701090012"_s}},
        {[](TfrmJXS230& s) { s.wcbRsvStatus->setCurrentText(u"취소"_s); }, {u"0012000001"_s}},
    };
    for (const Case& c : cases) {
        auto filtered = open<TfrmJXS230>("TfrmJXS230");
        c.condition(*filtered);
        guard([&] { filtered->bbtSearchClick(filtered->bbtSearch); });
        EXPECT_EQ(listed(*filtered), c.expected);
    }

    auto empty = open<TfrmJXS230>("TfrmJXS230");
    empty->edt_RsvNo->setText(u"9999"_s);
    guard([&] { empty->bbtSearchClick(empty->bbtSearch); });
    EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
}

// The change panel shows the reservation with the status at its first real entry and empty
// remarks, which replace the stored ones when typed (left untouched, the stored ones stay); saving with the first entry untouched keeps it a
// reservation (changed, "U"). A change of time moves the persons: both the slot left and the
// slot taken are counted again, in one transaction with the change; a no-show no longer counts.
TEST_P(GondolaReservations, ChangeRecountsTheSlotsItTouches) {
    auto screen = reservations();
    doubleClick(*screen, u"0012000001"_s);
    EXPECT_FALSE(screen->panInfo->isHidden());
    EXPECT_EQ(screen->wcbRsvStatus2->currentIndex(), 1);
    EXPECT_EQ(screen->wcbRsvStatus2->itemText(0), u"전체"_s);
    EXPECT_EQ(screen->wcbRsvStatus2->currentText(), u"예약"_s);
    EXPECT_TRUE(screen->edt_Remarks->text().isEmpty());
    EXPECT_EQ(screen->edt_Inwon->text(), u"9"_s);

    doubleClick(*screen, u"2701090012"_s);
    EXPECT_EQ(screen->wcbRsvStatus2->currentIndex(), 1);
    EXPECT_TRUE(screen->edt_Remarks->text().isEmpty());
    screen->edt_FromTime->setText(u"1000"_s);
    screen->edt_ToTime->setText(u"1030"_s);
    screen->edt_Inwon->setText(u"4"_s);
    guard([&] { screen->bbtSaveClick(screen->bbtSave); });
    EXPECT_EQ(messages.log(), QStringList{u"info: 저장 되었습니다."_s});
    EXPECT_TRUE(screen->panInfo->isHidden());
    EXPECT_EQ(queryRows(u"SELECT STATUS_CODE, FROM_TIME, TO_TIME, SALE_QTY, REMARKS, U_EMP_NO, U_IP FROM JK010MS "
                         "WHERE RSV_NO = '2701090012'"_s),
              QStringList{u"U|1000|1030|4|창가|A0001|10.1.2.3"_s});
    // Stamped by the database's clock, not the workstation's (set to 2027-01-09 here).
    EXPECT_TRUE(queryRows(u"SELECT U_DATE FROM JK010MS WHERE RSV_NO = '2701090012'"_s)
                    .value(0)
                    .startsWith(QDate::currentDate().toString(u"yyyy-MM-dd"_s)));
    EXPECT_EQ(queryRows(u"SELECT FROM_TIME, RSV_INWON FROM JK030DT ORDER BY FROM_TIME"_s),
              (QStringList{u"0900|3"_s, u"1000|4"_s}));

    doubleClick(*screen, u"2701090120"_s);
    screen->wcbRsvStatus2->setCurrentText(u"노쇼"_s);
    guard([&] { screen->bbtSaveClick(screen->bbtSave); });
    EXPECT_EQ(queryRows(u"SELECT STATUS_CODE FROM JK010MS WHERE RSV_NO = '2701090120'"_s), QStringList{u"N"_s});
    EXPECT_EQ(queryRows(u"SELECT RSV_INWON FROM JK030DT WHERE FROM_TIME = '0900'"_s), QStringList{u"0"_s});
    EXPECT_FALSE(db().inTransaction());

    // Persons that are no number fail the save as the database fails them, and nothing is
    // written; the times are stored as typed.
    messages.clear();
    doubleClick(*screen, u"2701090120"_s);
    screen->edt_FromTime->setText(u"0975"_s);
    screen->edt_Inwon->setText(u"네명"_s);
    guard([&] { screen->bbtSaveClick(screen->bbtSave); });
    const QString notANumber = u"'네명' 은(는) 올바른 정수가 아닙니다."_s;
    EXPECT_EQ(messages.errors(), (QStringList{u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + notANumber, notANumber}));
    EXPECT_EQ(queryRows(u"SELECT STATUS_CODE, FROM_TIME FROM JK010MS WHERE RSV_NO = '2701090120'"_s), QStringList{u"N|0900"_s});
    EXPECT_FALSE(screen->panInfo->isHidden());
    screen->edt_Inwon->setText(u"2"_s);
    guard([&] { screen->bbtSaveClick(screen->bbtSave); });
    EXPECT_EQ(queryRows(u"SELECT STATUS_CODE, FROM_TIME, SALE_QTY FROM JK010MS WHERE RSV_NO = '2701090120'"_s),
              QStringList{u"U|0975|2"_s});
}

// Per day: reserved persons (no-shows included) against the day's capacity, tickets with a
// boarding slot against those checked at the gate; a rate without a divisor is " %" alone. The
// report of the current day opens beside the list.
TEST_P(GondolaReservations, DayFiguresShowRatesAndOpenTheDayReport) {
    exec(u"INSERT INTO JK010MS (RSV_NO, STATUS_CODE, USE_DATE, FROM_TIME, SALE_QTY) VALUES ('2701090300', 'N', '20270109', '1000', 4)"_s);
    exec(u"INSERT INTO JK030MS (SALE_DATE, YOIL) VALUES ('20270109', '토')"_s);
    exec(u"INSERT INTO RFGATE.GATELOG (SERIALNO, UPDOWN, REASON) VALUES ('R000000001', '1', NULL), ('R000000003', '1', NULL)"_s);
    exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, SALE_QTY, SERIES_TICKET_NAME, "
         "RF_NUMBER) VALUES ('20270109', '5002', '01', '0101', 1, 'Y', 3, '0900', 'R000000001'), "
         "('20270109', '5002', '01', '0102', 1, 'Y', 1, '0930', 'R000000002'), "
         "('20270109', '5002', '07', '0103', 1, 'Y', 6, '0900', 'R000000003'), "
         "('20270110', '5002', '01', '0001', 1, 'Y', 2, '1000', 'R000000003')"_s);

    QTemporaryDir dir;
    LoopbackHttpServer server;
    server.answer(200, "text/plain; charset=utf-8", QByteArray("report"));
    const QString savedDir = programDir;
    programDir = dir.path() + u'/';
    QFile ini(programIniPath());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(u"[ReportServer]\r\nHost=127.0.0.1\r\nPort=%1\r\n"_s.arg(server.port()).toLatin1());
    ini.close();

    auto screen = open<TfrmJXS240>("TfrmJXS240");
    screen->med_To_Date->setText(u"2027-01-10"_s);
    EXPECT_EQ(screen->wlb_To_Date->text(), u"일요일"_s);
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    programDir = savedDir;
    const QStringList fields = {u"USE_DATE"_s, u"YOIL"_s, u"RSV_QTY"_s, u"RSV_RATE"_s, u"SALE_QTY"_s, u"IN_CNT"_s, u"IN_RATE"_s};
    EXPECT_EQ(gridRows(screen->rgrGrid, fields),
              (QStringList{u"20270109|토|9|6 %|4|1|25 %"_s, u"20270110||1| %|2|1|50 %"_s}));
    ASSERT_FALSE(server.requestLines().isEmpty());
    const QByteArray target = server.requestLines().last().split(' ').value(1);
    EXPECT_TRUE(QString::fromUtf8(QByteArray::fromPercentEncoding(target)).contains(u"곤도라예약발권및탑승현황.mrd?rp=/rp [20270109]"_s));
    EXPECT_TRUE(messages.errors().isEmpty());
}

TEST(GondolaRates, OneDecimalAndNothingToDivideBy) {
    EXPECT_EQ(RateText(2, 3), u"66.7 %"_s);
    EXPECT_EQ(RateText(9, 150), u"6 %"_s);
    EXPECT_EQ(RateText(5, 0), u" %"_s);
}

// Used coupons of the last 100 days, found by two or more bytes of the buyer's name or phone
// (one letter filters nothing); the end of the use period is saved for the sale and its uses.
TEST_P(GondolaReservations, OnlineCouponsOfTheLastHundredDays) {
    exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME) VALUES ('5002', '곤도라')"_s);
    exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('I0005', '08', '곤도라 왕복권')"_s);
    exec(u"INSERT INTO TIXMAR.ONLINESALE (COUPON_NO, SALE_DATE, GUEST_NAME, GUEST_PHONE, DATE_FROM, DATE_TO) VALUES "
         "('C1', '20261201', '홍길동', '01012345678', '20261201', '20270131'), "
         "('C2', '20260901', '홍길순', '01099990000', '20260901', '20261231'), "
         "('C3', '20261215', '김영희', '01055556666', '20261215', '20270131'), "
         "('C4', '20261220', '홍두깨', '01012340000', '20261220', '20270131')"_s);
    exec(u"INSERT INTO TIXMAR.ONLINE_DETAIL (COUPON_NO, SALE_DATE, USE_DATE, UPJANG_CODE, TICKET_KIND, WEEK_GUBUN, SALE_AMT, "
         "DATE_FROM, DATE_TO) VALUES ('C1', '20261201', '20270102', '5002', '08', '2', 25000, '20261201', '20270131'), "
         "('C2', '20260901', '20261010', '5002', '08', '1', 25000, '20260901', '20261231'), "
         "('C3', '20261215', NULL, '5002', '08', '1', 22000, '20261215', '20270131'), "
         "('C4', '20261220', '20270105', '5002', '08', '1', 22000, '20261220', '20270131')"_s);

    auto screen = make<TfrmJXI260>("TfrmJXI260");
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    const QStringList fields = {u"COUPON_NO"_s, u"GUEST_NAME"_s, u"UPJANG_NAME"_s, u"TICKET_NAME"_s, u"WEEK_GUBUN"_s, u"DATE_TO"_s};
    EXPECT_EQ(gridRows(screen->rgrGrid, fields),
              (QStringList{u"C1|홍길동|곤도라|곤도라 왕복권|주말|20270131"_s, u"C4|홍두깨|곤도라|곤도라 왕복권|주중|20270131"_s}));

    for (const auto& [name, phone, expected] : {std::tuple{u"홍"_s, QString(), 2}, std::tuple{u"길동"_s, QString(), 1},
                                                std::tuple{QString(), u"1234"_s, 2}, std::tuple{QString(), u"5678"_s, 1}}) {
        guard([&] { screen->bbtCancelClick(screen->bbtCancel); });
        screen->edt_GuestName->setText(name);
        screen->edt_Phone->setText(phone);
        guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
        EXPECT_EQ(screen->rgrGrid->rowCount(), expected) << name.toStdString() << phone.toStdString();
    }

    // The list now holds C1 only (the last search found it alone).
    const int to = screen->rgrGrid->columnIndex(u"DATE_TO"_s);
    screen->rgrGrid->setCurrentCell(0, to);
    screen->rgrGrid->setCell(0, to, u"20270228"_s);
    screen->rgrGrid->setRowState(0, RowState::Updated);
    guard([&] { screen->GridAfterPost(screen->rgrGrid, 0); });
    screen->setModified(true);
    messages.answer({true});
    guard([&] { screen->bbtSaveClick(screen->bbtSave); });
    EXPECT_EQ(queryRows(u"SELECT S.DATE_TO, D.DATE_TO FROM TIXMAR.ONLINESALE S JOIN TIXMAR.ONLINE_DETAIL D "
                         "ON D.COUPON_NO = S.COUPON_NO WHERE S.COUPON_NO = 'C1'"_s),
              QStringList{u"20270228|20270228"_s});

    // A day before the start of the period is refused and nothing changes.
    screen->rgrGrid->setCell(0, to, u"20261130"_s);
    guard([&] { screen->GridAfterPost(screen->rgrGrid, 0); });
    screen->setModified(true);
    messages.clear();
    messages.answer({true});
    guard([&] { screen->bbtSaveClick(screen->bbtSave); });
    ASSERT_FALSE(messages.errors().isEmpty());
    EXPECT_TRUE(messages.errors().first().endsWith(u"사용기간(TO) 20261130 이(가) 사용기간(FROM) 20261201 보다 앞섭니다."_s));
    EXPECT_EQ(queryRows(u"SELECT DATE_TO FROM TIXMAR.ONLINESALE WHERE COUPON_NO = 'C1'"_s), QStringList{u"20270228"_s});
}

// The online sales of the period with dates as dates, the guest type's name and the issue state
// as text; the worksheet export writes the list under the screen's caption.
TEST_P(GondolaReservations, OnlineSalesListAndWorksheet) {
    exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('Z0006', '100', '일반')"_s);
    exec(u"INSERT INTO TIXMAR.ONLINESALE (COUPON_NO, SALE_DATE, TICKET_NAME, SALE_AMT, SALE_QTY, GUEST_NAME, USE_DATE, "
         "DATE_FROM, DATE_TO, GUEST_TYPE, ISSUE_YN) VALUES "
         "('C1', '20270109', '곤도라 왕복', 25000, 1, '홍길동', '20270109', '20270109', '20270131', '100', 'Y'), "
         "('C2', '20270109', '곤도라 왕복', 25000, 2, '김영희', NULL, '20270109', '20270131', '100', 'C'), "
         "('C3', '20270109', '곤도라 편도', 15000, 1, '박철수', NULL, '20270109', '20270131', NULL, 'X')"_s);
    auto screen = make<TfrmJXS270>("TfrmJXS270");
    guard([&] { screen->bbtSearchClick(screen->bbtSearch); });
    const QStringList fields = {u"COUPON_NO"_s, u"SALE_DATE"_s, u"USE_DATE"_s, u"DATE_TO"_s, u"GUEST_TYPE"_s, u"ISSUE_YN"_s};
    EXPECT_EQ(gridRows(screen->rgrGrid, fields),
              (QStringList{u"C1|2027-01-09|2027-01-09|2027-01-31|일반|발행"_s, u"C2|2027-01-09||2027-01-31|일반|취소완료"_s,
                           u"C3|2027-01-09||2027-01-31||"_s}));
    EXPECT_EQ(screen->rgrGrid->shownText(0, screen->rgrGrid->columnIndex(u"SALE_AMT"_s)), u"25,000"_s);

    QTemporaryDir dir;
    const QString file = dir.filePath(u"online.xls"_s);
    Modal::setFileHook([&](const QString&, const QString&) { return file; });
    WorkbookExport::setOpenHook([](const QString&) { return true; });
    messages.answer({false});
    guard([&] { screen->bbtExcelClick(screen->bbtExcel); });
    Modal::setFileHook({});
    WorkbookExport::setOpenHook({});
    EXPECT_EQ(messages.questions(), QStringList{u"저장한 Excel 파일을 불러올까요?"_s});
    EXPECT_GT(QFile(file).size(), 100);
}

KAVO_DB_TEST_SUITE(GondolaReservations);

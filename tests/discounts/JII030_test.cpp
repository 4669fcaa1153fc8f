/*
 * Drives the TfrmJII030 form as a user would and checks its grids, its messages, the rows it
 * writes to JI020MS and the bytes it sends to a ticket printer. The fixture seeds packages, coupon
 * ranges and coupons first and creates the form on top of them; the tests then type, click and
 * compare. A print test points comComPort at a PtyPrinter, searches, marks coupons and prints, in
 * that order, since a search refills the coupon list and drops earlier marks. Message checks
 * compare the log gathered since the last clear, so a test clears it before a step that needs a
 * fresh one.
 */
#include "discounts/JII030.h"
#include "discounts/JIH090.h"
#include "devices/TicketPrinter.h"
#include "framework/Cp949.h"
#include "framework/Guard.h"
#include "framework/grid/DataGrid.h"
#include "tests/devices/PtyPrinter.h"
#include "tests/discounts/DiscountFixture.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <memory>

namespace {

// The form puts this in front of the database's own text when a save fails. Messages are compared
// whole, so the carriage returns have to match too.
const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

// The tickets of a BOCA stream, each from its "<CB>" to the next one; the status requests
// between them are left out.
QList<QByteArray> bocaTickets(QByteArray stream) {
    // Requests are removed before the split, otherwise one sent ahead of the next ticket would
    // hang on the end of the previous one and break the exact comparison and the endsWith checks.
    stream.replace("<S1>", "");
    QList<QByteArray> out;
    for (qsizetype at = stream.indexOf("<CB>"); at >= 0;) {
        // Searching from at + 1 steps past the current marker. With "<CB>a<CB>b" the first pass
        // finds next = 5 and cuts five bytes, "<CB>a"; the second finds -1, so mid() takes the
        // rest, "<CB>b", and at = -1 ends the loop.
        const qsizetype next = stream.indexOf("<CB>", at + 1);
        out.append(stream.mid(at, next < 0 ? -1 : next - at));
        at = next;
    }
    return out;
}

}  // namespace

// Package 200001 (master 5200000001): a buffet of 3001 whose menu code carries two names, twice,
// and a room night; its ranges 5300000011-5300000031 (three coupons) and 5300000041-5300000051.
// Package 200002 of the same master: one sauna entry (5001 serves as the sauna here).
class JII030 : public DiscountTest {
protected:
    // The base fixture runs first because these rows add to its own. The outlet names the tests
    // expect, such as 노르벤 레스토랑 for 3001, are not inserted here and must already exist.
    void SetUpDb() override {
        DiscountTest::SetUpDb();
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('DA009', 'S', '스탠다드')"_s);
        // Both rows of menu 30000001 match the one package line that refers to it, although their
        // validity periods do not overlap. That line of quantity 2 therefore appears twice in the
        // contents, once per name. The two D1001 rows differ in MENU_ITEM1, yet the room night
        // must be listed once.
        exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
             "DATE_FROM, DATE_TO, MENU_NAME) VALUES "
             "('3001', '30000001', '1', '1', '1', '1', '1', '20000101', '20251231', '점심 뷔페'), "
             "('3001', '30000001', '1', '1', '1', '2', '1', '20260101', '99991231', '런치 뷔페'), "
             "('5001', '50000001', '1', '1', '1', '1', '1', '20000101', '99991231', '사우나'), "
             "('1001', 'D1001', '01', '100', 'S', '1', '1', '20000101', '99991231', '객실료'), "
             "('1001', 'D1001', '03', '100', 'S', '1', '1', '20000101', '99991231', '객실료')"_s);
        exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, SEX_CODE) VALUES ('5200000001', '겨울 스테이', 'PKG')"_s);
        exec(u"INSERT INTO JI010MS (PAKAGE_NO, PKG_MASTER_NO, PAKAGE_NAME) VALUES "
             "('200001', '5200000001', '스테이 2박'), ('200002', '5200000001', '사우나 패키지')"_s);
        exec(u"INSERT INTO JI010DT (PAKAGE_NO, PAKAGE_SEQ, UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, PAKAGE_QTY) "
             "VALUES ('200001', 1, '3001', '30000001', '1', '1', 2), ('200001', 2, '1001', 'D1001', 'S', '2', 1), "
             "('200002', 1, '5001', '50000001', '1', '1', 1)"_s);
        // A NULL remark still takes its place on paper: an empty field at <RC280,24> on a BOCA
        // ticket, an empty line on a Star one.
        exec(u"INSERT INTO JI021MS (PAKAGE_NO, COUPON_NO_FROM, COUPON_NO_TO, USE_DATE_FROM, USE_DATE_TO, C_PRINT1, "
             "C_PRINT2, C_PRINT3) VALUES "
             "('200001', '5300000011', '5300000031', '20261201', '20270228', '비고1', '비고2', NULL), "
             "('200001', '5300000041', '5300000051', '20270101', '20270131', NULL, NULL, NULL), "
             "('200002', '5300001011', '5300001011', '20261201', '20261231', '사우나', NULL, NULL)"_s);
        // 5300000051 gets no row here, yet its range is shown with 2 coupons, so that figure does
        // not count these rows. It fits the bounds taken in steps of ten: 11 to 31 gives 3, 41 to
        // 51 gives 2. A single 'Y' is seeded, which the save test counts on.
        exec(u"INSERT INTO JI020MS (PAKAGE_NO, COUPON_NO, SALE_YN) VALUES ('200001', '5300000031', 'N'), "
             "('200001', '5300000011', 'Y'), ('200001', '5300000021', 'N'), ('200001', '5300000041', 'N'), "
             "('200002', '5300001011', 'N')"_s);
        screen.reset(createForm<TfrmJII030>());
        // Without a delay, a row change needs no real waiting time before its details can be
        // checked.
        screen->rgrGrid->setRowChangeDelay(0);
        // Several tests let printer checks run out, so the waits have to be short.
        screen->comComPort->setTimeouts(fastPrinterTimeouts());
    }
    void TearDown() override {
        // The form goes first, while what the base fixture set up still exists.
        screen.reset();
        DiscountTest::TearDown();
    }
    // An enabled cancel button means results are still on screen, so the form is put back into
    // search mode before a new number is entered. settle() then lets the pending row change fill
    // the detail lists.
    void search(const QString& number) {
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->edt_pkg_master_no->setText(number);
        screen->bbtSearch->click();
        settle();
    }
    // Calls the row-change handler directly, so the coupons and contents of the chosen range are
    // loaded when this returns, without a settle().
    void chooseRange(int row) {
        screen->rgrGrid->setCurrentRow(row);
        guard([&] { screen->rgrGridRowChange(row); });
    }
    // Hidden columns are skipped and the displayed text is taken, so an expected row reads as on
    // screen: a stored 20261201 appears as 2026-12-01.
    static QStringList rowsOf(const DataGrid* grid) {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid->columnCount(); ++c)
                if (grid->isColumnVisible(c)) cells.append(grid->shownText(r, c));
            out.append(cells.join(u'|'));
        }
        return out;
    }
    // Column 0 is the print mark, column 2 the sale flag. Row numbers refer to the coupon list now
    // loaded, so the range has to be chosen before this is called.
    void markForPrint(std::initializer_list<int> rows) {
        for (int r : rows) screen->rgr_Grid1->setCell(r, 0, u"Y"_s);
    }

    std::unique_ptr<TfrmJII030> screen;
};

TEST_P(JII030, SearchListsRangesCouponsAndContents) {
    screen->bbtSearch->click();
    EXPECT_EQ(messages.infos(), QStringList{u"검색 조건을 입력하십시오."_s});
    EXPECT_FALSE(screen->bbtSave->isEnabled()) << "still in search mode";

    messages.clear();
    search(u"200001"_s);
    EXPECT_EQ(rowsOf(screen->rgrGrid), (QStringList{u"5300000011|5300000031|3|2026-12-01|2027-02-28"_s,
                                                    u"5300000041|5300000051|2|2027-01-01|2027-01-31"_s}));
    EXPECT_EQ(rowsOf(screen->rgr_Grid1),
              (QStringList{u"N|5300000011|Y"_s, u"N|5300000021|N"_s, u"N|5300000031|N"_s}));
    EXPECT_EQ(rowsOf(screen->rgr_Grid2),
              (QStringList{u"노르벤 레스토랑|런치 뷔페|2"_s, u"노르벤 레스토랑|점심 뷔페|2"_s, u"호텔 프런트|S 2박 1실|1"_s}));
    EXPECT_EQ(screen->Edit1->text(), u"비고1"_s);
    EXPECT_EQ(screen->Edit2->text(), u"비고2"_s);
    EXPECT_TRUE(screen->wlbl_search_pakage_name->text().isEmpty()) << "the ticket title stays empty";
    EXPECT_FALSE(screen->wlbl_search_pakage_name->isVisibleTo(screen.get()));

    chooseRange(1);
    EXPECT_EQ(rowsOf(screen->rgr_Grid1), QStringList{u"N|5300000041|N"_s});
    // The second range has NULL remarks; the text of the first must be cleared, not left standing.
    EXPECT_TRUE(screen->Edit1->text().isEmpty());

    // A package master lists the ranges of every package it holds; each range brings its own
    // package's contents.
    search(u"5200000001"_s);
    // Two ranges come from package 200001 and one from 200002. The assertion stops the test here
    // if row 2 does not exist.
    ASSERT_EQ(screen->rgrGrid->rowCount(), 3);
    chooseRange(2);
    EXPECT_EQ(rowsOf(screen->rgr_Grid1), QStringList{u"N|5300001011|N"_s});
    EXPECT_EQ(rowsOf(screen->rgr_Grid2), QStringList{u"리프트|사우나|1"_s});

    // Nothing found: back to search mode without a word.
    search(u"999999"_s);
    EXPECT_TRUE(screen->bbtSearch->isEnabled());
    EXPECT_EQ(screen->rgrGrid->rowCount(), 0);
    EXPECT_EQ(screen->rgr_Grid1->rowCount(), 0);
    // The log was last cleared before the first successful search, so this covers the range
    // changes and the master search as well.
    EXPECT_TRUE(messages.log().isEmpty());
}

TEST_P(JII030, LookupHandsBackTheMaster) {
    // The hook takes the place of the modal loop and acts as the user. The window is not really
    // shown, so FormShow() is called by hand before a row is picked.
    Modal::setExecHook([](QDialog* dialog) {
        auto* window = qobject_cast<TfrmJIH090*>(dialog);
        EXPECT_NE(window, nullptr);
        guard([&] {
            window->FormShow();
            window->rgrGrid->setCurrentRow(0);
            window->rgrGridDblClick();
        });
        return 1;
    });
    screen->bbt_pkg_master_no->click();
    EXPECT_EQ(screen->edt_pkg_master_no->text(), u"5200000001"_s);
    EXPECT_EQ(screen->lbl_pkg_master_no->text(), u"겨울 스테이"_s);

    // The first choice is still in the fields at this point, so this shows that they are emptied,
    // not merely left alone.
    Modal::setExecHook([](QDialog*) { return 0; });
    screen->bbt_pkg_master_no->click();
    EXPECT_TRUE(screen->edt_pkg_master_no->text().isEmpty()) << "left without a choice";
    EXPECT_TRUE(screen->lbl_pkg_master_no->text().isEmpty());
}

TEST_P(JII030, SaveSendsEveryCouponByItself) {
    search(u"200001"_s);
    // This changes the grid alone: after the No below, the table still has its one seeded 'Y'.
    screen->bbtallsale->click();
    EXPECT_EQ(rowsOf(screen->rgr_Grid1),
              (QStringList{u"N|5300000011|Y"_s, u"N|5300000021|Y"_s, u"N|5300000031|Y"_s}));

    messages.answer({false});
    screen->bbtSave->click();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JI020MS WHERE SALE_YN = 'Y'"_s), QStringList{u"1"_s}) << "No writes nothing";

    // A coupon that is gone from the table is refused; the coupons sent before it stay saved.
    exec(u"DELETE FROM JI020MS WHERE COUPON_NO = '5300000031'"_s);
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    const QString refusal = u"쿠폰 [5300000031] 이(가) 패키지 [200001] 에 없습니다."_s;
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"error: "_s + kSaveFailed + refusal,
                                           u"error: "_s + refusal}))
        << "the error travels on to the standard error box";
    // 5300000011 was 'Y' before the save, so the flag proves nothing for it; the employee number
    // shows that it was sent.
    EXPECT_EQ(rows(u"SELECT SALE_YN, U_EMP_NO FROM JI020MS WHERE COUPON_NO IN ('5300000011', '5300000021') "
                   "ORDER BY COUPON_NO"_s),
              (QStringList{u"Y|E001"_s, u"Y|E001"_s}));
    EXPECT_EQ(screen->rgr_Grid1->currentRow(), 2) << "the refused row";

    // With the coupon back, the same list can be saved again. Row 0 goes from 'Y' to 'N' to show
    // that a sale flag can also be taken back.
    exec(u"INSERT INTO JI020MS (PAKAGE_NO, COUPON_NO, SALE_YN) VALUES ('200001', '5300000031', 'N')"_s);
    screen->rgr_Grid1->setCell(0, 2, u"N"_s);
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    // 5300000041 belongs to the other range and is not in the list, so its employee number and
    // address stay empty.
    EXPECT_EQ(rows(u"SELECT COUPON_NO, SALE_YN, U_EMP_NO, U_IP FROM JI020MS WHERE PAKAGE_NO = '200001' "
                   "ORDER BY COUPON_NO"_s),
              (QStringList{u"5300000011|N|E001|10.1.2.3"_s, u"5300000021|Y|E001|10.1.2.3"_s,
                           u"5300000031|Y|E001|10.1.2.3"_s, u"5300000041|N||"_s}))
        << "every row of the list is sent, the unchanged ones too";
    EXPECT_EQ(screen->rgr_Grid1->rowCount(), 3) << "the list is not reloaded";
}

TEST_P(JII030, SaleFlagProcedureRefusesWhatItCannotStore) {
    // An empty refusal means the call succeeded. Only the first case does, so afterwards 'Y'
    // stands at the seeded 5300000011 and at 5300000021, and 5300000031 is untouched by its three
    // refused calls.
    const struct {
        QString status, package, coupon, sale, refusal;
    } cases[] = {
        {u"1"_s, u"200001"_s, u"5300000021"_s, u"Y"_s, {}},
        {u"2"_s, u"200001"_s, u"5300000031"_s, u"Y"_s, u"처리구분이 올바르지 않습니다: 2"_s},
        {u"1"_s, u"200001"_s, u"5300000031"_s, {}, u"[판매Y/N] 는 필수 선택 항목입니다."_s},
        {u"1"_s, u"200002"_s, u"5300000031"_s, u"Y"_s, u"쿠폰 [5300000031] 이(가) 패키지 [200002] 에 없습니다."_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call(u"PR_JII030_01"_s, {{u"APAKAGE_NO"_s, c.package}, {u"ACOUPON_NO"_s, c.coupon},
                                          {u"ASALE_YN"_s, c.sale}, {u"AU_EMP_NO"_s, u"E001"_s},
                                          {u"AU_IP"_s, u"10.1.2.3"_s}, {u"AEDITSTATUS"_s, c.status}}),
                  c.refusal);
    }
    EXPECT_EQ(rows(u"SELECT COUPON_NO FROM JI020MS WHERE SALE_YN = 'Y' ORDER BY COUPON_NO"_s),
              (QStringList{u"5300000011"_s, u"5300000021"_s}));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JI020MS"_s), QStringList{u"5"_s}) << "no coupon is created";
}

TEST_P(JII030, BocaPrintsATicketPerUnitOfEveryItem) {
    PtyPrinter peer(bocaReady());
    screen->comComPort->setPortName(peer.device());
    search(u"200001"_s);
    // The middle coupon is left out to show that the marks decide what prints, not the span
    // between them.
    markForPrint({0, 2});
    screen->bbtPrint->click();
    const QList<QByteArray> tickets = bocaTickets(peer.received());
    EXPECT_EQ(messages.log(), QStringList{u"info: 출력이 완료되었습니다."_s});
    ASSERT_EQ(tickets.size(), 10) << "two coupons, each 2 + 2 + 1 tickets";
    // One status request goes out per ticket, not per item or coupon.
    EXPECT_EQ(peer.requests(), 10);
    // The field after 쿠폰 유효기간 is the end date of the range, and the last one before <q> is the
    // ticket's number within the run.
    const QByteArray expected0 = "<CB><NR><RC0,0><SF1><HW2,2>"  // an empty title
                                 "<RC104,24><SF1><HW1,1>" + Cp949::encode(u"노르벤 레스토랑"_s) +
                                 "<RC104,264><SF1><HW1,1>" + Cp949::encode(u"런치 뷔페"_s) + "<RC424,24><SF1><HW1,1>" +
                                 Cp949::encode(u"쿠폰 유효기간 : 2027-02-28"_s) + "<RC200,24><SF1><HW1,1>" +
                                 Cp949::encode(u"비고1"_s) + "<RC240,24><SF1><HW1,1>" + Cp949::encode(u"비고2"_s) +
                                 "<RC280,24><SF1><HW1,1><RC320,24><NR><oP7><X3><BI>^5300000011^"
                                 "<RC344,384><SF1><HW1,1>1<q>";
    EXPECT_EQ(tickets[0], expected0);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(tickets[i].contains(i < 5 ? "^5300000011^" : "^5300000031^"));
        // The closing "<" keeps ticket 1 from matching ticket 10. The number runs on across
        // coupons: the second coupon starts at 6.
        EXPECT_TRUE(tickets[i].contains("<RC344,384><SF1><HW1,1>" + QByteArray::number(i + 1) + "<"));
        // The fifth ticket of each coupon, i = 4 and i = 9, ends with <p>, the rest with <q>; in
        // FGL <p> cuts the paper and <q> does not.
        EXPECT_TRUE(tickets[i].endsWith(i == 4 || i == 9 ? "<p>" : "<q>"));
    }
    EXPECT_FALSE(screen->comComPort->isOpen());
    EXPECT_FALSE(screen->isPrinting());
}

TEST_P(JII030, BocaRunsThatPrintOneTicketOrNone) {
    // Exactly one ticket: no completion message.
    {
        PtyPrinter peer(bocaReady());
        screen->comComPort->setPortName(peer.device());
        // The third range of the master holds one coupon of package 200002, whose only item has
        // quantity 1, which makes a single ticket.
        search(u"5200000001"_s);
        chooseRange(2);
        markForPrint({0});
        screen->bbtPrint->click();
        EXPECT_EQ(bocaTickets(peer.received()).size(), 1);
        EXPECT_TRUE(messages.log().isEmpty());
    }
    // Nothing marked: the port is opened and closed, nothing is sent.
    {
        PtyPrinter peer(bocaReady());
        screen->comComPort->setPortName(peer.device());
        search(u"200001"_s);
        screen->bbtPrint->click();
        EXPECT_TRUE(peer.received().isEmpty());
        EXPECT_FALSE(screen->comComPort->isOpen());
        EXPECT_TRUE(messages.log().isEmpty());
    }
    // A printer without tickets: four checks per item, each reported; nothing printed and no
    // completion claimed.
    {
        PtyPrinter peer({QByteArray(1, char(0x0a))});
        screen->comComPort->setPortName(peer.device());
        search(u"200001"_s);
        markForPrint({0});
        screen->bbtPrint->click();
        EXPECT_TRUE(bocaTickets(peer.received()).isEmpty());
        // The quantities 2, 2 and 1 would give five tickets, but an item is given up after its
        // fourth failed check, so its second unit is not tried: 3 x 4 = 12, not 20.
        EXPECT_EQ(peer.requests(), 12) << "three items, four checks each";
        EXPECT_EQ(messages.errors(), QStringList(12, u"프린터 티켓이 없습니다."_s));
        EXPECT_TRUE(messages.infos().isEmpty());
    }
}

TEST_P(JII030, StarPrintsOneTicketPerCoupon) {
    // The length is given because the reply contains zero bytes, at which a plain C string would
    // end.
    const QByteArray online("\x23\x86\x00\x00\x00\x00\x00", 7);
    PtyPrinter peer({online});
    screen->rbTsp700->setChecked(true);
    screen->comComPort->setPortName(peer.device());
    search(u"200001"_s);
    markForPrint({1});
    screen->bbtPrint->click();
    // Unlike the BOCA run, all items share one ticket and the quantity follows the slash.
    const QByteArray body = Cp949::encode(u"노르벤 레스토랑 : 런치 뷔페/2\n노르벤 레스토랑 : 점심 뷔페/2\n호텔 프런트 : S 2박 1실/1\n"
                                          u" \n비고1\n비고2\n\n \n \n"_s);
    // One status request opens the run and one precedes the coupon. The literal "\x1b" "d3" is
    // split because a hex escape takes every hex digit after it and would swallow the d3.
    const QByteArray expected = Star::statusRequest() + Star::statusRequest() + "\x1b@\x1bi11"  // an empty title
                                "\x1bi00\n \n" + body + "\x1bi01" +
                                Cp949::encode(u"유효기간 : 2027-02-28"_s) + "\x1bi00\n \n" +
                                Star::couponBarcode(u"5300000021"_s) + "\n\x1b" "d3\n";
    EXPECT_EQ(peer.received(), expected);
    EXPECT_TRUE(messages.log().isEmpty());
    EXPECT_FALSE(screen->comComPort->isOpen());

    // Nothing marked: the status is still asked.
    PtyPrinter second({online});
    screen->comComPort->setPortName(second.device());
    // The mark from the first run is still set, since printing does not reload the list.
    screen->rgr_Grid1->setCell(1, 0, u"N"_s);
    screen->bbtPrint->click();
    EXPECT_EQ(second.received(), Star::statusRequest());
}

// While a print run waits for the printer the screen stays alive, but a second print, a search,
// a cancel or a save started meanwhile is not run.
TEST_P(JII030, NothingElseRunsWhileThePrinterIsAwaited) {
    PtyPrinter silent;
    screen->comComPort->setPortName(silent.device());
    TicketPrinter::Timeouts timeouts = fastPrinterTimeouts();
    // The wait must outlast the 100 ms timer below, so that the timer fires during the first
    // printer check.
    timeouts.bocaReady = 150;
    screen->comComPort->setTimeouts(timeouts);
    search(u"200001"_s);
    markForPrint({0});
    bool printingSeen = false;
    // The callback runs inside the bbtPrint click further down, while that call waits.
    // printingSeen starts out false, so a timer that did not fire in time fails the test.
    QTimer::singleShot(100, screen.get(), [&] {
        printingSeen = screen->isPrinting() && !screen->rbTsp700->isEnabled() && !screen->cbbComPort->isEnabled();
        screen->bbtPrint->click();
        screen->bbtCancel->click();
        screen->bbtSave->click();
        screen->close();
    });
    screen->bbtPrint->click();
    EXPECT_TRUE(printingSeen);
    EXPECT_EQ(rowsOf(screen->rgr_Grid1).size(), 3) << "the cancel did not run";
    EXPECT_TRUE(messages.questions().isEmpty()) << "the save did not run";
    // A second run would double the count to 24, and a run cut short by close() would stay below
    // 12.
    EXPECT_EQ(silent.received().count("<S1>"), 12) << "one run: three items, four checks each";
    EXPECT_FALSE(screen->isPrinting());
    EXPECT_TRUE(screen->cbbComPort->isEnabled());
}

KAVO_DB_TEST_SUITE(JII030);

/*
 * Checks the ticket reader's line framer, its serial port and the disposal and closing screen
 * built on them, from the raw bytes up to the rows written. The fixture seeds tickets, refunds and
 * one device closing, puts an in-memory port in place of the serial one and then creates the form.
 * Tests work the form's own buttons and edits, or send bytes through the fake port, and compare
 * the screen, the scripted message boxes and the tables. Answers to questions have to be queued
 * before the step that asks them. The framer and serial port tests need neither form nor database.
 */
#include "devices/RfTicketReader.h"
#include "discounts/JFI120.h"
#include "discounts/ReportLaunchers.h"
#include "framework/VKPosButton.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/grid/NumberEdit.h"
#include "tests/discounts/RfTicketFixture.h"
#include "tests/support/DatabaseDiff.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <pty.h>
#include <unistd.h>

namespace {

// The screen's text in front of the database's reason when a save fails; the release test compares
// prefix and reason as one string.
const QString kSaveFailed = u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s;

// A reader port in memory: opening succeeds unless told otherwise; the test sends what a
// reader would.
class FakeTicketPort final : public RfTicketPort {
public:
    // Records the name before deciding the outcome, so the list counts attempts, refused ones
    // included.
    bool open(const QString& portName) override {
        opened.append(portName);
        m_open = opens;
        return m_open;
    }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    // Emits whether or not the port is open; a test that depends on the open state checks isOpen()
    // itself.
    void send(const QByteArray& bytes) { emit received(bytes); }

    // Set to false before an open to play a port that cannot be opened.
    bool opens = true;
    QStringList opened;

private:
    bool m_open = false;
};

}  // namespace

// What the reader sent, as the number handed to the screen.
TEST(RfUidFramer, TakesTheFirstLineCutToTenCharacters) {
    struct Case {
        const char* what;
        QList<QByteArray> pieces;
        bool ready;
        QString number;
    };
    // The cut counts characters from the start of the line: "E00401001234AB" has 14 and gives the
    // first ten, "E004010012". A shorter line is handed over as it is, and an empty line is
    // skipped, so it neither makes a number ready nor hides the one after it.
    const Case cases[] = {
        {"one line", {"E004010012\r\n"}, true, u"E004010012"_s},
        {"a longer line", {"E00401001234AB\r\n"}, true, u"E004010012"_s},
        {"only a line end", {"\r\n"}, false, QString()},
        {"a number in two pieces", {"E0040", "10012\r\n"}, true, u"E004010012"_s},
        {"a line end first", {"\r\n", "E004010012\r\n"}, true, u"E004010012"_s},
        {"two numbers before the hand-over", {"E004010012\r\nE004010099\r\n"}, true, u"E004010012"_s},
        {"a short number", {"E0040\r\n"}, true, u"E0040"_s},
    };
    for (const Case& c : cases) {
        RfUidFramer framer;
        bool ready = false;
        // Only the answer to the last piece is kept, so a number in two pieces has to be ready
        // once its line end is in.
        for (const QByteArray& piece : c.pieces) ready = framer.receive(piece);
        EXPECT_EQ(ready, c.ready) << c.what;
        // take() also empties the framer: after "two numbers before the hand-over" the second
        // number must be gone as well, which the next check shows.
        EXPECT_EQ(framer.take(), c.number) << c.what;
        EXPECT_TRUE(framer.isEmpty()) << c.what;
    }
}

// The serial port of the reader on a pseudo-terminal mapped as COM7: what the reader writes
// arrives as it was sent; a port without a device does not open.
TEST(RfTicketPort, ReceivesWhatTheReaderSendsOnItsSerialPort) {
    // The master end plays the reader; the slave end is the device that the port under test opens
    // by its path.
    int master = -1;
    int slave = -1;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    QTemporaryDir dir;
    // programDir is shared by the whole program, so it is put back at the end for the tests that
    // follow.
    const QString savedDir = programDir;
    programDir = dir.path() + u'/';
    QFile ini(programIniPath());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // COM7 leads to the slave's path and COM8 to a path that does not exist, which gives one port
    // that opens and one that fails.
    ini.write("[ComPorts]\r\nCOM7=" + QByteArray(ttyname(slave)) + "\r\nCOM8=/dev/kavo-no-such-port\r\n");
    ini.close();

    // Created after the ini file is written and closed, so the mapping is on disk by the time the
    // port needs it.
    std::unique_ptr<RfTicketPort> port = createRfTicketPort();
    EXPECT_FALSE(port->open(u"COM8"_s));
    EXPECT_FALSE(port->isOpen());
    ASSERT_TRUE(port->open(u"COM7"_s));
    QSignalSpy received(port.get(), &RfTicketPort::received);
    ASSERT_EQ(::write(master, "E004010012\r\n", 12), 12);
    QByteArray bytes;
    // A terminal may deliver the 12 bytes in several reads. Signals already caught are used up
    // first; only when there are none does the loop wait, and 3 seconds of silence end it with
    // whatever has arrived.
    while (bytes.size() < 12 && (received.count() > 0 || received.wait(3000))) {
        for (const QList<QVariant>& signal : std::as_const(received)) bytes += signal.value(0).toByteArray();
        // Without this the next round would append the same bytes again.
        received.clear();
    }
    EXPECT_EQ(bytes, QByteArray("E004010012\r\n"));
    port->close();
    EXPECT_FALSE(port->isOpen());
    programDir = savedDir;
    ::close(master);
    ::close(slave);
}

// Tickets with their deposits, a disposed one, refunds at the on-site window and the closings of
// 2026-03-02 (today).
class JFI120 : public RfTicketTest {
protected:
    void SetUpDb() override {
        RfTicketTest::SetUpDb();
        // Set before the form is created, so that the screen gets the fake port. Ownership passes
        // to the caller; the fixture keeps a plain pointer to the latest port for sending bytes.
        setRfTicketPortFactory([this] {
            auto port = std::make_unique<FakeTicketPort>();
            reader = port.get();
            return port;
        });
        // T000000005 has five uses and its deposit back, T000000003 was sold twice, T00000000D
        // still has its deposit, and T000000007 is disposed by the next insert. Of the window
        // refunds (device 99) W000000001 and W000000002 are open, W000000003 is 1156 days old and
        // so beyond the 1000-day limit, and W000000004 is closed already.
        exec(u"INSERT INTO IA050MS (RF_NUMBER, SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, USE_CNT, RETURN_DATE, RETURN_AMT, "
             "DEVICE_ID, MAGAM_DATE) VALUES "
             "('T000000005', '20260220', '5001', '01', '0012', 5, '20260301', 1000, '1', NULL), "
             "('T000000003', '20260110', '5001', '01', '0001', 2, NULL, 1000, NULL, NULL), "
             "('T000000003', '20260221', '5001', '02', '0044', 3, '20260221', 1000, '2', NULL), "
             "('T00000000D', '20260301', '5014', '01', '0007', 1, NULL, 1000, NULL, NULL), "
             "('T000000007', '20260215', '5001', '01', '0003', 5, '20260216', 1000, '1', NULL), "
             "('W000000001', '20260301', '5001', '01', '0101', 1, '20260301', 1000, '99', NULL), "
             "('W000000002', '20260302', '5001', '01', '0102', 2, '20260302', 1000, '99', NULL), "
             "('W000000003', '20230101', '5001', '01', '0103', 2, '20230101', 1000, '99', NULL), "
             "('W000000004', '20260225', '5001', '01', '0104', 2, '20260225', 1000, '99', '20260225')"_s);
        exec(u"INSERT INTO IA060MS (IDX, RF_NUMBER, SALE_DATE, STAT_GUBUN) VALUES (1, 'T000000007', '20260216', '1')"_s);
        // Device 1 closed at 08:15 with 12 tickets at 1000 each; the confirmation test finds this
        // row again by IDX 7.
        exec(u"INSERT INTO IA050DT (IDX, DEVICE_ID, SALE_DATE, U_DATE, DEPOSIT_AMOUNT, CURRENT_CARDCNT, CURRENT_AMOUNT) "
             "VALUES (7, '1', '20260302', '2026-03-02 08:15:00', 500000, 12, 12000)"_s);
        screen.reset(createForm<TfrmJFI120>());
        screen->rgrGrid->setRowChangeDelay(0);
    }
    void TearDown() override {
        // The screen goes first, while the factory and the database are still there; from here on
        // the reader pointer must not be used.
        screen.reset();
        setRfTicketPortFactory({});
        RfTicketTest::TearDown();
    }
    void search(const QString& date = u"2026-03-02"_s) {
        // Leaves the result of an earlier search, so a test can search a second date.
        if (screen->bbtCancel->isEnabled()) screen->bbtCancel->click();
        screen->mkedt_MagamDate->setText(date);
        screen->bbtSearch->click();
        settle();
    }
    // A ticket held to the reader: its line arrives (in pieces, as a port may hand it over), the
    // hand-over follows 100 ms after the first.
    void read(std::initializer_list<QByteArray> pieces) {
        for (const QByteArray& piece : pieces) reader->send(piece);
        // The screen takes the number up on its timer: wait until it has been handled.
        QTest::qWait(1);
        // Waiting runs the event loop, which the timer needs in order to fire. Ten seconds is only
        // the upper limit; running into it fails the test.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !screen->tmrRF15693->isActive(); }, 10000));
    }
    // One "number|date|status|remark" text per disposal in the order of IDX, with "-" for a
    // missing remark.
    QStringList disposals() { return rows(u"SELECT RF_NUMBER, SALE_DATE, STAT_GUBUN, COALESCE(REMARKS, '-') FROM IA060MS ORDER BY IDX"_s); }
    // Column 1 holds the device number; the result is -1 when the device is not listed.
    int rowOfDevice(const QString& device) const {
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r)
            if (screen->rgrGrid->cellText(r, 1) == device) return r;
        return -1;
    }
    // Calls the double-click handler directly, which works on the current row, so the row has to
    // be set first.
    void inspect(const QString& device) {
        screen->rgrGrid->setCurrentRow(rowOfDevice(device));
        screen->rgrGridDblClick();
    }

    // Not owned: valid only as long as the port handed to the screen lives.
    FakeTicketPort* reader = nullptr;
    std::unique_ptr<TfrmJFI120> screen;
};

// Five-use mode: each ticket read is checked and disposed of at once; the reader is closed while
// a ticket is checked and opened again afterwards.
TEST_P(JFI120, FiveUseModeDisposesOfEachTicketRead) {
    search();
    EXPECT_EQ(screen->panOffLineReturnCnt->text(), u"2"_s) << "window refunds of the last 1000 days not closed";
    EXPECT_TRUE(reader->opened.isEmpty()) << "no port before a mode is chosen";
    screen->cmbComPort->setCurrentText(u"5"_s);
    screen->btnDisCard->Click();
    EXPECT_TRUE(screen->btnDisCard->Down());
    EXPECT_EQ(reader->opened, QStringList{u"COM5"_s});

    // Sent in two pieces, so the screen has to join them before it looks the ticket up.
    read({"T0000000", "05\r\n"});
    EXPECT_EQ(messages.log(), QStringList{}) << "five uses and the deposit back: no question";
    // Typed after the first disposal: T000000005 is stored without a remark, and the later ones
    // carry this text.
    screen->edtRemarks->setText(u"사용완료"_s);
    // Sale date, outlet, POS and bill number run together: 20260220, 5001, 01, 0012.
    EXPECT_EQ(screen->edtBillNo->text(), u"202602205001010012"_s);

    // Answers are used in order: the first read of T000000003 is declined and writes nothing, the
    // second is accepted.
    messages.answer({false, true});
    read({"T000000003\r\n"});  // uses left: declined
    read({"T000000003\r\n"});  // the same ticket again: disposed
    EXPECT_EQ(messages.questions(), (QStringList{u"사용회수가 남아있는 티켓입니다. 폐기처리 하시겠습니까?"_s,
                                                 u"사용회수가 남아있는 티켓입니다. 폐기처리 하시겠습니까?"_s}));
    // The ticket was sold on 20260110 with 2 uses and on 20260221 with 3; the later sale counts.
    EXPECT_EQ(screen->edtUseCnt->text(), u"3"_s) << "the figures of the latest sale";

    messages.clear();
    messages.answer({true});
    read({"T00000000D\r\n"});
    // This ticket has uses left as well (1 of 5), yet only the deposit is asked about.
    EXPECT_EQ(messages.questions(), QStringList{u"보증금이 남아있는 티켓입니다. 환급하고 폐기처리 하시겠습니까?"_s});
    EXPECT_EQ(rows(u"SELECT RETURN_DATE, DEVICE_ID FROM IA050MS WHERE RF_NUMBER = 'T00000000D'"_s),
              QStringList{u"20260302|99"_s}) << "the deposit is paid back at the window";

    messages.clear();
    read({"T000000007\r\n"});
    read({"X000000001\r\n"});
    EXPECT_EQ(messages.errors(), (QStringList{u"이미 폐기된 티켓입니다."_s,
                                              u"판매내역이 존재하지 않는 티켓입니다. 입력된 RF번호를 확인하시기 바랍니다."_s}));
    // The status tells why a ticket went: 1 for five uses, 3 for uses left, 4 for a deposit paid
    // back. The declined, the already disposed and the unsold reads left no row.
    EXPECT_EQ(disposals(), (QStringList{u"T000000007|20260216|1|-"_s, u"T000000005|20260302|1|-"_s,
                                        u"T000000003|20260302|3|사용완료"_s, u"T00000000D|20260302|4|사용완료"_s}));
    // Three of the four stored disposals: the seeded one is dated 20260216, not today.
    EXPECT_EQ(screen->rgrDisCard->rowCount(), 3);
    EXPECT_EQ(screen->rgrDisCard->cellText(0, u"STAT_NAME"_s), u"환급"_s) << "newest first";
    EXPECT_TRUE(reader->isOpen());
    EXPECT_EQ(reader->opened.size(), 7) << "opened again after each of the six hand-overs";

    screen->btnFoorCard->Click();
    EXPECT_FALSE(reader->isOpen());
    EXPECT_FALSE(screen->btnDisCard->Down());
}

// Defective tickets are typed and saved with "저장"; before any mode a typed number is checked
// and never saved; a number whose check did not pass is not saved under an earlier status.
TEST_P(JFI120, DefectiveTicketsAreTypedAndSavedWithTheSaveButton) {
    search();
    // Setting the text is enough to start the check; no button is pressed.
    screen->edtRfCardReader->setText(u"T000000003"_s);
    EXPECT_EQ(screen->pendingStatus(), u"2"_s);
    // isHidden() reads the button's own flag, so it holds even if the window itself is not on
    // screen.
    EXPECT_TRUE(screen->bbt_FoorSave->isHidden());

    screen->btnFoorCard->Click();
    EXPECT_TRUE(screen->btnFoorCard->Down());
    EXPECT_FALSE(screen->bbt_FoorSave->isHidden());
    EXPECT_TRUE(screen->edtRfCardReader->text().isEmpty()) << "a mode switch clears the edits";
    screen->bbt_FoorSave->Click();
    EXPECT_EQ(messages.errors(), QStringList{u"입력된 RF카드 번호를 확인하시기 바랍니다."_s});

    screen->edtRfCardReader->setText(u"T000000003"_s);
    EXPECT_EQ(messages.questions(), QStringList{}) << "refunded already: defective without a question";
    // The one row is the seeded disposal of T000000007.
    EXPECT_TRUE(disposals().size() == 1) << "nothing saved by the check";
    screen->bbt_FoorSave->Click();
    EXPECT_EQ(disposals().last(), u"T000000003|20260302|2|-"_s);
    EXPECT_TRUE(screen->edtRfCardReader->text().isEmpty());

    messages.clear();
    // Two answers, because the check runs once when the number is set and once more when the save
    // button is pressed.
    messages.answer({false, false});
    screen->edtRfCardReader->setText(u"T00000000D"_s);  // deposit question declined
    screen->bbt_FoorSave->Click();                      // checked again, declined again
    EXPECT_EQ(messages.questions().size(), 2);
    // The seeded row and T000000003. That ticket left status 2 behind, which must not be used for
    // the declined one.
    EXPECT_EQ(disposals().size(), 2) << "no status of an earlier ticket is saved for it";

    messages.clear();
    screen->edtRfCardReader->setText(u"T000000003"_s);
    EXPECT_EQ(messages.errors(), QStringList{u"이미 폐기된 티켓입니다."_s});
}

// The disposal procedure checks for itself what the screen checks first: a ticket never sold,
// or one disposed meanwhile at another desk, is refused and nothing is written.
TEST_P(JFI120, TheDisposalProcedureRefusesAnUnsoldOrADisposedTicket) {
    const DatabaseSnapshot before(db());
    const struct {
        const char* rf;
        const char* message;
    } cases[] = {
        {"X000000001", "판매내역이 존재하지 않는 티켓입니다. 입력된 RF번호를 확인하시기 바랍니다."},
        {"T000000007", "이미 폐기된 티켓입니다."},
    };
    // Status 1 and five uses are what an ordinary disposal passes, so the refusal can only come
    // from the ticket number.
    for (const auto& c : cases)
        EXPECT_EQ(call(u"PR_JFI120_01"_s, {{u"ASTAT_GUBUN"_s, u"1"_s},
                                            {u"ARF_NUMBER"_s, QString::fromUtf8(c.rf)},
                                            {u"AUSE_CNT"_s, u"5"_s},
                                            {u"AREMARKS"_s, QString()},
                                            {u"AU_EMP_NO"_s, u"E001"_s},
                                            {u"AU_IP"_s, u"10.1.2.3"_s}}),
                  QString::fromUtf8(c.message));
    EXPECT_EQ(before.changes().report(), QString());
}

// Inspection of the device closings of the date, and the window's closing (today only).
TEST_P(JFI120, ClosingsAreInspectedAndTheWindowClosed) {
    search();
    EXPECT_EQ(screen->rgrGrid->rowCount(), 5);
    EXPECT_EQ(screen->rgrGrid->cellText(0, 4), u"0815"_s) << "time of the closing";
    // The order is 1, 2, 9, 10, 99; sorted as text, 10 would stand in row 1.
    EXPECT_EQ(screen->rgrGrid->cellText(3, 1), u"10"_s) << "devices in numeric order";

    inspect(u"2"_s);
    EXPECT_EQ(messages.errors(), QStringList{u"환급기의 정산마감이 되지 않은 건입니다. 확인하시기 바랍니다."_s});
    EXPECT_TRUE(screen->panConfirmSave->isHidden());

    inspect(u"1"_s);
    EXPECT_EQ(screen->edt_ConfrimCnt->wholeValue(), 12) << "preset to the refunded count";
    screen->edt_ConfrimCnt->setValue(11);
    screen->edt_ConfrimAmt->setValue(11000);
    screen->bbt_Menu_Save->click();
    // The loss is the closing less the confirmed figures: 12 - 11 = 1 ticket and 12000 - 11000 =
    // 1000.
    EXPECT_EQ(rows(u"SELECT CONFIRM_CNT, CONFIRM_AMT, LOSS_CNT, LOSS_AMT, IPGO_DATE FROM IA050DT WHERE IDX = 7"_s),
              QStringList{u"11|11000|1|1000|20260302"_s});
    EXPECT_EQ(screen->rgrIpChulgo->rowCount(), 1);
    EXPECT_TRUE(screen->panConfirmSave->isHidden());
    inspect(u"1"_s);
    EXPECT_EQ(screen->edt_ConfrimCnt->wholeValue(), 11) << "a confirmed closing shows what was confirmed";
    screen->bbt_Menu_Save->click();
    // Confirming a second time must not add a second receipt for the same device.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM IA070MS WHERE DEVICE_ID = '1'"_s), QStringList{u"1"_s}) << "confirmed again";

    inspect(u"9"_s);  // no closing of its own: confirmed on the counts shown
    screen->edt_ConfrimCnt->setValue(3);
    screen->bbt_Menu_Save->click();
    EXPECT_EQ(rows(u"SELECT CONFIRM_CNT FROM IA050DT WHERE DEVICE_ID = '9'"_s), QStringList{u"3"_s});

    inspect(u"99"_s);
    EXPECT_EQ(screen->bbt_Menu_Save->text(), u"현장환급마감"_s);
    // W000000001 and W000000002 at 1000 each; the refund that is too old and the one closed
    // earlier are left out.
    EXPECT_EQ(screen->edt_ConfrimAmt->wholeValue(), 2000);
    screen->bbt_Menu_Save->click();
    // Only the two open refunds get today's date; W000000003 stays without one and W000000004
    // keeps its own.
    EXPECT_EQ(rows(u"SELECT RF_NUMBER, MAGAM_DATE FROM IA050MS WHERE DEVICE_ID = '99' ORDER BY RF_NUMBER"_s),
              (QStringList{u"W000000001|20260302"_s, u"W000000002|20260302"_s, u"W000000003|"_s,
                           u"W000000004|20260225"_s}));
    EXPECT_EQ(screen->panOffLineReturnCnt->text(), u"0"_s);
    inspect(u"99"_s);
    // The same button now takes the closing back, which clears the date from both refunds.
    EXPECT_EQ(screen->bbt_Menu_Save->text(), u"현장환급마감취소"_s);
    screen->bbt_Menu_Save->click();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM IA050MS WHERE MAGAM_DATE = '20260302'"_s), QStringList{u"0"_s});

    search(u"2026-03-01"_s);
    inspect(u"99"_s);
    EXPECT_EQ(messages.errors().last(), u"환급기 정산마감은 현재일(당일)에만 가능합니다. 확인하시기 바랍니다."_s);
}

// The release panel: its checks, its save, and a refused save rolled back with the database's
// reason.
TEST_P(JFI120, RefundTicketsAreReleasedToAStockLocation) {
    search();
    screen->chkChulgo->click();
    EXPECT_FALSE(screen->panChulgo->isHidden());
    EXPECT_EQ(screen->edt_ChulgoDate->text(), u"2026-03-02"_s);
    // Each save stops at its first failed check: without a location it reports the location, and
    // with one it goes on to the missing quantities.
    screen->bbtChulgoSave->click();
    screen->edt_StoreCode->setText(u"01"_s);
    screen->bbtChulgoSave->click();
    EXPECT_EQ(messages.errors(), (QStringList{u"창고코드가 등록되지 않았습니다."_s,
                                              u"출고수량이나 반환수량이 입력되지 않았습니다."_s}));

    screen->edt_chulgo_qty->setValue(300);
    screen->edt_Return_qty->setValue(20);
    screen->bbtChulgoSave->click();
    EXPECT_EQ(rows(u"SELECT M_GUBUN, M_DATE, STORE_CODE, CHULGO_QTY, RETURN_QTY FROM IA070MS"_s),
              QStringList{u"2|20260302|01|300|20"_s});
    EXPECT_TRUE(screen->panChulgo->isHidden());
    EXPECT_FALSE(screen->chkChulgo->isChecked());
    EXPECT_EQ(screen->rgrIpChulgo->rowCount(), 1);

    messages.clear();
    screen->chkChulgo->click();
    // A location code that is not registered passes the panel's own checks and is refused by the
    // database, which is the way to reach the rollback.
    screen->edt_StoreCode->setText(u"77"_s);
    screen->edt_chulgo_qty->setValue(5);
    screen->bbtChulgoSave->click();
    EXPECT_EQ(messages.errors().value(0), kSaveFailed + u"[창고위치] '77' 은(는) 등록되지 않은 코드입니다."_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM IA070MS"_s), QStringList{u"1"_s});
    // A transaction left open here would keep its locks and take in the next save.
    EXPECT_FALSE(db().inTransaction());
    EXPECT_FALSE(screen->panChulgo->isHidden()) << "the panel stays for a correction";
}

// The daily closing report opens in a window of its own with the closing date.
TEST_P(JFI120, TheClosingReportOpensWithTheClosingDate) {
    search();
    screen->bbt_MagamReport->click();
    // The button hands back no window, so the report is looked for among the application's
    // top-level widgets.
    TfrmJFR120* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* report = qobject_cast<TfrmJFR120*>(w)) window = report;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ReportParams, u"/rp [20260302]"_s);
    EXPECT_EQ(window->windowTitle(), u"frmJFR120"_s);
    window->hide();
    // Deleted here so that no later search of the top-level widgets finds it.
    delete window;
}

KAVO_DB_TEST_SUITE(JFI120);

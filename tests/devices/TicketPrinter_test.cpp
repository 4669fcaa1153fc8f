/*
 * Checks the ticket printer code at two levels. The BocaStream and StarStream tests compare the
 * bytes and messages built by the Boca and Star functions, with no port involved. The
 * TicketPrinterPort tests run a TicketPrinter against a PtyPrinter, which sends scripted answers
 * and records what it received, while ScriptedMessages collects the errors raised. Where a peer is
 * used, it is created first, use() points the printer at it, and only then is the port opened or
 * queried.
 */
#include "devices/TicketPrinter.h"
#include "framework/Cp949.h"
#include "tests/devices/PtyPrinter.h"
#include "tests/support/ScriptedMessages.h"
#include <QElapsedTimer>
#include <QSerialPort>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Taking ints lets callers write values such as 0x86, which a braced list of signed chars would
// reject as narrowing. Bytes are appended one at a time, so zeros are kept rather than ending the
// array.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) out += char(v);
    return out;
}

// A Star status: seven bytes with the given bits set in bytes 3 to 6 (counted from 1).
QByteArray starStatus(int b3, int b4 = 0, int b5 = 0, int b6 = 0) { return bytes({0x23, 0x86, b3, b4, b5, b6, 0}); }

}  // namespace

// The expected positions fit twice the argument less 16, cut down to a multiple of 8: 23 gives 30
// and so 24, 63 gives 110 and so 104. The first argument becomes the second number of RC. A font
// size of 0 is raised to 1, and font numbers from 5 shift up by one until 13 falls back to SF1. In
// the barcode kind, 0 to 3, the low bit selects oP or oL and the high bit NR or RU.
TEST(BocaStream, CommandsInDots) {
    const struct {
        QByteArray actual, expected;
    } cases[] = {
        {Boca::position(10, 10), "<RC0,0>"},
        {Boca::position(20, 60), "<RC104,24>"},
        {Boca::position(140, 60), "<RC104,264>"},
        {Boca::position(20, 220), "<RC424,24>"},
        {Boca::position(200, 180), "<RC344,384>"},
        {Boca::position(23, 63), "<RC104,24>"},  // integer division
        {Boca::font(0, 2), "<SF1><HW2,2>"},
        {Boca::font(0, 0), "<SF1><HW1,1>"},
        {Boca::font(4, 1), "<F4><HW1,1>"},
        {Boca::font(5, 1), "<F6><HW1,1>"},  // there is no F5
        {Boca::font(12, 3), "<F13><HW3,3>"},
        {Boca::font(13, 1), "<SF1><HW1,1>"},
        {Boca::barcode(0, 160, 30, u"5300000011"_s), "<NR><oP7><X3><BI>^5300000011^"},
        {Boca::barcode(1, 88, 20, u"1"_s), "<NR><oL5><X2><BI>^1^"},
        {Boca::barcode(2, 160, 30, u"1"_s), "<RU><oP7><X3><BI>^1^"},
        {Boca::barcode(3, 160, 30, u"1"_s), "<RU><oL7><X3><BI>^1^"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// The order and the split into writes are both part of the expectation. An unused remark still
// sends its position and font, so the count stays at twelve; the remark rows lie 40 dots apart, at
// 200, 240 and 280.
TEST(BocaStream, OneTicketIsTwelveWritesInCodePage949) {
    Boca::Ticket ticket;
    ticket.title = u"겨울 스테이"_s;
    ticket.outletName = u"사우나"_s;
    ticket.itemName = u"사우나 대인"_s;
    ticket.validUntil = u"2027-02-28"_s;
    ticket.remarks[0] = u"재발행 불가"_s;
    ticket.couponNo = u"5300000011"_s;
    ticket.counter = 12;
    const QList<QByteArray> writes = Boca::ticketWrites(ticket);
    const QList<QByteArray> expected = {
        "<CB>",
        "<NR>",
        "<RC0,0><SF1><HW2,2>" + Cp949::encode(u"겨울 스테이"_s),
        "<RC104,24><SF1><HW1,1>" + Cp949::encode(u"사우나"_s),
        "<RC104,264><SF1><HW1,1>" + Cp949::encode(u"사우나 대인"_s),
        "<RC424,24><SF1><HW1,1>" + Cp949::encode(u"쿠폰 유효기간 : 2027-02-28"_s),
        "<RC200,24><SF1><HW1,1>" + Cp949::encode(u"재발행 불가"_s),
        "<RC240,24><SF1><HW1,1>",
        "<RC280,24><SF1><HW1,1>",
        "<RC320,24><NR><oP7><X3><BI>^5300000011^",
        "<RC344,384><SF1><HW1,1>12",
        "<q>",
    };
    EXPECT_EQ(writes, expected);
    // The expected list is built with the same encoder, so it would not notice a wrong code page.
    // This pins it separately: a Hangul syllable takes two bytes in code page 949, but three in
    // UTF-8.
    EXPECT_EQ(Cp949::encode(u"사"_s).size(), 2);
    // Only the closing command depends on this flag: <q> becomes <p>.
    ticket.lastOfCoupon = true;
    EXPECT_EQ(Boca::ticketWrites(ticket).last(), "<p>");
}

TEST(BocaStream, ReplyBytes) {
    const QString jam = u"프린터 티켓이 걸렸습니다."_s, send = u"프린터에 자료 전송을 하지 못했습니다."_s,
                  empty = u"프린터 티켓이 없습니다."_s;
    const struct {
        int byte;
        QString message;
    } cases[] = {
        {3, jam},    {4, jam},    {24, jam},   {252, jam},  {8, send},
        {21, send},  {25, send},  {10, empty}, {11, empty}, {12, empty},
        {13, empty}, {16, empty}, {19, u"프린터 오프라인 상태입니다."_s}, {29, u"프린터 커터 에러입니다."_s},
        {17, {}},    {14, {}},    {0, {}},     {255, {}},
    };
    // Where char is signed, 252 and 255 arrive as negative values, so the lookup must not depend
    // on the sign. Byte 17 is the ready answer 0x11 of BocaReadyCheck and therefore has no
    // message.
    for (const auto& c : cases) EXPECT_EQ(Boca::replyMessage(char(c.byte)), c.message) << c.byte;
}

// Bit 0x08 of byte 3 decides whether there is an error at all. 0x28 is that bit plus the cover bit
// 0x20 and reports the cover; 0x08 with no other fault bit gives the general offline message.
TEST(StarStream, StatusBits) {
    const struct {
        QByteArray status;
        QString message;
    } cases[] = {
        {starStatus(0x00), {}},
        {starStatus(0x20), {}},  // cover bit without the offline bit: still ready
        {starStatus(0x28), u"프린터 덮개가 열려 있습니다."_s},
        {starStatus(0x08, 0x08), u"프린터 커터에 문제가 있습니다."_s},
        {starStatus(0x08, 0x20), u"프린터에 심각한 문제가 있습니다.\r전원을 껐다 다시 켜십시오."_s},
        {starStatus(0x08, 0x40), u"프린터 헤드 온도가 높습니다.\r전원을 끄고 10분 후 다시 시도하십시오."_s},
        {starStatus(0x08, 0, 0x40), u"프린터 버퍼가 꽉 찼습니다.\r잠시 후 다시 시도하십시오."_s},
        {starStatus(0x08, 0, 0, 0x08), u"프린터 용지가 없거나 잘못 끼워져 있습니다."_s},
        {starStatus(0x08, 0x48, 0x40, 0x08), u"프린터 커터에 문제가 있습니다."_s},  // the first fault wins
        {starStatus(0x08), u"프린터가 Off Line 상태입니다."_s},
    };
    for (const auto& c : cases) EXPECT_EQ(Star::statusError(c.status), c.message) << c.status.toHex().constData();
}

// Each CR and each LF ends a line by itself, so CR LF makes two line ends. The cut command is d3
// for false and d1 for true, and it joins the last line if the text has no final line end.
TEST(StarStream, TagsLinesCutAndWrites) {
    const QList<QByteArray> writes = Star::textWrites("{Z}T{S}\r \r{X}A{Y}\r", false);
    ASSERT_EQ(writes.size(), 1);
    // The literals are split after \x1b and \x1bi01 where a hex digit follows: without the split,
    // the d or A would be read as part of an escape or run on from it.
    EXPECT_EQ(writes[0], QByteArray("\x1b@\x1bi11T\x1bi00\n \n\x1bi01" "A\x1bi10\n\x1b" "d3\n"));
    EXPECT_EQ(Star::textWrites("x", true), QList<QByteArray>{QByteArray("\x1b@x\x1b" "d1\n")});

    // 45 lines and the cut line: 20, 20 and the remaining 6.
    QByteArray text;
    for (int i = 0; i < 45; ++i) text += "L" + QByteArray::number(i) + '\r';
    const QList<QByteArray> parts = Star::textWrites(text, false);
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0].count('\n'), 20);
    EXPECT_EQ(parts[1].count('\n'), 20);
    EXPECT_EQ(parts[2], QByteArray("L40\nL41\nL42\nL43\nL44\n\x1b" "d3\n"));
    EXPECT_FALSE(parts.join().contains('\r'));
    // Empty lines inside the text are lines of their own.
    EXPECT_EQ(Star::textWrites("a\r\r\nb\nc", false).first(), QByteArray("\x1b@" "a\n\n\nb\nc\x1b" "d3\n"));

    // The closing bytes repeat the opening command with 0x30 in place of 0x31, so the setting made
    // for the barcode does not carry over to what is printed next.
    EXPECT_EQ(Star::couponBarcode(u"5300000011"_s),
              bytes({0x1b, 0x1d, 0x61, 0x31, 0x1b, 0x62, 0x36, 0x32, 0x32, 0x37}) + "5300000011" +
                  bytes({0x1e, 0x1b, 0x1d, 0x61, 0x30}));
}

class TicketPrinterPort : public testing::Test {
protected:
    void use(PtyPrinter& peer, TicketPrinter::Model model) {
        printer.setPortName(peer.device());
        printer.setModel(model);
        printer.setTimeouts(fastPrinterTimeouts());
    }
    // Declared before the printer, so it is destroyed after it.
    ScriptedMessages messages;
    TicketPrinter printer;
};

// Reads the defaults of a new printer, before use() has changed the port name.
TEST_F(TicketPrinterPort, PortSettings) {
    QSerialPort* port = printer.port();
    EXPECT_EQ(port->objectName(), u"comComPort"_s);
    EXPECT_EQ(port->baudRate(), 9600);
    EXPECT_EQ(port->dataBits(), QSerialPort::Data8);
    EXPECT_EQ(port->parity(), QSerialPort::NoParity);
    EXPECT_EQ(port->stopBits(), QSerialPort::OneStop);
    EXPECT_EQ(port->flowControl(), QSerialPort::NoFlowControl);
    EXPECT_EQ(printer.portName(), u"COM1"_s);
}

// Only 0x11 counts as ready. An unknown byte returns false without a message, whereas silence
// reports an error.
TEST_F(TicketPrinterPort, BocaReadyCheck) {
    const struct {
        const char* what;
        QList<QByteArray> answer;
        bool ready;
        QStringList errors;
    } cases[] = {
        {"ready", {bytes({0x11})}, true, {}},
        {"no tickets", {bytes({0x0a})}, false, {u"프린터 티켓이 없습니다."_s}},
        {"an unknown byte only ends the wait", {bytes({0x41})}, false, {}},
        {"no answer", {}, false, {u"프린터 전원이 꺼져 있거나 응답이 없습니다."_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one fixture, so errors from the previous case must go first.
        messages.clear();
        PtyPrinter peer(c.answer);
        use(peer, TicketPrinter::Model::Boca);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(printer.BocaWaitReady(), c.ready);
        EXPECT_EQ(messages.errors(), c.errors);
        EXPECT_TRUE(printer.isOpen()) << "the check opens the port";
        EXPECT_FALSE(printer.isWaiting());
        EXPECT_LT(clock.elapsed(), 2000);
        EXPECT_EQ(peer.received(), "<S1>");
        // Closed before the peer goes out of scope, so the next case opens its own peer's device.
        printer.close();
    }
}

TEST_F(TicketPrinterPort, BocaPortThatCannotBeOpened) {
    printer.setPortName(u"/dev/kavo-no-such-printer"_s);
    EXPECT_FALSE(printer.BocaWaitReady());
    EXPECT_EQ(messages.errors(), QStringList{u"프린터에서 알 수 없는 에러가 발생했습니다."_s});
}

// An answer may arrive in pieces, here 3 and 4 bytes, and fewer than seven bytes count as no
// answer. The no-answer text differs from the Boca one by a single space, and the comparison is
// exact.
TEST_F(TicketPrinterPort, StarStatusQuery) {
    const struct {
        const char* what;
        QList<QByteArray> answer;
        bool ready;
        QStringList errors;
    } cases[] = {
        {"online", {starStatus(0)}, true, {}},
        {"in two pieces", {starStatus(0).left(3), starStatus(0).mid(3)}, true, {}},
        {"the last seven bytes count", {bytes({0x08, 0x08}) + starStatus(0)}, true, {}},
        {"cover open", {starStatus(0x28)}, false, {u"프린터 덮개가 열려 있습니다."_s}},
        {"no answer", {}, false, {u"프린터 전원이 꺼져있거나 응답이 없습니다."_s}},
        {"a short answer", {starStatus(0).left(5)}, false, {u"프린터 전원이 꺼져있거나 응답이 없습니다."_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        PtyPrinter peer(c.answer);
        use(peer, TicketPrinter::Model::Star);
        EXPECT_EQ(printer.OpenStarPort(), c.ready);
        EXPECT_EQ(messages.errors(), c.errors);
        EXPECT_EQ(peer.received(), Star::statusRequest());
        printer.CloseStarPort();
        EXPECT_FALSE(printer.isOpen());
    }
}

TEST_F(TicketPrinterPort, StarClosedPortOrMissingPort) {
    EXPECT_FALSE(printer.QueryStarStatus()) << "a closed port is not asked";
    EXPECT_TRUE(messages.log().isEmpty());
    printer.setPortName(u"/dev/kavo-no-such-printer"_s);
    EXPECT_FALSE(printer.OpenStarPort());
    EXPECT_EQ(messages.errors(), QStringList{u"프린터 포트(/dev/kavo-no-such-printer)를 열 수 없습니다."_s});
}

TEST_F(TicketPrinterPort, StarTextIsSentAfterTheStatus) {
    PtyPrinter peer({starStatus(0)});
    use(peer, TicketPrinter::Model::Star);
    ASSERT_TRUE(printer.OpenStarPort());
    EXPECT_TRUE(printer.SendStarText("{Z}T{S}\r", 3, false));
    // Two requests precede the text: one from OpenStarPort and one from SendStarText, which asks
    // again before printing.
    EXPECT_EQ(peer.received(), Star::statusRequest() + Star::statusRequest() + "\x1b@\x1bi11T\x1bi00\n\x1b" "d3\n");
    EXPECT_TRUE(messages.log().isEmpty());
}

TEST_F(TicketPrinterPort, StarTextAfterThreeFailedQueriesIsNotSent) {
    PtyPrinter peer({starStatus(0x08, 0, 0, 0x08)});
    use(peer, TicketPrinter::Model::Star);
    ASSERT_FALSE(printer.OpenStarPort());
    // Drops the error already raised by OpenStarPort, so the list below holds only those of
    // SendStarText.
    messages.clear();
    EXPECT_FALSE(printer.SendStarText("x\r", 3, false));
    const QString paper = u"프린터 용지가 없거나 잘못 끼워져 있습니다."_s;
    EXPECT_EQ(messages.errors(), (QStringList{paper, paper, paper, u"인쇄를 할 수 없습니다."_s}));
    // One query from opening plus the three tries passed to SendStarText. The peer gives its
    // scripted answer to each of them.
    EXPECT_EQ(peer.received().count(Star::statusRequest()), 4);
    EXPECT_FALSE(peer.received().contains("\x1b@"));
}

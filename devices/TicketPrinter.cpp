/*
 * Builds the byte sequences for two kinds of ticket printer and exchanges them over one serial
 * port. The Boca and Star functions translate between tickets, text or status bytes and what is
 * sent or shown, while TicketPrinter owns the port. Incoming bytes reach onReadyRead(), which
 * fills the buffer of the current model and emits received(); waitUntil() runs a local event loop
 * that this signal wakes to test its condition again. SendStarText() needs a port that is already
 * open and sends nothing until a status query succeeds.
 */
#include "devices/TicketPrinter.h"
#include "framework/ComPort.h"
#include "framework/Cp949.h"
#include "framework/Messages.h"
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScopeGuard>
#include <QSerialPort>
#include <QTimer>

using namespace Qt::StringLiterals;

// ------------------------------------------------------------------ BOCA (FGL)

QByteArray Boca::position(int x, int y) {
    // The integer division comes first, so positions move in steps of four input units: x 20, y 60
    // gives "<RC104,24>", and 10, 10 gives "<RC0,0>". Values below 8 come out negative.
    const int row = (y / 4 - 2) * 8;
    const int column = (x / 4 - 2) * 8;
    return "<RC" + QByteArray::number(row) + ',' + QByteArray::number(column) + '>';
}

QByteArray Boca::font(int font, int size) {
    static const char* const codes[] = {"F1", "F2", "F3", "F4", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "F13"};
    // The table has no F5, so font 5 selects F6. A number outside 1 to 12 falls back to SF1, which
    // is what ticketWrites() gets by passing 0: size 2 then gives "<SF1><HW2,2>".
    const QByteArray code = font >= 1 && font <= 12 ? QByteArray(codes[font - 1]) : QByteArray("SF1");
    const QByteArray n = QByteArray::number(qMax(size, 1));
    return '<' + code + "><HW" + n + ',' + n + '>';
}

QByteArray Boca::barcode(int orientation, int width, int height, const QString& number) {
    // Orientations 0 and 1 use <NR>, 2 and 3 use <RU>; the even ones take 'P' and the odd ones
    // 'L'.
    QByteArray out = orientation < 2 ? "<NR>" : "<RU>";
    out += "<o";
    out += orientation == 0 || orientation == 2 ? 'P' : 'L';
    // Both divisions drop the remainder: height 30 gives 30 / 4 = 7, and width 160 gives 160 / 4 /
    // 11 = 3. A width below 44 would give 0.
    out += QByteArray::number(height / 4) + '>';
    out += "<X" + QByteArray::number(width / 4 / 11) + '>';
    out += "<BI>^" + Cp949::encode(number) + '^';
    return out;
}

QString Boca::replyMessage(char firstByte) {
    // The cast makes values such as 252 match even where char is signed. An empty result means the
    // byte is not one of the listed faults.
    switch (quint8(firstByte)) {
    case 3: case 4: case 24: case 252: return u"프린터 티켓이 걸렸습니다."_s;
    case 8: case 21: case 25: return u"프린터에 자료 전송을 하지 못했습니다."_s;
    case 10: case 11: case 12: case 13: case 16: return u"프린터 티켓이 없습니다."_s;
    case 19: return u"프린터 오프라인 상태입니다."_s;
    case 29: return u"프린터 커터 에러입니다."_s;
    default: return {};
    }
}

QList<QByteArray> Boca::ticketWrites(const Ticket& t) {
    auto text = [](int x, int y, int size, const QString& value) {
        return position(x, y) + font(0, size) + Cp949::encode(value);
    };
    // Each entry is a separate write, and their order matters: the last one prints what the others
    // have placed. <p> also cuts, while <q> leaves the ticket attached to the next one of the same
    // coupon.
    return {
        "<CB>",
        "<NR>",
        text(10, 10, 2, t.title),
        text(20, 60, 1, t.outletName),
        text(140, 60, 1, t.itemName),
        text(20, 220, 1, u"쿠폰 유효기간 : "_s + t.validUntil),
        text(20, 110, 1, t.remarks[0]),
        text(20, 130, 1, t.remarks[1]),
        text(20, 150, 1, t.remarks[2]),
        position(20, 170) + barcode(0, 160, 30, t.couponNo),
        text(200, 180, 1, QString::number(t.counter)),
        t.lastOfCoupon ? "<p>" : "<q>",
    };
}

// ------------------------------------------------------------------ Star (line mode)

QByteArray Star::statusRequest() { return QByteArray("\x1b\x06\x01", 3); }

QString Star::statusError(const QByteArray& status) {
    if (status.size() < 7) return u"프린터가 Off Line 상태입니다."_s;
    // Bytes are counted from 1, so bit(3, 0x08) tests status[2].
    auto bit = [&](int byte, quint8 mask) { return (quint8(status[byte - 1]) & mask) != 0; };
    // Without this bit the others are not looked at and the printer counts as ready. With it, the
    // first match below names the fault: a third byte of 0x28 reports the open cover even if the
    // paper bit is set too.
    if (!bit(3, 0x08)) return {};
    if (bit(3, 0x20)) return u"프린터 덮개가 열려 있습니다."_s;
    if (bit(4, 0x08)) return u"프린터 커터에 문제가 있습니다."_s;
    if (bit(4, 0x20)) return u"프린터에 심각한 문제가 있습니다.\r전원을 껐다 다시 켜십시오."_s;
    if (bit(4, 0x40)) return u"프린터 헤드 온도가 높습니다.\r전원을 끄고 10분 후 다시 시도하십시오."_s;
    if (bit(5, 0x40)) return u"프린터 버퍼가 꽉 찼습니다.\r잠시 후 다시 시도하십시오."_s;
    if (bit(6, 0x08)) return u"프린터 용지가 없거나 잘못 끼워져 있습니다."_s;
    return u"프린터가 Off Line 상태입니다."_s;
}

QByteArray Star::replaceSizeTags(QByteArray text) {
    text.replace("{S}", "\x1bi00");
    text.replace("{X}", "\x1bi01");
    text.replace("{Y}", "\x1bi10");
    text.replace("{Z}", "\x1bi11");
    return text;
}

namespace {

// Lines end at CR LF, CR or LF; a break at the very end starts no further line.
QList<QByteArray> splitLines(const QByteArray& text) {
    QList<QByteArray> lines;
    QByteArray line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        // Steps over the LF of a CR LF pair, which would otherwise count as an extra empty line.
        // Real blank lines are kept as empty entries.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.append(line);
        line.clear();
    }
    if (!line.isEmpty()) lines.append(line);
    return lines;
}

}  // namespace

QList<QByteArray> Star::textWrites(const QByteArray& text, bool partialCut) {
    // The cut literals are split because 'd' is a hexadecimal digit: in one piece, "\x1bd1" would
    // be read as a single oversized escape.
    QByteArray all = "\x1b@" + text + (partialCut ? "\x1b" "d1" : "\x1b" "d3");
    all = replaceSizeTags(all);
    // Meant for text whose lines end in CR alone. A CR LF already in the text becomes CR LF LF,
    // which splitLines() reads as one more blank line.
    all.replace("\r", "\r\n");
    constexpr int kLinesPerWrite = 20;
    QList<QByteArray> writes;
    QByteArray chunk;
    int inChunk = 0;
    for (const QByteArray& line : splitLines(all)) {
        chunk += line + '\n';
        // With 45 lines this gives writes of 20, 20 and 5. The cut command stands at the very end
        // and so goes out with the last write.
        if (++inChunk == kLinesPerWrite) {
            writes.append(chunk);
            chunk.clear();
            inChunk = 0;
        }
    }
    if (!chunk.isEmpty()) writes.append(chunk);
    return writes;
}

QByteArray Star::couponBarcode(const QString& couponNo) {
    // The barcode is centred by the first sequence, and the last one returns to left alignment so
    // that later text is not centred. The byte 0x1e ends the barcode data.
    return QByteArray("\x1b\x1d\x61\x31", 4) + "\x1b\x62\x36\x32\x32\x37" + Cp949::encode(couponNo) + '\x1e' +
           QByteArray("\x1b\x1d\x61\x30", 4);
}

// ------------------------------------------------------------------ the port

TicketPrinter::TicketPrinter(QObject* parent) : QObject(parent), m_port(new QSerialPort(this)) {
    m_port->setObjectName(u"comComPort"_s);
    m_port->setBaudRate(QSerialPort::Baud9600);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    connect(m_port, &QSerialPort::readyRead, this, &TicketPrinter::onReadyRead);
}

TicketPrinter::~TicketPrinter() { close(); }

void TicketPrinter::setPortName(const QString& name) {
    // Setting the same name again leaves an open port open.
    if (name == m_portName) return;
    close();  // the new setting applies to the next opening
    m_portName = name;
}

void TicketPrinter::setBaudRate(int baud) { m_port->setBaudRate(baud); }

bool TicketPrinter::open() {
    if (m_port->isOpen()) return true;
    const QString device = ComPort::devicePath(m_portName);
    if (device.isEmpty()) return false;
    m_port->setPortName(device);
    if (!m_port->open(QIODevice::ReadWrite)) return false;
    // A pseudo-terminal or an adapter without the lines refuses these: no failure.
    m_port->setDataTerminalReady(false);
    m_port->setRequestToSend(false);
    // Clears the error a refused line setting may have left behind. The buffers are emptied too,
    // so bytes from an earlier session are not taken for a reply.
    m_port->clearError();
    m_bocaBuffer.clear();
    m_starBuffer.clear();
    return true;
}

bool TicketPrinter::isOpen() const { return m_port->isOpen(); }

void TicketPrinter::close() {
    if (m_port->isOpen()) m_port->close();
}

bool TicketPrinter::send(const QByteArray& bytes) {
    if (!m_port->isOpen() || m_port->write(bytes) != bytes.size()) return false;
    // write() only queues the bytes, so this blocks until they have left. The time limit applies
    // to each wait, not to the whole write.
    while (m_port->bytesToWrite() > 0)
        if (!m_port->waitForBytesWritten(m_timeouts.write)) return false;
    return true;
}

bool TicketPrinter::sendAll(const QList<QByteArray>& writes) {
    // Stops at the first failure. Earlier writes have already gone out, so the printer may hold
    // part of a job.
    for (const QByteArray& bytes : writes)
        if (!send(bytes)) return false;
    return true;
}

void TicketPrinter::onReadyRead() {
    const QByteArray chunk = m_port->readAll();
    if (m_model == Model::Boca) {
        // Each chunk replaces the one before, and its first byte decides. A fault is reported
        // here, before received() lets a waiting call go on.
        m_bocaBuffer = chunk;
        if (!chunk.isEmpty()) {
            const QString fault = Boca::replyMessage(chunk.at(0));
            if (!fault.isEmpty()) ShowError(fault);
        }
    } else {
        // The status may come in pieces; the wait keeps the last seven bytes.
        m_starBuffer += chunk;
    }
    emit received();
}

bool TicketPrinter::waitUntil(int milliseconds, const std::function<bool()>& done) {
    // Waits can nest, because the local loop runs other handlers. Only the outermost call resets
    // m_waiting, and the scope guard does so on every return.
    const bool outer = !m_waiting;
    m_waiting = true;
    const auto finished = qScopeGuard([&] {
        if (outer) m_waiting = false;
    });
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so an answer already there succeeds even with no
    // time left. Any chunk ends the loop early, and the next round waits only for the rest: with a
    // limit of 500 ms and a chunk after 200, 300 remain.
    while (!done()) {
        const qint64 left = milliseconds - clock.elapsed();
        if (left <= 0) return false;
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(this, &TicketPrinter::received, &loop, &QEventLoop::quit);
        timer.start(int(left));
        loop.exec();
    }
    return true;
}

bool TicketPrinter::BocaWaitReady() {
    // The buffer is cleared after opening but before sending, so an old byte cannot pass for the
    // answer and the new one is not lost.
    if (!open() || (m_bocaBuffer.clear(), !send("<S1>"))) {
        ShowError(u"프린터에서 알 수 없는 에러가 발생했습니다."_s);
        return false;
    }
    if (!waitUntil(m_timeouts.bocaReady, [this] { return !m_bocaBuffer.isEmpty(); })) {
        ShowError(u"프린터 전원이 꺼져 있거나 응답이 없습니다."_s);
        return false;
    }
    // Any other reply gives false without a message here, as onReadyRead() has already shown the
    // ones it knows.
    return m_bocaBuffer.at(0) == Boca::kReady;
}

bool TicketPrinter::OpenStarPort() {
    if (!open()) {
        ShowError(u"프린터 포트("_s + m_portName + u")를 열 수 없습니다."_s);
        return false;
    }
    return QueryStarStatus();
}

bool TicketPrinter::QueryStarStatus() {
    if (!m_port->isOpen()) return false;
    m_starBuffer.clear();
    if (!send(Star::statusRequest())) {
        ShowError(u"프린터에 자료를 전송할 수 없습니다."_s);
        return false;
    }
    // The condition is never true, so this is a plain pause of starSettle that still lets incoming
    // bytes be collected.
    waitUntil(m_timeouts.starSettle, [] { return false; });
    const bool answered = waitUntil(m_timeouts.starStatus, [this] {
        // Only the newest seven bytes are kept: if nine arrive, the first two are dropped. Fewer
        // than seven count as no answer when the time runs out.
        if (m_starBuffer.size() > 7) m_starBuffer = m_starBuffer.right(7);
        return m_starBuffer.size() == 7;
    });
    if (!answered) {
        ShowError(u"프린터 전원이 꺼져있거나 응답이 없습니다."_s);
        return false;
    }
    const QString fault = Star::statusError(m_starBuffer);
    if (fault.isEmpty()) return true;
    ShowError(fault);
    return false;
}

bool TicketPrinter::SendStarText(const QByteArray& text, int tries, bool partialCut) {
    bool ready = false;
    // Each failed query shows its own message before the general one below. With tries at 0 or
    // less nothing is asked and the call fails.
    for (int i = 0; i < tries && !ready; ++i) ready = QueryStarStatus();
    if (!ready) {
        ShowError(u"인쇄를 할 수 없습니다."_s);
        return false;
    }
    if (!sendAll(Star::textWrites(text, partialCut))) {
        ShowError(u"프린터로 인쇄 자료를 전송하지 못했습니다."_s);
        return false;
    }
    return true;
}

/*
 * Passes on what a serial ticket reader sends, piece by piece, and cuts one ticket number out of
 * the collected bytes. The port emits each piece as received; the framer stores pieces until take
 * returns the first line and empties the store.
 */
#include "devices/RfTicketReader.h"
#include "devices/ReaderPort.h"
#include <QSerialPort>

namespace {

constexpr int kUidLength = 10;

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

class SerialTicketPort final : public RfTicketPort {
public:
    SerialTicketPort() {
        connect(&m_port, &QSerialPort::readyRead, this, [this] { emit received(m_port.readAll()); });
    }

    bool open(const QString& portName) override {
        // A QSerialPort that is already open refuses another open, so the old connection goes
        // first.
        close();
        return openReaderPort(m_port, portName, QIODevice::ReadOnly);
    }
    void close() override {
        if (m_port.isOpen()) m_port.close();
    }
    bool isOpen() const override { return m_port.isOpen(); }

private:
    QSerialPort m_port;
};

RfTicketPortFactory& installedFactory() {
    static RfTicketPortFactory factory;
    return factory;
}

}  // namespace

bool RfUidFramer::receive(const QByteArray& bytes) {
    m_pending += bytes;
    // The whole store is tested, not just the new piece: a CR LF arriving after its UID still
    // gives true.
    for (const char c : std::as_const(m_pending))
        if (!isLineEnd(c)) return true;
    return false;
}

QString RfUidFramer::take() {
    qsizetype start = 0;
    while (start < m_pending.size() && isLineEnd(m_pending[start])) ++start;
    qsizetype end = start;
    while (end < m_pending.size() && !isLineEnd(m_pending[end])) ++end;
    // For "\r\nE00401\r\n" start is 2 and end is 8, giving "E00401"; a 16-character line keeps its
    // first ten.
    const QString uid = QString::fromLatin1(m_pending.mid(start, qMin<qsizetype>(end - start, kUidLength)));
    m_pending.clear();
    return uid;
}

std::unique_ptr<RfTicketPort> createRfTicketPort() {
    if (installedFactory()) return installedFactory()();
    return std::make_unique<SerialTicketPort>();
}

void setRfTicketPortFactory(RfTicketPortFactory factory) { installedFactory() = std::move(factory); }

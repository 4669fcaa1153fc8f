#include "devices/RfTicketReader.h"
#include "framework/ComPort.h"
#include <QFileInfo>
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
        close();
        const QString device = ComPort::devicePath(portName);
        if (device.isEmpty() || !QFileInfo::exists(device)) return false;
        m_port.setPortName(device);
        m_port.setBaudRate(QSerialPort::Baud19200);
        m_port.setDataBits(QSerialPort::Data8);
        m_port.setParity(QSerialPort::NoParity);
        m_port.setStopBits(QSerialPort::OneStop);
        m_port.setFlowControl(QSerialPort::NoFlowControl);
        if (!m_port.open(QIODevice::ReadOnly)) return false;
        // Not every device has the lines (a pseudo-terminal has none): a refusal is no failure.
        m_port.setDataTerminalReady(false);
        m_port.setRequestToSend(false);
        return true;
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
    for (const char c : std::as_const(m_pending))
        if (!isLineEnd(c)) return true;
    return false;
}

QString RfUidFramer::take() {
    qsizetype start = 0;
    while (start < m_pending.size() && isLineEnd(m_pending[start])) ++start;
    qsizetype end = start;
    while (end < m_pending.size() && !isLineEnd(m_pending[end])) ++end;
    const QString uid = QString::fromLatin1(m_pending.mid(start, qMin<qsizetype>(end - start, kUidLength)));
    m_pending.clear();
    return uid;
}

std::unique_ptr<RfTicketPort> createRfTicketPort() {
    if (installedFactory()) return installedFactory()();
    return std::make_unique<SerialTicketPort>();
}

void setRfTicketPortFactory(RfTicketPortFactory factory) { installedFactory() = std::move(factory); }

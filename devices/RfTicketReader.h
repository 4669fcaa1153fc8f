#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// The ISO 15693 desk reader of the RF ticket counter. It only talks: for each ticket held to it
// it sends the ticket's UID as text followed by CR LF, at 19200 baud, 8 data bits, no parity,
// one stop bit, no flow control, DTR and RTS held off. The program never writes to it.
//
//   auto port = createRfTicketPort();
//   connect(port.get(), &RfTicketPort::received, ..., [&](const QByteArray& bytes) {
//       if (framer.receive(bytes)) handOverTimer->start();   // 100 ms later: framer.take()
//   });
//   if (!port->open(u"COM9"_s)) ...

// Collects what the reader sent until the screen takes the number. A UID may arrive in several
// pieces: they are kept together until taken.
class RfUidFramer {
public:
    // Adds what arrived. True when something besides line ends is waiting to be taken.
    bool receive(const QByteArray& bytes);
    // The first line that arrived (leading line ends skipped), at most ten characters; what was
    // collected is dropped. Empty when nothing but line ends came.
    QString take();
    void clear() { m_pending.clear(); }
    bool isEmpty() const { return m_pending.isEmpty(); }

private:
    QByteArray m_pending;
};

// The reader's serial port ("COM" + n, mapped to a device by framework/ComPort.h).
class RfTicketPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Opens the port for reading; false when it cannot be opened (it stays closed).
    virtual bool open(const QString& portName) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

signals:
    void received(const QByteArray& bytes);
};

// The port the screens use: the serial one, unless tests installed a factory of their own.
std::unique_ptr<RfTicketPort> createRfTicketPort();
using RfTicketPortFactory = std::function<std::unique_ptr<RfTicketPort>()>;
void setRfTicketPortFactory(RfTicketPortFactory factory);  // an empty factory restores the serial port

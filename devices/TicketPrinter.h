#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QSerialPort;

// The two ticket printers of the coupon desk and their command streams: BOCA ticket printers
// (FGL, one ticket per write sequence) and the Star TSP700 in line mode. Texts go to both
// printers in code page 949.
namespace Boca {

// Layout coordinates (a quarter dot plus a margin of two) as "<RCrow,column>" in dots.
QByteArray position(int x, int y);
// "<Fn><HWn,n>": fonts 1 to 12 are F1-F4 and F6-F13, any other font the soft font SF1; the size
// is at least 1.
QByteArray font(int font, int size);
// A barcode of the number: orientation 0 or 1 prints normal, 2 or 3 upside down; 0 and 2
// portrait ("P"), the others landscape ("L").
QByteArray barcode(int orientation, int width, int height, const QString& number);

// What the printer answers "<S1>" with when it is ready.
constexpr char kReady = 0x11;
// The fault a reply's first byte reports, or empty text when it reports none.
QString replyMessage(char firstByte);

// One coupon ticket as the printer draws it.
struct Ticket {
    QString title;
    QString outletName;
    QString itemName;
    QString validUntil;  // "yyyy-mm-dd"
    QString remarks[3];
    QString couponNo;
    int counter = 0;  // the ticket's number in the print run
    bool lastOfCoupon = false;  // the coupon's last ticket ends with a full cut "<p>"
};
// The writes of one ticket in order: "<CB>", "<NR>", nine positioned fields, "<p>" or "<q>".
QList<QByteArray> ticketWrites(const Ticket& ticket);

}  // namespace Boca

namespace Star {

// ESC ACK SOH: the printer answers with its 7-byte automatic status.
QByteArray statusRequest();
// Empty when the 7-byte status reports the printer online; otherwise the message of its first
// fault, in the order the printer's manual ranks them.
QString statusError(const QByteArray& status);

// The size tags of a ticket text: {S} normal, {X} double height, {Y} double width, {Z} both.
QByteArray replaceSizeTags(QByteArray text);
// The writes that print a ticket text: initialise, the text with its size tags replaced, and
// the cut (1B 64 31 partial, 1B 64 33 full); one LF per line and at most 20 lines per write.
QList<QByteArray> textWrites(const QByteArray& text, bool partialCut);

// Barcode of a coupon number, centred, then back to the left margin.
QByteArray couponBarcode(const QString& couponNo);

}  // namespace Star

// The serial port of the ticket printer (comComPort) with the status waits of both printers.
// The waits run on the user-interface thread: they keep processing events, which is how the
// printer's answers arrive. Every problem is shown as an error box and reported as false.
class TicketPrinter : public QObject {
    Q_OBJECT
public:
    enum class Model { Boca, Star };

    explicit TicketPrinter(QObject* parent = nullptr);
    ~TicketPrinter() override;

    QSerialPort* port() const { return m_port; }

    // "COM" + number (mapped to a device by ComPort) or a device path.
    void setPortName(const QString& name);
    QString portName() const { return m_portName; }
    void setBaudRate(int baud);

    // Decides which buffer received bytes go to; BOCA replies that report a fault are shown at once.
    void setModel(Model model) { m_model = model; }
    Model model() const { return m_model; }

    // How long the waits last, in milliseconds (tests shorten them).
    struct Timeouts {
        int bocaReady = 5000;
        int starSettle = 100;
        int starStatus = 8000;
        int write = 3000;
    };
    void setTimeouts(const Timeouts& timeouts) { m_timeouts = timeouts; }

    bool open();
    bool isOpen() const;
    void close();
    // True while a wait for the printer runs.
    bool isWaiting() const { return m_waiting; }

    // Writes the bytes and waits until they are on their way; false when the port refuses.
    bool send(const QByteArray& bytes);

    // BOCA: asks "<S1>" and waits for the answer; true when the printer reports ready.
    bool BocaWaitReady();

    // Star: opens the port and asks its status.
    bool OpenStarPort();
    bool QueryStarStatus();
    // Prints the text (CR-separated lines with size tags) after up to `tries` status queries.
    bool SendStarText(const QByteArray& text, int tries, bool partialCut);
    void CloseStarPort() { close(); }

signals:
    void received();

private:
    void onReadyRead();
    // Processes events until `done` holds or the time is up; false on time-out.
    bool waitUntil(int milliseconds, const std::function<bool()>& done);
    bool sendAll(const QList<QByteArray>& writes);

    QSerialPort* m_port;
    QString m_portName = QStringLiteral("COM1");
    Model m_model = Model::Boca;
    Timeouts m_timeouts;
    QByteArray m_bocaBuffer;
    QByteArray m_starBuffer;
    bool m_waiting = false;
};

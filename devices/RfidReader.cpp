/*
 * Talks to an RFID reader over a serial port in text lines, one command and one answer at a time.
 * InitSearchPort finds the port whose reader reports the wanted model, and InitPort opens it and
 * asks for the model again. Reads, writes and beeps then share that one line until ClosePort drops
 * it; without it they do nothing. Each question blocks its caller until an answer or the time
 * limit, and other lines met on the way go to the callback.
 */
#include "devices/RfidReader.h"
#include "devices/ReaderPort.h"
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QSerialPort>

namespace {

// If all 16 ports open and none answers, a search waits about 3.2 seconds (16 times 200 ms).
constexpr int kHighestPort = 16;
constexpr int kSearchAnswerMs = 200;  // per port while searching
constexpr int kAnswerMs = 300;        // reads and beeps: well inside the screen's 500 ms poll
constexpr int kWriteAnswerMs = 1000;  // a block write takes the reader longer

RfidReaderFactory& installedFactory() {
    static RfidReaderFactory factory;
    return factory;
}

// One conversation with a reader on one port.
class ReaderLine {
public:
    explicit ReaderLine(RfidReader::Callback callback = nullptr) : m_callback(callback) {}

    bool open(const QString& portName) {
        if (!openReaderPort(m_port, portName, QIODevice::ReadWrite)) return false;
        m_pending.clear();
        return true;
    }
    void close() {
        if (m_port.isOpen()) m_port.close();
        m_pending.clear();
    }
    bool isOpen() const { return m_port.isOpen(); }

    // Sends the command and returns the first line that answers it: a line beginning with one of
    // the codes (followed by a blank or nothing). Empty when none came in time.
    QByteArray ask(const QByteArray& command, const QList<QByteArray>& answerCodes, int milliseconds) {
        if (!m_port.isOpen()) return {};
        takeAnnouncements();  // whatever came before the question is not its answer
        // An unfinished line left from before would otherwise be joined to the front of the
        // answer.
        m_pending.clear();
        // One deadline covers the write and all the reads, so a reader that keeps sending other
        // lines cannot prolong the wait.
        const QDeadlineTimer deadline(milliseconds);
        m_port.write(command + "\r\n");
        if (!m_port.waitForBytesWritten(int(deadline.remainingTime()))) return {};
        for (;;) {
            while (m_pending.contains('\n') || m_pending.contains('\r')) {
                const QByteArray line = takeLine();
                if (line.isEmpty()) continue;
                if (answers(line, answerCodes)) return line;
                announce(line);
            }
            const qint64 left = deadline.remainingTime();
            if (left <= 0 || !m_port.waitForReadyRead(int(left))) return {};
            // A piece without a line end stays in the store and is completed by the next read.
            m_pending += m_port.readAll();
        }
    }

private:
    // The blank keeps longer words apart: "RU" matches "RU" and "RU 12" but not "RUN".
    static bool answers(const QByteArray& line, const QList<QByteArray>& codes) {
        for (const QByteArray& code : codes)
            if (line == code || line.startsWith(code + ' ')) return true;
        return false;
    }
    QByteArray takeLine() {
        qsizetype end = 0;
        while (end < m_pending.size() && m_pending[end] != '\r' && m_pending[end] != '\n') ++end;
        const QByteArray line = m_pending.left(end).trimmed();
        // Removes one line-end character only. After CR LF the next call therefore returns an
        // empty line, which both callers skip.
        m_pending.remove(0, end + 1);
        return line;
    }
    void takeAnnouncements() {
        m_pending += m_port.readAll();
        while (m_pending.contains('\n') || m_pending.contains('\r')) {
            const QByteArray line = takeLine();
            if (!line.isEmpty()) announce(line);
        }
    }
    void announce(const QByteArray& line) const {
        // The callback learns only the length of the line, not its text.
        if (m_callback) m_callback(quint32(line.size()));
    }

    QSerialPort m_port;
    QByteArray m_pending;
    RfidReader::Callback m_callback;
};

// "ID 201" gives "201". Without a blank indexOf returns -1, so the whole line comes back.
QByteArray payload(const QByteArray& line) { return line.mid(line.indexOf(' ') + 1).trimmed(); }

class SerialRfidReader final : public RfidReader {
public:
    int InitSearchPort(const QString& model) override {
        for (int n = 1; n <= kHighestPort; ++n) {
            // The probe lives for one round, so its port is closed again before the next is tried
            // and before the caller opens the one found.
            ReaderLine probe;
            if (!probe.open(QStringLiteral("COM%1").arg(n))) continue;
            if (isModel(probe.ask("ID", {"ID"}, kSearchAnswerMs), model)) return n;
        }
        return 0;
    }

    bool InitPort(Callback callback, const QString&, const QString& model, const QString& portName) override {
        // The assignment destroys the previous line and closes its port before the open below, so
        // the same port can be opened again.
        m_line = std::make_unique<ReaderLine>(callback);
        if (m_line->open(portName) && isModel(m_line->ask("ID", {"ID"}, kAnswerMs), model)) return true;
        // A port that opened but gave no answer or another model is released, and the other
        // methods see no line.
        m_line.reset();
        return false;
    }

    QString RFReadUid() override {
        if (!m_line) return {};
        const QByteArray answer = m_line->ask("RU", {"RU"}, kAnswerMs);
        // A bare "RU" carries no UID and gives an empty string, as does a timeout; "RU E004" gives
        // "E004".
        return answer.size() > 2 ? QString::fromLatin1(payload(answer)) : QString();
    }

    bool RFWriteData(const QString& block, int keySelector, int accessSelector, const QString& data,
                     const QString& key) override {
        static const QRegularExpression blockNumber(QStringLiteral("^[0-9]{1,3}$"));
        const QString content = blockData(data);
        // Malformed values are refused here, before anything is sent to the reader.
        if (!m_line || !blockNumber.match(block).hasMatch() || content.isEmpty() || !isCardKey(key)) return false;
        const QByteArray command = QStringLiteral("WB %1 %2 %3 %4 %5")
                                       .arg(block)
                                       .arg(keySelector)
                                       .arg(accessSelector)
                                       .arg(content, key.toUpper())
                                       .toLatin1();
        // Listing "ER" ends the wait as soon as the reader refuses. A refusal and a timeout both
        // return false.
        return m_line->ask(command, {"OK", "ER"}, kWriteAnswerMs) == "OK";
    }

    void RFBeep(int count) override {
        // The result is dropped, but waiting for it keeps the reply from being announced as a
        // stray line by the next command.
        if (m_line) m_line->ask("BP " + QByteArray::number(count), {"OK", "ER"}, kAnswerMs);
    }

    void ClosePort() override { m_line.reset(); }

private:
    static bool isModel(const QByteArray& answer, const QString& model) {
        return !answer.isEmpty() && QString::fromLatin1(payload(answer)) == model;
    }

    std::unique_ptr<ReaderLine> m_line;
};

bool isHex(const QString& text, int digits) {
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]*$"));
    // The pattern also matches an empty text, so the length test is what rejects a missing key.
    return text.size() == digits && hex.match(text).hasMatch();
}

}  // namespace

// Brings data to the 32 hex digits of one block, in upper case; an empty result means it was
// refused. "1a2b" becomes "1A2B" followed by 28 zeros.
QString blockData(const QString& data) {
    constexpr int kDigits = 32;
    if (data.isEmpty() || !isHex(data, data.size())) return {};
    if (data.size() <= kDigits) return (data + QString(kDigits - data.size(), QLatin1Char('0'))).toUpper();
    // Longer data passes only if nothing but zeros is cut off: 34 digits ending in "00" are
    // shortened to 32, while an ending of "01" is refused.
    for (qsizetype i = kDigits; i < data.size(); ++i)
        if (data.at(i) != QLatin1Char('0')) return {};
    return data.left(kDigits).toUpper();
}
bool isCardKey(const QString& key) { return isHex(key, 12); }

std::unique_ptr<RfidReader> createRfidReader() {
    if (installedFactory()) return installedFactory()();
    return std::make_unique<SerialRfidReader>();
}

// An empty factory makes createRfidReader return the serial reader again.
void setRfidReaderFactory(RfidReaderFactory factory) { installedFactory() = std::move(factory); }

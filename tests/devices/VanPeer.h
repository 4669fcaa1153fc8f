#pragma once
// The loopback VAN peer of the card tests, and the reply telegrams it answers with.
//
// The card client uses fixed ports (the KSNET VAN 9563, the relay 3601-3610, the card-reader
// program 27016), so tests that listen on one of them, or need it silent, hold a lock on it across
// processes: test cases running side by side take turns. A test that holds more than one takes
// them in the order relay, VAN, card-reader program, so that two tests never wait on each other.
#include "tests/devices/TelegramText.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

constexpr quint16 kKsnetVanPort = 9563;
constexpr quint16 kRelayPort = 3601;  // the relay listens on 3601 to 3610
constexpr quint16 kKscatPort = 27016;

// Holds a port (or a group of them, named by its first) for this process until destroyed: a
// socket bound to a name of the machine's abstract namespace, which one process at a time may
// hold and which is released when the process ends, however it ends.
class PortLock {
public:
    explicit PortLock(quint16 port) {
        const QByteArray name = "kavo-card-test-port-" + QByteArray::number(port);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));  // sun_path[0] = 0: abstract
        const auto size = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        while (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), size) != 0 && errno == EADDRINUSE)
            ::usleep(20 * 1000);
    }
    ~PortLock() {
        if (m_fd >= 0) ::close(m_fd);
    }
    PortLock(const PortLock&) = delete;
    PortLock& operator=(const PortLock&) = delete;

private:
    int m_fd = -1;
};

// Listens on loopback ports in a thread of its own (the card client blocks while it waits), reads
// each request, answers it through the handler and closes the connection. Telegram framing reads
// the four-digit length field and what it counts; line framing reads one line (the relay) and
// ends the answer with CR LF. An empty answer closes the connection without a word.
class VanPeer {
public:
    enum Framing { Telegram, Line };
    using Handler = std::function<QByteArray(const QByteArray& request)>;

    VanPeer(quint16 firstPort, int portCount, Framing framing, Handler handler)
        : m_lock(firstPort), m_framing(framing), m_handler(std::move(handler)) {
        std::promise<bool> ready;
        auto listening = ready.get_future();
        m_thread = std::thread([this, firstPort, portCount, &ready] { serve(firstPort, portCount, ready); });
        m_listening = listening.get();
    }
    ~VanPeer() {
        m_stop = true;
        m_thread.join();
    }

    bool isListening() const { return m_listening; }
    QList<QByteArray> requests() const {
        std::lock_guard<std::mutex> hold(m_mutex);
        return m_requests;
    }

private:
    void serve(quint16 firstPort, int portCount, std::promise<bool>& ready) {
        std::vector<std::unique_ptr<QTcpServer>> servers;
        bool ok = true;
        for (int i = 0; i < portCount; ++i) {
            auto server = std::make_unique<QTcpServer>();
            ok = ok && server->listen(QHostAddress::LocalHost, quint16(firstPort + i));
            servers.push_back(std::move(server));
        }
        ready.set_value(ok);
        while (!m_stop) {
            for (auto& server : servers) {
                if (!server->waitForNewConnection(10)) continue;
                std::unique_ptr<QTcpSocket> socket(server->nextPendingConnection());
                socket->setParent(nullptr);
                answer(*socket);
            }
        }
    }

    void answer(QTcpSocket& socket) {
        QByteArray request;
        for (int waits = 0; !complete(request) && waits < 100; ++waits) {
            if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(50) && socket.state() != QTcpSocket::ConnectedState)
                break;
            request += socket.readAll();
        }
        if (m_framing == Line) while (request.endsWith('\n') || request.endsWith('\r')) request.chop(1);
        {
            std::lock_guard<std::mutex> hold(m_mutex);
            m_requests.append(request);
        }
        const QByteArray reply = m_handler(request);
        if (!reply.isEmpty()) {
            socket.write(m_framing == Line ? reply + "\r\n" : reply);
            while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(2000)) {}
        }
        socket.disconnectFromHost();
        if (socket.state() != QTcpSocket::UnconnectedState) socket.waitForDisconnected(2000);
    }

    bool complete(const QByteArray& request) const {
        if (m_framing == Line) return request.contains('\n');
        bool ok = false;
        const int length = request.left(4).toInt(&ok);
        return request.size() >= 4 && ok && request.size() >= 4 + length;
    }

    PortLock m_lock;
    Framing m_framing;
    Handler m_handler;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    bool m_listening = false;
    mutable std::mutex m_mutex;
    QList<QByteArray> m_requests;
};

// A relay that never says a word, on a loopback port: a listening socket nobody accepts from.
// Open, the system completes each connection and takes the request, and no answer comes; full,
// its one place in the queue is taken first, so a new connection is never even completed. After
// holdMs it closes (the waiting connections are reset), so that an exchange that waited for it
// without a limit ends as well, late.
class SilentRelay {
public:
    enum Kind { Open, Full };

    SilentRelay(quint16 port, Kind kind, int holdMs) : m_lock(port) {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int one = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in address = loopback(port);
        m_listening = m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                      ::listen(m_fd, kind == Full ? 0 : 8) == 0;
        if (m_listening && kind == Full) {
            // Backlog 0 holds one completed connection; the second attempt is already left waiting.
            for (int i = 0; i < 2; ++i) {
                const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
                ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
                m_fillers.push_back(filler);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        m_closer = std::thread([this, holdMs] {
            std::unique_lock<std::mutex> hold(m_mutex);
            m_ended.wait_for(hold, std::chrono::milliseconds(holdMs), [this] { return m_done; });
            closeAll();
        });
    }
    ~SilentRelay() {
        {
            std::lock_guard<std::mutex> hold(m_mutex);
            m_done = true;
        }
        m_ended.notify_all();
        m_closer.join();
    }
    SilentRelay(const SilentRelay&) = delete;
    SilentRelay& operator=(const SilentRelay&) = delete;

    bool isListening() const { return m_listening; }

private:
    static sockaddr_in loopback(quint16 port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    void closeAll() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
        for (int filler : m_fillers) ::close(filler);
        m_fillers.clear();
    }

    PortLock m_lock;
    int m_fd = -1;
    std::vector<int> m_fillers;
    bool m_listening = false;
    std::thread m_closer;
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
};

// Reply telegrams as the VAN hosts send them, fields put at their 1-based positions.
namespace VanReplies {

inline void put(QByteArray& telegram, int position, const QString& text) {
    putTelegramText(telegram, position, text);
}

struct Approval {
    bool approved = true;
    QString date = QStringLiteral("261203");  // yymmdd
    QString time = QStringLiteral("101530");
    QString message = QStringLiteral("정상승인");
    QString message2;                     // KSNET CAT: the second message line
    QString code = QStringLiteral("7001");  // the reply code of a refusal
    QString approvalNo = QStringLiteral("123456789012");
    QString joinNo = QStringLiteral("JOIN000000001");
    QString issuerCode = QStringLiteral("01");
    QString issuerName = QStringLiteral("국세청");
    QString companyCode = QStringLiteral("02");
    QString companyName = QStringLiteral("현금영수증");
    QString cardNo = QStringLiteral("010****5678");
};

// A KSNET reply of 200 bytes with its length field "0196".
inline QByteArray ksnet(const Approval& a) {
    QByteArray t(200, ' ');
    put(t, 1, QStringLiteral("0196"));
    put(t, 34, a.approved ? QStringLiteral("O") : QStringLiteral("X"));
    put(t, 35, a.date);
    put(t, 41, a.time);
    put(t, 48, a.message);
    put(t, 80, a.approved ? a.approvalNo : a.code);
    put(t, 92, a.joinNo);
    put(t, 107, a.issuerCode);
    put(t, 109, a.issuerName);
    put(t, 125, a.companyCode);
    put(t, 127, a.companyName);
    return t;
}

// A KSNET CAT reply of the given length ("O" at position 41 for an approval).
inline QByteArray kscat(const Approval& a, int length = 400) {
    QByteArray t(qMax(length, 400), ' ');
    put(t, 41, a.approved ? QStringLiteral("O") : QStringLiteral("X"));
    put(t, 42, a.code);
    put(t, 50, a.date);
    put(t, 56, a.time);
    put(t, 63, a.message);
    put(t, 79, a.message2);
    put(t, 95, a.approvalNo);
    put(t, 127, a.joinNo);
    put(t, 142, a.issuerCode);
    put(t, 144, a.issuerName);
    put(t, 160, a.companyCode);
    put(t, 162, a.companyName);
    put(t, 337, a.cardNo);
    return t.left(length);
}

}  // namespace VanReplies

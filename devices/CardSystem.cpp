/*
 * Gives the card client its view of the Linux system: whether a host answers a ping, whether a
 * program runs, and how to start or notify the helper programs. The ping works on a plain ICMP
 * socket, the process search reads /proc, and the daemon is reached through a local socket. The
 * calls share no state, but the ping and the daemon calls block their caller until an answer or a
 * timeout.
 */
#include "devices/CardSystem.h"
#include "devices/CardClient.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The probe and the notice must use the same name, the one the daemon listens on.
const QString kDaemonSocket = QStringLiteral("TfrmCardDemon");
constexpr int kDaemonWaitMs = 1000;
constexpr int kPingTimeoutMs = 5000;

// An ICMP socket: unprivileged where the system allows it, raw otherwise; -1 when neither may be
// opened.
int openIcmpSocket(bool& raw) {
    // The flag tells the reader of replies which layout to expect: a raw socket delivers the IP
    // header too.
    raw = false;
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd >= 0) return fd;
    raw = true;
    return ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
}

// The Internet checksum: 16-bit words are added, carries folded back in, and the sum inverted.
// Words 0800, 0000, 1234 and 0001 add up to 1A35, which gives E5CA. The result is in host order,
// so the caller applies htons.
quint16 icmpChecksum(const unsigned char* data, size_t length) {
    quint32 sum = 0;
    for (size_t i = 0; i + 1 < length; i += 2) sum += quint32(data[i] << 8 | data[i + 1]);
    if (length % 2) sum += quint32(data[length - 1] << 8);
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    return quint16(~sum);
}

// Waits for an echo reply from the address (a raw socket also sees other ICMP traffic).
bool awaitEchoReply(int fd, bool raw, in_addr_t from, quint16 id, quint16 sequence) {
    using Clock = std::chrono::steady_clock;
    // One fixed deadline covers all passes; the time left is worked out anew each time, so
    // unrelated packets cannot prolong the wait.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kPingTimeoutMs);
    unsigned char buffer[1500];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        const int r = ::poll(&p, 1, int(left));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        sockaddr_in sender{};
        socklen_t size = sizeof sender;
        const ssize_t n = ::recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&sender), &size);
        if (n <= 0 || sender.sin_addr.s_addr != from) continue;
        size_t offset = 0;
        // The low half of the first byte counts 32-bit words: 0x45 means 5, so the ICMP part
        // starts at byte 20.
        if (raw) offset = size_t(buffer[0] & 0x0F) * 4;  // the IP header comes first
        if (size_t(n) < offset + sizeof(icmphdr)) continue;
        icmphdr reply;
        memcpy(&reply, buffer + offset, sizeof reply);
        // The kernel sets the identifier of an unprivileged socket itself.
        if (reply.type == ICMP_ECHOREPLY && ntohs(reply.un.echo.sequence) == sequence &&
            (!raw || ntohs(reply.un.echo.id) == id))
            return true;
    }
}

// The state in /proc/<pid>/stat follows the process name in parentheses.
bool isZombie(const QString& procDir) {
    QFile stat(procDir + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = stat.read(512);
    // The last parenthesis is searched because the process name may contain one itself. In "812
    // (till) Z 1" the state is two characters after it.
    const qsizetype close = text.lastIndexOf(')');
    return close >= 0 && text.mid(close + 2, 1) == "Z";
}

}  // namespace

int PingHost(const QString& address) {
    // Only a dotted IPv4 address is tested.
    const QStringList parts = address.trimmed().split(QLatin1Char('.'));
    in_addr target{};
    if (parts.size() != 4 || ::inet_pton(AF_INET, address.trimmed().toLatin1().constData(), &target) != 1) return 0;

    bool raw = false;
    const int fd = openIcmpSocket(raw);
    if (fd < 0) return 0;
    const quint16 id = quint16(::getpid());
    const quint16 sequence = 1;
    // Zero-filled, because the checksum field must be 0 while the checksum is computed.
    icmphdr request{};
    request.type = ICMP_ECHO;
    request.un.echo.id = htons(id);
    request.un.echo.sequence = htons(sequence);
    request.checksum = htons(icmpChecksum(reinterpret_cast<const unsigned char*>(&request), sizeof request));

    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr = target;
    const bool sent = ::sendto(fd, &request, sizeof request, 0, reinterpret_cast<sockaddr*>(&to), sizeof to) ==
                      ssize_t(sizeof request);
    const bool answered = sent && awaitEchoReply(fd, raw, target.s_addr, id, sequence);
    ::close(fd);
    // Once a socket is open, a failed send counts as no answer, not as an impossible test.
    return answered ? 1 : -1;
}

bool IsProcessRunning(const QString& exeName) {
    const QString wanted = exeName.trimmed().toUpper();
    if (wanted.isEmpty()) return false;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        // Only the numeric entries of /proc are processes.
        if (pid.isEmpty() || !pid.front().isDigit()) continue;
        const QString base = QStringLiteral("/proc/") + pid;
        if (isZombie(base)) continue;  // ended, only not yet collected by its parent
        // The program file (readable for one's own processes), the first argument as the process
        // was started, and the kernel's process name (a script's own name).
        QStringList names{QFileInfo(QFile::symLinkTarget(base + QStringLiteral("/exe"))).fileName()};
        // A process may end during the search or be closed to this user; files that cannot be read
        // then simply add no name.
        QFile cmdline(base + QStringLiteral("/cmdline"));
        if (cmdline.open(QIODevice::ReadOnly)) {
            const QByteArray args = cmdline.read(4096);
            const QString first = QString::fromLocal8Bit(args.left(args.indexOf('\0')));
            names << QFileInfo(first).fileName() << first;
        }
        QFile comm(base + QStringLiteral("/comm"));
        // Linux cuts this name to 15 characters, so a longer program name can match only through
        // the other sources.
        if (comm.open(QIODevice::ReadOnly)) names << QString::fromLocal8Bit(comm.readAll().trimmed());
        for (const QString& name : names)
            if (!name.isEmpty() && name.toUpper() == wanted) return true;
    }
    return false;
}

bool CardSystem::startProgram(const QString& path) {
    // The program starts in its own folder, without arguments, and goes on running after this one
    // ends. True means it was started, not that it is ready.
    return QProcess::startDetached(path, {}, QFileInfo(path).absolutePath());
}

bool CardSystem::cardDaemonRunning() {
    QLocalSocket socket;
    socket.connectToServer(kDaemonSocket);
    // A daemon counts as running only if it accepts a connection within a second; nothing is sent
    // to it.
    const bool listening = socket.waitForConnected(kDaemonWaitMs);
    socket.abort();
    return listening;
}

void CardSystem::notifyCardDaemon() {
    QLocalSocket daemon;
    daemon.connectToServer(kDaemonSocket);
    if (!daemon.waitForConnected(kDaemonWaitMs)) return;
    // The notice carries no data; AppendCardDemonRecord has already stored the record.
    daemon.write("WM_CARD_RECORD\n");
    // The write is only buffered, so each step is waited for; otherwise the socket could be
    // destroyed before the notice has left.
    daemon.waitForBytesWritten(kDaemonWaitMs);
    daemon.disconnectFromServer();
    // The socket may already be closed by now, and waitForDisconnected must not be called on an
    // unconnected one.
    if (daemon.state() != QLocalSocket::UnconnectedState) daemon.waitForDisconnected(kDaemonWaitMs);
}

// A viewer's wait beside clients that send their requests slowly, against the report service
// program as an administrator starts it, on a database of its own (the program's tables, no
// rows):
//
//     bench_SlowClientsBench <path of kavo_report_server> [--slow N] [--addresses A] [--seconds S]
//                            [--every MS]
//
// A viewer asks for a one-day report on a fresh connection every MS milliseconds (500) for S
// seconds (25): alone, then beside N connections (140) that each send a request's header one
// byte every 2 seconds, first from A addresses of this computer's loopback network in turn
// (50: 127.0.0.2 to 127.0.0.51), then all from 127.0.0.1. A slow connection that the service
// closes is opened again at once, as a client that keeps trying does. Printed for each: the
// viewer's first wait, its median and its longest, and the requests that got no answer within
// 30 seconds. The service's access log goes to a file of the bench's temporary folder.
#include "bench/Pairs.h"
#include "database/SchemaRunner.h"
#include "framework/data/Database.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;
using Steady = std::chrono::steady_clock;

namespace {

int g_port = 0;

// A connection to the service from the address given (nullptr: 127.0.0.1); -1 when it fails.
int connectFrom(const char* from, int flags = 0) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | flags, 0);
    if (from) {
        sockaddr_in at{};
        at.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &at.sin_addr);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) {
            ::close(fd);
            return -1;
        }
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(quint16(g_port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// One request on a fresh connection from 127.0.0.1, read to the end of the answer: milliseconds,
// and the status (0: none within 30 s).
std::pair<double, int> ask(const std::string& path) {
    QElapsedTimer timer;
    timer.start();
    const int fd = connectFrom(nullptr);
    if (fd < 0) return {timer.nsecsElapsed() / 1e6, 0};
    timeval wait{30, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    char buf[16384];
    for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;) answer.append(buf, size_t(n));
    ::close(fd);
    const int status = answer.rfind("HTTP/1.1 ", 0) == 0 ? std::atoi(answer.c_str() + 9) : 0;
    return {timer.nsecsElapsed() / 1e6, status};
}

// N connections that each send a request's header one byte every 2 seconds, the first at once,
// from the addresses given in turn; each one the service closes is opened again.
class SlowSenders {
public:
    SlowSenders(int n, const std::vector<std::string>& from) {
        for (int i = 0; i < n; ++i) m_slots.push_back({from.empty() ? std::string() : from[size_t(i) % from.size()]});
        for (Slot& s : m_slots) open(s);
        m_thread = std::thread([this] { run(); });
    }
    ~SlowSenders() {
        m_stop = true;
        m_thread.join();
        for (Slot& s : m_slots)
            if (s.fd >= 0) ::close(s.fd);
    }
    long reopened() const { return m_reopened; }

private:
    struct Slot {
        std::string from;
        int fd = -1;
        size_t at = 0;
        Steady::time_point next{};
    };

    void open(Slot& s) {
        s.fd = connectFrom(s.from.empty() ? nullptr : s.from.c_str());
        s.at = 0;
        s.next = Steady::now();
    }

    void run() {
        static const char request[] = "GET /REPORT/%EC%98%81%EC%97%85%EC%9E%A5/x.mrd HTTP/1.1\r\nHost: x\r\n";
        std::vector<pollfd> fds(m_slots.size());
        while (!m_stop) {
            const auto now = Steady::now();
            for (Slot& s : m_slots) {
                if (s.fd < 0) {
                    open(s);
                    ++m_reopened;
                    continue;
                }
                if (s.next > now) continue;
                ::send(s.fd, request + s.at, 1, MSG_NOSIGNAL);
                s.at = (s.at + 1) % (sizeof request - 1);
                s.next = now + std::chrono::seconds(2);
            }
            for (size_t i = 0; i < m_slots.size(); ++i) fds[i] = {m_slots[i].fd, POLLIN, 0};
            if (::poll(fds.data(), fds.size(), 50) <= 0) continue;
            for (size_t i = 0; i < m_slots.size(); ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                char sink[4096];
                const ssize_t n = ::recv(m_slots[i].fd, sink, sizeof sink, MSG_DONTWAIT);
                if (n > 0) continue;  // an answer: the end follows
                ::close(m_slots[i].fd);
                m_slots[i].fd = -1;
            }
        }
    }

    std::vector<Slot> m_slots;
    std::atomic<bool> m_stop{false};
    std::atomic<long> m_reopened{0};
    std::thread m_thread;
};

// The viewer's waits: one request every `everyMs` for `seconds`.
void viewer(const char* label, const std::string& path, int everyMs, int seconds) {
    std::vector<double> waits;
    int failed = 0;
    const auto end = Steady::now() + std::chrono::seconds(seconds);
    for (auto next = Steady::now(); next < end; next += std::chrono::milliseconds(everyMs)) {
        std::this_thread::sleep_until(next);
        const auto [ms, status] = ask(path);
        if (status == 200) waits.push_back(ms);
        else ++failed;
        next = std::max(next, Steady::now() - std::chrono::milliseconds(everyMs));
    }
    std::printf("   %-34s first %7.1f ms, median %7.1f ms, longest %7.1f ms (%zu answered, %d not); load average %s\n",
                label, waits.empty() ? 0.0 : waits.front(), bench::median(waits),
                waits.empty() ? 0.0 : *std::max_element(waits.begin(), waits.end()), waits.size(), failed,
                qPrintable(bench::loadAverage()));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: bench_SlowClientsBench <kavo_report_server> [--slow N] [--addresses A] "
                             "[--seconds S] [--every MS]\n");
        return 2;
    }
    int slow = 140, addresses = 50, seconds = 25, every = 500;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const int value = args[i + 1].toInt();
        if (args[i] == u"--slow") slow = value;
        else if (args[i] == u"--addresses") addresses = value;
        else if (args[i] == u"--seconds") seconds = value;
        else if (args[i] == u"--every") every = qMax(1, value);
    }

    QTemporaryDir dir;
    ConnectionSettings settings;
    settings.database = dir.filePath(u"kavo.db"_s);
    {
        Database db;
        db.setSettings(settings);
        db.open();
        db.startTransaction();
        SchemaRunner::createSchema(db);
        db.commit();
    }
    {  // a free port
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof at;
        ::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &length);
        g_port = ntohs(at.sin_port);
        ::close(fd);
    }
    QProcess service;
    service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    service.start(args[0], {settings.database, u"--port"_s, QString::number(g_port), u"--log"_s, dir.filePath(u"access.log"_s)});
    if (!service.waitForReadyRead(60000)) {
        std::fprintf(stderr, "the service did not start\n");
        return 1;
    }
    std::printf("%s on port %d; %d slow connections, a viewer every %d ms for %d s\n", qPrintable(args[0]), g_port, slow,
                every, seconds);

    // 환급기일일마감 of 11 June 2024: a one-page report of a day.
    const std::string path = "/REPORT/%EC%98%81%EC%97%85%EC%9E%A5%EA%B4%80%EB%A6%AC/"
                             "%ED%99%98%EA%B8%89%EA%B8%B0%EC%9D%BC%EC%9D%BC%EB%A7%88%EA%B0%90.mrd?rp=%2Frp%20%5B20240611%5D";
    for (int i = 0; i < 4; ++i) ask(path);  // the workers have their connection and fonts
    viewer("alone", path, every, std::min(seconds, 5));

    std::vector<std::string> from;
    for (int i = 0; i < addresses; ++i) from.push_back("127.0.0." + std::to_string(2 + i));
    {
        SlowSenders senders(slow, from);
        viewer(qPrintable(u"beside %1 from %2 addresses"_s.arg(slow).arg(addresses)), path, every, seconds);
        std::printf("   (slow connections opened again: %ld)\n", senders.reopened());
    }
    std::this_thread::sleep_for(std::chrono::seconds(11));  // the service is rid of them
    {
        SlowSenders senders(slow, {});
        viewer(qPrintable(u"beside %1 from 127.0.0.1"_s.arg(slow)), path, every, seconds);
        std::printf("   (slow connections opened again: %ld)\n", senders.reopened());
    }
    service.terminate();
    service.waitForFinished(10000);
    return 0;
}

#include "reports/ReportConnections.h"
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <list>
#include <netdb.h>
#include <poll.h>
#include <pthread.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// A connection between two requests: its socket, its client, and what it has sent of its next
// request.
struct ReportHttpServer::Connection {
    socket_t sock = INVALID_SOCKET;
    std::string client;
    int port = -1;
    std::string buffer;          // received, not yet taken by the library
    size_t scanned = 0;          // the buffer is looked through for the end of the header up to here
    bool lineWhole = false;      // the request line has come
    bool started = false;        // the request's first byte has come
    Clock::time_point until;     // its idle time, or the request's deadline once it has started
    size_t requestsLeft = 0;     // requests the connection may still carry
};

namespace {

using Clock = std::chrono::steady_clock;

// The connection the calling thread answers.
struct ConnectionState {
    std::string client;
    bool closeAfter = false;  // the answer ends the connection
    bool timedOut = false;    // the request ran out of time
};
thread_local ConnectionState t_state;

// Connection threads: one per request being answered, started as requests come, up to a limit;
// a request beyond it waits for one to be answered.
class ConnectionThreads final : public httplib::TaskQueue {
public:
    explicit ConnectionThreads(size_t limit) : m_limit(std::max<size_t>(1, limit)) {}
    ~ConnectionThreads() override { shutdown(); }

    void enqueue(std::function<void()> fn) override {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(fn));
        if (m_jobs.size() > m_idle && m_threads.size() < m_limit)
            m_threads.emplace_back([this] {
                pthread_setname_np(pthread_self(), "report-conn");
                run();
            });
        m_wake.notify_one();
    }

    void shutdown() override {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads)
            if (t.joinable()) t.join();
    }

private:
    void run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            ++m_idle;
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            --m_idle;
            if (m_jobs.empty()) return;  // stopping, and nothing left to answer
            std::function<void()> fn = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            fn();
            lock.lock();
        }
    }

    const size_t m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::list<std::thread> m_threads;
    size_t m_idle = 0;
    bool m_stopping = false;
};

// The numeric address and port of a socket address.
void addressOf(const sockaddr* address, socklen_t length, std::string& host, int& port) {
    char name[NI_MAXHOST] = {}, service[NI_MAXSERV] = {};
    if (::getnameinfo(address, length, name, sizeof name, service, sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        host = name;
        port = std::atoi(service);
    }
}

enum class Wait { Ready, TimedOut, Ended };

// A connection's request as the library reads it, and its socket as the library writes the
// answer. The request is read from what has come of it, never from the socket: the library
// reads no more than its line and header (a body is refused before it is read), and where these
// are cut short (late, too long, or the client stopped sending) the stream ends there, as if the
// client had closed it, and the library answers what it has. The answer is written as the client
// takes it, within its silence; or, on the thread that reads the requests, only as far as the
// socket takes it at once.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(ReportHttpServer::Connection& c, std::chrono::milliseconds writeSilence,
                     const std::atomic<bool>& stopping, bool atOnce)
        : m_c(c), m_writeSilence(writeSilence), m_stopping(stopping), m_atOnce(atOnce) {}
    // What the library took of the request is gone; what follows it stays for the next one.
    ~ConnectionStream() override { m_c.buffer.erase(0, m_at); }

    bool is_readable() const override { return m_at < m_c.buffer.size(); }
    bool is_writable() const override {
        return m_atOnce || wait(POLLOUT, Clock::now() + m_writeSilence) == Wait::Ready;
    }

    ssize_t read(char* ptr, size_t size) override {
        const size_t n = std::min(size, m_c.buffer.size() - m_at);
        std::memcpy(ptr, m_c.buffer.data() + m_at, n);
        m_at += n;
        return ssize_t(n);
    }

    ssize_t write(const char* ptr, size_t size) override {
        for (;;) {
            if (!is_writable()) return -1;
            const ssize_t n = ::send(m_c.sock, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n >= 0) return n;
            if (errno == EINTR || ((errno == EAGAIN || errno == EWOULDBLOCK) && !m_atOnce)) continue;
            return -1;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = m_c.client;
        port = m_c.port;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage at{};
        socklen_t length = sizeof at;
        if (::getsockname(m_c.sock, reinterpret_cast<sockaddr*>(&at), &length) == 0)
            addressOf(reinterpret_cast<sockaddr*>(&at), length, ip, port);
    }
    socket_t socket() const override { return m_c.sock; }

private:
    // Waits for the socket, a little at a time, so that a service that stops is seen at once.
    Wait wait(short events, Clock::time_point until) const {
        for (;;) {
            if (m_stopping) return Wait::Ended;
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0) return Wait::TimedOut;
            pollfd fd{m_c.sock, events, 0};
            const int ready = ::poll(&fd, 1, int(std::min<long long>(left, 100)));
            if (ready > 0) return Wait::Ready;  // writable, or ended: the call that follows tells
            if (ready < 0 && errno != EINTR) return Wait::Ended;
        }
    }

    ReportHttpServer::Connection& m_c;
    const std::chrono::milliseconds m_writeSilence;
    const std::atomic<bool>& m_stopping;
    const bool m_atOnce;
    size_t m_at = 0;
};

bool isThisComputer(const std::string& client) {
    return client == "127.0.0.1" || client == "::1" || client == "::ffff:127.0.0.1";
}

// After a refusal: no more is read of what the client sends, but what it has already sent is
// taken off for a moment, so that its system does not drop the answer on a reset connection.
void closeGently(socket_t sock) {
    ::shutdown(sock, SHUT_WR);
    const auto until = Clock::now() + std::chrono::milliseconds(300);
    char sink[16384];
    for (size_t taken = 0; taken < (1u << 20);) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        pollfd fd{sock, POLLIN, 0};
        if (left <= 0 || ::poll(&fd, 1, int(left)) <= 0) break;
        const ssize_t n = ::recv(sock, sink, sizeof sink, MSG_DONTWAIT);
        if (n <= 0) break;
        taken += size_t(n);
    }
}

// Whether the request's line and header have come whole: the request line, then lines up to an
// empty one, as the library reads them. A request line longer than the library takes is enough:
// the library refuses it without its header.
bool headWhole(ReportHttpServer::Connection& c) {
    for (;;) {
        const size_t end = c.buffer.find('\n', c.scanned);
        if (end == std::string::npos) return false;
        const size_t start = c.scanned;
        c.scanned = end + 1;
        if (!c.lineWhole) {
            c.lineWhole = true;
            if (end + 1 - start > CPPHTTPLIB_REQUEST_URI_MAX_LENGTH) return true;
            continue;
        }
        if (end == start + 1 && c.buffer[start] == '\r') return true;
    }
}

// An epoll event's socket, or the wake-up call.
epoll_event eventOf(int fd, uint32_t events) {
    epoll_event e{};
    e.events = events;
    e.data.fd = fd;
    return e;
}

}  // namespace

ReportHttpServer::ReportHttpServer(const ConnectionLimits& limits)
    : m_limits(limits), m_threads(std::make_unique<ConnectionThreads>(size_t(std::max(1, limits.threads)))) {
    m_wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

ReportHttpServer::~ReportHttpServer() {
    stopServing();
    m_threads.reset();
    if (m_wake >= 0) ::close(m_wake);
}

const std::string& ReportHttpServer::client() { return t_state.client; }
bool ReportHttpServer::requestTimedOut() { return t_state.timedOut; }
void ReportHttpServer::closeAfterAnswer() { t_state.closeAfter = true; }

bool ReportHttpServer::admit(const std::string& client) {
    if (m_limits.perClient <= 0 || isThisComputer(client)) return true;
    std::lock_guard lock(m_mutex);
    int& held = m_perClient[client];
    if (held >= m_limits.perClient) return false;
    ++held;
    return true;
}

void ReportHttpServer::release(const std::string& client) {
    if (m_limits.perClient <= 0 || isThisComputer(client)) return;
    std::lock_guard lock(m_mutex);
    const auto it = m_perClient.find(client);
    if (it != m_perClient.end() && --it->second <= 0) m_perClient.erase(it);
}

// The answer is written as it stands, without waiting for the client or reading its request.
void ReportHttpServer::refuseCrowded(socket_t sock, const std::string& client) {
    httplib::Request req;
    req.remote_addr = client;
    httplib::Response res;
    res.status = 503;
    if (crowdedAnswer) crowdedAnswer(res, client);
    std::string answer = "HTTP/1.1 " + std::to_string(res.status) + " Service Unavailable\r\nContent-Type: " +
                         res.get_header_value("Content-Type") + "\r\nContent-Length: " + std::to_string(res.body.size()) +
                         "\r\nConnection: close\r\n\r\n" + res.body;
    (void)::send(sock, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    ::shutdown(sock, SHUT_WR);
    char sink[4096];
    for (int i = 0; i < 16 && ::recv(sock, sink, sizeof sink, MSG_DONTWAIT) > 0; ++i) {
    }
    if (refusalLog) refusalLog(req, res);
}

bool ReportHttpServer::serve() {
    {
        std::lock_guard lock(m_lifeMutex);
        if (m_stopping || svr_sock_ == INVALID_SOCKET || m_wake < 0 || m_serving) return m_stopping;
        m_serving = true;
    }
    const socket_t listening = svr_sock_;
    ::fcntl(listening, F_SETFL, ::fcntl(listening, F_GETFL) | O_NONBLOCK);
    m_epoll = ::epoll_create1(EPOLL_CLOEXEC);
    epoll_event listen = eventOf(listening, EPOLLIN), wake = eventOf(m_wake, EPOLLIN);
    ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, listening, &listen);
    ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, m_wake, &wake);

    epoll_event events[64];
    while (!m_stopping) {
        const Clock::time_point now = Clock::now();
        Clock::time_point next = Clock::time_point::max();
        if (!m_deadlines.empty()) next = m_deadlines.begin()->first;
        if (m_acceptAgain != Clock::time_point{}) next = std::min(next, m_acceptAgain);
        const int timeout = next == Clock::time_point::max()
                                ? -1
                                : int(std::clamp<long long>(std::chrono::ceil<std::chrono::milliseconds>(next - now).count(), 0, 60000));
        const int n = ::epoll_wait(m_epoll, events, 64, timeout);
        if (n < 0 && errno != EINTR) break;
        for (int i = 0; i < n && !m_stopping; ++i) {
            const int fd = events[i].data.fd;
            if (fd == m_wake) {
                uint64_t count;
                while (::read(m_wake, &count, sizeof count) > 0) {
                }
                adoptReturned();
            } else if (fd == listening) {
                acceptAll(listening);
            } else {
                readFrom(fd);
            }
        }
        const Clock::time_point after = Clock::now();
        if (m_acceptAgain != Clock::time_point{} && after >= m_acceptAgain) {
            m_acceptAgain = {};
            epoll_event again = eventOf(listening, EPOLLIN);
            ::epoll_ctl(m_epoll, EPOLL_CTL_MOD, listening, &again);
        }
        expire(after);
    }

    // Stopping: what is being read is dropped, what is being answered is answered and closed.
    std::vector<std::unique_ptr<Connection>> returned;
    {
        std::lock_guard lock(m_lifeMutex);
        m_closed = true;
        returned.swap(m_returned);
    }
    for (std::unique_ptr<Connection>& c : returned) finish(std::move(c));
    for (auto& [fd, c] : m_reading) finish(std::move(c));
    m_reading.clear();
    m_deadlines.clear();
    m_threads->shutdown();
    ::close(m_epoll);
    m_epoll = -1;
    if (const socket_t sock = svr_sock_.exchange(INVALID_SOCKET); sock != INVALID_SOCKET) {
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
    }
    return true;
}

void ReportHttpServer::stopServing() {
    std::lock_guard lock(m_lifeMutex);
    m_stopping = true;
    if (m_serving) {
        const uint64_t one = 1;
        (void)!::write(m_wake, &one, sizeof one);
    } else if (const socket_t sock = svr_sock_.exchange(INVALID_SOCKET); sock != INVALID_SOCKET) {
        ::close(sock);
    }
}

void ReportHttpServer::acceptAll(socket_t listening) {
    for (;;) {
        sockaddr_storage at{};
        socklen_t length = sizeof at;
        const int sock = ::accept4(listening, reinterpret_cast<sockaddr*>(&at), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (sock < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // No socket to be had until a connection ends: the others are read meanwhile, and
                // the waiting ones are taken a moment later.
                m_acceptAgain = Clock::now() + std::chrono::milliseconds(100);
                epoll_event none = eventOf(listening, 0);
                ::epoll_ctl(m_epoll, EPOLL_CTL_MOD, listening, &none);
            }
            return;
        }
        auto c = std::make_unique<Connection>();
        c->sock = sock;
        addressOf(reinterpret_cast<sockaddr*>(&at), length, c->client, c->port);
        c->requestsLeft = std::max<size_t>(1, keep_alive_max_count_);
        t_state = ConnectionState{c->client};
        if (!admit(c->client)) {
            refuseCrowded(sock, c->client);
            ::close(sock);
        } else {
            watch(std::move(c));
        }
        t_state = ConnectionState();
    }
}

// A connection to be read, new or back from its answer: idle until its next request's first
// byte, or at once where that has come.
void ReportHttpServer::watch(std::unique_ptr<Connection> c) {
    const int fd = c->sock;
    c->scanned = 0;
    c->lineWhole = false;
    c->started = !c->buffer.empty();
    c->until = Clock::now() + (c->started ? m_limits.request : m_limits.idle);
    epoll_event e = eventOf(fd, EPOLLIN | EPOLLRDHUP);
    if (::epoll_ctl(m_epoll, EPOLL_CTL_ADD, fd, &e) != 0) {
        finish(std::move(c));
        return;
    }
    m_deadlines.insert({c->until, fd});
    const bool whole = c->started && headWhole(*c);
    m_reading.emplace(fd, std::move(c));
    if (whole) dispatch(fd);
}

std::unique_ptr<ReportHttpServer::Connection> ReportHttpServer::unwatch(int fd) {
    const auto it = m_reading.find(fd);
    if (it == m_reading.end()) return nullptr;
    std::unique_ptr<Connection> c = std::move(it->second);
    m_reading.erase(it);
    m_deadlines.erase({c->until, fd});
    ::epoll_ctl(m_epoll, EPOLL_CTL_DEL, fd, nullptr);
    return c;
}

void ReportHttpServer::setDeadline(Connection& c, Clock::time_point until) {
    m_deadlines.erase({c.until, c.sock});
    c.until = until;
    m_deadlines.insert({until, c.sock});
}

// Takes what the client has sent, up to the end of the request's header or its budget.
void ReportHttpServer::readFrom(int fd) {
    const auto it = m_reading.find(fd);
    if (it == m_reading.end()) return;
    Connection& c = *it->second;
    char chunk[8192];
    for (;;) {
        const size_t room = m_limits.headBytes > c.buffer.size() ? m_limits.headBytes - c.buffer.size() : 0;
        if (room == 0) return dispatch(fd);  // the library refuses what it has
        const ssize_t n = ::recv(fd, chunk, std::min(room, sizeof chunk), 0);
        if (n > 0) {
            c.buffer.append(chunk, size_t(n));
            if (!c.started) {
                c.started = true;
                setDeadline(c, Clock::now() + m_limits.request);
            }
            if (headWhole(c)) return dispatch(fd);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        // The client has closed its side, or the connection failed: a request cut short is
        // answered as far as it came, as the library reads it; nothing else is said.
        std::unique_ptr<Connection> ended = unwatch(fd);
        if (n == 0 && ended->started) answerHere(std::move(ended), false);
        else finish(std::move(ended));
        return;
    }
}

// Connections silent past their idle time are closed; requests late past their deadline are
// answered (408) and their connections closed.
void ReportHttpServer::expire(Clock::time_point now) {
    while (!m_deadlines.empty() && m_deadlines.begin()->first <= now) {
        std::unique_ptr<Connection> c = unwatch(m_deadlines.begin()->second);
        if (!c) {
            m_deadlines.erase(m_deadlines.begin());
            continue;
        }
        if (c->started) answerHere(std::move(c), true);
        else finish(std::move(c));
    }
}

// A request whose line and header have come is answered on a connection thread.
void ReportHttpServer::dispatch(int fd) {
    Connection* c = unwatch(fd).release();
    m_threads->enqueue([this, c] { answer(c); });
}

// A request that will come no further is answered on the reading thread, as far as the socket
// takes the answer at once, and its connection closed.
void ReportHttpServer::answerHere(std::unique_ptr<Connection> c, bool timedOut) {
    t_state = ConnectionState{c->client};
    t_state.timedOut = timedOut;
    {
        ConnectionStream stream(*c, m_limits.writeSilence, m_stopping, true);
        bool closed = false;
        process_request(stream, true, closed, nullptr);
    }
    t_state = ConnectionState();
    finish(std::move(c));
}

void ReportHttpServer::adoptReturned() {
    std::vector<std::unique_ptr<Connection>> returned;
    {
        std::lock_guard lock(m_lifeMutex);
        returned.swap(m_returned);
    }
    for (std::unique_ptr<Connection>& c : returned) watch(std::move(c));
}

void ReportHttpServer::answer(Connection* taken) {
    std::unique_ptr<Connection> c(taken);
    if (m_stopping) return finish(std::move(c));
    t_state = ConnectionState{c->client};
    bool ok = false, closed = false;
    {
        ConnectionStream stream(*c, m_limits.writeSilence, m_stopping, false);
        ok = process_request(stream, c->requestsLeft <= 1, closed, nullptr);
    }
    --c->requestsLeft;
    const bool again = ok && !closed && !t_state.closeAfter && c->requestsLeft > 0 && !m_stopping;
    if (t_state.closeAfter) closeGently(c->sock);
    t_state = ConnectionState();
    if (again) giveBack(std::move(c));
    else finish(std::move(c));
}

void ReportHttpServer::giveBack(std::unique_ptr<Connection> c) {
    std::unique_lock lock(m_lifeMutex);
    if (m_closed) {
        lock.unlock();
        return finish(std::move(c));
    }
    m_returned.push_back(std::move(c));
    const uint64_t one = 1;
    (void)!::write(m_wake, &one, sizeof one);
}

void ReportHttpServer::finish(std::unique_ptr<Connection> c) {
    release(c->client);
    ::shutdown(c->sock, SHUT_RDWR);
    ::close(c->sock);
}

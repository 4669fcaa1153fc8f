#include "reports/ReportConnections.h"
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <list>
#include <netdb.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The connection the calling thread serves.
struct ConnectionState {
    std::string client;
    bool closeAfter = false;  // the answer ends the connection
    bool timedOut = false;    // the request being read ran out of time
};
thread_local ConnectionState t_state;

// Connection threads: one per connection being served, started as connections come, up to a
// limit; a connection beyond it waits for one to end. A client that sends or reads slowly keeps
// only its own thread, never a worker.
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
            if (m_jobs.empty()) return;  // stopping, and nothing left to serve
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

// The numeric address and port of the socket's client (peer) or of its own end.
void addressOf(socket_t sock, bool peer, std::string& host, int& port) {
    sockaddr_storage at{};
    socklen_t length = sizeof at;
    char name[NI_MAXHOST] = {}, service[NI_MAXSERV] = {};
    auto* address = reinterpret_cast<sockaddr*>(&at);
    if ((peer ? ::getpeername(sock, address, &length) : ::getsockname(sock, address, &length)) == 0 &&
        ::getnameinfo(address, length, name, sizeof name, service, sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        host = name;
        port = std::atoi(service);
    }
}

enum class Wait { Ready, TimedOut, Ended };

// The connection's socket as the library reads and writes it. A request is read within its
// deadline and byte budget: once either runs out, the stream ends there, as if the client had
// closed it, and the library answers what it has (a bad request, a time-out, an overlong address).
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(socket_t sock, std::string client, int port, const ConnectionLimits& limits,
                     const std::atomic<socket_t>& listening)
        : m_sock(sock), m_client(std::move(client)), m_port(port), m_limits(limits), m_listening(listening) {}

    // Waits, at most the idle time, for the first byte of the next request; then its deadline
    // and budget start. False when the connection stays idle, ends, or the service stops.
    bool nextRequest() {
        if (m_at == m_end && wait(POLLIN, Clock::now() + m_limits.idle) != Wait::Ready) return false;
        m_deadline = Clock::now() + m_limits.request;
        m_budget = m_limits.headBytes;
        t_state.timedOut = false;
        return true;
    }

    bool is_readable() const override { return m_at < m_end || wait(POLLIN, readUntil()) == Wait::Ready; }
    bool is_writable() const override { return wait(POLLOUT, Clock::now() + m_limits.writeSilence) == Wait::Ready; }

    ssize_t read(char* ptr, size_t size) override {
        if (m_budget == 0) return 0;
        if (m_at == m_end) {
            switch (wait(POLLIN, readUntil())) {
            case Wait::Ready: break;
            case Wait::TimedOut: t_state.timedOut = true; return 0;
            case Wait::Ended: return -1;
            }
            ssize_t n;
            do n = ::recv(m_sock, m_buffer, sizeof m_buffer, 0);
            while (n < 0 && errno == EINTR);
            if (n <= 0) return n;
            m_at = 0;
            m_end = size_t(n);
        }
        const size_t n = std::min({size, m_end - m_at, m_budget});
        std::memcpy(ptr, m_buffer + m_at, n);
        m_at += n;
        m_budget -= n;
        return ssize_t(n);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        ssize_t n;
        do n = ::send(m_sock, ptr, size, MSG_NOSIGNAL);
        while (n < 0 && errno == EINTR);
        return n;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = m_client;
        port = m_port;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(m_sock, false, ip, port); }
    socket_t socket() const override { return m_sock; }

private:
    // Until when the request's next bytes may take: the client's silence, within its deadline.
    Clock::time_point readUntil() const { return std::min(m_deadline, Clock::now() + m_limits.readSilence); }

    // Waits for the socket, a little at a time, so that a service that stops is seen at once.
    Wait wait(short events, Clock::time_point until) const {
        for (;;) {
            if (m_listening == INVALID_SOCKET) return Wait::Ended;
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0) return Wait::TimedOut;
            pollfd fd{m_sock, events, 0};
            const int ready = ::poll(&fd, 1, int(std::min<long long>(left, 100)));
            if (ready > 0) return Wait::Ready;  // readable, writable, or ended: the call that follows tells
            if (ready < 0 && errno != EINTR) return Wait::Ended;
        }
    }

    const socket_t m_sock;
    const std::string m_client;
    const int m_port;
    const ConnectionLimits& m_limits;
    const std::atomic<socket_t>& m_listening;
    Clock::time_point m_deadline = Clock::now();
    size_t m_budget = 0;
    char m_buffer[4096];
    size_t m_at = 0, m_end = 0;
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

}  // namespace

ReportHttpServer::ReportHttpServer(const ConnectionLimits& limits) : m_limits(limits) {
    const size_t threads = size_t(std::max(1, limits.threads));
    new_task_queue = [threads] { return new ConnectionThreads(threads); };
    set_keep_alive_timeout(std::max<time_t>(1, std::chrono::duration_cast<std::chrono::seconds>(limits.idle).count()));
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

bool ReportHttpServer::process_and_close_socket(socket_t sock) {
    std::string client;
    int port = -1;
    addressOf(sock, true, client, port);
    t_state = ConnectionState{client};
    bool ok = true;
    if (!admit(client)) {
        refuseCrowded(sock, client);
    } else {
        ConnectionStream stream(sock, client, port, m_limits, svr_sock_);
        for (size_t left = keep_alive_max_count_; left > 0 && stream.nextRequest(); --left) {
            bool closed = false;
            ok = process_request(stream, left == 1, closed, nullptr);
            if (!ok || closed || t_state.closeAfter || t_state.timedOut) break;
        }
        // A client that was too slow to send its request is not waited for again.
        if (t_state.closeAfter && !t_state.timedOut) closeGently(sock);
        release(client);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    t_state = ConnectionState();
    return ok;
}

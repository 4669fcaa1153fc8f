#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

// What one connection of the report service may cost, so that no client stalls the others.
struct ConnectionLimits {
    // Requests answered at once (each waiting for a worker, or sending its answer); a request that
    // has arrived whole beyond them waits until one is answered. A connection still sending its
    // request, or idle between two, holds none of them: one thread reads every request until it
    // is whole.
    int threads = 128;
    // Connections one client address may hold at once; one more is refused at once, before
    // anything of it is read. This computer's own address (127.0.0.1, ::1), through which a
    // proxy in front of the service brings every workstation, is not limited. 0: no limit.
    int perClient = 16;
    // How long a request's line and header may take to arrive whole, from its first byte.
    std::chrono::milliseconds request{5000};
    // How long a client may stay silent while it takes the answer.
    std::chrono::milliseconds writeSilence{10000};
    // How long a connection that sends nothing is kept: a new one, or one kept alive after an
    // answer.
    std::chrono::milliseconds idle{5000};
    // Bytes a request's line and header may take; the rest is not read.
    size_t headBytes = 64 * 1024;
};

// The HTTP server of the report service. One thread (the one that calls serve()) takes the
// connections and reads each request until its line and header are whole, for every connection
// at once; a whole request is then answered on a thread of its own (up to
// ConnectionLimits::threads at once), and its connection comes back to be read for the next one.
// A client that sends slowly, or not at all, costs a socket and a few bytes until its deadline,
// never a thread.
class ReportHttpServer final : public httplib::Server {
public:
    explicit ReportHttpServer(const ConnectionLimits& limits);
    ~ReportHttpServer() override;

    socket_t listeningSocket() const { return svr_sock_; }

    // Serves the bound socket until stopServing(), then returns true once every request being
    // answered has been; false when nothing is bound.
    bool serve();
    // Stops serve() from any thread (or closes the bound socket where nothing is served).
    void stopServing();

    // The answer to a client over its limit of connections (a status, a text and its type), and
    // the access log that is told of it, and of a request answered while it is read (late, or cut
    // short by its client); both are called on the thread that reads the requests.
    std::function<void(httplib::Response& res, const std::string& client)> crowdedAnswer;
    std::function<void(const httplib::Request& req, const httplib::Response& res)> refusalLog;

    // On the thread answering a request: the client's address; whether the request ran out of
    // time; and, from a handler, that the connection ends with this answer, nothing more of it
    // being read (a refusal: the client may still be sending what it should not).
    static const std::string& client();
    static bool requestTimedOut();
    static void closeAfterAnswer();

    struct Connection;

private:
    using Clock = std::chrono::steady_clock;

    bool admit(const std::string& client);
    void release(const std::string& client);
    void refuseCrowded(socket_t sock, const std::string& client);

    // The reading thread's part.
    void acceptAll(socket_t listening);
    void watch(std::unique_ptr<Connection> c);
    void readFrom(int fd);
    void expire(Clock::time_point now);
    void dispatch(int fd);
    void answerHere(std::unique_ptr<Connection> c, bool timedOut);
    std::unique_ptr<Connection> unwatch(int fd);
    void setDeadline(Connection& c, Clock::time_point until);
    void adoptReturned();

    // A connection thread's part.
    void answer(Connection* c);
    void giveBack(std::unique_ptr<Connection> c);
    void finish(std::unique_ptr<Connection> c);

    const ConnectionLimits m_limits;
    std::mutex m_mutex;
    std::unordered_map<std::string, int> m_perClient;

    std::atomic<bool> m_stopping{false};
    std::mutex m_lifeMutex;  // serving, stopping and the connections given back
    bool m_serving = false;
    bool m_closed = false;  // serve() has ended: a connection given back is closed
    std::vector<std::unique_ptr<Connection>> m_returned;
    int m_wake = -1;   // an eventfd that wakes the reading thread
    int m_epoll = -1;  // of the reading thread
    std::unordered_map<int, std::unique_ptr<Connection>> m_reading;  // by socket, reading thread only
    std::set<std::pair<Clock::time_point, int>> m_deadlines;        // of m_reading
    Clock::time_point m_acceptAgain{};  // no more sockets to be had: accepting waits until then
    std::unique_ptr<httplib::TaskQueue> m_threads;
};

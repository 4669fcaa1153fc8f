#pragma once
#include <chrono>
#include <functional>
#include <httplib.h>
#include <mutex>
#include <string>
#include <unordered_map>

// What one connection of the report service may cost, so that no client stalls the others.
struct ConnectionLimits {
    // Connections served at once (reading requests, waiting for a worker, sending answers);
    // further ones wait until one of them ends.
    int threads = 128;
    // Connections one client address may hold at once; one more is refused at once, before
    // anything of it is read. This computer's own address (127.0.0.1, ::1), through which a
    // proxy in front of the service brings every workstation, is not limited. 0: no limit.
    int perClient = 16;
    // How long a request may take to arrive whole, from its first byte to the end of its header.
    std::chrono::milliseconds request{10000};
    // How long a client may stay silent while it sends a request, or while it takes the answer.
    std::chrono::milliseconds readSilence{5000};
    std::chrono::milliseconds writeSilence{10000};
    // How long an idle kept-alive connection is kept.
    std::chrono::milliseconds idle{5000};
    // Bytes a request's line and header may take; the rest is not read.
    size_t headBytes = 64 * 1024;
};

// The HTTP server of the report service: each connection is served on a thread of its own (up
// to ConnectionLimits::threads), reading its requests within the limits above.
class ReportHttpServer final : public httplib::Server {
public:
    explicit ReportHttpServer(const ConnectionLimits& limits);

    socket_t listeningSocket() const { return svr_sock_; }

    // The answer to a client over its limit of connections (a status, a text and its type), and
    // the access log that is told of it; both are called on the refused connection's thread.
    std::function<void(httplib::Response& res, const std::string& client)> crowdedAnswer;
    std::function<void(const httplib::Request& req, const httplib::Response& res)> refusalLog;

    // On the thread serving a connection: the client's address; whether the request being read
    // ran out of time; and, from a handler, that the connection ends with this answer, nothing
    // more of it being read (a refusal: the client may still be sending what it should not).
    static const std::string& client();
    static bool requestTimedOut();
    static void closeAfterAnswer();

protected:
    bool process_and_close_socket(socket_t sock) override;

private:
    bool admit(const std::string& client);
    void release(const std::string& client);
    void refuseCrowded(socket_t sock, const std::string& client);

    const ConnectionLimits m_limits;
    std::mutex m_mutex;
    std::unordered_map<std::string, int> m_perClient;
};

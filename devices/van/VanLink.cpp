/*
 * Carries one request and its answer over a TCP socket. The deadline is fixed once in exchange and
 * handed to the connect, send and receive steps, so time spent waiting in one is no longer there
 * for the next. The socket is non-blocking, and the waiting for it happens in poll through
 * waitFor.
 */
#include "devices/van/VanLink.h"
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Clamped at zero because poll takes a negative timeout as "wait without limit"; with the deadline
// passed, poll just checks once and returns.
int remainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

// Waits until the socket is ready for the events; false on time-out or error.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        const int r = ::poll(&p, 1, remainingMs(deadline));
        // A hang-up counts as ready so that the reader still calls recv, which delivers any bytes
        // left and then reports the end.
        if (r > 0) return (p.revents & (events | POLLHUP)) != 0;
        // A signal only interrupts the wait: the loop polls again with the time that remains, not
        // the full limit.
        if (r == 0 || errno != EINTR) return false;
    }
}

// A connected socket, or -1.
int connectTo(const char* host, int port, Clock::time_point deadline) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (!host || !*host || ::getaddrinfo(host, service.c_str(), &hints, &found) != 0) return -1;

    int fd = -1;
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        const int flags = ::fcntl(fd, F_GETFL, 0);
        ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
        bool connected = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
        // Writable means the attempt has ended, not that it succeeded; SO_ERROR tells which.
        if (!connected && errno == EINPROGRESS && waitFor(fd, POLLOUT, deadline)) {
            int error = 0;
            socklen_t size = sizeof error;
            connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
        }
        if (!connected) {
            ::close(fd);
            // Back to -1 so that the loop goes on to the next address.
            fd = -1;
        }
    }
    ::freeaddrinfo(found);
    return fd;
}

bool sendAll(int fd, const char* data, int length, Clock::time_point deadline) {
    int sent = 0;
    while (sent < length) {
        // Without MSG_NOSIGNAL, writing to a connection the host has closed would raise SIGPIPE,
        // which by default ends the program.
        const ssize_t n = ::send(fd, data + sent, size_t(length - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += int(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!waitFor(fd, POLLOUT, deadline)) return false;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int VanLink::exchange(const char* host, int port, const char* request, int length, char* reply, int capacity,
                      int timeoutMs) {
    if (reply && capacity > 0) reply[0] = '\0';
    if (!reply || capacity < 2 || !request || length < 0) return kNoAnswer;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);

    const int fd = connectTo(host, port, deadline);
    if (fd < 0) return kUnreachable;
    int received = 0;
    if (sendAll(fd, request, length, deadline)) {
        // One byte stays free for the terminating zero: a capacity of 451 reads at most 450. Bytes
        // that arrived before a time-out are kept and counted.
        while (received < capacity - 1 && waitFor(fd, POLLIN, deadline)) {
            const ssize_t n = ::recv(fd, reply + received, size_t(capacity - 1 - received), 0);
            if (n > 0) received += int(n);
            else if (n == 0 || (errno != EAGAIN && errno != EINTR)) break;
        }
    }
    ::close(fd);
    reply[received] = '\0';
    return received > 0 ? received : kNoAnswer;
}

#pragma once
#include "devices/TicketPrinter.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <chrono>
#include <mutex>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>

// A printer on the master side of a pseudo-terminal: it records what the program sends and
// answers a status request ("<S1>" or ESC ACK SOH) with the parts of its scripted answer, a
// short pause between the parts.
class PtyPrinter {
public:
    explicit PtyPrinter(QList<QByteArray> answer = {}) : m_answer(std::move(answer)) {
        if (openpty(&m_master, &m_slave, nullptr, nullptr, nullptr) != 0) throw std::runtime_error("openpty");
        m_thread = std::thread([this] { serve(); });
    }
    ~PtyPrinter() {
        m_stop = true;
        m_thread.join();
        ::close(m_master);
        ::close(m_slave);
    }
    QString device() const { return QString::fromLocal8Bit(ttyname(m_slave)); }
    // Everything received, once the line has been quiet for 100 ms (at most 3 s).
    QByteArray received() {
        QByteArray last = receivedNow();
        for (int i = 0; i < 30; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const QByteArray now = receivedNow();
            if (now == last) return now;
            last = now;
        }
        return last;
    }
    QByteArray receivedNow() {
        std::lock_guard lock(m_mutex);
        return m_received;
    }
    int requests() const { return m_requests; }

private:
    void serve() {
        while (!m_stop) {
            pollfd fd{m_master, POLLIN, 0};
            if (::poll(&fd, 1, 10) <= 0 || !(fd.revents & POLLIN)) continue;
            char buffer[512];
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            if (n <= 0) continue;
            QByteArray all;
            {
                std::lock_guard lock(m_mutex);
                m_received.append(buffer, n);
                all = m_received;
            }
            const int asked = int(all.count("<S1>") + all.count(Star::statusRequest()));
            while (m_requests < asked) {
                ++m_requests;
                for (const QByteArray& part : m_answer) {
                    (void)::write(m_master, part.constData(), size_t(part.size()));
                    std::this_thread::sleep_for(std::chrono::milliseconds(30));
                }
            }
        }
    }

    QList<QByteArray> m_answer;
    int m_master = -1;
    int m_slave = -1;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    std::thread m_thread;
    std::mutex m_mutex;
    QByteArray m_received;
};

// The ready answer of a BOCA printer to every "<S1>".
inline QList<QByteArray> bocaReady() { return {QByteArray(1, Boca::kReady)}; }

// Waits short enough for tests, long enough for a pseudo-terminal's answer.
inline TicketPrinter::Timeouts fastPrinterTimeouts() {
    TicketPrinter::Timeouts t;
    t.bocaReady = 400;
    t.starSettle = 20;
    t.starStatus = 400;
    return t;
}

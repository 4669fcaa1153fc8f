#pragma once
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include <QElapsedTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

// A second workstation for tests of two saves at once: `work` runs at once in a thread of its
// own, on a connection of its own to the test database, while the test's connection holds its
// transaction open.
//
//   db().startTransaction();  ... the first save
//   OtherWorkstation other(m_testDb->settings(), [&](Database& db2) { second = save(db2); });
//   EXPECT_TRUE(other.stillRunningAfter(500)) << "the second save did not wait";
//   db().commit();
//   EXPECT_EQ(other.finish(), QString());
class OtherWorkstation {
public:
    OtherWorkstation(const ConnectionSettings& settings, std::function<void(Database&)> work)
        : m_thread([this, settings, work = std::move(work)] {
              try {
                  Database workstation;
                  workstation.setSettings(settings);
                  workstation.open();
                  work(workstation);
              } catch (const DbError& e) {
                  m_error = e.message();
              }
              m_finished = true;
          }) {}
    ~OtherWorkstation() {
        if (m_thread.joinable()) m_thread.join();
    }
    OtherWorkstation(const OtherWorkstation&) = delete;
    OtherWorkstation& operator=(const OtherWorkstation&) = delete;

    // True when the work has not ended within `ms` milliseconds: it waits for this connection.
    bool stillRunningAfter(int ms) {
        QElapsedTimer waited;
        waited.start();
        while (!m_finished && waited.elapsed() < ms) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return !m_finished;
    }

    // Waits for the work to end: the message of the database error that ended it, else empty.
    QString finish() {
        if (m_thread.joinable()) m_thread.join();
        return m_error;
    }

private:
    std::atomic<bool> m_finished = false;
    QString m_error;
    std::thread m_thread;  // last: it starts once the other members are ready
};

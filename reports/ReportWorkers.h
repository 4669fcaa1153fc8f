#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <vector>

// The worker threads of the report service, in two lanes. Reports over a long period (a season,
// the whole ledger) take seconds each; reports of a day or a month take milliseconds. Long ones
// run on at most `longLimit` workers at once, so that the others stay free for the short ones;
// within that, reports are taken in the order they were asked for, so neither lane waits for
// the other to run dry.
template <typename Result>
class ReportWorkers {
public:
    ReportWorkers(int count, int longLimit) : m_longLimit(longLimit < 1 ? 1 : longLimit) {
        for (int i = 0; i < count; ++i)
            m_threads.emplace_back([this] {
                pthread_setname_np(pthread_self(), "report-worker");  // as top -H and ps -L name it
                serve();
            });
    }
    ~ReportWorkers() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads) t.join();
    }
    ReportWorkers(const ReportWorkers&) = delete;
    ReportWorkers& operator=(const ReportWorkers&) = delete;

    int count() const { return int(m_threads.size()); }
    int longLimit() const { return m_longLimit; }

    // Runs the work on a worker of its lane and returns its result once it is done.
    Result run(std::function<Result()> work, bool isLong) { return submit(std::move(work), isLong).get(); }

    // The same without waiting: the result once it is done.
    std::future<Result> submit(std::function<Result()> work, bool isLong) {
        std::packaged_task<Result()> task(std::move(work));
        std::future<Result> done = task.get_future();
        {
            std::lock_guard lock(m_mutex);
            (isLong ? m_long : m_short).push_back({m_asked++, std::move(task)});
        }
        // One idle worker wakes; whoever takes a report wakes the next while more can start, so
        // a request does not wake every worker to find one of them work.
        m_wake.notify_one();
        return done;
    }

private:
    bool longMayStart() const { return !m_long.empty() && (m_longRunning < m_longLimit || m_stopping); }

    void serve() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || !m_short.empty() || longMayStart(); });
            const bool isLong = longMayStart() && (m_short.empty() || m_long.front().asked < m_short.front().asked);
            if (!isLong && m_short.empty()) return;  // stopping, and nothing left to run
            std::deque<Job>& lane = isLong ? m_long : m_short;
            std::packaged_task<Result()> task = std::move(lane.front().task);
            lane.pop_front();
            if (isLong) ++m_longRunning;
            if (!m_short.empty() || longMayStart()) m_wake.notify_one();
            lock.unlock();
            task();
            lock.lock();
            if (isLong && --m_longRunning < m_longLimit && !m_long.empty()) m_wake.notify_one();
        }
    }

    const int m_longLimit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    struct Job {
        unsigned long long asked;  // the order in which the reports were asked for
        std::packaged_task<Result()> task;
    };
    std::deque<Job> m_short, m_long;
    unsigned long long m_asked = 0;
    int m_longRunning = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

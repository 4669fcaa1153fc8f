#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

// The worker threads of the report service, in two lanes. Reports over a long period (a season,
// the whole ledger) take seconds each; reports of a day or a month take milliseconds. Long ones
// run on at most `longLimit` workers at once, so that the others stay free for the short ones;
// within that, reports are taken in the order they were asked for, so neither lane waits for
// the other to run dry. A long report is computed and drawn on a thread of lower priority (one
// for each that may run at once) while its worker waits for it, so that on a busy processor the
// reports of a day or a month take their turn first.
template <typename Result>
class ReportWorkers {
public:
    ReportWorkers(int count, int longLimit) : m_longLimit(longLimit < 1 ? 1 : longLimit) {
        for (int i = 0; i < m_longLimit; ++i)
            m_longThreads.emplace_back([this] {
                pthread_setname_np(pthread_self(), "report-long");
                setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), kLongNice);
                runLong();
            });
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
        {
            std::lock_guard lock(m_longMutex);
            m_longStopping = true;
        }
        m_longWake.notify_all();
        for (std::thread& t : m_longThreads) t.join();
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
        // Every idle worker checks: the one woken for a long report may find the lane full.
        m_wake.notify_all();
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
            lock.unlock();
            if (isLong) runOnLongThread(task);
            else task();
            lock.lock();
            if (isLong && --m_longRunning < m_longLimit && !m_long.empty()) m_wake.notify_one();
        }
    }

    // Hands the task to a thread of the long lane and waits until it has run there.
    void runOnLongThread(std::packaged_task<Result()>& task) {
        std::promise<void> ran;
        std::future<void> done = ran.get_future();
        {
            std::lock_guard lock(m_longMutex);
            m_handed.push_back([&task, &ran] {
                task();
                ran.set_value();
            });
        }
        m_longWake.notify_one();
        done.wait();
    }

    void runLong() {
        std::unique_lock lock(m_longMutex);
        for (;;) {
            m_longWake.wait(lock, [this] { return m_longStopping || !m_handed.empty(); });
            if (m_handed.empty()) return;  // stopping, and nothing handed over
            std::function<void()> work = std::move(m_handed.front());
            m_handed.pop_front();
            lock.unlock();
            work();
            lock.lock();
        }
    }

    // The long lane's niceness: a tenth or so of the processor's share of a short report's.
    static constexpr int kLongNice = 10;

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
    // The long lane's threads and the tasks handed to them.
    std::mutex m_longMutex;
    std::condition_variable m_longWake;
    std::deque<std::function<void()>> m_handed;
    bool m_longStopping = false;
    std::vector<std::thread> m_longThreads;
};

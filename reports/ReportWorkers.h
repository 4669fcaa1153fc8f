#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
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
        for (int i = 0; i < count; ++i) m_idle.push_back(std::make_unique<Idle>());
        for (int i = 0; i < count; ++i)
            m_threads.emplace_back([this, i] {
                pthread_setname_np(pthread_self(), "report-worker");  // as top -H and ps -L name it
                serve(*m_idle[i]);
            });
    }
    ~ReportWorkers() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
            while (wakeOne()) {
            }
        }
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
        std::promise<Result> promise;
        std::future<Result> done = promise.get_future();
        std::lock_guard lock(m_mutex);
        (isLong ? m_long : m_short).push_back({m_asked++, std::move(work), std::move(promise)});
        // One idle worker wakes; whoever takes a report wakes the next while more can start, so
        // a request does not wake every worker to find one of them work. A worker that has just
        // answered and is on its way back takes it without being woken.
        if (m_returning == 0) wakeOne();
        return done;
    }

private:
    // An idle worker's wake-up call: each worker waits on its own, so that the one woken is the
    // one that went idle last. Its thread, its processor's caches and its database connection are
    // still warm from the report it just drew; one after another, reports keep to one worker
    // instead of going round all of them.
    struct Idle {
        std::condition_variable wake;
        bool woken = false;
    };

    bool longMayStart() const { return !m_long.empty() && (m_longRunning < m_longLimit || m_stopping); }
    bool mayStart() const { return !m_short.empty() || longMayStart(); }

    // Wakes the worker that went idle last; false when none is idle. Called with the mutex held.
    bool wakeOne() {
        if (m_waiting.empty()) return false;
        Idle* idle = m_waiting.back();
        m_waiting.pop_back();
        idle->woken = true;
        idle->wake.notify_one();
        return true;
    }

    void serve(Idle& me) {
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (!mayStart()) {
                if (m_stopping) return;  // nothing left to run
                me.woken = false;
                m_waiting.push_back(&me);
                me.wake.wait(lock, [&me] { return me.woken; });
                continue;
            }
            const bool isLong = longMayStart() && (m_short.empty() || m_long.front().asked < m_short.front().asked);
            std::deque<Job>& lane = isLong ? m_long : m_short;
            Job job = std::move(lane.front());
            lane.pop_front();
            if (isLong) ++m_longRunning;
            if (mayStart()) wakeOne();
            lock.unlock();
            std::optional<Result> result;
            std::exception_ptr failed;
            try {
                result.emplace(job.work());
            } catch (...) {
                failed = std::current_exception();
            }
            // On the way back before the asker hears of it: a report it asks for next waits for
            // this worker rather than waking another.
            lock.lock();
            ++m_returning;
            lock.unlock();
            if (failed) job.done.set_exception(failed);
            else job.done.set_value(std::move(*result));
            lock.lock();
            --m_returning;
            if (isLong) --m_longRunning;  // a long one waiting is taken by this worker, next time round
        }
    }

    const int m_longLimit;
    std::mutex m_mutex;
    struct Job {
        unsigned long long asked;  // the order in which the reports were asked for
        std::function<Result()> work;
        std::promise<Result> done;
    };
    std::deque<Job> m_short, m_long;
    unsigned long long m_asked = 0;
    int m_longRunning = 0;
    int m_returning = 0;  // workers that have answered and have not yet looked for more
    bool m_stopping = false;
    std::vector<std::unique_ptr<Idle>> m_idle;  // one per worker
    std::vector<Idle*> m_waiting;                // the idle workers, the one that went idle last at the back
    std::vector<std::thread> m_threads;
};

#include "reports/ReportWorkers.h"
#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <future>
#include <set>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A piece of work that reports when it starts and runs until released.
struct Held {
    std::promise<void> started;
    std::shared_future<void> release;
    std::function<int()> work(int result) {
        return [this, result] {
            started.set_value();
            release.wait();
            return result;
        };
    }
};

}  // namespace

// Two workers, long reports on at most one: while two long reports are asked for, each of which
// would hold its worker until released, a short one is answered at once, and the second long one
// starts only when the first ends.
TEST(ReportWorkers, LongReportsLeaveWorkersToShortOnes) {
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    Held first{{}, released}, second{{}, released};
    ReportWorkers<int> workers(2, 1);
    std::future<int> firstDone = workers.submit(first.work(1), true);
    first.started.get_future().wait();
    std::future<void> secondStarted = second.started.get_future();
    std::future<int> secondDone = workers.submit(second.work(2), true);

    std::future<int> shortDone = workers.submit([] { return 3; }, false);
    ASSERT_EQ(shortDone.wait_for(30s), std::future_status::ready) << "a short report waited for the long ones";
    EXPECT_EQ(shortDone.get(), 3);
    EXPECT_EQ(secondStarted.wait_for(0s), std::future_status::timeout) << "two long reports ran at once";

    release.set_value();
    EXPECT_EQ(firstDone.get(), 1);
    EXPECT_EQ(secondDone.get(), 2);
}

// Within what the long lane allows, reports are taken in the order they were asked for: a long
// report waiting for a worker is not passed by every short one asked for after it; and what was
// asked for before the workers stop is still answered.
TEST(ReportWorkers, TakesReportsInTheOrderAskedWithinTheLanes) {
    std::promise<void> release;
    Held busy{{}, release.get_future().share()};
    std::vector<char> order;
    std::vector<std::future<int>> done;
    {
        ReportWorkers<int> workers(1, 1);
        done.push_back(workers.submit(busy.work(0), false));
        busy.started.get_future().wait();
        for (const char kind : {'S', 'L', 'S', 'L'})
            done.push_back(workers.submit([&order, kind] { order.push_back(kind); return int(order.size()); }, kind == 'L'));
        release.set_value();
    }
    for (std::future<int>& d : done) d.get();
    EXPECT_EQ(order, (std::vector<char>{'S', 'L', 'S', 'L'}));
}

// Reports asked for at the same moment run on as many workers at once: each of these waits until
// all of them have started, which they only do when every idle worker took one.
TEST(ReportWorkers, ReportsAskedTogetherRunOnEveryIdleWorker) {
    constexpr int kWorkers = 4;
    ReportWorkers<int> workers(kWorkers, 1);
    for (int round = 0; round < 20; ++round) {
        std::mutex mutex;
        std::condition_variable all;
        int started = 0;
        const auto work = [&] {
            std::unique_lock lock(mutex);
            if (++started == kWorkers) all.notify_all();
            return all.wait_for(lock, 30s, [&] { return started == kWorkers; }) ? 1 : 0;
        };
        std::vector<std::future<int>> done;
        for (int i = 0; i < kWorkers; ++i) done.push_back(workers.submit(work, i == 0 && round % 2 == 1));
        for (std::future<int>& d : done) ASSERT_EQ(d.get(), 1) << "round " << round;
    }
}

// Reports asked for one after another keep to the worker that drew the last one, whose thread,
// caches and database connection are warm, instead of going round every idle worker.
TEST(ReportWorkers, ReportsOneAfterAnotherKeepToTheWorkerLastIdle) {
    constexpr int kWorkers = 4;
    ReportWorkers<std::thread::id> workers(kWorkers, 1);
    {  // every worker started and busy once
        std::promise<void> release;
        const std::shared_future<void> released = release.get_future().share();
        std::atomic<int> started{0};
        std::vector<std::future<std::thread::id>> held;
        const auto hold = [&] {
            ++started;
            released.wait();
            return std::this_thread::get_id();
        };
        for (int i = 0; i < kWorkers; ++i) held.push_back(workers.submit(hold, false));
        while (started < kWorkers) std::this_thread::yield();
        release.set_value();
        for (auto& h : held) h.get();
    }
    std::thread::id last;
    int changes = 0;
    for (int i = 0; i < 50; ++i) {
        const std::thread::id id = workers.run([] { return std::this_thread::get_id(); }, i % 5 == 4);
        if (i > 0 && id != last) ++changes;
        last = id;
    }
    // A worker still on its way back from the held reports may take one or two of them; going
    // round the workers would change worker at almost every report.
    EXPECT_LE(changes, 3);
}

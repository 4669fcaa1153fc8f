// The report service under load, over loopback, on a database made by make_demo_db (the demo,
// or one of --lines N):
//
//     bench_ReportServiceLoad <file.db | postgresql://user@host:port/db> [--workers N] [--max-rows N]
//                             [--viewers N] [--every MS] [--seconds S] [--window FROM,TO] [--beside]
//                             [--pairs N] [--pair-seconds S]
//
// Run it on the processors to be measured, the PostgreSQL server with it (taskset -c 6,7 for two;
// a server started under the same mask serves from them too).
//
// 0. The season's one-page reports: every report of the catalog over the window (the season of a
//    generated ledger, 2026-11-01 to 2027-03-31, every outlet), asked once; those whose PDF has
//    one page are the viewers' reports.
// 1. Saturation: twice as many clients as the service has workers ask for them in turn, without a
//    pause, for S seconds: reports per second. Beside it the bare throughput on the same
//    processors: one thread per processor, each with a connection of its own, runs the same
//    reports' statements (prepare, bind, read every value) and draws their rows bare with
//    QPainter, in turn, for S seconds. (More threads than processors add nothing to work that
//    keeps a processor busy; on a shared machine they only take a larger share of the processors
//    from the other programs, which the service's workers, fewer at once for long reports, do
//    not.) N interleaved pairs (3) of S seconds (10) each; goal: the median ratio at least 0.8.
// 2. Viewers: N clients (50), each asking for one of the reports every --every milliseconds
//    (5000), for S seconds: latencies p50/p90/p99/max (goal p99 under 1 s). With --beside, once more
//    while two clients ask for whole-season reports (3036_HAP, MENU_UPJANG) the whole time.
// 3. Slow senders: one of the reports asked for alone, then while 8, 16 and 64 clients each send
//    their request one byte every half second; the delay must stay under a second.
// 4. A long report beside a one-page one: the delay must stay under the long report's time / workers.
// 5. Memory: the process's resident size before, at the peak of and after a request for the
//    whole ledger line by line (drawn, or refused by the row limit).
// The load average is printed before and after each part. The service runs in this process with
// the options given; clients are threads of it.
#include "framework/Clock.h"
#include "bench/BareReport.h"
#include "bench/Pairs.h"
#include "framework/Memory.h"
#include "framework/session/DatabaseTarget.h"
#include "reports/ReportService.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poppler-qt6.h>
#include <random>
#include <sched.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;
using Steady = std::chrono::steady_clock;

namespace {

int g_port = 0;

// One request on a fresh connection: milliseconds, and the status (0: no answer).
std::pair<double, int> ask(const std::string& target) {
    QElapsedTimer timer;
    timer.start();
    httplib::Client client("127.0.0.1", g_port);
    client.set_url_encode(false);
    client.set_read_timeout(600, 0);
    const httplib::Result res = client.Get(target.c_str());
    return {timer.nsecsElapsed() / 1e6, res ? res->status : 0};
}

double medianOf(const std::string& target, int n) {
    std::vector<double> times;
    for (int i = 0; i < n; ++i) times.push_back(ask(target).first);
    return bench::median(times);
}

// The process's resident memory now ("VmRSS") or at its peak ("VmHWM"), in MB.
long memoryMb(const char* which = "VmRSS:") {
    QFile status(u"/proc/self/status"_s);
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(which)) return line.mid(int(qstrlen(which))).trimmed().split(' ').value(0).toLong() / 1024;
    return -1;
}

// The machine's load average over 1, 5 and 15 minutes, as /proc/loadavg has it.
std::string loadAverage() {
    QFile file(u"/proc/loadavg"_s);
    if (!file.open(QIODevice::ReadOnly)) return "?";
    const QList<QByteArray> fields = file.readAll().split(' ');
    return fields.mid(0, 3).join(' ').toStdString();
}

int processorsAvailable() {
    cpu_set_t set;
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : int(std::thread::hardware_concurrency());
}

// Clients that send a request one byte every half second, until stopped.
class SlowSenders {
public:
    explicit SlowSenders(int n) {
        for (int i = 0; i < n; ++i)
            m_threads.emplace_back([this] {
                const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
                sockaddr_in to{};
                to.sin_family = AF_INET;
                to.sin_port = htons(quint16(g_port));
                to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
                const char request[] = "GET /REPORT/%EC%98%81%EC%97%85%EC%9E%A5%EA%B4%80%EB%A6%AC/3036.mrd HTTP/1.1\r\n";
                for (size_t at = 0; !m_stop; at = (at + 1) % (sizeof request - 1)) {
                    ::send(fd, request + at, 1, MSG_NOSIGNAL);
                    for (int t = 0; t < 5 && !m_stop; ++t) std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
                ::close(fd);
            });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // all of them connected
    }
    ~SlowSenders() {
        m_stop = true;
        for (std::thread& t : m_threads) t.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

struct Percentiles {
    double p50 = 0, p90 = 0, p99 = 0, max = 0;
};
Percentiles percentiles(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    const auto at = [&](double q) { return v[std::min(v.size() - 1, size_t(q * double(v.size())))]; };
    return {at(0.50), at(0.90), at(0.99), v.back()};
}

// A one-page report of the window: what a viewer asks for and what the bare side does.
struct OnePage {
    const Reports::Definition* report;
    QStringList values;
    std::string path;
    bench::BareStatement bare;
};

// Reports per second of `threads` threads each running `one(thread, round)` in a loop for
// `seconds`, counted from the moment every thread has run one round untimed (its connection open,
// its caches filled).
template <typename One>
double throughput(int threads, int seconds, One&& one) {
    std::atomic<bool> go{false}, stop{false};
    std::atomic<int> ready{0};
    std::atomic<long> done{0};
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t)
        running.emplace_back([&, t] {
            one(t, t);
            ++ready;
            while (!go) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            for (long round = t; !stop; round += threads)
                if (one(t, round) && !stop) ++done;  // finished within the time
        });
    while (ready < threads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto start = Steady::now();
    go = true;
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    stop = true;
    const double elapsed = std::chrono::duration<double>(Steady::now() - start).count();
    for (std::thread& t : running) t.join();
    return double(done) / elapsed;
}

// N viewers, each asking for a report every `everyMs` (the first at a random moment of the first
// period), for `seconds`: the latencies of the answered ones; `failed` counts the others.
std::vector<double> viewers(const std::vector<OnePage>& pages, int n, int everyMs, int seconds, int* failed) {
    std::mutex mutex;
    std::vector<double> latencies;
    std::atomic<int> errors{0};
    const auto end = Steady::now() + std::chrono::seconds(seconds);
    std::vector<std::thread> clients;
    for (int v = 0; v < n; ++v)
        clients.emplace_back([&, v] {
            std::mt19937 random(unsigned(v) * 7919u + 1u);
            auto next = Steady::now() + std::chrono::milliseconds(std::uniform_int_distribution<int>(0, everyMs - 1)(random));
            for (size_t i = size_t(v); next < end; ++i) {
                std::this_thread::sleep_until(next);
                const auto [ms, status] = ask(pages[i % pages.size()].path);
                if (status == 200) {
                    std::lock_guard lock(mutex);
                    latencies.push_back(ms);
                } else {
                    ++errors;
                }
                next += std::chrono::milliseconds(everyMs);
                next = std::max(next, Steady::now());
            }
        });
    for (std::thread& t : clients) t.join();
    *failed = errors;
    return latencies;
}

void printViewers(const char* what, const std::vector<double>& latencies, int failed, int n, int everyMs, int seconds) {
    const Percentiles p = percentiles(latencies);
    std::printf("   %s: %d viewers, one report every %d ms each, %d s: %zu answered (%.1f/s), %d failed; p50 %.0f ms, "
                "p90 %.0f ms, p99 %.0f ms, max %.0f ms (goal p99 < 1000) %s\n",
                what, n, everyMs, seconds, latencies.size(), double(latencies.size()) / seconds, failed, p.p50, p.p90, p.p99,
                p.max, p.p99 < 1000 && failed == 0 ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    keepFreedMemoryForReuse();
    Clock::readLocalZoneOnce();
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: bench_ReportServiceLoad <database> [--workers N] [--max-rows N] [--viewers N] [--every MS] "
                             "[--seconds S] [--window FROM,TO] [--beside] [--pairs N] [--pair-seconds S]\n");
        return 2;
    }
    ReportServiceOptions options;
    int viewerCount = 50, seconds = 30, every = 5000, pairs = 3, saturationSeconds = 10;
    bool beside = false;
    bench::Window window{u"20261101"_s, u"20270331"_s, u"20270325"_s};
    for (int i = 1; i < args.size(); ++i) {
        const QString value = args.value(i + 1);
        if (args[i] == u"--beside") beside = true;
        else if (args[i] == u"--workers") options.workers = value.toInt(), ++i;
        else if (args[i] == u"--max-rows") options.maxRows = value.toInt(), ++i;
        else if (args[i] == u"--viewers") viewerCount = value.toInt(), ++i;
        else if (args[i] == u"--seconds") seconds = value.toInt(), ++i;
        else if (args[i] == u"--pairs") pairs = qMax(1, value.toInt()), ++i;
        else if (args[i] == u"--pair-seconds") saturationSeconds = qMax(1, value.toInt()), ++i;
        else if (args[i] == u"--every") every = qMax(1, value.toInt()), ++i;
        else if (args[i] == u"--window") window.from = value.section(u',', 0, 0), window.to = value.section(u',', 1, 1), ++i;
    }
    ConnectionSettings settings = databaseTarget(args[0], QDir::currentPath() + u'/');
    if (settings.user.isEmpty()) settings.user = u"KVUSER"_s;
    if (settings.password.isEmpty()) settings.password = settings.user;
    ReportService service(settings, options);
    g_port = service.bind(u"127.0.0.1"_s, 0);
    service.listenInBackground();
    std::printf("workers %d, row limit %d, %d processors available (%u in the machine); load average %s\n",
                service.workerCount(), options.maxRows, processorsAvailable(), std::thread::hardware_concurrency(),
                loadAverage().c_str());

    // 0. The window's one-page reports.
    Database direct;
    direct.setSettings(settings);
    direct.open();
    const bench::Keys keys = bench::keysOf(direct, window);
    std::vector<OnePage> pages;
    for (const Reports::Definition& report : Reports::all()) {
        const QStringList values = bench::valuesFor(report, keys, window);
        OnePage page{&report, values, bench::pathOf(report, values), bench::bareStatement(report, values, settings.driver)};
        std::string pdf;
        if (!bench::fetch(g_port, page.path, &pdf)) continue;
        const std::unique_ptr<Poppler::Document> doc(Poppler::Document::loadFromData(QByteArray::fromStdString(pdf)));
        if (doc && doc->numPages() == 1) pages.push_back(std::move(page));
    }
    if (pages.empty()) {
        std::fprintf(stderr, "no report of the window prints on one page\n");
        return 1;
    }
    std::printf("\n0. %zu reports print on one page over %s to %s, every outlet:", pages.size(), qPrintable(window.from),
                qPrintable(window.to));
    for (const OnePage& p : pages) std::printf(" %s", qPrintable(p.report->name));
    std::printf("\n");
    for (int i = 0; i < 2 * service.workerCount(); ++i) ask(pages[size_t(i) % pages.size()].path);  // every worker warm

    // 1. Saturation, the service against the same work done bare.
    std::printf("\n1. saturation (load average %s)\n", loadAverage().c_str());
    std::fflush(stdout);
    const int workers = service.workerCount();
    const auto served = [&] {
        return throughput(2 * workers, saturationSeconds, [&](int, long round) {
            return ask(pages[size_t(round) % pages.size()].path).second == 200;
        });
    };
    const int bareThreads = processorsAvailable();
    const auto bare = [&] {
        return throughput(bareThreads, saturationSeconds, [&](int, long round) {
            // The thread's own connection, opened on its first round as a worker opens its own.
            thread_local std::unique_ptr<Database> db;
            if (!db) {
                db = std::make_unique<Database>();
                db->setSettings(settings);
                db->open();
            }
            const OnePage& page = pages[size_t(round) % pages.size()];
            QByteArray pdf;
            bench::printBare(*page.report, page.values, bench::runBare(db->qt(), page.bare), &pdf);
            return !pdf.isEmpty();
        });
    };
    // Interleaved pairs, the side that starts a pair alternating: a burst of load on a shared
    // machine hits both sides of a pair alike.
    std::vector<double> servedRates, bareRates, ratios;
    for (int pair = 0; pair < pairs; ++pair) {
        double s = 0, b = 0;
        if (pair % 2 == 0) s = served(), b = bare();
        else b = bare(), s = served();
        servedRates.push_back(s);
        bareRates.push_back(b);
        ratios.push_back(b > 0 ? s / b : 0);
        std::printf("   pair %d: service %.1f/s, bare %.1f/s, ratio %.2f; load average %s\n", pair + 1, s, b, ratios.back(),
                    loadAverage().c_str());
        std::fflush(stdout);
    }
    const double ratio = bench::median(ratios);
    std::printf("   service %.1f reports/s, bare (statement + plain print, %d threads) %.1f reports/s: ratio %.2f "
                "(median of %d interleaved pairs of %d s; goal >= 0.80) %s; load average %s\n",
                bench::median(servedRates), bareThreads, bench::median(bareRates), ratio, pairs, saturationSeconds,
                ratio >= 0.8 ? "met" : "MISSED", loadAverage().c_str());

    // 2. Viewers.
    std::printf("\n2. viewers (load average %s)\n", loadAverage().c_str());
    std::fflush(stdout);
    int failed = 0;
    printViewers("alone", viewers(pages, viewerCount, every, seconds, &failed), failed, viewerCount, every, seconds);
    if (beside) {
        const std::vector<std::string> season = {
            bench::pathOf(*Reports::find(u"3036_HAP"_s), {window.from, window.to, QString()}),
            bench::pathOf(*Reports::find(u"MENU_UPJANG"_s), {QString(), window.from, window.to})};
        std::atomic<bool> stop{false};
        std::atomic<int> seasonAnswered{0};
        std::vector<std::thread> readers;
        for (int h = 0; h < 2; ++h)
            readers.emplace_back([&, h] {
                for (size_t i = size_t(h); !stop; ++i)
                    if (ask(season[i % season.size()]).second == 200) ++seasonAnswered;
            });
        const std::vector<double> latencies = viewers(pages, viewerCount, every, seconds, &failed);
        stop = true;
        for (std::thread& t : readers) t.join();
        printViewers("beside two whole-season readers", latencies, failed, viewerCount, every, seconds);
        std::printf("   whole-season reports answered meanwhile: %d\n", seasonAnswered.load());
    }
    std::printf("   load average %s\n", loadAverage().c_str());

    // 3. Slow senders.
    const std::string& page = pages.front().path;
    const double alone = medianOf(page, 9);
    std::printf("\n3. %s alone: %.1f ms (status %d)\n", qPrintable(pages.front().report->name), alone, ask(page).second);
    for (const int n : {8, 16, 64}) {
        SlowSenders slow(n);
        const double with = medianOf(page, 9);
        std::printf("   with %2d slow senders: %.1f ms, delay %+.1f ms (goal < 1000)\n", n, with, with - alone);
    }

    // 4. A long report beside a one-page one.
    const std::string longReport = bench::pathOf(*Reports::find(u"3036"_s), {window.from, window.to, u"3101"_s});
    const auto [longAlone, longStatus] = ask(longReport);
    std::vector<double> besideLong;
    for (int round = 0; round < 3; ++round) {
        std::thread running([&] { ask(longReport); });
        std::this_thread::sleep_for(std::chrono::milliseconds(int(longAlone / 4)));
        for (int i = 0; i < 3; ++i) besideLong.push_back(ask(page).first);
        running.join();
    }
    const double besideMedian = bench::median(besideLong);
    std::printf("\n4. long report alone: %.0f ms (status %d); one-page report beside it: %.1f ms, delay %+.1f ms "
                "(goal < %.0f ms = long / workers)\n",
                longAlone, longStatus, besideMedian, besideMedian - alone, longAlone / workers);

    // 5. The whole ledger line by line: drawn when the row limit allows, else refused.
    const long before = memoryMb();
    const auto [ledgerMs, ledgerStatus] = ask(bench::pathOf(*Reports::find(u"3036"_s), {u"20000101"_s, u"20991231"_s, QString()}));
    std::printf("\n5. whole ledger: status %d in %.0f ms; memory %ld MB before, peak %ld MB, %ld MB after; load average %s\n",
                ledgerStatus, ledgerMs, before, memoryMb("VmHWM:"), memoryMb(), loadAverage().c_str());
    service.stop();
    return 0;
}

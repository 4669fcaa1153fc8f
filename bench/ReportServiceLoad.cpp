// The report service under load, over loopback, on a database made by make_demo_db (the demo,
// or one of --lines N):
//
//     bench_ReportServiceLoad <file.db | postgresql://user@host:port/db> [--workers N]
//                             [--max-rows N] [--viewers N] [--seconds S] [--think MS]
//
// 1. Slow senders: a one-page report asked for alone, then while 8, 16 and 64 clients each send
//    their request one byte every half second; the delay must stay under a second.
// 2. A long report beside a one-page one: the one-page report asked for alone, then while the
//    long one is drawn; the delay must stay under the long report's time / workers.
// 3. Memory: the process's resident size before, at the peak of and after a request for the
//    whole ledger line by line (drawn, or refused by the row limit).
// 4. Viewers: N clients (50) asking for one-page reports one after another, without a pause or
//    with --think milliseconds between a report and the next (a clerk reading it), while two clients ask for whole-season reports the whole time, and one for the whole
//    ledger (refused by the row limit): latencies p50/p90/p99/max of the one-page reports.
// The service runs in this process with the options given; clients are threads of it.
#include "framework/Memory.h"
#include "framework/session/DatabaseTarget.h"
#include "reports/ReportService.h"
#include "bench/Pairs.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QUrl>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <httplib.h>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

int g_port = 0;

std::string path(const QString& name, const QString& rp) {
    return (QString::fromLatin1(QUrl::toPercentEncoding(u"/REPORT/영업장관리/"_s + name + u".mrd"_s, "/")) + u"?rp="_s +
            QString::fromLatin1(QUrl::toPercentEncoding(rp)))
        .toStdString();
}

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

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    keepFreedMemoryForReuse();
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: bench_ReportServiceLoad <database> [--workers N] [--max-rows N] [--viewers N] [--seconds S]\n");
        return 2;
    }
    ReportServiceOptions options;
    int viewers = 50, seconds = 20, think = 0;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--workers") options.workers = args[i + 1].toInt();
        if (args[i] == u"--max-rows") options.maxRows = args[i + 1].toInt();
        if (args[i] == u"--viewers") viewers = args[i + 1].toInt();
        if (args[i] == u"--seconds") seconds = args[i + 1].toInt();
        if (args[i] == u"--think") think = args[i + 1].toInt();
    }
    ConnectionSettings settings = databaseTarget(args[0], QDir::currentPath() + u'/');
    if (settings.user.isEmpty()) settings.user = u"KVUSER"_s;
    if (settings.password.isEmpty()) settings.password = settings.user;
    ReportService service(settings, options);
    g_port = service.bind(u"127.0.0.1"_s, 0);
    service.listenInBackground();
    std::printf("workers %d, row limit %d, %u processors\n", service.workerCount(), options.maxRows,
                std::thread::hardware_concurrency());
    std::clock_t cpuStart = std::clock();

    // A one-page report (one outlet, one day), a long one (one outlet's lines over a season),
    // the whole-season summaries, and the whole ledger line by line.
    const std::string page = path(u"메뉴구분코드별영업장매출집계"_s, u"/rp [20270225] [20270225] [3101]"_s);
    const std::string longReport = path(u"3036"_s, u"/rp [20261101] [20270331] [3101]"_s);
    const std::vector<std::string> season = {path(u"3036_HAP"_s, u"/rp [20261101] [20270331] []"_s),
                                             path(u"MENU_UPJANG"_s, u"/rp [] [20261101] [20270331]"_s)};
    const std::string ledger = path(u"3036"_s, u"/rp [20000101] [20991231] []"_s);
    for (int i = 0; i < 2 * service.workerCount(); ++i) ask(page);  // every worker has its connection

    // 1. Slow senders.
    const double alone = medianOf(page, 9);
    std::printf("\n1. one-page report alone: %.1f ms (status %d)\n", alone, ask(page).second);
    for (const int n : {8, 16, 64}) {
        SlowSenders slow(n);
        const double with = medianOf(page, 9);
        std::printf("   with %2d slow senders: %.1f ms, delay %+.1f ms (goal < 1000)\n", n, with, with - alone);
    }

    // 2. A long report beside a one-page one.
    const auto [longAlone, longStatus] = ask(longReport);
    std::vector<double> beside;
    for (int round = 0; round < 3; ++round) {
        std::thread running([&] { ask(longReport); });
        std::this_thread::sleep_for(std::chrono::milliseconds(int(longAlone / 4)));
        for (int i = 0; i < 3; ++i) beside.push_back(ask(page).first);
        running.join();
    }
    const double besideMedian = bench::median(beside);
    std::printf("\n2. long report alone: %.0f ms (status %d); one-page report beside it: %.1f ms, delay %+.1f ms "
                "(goal < %.0f ms = long / workers)\n",
                longAlone, longStatus, besideMedian, besideMedian - alone, longAlone / service.workerCount());

    // 3. The whole ledger line by line: drawn when the row limit allows, else refused.
    const long before = memoryMb();
    const auto [ledgerMs, ledgerStatus] = ask(ledger);
    std::printf("\n3. whole ledger: status %d in %.0f ms; memory %ld MB before, peak %ld MB, %ld MB after\n", ledgerStatus,
                ledgerMs, before, memoryMb("VmHWM:"), memoryMb());

    // 4. Viewers beside whole-season reports.
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::vector<double> pages;
    std::vector<double> seasonMs;                 // whole-season reports answered
    std::vector<std::pair<double, int>> ledgerAsked;  // whole-ledger requests and their status
    int errors = 0;
    std::vector<std::thread> clients;
    for (int v = 0; v < viewers; ++v)
        clients.emplace_back([&] {
            while (!stop) {
                const auto [ms, status] = ask(page);
                std::unique_lock lock(mutex);
                if (status == 200) pages.push_back(ms);
                else ++errors;
                lock.unlock();
                for (int t = 0; t < think / 10 && !stop; ++t) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    for (int h = 0; h < 3; ++h)
        clients.emplace_back([&, h] {
            for (size_t i = 0; !stop; ++i) {
                const auto answer = ask(h < 2 ? season[(i + size_t(h)) % season.size()] : ledger);
                std::lock_guard lock(mutex);
                if (h == 2) ledgerAsked.push_back(answer);
                else if (answer.second == 200) seasonMs.push_back(answer.first);
                else ++errors;
            }
        });
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    stop = true;
    for (std::thread& t : clients) t.join();
    const Percentiles p = percentiles(pages);
    std::printf("\n4. %d viewers (%d ms between reports) for %d s beside whole-season reports: %zu one-page reports "
                "(%.1f/s), %d failed; p50 %.0f ms, p90 %.0f ms, p99 %.0f ms, max %.0f ms (goal p99 < 1000)\n",
                viewers, think, seconds, pages.size(), double(pages.size()) / seconds, errors, p.p50, p.p90, p.p99, p.max);
    const Percentiles s = percentiles(seasonMs);
    std::printf("   whole-season reports: %zu answered, p50 %.0f ms, p99 %.0f ms, max %.0f ms\n", seasonMs.size(), s.p50,
                s.p99, s.max);
    std::vector<double> ledgerTimes;
    std::map<int, int> ledgerStatuses;
    for (const auto& [ms, status] : ledgerAsked) {
        ledgerTimes.push_back(ms);
        ++ledgerStatuses[status];
    }
    const Percentiles l = percentiles(ledgerTimes);
    std::printf("   whole-ledger requests: %zu answered, p50 %.0f ms, p99 %.0f ms, max %.0f ms; status", ledgerTimes.size(), l.p50,
                l.p99, l.max);
    for (const auto& [status, n] : ledgerStatuses) std::printf(" %d x%d", status, n);
    std::printf("\n");
    std::printf("   peak memory of the run: %ld MB\n", memoryMb("VmHWM:"));
    std::printf("   memory after the run: %ld MB; processor time of the whole run %.0f s\n", memoryMb(),
                double(std::clock() - cpuStart) / CLOCKS_PER_SEC);
    service.stop();
    return 0;
}

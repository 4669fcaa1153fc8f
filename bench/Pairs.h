#pragma once
// Side-by-side timing for the benchmarks: the program's path (A) and the bare library or SQL
// doing the same work (B) run alternately, A, B, A, B ..., and the medians are reported. On a
// shared machine only a ratio measured this way means anything: a burst of load hits both sides
// of a pair alike.
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

// The machine's load average (1, 5 and 15 minutes), printed beside the figures.
inline QString loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("?");
    return QString::fromLatin1(file.readLine()).section(u' ', 0, 2);
}

struct PairResult {
    double program = 0;    // median milliseconds of the program's path
    double bare = 0;       // median milliseconds of the bare work
    double ratio = 0;      // median of the per-pair ratios program / bare
    double after = 0;      // median milliseconds of what follows the program's path, timed apart
    double afterRatio = 0; // median of the per-pair ratios (program + after) / bare
    int pairs = 0;
};

inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <typename F>
double timeMs(F&& run) {
    QElapsedTimer timer;
    timer.start();
    run();
    return timer.nsecsElapsed() / 1e6;
}

// One untimed round of each first (caches, prepared plans, fonts), then `pairs` timed pairs; the
// side that starts a pair alternates too. `after` runs right after each round of the program: the
// work that follows it but is not part of it (a screen painting what a search filled), timed on
// its own so that the next round starts with nothing left over.
template <typename Program, typename After, typename Bare>
PairResult interleaved(int pairs, Program&& program, After&& after, Bare&& bare) {
    program();
    after();
    bare();
    std::vector<double> a, b, c, ratios, afterRatios;
    for (int i = 0; i < pairs; ++i) {
        double ta, tc, tb;
        if (i % 2 == 0) {
            ta = timeMs(program);
            tc = timeMs(after);
            tb = timeMs(bare);
        } else {
            tb = timeMs(bare);
            ta = timeMs(program);
            tc = timeMs(after);
        }
        a.push_back(ta);
        b.push_back(tb);
        c.push_back(tc);
        ratios.push_back(tb > 0 ? ta / tb : 0);
        afterRatios.push_back(tb > 0 ? (ta + tc) / tb : 0);
    }
    return {median(a), median(b), median(ratios), median(c), median(afterRatios), pairs};
}

template <typename Program, typename Bare>
PairResult interleaved(int pairs, Program&& program, Bare&& bare) {
    return interleaved(pairs, program, [] {}, bare);
}

inline void print(const char* what, const PairResult& r, double target) {
    std::printf("%-40s program %9.2f ms  bare %9.2f ms  ratio %5.2f  (median of %d pairs; target <= %.2f) %s\n",
                what, r.program, r.bare, r.ratio, r.pairs, target, r.ratio <= target ? "met" : "MISSED");
}

}  // namespace bench

// The heaviest report searches run as the screen runs them (its search button, until the grid is
// filled: its rows have reached the view) against the same statements run bare (prepare, bind,
// read every value), median of interleaved pairs, on every database given. Painting the first
// page of rows, which follows, is timed apart and shown beside ("+paint", and the ratio of the
// search with it, "shown"):
//
//   make_demo_db /tmp/s50k.db --lines 50000 --today 20261212   (and 500000, 2000000; or a postgresql://
//                                                                address; the demo laid around the day
//                                                                its files are written around)
//   bench_ReportBench /tmp/s50k.db /tmp/s500k.db /tmp/s2m.db postgresql://me@127.0.0.1:25508/s50k ...
//   bench_ReportBench --only JCS070,JCS120 /tmp/s500k.db      (the searches whose names start so)
//   bench_ReportBench --profile 200 --only JCS070 /tmp/s500k.db   (the screen side only, 200 times, for a profiler;
//                                                                   --profile-bare: the bare side only)
//   bench_ReportBench --season 2026-11-01,2027-03-31 --pairs 3 /tmp/s2m.db   (every search over that window and
//                                                                   every outlet, day searches too)
//   bench_ReportBench --today 2026-12-12 /tmp/s2m.db     (the clerk's day: the clock on that day, every search over
//                                                          it and every outlet)
//   bench_ReportBench --explain --pairs 1 --only JCS080 ...   (each statement sent, its values and its plan: EXPLAIN
//                                                               ANALYZE on PostgreSQL, the query plan on SQLite)
//
// The searched window is the end of the generated ledger (2027-03-18 to 2027-03-31, or the day
// 2027-03-25, for a demo laid around 2026-12-12), which holds the same bills at every size; the user sees every outlet (the screens that refuse
// to search without one get the busiest). Targets:
// a ratio of at most 1.3 where the bare statements take more than 5 ms, and no search growing
// more than 1.5 times from one size to the next larger one.
#include "framework/session/Session.h"
#include "bench/Pairs.h"
#include "bench/BenchSession.h"
#include "framework/Clock.h"
#include "framework/Form.h"
#include "framework/Memory.h"
#include "framework/Messages.h"
#include "framework/ScreenRegistry.h"
#include "framework/ZZI010.h"
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include "framework/grid/DataGrid.h"
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

int kPairs = 7;
const QString kOutlet = QStringLiteral("3101");  // the busiest outlet: four POS
QString kFrom = QStringLiteral("2027-03-18");
QString kTo = QStringLiteral("2027-03-31");
QString kDay = QStringLiteral("2027-03-25");
bool season = false;  // --season: one long window, every outlet, for every search


struct Search {
    const char* name;
    const char* screenClass;
    enum Period { Range, Day } period;
    bool allOutlets;
    std::function<void(QWidget*)> tweak;  // the variant's own choices
    bool leavesSearchMode = false;        // an input screen: back to search mode before each search
    bool outletRequired = false;          // refuses to search without an outlet: the busiest one, in every mode
};

void setText(QWidget* screen, const char* name, const QString& text) {
    if (auto* edit = screen->findChild<QLineEdit*>(QLatin1String(name))) edit->setText(text);
}

const std::vector<Search>& searches() {
    static const std::vector<Search> list{
        {"JCS030 menu sales", "TfrmJCS030", Search::Range, false, {}, false, true},
        {"JCS030 member/general split", "TfrmJCS030", Search::Range, false,
         [](QWidget* s) {
             if (auto* c = s->findChild<QComboBox*>(QStringLiteral("cmb_search_etc_gubun"))) c->setCurrentIndex(1);
         },
         false, true},
        {"JCS040 hourly sales", "TfrmJCS040", Search::Range, false, {}},
        {"JCS050 period summary", "TfrmJCS050", Search::Range, false, {}},
        {"JCS060 receipts per POS/cashier", "TfrmJCS060", Search::Day, false, {}, false, true},
        {"JCS070 sales audit listing", "TfrmJCS070", Search::Day, false, {}},
        {"JCS080 payment audit listing", "TfrmJCS080", Search::Day, false, {}},
        {"JCS090 COMP", "TfrmJCS090", Search::Range, true, {}},
        {"JCS100 VOID and returns", "TfrmJCS100", Search::Range, true, {}},
        {"JCS120 ticket-type", "TfrmJCS120", Search::Range, false, {}},
        {"JCS150 payment-method", "TfrmJCS150", Search::Range, false, {}},
        {"JGS090 resident results", "TfrmJGS090", Search::Range, true, {}},
        {"JCI010 manual sales (every date)", "TfrmJCI010", Search::Range, true, {}, true},
        {"JHI020 outlet targets (fiscal year)", "TfrmJHI020", Search::Range, true, {}, true},
    };
    return list;
}

struct Statement {
    QString sql;
    QList<QVariant> bound;
};

// Notes which grid viewports received a paint event.
class PaintWatch final : public QObject {
public:
    QSet<QObject*> painted;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted.insert(watched);
        return false;
    }
};

// Until the screen's grids are on screen: their rows reached the views and the first page is
// painted, once, as a user sees it. A viewport the pending events did not paint is painted here.
void settle(QWidget* screen) {
    const QList<DataGrid*> grids = screen->findChildren<DataGrid*>();
    PaintWatch watch;
    for (DataGrid* grid : grids) grid->view()->viewport()->installEventFilter(&watch);
    QApplication::processEvents();
    for (DataGrid* grid : grids) {
        (void)grid->currentRow();
        QWidget* viewport = grid->view()->viewport();
        if (!watch.painted.contains(viewport)) viewport->repaint();
    }
    QApplication::processEvents();
    for (DataGrid* grid : grids) grid->view()->viewport()->removeEventFilter(&watch);
}

// The statements bare: prepare, bind, execute, read every value of every row.
qint64 runBare(Database& db, const std::vector<Statement>& statements) {
    qint64 sum = 0;
    for (const Statement& s : statements) {
        QSqlQuery q(db.qt());
        q.setForwardOnly(true);
        bool ok;
        if (s.bound.isEmpty()) {
            ok = q.exec(s.sql);
        } else {
            ok = q.prepare(s.sql);
            for (const QVariant& v : s.bound) q.addBindValue(v);
            ok = ok && q.exec();
        }
        if (!ok) std::fprintf(stderr, "  bare: %s\n", qPrintable(q.lastError().text()));
        const int n = q.record().count();
        while (q.next())
            for (int c = 0; c < n; ++c) sum += q.value(c).toString().size();
    }
    return sum;
}

struct Measured {
    bench::PairResult pair;
    int statements = 0;
    int rows = 0;
};

bool explain = false;      // --explain: each statement sent and its plan, before the pairs
int profileRounds = 0;     // > 0: run only the screen side that often, untimed
bool profileBare = false;  // --profile-bare: the bare side instead

Measured measure(Database& db, const Search& search) {
    std::unique_ptr<Form> screen(static_cast<Form*>(ScreenRegistry::create(QLatin1String(search.screenClass))));
    if (!screen) throw DbError(QStringLiteral("no screen ") + QLatin1String(search.screenClass));
    screen->ensureCreated();
    screen->resize(1280, 800);
    screen->show();
    QApplication::processEvents();
    if (season) {
        setText(screen.get(), "med_sale_date", kFrom);
        setText(screen.get(), "med_from_sale_date", kFrom);
        setText(screen.get(), "med_to_sale_date", kTo);
    } else if (search.period == Search::Range) {
        setText(screen.get(), "med_from_sale_date", kFrom);
        setText(screen.get(), "med_to_sale_date", kTo);
    } else {
        setText(screen.get(), "med_sale_date", kDay);
        setText(screen.get(), "med_from_sale_date", kDay);
        setText(screen.get(), "med_to_sale_date", kDay);
    }
    setText(screen.get(), "edt_search_upjang_code",
            search.outletRequired || !(search.allOutlets || season) ? kOutlet : QString());
    if (search.tweak) search.tweak(screen.get());
    QApplication::processEvents();
    auto* button = screen->findChild<QPushButton*>(QStringLiteral("bbtSearch"));
    if (!button) throw DbError(QStringLiteral("no search button"));
    const QList<DataGrid*> grids = screen->findChildren<DataGrid*>();
    auto* input = search.leavesSearchMode ? qobject_cast<TfrmZZI010*>(screen.get()) : nullptr;
    const auto filled = [&] {
        if (input) input->SetSearchMode(true);
        button->click();
        for (DataGrid* grid : grids) (void)grid->currentRow();  // its rows handed to the view
    };
    const auto painted = [&] { settle(screen.get()); };
    const auto program = [&] {
        filled();
        painted();
    };

    // The statements one search sends, as they go to the server.
    std::vector<Statement> statements;
    db.setStatementObserver([&](const QString& sql, const QList<QVariant>& bound) { statements.push_back({sql, bound}); });
    program();
    db.setStatementObserver({});

    Measured m;
    m.statements = int(statements.size());
    for (DataGrid* grid : grids) m.rows += grid->rowCount();
    if (explain) {
        for (const Statement& s : statements) {
            QStringList values;
            for (const QVariant& v : s.bound) values << v.toString();
            std::printf("-- %s\n%s\n-- values: %s\n", search.name, qPrintable(s.sql), qPrintable(values.join(u", ")));
            QSqlQuery q(db.qt());
            bool ok;
            if (db.driver() == DbDriver::PostgreSQL) {
                // PostgreSQL prepares no EXPLAIN: the values go into the text as literals, the
                // plan the server makes for the values sent ($10 before $1).
                QString text = s.sql;
                for (qsizetype i = s.bound.size(); i > 0; --i) {
                    QSqlField field(QString(), s.bound[i - 1].metaType());
                    field.setValue(s.bound[i - 1]);
                    text.replace(u'$' + QString::number(i), db.qt().driver()->formatValue(field));
                }
                ok = q.exec(QStringLiteral("EXPLAIN (ANALYZE, BUFFERS) ") + text);
            } else {
                ok = q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + s.sql);
                for (const QVariant& v : s.bound) q.addBindValue(v);
                ok = ok && q.exec();
            }
            if (!ok) std::printf("   (no plan: %s)\n", qPrintable(q.lastError().text()));
            while (q.next())
                std::printf("   %s\n", qPrintable(db.driver() == DbDriver::PostgreSQL ? q.value(0).toString()
                                                                                     : q.value(3).toString()));
        }
        std::fflush(stdout);
    }
    if (profileRounds > 0) {
        for (int i = 0; i < profileRounds; ++i) {
            if (i == 1 && qEnvironmentVariableIsSet("BENCH_TRACE")) {
                db.setStatementObserver([&](const QString& sql, const QList<QVariant>& bound) {
                    QStringList values;
                    for (const QVariant& v : bound) values << v.toString();
                    std::fprintf(stderr, "  sent: %s | %s\n", qPrintable(sql.left(80)), qPrintable(values.join(u',')));
                });
                std::fprintf(stderr, "  captured %d statements:\n", int(statements.size()));
                for (const Statement& s : statements) {
                    QStringList values;
                    for (const QVariant& v : s.bound) values << v.toString();
                    std::fprintf(stderr, "  capt: %s | %s\n", qPrintable(s.sql.left(80)), qPrintable(values.join(u',')));
                }
            }
            const double ms = profileBare ? bench::timeMs([&] { runBare(db, statements); }) : bench::timeMs(program);
            db.setStatementObserver({});
            if (qEnvironmentVariableIsSet("BENCH_TRACE")) std::fprintf(stderr, "  round %d: %.1f ms\n", i, ms);
        }
        return m;
    }
    m.pair = bench::interleaved(kPairs, filled, painted, [&] { runBare(db, statements); });
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    keepFreedMemoryForReuse();
    Clock::readLocalZoneOnce();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList targets = QCoreApplication::arguments().mid(1);
    QStringList only;
    QDate today(2027, 3, 31);
    for (int i = 0; i < targets.size();) {
        if (targets[i] == QLatin1String("--explain")) {
            explain = true;
            targets.remove(i);
        } else if (i + 1 >= targets.size()) {
            ++i;
        } else if (targets[i] == QLatin1String("--only")) {
            only = targets[i + 1].split(QLatin1Char(','), Qt::SkipEmptyParts);
            targets.remove(i, 2);
        } else if (targets[i] == QLatin1String("--season")) {
            const QStringList window = targets[i + 1].split(QLatin1Char(','));
            if (window.size() == 2) {
                season = true;
                kFrom = window[0];
                kTo = window[1];
            }
            targets.remove(i, 2);
        } else if (targets[i] == QLatin1String("--today")) {
            const QDate day = QDate::fromString(targets[i + 1], Qt::ISODate);
            if (day.isValid()) {
                season = true;
                kFrom = kTo = targets[i + 1];
                today = day;
            }
            targets.remove(i, 2);
        } else if (targets[i] == QLatin1String("--pairs")) {
            kPairs = qMax(1, targets[i + 1].toInt());
            targets.remove(i, 2);
        } else if (targets[i] == QLatin1String("--profile") || targets[i] == QLatin1String("--profile-bare")) {
            profileBare = targets[i] == QLatin1String("--profile-bare");
            profileRounds = targets[i + 1].toInt();
            targets.remove(i, 2);
        } else {
            ++i;
        }
    }
    if (targets.isEmpty()) {
        std::fprintf(stderr, "usage: bench_ReportBench [--only JCS070,JCS120] [--season FROM,TO | --today DAY] [--pairs N] "
                             "<file.db | postgresql://...> ...\n");
        return 2;
    }
    const auto chosen = [&](const Search& search) {
        if (only.isEmpty()) return true;
        for (const QString& prefix : only)
            if (QLatin1String(search.name).startsWith(prefix, Qt::CaseInsensitive)) return true;
        return false;
    };
    bench::QuietMessages quiet;
    setMessageSink(&quiet);
    userId = QStringLiteral("A0001");
    userName = QStringLiteral("관리자");
    localIP = QStringLiteral("127.0.0.1");
    Clock::setFixed(QDateTime(today, QTime(18, 0)));

    std::printf("%-34s %-16s %5s %6s %10s %9s %10s %7s %7s\n", "search", "database", "stmts", "rows", "program",
                "+paint", "bare", "ratio", "shown");
    int missed = 0;
    for (const QString& target : targets) {
        Database db;
        db.setSettings(bench::targetSettings(target));
        try {
            db.open();
            Database::setShared(&db);
            for (const Search& search : searches()) {
                if (!chosen(search)) continue;
                const Measured m = measure(db, search);
                const bool over = m.pair.bare > 5 && m.pair.ratio > 1.3;
                missed += over;
                std::printf("%-34s %-16s %5d %6d %8.1fms %7.1fms %8.1fms %7.2f %7.2f%s\n", search.name,
                            qPrintable(QFileInfo(target).fileName().right(16)), m.statements, m.rows, m.pair.program,
                            m.pair.after, m.pair.bare, m.pair.ratio, m.pair.afterRatio, over ? "  OVER 1.3" : "");
                std::fflush(stdout);
            }
        } catch (const DbError& e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(target), qPrintable(e.message()));
            missed++;
        }
        Database::setShared(nullptr);
    }
    std::printf("(medians of %d interleaved pairs; ratio = program / bare; shown = (program + paint) / bare)\n", kPairs);
    return missed ? 1 : 0;
}

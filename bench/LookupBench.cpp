// The look-ups over 10,000 codes in an SQLite file, next to a bare QSqlQuery running the same
// statement: the direct check of a typed outlet code (OpenOutletHelp with Enter, found, so no
// window opens), and the code window's search (statement, record set and grid) against reading
// every row of the same statement. Medians of interleaved pairs. Target: at most 1.5 times the
// bare query.
#include "framework/Clock.h"
#include "framework/session/Session.h"
#include "bench/Pairs.h"
#include "database/SchemaRunner.h"
#include "framework/Guard.h"
#include "framework/JZH002.h"
#include "framework/Lookup.h"
#include "framework/LookupState.h"
#include "framework/Memory.h"
#include "framework/data/Database.h"
#include "framework/grid/DataGrid.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

// Fills a temporary SQLite file with numbered outlets and codes, then times the framework's
// look-ups against plain queries over the same rows. main shares the database and sets userId
// first, because the bare outlet query binds that user and the rows from fill decide which outlets
// the user may see. Each benchmark gives bench::interleaved two lambdas, which leave their counts
// in captured variables.
constexpr int kCodes = 10000;
constexpr int kDirectRuns = 2000;
constexpr int kSearchRuns = 20;

void fill(Database& db) {
    // There is no column list, so the values rely on the table's column order. E001 gets types 10
    // and 20, but not 30.
    db.execRaw(QStringLiteral("INSERT INTO ZA120MS VALUES ('E001', 'KAVO_J', '10'), ('E001', 'KAVO_J', '20')"));
    // One transaction covers all 20,000 inserts; otherwise SQLite would commit each one
    // separately, which is far slower.
    db.startTransaction();
    QSqlQuery outlet(db.qt());
    outlet.prepare(QStringLiteral("INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE) VALUES (?, ?, ?)"));
    QSqlQuery code(db.qt());
    code.prepare(QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('Z0020', ?, ?)"));
    for (int i = 0; i < kCodes; ++i) {
        // Four digits with leading zeros, so 7 becomes "0007". typedCode pads the same way, and
        // the two must agree for a code to be found.
        const QString key = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
        outlet.addBindValue(key);
        outlet.addBindValue(QStringLiteral("영업장 %1").arg(i));
        // Every third outlet, starting with 0, gets type 30, which E001 lacks. typedCode therefore
        // yields only numbers that leave remainder 1: for i = 2, 14 / 3 * 3 + 1 = 13, an outlet of
        // type 10.
        outlet.addBindValue(i % 3 ? QStringLiteral("10") : QStringLiteral("30"));
        outlet.exec();
        code.addBindValue(key);
        code.addBindValue(QStringLiteral("세금구분 %1").arg(i));
        code.exec();
    }
    db.commit();
}

void report(const char* what, const bench::PairResult& r) { bench::print(what, r, 1.5); }

// Typed codes of visible outlets (types 10), checked one after the other.
QString typedCode(int i) { return QStringLiteral("%1").arg((i * 7) % (kCodes - 3) / 3 * 3 + 1, 4, 10, QLatin1Char('0')); }

void benchDirect(Database& db) {
    int found = 0;
    const auto ours = [&] {
        // Reset in each round, so the count printed at the end is that of the last round, not a
        // total.
        found = 0;
        for (int i = 0; i < kDirectRuns; ++i) {
            int key = kHelpKeyEnter;
            QString result;
            OpenOutletHelp(key, QStringLiteral("99"), QStringLiteral("0"), result, typedCode(i),
                           QStringLiteral("UPJANG_CODE"), QStringLiteral("JA010MS"), QStringLiteral("UPJANG_NAME"), {});
            found += !result.isEmpty();
        }
    };
    const QString sql = QStringLiteral("SELECT UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE = ? AND UPJANG_TYPE IN "
                                       "(SELECT TEAM_CODE FROM ZA120MS WHERE EMP_NO = ? AND PROJECT_ID = 'KAVO_J')");
    int bareFound = 0;
    const auto bare = [&] {
        bareFound = 0;
        for (int i = 0; i < kDirectRuns; ++i) {
            // Created and prepared anew for each code, so the bare time includes 2,000 prepares a
            // round.
            QSqlQuery q(db.qt());
            q.setForwardOnly(true);
            q.prepare(sql);
            q.addBindValue(typedCode(i));
            q.addBindValue(userId);
            q.exec();
            // The value is read only after next() has reached a row; a missing code adds 0.
            bareFound += q.next() && !q.value(0).toString().isEmpty();
        }
    };
    const bench::PairResult r = bench::interleaved(9, ours, bare);
    std::printf("direct look-ups found: %d of %d (bare %d)\n", found, kDirectRuns, bareFound);
    report("direct outlet look-up x2000", r);
}

void benchCodeSearch(Database& db) {
    // The bare query binds Z0020 by hand, so that head must stay the one the window searches for
    // under this type.
    helpType = 4;
    std::unique_ptr<TfrmJZH002> window(createForm<TfrmJZH002>());
    const auto searchFor = [&](const QString& text) {
        window->edt_search_help_gubun->setText(text);
        guard([&] { window->bbtSearchClick(window->bbtSearch); });
    };
    for (const QString& text : {QString(), QStringLiteral("1")}) {
        searchFor(text);  // warm up; and the statement to compare with
        // Taken again for each text, because a search with text has :TEXT conditions to bind and
        // the plain list has none.
        const QString sql = window->qryGrid.sql();
        const int rows = window->rgrGrid->rowCount();
        const bench::PairResult r = bench::interleaved(kSearchRuns, [&] { searchFor(text); }, [&] {
            QSqlQuery q(db.qt());
            q.setForwardOnly(true);
            // Positional marks are filled in order, so this relies on :HEAD standing before both
            // :TEXT marks. The copy is needed because replace() changes the string in place.
            q.prepare(QString(sql).replace(QStringLiteral(":HEAD"), QStringLiteral("?")).replace(QStringLiteral(":TEXT"), QStringLiteral("?")));
            q.addBindValue(QStringLiteral("Z0020"));
            if (!text.isEmpty()) {
                q.addBindValue(QStringLiteral("%") + text + QStringLiteral("%"));
                q.addBindValue(QStringLiteral("%") + text + QStringLiteral("%"));
            }
            q.exec();
            // Adding up the lengths makes the loop really fetch both columns of each row.
            qint64 sum = 0;
            while (q.next()) sum += q.value(0).toString().size() + q.value(1).toString().size();
            if (sum == 0) std::printf("(no rows)\n");
        });
        std::printf("code window %s: %d rows\n", text.isEmpty() ? "list" : "search \"1\"", rows);
        report(text.isEmpty() ? "code window list" : "code window search", r);
    }
}

}  // namespace

int main(int argc, char** argv) {
    keepFreedMemoryForReuse();
    Clock::readLocalZoneOnce();
    // Must come before QApplication, which picks its platform on construction; a value already set
    // by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    Database db;
    ConnectionSettings settings;
    settings.database = dir.filePath(QStringLiteral("lookup.db"));
    db.setSettings(settings);
    db.open();
    Database::setShared(&db);
    SchemaRunner::createSchema(db);
    fill(db);
    userId = QStringLiteral("E001");

    benchDirect(db);
    benchCodeSearch(db);
    // db is a local variable, so the shared pointer is cleared before it is destroyed.
    Database::setShared(nullptr);
    return 0;
}

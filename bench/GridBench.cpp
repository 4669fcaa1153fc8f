// Two measurements of the grid's fill path.
//
// Without arguments: fills a grid with 100,000 rows of 20 columns from a record set and prints
// the time next to the time it takes to read the same rows from an SQLite file into the record
// set, medians of interleaved pairs. Target: filling the grid (and showing it) costs at most as
// much as reading the rows. Binding, numbering and sorting are shown against the same read.
//
// With ledgers (a demo database made by make_demo_db: an SQLite file or a postgresql:// address):
// the sales audit listing (JCS070) over a season, every outlet, searched on its screen until the
// grid holds the rows and its first page is painted, against its statement alone: the statement
// the screen sent, with the same values, run on the engine's own interface (SQLite: prepared,
// bound and stepped to its last row; PostgreSQL: executed with its rows received one by one, as
// the program's driver receives them), no value converted or kept. On an SQLite file the screen
// reads a season in parts of it at once, on connections of their own; the statement is the one
// it would otherwise send, read whole. Target: the screen within 1.3 times its statement. Beside
// it, without a target, the same statement read the bare Qt way (QSqlQuery, every value kept).
//
//   bench_GridBench --season 2026-11-01,2027-03-31 /tmp/perf1/s2m.db postgresql://kavo@127.0.0.1:25436/s2m
#include "bench/Pairs.h"
#include "bench/BenchSession.h"
#include "framework/Clock.h"
#include "framework/Form.h"
#include "framework/Memory.h"
#include "framework/Messages.h"
#include "framework/ScreenRegistry.h"
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/session/Session.h"
#include "sales/JCS070.h"
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <postgresql/libpq-fe.h>
#include <memory>
#include <sqlite3.h>

namespace {

constexpr int rowCount = 100000;
constexpr int columnCount = 20;

// Ten text columns and ten whole-number columns, made by the database itself.
void createTable(Database& db) {
    QStringList columns;
    QStringList values;
    for (int c = 0; c < columnCount; ++c) {
        const bool text = c % 2 == 0;
        columns << QStringLiteral("C%1 %2").arg(c).arg(text ? QStringLiteral("VARCHAR(40)") : QStringLiteral("INTEGER"));
        values << (text ? QStringLiteral("'영업장' || (i * %1 % 997) || '-메뉴'").arg(c + 1)
                        : QStringLiteral("i * %1 % 100003").arg(c + 7));
    }
    db.execRaw(QStringLiteral("CREATE TABLE B (%1)").arg(columns.join(QStringLiteral(", "))));
    db.execRaw(QStringLiteral("WITH RECURSIVE N(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM N WHERE i < %1) "
                              "INSERT INTO B SELECT %2 FROM N")
                   .arg(rowCount)
                   .arg(values.join(QStringLiteral(", "))));
}

void addColumns(DataGrid& grid) {
    for (int c = 0; c < columnCount; ++c) {
        GridColumn column(QStringLiteral("C%1").arg(c), QStringLiteral("열 %1").arg(c), 80);
        if (c % 2) column.align(Qt::AlignRight).type(GridDataType::Long).format(QStringLiteral("#,##0"));
        else column.bytes(40);
        grid.addColumn(column);
    }
    grid.setFooterRowCount(1);
    grid.setFooter(0, 1, FooterKind::Sum);
}

// Until the grid is on screen: the rows reach the view and the first page is painted.
void showFilled(DataGrid& grid) {
    (void)grid.currentRow();
    grid.view()->viewport()->repaint();
    QApplication::processEvents();
}

// 100,000 rows of 20 columns from a temporary SQLite file.
int syntheticGrid() {
    QTemporaryDir dir;
    Database db;
    ConnectionSettings settings;
    settings.database = dir.filePath(QStringLiteral("bench.db"));
    db.setSettings(settings);
    db.open();
    createTable(db);

    SqlQuery query(&db);
    query.setSql(QStringLiteral("SELECT * FROM B"));
    query.open();
    const auto read = [&] { query.open(); };

    DataGrid grid;
    addColumns(grid);
    grid.resize(1000, 600);
    grid.show();
    QApplication::processEvents();
    const bench::PairResult fill = bench::interleaved(7, [&] {
        grid.clearRows();
        grid.appendRecords(query);
        showFilled(grid);
    }, read);

    DataGrid bound;
    addColumns(bound);
    bound.resize(1000, 600);
    bound.show();
    QApplication::processEvents();
    const bench::PairResult bind = bench::interleaved(7, [&] {
        bound.setRecordSet(&query);
        showFilled(bound);
    }, read);

    // What the grid-editing screens do after a load: number every row and mark it loaded.
    const int rowIdColumn = grid.addRowIdColumn();
    const bench::PairResult number = bench::interleaved(7, [&] {
        for (int r = 0; r < grid.rowCount(); ++r) {
            grid.setCell(r, rowIdColumn, r + 1);
            grid.setRowState(r, RowState::Updated);
        }
        showFilled(grid);
    }, read);

    bool descending = false;
    const bench::PairResult sort = bench::interleaved(7, [&] {
        grid.sortByColumn(1, descending = !descending);
        showFilled(grid);
    }, read);

    std::printf("rows %d x %d columns (footer sum %s)\n", grid.rowCount(), grid.columnCount(),
                qPrintable(grid.footerText(0, 1)));
    bench::print("fill the grid vs read the record set", fill, 1.0);
    std::printf("against the same read, no target:\n");
    std::printf("  bind the record set      %9.2f ms  (%.2f x reading)\n", bind.program, bind.ratio);
    std::printf("  number rows (RowID, state) %7.2f ms  (%.2f x reading)\n", number.program, number.ratio);
    std::printf("  sort by a number column  %9.2f ms  (%.2f x reading)\n", sort.program, sort.ratio);
    return 0;
}

// ------------------------------------------------------------------ a season on the JCS070 screen


struct Statement {
    QString sql;
    QList<QVariant> bound;
};

// Every value of a row as the engine's interface hands it out: its type, and its number or the
// pointer to and length of its bytes. Returns something of each so that nothing is left out.
quint64 touchSqliteRow(sqlite3_stmt* statement) {
    quint64 sum = 0;
    const int n = sqlite3_column_count(statement);
    for (int c = 0; c < n; ++c) {
        sqlite3_value* value = sqlite3_column_value(statement, c);
        switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER: sum += quint64(sqlite3_value_int64(value)); break;
        case SQLITE_FLOAT: sum += quint64(sqlite3_value_double(value)); break;
        case SQLITE_NULL: ++sum; break;
        default: {
            const auto* bytes = static_cast<const unsigned char*>(sqlite3_value_blob(value));
            const int size = sqlite3_value_bytes(value);
            sum += quint64(size) + (size ? bytes[size - 1] : 0);
        }
        }
    }
    return sum;
}

quint64 g_touched = 0;  // keeps the touched values from being optimised away

// The statement on SQLite's own interface: prepared, bound, stepped to its end, with every value
// taken out of each row when `read`. Returns the rows.
qint64 stepSqlite(Database& db, const Statement& s, bool read = false) {
    sqlite3* connection = *static_cast<sqlite3* const*>(db.qt().driver()->handle().constData());
    sqlite3_stmt* statement = nullptr;
    const QByteArray sql = s.sql.toUtf8();
    if (sqlite3_prepare_v2(connection, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(connection)));
    QList<QByteArray> texts;
    texts.reserve(s.bound.size());
    for (int i = 0; i < s.bound.size(); ++i) {
        const QVariant& v = s.bound[i];
        if (v.isNull()) {
            sqlite3_bind_null(statement, i + 1);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            sqlite3_bind_int64(statement, i + 1, v.toLongLong());
        } else {
            texts.append(v.toString().toUtf8());
            sqlite3_bind_text(statement, i + 1, texts.last().constData(), int(texts.last().size()), SQLITE_STATIC);
        }
    }
    qint64 rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        if (read) g_touched += touchSqliteRow(statement);
        ++rows;
    }
    sqlite3_finalize(statement);
    return rows;
}

// The statement on PostgreSQL's own interface: executed with its values as text, its rows
// received one by one (the way the program's driver receives them), and when `read` every value
// of each looked at (NULL or not, its text and length).
qint64 execPostgres(Database& db, const Statement& s, bool read = false) {
    PGconn* connection = *static_cast<PGconn* const*>(db.qt().driver()->handle().constData());
    QList<QByteArray> texts;
    for (const QVariant& v : s.bound) texts.append(v.isNull() ? QByteArray() : v.toString().toUtf8());
    std::vector<const char*> values;
    for (int i = 0; i < s.bound.size(); ++i) values.push_back(s.bound[i].isNull() ? nullptr : texts[i].constData());
    const QByteArray sql = s.sql.toUtf8();
    if (!PQsendQueryParams(connection, sql.constData(), int(values.size()), nullptr, values.data(), nullptr, nullptr, 0))
        throw DbError(QString::fromUtf8(PQerrorMessage(connection)));
    PQsetSingleRowMode(connection);
    qint64 rows = 0;
    QString error;
    while (PGresult* result = PQgetResult(connection)) {
        const ExecStatusType status = PQresultStatus(result);
        if (status == PGRES_SINGLE_TUPLE) {
            if (read)
                for (int c = 0, n = PQnfields(result); c < n; ++c)
                    g_touched += PQgetisnull(result, 0, c) ? 1 : quint64(PQgetlength(result, 0, c)) + quint64(*PQgetvalue(result, 0, c));
            ++rows;
        }
        else if (status != PGRES_TUPLES_OK)
            error = QString::fromUtf8(PQresultErrorMessage(result));
        PQclear(result);
    }
    if (!error.isEmpty()) throw DbError(error);
    return rows;
}

qint64 statementAlone(Database& db, const std::vector<Statement>& statements, bool read = false) {
    qint64 rows = 0;
    for (const Statement& s : statements)
        rows += db.driver() == DbDriver::SQLite ? stepSqlite(db, s, read) : execPostgres(db, s, read);
    return rows;
}

// The bare Qt way: prepare, bind, read every value of every row into one list.
qint64 qtKept(Database& db, const std::vector<Statement>& statements) {
    qint64 count = 0;
    for (const Statement& s : statements) {
        QSqlQuery q(db.qt());
        q.setForwardOnly(true);
        q.prepare(s.sql);
        for (const QVariant& v : s.bound) q.addBindValue(v);
        if (!q.exec()) throw DbError(q.lastError().text());
        const int n = q.record().count();
        QList<QVariant> values;
        while (q.next())
            for (int c = 0; c < n; ++c) values.append(q.value(c));
        count += values.size();
    }
    return count;
}

void setText(QWidget* screen, const char* name, const QString& text) {
    if (auto* edit = screen->findChild<QLineEdit*>(QLatin1String(name))) edit->setText(text);
}

// Until the grid is on screen: the rows reached the view and its first page is painted.
void paintFirstPage(DataGrid* grid) {
    QApplication::processEvents();
    (void)grid->currentRow();
    grid->view()->viewport()->repaint();
    QApplication::processEvents();
}

bool seasonOnScreen(const QString& target, const QString& from, const QString& to, int pairs) {
    Database db;
    db.setSettings(bench::targetSettings(target));
    db.open();
    Database::setShared(&db);
    std::unique_ptr<Form> screen(static_cast<Form*>(ScreenRegistry::create(QStringLiteral("TfrmJCS070"))));
    screen->ensureCreated();
    screen->resize(1280, 800);
    screen->show();
    QApplication::processEvents();
    setText(screen.get(), "med_from_sale_date", from);
    setText(screen.get(), "med_to_sale_date", to);
    setText(screen.get(), "edt_search_upjang_code", QString());
    auto* button = screen->findChild<QPushButton*>(QStringLiteral("bbtSearch"));
    auto* grid = screen->findChild<DataGrid*>(QStringLiteral("rgrGrid"));
    if (!button || !grid) throw DbError(QStringLiteral("JCS070 has no search button or grid"));
    const auto search = [&] {
        button->click();
        (void)grid->currentRow();  // its rows handed to the view
    };
    const auto paint = [&] { paintFirstPage(grid); };

    std::vector<Statement> statements;
    db.setStatementObserver([&](const QString& sql, const QList<QVariant>& bound) { statements.push_back({sql, bound}); });
    search();
    paint();
    db.setStatementObserver({});
    const int rows = grid->rowCount();
    const qint64 statementRows = statementAlone(db, statements);

    const bench::PairResult alone = bench::interleaved(pairs, search, paint, [&] { statementAlone(db, statements); });
    const bench::PairResult read = bench::interleaved(pairs, search, paint, [&] { statementAlone(db, statements, true); });
    const bench::PairResult kept = bench::interleaved(pairs, search, paint, [&] { qtKept(db, statements); });
    const int parts = static_cast<TfrmJCS070*>(screen.get())->qryQuery.partsRead();
    std::printf("JCS070 %s..%s, every outlet, %s: %d rows in the grid (%lld from the statement), %d statement(s) "
                "read %s, load average %s\n",
                qPrintable(from), qPrintable(to), qPrintable(addressWithoutPassword(target)), rows, statementRows,
                int(statements.size()), parts ? qPrintable(QStringLiteral("in %1 parts at once").arg(parts)) : "whole",
                qPrintable(bench::loadAverage()));
    std::printf("  %-44s %9.1f ms + paint %6.1f ms\n", "screen: search until the grid is filled", alone.program,
                alone.after);
    std::printf("  %-44s %9.1f ms   screen shown / statement %5.2f (median of %d pairs; target <= 1.30) %s\n",
                "statement alone (engine's own interface)", alone.bare, alone.afterRatio, pairs,
                alone.afterRatio <= 1.3 ? "met" : "MISSED");
    std::printf("  %-44s %9.1f ms   screen shown / read       %5.2f (median of %d pairs; sum of values %llu)\n",
                "statement, every value taken from the engine", read.bare, read.afterRatio, pairs,
                static_cast<unsigned long long>(g_touched));
    std::printf("  %-44s %9.1f ms   screen shown / Qt read    %5.2f (median of %d pairs; no target)\n",
                "QSqlQuery, every value kept", kept.bare, kept.afterRatio, pairs);
    std::fflush(stdout);
    screen.reset();
    Database::setShared(nullptr);
    return alone.afterRatio <= 1.3 && statementRows == rows;
}

}  // namespace

int main(int argc, char** argv) {
    keepFreedMemoryForReuse();
    Clock::readLocalZoneOnce();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) return syntheticGrid();
    QString from = QStringLiteral("2026-11-01"), to = QStringLiteral("2027-03-31");
    int pairs = 5;
    for (int i = 0; i + 1 < args.size();) {
        if (args[i] == QLatin1String("--season")) {
            from = args[i + 1].section(u',', 0, 0);
            to = args[i + 1].section(u',', 1, 1);
            args.remove(i, 2);
        } else if (args[i] == QLatin1String("--pairs")) {
            pairs = qMax(1, args[i + 1].toInt());
            args.remove(i, 2);
        } else {
            ++i;
        }
    }
    bench::QuietMessages quiet;
    setMessageSink(&quiet);
    userId = QStringLiteral("A0001");
    userName = QStringLiteral("관리자");
    localIP = QStringLiteral("127.0.0.1");
    Clock::setFixed(QDateTime(QDate(2027, 3, 31), QTime(18, 0)));
    bool ok = true;
    for (const QString& target : args) {
        try {
            ok = seasonOnScreen(target, from, to, pairs) && ok;
        } catch (const DbError& e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(target), qPrintable(e.message()));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}

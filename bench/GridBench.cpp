// Fills a grid with 100,000 rows of 20 columns from a record set and prints the time next to the
// time it takes to read the same rows from an SQLite file into the record set. Target: filling
// the grid (and showing it) costs at most as much again as reading the rows.
#include "framework/data/Database.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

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

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    Database db;
    ConnectionSettings settings;
    settings.database = dir.filePath(QStringLiteral("bench.db"));
    db.setSettings(settings);
    db.open();
    createTable(db);

    SqlQuery query(&db);
    query.setSql(QStringLiteral("SELECT * FROM B"));
    QElapsedTimer timer;
    timer.start();
    query.open();
    const qint64 readMs = timer.elapsed();

    DataGrid grid;
    addColumns(grid);
    grid.resize(1000, 600);
    grid.show();
    QApplication::processEvents();
    timer.restart();
    grid.appendRecords(query);
    showFilled(grid);
    const qint64 fillMs = timer.elapsed();

    DataGrid bound;
    addColumns(bound);
    bound.resize(1000, 600);
    bound.show();
    QApplication::processEvents();
    timer.restart();
    bound.setRecordSet(&query);
    showFilled(bound);
    const qint64 bindMs = timer.elapsed();

    // What the grid-editing screens do after a load: number every row and mark it loaded.
    timer.restart();
    const int rowIdColumn = grid.addRowIdColumn();
    for (int r = 0; r < grid.rowCount(); ++r) {
        grid.setCell(r, rowIdColumn, r + 1);
        grid.setRowState(r, RowState::Updated);
    }
    showFilled(grid);
    const qint64 numberMs = timer.elapsed();

    timer.restart();
    grid.sortByColumn(1, false);
    showFilled(grid);
    const qint64 sortMs = timer.elapsed();

    std::printf("rows %d x %d columns (footer sum %s)\n", grid.rowCount(), grid.columnCount(),
                qPrintable(grid.footerText(0, 1)));
    std::printf("read into the record set: %lld ms\n", static_cast<long long>(readMs));
    std::printf("fill the in-memory grid:  %lld ms (%.2f x reading)\n", static_cast<long long>(fillMs),
                readMs ? double(fillMs) / double(readMs) : 0.0);
    std::printf("bind the record set:      %lld ms\n", static_cast<long long>(bindMs));
    std::printf("number rows (RowID, state): %lld ms\n", static_cast<long long>(numberMs));
    std::printf("sort by a number column:  %lld ms\n", static_cast<long long>(sortMs));
    std::printf("target, fill at most as much again as reading: %s\n", fillMs <= readMs ? "met" : "MISSED");
    return 0;
}

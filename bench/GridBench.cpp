// Fills a grid with 100,000 rows of 20 columns from a record set and prints the time next to the
// time it takes to read the same rows from an SQLite file into the record set, medians of
// interleaved pairs. Target: filling the grid (and showing it) costs at most as much as reading
// the rows. Binding, numbering and sorting are shown against the same read.
#include "framework/Memory.h"
#include "framework/data/Database.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include <QApplication>
#include "bench/Pairs.h"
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
    keepFreedMemoryForReuse();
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

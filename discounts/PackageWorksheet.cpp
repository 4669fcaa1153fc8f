/*
 * Copies the rows of a chosen workbook into a grid as text. The order is fixed: ask for the file,
 * empty the grid, bar and label, read the whole sheet, then append row by row.
 */
#include "discounts/PackageWorksheet.h"
#include "framework/Guard.h"
#include "framework/Messages.h"
#include "framework/Modal.h"
#include "framework/WaitCursor.h"
#include "framework/grid/DataGrid.h"
#include "framework/workbook/WorkbookError.h"
#include "framework/workbook/WorkbookReader.h"
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>

using namespace Qt::StringLiterals;

namespace PackageWorksheet {

namespace {

QList<QStringList> readRows(const QString& path) {
    WaitCursor hourglass;
    const WorkbookReader book(path);
    const SheetValues& values = book.sheet(book.activeSheet());
    const int last = values.usedRange().lastRow;
    // Rows count from 1, so a last row of 0 means an empty sheet and yields no rows.
    return last > 0 ? values.texts({1, 1, last, kColumns}, DateForm::Text) : QList<QStringList>{};
}

}  // namespace

bool load(QWidget* parent, DataGrid* grid, int firstColumn, QProgressBar* progress, QLabel* status) {
    const QString path =
        Modal::openFileName(parent, u"Excel 파일 열기"_s, {}, u"Excel 파일(*.xls *.xlsx)|*.xls;*.xlsx"_s);
    if (path.isEmpty()) return false;
    grid->clearRows();
    progress->setValue(0);
    status->clear();
    QList<QStringList> rows;
    try {
        rows = readRows(path);
    } catch (const WorkbookError& e) {
        ShowError(e.message());
        silentAbort();
    }
    const int count = int(rows.size());
    // At least 1, because a QProgressBar whose minimum and maximum are both 0 shows a busy
    // indicator.
    progress->setMaximum(qMax(count, 1));
    for (int i = 0; i < count; ++i) {
        QList<QVariant> values(grid->columnCount());
        const QStringList& cells = rows.at(i);
        // With firstColumn 2, the first cell lands in grid column 2; cells beyond the last grid
        // column are dropped.
        for (int c = 0; c < cells.size() && firstColumn + c < values.size(); ++c) values[firstColumn + c] = cells.at(c);
        grid->appendRow(values);
        progress->setValue(i + 1);
    }
    status->setText(QFileInfo(path).fileName() + u"을 읽어들였습니다 "_s + QString::number(count) + u" Line"_s);
    return true;
}

}  // namespace PackageWorksheet

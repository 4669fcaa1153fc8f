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

Sheet choose(QWidget* parent) {
    Sheet sheet;
    sheet.path = Modal::openFileName(parent, u"Excel File Open"_s, {}, u"Excel 파일(*.xls *.xlsx)|*.xls;*.xlsx"_s);
    if (sheet.path.isEmpty()) return sheet;
    try {
        WaitCursor hourglass;
        const WorkbookReader book(sheet.path);
        const SheetValues& values = book.sheet(book.activeSheet());
        const int last = values.usedRange().lastRow;
        if (last > 0) sheet.rows = values.texts({1, 1, last, kColumns}, DateForm::Text);
    } catch (const WorkbookError& e) {
        ShowError(e.message());
        silentAbort();
    }
    return sheet;
}

void fillGrid(DataGrid* grid, int firstColumn, const Sheet& sheet, QProgressBar* progress, QLabel* status) {
    grid->clearRows();
    const int count = int(sheet.rows.size());
    progress->setMaximum(qMax(count, 1));
    progress->setValue(0);
    for (int i = 0; i < count; ++i) {
        QList<QVariant> values(grid->columnCount());
        const QStringList& cells = sheet.rows.at(i);
        for (int c = 0; c < cells.size() && firstColumn + c < values.size(); ++c) values[firstColumn + c] = cells.at(c);
        grid->appendRow(values);
        progress->setValue(i + 1);
    }
    status->setText(QFileInfo(sheet.path).fileName() + u"을 읽어들였습니다 "_s + QString::number(count) + u" Line"_s);
}

}  // namespace PackageWorksheet

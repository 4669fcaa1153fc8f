#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QProgressBar;
class QWidget;
class DataGrid;

// The package worksheets imported by the package screens: the first 15 columns of the active
// sheet, rows 1 to the last row of its used range, every cell as its text (dates "yyyy-mm-dd",
// numbers without separators). Row 1 is data like the others.
namespace PackageWorksheet {

constexpr int kColumns = 15;

// Asks for the file and reads it. Empty when the dialog was cancelled; a file that cannot be
// read is reported with the reader's message and ends the handler silently.
struct Sheet {
    QString path;
    QList<QStringList> rows;
};
Sheet choose(QWidget* parent);

// Fills the grid's columns from firstColumn on with the rows, advancing the progress bar, and
// sets the label to "<file> 을 읽어들였습니다 <n> Line".
void fillGrid(DataGrid* grid, int firstColumn, const Sheet& sheet, QProgressBar* progress, QLabel* status);

}  // namespace PackageWorksheet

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

// Asks for the file, reads it and fills the grid's columns from firstColumn on with its rows,
// advancing the progress bar, and sets the label to "<file>을 읽어들였습니다 <n> Line". False
// when the dialog was cancelled (the grid keeps its rows). A file that cannot be read leaves the
// grid, the bar and the label empty, so that nothing of an earlier file can be taken for it, is
// reported with the reader's message and ends the handler silently.
bool load(QWidget* parent, DataGrid* grid, int firstColumn, QProgressBar* progress, QLabel* status);

}  // namespace PackageWorksheet

#pragma once
#include <QList>
#include <functional>

class DataGrid;
class QWidget;

// What a search shows of its result beside the rows: the outputs that wait for a result (print,
// preview, Excel, the record buttons), the grids' footers and the screen's other figures
// (totals beside the grid). A search that fails leaves nothing of an earlier result beside the
// emptied rows: the outputs are disabled, every footer that shows a figure shows 0 and the
// screen empties its other figures, as a search that finds nothing leaves them; then the error
// travels on.
namespace SearchResult {

// Names them for the screen (again: the last call holds).
void shownBy(QWidget* screen, const QList<QWidget*>& outputs, const QList<DataGrid*>& footers = {},
             std::function<void()> emptyFigures = {});

// Runs the screen's search handler; when it fails (a refusal that ends it silently is no
// failure), what shownBy named is emptied and the error travels on.
void run(QWidget* screen, const std::function<void()>& search);

}  // namespace SearchResult

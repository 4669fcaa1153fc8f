/*
 * Remembers per screen which widgets show a search's result and clears them when the search
 * throws. shownBy stores the list in an object owned by the screen; run looks it up again only on
 * failure, so a screen that never called shownBy just gets the error passed on.
 */
#include "framework/SearchResult.h"
#include "framework/Guard.h"
#include "framework/grid/DataGrid.h"
#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace {

const char* const kPartsName = "searchResultParts";

// Kept by the screen as a child of its own.
class ResultParts : public QObject {
public:
    explicit ResultParts(QWidget* screen) : QObject(screen) { setObjectName(QLatin1String(kPartsName)); }
    // Guarded pointers, because a widget may be deleted between shownBy and a later failing
    // search.
    QList<QPointer<QWidget>> outputs;
    QList<QPointer<DataGrid>> footers;
    std::function<void()> emptyFigures;
};

ResultParts* partsOf(QWidget* screen) {
    // The cast relies on the name: no other direct child of the screen may be called the same.
    return static_cast<ResultParts*>(screen->findChild<QObject*>(QLatin1String(kPartsName), Qt::FindDirectChildrenOnly));
}

// "0", "0.00" and an empty text hold no figure, "1,200" does; footer labels without digits
// therefore stay.
bool showsFigure(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit() && c != u'0'; });
}

void zeroFooters(DataGrid* grid) {
    for (int row = 0; row < grid->footerRowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column)
            if (showsFigure(grid->footerText(row, column))) grid->setFooterText(row, column, QStringLiteral("0"));
}

}  // namespace

namespace SearchResult {

void shownBy(QWidget* screen, const QList<QWidget*>& outputs, const QList<DataGrid*>& footers,
             std::function<void()> emptyFigures) {
    ResultParts* parts = partsOf(screen);
    if (!parts) parts = new ResultParts(screen);
    parts->outputs = QList<QPointer<QWidget>>(outputs.cbegin(), outputs.cend());
    parts->footers = QList<QPointer<DataGrid>>(footers.cbegin(), footers.cend());
    parts->emptyFigures = std::move(emptyFigures);
}

void run(QWidget* screen, const std::function<void()>& search) {
    try {
        search();
    } catch (const SilentAbort&) {
        throw;
    } catch (...) {
        if (ResultParts* parts = partsOf(screen)) {
            for (const QPointer<QWidget>& output : std::as_const(parts->outputs))
                if (output) output->setEnabled(false);
            for (const QPointer<DataGrid>& grid : std::as_const(parts->footers))
                if (grid) zeroFooters(grid);
            // An exception leaving this block would replace the search's own error, hence the call
            // through guard.
            if (parts->emptyFigures) guard(parts->emptyFigures);
        }
        throw;
    }
}

}  // namespace SearchResult

/*
 * Supplies the pieces look-up windows are put together from: the search bar, the list grid, the
 * running of the query, the notice for an empty result and a delayed Tab key. The first two are
 * used while a window is built, openLookup() at each search. queueTab() leaves its work to the
 * event loop, so it can be called before the window is shown.
 */
#include "framework/LookupParts.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include <QBoxLayout>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

LookupSearchBar makeLookupSearchBar(QWidget* parent, const QString& frameText, const QString& editName) {
    LookupSearchBar bar;
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("panSearch"));
    panel->setFixedHeight(40);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(6, 4, 6, 4);
    bar.panel = panel;
    bar.frameLabel = new QLabel(frameText, panel);
    bar.edit = makeEdit(panel, editName);
    bar.button = makeActionButton(panel, QStringLiteral("bbtSearch"), QStringLiteral("조회(F3)"), 85);
    row->addWidget(bar.frameLabel);
    // The edit alone has a stretch factor, so it takes the width the label and button leave over.
    row->addWidget(bar.edit, 1);
    row->addWidget(bar.button);
    return bar;
}

DataGrid* makeLookupGrid(QWidget* parent, const QString& name) {
    DataGrid* grid = makeListGrid(parent, name);
    grid->setSelectionColors(QColor(166, 202, 240), Qt::black);
    return grid;
}

void openLookup(SqlQuery& query, RecordSet& records) {
    try {
        query.open();
    } catch (const DbError& e) {
        // The box has to be shown inside this handler: ShowError looks up the exception being
        // handled to offer its full text as details. The rethrow then skips the caller's remaining
        // steps, and records keeps what it held.
        ShowError(QStringLiteral("조회하지 못했습니다.") + e.message());
        throw;
    }
    records = query;
    query.close();
}

void showNothingFound() { ShowInfo(QStringLiteral("검색 자료가 없습니다. 검색 조건을 확인하십시오.")); }

void queueTab(QWidget* window) {
    // A zero timer fires once control is back in the event loop, and passing the window as context
    // cancels it if the window is destroyed first. A window hidden by then gets no key.
    QTimer::singleShot(0, window, [window] {
        if (!window->isVisible()) return;
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
    });
}

/*
 * Extends the input screen with a record list under the entry fields. The grid displays cdsGrid,
 * whose change handler reloads it, so code that alters the records need not refresh the grid
 * itself. The record buttons work through the grid, and the add and delete handlers only clear the
 * message and check their button before a derived screen does the real work.
 */
#include "framework/ZZI020.h"
#include "framework/ScreenKit.h"
#include "framework/grid/DataGrid.h"
#include <QBoxLayout>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

TfrmZZI020::TfrmZZI020(QWidget* parent, const QString& formName, Qt::WindowFlags flags)
    : TfrmZZI010(parent, formName, flags) {
    addRecordButtons(sbtFirst, sbtPrior, sbtNext, sbtLast);

    bbtAdd = makeButton(QStringLiteral("bbtAdd"), QStringLiteral("신규(F4)"), panButtons);
    bbtDelete = makeButton(QStringLiteral("bbtDelete"), QStringLiteral("삭제(F9)"), panButtons);
    addBarButton(bbtAdd);
    addBarButton(bbtDelete);

    auto* mainLayout = new QVBoxLayout(panMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    rgrGrid = makeListGrid(panMain, QStringLiteral("rgrGrid"));
    rgrGrid->setRecordSet(&cdsGrid);
    // Stretch 1 gives the grid the spare height, so entry fields inserted above it without a
    // stretch keep their natural size.
    mainLayout->addWidget(rgrGrid, 1);
    ownQuery(&qryGrid);
    cdsGrid.setChangeHandler([this] { rgrGrid->reloadRecordSet(); });

    onClick(sbtFirst, [this] { sbtFirstClick(sbtFirst); });
    onClick(sbtPrior, [this] { sbtPriorClick(sbtPrior); });
    onClick(sbtNext, [this] { sbtNextClick(sbtNext); });
    onClick(sbtLast, [this] { sbtLastClick(sbtLast); });
    onClickOrHotkey(bbtAdd, popHotkey, QStringLiteral("popHotkeyAdd"), QStringLiteral("신규"), Qt::Key_F4,
                    [this](QObject* sender) { bbtAddClick(sender); });
    onClickOrHotkey(bbtDelete, popHotkey, QStringLiteral("popHotkeyDelete"), QStringLiteral("삭제"), Qt::Key_F9,
                    [this](QObject* sender) { bbtDeleteClick(sender); });
}

void TfrmZZI020::bbtAddClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtAdd);
}

void TfrmZZI020::bbtDeleteClick(QObject*) {
    ShowMessageText({});
    // A derived screen calls this first, so that its own delete runs only when the button is
    // usable.
    requireUsable(bbtDelete);
}

// The grid moves its record set with its current row.
void TfrmZZI020::sbtFirstClick(QObject*) {
    // The buttons move the grid's row and the record set follows; with cdsGrid closed the click
    // does nothing.
    if (cdsGrid.isActive()) rgrGrid->first();
}

void TfrmZZI020::sbtPriorClick(QObject*) {
    if (cdsGrid.isActive()) rgrGrid->prior();
}

void TfrmZZI020::sbtNextClick(QObject*) {
    if (cdsGrid.isActive()) rgrGrid->next();
}

void TfrmZZI020::sbtLastClick(QObject*) {
    if (cdsGrid.isActive()) rgrGrid->last();
}

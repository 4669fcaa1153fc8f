/*
 * Lists the payment lines that match conditions chosen in a separate window, and writes nothing.
 * The condition button drives it: choosing conditions switches to edit mode and loads the rows at
 * once, while the search button loads none. Both paths must enable the condition button again
 * after the mode change, or the user could not choose anew.
 */
#include "analysis/JCI140.h"
#include "framework/Messages.h"
#include "framework/ScreenKit.h"
#include "framework/ScreenRegistry.h"
#include "framework/WaitCursor.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

KAVO_REGISTER_SCREEN(TfrmJCI140)

TfrmJCI140::TfrmJCI140(QWidget* parent) : TfrmZZI010(parent, QStringLiteral("frmJCI140")), conditions(panSearch) {
    setWindowTitle(QStringLiteral("입금 수단별 계정 변경"));
    static_cast<QBoxLayout*>(panSearch->layout())->insertWidget(0, conditions.panel, 1);
    // The listing changes nothing: its save does nothing, and no key searches, saves or cancels.
    bbtSearch->setText(QStringLiteral("조 회"));
    bbtSave->setText(QStringLiteral("저 장"));
    for (const char* name : {"popHotkeySearch", "popHotkeySave", "popHotkeyCancel"})
        if (auto* hotkey = findChild<QAction*>(QLatin1String(name))) hotkey->setEnabled(false);

    auto* layout = new QVBoxLayout(panMain);
    layout->setContentsMargins(0, 0, 0, 0);
    rgrGrid = makePaymentGrid(panMain, false);
    layout->addWidget(rgrGrid);

    const PaymentCount count = makePaymentCount(panButtons);
    lblCount = count.count;
    addBarButtonLeft(count.caption);
    addBarButtonLeft(lblCount);

    onClick(conditions.sbtCondition, [this] { sbtConditionClick(conditions.sbtCondition); });
}

// New conditions list at once; the condition button stays usable beside the list.
void TfrmJCI140::sbtConditionClick(QObject*) {
    // A window left without a choice keeps the present list and mode.
    if (!conditions.choose()) return;
    ShowMessageText({});
    EnterEditMode();
    // Must follow EnterEditMode, which would otherwise leave the condition button disabled.
    keepConditionButton();
    LoadPaymentRows(conditions.filter());
}

// The search lists nothing itself: the condition button does. The save stays as edit mode sets it.
void TfrmJCI140::bbtSearchClick(QObject* sender) {
    TfrmZZI010::bbtSearchClick(sender);
    keepConditionButton();
}

void TfrmJCI140::keepConditionButton() {
    // All three levels are enabled because a Qt widget stays unusable while any of its parents is
    // disabled.
    panSearch->setEnabled(true);
    conditions.panel->setEnabled(true);
    conditions.sbtCondition->setEnabled(true);
}

void TfrmJCI140::bbtCancelClick(QObject* sender) {
    TfrmZZI010::bbtCancelClick(sender);
    rgrGrid->clearRows();
    lblCount->setText(QStringLiteral("0"));
}

void TfrmJCI140::LoadPaymentRows(const PaymentFilter& filter) {
    WaitCursor hourglass;
    rgrGrid->clearRows();
    lblCount->setText(QStringLiteral("0"));
    SqlQuery query;
    // The save button comes back only after rows are loaded. When openPaymentRows returns false,
    // the grid stays empty, the count at 0 and the button disabled.
    bbtSave->setEnabled(false);
    if (!openPaymentRows(query, filter, false)) return;
    rgrGrid->appendRecords(query);
    lblCount->setText(QString::number(query.recordCount()));
    bbtSave->setEnabled(true);
}

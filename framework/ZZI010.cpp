#include "framework/ZZI010.h"
#include "framework/StatusPanels.h"
#include <QFrame>
#include <QLayout>
#include <QMenu>
#include <QPushButton>

namespace {

// The widgets that take the focus by Tab in a layout and the layouts inside it, in their order.
void focusableInLayout(const QLayout* layout, QList<QWidget*>& out) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* w = item->widget(); w && (w->focusPolicy() & Qt::TabFocus)) out.append(w);
        else if (const QLayout* inner = item->layout()) focusableInLayout(inner, out);
    }
}

}  // namespace

TfrmZZI010::TfrmZZI010(QWidget* parent, const QString& formName, Qt::WindowFlags flags)
    : TfrmZZI000(parent, formName, flags) {
    panSearch = addSearchPanel(bbtSearch);

    bbtSave = makeButton(QStringLiteral("bbtSave"), QStringLiteral("저장(F2)"), panButtons);
    bbtCancel = makeButton(QStringLiteral("bbtCancel"), QStringLiteral("취소(F8)"), panButtons);
    addBarButton(bbtSave);
    addBarButton(bbtCancel);

    onClickOrHotkey(bbtSearch, popHotkey, QStringLiteral("popHotkeySearch"), QStringLiteral("조회"), Qt::Key_F3,
                    [this](QObject* sender) { bbtSearchClick(sender); });
    onClickOrHotkey(bbtSave, popHotkey, QStringLiteral("popHotkeySave"), QStringLiteral("저장"), Qt::Key_F2,
                    [this](QObject* sender) { bbtSaveClick(sender); });
    onClickOrHotkey(bbtCancel, popHotkey, QStringLiteral("popHotkeyCancel"), QStringLiteral("취소"), Qt::Key_F8,
                    [this](QObject* sender) { bbtCancelClick(sender); });
}

void TfrmZZI010::FormCreate() {
    TfrmZZI000::FormCreate();
    // The search conditions in the order the panel shows them, then the search button (the work
    // area and the bar follow): everything else being disabled in search mode, the first control
    // that can take the focus is the first condition.
    QList<QWidget*> conditions;
    focusableInLayout(panSearch->layout(), conditions);
    for (qsizetype i = 1; i < conditions.size(); ++i) setTabOrder(conditions[i - 1], conditions[i]);
    SetSearchMode(true);
}

// Qt disables the children of a disabled parent with it, so each control gets its own flag and
// the frame's own panels are switched back on at the end.
void TfrmZZI010::SetSearchMode(bool on) {
    for (QWidget* control : controlsInside(this)) {
        if (control == stbMessage) continue;  // a display: it stays readable in both modes
        const bool editArea = panMain->isAncestorOf(control) || control->parentWidget() == panButtons;
        control->setEnabled(editArea ? !on : on);
    }
    if (on && isVisible()) {
        // The focus goes to the search panel and one Tab on: its first field.
        panSearch->setFocus(Qt::OtherFocusReason);
        focusNextChild();
    }
    bbtClose->setEnabled(true);
    panMain->setEnabled(true);
    panButtons->setEnabled(true);
}

void TfrmZZI010::EnterEditMode() {
    SetSearchMode(false);
    panMain->setFocus(Qt::OtherFocusReason);
}

void TfrmZZI010::bbtSearchClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtSearch);
    EnterEditMode();
}

void TfrmZZI010::bbtSaveClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtSave);
}

void TfrmZZI010::bbtCancelClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtCancel);
    SetSearchMode(true);
}

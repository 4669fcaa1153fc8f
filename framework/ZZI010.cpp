#include "framework/ZZI010.h"
#include "framework/SearchResult.h"
#include "framework/StatusPanels.h"
#include <QFrame>
#include <QMenu>
#include <QPushButton>

TfrmZZI010::TfrmZZI010(QWidget* parent, const QString& formName, Qt::WindowFlags flags)
    : TfrmZZI000(parent, formName, flags) {
    panSearch = addSearchPanel(bbtSearch);

    bbtSave = makeButton(QStringLiteral("bbtSave"), QStringLiteral("저장(F2)"), panButtons);
    bbtCancel = makeButton(QStringLiteral("bbtCancel"), QStringLiteral("취소(F8)"), panButtons);
    addBarButton(bbtSave);
    addBarButton(bbtCancel);

    onClickOrHotkey(bbtSearch, popHotkey, QStringLiteral("popHotkeySearch"), QStringLiteral("조회"), Qt::Key_F3,
                    [this](QObject* sender) { SearchResult::run(this, [&] { bbtSearchClick(sender); }); });
    onClickOrHotkey(bbtSave, popHotkey, QStringLiteral("popHotkeySave"), QStringLiteral("저장"), Qt::Key_F2,
                    [this](QObject* sender) { bbtSaveClick(sender); });
    onClickOrHotkey(bbtCancel, popHotkey, QStringLiteral("popHotkeyCancel"), QStringLiteral("취소"), Qt::Key_F8,
                    [this](QObject* sender) { bbtCancelClick(sender); });
}

void TfrmZZI010::FormCreate() {
    // The base has put the conditions first in the tab order, as the panel shows them: everything
    // else being disabled in search mode, the first control that takes the focus is the first
    // condition.
    TfrmZZI000::FormCreate();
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

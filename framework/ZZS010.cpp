/*
 * Builds the search panel and the print and preview buttons, and ties each action to a button and
 * a hot key. The handlers are templates that empty the status line and pass their button through
 * requireUsable; a derived screen adds the real work in its override.
 */
#include "framework/ZZS010.h"
#include "framework/SearchDates.h"
#include "framework/SearchResult.h"
#include <QFrame>
#include <QMenu>
#include <QPushButton>

TfrmZZS010::TfrmZZS010(QWidget* parent, const QString& formName, Qt::WindowFlags flags)
    : TfrmZZI000(parent, formName, flags) {
    panSearch = addSearchPanel(bbtSearch);

    bbtPrint = makeButton(QStringLiteral("bbtPrint"), QStringLiteral("출력(F11)"), panButtons);
    bbtPreview = makeButton(QStringLiteral("bbtPreview"), QStringLiteral("미리보기"), panButtons);
    addBarButton(bbtPrint);
    addBarButton(bbtPreview);

    // Unlike print and preview, search runs inside SearchResult::run; bbtSearchClick is virtual,
    // so the wrapper also spans what a derived override does.
    onClickOrHotkey(bbtSearch, popHotkey, QStringLiteral("popHotkeySearch"), QStringLiteral("조회"), Qt::Key_F3,
                    [this](QObject* sender) { SearchResult::run(this, [&] { bbtSearchClick(sender); }); });
    onClickOrHotkey(bbtPrint, popHotkey, QStringLiteral("popHotkeyPrint"), QStringLiteral("출력"), Qt::Key_F11,
                    [this](QObject* sender) { bbtPrintClick(sender); });
    onClickOrHotkey(bbtPreview, popHotkey, QStringLiteral("popHotkeyPreview"), QStringLiteral("미리보기"),
                    QKeySequence(Qt::SHIFT | Qt::Key_F11), [this](QObject* sender) { bbtPreviewClick(sender); });
}

void TfrmZZS010::bbtSearchClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtSearch);
    // Read at each search, so a derived constructor can still set it after this base is built.
    if (!datesAsTyped) refuseImpossibleDates(panSearch);
}

void TfrmZZS010::bbtPrintClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtPrint);
}

void TfrmZZS010::bbtPreviewClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtPreview);
}

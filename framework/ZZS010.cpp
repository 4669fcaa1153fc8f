#include "framework/ZZS010.h"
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

    onClick(bbtSearch, [this] { bbtSearchClick(bbtSearch); });
    onClick(bbtPrint, [this] { bbtPrintClick(bbtPrint); });
    onClick(bbtPreview, [this] { bbtPreviewClick(bbtPreview); });
    addHotkey(popHotkey, QStringLiteral("popHotkeySearch"), QStringLiteral("조회"), Qt::Key_F3,
              [this](QObject* item) { bbtSearchClick(item); });
    addHotkey(popHotkey, QStringLiteral("popHotkeyPrint"), QStringLiteral("출력"), Qt::Key_F11,
              [this](QObject* item) { bbtPrintClick(item); });
    addHotkey(popHotkey, QStringLiteral("popHotkeyPreview"), QStringLiteral("미리보기"),
              QKeySequence(Qt::SHIFT | Qt::Key_F11), [this](QObject* item) { bbtPreviewClick(item); });
}

void TfrmZZS010::bbtSearchClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtSearch);
}

void TfrmZZS010::bbtPrintClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtPrint);
}

void TfrmZZS010::bbtPreviewClick(QObject*) {
    ShowMessageText({});
    requireUsable(bbtPreview);
}

/*
 * Adds a search row and a query to the small dialog; the base search handler only checks its
 * button, leaving the search itself to derived windows.
 */
#include "framework/ZZH010.h"
#include <QFrame>
#include <QPushButton>

TfrmZZH010::TfrmZZH010(QWidget* parent, const QString& formName) : TfrmZZH000(parent, formName) {
    panSearch = addSearchPanel(bbtSearch);
    panSearch->setMaximumHeight(40);

    ownQuery(&qryQuery);
    onClickOrHotkey(bbtSearch, popHotkey, QStringLiteral("popHotkeySearch"), QStringLiteral("조회"), Qt::Key_F3,
                    [this](QObject* sender) { bbtSearchClick(sender); });
}

void TfrmZZH010::bbtSearchClick(QObject*) { requireUsable(bbtSearch); }

#include "framework/ZZH010.h"
#include <QBoxLayout>
#include <QFrame>
#include <QMenu>
#include <QPushButton>

TfrmZZH010::TfrmZZH010(QWidget* parent, const QString& formName) : TfrmZZH000(parent, formName) {
    panSearch = new QFrame(this);
    panSearch->setObjectName(QStringLiteral("panSearch"));
    panSearch->setFixedHeight(40);
    auto* row = new QHBoxLayout(panSearch);
    row->setContentsMargins(6, 4, 6, 4);
    row->addStretch(1);
    bbtSearch = makeButton(QStringLiteral("bbtSearch"), QStringLiteral("조회(F3)"), panSearch);
    row->addWidget(bbtSearch);
    frameLayout->insertWidget(0, panSearch);

    ownQuery(&qryQuery);
    onClick(bbtSearch, [this] { bbtSearchClick(bbtSearch); });
    addHotkey(popHotkey, QStringLiteral("popHotkeySearch"), QStringLiteral("조회"), Qt::Key_F3,
              [this](QObject* item) { bbtSearchClick(item); });
}

void TfrmZZH010::bbtSearchClick(QObject*) { requireUsable(bbtSearch); }

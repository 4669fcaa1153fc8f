#include "framework/ZZH000.h"
#include "framework/Guard.h"
#include "framework/ShellEvents.h"
#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

TfrmZZH000::TfrmZZH000(QWidget* parent, const QString& formName)
    : Form(parent, formName, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    QFont dialogFont = font();
    dialogFont.setFamilies({QStringLiteral("NanumGothic"), QStringLiteral("Gulim")});
    dialogFont.setPixelSize(12);
    setFont(dialogFont);
    resize(414, 149);

    frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);

    panMain = new QFrame(this);
    panMain->setObjectName(QStringLiteral("panMain"));
    frameLayout->addWidget(panMain, 1);

    panButtons = new QFrame(this);
    panButtons->setObjectName(QStringLiteral("panButtons"));
    panButtons->setFixedHeight(40);
    auto* barLayout = new QVBoxLayout(panButtons);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);
    bvlButtons = new QFrame(panButtons);
    bvlButtons->setObjectName(QStringLiteral("bvlButtons"));
    bvlButtons->setFrameShape(QFrame::HLine);
    bvlButtons->setFrameShadow(QFrame::Sunken);
    barLayout->addWidget(bvlButtons);
    m_barRow = new QHBoxLayout;
    m_barRow->setContentsMargins(6, 4, 6, 4);
    m_barRow->setSpacing(4);
    barLayout->addLayout(m_barRow, 1);
    m_barRow->addStretch(1);
    bbtOK = makeButton(QStringLiteral("bbtOK"), QStringLiteral("확인(F10)"), panButtons);
    bbtOK->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
    bbtClose = makeButton(QStringLiteral("bbtClose"), QStringLiteral("종료(F12)"), panButtons);
    m_barRow->addWidget(bbtOK);
    m_barRow->addWidget(bbtClose);
    frameLayout->addWidget(panButtons);

    popHotkey = new QMenu(this);
    popHotkey->setObjectName(QStringLiteral("popHotkey"));
    addHotkey(popHotkey, QStringLiteral("popHotkeyOK"), QStringLiteral("확인"), Qt::Key_F10,
              [this](QObject* item) { bbtOKClick(item); });
    addHotkey(popHotkey, QStringLiteral("popHotkeyClose"), QStringLiteral("종료"), Qt::Key_F12,
              [this](QObject* item) { bbtCloseClick(item); });

    onClick(bbtOK, [this] { bbtOKClick(bbtOK); });
    onClick(bbtClose, [this] { bbtCloseClick(bbtClose); });
}

void TfrmZZH000::bbtOKClick(QObject*) {
    requireUsable(bbtOK);
    done(QDialog::Accepted);
}

void TfrmZZH000::bbtCloseClick(QObject*) {
    requireUsable(bbtClose);
    done(QDialog::Rejected);
}

void TfrmZZH000::addBarButton(QWidget* button) { m_barRow->insertWidget(m_barRow->indexOf(bbtOK), button); }

void TfrmZZH000::addBarButtonLeft(QWidget* button) { m_barRow->insertWidget(m_leftButtons++, button); }

// Esc is the close button's key; Enter clicks a focused button, else the default button. Keys
// a control takes for itself never get here.
void TfrmZZH000::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && event->key() == Qt::Key_Escape) {
        guard([this] { bbtCloseClick(bbtClose); });
        return;
    }
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget()); button && isAncestorOf(button))
            button->click();
        else if (m_okIsDefault)
            guard([this] { bbtOKClick(bbtOK); });
        return;
    }
    Form::keyPressEvent(event);
}

// A dialog window of a fixed size, centred on its owner (the main window when it has none).
void TfrmZZH000::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    if (m_placed) return;
    m_placed = true;
    setFixedSize(size().expandedTo(minimumSizeHint()));
    QWidget* owner = parentWidget() ? parentWidget()->window() : applicationMainWindow();
    QRect area;
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (const QScreen* screen = QApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid()) move(area.center() - rect().center());
}

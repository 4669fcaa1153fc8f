#include "framework/ZZH000.h"
#include "framework/Guard.h"
#include "framework/ShellEvents.h"
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

TfrmZZH000::TfrmZZH000(QWidget* parent, const QString& formName)
    : FramedForm(parent, formName,
                 Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint,
                 QSize(414, 149)) {
    bbtOK = makeButton(QStringLiteral("bbtOK"), QStringLiteral("확인(F10)"), panButtons);
    bbtOK->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
    addEndButton(bbtOK);

    onClickOrHotkey(bbtOK, popHotkey, QStringLiteral("popHotkeyOK"), QStringLiteral("확인"), Qt::Key_F10,
                    [this](QObject* sender) { bbtOKClick(sender); });
    onClickOrHotkey(bbtClose, popHotkey, QStringLiteral("popHotkeyClose"), QStringLiteral("종료"), Qt::Key_F12,
                    [this](QObject* sender) { bbtCloseClick(sender); });
}

void TfrmZZH000::bbtOKClick(QObject*) {
    requireUsable(bbtOK);
    done(QDialog::Accepted);
}

void TfrmZZH000::bbtCloseClick(QObject*) {
    requireUsable(bbtClose);
    done(QDialog::Rejected);
}

// Esc is the close button's key; Enter clicks the default button. Keys a control takes for itself
// (a focused button takes Enter) never get here.
void TfrmZZH000::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && event->key() == Qt::Key_Escape) {
        guard([this] { bbtCloseClick(bbtClose); });
        return;
    }
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (m_okIsDefault) guard([this] { bbtOKClick(bbtOK); });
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

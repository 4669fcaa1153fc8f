/*
 * Carries a signature dialog from layout to close and hands its outcome to the card. The first
 * showEvent() shows the controls the mode needs, removes old bitmaps and calls startInput(), so
 * setupCommon() has to run before the dialog is shown. Timer ticks go to poll() until
 * closeThroughTimer() stores a result, and the next tick then ends the dialog with it. Clicks and
 * keys both pass through runIfActive(), so a key cannot trigger a hidden or disabled button.
 * RunCardSignature() runs the dialog modally, copies its result fields and deletes it.
 */
#include "devices/SignDialog.h"
#include "devices/CardClient.h"
#include "framework/Clock.h"
#include "framework/Guard.h"
#include "framework/Modal.h"
#include "framework/VKGradient.h"
#include "framework/VKPosButton.h"
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QSize kClientSize(465, 350);
constexpr int kTitleHeight = 62;
const QRect kBorderRect(25, 85, 415, 200);
constexpr int kBorderMargin = 30;
constexpr int kButtonTop = 297;
const QSize kButtonSize(100, 44);
constexpr int kCompactExtraHeight = 35;
constexpr int kCompactExtraWidth = 5;
const QString kDefaultCaption = QStringLiteral("전자 서명");
const QString kPadBitmap = QStringLiteral("SignDataBmp1.bmp");

QLabel* titleLabel(QWidget* parent, const char* name, const QColor& colour, const QPoint& offset) {
    auto* label = new QLabel(kDefaultCaption, parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setPointSize(20);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(QRect(QPoint(120, 0) + offset, QSize(kClientSize.width() - 140, kTitleHeight)));
    return label;
}

}  // namespace

SignDialog::SignDialog(const QString& vanName, const QSize& padSize, int timerMs) : QDialog(nullptr) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(kDefaultCaption);
    setFixedSize(kClientSize);
    tmrTimer = new QTimer(this);
    tmrTimer->setObjectName(QStringLiteral("tmrTimer"));
    tmrTimer->setInterval(timerMs);
    connect(tmrTimer, &QTimer::timeout, this, [this] { guard([this] { tmrTimerTimer(); }); });
    buildLayout(vanName, padSize);
}

void SignDialog::buildLayout(const QString& vanName, const QSize& padSize) {
    panBody = new TVKGradient(this);
    panBody->setObjectName(QStringLiteral("panBody"));
    panBody->SetColorFrom(QColor(235, 240, 250));
    panBody->SetColorTo(QColor(190, 205, 230));
    panBody->setGeometry(0, kTitleHeight, kClientSize.width(), kClientSize.height() - kTitleHeight);

    panTitle = new TVKGradient(this);
    panTitle->setObjectName(QStringLiteral("panTitle"));
    panTitle->SetVertical(false);
    panTitle->SetColorFrom(QColor(30, 60, 130));
    panTitle->SetColorTo(QColor(110, 150, 210));
    panTitle->setGeometry(0, 0, kClientSize.width(), kTitleHeight);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(12, 11, 40, 40);
    // Created before lblTitle so that it lies beneath it, since siblings stack in creation order.
    // The offset of two pixels makes it look like a shadow.
    lblTitleShadow = titleLabel(this, "lblTitleShadow", QColor(20, 30, 60), QPoint(2, 2));
    lblTitle = titleLabel(this, "lblTitle", Qt::white, QPoint());

    lblVan = new QLabel(vanName, this);
    lblVan->setObjectName(QStringLiteral("lblVan"));
    lblVan->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVan->setGeometry(kClientSize.width() - 175, kTitleHeight + 2, 150, 20);

    lblBorder = new QLabel(this);
    lblBorder->setObjectName(QStringLiteral("lblBorder"));
    lblBorder->setFrameShape(QFrame::Box);
    lblBorder->setWordWrap(true);
    lblBorder->setMargin(kBorderMargin);
    lblBorder->setAlignment(Qt::AlignCenter);
    lblBorder->setGeometry(kBorderRect);

    ocxSignPad = new QFrame(this);
    ocxSignPad->setObjectName(QStringLiteral("ocxSignPad"));
    // Centres the pad in the border. QRect::center() rounds down, and the + 1 makes up for it: the
    // border's centre is (232, 184), so a 128x64 pad starts at (169, 153), with 68 pixels free
    // above and below.
    const QPoint padTopLeft(kBorderRect.center().x() - padSize.width() / 2 + 1,
                            kBorderRect.center().y() - padSize.height() / 2 + 1);
    ocxSignPad->setGeometry(QRect(padTopLeft, padSize));
    auto* padLayout = new QVBoxLayout(ocxSignPad);
    padLayout->setContentsMargins(0, 0, 0, 0);

    // The buttons are 100 wide and 105 apart, so the last one ends at 340 + 100 = 440, flush with
    // the border's right edge at 25 + 415.
    btnNoSign = addButton("btnNoSign", QStringLiteral("수기 승인"), QStringLiteral("숫자"), 25, &SignDialog::btnNoSignClick);
    btnReSign = addButton("btnReSign", QStringLiteral("새로 받기"), QStringLiteral("Delete"), 130, &SignDialog::btnReSignClick);
    btnCancel = addButton("btnCancel", QStringLiteral("취소"), QStringLiteral("Esc"), 235, &SignDialog::btnCancelClick);
    btnOK = addButton("btnOK", QStringLiteral("확인"), QStringLiteral("Enter"), 340, &SignDialog::btnOKClick);
}

// A POS button with its key label in the lower right corner; a click on the label is the
// button's.
TVKPosButton* SignDialog::addButton(const char* name, const QString& caption, const QString& key, int x,
                                    void (SignDialog::*action)()) {
    auto* button = new TVKPosButton(this);
    button->setObjectName(QLatin1String(name));
    button->Caption().SetCaption({caption});
    button->setGeometry(QRect(QPoint(x, kButtonTop), kButtonSize));
    auto* keyLabel = new QLabel(key, button);
    keyLabel->setObjectName(QLatin1String(name) + QStringLiteral("Key"));
    QFont font = keyLabel->font();
    font.setPointSize(7);
    keyLabel->setFont(font);
    keyLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    keyLabel->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    keyLabel->setGeometry(QRect(QPoint(0, 0), kButtonSize).adjusted(4, 4, -5, -3));
    connect(button, &TVKPosButton::OnClick, this, [this, button, action] { guard([=, this] { runIfActive(button, action); }); });
    return button;
}

void SignDialog::runIfActive(TVKPosButton* button, void (SignDialog::*action)()) {
    // isVisibleTo(this) asks whether the button itself is hidden, regardless of whether the dialog
    // is on screen at the moment.
    if (button->isVisibleTo(this) && button->isEnabled()) (this->*action)();
}

void SignDialog::setupCommon(int mode, int padPort, int padSpeed, const QString& cardNo, qint64 amount,
                             const QString& title, bool compact, const QString& folder, int defaultSpeed) {
    m_mode = mode;
    m_padPort = padPort;
    // Only the speed has a fallback. A port of 0 is kept and makes showEvent() fail the dialog.
    m_padSpeed = padSpeed == 0 ? defaultSpeed : padSpeed;
    m_cardNo = cardNo;
    m_amount = amount;
    m_folder = folder;
    if (!title.isEmpty()) {
        setWindowTitle(title);
        lblTitle->setText(title);
        lblTitleShadow->setText(title);
    }
    if (compact) applyCompact();
}

void SignDialog::applyCompact() {
    // The compact style swaps the painted title for the window system's title bar. Changing the
    // flags hides a window that is already visible, so this belongs before the dialog is shown. It
    // must run once per dialog, because the size and positions below are computed from the current
    // ones.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    for (QWidget* w : {static_cast<QWidget*>(panTitle), static_cast<QWidget*>(panBody), static_cast<QWidget*>(imgLogo),
                       static_cast<QWidget*>(lblTitle), static_cast<QWidget*>(lblTitleShadow)})
        w->hide();
    // From 465x350 this gives 470 wide and 350 - 62 + 35 = 323 high.
    setFixedSize(width() + kCompactExtraWidth, height() - kTitleHeight + kCompactExtraHeight);
    for (QWidget* w : {static_cast<QWidget*>(lblVan), static_cast<QWidget*>(lblBorder),
                       static_cast<QWidget*>(ocxSignPad), static_cast<QWidget*>(btnCancel)})
        w->move(w->x(), w->y() - kTitleHeight);
    // These take the y that btnCancel was given just above (297 - 62 = 235), so this loop has to
    // come after the other.
    for (TVKPosButton* b : {btnNoSign, btnReSign, btnOK}) b->move(b->x(), btnCancel->y());
}

void SignDialog::placePadSurface(QWidget* surface) {
    // Adding the surface makes it a child of ocxSignPad, which deletes it with the dialog if the
    // pad has not done so before. A null surface leaves the area empty.
    if (surface) ocxSignPad->layout()->addWidget(surface);
}

QString SignDialog::modeHint() const {
    if (m_mode == 1) return QStringLiteral("식별");
    if (m_mode == 2) return QStringLiteral("비밀");
    return {};
}

void SignDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog can receive further show events, for example when it is hidden and shown again.
    // Without this check the input would start a second time.
    if (m_started) return;
    m_started = true;
    guard([this] {
        const bool signature = m_mode == 0;
        ocxSignPad->setVisible(signature);
        btnOK->setVisible(signature);
        btnReSign->setVisible(signature);
        btnNoSign->setVisible(signature && !m_cardNo.isEmpty());
        lblBorder->setText(borderText().arg(modeHint()));
        // A bitmap left by an earlier signature must not pass for this one.
        QFile::remove(QDir::current().filePath(kPadBitmap));
        // The folder may differ from the current directory, so a copy there is removed as well.
        // The name is appended without a separator, so m_folder must end in "/".
        if (!m_folder.isEmpty()) QFile::remove(m_folder + kPadBitmap);
        // failAndClose() only schedules the close, so the show event finishes before done() is
        // called. startInput() is not reached and can rely on a port and speed other than 0.
        if (m_padPort == 0 || m_padSpeed == 0) {
            failAndClose(QStringLiteral("ePOT"), QStringLiteral("전자서명패드 포트 지정이 잘못되었습니다."));
            return;
        }
        startInput();
    });
}

void SignDialog::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    TVKPosButton* button = nullptr;
    void (SignDialog::*action)() = nullptr;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) button = btnNoSign, action = &SignDialog::btnNoSignClick;
    else if (key == Qt::Key_Delete) button = btnReSign, action = &SignDialog::btnReSignClick;
    else if (key == Qt::Key_Escape) button = btnCancel, action = &SignDialog::btnCancelClick;
    else if (key == Qt::Key_Return || key == Qt::Key_Enter) button = btnOK, action = &SignDialog::btnOKClick;
    if (!button) return QDialog::keyPressEvent(event);
    // Accepted even when the button turns out to be inactive. Otherwise QDialog would handle
    // Escape and Enter itself and could close the dialog without the button's action.
    event->accept();
    guard([=, this] { runIfActive(button, action); });
}

// Closing the window any other way is the operator's cancel.
void SignDialog::reject() {
    // The base reject() is not called, so this does not end the dialog by itself; that is left to
    // done() in tmrTimerTimer(). The action is called directly, so it also runs while btnCancel is
    // disabled.
    guard([this] { btnCancelClick(); });
}

void SignDialog::tmrTimerTimer() {
    // Cancel is 0, so a pending result is any value from 0 up and only -1 means that none is
    // pending.
    if (m_closing < 0) return poll();
    tmrTimer->stop();
    const int result = m_closing;
    // The timer is stopped and the pending result cleared before done(), so no further tick finds
    // a result to close with.
    m_closing = -1;
    done(result);
}

void SignDialog::closeThroughTimer(int result) {
    // From here on ticks no longer reach poll(). Starting a running timer restarts it, so a full
    // interval passes before the close; a second call before that tick replaces the result.
    m_closing = result;
    tmrTimer->start();
}

void SignDialog::failAndClose(const QString& code, const QString& message) {
    resultCode = code;
    resultMessage = message;
    closeThroughTimer(Cancel);
}

// Pads to four characters, so 7 becomes "   7" and -1 becomes "  -1". Longer numbers are not cut.
QString SignDialog::padCode(int result) { return QString::asprintf("%4d", result); }

QString SignDialog::timeStampedName() {
    return Clock::now().toString(QStringLiteral("yyyyMMddhhmmsszzz")) + QStringLiteral(".bmp");
}

bool RunCardSignature(TPOSCard& card, SignDialog* dialog) {
    // The dialog may be deleted while it runs. The pointer is then null, both branches are
    // skipped, and the card stays untouched while the result is true.
    QPointer<SignDialog> guarded = dialog;
    const int result = Modal::exec(dialog);
    bool goOn = true;
    if (guarded && (result == SignDialog::Ok || result == SignDialog::No)) {
        // No is handled like Ok, so whatever the dialog left in these fields, even empty text,
        // replaces what the card held.
        card.req.signData = dialog->data;
        card.res.signFile = dialog->signFileName;
    } else if (guarded && result == SignDialog::Cancel) {
        card.res.replyCode = dialog->resultCode;
        card.res.message = dialog->resultMessage;
        if (card.res.replyCode.isEmpty()) {  // closed without saying why: the operator's cancel
            card.res.replyCode = QStringLiteral("eCAN");
            card.res.message = QStringLiteral("%1을 취소했습니다.").arg(dialog->windowTitle());
        }
        goOn = false;
    }
    // The dialog belongs to this function once passed in, so the caller must not touch it
    // afterwards. Deleting a null pointer does nothing.
    delete guarded.data();
    return goOn;
}

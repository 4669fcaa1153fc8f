/*
 * Drives one customer entry on the KSNET pad: the request goes out at once and the answer comes
 * back later as a pad event. Setup has to run first, because startInput uses the pad Setup creates
 * without testing for it. The event handlers keep the received data and leave through the close
 * timer, while the buttons steer the pad or end the entry themselves. The display lines of a
 * signature request stay in the dialog so that the same request can be repeated.
 */
#include "devices/KSNetSign.h"
#include "devices/SignPad.h"
#include "framework/Cp949.h"
#include "framework/Guard.h"
#include "framework/NumberFormat.h"
#include <QFile>
#include <exception>

namespace {
constexpr int kDefaultSpeed = 38400;
constexpr int kTickMs = 300;
const QSize kPadSize(413, 198);
}  // namespace

TfrmKSNetSign::TfrmKSNetSign() : SignDialog(QStringLiteral("KSNET"), kPadSize, kTickMs) {
    setObjectName(QStringLiteral("frmKSNetSign"));
}

TfrmKSNetSign::~TfrmKSNetSign() {
    if (!m_pad) return;
    // An exception leaving a destructor would end the program, so a failing close is swallowed.
    try {
        m_pad->close();
    } catch (const std::exception&) {
        // the pad may already be gone
    }
}

void TfrmKSNetSign::Setup(int mode, int padPort, int padSpeed, const QString& cardNo, qint64 amount, int instalments,
                          const QString& title, bool compact, const QString& folder) {
    setupCommon(mode, padPort, padSpeed, cardNo, amount, title, compact, folder, kDefaultSpeed);
    m_instalments = instalments;
    m_pad = createKsnetSignPad(folder);
    placePadSurface(m_pad->surface());
    // With this as the context object, Qt drops the connection when the dialog is destroyed.
    connect(m_pad.get(), &KsnetSignPad::OnRecvSignData, this,
            [this](const QString& d) { guard([&] { OnRecvSignData(d); }); });
    connect(m_pad.get(), &KsnetSignPad::OnRecvPinData, this,
            [this](const QString& d) { guard([&] { OnRecvPinData(d); }); });
}

QString TfrmKSNetSign::borderText() const {
    return QStringLiteral("고객이 %1번호를 입력하고\n'Enter'를 누를 때까지 기다리세요.");
}

void TfrmKSNetSign::refuseIfNegative(int result) {
    // Only negative results count as refusals; zero and above leave the dialog waiting for the
    // pad's event.
    if (result < 0) failAndClose(padCode(result), QStringLiteral("전자서명패드에 입력 요청을 할 수 없습니다."));
}

void TfrmKSNetSign::startInput() {
    m_pad->open(m_padPort, m_padSpeed);
    if (m_pad->connected() == 0)
        return failAndClose(QStringLiteral("eOPN"), QStringLiteral("전자서명패드를 열 수 없습니다."));

    // The amount line, cut to its field in code-page-949 bytes.
    const QString amount = Cp949::decode(
        Cp949::encode(NumberFormat::format(double(m_amount), QStringLiteral(",0원"))).left(11).leftJustified(11, ' '));
    // The label takes 5 bytes in code page 949 and the amount 11, so the line has 16 bytes, as
    // many as the padded prompts below.
    const QString line1 = m_amount == 0 ? QString() : QStringLiteral("금액:") + amount;
    if (m_mode == 0) {
        m_pad->inputKind(3);
        m_pad->prepareSignature(2);
        // 0 and 1 both show the lump-sum text; 3 shows "(3개월 할부)".
        const QString line2 = m_instalments < 2 ? QStringLiteral("(일시불)")
                                                : QStringLiteral("(%1개월 할부)").arg(m_instalments);
        m_lines = {line1, line2, QStringLiteral(" "), QStringLiteral("     서명하세요.")};
        return refuseIfNegative(m_pad->signInput(m_lines));
    }
    m_pad->inputKind(0);
    const QString line3 = m_mode == 1 ? QStringLiteral("식별번호 입력   ") : QStringLiteral("비밀번호 입력   ");
    const QString blank = QStringLiteral(" ");
    // Without an amount the prompt moves up to the first line.
    const QStringList texts = line1.isEmpty() ? QStringList{line1, line3, blank, blank}
                                              : QStringList{line1, blank, line3, blank};
    if (m_mode == 1) refuseIfNegative(m_pad->numberInput(texts, 1, 16, 99));
    else refuseIfNegative(m_pad->pinInput(texts + QStringList{QString()}, 4, 4, 99));
}

void TfrmKSNetSign::OnRecvSignData(const QString& padData) {
    data = padData;
    signFileName = timeStampedName();
    // Clears a bitmap of the same name first, so an older signature cannot pass for this one.
    QFile::remove(m_folder + signFileName);
    m_pad->saveBitmap(padData, m_folder + signFileName);
    closeThroughTimer(Ok);
}

void TfrmKSNetSign::OnRecvPinData(const QString& padData) {
    data = padData;
    closeThroughTimer(Ok);
}

void TfrmKSNetSign::btnNoSignClick() {
    if (m_pad) m_pad->reset();
    closeThroughTimer(No);
}

void TfrmKSNetSign::btnReSignClick() {
    if (!m_pad) return;
    m_pad->reset();
    // Repeats the request with the lines startInput stored; it fills them in mode 0 only.
    refuseIfNegative(m_pad->signInput(m_lines));
}

void TfrmKSNetSign::btnCancelClick() {
    if (m_pad) {
        if (m_mode == 2) m_pad->reset();
        else m_pad->cancelInput();
    }
    resultCode = QStringLiteral("eCAN");
    resultMessage = QStringLiteral("%1을 취소했습니다.").arg(windowTitle());
    closeThroughTimer(Cancel);
}

void TfrmKSNetSign::btnOKClick() {
    // No close timer starts here; the handlers of the pad's events do that.
    if (m_pad) m_pad->confirm();
}

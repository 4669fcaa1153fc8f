#include "devices/NiceSign.h"
#include "devices/SignPad.h"
#include "framework/Cp949.h"
#include "framework/NumberFormat.h"
#include <QFile>
#include <QTimer>
#include <exception>

namespace {
constexpr int kDefaultSpeed = 115200;
constexpr int kTickMs = 100;
const QSize kPadSize(393, 193);
const QString kPadBitmap = QStringLiteral("SignDataBmp1.bmp");
const QString kPadBitmap2 = QStringLiteral("SignDataBmp2.bmp");

// Text left-aligned in a field of the width, in code-page-949 bytes ("%-w.ws").
QByteArray leftField(const QString& text, int width) {
    return Cp949::encode(text).left(width).leftJustified(width, ' ');
}
}  // namespace

TfrmNiceSign::TfrmNiceSign() : SignDialog(QStringLiteral("NICE정보통신"), kPadSize, kTickMs) {
    setObjectName(QStringLiteral("frmNiceSign"));
}

TfrmNiceSign::~TfrmNiceSign() {
    if (!m_pad) return;
    try {
        m_pad->close();
    } catch (const std::exception&) {
        // the pad may already be gone
    }
}

void TfrmNiceSign::Setup(int mode, int padPort, int padSpeed, const QString& cardNo, qint64 amount,
                         const QString& padText, const QString& title, bool compact, const QString& folder) {
    setupCommon(mode, padPort, padSpeed, cardNo, amount, title, compact, folder, kDefaultSpeed);
    m_padText = padText;
    m_pad = createNiceSignPad(folder);
    placePadSurface(m_pad->surface());
}

QString TfrmNiceSign::borderText() const {
    return QStringLiteral("고객이 %1번호를 입력하고\n'확인'을 누를 때가지 기다리십시오.");
}

// Signature: card number, amount in digits, amount in won and the request to sign, in the pad's
// fixed fields; the keyed modes show the caller's pad text.
QByteArray TfrmNiceSign::requestText() const {
    if (m_mode != 0) return QByteArray(22, ' ') + Cp949::encode(m_padText);
    const QString digits = m_amount == 0 ? QString() : QString::number(m_amount);
    return leftField(m_cardNo, 19) + leftField(digits, 10) + Cp949::encode(QStringLiteral("금액:")) +
           leftField(NumberFormat::format(double(m_amount), QStringLiteral(",0원")), 11) + QByteArray(16, ' ') +
           Cp949::encode(QStringLiteral("서명하세요."));
}

void TfrmNiceSign::startInput() {
    if (m_pad->open(m_padPort, m_padSpeed) == 0)
        return failAndClose(QStringLiteral("eOPN"), QStringLiteral("전자서명패드를 열 수 없습니다."));
    const int letter = m_mode == 1 ? 'E' : m_mode == 2 ? 'D' : 'B';
    const int result = m_pad->request(letter, Cp949::decode(requestText()));
    if (result != 1)
        return failAndClose(padCode(result), QStringLiteral("전자서명패드에 입력 요청을 할 수 없습니다."));
    tmrTimer->start();
}

void TfrmNiceSign::poll() {
    const int status = m_pad->ArrvData();
    if (status > 1) return;
    tmrTimer->stop();
    if (status == 0) {
        resultCode = QStringLiteral("eCAN");
        resultMessage = QStringLiteral("고객이 %1을 취소했습니다.").arg(windowTitle());
        return done(Cancel);
    }
    if (status < 0) {
        resultCode = padCode(status);
        resultMessage = QStringLiteral(
            "전자서명패드 입력(또는 통신) 오류입니다.\r문제가 반복되면 전자서명패드를 다시 연결하거나 컴퓨터를 재부팅 "
            "하시고, 그래도 문제가 지속될 경우 전자서명패드를 설치한 VAN 대리점에 문의하십시오.");
        return done(Cancel);
    }
    if (m_mode == 0) {
        data = m_pad->input(1);
        takeSignatureBitmap();
    } else {
        data = m_pad->input(2);
    }
    done(Ok);
}

// The signature is named by the time it arrived; the pad's bitmap, when it wrote one, is kept
// under that name. The name is handed back also when the pad wrote no bitmap.
void TfrmNiceSign::takeSignatureBitmap() {
    signFileName = timeStampedName();
    const QString source = m_folder + kPadBitmap;
    if (!QFile::exists(source)) return;
    QFile::remove(m_folder + signFileName);
    if (!QFile::copy(source, m_folder + signFileName)) return;
    QFile::remove(source);
    QFile::remove(m_folder + kPadBitmap2);
}

void TfrmNiceSign::btnNoSignClick() {
    tmrTimer->stop();
    if (m_pad) m_pad->stopSign();
    done(No);
}

void TfrmNiceSign::btnReSignClick() {
    if (m_pad) m_pad->reSign();
}

void TfrmNiceSign::btnCancelClick() {
    tmrTimer->stop();
    if (m_pad) {
        if (m_mode == 0) m_pad->stopSign();
        else m_pad->cancelKeyed();
    }
    resultCode = QStringLiteral("eCAN");
    resultMessage = QStringLiteral("%1을 취소했습니다.").arg(windowTitle());
    done(Cancel);
}

void TfrmNiceSign::btnOKClick() {
    if (m_pad) m_pad->confirm();
}

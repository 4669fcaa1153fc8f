/*
 * Carries a transaction over one of three routes: the relay server, the internet library or the
 * card-reader program. SendKsnet takes the signature first, since the request contains it, and
 * then follows KsnetInternetSwitch. A route that fails only changes the switch for the next
 * transaction; the current one returns false with its code and message in the card and is not sent
 * again over the other route. SendKscat stands apart from the switch and blocks until the reader
 * program has answered.
 */
#include "devices/CardClient.h"
#include "devices/CardLibrary.h"
#include "devices/KSNetSign.h"
#include "devices/Ksnet.h"
#include "devices/RelayClient.h"
#include "framework/Cp949.h"
#include "framework/ShellEvents.h"
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QWidget>
#include <cstring>

bool KsnetInternetSwitch = false;

namespace {

using RequestApprovalFn = int (*)(const char* host, int port, int mode, const char* request, int length, char* reply,
                                  int timeoutSeconds, int reserved);
using KscatApprovalFn = int (*)(char* reply, const char* address, int port, const char* request, int length,
                                int reserved);

constexpr int kKsnetReplyBytes = 451;
constexpr int kKscatReplyBytes = 1025;
constexpr int kLibraryTimeoutSeconds = 30;
constexpr int kRelayPortSpread = 10;  // the relay listens on ten consecutive ports
const char* const kKscatAddress = "127.0.0.1";
constexpr int kKscatPort = 27016;
const QString kSignFile = QStringLiteral("sign.bmp");

// The text of a reply buffer up to its first zero byte.
QByteArray bufferText(const char* buffer, int capacity) {
    // strnlen stops at the capacity, so a reply that fills the buffer without a zero byte is still
    // read within bounds.
    return QByteArray(buffer, qsizetype(strnlen(buffer, size_t(capacity))));
}

QByteArray responseError(int result) {
    return Cp949::encode(QStringLiteral("응답 에러 : %1").arg(result));
}

bool isBlank(const QByteArray& bytes) { return bytes.trimmed().isEmpty(); }

// The request as the card log keeps it: the card data field masked.
QByteArray loggedKsnetRequest(const TPOSCard& card, const QByteArray& request, int offset = 0) {
    if (card.req.kind == ApprovalKind::Cheque) return request;
    // The offset is the number of bytes before the request. With '|' at index 30 it is 31, and the
    // card data field starts at position 31 + 35 = 66 of the line.
    return MaskedTelegram(request, offset + 35, 37);
}

bool sendThroughLibrary(TPOSCard& card, RequestApprovalFn requestApproval) {
    const CardApprovalRequest& r = card.req;
    const bool creditCard = r.kind == ApprovalKind::CreditCard;
    const bool cardApproval = creditCard && r.approve;
    const int mode = creditCard && !r.signData.isEmpty() ? 2 : 1;
    const QByteArray host = r.vanHost.toLatin1();
    // Built once, outside the loop, so a network cancel carries the same time, card data and
    // amount as the approval it refers to.
    QByteArray request = BuildKsnetRequest(card);

    // A card approval is sent once and, while no answer comes, followed by up to three network
    // cancels (attempts 1 to 3). Every other request leaves the loop after its first attempt.
    for (int attempt = 0;; ++attempt) {
        // From the second attempt a card approval becomes the network cancel of the approval
        // that may have reached the VAN.
        if (attempt == 1 && cardApproval) request[6] = 'E';
        // Logged inside the loop, after the letter may have changed, so the log shows each
        // telegram as it was sent.
        card.WriteCardLog(true, loggedKsnetRequest(card, request), true);

        char buffer[kKsnetReplyBytes];
        std::memset(buffer, 0, sizeof buffer);
        int result = requestApproval(host.constData(), r.vanPort, mode, request.constData(), int(request.size()),
                                     buffer, kLibraryTimeoutSeconds, 0);
        const QByteArray reply = bufferText(buffer, kKsnetReplyBytes);
        // A result of 1 with an empty reply counts as no answer; the negative value sends it down
        // the failure path below.
        if (result == 1 && isBlank(reply)) result = -999;
        card.WriteCardLog(false, isBlank(reply) ? responseError(result) : reply, true);

        // Only the answer to the first attempt is parsed, since later ones answer the cancel and
        // not the approval.
        if (result > 0 && attempt == 0) {
            const bool approved = ParseKsnetResponse(card, reply);
            if (approved && r.kind != ApprovalKind::Cheque) card.AppendCardDemonRecord();
            return approved;
        }
        // An answered network cancel still returns false: the sale must not be treated as
        // approved, whatever the reply says.
        if (result > 0) {
            card.res.replyCode = QStringLiteral("eCAN");
            card.res.message = QStringLiteral("VAN사와 통신이 불안정하여 망상취소 하였습니다.\r"
                                              "(승인되지 않았거나, 승인 후 취소되었을 수 있습니다.)");
            return false;
        }
        if (cardApproval && attempt < 3) continue;
        // Four attempts went unanswered, so it is unknown whether an approval exists; the message
        // asks for it to be checked by hand.
        if (cardApproval) {
            card.res.replyCode = QStringLiteral("e %1").arg(result);
            card.res.message = QStringLiteral("VAN사와 통신이 불안정합니다.\r"
                                              "반드시 재무팀에 연락하여 해당 카드 승인자료가 있는지 확인하십시오.");
            return false;
        }
        // The number is cut to three characters, sign included: 0 gives "e000" and -999 gives
        // "e-99".
        card.res.replyCode = QLatin1Char('e') + QString::asprintf("%.3d", result).left(3);
        // The reply text as received, blank when no answer came.
        card.res.message = Cp949::decode(reply);
        return false;
    }
}

// The relay listens on ten consecutive ports; each exchange picks one.
bool relayExchange(const CardApprovalRequest& r, const QByteArray& line, QByteArray& answer) {
    // bounded(10) yields 0 to 9, so a relayPort of 5000 leads to one of the ports 5000 to 5009.
    const int port = r.relayPort + int(QRandomGenerator::global()->bounded(kRelayPortSpread));
    return ExchangeRelayLine(r.relayHost, port, line, answer);
}

bool sendThroughRelay(TPOSCard& card) {
    const QByteArray request = BuildKsnetRequest(card);
    const QByteArray line = KsnetRelayLine(card, request);
    card.WriteCardLog(true, loggedKsnetRequest(card, line, int(line.indexOf('|')) + 1), true);

    QByteArray answer;
    if (!relayExchange(card.req, line, answer)) {
        card.res.replyCode = QStringLiteral("eSVR");
        card.res.message = QStringLiteral("VAN 전용선 서버와 통신할 수 없습니다.\r인터넷망으로 승인하려면 다시 시도 하십시오.");
        // Takes effect with the next transaction, which is why the message asks the user to try
        // again.
        KsnetInternetSwitch = true;
        card.WriteCardLog(false, Cp949::encode(card.res.message), true);
        return false;
    }
    const bool approved = ParseKsnetResponse(card, answer);
    // Has to follow the parsing, which overwrites the message.
    card.res.message = QStringLiteral("[전용선] ") + card.res.message;
    if (!approved) card.res.message += QStringLiteral("\r인터넷망으로 승인하려면 다시 시도 하십시오.");
    // A refusal with a numeric code other than zero is a real answer and keeps the relay in use;
    // only a code that reads as 0 switches to the library.
    if (!approved && TPOSCard::TextToInt(card.res.replyCode) == 0) KsnetInternetSwitch = true;
    card.WriteCardLog(false, answer, true);
    return approved;
}

// The reader program may have taken the focus: the program's window comes to the front again.
void raiseMainWindow() {
    // Without a main window there is nothing to raise, and the call does nothing.
    if (QWidget* window = applicationMainWindow()) {
        window->raise();
        window->activateWindow();
    }
}

}  // namespace

bool SendKsnet(TPOSCard& card) {
    CardLibrary library(QStringLiteral("KSNet_ADSL.dll"), "RequestApproval");
    // The library is loaded before the signature is taken, so the customer does not sign for a
    // request that cannot be sent. On the relay route the load is skipped altogether.
    if (KsnetInternetSwitch && !library.load(card)) {
        KsnetInternetSwitch = false;  // the next transaction tries the relay
        return false;
    }
    card.res.replyCode.clear();
    card.res.message.clear();

    const CardApprovalRequest& r = card.req;
    // A pad port below 1 means no pad, and the card goes on without a signature.
    if (r.kind == ApprovalKind::CreditCard && r.padPort >= 1) {
        auto* dialog = new TfrmKSNetSign;
        dialog->Setup(0, r.padPort, r.padSpeed, r.cardNo, r.amount, r.instalments, QString(), r.padCompact, r.folder);
        // A false result ends the transaction before anything has been sent.
        if (!RunCardSignature(card, dialog)) return false;
    }
    if (KsnetInternetSwitch) return sendThroughLibrary(card, reinterpret_cast<RequestApprovalFn>(library.function()));
    return sendThroughRelay(card);
}

bool SendKscat(TPOSCard& card) {
    CardLibrary library(QStringLiteral("ksnetcomm.dll"), "KSCATApproval");
    if (!library.load(card)) return false;
    card.res.replyCode.clear();
    card.res.message.clear();
    // Removed before the call, so that a file found afterwards comes from this transaction and not
    // from the one before.
    QFile::remove(QDir::current().filePath(kSignFile));

    // This path writes no card-log lines.
    const QByteArray request = BuildKscatRequest(card);
    char buffer[kKscatReplyBytes];
    std::memset(buffer, 0, sizeof buffer);
    const int result = reinterpret_cast<KscatApprovalFn>(library.function())(
        buffer, kKscatAddress, kKscatPort, request.constData(), int(request.size()), 0);
    // Done before the result is looked at, so the window also returns after a failure.
    raiseMainWindow();
    const QByteArray reply = bufferText(buffer, kKscatReplyBytes);

    // Below 1 no usable answer came, so the buffer is not parsed and the result itself becomes the
    // reply code.
    if (result < 1) {
        card.res.replyCode = QString::number(result);
        card.res.message = QStringLiteral("KSCAT 프로그램이 실행(서비스 시작)되지 않았거나, "
                                          "IC리더가 연결되지 않았습니다(전산실에 문의).");
        return false;
    }
    if (!ParseKscatResponse(card, reply)) return false;
    // The amount test matches the 'X' or 'F' of the request: at 50000 or less, no signature is
    // attached even if a file exists.
    const bool signatureSaved =
        card.res.approvedAmount > 50000 && QFile::exists(QDir::current().filePath(kSignFile));
    card.res.signFile = signatureSaved ? kSignFile : QString();
    return true;
}

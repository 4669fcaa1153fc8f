#include "devices/CardClient.h"
#include "devices/CardLibrary.h"
#include "devices/Ksnet.h"
#include "devices/Nice.h"
#include "devices/NiceSign.h"
#include "devices/RelayClient.h"
#include "devices/SignDialog.h"
#include "framework/Cp949.h"
#include <cstring>

namespace {

using PosSendFn = int (*)(const char* host, int port, const char* request, const char* signData, char* reply);

constexpr int kReplyBytes = 451;
constexpr int kLastAttempt = 3;  // four sends at most
constexpr int kNoUsableReply = -999;
constexpr int kRelayMessageBytes = 50;

HostPing g_ping = nullptr;

int pingVanHost(const QString& host) { return g_ping ? g_ping(host) : PingHost(host); }

bool isCardOrCashApproval(const CardApprovalRequest& r) {
    return r.approve && r.kind != ApprovalKind::Cheque;
}

// The request as the card log keeps it: card data and card number masked.
QByteArray loggedRequest(const CardApprovalRequest& r, const QByteArray& request, int offset = 0) {
    if (r.kind == ApprovalKind::Cheque || request.isEmpty()) return request;
    QByteArray masked = MaskedTelegram(request, offset + 59, 37);
    const bool signed_ = request.mid(offset + 4, 3) == "SIG";
    return signed_ ? MaskedTelegram(masked, offset + 261, 19) : masked;
}

void fail(TPOSCard& card, const QString& code, const QString& message) {
    card.res.replyCode = code;
    card.res.message = message;
}

// The customer signs on the pad before a card payment is sent. False when the signature was
// cancelled (the dialog's code and message are then the card's).
bool takeSignature(TPOSCard& card) {
    const CardApprovalRequest& r = card.req;
    auto* dialog = new TfrmNiceSign;
    dialog->Setup(0, r.padPort, r.padSpeed, r.cardNo, r.amount, QString(), QString(), r.padCompact, r.folder);
    return RunCardSignature(card, dialog);
}

// The relay exchange is not written to the card log.
bool sendThroughRelay(TPOSCard& card, const QByteArray& request) {
    const QByteArray line = NiceRelayLine(card, request);
    QByteArray answer;
    if (!ExchangeRelayLine(card.req.relayHost, card.req.relayPort, line, answer)) {
        fail(card, QStringLiteral("eSVR"),
             QStringLiteral("VAN 인터넷망 및 전용선 서버와 통신할 수 없습니다.\r잠시 후 다시 시도 하십시오."));
        return false;
    }
    const bool approved = ParseNiceResponse(card, answer);
    card.res.message =
        Cp949::decode(CopyMbcsSafe(Cp949::encode(QStringLiteral("[전용선] ") + card.res.message), 1, kRelayMessageBytes));
    return approved;
}

// The sends through the library: the first one after the reachability test, up to three more
// when no answer comes.
bool sendThroughLibrary(TPOSCard& card, PosSendFn posSend, QByteArray request) {
    const CardApprovalRequest& r = card.req;
    const QByteArray host = r.vanHost.toLatin1();
    const QByteArray signData = Cp949::encode(r.signData);
    int result = 0;
    for (int attempt = 0; attempt <= kLastAttempt; ++attempt) {
        // From the second send an approval becomes the network cancel of the approval that may
        // have reached the VAN.
        if (attempt == 1 && isCardOrCashApproval(r))
            request.replace(27, 6, r.kind == ApprovalKind::CashReceipt ? "042025" : "042010");
        card.WriteCardLog(true, loggedRequest(r, request), true);

        if (attempt == 0 && pingVanHost(r.vanHost) == -1) {
            card.WriteCardLog(false, Cp949::encode(QStringLiteral("VAN 서버 PING 에러로 전용선으로 우회")), false);
            return sendThroughRelay(card, request);
        }
        char buffer[kReplyBytes];
        std::memset(buffer, 0, sizeof buffer);
        result = posSend(host.constData(), r.vanPort, request.constData(), signData.constData(), buffer);
        const QByteArray reply(buffer, qsizetype(strnlen(buffer, sizeof buffer)));
        if (result == 1 && reply.trimmed().isEmpty()) result = kNoUsableReply;
        card.WriteCardLog(false,
                          reply.trimmed().isEmpty() ? Cp949::encode(QStringLiteral("응답 에러 : %1").arg(result)) : reply,
                          true);

        if (result == 1 && attempt == 0) {
            const bool approved = ParseNiceResponse(card, reply);
            if (approved && r.kind != ApprovalKind::Cheque) card.AppendCardDemonRecord();
            return approved;
        }
        if (result == 1) {
            fail(card, QStringLiteral("eCAN"),
                 QStringLiteral("VAN사와 통신이 불안정하여 승인 후 취소 처리 하였습니다.\r다시 승인 하십시오."));
            return false;
        }
        if (result == -6 || result == -7) {
            fail(card, QStringLiteral("e %1").arg(result),
                 QStringLiteral("서명패드 설정이 잘못되었거나 서명자료에 문제가 있습니다."));
            return false;
        }
        if (result == -1 && attempt == 0) return sendThroughRelay(card, request);
    }
    fail(card, QStringLiteral("e %1").arg(result),
         r.kind == ApprovalKind::CreditCard
             ? QStringLiteral("VAN사와 통신이 불안정합니다.\r반드시 재무팀에 연락하여 카드사에 해당 카드 승인자료가 "
                              "있는지 확인하십시오.")
             : QStringLiteral("VAN사와 통신이 불안정하여 정상 처리되지 않았으므로 다시 시도하십시오."));
    return false;
}

}  // namespace

void setNiceHostPing(HostPing ping) { g_ping = ping; }

bool SendNice(TPOSCard& card) {
    CardLibrary library(QStringLiteral("NicePosV205.dll"), "Pos_Send");
    if (!library.load(card)) {
        fail(card, QStringLiteral("eDLL"), QStringLiteral("NicePosV205.dll 파일을 불러올 수 없습니다."));
        return false;
    }
    card.res.replyCode.clear();
    card.res.message.clear();

    const CardApprovalRequest& r = card.req;
    // A terminal id of another length than 7 or 10 makes an empty request, which is logged and
    // sent as it is; the VAN's answer says what became of it.
    if (r.kind == ApprovalKind::CreditCard && r.padPort > 0 && !takeSignature(card)) return false;

    const QByteArray request = BuildNiceRequest(card);
    return sendThroughLibrary(card, reinterpret_cast<PosSendFn>(library.function()), request);
}

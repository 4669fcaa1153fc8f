#include "devices/CardClient.h"
#include "devices/Nice.h"
#include "framework/Clock.h"
#include "framework/Cp949.h"

namespace {

constexpr int kHeaderBytes = 4;
constexpr int kSignatureBase = 295;      // length field of a signed card request, less the signature
constexpr int kSignatureBlockBase = 34;  // the signature block's own length field, likewise
constexpr int kRelayLengthOffset = 16;
constexpr int kReplyCodeEnd = 59;

QByteArray left(const QByteArray& bytes, int width) { return bytes.left(width).leftJustified(width, ' '); }
QByteArray left(const QString& text, int width) { return left(Cp949::encode(text), width); }
QByteArray right(const QString& text, int width) { return Cp949::encode(text).left(width).rightJustified(width, ' '); }
QByteArray digits(qint64 number, int width) { return QByteArray::number(number).rightJustified(width, '0').left(width); }
QByteArray blanks(int width) { return QByteArray(width, ' '); }

// Characters 3 to 8 of a "yyyymmdd" date ("yymmdd"), six blanks for an empty date.
QByteArray shortDate(const QString& date) { return left(date.mid(2, 6).toLatin1(), 6); }

QByteArray field(const QByteArray& telegram, int position, int width) { return telegram.mid(position - 1, width); }
QString text(const QByteArray& telegram, int position, int width) {
    return Cp949::decode(field(telegram, position, width)).trimmed();
}

QByteArray transactionCode(const CardApprovalRequest& r) {
    switch (r.kind) {
    case ApprovalKind::CashReceipt: return "21";
    case ApprovalKind::Cheque: return "20";
    case ApprovalKind::CreditCard: break;
    }
    return r.approve ? "10" : "30";
}

// Positions 5-56: header, terminal id twice, time, message type and the entry mode.
QByteArray commonPart(const CardApprovalRequest& r, bool signed_, const QByteArray& time) {
    QByteArray t;
    t += signed_ ? "SIG" : "TAX";
    t += left(r.terminalId, 10);
    t += time;
    t += r.approve ? "0200" : "0420";
    t += transactionCode(r);
    t += "H1";
    t += blanks(10);
    t += left(r.terminalId, 10);
    t += r.keyed ? '@' : 'A';
    return t;
}

// Positions 57-240 of a credit card or cash receipt.
QByteArray cardPart(const CardApprovalRequest& r) {
    const bool cash = r.kind == ApprovalKind::CashReceipt;
    QByteArray t = "37";
    t += left(cash && r.keyed ? r.cardData + QStringLiteral("=0000") : r.cardData, 37);
    t += digits(cash ? r.instalments + 1 : r.instalments, 2);
    t += digits(r.serviceCharge, 9);
    t += digits(r.vat, 9);
    t += digits(r.amount, 9);
    t += left(r.cancelNo, 8);
    t += shortDate(r.cancelDate);
    t += blanks(12);
    t += cash ? QByteArray("0000000000") : right(r.bizNo, 10);
    t += blanks(80);
    return t;
}

// Positions 57-240 of a cheque. The cancelled approval's date keeps its six places (blanks for an
// approval), so that every later field stands where the VAN reads it.
QByteArray chequePart(const CardApprovalRequest& r) {
    QByteArray t = "00";
    t += digits(r.instalments, 2);
    t += left(r.cardData, 14);
    t += shortDate(r.cancelDate);
    t += blanks(13);
    t += right(QString::number(r.amount), 9);
    t += left(r.cancelNo, 6);
    t += blanks(132);
    return t;
}

}  // namespace

QByteArray BuildNiceRequest(TPOSCard& card) {
    CardApprovalRequest& r = card.req;
    if (r.terminalId.size() == 7) r.terminalId += QStringLiteral("001");
    const bool signed_ = !r.signData.isEmpty();
    int signLength = 0;
    if (signed_) {
        signLength = r.signData.left(4).toInt();
        r.signData.remove(0, 4);
    }
    // A cash receipt with an identity number is cancelled without the cancelled approval's
    // number and date, unless it is the VAN's test identity; any other cancel sends a
    // nine-character number without its first character.
    if (r.kind == ApprovalKind::CashReceipt && !r.cardData.isEmpty() && r.cardData != r.niceTestIdentity) {
        r.cancelNo.clear();
        r.cancelDate.clear();
    } else if (r.cancelNo.size() == 9) {
        r.cancelNo.remove(0, 1);
    }
    if (r.terminalId.size() != 10) return {};

    const QByteArray time = Clock::now().toString(QStringLiteral("MMddhhmmss")).toLatin1();
    QByteArray body = commonPart(r, signed_, time);
    if (r.kind == ApprovalKind::Cheque) return "0256" + body + chequePart(r);
    body += cardPart(r);
    if (r.kind == ApprovalKind::CashReceipt) return "0256" + body;
    if (!signed_) return "0257" + body + 'N';
    body += 'Y';
    body += digits(signLength + kSignatureBlockBase, 4);
    body += '1';
    body += left(r.terminalId, 10);
    body += time.mid(6, 4);
    body += left(r.cardNo, 19);
    return digits(signLength + kSignatureBase, 4) + body;
}

bool ParseNiceResponse(TPOSCard& card, const QByteArray& reply) {
    bool numeric = false;
    const int declared = reply.left(kHeaderBytes).toInt(&numeric);
    const bool lengthOk = reply.size() == 450 || reply.size() == 250 || (numeric && declared == reply.size());
    const QByteArray header = field(reply, 5, 3);
    // A reply that ends before its reply code cannot say what happened.
    const bool holdsReplyCode = reply.size() >= kReplyCodeEnd;
    if (!lengthOk || !holdsReplyCode || (header != "TAX" && header != "SIG")) {
        card.res.replyCode = QStringLiteral("eFMT");
        card.res.message = QStringLiteral("수신된 전문 형식이 올바르지 않습니다.");
        return false;
    }
    CardApprovalResult& res = card.res;
    const bool cheque = card.req.kind == ApprovalKind::Cheque;
    res.replyCode = text(reply, 56, 4);
    res.approvalNo = cheque ? text(reply, 60, 8) : text(reply, 239, 12);
    res.message = cheque ? text(reply, 68, 40) : text(reply, 264, 40);
    res.approvedAmount = TPOSCard::TextToInt(text(reply, 120, 9));
    res.issuerCode = text(reply, 168, 2);
    res.issuerName = text(reply, 170, 20);
    res.companyCode = text(reply, 190, 2);
    res.companyName = text(reply, 192, 20);
    res.joinNo = text(reply, 212, 15);
    res.approvalDate = QStringLiteral("20") + Cp949::decode(field(reply, 227, 6));
    res.approvalTime = text(reply, 233, 6);
    return res.replyCode == QLatin1String("0000") && res.approvalNo.size() >= 8;
}

QByteArray NiceRelayLine(const TPOSCard& card, const QByteArray& request) {
    const CardApprovalRequest& r = card.req;
    const int length = request.left(kHeaderBytes).toInt() - kRelayLengthOffset;
    const QByteArray telegram = request.isEmpty() ? request : digits(length, 4) + request.mid(kHeaderBytes);
    const QString place = QStringList{r.saleDate, r.outlet, r.posNo,
                                      QString::number(r.billNo).rightJustified(4, QLatin1Char('0')),
                                      QString::number(r.processNo)}
                              .join(QLatin1Char('-'));
    return "Y" + telegram + '|' + Cp949::encode(place) + '|' + Cp949::encode(r.signData);
}

/*
 * Turns a card's request fields into fixed-position KSNET and KSNET CAT telegrams, and the replies
 * back into the card's result fields. The builders append field after field, so one wrong width
 * shifts everything behind it; the length field is put in front last, when the size is known. The
 * parsers read by absolute position and report refusals through the reply code and message.
 * Sending is left to the callers.
 */
#include "devices/CardClient.h"
#include "devices/Ksnet.h"
#include "framework/Clock.h"
#include "framework/Cp949.h"

namespace {

constexpr char kStx = 0x02;
constexpr char kFs = 0x1C;
constexpr char kEtx = 0x03;
constexpr char kCr = 0x0D;

// Text left-aligned in the width: padded with blanks, cut to the width.
QByteArray left(const QByteArray& bytes, int width) { return bytes.left(width).leftJustified(width, ' '); }
// Encodes before padding, so the width counts bytes: a Korean character fills two of them.
QByteArray left(const QString& text, int width) { return left(Cp949::encode(text), width); }

// A number as zero-filled digits of the width.
QByteArray digits(qint64 number, int width) {
    // A number longer than the width keeps its leading digits (12345 in four gives "1234"), so
    // callers must pass values that fit.
    return QByteArray::number(number).rightJustified(width, '0').left(width);
}

QByteArray blanks(int width) { return QByteArray(width, ' '); }

// The telegram behind its length field: the number of bytes that follow it, four digits.
QByteArray withLength(const QByteArray& body) { return digits(body.size(), 4) + body; }

// "mmddhhnnss" and the first two digits of the milliseconds.
QByteArray requestTime() {
    // One clock reading serves both parts, so they belong to the same second. 7 March,
    // 14:05:09.073 gives "0307140509" and "07", 12 bytes.
    const QDateTime now = Clock::now();
    return (now.toString(QStringLiteral("MMddhhmmss")) + now.toString(QStringLiteral("zzz")).left(2)).toLatin1();
}

// Characters 3 to 8 of a "yyyymmdd" date: "yymmdd".
QByteArray shortDate(const QString& date) { return date.mid(2, 6).toLatin1(); }

// The cancel reference of a cancel: the cancelled approval number (12) and its date (6).
QByteArray cancelReference(const CardApprovalRequest& r) {
    // 12 + 6 = 18 bytes, the same as the blanks an approval sends in this place.
    return left(r.cancelNo, 12) + left(shortDate(r.cancelDate), 6);
}

// The cheque's own fields in place of the card data: the date of the cancelled approval (six
// blanks for an approval, so that every later field keeps its place), the cheque data, the
// cancelled approval number and the instalments field.
QByteArray chequeFields(const CardApprovalRequest& r) {
    // The cheque data is the one part neither padded nor cut, so its length decides where the
    // later fields fall. With 23 bytes the block is 6 + 23 + 6 + 2 = 37, as wide as the card data
    // field.
    return left(shortDate(r.cancelDate), 6) + Cp949::encode(r.cardData) + left(r.cancelNo, 6) + digits(r.instalments, 2);
}

// Cash receipts: "0" approval or "1" cancel, then the usage digit.
QByteArray cashReceiptUsage(const CardApprovalRequest& r) {
    // For cash receipts the instalments field carries the usage, and only its last digit is sent:
    // an approval with 1 gives "01", a cancel "11".
    return QByteArray(r.approve ? "0" : "1") + QByteArray::number(r.instalments).right(1);
}

// Past the end of the telegram mid returns fewer bytes or none, so a short reply yields empty
// fields instead of an error.
QByteArray field(const QByteArray& telegram, int position, int width) { return telegram.mid(position - 1, width); }
QString text(const QByteArray& telegram, int position, int width) {
    return Cp949::decode(field(telegram, position, width)).trimmed();
}

}  // namespace

// ============================================================== KSNET

QByteArray BuildKsnetRequest(const TPOSCard& card) {
    const CardApprovalRequest& r = card.req;
    const bool cash = r.kind == ApprovalKind::CashReceipt;
    const bool cheque = r.kind == ApprovalKind::Cheque;
    // Cheques send 'Q' for approval and cancel alike; the other kinds have a letter for each. With
    // the length field in front the letter is byte 7, which the library path overwrites for a
    // network cancel.
    char letter = 'Q';
    if (cash) letter = r.approve ? 'G' : 'I';
    else if (!cheque) letter = r.approve ? 'A' : 'C';

    QByteArray body;
    body += kStx;
    body += 'J';
    body += letter;
    body += left(r.terminalId, 10);
    body += blanks(4);
    body += requestTime();
    body += r.keyed ? 'K' : 'S';
    body += cheque ? chequeFields(r) : left(r.cardData, 37);
    body += kFs;
    if (cash) body += cashReceiptUsage(r);
    else if (cheque) body += "00";
    else body += digits(r.instalments, 2);
    body += digits(r.amount, 9);
    body += digits(cash ? r.serviceCharge : 0, 9);
    body += digits(cash ? r.vat : 0, 9);
    // The net amount is what remains after service charge and VAT: 11000 with VAT 1000 and no
    // charge gives 10000. Other kinds send zeros in all three fields.
    body += digits(cash ? r.amount - r.serviceCharge - r.vat : 0, 9);
    body += "AA";
    body += QByteArray(16, '0');
    // A cheque already carries its cancel reference in chequeFields, so this field stays blank
    // even for its cancel.
    body += r.approve || cheque ? blanks(18) : cancelReference(r);
    body += blanks(69);
    body += "N   ";
    body += 'N';
    const QByteArray sign = Cp949::encode(r.signData);
    // A signature replaces the single 'N' with 23 bytes of header and the data. 1000 signature
    // bytes make the telegram 222 + 23 + 1000 = 1245 bytes long, length field "1241".
    if (r.kind == ApprovalKind::CreditCard && !sign.isEmpty())
        body += "S83" + blanks(16) + digits(sign.size(), 4) + sign;
    else
        body += 'N';
    body += kEtx;
    body += kCr;
    return withLength(body);
}

bool ParseKsnetResponse(TPOSCard& card, const QByteArray& reply) {
    bool lengthOk = false;
    const int declared = reply.left(4).toInt(&lengthOk);
    // The declared length may be smaller than what arrived but not larger: "0100" needs at least
    // 104 bytes in all.
    if (reply.size() <= 4 || !lengthOk || declared > reply.size() - 4) {
        card.res.replyCode = QStringLiteral("eFMT");
        card.res.message = QStringLiteral("수신된 전문 형식이 올바르지 않습니다.");
        return false;
    }
    CardApprovalResult& res = card.res;
    const bool approved = field(reply, 34, 1) == "O";
    res.approvalDate = QStringLiteral("20") + text(reply, 35, 6);
    res.approvalTime = text(reply, 41, 6);
    res.message = text(reply, 48, 32);
    res.replyCode = approved ? QStringLiteral("0000") : text(reply, 80, 4);
    // In a refusal the same position starts with the reply code, so approvalNo is filled then too
    // and means something only when the result is true.
    res.approvalNo = text(reply, 80, 12);
    res.joinNo = text(reply, 92, 15);
    res.issuerCode = QStringLiteral("2") + text(reply, 107, 2);
    res.issuerName = text(reply, 109, 16);
    res.companyCode = QStringLiteral("2") + text(reply, 125, 2);
    res.companyName = text(reply, 127, 16);
    res.approvedAmount = card.req.amount;
    return approved;
}

QByteArray KsnetRelayLine(const TPOSCard& card, const QByteArray& request) {
    const CardApprovalRequest& r = card.req;
    // Must agree with the mode sendThroughLibrary passes: 2 only for a credit card with signature
    // data, otherwise 1.
    const int mode = r.kind == ApprovalKind::CreditCard && !r.signData.isEmpty() ? 2 : 1;
    // Bill number 42 becomes "0042". The first '|' has to be the one before the request, because
    // sendThroughRelay finds the card data field from it when logging.
    return "Y" + QByteArray::number(mode) + Cp949::encode(r.saleDate) + '-' + Cp949::encode(r.outlet) + '-' +
           Cp949::encode(r.posNo) + '-' + QByteArray::number(r.billNo).rightJustified(4, '0') + '-' +
           QByteArray::number(r.processNo) + '|' + request;
}

// ============================================================== KSNET CAT

QByteArray BuildKscatRequest(const TPOSCard& card) {
    const CardApprovalRequest& r = card.req;
    const bool cash = r.kind == ApprovalKind::CashReceipt;
    const bool cheque = r.kind == ApprovalKind::Cheque;
    const bool creditCard = r.kind == ApprovalKind::CreditCard;

    QByteArray body;
    body += kStx;
    body += cash ? "HK" : cheque ? "CH" : "IC";
    body += "01";
    body += r.approve ? "0200" : "0420";
    body += 'N';
    body += left(r.terminalId, 10);
    body += blanks(4);
    body += requestTime();
    body += creditCard && r.keyed ? 'K' : ' ';
    body += blanks(40);
    body += cash && !r.cardData.isEmpty() ? '9' : ' ';
    body += blanks(72);
    body += cheque ? chequeFields(r) + blanks(9) : left(r.cardData, 37);
    body += kFs;
    if (cash) body += cashReceiptUsage(r);
    else if (cheque) body += blanks(2);
    else body += digits(r.instalments, 2);
    body += digits(r.amount, 12);
    // Unlike the KSNET request, service charge and VAT go out for each kind; only the net amount
    // is limited to cash receipts.
    body += digits(r.serviceCharge, 12);
    body += digits(r.vat, 12);
    body += digits(cash ? r.amount - r.serviceCharge - r.vat : 0, 12);
    body += digits(0, 12);
    body += blanks(2);
    body += blanks(16);
    body += r.approve || cheque ? blanks(18) : cancelReference(r);
    body += blanks(163);
    // Exactly 50000 still gives 'X', 50001 gives 'F'. SendKscat applies the same limit when it
    // looks for the signature file, so the two must change together.
    body += creditCard ? (r.amount > 50000 ? 'F' : 'X') : ' ';
    body += kEtx;
    body += kCr;
    return withLength(body);
}

bool ParseKscatResponse(TPOSCard& card, const QByteArray& reply) {
    CardApprovalResult& res = card.res;
    // An approval needs both the 'O' and at least 368 bytes, which covers the last field read
    // below (positions 337 to 366).
    if (reply.size() > 367 && field(reply, 41, 1) == "O") {
        res.approvalDate = QStringLiteral("20") + text(reply, 50, 6);
        res.approvalTime = text(reply, 56, 6);
        res.message = text(reply, 63, 16);
        res.approvalNo = text(reply, 95, 12);
        res.joinNo = text(reply, 127, 15);
        res.issuerCode = text(reply, 142, 2);
        res.issuerName = text(reply, 144, 16);
        res.companyCode = text(reply, 160, 2);
        res.companyName = text(reply, 162, 16);
        // The request's card number is overwritten with the one from the reply.
        card.req.cardNo = text(reply, 337, 30);
        res.approvedAmount = card.req.amount;
        return true;
    }
    // The refusal text ends at position 94, so from 96 bytes on both message lines are present;
    // anything shorter is reported as a cancel.
    if (reply.size() < 96) {
        res.replyCode = QStringLiteral("eCAN");
        res.message = QStringLiteral("기타 오류(사용자 취소 또는 KSNET 거절 등)");
    } else {
        res.replyCode = Cp949::decode(field(reply, 42, 4));
        res.message = text(reply, 63, 16) + QLatin1Char('\r') + text(reply, 79, 16);
    }
    return false;
}

QByteArray MaskedTelegram(const QByteArray& telegram, int position, int width) {
    // Works on a copy, so the telegram to be sent keeps its card data.
    QByteArray masked = telegram;
    if (telegram.size() >= position - 1 + width)
        masked.replace(position - 1, width, MaskCardData(telegram.mid(position - 1, width)));
    return masked;
}

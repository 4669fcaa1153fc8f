#pragma once
// NICE reply telegrams as the VAN host sends them, and the frame NicePosV205.dll sends it.
#include "tests/devices/TelegramText.h"
#include <QByteArray>
#include <QString>

constexpr quint16 kNiceVanPort = 7709;

namespace NiceReplies {

inline void put(QByteArray& telegram, int position, const QString& text) {
    putTelegramText(telegram, position, text);
}

struct Reply {
    QString code = QStringLiteral("0000");
    QString approvalNo = QStringLiteral("30012345");  // of a card payment or cash receipt
    QString message = QStringLiteral("정상승인");
    QString chequeApprovalNo;
    QString chequeMessage;
    QString amount = QStringLiteral("000010000");
    QString issuerCode = QStringLiteral("04");
    QString issuerName = QStringLiteral("삼성카드");
    QString companyCode = QStringLiteral("04");
    QString companyName = QStringLiteral("삼성카드사");
    QString joinNo = QStringLiteral("0012345678");
    QString date = QStringLiteral("261203");
    QString time = QStringLiteral("101531");
};

// A reply of the given length (450 unless said), "TAX" in its header.
inline QByteArray reply(const Reply& r, int length = 450) {
    QByteArray t(qMax(length, 310), ' ');
    put(t, 1, QString::number(length).rightJustified(4, QLatin1Char('0')));
    put(t, 5, QStringLiteral("TAX"));
    put(t, 56, r.code);
    put(t, 60, r.chequeApprovalNo);
    put(t, 68, r.chequeMessage);
    put(t, 120, r.amount);
    put(t, 168, r.issuerCode);
    put(t, 170, r.issuerName);
    put(t, 190, r.companyCode);
    put(t, 192, r.companyName);
    put(t, 212, r.joinNo);
    put(t, 227, r.date);
    put(t, 233, r.time);
    put(t, 239, r.approvalNo);
    put(t, 264, r.message);
    return t.left(length);
}

// What the library sent: the request telegram and the signature data of its frame.
struct Frame {
    QByteArray request;
    QByteArray signData;
};
inline Frame frame(const QByteArray& sent) {
    const QByteArray body = sent.mid(4);
    const int separator = int(body.indexOf('\x1c'));
    return {body.left(separator), body.mid(separator + 1)};
}

}  // namespace NiceReplies

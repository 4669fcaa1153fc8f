#include "devices/RelayClient.h"
#include <QTcpSocket>

namespace {
constexpr int kConnectMs = 2000;
constexpr int kAnswerMs = 30 * 1000;
}  // namespace

bool ExchangeRelayLine(const QString& host, int port, const QByteArray& line, QByteArray& answer) {
    QTcpSocket socket;
    socket.connectToHost(host, quint16(port));
    if (!socket.waitForConnected(kConnectMs)) return false;
    socket.write(line + "\r\n");
    bool ok = true;
    while (ok && socket.bytesToWrite() > 0) ok = socket.waitForBytesWritten(kAnswerMs);
    while (ok && !socket.canReadLine()) ok = socket.waitForReadyRead(kAnswerMs);
    if (ok) answer = socket.readLine();
    while (answer.endsWith('\n') || answer.endsWith('\r')) answer.chop(1);
    socket.abort();
    return ok;
}

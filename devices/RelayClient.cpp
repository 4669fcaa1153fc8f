/*
 * Opens a fresh TCP connection for each exchange, sends one line and blocks until the one-line
 * answer is in, with time limits shared by all callers.
 */
#include "devices/RelayClient.h"
#include <QTcpSocket>

namespace {
RelayTimeLimits g_limits;
}  // namespace

RelayTimeLimits relayTimeLimits() { return g_limits; }
void setRelayTimeLimits(const RelayTimeLimits& limits) { g_limits = limits; }

bool ExchangeRelayLine(const QString& host, int port, const QByteArray& line, QByteArray& answer) {
    QTcpSocket socket;
    socket.connectToHost(host, quint16(port));
    if (!socket.waitForConnected(g_limits.connectMs)) return false;
    socket.write(line + "\r\n");
    // After a failed wait ok stays false and the later loops are skipped, so control still reaches
    // the abort.
    bool ok = true;
    while (ok && socket.bytesToWrite() > 0) ok = socket.waitForBytesWritten(g_limits.answerMs);
    while (ok && !socket.canReadLine()) ok = socket.waitForReadyRead(g_limits.answerMs);
    if (ok) answer = socket.readLine();
    while (answer.endsWith('\n') || answer.endsWith('\r')) answer.chop(1);
    socket.abort();
    return ok;
}

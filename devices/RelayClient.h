#pragma once
#include <QByteArray>
#include <QString>

// The dedicated-line relay server's exchange: one text line out (ended by CR LF), one line back
// (up to LF, returned without its line end). Connecting may take 2 seconds and the answer 30
// (the VAN's own time limit); false when connecting, writing or reading failed.
bool ExchangeRelayLine(const QString& host, int port, const QByteArray& line, QByteArray& answer);

// The exchange's two time limits, in milliseconds. The program keeps the defaults; tests shorten
// them so that a relay that never answers is given up in a moment.
struct RelayTimeLimits {
    int connectMs = 2000;
    int answerMs = 30 * 1000;
};
RelayTimeLimits relayTimeLimits();
void setRelayTimeLimits(const RelayTimeLimits& limits);

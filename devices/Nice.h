#pragma once
#include <QByteArray>
#include <QString>

class TPOSCard;

// The NICE path of the card client. Telegrams are code-page-949 bytes; positions in the comments
// are 1-based and count the four-digit length field, which on this path holds fixed numbers
// ("0256" a cash receipt or cheque, "0257" a card without signature, the signature length + 295
// a card with one) rather than the counted length.
//
// SendNice hands the request to NicePosV205.dll (Pos_Send), which sends it to the NICE VAN host.
// A host that cannot be reached sends the transaction to the dedicated-line relay server as one
// text line over TCP; a host that does not answer is asked again up to three times, a card or
// cash-receipt approval then as the network cancel of what may have reached the VAN.

// The NICE request of the card's fields. It adjusts the card as it goes: a seven-character
// terminal id gets "001", the signature data loses its leading four-digit length, and a nine-
// character cancelled approval number loses its first character. Empty when the terminal id
// has neither seven nor ten characters.
QByteArray BuildNiceRequest(TPOSCard& card);

// Fills the card's result fields from a NICE reply; true when it approves (reply code "0000" and
// an approval number of eight characters or more). A reply of the wrong length or header gives
// "eFMT".
bool ParseNiceResponse(TPOSCard& card, const QByteArray& reply);

// The relay server's line: "Y", the request with its length field less 16, then "|" sale date,
// outlet, POS number, bill number and process number joined by "-", then "|" and the signature
// data.
QByteArray NiceRelayLine(const TPOSCard& card, const QByteArray& request);

// The reachability test SendNice makes of the VAN host before its first send (PingHost unless
// replaced); tests replace it, nullptr restores PingHost.
using HostPing = int (*)(const QString& address);
void setNiceHostPing(HostPing ping);

#pragma once
#include <QByteArray>
#include <QString>

class TPOSCard;

// The two KSNET paths of the card client. Telegrams are code-page-949 bytes; positions in the
// comments are 1-based, counting the four-digit length field, which holds the number of bytes
// that follow it.
//
// SendKsnet sends the KSNET request either to the dedicated-line relay server (one text line over
// TCP) or through the internet library KSNet_ADSL.dll (RequestApproval); KsnetInternetSwitch
// chooses. SendKscat hands the KSNET CAT request to the card-reader program on this computer
// through ksnetcomm.dll (KSCATApproval).

// Process-wide: false (the relay server) at program start. An unusable relay, or a relay answer
// without a numeric reply code, switches to the library; a missing or broken library switches
// back.
extern bool KsnetInternetSwitch;

// The KSNET request of the card's fields (a cash receipt has 223 bytes, length "0219").
QByteArray BuildKsnetRequest(const TPOSCard& card);
// Fills the card's result fields from a KSNET reply; true when it approves. A reply too short
// for its length field gives "eFMT".
bool ParseKsnetResponse(TPOSCard& card, const QByteArray& reply);
// The relay server's line: "Y", the library mode digit, sale date, outlet, POS number, bill
// number, process number, then "|" and the request.
QByteArray KsnetRelayLine(const TPOSCard& card, const QByteArray& request);

// The KSNET CAT request (a credit card or cash receipt has 456 bytes, length "0452").
QByteArray BuildKscatRequest(const TPOSCard& card);
// Fills the card's result fields from a KSNET CAT reply; true when it approves (the reply code
// then stays empty).
bool ParseKscatResponse(TPOSCard& card, const QByteArray& reply);

// A telegram as it may be logged: the card data field (at the 1-based position, of the width)
// masked by MaskCardData.
QByteArray MaskedTelegram(const QByteArray& telegram, int position, int width);

// The signature the KSNET path takes for a credit card when the card has a pad port: the
// program's signature dialog stands behind this interface. Without one, the card goes on
// without a signature.
class KsnetSignaturePad {
public:
    enum Result { Ok, No, Cancel, Other };
    virtual ~KsnetSignaturePad() = default;
    // Shows the dialog for the card (its pad port and speed, card number, amount, instalments,
    // compact style and folder) and waits for it. Ok and No hand over signData and signFile;
    // Cancel hands over code and message.
    virtual Result takeSignature(const TPOSCard& card, QString& signData, QString& signFile, QString& code,
                                 QString& message) = 0;
};
void setKsnetSignaturePad(KsnetSignaturePad* pad);  // nullptr: none

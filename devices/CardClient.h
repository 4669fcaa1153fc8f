#pragma once
#include <QByteArray>
#include <QString>

// The card client: one TPOSCard object carries one approval or cancel of a card payment, a cash
// receipt or a cheque through one of three VAN paths, and leaves the VAN's answer in its result
// fields. It reports every outcome there (a reply code "0000", the VAN's code, or a code of its
// own beginning with "e") and in its boolean result, never by raising an error; writing its own
// files (CardDrv.ini, the card log, the daemon's record file) never fails a transaction.
//
//   QString date, number, code, message, cardNo;
//   if (!ApproveCashReceipt(true, TodayYmd(), u"5057"_s, u"02"_s, 123, 1, u"01012345678"_s, 10000, 909, true,
//                           {}, {}, terminalId, {}, 0, programDir, kVanKsnetCat, date, number, code, message, cardNo))
//       ShowError(message);
//
// Settings of the installation come from the section Van of CardDrv.ini in the program's folder:
// NiceHost and KsnetHost (the VAN servers), RelayHost (the default dedicated-line relay), BizNo
// (the default business registration number) and NiceTestIdentity (the NICE VAN's fixed test
// identity number, whose cash-receipt cancels keep their reference).

// The VAN path, chosen at construction; 0 or less means KSNET.
constexpr int kVanNice = 1;       // NicePosV205.dll, VAN port 7709
constexpr int kVanKsnet = 2;      // KSNet_ADSL.dll or the relay server, VAN port 9563
constexpr int kVanKsnetCat = 3;   // ksnetcomm.dll and the local card-reader program KSCAT.exe

enum class ApprovalKind : quint8 { CreditCard = 0, CashReceipt = 1, Cheque = 2 };

// "신용카드", "현금영수증", "수표".
QString approvalKindName(ApprovalKind kind);

// What the caller asks: set by the constructor (the till and the VAN) and by Execute (the
// transaction).
struct CardApprovalRequest {
    int vanType = kVanKsnet;
    QString vanHost;
    int vanPort = 0;
    QString terminalId;
    int padPort = 0;  // serial port of the signature pad; 0 means none
    int padSpeed = 0;
    bool padCompact = false;
    QString saleDate;  // "yyyymmdd"
    QString outlet;
    QString posNo;
    int billNo = 0;
    int processNo = 0;  // carried only by the relay line
    QString relayHost;
    int relayPort = 0;
    QString niceTestIdentity;  // NICE: the VAN's fixed test identity number
    QString folder;  // the program's folder, ending in "/"

    ApprovalKind kind = ApprovalKind::CreditCard;
    bool approve = true;
    QString cardData;  // track data, card number or (cash receipt) the customer's identity number
    QString cardNo;    // cardData before its first "="
    bool keyed = false;
    qint64 amount = 0;
    qint64 vat = 0;
    qint64 serviceCharge = 0;
    int instalments = 0;  // cash receipt: the usage, 0 private person, 1 business
    QString cancelDate;   // of the approval being cancelled; empty for an approval
    QString cancelNo;
    QString bizNo;
    QString signData;  // from the signature pad; empty when none was taken
};

// What the VAN answered, cleared at the start of every transaction.
struct CardApprovalResult {
    QString replyCode;
    QString message;
    QString approvalNo;
    qint64 approvedAmount = 0;
    QString companyCode;
    QString companyName;
    QString issuerCode;
    QString issuerName;
    QString joinNo;
    QString approvalDate;  // "yyyymmdd"
    QString approvalTime;  // "hhnnss"
    QString signFile;
};

class TPOSCard {
public:
    // Sets the request fields and prepares the VAN path. It never fails: a problem found here
    // (the KSNET CAT program missing or not startable) stays in the reply code and message, and
    // Execute then refuses.
    TPOSCard(const QString& terminalId, int padPort, int padSpeed, bool padCompact, const QString& saleDate,
             const QString& outlet, const QString& posNo, int billNo, int processNo, const QString& relayHost,
             int relayPort, const QString& folder, int vanType);

    // Runs one transaction: true when it was approved (or the cancel accepted). An object whose
    // reply code is set refuses at once and changes nothing.
    bool Execute(ApprovalKind kind, bool approve, const QString& cardData, bool keyed, qint64 amount, qint64 vat,
                 qint64 serviceCharge, int instalments, const QString& cancelDate, const QString& cancelNo,
                 const QString& bizNo);
    // The cash-receipt entry: the identity number counts as keyed when it has 13 characters or
    // fewer; individual false sends the business usage.
    bool Approve(bool approve, const QString& identityNo, qint64 amount, qint64 vat, bool individual,
                 const QString& cancelDate, const QString& cancelNo);

    // Appends one entry to the day's card log: an empty line, the header and the text (or its
    // HexDump). Card data inside a logged telegram is masked by the transports before.
    void WriteCardLog(bool request, const QByteArray& text, bool hex) const;
    // Appends the daemon's record line of this transaction to CardDemon.dat and tells the
    // daemon, when its program is in the folder.
    void AppendCardDemonRecord() const;
    // The line AppendCardDemonRecord appends, without its line end (code page 949).
    QByteArray cardDemonRecord() const;

    // The trimmed text as an integer; 0 for empty text or text that is not a number.
    static int TextToInt(const QString& text);

    // "NICE" for the NICE path, "KSNET" otherwise.
    QString vanName() const;

    CardApprovalRequest req;
    CardApprovalResult res;

private:
    void writeLastApproval() const;
};

// One cash receipt through a new TPOSCard without a signature pad: approve or cancel, then the
// five result fields in the out parameters.
bool ApproveCashReceipt(bool approve, const QString& saleDate, const QString& outlet, const QString& posNo,
                        int billNo, int processNo, const QString& identityNo, qint64 amount, qint64 vat,
                        bool individual, const QString& cancelDate, const QString& cancelNo,
                        const QString& terminalId, const QString& relayHost, int relayPort, const QString& folder,
                        int vanType, QString& approvalDate, QString& approvalNo, QString& replyCode,
                        QString& message, QString& cardNo);

// The transports Execute runs by VAN type; each fills the result fields and returns the approval.
bool SendNice(TPOSCard& card);
bool SendKsnet(TPOSCard& card);
bool SendKscat(TPOSCard& card);

// Every byte as two upper-case hexadecimal digits, without separators.
QByteArray HexDump(const QByteArray& bytes);

// At most count bytes of code-page-949 text from the 1-based start; a double-byte character
// that would be cut in half is left out and a blank takes its place.
QByteArray CopyMbcsSafe(const QByteArray& bytes, int start, int count);

// The card data as it may stand in a log: the number before "=" keeps its first and last four
// characters (all of it is masked when it has eight or fewer), everything after "=" is masked;
// the length stays.
QByteArray MaskCardData(const QByteArray& cardData);

// 1 the host answered an ICMP echo within 5 seconds, -1 it did not, 0 no test was possible (the
// address is not a dotted IPv4 address, or the workstation may not send ICMP).
int PingHost(const QString& address);

// True when a running process's program file name (without folder), its first argument or its
// process name equals the name, without regard to case.
bool IsProcessRunning(const QString& exeName);

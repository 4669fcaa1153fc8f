/*
 * Carries one card, cash-receipt or cheque transaction from the till to a VAN and keeps its traces
 * on disk. The constructor settles hosts, ports and folder and starts the helper program its path
 * needs. Execute then fills req, clears res, hands the whole object to one of three transports
 * and, on approval, rewrites the section Approval of CardDrv.ini. req and res are the shared
 * state: the log and the daemon's record are built from them, so both describe whichever
 * transaction the object holds at that moment.
 */
#include "devices/CardClient.h"
#include "devices/CardSystem.h"
#include "framework/Clock.h"
#include "framework/Cp949.h"
#include "framework/DateText.h"
#include "framework/IniFile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>

namespace {

// The VAN ports are fixed per path; the relay port only stands in when the caller passes 0 or
// less.
constexpr int kNicePort = 7709;
constexpr int kKsnetPort = 9563;
constexpr int kDefaultRelayPort = 3601;

const QString kSettingsFile = QStringLiteral("CardDrv.ini");
const QString kKscatProgram = QStringLiteral("KSCAT.exe");
const QString kDaemonProgram = QStringLiteral("CardDemon.exe");
const QByteArray kLineEnd = "\r\n";

// An empty folder stays empty, so file names stay relative to the working directory instead of
// pointing to the root "/".
QString withTrailingSlash(const QString& folder) {
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))) return folder;
    return folder + QLatin1Char('/');
}

// A card number as the program's files keep it: the first and last four digits, the rest
// starred (as in the card log). The whole number never reaches a file.
QString maskedCardNo(const QString& cardNo) { return QString::fromUtf8(MaskCardData(cardNo.toUtf8())); }

// Appends to a text file, creating it when missing; a failure leaves what is there.
void appendToFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Append keeps WriteOnly from truncating the file, so earlier entries survive.
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) file.write(bytes);
}

// "yyyy-mm-dd 오전 hh:nn:ss.zzz": the hour counts 12 to the half day.
QByteArray logTime(const QDateTime& now) {
    const QTime t = now.time();
    // Hours 0 and 12 both show as 12: 00:05 becomes "오전 12:05" and 13:05 becomes "오후 01:05".
    const int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    const QString text = now.toString(QStringLiteral("yyyy-MM-dd ")) +
                         (t.hour() < 12 ? QStringLiteral("오전") : QStringLiteral("오후")) +
                         QStringLiteral(" %1:").arg(hour12, 2, 10, QLatin1Char('0')) +
                         t.toString(QStringLiteral("mm:ss.zzz"));
    return Cp949::encode(text);
}

// A record field of fixed width in bytes: cut without splitting a character, then padded with
// blanks on the right (left-aligned) or on the left.
QByteArray fixedField(const QString& text, int width, bool leftAligned) {
    // The width counts code-page-949 bytes, not characters, so the text is encoded before it is
    // cut. CopyMbcsSafe returns at most width bytes, which keeps the padding length from going
    // negative.
    QByteArray bytes = CopyMbcsSafe(Cp949::encode(text), 1, width);
    const QByteArray pad(width - bytes.size(), ' ');
    return leftAligned ? bytes + pad : pad + bytes;
}

// At least `digits` digits, zero-filled (a negative number keeps its sign in front).
QString zeroFilled(qint64 number, int digits) {
    // The sign comes on top of the digits: -5 with 4 digits gives "-0005". A longer number is not
    // cut, so 12345 stays whole.
    const QString text = QString::number(qAbs(number)).rightJustified(digits, QLatin1Char('0'));
    return number < 0 ? QLatin1Char('-') + text : text;
}

// The section Approval of CardDrv.ini replaced by the given lines; every other line stays as it
// is.
QByteArray withApprovalSection(const QByteArray& old, const QByteArray& section) {
    // Copies the old file line by line, leaving out everything from an [Approval] header to the
    // next header, and puts the new section at the end wherever it stood before. Line ends come
    // out as CR LF even if the old file had bare line feeds.
    QByteArray out;
    bool inApproval = false;
    for (QByteArray line : old.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        const QByteArray trimmed = line.trimmed();
        // Only a header line switches the state, so lines before the first header are kept; the
        // section name matches in any case.
        if (trimmed.startsWith('[')) inApproval = trimmed.toLower() == "[approval]";
        if (inApproval) continue;
        out += line + kLineEnd;
    }
    while (out.endsWith(kLineEnd + kLineEnd)) out.chop(kLineEnd.size());
    // A file ending in a line feed splits into one extra empty piece, which the loop above chops
    // off again. An empty old file leaves just that one line end, which is dropped so the section
    // starts on the first line.
    if (out == kLineEnd) out.clear();
    return out + section;
}

}  // namespace

QString approvalKindName(ApprovalKind kind) {
    switch (kind) {
    case ApprovalKind::CreditCard: return QStringLiteral("신용카드");
    case ApprovalKind::CashReceipt: return QStringLiteral("현금영수증");
    case ApprovalKind::Cheque: return QStringLiteral("수표");
    }
    return {};
}

// ============================================================== construction

TPOSCard::TPOSCard(const QString& terminalId, int padPort, int padSpeed, bool padCompact, const QString& saleDate,
                   const QString& outlet, const QString& posNo, int billNo, int processNo, const QString& relayHost,
                   int relayPort, const QString& folder, int vanType) {
    req.folder = withTrailingSlash(folder);
    // This must be settled before the host and port are chosen, because both follow from the VAN
    // type.
    req.vanType = vanType <= 0 ? kVanKsnet : vanType;
    const IniFile settings(req.folder + kSettingsFile);
    const bool nice = req.vanType == kVanNice;
    req.vanHost = settings.readString(QStringLiteral("Van"), nice ? QStringLiteral("NiceHost") : QStringLiteral("KsnetHost"));
    req.vanPort = nice ? kNicePort : kKsnetPort;
    if (nice) req.niceTestIdentity = settings.readString(QStringLiteral("Van"), QStringLiteral("NiceTestIdentity"));
    req.terminalId = terminalId;
    req.padPort = padPort;
    req.padSpeed = padSpeed;
    req.padCompact = padCompact;
    req.saleDate = saleDate.isEmpty() ? TodayYmd() : saleDate;
    req.outlet = outlet;
    req.posNo = posNo;
    req.billNo = billNo;
    req.processNo = processNo;

    // The two direct paths need the relay defaults and the card daemon, and return before the
    // KSCAT check. Any other positive type falls through to KSCAT.exe, the same split Execute
    // makes.
    if (req.vanType == kVanNice || req.vanType == kVanKsnet) {
        req.relayHost = relayHost.isEmpty() ? settings.readString(QStringLiteral("Van"), QStringLiteral("RelayHost")) : relayHost;
        req.relayPort = relayPort <= 0 ? kDefaultRelayPort : relayPort;
        // Signature pads are dialogs of the program here: there is no control to register.
        if (QFileInfo::exists(req.folder + kDaemonProgram) && !CardSystem::cardDaemonRunning())
            CardSystem::startProgram(req.folder + kDaemonProgram);
        return;
    }
    // A reader program that already runs is used as it is; a second one is not started.
    if (IsProcessRunning(kKscatProgram)) return;
    if (!QFileInfo::exists(req.folder + kKscatProgram)) {
        // A constructor has no result to return, so the problem is stored as a reply code, which
        // makes Execute refuse.
        res.replyCode = QStringLiteral("eFIL");
        res.message = QStringLiteral("KSCAT.exe 파일이 없습니다.");
    } else if (!CardSystem::startProgram(req.folder + kKscatProgram)) {
        res.replyCode = QStringLiteral("eEXE");
        res.message = QStringLiteral("KSNET CAT 프로그램을 실행할 수 없습니다.");
    }
}

QString TPOSCard::vanName() const { return req.vanType == kVanNice ? QStringLiteral("NICE") : QStringLiteral("KSNET"); }

// ============================================================== transactions

bool TPOSCard::Execute(ApprovalKind kind, bool approve, const QString& cardData, bool keyed, qint64 amount, qint64 vat,
                       qint64 serviceCharge, int instalments, const QString& cancelDate, const QString& cancelNo,
                       const QString& bizNo) {
    // Tested before res is cleared, so a code left by the constructor blocks the call. The code of
    // an earlier transaction does the same: each further transaction needs a new object.
    if (!res.replyCode.isEmpty()) return false;

    req.kind = kind;
    req.approve = approve;
    req.cardData = cardData;
    // Track data "1234567890123456=2512" gives "1234567890123456"; data without "=" is taken
    // whole.
    req.cardNo = cardData.section(QLatin1Char('='), 0, 0);
    req.keyed = keyed;
    req.amount = amount;
    req.vat = vat;
    req.serviceCharge = serviceCharge;
    req.instalments = instalments;
    if (approve) {
        // An approval drops whatever cancel reference the caller passed, so none can reach the
        // transport or the daemon's record.
        req.cancelDate.clear();
        req.cancelNo.clear();
    } else {
        // Without a date the cancelled approval is taken to be of the same sale date.
        req.cancelDate = cancelDate.isEmpty() ? req.saleDate : cancelDate;
        req.cancelNo = cancelNo;
    }
    req.bizNo = bizNo.isEmpty()
                    ? IniFile(req.folder + kSettingsFile).readString(QStringLiteral("Van"), QStringLiteral("BizNo"))
                    : bizNo;
    // The answer and the signature are cleared before sending, so a transport that fails early
    // cannot leave older values behind.
    res = CardApprovalResult();
    req.signData.clear();

    bool approved = false;
    if (req.vanType == kVanNice) approved = SendNice(*this);
    else if (req.vanType == kVanKsnet) approved = SendKsnet(*this);
    else approved = SendKscat(*this);

    // A declined transaction leaves the previous approval in the file. The write reports nothing
    // back, so a disk problem does not turn an approval into a refusal.
    if (approved) writeLastApproval();
    return approved;
}

bool TPOSCard::Approve(bool approve, const QString& identityNo, qint64 amount, qint64 vat, bool individual,
                       const QString& cancelDate, const QString& cancelNo) {
    // The usage travels in the instalments argument, 0 for a person and 1 for a business.
    // "01012345678" has 11 characters and counts as keyed, a 16-digit card number does not. The
    // empty business number makes Execute read BizNo from the settings.
    return Execute(ApprovalKind::CashReceipt, approve, identityNo, identityNo.size() <= 13, amount, vat, 0,
                   individual ? 0 : 1, cancelDate, cancelNo, QString());
}

int TPOSCard::TextToInt(const QString& text) {
    // " 42 " gives 42; "4a" and a number beyond the int range both give 0, so a caller cannot tell
    // them from a real zero.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

bool ApproveCashReceipt(bool approve, const QString& saleDate, const QString& outlet, const QString& posNo, int billNo,
                        int processNo, const QString& identityNo, qint64 amount, qint64 vat, bool individual,
                        const QString& cancelDate, const QString& cancelNo, const QString& terminalId,
                        const QString& relayHost, int relayPort, const QString& folder, int vanType,
                        QString& approvalDate, QString& approvalNo, QString& replyCode, QString& message,
                        QString& cardNo) {
    const auto card = std::make_unique<TPOSCard>(terminalId, 0, 0, false, saleDate, outlet, posNo, billNo, processNo,
                                                 relayHost, relayPort, folder, vanType);
    const bool approved = card->Approve(approve, identityNo, amount, vat, individual, cancelDate, cancelNo);
    // The out parameters are filled after a refusal too, so the caller can show the code and
    // message.
    approvalDate = card->res.approvalDate;
    approvalNo = card->res.approvalNo;
    replyCode = card->res.replyCode;
    message = card->res.message;
    // This is the number as Execute took it, not masked. It is empty when Execute refused at once,
    // since the request was then never filled.
    cardNo = card->req.cardNo;
    return approved;
}

// ============================================================== files

// The last successful transaction, section Approval of CardDrv.ini, in this key order. The card
// number is written without the track data that may follow "=" on a swiped card, and masked:
// neither track data nor a whole card number is ever kept in a file.
void TPOSCard::writeLastApproval() const {
    // Type is the enum value plus one: 1 credit card, 2 cash receipt, 3 cheque. The daemon's
    // record uses a different coding.
    const QList<std::pair<const char*, QString>> keys = {
        {"LastTime", Clock::now().toString(QStringLiteral("yyyyMMddhhmmss"))},
        {"Approval", req.approve ? QStringLiteral("1") : QStringLiteral("0")},
        {"Type", QString::number(int(req.kind) + 1)},
        {"CardNo", maskedCardNo(req.cardNo)},
        {"Upjang", req.outlet},
        {"PosNo", req.posNo},
        {"Amt", QString::number(req.amount)},
        {"CompanyCode", res.companyCode},
        {"CompanyName", res.companyName},
        {"IssueCode", res.issuerCode},
        {"IssueName", res.issuerName},
        {"ApprovalNo", res.approvalNo},
        {"JoinNo", res.joinNo},
        {"ApprovalDate", res.approvalDate},
        {"ApprovalTime", res.approvalTime},
        {"SignFileName", res.signFile},
    };
    QByteArray section = "[Approval]" + kLineEnd;
    for (const auto& [key, value] : keys) section += QByteArray(key) + '=' + Cp949::encode(value) + kLineEnd;

    const QString path = req.folder + kSettingsFile;
    QByteArray old;
    // A missing file leaves the old text empty, and the new file then holds this section alone.
    // The reading handle is closed at the end of this statement, before the file is replaced.
    if (QFile file(path); file.open(QIODevice::ReadOnly)) old = file.readAll();
    // QSaveFile writes to a temporary file and swaps it in on commit, so an interrupted write
    // leaves the old file, with its section Van, intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(withApprovalSection(old, section));
    file.commit();
}

// Each entry is appended to the day's file (a failed write loses that entry only).
void TPOSCard::WriteCardLog(bool request, const QByteArray& text, bool hex) const {
    const QString folder = req.folder + QStringLiteral("CardLog");
    if (!QDir().mkpath(folder)) return;
    const QByteArray header = '[' + vanName().toLatin1() + " - " + Cp949::encode(approvalKindName(req.kind)) + ' ' +
                              Cp949::encode(req.approve ? QStringLiteral("승인") : QStringLiteral("취소")) + ' ' +
                              Cp949::encode(request ? QStringLiteral("요청") : QStringLiteral("응답")) + " : " +
                              logTime(Clock::now()) + ']';
    // The file is named after the sale date while the header carries the clock time, so entries
    // made after midnight for the previous sale day stay in that day's file.
    appendToFile(folder + QLatin1Char('/') + req.saleDate + QStringLiteral(".log"),
                 kLineEnd + header + kLineEnd + (hex ? HexDump(text) : text) + kLineEnd);
}

QByteArray TPOSCard::cardDemonRecord() const {
    // The fields have no separators and are found by position alone, so their order and widths
    // must not change. With instalments of 0 to 99 the fixed part is 172 bytes long and the
    // message starts at byte 173.
    QByteArray line;
    line += fixedField(req.saleDate, 8, false);
    line += fixedField(req.outlet, 4, false);
    line += fixedField(req.posNo, 2, false);
    // Bill 123 is written as "0123" and six blanks.
    line += fixedField(zeroFilled(req.billNo, 4), 10, true);
    line += 'N';
    // Cash receipts and cheques share the code 2 here.
    line += req.kind == ApprovalKind::CreditCard ? '1' : '2';
    line += req.approve ? 'Y' : 'N';
    // Amounts stand on the right: 10000 is five blanks and then the digits.
    line += fixedField(QString::number(req.amount), 10, false);
    line += fixedField(maskedCardNo(req.cardNo), 20, true);
    // Two digits is a minimum here and nothing is cut, so a value of 100 or more would shift every
    // field after it.
    line += zeroFilled(req.instalments, 2).toLatin1();
    line += fixedField(res.approvalNo, 12, true);
    line += fixedField(res.approvalDate, 8, false);
    line += fixedField(res.approvalTime, 6, true);
    line += fixedField(res.companyCode, 4, true);
    line += fixedField(res.companyName, 20, true);
    line += fixedField(res.issuerCode, 4, true);
    line += fixedField(res.issuerName, 20, true);
    line += fixedField(res.joinNo, 15, true);
    line += fixedField(req.cancelNo, 12, true);
    line += fixedField(req.cancelDate, 8, false);
    line += fixedField(res.replyCode, 4, false);
    // The message has no fixed width, which works only because it comes last.
    line += Cp949::encode(res.message);
    return line;
}

void TPOSCard::AppendCardDemonRecord() const {
    // The record goes into the file before the daemon is told, so it is there when the notice
    // arrives. Checking for the program first spares tills without a daemon the connection
    // attempt.
    appendToFile(req.folder + QStringLiteral("CardDemon.dat"), cardDemonRecord() + kLineEnd);
    if (QFileInfo::exists(req.folder + kDaemonProgram)) CardSystem::notifyCardDaemon();
}

// ============================================================== text helpers

QByteArray HexDump(const QByteArray& bytes) { return bytes.toHex().toUpper(); }

QByteArray CopyMbcsSafe(const QByteArray& bytes, int start, int count) {
    if (count <= 0 || start < 1) return {};
    // Trail bytes can also be 0x81 or above, so the last byte alone does not tell whether it
    // begins a character; the walk has to start at the front. For B0 A1 B0 A2 and count 3 it goes
    // from 0 to 2, finds a lead byte in the last place and returns B0 A1 and a blank. With count 4
    // it steps past the end and all four bytes stay.
    const QByteArray taken = bytes.mid(start - 1, count + 1);
    if (taken.size() < count) return taken.left(count);
    // Walk the characters up to the last byte wanted: does one begin there and need two bytes?
    int i = 0;
    while (i < count - 1) i += quint8(taken[i]) >= 0x81 ? 2 : 1;
    const bool cutsCharacter = i == count - 1 && quint8(taken[i]) >= 0x81;
    return cutsCharacter ? taken.left(count - 1) + ' ' : taken.left(count);
}

QByteArray MaskCardData(const QByteArray& cardData) {
    QByteArray masked = cardData;
    const int separator = int(cardData.indexOf('='));
    int numberEnd = separator >= 0 ? separator : int(cardData.size());
    while (numberEnd > 0 && cardData[numberEnd - 1] == ' ') --numberEnd;  // the field's padding
    // With eight characters or fewer, the two groups of four would show the whole number.
    const bool showEnds = numberEnd > 8;
    for (int i = 0; i < masked.size(); ++i) {
        // "1234567890123456=2512" becomes "1234********3456=****". Blanks stay blanks, so the
        // padding of a telegram field remains visible.
        const bool kept = i == separator || (showEnds && i < numberEnd && (i < 4 || i >= numberEnd - 4));
        if (!kept && masked[i] != ' ') masked[i] = '*';
    }
    return masked;
}

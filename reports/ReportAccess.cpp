/*
 * Decides whether a report client is admitted, through two independent checks: its address against
 * a list of networks, and the bearer token it sends. Setup fills m_allowed and m_token through
 * allow and setToken, and allows and tokenMatches then only read them. An empty list or an empty
 * token means that check is not in force. Setup failures come back as false or no value, with a
 * text for the caller.
 */
#include "reports/ReportAccess.h"
#include <QFile>
#include <QRegularExpression>
#include <sys/stat.h>

namespace {

// "::ffff:192.168.0.31" as the IPv4 address it stands for; other addresses as they are.
QHostAddress plain(const QHostAddress& address) {
    if (address.protocol() != QAbstractSocket::IPv6Protocol) return address;
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    return mapped ? QHostAddress(v4) : address;
}

// Callers may pass null when they do not want the text.
void setError(QString* error, const QString& text) {
    if (error) *error = text;
}

}  // namespace

bool ReportAccess::allow(const QString& list, QString* error) {
    // Collected apart from m_allowed, so one bad entry rejects the whole list and leaves the
    // earlier networks unchanged. A later successful call adds to them.
    QList<QPair<QHostAddress, int>> added;
    const QStringList entries = list.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
    if (entries.isEmpty()) {
        setError(error, QStringLiteral("허용할 주소가 없습니다."));
        return false;
    }
    for (const QString& entry : entries) {
        // The null address and length -1 mark an entry as not understood; they survive to the test
        // below unless one of the branches parses it.
        QPair<QHostAddress, int> subnet{QHostAddress(), -1};
        // IPv4 written in full: the short forms ("10.1.2" for 10.1.0.2) are more likely a mistake.
        const bool fullForm = entry.contains(u':') || entry.section(u'/', 0, 0).count(u'.') == 3;
        if (fullForm && entry.contains(u'/')) {
            subnet = QHostAddress::parseSubnet(entry);
        } else if (fullForm) {
            const QHostAddress address(entry);
            // A single address becomes a network of full prefix length, so it matches only itself.
            if (!address.isNull()) subnet = {address, address.protocol() == QAbstractSocket::IPv4Protocol ? 32 : 128};
        }
        if (subnet.first.isNull() || subnet.second < 0) {
            setError(error, QStringLiteral("허용 목록의 '%1' 은(는) 주소나 네트워크(예: 192.168.0.0/24)가 아닙니다.").arg(entry));
            return false;
        }
        const QHostAddress address = plain(subnet.first);
        if (address.protocol() != subnet.first.protocol()) subnet.second = qMax(0, subnet.second - 96);
        added.append({address, subnet.second});
    }
    m_allowed += added;
    return true;
}

// The client is reduced to the same form as the stored networks, since an address never lies in a
// subnet of the other protocol. Text that is no address is refused even when the list is empty.
bool ReportAccess::allows(const QString& client) const {
    const QHostAddress address = plain(QHostAddress(client));
    if (address.isNull()) return false;
    if (address.isLoopback() || m_allowed.isEmpty()) return true;
    for (const QPair<QHostAddress, int>& subnet : m_allowed)
        if (address.isInSubnet(subnet)) return true;
    return false;
}

bool ReportAccess::setToken(const QByteArray& token, QString* error) {
    if (token.size() < 16 || token.size() > 256) {
        setError(error, QStringLiteral("토큰은 16자 이상 256자 이하여야 합니다 (지금 %1자).").arg(token.size()));
        return false;
    }
    // Bytes above 0x7e are caught whether char is signed or not: as negative numbers they fall
    // below 0x21.
    for (const char c : token)
        if (c < 0x21 || c > 0x7e) {
            setError(error, QStringLiteral("토큰에는 빈칸 없이 영문자, 숫자와 기호만 쓸 수 있습니다."));
            return false;
        }
    m_token = token;
    return true;
}

bool ReportAccess::tokenMatches(const QByteArray& authorization) const {
    if (m_token.isEmpty()) return true;
    static const QByteArray scheme = QByteArrayLiteral("bearer ");
    // Only the scheme word is compared in lower case; the token after it stays case-sensitive.
    if (authorization.size() < scheme.size() || authorization.left(scheme.size()).toLower() != scheme) return false;
    const QByteArray given = authorization.mid(scheme.size()).trimmed();
    // Compared in full whatever differs, so the time taken tells nothing about the token.
    unsigned char differs = given.size() == m_token.size() ? 0 : 1;
    // Runs over the stored token's length; a shorter given token is filled up with 0, and a longer
    // one was already marked by the size comparison.
    for (qsizetype i = 0; i < m_token.size(); ++i)
        differs |= static_cast<unsigned char>(m_token[i] ^ (i < given.size() ? given[i] : 0));
    return differs == 0;
}

// Only reads and checks the token; putting it in force is left to the caller through setToken.
std::optional<QByteArray> ReportAccess::readTokenFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("토큰 파일 %1 을(를) 읽을 수 없습니다: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    struct stat info {};
    // The mask 077 covers the group and other permissions: mode 0640 leaves 040 and is refused,
    // 0600 leaves 0 and passes. fstat asks about the file already open, not about whatever the
    // path names by then.
    if (::fstat(file.handle(), &info) != 0 || (info.st_mode & 077) != 0) {
        setError(error, QStringLiteral("토큰 파일 %1 은(는) 그 주인만 읽을 수 있어야 합니다 (chmod 600 %1).").arg(path));
        return std::nullopt;
    }
    // Trimming drops the line end an editor adds. The limit lies well above 256 bytes, so an
    // overlong token is refused by setToken instead of being cut to fit.
    const QByteArray token = file.read(4096).trimmed();
    ReportAccess check;
    QString why;
    if (!check.setToken(token, &why)) {
        setError(error, QStringLiteral("토큰 파일 %1: %2").arg(path, why));
        return std::nullopt;
    }
    return token;
}

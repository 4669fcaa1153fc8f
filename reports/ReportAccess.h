#pragma once
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

// Who may ask the report service for reports.
//
// Clients: this computer (loopback) always; others only when they are on the allow-list, or any
// client when no list was given. Token: when one is set, every request carries it in the header
// "Authorization: Bearer <token>" (the program sends the Token of its INI file's ReportServer
// section); a request without it, or with another one, is refused.
class ReportAccess {
public:
    // Adds addresses and networks, separated by commas or blanks: "192.168.0.0/24,10.1.2.3",
    // "fd00::/8". False, with the reason (Korean), for one that is neither; nothing is added then.
    bool allow(const QString& list, QString* error = nullptr);
    bool restricted() const { return !m_allowed.isEmpty(); }
    // The address as the HTTP library reports the client ("192.168.0.31", "::1",
    // "::ffff:192.168.0.31").
    bool allows(const QString& client) const;

    // A token of 16 to 256 visible ASCII characters; false (with the reason) for another text.
    bool setToken(const QByteArray& token, QString* error = nullptr);
    bool tokenRequired() const { return !m_token.isEmpty(); }
    // Whether the value of a request's Authorization header carries the token.
    bool tokenMatches(const QByteArray& authorization) const;

    // The token kept in a file of its own, which only its owner may read or write; blanks and
    // line ends around it are dropped. Nothing, with the reason, when the file cannot be read,
    // others may read it, or it holds no valid token.
    static std::optional<QByteArray> readTokenFile(const QString& path, QString* error = nullptr);

private:
    QList<QPair<QHostAddress, int>> m_allowed;
    QByteArray m_token;
};

/*
 * Exercises the rules on who may fetch reports: a list of client addresses, a bearer token, and
 * the file that token is read from. Entries go in through allow() and allows() answers for a
 * client; setToken() likewise comes before tokenMatches(). Each test builds its own ReportAccess,
 * so no list or token carries over, and no server or database is needed.
 */
#include "reports/ReportAccess.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// This computer always; others by the list, or all without one.
TEST(ReportAccess, AllowsThisComputerAndTheListedClients) {
    ReportAccess open;
    EXPECT_FALSE(open.restricted());
    EXPECT_TRUE(open.allows(u"192.168.7.7"_s));
    EXPECT_FALSE(open.allows(u"not an address"_s));

    ReportAccess listed;
    ASSERT_TRUE(listed.allow(u"192.168.0.0/24,10.1.2.3"_s));
    ASSERT_TRUE(listed.allow(u" fd00::/8 "_s));  // given again: added to the list
    EXPECT_TRUE(listed.restricted());
    // Loopback passes without being listed, and an IPv4 address written in IPv6 form is judged as
    // the IPv4 one.
    const QList<std::pair<const char*, bool>> clients = {
        {"127.0.0.1", true},       {"127.3.4.5", true},  {"::1", true},           {"::ffff:127.0.0.1", true},
        {"192.168.0.31", true},    {"192.168.0.255", true}, {"::ffff:192.168.0.9", true},
        {"192.168.1.31", false},   {"10.1.2.3", true},   {"10.1.2.4", false},     {"fd12::1", true},
        {"fe80::1", false},        {"", false},          {"0.0.0.0", false},
    };
    for (const auto& [client, allowed] : clients)
        EXPECT_EQ(listed.allows(QString::fromLatin1(client)), allowed) << client;
}

TEST(ReportAccess, RefusesWhatIsNotAnAddressOrNetwork) {
    // The fourth list opens with a valid network, so nothing may be stored until every entry has
    // parsed.
    for (const char* list : {"192.168.0.0/33", "10.1.2", "server.example", "192.168.0.0/24,,10.1.2.300", " , "}) {
        ReportAccess access;
        QString error;
        EXPECT_FALSE(access.allow(QString::fromLatin1(list), &error)) << list;
        EXPECT_FALSE(error.isEmpty()) << list;
        EXPECT_FALSE(access.restricted()) << list << ": nothing of a refused list is kept";
    }
    ReportAccess access;
    QString error;
    access.allow(u"10.0.0.1,host.example"_s, &error);
    EXPECT_TRUE(error.contains(u"host.example"_s)) << error.toStdString();
}

TEST(ReportAccess, TokenIsTakenFromTheBearerHeaderOnly) {
    ReportAccess access;
    EXPECT_TRUE(access.tokenMatches({}));  // none set: nothing asked
    QString error;
    EXPECT_FALSE(access.setToken("short", &error));
    // Sixteen characters, as many as the token accepted below, so only the blanks can refuse it.
    EXPECT_FALSE(access.setToken("sixteen chars ok", &error));  // blanks
    EXPECT_FALSE(access.setToken(QByteArray(257, 'a'), &error));
    ASSERT_TRUE(access.setToken("3f9c1e0b7a52d4e8"));
    EXPECT_TRUE(access.tokenRequired());
    // The scheme word ignores case and extra blanks are dropped, but the token must match exactly,
    // letter case and length included.
    const QList<std::pair<const char*, bool>> headers = {
        {"Bearer 3f9c1e0b7a52d4e8", true},   {"bearer  3f9c1e0b7a52d4e8 ", true}, {"Bearer 3f9c1e0b7a52d4e", false},
        {"Bearer 3f9c1e0b7a52d4e8x", false}, {"Bearer 3F9C1E0B7A52D4E8", false}, {"Basic 3f9c1e0b7a52d4e8", false},
        {"3f9c1e0b7a52d4e8", false},         {"Bearer ", false},                  {"", false},
    };
    for (const auto& [header, matches] : headers) EXPECT_EQ(access.tokenMatches(header), matches) << header;
}

TEST(ReportAccess, TokenFileMustBeTheOwnersAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"token"_s);
    // Permissions come last, since a file its owner may only read could not be opened for writing.
    const auto write = [&](const QByteArray& content, QFile::Permissions permissions) {
        QFile file(path);
        file.remove();
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        file.setPermissions(permissions);
    };
    QString error;
    write("3f9c1e0b7a52d4e8a1\n", QFile::ReadOwner | QFile::WriteOwner);
    // The trailing newline is not part of the token.
    EXPECT_EQ(ReportAccess::readTokenFile(path, &error).value_or("-"), "3f9c1e0b7a52d4e8a1") << error.toStdString();

    write("3f9c1e0b7a52d4e8a1\n", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_FALSE(ReportAccess::readTokenFile(path, &error).has_value());
    EXPECT_TRUE(error.contains(u"chmod 600"_s)) << error.toStdString();

    write("\n", QFile::ReadOwner);
    EXPECT_FALSE(ReportAccess::readTokenFile(path, &error).has_value());
    EXPECT_FALSE(ReportAccess::readTokenFile(dir.filePath(u"none"_s), &error).has_value());
    EXPECT_TRUE(error.contains(u"none"_s));
}

#include "framework/session/Descrambler.h"
#include "tests/app/Scrambler.h"
#include "tests/support/QtPrinters.h"
#include <gtest/gtest.h>

// Written once by an independent scrambler; a change of the table breaks every VKUpdate.ini
// already in use, and this catches it.
TEST(DecodeScrambled, ReadsTheStoredFormOfAKnownPassword) {
    const struct {
        const char* pass;
    } stored[] = {
        {"8A288C55050C5AE15D77183B264BD5EFB946837DC8F3C77AC0F80AB8EE8B7BA7"},
        {"8a288c55050c5ae15d77183b264bd5efb946837dc8f3c77ac0f80ab8ee8b7ba7"},   // lower case
        {"6607736002FF52F06175174A2650D5F1B646A491DBF3C77AC0F80AB8EE8B7BA7"},   // blanks before the inner text
        {"8A288C55050C5AE15D77183B264BD5EFB946837DC8F3C77AC0F80AB8EE8B7BA7F"},  // odd last digit ignored
    };
    for (const auto& c : stored) {
        QString out;
        EXPECT_TRUE(DecodeScrambled(QString::fromLatin1(c.pass), kPasswordStartKey, out)) << c.pass;
        EXPECT_EQ(out, QStringLiteral("Kv#2024pw")) << c.pass;
    }
}

TEST(DecodeScrambled, RoundTripsThroughTheScrambler) {
    const QString texts[] = {QString(), QStringLiteral("a"), QStringLiteral("KVUSER"), QStringLiteral("p@ss 1234"),
                             QStringLiteral("0123456789abcdef"), QStringLiteral("암호123")};
    for (const QString& text : texts) {
        for (const quint16 key : {kPasswordStartKey, quint16(0), quint16(0xFFFF)}) {
            const QString pass = scrambleForTest(text, key);
            ASSERT_EQ(pass.size(), 64);
            QString out = QStringLiteral("unchanged");
            EXPECT_TRUE(DecodeScrambled(pass, key, out)) << text.toStdString();
            EXPECT_EQ(out, text) << "key " << key;
        }
    }
}

TEST(DecodeScrambled, RefusesWhatIsNotTheScrambledForm) {
    const QString good = scrambleForTest(QStringLiteral("secret"));
    const QString cases[] = {
        QString(),
        good.left(62),                                   // shorter than 64 digits
        good.left(63),                                   // 31 bytes and a stray digit
        QString(good).replace(10, 1, u'G'),              // not hexadecimal
        QString(good).replace(60, 2, QStringLiteral("가")),  // not even Latin-1
        QString(64, u'0'),                               // hexadecimal, but the inner text is not
        good + QStringLiteral("ZZ"),                     // trailing text that is not hexadecimal
    };
    for (const QString& pass : cases) {
        QString out = QStringLiteral("unchanged");
        QString reason;
        EXPECT_FALSE(DecodeScrambled(pass, kPasswordStartKey, out, &reason)) << pass.toStdString();
        EXPECT_EQ(out, QStringLiteral("unchanged"));
        EXPECT_FALSE(reason.isEmpty());
    }
}

/*
 * Reads a scrambled text back in two layers of hexadecimal. The outer digits give 32 bytes, which
 * become digits again once the table has been added; those give at most 16 bytes, which the
 * rolling key turns into CP949 text. Each step can refuse the input, and the result is stored only
 * after all of them have passed.
 */
#include "framework/session/Descrambler.h"
#include "framework/Cp949.h"
#include <QByteArray>

namespace {

// Must not exceed the number of entries in scramblingTable(), which is indexed up to this count.
constexpr int kTableBytes = 32;

// Pairs of hexadecimal digits to bytes; an odd last digit is ignored. False on any other
// character.
bool hexToBytes(QByteArrayView text, QByteArray& bytes) {
    bytes.clear();
    bytes.reserve(text.size() / 2);
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (qsizetype i = 0; i + 1 < text.size(); i += 2) {
        const int high = digit(text[i]);
        const int low = digit(text[i + 1]);
        // The bytes read so far stay in the buffer, so callers must not use it after a false.
        if (high < 0 || low < 0) return false;
        bytes.append(char(high * 16 + low));
    }
    return true;
}

// Leading and trailing blanks and control characters removed.
QByteArrayView trimmed(QByteArrayView bytes) {
    while (!bytes.isEmpty() && quint8(bytes.front()) <= ' ') bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && quint8(bytes.back()) <= ' ') bytes.chop(1);
    return bytes;
}

}  // namespace

const std::array<quint16, 32>& scramblingTable() {
    static constexpr std::array<quint16, 32> table{
        0x71BA, 0xC619, 0x76AD, 0x96E4, 0x1B3F, 0xE23A, 0xF6E7, 0x5F54, 0xF2E5, 0x4CCC, 0xBC1E,
        0xF0F8, 0xEB1D, 0x4AE6, 0x775E, 0x5552, 0x737B, 0x9DED, 0x339D, 0x2FA3, 0x7358, 0xC32D,
        0xF559, 0x13A6, 0x2A60, 0x4E28, 0xB716, 0x9C68, 0xFA32, 0x1C95, 0x58A5, 0x0879};
    return table;
}

bool DecodeScrambled(const QString& hexText, quint16 startKey, QString& out, QString* error) {
    const auto fail = [error](const QString& reason) {
        if (error) *error = reason;
        return false;
    };
    const QByteArray outer = hexText.toLatin1();
    QByteArray bytes;
    if (!hexToBytes(outer, bytes))
        return fail(QStringLiteral("16진수가 아닌 문자가 있습니다."));
    if (bytes.size() < kTableBytes) return fail(QStringLiteral("64자리보다 짧습니다."));

    // Digits beyond the 64th are dropped, but they have been converted already and so must be
    // hexadecimal too.
    bytes.truncate(kTableBytes);
    // The sum wraps at one byte: 0xE0 + 0x50 = 0x130 keeps 0x30, the digit "0".
    for (int i = 0; i < kTableBytes; ++i) bytes[i] = char(quint8(bytes[i]) + quint8(scramblingTable()[i]));

    QByteArray inner;
    // Blanks around the digits allow for texts shorter than 16 bytes. If nothing but blanks is
    // left, there are no bytes to decode, which is not an error.
    if (!hexToBytes(trimmed(bytes), inner)) return fail(QStringLiteral("암호화된 내용이 올바르지 않습니다."));

    QByteArray plain;
    plain.reserve(inner.size());
    quint16 key = startKey;
    for (const char ch : inner) {
        const quint8 c = quint8(ch);
        // Only the high byte of the key is used: 0x53 under key 0x1200 gives 0x41, "A".
        plain.append(char(c ^ (key >> 8)));
        // The next key depends on the scrambled byte, not the plain one, so the bytes must be
        // taken in order. The cast keeps the low 16 bits.
        key = quint16((c + key) * 61734u + 52417u);
    }
    out = Cp949::decode(plain);
    return true;
}

#include "framework/Cp949.h"
#include <iconv.h>
#include <cerrno>

namespace {

// Converts with iconv; an unconvertible character is replaced and conversion goes on.
QByteArray convert(const char* to, const char* from, const QByteArray& in, const QByteArray& replacement,
                   int unitBytes) {
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1)) return {};
    QByteArray out;
    out.reserve(in.size() * 2 + 8);
    char buffer[1024];
    char* src = const_cast<char*>(in.constData());
    size_t srcLeft = size_t(in.size());
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, qsizetype(dst - buffer));
        if (r == size_t(-1)) {
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL: skip one unit and write a replacement.
            const size_t skip = qMin(size_t(unitBytes), srcLeft);
            src += skip;
            srcLeft -= skip;
            out.append(replacement);
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

QByteArray Cp949::encode(const QString& text) {
    const QList<uint> ucs4 = text.toUcs4();
    const QByteArray wide(reinterpret_cast<const char*>(ucs4.constData()), ucs4.size() * qsizetype(sizeof(uint)));
    return convert("CP949", "UCS-4LE", wide, "?", 4);
}

QString Cp949::decode(const QByteArray& bytes) {
    return QString::fromUtf8(convert("UTF-8", "CP949", bytes, "?", 1));
}

int Cp949::byteLength(const QString& text) { return int(encode(text).size()); }

QString Cp949::leftBytes(const QString& text, int bytes) {
    // Each character is one byte (ASCII or a replaced one) or two (lead byte 0x81 and above).
    const QByteArray encoded = encode(text);
    const QList<uint> ucs4 = text.toUcs4();
    qsizetype pos = 0;
    int chars = 0;
    while (chars < ucs4.size() && pos < encoded.size()) {
        const int n = quint8(encoded[pos]) >= 0x81 ? 2 : 1;
        if (pos + n > bytes) break;
        pos += n;
        ++chars;
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(ucs4.constData()), chars);
}

#pragma once
#include <QString>
#include <QtGlobal>

// The arithmetic and text rules of the golf menu screen that need no database.
namespace GolfRules {

// A price that includes 10 % VAT split into its net amount (the price divided by 1.1, rounded to
// the nearest won) and the VAT (the rest): 33,000 = 30,000 + 3,000; 5 = 5 + 0.
struct VatSplit {
    qint64 net = 0;
    qint64 vat = 0;
};
VatSplit splitVat(qint64 price);

// The piece of a text that starts at byte `from` (1-based) of its code-page-949 form and takes
// at most `count` bytes, a Hangul syllable counting two. A character is never split: one that
// straddles the start is skipped, one that would pass the end is left out.
QString midBytes(const QString& text, int from, int count);

// The code of a combo item "code - name": its first `bytes` bytes.
QString itemCode(const QString& item, int bytes);

}  // namespace GolfRules

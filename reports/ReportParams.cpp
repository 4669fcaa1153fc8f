/*
 * Walks the string once from left to right with i as its cursor, collecting each bracketed value;
 * the first breach of the format leaves through fail(), which drops the values read so far.
 */
#include "reports/ReportParams.h"

std::optional<QStringList> parseReportParams(const QString& text, QString* error) {
    const auto fail = [&](const QString& why) -> std::optional<QStringList> {
        if (error) *error = QStringLiteral("리포트 조건 문자열이 올바르지 않습니다: ") + why;
        return std::nullopt;
    };
    QStringList values;
    if (text.isEmpty()) return values;
    if (!text.startsWith(QLatin1String("/rp"))) return fail(QStringLiteral("\"/rp\" 로 시작해야 합니다."));
    const qsizetype n = text.size();
    qsizetype i = 3;
    const auto blanksAt = [&](qsizetype at) {
        qsizetype count = 0;
        while (at + count < n && text[at + count] == u' ') ++count;
        return count;
    };
    qsizetype blanks = blanksAt(i);
    if (i + blanks == n) return values;  // "/rp" with blanks only: no values
    if (blanks < 1 || blanks > 2) return fail(QStringLiteral("\"/rp\" 다음에는 빈칸 하나나 둘이 와야 합니다."));
    i += blanks;
    // i stays below n here, because both places that skip blanks return first when nothing else
    // follows. "/rp [a][b]" (n = 10) enters with i = 4, reads "a", comes round with i = 7, reads
    // "b" and returns at i = 10.
    while (true) {
        if (text[i] != u'[') return fail(QStringLiteral("값은 [ ] 안에 있어야 합니다."));
        const qsizetype close = text.indexOf(u']', i + 1);
        if (close < 0) return fail(QStringLiteral("닫는 ] 가 없습니다."));
        const QString value = text.mid(i + 1, close - i - 1);
        if (value.contains(u'[')) return fail(QStringLiteral("값 안에 [ 가 있습니다."));
        values.append(value);
        i = close + 1;
        blanks = blanksAt(i);
        if (i + blanks == n) return values;  // blanks after the last value
        if (blanks > 1) return fail(QStringLiteral("값 사이에는 빈칸이 하나까지만 올 수 있습니다."));
        i += blanks;
    }
}

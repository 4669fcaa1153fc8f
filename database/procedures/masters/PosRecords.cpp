/*
 * Reads the outlet, number and mode of a call and raises a message instead of returning a bad
 * value; only the outlet check asks the database.
 */
#include "database/procedures/masters/PosRecords.h"
#include "framework/data/StoredProc.h"
#include <QRegularExpression>

QString requireOutlet(ProcContext& p, const QString& paramName) {
    const QString outlet = p.text(paramName).trimmed();
    if (outlet.isEmpty()) p.raise(QStringLiteral("[영업장 코드] 는 필수 입력 항목입니다."));
    if (p.scalar(QStringLiteral("SELECT COUNT(*) FROM JA010MS WHERE UPJANG_CODE = :UPJANG_CODE"),
                 {{QStringLiteral("UPJANG_CODE"), outlet}})
            .toLongLong() == 0)
        p.raise(QStringLiteral("등록되지 않은 영업장입니다: ") + outlet);
    return outlet;
}

int requireNumber(const ProcContext& p, const QString& paramName, const QString& caption, int highest) {
    const QString text = p.text(paramName).trimmed();
    if (text.isEmpty()) p.raise(QStringLiteral("[%1] 는 필수 입력 항목입니다.").arg(caption));
    // Nine digits at most keep toInt in range; other text becomes -1 and fails the range check.
    // With highest 99, "07" gives 7, while "0", "-3" and "100" are refused.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
    const int number = digits.match(text).hasMatch() ? text.toInt() : -1;
    if (number < 1 || number > highest)
        p.raise(QStringLiteral("[%1] 는 1 부터 %2 까지의 숫자입니다: %3").arg(caption).arg(highest).arg(text));
    return number;
}

QString requireMode(const ProcContext& p) {
    // Compared exactly as passed, so a lower-case "u" is refused.
    const QString gubun = p.text(QStringLiteral("PGUBUN"));
    if (gubun != u"U" && gubun != u"I" && gubun != u"D") p.raise(QStringLiteral("처리 구분 '%1' 을(를) 알 수 없습니다.").arg(gubun));
    return gubun;
}

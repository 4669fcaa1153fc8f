/*
 * Turns the raw parameters of a procedure call into checked values ready to bind, or refuses them
 * through p.raise(). The parameter checks look only at the call itself, while requireCode() and
 * requireOutlet() query master tables to see that a code exists. Nothing here writes to the
 * database, so a procedure can run its checks before its first change.
 */
#include "database/procedures/discounts/RuleValues.h"
#include "framework/Clock.h"
#include "framework/Cp949.h"
#include "framework/data/StoredProc.h"
#include <QDate>
#include <cmath>

using namespace Qt::StringLiterals;

namespace RuleValues {

QString required(const ProcContext& p, const QString& param, const QString& caption) {
    const QString text = p.text(param).trimmed();
    if (text.isEmpty()) p.raise(u"["_s + caption + u"] 는 필수 입력 항목입니다."_s);
    return text;
}

QString limited(const ProcContext& p, const QString& param, const QString& caption, int bytes) {
    const QString text = p.text(param).trimmed();
    // Bytes are counted, not characters: a Hangul syllable takes two in code page 949, so a limit
    // of 20 holds ten of them. Empty text passes.
    if (Cp949::byteLength(text) > bytes)
        p.raise(u"[%1] 는 %2 바이트를 넘을 수 없습니다."_s.arg(caption).arg(bytes));
    return text;
}

QVariant whole(const ProcContext& p, const QString& param, const QString& caption, bool isRequired) {
    const QVariant value = p.value(param);
    if (value.isNull()) {
        if (isRequired) p.raise(u"["_s + caption + u"] 는 필수 입력 항목입니다."_s);
        // This variant is null but keeps its integer type.
        return QVariant(QMetaType::fromType<qint64>());
    }
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    // "12.0" is taken as 12 and "12.5" is refused. Unlike Packages::amount(), separators are not
    // removed, so "1,200" is refused too.
    if (!ok || std::trunc(number) != number || std::abs(number) > 1e15)
        p.raise(u"[%1] 는 정수로 입력하십시오: %2"_s.arg(caption, value.toString()));
    return qint64(number);
}

double rate(const ProcContext& p, const QString& param, const QString& caption) {
    const QVariant value = p.value(param);
    if (value.isNull()) return 0;
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    // Both bounds are allowed and fractions are kept: "12.5" returns 12.5, "100.1" is refused.
    if (!ok || number < 0 || number > 100)
        p.raise(u"[%1] 은 0 에서 100 사이의 숫자여야 합니다: %2"_s.arg(caption, value.toString()));
    return number;
}

QString date(const ProcContext& p, const QString& param, const QString& caption, bool isRequired) {
    QString text = p.text(param).trimmed();
    // The size test keeps at() in range. "2026-12-05" becomes "20261205", while "2026/12/05" keeps
    // its ten characters and fails the length check below.
    if (text.size() == 10 && text.at(4) == u'-' && text.at(7) == u'-') text.remove(u'-');
    if (text.isEmpty()) {
        if (isRequired) p.raise(u"["_s + caption + u"] 는 필수 입력 항목입니다."_s);
        return {};
    }
    // Parsing also checks the calendar, so "20260230" is refused.
    if (text.size() != 8 || !QDate::fromString(text, u"yyyyMMdd"_s).isValid())
        p.raise(u"[%1] 는 올바른 날짜가 아닙니다: %2"_s.arg(caption, p.text(param)));
    return text;
}

QString yesNo(const ProcContext& p, const QString& param, const QString& caption) {
    // Empty text gives an empty flag and is refused like any other letter, so the choice is
    // mandatory. A lower-case "y" does not pass.
    const QString flag = p.text(param).trimmed().left(1);
    if (flag != u"Y" && flag != u"N") p.raise(u"["_s + caption + u"] 는 필수 선택 항목입니다."_s);
    return flag;
}

void requireCode(ProcContext& p, const QString& group, const QString& code, const QString& caption) {
    // The code is compared as passed, without trimming, and an empty one is looked up too; a
    // caller with an optional code has to skip this call.
    const bool found = p.scalar(u"SELECT COUNT(*) FROM ZX010MS WHERE HEAD = :HEAD AND DETAIL = :DETAIL"_s,
                                {{u"HEAD"_s, group}, {u"DETAIL"_s, code}})
                           .toLongLong() > 0;
    if (!found) p.raise(u"[%1] '%2' 은(는) 등록되지 않은 코드입니다."_s.arg(caption, code));
}

void requireOutlet(ProcContext& p, const QString& outlet) {
    const bool found =
        p.scalar(u"SELECT COUNT(*) FROM JA010MS WHERE UPJANG_CODE = :UPJANG_CODE"_s, {{u"UPJANG_CODE"_s, outlet}})
            .toLongLong() > 0;
    if (!found) p.raise(u"영업장 ["_s + outlet + u"] 이(가) 없습니다."_s);
}

NamedValues audit(const ProcContext& p, const QString& empParam, const QString& ipParam) {
    // The keys stay the same whatever the parameters are called, so the map fits the audit
    // argument of Packages::insertLine().
    return {{u"U_DATE"_s, Clock::now()}, {u"U_EMP_NO"_s, p.value(empParam)}, {u"U_IP"_s, p.value(ipParam)}};
}

}  // namespace RuleValues

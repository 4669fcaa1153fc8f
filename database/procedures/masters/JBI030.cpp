// PR_JBI030_01: saves ("U") or deletes ("D") one menu type of an outlet's tree (JB020MS).
//
// "U" creates the type of (outlet, code) or renames it. A middle or small type needs its parent
// (the type of the first 2 or 4 characters) to exist. "D" deletes one type. An empty code
// deletes nothing. A type that still has lower types is kept as it is, without an error: the
// screen deletes a tree shown as large, middle and small type in that order, and only the lowest
// of them goes. A type that menus of the outlet are classified under is kept and the refusal
// says why: deleting it would leave those menus pointing at a type that is gone.
#include "framework/Clock.h"
#include "framework/Cp949.h"
#include "framework/data/StoredProc.h"

namespace {

constexpr int kNameBytes = 50;

bool allDigits(const QString& text) {
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

struct TypeKey {
    QString outlet;
    QString code;
    NamedValues values() const { return {{QStringLiteral("UPJANG_CODE"), outlet}, {QStringLiteral("TYPE_CODE"), code}}; }
};

TypeKey keyOf(const ProcContext& p) {
    const TypeKey key{p.text(QStringLiteral("PUPJANG_CODE")).trimmed(), p.text(QStringLiteral("PTYPE_CODE")).trimmed()};
    if (key.outlet.isEmpty()) p.raise(QStringLiteral("[영업장 코드] 는 필수 입력 항목입니다."));
    if (key.code.isEmpty()) p.raise(QStringLiteral("[유형코드] 는 필수 입력 항목입니다."));
    return key;
}

bool typeExists(ProcContext& p, const QString& outlet, const QString& code) {
    return p.scalar(QStringLiteral("SELECT COUNT(*) FROM JB020MS WHERE UPJANG_CODE = :UPJANG_CODE AND TYPE_CODE = :TYPE_CODE"),
                    {{QStringLiteral("UPJANG_CODE"), outlet}, {QStringLiteral("TYPE_CODE"), code}})
               .toLongLong() > 0;
}

void saveType(ProcContext& p) {
    const TypeKey key = keyOf(p);
    const int length = int(key.code.size());
    if (length != 2 && length != 4 && length != 6)
        p.raise(QStringLiteral("유형코드는 2, 4 또는 6 자리입니다: ") + key.code);
    if (length > 2 && !allDigits(key.code.mid(2)))
        p.raise(QStringLiteral("중분류와 소분류 코드는 숫자만 쓸 수 있습니다: ") + key.code);
    if (p.scalar(QStringLiteral("SELECT COUNT(*) FROM JA010MS WHERE UPJANG_CODE = :UPJANG_CODE"),
                 {{QStringLiteral("UPJANG_CODE"), key.outlet}})
            .toLongLong() == 0)
        p.raise(QStringLiteral("등록되지 않은 영업장입니다: ") + key.outlet);
    const QString parent = key.code.left(length - 2);
    if (length > 2 && !typeExists(p, key.outlet, parent))
        p.raise(QStringLiteral("상위 유형 %1 이(가) 없어 %2 를 저장할 수 없습니다.").arg(parent, key.code));
    const QString name = p.text(QStringLiteral("PTYPE_NAME"));
    if (Cp949::byteLength(name) > kNameBytes)
        p.raise(QStringLiteral("[유형명] 은 %1 바이트를 넘을 수 없습니다: %2").arg(kNameBytes).arg(name));

    NamedValues values = key.values();
    values.insert(QStringLiteral("TYPE_NAME"), name);
    values.insert(QStringLiteral("U_DATE"), Clock::now());
    values.insert(QStringLiteral("U_EMP_NO"), p.text(QStringLiteral("PU_EMP_NO")));
    values.insert(QStringLiteral("U_IP"), p.text(QStringLiteral("PU_IP")));
    if (p.exec(QStringLiteral("UPDATE JB020MS SET TYPE_NAME = :TYPE_NAME, U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, "
                              "U_IP = :U_IP WHERE UPJANG_CODE = :UPJANG_CODE AND TYPE_CODE = :TYPE_CODE"),
               values) == 0)
        p.exec(QStringLiteral("INSERT INTO JB020MS (UPJANG_CODE, TYPE_CODE, TYPE_NAME, U_DATE, U_EMP_NO, U_IP) "
                              "VALUES (:UPJANG_CODE, :TYPE_CODE, :TYPE_NAME, :U_DATE, :U_EMP_NO, :U_IP)"),
               values);
}

void deleteType(ProcContext& p) {
    if (p.text(QStringLiteral("PTYPE_CODE")).trimmed().isEmpty()) return;
    const TypeKey key = keyOf(p);
    const NamedValues values = key.values();
    const qint64 lower = p.scalar(QStringLiteral("SELECT COUNT(*) FROM JB020MS WHERE UPJANG_CODE = :UPJANG_CODE "
                                                 "AND LENGTH(TYPE_CODE) > LENGTH(:TYPE_CODE) "
                                                 "AND SUBSTR(TYPE_CODE, 1, LENGTH(:TYPE_CODE)) = :TYPE_CODE"),
                                  values)
                             .toLongLong();
    if (lower > 0) return;
    const qint64 menus = p.scalar(QStringLiteral("SELECT COUNT(*) FROM JB010MS WHERE UPJANG_CODE = :UPJANG_CODE "
                                                 "AND (TYPE_CODE_1 = :TYPE_CODE OR TYPE_CODE_2 = :TYPE_CODE "
                                                 "OR TYPE_CODE_3 = :TYPE_CODE)"),
                                  values)
                             .toLongLong();
    if (menus > 0)
        p.raise(QStringLiteral("이 유형(%1)으로 분류된 메뉴가 %2 건 있어 삭제할 수 없습니다.").arg(key.code).arg(menus));
    if (p.exec(QStringLiteral("DELETE FROM JB020MS WHERE UPJANG_CODE = :UPJANG_CODE AND TYPE_CODE = :TYPE_CODE"), values) == 0)
        p.raise(QStringLiteral("삭제할 메뉴 유형이 없습니다. (영업장 %1, 유형 %2)").arg(key.outlet, key.code));
}

void PR_JBI030_01(ProcContext& p) {
    const QString gubun = p.text(QStringLiteral("PGUBUN"));
    if (gubun == u"U")
        saveType(p);
    else if (gubun == u"D")
        deleteType(p);
    else
        p.raise(QStringLiteral("처리 구분 '%1' 을(를) 알 수 없습니다.").arg(gubun));
}

ProcParamDef textParam(const char* name) { return {QString::fromLatin1(name), ParamType::Text, ParamDir::In}; }

const ProcedureRegistrar registrar({QStringLiteral("PR_JBI030_01"),
                                    {textParam("PUPJANG_CODE"), textParam("PTYPE_CODE"), textParam("PTYPE_NAME"),
                                     textParam("PU_EMP_NO"), textParam("PU_IP"), textParam("PGUBUN")},
                                    PR_JBI030_01});

}  // namespace

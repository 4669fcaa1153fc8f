// The day calendar ZX020MS.
//
// PR_JEI060_01 "U" inserts the day or updates its season, holiday class and mark; "D" deletes
// the day. PR_JEI060_02 "U" sets the mark of a day only.
//
// The weekday is always the date's own, whatever the caller passes: a weekday that does not
// belong to the date would give the day the wrong prices. A season or holiday class, when
// given, must be a code of its group (Z0014, Z0010), and a mark is one character of code page
// 949 (one or two bytes).
#include "framework/Clock.h"
#include "framework/Cp949.h"
#include "framework/data/StoredProc.h"
#include <QDate>

namespace {

QString dayOf(const ProcContext& p) {
    const QString date = p.text(QStringLiteral("PCALN_DATE")).trimmed();
    if (date.isEmpty()) p.raise(QStringLiteral("[날   짜] 는 필수 입력 항목입니다."));
    if (date.size() != 8 || !QDate::fromString(date, QStringLiteral("yyyyMMdd")).isValid())
        p.raise(QStringLiteral("[%1] 은유효하지 않은 날짜타입입니다.").arg(date));
    return date;
}

// '1' Sunday .. '7' Saturday.
QString weekdayOf(const QString& date) {
    return QString::number(QDate::fromString(date, QStringLiteral("yyyyMMdd")).dayOfWeek() % 7 + 1);
}

QString markOf(const ProcContext& p) {
    const QString mark = p.text(QStringLiteral("PSKI_SECRET_CODE"));
    if (mark.isEmpty()) return mark;
    const bool oneCharacter = mark.size() == 1 && !mark.at(0).isSurrogate();
    if (!oneCharacter || Cp949::decode(Cp949::encode(mark)) != mark || Cp949::byteLength(mark) > 2)
        p.raise(QStringLiteral("[비     표] 는 문자 하나입니다: ") + mark);
    return mark;
}

QString codeOf(ProcContext& p, const QString& param, const QString& group, const QString& caption) {
    const QString code = p.text(param).trimmed();
    if (code.isEmpty()) return code;
    if (p.scalar(QStringLiteral("SELECT COUNT(*) FROM ZX010MS WHERE HEAD = :HEAD AND DETAIL = :DETAIL AND DETAIL <> ' '"),
                 {{QStringLiteral("HEAD"), group}, {QStringLiteral("DETAIL"), code}})
            .toLongLong() == 0)
        p.raise(QStringLiteral("[%1] 에 등록되지 않은 코드입니다: ").arg(caption) + code);
    return code;
}

QDateTime changeTime() {
    QDateTime now = Clock::now();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    return now;
}

void requireGubun(const ProcContext& p, const QStringList& accepted) {
    const QString gubun = p.text(QStringLiteral("PGUBUN"));
    if (!accepted.contains(gubun)) p.raise(QStringLiteral("처리 구분 '%1' 을(를) 알 수 없습니다.").arg(gubun));
}

// Inserts the day, which has no row yet (the update found none), with its creator.
void insertDay(ProcContext& p, NamedValues values, const QString& creator, const QString& creatorIp) {
    values.insert(QStringLiteral("I_EMP_NO"), creator);
    values.insert(QStringLiteral("I_IP"), creatorIp);
    p.exec(QStringLiteral("INSERT INTO ZX020MS (CALN_DATE, YOIL_CODE, SKI_MENU_ITEM1, SKI_MENU_ITEM2, SKI_SECRET_CODE, "
                          "I_EMP_NO, I_IP, U_EMP_NO, U_DATE, U_IP) VALUES (:CALN_DATE, :YOIL_CODE, :SKI_MENU_ITEM1, "
                          ":SKI_MENU_ITEM2, :SKI_SECRET_CODE, :I_EMP_NO, :I_IP, :U_EMP_NO, :U_DATE, :U_IP)"),
           values);
}

NamedValues auditValues(const ProcContext& p, const QString& date) {
    return {{QStringLiteral("CALN_DATE"), date},
            {QStringLiteral("U_EMP_NO"), p.text(QStringLiteral("PU_EMP_NO"))},
            {QStringLiteral("U_IP"), p.text(QStringLiteral("PU_IP"))},
            {QStringLiteral("U_DATE"), changeTime()}};
}

void PR_JEI060_01(ProcContext& p) {
    requireGubun(p, {QStringLiteral("U"), QStringLiteral("D")});
    const QString date = dayOf(p);
    if (p.text(QStringLiteral("PGUBUN")) == u"D") {
        if (p.exec(QStringLiteral("DELETE FROM ZX020MS WHERE CALN_DATE = :CALN_DATE"), {{QStringLiteral("CALN_DATE"), date}}) == 0)
            p.raise(QStringLiteral("삭제할 날짜가 달력에 없습니다: ") + date);
        return;
    }
    NamedValues values = auditValues(p, date);
    values.insert(QStringLiteral("YOIL_CODE"), weekdayOf(date));
    values.insert(QStringLiteral("SKI_MENU_ITEM1"), codeOf(p, QStringLiteral("PSKI_MENU_ITEM1"), QStringLiteral("Z0014"),
                                                           QStringLiteral("시 즌 코 드")));
    values.insert(QStringLiteral("SKI_MENU_ITEM2"), codeOf(p, QStringLiteral("PSKI_MENU_ITEM2"), QStringLiteral("Z0010"),
                                                           QStringLiteral("휴 일 여 부")));
    values.insert(QStringLiteral("SKI_SECRET_CODE"), markOf(p));
    const int updated = p.exec(QStringLiteral("UPDATE ZX020MS SET YOIL_CODE = :YOIL_CODE, SKI_MENU_ITEM1 = :SKI_MENU_ITEM1, "
                                              "SKI_MENU_ITEM2 = :SKI_MENU_ITEM2, SKI_SECRET_CODE = :SKI_SECRET_CODE, "
                                              "U_EMP_NO = :U_EMP_NO, U_DATE = :U_DATE, U_IP = :U_IP "
                                              "WHERE CALN_DATE = :CALN_DATE"),
                               values);
    if (updated == 0)
        insertDay(p, values, p.text(QStringLiteral("PI_EMP_NO")), p.text(QStringLiteral("PI_IP")));
}

// A day the calendar does not hold yet is created with its weekday and the mark, so that a mark
// handed out is never lost; its season and holiday class stay to be set on the screen.
void PR_JEI060_02(ProcContext& p) {
    requireGubun(p, {QStringLiteral("U")});
    const QString date = dayOf(p);
    NamedValues values = auditValues(p, date);
    values.insert(QStringLiteral("SKI_SECRET_CODE"), markOf(p));
    const int updated = p.exec(QStringLiteral("UPDATE ZX020MS SET SKI_SECRET_CODE = :SKI_SECRET_CODE, U_EMP_NO = :U_EMP_NO, "
                                              "U_DATE = :U_DATE, U_IP = :U_IP WHERE CALN_DATE = :CALN_DATE"),
                               values);
    if (updated > 0) return;
    values.insert(QStringLiteral("YOIL_CODE"), weekdayOf(date));
    values.insert(QStringLiteral("SKI_MENU_ITEM1"), QString());
    values.insert(QStringLiteral("SKI_MENU_ITEM2"), QString());
    // The call names no creator: the one who sets the mark creates the day.
    insertDay(p, values, p.text(QStringLiteral("PU_EMP_NO")), p.text(QStringLiteral("PU_IP")));
}

ProcParamDef text(const char* name) { return {QString::fromLatin1(name)}; }

const ProcedureRegistrar day({QStringLiteral("PR_JEI060_01"),
                              {text("PCALN_DATE"), text("PYOIL_CODE"), text("PSKI_MENU_ITEM1"), text("PSKI_MENU_ITEM2"),
                               text("PSKI_SECRET_CODE"), text("PI_EMP_NO"), text("PI_IP"), text("PU_EMP_NO"),
                               text("PU_IP"), text("PGUBUN")},
                              PR_JEI060_01});

const ProcedureRegistrar mark({QStringLiteral("PR_JEI060_02"),
                               {text("PCALN_DATE"), text("PSKI_SECRET_CODE"), text("PU_EMP_NO"), text("PU_IP"),
                                text("PGUBUN")},
                               PR_JEI060_02});

}  // namespace

/*
 * Provides the locking, input checks and boarding-time update that facility procedures build on.
 * lockCounter() has to run before the caller reads the state it decides on, as the cash-receipt
 * procedures do before looking for a standing approval. The checks change nothing, and audit()
 * supplies the values that the UPDATE in markBoarding() binds.
 */
#include "database/procedures/facility/FacilityProcs.h"
#include "framework/Clock.h"
#include "framework/DateText.h"
#include "framework/data/Database.h"
#include "framework/data/AdvisoryKey.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace FacilityProcs {

namespace {

constexpr qint32 kLockClass = 0x4B46;  // the facility procedures' class of advisory locks

}  // namespace

void lockCounter(ProcContext& ctx, const QString& counter, const QString& table) {
    if (ctx.db().driver() == DbDriver::PostgreSQL) {
        // The class keeps these keys apart from advisory locks of other classes. Two counters that
        // shared a key would merely wait for each other. The outer SELECT 1 returns a plain
        // integer in place of the function's void result.
        ctx.scalar(u"SELECT 1 FROM (SELECT pg_advisory_xact_lock(:CLASS, :KEY)) L"_s,
                   {{u"CLASS"_s, kLockClass}, {u"KEY"_s, advisoryKey(counter)}});
    } else {
        // A write that changes nothing still takes the database's write lock until the end.
        ctx.exec(u"UPDATE "_s + table + u" SET U_IP = U_IP WHERE 1 = 0"_s);
    }
}

NamedValues audit(const ProcContext& ctx) {
    return {{u"U_EMP_NO"_s, ctx.value(u"AU_EMP_NO"_s)}, {u"U_IP"_s, ctx.value(u"AU_IP"_s)}, {u"U_DATE"_s, Clock::now()}};
}

void requireDate(const ProcContext& ctx, const QString& ymd, const QString& label) {
    // The text is not trimmed, so a trailing blank is refused. The digit test stops
    // eight-character forms such as "2026-1-5".
    if (ymd.size() != 8 || !IsAllDigits(ymd) || !IsValidDate8(ymd))
        ctx.raise(label + u" ["_s + ymd + u"] 은(는) 올바른 날짜가 아닙니다."_s);
}

qint64 requireCount(const ProcContext& ctx, const QString& text, const QString& label, qint64 minimum) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok);
    // Empty text, "12.0" and "1,200" fail the conversion; with the default minimum, "0" passes and
    // "-1" does not.
    if (!ok || value < minimum)
        ctx.raise(label + u" ["_s + trimmed + u"] 은(는) "_s + QString::number(minimum) + u" 이상의 숫자여야 합니다."_s);
    return value;
}

void requireYesNo(const ProcContext& ctx, const QString& text, const QString& label) {
    if (text != u"Y" && text != u"N") ctx.raise(label + u" ["_s + text + u"] 은(는) Y 또는 N 이어야 합니다."_s);
}

int markBoarding(ProcContext& ctx, const QString& table, const QString& keyCondition, const QString& called,
                 NamedValues v) {
    v.insert(u"IN_TIME"_s, Clock::now().toString(u"hhmm"_s));
    // A row called at 0930 and marked "Y" again at 0945 keeps 0930; a NULL time has no length and
    // takes the new one. Every mark other than "Y" clears the time, so the caller checks it
    // beforehand.
    const QString set = called == u"Y"
                            ? u"IN_TIME = CASE WHEN LENGTH(IN_TIME) = 4 THEN IN_TIME ELSE :IN_TIME END"_s
                            : u"IN_TIME = NULL"_s;
    // keyCondition becomes part of the statement, and v must hold the values it names. No matching
    // row returns 0 without a refusal.
    return ctx.exec(u"UPDATE "_s + table + u" SET "_s + set +
                        u", U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP WHERE "_s + keyCondition,
                    v);
}

}  // namespace FacilityProcs

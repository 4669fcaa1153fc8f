// PR_JJI040MS_01: the corrections of the locker status screen. Mode "1" sets a locker to
// entered (exactly one entry row), "2" sets it to waiting (no entry row; its postpaid lines
// stay to be settled), "3" deletes one postpaid line. Every correction is logged in IC020MS
// with the handler and reason as typed: IN, OUT or DEL. Corrections of one locker take turns:
// each takes the locker's lock before it reads its state.
#include "database/procedures/facility/FacilityProcs.h"
#include "framework/Clock.h"
#include "framework/data/StoredProc.h"

namespace {

struct Locker {
    QString sex;
    QString number;
    NamedValues values() const { return {{QStringLiteral("SEX_CODE"), sex}, {QStringLiteral("LOCKER_NO"), number}}; }
};

const QString kLockerCondition = QStringLiteral("SEX_CODE = :SEX_CODE AND LOCKER_NO = :LOCKER_NO");

QDateTime nowToTheSecond() {
    QDateTime now = Clock::now();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    return now;
}

qint64 entryRows(ProcContext& ctx, const Locker& locker) {
    return ctx.scalar(QStringLiteral("SELECT COUNT(*) FROM IC010MS WHERE ") + kLockerCondition, locker.values()).toLongLong();
}

// A correction made at the back office has no entry bill: the row records only when.
void setEntered(ProcContext& ctx, const Locker& locker) {
    if (entryRows(ctx, locker) == 1) ctx.raise(QStringLiteral("이미 입장상태인 락카입니다."));
    ctx.exec(QStringLiteral("DELETE FROM IC010MS WHERE ") + kLockerCondition, locker.values());
    NamedValues values = locker.values();
    values.insert(QStringLiteral("SALE_DATE"), Clock::now().date().toString(QStringLiteral("yyyyMMdd")));
    values.insert(QStringLiteral("ENTR_DATE"), nowToTheSecond());
    ctx.exec(QStringLiteral("INSERT INTO IC010MS (SEX_CODE, LOCKER_NO, SALE_DATE, ENTR_DATE) "
                            "VALUES (:SEX_CODE, :LOCKER_NO, :SALE_DATE, :ENTR_DATE)"),
             values);
}

void setWaiting(ProcContext& ctx, const Locker& locker) {
    if (ctx.exec(QStringLiteral("DELETE FROM IC010MS WHERE ") + kLockerCondition, locker.values()) == 0)
        ctx.raise(QStringLiteral("이미 대기상태인 락카입니다."));
}

void deleteLine(ProcContext& ctx, const Locker& locker) {
    if (ctx.isNull(QStringLiteral("ASEQ_NO"))) ctx.raise(QStringLiteral("삭제할 락카후불매출이 지정되지 않았습니다."));
    NamedValues values = locker.values();
    values.insert(QStringLiteral("SEQ_NO"), ctx.integer(QStringLiteral("ASEQ_NO")));
    if (ctx.exec(QStringLiteral("DELETE FROM IC010DT WHERE ") + kLockerCondition + QStringLiteral(" AND SEQ_NO = :SEQ_NO"), values) == 0)
        ctx.raise(QStringLiteral("삭제할 락카후불매출이 없습니다. (락카 %1, 순번 %2)").arg(locker.number).arg(ctx.integer(QStringLiteral("ASEQ_NO"))));
}

void PR_JJI040MS_01(ProcContext& ctx) {
    const Locker locker{ctx.text(QStringLiteral("ASEX_CODE")).trimmed(), ctx.text(QStringLiteral("ALOCKER_NO")).trimmed()};
    const QString workMan = ctx.text(QStringLiteral("AWORK_MAN")).trimmed();
    const QString remarks = ctx.text(QStringLiteral("AREMARKS")).trimmed();
    if (workMan.isEmpty()) ctx.raise(QStringLiteral("담당자가 없습니다."));
    if (remarks.isEmpty()) ctx.raise(QStringLiteral("처리사유가 없습니다."));
    if (locker.sex.isEmpty() || locker.number.isEmpty()) ctx.raise(QStringLiteral("처리할 락카가 지정되지 않았습니다."));
    // Two desks correcting one locker at once: the second waits here and then sees the first's
    // result, so that an entered locker is never entered again.
    FacilityProcs::lockCounter(ctx, QStringLiteral("IC010MS %1 %2").arg(locker.sex, locker.number), QStringLiteral("IC020MS"));
    if (ctx.scalar(QStringLiteral("SELECT COUNT(*) FROM JJ010MS WHERE ") + kLockerCondition, locker.values()).toLongLong() == 0)
        ctx.raise(QStringLiteral("등록되지 않은 락카입니다. (성별 %1, 락카 %2)").arg(locker.sex, locker.number));

    const QString mode = ctx.text(QStringLiteral("AEDITSTATUS"));
    QString logged;
    if (mode == u"1") {
        setEntered(ctx, locker);
        logged = QStringLiteral("IN");
    } else if (mode == u"2") {
        setWaiting(ctx, locker);
        logged = QStringLiteral("OUT");
    } else if (mode == u"3") {
        deleteLine(ctx, locker);
        logged = QStringLiteral("DEL");
    } else {
        ctx.raise(QStringLiteral("처리 구분 '%1' 을(를) 알 수 없습니다.").arg(mode));
    }

    NamedValues log = locker.values();
    log.insert(QStringLiteral("SALE_DATE"), Clock::now().date().toString(QStringLiteral("yyyyMMdd")));
    log.insert(QStringLiteral("INOUT_STATUS"), logged);
    log.insert(QStringLiteral("WORK_MAN"), workMan);
    log.insert(QStringLiteral("REMARKS"), remarks);
    log.insert(QStringLiteral("U_EMP_NO"), ctx.text(QStringLiteral("AU_EMP_NO")));
    log.insert(QStringLiteral("U_DATE"), nowToTheSecond());
    log.insert(QStringLiteral("U_IP"), ctx.text(QStringLiteral("AU_IP")));
    ctx.exec(QStringLiteral("INSERT INTO IC020MS (SALE_DATE, INOUT_STATUS, SEX_CODE, LOCKER_NO, WORK_MAN, REMARKS, U_EMP_NO, "
                            "U_DATE, U_IP) VALUES (:SALE_DATE, :INOUT_STATUS, :SEX_CODE, :LOCKER_NO, :WORK_MAN, :REMARKS, "
                            ":U_EMP_NO, :U_DATE, :U_IP)"),
             log);
}

ProcParamDef param(const char* name, ParamType type = ParamType::Text) { return {QString::fromLatin1(name), type, ParamDir::In}; }

const ProcedureRegistrar registrar({QStringLiteral("PR_JJI040MS_01"),
                                    {param("AWORK_MAN"), param("AREMARKS"), param("ASEX_CODE"), param("ALOCKER_NO"),
                                     param("ASEQ_NO", ParamType::Integer), param("AU_EMP_NO"), param("AU_IP"),
                                     param("AEDITSTATUS")},
                                    PR_JJI040MS_01});

}  // namespace

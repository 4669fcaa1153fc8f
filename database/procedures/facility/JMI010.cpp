// PR_JMI010_01 creates the BBQ table forecast of a period for one place and time part;
// PR_JMI010_02 stores one changed row of the forecast grid.
#include "database/procedures/facility/FacilityProcs.h"
#include "framework/Clock.h"
#include "framework/data/StoredProc.h"
#include <QDate>

namespace {

// Two procedures keep the slot table JM010MS, where a row is one day, place and time part with its
// tables offered and still free. Both read their parameters as text, pass them through the shared
// checks here and write only once every check has passed, relying on raise not to return. The
// first walks a period and adds the slots that are lacking; the second overwrites one slot or adds
// it. The booking procedure in JMI020.cpp draws on the same free count and use flag.
constexpr int kLongestPeriodDays = 400;

// Rebuilding the time from hour, minute and second drops the milliseconds: 14:05:09.734 becomes
// 14:05:09.000.
QDateTime nowToTheSecond() {
    QDateTime now = Clock::now();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    return now;
}

// Qt counts weekdays from 1 (Monday) to 7 (Sunday), hence the minus one: a Sunday reads names[6].
// The day must be valid, since an invalid date has weekday 0 and would index before the array.
QString weekdayName(const QDate& day) {
    static const char* const names[] = {"월", "화", "수", "목", "금", "토", "일"};
    return QString::fromUtf8(names[day.dayOfWeek() - 1]);
}

// An impossible day such as 20240230 parses to an invalid QDate and is refused here, so callers
// can compare and step the result without further checks.
QDate dateOf(const ProcContext& ctx, const QString& param, const QString& caption) {
    const QDate day = QDate::fromString(ctx.text(param), QStringLiteral("yyyyMMdd"));
    if (!day.isValid()) ctx.raise(QStringLiteral("%1 '%2' 은(는) 올바른 날짜가 아닙니다.").arg(caption, ctx.text(param)));
    return day;
}

// The comparison is exact, so a caller that wants to accept a small letter must raise its case
// first, as PR_JMI010_02 does.
void requirePlace(const ProcContext& ctx, const QString& place) {
    if (place != u"I" && place != u"O") ctx.raise(QStringLiteral("장소구분은 실내(I) 또는 실외(O)여야 합니다."));
}

// A count typed into a grid cell or a field: whole and not negative.
qint64 tableCount(const ProcContext& ctx, const QString& param, const QString& caption) {
    bool ok = false;
    // The ok flag tells a typed 0 from text that is no number: an empty cell, "3.5" or a value too
    // large for 64 bits are all refused, while "0" passes. A caller that needs at least one table
    // has to check that itself.
    const qint64 n = ctx.text(param).trimmed().toLongLong(&ok);
    if (!ok || n < 0) ctx.raise(QStringLiteral("%1 '%2' 은(는) 0 이상의 숫자여야 합니다.").arg(caption, ctx.text(param)));
    return n;
}

// Every day of the period gets the slot unless it has it already: existing slots keep their
// counts and their bookings.
void PR_JMI010_01(ProcContext& ctx) {
    const QDate from = dateOf(ctx, QStringLiteral("AFROM_DATE"), QStringLiteral("생성 시작일자"));
    const QDate to = dateOf(ctx, QStringLiteral("ATO_DATE"), QStringLiteral("생성 종료일자"));
    if (from > to) ctx.raise(QStringLiteral("생성 시작일자가 종료일자보다 늦습니다."));
    if (from.daysTo(to) > kLongestPeriodDays) ctx.raise(QStringLiteral("한 번에 %1일까지 생성할 수 있습니다.").arg(kLongestPeriodDays));
    const QString place = ctx.text(QStringLiteral("APLACE_GUBUN")).trimmed();
    requirePlace(ctx, place);
    const QString time = ctx.text(QStringLiteral("ATIME_GUBUN")).trimmed();
    if (time.isEmpty()) ctx.raise(QStringLiteral("이용시간(부)을 선택하십시오."));
    const qint64 tables = tableCount(ctx, QStringLiteral("ATABLE_CNT"), QStringLiteral("테이블수"));
    // tableCount lets zero through, but a newly created slot has to offer at least one table. The
    // grid procedure has no such check, so there a total of 0 can be stored.
    if (tables < 1) ctx.raise(QStringLiteral("테이블수를 입력하십시오."));

    // Slots are created by one workstation at a time, so that none is created twice.
    FacilityProcs::lockCounter(ctx, QStringLiteral("JM010MS"), QStringLiteral("JM010MS"));
    // Place, time part, table count and stamp are the same for the whole run; the loop below only
    // sets the day and its weekday.
    NamedValues values{{QStringLiteral("PLACE_GUBUN"), place}, {QStringLiteral("USE_TIME"), time},
                       {QStringLiteral("TABLES"), tables},      {QStringLiteral("U_EMP_NO"), ctx.text(QStringLiteral("AU_EMP_NO"))},
                       {QStringLiteral("U_DATE"), nowToTheSecond()}, {QStringLiteral("U_IP"), ctx.text(QStringLiteral("AU_IP"))}};
    // Both ends are included: equal dates give one round, and 20240130 to 20240202 gives four.
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        values.insert(QStringLiteral("SALE_DATE"), day.toString(QStringLiteral("yyyyMMdd")));
        values.insert(QStringLiteral("YOIL"), weekdayName(day));
        // The existence test is part of the INSERT, so a day that has the slot simply adds no row
        // and the run goes on. TABLES fills both counts, because a new slot has all its tables
        // free.
        ctx.exec(QStringLiteral("INSERT INTO JM010MS (SALE_DATE, YOIL, PLACE_GUBUN, USE_TIME, TOT_TABLE_CNT, RE_TABLE_CNT, USE_YN, "
                                "REMARKS, U_DATE, U_EMP_NO, U_IP) SELECT :SALE_DATE, :YOIL, :PLACE_GUBUN, :USE_TIME, :TABLES, "
                                ":TABLES, 'Y', NULL, :U_DATE, :U_EMP_NO, :U_IP WHERE NOT EXISTS (SELECT 1 FROM JM010MS "
                                "WHERE SALE_DATE = :SALE_DATE AND PLACE_GUBUN = :PLACE_GUBUN AND USE_TIME = :USE_TIME)"),
                 values);
    }
}

// The row's slot is updated, or created when the day had none of that place and time part.
// Free tables can never be more than the tables offered.
void PR_JMI010_02(ProcContext& ctx) {
    const QString day = ctx.text(QStringLiteral("ASALE_DATE"));
    // Called only for its check; the text itself goes into the key, as SALE_DATE is kept as
    // yyyyMMdd text.
    dateOf(ctx, QStringLiteral("ASALE_DATE"), QStringLiteral("영업일자"));
    const QString place = ctx.text(QStringLiteral("APLACE_GUBUN")).trimmed().toUpper();
    requirePlace(ctx, place);
    const QString time = ctx.text(QStringLiteral("AUSE_TIME")).trimmed();
    if (time.isEmpty()) ctx.raise(QStringLiteral("%1 의 이용시간이 없습니다.").arg(day));
    const qint64 total = tableCount(ctx, QStringLiteral("ATOT_TABLE_CNT"), QStringLiteral("전체테이블수"));
    const qint64 free = tableCount(ctx, QStringLiteral("ARE_TABLE_CNT"), QStringLiteral("잔여테이블"));
    // Equal counts are allowed and mean that nothing is booked: 10 free of 10 passes, 11 free of
    // 10 is refused.
    if (free > total) ctx.raise(QStringLiteral("잔여테이블(%1)이 전체테이블수(%2)보다 많습니다.").arg(free).arg(total));
    const QString useYn = ctx.text(QStringLiteral("AUSE_YN")).trimmed().toUpper();
    // The flag matters to bookings: takeTables in JMI020.cpp accepts only slots whose USE_YN is
    // 'Y'.
    if (useYn != u"Y" && useYn != u"N") ctx.raise(QStringLiteral("사용유무는 Y 또는 N 이어야 합니다."));

    const NamedValues values{{QStringLiteral("SALE_DATE"), day},
                             {QStringLiteral("YOIL"), ctx.text(QStringLiteral("AYOIL"))},
                             {QStringLiteral("PLACE_GUBUN"), place},
                             {QStringLiteral("USE_TIME"), time},
                             {QStringLiteral("TOT"), total},
                             {QStringLiteral("RE"), free},
                             {QStringLiteral("USE_YN"), useYn},
                             {QStringLiteral("REMARKS"), ctx.text(QStringLiteral("AREMARKS"))},
                             {QStringLiteral("U_EMP_NO"), ctx.text(QStringLiteral("AU_EMP_NO"))},
                             {QStringLiteral("U_DATE"), nowToTheSecond()},
                             {QStringLiteral("U_IP"), ctx.text(QStringLiteral("AU_IP"))}};
    // Day, place and time part are the key and stay as they are. YOIL is not updated either; it is
    // used only when the row has to be inserted below.
    const int changed = ctx.exec(QStringLiteral("UPDATE JM010MS SET TOT_TABLE_CNT = :TOT, RE_TABLE_CNT = :RE, USE_YN = :USE_YN, "
                                                "REMARKS = :REMARKS, U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP "
                                                "WHERE SALE_DATE = :SALE_DATE AND PLACE_GUBUN = :PLACE_GUBUN AND USE_TIME = :USE_TIME"),
                                 values);
    // No row matched the key, so the slot does not exist yet and the same values create it.
    if (changed == 0)
        ctx.exec(QStringLiteral("INSERT INTO JM010MS (SALE_DATE, YOIL, PLACE_GUBUN, USE_TIME, TOT_TABLE_CNT, RE_TABLE_CNT, USE_YN, "
                                "REMARKS, U_DATE, U_EMP_NO, U_IP) VALUES (:SALE_DATE, :YOIL, :PLACE_GUBUN, :USE_TIME, :TOT, :RE, "
                                ":USE_YN, :REMARKS, :U_DATE, :U_EMP_NO, :U_IP)"),
                 values);
}

// Counts and dates are declared as text too, so that the checks above can refuse a bad entry with
// a message that quotes it.
ProcParamDef param(const char* name) { return {QString::fromLatin1(name), ParamType::Text, ParamDir::In}; }

// Constructing this namespace-scope object registers the procedure under its name, with the
// parameters it may read.
const ProcedureRegistrar create({QStringLiteral("PR_JMI010_01"),
                                 {param("AFROM_DATE"), param("ATO_DATE"), param("APLACE_GUBUN"), param("ATIME_GUBUN"),
                                  param("ATABLE_CNT"), param("AU_EMP_NO"), param("AU_IP")},
                                 PR_JMI010_01});

const ProcedureRegistrar change({QStringLiteral("PR_JMI010_02"),
                                 {param("ASALE_DATE"), param("AYOIL"), param("AHOLIDAY_NAME"), param("APLACE_GUBUN"),
                                  param("AUSE_TIME"), param("ATOT_TABLE_CNT"), param("ARE_TABLE_CNT"), param("AUSE_YN"),
                                  param("AREMARKS"), param("AU_EMP_NO"), param("AU_IP")},
                                 PR_JMI010_02});

}  // namespace

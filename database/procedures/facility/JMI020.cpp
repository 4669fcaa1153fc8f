// PR_JMI020_01: saves one BBQ booking. "R" books tables of a slot under a new booking number,
// "U" changes a booking, "C" cancels it. The slot's free tables follow every save here, where
// the stored count is the one that counts: a booking that would take more tables than the slot
// has free is refused, whatever count the workstation last saw.
#include "database/procedures/facility/FacilityProcs.h"
#include "framework/Clock.h"
#include "framework/data/RecordSet.h"
#include "framework/data/StoredProc.h"
#include <QDate>

namespace {

// Bookings live in JM020MS and the free tables of their slots in JM010MS, and each save changes
// both. The entry procedure picks book, change or cancel by status; these read the input into a
// Slot and a table count, move tables with takeTables and giveTables, then write the booking row.
// The rule to keep is that a booking holds its SALE_QTY out of its slot's free count unless its
// status is 'C'. A change or cancellation therefore has to read the stored row before overwriting
// it.
const QString kNoTables = QStringLiteral("잔여 테이블수를 확인하세요.");

// The three parts that together name one slot. values() uses the booking table's column names, so
// the same map serves the booking statements and the slot key.
struct Slot {
    QString day;
    QString place;
    QString time;
    NamedValues values() const {
        return {{QStringLiteral("USE_DATE"), day}, {QStringLiteral("PLACE_GUBUN"), place}, {QStringLiteral("USE_TIME"), time}};
    }
};

// The slot table calls the day SALE_DATE while bookings call it USE_DATE; this condition joins the
// two names, so its values must come from Slot::values().
const QString kSlotKey = QStringLiteral("SALE_DATE = :USE_DATE AND PLACE_GUBUN = :PLACE_GUBUN AND USE_TIME = :USE_TIME");

// Milliseconds are dropped, so the stored stamps are whole seconds.
QDateTime nowToTheSecond() {
    QDateTime now = Clock::now();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    return now;
}

// Only missing parts are refused here. A day or place that matches no slot is caught later by
// takeTables.
Slot slotOf(const ProcContext& ctx) {
    const Slot slot{ctx.text(QStringLiteral("AUSE_DATE")).trimmed(), ctx.text(QStringLiteral("APLACE_GUBUN")).trimmed(),
                    ctx.text(QStringLiteral("AUSE_TIME")).trimmed()};
    if (slot.day.isEmpty() || slot.place.isEmpty() || slot.time.isEmpty())
        ctx.raise(QStringLiteral("예약할 일자, 장소, 이용시간을 선택하십시오."));
    return slot;
}

qint64 tablesOf(const ProcContext& ctx) {
    bool ok = false;
    const qint64 n = ctx.text(QStringLiteral("ASALE_QTY")).trimmed().toLongLong(&ok);
    // Zero and negative counts must stop here: with -3 the subtraction in takeTables would add
    // three free tables to the slot.
    if (!ok || n < 1) ctx.raise(QStringLiteral("테이블수를 1 이상 입력하십시오."));
    return n;
}

// Takes the tables from the slot, or refuses when it has not that many free.
void takeTables(ProcContext& ctx, const Slot& slot, qint64 tables) {
    // Asked separately so that a slot which is missing or closed gets its own message instead of
    // the one about too few tables.
    if (ctx.scalar(QStringLiteral("SELECT COUNT(*) FROM JM010MS WHERE USE_YN = 'Y' AND ") + kSlotKey, slot.values()).toLongLong() == 0)
        ctx.raise(QStringLiteral("%1 %2 %3 은(는) 예약을 받는 시간대가 아닙니다.")
                      .arg(slot.day, slot.place == u"O" ? QStringLiteral("실외") : QStringLiteral("실내"), slot.time));
    NamedValues values = slot.values();
    values.insert(QStringLiteral("TABLES"), tables);
    // Test and subtraction are one statement, so the count cannot change between them or fall
    // below zero. With 5 free, taking 3 leaves 2; taking 3 again matches no row and is refused.
    if (ctx.exec(QStringLiteral("UPDATE JM010MS SET RE_TABLE_CNT = RE_TABLE_CNT - :TABLES WHERE RE_TABLE_CNT >= :TABLES AND ") + kSlotKey,
                 values) == 0)
        ctx.raise(kNoTables);
}

// There is no test of USE_YN: tables go back even when the slot has since been closed to bookings.
void giveTables(ProcContext& ctx, const Slot& slot, qint64 tables) {
    NamedValues values = slot.values();
    values.insert(QStringLiteral("TABLES"), tables);
    ctx.exec(QStringLiteral("UPDATE JM010MS SET RE_TABLE_CNT = RE_TABLE_CNT + :TABLES WHERE ") + kSlotKey, values);
}

// Booking numbers: the day of use as yymmdd and a serial of four digits within the day.
QString nextBookingNumber(ProcContext& ctx, const QString& day) {
    // The day is expected as yyyyMMdd: 20240715 gives the prefix 240715.
    const QString prefix = day.mid(2, 6);
    // The highest number is found by text order, which agrees with number order only because
    // serials are padded to four digits. Cancelled bookings keep their rows, so their numbers
    // still count and are not given out again.
    const QString highest = ctx.scalar(QStringLiteral("SELECT MAX(RSV_NO) FROM JM020MS WHERE RSV_NO LIKE :PREFIX"),
                                       {{QStringLiteral("PREFIX"), prefix + u'%'}})
                                .toString();
    // With 2407150012 as the highest, mid(6) is "0012" and the next number is 2407150013. A day
    // without bookings starts at 0001.
    const int next = highest.isEmpty() ? 1 : highest.mid(6).toInt() + 1;
    if (next > 9999) ctx.raise(QStringLiteral("%1 의 예약번호를 모두 사용했습니다.").arg(day));
    return prefix + QStringLiteral("%1").arg(next, 4, 10, QLatin1Char('0'));
}

// Each listed column is filled from the parameter of the same name with an "A" in front, so
// GUEST_ID comes from AGUEST_ID. Number and table count are left to the caller.
NamedValues bookingValues(const ProcContext& ctx, const Slot& slot) {
    NamedValues values = slot.values();
    for (const char* field : {"GUEST_ID", "GUEST_NAME", "GUEST_TEL", "REMARKS", "UPJANG_CODE", "MENU_CODE"})
        values.insert(QLatin1String(field), ctx.text(QStringLiteral("A") + QLatin1String(field)));
    values.insert(QStringLiteral("SALE_AMT"), ctx.text(QStringLiteral("ASALE_AMT")).toLongLong());
    values.insert(QStringLiteral("U_EMP_NO"), ctx.text(QStringLiteral("AU_EMP_NO")));
    values.insert(QStringLiteral("U_DATE"), nowToTheSecond());
    values.insert(QStringLiteral("U_IP"), ctx.text(QStringLiteral("AU_IP")));
    return values;
}

void book(ProcContext& ctx) {
    const Slot slot = slotOf(ctx);
    const qint64 tables = tablesOf(ctx);
    // Booking numbers are drawn one at a time: a second workstation waits for this booking.
    FacilityProcs::lockCounter(ctx, QStringLiteral("JM020MS.RSV_NO"), QStringLiteral("JM020MS"));
    // A refusal for lack of tables comes before a number is drawn or a row written.
    takeTables(ctx, slot, tables);
    NamedValues values = bookingValues(ctx, slot);
    const QString number = nextBookingNumber(ctx, slot.day);
    values.insert(QStringLiteral("RSV_NO"), number);
    values.insert(QStringLiteral("SALE_QTY"), tables);
    ctx.exec(QStringLiteral("INSERT INTO JM020MS (RSV_NO, STATUS_CODE, USE_DATE, PLACE_GUBUN, USE_TIME, GUEST_ID, GUEST_NAME, "
                            "GUEST_TEL, SALE_QTY, REMARKS, UPJANG_CODE, MENU_CODE, SALE_AMT, U_DATE, U_EMP_NO, U_IP) VALUES "
                            "(:RSV_NO, 'R', :USE_DATE, :PLACE_GUBUN, :USE_TIME, :GUEST_ID, :GUEST_NAME, :GUEST_TEL, :SALE_QTY, "
                            ":REMARKS, :UPJANG_CODE, :MENU_CODE, :SALE_AMT, :U_DATE, :U_EMP_NO, :U_IP)"),
             values);
    // The parameter that had to arrive empty carries the new number back to the caller.
    ctx.setOut(QStringLiteral("ARSV_NO"), number);
    ctx.setOut(QStringLiteral("AMSG"), QStringLiteral("예약되었습니다."));
}

// The booking as it stands in the table, which may name another slot and count than the input
// does.
struct Stored {
    QString status;
    Slot slot;
    qint64 tables = 0;
};

Stored storedBooking(ProcContext& ctx, const QString& number) {
    RecordSet row;
    ctx.select(row, QStringLiteral("SELECT STATUS_CODE, USE_DATE, PLACE_GUBUN, USE_TIME, SALE_QTY FROM JM020MS WHERE RSV_NO = :RSV_NO"),
               {{QStringLiteral("RSV_NO"), number}});
    if (row.isEmpty()) ctx.raise(QStringLiteral("예약번호 %1 이(가) 없습니다.").arg(number));
    // Cells are read by position, so the order of the SELECT list must match: status, the three
    // slot parts, then the count.
    return {row.cellText(0, 0), {row.cellText(0, 1), row.cellText(0, 2), row.cellText(0, 3)}, row.field(4).asInt64()};
}

// The tables the booking held go back to its old slot before the new count is taken from the
// slot it names now (a cancelled booking held none).
void change(ProcContext& ctx, const QString& number) {
    const Stored old = storedBooking(ctx, number);
    const Slot slot = slotOf(ctx);
    const qint64 tables = tablesOf(ctx);
    // Giving back first lets a booking grow within its own slot: with 2 free and 3 held, a change
    // to 4 sees 5 free and leaves 1. Taking first would refuse it.
    if (old.status != u"C") giveTables(ctx, old.slot, old.tables);
    takeTables(ctx, slot, tables);
    NamedValues values = bookingValues(ctx, slot);
    values.insert(QStringLiteral("RSV_NO"), number);
    values.insert(QStringLiteral("SALE_QTY"), tables);
    // Status 'U' also revives a cancelled booking, which holds tables again from here on. The
    // number stays the same even when the day changes, so its prefix can then differ from the day
    // of use.
    ctx.exec(QStringLiteral("UPDATE JM020MS SET STATUS_CODE = 'U', USE_DATE = :USE_DATE, PLACE_GUBUN = :PLACE_GUBUN, USE_TIME = :USE_TIME, "
                            "GUEST_ID = :GUEST_ID, GUEST_NAME = :GUEST_NAME, GUEST_TEL = :GUEST_TEL, SALE_QTY = :SALE_QTY, "
                            "REMARKS = :REMARKS, U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP WHERE RSV_NO = :RSV_NO"),
             values);
    ctx.setOut(QStringLiteral("AMSG"), QStringLiteral("변경되었습니다."));
}

void cancel(ProcContext& ctx, const QString& number) {
    const Stored old = storedBooking(ctx, number);
    // The status test keeps a second cancellation from giving the same tables back twice.
    if (old.status != u"C") giveTables(ctx, old.slot, old.tables);
    // SALE_QTY is left in the row; status 'C' is what says those tables are no longer held.
    ctx.exec(QStringLiteral("UPDATE JM020MS SET STATUS_CODE = 'C', REMARKS = :REMARKS, U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, "
                            "U_IP = :U_IP WHERE RSV_NO = :RSV_NO"),
             {{QStringLiteral("RSV_NO"), number},
              {QStringLiteral("REMARKS"), ctx.text(QStringLiteral("AREMARKS"))},
              {QStringLiteral("U_DATE"), nowToTheSecond()},
              {QStringLiteral("U_EMP_NO"), ctx.text(QStringLiteral("AU_EMP_NO"))},
              {QStringLiteral("U_IP"), ctx.text(QStringLiteral("AU_IP"))}});
    ctx.setOut(QStringLiteral("AMSG"), QStringLiteral("취소되었습니다."));
}

void PR_JMI020_01(ProcContext& ctx) {
    const QString status = ctx.text(QStringLiteral("ASTATUS_CODE"));
    const QString number = ctx.text(QStringLiteral("ARSV_NO")).trimmed();
    if (status == u"R") {
        // A row that already has a number was booked before; booking it again would take its
        // tables twice.
        if (!number.isEmpty()) ctx.raise(QStringLiteral("예약번호 %1 은(는) 이미 예약되어 있습니다.").arg(number));
        book(ctx);
    } else if (status == u"U" || status == u"C") {
        if (number.isEmpty()) ctx.raise(QStringLiteral("예약번호가 없습니다."));
        if (status == u"U")
            change(ctx, number);
        else
            cancel(ctx, number);
    } else {
        ctx.raise(QStringLiteral("예약상태 '%1' 을(를) 알 수 없습니다.").arg(status));
    }
}

ProcParamDef param(const char* name, ParamDir dir = ParamDir::In) { return {QString::fromLatin1(name), ParamType::Text, dir}; }

// ARSV_NO goes both ways: empty in and the new number out for "R", the booking to act on for "U"
// and "C".
const ProcedureRegistrar registrar({QStringLiteral("PR_JMI020_01"),
                                    {param("ARSV_NO", ParamDir::InOut), param("ASTATUS_CODE"), param("AUSE_DATE"),
                                     param("APLACE_GUBUN"), param("AUSE_TIME"), param("AGUEST_ID"), param("AUPJANG_CODE"),
                                     param("AMENU_CODE"), param("AGUEST_TEL"), param("AGUEST_NAME"), param("ASALE_AMT"),
                                     param("ASALE_QTY"), param("AREMARKS"), param("AU_EMP_NO"), param("AU_IP"),
                                     param("AMSG", ParamDir::Out)},
                                    PR_JMI020_01});

}  // namespace

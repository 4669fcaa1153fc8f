// PR_JXI220_01: the gondola's wait numbers by boarding time slot of a day (JK040TA). A row that
// carries only the sale day creates the day's slots; a slot row marks it called ("Y": its
// boarding time is now, unless it was called before) or not called ("N").
#include "database/procedures/facility/FacilityProcs.h"
#include "framework/data/StoredProc.h"
#include <QTime>

using namespace Qt::StringLiterals;

namespace {

// A day's slots: half an hour each from 09:00 to 17:00; slot i takes the wait numbers
// (i + 1)00 - (i + 1)99.
constexpr int kFirstSlotMinutes = 9 * 60;
constexpr int kSlotMinutes = 30;
constexpr int kSlotsPerDay = 16;

QString hhmm(int minutes) { return QTime(0, 0).addSecs(minutes * 60).toString(u"hhmm"_s); }

void createSlots(ProcContext& p, const QString& day) {
    NamedValues v = FacilityProcs::audit(p);
    v.insert(u"SALE_DATE"_s, day);
    // A second workstation opening the same day waits here and then finds the slots there.
    FacilityProcs::lockCounter(p, u"JK040TA "_s + day, u"JK040TA"_s);
    if (p.scalar(u"SELECT COUNT(*) FROM JK040TA WHERE SALE_DATE = :SALE_DATE"_s, v).toLongLong() > 0) return;
    for (int slot = 0; slot < kSlotsPerDay; ++slot) {
        const int start = kFirstSlotMinutes + slot * kSlotMinutes;
        v.insert(u"FROM_TIME"_s, hhmm(start));
        v.insert(u"TO_TIME"_s, hhmm(start + kSlotMinutes));
        v.insert(u"FROM_NUMBER"_s, (slot + 1) * 100);
        v.insert(u"TO_NUMBER"_s, (slot + 1) * 100 + 99);
        p.exec(u"INSERT INTO JK040TA (SALE_DATE, FROM_TIME, TO_TIME, FROM_NUMBER, TO_NUMBER, U_DATE, U_EMP_NO, U_IP) "
               "VALUES (:SALE_DATE, :FROM_TIME, :TO_TIME, :FROM_NUMBER, :TO_NUMBER, :U_DATE, :U_EMP_NO, :U_IP)"_s,
               v);
    }
}

void saveSlot(ProcContext& p) {
    const QString day = p.text(u"ASALE_DATE"_s).trimmed();
    FacilityProcs::requireDate(p, day, u"영업일자"_s);
    const QString from = p.text(u"AFROM_TIME"_s).trimmed();
    if (from.isEmpty()) {
        createSlots(p, day);
        return;
    }
    const QString called = p.text(u"ATIME_CHK"_s).trimmed();
    FacilityProcs::requireYesNo(p, called, u"체크"_s);
    NamedValues v = FacilityProcs::audit(p);
    v.insert(u"SALE_DATE"_s, day);
    v.insert(u"FROM_TIME"_s, from);
    v.insert(u"TO_TIME"_s, p.text(u"ATO_TIME"_s).trimmed());
    v.insert(u"FROM_NUMBER"_s, int(FacilityProcs::requireCount(p, p.text(u"AFROM_NUMBER"_s), u"대기번호From"_s)));
    if (FacilityProcs::markBoarding(p, u"JK040TA"_s,
                                    u"SALE_DATE = :SALE_DATE AND FROM_TIME = :FROM_TIME AND TO_TIME = :TO_TIME "
                                    "AND FROM_NUMBER = :FROM_NUMBER"_s,
                                    called, v) == 0)
        p.raise(u"영업일자 "_s + day + u" 의 "_s + from + u" 시간대가 없습니다."_s);
}

const ProcedureRegistrar kSave({u"PR_JXI220_01"_s,
                                {{u"ASALE_DATE"_s}, {u"AFROM_TIME"_s}, {u"ATO_TIME"_s}, {u"AWAIT_NUMBER"_s},
                                 {u"ATIME_CHK"_s}, {u"AIN_TIME"_s}, {u"AFROM_NUMBER"_s}, {u"AU_EMP_NO"_s}, {u"AU_IP"_s}},
                                saveSlot});

}  // namespace

// PR_JXI250_01: the capacity, remarks and in-use flag of one reservation slot of a day. The
// times come as the screen shows them (hh:mm). The reserved persons it is handed are the
// screen's count as shown: the slot's RSV_INWON is left to the reservations, which count it
// anew at each change.
#include "database/procedures/facility/FacilityProcs.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

QString storedTime(const QString& shown) { return QString(shown).remove(u':').trimmed(); }

void saveSlot(ProcContext& p) {
    const QString day = p.text(u"ASALE_DATE"_s).trimmed();
    FacilityProcs::requireDate(p, day, u"영업일자"_s);
    const QString useYn = p.text(u"AUSE_YN"_s).trimmed();
    FacilityProcs::requireYesNo(p, useYn, u"사용유무"_s);
    NamedValues v = FacilityProcs::audit(p);
    v.insert(u"SALE_DATE"_s, day);
    v.insert(u"FROM_TIME"_s, storedTime(p.text(u"AFROM_TIME"_s)));
    v.insert(u"RSV_SETINWON"_s, int(FacilityProcs::requireCount(p, p.text(u"ARSV_SETINWON"_s), u"셋팅인원"_s)));
    v.insert(u"REMARKS"_s, p.value(u"AREMARKS"_s));
    v.insert(u"USE_YN"_s, useYn);
    if (p.exec(u"UPDATE JK030DT SET RSV_SETINWON = :RSV_SETINWON, REMARKS = :REMARKS, USE_YN = :USE_YN, U_DATE = :U_DATE, "
               "U_EMP_NO = :U_EMP_NO, U_IP = :U_IP WHERE SALE_DATE = :SALE_DATE AND FROM_TIME = :FROM_TIME"_s,
               v) == 0)
        p.raise(u"영업일자 "_s + day + u" 의 "_s + p.text(u"AFROM_TIME"_s) + u" 시간대가 없습니다."_s);
}

const ProcedureRegistrar kSave({u"PR_JXI250_01"_s,
                                {{u"ASALE_DATE"_s}, {u"AFROM_TIME"_s}, {u"ATO_TIME"_s}, {u"ARSV_SETINWON"_s},
                                 {u"ARSV_INWON"_s}, {u"AREMARKS"_s}, {u"AUSE_YN"_s}, {u"AU_EMP_NO"_s}, {u"AU_IP"_s}},
                                saveSlot});

}  // namespace

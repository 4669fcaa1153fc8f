// PR_JXI140_01: writes the RF number of a card the gate did not know onto the lift sale line it
// was sold on. The line must exist and carry no RF number yet, and the number must not already
// sit on another line of that day and outlet.
#include "database/procedures/facility/FacilityProcs.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

void registerRfNumber(ProcContext& p) {
    const QString rfNumber = p.text(u"ARF_NUMBER"_s).trimmed();
    if (rfNumber.size() != 10) p.raise(u"RF NUMBER ["_s + rfNumber + u"] 는 10자리여야 합니다."_s);
    bool seqOk = false;
    const int billSeq = p.text(u"ABILL_SEQ"_s).trimmed().toInt(&seqOk);
    if (!seqOk) p.raise(u"판매 라인의 SEQ ["_s + p.text(u"ABILL_SEQ"_s) + u"] 가 올바르지 않습니다."_s);
    const NamedValues line{{u"SALE_DATE"_s, p.text(u"ASALE_DATE"_s).trimmed()},
                           {u"UPJANG_CODE"_s, p.text(u"AUPJANG_CODE"_s).trimmed()},
                           {u"POS_NO"_s, p.text(u"APOS_NO"_s).trimmed()},
                           {u"BILL_NO"_s, p.text(u"ABILL_NO"_s).trimmed()},
                           {u"BILL_SEQ"_s, billSeq},
                           {u"RF_NUMBER"_s, rfNumber}};
    const QString key = u" WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO "
                        "AND BILL_NO = :BILL_NO AND BILL_SEQ = :BILL_SEQ"_s;

    const qint64 rows = p.scalar(u"SELECT COUNT(*) FROM IA010MS"_s + key, line).toLongLong();
    if (rows == 0) p.raise(u"RF NUMBER를 등록할 판매 라인이 없습니다."_s);
    if (p.scalar(u"SELECT COUNT(*) FROM IA010MS"_s + key + u" AND COALESCE(TRIM(RF_NUMBER), '') <> ''"_s, line).toLongLong() > 0)
        p.raise(u"이미 RF NUMBER가 등록된 판매 라인입니다."_s);
    if (p.scalar(u"SELECT COUNT(*) FROM IA010MS WHERE SALE_DATE = :SALE_DATE AND UPJANG_CODE = :UPJANG_CODE "
                 "AND RF_NUMBER = :RF_NUMBER"_s,
                 line)
            .toLongLong() > 0)
        p.raise(u"RF NUMBER ["_s + rfNumber + u"] 는 이미 같은 날 다른 판매 라인에 등록되어 있습니다."_s);
    p.exec(u"UPDATE IA010MS SET RF_NUMBER = :RF_NUMBER"_s + key, line);
}

const ProcedureRegistrar kRegister({u"PR_JXI140_01"_s,
                                    {{u"ARF_NUMBER"_s}, {u"ASALE_DATE"_s}, {u"AUPJANG_CODE"_s}, {u"APOS_NO"_s},
                                     {u"ABILL_NO"_s}, {u"ABILL_SEQ"_s}, {u"AU_EMP_NO"_s}, {u"AU_IP"_s}},
                                    registerRfNumber});

}  // namespace

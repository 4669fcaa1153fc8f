// PR_JXI200_01: the gondola's boarding wait-number blocks of a day (JK040MS). A row that carries
// only the sale day creates the day's blocks; a block row marks the block called ("Y": its
// boarding time is now, unless it was called before) or not called ("N": no boarding time).
#include "database/procedures/facility/FacilityProcs.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

// A day's blocks: block 0 holds wait numbers 1 - 99, block b (1 .. 29) the numbers b00 - b99,
// so that each block's key (CHK_DIGIT) is what the wait-number rule gives for its numbers.
constexpr int kBlocksPerDay = 30;

void createBlocks(ProcContext& p, const QString& day) {
    NamedValues v = FacilityProcs::audit(p);
    v.insert(u"SALE_DATE"_s, day);
    // A second workstation opening the same day waits here and then finds the blocks there.
    FacilityProcs::lockCounter(p, u"JK040MS "_s + day, u"JK040MS"_s);
    if (p.scalar(u"SELECT COUNT(*) FROM JK040MS WHERE SALE_DATE = :SALE_DATE"_s, v).toLongLong() > 0) return;
    for (int block = 0; block < kBlocksPerDay; ++block) {
        v.insert(u"SEQ_NO"_s, block + 1);
        v.insert(u"FROM_NUMBER"_s, block == 0 ? 1 : block * 100);
        v.insert(u"TO_NUMBER"_s, block * 100 + 99);
        v.insert(u"CHK_DIGIT"_s, QString::number(block));
        p.exec(u"INSERT INTO JK040MS (SALE_DATE, SEQ_NO, FROM_NUMBER, TO_NUMBER, CHK_DIGIT, U_DATE, U_EMP_NO, U_IP) "
               "VALUES (:SALE_DATE, :SEQ_NO, :FROM_NUMBER, :TO_NUMBER, :CHK_DIGIT, :U_DATE, :U_EMP_NO, :U_IP)"_s,
               v);
    }
}

void saveBlock(ProcContext& p) {
    const QString day = p.text(u"ASALE_DATE"_s).trimmed();
    FacilityProcs::requireDate(p, day, u"영업일자"_s);
    const QString seq = p.text(u"ASEQ_NO"_s).trimmed();
    if (seq.isEmpty()) {
        createBlocks(p, day);
        return;
    }
    const QString called = p.text(u"ATIME_CHK"_s).trimmed();
    FacilityProcs::requireYesNo(p, called, u"체크"_s);
    NamedValues v = FacilityProcs::audit(p);
    v.insert(u"SALE_DATE"_s, day);
    v.insert(u"SEQ_NO"_s, int(FacilityProcs::requireCount(p, seq, u"순번"_s, 1)));
    if (FacilityProcs::markBoarding(p, u"JK040MS"_s, u"SALE_DATE = :SALE_DATE AND SEQ_NO = :SEQ_NO"_s, called, v) == 0)
        p.raise(u"영업일자 "_s + day + u" 의 "_s + seq + u" 번 블록이 없습니다."_s);
}

// The last five carry the list's counts, which the list does not have: they stay empty.
const ProcedureRegistrar kSave({u"PR_JXI200_01"_s,
                                {{u"ASALE_DATE"_s}, {u"ASEQ_NO"_s}, {u"AWAIT_NUMBER"_s}, {u"ATIME_CHK"_s}, {u"AIN_TIME"_s},
                                 {u"ASALE_QTY"_s}, {u"ATOT_SALE_QTY"_s}, {u"AIN_CNT"_s}, {u"ATOT_IN_CNT"_s},
                                 {u"ANO_INCNT"_s}, {u"AU_EMP_NO"_s}, {u"AU_IP"_s}},
                                saveBlock});

}  // namespace

// PR_JXI130_01: the gate system's blacklist row of a heavy gate user, written as chosen. A season
// pass is kept by its RF number, a lift-ticket holder (no RF number) by member number; each
// has one row at most, updated when it exists.
#include "database/procedures/facility/FacilityProcs.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

// One save checks the input, chooses the key that identifies the holder, and writes the row by
// updating first and inserting only when nothing matched. The kind of ticket decides both which
// number is required and which condition finds the row, so the two choices must stay in step.
const QString kSeasonPass = u"시즌권"_s;

void registerBlacklist(ProcContext& p) {
    // Any other text, an empty one included, is handled as a lift ticket and needs a member
    // number.
    const bool season = p.text(u"AGUBUN"_s).trimmed() == kSeasonPass;
    const QString rfNumber = p.text(u"ARF_NUMBER"_s).trimmed();
    const QString memberNo = p.text(u"AMEMBER_NO"_s).trimmed();
    if (season && rfNumber.isEmpty()) p.raise(u"시즌권의 RF NUMBER가 없습니다."_s);
    if (!season && memberNo.isEmpty()) p.raise(u"회원번호가 없습니다."_s);
    const QString black = p.text(u"ABLACK_YN"_s).trimmed();
    const QString search = p.text(u"ASEARCH_YN"_s).trimmed();
    const QString gateUse = p.text(u"AGATE_USE_YN"_s).trimmed();
    FacilityProcs::requireYesNo(p, black, u"블랙리스트 여부"_s);
    FacilityProcs::requireYesNo(p, search, u"조회 여부"_s);
    FacilityProcs::requireYesNo(p, gateUse, u"게이트 이용 여부"_s);

    NamedValues v = FacilityProcs::audit(p);
    // For a lift ticket an RF number that was sent along is dropped. The null string stands for
    // NULL, which the condition below looks for; otherwise the next save would not find the row.
    v.insert(u"RF_NUMBER"_s, season ? rfNumber : QString());
    v.insert(u"MEMBER_NO"_s, memberNo);
    v.insert(u"TICKET_KIND"_s, p.value(u"ATICKET_KIND"_s));
    v.insert(u"BLACK_YN"_s, black);
    v.insert(u"SEARCH_YN"_s, search);
    v.insert(u"GATE_USE_YN"_s, gateUse);
    v.insert(u"REMARKS"_s, p.value(u"AREMARKS"_s));
    // The NULL test keeps a member's lift-ticket row apart from a season pass row with the same
    // member number.
    const QString holder = season ? u" WHERE RF_NUMBER = :RF_NUMBER"_s : u" WHERE RF_NUMBER IS NULL AND MEMBER_NO = :MEMBER_NO"_s;
    // For a season pass the member number is data, not key, so a save can change it.
    const int changed = p.exec(u"UPDATE RFGATE.BLACKLIST SET MEMBER_NO = :MEMBER_NO, TICKET_KIND = :TICKET_KIND, "
                               "BLACK_YN = :BLACK_YN, SEARCH_YN = :SEARCH_YN, GATE_USE_YN = :GATE_USE_YN, REMARKS = :REMARKS, "
                               "U_EMP_NO = :U_EMP_NO, U_DATE = :U_DATE, U_IP = :U_IP"_s + holder,
                               v);
    if (changed == 0)
        p.exec(u"INSERT INTO RFGATE.BLACKLIST (RF_NUMBER, MEMBER_NO, TICKET_KIND, BLACK_YN, SEARCH_YN, GATE_USE_YN, REMARKS, "
               "U_EMP_NO, U_DATE, U_IP) VALUES (:RF_NUMBER, :MEMBER_NO, :TICKET_KIND, :BLACK_YN, :SEARCH_YN, :GATE_USE_YN, "
               ":REMARKS, :U_EMP_NO, :U_DATE, :U_IP)"_s,
               v);
}

const ProcedureRegistrar kBlacklist({u"PR_JXI130_01"_s,
                                     {{u"AGUBUN"_s}, {u"ARF_NUMBER"_s}, {u"AMEMBER_NO"_s}, {u"ATICKET_KIND"_s},
                                      {u"ABLACK_YN"_s}, {u"ASEARCH_YN"_s}, {u"AGATE_USE_YN"_s}, {u"AREMARKS"_s},
                                      {u"AU_EMP_NO"_s}, {u"AU_IP"_s}},
                                     registerBlacklist});

}  // namespace

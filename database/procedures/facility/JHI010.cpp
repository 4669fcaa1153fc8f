// PR_JHI010_01: stores one cash-receipt approval ("Y", positive amount) or cancel ("N", negative
// amount) that the VAN gave for a season-pass application, as a row of IA035MS. A bill holds one
// standing approval a season at most: a second approval while one stands is refused. Acceptance
// numbers recur from season to season, so only the receipts of the application's season count:
// those dated from the first confirmation of the bill's application in its latest season (a
// receipt is issued only once the payment is confirmed).
//
// PR_JHI010_02: the claim of a bill whose receipt is about to be sent (JH010TA). "S" claims it,
// refused while the bill has a standing approval or another claim; "D" keeps the claim as in
// doubt (the card reader gave no answer); "R" gives the claim up: the caller's own (the VAN
// refused), or, once the user has checked the receipt with the VAN, one in doubt or one whose
// run never finished. A claim another run is sending right now is never given up. An approval
// stored by PR_JHI010_01 ends the claim of its bill.
//
// Both take the bill's lock first, so that two workstations deciding about one bill take turns.
#include "database/procedures/facility/FacilityProcs.h"
#include "database/procedures/facility/SeasonPassClaims.h"
#include "framework/Clock.h"
#include "framework/DateText.h"
#include "framework/data/Database.h"
#include "framework/data/RecordSet.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

QString required(const ProcContext& p, const QString& name, const QString& caption) {
    const QString value = p.text(name).trimmed();
    if (value.isEmpty()) p.raise(u"["_s + caption + u"] 는 필수 입력 항목입니다."_s);
    return value;
}

QString yesNo(const ProcContext& p, const QString& name, const QString& caption) {
    const QString value = required(p, name, caption);
    if (value != u"Y" && value != u"N") p.raise(u"["_s + caption + u"] 는 Y 또는 N 이어야 합니다. ("_s + value + u')');
    return value;
}

void lockBill(ProcContext& p, const NamedValues& bill) {
    FacilityProcs::lockCounter(p,
                               u"IA035MS "_s + bill.value(u"UPJANG_CODE"_s).toString() + u' ' +
                                   bill.value(u"POS_NO"_s).toString() + u' ' + bill.value(u"BILL_NO"_s).toString(),
                               u"IA035MS"_s);
}

// The approval number of the bill's standing approval of this season (approvals not taken back
// by a cancel); empty when none stands. Without an application of the bill every receipt counts.
QString standingApproval(ProcContext& p, NamedValues bill) {
    bill.insert(u"SEASON_FROM"_s,
                p.scalar(u"SELECT MIN(K.CONFIRM_DATE) FROM KG210MS K WHERE K.ACCEPT_NO = :BILL_NO AND K.SEASON_YEAR = "
                         "(SELECT MAX(L.SEASON_YEAR) FROM KG210MS L WHERE L.ACCEPT_NO = :BILL_NO)"_s,
                         bill)
                    .toString());
    const QString where = u" FROM IA035MS WHERE UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO AND BILL_NO = :BILL_NO "
                          "AND (:SEASON_FROM IS NULL OR SALE_DATE >= :SEASON_FROM)"_s;
    if (p.scalar(u"SELECT COALESCE(SUM(AGREE_AMT), 0)"_s + where, bill).toLongLong() <= 0) return {};
    const QString number =
        p.scalar(u"SELECT MAX(AGREE_NO)"_s + where + u" AND SALE_YN = 'Y' AND PAY_SEQ = (SELECT MAX(PAY_SEQ)"_s + where +
                     u" AND SALE_YN = 'Y')"_s,
                 bill)
            .toString();
    return number.isEmpty() ? u"-"_s : number;
}

void PR_JHI010_01(ProcContext& p) {
    const QString saleDate = required(p, u"ASALE_DATE"_s, u"승인일자"_s);
    if (!IsValidDate8(saleDate) || saleDate.size() != 8)
        p.raise(u"[승인일자] 가 올바른 날짜가 아닙니다. ("_s + saleDate + u')');
    const QString outlet = required(p, u"AUPJANG_CODE"_s, u"영업장"_s);
    const QString posNo = required(p, u"APOS_NO"_s, u"POS번호"_s);
    const QString billNo = required(p, u"ABILL_NO"_s, u"BILL번호"_s);
    const QString saleYn = yesNo(p, u"ASALE_YN"_s, u"승인여부"_s);
    const QString amountText = required(p, u"AAGREE_AMT"_s, u"승인금액"_s);
    bool isNumber = false;
    const qint64 amount = amountText.toLongLong(&isNumber);
    // An approval adds its amount, a cancel takes it back.
    if (!isNumber || amount == 0 || (saleYn == u"Y") != (amount > 0))
        p.raise(u"[승인금액] 이 승인여부와 맞지 않습니다. ("_s + saleYn + u", "_s + amountText + u')');
    const QString agreeNo = required(p, u"AAGREE_NO"_s, u"승인번호"_s);

    // The sequence within the bill is drawn here, one above the highest of the bill, so that an
    // approval, its cancel and a later approval of the same application never share a key
    // (the screen proposes 1 for every row).
    const NamedValues bill{{u"UPJANG_CODE"_s, outlet}, {u"POS_NO"_s, posNo}, {u"BILL_NO"_s, billNo}};
    lockBill(p, bill);
    if (saleYn == u"Y") {
        const QString standing = standingApproval(p, bill);
        if (!standing.isEmpty())
            p.raise(u"접수번호 "_s + billNo + u" 에는 이미 발행된 현금영수증(승인번호 "_s + standing +
                    u")이 있습니다. 다시 발행할 수 없습니다."_s);
        p.exec(u"DELETE FROM JH010TA WHERE UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO AND BILL_NO = :BILL_NO"_s, bill);
    }
    const qint64 paySeq = p.scalar(u"SELECT COALESCE(MAX(PAY_SEQ), 0) + 1 FROM IA035MS WHERE UPJANG_CODE = :UPJANG_CODE "
                                   "AND POS_NO = :POS_NO AND BILL_NO = :BILL_NO"_s,
                                   bill)
                              .toLongLong();

    NamedValues row = bill;
    row.insert(u"SALE_DATE"_s, saleDate);
    row.insert(u"PAY_SEQ"_s, paySeq);
    row.insert(u"SALE_YN"_s, saleYn);
    row.insert(u"AGREE_YN"_s, yesNo(p, u"AAGREE_YN"_s, u"승인구분"_s));
    row.insert(u"AGREE_NO"_s, agreeNo);
    row.insert(u"AGREE_DATE"_s, p.text(u"AAGREE_DATE"_s).trimmed());
    row.insert(u"AGREE_AMT"_s, amount);
    row.insert(u"INDIVIDUAL_YN"_s, yesNo(p, u"AINDIVIDUAL_YN"_s, u"개인구분"_s));
    row.insert(u"CARD_NO"_s, p.text(u"ACARD_NO"_s).trimmed());
    row.insert(u"TRACK_TWO"_s, p.text(u"ATRACK_TWO"_s));
    row.insert(u"U_EMP_NO"_s, p.text(u"AU_EMP_NO"_s));
    row.insert(u"U_IP"_s, p.text(u"AU_IP"_s));
    row.insert(u"U_DATE"_s, Clock::now());
    p.exec(u"INSERT INTO IA035MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, SALE_YN, AGREE_YN, AGREE_NO, "
           "AGREE_DATE, AGREE_AMT, INDIVIDUAL_YN, CARD_NO, TRACK_TWO, U_EMP_NO, U_IP, U_DATE) VALUES (:SALE_DATE, "
           ":UPJANG_CODE, :POS_NO, :BILL_NO, :PAY_SEQ, :SALE_YN, :AGREE_YN, :AGREE_NO, :AGREE_DATE, :AGREE_AMT, "
           ":INDIVIDUAL_YN, :CARD_NO, :TRACK_TWO, :U_EMP_NO, :U_IP, :U_DATE)"_s,
           row);
}

// "R": the claim is given up when it is the caller's own (same employee and workstation), in
// doubt, or abandoned by its run. A user's release names the claim as he saw it before his
// question (ACLAIM_DATE, the time it was made or last marked, to the millisecond): a claim
// changed since, say released and claimed again by another run, is kept and the release refused.
void releaseClaim(ProcContext& p, const NamedValues& bill, const QString& key) {
    const QString billNo = bill.value(u"BILL_NO"_s).toString();
    NamedValues values = bill;
    values.insert(u"ABANDONED"_s, Clock::now().addSecs(-60 * kAbandonedClaimMinutes));
    RecordSet claim;
    p.select(claim,
             u"SELECT STATE, U_EMP_NO, U_IP, "_s + claimStampSql(p.db().driver()) +
                 u" AS CLAIM_STAMP, CASE WHEN U_DATE < :ABANDONED THEN 'Y' ELSE 'N' END AS ABANDONED FROM JH010TA"_s + key,
             values);
    if (claim.isEmpty()) return;  // given up already
    const QString seen = p.text(u"ACLAIM_DATE"_s).trimmed();
    if (!seen.isEmpty() && claim.cellText(0, 3) != seen)
        p.raise(u"접수번호 "_s + billNo + u" 의 현금영수증 발행 상태가 그 사이에 바뀌었습니다. 다시 확인하십시오."_s);
    const bool own = claim.cellText(0, 1) == p.text(u"AU_EMP_NO"_s) && claim.cellText(0, 2) == p.text(u"AU_IP"_s);
    const bool inDoubt = claim.cellText(0, 0) == u"D" || claim.cellText(0, 4) == u"Y";
    if (!own && !(inDoubt && !seen.isEmpty()))
        p.raise(u"접수번호 "_s + billNo + u" 의 현금영수증은 다른 작업에서 발행 중입니다."_s);
    p.exec(u"DELETE FROM JH010TA"_s + key, bill);
}

void PR_JHI010_02(ProcContext& p) {
    const QString gubun = p.text(u"AGUBUN"_s).trimmed();
    NamedValues bill{{u"UPJANG_CODE"_s, required(p, u"AUPJANG_CODE"_s, u"영업장"_s)},
                     {u"POS_NO"_s, required(p, u"APOS_NO"_s, u"POS번호"_s)},
                     {u"BILL_NO"_s, required(p, u"ABILL_NO"_s, u"BILL번호"_s)}};
    const QString billNo = bill.value(u"BILL_NO"_s).toString();
    lockBill(p, bill);
    const QString key = u" WHERE UPJANG_CODE = :UPJANG_CODE AND POS_NO = :POS_NO AND BILL_NO = :BILL_NO"_s;
    NamedValues row = bill;
    row.insert(u"REPLY_CODE"_s, p.text(u"AREPLY_CODE"_s).left(10));
    row.insert(u"MESSAGE"_s, p.text(u"AMESSAGE"_s).left(200));
    row.insert(u"U_EMP_NO"_s, p.text(u"AU_EMP_NO"_s));
    row.insert(u"U_IP"_s, p.text(u"AU_IP"_s));
    row.insert(u"U_DATE"_s, Clock::now());
    if (gubun == u"S") {
        const QString standing = standingApproval(p, bill);
        if (!standing.isEmpty())
            p.raise(u"접수번호 "_s + billNo + u" 에는 이미 발행된 현금영수증(승인번호 "_s + standing + u")이 있습니다."_s);
        RecordSet claim;
        p.select(claim, u"SELECT STATE, MESSAGE FROM JH010TA"_s + key, bill);
        const QString state = claim.isEmpty() ? QString() : claim.cellText(0, 0);
        if (state == u"D")
            p.raise(u"접수번호 "_s + billNo + u" 의 현금영수증은 승인 여부를 확인해야 합니다. ("_s + claim.cellText(0, 1) + u')');
        if (!state.isEmpty())
            p.raise(u"접수번호 "_s + billNo + u" 의 현금영수증은 다른 작업에서 발행 중입니다."_s);
        p.exec(u"INSERT INTO JH010TA (UPJANG_CODE, POS_NO, BILL_NO, STATE, U_EMP_NO, U_DATE, U_IP) VALUES (:UPJANG_CODE, "
               ":POS_NO, :BILL_NO, 'S', :U_EMP_NO, :U_DATE, :U_IP)"_s,
               row);
    } else if (gubun == u"D") {
        if (p.exec(u"UPDATE JH010TA SET STATE = 'D', REPLY_CODE = :REPLY_CODE, MESSAGE = :MESSAGE, U_EMP_NO = :U_EMP_NO, "
                   "U_DATE = :U_DATE, U_IP = :U_IP"_s + key,
                   row) == 0)
            p.exec(u"INSERT INTO JH010TA (UPJANG_CODE, POS_NO, BILL_NO, STATE, REPLY_CODE, MESSAGE, U_EMP_NO, U_DATE, U_IP) "
                   "VALUES (:UPJANG_CODE, :POS_NO, :BILL_NO, 'D', :REPLY_CODE, :MESSAGE, :U_EMP_NO, :U_DATE, :U_IP)"_s,
                   row);
    } else if (gubun == u"R") {
        releaseClaim(p, bill, key);
    } else {
        p.raise(u"처리 구분 ["_s + gubun + u"] 을(를) 알 수 없습니다."_s);
    }
}

const ProcedureRegistrar claims({u"PR_JHI010_02"_s,
                                 {{u"AGUBUN"_s}, {u"AUPJANG_CODE"_s}, {u"APOS_NO"_s}, {u"ABILL_NO"_s}, {u"AREPLY_CODE"_s},
                                  {u"AMESSAGE"_s}, {u"AU_EMP_NO"_s}, {u"AU_IP"_s}, {u"ACLAIM_DATE"_s}},
                                 PR_JHI010_02});

const ProcedureRegistrar registrar({u"PR_JHI010_01"_s,
                                    {{u"ASALE_DATE"_s}, {u"AUPJANG_CODE"_s}, {u"APOS_NO"_s}, {u"ABILL_NO"_s},
                                     {u"APAY_SEQ"_s}, {u"ASALE_YN"_s}, {u"AAGREE_AMT"_s}, {u"AAGREE_YN"_s},
                                     {u"AINDIVIDUAL_YN"_s}, {u"ACARD_NO"_s}, {u"ATRACK_TWO"_s}, {u"AAGREE_NO"_s},
                                     {u"AAGREE_DATE"_s}, {u"AU_EMP_NO"_s}, {u"AU_IP"_s}},
                                    PR_JHI010_01});

}  // namespace

// PR_JHI010_01: stores one cash-receipt approval ("Y", positive amount) or cancel ("N", negative
// amount) that the VAN gave for a season-pass application, as a row of IA035MS.
#include "framework/Clock.h"
#include "framework/DateText.h"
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

const ProcedureRegistrar registrar({u"PR_JHI010_01"_s,
                                    {{u"ASALE_DATE"_s}, {u"AUPJANG_CODE"_s}, {u"APOS_NO"_s}, {u"ABILL_NO"_s},
                                     {u"APAY_SEQ"_s}, {u"ASALE_YN"_s}, {u"AAGREE_AMT"_s}, {u"AAGREE_YN"_s},
                                     {u"AINDIVIDUAL_YN"_s}, {u"ACARD_NO"_s}, {u"ATRACK_TWO"_s}, {u"AAGREE_NO"_s},
                                     {u"AAGREE_DATE"_s}, {u"AU_EMP_NO"_s}, {u"AU_IP"_s}},
                                    PR_JHI010_01});

}  // namespace

// Free use of the gondola and lifts registered by departments (JK050MS) and the visitor cards
// lent to a registration (JK050DT).
//
// PR_JXI400_01 inserts ("2", with the next registration number), changes ("1"; the registering
// employee stays) or deletes ("3") a registration; one that holds cards is not deleted, nor given
// fewer persons than cards.
// PR_JXI400_02 lends a card ("I", with the next card number of the registration), changes its
// remarks and, when a name is given, its user name ("U"; without one the card keeps its user), or
// deletes the loan ("D", for the two departments that manage every department's free use). A card
// is lent while the registration has room for it and does not hold the card already; a card still
// out on another loan may be lent again (the screen tells the user first), and its return closes
// every open loan of it.
#include "database/procedures/facility/FacilityProcs.h"
#include "framework/data/RecordSet.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

const QStringList kFacilities = {u"곤도라"_s, u"미오네"_s, u"누알"_s, u"리프트전체"_s};
// The departments that see and manage the free use of every department.
const QString kWideDepartments = u"('0025', '0366')"_s;

qint64 cardsOf(ProcContext& p, const QVariant& seqNo) {
    return p.scalar(u"SELECT COUNT(*) FROM JK050DT WHERE SEQ_NO = :SEQ_NO"_s, {{u"SEQ_NO"_s, seqNo}}).toLongLong();
}

NamedValues registrationValues(ProcContext& p) {
    const QString regDate = p.text(u"AREG_DATE"_s).trimmed();
    const QString from = p.text(u"AUSE_FROMDATE"_s).trimmed();
    const QString to = p.text(u"AUSE_TODATE"_s).trimmed();
    FacilityProcs::requireDate(p, regDate, u"등록일자"_s);
    FacilityProcs::requireDate(p, from, u"이용기간 시작일"_s);
    FacilityProcs::requireDate(p, to, u"이용기간 종료일"_s);
    if (to < from) p.raise(u"이용기간의 종료일이 시작일보다 앞섭니다."_s);
    if (p.text(u"ADEPT_CODE"_s).trimmed().isEmpty()) p.raise(u"부서코드가 없습니다."_s);
    const QString facility = p.text(u"AUSE_SISUL"_s).trimmed();
    if (!kFacilities.contains(facility)) p.raise(u"이용시설 ["_s + facility + u"] 을(를) 알 수 없습니다."_s);

    NamedValues v = FacilityProcs::audit(p);
    v.insert(u"REG_DATE"_s, regDate);
    v.insert(u"REG_EMPNO"_s, p.value(u"AREG_EMPNO"_s));
    v.insert(u"DEPT_CODE"_s, p.text(u"ADEPT_CODE"_s).trimmed());
    v.insert(u"DEPT_NAME"_s, p.value(u"ADEPT_NAME"_s));
    v.insert(u"USE_INWON"_s, int(FacilityProcs::requireCount(p, p.text(u"AUSE_INWON"_s), u"이용인원"_s, 1)));
    v.insert(u"USE_REMARKS"_s, p.value(u"AUSE_REMARKS"_s));
    v.insert(u"USE_SISUL"_s, facility);
    v.insert(u"USE_FROMDATE"_s, from);
    v.insert(u"USE_TODATE"_s, to);
    v.insert(u"VISIT_COMPANY"_s, p.value(u"AVISIT_COMPANY"_s));
    v.insert(u"VISIT_NAME"_s, p.value(u"AVISIT_NAME"_s));
    v.insert(u"MOBILE_PHONE"_s, p.value(u"AMOBILE_PHONE"_s));
    return v;
}

int requireSeqNo(ProcContext& p) {
    return int(FacilityProcs::requireCount(p, p.text(u"ASEQ_NO"_s), u"순번"_s, 1));
}

// The cancellation columns are listed but never set here: a save leaves them as they are.
void saveRegistration(ProcContext& p) {
    const QString status = p.text(u"AEDITSTATUS"_s).trimmed();
    if (status == u"3") {
        const int seqNo = requireSeqNo(p);
        if (cardsOf(p, seqNo) > 0) p.raise(u"방문인원 카드가 등록되어 있어 데이타를 삭제할 수 없습니다."_s);
        if (p.exec(u"DELETE FROM JK050MS WHERE SEQ_NO = :SEQ_NO"_s, {{u"SEQ_NO"_s, seqNo}}) == 0)
            p.raise(u"순번 "_s + QString::number(seqNo) + u" 의 등록 자료가 없습니다."_s);
        return;
    }
    NamedValues v = registrationValues(p);
    if (status == u"2") {
        FacilityProcs::lockCounter(p, u"JK050MS.SEQ_NO"_s, u"JK050MS"_s);
        v.insert(u"SEQ_NO"_s, int(p.scalar(u"SELECT COALESCE(MAX(SEQ_NO), 0) + 1 FROM JK050MS"_s).toLongLong()));
        p.exec(u"INSERT INTO JK050MS (SEQ_NO, REG_DATE, REG_EMPNO, DEPT_CODE, DEPT_NAME, USE_INWON, USE_REMARKS, USE_SISUL, "
               "USE_FROMDATE, USE_TODATE, VISIT_COMPANY, VISIT_NAME, MOBILE_PHONE, U_DATE, U_EMP_NO, U_IP) VALUES (:SEQ_NO, "
               ":REG_DATE, :REG_EMPNO, :DEPT_CODE, :DEPT_NAME, :USE_INWON, :USE_REMARKS, :USE_SISUL, :USE_FROMDATE, "
               ":USE_TODATE, :VISIT_COMPANY, :VISIT_NAME, :MOBILE_PHONE, :U_DATE, :U_EMP_NO, :U_IP)"_s,
               v);
        return;
    }
    if (status != u"1") p.raise(u"처리 구분 ["_s + status + u"] 을(를) 알 수 없습니다."_s);
    const int seqNo = requireSeqNo(p);
    v.insert(u"SEQ_NO"_s, seqNo);
    const qint64 cards = cardsOf(p, seqNo);
    if (cards > v.value(u"USE_INWON"_s).toInt())
        p.raise(u"발급된 카드 수("_s + QString::number(cards) + u")보다 이용인원을 적게 할 수 없습니다."_s);
    // The employee who registered the visit stays: the one changing it is stamped in U_EMP_NO.
    if (p.exec(u"UPDATE JK050MS SET REG_DATE = :REG_DATE, DEPT_CODE = :DEPT_CODE, "
               "DEPT_NAME = :DEPT_NAME, USE_INWON = :USE_INWON, USE_REMARKS = :USE_REMARKS, USE_SISUL = :USE_SISUL, "
               "USE_FROMDATE = :USE_FROMDATE, USE_TODATE = :USE_TODATE, VISIT_COMPANY = :VISIT_COMPANY, "
               "VISIT_NAME = :VISIT_NAME, MOBILE_PHONE = :MOBILE_PHONE, U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, "
               "U_IP = :U_IP WHERE SEQ_NO = :SEQ_NO"_s,
               v) == 0)
        p.raise(u"순번 "_s + QString::number(seqNo) + u" 의 등록 자료가 없습니다."_s);
}

void lendCard(ProcContext& p, NamedValues v) {
    const QString rfNumber = v.value(u"RF_NUMBER"_s).toString();
    if (rfNumber.size() != 10) p.raise(u"RF바코드번호가 입력되지 않았습니다. 확인 바랍니다."_s);
    // Card numbers of a registration and its count of cards are taken one loan at a time.
    FacilityProcs::lockCounter(p, u"JK050DT.QTY_SEQ"_s, u"JK050DT"_s);
    const QVariant persons = p.scalar(u"SELECT USE_INWON FROM JK050MS WHERE SEQ_NO = :SEQ_NO"_s, v);
    if (!persons.isValid()) p.raise(u"순번 "_s + v.value(u"SEQ_NO"_s).toString() + u" 의 등록 자료가 없습니다."_s);
    if (cardsOf(p, v.value(u"SEQ_NO"_s)) >= FieldValue(persons).asInt64())
        p.raise(u"등록된 이용인원의 카드수량을 초과하였습니다. 확인 바랍니다."_s);
    if (p.scalar(u"SELECT COUNT(*) FROM JK050DT WHERE SEQ_NO = :SEQ_NO AND RF_NUMBER = :RF_NUMBER"_s, v).toLongLong() > 0)
        p.raise(u"이미 등록된 카드입니다. 확인 바랍니다."_s);
    v.insert(u"QTY_SEQ"_s,
             int(p.scalar(u"SELECT COALESCE(MAX(QTY_SEQ), 0) + 1 FROM JK050DT WHERE SEQ_NO = :SEQ_NO"_s, v).toLongLong()));
    p.exec(u"INSERT INTO JK050DT (SEQ_NO, QTY_SEQ, REG_DATE, DEPT_CODE, DEPT_NAME, USE_NAME, RF_NUMBER, REMARKS, U_DATE, "
           "U_EMP_NO, U_IP) VALUES (:SEQ_NO, :QTY_SEQ, :REG_DATE, :DEPT_CODE, :DEPT_NAME, :USE_NAME, :RF_NUMBER, :REMARKS, "
           ":U_DATE, :U_EMP_NO, :U_IP)"_s,
           v);
}

void changeCard(ProcContext& p, const QString& gubun, NamedValues v) {
    if (p.text(u"AQTY_SEQ"_s).trimmed().isEmpty()) p.raise(u"선택한 카드가 없습니다."_s);
    v.insert(u"QTY_SEQ"_s, int(FacilityProcs::requireCount(p, p.text(u"AQTY_SEQ"_s), u"수량순번"_s, 1)));
    const QString card = u" WHERE SEQ_NO = :SEQ_NO AND QTY_SEQ = :QTY_SEQ"_s;
    int changed = 0;
    if (gubun == u"U") {
        const bool named = !p.text(u"AUSE_NAME"_s).trimmed().isEmpty();
        changed = p.exec(u"UPDATE JK050DT SET "_s + (named ? u"USE_NAME = :USE_NAME, "_s : QString()) +
                             u"REMARKS = :REMARKS, U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP"_s + card,
                         v);
    } else {
        if (p.scalar(u"SELECT COUNT(*) FROM QA010MS WHERE EMP_NO = :U_EMP_NO AND EMP_AFF_DEPT_CODE IN "_s + kWideDepartments, v)
                .toLongLong() == 0)
            p.raise(u"발급된 카드를 삭제할 권한이 없습니다."_s);
        changed = p.exec(u"DELETE FROM JK050DT"_s + card, v);
    }
    if (changed == 0) p.raise(u"선택한 카드의 등록 자료가 없습니다."_s);
}

void saveCard(ProcContext& p) {
    NamedValues v = FacilityProcs::audit(p);
    v.insert(u"SEQ_NO"_s, requireSeqNo(p));
    v.insert(u"REG_DATE"_s, p.text(u"AREG_DATE"_s).trimmed());
    v.insert(u"DEPT_CODE"_s, p.value(u"ADEPT_CODE"_s));
    v.insert(u"DEPT_NAME"_s, p.value(u"ADEPT_NAME"_s));
    v.insert(u"USE_NAME"_s, p.value(u"AUSE_NAME"_s));
    v.insert(u"RF_NUMBER"_s, p.text(u"ARF_NUMBER"_s).trimmed());
    v.insert(u"REMARKS"_s, p.value(u"AREMARKS"_s));
    const QString gubun = p.text(u"AGUBUN"_s).trimmed();
    if (gubun == u"I")
        lendCard(p, v);
    else if (gubun == u"U" || gubun == u"D")
        changeCard(p, gubun, v);
    else
        p.raise(u"처리 구분 ["_s + gubun + u"] 을(를) 알 수 없습니다."_s);
}

const ProcedureRegistrar kRegistration(
    {u"PR_JXI400_01"_s,
     {{u"ASEQ_NO"_s}, {u"AREG_DATE"_s}, {u"AREG_EMPNO"_s}, {u"ADEPT_CODE"_s}, {u"ADEPT_NAME"_s}, {u"AUSE_INWON"_s},
      {u"AUSE_REMARKS"_s}, {u"ACANCEL_DATE"_s}, {u"ACANCEL_REMARKS"_s}, {u"AUSE_SISUL"_s}, {u"AUSE_FROMDATE"_s},
      {u"AUSE_TODATE"_s}, {u"AVISIT_COMPANY"_s}, {u"AVISIT_NAME"_s}, {u"AMOBILE_PHONE"_s}, {u"AEDITSTATUS"_s},
      {u"AU_EMP_NO"_s}, {u"AU_DATE"_s}, {u"AU_IP"_s}},
     saveRegistration});

const ProcedureRegistrar kCard({u"PR_JXI400_02"_s,
                                {{u"ASISUL"_s}, {u"AGUBUN"_s}, {u"ASEQ_NO"_s}, {u"AREG_DATE"_s}, {u"ADEPT_CODE"_s},
                                 {u"ADEPT_NAME"_s}, {u"AQTY_SEQ"_s}, {u"AUSE_NAME"_s}, {u"ARF_NUMBER"_s}, {u"AREMARKS"_s},
                                 {u"AU_EMP_NO"_s}, {u"AU_IP"_s}},
                                saveCard});

}  // namespace

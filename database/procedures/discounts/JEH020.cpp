// PR_JEH020_01: the non-member preferential numbers of the register (the "9" numbers of
// BA040MS), one call per changed row of the number window: "2" adds a number under the name and
// end date given, "1" changes them, "3" deletes the number.
//
// The card holders (BB010MS) belong to the member module: a holder row is only ever added, for a
// number drawn here that has none yet, so that the non-member discounts of the new number (which
// list and name their numbers by the holder) can be listed. A change or delete of a number leaves
// the holders as they are.
#include "database/procedures/discounts/NumberRegister.h"
#include "database/procedures/discounts/RuleValues.h"
#include "framework/Clock.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

const QString kFamily = u"9"_s;
const QString kFirstNumber = u"9000000001"_s;

QString existingNumber(ProcContext& p) {
    const QString number = RuleValues::required(p, u"AMEMBER_NO"_s, u"비회원번호"_s);
    if (!number.startsWith(kFamily) || !NumberRegister::exists(p, number))
        p.raise(u"비회원 우대번호 ["_s + number + u"] 이(가) 없습니다."_s);
    return number;
}

// A holder row for a number just drawn, unless the member module has one already.
void addHolder(ProcContext& p, const NamedValues& values) {
    if (p.scalar(u"SELECT COUNT(*) FROM BB010MS WHERE MEMBER_NO = :MEMBER_NO"_s, values).toLongLong() > 0) return;
    p.exec(u"INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, USE_DATE_FROM, USE_DATE_TO) VALUES (:MEMBER_NO, :MEMBER_NAME, "
           ":USE_DATE_FROM, :USE_DATE_TO)"_s,
           values);
}

void saveNumber(ProcContext& p) {
    const QString status = p.text(u"AEDITSTATUS"_s);
    NamedValues values = RuleValues::audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    if (status == u"3") {
        values.insert(u"MEMBER_NO"_s, existingNumber(p));
        if (p.scalar(u"SELECT COUNT(*) FROM JC020MS WHERE MEMBER_NO = :MEMBER_NO"_s, values).toLongLong() > 0)
            p.raise(u"비회원 할인에 등록된 우대번호는 삭제할 수 없습니다: "_s + values.value(u"MEMBER_NO"_s).toString());
        p.exec(u"DELETE FROM BA040MS WHERE MEMBER_NO = :MEMBER_NO"_s, values);
        return;
    }
    if (status != u"1" && status != u"2") p.raise(u"처리구분이 올바르지 않습니다: "_s + status);

    RuleValues::required(p, u"AMEMBER_NAME"_s, u"비회원할인명"_s);
    values.insert(u"MEMBER_NAME"_s, RuleValues::limited(p, u"AMEMBER_NAME"_s, u"비회원할인명"_s, 50));
    values.insert(u"USE_DATE_TO"_s, RuleValues::date(p, u"AUSE_DATE_TO"_s, u"사용제한일자"_s));

    if (status == u"1") {
        values.insert(u"MEMBER_NO"_s, existingNumber(p));
        p.exec(u"UPDATE BA040MS SET MEMBER_NAME = :MEMBER_NAME, USE_DATE_TO = :USE_DATE_TO, U_EMP_NO = :U_EMP_NO, "
               "U_IP = :U_IP, U_SYS_DATE = :U_DATE WHERE MEMBER_NO = :MEMBER_NO"_s,
               values);
        return;
    }
    // A new row comes without a number: the next one of the family is drawn here.
    NumberRegister::lockFamily(p, kFamily);
    const QString number = NumberRegister::next(p, kFamily, kFirstNumber);
    values.insert(u"MEMBER_NO"_s, number);
    values.insert(u"USE_DATE_FROM"_s, Clock::now().date().toString(u"yyyyMMdd"_s));
    p.exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, USE_DATE_FROM, USE_DATE_TO, U_EMP_NO, U_IP, U_SYS_DATE) "
           "VALUES (:MEMBER_NO, :MEMBER_NAME, :USE_DATE_FROM, :USE_DATE_TO, :U_EMP_NO, :U_IP, :U_DATE)"_s,
           values);
    addHolder(p, values);
}

const ProcedureRegistrar kSaveNumber({u"PR_JEH020_01"_s,
                                      {{u"AMEMBER_NO"_s},
                                       {u"AMEMBER_NAME"_s},
                                       {u"AUSE_DATE_TO"_s},
                                       {u"AU_EMP_NO"_s},
                                       {u"AU_IP"_s},
                                       {u"AEDITSTATUS"_s}},
                                      saveNumber});

}  // namespace

// Package masters: the "52" numbers of the register BA040MS.
//
// PR_JIH090_01 saves a row of the master window: AEDITSTATUS "2" makes a new master, its number
// drawn here as the next of the "52" series (handed back in AMEMBER_NO); "1" updates the master
// of AMEMBER_NO; "3" deletes it, refused while packages belong to it.
#include "database/procedures/discounts/NumberRegister.h"
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

// Creates, changes and deletes package masters in a register they share with other number series.
// The prefix "52" tells them apart, so existingMaster tests it before an update or delete reaches
// the table. saveMaster handles a delete first and returns, then checks the fields that insert and
// update have in common, and only then splits on the status. New numbers come from NumberRegister,
// under a lock taken on the series.
const QString kFamily = u"52"_s;
// Must begin with kFamily, or existingMaster would refuse the very number a new master was given.
const QString kFirstMaster = u"5200000001"_s;

// A number of another series, such as "7000000001", is refused by its prefix without a lookup,
// with the same message as a missing one. This stops the window from changing coupon masters held
// in the same table.
QString existingMaster(ProcContext& p) {
    const QString number = required(p, u"AMEMBER_NO"_s, u"PKG관리번호"_s);
    if (!number.startsWith(kFamily) || !NumberRegister::exists(p, number))
        p.raise(u"패키지 마스타 ["_s + number + u"] 이(가) 없습니다."_s);
    return number;
}

// Relies on raise() leaving the function: the statements after each check run as if the check had
// passed.
void saveMaster(ProcContext& p) {
    const QString status = p.text(u"AEDITSTATUS"_s);
    // Deleting comes before the field checks, so it needs nothing but the number.
    if (status == u"3") {
        const QString number = existingMaster(p);
        // Packages refer to their master by PKG_MASTER_NO; deleting it while the count is above 0
        // would leave them pointing at a missing row.
        const qint64 packages = p.scalar(u"SELECT COUNT(*) FROM JI010MS WHERE PKG_MASTER_NO = :MASTER"_s,
                                         {{u"MASTER"_s, number}})
                                    .toLongLong();
        if (packages > 0) p.raise(u"패키지가 등록된 마스타는 삭제할 수 없습니다: "_s + number);
        p.exec(u"DELETE FROM BA040MS WHERE MEMBER_NO = :MEMBER_NO"_s, {{u"MEMBER_NO"_s, number}});
        return;
    }
    NamedValues v = audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    // Called only for its refusal of an empty name; the value itself is taken by the next call,
    // which applies the length limit.
    required(p, u"AMEMBER_NAME"_s, u"패키지 명"_s);
    v.insert(u"MEMBER_NAME"_s, limited(p, u"AMEMBER_NAME"_s, u"패키지 명"_s, 50));
    v.insert(u"SEX_CODE"_s, limited(p, u"ASEX_CODE"_s, u"PKG 구분코드"_s, 4));
    const QString from = date(p, u"AUSE_DATE_FROM"_s, u"FROM_DATE"_s);
    const QString to = date(p, u"AUSE_DATE_TO"_s, u"TO_DATE"_s);
    // Either date may be empty, and an open period is not compared. The comparison is on text, so
    // it depends on date() returning a fixed-width form with the year first.
    if (!from.isEmpty() && !to.isEmpty() && from > to) p.raise(u"사용기간의 시작일이 종료일보다 늦습니다."_s);
    v.insert(u"USE_DATE_FROM"_s, from);
    v.insert(u"USE_DATE_TO"_s, to);
    v.insert(u"MEMBER_GROUP_CODE"_s, limited(p, u"AMEMBER_GROUP_CODE"_s, u"회원구분"_s, 5));
    v.insert(u"GUEST_TYPE"_s, limited(p, u"AGUEST_TYPE"_s, u"우대구분"_s, 3));
    v.insert(u"GOLF_CODE"_s, limited(p, u"AGOLF_CODE"_s, u"골프코드"_s, 10));
    v.insert(u"USE_ROOM_TYPE"_s, limited(p, u"AUSE_ROOM_TYPE"_s, u"사용가능객실"_s, 20));

    if (status == u"2") {
        // The lock has to be held before the next number is read, or two workstations saving
        // together could draw the same one.
        NumberRegister::lockFamily(p, kFamily);
        const QString number = NumberRegister::next(p, kFamily, kFirstMaster);
        v.insert(u"MEMBER_NO"_s, number);
        // The audit value U_DATE goes into U_SYS_DATE, the name this table uses for it.
        p.exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, SEX_CODE, USE_DATE_FROM, USE_DATE_TO, MEMBER_GROUP_CODE, "
               "GUEST_TYPE, GOLF_CODE, USE_ROOM_TYPE, U_EMP_NO, U_IP, U_SYS_DATE) VALUES (:MEMBER_NO, :MEMBER_NAME, "
               ":SEX_CODE, :USE_DATE_FROM, :USE_DATE_TO, :MEMBER_GROUP_CODE, :GUEST_TYPE, :GOLF_CODE, :USE_ROOM_TYPE, "
               ":U_EMP_NO, :U_IP, :U_DATE)"_s,
               v);
        // Hands back the drawn number; a number sent in with status "2" is not looked at.
        p.setOut(u"AMEMBER_NO"_s, number);
        return;
    }
    // An unknown status is caught only here, after the field checks, but still before any write.
    if (status != u"1") p.raise(u"처리구분이 올바르지 않습니다: "_s + status);
    v.insert(u"MEMBER_NO"_s, existingMaster(p));
    p.exec(u"UPDATE BA040MS SET MEMBER_NAME = :MEMBER_NAME, SEX_CODE = :SEX_CODE, USE_DATE_FROM = :USE_DATE_FROM, "
           "USE_DATE_TO = :USE_DATE_TO, MEMBER_GROUP_CODE = :MEMBER_GROUP_CODE, GUEST_TYPE = :GUEST_TYPE, "
           "GOLF_CODE = :GOLF_CODE, USE_ROOM_TYPE = :USE_ROOM_TYPE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, "
           "U_SYS_DATE = :U_DATE WHERE MEMBER_NO = :MEMBER_NO"_s,
           v);
}

// AMEMBER_NO is InOut because an insert returns its number through it, while update and delete
// read it.
const ProcedureRegistrar kSaveMaster({u"PR_JIH090_01"_s,
                                      {{u"AMEMBER_NO"_s, ParamType::Text, ParamDir::InOut},
                                       {u"AMEMBER_NAME"_s},
                                       {u"ASEX_CODE"_s},
                                       {u"AUSE_DATE_FROM"_s},
                                       {u"AUSE_DATE_TO"_s},
                                       {u"AMEMBER_GROUP_CODE"_s},
                                       {u"AGUEST_TYPE"_s},
                                       {u"AGOLF_CODE"_s},
                                       {u"AUSE_ROOM_TYPE"_s},
                                       {u"AU_EMP_NO"_s},
                                       {u"AU_IP"_s},
                                       {u"AEDITSTATUS"_s}},
                                      saveMaster});

}  // namespace

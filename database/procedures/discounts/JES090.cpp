// PR_JES090_01: the comment the POS shows for a member (AA030MS), one call per changed row of the
// comment grid: "1" change, "2" new, "3" delete. A member has one comment: a new row for a member
// who has one already is refused (the stored comment is changed in its own row), and a delete
// that finds no comment says so.
//
// The member number is stored split after its eighth character: MEMBER_NO holds the first eight,
// MEMBER_SEQ the rest (empty for a number of eight characters or fewer).
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kMainPart = 8;

const QString kKeyCondition =
    u"MEMBER_NO = :MEMBER_NO AND (MEMBER_SEQ = :MEMBER_SEQ OR (MEMBER_SEQ IS NULL AND :MEMBER_SEQ IS NULL))"_s;

void saveComment(ProcContext& p) {
    const QString status = p.text(u"AEDITSTATUS"_s);
    const QString number = RuleValues::required(p, u"AMEMBER_NO"_s, u"회원번호"_s);
    NamedValues values{{u"MEMBER_NO"_s, number.left(kMainPart)}, {u"MEMBER_SEQ"_s, number.mid(kMainPart)}};
    if (status == u"3") {
        if (p.exec(u"DELETE FROM AA030MS WHERE "_s + kKeyCondition, values) == 0)
            p.raise(u"삭제할 POS 회원 COMMENT 가 없습니다. (회원번호 "_s + number + u')');
        return;
    }
    if (status != u"1" && status != u"2") p.raise(u"처리구분이 올바르지 않습니다: "_s + status);
    if (p.scalar(u"SELECT COUNT(*) FROM BA020MS WHERE MEMBER_NO = :NUMBER"_s, {{u"NUMBER"_s, number}}).toLongLong() == 0)
        p.raise(u"회원번호 ["_s + number + u"] 이(가) 없습니다."_s);
    values.insert(u"MEM_COMMENT"_s, RuleValues::limited(p, u"AMEM_COMMENT"_s, u"POS 회원 COMMENT"_s, 100));

    if (status == u"2" && p.scalar(u"SELECT COUNT(*) FROM AA030MS WHERE "_s + kKeyCondition, values).toLongLong() > 0)
        p.raise(u"회원번호 ["_s + number + u"] 의 POS 회원 COMMENT 가 이미 등록되어 있습니다. 해당 자료를 선택하여 수정하십시오."_s);
    if (p.exec(u"UPDATE AA030MS SET MEM_COMMENT = :MEM_COMMENT WHERE "_s + kKeyCondition, values) == 0)
        p.exec(u"INSERT INTO AA030MS (MEMBER_NO, MEMBER_SEQ, MEM_COMMENT) VALUES (:MEMBER_NO, :MEMBER_SEQ, :MEM_COMMENT)"_s,
               values);
}

const ProcedureRegistrar kSaveComment({u"PR_JES090_01"_s,
                                       {{u"AMEMBER_NO"_s},
                                        {u"AMEMBER_NAME"_s},
                                        {u"AMEM_COMMENT"_s},
                                        {u"AU_EMP_NO"_s},
                                        {u"AU_IP"_s},
                                        {u"AEDITSTATUS"_s}},
                                       saveComment});

}  // namespace

// PR_JEI020_01: saves ("U", insert or replace) or deletes ("D") the non-member discount of one
// outlet and preferential number (JC020MS). The screen calls it once per outlet of its list.
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/StoredProc.h"
#include <QDate>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

// Keeps the terms on which one outlet grants a discount to one preferential number. A delete needs
// just the key and ends early. A save reads and checks the form of each term, then checks the
// outlet, the number and the codes against the stored data, and writes last. The UPDATE and INSERT
// texts are built from one column list whose names are also the placeholders, so the list and the
// value map must agree.
const QString kKeyCondition = u"UPJANG_CODE = :UPJANG_CODE AND MEMBER_NO = :MEMBER_NO"_s;

// "MMDD" of a day that some year has (0229 included); empty stays empty.
QString dayOfYear(const ProcContext& p) {
    // Slashes are dropped first, so "02/29" and "0229" give the same stored text.
    const QString text = p.text(u"PAPPLY_MMDD"_s).remove(u'/').trimmed();
    if (text.isEmpty()) return {};
    // The year 2000 is put in front because it is a leap year: "0229" becomes 20000229 and is
    // valid, while "0230" becomes 20000230 and is refused. The length test comes first, so that
    // "229" is turned away before a date is built from it.
    if (text.size() != 4 || !QDate::fromString(u"2000"_s + text, u"yyyyMMdd"_s).isValid())
        p.raise(u"[적용일자] 는 올바른 월일(MMDD)이 아닙니다: "_s + text);
    return text;
}

// Returns the mask unchanged once it is exactly seven characters of 0 or 1. The first stands for
// Sunday and the last for Saturday, so "1000001" applies at weekends and "0111110" from Monday to
// Friday. "0000000" also has the right form and is accepted.
QString weekdayMask(const ProcContext& p) {
    const QString mask = required(p, u"PAPPLY_WEEKDAY"_s, u"적용요일"_s);
    static const QRegularExpression form(u"^[01]{7}$"_s);
    if (!form.match(mask).hasMatch())
        p.raise(u"[적용요일] 는 일요일부터 토요일까지 1(적용) 또는 0 의 일곱 자리입니다: "_s + mask);
    return mask;
}

// The number is one of the register (the non-member number window adds it there) or of the
// member cards.
void requireNumber(ProcContext& p, const QString& number) {
    // The two counts are added, so a number found in either table passes. A number drawn by
    // PR_JEH020_01 is normally in both and gives 2, hence the test below is for zero and not for
    // one.
    const qint64 found = p.scalar(u"SELECT (SELECT COUNT(*) FROM BA040MS WHERE MEMBER_NO = :MEMBER_NO) + "
                                  "(SELECT COUNT(*) FROM BB010MS WHERE MEMBER_NO = :MEMBER_NO)"_s,
                                  {{u"MEMBER_NO"_s, number}})
                             .toLongLong();
    if (found == 0) p.raise(u"우대번호 ["_s + number + u"] 이(가) 등록되어 있지 않습니다."_s);
}

void saveDiscount(ProcContext& p) {
    const QString gubun = p.text(u"PGUBUN"_s);
    NamedValues values{{u"UPJANG_CODE"_s, required(p, u"PUPJANG_CODE"_s, u"영업장 코드"_s)},
                       {u"MEMBER_NO"_s, required(p, u"PMEMBER_NO"_s, u"우대구분"_s)}};
    // PR_JEH020_01 refuses to delete a number while a JC020MS row still carries it, so the
    // discounts of a number have to be deleted here, outlet by outlet, before the number itself
    // can go.
    if (gubun == u"D") {
        // A key no row has deletes nothing: that is no success.
        if (p.exec(u"DELETE FROM JC020MS WHERE "_s + kKeyCondition, values) == 0)
            p.raise(u"삭제할 비회원 할인이 없습니다. (영업장 %1, 우대번호 %2)"_s.arg(
                values.value(u"UPJANG_CODE"_s).toString(), values.value(u"MEMBER_NO"_s).toString()));
        // Leaving here skips the outlet, number and code checks, so a discount whose codes have
        // since been withdrawn can still be deleted.
        return;
    }
    if (gubun != u"U") p.raise(u"처리구분이 올바르지 않습니다: "_s + gubun);

    // PMEMBER_NAME is the number's name as the screen shows it; the name itself belongs to the
    // register, where the non-member number window keeps it.
    values.insert({{u"MEMBER_ADD_NO_TITLE"_s, limited(p, u"PMEMBER_ADD_NO_TITLE"_s, u"제목"_s, 8)},
                   {u"MEMBER_ADD_NO_LENGTH"_s, whole(p, u"PMEMBER_ADD_NO_LENGTH"_s, u"자릿수"_s)},
                   {u"MEMBER_ADD_NO_ID_NO_YN"_s, yesNo(p, u"PMEMBER_ADD_NO_ID_NO_YN"_s, u"구분"_s)},
                   {u"QTY_ACCEPT_YN"_s, yesNo(p, u"PQTY_ACCEPT_YN"_s, u"수량적용"_s)},
                   {u"GENDER_CODE"_s, required(p, u"PGENDER_CODE"_s, u"성별적용"_s)},
                   {u"APPLY_MMDD"_s, dayOfYear(p)},
                   {u"APPLY_WEEKDAY"_s, weekdayMask(p)},
                   {u"MEMBER_GROUP_CODE"_s, required(p, u"PMEMBER_GROUP_CODE"_s, u"회원구분"_s)},
                   {u"GUEST_TYPE"_s, required(p, u"PGUEST_TYPE"_s, u"시설구분"_s)},
                   {u"DC_RATE"_s, rate(p, u"PDC_RATE"_s, u"할인(대)"_s)},
                   {u"SO_DC_RATE"_s, rate(p, u"PSODC_RATE"_s, u"할인(소)"_s)},
                   {u"ONCE_USE_QTY"_s, whole(p, u"PONCE_USE_QTY"_s, u"일회사용횟수"_s)},
                   {u"DAILY_USE_QTY"_s, whole(p, u"PDAILY_USE_QTY"_s, u"일  사용횟수"_s)},
                   {u"LIMIT_AGE"_s, whole(p, u"PLIMIT_AGE"_s, u"연령제한"_s)},
                   {u"CARD_COMPANY_CODE"_s, limited(p, u"PCARD_COMPANY_CODE"_s, u"신용카드 회사"_s, 4)},
                   {u"USE_YN"_s, yesNo(p, u"PUSE_YN"_s, u"사용여부"_s)}});
    // Zero is accepted, and an empty value also reads as 0 in toLongLong, so neither is refused
    // here.
    if (values.value(u"LIMIT_AGE"_s).toLongLong() < 0) p.raise(u"[연령제한] 은 0 이상이어야 합니다."_s);
    // Brings in U_DATE, U_EMP_NO and U_IP, the last three names of kColumns. Without them the
    // built statements would have placeholders with no value.
    values.insert(audit(p, u"PU_EMP_NO"_s, u"PU_IP"_s));

    // From here on the checks ask the database. They stand before the first write, so a refusal
    // changes no row.
    requireOutlet(p, values.value(u"UPJANG_CODE"_s).toString());
    requireNumber(p, values.value(u"MEMBER_NO"_s).toString());
    requireCode(p, u"Z0008"_s, values.value(u"GENDER_CODE"_s).toString(), u"성별적용"_s);
    requireCode(p, u"B0001"_s, values.value(u"MEMBER_GROUP_CODE"_s).toString(), u"회원구분"_s);
    requireCode(p, u"Z0006"_s, values.value(u"GUEST_TYPE"_s).toString(), u"시설구분"_s);

    // Holds the columns apart from the two key columns, which the UPDATE must not set. A new
    // column needs an entry here and a value of the same name in the map above; both statements
    // then pick it up.
    static const QStringList kColumns{u"MEMBER_ADD_NO_TITLE"_s, u"MEMBER_ADD_NO_LENGTH"_s, u"MEMBER_ADD_NO_ID_NO_YN"_s,
                                      u"QTY_ACCEPT_YN"_s,       u"GENDER_CODE"_s,          u"APPLY_MMDD"_s,
                                      u"APPLY_WEEKDAY"_s,       u"MEMBER_GROUP_CODE"_s,    u"GUEST_TYPE"_s,
                                      u"DC_RATE"_s,             u"SO_DC_RATE"_s,           u"ONCE_USE_QTY"_s,
                                      u"DAILY_USE_QTY"_s,       u"LIMIT_AGE"_s,            u"CARD_COMPANY_CODE"_s,
                                      u"USE_YN"_s,              u"U_DATE"_s,               u"U_EMP_NO"_s,
                                      u"U_IP"_s};
    QStringList sets;
    // Each name gives one assignment, for example "DC_RATE = :DC_RATE".
    for (const QString& c : kColumns) sets.append(c + u" = :"_s + c);
    // A count above zero means the discount existed and is now changed, so the call ends.
    // Otherwise the INSERT below creates it.
    if (p.exec(u"UPDATE JC020MS SET "_s + sets.join(u", "_s) + u" WHERE "_s + kKeyCondition, values) > 0) return;
    // The INSERT has to supply the key too, so its two columns are put in front of the list.
    const QStringList all = QStringList{u"UPJANG_CODE"_s, u"MEMBER_NO"_s} + kColumns;
    // The first colon is written by hand and the separator brings the others, which gives
    // ":UPJANG_CODE, :MEMBER_NO, :MEMBER_ADD_NO_TITLE" and so on, in the same order as the column
    // names.
    p.exec(u"INSERT INTO JC020MS ("_s + all.join(u", "_s) + u") VALUES (:"_s + all.join(u", :"_s) + u")"_s, values);
}

const ProcedureRegistrar kSaveDiscount({u"PR_JEI020_01"_s,
                                        {{u"PGUBUN"_s},
                                         {u"PUPJANG_CODE"_s},
                                         {u"PMEMBER_NO"_s},
                                         {u"PMEMBER_NAME"_s},
                                         {u"PMEMBER_ADD_NO_TITLE"_s},
                                         {u"PMEMBER_ADD_NO_LENGTH"_s, ParamType::Float},
                                         {u"PMEMBER_ADD_NO_ID_NO_YN"_s},
                                         {u"PQTY_ACCEPT_YN"_s},
                                         {u"PGENDER_CODE"_s},
                                         {u"PAPPLY_MMDD"_s},
                                         {u"PAPPLY_WEEKDAY"_s},
                                         {u"PMEMBER_GROUP_CODE"_s},
                                         {u"PGUEST_TYPE"_s},
                                         {u"PDC_RATE"_s, ParamType::Float},
                                         {u"PSODC_RATE"_s, ParamType::Float},
                                         {u"PONCE_USE_QTY"_s, ParamType::Float},
                                         {u"PDAILY_USE_QTY"_s, ParamType::Float},
                                         {u"PLIMIT_AGE"_s, ParamType::Float},
                                         {u"PCARD_COMPANY_CODE"_s},
                                         {u"PUSE_YN"_s},
                                         {u"PU_EMP_NO"_s},
                                         {u"PU_IP"_s}},
                                        saveDiscount});

}  // namespace

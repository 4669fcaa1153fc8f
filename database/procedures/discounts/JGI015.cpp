// PR_JGI015_01: free-use limits. AGUBUN "1" stores the base limits of a guest type and outlet
// (JC030BA); "3" stores the personal limits of a holder and outlet (the JC030MS rows that name an
// outlet); "2" gives every holder the list selects (number class, guest type and number, each
// empty = all; still valid today) the base rows of the holder's own guest type as personal
// limits, in place of the personal limits the holder had.
#include "database/procedures/discounts/RuleValues.h"
#include "framework/HelpTypes.h"
#include "framework/data/Database.h"
#include "framework/data/ServerClock.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

// Writes free-use limits to one of two tables, picked by saveLimits from the kind sent. Base and
// personal saves share one path: limitValues collects the limit and audit values, an UPDATE by key
// is tried, and an INSERT follows if it changed no row. The bulk kind reads no limits from the
// call; it copies them inside the database from JC030BA to JC030MS. The SQL pieces kLimitSets,
// kLimitColumns and kLimitValues are shared by these statements, so a new limit column has to be
// added to each of them and to limitValues.
NamedValues limitValues(const ProcContext& p) {
    NamedValues values = audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    const QVariant rateText = p.value(u"ADC_RATE"_s);
    // A missing rate is bound as a null of type double, so the column gets NULL and stays distinct
    // from a rate of 0. Calling rate() only in the other branch keeps its check away from a
    // missing value.
    values.insert(u"DC_RATE"_s, rateText.isNull() ? QVariant(QMetaType::fromType<double>())
                                                  : QVariant(rate(p, u"ADC_RATE"_s, u"할인율"_s)));
    values.insert(u"ONCE_USE_QTY"_s, whole(p, u"AONCE_USE_QTY"_s, u"일회"_s, false));
    values.insert(u"DAILY_USE_QTY"_s, whole(p, u"ADAILY_USE_QTY"_s, u"일"_s, false));
    values.insert(u"YEARLY_USE_QTY"_s, whole(p, u"AYEARLY_USE_QTY"_s, u"년"_s, false));
    values.insert(u"TICKET_CNT"_s, whole(p, u"ATICKET_CNT"_s, u"권종"_s, false));
    return values;
}

const QString kLimitSets = u"DC_RATE = :DC_RATE, ONCE_USE_QTY = :ONCE_USE_QTY, DAILY_USE_QTY = :DAILY_USE_QTY, "
                           "YEARLY_USE_QTY = :YEARLY_USE_QTY, TICKET_CNT = :TICKET_CNT, U_DATE = :U_DATE, "
                           "U_EMP_NO = :U_EMP_NO, U_IP = :U_IP"_s;
// The order here must match kLimitValues and also the SELECT list in registerLimits, because
// INSERT pairs columns by position. Swapping two quantities in one place alone would store them
// under each other's names without an error.
const QString kLimitColumns =
    u"DC_RATE, ONCE_USE_QTY, DAILY_USE_QTY, YEARLY_USE_QTY, TICKET_CNT, U_DATE, U_EMP_NO, U_IP"_s;
const QString kLimitValues =
    u":DC_RATE, :ONCE_USE_QTY, :DAILY_USE_QTY, :YEARLY_USE_QTY, :TICKET_CNT, :U_DATE, :U_EMP_NO, :U_IP"_s;

// Uses the row count of the UPDATE to decide whether the guest type and outlet already have a row,
// so no separate lookup is needed.
void saveBaseLimit(ProcContext& p) {
    NamedValues values = limitValues(p);
    values.insert(u"GUEST_TYPE"_s, required(p, u"AGUEST_TYPE"_s, u"우대구분"_s));
    values.insert(u"UPJANG_CODE"_s, required(p, u"AUPJANG_CODE"_s, u"영업장코드"_s));
    if (p.exec(u"UPDATE JC030BA SET "_s + kLimitSets + u" WHERE GUEST_TYPE = :GUEST_TYPE AND UPJANG_CODE = :UPJANG_CODE"_s,
               values) > 0)
        return;
    // Reached only when a new row is about to be made; changing a stored row does not go through
    // the outlet check.
    requireOutlet(p, values.value(u"UPJANG_CODE"_s).toString());
    p.exec(u"INSERT INTO JC030BA (GUEST_TYPE, UPJANG_CODE, "_s + kLimitColumns + u") VALUES (:GUEST_TYPE, :UPJANG_CODE, "_s +
               kLimitValues + u")"_s,
           values);
}

void saveMemberLimit(ProcContext& p) {
    NamedValues values = limitValues(p);
    values.insert(u"MEMBER_NO"_s, required(p, u"AMEMBER_NO"_s, u"사원번호"_s));
    values.insert(u"UPJANG_CODE"_s, required(p, u"AUPJANG_CODE"_s, u"영업장코드"_s));
    // Equality with UPJANG_CODE cannot match NULL, so rows of the holder without an outlet are
    // left alone.
    if (p.exec(u"UPDATE JC030MS SET "_s + kLimitSets + u" WHERE MEMBER_NO = :MEMBER_NO AND UPJANG_CODE = :UPJANG_CODE"_s,
               values) > 0)
        return;
    requireOutlet(p, values.value(u"UPJANG_CODE"_s).toString());
    p.exec(u"INSERT INTO JC030MS (MEMBER_NO, UPJANG_CODE, "_s + kLimitColumns + u") VALUES (:MEMBER_NO, :UPJANG_CODE, "_s +
               kLimitValues + u")"_s,
           values);
}

// The holders of the list: the conditions the screen searched with, the period ending today or
// later by the database's date (:TODAY stands for it).
const QString kHolders = u"SELECT A.MEMBER_NO FROM BA040MS A WHERE A.MEMBER_NO LIKE :MEM_GUBUN ESCAPE '\\' "
                         "AND A.USE_DATE_TO >= :TODAY AND (A.GUEST_TYPE = :GUEST_TYPE OR :GUEST_TYPE IS NULL) "
                         "AND (A.MEMBER_NO = :MEMBER_NO OR :MEMBER_NO IS NULL)"_s;

// Replaces limits in two statements that select holders by the same condition. The base rows are
// joined by guest type, so a holder whose type has three base rows ends with three personal rows,
// and one whose type has none ends with no outlet rows.
void registerLimits(ProcContext& p) {
    NamedValues values = audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    values.insert({{u"MEM_GUBUN"_s, startsWithPattern(p.text(u"AMEM_GUBUN"_s).trimmed())},
                   {u"GUEST_TYPE"_s, p.text(u"AGUEST_TYPE"_s).trimmed()},
                   {u"MEMBER_NO"_s, p.text(u"AMEMBER_NO"_s).trimmed()}});
    // The date expression depends on the database driver, so it is put into the text rather than
    // bound. The replacement is made on a copy, as replace() changes its string in place.
    const QString holders = QString(kHolders).replace(u":TODAY"_s, serverTodaySql(p.db().driver()));
    // Must run before the INSERT, which would otherwise add to the old rows and then lose its own
    // to this DELETE. Rows without an outlet are kept.
    p.exec(u"DELETE FROM JC030MS WHERE UPJANG_CODE IS NOT NULL AND MEMBER_NO IN ("_s + holders + u")"_s, values);
    p.exec(u"INSERT INTO JC030MS (MEMBER_NO, UPJANG_CODE, "_s + kLimitColumns +
               u") SELECT H.MEMBER_NO, B.UPJANG_CODE, B.DC_RATE, B.ONCE_USE_QTY, B.DAILY_USE_QTY, B.YEARLY_USE_QTY, "
               "B.TICKET_CNT, :U_DATE, :U_EMP_NO, :U_IP FROM BA040MS H JOIN JC030BA B ON B.GUEST_TYPE = H.GUEST_TYPE "
               "WHERE H.MEMBER_NO IN ("_s +
               holders + u")"_s,
           values);
}

// An empty or unknown kind is refused before anything is written.
void saveLimits(ProcContext& p) {
    const QString gubun = p.text(u"AGUBUN"_s);
    if (gubun == u"1")
        saveBaseLimit(p);
    else if (gubun == u"2")
        registerLimits(p);
    else if (gubun == u"3")
        saveMemberLimit(p);
    else
        p.raise(u"처리구분이 올바르지 않습니다: "_s + gubun);
}

// Holds the parameters of all three kinds in one list; AMEM_GUBUN, for instance, is read only by
// kind "2".
const ProcedureRegistrar kSaveLimits({u"PR_JGI015_01"_s,
                                      {{u"AGUBUN"_s},
                                       {u"AMEM_GUBUN"_s},
                                       {u"AMEMBER_NO"_s},
                                       {u"AUPJANG_CODE"_s},
                                       {u"AGUEST_TYPE"_s},
                                       {u"ADC_RATE"_s},
                                       {u"AONCE_USE_QTY"_s},
                                       {u"ADAILY_USE_QTY"_s},
                                       {u"AYEARLY_USE_QTY"_s},
                                       {u"ATICKET_CNT"_s},
                                       {u"AU_EMP_NO"_s},
                                       {u"AU_IP"_s}},
                                      saveLimits});

}  // namespace

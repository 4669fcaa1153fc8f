// The outlet master's procedures: the outlet save with its code numbering, and the copies of a
// standard outlet's POS terminals, payment methods and base discount rates.
#include "framework/Clock.h"
#include "framework/data/RecordSet.h"
#include "framework/data/StoredProc.h"
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// "[caption] 는 필수 입력 항목입니다.": the message a screen gives for a missing entry.
[[noreturn]] void refuseMissing(const ProcContext& p, const QString& caption) {
    p.raise(u'[' + caption + u"] 는 필수 입력 항목입니다."_s);
}

// The first character of a combo's whole text ("Y : 사용" gives "Y"); empty stays empty.
QString firstLetter(const QString& comboText) { return comboText.trimmed().left(1); }

bool outletExists(ProcContext& p, const QString& code) {
    return !p.scalar(u"SELECT UPJANG_CODE FROM JA010MS WHERE UPJANG_CODE = :CODE"_s, {{u"CODE"_s, code}}).isNull();
}

// ---------------------------------------------------------------- PR_JAI012_01

const QList<ProcParamDef> kSaveParams = {
    {u"PDEPT_CODE2"_s},        {u"PDEPT_CODE3"_s},          {u"PDEPT_CODE4"_s},
    {u"PSAUP_CODE1"_s},        {u"PSAUP_CODE2"_s},          {u"PSAUP_CODE3"_s},
    {u"PSAUP_CODE4"_s},        {u"PUPJANG_TYPE"_s},         {u"PUPJANG_CODE"_s, ParamType::Text, ParamDir::InOut},
    {u"PUPJANG_NAME"_s},       {u"PUPJANG_ENG_NAME"_s},     {u"PUPJANG_SHORT_NAME"_s},
    {u"PUSE_YN"_s},            {u"PDIRECT_MANAGE_YN"_s},    {u"PREMARKS"_s},
    {u"PU_EMP_NO"_s},          {u"PU_IP"_s},                {u"PGUBUN"_s},
    {u"PMIS_UPJANG_GUBUN1"_s}, {u"PMIS_UPJANG_GUBUN2"_s},   {u"PMIS_UPJANG_GUBUN3"_s},
    {u"PMIS_FNB_SUM_CODE"_s},  {u"PMIS_SPORTS_SUM_CODE"_s}, {u"PMIS_ETC_SUM_CODE"_s},
    {u"PMIS_SUB_BUDGET_YN"_s}, {u"PMIS_SUM_UPJANG_CODE"_s}, {u"PMIS_DISPLAY_SEQ"_s, ParamType::Integer},
    {u"PDEPT_ITEM1"_s},        {u"PDEPT_ITEM2"_s},          {u"PDIVISION"_s},
};

// The next outlet code of a type from its sequence in ZX040MS (SEQ_GROUP = the type, SEQ_NO = the
// last code handed out). The sequence row is written first, which locks it until the call ends:
// a second workstation numbering the same type waits and then reads the code after this one.
// A type without a sequence row starts after the highest code of its first digit; when several
// workstations create that row at once, one insert wins and the others wait for it and number
// after it. Codes already taken are passed over; a type whose thousand is used up is refused.
QString nextOutletCode(ProcContext& p, const QString& type) {
    const int digit = type.at(0).digitValue();
    const QString prefix = type.left(1);
    const NamedValues group{{u"TYPE"_s, type}};
    if (p.scalar(u"SELECT COUNT(*) FROM ZX040MS WHERE SEQ_GROUP = :TYPE"_s, group).toLongLong() == 0) {
        const QVariant highest = p.scalar(u"SELECT MAX(UPJANG_CODE) FROM JA010MS WHERE UPJANG_CODE LIKE :PREFIX"_s,
                                          {{u"PREFIX"_s, prefix + QLatin1Char('%')}});
        p.exec(u"INSERT INTO ZX040MS (SEQ_GROUP, SEQ_NO) VALUES (:TYPE, :SEQ_NO) ON CONFLICT (SEQ_GROUP) DO NOTHING"_s,
               {{u"TYPE"_s, type}, {u"SEQ_NO"_s, highest.isNull() ? prefix + u"000"_s : highest.toString()}});
    }
    p.exec(u"UPDATE ZX040MS SET SEQ_NO = SEQ_NO WHERE SEQ_GROUP = :TYPE"_s, group);
    RecordSet taken;
    p.select(taken, u"SELECT UPJANG_CODE FROM JA010MS WHERE UPJANG_CODE LIKE :PREFIX"_s,
             {{u"PREFIX"_s, prefix + QLatin1Char('%')}});
    QSet<QString> takenCodes;
    for (int r = 0; r < taken.recordCount(); ++r) takenCodes.insert(taken.cellText(r, 0));

    const int first = digit * 1000;
    const int last = p.scalar(u"SELECT SEQ_NO FROM ZX040MS WHERE SEQ_GROUP = :TYPE"_s, group).toString().trimmed().toInt();
    int next = qMax(last, first) + 1;
    while (takenCodes.contains(u"%1"_s.arg(next, 4, 10, QLatin1Char('0')))) ++next;
    if (next > first + 999)
        p.raise(u"업장구분 ["_s + type + u"] 에 부여할 영업장코드가 남아 있지 않습니다."_s);
    const QString code = u"%1"_s.arg(next, 4, 10, QLatin1Char('0'));
    p.exec(u"UPDATE ZX040MS SET SEQ_NO = :CODE WHERE SEQ_GROUP = :TYPE"_s, {{u"CODE"_s, code}, {u"TYPE"_s, type}});
    return code;
}

// The outlet's values as the statements below name them.
NamedValues outletValues(const ProcContext& p, const QString& code) {
    NamedValues v;
    for (const char* name : {"DEPT_CODE2", "DEPT_CODE3", "DEPT_CODE4", "SAUP_CODE1", "SAUP_CODE2", "SAUP_CODE3",
                             "SAUP_CODE4", "UPJANG_TYPE", "UPJANG_NAME", "UPJANG_ENG_NAME", "UPJANG_SHORT_NAME",
                             "REMARKS", "MIS_UPJANG_GUBUN1", "MIS_UPJANG_GUBUN2", "MIS_UPJANG_GUBUN3",
                             "MIS_FNB_SUM_CODE", "MIS_SPORTS_SUM_CODE", "MIS_ETC_SUM_CODE", "MIS_SUB_BUDGET_YN",
                             "MIS_SUM_UPJANG_CODE", "MIS_DISPLAY_SEQ", "DEPT_ITEM1", "DEPT_ITEM2", "U_EMP_NO", "U_IP"})
        v.insert(QLatin1String(name), p.value(u'P' + QLatin1String(name)));
    v.insert(u"UPJANG_TYPE"_s, p.text(u"PUPJANG_TYPE"_s).trimmed());
    v.insert(u"USE_YN"_s, firstLetter(p.text(u"PUSE_YN"_s)));
    v.insert(u"DIRECT_MANAGE_YN"_s, firstLetter(p.text(u"PDIRECT_MANAGE_YN"_s)));
    v.insert(u"UPJANG_CODE"_s, code);
    v.insert(u"U_DATE"_s, Clock::now());
    return v;
}

void insertOutlet(ProcContext& p, const NamedValues& v) {
    p.exec(QStringLiteral("INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_ENG_NAME, UPJANG_SHORT_NAME, UPJANG_TYPE,"
             " DEPT_CODE2, DEPT_CODE3, DEPT_CODE4, USE_YN, DIRECT_MANAGE_YN, REMARKS, MIS_UPJANG_GUBUN1,"
             " MIS_UPJANG_GUBUN2, MIS_UPJANG_GUBUN3, MIS_FNB_SUM_CODE, MIS_SPORTS_SUM_CODE, MIS_ETC_SUM_CODE,"
             " MIS_SUB_BUDGET_YN, MIS_SUM_UPJANG_CODE, MIS_DISPLAY_SEQ, SAUP_CODE1, SAUP_CODE2, SAUP_CODE3, SAUP_CODE4,"
             " U_DATE, U_EMP_NO, U_IP) VALUES (:UPJANG_CODE, :UPJANG_NAME, :UPJANG_ENG_NAME, :UPJANG_SHORT_NAME,"
             " :UPJANG_TYPE, :DEPT_CODE2, :DEPT_CODE3, :DEPT_CODE4, :USE_YN, :DIRECT_MANAGE_YN, :REMARKS,"
             " :MIS_UPJANG_GUBUN1, :MIS_UPJANG_GUBUN2, :MIS_UPJANG_GUBUN3, :MIS_FNB_SUM_CODE, :MIS_SPORTS_SUM_CODE,"
             " :MIS_ETC_SUM_CODE, :MIS_SUB_BUDGET_YN, :MIS_SUM_UPJANG_CODE, :MIS_DISPLAY_SEQ, :SAUP_CODE1,"
             " :SAUP_CODE2, :SAUP_CODE3, :SAUP_CODE4, :U_DATE, :U_EMP_NO, :U_IP)"),
           v);
}

// The screen neither shows nor edits the remarks and the display order and always sends them
// empty; an update keeps what they hold.
void updateOutlet(ProcContext& p, const NamedValues& v) {
    p.exec(QStringLiteral("UPDATE JA010MS SET UPJANG_NAME = :UPJANG_NAME, UPJANG_ENG_NAME = :UPJANG_ENG_NAME,"
             " UPJANG_SHORT_NAME = :UPJANG_SHORT_NAME, UPJANG_TYPE = :UPJANG_TYPE, DEPT_CODE2 = :DEPT_CODE2,"
             " DEPT_CODE3 = :DEPT_CODE3, DEPT_CODE4 = :DEPT_CODE4, USE_YN = :USE_YN,"
             " DIRECT_MANAGE_YN = :DIRECT_MANAGE_YN, REMARKS = COALESCE(:REMARKS, REMARKS),"
             " MIS_UPJANG_GUBUN1 = :MIS_UPJANG_GUBUN1, MIS_UPJANG_GUBUN2 = :MIS_UPJANG_GUBUN2,"
             " MIS_UPJANG_GUBUN3 = :MIS_UPJANG_GUBUN3, MIS_FNB_SUM_CODE = :MIS_FNB_SUM_CODE,"
             " MIS_SPORTS_SUM_CODE = :MIS_SPORTS_SUM_CODE, MIS_ETC_SUM_CODE = :MIS_ETC_SUM_CODE,"
             " MIS_SUB_BUDGET_YN = :MIS_SUB_BUDGET_YN, MIS_SUM_UPJANG_CODE = :MIS_SUM_UPJANG_CODE,"
             " MIS_DISPLAY_SEQ = COALESCE(:MIS_DISPLAY_SEQ, MIS_DISPLAY_SEQ), SAUP_CODE1 = :SAUP_CODE1,"
             " SAUP_CODE2 = :SAUP_CODE2, SAUP_CODE3 = :SAUP_CODE3, SAUP_CODE4 = :SAUP_CODE4, U_DATE = :U_DATE,"
             " U_EMP_NO = :U_EMP_NO, U_IP = :U_IP WHERE UPJANG_CODE = :UPJANG_CODE"),
           v);
}

// The companions: the summary codes in JA011MS, and the division in force in SX030MS (the
// outlet's other divisions stay as history, no longer in force). A new outlet always gets its
// summary row; an outlet saved again without one gets it only when a summary code is given.
void saveCompanions(ProcContext& p, const NamedValues& v, bool newOutlet) {
    const auto given = [&](const char* column) { return !v.value(QLatin1String(column)).toString().trimmed().isEmpty(); };
    if (p.exec(u"UPDATE JA011MS SET DEPT_ITEM1 = :DEPT_ITEM1, DEPT_ITEM2 = :DEPT_ITEM2 WHERE UPJANG_CODE = :UPJANG_CODE"_s, v) == 0 &&
        (newOutlet || given("DEPT_ITEM1") || given("DEPT_ITEM2")))
        p.exec(u"INSERT INTO JA011MS (UPJANG_CODE, DEPT_ITEM1, DEPT_ITEM2) VALUES (:UPJANG_CODE, :DEPT_ITEM1, :DEPT_ITEM2)"_s, v);

    const QString division = p.text(u"PDIVISION"_s).trimmed();
    const NamedValues key{{u"CODE"_s, v.value(u"UPJANG_CODE"_s)}, {u"DIVISION"_s, division}};
    p.exec(u"UPDATE SX030MS SET ADJUST_YN = 'N' WHERE UPJANG_CODE = :CODE"_s, key);
    if (division.isEmpty()) return;
    if (p.exec(u"UPDATE SX030MS SET ADJUST_YN = 'Y' WHERE UPJANG_CODE = :CODE AND DIVISION = :DIVISION"_s, key) == 0)
        p.exec(u"INSERT INTO SX030MS (UPJANG_CODE, DIVISION, ADJUST_YN) VALUES (:CODE, :DIVISION, 'Y')"_s, key);
}

// "I" numbers a new outlet and hands its code back in PUPJANG_CODE; "U" updates the outlet of
// PUPJANG_CODE. The type must be a known outlet type (J0003) whose first digit is the code's.
void saveOutlet(ProcContext& p) {
    const QString mode = p.text(u"PGUBUN"_s);
    if (mode != QLatin1String("I") && mode != QLatin1String("U"))
        p.raise(u"처리구분 ["_s + mode + u"] 이(가) 올바르지 않습니다."_s);
    const QString type = p.text(u"PUPJANG_TYPE"_s).trimmed();
    if (type.isEmpty()) refuseMissing(p, u"업장구분"_s);
    if (p.text(u"PUPJANG_NAME"_s).trimmed().isEmpty()) refuseMissing(p, u"영업장한글"_s);
    if (!type.at(0).isDigit() ||
        p.scalar(u"SELECT DETAIL FROM ZX010MS WHERE HEAD = 'J0003' AND DETAIL = :TYPE"_s, {{u"TYPE"_s, type}}).isNull())
        p.raise(u"업장구분 ["_s + type + u"] 은(는) 등록되지 않은 코드입니다."_s);

    QString code;
    if (mode == QLatin1String("I")) {
        code = nextOutletCode(p, type);
        insertOutlet(p, outletValues(p, code));
    } else {
        code = p.text(u"PUPJANG_CODE"_s).trimmed();
        if (code.isEmpty() || !outletExists(p, code)) p.raise(u"영업장 ["_s + code + u"] 이(가) 없습니다."_s);
        if (code.at(0) != type.at(0))
            p.raise(u"영업장코드 ["_s + code + u"] 와 업장구분 ["_s + type + u"] 의 첫 자리가 같아야 합니다."_s);
        updateOutlet(p, outletValues(p, code));
    }
    saveCompanions(p, outletValues(p, code), mode == QLatin1String("I"));
    p.setOut(u"PUPJANG_CODE"_s, code);
}

// ---------------------------------------------------------------- PR_JAI012_02 .. 04

const QList<ProcParamDef> kCopyParams = {
    {u"PSTANDARD_UPJANG_CODE"_s}, {u"PUPJANG_CODE"_s}, {u"PU_EMP_NO"_s}, {u"PU_IP"_s}};

// The values of a copy's statements: the two outlets (STANDARD, TARGET) and the audit columns.
// A copy is refused when either outlet is missing or the two are the same.
NamedValues copyValues(ProcContext& p) {
    const QString standard = p.text(u"PSTANDARD_UPJANG_CODE"_s).trimmed();
    const QString target = p.text(u"PUPJANG_CODE"_s).trimmed();
    if (target.isEmpty()) refuseMissing(p, u"영업장코드"_s);
    if (standard.isEmpty()) refuseMissing(p, u"기준 영업장"_s);
    if (standard == target) p.raise(u"기준 영업장과 같은 영업장에는 복사할 수 없습니다."_s);
    if (!outletExists(p, target)) p.raise(u"영업장 ["_s + target + u"] 이(가) 없습니다."_s);
    return {{u"STANDARD"_s, standard},
            {u"TARGET"_s, target},
            {u"U_DATE"_s, Clock::now()},
            {u"U_EMP_NO"_s, p.value(u"PU_EMP_NO"_s)},
            {u"U_IP"_s, p.value(u"PU_IP"_s)}};
}

[[noreturn]] void refuseEmptyStandard(const ProcContext& p, const NamedValues& values) {
    p.raise(u"기준 영업장 ["_s + values.value(u"STANDARD"_s).toString() + u"] 에 복사할 자료가 없습니다."_s);
}

// Brings the outlet's rows of a table to the standard outlet's, all or nothing (the call is one
// transaction): a row whose key the outlet lacks is added, a row it has takes the standard's
// values, and a row whose key the standard lacks stays as it is (with what refers to it). keys:
// the columns beside the outlet code that key a row; columns: the values copied. A standard
// outlet without rows is refused.
void copyFromStandard(ProcContext& p, const QString& table, const QStringList& keys, const QStringList& columns) {
    const NamedValues values = copyValues(p);
    QStringList sameKey;
    for (const QString& key : keys) sameKey.append(u"S."_s + key + u" = "_s + table + u'.' + key);
    const QString fromStandard =
        u"FROM "_s + table + u" S WHERE S.UPJANG_CODE = :STANDARD AND "_s + sameKey.join(u" AND "_s);
    QStringList assignments;
    for (const QString& column : columns)
        assignments.append(column + u" = (SELECT S."_s + column + u' ' + fromStandard + u')');
    const int updated = p.exec(u"UPDATE "_s + table + u" SET "_s + assignments.join(u", "_s) +
                                   u", U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP"
                                   " WHERE UPJANG_CODE = :TARGET AND EXISTS (SELECT 1 "_s + fromStandard + u')',
                               values);
    QStringList sameTargetKey;
    for (const QString& key : keys) sameTargetKey.append(u"T."_s + key + u" = "_s + table + u'.' + key);
    const QString copied = (keys + columns).join(u", "_s);
    const int added = p.exec(u"INSERT INTO "_s + table + u" (UPJANG_CODE, "_s + copied +
                                 u", U_DATE, U_EMP_NO, U_IP) SELECT :TARGET, "_s + copied +
                                 u", :U_DATE, :U_EMP_NO, :U_IP FROM "_s + table + u" WHERE UPJANG_CODE = :STANDARD"
                                 " AND NOT EXISTS (SELECT 1 FROM "_s + table + u" T WHERE T.UPJANG_CODE = :TARGET AND "_s +
                                 sameTargetKey.join(u" AND "_s) + u')',
                             values);
    if (updated + added <= 0) refuseEmptyStandard(p, values);
}

// POS terminals take the standard outlet's numbers and settings. A terminal is one physical
// device: it keeps its own address and card terminal id, and a terminal whose number the
// standard lacks stays as it is, with its sales and its multi-outlet map rows.
void copyPosTerminals(ProcContext& p) {
    copyFromStandard(p, u"JA010DT"_s, {u"POS_NO"_s},
                     QStringLiteral(
                         "FIRST_FORM_CODE, SOD_GUBUN_CODE, CLOSE_YN, MENU_ITEM1_YN, MENU_ITEM2_YN, PRESALE_YN, MODIFY_SAVE_YN,"
                         " CANCEL_YN, CANCEL_SAVE_YN, VOID_YN, VOID_PRICE_CHANGE_YN, RETURN_YN, ORDER_RESTORE_YN, WAIT_YN,"
                         " GUEST_COUNT_YN, KEYIN_YN, MASTERKEY_YN, GROUP_TICKET_YN, TICKET_PRT_YN, MEMBER_IMG_YN, OFFLINE_YN,"
                         " RECEIPT_REMARK1, RECEIPT_REMARK2, DIRECT_SELECT_YN, AREA_GUBUN")
                         .split(u", "_s));
}

// Payment methods: the standard's methods with their display order; a method only the outlet
// accepts stays.
void copyPayMethods(ProcContext& p) { copyFromStandard(p, u"JA030MS"_s, {u"PAY_CODE"_s}, {u"DISPLAY_SEQ"_s}); }

// Every discount row of the standard outlet, for all seasons and day classes; the outlet's rows of
// a guest type, season or day class the standard has none for stay.
void copyDiscounts(ProcContext& p) {
    copyFromStandard(p, u"JC010MS"_s, {u"GUEST_TYPE"_s, u"MENU_ITEM1"_s, u"MENU_ITEM2"_s},
                     {u"DC_RATE"_s, u"ONCE_USE_QTY"_s, u"DAILY_USE_QTY"_s, u"YEARLY_USE_QTY"_s});
}

const ProcedureRegistrar kSave({u"PR_JAI012_01"_s, kSaveParams, saveOutlet});
const ProcedureRegistrar kCopyPos({u"PR_JAI012_02"_s, kCopyParams, copyPosTerminals});
const ProcedureRegistrar kCopyPay({u"PR_JAI012_03"_s, kCopyParams, copyPayMethods});
const ProcedureRegistrar kCopyDiscounts({u"PR_JAI012_04"_s, kCopyParams, copyDiscounts});

}  // namespace

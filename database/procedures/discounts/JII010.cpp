// Stock movements of a coupon master in the coupon ledger JR030MS.
//
// PR_JII010_01 adds one "I" row for the master: AGUBUN "1" receipt (IN_QTY), "2" hand-out
// (OUT_QTY), "3" return (TURN_QTY), "4" discard (DIS_QTY), with the movement's date, remarks and
// employee: the manager of a hand-out or return (the recipient of a hand-out without one), the
// saving user otherwise. A movement needs a valid date and a quantity of at least 1; a hand-out's
// last serial must follow from its first serial and quantity and lie within the master's
// quantity.
#include "database/procedures/discounts/NumberRegister.h"
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/RecordSet.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

// Records one coupon stock movement as one ledger row. The four kinds differ only in the
// parameters they read and the quantity column they fill, so those names sit in the table kKinds
// and saveMovement runs the same steps for each. It checks the master, finds the kind, collects
// the values and inserts. A hand-out takes two extra steps, the serial range check and the
// recipient as a fallback employee.
struct Kind {
    const char* gubun;
    // Placed in the INSERT as text, since a column name cannot be bound. It must therefore come
    // from this fixed table and not from a parameter.
    const char* column;
    const char* dateParam;
    const char* qtyParam;
    const char* remarksParam;
    // Null for kinds without a manager, which saveMovement tests before using it.
    const char* managerParam;
    // Korean text, so it is read with fromUtf8 while the other fields, plain ASCII, are read as
    // Latin-1.
    const char* dateCaption;
};
// A row is one kind: "3", for example, reads ARETURN_DATE and ARETURN_QTY and fills TURN_QTY.
const Kind kKinds[] = {
    {"1", "IN_QTY", "AIPGO_DATE", "AIPGO_QTY", "AIPGO_REMARKS", nullptr, "입 고 일 자"},
    {"2", "OUT_QTY", "ACHULGO_DATE", "ACHULGO_QTY", "ACHULGO_REMARKS", "ACHULGO_MNUMBER", "출고일자"},
    {"3", "TURN_QTY", "ARETURN_DATE", "ARETURN_QTY", "ARETURN_REMARKS", "ARETURN_MNUMBER", "반 납 일 자"},
    {"4", "DIS_QTY", "ADISCARD_DATE", "ADISCARD_QTY", "ADISCARD_REMARKS", nullptr, "폐 기 일 자"},
};

// Checks both ends of the range against the quantity. With first serial 101 and quantity 50 the
// last must be 101 + 50 - 1 = 150; 151 is refused.
void checkHandOutRange(ProcContext& p, const QString& master, qint64 quantity) {
    const qint64 first = whole(p, u"ACHULGO_FROMNUMBER"_s, u"시작번호"_s).toLongLong();
    const qint64 last = whole(p, u"ACHULGO_TONUMBER"_s, u"시작번호"_s).toLongLong();
    if (first < 1 || last != first + quantity - 1)
        p.raise(u"출고 번호가 수량과 맞지 않습니다: %1 ~ %2"_s.arg(first).arg(last));
    // A coupon master keeps its quantity as text in BIRTH_DAY. Empty or non-numeric text converts
    // to 0.
    const qint64 stock = p.scalar(u"SELECT BIRTH_DAY FROM BA040MS WHERE MEMBER_NO = :MASTER"_s, {{u"MASTER"_s, master}})
                             .toString().trimmed().toLongLong();
    // A quantity of 0 means none is recorded, and the upper bound is then not applied. With 120
    // recorded, a range ending at 150 is refused.
    if (stock > 0 && last > stock) p.raise(u"등록된 쿠폰번호 수량보다 많습니다. 확인 바랍니다."_s);
}

// All checks come before the single INSERT, so a refused movement leaves no row.
void saveMovement(ProcContext& p) {
    const QString master = required(p, u"APKG_MASTER_NO"_s, u"쿠폰마스타번호"_s);
    if (!master.startsWith(u"70"_s) || !NumberRegister::exists(p, master))
        p.raise(u"쿠폰 마스타 ["_s + master + u"] 이(가) 없습니다."_s);
    const QString gubun = p.text(u"AGUBUN"_s);
    const Kind* kind = nullptr;
    for (const Kind& k : kKinds)
        if (gubun == QLatin1String(k.gubun)) kind = &k;
    // The kind is dereferenced from here on, so raise() must not return.
    if (!kind) p.raise(u"처리구분이 올바르지 않습니다: "_s + gubun);

    NamedValues v = audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    v.insert(u"PKG_MASTER_NO"_s, master);
    v.insert(u"M_DATE"_s, date(p, QLatin1String(kind->dateParam), QString::fromUtf8(kind->dateCaption), true));
    const qint64 quantity = whole(p, QLatin1String(kind->qtyParam), u"수 량"_s).toLongLong();
    if (quantity < 1) p.raise(u"[수 량] 은 1 이상이어야 합니다."_s);
    // Bound under one name whatever the kind; the column it lands in is chosen when the statement
    // is built.
    v.insert(u"QTY"_s, quantity);
    v.insert(u"REMARKS"_s, limited(p, QLatin1String(kind->remarksParam), u"비 고"_s, 50));
    QString employee = kind->managerParam ? p.text(QLatin1String(kind->managerParam)).trimmed() : QString();
    if (gubun == u"2") {
        checkHandOutRange(p, master, quantity);
        if (employee.isEmpty()) employee = p.text(u"AACCEPT_EMPNO"_s).trimmed();
    }
    // The saving user is the last resort. A hand-out with no manager and recipient "1234" stores
    // "1234"; a receipt has neither and stores the user.
    v.insert(u"EMP_NO"_s, employee.isEmpty() ? v.value(u"U_EMP_NO"_s).toString() : employee);
    // Tests only a manager or recipient that was sent; when the user stands in, employee is still
    // empty here.
    if (employee.size() > 8) p.raise(u"[관 리 자] 사번이 올바르지 않습니다: "_s + employee);

    // Names just one quantity column, so the row carries nothing from this call for the other
    // three.
    p.exec(u"INSERT INTO JR030MS (M_GUBUN, M_DATE, PKG_MASTER_NO, "_s + QLatin1String(kind->column) +
               u", EMP_NO, REMARKS, U_DATE, U_EMP_NO, U_IP) VALUES ('I', :M_DATE, :PKG_MASTER_NO, :QTY, :EMP_NO, "
               ":REMARKS, :U_DATE, :U_EMP_NO, :U_IP)"_s,
           v);
}

// The names in kKinds are plain strings looked up at run time; renaming a parameter here without
// changing that table would go unnoticed by the compiler.
const ProcedureRegistrar kMovement({u"PR_JII010_01"_s,
                                    {{u"APKG_MASTER_NO"_s},
                                     {u"AGUBUN"_s},
                                     {u"AIPGO_DATE"_s},
                                     {u"AIPGO_QTY"_s, ParamType::Integer},
                                     {u"AIPGO_REMARKS"_s},
                                     {u"ACHULGO_DATE"_s},
                                     {u"ACHULGO_QTY"_s, ParamType::Integer},
                                     {u"ACHULGO_FROMNUMBER"_s, ParamType::Integer},
                                     {u"ACHULGO_TONUMBER"_s, ParamType::Integer},
                                     {u"ACHULGO_FROMOUTDATE"_s},
                                     {u"ACHULGO_TOOUTDATE"_s},
                                     {u"AACCEPT_EMPNO"_s},
                                     {u"ACHULGO_MNUMBER"_s},
                                     {u"ACHULGO_MDEPT"_s},
                                     {u"ACHULGO_REMARKS"_s},
                                     {u"ARETURN_DATE"_s},
                                     {u"ARETURN_QTY"_s, ParamType::Integer},
                                     {u"ARETURN_MNUMBER"_s},
                                     {u"ARETURN_DEPT"_s},
                                     {u"ARETURN_REMARKS"_s},
                                     {u"ADISCARD_DATE"_s},
                                     {u"ADISCARD_QTY"_s, ParamType::Integer},
                                     {u"ADISCARD_REMARKS"_s},
                                     {u"AU_EMP_NO"_s},
                                     {u"AU_IP"_s}},
                                    saveMovement});

}  // namespace

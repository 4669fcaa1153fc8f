// PR_JEI050_01: an exchange-coupon range, the numbers "50" + an eight-digit serial from the first
// to the last serial, kept in the register BA040MS under one representative number
// (CAP_MEMBER_NO, the range's first number when it was made).
//
// PEDITSTATUS "2" makes a new range; "1" changes the range of PCAPMEMBERNO: its name, class and
// period go to every number, serials that leave the range are removed and serials that join it
// are added. A refusal is not an error: its reason comes back in POUTPUTVALUE and nothing is
// written; an empty POUTPUTVALUE means the range was saved.
#include "database/procedures/discounts/NumberRegister.h"
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/RecordSet.h"
#include "framework/data/StoredProc.h"
#include <QDate>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

const QString kFamily = u"50"_s;
constexpr qint64 kMaxRange = 10000;
constexpr qint64 kMaxSerial = 99999999;

// What one call asks for.
struct Range {
    QString cap;
    QString name;
    QString from;
    QString to;
    QString guestType;
    qint64 first = 0;
    qint64 last = 0;
};

QString numberOf(qint64 serial) { return kFamily + u"%1"_s.arg(serial, 8, 10, QLatin1Char('0')); }

bool isDate(const QString& text) { return text.size() == 8 && QDate::fromString(text, u"yyyyMMdd"_s).isValid(); }

// Why the range cannot be saved as it stands; empty when it can. `own` is the representative
// number whose numbers the range may keep (empty for a new range).
QString refusalOf(ProcContext& p, const Range& r, const QString& own) {
    if (r.name.isEmpty()) return u"쿠폰명을(를) 정확히 입력하십시오."_s;
    if (r.first < 1 || r.first > kMaxSerial) return u"시작번호는 1 부터 99999999 까지입니다."_s;
    if (r.last < r.first || r.last > kMaxSerial) return u"끝번호는 시작번호보다 크거나 같고 99999999 이하여야 합니다."_s;
    if (r.last - r.first + 1 > kMaxRange) return u"한번에 최대입력 수량은 10,000건입니다."_s;
    if (!isDate(r.from) || !isDate(r.to)) return u"사용기간을(를) 정확히 입력하십시오."_s;
    if (r.from > r.to) return u"사용기간의 시작일이 종료일보다 늦습니다."_s;
    const bool classOk = p.scalar(u"SELECT COUNT(*) FROM ZX010MS WHERE HEAD = 'Z0006' AND DETAIL = :DETAIL "
                                  "AND ITEM2 = 'Y'"_s,
                                  {{u"DETAIL"_s, r.guestType}})
                             .toLongLong() > 0;
    if (!classOk) return u"시설이용을(를) 정확히 입력하십시오."_s;
    // Numbers of the new serials that another range (or anything else) holds already.
    const QString taken = p.scalar(u"SELECT MIN(MEMBER_NO) FROM BA040MS WHERE MEMBER_NO BETWEEN :FIRST AND :LAST "
                                   "AND LENGTH(MEMBER_NO) = 10 "
                                   "AND (CAP_MEMBER_NO IS NULL OR CAP_MEMBER_NO <> :CAP OR :CAP IS NULL)"_s,
                                   {{u"FIRST"_s, numberOf(r.first)}, {u"LAST"_s, numberOf(r.last)}, {u"CAP"_s, own}})
                             .toString();
    if (!taken.isEmpty()) return u"이미 등록된 번호가 범위에 있습니다: "_s + taken;
    return {};
}

NamedValues rowValues(const ProcContext& p, const Range& r) {
    NamedValues values = RuleValues::audit(p, u"PUEMPNO"_s, u"PUIP"_s);
    values.insert({{u"MEMBER_NAME"_s, r.name},
                   {u"CAP_MEMBER_NO"_s, r.cap},
                   {u"USE_DATE_FROM"_s, r.from},
                   {u"USE_DATE_TO"_s, r.to},
                   {u"GUEST_TYPE"_s, r.guestType}});
    return values;
}

void insertSerials(ProcContext& p, const Range& r, const QSet<QString>& present) {
    QStringList numbers;
    for (qint64 serial = r.first; serial <= r.last; ++serial) {
        const QString number = numberOf(serial);
        if (!present.contains(number)) numbers.append(number);
    }
    NamedValues common = rowValues(p, r);
    const QVariant when = common.take(u"U_DATE"_s);
    common.insert(u"U_SYS_DATE"_s, when);
    NumberRegister::insertRows(p, numbers, {}, common);
}

QString saveRange(ProcContext& p, Range r, const QString& status) {
    NumberRegister::lockFamily(p, kFamily);
    if (status == u"2") {
        if (const QString refusal = refusalOf(p, r, {}); !refusal.isEmpty()) return refusal;
        r.cap = numberOf(r.first);
        insertSerials(p, r, {});
        return {};
    }
    if (r.cap.isEmpty()) return u"변경할 쿠폰대표 번호가 없습니다."_s;
    RecordSet held;
    p.select(held, u"SELECT MEMBER_NO FROM BA040MS WHERE CAP_MEMBER_NO = :CAP"_s, {{u"CAP"_s, r.cap}});
    if (held.isEmpty()) return u"쿠폰대표 ["_s + r.cap + u"] 의 번호가 없습니다."_s;
    if (const QString refusal = refusalOf(p, r, r.cap); !refusal.isEmpty()) return refusal;

    QSet<QString> kept;
    QStringList leaving;
    for (int row = 0; row < held.recordCount(); ++row) {
        const QString number = held.cellText(row, 0);
        if (number >= numberOf(r.first) && number <= numberOf(r.last))
            kept.insert(number);
        else
            leaving.append(number);
    }
    if (const QString used = NumberRegister::firstUsed(p, leaving); !used.isEmpty())
        return u"판매에 사용된 번호는 범위에서 뺄 수 없습니다: "_s + used;
    NumberRegister::deleteRows(p, leaving);
    p.exec(u"UPDATE BA040MS SET MEMBER_NAME = :MEMBER_NAME, USE_DATE_FROM = :USE_DATE_FROM, USE_DATE_TO = :USE_DATE_TO, "
           "GUEST_TYPE = :GUEST_TYPE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, U_SYS_DATE = :U_DATE "
           "WHERE CAP_MEMBER_NO = :CAP_MEMBER_NO"_s,
           rowValues(p, r));
    insertSerials(p, r, kept);
    return {};
}

void saveExchangeCoupons(ProcContext& p) {
    const QString status = p.text(u"PEDITSTATUS"_s);
    QString refusal;
    if (status != u"1" && status != u"2") {
        refusal = u"처리구분이 올바르지 않습니다: "_s + status;
    } else {
        Range r;
        r.cap = p.text(u"PCAPMEMBERNO"_s).trimmed();
        r.name = p.text(u"PMEMBERNAME"_s).trimmed();
        r.from = p.text(u"PDATEFROM"_s).trimmed();
        r.to = p.text(u"PDATETO"_s).trimmed();
        r.guestType = p.text(u"PGUESTTYPE"_s).trimmed();
        r.first = p.integer(u"PBEGINNUMBER"_s);
        r.last = p.integer(u"PENDNUMBER"_s);
        refusal = saveRange(p, r, status);
    }
    p.setOut(u"POUTPUTVALUE"_s, refusal);
}

const ProcedureRegistrar kSaveRange({u"PR_JEI050_01"_s,
                                     {{u"PBEGINNUMBER"_s, ParamType::Float},
                                      {u"PENDNUMBER"_s, ParamType::Float},
                                      {u"PCAPMEMBERNO"_s},
                                      {u"PMEMBERNAME"_s},
                                      {u"PDATEFROM"_s},
                                      {u"PDATETO"_s},
                                      {u"PGUESTTYPE"_s},
                                      {u"PUEMPNO"_s},
                                      {u"PUIP"_s},
                                      {u"PEDITSTATUS"_s},
                                      {u"POUTPUTVALUE"_s, ParamType::Text, ParamDir::Out}},
                                     saveExchangeCoupons});

}  // namespace

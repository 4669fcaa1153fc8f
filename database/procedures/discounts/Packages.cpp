/*
 * Issues package numbers and checks, writes and deletes package rows through SQL run on the
 * caller's ProcContext. A saving procedure calls lock() before nextNumber(), because the number is
 * only read from the table and nothing reserves it until insertHeader() has stored it. Refusals go
 * through p.raise(), and the code after each one relies on it not returning.
 */
#include "database/procedures/discounts/Packages.h"
#include "database/procedures/discounts/NumberRegister.h"
#include "framework/data/StoredProc.h"
#include <cmath>

using namespace Qt::StringLiterals;

namespace Packages {

namespace {
constexpr qint64 kFirstNumber = 200001;
}

void lock(ProcContext& p) { NumberRegister::lockFamily(p, u"JI010MS"_s); }

QString nextNumber(ProcContext& p) {
    // LTRIM strips leading digits, so an empty rest means the number holds digits only. As the
    // numbers compared all have six characters, the greatest text is also the greatest number.
    const QString highest = p.scalar(u"SELECT MAX(PAKAGE_NO) FROM JI010MS WHERE LENGTH(PAKAGE_NO) = 6 "
                                     "AND LTRIM(PAKAGE_NO, '0123456789') = ''"_s)
                                .toString();
    // No match gives 200001, a highest of 150000 still gives 200001, and 200417 gives 200418.
    const qint64 next = highest.isEmpty() ? kFirstNumber : qMax(kFirstNumber, highest.toLongLong() + 1);
    // A seven-digit number would fall outside the LENGTH = 6 filter, so the next call would see
    // 999999 again and draw the same number twice.
    if (next > 999999) p.raise(u"패키지번호를 더 이상 발급할 수 없습니다."_s);
    return QString::number(next);
}

bool exists(ProcContext& p, const QString& package) {
    return p.scalar(u"SELECT COUNT(*) FROM JI010MS WHERE PAKAGE_NO = :PAKAGE_NO"_s, {{u"PAKAGE_NO"_s, package}})
               .toLongLong() > 0;
}

QString requireMaster(ProcContext& p, const QString& master) {
    const QString number = master.trimmed();
    if (number.isEmpty()) p.raise(u"[패키지마스타번호] 는 필수 입력 항목입니다."_s);
    // The prefix test comes first because the register also holds other families, whose numbers
    // exists() would accept.
    if (!number.startsWith(u"52"_s) || !NumberRegister::exists(p, number))
        p.raise(u"패키지 마스타 ["_s + number + u"] 이(가) 없습니다."_s);
    return number;
}

void insertHeader(ProcContext& p, const NamedValues& columns) {
    // Columns and placeholders both come from this one list, so they line up whatever order the
    // map yields.
    const QStringList names = columns.keys();
    QStringList params;
    for (const QString& name : names) params.append(u":"_s + name);
    p.exec(u"INSERT INTO JI010MS ("_s + names.join(u", "_s) + u") VALUES ("_s + params.join(u", "_s) + u")"_s,
           columns);
}

void insertLine(ProcContext& p, const QString& package, const Line& line, const NamedValues& audit) {
    // The statement also binds U_DATE, U_EMP_NO and U_IP, so audit has to supply these three.
    NamedValues v = audit;
    v.insert(u"PAKAGE_NO"_s, package);
    v.insert(u"PAKAGE_SEQ"_s, line.seq);
    v.insert(u"UPJANG_CODE"_s, line.outlet);
    v.insert(u"MENU_CODE"_s, line.menu);
    v.insert(u"MENU_ITEM1"_s, line.roomType.isEmpty() ? u"1"_s : line.roomType);
    v.insert(u"MENU_ITEM2"_s, line.nights.isEmpty() ? u"1"_s : line.nights);
    v.insert(u"PAKAGE_QTY"_s, line.quantity);
    v.insert(u"PAKAGE_AMT"_s, line.amount);
    p.exec(u"INSERT INTO JI010DT (PAKAGE_NO, PAKAGE_SEQ, UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, PAKAGE_QTY, "
           "PAKAGE_AMT, U_DATE, U_EMP_NO, U_IP) VALUES (:PAKAGE_NO, :PAKAGE_SEQ, :UPJANG_CODE, :MENU_CODE, :MENU_ITEM1, "
           ":MENU_ITEM2, :PAKAGE_QTY, :PAKAGE_AMT, :U_DATE, :U_EMP_NO, :U_IP)"_s,
           v);
}

void remove(ProcContext& p, const QString& package) {
    // The sale check runs before either delete, and the lines go before the header so that none is
    // left without its package.
    const bool sold = p.scalar(u"SELECT COUNT(*) FROM IA010MS WHERE ACCEPT_MEMBER_NO = :PAKAGE_NO"_s,
                               {{u"PAKAGE_NO"_s, package}})
                          .toLongLong() > 0;
    if (sold) p.raise(u"판매된 패키지는 삭제할 수 없습니다: "_s + package);
    p.exec(u"DELETE FROM JI010DT WHERE PAKAGE_NO = :PAKAGE_NO"_s, {{u"PAKAGE_NO"_s, package}});
    p.exec(u"DELETE FROM JI010MS WHERE PAKAGE_NO = :PAKAGE_NO"_s, {{u"PAKAGE_NO"_s, package}});
}

qint64 amount(const ProcContext& p, const QString& param, const QString& caption) {
    QString text = p.text(param).trimmed();
    text.remove(u',');
    if (text.isEmpty()) return 0;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Up to 1e15 a double holds whole numbers exactly, so the final cast loses nothing. Negative
    // amounts pass.
    if (!ok || std::abs(value) > 1e15) p.raise(u"[%1] 는 숫자로 입력하십시오: %2"_s.arg(caption, p.text(param)));
    // The tables keep whole numbers: a fraction would be lost without a word.
    if (value != std::trunc(value)) p.raise(u"[%1] 는 소수점 없이 입력하십시오: %2"_s.arg(caption, p.text(param)));
    return qint64(value);
}

}  // namespace Packages

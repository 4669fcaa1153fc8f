// PR_JFI010_01: saves ("U") or deletes ("D") one preferential ticket of JD010MS.
//
// A ticket's number is "51" and an eight-digit serial. A save without a number is a new ticket:
// its number is drawn here, inside the call, as the highest "51" number plus one, with the
// family locked, so that two workstations saving at once never get the same number. A save with
// a number inserts or updates that ticket.
//
// The ticket is also a number of the register BA040MS (its holder's name, validity and class),
// where the POS and the usage reports find every numbered document; the register row follows
// every save and delete of the ticket.
#include "database/procedures/discounts/NumberRegister.h"
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

// Keeps a ticket and its register row in step. A delete removes the ticket, its JD010DT rows and
// its register row under one number. A save checks the input, settles the number (the one given or
// a newly drawn one), writes JD010MS and then copies name, period and class to BA040MS. Both
// writes share one value map, so DCCOUPON_NO must be in it before the first of them runs.
const QString kFamily = u"51"_s;
const QString kFirst = u"5100000001"_s;

// Accepts a number of the register's length that starts with the family and holds nothing but
// digits: "5100000001" passes, "510000001" is too short and "51A0000001" has a letter. saveTicket
// applies it to numbers sent by the caller, not to drawn ones.
bool isTicketNumber(const QString& number) {
    if (number.size() != NumberRegister::kNumberLength || !number.startsWith(kFamily)) return false;
    for (const QChar c : number)
        if (!c.isDigit()) return false;
    return true;
}

// The next number of the family: past every ticket and every register number of it.
QString nextTicketNumber(ProcContext& p) {
    // The lock must come before both lookups. A maximum read earlier could be out of date by the
    // time it is used, and two calls could arrive at the same number.
    NumberRegister::lockFamily(p, kFamily);
    const QString fromRegister = NumberRegister::next(p, kFamily, kFirst);
    // MAX compares text, which matches numeric order because the filter keeps just ten-character
    // numbers made of digits. Without it a value such as "51A0000001" could be the maximum, and
    // toLongLong would turn that into 0.
    const QString highest = p.scalar(u"SELECT MAX(DCCOUPON_NO) FROM JD010MS WHERE DCCOUPON_NO LIKE '51%' "
                                     "AND LENGTH(DCCOUPON_NO) = 10 AND LTRIM(DCCOUPON_NO, '0123456789') = ''"_s)
                                .toString();
    // With no ticket stored yet, the register alone decides the number.
    if (highest.isEmpty()) return fromRegister;
    const qint64 following = highest.toLongLong() + 1;
    // The serial is used up: 5199999999 + 1 is 5200000000, which no longer starts with "51".
    if (following > 5199999999LL) p.raise(u"'51' 로 시작하는 번호를 더 이상 발급할 수 없습니다."_s);
    // The larger candidate is free in both tables. If the register offers 5100000050 and the
    // tickets 5100000043, the result is 5100000050. Comparing them as text is right as long as
    // both have ten digits.
    return qMax(fromRegister, QString::number(following));
}

// The ticket row goes first because its row count shows whether the ticket exists; an unknown
// number is refused before the detail and register rows are touched. Those two deletes are not
// counted, so a ticket without such rows can be deleted too.
void deleteTicket(ProcContext& p, const QString& number) {
    const NamedValues key{{u"DCCOUPON_NO"_s, number}};
    if (p.exec(u"DELETE FROM JD010MS WHERE DCCOUPON_NO = :DCCOUPON_NO"_s, key) == 0)
        p.raise(u"우대권 ["_s + number + u"] 이(가) 없습니다."_s);
    p.exec(u"DELETE FROM JD010DT WHERE DCCOUPON_NO = :DCCOUPON_NO"_s, key);
    p.exec(u"DELETE FROM BA040MS WHERE MEMBER_NO = :DCCOUPON_NO"_s, key);
}

// Reads and checks all of a ticket's values except its number, which saveTicket adds. The names
// are the placeholders of the JD010MS statements, and registerTicket uses some of them again.
// Nothing is written here.
NamedValues ticketValues(ProcContext& p) {
    const QString guestType = required(p, u"PGUEST_TYPE"_s, u"우대구분"_s);
    requireCode(p, u"Z0006"_s, guestType, u"우대구분"_s);
    const QString from = date(p, u"PDATE_FROM"_s, u"유효기간(F)"_s);
    const QString to = date(p, u"PDATE_TO"_s, u"유효기간(T)"_s);
    // The dates are compared as text, which works because year, month and day stand in that order
    // at fixed width: "20240105" is later than "20231231". An empty end skips the test, and equal
    // dates make a one-day ticket.
    if (!from.isEmpty() && !to.isEmpty() && from > to) p.raise(u"유효기간의 시작일이 종료일보다 늦습니다."_s);
    const QVariant persons = whole(p, u"PUSE_QTY"_s, u"사용인원"_s, false);
    if (persons.toLongLong() < 0) p.raise(u"[사용인원] 은 0 이상이어야 합니다."_s);
    // The three rates are cast to qint64, which drops a fraction: 12.5 would be kept as 12.
    NamedValues values{{u"MEMBER_NO"_s, limited(p, u"PMEMBER_NO"_s, u"회원구분"_s, 10)},
                       {u"GUEST_NAME"_s, limited(p, u"PGUEST_NAME"_s, u"회원명"_s, 30)},
                       {u"GUEST_TYPE"_s, guestType},
                       {u"DATE_FROM"_s, from},
                       {u"DATE_TO"_s, to},
                       {u"REQ_EMP_NO"_s, limited(p, u"PREQ_EMP_NO"_s, u"신청자"_s, 8)},
                       {u"REQ_EMP_NAME"_s, limited(p, u"PREQ_EMP_NAME"_s, u"신청자명"_s, 30)},
                       {u"ISSUE_EMP_NO"_s, limited(p, u"PISSUE_EMP_NO"_s, u"발행자"_s, 8)},
                       {u"ISSUE_REASON_CODE"_s, limited(p, u"PISSUE_REASON_CODE"_s, u"발행사유"_s, 2)},
                       {u"USE_QTY"_s, persons},
                       {u"DC_RATE_1"_s, qint64(rate(p, u"PDC_RATE_1"_s, u"F/B 업장"_s))},
                       {u"DC_RATE_2"_s, qint64(rate(p, u"PDC_RATE_2"_s, u"부대 업장"_s))},
                       {u"DC_RATE_3"_s, qint64(rate(p, u"PDC_RATE_3"_s, u"스포츠 업장"_s))},
                       {u"REMARKS"_s, limited(p, u"PREMARKS"_s, u"비고"_s, 50)}};
    values.insert(audit(p, u"PU_EMP_NO"_s, u"PU_IP"_s));
    return values;
}

// The register row is found by the ticket's own number: BA040MS.MEMBER_NO takes DCCOUPON_NO, not
// the MEMBER_NO value in the map, which is a different field of the ticket. The guest's name
// becomes MEMBER_NAME, and U_DATE fills U_SYS_DATE.
void registerTicket(ProcContext& p, const NamedValues& values) {
    const int updated = p.exec(u"UPDATE BA040MS SET MEMBER_NAME = :GUEST_NAME, USE_DATE_FROM = :DATE_FROM, "
                               "USE_DATE_TO = :DATE_TO, GUEST_TYPE = :GUEST_TYPE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, "
                               "U_SYS_DATE = :U_DATE WHERE MEMBER_NO = :DCCOUPON_NO"_s,
                               values);
    // A ticket without a register row, as each newly drawn one is, gets its row here.
    if (updated == 0)
        p.exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, USE_DATE_FROM, USE_DATE_TO, GUEST_TYPE, U_EMP_NO, U_IP, "
               "U_SYS_DATE) VALUES (:DCCOUPON_NO, :GUEST_NAME, :DATE_FROM, :DATE_TO, :GUEST_TYPE, :U_EMP_NO, :U_IP, "
               ":U_DATE)"_s,
               values);
}

void saveTicket(ProcContext& p) {
    const QString gubun = p.text(u"PGUBUN"_s);
    // Trimming makes a number of blanks count as empty, so a save with it draws a new number.
    const QString number = p.text(u"PDCCOUPON_NO"_s).trimmed();
    if (gubun == u"D") {
        // An empty number means "new ticket" in a save but names nothing to delete, so it is
        // refused here.
        if (number.isEmpty()) p.raise(u"[우대권 번호] 는 필수 입력 항목입니다."_s);
        deleteTicket(p, number);
        return;
    }
    if (gubun != u"U") p.raise(u"처리구분이 올바르지 않습니다: "_s + gubun);

    // The input is checked before a number is drawn, so a refused save neither locks the family
    // nor looks for a number.
    NamedValues values = ticketValues(p);
    if (!number.isEmpty() && !isTicketNumber(number)) p.raise(u"우대권 번호가 올바르지 않습니다: "_s + number);
    // The number is drawn just when none was sent. A number that was sent is kept even if no
    // ticket has it yet, and the INSERT below then creates that ticket.
    values.insert(u"DCCOUPON_NO"_s, number.isEmpty() ? nextTicketNumber(p) : number);

    const int updated = p.exec(
        u"UPDATE JD010MS SET MEMBER_NO = :MEMBER_NO, GUEST_NAME = :GUEST_NAME, GUEST_TYPE = :GUEST_TYPE, "
        "DATE_FROM = :DATE_FROM, DATE_TO = :DATE_TO, REQ_EMP_NO = :REQ_EMP_NO, REQ_EMP_NAME = :REQ_EMP_NAME, "
        "ISSUE_EMP_NO = :ISSUE_EMP_NO, ISSUE_REASON_CODE = :ISSUE_REASON_CODE, USE_QTY = :USE_QTY, "
        "DC_RATE_1 = :DC_RATE_1, DC_RATE_2 = :DC_RATE_2, DC_RATE_3 = :DC_RATE_3, REMARKS = :REMARKS, "
        "U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP WHERE DCCOUPON_NO = :DCCOUPON_NO"_s,
        values);
    // A drawn number lies past all stored tickets of the family, so its UPDATE matches nothing and
    // the row is created here.
    if (updated == 0)
        p.exec(u"INSERT INTO JD010MS (DCCOUPON_NO, MEMBER_NO, GUEST_NAME, GUEST_TYPE, DATE_FROM, DATE_TO, REQ_EMP_NO, "
               "REQ_EMP_NAME, ISSUE_EMP_NO, ISSUE_REASON_CODE, USE_QTY, DC_RATE_1, DC_RATE_2, DC_RATE_3, REMARKS, "
               "U_DATE, U_EMP_NO, U_IP) VALUES (:DCCOUPON_NO, :MEMBER_NO, :GUEST_NAME, :GUEST_TYPE, :DATE_FROM, "
               ":DATE_TO, :REQ_EMP_NO, :REQ_EMP_NAME, :ISSUE_EMP_NO, :ISSUE_REASON_CODE, :USE_QTY, :DC_RATE_1, "
               ":DC_RATE_2, :DC_RATE_3, :REMARKS, :U_DATE, :U_EMP_NO, :U_IP)"_s,
               values);
    // Runs after an update as well as an insert, so a changed name, period or class reaches the
    // register in the same call.
    registerTicket(p, values);
}

const ProcedureRegistrar kSaveTicket({u"PR_JFI010_01"_s,
                                      {{u"PDCCOUPON_NO"_s},
                                       {u"PMEMBER_NO"_s},
                                       {u"PGUEST_NAME"_s},
                                       {u"PGUEST_TYPE"_s},
                                       {u"PDATE_FROM"_s},
                                       {u"PDATE_TO"_s},
                                       {u"PREQ_EMP_NO"_s},
                                       {u"PREQ_EMP_NAME"_s},
                                       {u"PISSUE_EMP_NO"_s},
                                       {u"PISSUE_REASON_CODE"_s},
                                       {u"PUSE_QTY"_s, ParamType::Float},
                                       {u"PREMARKS"_s},
                                       {u"PDC_RATE_1"_s, ParamType::Float},
                                       {u"PDC_RATE_2"_s, ParamType::Float},
                                       {u"PDC_RATE_3"_s, ParamType::Float},
                                       {u"PU_EMP_NO"_s},
                                       {u"PU_IP"_s},
                                       {u"PGUBUN"_s}},
                                      saveTicket});

}  // namespace

// Free coupon masters ("70" numbers of the register BA040MS) and their coupon numbers.
//
// PR_JII050_01 saves a master. AEDITSTATUS "2" (or no number) makes a new master: its number is
// drawn here, the next of the "70" series, and handed back in AMEMBER_NO, so that two
// workstations making masters at once get two numbers. Otherwise the master of AMEMBER_NO is
// updated, or inserted under that number when the register has none. A master that owns coupon
// numbers keeps its kind, guest type, validity, quantity and ticket kind.
//
// PR_JII050_02 works on a master's coupon numbers:
//   "1" registers them, as many as the master's quantity: number kind + coupon kind + a serial of
//       six digits that continues after the highest of that kind and coupon kind; a random number
//       kind (A0001 ITEM5 'Y') takes number kind + eight random digits. PASSWORD_NO numbers them
//       1, 2, ... within the master.
//   "2" deletes them, unless a sale line accepted one.
//   "3" gives the numbers whose serial lies from AFROM_SEQ to ATO_SEQ the name, validity and
//       remarks passed; "4" the same for the number ACOUPON_NO.
#include "database/procedures/discounts/NumberRegister.h"
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/RecordSet.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

// Maintains free coupon masters and the coupon numbers issued from them, both as rows of BA040MS.
// A coupon row points to its master through MAIN_MEMBER_NO, and the existence of such rows is the
// state that steers both procedures: isNumbered makes saveMaster lock the key fields and makes
// registerNumbers refuse a second issue. A master is saved first, then numbered from its stored
// values, after which its numbers can be changed or deleted. Deleting them opens the master for
// changes again. NumberRegister supplies locks, new numbers and bulk writes.
const QString kMasterFamily = u"70"_s;
// Has the ten digits and the "70" prefix that saveMaster demands of a typed number.
const QString kFirstMaster = u"7000000001"_s;
// The refusal in masterValues spells this limit out in its text, so the two have to change
// together.
constexpr qint64 kMaxQuantity = 99999;

// Leaves out the master's own row, so a master that names itself in MAIN_MEMBER_NO does not count
// as numbered.
bool isNumbered(ProcContext& p, const QString& master) {
    return p.scalar(u"SELECT COUNT(*) FROM BA040MS WHERE MAIN_MEMBER_NO = :MASTER AND MEMBER_NO <> :MASTER"_s,
                    {{u"MASTER"_s, master}})
               .toLongLong() > 0;
}

// The prefix test keeps the coupon procedures away from other series in the register, such as the
// "52" package masters.
QString requiredMaster(ProcContext& p) {
    const QString master = required(p, u"AMEMBER_NO"_s, u"쿠폰 마스타"_s);
    if (!master.startsWith(kMasterFamily) || !NumberRegister::exists(p, master))
        p.raise(u"쿠폰 마스타 ["_s + master + u"] 이(가) 없습니다."_s);
    return master;
}

// ---------------------------------------------------------------- PR_JII050_01

NamedValues masterValues(ProcContext& p) {
    NamedValues v = audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    // Only the refusal of an empty name matters here; the next line takes the value with its
    // length limit.
    required(p, u"AMEMBER_NAME"_s, u"무료쿠폰 명"_s);
    v.insert(u"MEMBER_NAME"_s, limited(p, u"AMEMBER_NAME"_s, u"무료쿠폰 명"_s, 30));
    v.insert(u"GUEST_TYPE"_s, required(p, u"AGUEST_TYPE"_s, u"우대구분"_s));
    const QString kind = required(p, u"AMEMORIAL_DAY"_s, u"구분번호"_s);
    // Two characters are needed because a coupon number is built on them: 2 for the kind plus 2
    // for the coupon kind plus 6 for the serial, or 2 plus 8 random digits, gives 10.
    if (kind.size() != 2) p.raise(u"[구분번호] 는 두 자리 번호구분입니다: "_s + kind);
    v.insert(u"MEMORIAL_DAY"_s, kind);
    const QString from = date(p, u"AUSE_DATE_FROM"_s, u"유효기간"_s, true);
    const QString to = date(p, u"AUSE_DATE_TO"_s, u"유효기간"_s, true);
    // Compared as text, which is date order only as long as date() returns a fixed-width form with
    // the year first.
    if (from > to) p.raise(u"유효기간의 시작일이 종료일보다 늦습니다."_s);
    v.insert(u"USE_DATE_FROM"_s, from);
    v.insert(u"USE_DATE_TO"_s, to);
    const qint64 quantity = whole(p, u"ABIRTH_DAY"_s, u"쿠폰수량"_s).toLongLong();
    if (quantity < 1 || quantity > kMaxQuantity) p.raise(u"[쿠폰수량] 은 1 에서 99999 사이여야 합니다."_s);
    // Converted back from the number, so an entry such as "0100" is stored as "100".
    // refuseLockedChange compares this text for equality and would take a different spelling for a
    // change.
    v.insert(u"BIRTH_DAY"_s, QString::number(quantity));
    v.insert(u"MEMORIAL_DAY_CODE"_s, required(p, u"AMEMORIAL_DAY_CODE"_s, u"권종코드"_s));
    v.insert(u"MEMBER_REMARK"_s, limited(p, u"AMEMBER_REMARK"_s, u"비고"_s, 50));
    // The three codes are checked against their code groups last, once the simpler checks have
    // passed.
    requireCode(p, u"A0001"_s, kind, u"구분번호"_s);
    requireCode(p, u"Z0006"_s, v.value(u"GUEST_TYPE"_s).toString(), u"우대구분"_s);
    requireCode(p, u"I0005"_s, v.value(u"MEMORIAL_DAY_CODE"_s).toString(), u"권종코드"_s);
    return v;
}

// A numbered master keeps what its numbers were made from.
void refuseLockedChange(ProcContext& p, const NamedValues& v) {
    // Lets the database compare: the count is 1 if the stored row still has all these values and 0
    // if one differs. Raising the quantity from 100 to 200 gives 0. Name and remark are not in the
    // condition, so they stay open to change. A stored NULL equals nothing and therefore counts as
    // a difference.
    const QVariant same = p.scalar(
        u"SELECT COUNT(*) FROM BA040MS WHERE MEMBER_NO = :MEMBER_NO AND MEMORIAL_DAY = :MEMORIAL_DAY "
        "AND GUEST_TYPE = :GUEST_TYPE AND USE_DATE_FROM = :USE_DATE_FROM AND USE_DATE_TO = :USE_DATE_TO "
        "AND BIRTH_DAY = :BIRTH_DAY AND MEMORIAL_DAY_CODE = :MEMORIAL_DAY_CODE"_s,
        v);
    if (same.toLongLong() == 0)
        p.raise(u"이미 등록된 쿠폰으로 수정할수 없습니다.\r수정하시려면 쿠폰삭제를 하신후 수정하세요."_s);
}

// Settles the number first, then lets its presence in the register choose between UPDATE and
// INSERT.
void saveMaster(ProcContext& p) {
    NamedValues v = masterValues(p);
    QString number = p.text(u"AMEMBER_NO"_s).trimmed();
    // Taken before the number is drawn and before the lookup below, so that both see the series
    // while this save holds it.
    NumberRegister::lockFamily(p, kMasterFamily);
    if (p.text(u"AEDITSTATUS"_s) == u"2" || number.isEmpty()) {
        number = NumberRegister::next(p, kMasterFamily, kFirstMaster);
    } else if (!number.startsWith(kMasterFamily) || number.size() != NumberRegister::kNumberLength) {
        // A typed number need not exist yet, so its form is checked here; otherwise the INSERT
        // below could put a malformed number into the series.
        p.raise(u"쿠폰 마스타 번호는 70 으로 시작하는 10 자리입니다: "_s + number);
    }
    v.insert(u"MEMBER_NO"_s, number);

    if (NumberRegister::exists(p, number)) {
        // Has to run before the UPDATE, since it compares the new values with the row as still
        // stored.
        if (isNumbered(p, number)) refuseLockedChange(p, v);
        p.exec(u"UPDATE BA040MS SET MEMBER_NAME = :MEMBER_NAME, MEMORIAL_DAY = :MEMORIAL_DAY, GUEST_TYPE = :GUEST_TYPE, "
               "USE_DATE_FROM = :USE_DATE_FROM, USE_DATE_TO = :USE_DATE_TO, BIRTH_DAY = :BIRTH_DAY, "
               "MEMORIAL_DAY_CODE = :MEMORIAL_DAY_CODE, MEMBER_REMARK = :MEMBER_REMARK, U_EMP_NO = :U_EMP_NO, "
               "U_IP = :U_IP, U_SYS_DATE = :U_DATE WHERE MEMBER_NO = :MEMBER_NO"_s,
               v);
    } else {
        p.exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, MEMORIAL_DAY, GUEST_TYPE, USE_DATE_FROM, USE_DATE_TO, "
               "BIRTH_DAY, MEMORIAL_DAY_CODE, MEMBER_REMARK, U_EMP_NO, U_IP, U_SYS_DATE) VALUES (:MEMBER_NO, "
               ":MEMBER_NAME, :MEMORIAL_DAY, :GUEST_TYPE, :USE_DATE_FROM, :USE_DATE_TO, :BIRTH_DAY, "
               ":MEMORIAL_DAY_CODE, :MEMBER_REMARK, :U_EMP_NO, :U_IP, :U_DATE)"_s,
               v);
    }
    // Set for updates as well, so the caller gets the number back whichever way the master was
    // saved.
    p.setOut(u"AMEMBER_NO"_s, number);
}

// ---------------------------------------------------------------- PR_JII050_02

struct Master {
    // The order of these fields matters: readMaster fills them by position.
    QString number, name, kind, guestType, from, to, ticketKind;
    qint64 quantity = 0;
};

// Expects a number that requiredMaster has accepted, since it reads row 0 without testing that
// there is one.
Master readMaster(ProcContext& p, const QString& number) {
    RecordSet m;
    p.select(m, u"SELECT MEMBER_NAME, MEMORIAL_DAY, GUEST_TYPE, USE_DATE_FROM, USE_DATE_TO, BIRTH_DAY, "
                "MEMORIAL_DAY_CODE FROM BA040MS WHERE MEMBER_NO = :MEMBER_NO"_s,
             {{u"MEMBER_NO"_s, number}});
    // Cells follow the SELECT list. Cell 5, the quantity, is passed over here and converted below,
    // which is why the ticket kind comes from cell 6.
    Master master{number,        m.cellText(0, 0), m.cellText(0, 1), m.cellText(0, 2),
                  m.cellText(0, 3), m.cellText(0, 4), m.cellText(0, 6)};
    // Text that is empty or not a number becomes 0, which registerNumbers then refuses.
    master.quantity = m.cellText(0, 5).trimmed().toLongLong();
    return master;
}

// Numbers of a random kind: the kind and eight random digits, none of them in the register or a
// coupon pool yet, looked up by key so that the draw costs the same however many are held.
QStringList randomNumbers(ProcContext& p, const QString& kind, qint64 count) {
    // Runs under the lock on the kind that registerNumbers takes first.
    return NumberRegister::drawRandom(p, kind, count, 90000000,
                                      u"번호구분 ["_s + kind + u"] 에 발급할 번호가 부족합니다."_s);
}

// Numbers of a kind and coupon kind: a six-digit serial after the highest one in use.
QStringList serialNumbers(ProcContext& p, const QString& prefix, qint64 count) {
    // The prefix is cut off to get the serial as a number. For prefix "7101" and next number
    // "7101000251" this gives 251.
    const qint64 first = NumberRegister::next(p, prefix, prefix + u"000001"_s).mid(prefix.size()).toLongLong();
    // The whole run must fit in six digits before one number is made. Starting at 999950, 50
    // numbers end at 999999 and pass; starting at 999951 they are refused.
    if (first + count - 1 > 999999) p.raise(u"쿠폰구분 ["_s + prefix + u"] 에 발급할 번호가 부족합니다."_s);
    QStringList numbers;
    // Pads the serial with zeros to six digits, so 251 becomes "000251" and the numbers keep one
    // length.
    for (qint64 i = 0; i < count; ++i) numbers.append(prefix + u"%1"_s.arg(first + i, 6, 10, QLatin1Char('0')));
    return numbers;
}

// Takes kind, guest type, validity and quantity from the stored master, not from the parameters of
// the same names, so the numbers match what was saved.
void registerNumbers(ProcContext& p, const Master& m) {
    if (isNumbered(p, m.number)) p.raise(u"이미 쿠폰번호가 등록된 마스타입니다: "_s + m.number);
    if (m.quantity < 1) p.raise(u"[쿠폰수량] 이 없는 마스타입니다: "_s + m.number);
    // Whether a kind is random is set by its entry in the code table, so the same call can go
    // either way for different masters.
    const bool random = p.scalar(u"SELECT COUNT(*) FROM ZX010MS WHERE HEAD = 'A0001' AND DETAIL = :KIND AND ITEM5 = 'Y'"_s,
                                 {{u"KIND"_s, m.kind}})
                            .toLongLong() > 0;
    // Locks the kind as a whole, before either way of drawing, so that two masters of one kind
    // cannot be given the same numbers.
    NumberRegister::lockFamily(p, m.kind);
    QStringList numbers;
    if (random) {
        numbers = randomNumbers(p, m.kind, m.quantity);
    } else {
        const QString couponKind = p.text(u"ACOUPON_GUBUN"_s).trimmed();
        // With the two characters of the number kind this makes the four-character prefix that
        // leaves six places for the serial.
        if (couponKind.size() != 2) p.raise(u"[쿠폰구분] 은 두 자리입니다."_s);
        numbers = serialNumbers(p, m.kind + couponKind, m.quantity);
    }
    QStringList serials;
    // Paired with numbers by position: the first number gets "1", the second "2". This serial
    // within the master is separate from the digits in the number, so "7101000251" can be serial
    // 1.
    for (qint64 i = 1; i <= m.quantity; ++i) serials.append(QString::number(i));
    NamedValues common{{u"MEMBER_NAME"_s, m.name},       {u"MAIN_MEMBER_NO"_s, m.number}, {u"MEMORIAL_DAY"_s, m.kind},
                       {u"GUEST_TYPE"_s, m.guestType},   {u"USE_DATE_FROM"_s, m.from},    {u"USE_DATE_TO"_s, m.to},
                       {u"MEMORIAL_DAY_CODE"_s, m.ticketKind}};
    // The audit values are copied one by one because common is keyed by register column, and the
    // register calls the date U_SYS_DATE, not U_DATE.
    const NamedValues who = audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    common.insert(u"U_EMP_NO"_s, who.value(u"U_EMP_NO"_s));
    common.insert(u"U_IP"_s, who.value(u"U_IP"_s));
    common.insert(u"U_SYS_DATE"_s, who.value(u"U_DATE"_s));
    NumberRegister::insertRows(p, numbers, serials, common);
}

// Without a range it returns every number of the master, and a negative toSerial, the default,
// turns the serial test off.
QStringList numbersOf(ProcContext& p, const QString& master, qint64 fromSerial = 1, qint64 toSerial = -1) {
    RecordSet rows;
    p.select(rows, u"SELECT MEMBER_NO, PASSWORD_NO FROM BA040MS WHERE MAIN_MEMBER_NO = :MASTER AND MEMBER_NO <> :MASTER"_s,
             {{u"MASTER"_s, master}});
    QStringList numbers;
    for (int r = 0; r < rows.recordCount(); ++r) {
        bool ok = false;
        const qint64 serial = rows.cellText(r, 1).trimmed().toLongLong(&ok);
        // Serials are stored as text, so they are compared after conversion; as text "10" would
        // sort before "2". Within a range a serial that is not a number is left out, while a call
        // for all numbers still includes it.
        if (toSerial < 0 || (ok && serial >= fromSerial && serial <= toSerial)) numbers.append(rows.cellText(r, 0));
    }
    return numbers;
}

// Deletes all or nothing: one number used in a sale keeps the whole set. The master's own row is
// not in the list and stays.
void deleteNumbers(ProcContext& p, const Master& m) {
    const QStringList numbers = numbersOf(p, m.number);
    // Must look at the complete list before the first row is deleted.
    if (const QString used = NumberRegister::firstUsed(p, numbers); !used.isEmpty())
        p.raise(u"판매에 사용된 쿠폰번호가 있어 삭제할 수 없습니다: "_s + used);
    NumberRegister::deleteRows(p, numbers);
}

// Gives every listed number the same values. Callers pass only numbers obtained from, or checked
// against, numbersOf, because the UPDATE itself does not look at the master.
void updateNumbers(ProcContext& p, const QStringList& numbers) {
    // Without this an empty range would skip the loop and look like a successful save.
    if (numbers.isEmpty()) p.raise(u"수정할 쿠폰번호가 없습니다."_s);
    NamedValues v = audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    required(p, u"AMEMBER_NAME"_s, u"쿠폰명"_s);
    v.insert(u"MEMBER_NAME"_s, limited(p, u"AMEMBER_NAME"_s, u"쿠폰명"_s, 50));
    const QString from = date(p, u"AUSE_DATE_FROM"_s, u"유효기간"_s, true);
    const QString to = date(p, u"AUSE_DATE_TO"_s, u"유효기간"_s, true);
    if (from > to) p.raise(u"유효기간의 시작일이 종료일보다 늦습니다."_s);
    v.insert(u"USE_DATE_FROM"_s, from);
    v.insert(u"USE_DATE_TO"_s, to);
    v.insert(u"MEMBER_REMARK"_s, limited(p, u"AMEMBER_REMARK"_s, u"비고"_s, 25));
    // Works in batches to bound the length of the IN list: 1200 numbers go out as 500, 500 and
    // 200. The counter hides the start date of the same name, which is already in v.
    for (int from = 0; from < numbers.size(); from += 500) {
        // Starts from a fresh copy each time, so a shorter last batch carries no numbers left from
        // the one before.
        NamedValues batch = v;
        QStringList names;
        for (int i = from; i < qMin<qsizetype>(from + 500, numbers.size()); ++i) {
            // Placeholders restart at :N0 in each batch; the statement needs the colon, the key of
            // the bound value goes without it.
            names.append(u":N%1"_s.arg(i - from));
            batch.insert(u"N%1"_s.arg(i - from), numbers.at(i));
        }
        p.exec(u"UPDATE BA040MS SET MEMBER_NAME = :MEMBER_NAME, USE_DATE_FROM = :USE_DATE_FROM, USE_DATE_TO = :USE_DATE_TO, "
               "MEMBER_REMARK = :MEMBER_REMARK, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, U_SYS_DATE = :U_DATE "
               "WHERE MEMBER_NO IN ("_s + names.join(u", "_s) + u")"_s,
               batch);
    }
}

// Reads the master before looking at the status, so every action, even an unknown one, first needs
// a valid master.
void saveNumbers(ProcContext& p) {
    const QString status = p.text(u"AEDITSTATUS"_s);
    const Master m = readMaster(p, requiredMaster(p));
    if (status == u"1") {
        registerNumbers(p, m);
    } else if (status == u"2") {
        deleteNumbers(p, m);
    } else if (status == u"3") {
        const qint64 from = whole(p, u"AFROM_SEQ"_s, u"From Number"_s).toLongLong();
        const qint64 to = whole(p, u"ATO_SEQ"_s, u"To Number"_s).toLongLong();
        if (from > to) p.raise(u"From Number 가 To Number 보다 큽니다."_s);
        // The range is inclusive: 11 to 20 selects ten serials if the master has them all. Serials
        // beyond the last are simply not found, and a range that finds none is refused by
        // updateNumbers.
        updateNumbers(p, numbersOf(p, m.number, from, to));
    } else if (status == u"4") {
        const QString coupon = required(p, u"ACOUPON_NO"_s, u"쿠폰번호"_s);
        // Ensures that the number belongs to this master; otherwise a coupon of another master, or
        // a master's own row, could be renamed through this call.
        if (!numbersOf(p, m.number).contains(coupon))
            p.raise(u"쿠폰번호 ["_s + coupon + u"] 은(는) 이 마스타의 번호가 아닙니다."_s);
        updateNumbers(p, {coupon});
    } else {
        p.raise(u"처리구분이 올바르지 않습니다: "_s + status);
    }
}

// AMEMBER_NO is InOut so that a newly drawn master number reaches the caller.
const ProcedureRegistrar kSaveMaster({u"PR_JII050_01"_s,
                                      {{u"AMEMBER_NO"_s, ParamType::Text, ParamDir::InOut},
                                       {u"AMEMBER_NAME"_s},
                                       {u"AMEMORIAL_DAY"_s},
                                       {u"AGUEST_TYPE"_s},
                                       {u"AUSE_DATE_FROM"_s},
                                       {u"AUSE_DATE_TO"_s},
                                       {u"ABIRTH_DAY"_s},
                                       {u"AMEMBER_REMARK"_s},
                                       {u"AMEMORIAL_DAY_CODE"_s},
                                       {u"AEDITSTATUS"_s},
                                       {u"AU_EMP_NO"_s},
                                       {u"AU_IP"_s}},
                                      saveMaster});

// Serves all four actions with one list: ACOUPON_GUBUN matters when serial numbers are registered,
// AFROM_SEQ and ATO_SEQ for "3", ACOUPON_NO for "4".
const ProcedureRegistrar kSaveNumbers({u"PR_JII050_02"_s,
                                       {{u"AMEMBER_NO"_s},
                                        {u"AMEMORIAL_DAY"_s},
                                        {u"AGUEST_TYPE"_s},
                                        {u"ABIRTH_DAY"_s},
                                        {u"AMEMORIAL_DAY_CODE"_s},
                                        {u"ACOUPON_GUBUN"_s},
                                        {u"AMEMBER_NAME"_s},
                                        {u"AUSE_DATE_FROM"_s},
                                        {u"AUSE_DATE_TO"_s},
                                        {u"AMEMBER_REMARK"_s},
                                        {u"AFROM_SEQ"_s},
                                        {u"ATO_SEQ"_s},
                                        {u"ACOUPON_NO"_s},
                                        {u"AEDITSTATUS"_s},
                                        {u"AU_EMP_NO"_s},
                                        {u"AU_IP"_s}},
                                       saveNumbers});

}  // namespace

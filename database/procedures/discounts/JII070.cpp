// Package coupon masters ("70" numbers of the register), their outlet rows (JI030MS), the pool
// of random numbers (JI030TM) and the coupon numbers made from it.
//
// PR_JII070_01 "1" saves a master. Without a number it is a new master: its number is drawn
// here as the next of the "70" series, which free coupon masters share, and handed back in
// APKGMASTERNUMBER; its management number is the one sent unless another master holds it, else
// the highest management number plus one, compared as numbers. A free coupon master (it has a
// ticket kind) is not changed here, and a master whose coupon numbers exist keeps its quantity.
// "2" saves an outlet row: without a sequence it is a new row, numbered here as the master's
// highest sequence plus one and handed back in ASEQNO; a row whose numbers exist keeps its
// outlet, serial range and guest type.
//
// PR_JII070_03 "C" fills the master's pool: as many random numbers as its outlet rows without
// numbers need together, less what the pool holds already. Package coupon numbers are of the
// random number kind "79": "79" and eight random digits, none in the register or in any pool.
// "T" makes the numbers of an outlet row from the pool, one per serial of its range in random
// order, valid for the outlet row's validity (the master's, as sent, when the row has none),
// and marks the row made.
//
// PR_JII070_02 records a mobile coupon request on a coupon number: the mobile number, the reply
// number, the notes and "[" + added text + "]" + remarks. The multimedia message itself is sent
// by the messaging service of the suite, which this program does not reach; the request is
// recorded either way.
#include "database/procedures/discounts/NumberRegister.h"
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/RecordSet.h"
#include "framework/data/StoredProc.h"
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

// The prefix decides whether a number is a master throughout this code: requireMaster() tests for
// it, and recordMobileRequest() uses it to tell masters from coupons. It is also the family name
// under which saveMaster() takes its lock.
const QString kMasterFamily = u"70"_s;
const QString kFirstMaster = u"7000000001"_s;
// Serves three ends: the lock shared by fillPool() and makeNumbers(), the kind passed to
// drawRandom(), and the MEMORIAL_DAY value stored on each coupon row.
const QString kCouponKind = u"79"_s;
// Bounds a count and not a serial: the quantity of a master, and the length of an outlet row's
// range. The range 200001 ~ 200010 is accepted, since it holds ten serials.
constexpr qint64 kMaxRange = 99999;

// The prefix is tested as well as existence because the register holds other kinds of numbers too.
// A coupon number starting with "79" is in the register, yet it is refused here as a master.
QString requireMaster(ProcContext& p) {
    const QString master = required(p, u"APKGMASTERNUMBER"_s, u"패키지마스타번호"_s);
    if (!master.startsWith(kMasterFamily) || !NumberRegister::exists(p, master))
        p.raise(u"쿠폰 마스타 ["_s + master + u"] 이(가) 없습니다."_s);
    return master;
}

// Answers from the CREATE_YN marks that makeNumbers() sets, without counting coupons. One made
// outlet row is enough to freeze the quantity of the whole master.
bool hasNumbers(ProcContext& p, const QString& master) {
    return p.scalar(u"SELECT COUNT(*) FROM JI030MS WHERE PKG_MASTER_NO = :MASTER AND CREATE_YN = 'Y'"_s,
                    {{u"MASTER"_s, master}})
               .toLongLong() > 0;
}

// The management numbers of the "70" masters other than `except`, the highest one as a number.
qint64 highestManagementNumber(ProcContext& p, const QString& except, const QString& wanted, bool* wantedTaken) {
    RecordSet rows;
    // A new master has no number to leave out. "-" equals no number that starts with "70", so in
    // that case the whole series is read. The maximum is taken in the loop and not in SQL because
    // the column is text, where "9" sorts after "10".
    p.select(rows, u"SELECT MEMORIAL_DAY FROM BA040MS WHERE MEMBER_NO LIKE '70%' AND MEMBER_NO <> :EXCEPT"_s,
             {{u"EXCEPT"_s, except.isEmpty() ? u"-"_s : except}});
    qint64 highest = 0;
    *wantedTaken = false;
    for (int r = 0; r < rows.recordCount(); ++r) {
        const QString text = rows.cellText(r, 0).trimmed();
        if (!wanted.isEmpty() && text == wanted) *wantedTaken = true;
        bool ok = false;
        const qint64 number = text.toLongLong(&ok);
        // Text that is not a number leaves the maximum alone. With no numeric entry at all the
        // result stays 0, so the first management number given out is 1.
        if (ok) highest = qMax(highest, number);
    }
    return highest;
}

// Checks the plain fields first, then takes the lock, settles the master number and the management
// number, and ends with a single INSERT or UPDATE. Masters live in the general register table
// BA040MS, so several values sit in columns named for something else: the quantity in BIRTH_DAY,
// the management number in MEMORIAL_DAY, the registration date in NATION_CODE.
void saveMaster(ProcContext& p) {
    NamedValues v = audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    required(p, u"APKGMASTERNAME"_s, u"PKG  명"_s);
    v.insert(u"MEMBER_NAME"_s, limited(p, u"APKGMASTERNAME"_s, u"PKG  명"_s, 30));
    const QString from = date(p, u"AFROMDATE"_s, u"사용기간"_s, true);
    const QString to = date(p, u"ATODATE"_s, u"사용기간"_s, true);
    // Both dates are compared as strings, so this relies on date() returning text whose
    // alphabetical order is also calendar order.
    if (from > to) p.raise(u"사용기간의 시작일이 종료일보다 늦습니다."_s);
    v.insert(u"USE_DATE_FROM"_s, from);
    v.insert(u"USE_DATE_TO"_s, to);
    const qint64 quantity = whole(p, u"APKGQTY"_s, u"수 량"_s).toLongLong();
    if (quantity < 1 || quantity > kMaxRange) p.raise(u"[수 량] 은 1 에서 99999 사이여야 합니다."_s);
    // Stored in the plain form of QString::number(), the same form the quantity check further down
    // compares against as text.
    v.insert(u"BIRTH_DAY"_s, QString::number(quantity));
    const QString roomOutlet = limited(p, u"AROOMUPJANG"_s, u"영 업 장"_s, 4);
    if (!roomOutlet.isEmpty()) requireOutlet(p, roomOutlet);
    v.insert(u"POST_NAME"_s, roomOutlet);
    const QString roomPackage = limited(p, u"AROOMPKG"_s, u"객실PKG"_s, 10);
    if (!roomPackage.isEmpty() && (!roomPackage.startsWith(u"52"_s) || !NumberRegister::exists(p, roomPackage)))
        p.raise(u"객실PKG ["_s + roomPackage + u"] 이(가) 없습니다."_s);
    v.insert(u"OFFICE_POSITION"_s, roomPackage);
    v.insert(u"NATION_CODE"_s, date(p, u"AREGDATE"_s, u"등록일자"_s));
    const QString kind = limited(p, u"AMASTERGUBUN"_s, u"구분"_s, 4);
    if (!kind.isEmpty()) requireCode(p, u"J0020"_s, kind, u"구분"_s);
    v.insert(u"SEX_CODE"_s, kind);

    // Must come before next() and highestManagementNumber(): both derive a new number from what is
    // already stored, and two saves running side by side could otherwise arrive at the same one.
    NumberRegister::lockFamily(p, kMasterFamily);
    QString master = p.text(u"APKGMASTERNUMBER"_s).trimmed();
    const bool isNew = master.isEmpty();
    if (isNew) {
        master = NumberRegister::next(p, kMasterFamily, kFirstMaster);
    } else {
        master = requireMaster(p);
        RecordSet m;
        p.select(m, u"SELECT MEMORIAL_DAY_CODE, BIRTH_DAY FROM BA040MS WHERE MEMBER_NO = :MASTER"_s,
                 {{u"MASTER"_s, master}});
        // A filled MEMORIAL_DAY_CODE is the mark of a free coupon master. Those share the "70"
        // series, so requireMaster() lets them through and they have to be turned away here.
        if (!m.cellText(0, 0).isEmpty())
            p.raise(u"무료쿠폰 마스터는 무료쿠폰 마스터 등록에서 수정하십시오: "_s + master);
        // The quantity is compared first, so a save that leaves it alone passes even when coupons
        // exist. A stored "100" with 100 sent goes through; 120 sent is refused once any outlet
        // row is made.
        if (m.cellText(0, 1).trimmed() != QString::number(quantity) && hasNumbers(p, master))
            p.raise(u"쿠폰번호가 생성된 마스터의 수량은 바꿀 수 없습니다."_s);
    }
    v.insert(u"MEMBER_NO"_s, master);

    const QString wanted = p.text(u"AMANAGENUMBER"_s).trimmed();
    // toLongLong() yields 0 for text it cannot read, so this one test refuses "12a" and "0" alike.
    if (!wanted.isEmpty() && (wanted.size() > 5 || !wanted.toLongLong()))
        p.raise(u"[관리번호] 는 다섯 자리까지의 숫자입니다: "_s + wanted);
    bool taken = false;
    // An existing master is left out of the search, so saving it again with its own management
    // number does not count as taken.
    const qint64 highest = highestManagementNumber(p, isNew ? QString() : master, wanted, &taken);
    // If other masters hold 7, 9 and 10, a wanted 8 is kept, while a wanted 9 or an empty field
    // becomes 11. A clash is settled without an error, and gaps below the highest number are not
    // filled.
    v.insert(u"MEMORIAL_DAY"_s, !wanted.isEmpty() && !taken ? wanted : QString::number(highest + 1));

    if (isNew) {
        p.exec(u"INSERT INTO BA040MS (MEMBER_NO, MEMBER_NAME, MEMORIAL_DAY, USE_DATE_FROM, USE_DATE_TO, BIRTH_DAY, "
               "POST_NAME, OFFICE_POSITION, NATION_CODE, SEX_CODE, U_EMP_NO, U_IP, U_SYS_DATE) VALUES (:MEMBER_NO, "
               ":MEMBER_NAME, :MEMORIAL_DAY, :USE_DATE_FROM, :USE_DATE_TO, :BIRTH_DAY, :POST_NAME, :OFFICE_POSITION, "
               ":NATION_CODE, :SEX_CODE, :U_EMP_NO, :U_IP, :U_DATE)"_s,
               v);
    } else {
        p.exec(u"UPDATE BA040MS SET MEMBER_NAME = :MEMBER_NAME, MEMORIAL_DAY = :MEMORIAL_DAY, "
               "USE_DATE_FROM = :USE_DATE_FROM, USE_DATE_TO = :USE_DATE_TO, BIRTH_DAY = :BIRTH_DAY, "
               "POST_NAME = :POST_NAME, OFFICE_POSITION = :OFFICE_POSITION, NATION_CODE = :NATION_CODE, "
               "SEX_CODE = :SEX_CODE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, U_SYS_DATE = :U_DATE WHERE MEMBER_NO = :MEMBER_NO"_s,
               v);
    }
    p.setOut(u"APKGMASTERNUMBER"_s, master);
}

// One set of checks feeds both paths, and the values gathered in v serve the INSERT as well as the
// UPDATE. Whether ASEQNO is empty decides between them.
void saveOutletRow(ProcContext& p) {
    const QString master = requireMaster(p);
    NamedValues v = audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    v.insert(u"PKG_MASTER_NO"_s, master);
    const QString outlet = required(p, u"AUPJANG_CODE"_s, u"영 업 장"_s);
    requireOutlet(p, outlet);
    v.insert(u"UPJANG_CODE"_s, outlet);
    const QString guestType = required(p, u"AGUESTTYPE"_s, u"우대구분"_s);
    requireCode(p, u"Z0006"_s, guestType, u"우대구분"_s);
    v.insert(u"GUEST_TYPE"_s, guestType);
    const qint64 first = whole(p, u"AFROMNUMBER"_s, u"시작번호"_s).toLongLong();
    const qint64 last = whole(p, u"ATONUMBER"_s, u"시작번호"_s).toLongLong();
    // Both ends belong to the range, hence the + 1: 101 ~ 200 is 100 serials, and a range of one
    // serial has equal ends.
    if (first < 1 || last < first || last - first + 1 > kMaxRange)
        p.raise(u"쿠폰 번호 범위가 올바르지 않습니다: %1 ~ %2"_s.arg(first).arg(last));
    v.insert(u"START_NUMBER"_s, first);
    v.insert(u"END_NUMBER"_s, last);
    const QString from = date(p, u"AFROMDATEDETAIL"_s, u"사용기간"_s, true);
    const QString to = date(p, u"ATODATEDETAIL"_s, u"사용기간"_s, true);
    if (from > to) p.raise(u"사용기간의 시작일이 종료일보다 늦습니다."_s);
    v.insert(u"FROM_DATE"_s, from);
    v.insert(u"TO_DATE"_s, to);
    const QVariant sheets = whole(p, u"ADETAILQTY"_s, u"매"_s, false);
    // A missing sheet count means one sheet. A zero is not null, so it is kept here and refused by
    // the next check.
    v.insert(u"USE_QTY"_s, sheets.isNull() ? 1 : sheets.toLongLong());
    if (v.value(u"USE_QTY"_s).toLongLong() < 1) p.raise(u"[매] 는 1 이상이어야 합니다."_s);
    v.insert(u"MANAGE_NUMBER"_s, limited(p, u"AMANAGENUMBER"_s, u"관리번호"_s, 10));
    v.insert(u"REMARKS"_s, limited(p, u"AREMARKS"_s, u"비     고"_s, 30));

    QString seqText = p.text(u"ASEQNO"_s).trimmed();
    if (seqText.isEmpty()) {
        // Held before MAX is read, so two new rows of one master cannot be given the same
        // sequence. COALESCE turns the empty case into 0, which makes the first row number 1.
        NumberRegister::lockFamily(p, u"JI030MS"_s);
        const qint64 seq = p.scalar(u"SELECT COALESCE(MAX(SEQ_NO), 0) + 1 FROM JI030MS WHERE PKG_MASTER_NO = :MASTER"_s,
                                    {{u"MASTER"_s, master}})
                               .toLongLong();
        v.insert(u"SEQ_NO"_s, seq);
        // A new row starts with CREATE_YN 'N'. Only then does fillPool() count its range as still
        // needing numbers and makeNumbers() accept it.
        p.exec(u"INSERT INTO JI030MS (PKG_MASTER_NO, SEQ_NO, MANAGE_NUMBER, UPJANG_CODE, START_NUMBER, END_NUMBER, "
               "FROM_DATE, TO_DATE, GUEST_TYPE, REMARKS, CREATE_YN, USE_QTY, U_DATE, U_EMP_NO, U_IP) VALUES "
               "(:PKG_MASTER_NO, :SEQ_NO, :MANAGE_NUMBER, :UPJANG_CODE, :START_NUMBER, :END_NUMBER, :FROM_DATE, "
               ":TO_DATE, :GUEST_TYPE, :REMARKS, 'N', :USE_QTY, :U_DATE, :U_EMP_NO, :U_IP)"_s,
               v);
        p.setOut(u"ASEQNO"_s, QString::number(seq));
        return;
    }
    const qint64 seq = whole(p, u"ASEQNO"_s, u"순     번"_s).toLongLong();
    v.insert(u"SEQ_NO"_s, seq);
    RecordSet row;
    p.select(row, u"SELECT UPJANG_CODE, START_NUMBER, END_NUMBER, GUEST_TYPE, CREATE_YN FROM JI030MS "
                  "WHERE PKG_MASTER_NO = :PKG_MASTER_NO AND SEQ_NO = :SEQ_NO"_s,
             v);
    if (row.isEmpty()) p.raise(u"순번 %1 의 업장별 세부내용이 없습니다."_s.arg(seq));
    const bool made = row.cellText(0, 4) == u"Y";
    // These four values are what the existing coupons were made from, so they must stay equal to
    // the stored ones. Validity, sheets, management number and remarks may still change, but that
    // touches only JI030MS; the coupon rows carry their own copy of the validity.
    if (made && (row.cellText(0, 0) != outlet || row.cell(0, 1).toLongLong() != first ||
                 row.cell(0, 2).toLongLong() != last || row.cellText(0, 3) != guestType))
        p.raise(u"쿠폰번호가 생성된 업장의 영업장, 번호, 우대구분은 바꿀 수 없습니다."_s);
    // CREATE_YN is left out on purpose of the column list: an edit must not clear the mark of a
    // made row, or its numbers could be made a second time.
    p.exec(u"UPDATE JI030MS SET MANAGE_NUMBER = :MANAGE_NUMBER, UPJANG_CODE = :UPJANG_CODE, "
           "START_NUMBER = :START_NUMBER, END_NUMBER = :END_NUMBER, FROM_DATE = :FROM_DATE, TO_DATE = :TO_DATE, "
           "GUEST_TYPE = :GUEST_TYPE, REMARKS = :REMARKS, USE_QTY = :USE_QTY, U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, "
           "U_IP = :U_IP WHERE PKG_MASTER_NO = :PKG_MASTER_NO AND SEQ_NO = :SEQ_NO"_s,
           v);
    p.setOut(u"ASEQNO"_s, QString::number(seq));
}

void saveMasterOrRow(ProcContext& p) {
    const QString mode = p.text(u"AGUBUN"_s);
    if (mode == u"1") saveMaster(p);
    else if (mode == u"2") saveOutletRow(p);
    else p.raise(u"처리구분이 올바르지 않습니다: "_s + mode);
}

// ---------------------------------------------------------------- pool and numbers

struct OutletRow {
    // The serial range includes both first and last.
    qint64 seq = 0, first = 0, last = 0;
    // Either date may be empty, in which case makeNumbers() falls back to the validity sent with
    // the call.
    QString outlet, guestType, from, to;
    // True only for CREATE_YN "Y"; a null or any other value counts as not made, in line with the
    // COALESCE in fillPool().
    bool made = false;
};

// Raises when the sequence does not exist, so callers need not test for an empty row.
OutletRow readRow(ProcContext& p, const QString& master) {
    const qint64 seq = whole(p, u"ASEQNO"_s, u"순     번"_s).toLongLong();
    RecordSet r;
    p.select(r, u"SELECT START_NUMBER, END_NUMBER, UPJANG_CODE, GUEST_TYPE, FROM_DATE, TO_DATE, CREATE_YN FROM JI030MS "
                "WHERE PKG_MASTER_NO = :MASTER AND SEQ_NO = :SEQ"_s,
             {{u"MASTER"_s, master}, {u"SEQ"_s, seq}});
    if (r.isEmpty()) p.raise(u"순번 %1 의 업장별 세부내용이 없습니다."_s.arg(seq));
    // Values are matched to the fields of OutletRow by position. After seq, the SELECT lists its
    // columns in the same order as the struct; a swap among the text fields would still compile,
    // so change all three together.
    return {seq, r.cell(0, 0).toLongLong(), r.cell(0, 1).toLongLong(), r.cellText(0, 2), r.cellText(0, 3),
            r.cellText(0, 4), r.cellText(0, 5), r.cellText(0, 6) == u"Y"};
}

// Counts per master and not per outlet row: the rows of one master draw on a common pool.
qint64 poolSize(ProcContext& p, const QString& master) {
    return p.scalar(u"SELECT COUNT(*) FROM JI030TM WHERE PKG_MASTER_NO = :MASTER"_s, {{u"MASTER"_s, master}})
        .toLongLong();
}

// The sent sequence serves only to refuse a row that is already made. The amount is worked out
// over all unmade rows of the master, so one call can supply several of them.
void fillPool(ProcContext& p, const QString& master) {
    NumberRegister::lockFamily(p, kCouponKind);
    if (readRow(p, master).made) p.raise(u"이미 난수번호가 생성되어 있습니다."_s);
    const qint64 need = p.scalar(u"SELECT COALESCE(SUM(END_NUMBER - START_NUMBER + 1), 0) FROM JI030MS "
                                 "WHERE PKG_MASTER_NO = :MASTER AND COALESCE(CREATE_YN, 'N') <> 'Y'"_s,
                                 {{u"MASTER"_s, master}})
                            .toLongLong();
    // With unmade ranges 1 ~ 100 and 101 ~ 150 and 30 numbers in the pool, 150 are needed and 120
    // are missing.
    const qint64 missing = need - poolSize(p, master);
    // A pool that already covers the need is no error, so repeating the call adds nothing.
    if (missing <= 0) return;

    const QStringList drawn =
        NumberRegister::drawRandom(p, kCouponKind, missing, 80000000, u"발급할 수 있는 난수번호가 부족합니다."_s);
    // Inserts 200 rows per statement to keep the number of bound values bounded: 450 numbers go in
    // as 200, 200 and 50. The names N0, N1 and so on restart in each batch, which works because
    // values is rebuilt each time.
    for (qsizetype from = 0; from < drawn.size(); from += 200) {
        NamedValues values{{u"MASTER"_s, master}};
        QStringList rows;
        for (qsizetype i = from; i < qMin<qsizetype>(from + 200, drawn.size()); ++i) {
            values.insert(u"N%1"_s.arg(i - from), drawn.at(i));
            rows.append(u"(:MASTER, :N%1)"_s.arg(i - from));
        }
        p.exec(u"INSERT INTO JI030TM (PKG_MASTER_NO, RANDOM_NO) VALUES "_s + rows.join(u", "_s), values);
    }
}

// The order is lock, read the row, take numbers from the pool, write the coupons, remove the
// numbers from the pool, mark the row. A refusal for a made row or a short pool comes before the
// first write.
void makeNumbers(ProcContext& p, const QString& master) {
    // The same lock as in fillPool(), taken before the row and the pool are read. Otherwise two
    // calls could both find the row unmade, or pick the same pool numbers.
    NumberRegister::lockFamily(p, kCouponKind);
    const OutletRow row = readRow(p, master);
    if (row.made) p.raise(u"쿠폰번호가 이미 생성되어 있습니다. 확인 바랍니다."_s);
    const qint64 count = row.last - row.first + 1;
    RecordSet pool;
    p.select(pool, u"SELECT RANDOM_NO FROM JI030TM WHERE PKG_MASTER_NO = :MASTER ORDER BY RANDOM_NO LIMIT :COUNT"_s,
             {{u"MASTER"_s, master}, {u"COUNT"_s, count}});
    // LIMIT caps the result at count, so a smaller result means the pool is short. Coupons are
    // made for the whole range or not at all.
    if (pool.recordCount() < count) p.raise(u"쿠폰마스터별 난수번호가 부족합니다. 난수번호를 생성하십시오."_s);
    QStringList numbers;
    for (int r = 0; r < pool.recordCount(); ++r) numbers.append(pool.cellText(r, 0));
    const QStringList used = numbers;
    // The pool was read in ascending order, and the serials below ascend too. Without the shuffle
    // a higher serial would mean a higher coupon number, and neighbouring coupons could be put in
    // order from their numbers.
    std::shuffle(numbers.begin(), numbers.end(), *QRandomGenerator::global());
    QStringList serials;
    for (qint64 serial = row.first; serial <= row.last; ++serial) serials.append(QString::number(serial));

    RecordSet m;
    p.select(m, u"SELECT MEMBER_NAME, POST_NAME FROM BA040MS WHERE MEMBER_NO = :MASTER"_s, {{u"MASTER"_s, master}});
    const NamedValues who = audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    // The row's validity counts only as a pair. If one date is missing, both come from the call,
    // so a period is not mixed from two sources.
    const bool ownValidity = !row.from.isEmpty() && !row.to.isEmpty();
    // Shared by all coupons of the row; only number and serial differ. MAIN_MEMBER_NO links a
    // coupon to its master, and recordMobileRequest() relies on it. MEMORIAL_DAY holds the kind
    // "79" here, not a management number, which is why highestManagementNumber() reads "70" rows
    // only.
    NamedValues common{{u"MEMBER_NAME"_s, m.cellText(0, 0)},
                       {u"MAIN_MEMBER_NO"_s, master},
                       {u"MEMORIAL_DAY"_s, kCouponKind},
                       {u"GUEST_TYPE"_s, row.guestType},
                       {u"USE_DATE_FROM"_s, ownValidity ? row.from : date(p, u"AFROMDATE"_s, u"사용기간"_s)},
                       {u"USE_DATE_TO"_s, ownValidity ? row.to : date(p, u"ATODATE"_s, u"사용기간"_s)},
                       {u"COMPANY_NAME"_s, row.outlet},
                       {u"JOB_CODE"_s, QString::number(row.seq)},
                       {u"POST_NAME"_s, m.cellText(0, 1)},
                       {u"U_EMP_NO"_s, who.value(u"U_EMP_NO"_s)},
                       {u"U_IP"_s, who.value(u"U_IP"_s)},
                       {u"U_SYS_DATE"_s, who.value(u"U_DATE"_s)}};
    NumberRegister::insertRows(p, numbers, serials, common);
    // Used numbers must leave the pool, or the next outlet row of this master would select them
    // again and poolSize() would count them as available. They go in batches of 500: 1200 numbers
    // take three statements.
    for (qsizetype from = 0; from < used.size(); from += 500) {
        NamedValues values{{u"MASTER"_s, master}};
        QStringList names;
        for (qsizetype i = from; i < qMin<qsizetype>(from + 500, used.size()); ++i) {
            values.insert(u"N%1"_s.arg(i - from), used.at(i));
            names.append(u":N%1"_s.arg(i - from));
        }
        p.exec(u"DELETE FROM JI030TM WHERE PKG_MASTER_NO = :MASTER AND RANDOM_NO IN ("_s + names.join(u", "_s) + u")"_s,
               values);
    }
    // This mark is what the other steps go by: it stops a second run, takes the range out of the
    // need in fillPool(), and freezes the key fields in saveOutletRow() and the quantity in
    // saveMaster().
    p.exec(u"UPDATE JI030MS SET CREATE_YN = 'Y' WHERE PKG_MASTER_NO = :MASTER AND SEQ_NO = :SEQ"_s,
           {{u"MASTER"_s, master}, {u"SEQ"_s, row.seq}});
}

void poolOrNumbers(ProcContext& p) {
    // Both modes need an existing master, so it is checked once here and passed on.
    const QString master = requireMaster(p);
    const QString mode = p.text(u"AGUBUN"_s);
    if (mode == u"C") fillPool(p, master);
    else if (mode == u"T") makeNumbers(p, master);
    else p.raise(u"처리구분이 올바르지 않습니다: "_s + mode);
}

// ---------------------------------------------------------------- mobile request

void recordMobileRequest(ProcContext& p) {
    if (p.text(u"AGUBUN"_s) != u"1") p.raise(u"일괄발송은 할 수 없습니다."_s);
    const QString coupon = required(p, u"ACOUPONNO"_s, u"쿠폰번호"_s);
    const QString master = p.scalar(u"SELECT MAIN_MEMBER_NO FROM BA040MS WHERE MEMBER_NO = :COUPON"_s,
                                    {{u"COUPON"_s, coupon}})
                               .toString();
    // A coupon is recognised by its main number being a "70" master. The second test keeps a
    // master number itself from being treated as a coupon.
    if (!master.startsWith(kMasterFamily) || coupon.startsWith(kMasterFamily))
        p.raise(u"쿠폰번호 ["_s + coupon + u"] 이(가) 없습니다."_s);
    const QString mobile = limited(p, u"AMOBILENO"_s, u"고객 핸드폰"_s, 30);
    // The flag "Y" in AGUBUN2 lifts the requirement, and the request is then recorded without a
    // mobile number.
    if (p.text(u"AGUBUN2"_s) != u"Y" && mobile.isEmpty()) p.raise(u"[고객 핸드폰] 는 필수 입력 항목입니다."_s);
    const QString added = limited(p, u"AADDMMS"_s, u"문자추가내용"_s, 30);
    // The first ']' in the stored remark marks where the added text ends, so the added text may
    // not contain one. "ABC" with the remark "VIP" is stored as "[ABC]VIP", and without added text
    // as "[]VIP".
    if (added.contains(u']')) p.raise(u"[문자추가내용] 에는 ']' 를 쓸 수 없습니다."_s);
    NamedValues v = audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    v.insert(u"COUPON"_s, coupon);
    v.insert(u"MOBILE"_s, mobile);
    v.insert(u"REPLY"_s, limited(p, u"AREFUNDPHONE"_s, u"회신번호"_s, 30));
    v.insert(u"NOTES"_s, limited(p, u"AMEMO"_s, u"쿠폰안내사항"_s, 200));
    v.insert(u"REMARK"_s, u"["_s + added + u"]"_s + limited(p, u"AREMARKS"_s, u"비 고"_s, 100));
    // The request has no table of its own; it is written over columns of the coupon's register
    // row. POST_NAME, which makeNumbers() copied from the master, holds the reply number from here
    // on, and a repeated request replaces the earlier one.
    p.exec(u"UPDATE BA040MS SET MEMBER_NAME_ENG = :MOBILE, POST_NAME = :REPLY, OFFICE_POSITION = :NOTES, "
           "MEMBER_REMARK = :REMARK, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP, U_SYS_DATE = :U_DATE WHERE MEMBER_NO = :COUPON"_s,
           v);
}

// One parameter list serves both modes: AFROMDATE and ATODATE belong to the master, the DETAIL
// pair to the outlet row. The two InOut parameters are those that return a newly drawn number, or
// the unchanged one after an update.
const ProcedureRegistrar kSave({u"PR_JII070_01"_s,
                                {{u"AGUBUN"_s},
                                 {u"APKGMASTERNUMBER"_s, ParamType::Text, ParamDir::InOut},
                                 {u"APKGMASTERNAME"_s},
                                 {u"AFROMDATE"_s},
                                 {u"ATODATE"_s},
                                 {u"AFROMDATEDETAIL"_s},
                                 {u"ATODATEDETAIL"_s},
                                 {u"AMANAGENUMBER"_s},
                                 {u"ASEQNO"_s, ParamType::Text, ParamDir::InOut},
                                 {u"AUPJANG_CODE"_s},
                                 {u"AGUESTTYPE"_s},
                                 {u"AFROMNUMBER"_s, ParamType::Integer},
                                 {u"ATONUMBER"_s, ParamType::Integer},
                                 {u"ADETAILQTY"_s, ParamType::Integer},
                                 {u"APKGQTY"_s, ParamType::Integer},
                                 {u"AROOMUPJANG"_s},
                                 {u"AROOMPKG"_s},
                                 {u"AREGDATE"_s},
                                 {u"AMASTERGUBUN"_s},
                                 {u"AREMARKS"_s},
                                 {u"AU_EMP_NO"_s},
                                 {u"AU_IP"_s}},
                                saveMasterOrRow});

const ProcedureRegistrar kMobile({u"PR_JII070_02"_s,
                                  {{u"AGUBUN"_s},
                                   {u"AGUBUN2"_s},
                                   {u"ACOUPONNO"_s},
                                   {u"ACOUPONNAME"_s},
                                   {u"AFROMDATE"_s},
                                   {u"ATODATE"_s},
                                   {u"AMOBILENO"_s},
                                   {u"AADDMMS"_s},
                                   {u"AREMARKS"_s},
                                   {u"AREFUNDPHONE"_s},
                                   {u"AMEMO"_s},
                                   {u"AU_EMP_NO"_s},
                                   {u"AU_IP"_s}},
                                  recordMobileRequest});

// For "T" the serial range, outlet and guest type come from the stored row that ASEQNO points to,
// not from the parameters of the same meaning. AFROMDATE and ATODATE matter only as the fallback
// validity.
const ProcedureRegistrar kPool({u"PR_JII070_03"_s,
                                {{u"AGUBUN"_s},
                                 {u"APKGMASTERNUMBER"_s},
                                 {u"APKGMASTERNAME"_s},
                                 {u"AFROMDATE"_s},
                                 {u"ATODATE"_s},
                                 {u"AMANAGENUMBER"_s},
                                 {u"ASEQNO"_s},
                                 {u"AUPJANG_CODE"_s},
                                 {u"AFROMNUMBER"_s, ParamType::Integer},
                                 {u"ATONUMBER"_s, ParamType::Integer},
                                 {u"AGUESTTYPE"_s},
                                 {u"AREMARKS"_s},
                                 {u"AU_EMP_NO"_s},
                                 {u"AU_IP"_s}},
                                poolOrNumbers});

}  // namespace

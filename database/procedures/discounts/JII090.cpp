// Packages of a package master ("52" number of the register) and their lines.
//
// PR_JII090_01 saves a row of the package list: AEDITSTATUS "3" removes the package with its
// lines (refused once a sale line carries its number), "1" updates it, "2" creates it under a
// new number that is handed back in APAKAGE_NO.
//
// PR_JII090_02 saves one line: "1" updates the line APAKAGE_SEQ; "2" adds it under that
// sequence, or under the package's highest sequence plus one when the sequence is taken (the
// screen proposes the number of lines it shows plus one, which gaps in the sequence make a
// number in use).
//
// PR_JII090_03 creates one package of an imported worksheet row under a new number; its shares
// become its lines, in this order and at these outlets, each share that is not 0 one line of
// quantity 1: room (1002, the package hotel: the package's room type, one night), meal (3001,
// the restaurant of the package meals), gondola (5002), sauna (4001), lift (5001) and other
// (3006, the package outlet). The menus stay empty for the line panel to complete.
#include "database/procedures/discounts/Packages.h"
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/RecordSet.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

// The header values of a package row sent by a screen.
NamedValues headerValues(ProcContext& p) {
    // The map starts from audit because the U_DATE, U_EMP_NO and U_IP that savePackage binds in
    // its UPDATE are put in nowhere else. Each key added below is the name of a bind variable
    // there, so a key renamed here has to be renamed in the statement too.
    NamedValues v = audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    // Called for its check alone; the value that is kept comes from limited on the next line.
    required(p, u"APAKAGE_NAME"_s, u"패키지 명"_s);
    v.insert(u"PAKAGE_NAME"_s, limited(p, u"APAKAGE_NAME"_s, u"패키지 명"_s, 50));
    v.insert(u"MEMBER_GROUP_CODE"_s, limited(p, u"AMEMBER_GROUP_CODE"_s, u"회원구분"_s, 2));
    v.insert(u"POS_SALE_YN"_s, limited(p, u"APOS_SALE_YN"_s, u"POS Y/N"_s, 1));
    v.insert(u"COUPON_GUBUN"_s, limited(p, u"ACOUPON_GUBUN"_s, u"쿠폰구분"_s, 4));
    v.insert(u"DC_CODE"_s, limited(p, u"ADC_CODE"_s, u"할인율"_s, 4));
    v.insert(u"GUEST_TYPE"_s, limited(p, u"AGUEST_TYPE"_s, u"우대구분"_s, 3));
    v.insert(u"SEASON_CODE"_s, limited(p, u"ASEASON_CODE"_s, u"시즌코드"_s, 5));
    v.insert(u"ROOM_TYPE"_s, limited(p, u"AROOM_TYPE"_s, u"객실형"_s, 5));
    v.insert(u"INWON_CNT"_s, Packages::amount(p, u"AINWON_CNT"_s, u"인원"_s));
    const QString from = date(p, u"AUSE_DATE_FROM"_s, u"FROM DATE"_s);
    const QString to = date(p, u"AUSE_DATE_TO"_s, u"TO DATE"_s);
    // Either end may stay open, so the order is checked only when both dates are given; equal
    // dates pass as a validity of one day. The comparison is one of text and needs date to return
    // both in the same fixed-width, year-first form.
    if (!from.isEmpty() && !to.isEmpty() && from > to) p.raise(u"사용기간의 시작일이 종료일보다 늦습니다."_s);
    v.insert(u"USE_DATE_FROM"_s, from);
    v.insert(u"USE_DATE_TO"_s, to);
    v.insert(u"USE_REMARK"_s, limited(p, u"AUSE_REMARK"_s, u"REMARKS"_s, 100));
    v.insert(u"SALE_AMT"_s, Packages::amount(p, u"ASALE_AMT"_s, u"패키지금액"_s));
    return v;
}

// Removal is settled first, so a row being deleted is not held up by its other fields. Create and
// update share the header checks and the master check; an unknown status is refused only after
// these, so a bad field is reported before a bad status.
void savePackage(ProcContext& p) {
    const QString status = p.text(u"AEDITSTATUS"_s);
    const QString package = p.text(u"APAKAGE_NO"_s).trimmed();
    if (status == u"3") {
        if (!Packages::exists(p, package)) p.raise(u"패키지 ["_s + package + u"] 이(가) 없습니다."_s);
        Packages::remove(p, package);
        return;
    }
    NamedValues v = headerValues(p);
    // Checked for an update as well as for a create, since an update may move the package to
    // another master.
    v.insert(u"PKG_MASTER_NO"_s, Packages::requireMaster(p, p.text(u"APKG_MASTER_NO"_s)));
    if (status == u"2") {
        // The lock has to come before the number is read: two creates running together could
        // otherwise both derive the same next number.
        Packages::lock(p);
        const QString number = Packages::nextNumber(p);
        v.insert(u"PAKAGE_NO"_s, number);
        Packages::insertHeader(p, v);
        // The caller learns the new number only from this output; whatever number came in with a
        // create is ignored.
        p.setOut(u"APAKAGE_NO"_s, number);
        return;
    }
    if (status != u"1") p.raise(u"처리구분이 올바르지 않습니다: "_s + status);
    v.insert(u"PAKAGE_NO"_s, package);
    // The count of changed rows doubles as the test for existence, so no separate query is needed.
    // Every listed column is overwritten, which means the caller has to send the whole row and not
    // just the fields that were edited.
    const int changed = p.exec(
        u"UPDATE JI010MS SET PKG_MASTER_NO = :PKG_MASTER_NO, PAKAGE_NAME = :PAKAGE_NAME, "
        "MEMBER_GROUP_CODE = :MEMBER_GROUP_CODE, POS_SALE_YN = :POS_SALE_YN, COUPON_GUBUN = :COUPON_GUBUN, "
        "DC_CODE = :DC_CODE, GUEST_TYPE = :GUEST_TYPE, SEASON_CODE = :SEASON_CODE, ROOM_TYPE = :ROOM_TYPE, "
        "INWON_CNT = :INWON_CNT, USE_DATE_FROM = :USE_DATE_FROM, USE_DATE_TO = :USE_DATE_TO, USE_REMARK = :USE_REMARK, "
        "SALE_AMT = :SALE_AMT, U_DATE = :U_DATE, U_EMP_NO = :U_EMP_NO, U_IP = :U_IP WHERE PAKAGE_NO = :PAKAGE_NO"_s,
        v);
    if (changed == 0) p.raise(u"패키지 ["_s + package + u"] 이(가) 없습니다."_s);
}

// Adds or updates one line of a package that already exists; without the check of the header an
// added line could belong to no package. The values are read and checked once for both cases, and
// only then does the status decide between the UPDATE and Packages::insertLine.
void saveLine(ProcContext& p) {
    const QString package = required(p, u"APAKAGE_NO"_s, u"PKG 번호"_s);
    if (!Packages::exists(p, package)) p.raise(u"패키지 ["_s + package + u"] 이(가) 없습니다."_s);
    Packages::Line line;
    line.outlet = required(p, u"AUPJANG_CODE"_s, u"영업장"_s);
    requireOutlet(p, line.outlet);
    line.menu = limited(p, u"AMENU_CODE"_s, u"메뉴코드"_s, 13);
    line.roomType = limited(p, u"AMENU_ITEM1"_s, u"객실형"_s, 5);
    line.nights = limited(p, u"AMENU_ITEM2"_s, u"박수"_s, 5);
    // Readers take the amount divided by the quantity as the unit price.
    line.quantity = whole(p, u"APAKAGE_QTY"_s, u"수량"_s).toLongLong();
    // A quantity of 0 would make those readers divide by zero. With quantity 2 and amount 30000
    // they arrive at a unit price of 15000, so the amount stored is that of the whole line.
    if (line.quantity < 1) p.raise(u"[수량] 은 1 이상이어야 합니다."_s);
    line.amount = Packages::amount(p, u"APAKAGE_AMT"_s, u"단가금액"_s);
    const NamedValues who = audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    const QString status = p.text(u"AEDITSTATUS"_s);
    // Only an update must name its sequence. On an add a missing one reads as 0, which the test
    // for a taken sequence below treats like a number in use.
    const qint64 seq = whole(p, u"APAKAGE_SEQ"_s, u"순번"_s, status == u"1").toLongLong();

    if (status == u"1") {
        // A copy, because the audit values in who are const and the add further down passes them
        // on by themselves. An empty room type or number of nights is stored as "1" by this
        // update.
        NamedValues v = who;
        v.insert({{u"PAKAGE_NO"_s, package}, {u"PAKAGE_SEQ"_s, seq}, {u"UPJANG_CODE"_s, line.outlet},
                  {u"MENU_CODE"_s, line.menu}, {u"MENU_ITEM1"_s, line.roomType.isEmpty() ? u"1"_s : line.roomType},
                  {u"MENU_ITEM2"_s, line.nights.isEmpty() ? u"1"_s : line.nights},
                  {u"PAKAGE_QTY"_s, line.quantity}, {u"PAKAGE_AMT"_s, line.amount}});
        // The sequence serves only to find the line and is never changed. As the package was found
        // above, no changed row means that this sequence is missing, which is what the message
        // names.
        const int changed = p.exec(
            u"UPDATE JI010DT SET UPJANG_CODE = :UPJANG_CODE, MENU_CODE = :MENU_CODE, MENU_ITEM1 = :MENU_ITEM1, "
            "MENU_ITEM2 = :MENU_ITEM2, PAKAGE_QTY = :PAKAGE_QTY, PAKAGE_AMT = :PAKAGE_AMT, U_DATE = :U_DATE, "
            "U_EMP_NO = :U_EMP_NO, U_IP = :U_IP WHERE PAKAGE_NO = :PAKAGE_NO AND PAKAGE_SEQ = :PAKAGE_SEQ"_s,
            v);
        if (changed == 0) p.raise(u"패키지 ["_s + package + u"] 에 순번 "_s + QString::number(seq) + u" 이(가) 없습니다."_s);
        return;
    }
    if (status != u"2") p.raise(u"처리구분이 올바르지 않습니다: "_s + status);
    // Held before the sequence is tested, so that two adds to the same package cannot both find
    // the same sequence free or compute the same maximum.
    Packages::lock(p);
    const bool taken = seq < 1 || p.scalar(u"SELECT COUNT(*) FROM JI010DT WHERE PAKAGE_NO = :PAKAGE_NO "
                                           "AND PAKAGE_SEQ = :PAKAGE_SEQ"_s,
                                           {{u"PAKAGE_NO"_s, package}, {u"PAKAGE_SEQ"_s, seq}})
                                           .toLongLong() > 0;
    line.seq = int(seq);
    // COALESCE covers a package without lines, whose first line then gets sequence 1.
    if (taken)
        line.seq = int(p.scalar(u"SELECT COALESCE(MAX(PAKAGE_SEQ), 0) + 1 FROM JI010DT WHERE PAKAGE_NO = :PAKAGE_NO"_s,
                                {{u"PAKAGE_NO"_s, package}})
                           .toLongLong());
    // No output is set, so a caller whose sequence was replaced has to read the lines again to see
    // the one actually used.
    Packages::insertLine(p, package, line, who);
}

// Ties an amount parameter of the import to the outlet its line is booked at. The caption names
// the amount to the user in messages, and room marks the share whose line carries the package's
// room type.
struct Share {
    const char* param;
    const char* caption;
    const char* outlet;
    bool room;
};
// The order here is the order of the lines. A new share also needs its parameter declared in
// kImportPackage.
const Share kShares[] = {
    {"AROOM_AMT", "객실", "1002", true},     {"AFOOD_AMT", "노르벤식사", "3001", false},
    {"AGONDORA_AMT", "곤도라", "5002", false}, {"ASAUNA_AMT", "사우나", "4001", false},
    {"ALIFT_AMT", "리프트", "5001", false},    {"AGITA_AMT", "기타", "3006", false},
};

// Reads and checks the whole row, including all shares, before it takes the lock and draws a
// number. A refused row therefore uses up no number, and other creates wait only while the header
// and lines are written.
void importPackage(ProcContext& p) {
    const QString master = Packages::requireMaster(p, p.text(u"APKG_MASTER_NO"_s));
    NamedValues v = audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    required(p, u"APKG_NAME"_s, u"패키지명"_s);
    v.insert(u"PAKAGE_NAME"_s, limited(p, u"APKG_NAME"_s, u"패키지명"_s, 50));
    v.insert(u"DC_CODE"_s, limited(p, u"ADC_CODE"_s, u"할인율"_s, 4));
    v.insert(u"GUEST_TYPE"_s, limited(p, u"AGUEST_TYPE"_s, u"우대구분"_s, 3));
    v.insert(u"SEASON_CODE"_s, limited(p, u"ASEASON_CODE"_s, u"시즌코드"_s, 5));
    const QString roomType = limited(p, u"AROOM_TYPE"_s, u"객실형"_s, 5);
    v.insert(u"ROOM_TYPE"_s, roomType);
    v.insert(u"INWON_CNT"_s, Packages::amount(p, u"AINWON_CNT"_s, u"인원"_s));
    v.insert(u"SALE_AMT"_s, Packages::amount(p, u"ASALE_AMT"_s, u"패키지금액"_s));
    const QString from = date(p, u"AUSE_DATE_FROM"_s, u"FROM DATE"_s);
    const QString to = date(p, u"AUSE_DATE_TO"_s, u"TO DATE"_s);
    if (!from.isEmpty() && !to.isEmpty() && from > to) p.raise(u"사용기간의 시작일이 종료일보다 늦습니다."_s);
    v.insert(u"USE_DATE_FROM"_s, from);
    v.insert(u"USE_DATE_TO"_s, to);
    v.insert(u"PKG_MASTER_NO"_s, master);
    // The package takes the master's kind and member class.
    RecordSet m;
    // Row 0 is read without looking at the row count, so the master has to exist by now; that is
    // why requireMaster runs first. The master's SEX_CODE becomes the package's COUPON_GUBUN.
    p.select(m, u"SELECT SEX_CODE, MEMBER_GROUP_CODE FROM BA040MS WHERE MEMBER_NO = :MASTER"_s, {{u"MASTER"_s, master}});
    v.insert(u"COUPON_GUBUN"_s, m.cellText(0, 0));
    v.insert(u"MEMBER_GROUP_CODE"_s, m.cellText(0, 1));
    // The import has no parameter for this flag; savePackage can change it later.
    v.insert(u"POS_SALE_YN"_s, u"N"_s);

    QList<Packages::Line> lines;
    for (const Share& share : kShares) {
        // The captions are Korean text in UTF-8 and would be garbled if read as Latin-1, while the
        // parameter names are plain ASCII.
        const qint64 amount = Packages::amount(p, QLatin1String(share.param), QString::fromUtf8(share.caption));
        if (amount == 0) continue;
        Packages::Line line;
        line.seq = int(lines.size()) + 1;
        line.outlet = QLatin1String(share.outlet);
        // Quantity, nights and menu are not set in this loop, so the line carries the defaults of
        // Packages::Line; changing those changes every imported package.
        if (share.room) line.roomType = roomType;
        line.amount = amount;
        lines.append(line);
    }
    // The order matters: lock, then number, then the header, then the lines, which all carry the
    // number just drawn.
    Packages::lock(p);
    const QString number = Packages::nextNumber(p);
    v.insert(u"PAKAGE_NO"_s, number);
    Packages::insertHeader(p, v);
    for (const Packages::Line& line : std::as_const(lines)) Packages::insertLine(p, number, line, audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s));
}

// APAKAGE_NO is InOut because a create returns the new number through it; update and removal only
// read it.
const ProcedureRegistrar kSavePackage({u"PR_JII090_01"_s,
                                       {{u"APAKAGE_NO"_s, ParamType::Text, ParamDir::InOut},
                                        {u"APAKAGE_NAME"_s},
                                        {u"AMEMBER_GROUP_CODE"_s},
                                        {u"APOS_SALE_YN"_s},
                                        {u"ACOUPON_GUBUN"_s},
                                        {u"ADC_CODE"_s},
                                        {u"AGUEST_TYPE"_s},
                                        {u"ASEASON_CODE"_s},
                                        {u"AROOM_TYPE"_s},
                                        {u"AINWON_CNT"_s},
                                        {u"AUSE_DATE_FROM"_s},
                                        {u"AUSE_DATE_TO"_s},
                                        {u"AUSE_REMARK"_s},
                                        {u"ASALE_AMT"_s},
                                        {u"APKG_MASTER_NO"_s},
                                        {u"AU_EMP_NO"_s},
                                        {u"AU_IP"_s},
                                        {u"AEDITSTATUS"_s}},
                                       savePackage});

// The amount is declared as an integer; quantity and sequence keep the default type and are turned
// into numbers by whole in saveLine.
const ProcedureRegistrar kSaveLine({u"PR_JII090_02"_s,
                                    {{u"APAKAGE_NO"_s},
                                     {u"AUPJANG_CODE"_s},
                                     {u"AMENU_CODE"_s},
                                     {u"APAKAGE_QTY"_s},
                                     {u"APAKAGE_AMT"_s, ParamType::Integer},
                                     {u"AMENU_ITEM1"_s},
                                     {u"AMENU_ITEM2"_s},
                                     {u"APAKAGE_SEQ"_s},
                                     {u"AEDITSTATUS"_s},
                                     {u"AU_EMP_NO"_s},
                                     {u"AU_IP"_s}},
                                    saveLine});

// Each param of kShares has to appear in this list, as importPackage reads the amounts by those
// names. The new package number is not handed back.
const ProcedureRegistrar kImportPackage({u"PR_JII090_03"_s,
                                         {{u"APKG_MASTER_NO"_s},
                                          {u"APKG_NAME"_s},
                                          {u"ADC_CODE"_s},
                                          {u"AGUEST_TYPE"_s},
                                          {u"ASEASON_CODE"_s},
                                          {u"AROOM_TYPE"_s},
                                          {u"AINWON_CNT"_s},
                                          {u"ASALE_AMT"_s},
                                          {u"AUSE_DATE_FROM"_s},
                                          {u"AUSE_DATE_TO"_s},
                                          {u"AROOM_AMT"_s},
                                          {u"AFOOD_AMT"_s},
                                          {u"AGONDORA_AMT"_s},
                                          {u"ASAUNA_AMT"_s},
                                          {u"ALIFT_AMT"_s},
                                          {u"AGITA_AMT"_s},
                                          {u"AU_EMP_NO"_s},
                                          {u"AU_IP"_s}},
                                         importPackage});

}  // namespace

// Room packages created in bulk from a worksheet, each with its price split over up to five
// allocation outlets.
//
// PR_JII091_01 creates one package under a new number (a package number sent with the row is not
// used: the screen refuses a list whose first row carries one) and its lines 1 to 5 from AUPJANGk
// and AAMTk, each of quantity 1; a room outlet's line ("10…") carries the package's room type and
// one night. An allocation without outlet and amount is left out; an amount without an outlet
// is refused, so that no part of the price is lost.
#include "database/procedures/discounts/Packages.h"
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

constexpr int kAllocations = 5;

void createRoomPackage(ProcContext& p) {
    const QString master = Packages::requireMaster(p, p.text(u"APKG_MASTER_NO"_s));
    NamedValues v = audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    required(p, u"APAKAGE_NAME"_s, u"PKG명"_s);
    v.insert(u"PAKAGE_NAME"_s, limited(p, u"APAKAGE_NAME"_s, u"PKG명"_s, 50));
    v.insert(u"PKG_MASTER_NO"_s, master);
    v.insert(u"GUEST_TYPE"_s, limited(p, u"AGUEST_TYPE"_s, u"고객유형"_s, 3));
    v.insert(u"SEASON_CODE"_s, limited(p, u"ASEASON_CODE"_s, u"시즌코드"_s, 5));
    const QString roomType = limited(p, u"AROOM_TYPE"_s, u"객실형"_s, 5);
    v.insert(u"ROOM_TYPE"_s, roomType);
    const QString from = date(p, u"AUSE_DATE_FROM"_s, u"From_Date"_s);
    const QString to = date(p, u"AUSE_DATE_TO"_s, u"To_Date"_s);
    if (!from.isEmpty() && !to.isEmpty() && from > to) p.raise(u"사용기간의 시작일이 종료일보다 늦습니다."_s);
    v.insert(u"USE_DATE_FROM"_s, from);
    v.insert(u"USE_DATE_TO"_s, to);
    v.insert(u"SALE_AMT"_s, Packages::amount(p, u"ASALE_AMT"_s, u"PKG금액"_s));
    v.insert(u"POS_SALE_YN"_s, u"N"_s);

    QList<Packages::Line> lines;
    for (int k = 1; k <= kAllocations; ++k) {
        Packages::Line line;
        line.seq = k;
        line.outlet = p.text(u"AUPJANG%1"_s.arg(k)).trimmed();
        line.amount = Packages::amount(p, u"AAMT%1"_s.arg(k), u"분개금액%1"_s.arg(k));
        if (line.outlet.isEmpty()) {
            if (line.amount != 0) p.raise(u"분개금액%1 의 분개 영업장이 없습니다."_s.arg(k));
            continue;
        }
        requireOutlet(p, line.outlet);
        if (line.outlet.startsWith(u"10"_s)) line.roomType = roomType;
        lines.append(line);
    }
    Packages::lock(p);
    const QString number = Packages::nextNumber(p);
    v.insert(u"PAKAGE_NO"_s, number);
    Packages::insertHeader(p, v);
    const NamedValues who = audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    for (const Packages::Line& line : std::as_const(lines)) Packages::insertLine(p, number, line, who);
}

const ProcedureRegistrar kRoomPackage({u"PR_JII091_01"_s,
                                       {{u"APAKAGE_NO"_s},
                                        {u"APAKAGE_NAME"_s},
                                        {u"APKG_MASTER_NO"_s},
                                        {u"AGUEST_TYPE"_s},
                                        {u"ASEASON_CODE"_s},
                                        {u"AROOM_TYPE"_s},
                                        {u"AUSE_DATE_FROM"_s},
                                        {u"AUSE_DATE_TO"_s},
                                        {u"ASALE_AMT"_s},
                                        {u"AAMT1"_s},
                                        {u"AAMT2"_s},
                                        {u"AAMT3"_s},
                                        {u"AAMT4"_s},
                                        {u"AAMT5"_s},
                                        {u"AUPJANG1"_s},
                                        {u"AUPJANG2"_s},
                                        {u"AUPJANG3"_s},
                                        {u"AUPJANG4"_s},
                                        {u"AUPJANG5"_s},
                                        {u"AU_EMP_NO"_s},
                                        {u"AU_IP"_s},
                                        {u"AEDITSTATUS"_s}},
                                       createRoomPackage});

}  // namespace

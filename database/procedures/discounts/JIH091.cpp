// Copying a master's packages into another room season.
//
// PR_JIH091_01 copies the package APAKAGE_NO (of the base season ASEASON) under a new number
// into the season ASEASON_CODE, with the sale amount sent, together with its lines; the new
// number is handed back in APAKAGE_NO. A copy is refused when the master already has a package
// of the same guest type, room type, persons and discount rate in the target season, so that
// saving the copy twice, or copying into the base season, makes no second package.
#include "database/procedures/discounts/Packages.h"
#include "database/procedures/discounts/RuleValues.h"
#include "framework/data/RecordSet.h"
#include "framework/data/StoredProc.h"

using namespace Qt::StringLiterals;

namespace {

using namespace RuleValues;

void copyPackage(ProcContext& p) {
    const QString source = required(p, u"APAKAGE_NO"_s, u"PKG번호"_s);
    const QString target = required(p, u"ASEASON_CODE"_s, u"시즌구분"_s);
    RecordSet s;
    p.select(s, u"SELECT PKG_MASTER_NO, PAKAGE_NAME, MEMBER_GROUP_CODE, POS_SALE_YN, COUPON_GUBUN, DC_CODE, GUEST_TYPE, "
                "SEASON_CODE, ROOM_TYPE, INWON_CNT, USE_DATE_FROM, USE_DATE_TO, USE_REMARK FROM JI010MS "
                "WHERE PAKAGE_NO = :PAKAGE_NO"_s,
             {{u"PAKAGE_NO"_s, source}});
    if (s.isEmpty()) p.raise(u"패키지 ["_s + source + u"] 이(가) 없습니다."_s);
    s.first();
    const QString base = p.text(u"ASEASON"_s).trimmed();
    if (!base.isEmpty() && s.field(u"SEASON_CODE"_s).asString() != base)
        p.raise(u"패키지 ["_s + source + u"] 은(는) 기준시즌의 패키지가 아닙니다."_s);

    NamedValues v = audit(p, u"AU_EMP_NO"_s, u"AU_IP"_s);
    for (const char* column : {"PKG_MASTER_NO", "PAKAGE_NAME", "MEMBER_GROUP_CODE", "POS_SALE_YN", "COUPON_GUBUN",
                               "DC_CODE", "GUEST_TYPE", "ROOM_TYPE", "USE_DATE_FROM", "USE_DATE_TO", "USE_REMARK"})
        v.insert(QLatin1String(column), s.field(QLatin1String(column)).asString());
    v.insert(u"INWON_CNT"_s, s.field(u"INWON_CNT"_s).asInt64());
    v.insert(u"SEASON_CODE"_s, target);
    v.insert(u"SALE_AMT"_s, Packages::amount(p, u"ASALE_AMT"_s, u"판매금액"_s));

    Packages::lock(p);
    const QString twin = p.scalar(u"SELECT MIN(PAKAGE_NO) FROM JI010MS WHERE PKG_MASTER_NO = :PKG_MASTER_NO "
                                  "AND SEASON_CODE = :SEASON_CODE AND COALESCE(GUEST_TYPE, ' ') = COALESCE(:GUEST_TYPE, ' ') "
                                  "AND COALESCE(ROOM_TYPE, ' ') = COALESCE(:ROOM_TYPE, ' ') "
                                  "AND COALESCE(INWON_CNT, 0) = :INWON_CNT AND COALESCE(DC_CODE, ' ') = COALESCE(:DC_CODE, ' ')"_s,
                                  v)
                             .toString();
    if (!twin.isEmpty())
        p.raise(u"이미 등록된 패키지입니다. 확인하시기 바랍니다: "_s + twin + u" ("_s + v.value(u"PAKAGE_NAME"_s).toString() + u")"_s);

    const QString number = Packages::nextNumber(p);
    v.insert(u"PAKAGE_NO"_s, number);
    Packages::insertHeader(p, v);
    p.exec(u"INSERT INTO JI010DT (PAKAGE_NO, PAKAGE_SEQ, UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, PAKAGE_QTY, "
           "PAKAGE_AMT, U_DATE, U_EMP_NO, U_IP) SELECT :NEW_NO, PAKAGE_SEQ, UPJANG_CODE, MENU_CODE, MENU_ITEM1, "
           "MENU_ITEM2, PAKAGE_QTY, PAKAGE_AMT, :U_DATE, :U_EMP_NO, :U_IP FROM JI010DT WHERE PAKAGE_NO = :PAKAGE_NO"_s,
           {{u"NEW_NO"_s, number}, {u"PAKAGE_NO"_s, source}, {u"U_DATE"_s, v.value(u"U_DATE"_s)},
            {u"U_EMP_NO"_s, v.value(u"U_EMP_NO"_s)}, {u"U_IP"_s, v.value(u"U_IP"_s)}});
    p.setOut(u"APAKAGE_NO"_s, number);
}

const ProcedureRegistrar kCopy({u"PR_JIH091_01"_s,
                                {{u"APAKAGE_NO"_s, ParamType::Text, ParamDir::InOut},
                                 {u"APAKAGE_NAME"_s},
                                 {u"APKG_MASTER_NO"_s},
                                 {u"AMEMBER_GROUP_CODE"_s},
                                 {u"APOS_SALE_YN"_s},
                                 {u"ACOUPON_GUBUN"_s},
                                 {u"ADC_CODE"_s},
                                 {u"AGUEST_TYPE"_s},
                                 {u"AROOM_TYPE"_s},
                                 {u"AINWON_CNT"_s},
                                 {u"AUSE_DATE_FROM"_s},
                                 {u"AUSE_DATE_TO"_s},
                                 {u"AUSE_REMARK"_s},
                                 {u"ASALE_AMT"_s},
                                 {u"ASEASON_CODE"_s},
                                 {u"ASEASON"_s},
                                 {u"AU_EMP_NO"_s},
                                 {u"AU_IP"_s},
                                 {u"AEDITSTATUS"_s}},
                                copyPackage});

}  // namespace

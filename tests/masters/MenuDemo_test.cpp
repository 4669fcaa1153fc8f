#include "framework/session/Session.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "masters/MenuEntry.h"
#include "tests/support/DemoDb.h"

using namespace Qt::StringLiterals;

// The demo menus hang together: what a screen of the demo lists, saves or numbers next.
class MenuDemo : public DemoDbTest {
protected:
    QStringList rows(const QString& sql) {
        SqlQuery q;
        q.setSql(sql);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) out.append(q.field(0).asString());
        return out;
    }

    // The highest code of the format in use: the prefix, then digits only, at the format's length
    // (rooms codes: in hotel outlets and below the last serial the kind hands out).
    QString highestCodeInUse(const MenuCodeFormat& format) {
        const bool hotel = format.scope == MenuCodeFormat::Scope::HotelOutlets;
        SqlQuery q;
        q.setSql(u"SELECT MAX(A.MENU_CODE) FROM JB010MS A JOIN JA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE "
                 "WHERE SUBSTR(A.MENU_CODE, 1, :PREFIX_LENGTH) = :PREFIX AND LENGTH(A.MENU_CODE) = :CODE_LENGTH "
                 "AND LTRIM(SUBSTR(A.MENU_CODE, :SERIAL_FROM), '0123456789') = '' "
                 "AND (:CEILING IS NULL OR A.MENU_CODE < :CEILING) "
                 "AND (:OUTLET_TYPE IS NULL OR B.UPJANG_TYPE = :OUTLET_TYPE)"_s);
        q.setParam(u"PREFIX_LENGTH"_s, int(format.prefix.size()));
        q.setParam(u"PREFIX"_s, format.prefix);
        q.setParam(u"CODE_LENGTH"_s, format.codeLength());
        q.setParam(u"SERIAL_FROM"_s, int(format.prefix.size()) + 1);
        // A serial past the last one has a digit more: no ceiling then (text compares differ in length).
        const QString ceiling = format.highestSerial > 0 ? format.code(format.highestSerial + 1) : QString();
        q.setParam(u"CEILING"_s, ceiling.size() == format.codeLength() ? ceiling : QString());
        q.setParam(u"OUTLET_TYPE"_s, hotel ? u"10"_s : QString());
        q.open();
        return q.field(0).asString();
    }
};

TEST_P(MenuDemo, MenusButtonsAndTypesReferToEachOther) {
    // Prices are the sum of their parts.
    EXPECT_EQ(rows(u"SELECT MENU_CODE FROM JB010MS WHERE UNIT_AMT <> NET_AMT + VAT_AMT + EXCISE_AMT + EDU_AMT + "
                   "VILLAGE_AMT + SPORTS_AMT + TOUR_AMT + ASSOC_AMT + TIP_AMT + ETC1_AMT + ETC2_AMT"_s),
              QStringList{});
    // Every button sells a menu of its outlet in use, on a page of its outlet.
    EXPECT_EQ(rows(u"SELECT A.MENU_CODE FROM JB030DT A WHERE NOT EXISTS (SELECT 1 FROM JB010MS D WHERE "
                   "D.UPJANG_CODE = A.UPJANG_CODE AND D.MENU_CODE = A.MENU_CODE AND D.USE_YN = 'Y') OR NOT EXISTS "
                   "(SELECT 1 FROM JB030MS B WHERE B.UPJANG_CODE = A.UPJANG_CODE AND B.MENU_GROUP_NO = A.MENU_GROUP_NO)"_s),
              QStringList{});
    // Every type a menu is classified under is a type of its outlet.
    EXPECT_EQ(rows(u"SELECT A.MENU_CODE FROM JB010MS A WHERE (A.TYPE_CODE_1 IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
                   "JB020MS T WHERE T.UPJANG_CODE = A.UPJANG_CODE AND T.TYPE_CODE = A.TYPE_CODE_1)) OR "
                   "(A.TYPE_CODE_2 IS NOT NULL AND NOT EXISTS (SELECT 1 FROM JB020MS T WHERE T.UPJANG_CODE = "
                   "A.UPJANG_CODE AND T.TYPE_CODE = A.TYPE_CODE_2)) OR (A.TYPE_CODE_3 IS NOT NULL AND NOT EXISTS "
                   "(SELECT 1 FROM JB020MS T WHERE T.UPJANG_CODE = A.UPJANG_CODE AND T.TYPE_CODE = A.TYPE_CODE_3))"_s),
              QStringList{});
    // Each payment method is a payment code; each menu row has its first state in the history.
    EXPECT_EQ(rows(u"SELECT PAY_CODE FROM JA030MS A WHERE NOT EXISTS (SELECT 1 FROM ZX010MS Z WHERE Z.HEAD = 'Z0016' "
                   "AND Z.DETAIL = A.PAY_CODE)"_s),
              QStringList{});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JB010MS"_s), rows(u"SELECT COUNT(*) FROM JB010MH WHERE DB_WORK = 'I'"_s));
    // Every outlet with POS terminals or manual sales sells in the demo season, and every sales
    // line names a price row of its own outlet.
    EXPECT_EQ(rows(u"SELECT O.UPJANG_CODE FROM JA010MS O WHERE (O.ETC_FLAG = 'Y' OR EXISTS (SELECT 1 FROM JA010DT P "
                   "WHERE P.UPJANG_CODE = O.UPJANG_CODE)) AND NOT EXISTS (SELECT 1 FROM IA010MS S "
                   "WHERE S.UPJANG_CODE = O.UPJANG_CODE)"_s),
              QStringList{});
    EXPECT_EQ(rows(u"SELECT DISTINCT S.UPJANG_CODE || ' ' || S.MENU_CODE FROM IA010MS S WHERE NOT EXISTS (SELECT 1 "
                   "FROM JB010MS M WHERE M.UPJANG_CODE = S.UPJANG_CODE AND M.MENU_CODE = S.MENU_CODE AND "
                   "M.MENU_ITEM1 = S.MENU_ITEM1 AND M.MENU_ITEM2 = S.MENU_ITEM2 AND M.MENU_ITEM3 = S.MENU_ITEM3 AND "
                   "M.MENU_ITEM4 = S.MENU_ITEM4 AND M.MENU_ITEM5 = S.MENU_ITEM5)"_s),
              QStringList{});
}

TEST_P(MenuDemo, NewMenusContinueTheDemoCodes) {
    userId = u"A0001"_s;
    localIP = u"127.0.0.1"_s;
    StoredProc proc;
    proc.setProcName(u"PR_JBI000_ALL"_s);
    // Each new code follows the highest of its format in the loaded demo, whatever other demo rows
    // have added to it.
    const struct {
        const char* outlet;
        MenuCodeFormat format;
    } cases[] = {
        {"3101", MenuCode::general(u"3101"_s)},
        {"3001", MenuCode::hotelFnb()},
        {"1001", MenuCode::rooms(u"D3"_s)},
        {"2001", MenuCode::golf(u"2001"_s, u"13"_s)},
        {"5001", MenuCode::general(u"5001"_s)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format.prefix.toStdString());
        const QString outlet = QLatin1String(c.outlet);
        const QString highest = highestCodeInUse(c.format);
        ASSERT_FALSE(highest.isEmpty()) << "the demo numbers no menu in this format";
        MenuEntry entry(MenuKind::General);
        entry.key.outletCode = outlet;
        entry.key.menuCode = MenuCode::request(c.format);
        entry.name = entry.shortName = u"신메뉴"_s;
        EXPECT_EQ(SaveMenuEntry(proc, entry, u"I"_s), c.format.code(highest.mid(c.format.prefix.size()).toInt() + 1));
    }
}

KAVO_DB_TEST_SUITE(MenuDemo);

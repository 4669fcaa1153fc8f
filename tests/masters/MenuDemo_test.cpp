#include "app/Session.h"
#include "database/SchemaRunner.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "masters/MenuEntry.h"
#include "tests/support/TestDb.h"

using namespace Qt::StringLiterals;

// The demo menus hang together: what a screen of the demo lists, saves or numbers next.
class MenuDemo : public DbTest {
protected:
    void SetUpDb() override { SchemaRunner::loadDemoData(db()); }
    QStringList rows(const QString& sql) {
        SqlQuery q;
        q.setSql(sql);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) out.append(q.field(0).asString());
        return out;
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
}

TEST_P(MenuDemo, NewMenusContinueTheDemoCodes) {
    userId = u"A0001"_s;
    localIP = u"127.0.0.1"_s;
    StoredProc proc;
    proc.setProcName(u"PR_JBI000_ALL"_s);
    const struct {
        const char* outlet;
        MenuCodeFormat format;
        const char* code;
    } cases[] = {
        {"3101", MenuCode::general(u"3101"_s), "31000008"},
        {"3001", MenuCode::hotelFnb(), "30000011"},
        {"1001", MenuCode::rooms(u"D3"_s), "D3004"},
        {"2001", MenuCode::golf(u"2001"_s, u"13"_s), "2001130004"},
        {"5001", MenuCode::general(u"5001"_s), "50000006"},
    };
    for (const auto& c : cases) {
        MenuEntry entry(MenuKind::General);
        entry.key.outletCode = QLatin1String(c.outlet);
        entry.key.menuCode = MenuCode::request(c.format);
        entry.name = entry.shortName = u"신메뉴"_s;
        EXPECT_EQ(SaveMenuEntry(proc, entry, u"I"_s), QLatin1String(c.code));
    }
}

KAVO_DB_TEST_SUITE(MenuDemo);

#include "database/SchemaRunner.h"
#include "framework/data/SqlQuery.h"
#include "tests/support/DemoDb.h"
#include <QDate>
#include <QMap>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

const QString kProject = QStringLiteral("KAVO_J");

// Every program id the main window can open.
const QStringList kProgramIds = QStringLiteral(
    "JAI010 JAI021 JAI030 JAI040 JAI050 JAI060 JBI010 JBI030 JBI090 JBI091 JBI092 JBI094 JBI095 "
    "JBI096 JBI097 JBI110 JBI210 JBI310 JBI312 JBI410 JBS020 JCI010 JCI030 JCI140 JCI141 JCS020 "
    "JCS030 JCS040 JCS050 JCS060 JCS070 JCS071 JCS072 JCS080 JCS090 JCS100 JCS110 JCS120 JCS130 "
    "JCS131 JCS132 JCS150 JCS160 JCS161 JCS170 JCS180 JCS181 JCS182 JCS183 JCS184 JCS190 JCS200 "
    "JCS300 JCS400 JCS500 JCS600 JCS610 JDS010 JDS011 JDS020 JDS030 JDS040 JDS041 JDS042 JDS050 "
    "JEI010 JEI011 JEI020 JEI030 JEI050 JEI060 JES040 JES070 JES080 JES090 JFI010 JFI015 JFI020 "
    "JFI030 JFI040 JFI050 JFI060 JFI120 JFI130 JFI150 JFS030 JFS040 JFS041 JFS070 JFS090 JFS160 "
    "JGI010 JGS020 JGS030 JGS040 JGS050 JGS060 JGS070 JGS080 JGS090 JGS100 JHI010 JHI020 JII010 "
    "JII020 JII030 JII050 JII070 JII071 JII072 JII075 JII090 JII091 JII092 JIS021 JIS022 JIS023 "
    "JIS060 JIS073 JIS074 JIS110 JIS112 JIS120 JIS130 JIS140 JJI010 JJI040 JJS020 JJS030 JJS050 "
    "JJS051 JJS052 JJS060 JJS070 JJS080 JJS081 JMI010 JMI030 JMS020 JXI010 JXI130 JXI140 JXI200 "
    "JXI210 JXI220 JXI250 JXI260 JXI400 JXI401 JXS110 JXS230 JXS240 JXS270 JXS402")
                                     .split(u' ');

QStringList column(SqlQuery& q, const QString& name) {
    QStringList out;
    for (q.first(); !q.eof(); q.next()) out.append(q.field(name).asString());
    return out;
}

// The tests' demo is laid around another day than the one its files are written around.
const QDate kToday = kDemoToday;
const qint64 kMoved = SchemaRunner::demoBaseDay().daysTo(kToday);

class DemoData : public DemoDbTest {
protected:

    // The program menu of a user as the main window builds it: the top menus in order, each
    // with the programs of the user's level plus those added for him minus those removed.
    QMap<QString, QStringList> programMenu(const QString& empNo) {
        SqlQuery menus;
        menus.setSql(QStringLiteral("SELECT MENU_ID, MENU_NAME FROM ZA040MS "
                                    "WHERE PROJECT_ID = :P0 AND DISPLAY_SEQ > 0 ORDER BY DISPLAY_SEQ"));
        menus.setParam(QStringLiteral("P0"), kProject);
        menus.open();
        SqlQuery programs;
        programs.setSql(QStringLiteral(
            "SELECT MENU_ID, PROGRAM_ID, PROGRAM_NAME FROM ZA050MS "
            "WHERE PROJECT_ID = :P0 AND MENU_ID = :P1 AND DISPLAY_SEQ > 0 AND PROGRAM_ID IN ("
            " SELECT PROGRAM_ID FROM ZA140MS WHERE PROJECT_ID = :P0 AND PROJECT_LEVEL ="
            "  (SELECT PROJECT_LEVEL FROM ZA130MS WHERE EMP_NO = :P2 AND PROJECT_ID = :P0)"
            " UNION ALL SELECT PROGRAM_ID FROM ZA150MS WHERE EMP_NO = :P2 AND PROJECT_ID = :P0 AND ADD_YN = 'Y'"
            " EXCEPT SELECT PROGRAM_ID FROM ZA150MS WHERE EMP_NO = :P2 AND PROJECT_ID = :P0 AND ADD_YN = 'N')"
            " ORDER BY DISPLAY_SEQ"));
        QMap<QString, QStringList> out;
        for (const QString& menuId : column(menus, QStringLiteral("MENU_ID"))) {
            programs.setParam(QStringLiteral("P0"), kProject);
            programs.setParam(QStringLiteral("P1"), menuId);
            programs.setParam(QStringLiteral("P2"), empNo);
            programs.open();
            const QStringList ids = column(programs, QStringLiteral("PROGRAM_ID"));
            if (!ids.isEmpty()) out.insert(menuId, ids);
        }
        return out;
    }

    static QStringList allPrograms(const QMap<QString, QStringList>& menu) {
        QStringList out;
        for (const QStringList& ids : menu) out += ids;
        return out;
    }
};

TEST_P(DemoData, AdministratorGetsEveryProgramOnceUnderItsArea) {
    const QMap<QString, QStringList> menu = programMenu(QStringLiteral("A0001"));
    QStringList ids = allPrograms(menu);
    ids.sort();
    QStringList expected = kProgramIds;
    expected.sort();
    EXPECT_EQ(ids, expected);
    for (auto it = menu.begin(); it != menu.end(); ++it)
        for (const QString& id : it.value()) EXPECT_EQ(id.left(2), it.key()) << id.toStdString();

    SqlQuery names;
    names.setSql(QStringLiteral("SELECT PROGRAM_ID FROM ZA050MS WHERE PROGRAM_NAME IS NULL"));
    names.open();
    EXPECT_EQ(names.recordCount(), 0);
}

TEST_P(DemoData, SalesClerkGetsHisLevelPlusAddedMinusRemovedPrograms) {
    const QMap<QString, QStringList> menu = programMenu(QStringLiteral("B0002"));
    const QStringList ids = allPrograms(menu);
    EXPECT_LT(ids.size(), kProgramIds.size());
    EXPECT_TRUE(ids.contains(QStringLiteral("JCS030")));   // of his level
    EXPECT_TRUE(ids.contains(QStringLiteral("JEI060")));   // added for him
    EXPECT_FALSE(ids.contains(QStringLiteral("JCI030")));  // of his level, removed for him
    EXPECT_FALSE(ids.contains(QStringLiteral("JXI010")));  // added and removed
    EXPECT_FALSE(ids.contains(QStringLiteral("JAI030")));  // not of his level
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
    // A top menu without a permitted program is left out.
    EXPECT_FALSE(menu.contains(QStringLiteral("JX")));
    EXPECT_FALSE(menu.contains(QStringLiteral("JA")));
}

TEST_P(DemoData, CommonCodeGroupsHaveTheirHeadRowAndTheSiteCaption) {
    SqlQuery q;
    q.setSql(QStringLiteral("SELECT HEAD FROM ZX010MS EXCEPT SELECT HEAD FROM ZX010MS WHERE DETAIL = ' '"));
    q.open();
    EXPECT_EQ(column(q, QStringLiteral("HEAD")), QStringList());

    q.setSql(QStringLiteral("SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'Z9999' AND DETAIL = :P0"));
    q.setParam(QStringLiteral("P0"), QStringLiteral("KVUSER"));
    q.open();
    EXPECT_EQ(column(q, QStringLiteral("DETAIL_NAME")), QStringList{QStringLiteral("카보벨바린리조트")});

    // The season rate columns: the head row names the outlet of each column by position.
    q.setSql(QStringLiteral("SELECT * FROM ZX010MS WHERE HEAD = 'Z0014' AND DETAIL = ' '"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field(3).asString(), QStringLiteral("5001"));  // ITEM1
    EXPECT_EQ(q.fieldName(17), QStringLiteral("ITEM15"));
}

TEST_P(DemoData, CalendarDaysMatchTheirDatesAndCodes) {
    SqlQuery q;
    q.setSql(QStringLiteral(
        "SELECT A.CALN_DATE, A.YOIL_CODE, A.SKI_MENU_ITEM2, A.HOLIDAY_NAME,"
        " (SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'Z0011' AND DETAIL = A.YOIL_CODE) AS YOIL_NAME,"
        " (SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'Z0014' AND DETAIL = A.SKI_MENU_ITEM1) AS SEASON_NAME,"
        " (SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'Z0010' AND DETAIL = A.SKI_MENU_ITEM2) AS CLASS_NAME"
        " FROM ZX020MS A ORDER BY A.CALN_DATE"));
    q.open();
    QDate expected = QDate(2026, 11, 1).addDays(kMoved);
    for (q.first(); !q.eof(); q.next(), expected = expected.addDays(1)) {
        const QString ymd = q.field(QStringLiteral("CALN_DATE")).asString();
        ASSERT_EQ(ymd, expected.toString(QStringLiteral("yyyyMMdd")));
        const int yoil = expected.dayOfWeek() % 7 + 1;  // 1 Sunday .. 7 Saturday
        EXPECT_EQ(q.field(QStringLiteral("YOIL_CODE")).asString(), QString::number(yoil)) << ymd.toStdString();
        const bool dayOff = yoil == 1 || yoil == 7 || !q.field(QStringLiteral("HOLIDAY_NAME")).isNull();
        EXPECT_EQ(q.field(QStringLiteral("SKI_MENU_ITEM2")).asString(), dayOff ? QStringLiteral("2") : QStringLiteral("1"))
            << ymd.toStdString();
        for (const char* name : {"YOIL_NAME", "SEASON_NAME", "CLASS_NAME"})
            EXPECT_FALSE(q.field(QString::fromLatin1(name)).isNull()) << name << ' ' << ymd.toStdString();
    }
    EXPECT_EQ(expected, QDate(2027, 4, 1).addDays(kMoved));
}

// The stored day names of the gondola's reservation capacity and of the barbecue forecast, and the
// capacity's weekday/weekend class, are those of their dates, on a demo laid a number of days
// from its files' days that is no whole number of weeks.
TEST_P(DemoData, StoredDayNamesFollowTheCalendar) {
    ASSERT_NE(kMoved % 7, 0);
    ASSERT_NE(QDate(2027, 1, 9).daysTo(kToday) % 7, 0);  // the gondola's file is written around 2027-01-09
    const QString names = QStringLiteral("일월화수목금토");
    SqlQuery q;
    q.setSql(QStringLiteral(
        "SELECT 'JK030MS' AS T, M.SALE_DATE, M.YOIL, M.DAY_GUBUN, C.SKI_MENU_ITEM2 FROM JK030MS M "
        "LEFT JOIN ZX020MS C ON C.CALN_DATE = M.SALE_DATE "
        "UNION ALL SELECT DISTINCT 'JM010MS', M.SALE_DATE, M.YOIL, CAST(NULL AS VARCHAR(4)), C.SKI_MENU_ITEM2 FROM JM010MS M "
        "LEFT JOIN ZX020MS C ON C.CALN_DATE = M.SALE_DATE ORDER BY 1, 2"));
    q.open();
    ASSERT_GT(q.recordCount(), 0);
    for (q.first(); !q.eof(); q.next()) {
        const QString table = q.field(QStringLiteral("T")).asString();
        const QString ymd = q.field(QStringLiteral("SALE_DATE")).asString();
        const QDate day = QDate::fromString(ymd, QStringLiteral("yyyyMMdd"));
        const std::string where = table.toStdString() + ' ' + ymd.toStdString();
        ASSERT_FALSE(q.field(QStringLiteral("SKI_MENU_ITEM2")).isNull()) << where << ": no calendar day";
        EXPECT_EQ(q.field(QStringLiteral("YOIL")).asString(), names.mid(day.dayOfWeek() % 7, 1)) << where;
        if (table == u"JK030MS")
            EXPECT_EQ(q.field(QStringLiteral("DAY_GUBUN")).asString(),
                      q.field(QStringLiteral("SKI_MENU_ITEM2")).asString() == u"1" ? QStringLiteral("주중") : QStringLiteral("주말"))
                << where;
    }
}

// Today is a day of the season with its sales and open closes, the targets are kept by the
// first days of the months around it and the season passes belong to the season's year.
TEST_P(DemoData, TheSeasonIsLaidAroundToday) {
    const QString today = kToday.toString(QStringLiteral("yyyyMMdd"));
    SqlQuery q;
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM IA010MS WHERE SALE_DATE = :P0"));
    q.setParam(QStringLiteral("P0"), today);
    q.open();
    EXPECT_GT(q.field(0).asInteger(), 1000);
    q.setSql(QStringLiteral("SELECT CLOSE_YN FROM KE010MS WHERE SALE_DATE = :P0"));
    q.open();
    EXPECT_EQ(column(q, QStringLiteral("CLOSE_YN")), QStringList{QStringLiteral("N")});

    q.setSql(QStringLiteral("SELECT DISTINCT SALE_DATE FROM JH010MS ORDER BY SALE_DATE"));
    q.open();
    const QStringList months = column(q, QStringLiteral("SALE_DATE"));
    ASSERT_EQ(months.size(), 12);
    for (const QString& month : months) EXPECT_TRUE(month.endsWith(QLatin1String("01"))) << month.toStdString();
    EXPECT_LE(months.first(), today);
    EXPECT_GE(months.last(), today.left(6));

    // The season is named by the year of its autumn.
    q.setSql(QStringLiteral("SELECT DISTINCT SEASON_YEAR FROM KM010MS"));
    q.open();
    EXPECT_EQ(column(q, QStringLiteral("SEASON_YEAR")), QStringList{QString::number(kToday.addMonths(-6).year())});
}

// The outlets, numbers and card companies the screens and reports are fixed on have what they
// read: each statement finds rows.
TEST_P(DemoData, TheCodesTheScreensAreFixedOnHaveTheirRows) {
    const struct {
        const char* what;
        const char* sql;
    } cases[] = {
        {"every selling terminal is named by the multi-outlet map (onto itself when it sells alone)",
         "SELECT COUNT(*) FROM (SELECT DISTINCT L.UPJANG_CODE, L.POS_NO FROM IA010MS L JOIN JA010DT P ON "
         "P.UPJANG_CODE = L.UPJANG_CODE AND P.POS_NO = L.POS_NO EXCEPT SELECT MULTI_UPJANG_CODE, MULTI_POS_NO "
         "FROM JA020MS) X HAVING COUNT(*) = 0"},
        {"3001's own terminals", "SELECT 1 FROM JA020MS WHERE UPJANG_CODE = '3001' AND MULTI_UPJANG_CODE = '3001'"},
        {"3001's usage terminal 97 is a POS that sells under its own number",
         "SELECT 1 FROM JA010DT P JOIN JA020MS M ON M.UPJANG_CODE = P.UPJANG_CODE AND M.POS_NO = P.POS_NO AND "
         "M.MULTI_UPJANG_CODE = P.UPJANG_CODE AND M.MULTI_POS_NO = P.POS_NO WHERE P.UPJANG_CODE = '3001' AND P.POS_NO = '97' "
         "AND EXISTS (SELECT 1 FROM IA010MS A WHERE A.UPJANG_CODE = '3001' AND A.POS_NO = '97')"},
        {"5002 is the tourist gondola",
         "SELECT 1 FROM JA010MS O JOIN JB010MS M ON M.UPJANG_CODE = O.UPJANG_CODE WHERE O.UPJANG_CODE = '5002' "
         "AND O.UPJANG_NAME = '관광곤도라' AND M.TICKET_KIND = '08'"},
        {"5003 is the rental shop", "SELECT 1 FROM JB010MS WHERE UPJANG_CODE = '5003' AND MENU_GUBUN_CODE = '05'"},
        {"5004 is the ski school", "SELECT 1 FROM JB010MS WHERE UPJANG_CODE = '5004' AND MENU_GUBUN_CODE = '07'"},
        {"the spa complex's POS 11 sells for its shop, massage room and PC room",
         "SELECT 1 FROM JA020MS WHERE UPJANG_CODE = '5073' AND POS_NO = '11' GROUP BY UPJANG_CODE HAVING COUNT(*) >= 3"},
        {"파로니아 sells on closed days",
         "SELECT 1 FROM IA010MS A JOIN JA010MS O ON O.UPJANG_CODE = A.UPJANG_CODE JOIN KE010MS K ON "
         "K.SALE_DATE = A.SALE_DATE AND K.CLOSE_YN = 'Y' WHERE A.UPJANG_CODE = '3036' AND O.UPJANG_NAME = '파로니아'"},
        {"the 휘런 card discount at the sauna 4053",
         "SELECT 1 FROM IA010MS A JOIN IA030MS C ON C.SALE_DATE = A.SALE_DATE AND C.UPJANG_CODE = A.UPJANG_CODE "
         "AND C.POS_NO = A.POS_NO AND C.BILL_NO = A.BILL_NO WHERE A.UPJANG_CODE = '4053' "
         "AND A.MEMBER_NO = '9100008055' AND C.CARD_COMPANY_NAME LIKE '휘런%'"},
        {"the makgeolli promotion at 3015",
         "SELECT 1 FROM IA010MS WHERE UPJANG_CODE = '3015' AND ACCEPT_MEMBER_NO = '9190000109'"},
        {"every discount class and card company has lines",
         "SELECT COUNT(*) FROM (SELECT B.MEMORIAL_DAY FROM BA040MS B WHERE B.MEMBER_NO LIKE '9%' AND "
         "(B.NATION_CODE = 'DC' OR B.BIRTH_DAY = 'CARD') EXCEPT SELECT B.MEMORIAL_DAY FROM BA040MS B JOIN IA010MS A "
         "ON A.MEMBER_NO = B.MEMBER_NO) X HAVING COUNT(*) = 0"},
        {"the association's cards in both seasons",
         "SELECT 1 FROM IA010MS A JOIN BB010MS B ON B.MEMBER_NO = A.ACCEPT_MEMBER_NO WHERE A.ACCEPT_MEMBER_NO LIKE '25%' "
         "GROUP BY A.ACCEPT_MEMBER_NO HAVING MIN(A.SALE_DATE) < :LAST_YEAR AND MAX(A.SALE_DATE) > :LAST_YEAR"},
    };
    for (const auto& c : cases) {
        SqlQuery q;
        q.setSql(QString::fromUtf8(c.sql));
        if (QString::fromUtf8(c.sql).contains(QLatin1String(":LAST_YEAR")))
            q.setParam(QStringLiteral("LAST_YEAR"), kToday.addMonths(-6).toString(QStringLiteral("yyyyMMdd")));
        q.open();
        EXPECT_GT(q.recordCount(), 0) << c.what;
    }
}

// Every terminal the ledger books under is a POS of its outlet that the multi-outlet map names, so
// the screens that join the POS table or the map reach all of the ledger's lines and payments.
TEST_P(DemoData, EveryTerminalOfTheLedgerHasItsPosAndMapRows) {
    SqlQuery q;
    q.setSql(kLedgerTerminalsWithoutTheirRows);
    q.open();
    EXPECT_EQ(column(q, QStringLiteral("TERMINAL")), QStringList{});
}

// Every bill's lines come to its payments, and every card payment has its approval, but for the
// bills of today the mismatch check is shown on: a rental bill paid 5,000 short, one whose payment
// was never booked and one with a second cash payment.
TEST_P(DemoData, EveryBillsLinesComeToItsPayments) {
    const QString today = kToday.toString(QStringLiteral("yyyyMMdd"));
    SqlQuery q;
    q.setSql(kBillsWhoseLinesAndPaymentsDisagree);
    q.open();
    QStringList bills, figures;
    for (q.first(); !q.eof(); q.next()) {
        const QString bill = q.field(QStringLiteral("SALE_DATE")).asString() + u' ' +
                             q.field(QStringLiteral("UPJANG_CODE")).asString() + u'/' +
                             q.field(QStringLiteral("POS_NO")).asString() + u'/' + q.field(QStringLiteral("BILL_NO")).asString();
        bills.append(bill);
        figures.append(bill + QStringLiteral(": lines %1, payments %2")
                                  .arg(q.field(QStringLiteral("LINES")).asInteger())
                                  .arg(q.field(QStringLiteral("PAID")).asInteger()));
    }
    EXPECT_EQ(bills, (QStringList{today + u" 3006/01/0005"_s, today + u" 5002/01/0006"_s, today + u" 5003/01/0001"_s}))
        << figures.join(u'\n').toStdString();

    q.setSql(kCardPaymentsAndApprovalsApart);
    q.open();
    EXPECT_EQ(column(q, QStringLiteral("ROW_TEXT")), QStringList{});
}

// Every sales line carries the parts of its amount as the POS writes them, so that a day's sales
// are its supply value, VAT and service charge: none of them missing, adding up to the amount, and a
// line of the full price carrying its menu's own parts (the F&B menus' service charge too).
TEST_P(DemoData, EveryLinesAmountIsSplitIntoItsParts) {
    SqlQuery q;
    q.setSql(kLinesWithoutTheirTaxSplit);
    q.open();
    const QStringList lines = column(q, QStringLiteral("LINE_TEXT"));
    EXPECT_EQ(lines.size(), 0) << lines.mid(0, 12).join(u'\n').toStdString();

    // The F&B outlet's day as its day report shows it: sales = supply value + VAT + service charge,
    // with a service charge in it.
    q.setSql(QStringLiteral("SELECT SUM(SALE_AMT) AS SALES, SUM(NET_AMT) + SUM(VAT_AMT) + SUM(TIP_AMT) AS PARTS, "
                            "SUM(TIP_AMT) AS SERVICE FROM IA010MS WHERE SALE_DATE = :P0 AND UPJANG_CODE = '3001'"));
    q.setParam(QStringLiteral("P0"), kToday.toString(QStringLiteral("yyyyMMdd")));
    q.open();
    EXPECT_GT(q.field(QStringLiteral("SALES")).asInteger(), 0);
    EXPECT_EQ(q.field(QStringLiteral("PARTS")).asInteger(), q.field(QStringLiteral("SALES")).asInteger());
    EXPECT_GT(q.field(QStringLiteral("SERVICE")).asInteger(), 0);
}

KAVO_DB_TEST_SUITE(DemoData);

TEST(DemoDates, MoveByTheDaysBetweenTheFileDayAndToday) {
    const QDate day(2026, 12, 12);
    const QString text = QStringLiteral(
        "('20261212', '2026-12-12 09:30:00', 'R20261201x', '{MONTH:20261201}', '{YEAR:2026}', "
        "'19590101', '99991231', '20000101', '202612121', '2026-02-30', 'C20261212')");
    EXPECT_EQ(SchemaRunner::shiftDemoDates(text, day, day),
              QStringLiteral("('20261212', '2026-12-12 09:30:00', 'R20261201x', '20261201', '2026', "
                             "'19590101', '99991231', '20000101', '202612121', '2026-02-30', 'C20261212')"));
    // 250 days on: dates move by the days, months to the nearest one, years by whole years; other
    // years, longer digit runs and impossible dates stay.
    EXPECT_EQ(SchemaRunner::shiftDemoDates(text, day, day.addDays(250)),
              QStringLiteral("('20270819', '2027-08-19 09:30:00', 'R20270808x', '20270801', '2027', "
                             "'19590101', '99991231', '20000101', '202612121', '2026-02-30', 'C20270819')"));
    EXPECT_EQ(SchemaRunner::shiftDemoDates(QStringLiteral("'{MONTH:20270101}' '20270110'"), day, day.addDays(-30)),
              QStringLiteral("'20261201' '20261211'"));
}

}  // namespace

#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "masters/MenuEntry.h"
#include "tests/support/DatabaseDiff.h"
#include "tests/support/OtherWorkstation.h"
#include "tests/support/TestDb.h"
#include <functional>

using namespace Qt::StringLiterals;

namespace {

MenuEntry generalMenu(const QString& outlet, const QString& code) {
    MenuEntry e(MenuKind::General);
    e.key.outletCode = outlet;
    e.key.menuCode = code;
    e.name = u"김치찌개"_s;
    e.shortName = u"김치찌개"_s;
    e.taxYn = u"Y"_s;
    e.unitAmt = 12000;
    e.tax.net = 10909;
    e.tax.vat = 1091;
    e.typeCode1 = u"11"_s;
    e.ticketKind = u"00"_s;
    return e;
}

// Menu codes already in use, by outlet.
const char* const kExistingCodes[][2] = {
    {"3001", "30000005"}, {"3101", "30000002"}, {"3001", "3012345678"},  // another format: left out
    {"1001", "D3005"},    {"1001", "D3099"},    {"3001", "D3007"},        // 099 and above, and non-hotel: left out
    {"5001", "50100023"}, {"5002", "50100050"},                           // another outlet: left out
};

}  // namespace

class MenuSave : public DbTest {
protected:
    void SetUpDb() override {
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES "
             "('1001', '호텔 프런트', '10', 'Y'), ('2001', '골프 클럽하우스', '20', 'Y'), ('3001', '노르벤', '30', 'Y'), "
             "('3101', '푸드코트', '30', 'Y'), ('5001', '리프트', '50', 'Y'), ('5002', '렌탈', '50', 'Y')"_s);
        userId = u"A0001"_s;
        localIP = u"10.1.2.3"_s;
        Clock::setFixed(QDateTime(QDate(2026, 11, 2), QTime(9, 30, 15)));
        proc.setProcName(u"PR_JBI000_ALL"_s);
    }
    void TearDown() override {
        Clock::setFixed({});
        DbTest::TearDown();
    }
    void insertCodes() {
        for (const auto& row : kExistingCodes)
            exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, "
                 "MENU_ITEM5, MENU_NAME, USE_YN) VALUES ('%1', '%2', '1', '1', '1', '1', '1', '기존', 'Y')"_s
                     .arg(QLatin1String(row[0]), QLatin1String(row[1])));
    }
    QStringList rows(const QString& sql) {
        SqlQuery q;
        q.setSql(sql);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) {
            QStringList cells;
            for (int i = 0; i < q.fieldCount(); ++i) cells.append(q.field(i).asString());
            out.append(cells.join(u'|'));
        }
        return out;
    }
    // The refusal's text, or empty when the call went through.
    QString refusal(const MenuEntry& entry, const QString& gubun) {
        try {
            SaveMenuEntry(proc, entry, gubun);
        } catch (const DbError& e) {
            return e.message();
        }
        return {};
    }

    StoredProc proc;
};

TEST_P(MenuSave, SaveCreatesThenReplacesTheRowOfTheKeyAndKeepsEachStateInTheHistory) {
    MenuEntry entry = generalMenu(u"3001"_s, u"30000001"_s);
    EXPECT_EQ(SaveMenuEntry(proc, entry, u"U"_s), u"30000001"_s);

    Clock::setFixed(QDateTime(QDate(2026, 11, 3), QTime(14, 0)));
    entry.name = u"묵은지 김치찌개"_s;
    entry.unitAmt = 13000;
    entry.dateFrom = u"20261103"_s;  // the dates are no part of the key
    entry.typeCode1.clear();
    entry.tax = {};
    SaveMenuEntry(proc, entry, u"U"_s);

    EXPECT_EQ(rows(u"SELECT MENU_CODE, MENU_NAME, UNIT_AMT, NET_AMT, DATE_FROM, TYPE_CODE_1, U_EMP_NO, U_IP, U_DATE "
                   "FROM JB010MS"_s),
              QStringList{u"30000001|묵은지 김치찌개|13000|0|20261103||A0001|10.1.2.3|2026-11-03 14:00:00"_s});
    EXPECT_EQ(rows(u"SELECT DB_WORK, MENU_NAME, UNIT_AMT, BACKUP_DATE FROM JB010MH ORDER BY BACKUP_DATE"_s),
              (QStringList{u"I|김치찌개|12000|2026-11-02 09:30:15"_s, u"U|묵은지 김치찌개|13000|2026-11-03 14:00:00"_s}));

    // Another dimension is another row of the same menu.
    entry.key.dimensions.item2 = u"2"_s;
    SaveMenuEntry(proc, entry, u"U"_s);
    EXPECT_EQ(rows(u"SELECT MENU_ITEM2 FROM JB010MS ORDER BY MENU_ITEM2"_s), (QStringList{u"1"_s, u"2"_s}));
}

TEST_P(MenuSave, NewMenusGetTheNextFreeCodeOfTheirFormat) {
    insertCodes();
    const struct {
        const char* outlet;
        MenuCodeFormat format;
        const char* code;
    } cases[] = {
        {"3001", MenuCode::general(u"3001"_s), "30000006"},  // across outlets sharing the prefix
        {"3001", MenuCode::hotelFnb(), "30000007"},
        {"3101", MenuCode::general(u"3101"_s), "31000001"},  // no code of the prefix yet
        {"1001", MenuCode::rooms(u"D3"_s), "D3006"},
        {"1001", MenuCode::rooms(u"D2"_s), "D2001"},
        {"5001", MenuCode::skiCreation(1), "50100024"},  // within the outlet
        {"2001", MenuCode::golf(u"2001"_s, u"11"_s), "2001110001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = SaveMenuEntry(proc, generalMenu(QLatin1String(c.outlet), MenuCode::request(c.format)), u"I"_s);
        EXPECT_EQ(code, QLatin1String(c.code));
    }
    EXPECT_EQ(rows(u"SELECT DB_WORK FROM JB010MH WHERE MENU_CODE = '50100024'"_s), QStringList{u"I"_s});
    // The prefix alone asks as well.
    EXPECT_EQ(SaveMenuEntry(proc, generalMenu(u"3001"_s, u"30"_s), u"I"_s), u"30000008"_s);
}

// A new menu never takes the place of a menu the outlet has: rooms codes are counted over the
// hotel outlets, so an outlet of another kind is given the code of its own last rooms menu again.
// That second new menu is refused, and the database stays as it was.
TEST_P(MenuSave, ANewMenuWhoseCodeTheOutletHasIsRefusedAndNothingIsWritten) {
    exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
         "MENU_NAME, USE_YN) VALUES ('1001', 'D1001', '1', '1', '1', '1', '1', '객실료', 'Y'), "
         "('1001', 'D1002', '1', '1', '1', '1', '1', '전화료', 'Y')"_s);
    const QString request = MenuCode::request(MenuCode::rooms(u"D1"_s));
    MenuEntry laundry = generalMenu(u"3001"_s, request);
    laundry.name = laundry.shortName = u"세탁"_s;
    EXPECT_EQ(SaveMenuEntry(proc, laundry, u"I"_s), u"D1003"_s);

    const DatabaseSnapshot before(db());
    MenuEntry parking = generalMenu(u"3001"_s, request);
    parking.name = parking.shortName = u"주차"_s;
    parking.unitAmt = 3000;
    EXPECT_EQ(refusal(parking, u"I"_s), u"영업장 3001 에 메뉴코드 D1003 이(가) 이미 있어 새 메뉴로 등록할 수 없습니다."_s);
    EXPECT_EQ(before.changes().report(), QString());
    EXPECT_EQ(rows(u"SELECT MENU_CODE, MENU_NAME FROM JB010MS WHERE UPJANG_CODE = '3001'"_s), QStringList{u"D1003|세탁"_s});
}

TEST_P(MenuSave, AFullPrefixIsRefusedAndNothingIsWritten) {
    exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
         "MENU_NAME, USE_YN) VALUES ('1001', 'D3098', '1', '1', '1', '1', '1', '기타', 'Y')"_s);
    EXPECT_EQ(refusal(generalMenu(u"1001"_s, MenuCode::request(MenuCode::rooms(u"D3"_s))), u"I"_s),
              u"D3 로 시작하는 메뉴코드를 모두 사용하여 새 코드를 만들 수 없습니다."_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JB010MS"_s), QStringList{u"1"_s});
}

TEST_P(MenuSave, DeleteRemovesTheRowOfTheKeyOnly) {
    MenuEntry entry = generalMenu(u"3001"_s, u"30000001"_s);
    SaveMenuEntry(proc, entry, u"U"_s);
    entry.key.dimensions.item1 = u"2"_s;
    SaveMenuEntry(proc, entry, u"U"_s);

    MenuEntry gone = entry;
    gone.name.clear();  // only the key matters
    SaveMenuEntry(proc, gone, u"D"_s);
    EXPECT_EQ(rows(u"SELECT MENU_ITEM1 FROM JB010MS"_s), QStringList{u"1"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM JB010MH"_s), QStringList{u"2"_s});
    EXPECT_EQ(refusal(gone, u"D"_s), u"삭제할 메뉴가 없습니다. (영업장 3001, 메뉴코드 30000001)"_s);
}

TEST_P(MenuSave, BadValuesAreRefusedWithTheirField) {
    const struct {
        const char* what;
        std::function<void(MenuEntry&)> change;
        const char* gubun;
        QString message;
    } cases[] = {
        {"unknown outlet", [](MenuEntry& e) { e.key.outletCode = u"9999"_s; }, "U", u"등록되지 않은 영업장입니다: 9999"_s},
        {"no name", [](MenuEntry& e) { e.name = u"  "_s; }, "U", u"[메뉴 명] 는 필수 입력 항목입니다."_s},
        {"empty dimension", [](MenuEntry& e) { e.key.dimensions.item3.clear(); }, "U",
         u"[메뉴구분3] 는 필수 입력 항목입니다."_s},
        {"combo text", [](MenuEntry& e) { e.taxYn = u"N : 면세"_s; }, "U", u"[과세구분] 는 Y 또는 N 이어야 합니다: N : 면세"_s},
        {"too long", [](MenuEntry& e) { e.shortName = u"아주아주긴단축명"_s; }, "U",
         u"[메뉴단축명] 는 14 바이트를 넘을 수 없습니다: 아주아주긴단축명"_s},
        {"code not formed", [](MenuEntry& e) { e.key.menuCode = u"30자동생성"_s; }, "U",
         u"메뉴코드가 아직 정해지지 않았습니다: 30자동생성"_s},
        {"no such format", [](MenuEntry& e) { e.key.menuCode = u"3X"_s; }, "I", u"새 메뉴코드를 만들 수 없는 형식입니다: 3X"_s},
        {"unknown mode", [](MenuEntry&) {}, "X", u"처리 구분 'X' 을(를) 알 수 없습니다."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MenuEntry entry = generalMenu(u"3001"_s, u"30000001"_s);
        c.change(entry);
        EXPECT_EQ(refusal(entry, QLatin1String(c.gubun)), c.message);
    }

    // A price with a fraction of a won, as the season-rate batch computes it, is stored with its
    // decimals, its tax parts too, in the history as well.
    const NamedValues values = generalMenu(u"3001"_s, u"30000001"_s).callValues();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) proc.setParam(it.key(), it.value());
    proc.setParam(u"PUNIT_AMT"_s, 38721.75);
    proc.setParam(u"PNET_AMT"_s, 35201.59);
    proc.setParam(u"PGUBUN"_s, u"U"_s);
    proc.execProc();
    EXPECT_EQ(rows(u"SELECT UNIT_AMT, NET_AMT, VAT_AMT FROM JB010MS"_s), QStringList{u"38721.75|35201.59|1091"_s});
    EXPECT_EQ(rows(u"SELECT UNIT_AMT FROM JB010MH"_s), QStringList{u"38721.75"_s});
    EXPECT_EQ(rows(u"SELECT SUM(UNIT_AMT) + 0.25 FROM JB010MS"_s), QStringList{u"38722"_s});
}

// Two workstations adding menus under one prefix at once: the second waits for the first's
// numbering and gets the next code, although the two outlets differ.
TEST_P(MenuSave, ConcurrentNewMenusGetDifferentCodes) {
    if (GetParam() != DbDriver::PostgreSQL) GTEST_SKIP() << "one connection on SQLite in memory";
    const QString request = MenuCode::request(MenuCode::hotelFnb());
    db().startTransaction();
    const QString first = SaveMenuEntry(proc, generalMenu(u"3001"_s, request), u"I"_s);

    QString second;
    OtherWorkstation other(m_testDb->settings(), [&](Database& db2) {
        StoredProc save(&db2);
        save.setProcName(u"PR_JBI000_ALL"_s);
        second = SaveMenuEntry(save, generalMenu(u"3101"_s, request), u"I"_s);
    });
    EXPECT_TRUE(other.stillRunningAfter(500)) << "the second save did not wait";
    db().commit();

    EXPECT_EQ(other.finish(), QString());
    EXPECT_EQ(first, u"30000001"_s);
    EXPECT_EQ(second, u"30000002"_s);
}

// An update over a stored row writes the columns the screen shows or works out and keeps the
// rest. Rows: what a screen sends, and the values the call then carries.
TEST_P(MenuSave, AnUpdateKeepsWhatTheScreenDoesNotWrite) {
    exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
         "DATE_FROM, DATE_TO, MENU_NAME, MENU_SHORT_NAME, MENU_ENG_NAME, UNIT_AMT, NET_AMT, VAT_AMT, TICKET_KIND, "
         "COOK_METHOD, USE_YN) VALUES ('3001', '30000001', '1', '1', '1', '1', '1', NULL, '99991231', '김치찌개', "
         "'김치찌개', 'Kimchi Stew Large', 12000.5, 10909.55, 1090.95, '05', '03', 'Y')"_s);
    MenuUpdate update{{u"MENU_NAME"_s, u"MENU_ENG_NAME"_s, u"UNIT_AMT"_s, u"TICKET_KIND"_s},
                      {{u"MENU_ENG_NAME"_s, 14}},
                      {{u"NET_AMT"_s, {u"UNIT_AMT"_s}}, {u"VAT_AMT"_s, {u"UNIT_AMT"_s}}},
                      {u"UNIT_AMT"_s}};
    const auto call = [&](const std::function<void(MenuEntry&)>& edit) {
        MenuEntry e = generalMenu(u"3001"_s, u"30000001"_s);
        e.unitAmt = 12001;  // the stored price as a whole-won field shows it
        e.engName = u"Kimchi Stew La"_s;
        e.tax.net = 99;
        e.tax.vat = 9;
        edit(e);
        const NamedValues v = UpdateCallValues(e, update);
        QStringList out;
        for (const char* p : {"PMENU_NAME", "PMENU_ENG_NAME", "PUNIT_AMT", "PNET_AMT", "PVAT_AMT", "PTICKET_KIND",
                              "PCOOK_METHOD", "PDATE_FROM", "PMENU_SHORT_NAME"})
            out << v.value(QLatin1String(p)).toString();
        return out.join(u'|');
    };
    // Nothing changed: the stored row whole, but a validity it lacks (the screen's is sent).
    EXPECT_EQ(call([](MenuEntry&) {}),
              u"김치찌개|Kimchi Stew Large|12000.5|10909.55|1090.95|00|03|20000101|김치찌개"_s);
    // A shown value typed: that value; a new English name; a new price with its worked-out parts.
    EXPECT_EQ(call([](MenuEntry& e) { e.name = u"묵은지 김치찌개"_s; }),
              u"묵은지 김치찌개|Kimchi Stew Large|12000.5|10909.55|1090.95|00|03|20000101|김치찌개"_s);
    EXPECT_EQ(call([](MenuEntry& e) { e.engName = u"Kimchi Stew"_s; }),
              u"김치찌개|Kimchi Stew|12000.5|10909.55|1090.95|00|03|20000101|김치찌개"_s);
    EXPECT_EQ(call([](MenuEntry& e) { e.unitAmt = 13000; }),
              u"김치찌개|Kimchi Stew Large|13000|99|9|00|03|20000101|김치찌개"_s);
    // A key without a stored row: the screen's values whole.
    EXPECT_EQ(call([](MenuEntry& e) { e.key.dimensions.item2 = u"2"_s; }),
              u"김치찌개|Kimchi Stew La|12001|99|9|00||20000101|김치찌개"_s);
}

KAVO_DB_TEST_SUITE(MenuSave);

TEST(MenuCodeFormats, RequestsAndComboCodes) {
    EXPECT_EQ(MenuCode::request(MenuCode::general(u"3101"_s)), u"31자동생성"_s);
    EXPECT_TRUE(MenuCode::isRequest(u"31자동생성"_s));
    EXPECT_FALSE(MenuCode::isRequest(u"31000001"_s));
    for (const char* text : {"31", "D3자동생성", "501", "200111자동생성"})
        EXPECT_TRUE(MenuCode::formatOfRequest(QString::fromUtf8(text)).has_value()) << text;
    for (const char* text : {"3", "3X", "DD", "5010", "30000001"})
        EXPECT_FALSE(MenuCode::formatOfRequest(QString::fromUtf8(text)).has_value()) << text;
    EXPECT_EQ(comboCode(u"N : 면세"_s), u"N"_s);
    EXPECT_EQ(comboCode(u"01 : 리프트권"_s, 2), u"01"_s);
}

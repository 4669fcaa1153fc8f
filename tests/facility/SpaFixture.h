/*
 * Prepares the sales rows, the fixed time and the user for tests of the spa sales screens, and
 * gives those tests a way to open a screen by its registered class name. The sales lines refer to
 * the menu, outlet, register and calendar rows by code and date, so the expected totals in the
 * tests depend on these inserts together: a changed amount shifts outlet, menu, hour and day
 * figures at once. The user and the clock live outside the fixture object; a test may switch the
 * user before a further search, and the clock is released after each test.
 */
#pragma once
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/ScreenRegistry.h"
#include "framework/grid/DataGrid.h"
#include "tests/support/GridRows.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QDateTime>
#include <memory>

// The spa complex 5073 (with its shop 5074 and massage room 5076 on its multi-outlet POS 11) and
// the second sauna 4053 over two days, 2026-12-05 (a Saturday) and 2026-12-06:
//
//   5073 09:10  member  사우나 대인 (S, adult) 2 / 20,000    general 사우나 소인 (S, child) 1 / 5,000
//   5073 14:20  banquet 사우나 대인 under a second code, 1 / 10,000
//   5073 14:40  general 찜질방 대인 (G, adult) 3 / 27,000    14:50 general 수건 (Z) 1 / 3,000
//   5073 12-06 10:05 member return of 사우나 대인 -1 / -10,000; 10:30 a menu without a row 1 / 1,000
//   5074 12-05 general 샴푸 (Z) 2 / 8,000
//   5076 12-06 member 안마 60분 1 / 50,000 and a group booking of 9,000,000,000 (beyond 32 bits)
//   4053 12-05 adult 2 / 16,000, child 1 / 5,000, other 1 / 2,000
//
// E001 sees the sports outlets (type 50) and the saunas (40); E002 only F&B (30).
class SpaFixture : public DbTest {
protected:
    void SetUpDb() override {
        userId = QStringLiteral("E001");
        localIP = QStringLiteral("10.1.2.3");
        // The clock stands on the second day at 18:00, yet two sales of 5076 carry 20:00 and 20:30
        // that day; the tests expect both in the totals, since the searches go by sale date.
        Clock::setFixed(QDateTime(QDate(2026, 12, 6), QTime(18, 0)));
        exec(QStringLiteral("INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '50'), "
                            "('E001', 'KAVO_J', '40'), ('E002', 'KAVO_J', '30')"));
        exec(QStringLiteral("INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES ('5073', '루안체', '50', 'Y'), "
                            "('5074', '루안체 용품점', '50', 'Y'), ('5076', '루안체 안마방', '50', 'Y'), ('4053', '가윤동 사우나', '40', 'Y')"));
        // Each row ties an outlet's own register, the second pair, to register 11 of 5073. 5073 is
        // also listed under itself, and 4053 has no row, which keeps it out of the complex.
        exec(QStringLiteral("INSERT INTO JA020MS (UPJANG_CODE, POS_NO, MULTI_UPJANG_CODE, MULTI_POS_NO) VALUES "
                            "('5073', '11', '5073', '11'), ('5073', '11', '5074', '01'), ('5073', '11', '5076', '01')"));
        // 50730001 and 50730004 share name, DAESO_CODE and MENU_ENG_NAME, so a report by menu name
        // must merge them. 50739999, sold below, is left out on purpose.
        exec(QStringLiteral("INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
                            "MENU_NAME, DAESO_CODE, MENU_ENG_NAME) VALUES "
                            "('5073', '50730001', '1', '1', '1', '1', '1', '사우나 대인', '1', 'S'), "
                            "('5073', '50730002', '1', '1', '1', '1', '1', '사우나 소인', '2', 'S'), "
                            "('5073', '50730003', '1', '1', '1', '1', '1', '찜질방 대인', '1', 'G'), "
                            "('5073', '50730004', '1', '1', '1', '1', '1', '사우나 대인', '1', 'S'), "
                            "('5073', '50730005', '1', '1', '1', '1', '1', '수건', 'Z', NULL), "
                            "('5074', '50740001', '1', '1', '1', '1', '1', '샴푸', 'Z', NULL), "
                            "('5076', '50760001', '1', '1', '1', '1', '1', '안마 60분', '1', NULL), "
                            "('4053', '40530001', '1', '1', '1', '1', '1', '사우나 대인', '1', NULL), "
                            "('4053', '40530002', '1', '1', '1', '1', '1', '사우나 소인', '2', NULL), "
                            "('4053', '40530003', '1', '1', '1', '1', '1', '때밀이', 'Z', NULL)"));
        exec(QStringLiteral("INSERT INTO ZX020MS (CALN_DATE, YOIL_CODE) VALUES ('20261205', '7'), ('20261206', '1')"));
        // ACCEPT_MEMBER_NO decides the guest class: a number starting with 41 is a banquet, while
        // NULL and 9900000001 count as general. The return has SALE_YN 'N' and already negative
        // figures, so a plain sum nets it: 5073 gives 20,000 + 5,000 + 10,000 + 27,000 + 3,000 -
        // 10,000 + 1,000 = 56,000.
        exec(QStringLiteral(
            "INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, SALE_QTY, SALE_AMT, "
            "ACCEPT_MEMBER_NO, U_DATE) VALUES "
            "('20261205', '5073', '11', '0001', 1, 'Y', '50730001', 2, 20000, '0012345678', '2026-12-05 09:10:00'), "
            "('20261205', '5073', '11', '0001', 2, 'Y', '50730002', 1, 5000, NULL, '2026-12-05 09:10:00'), "
            "('20261205', '5073', '11', '0002', 1, 'Y', '50730004', 1, 10000, '4100000001', '2026-12-05 14:20:00'), "
            "('20261205', '5073', '11', '0003', 1, 'Y', '50730003', 3, 27000, '9900000001', '2026-12-05 14:40:00'), "
            "('20261205', '5073', '11', '0004', 1, 'Y', '50730005', 1, 3000, NULL, '2026-12-05 14:50:00'), "
            "('20261206', '5073', '11', '0001', 1, 'N', '50730001', -1, -10000, '0012345678', '2026-12-06 10:05:00'), "
            "('20261206', '5073', '11', '0002', 1, 'Y', '50739999', 1, 1000, NULL, '2026-12-06 10:30:00'), "
            "('20261205', '5074', '01', '0001', 1, 'Y', '50740001', 2, 8000, NULL, '2026-12-05 11:00:00'), "
            "('20261206', '5076', '01', '0001', 1, 'Y', '50760001', 1, 50000, '0012345678', '2026-12-06 20:00:00'), "
            "('20261206', '5076', '01', '0002', 1, 'Y', '50760001', 1, 9000000000, '4100000002', '2026-12-06 20:30:00'), "
            "('20261205', '4053', '01', '0001', 1, 'Y', '40530001', 2, 16000, NULL, '2026-12-05 08:00:00'), "
            "('20261205', '4053', '01', '0001', 2, 'Y', '40530002', 1, 5000, NULL, '2026-12-05 08:00:00'), "
            "('20261205', '4053', '01', '0002', 1, 'Y', '40530003', 1, 2000, NULL, '2026-12-05 08:30:00')"));
    }
    void TearDown() override {
        // The fixed time is static state that would otherwise carry over into the next test.
        Clock::setFixed({});
        DbTest::TearDown();
    }

    // Screen must be the very type registered under className, because the cast is unchecked. The
    // caller owns the screen, which is destroyed with the returned pointer.
    template <class Screen>
    std::unique_ptr<Screen> open(const char* className) {
        std::unique_ptr<Screen> screen(static_cast<Screen*>(ScreenRegistry::create(QLatin1String(className))));
        screen->ensureCreated();
        return screen;
    }

    ScriptedMessages messages;
};

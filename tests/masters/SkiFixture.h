/*
 * Prepares the database, the signed-in employee and the message script for tests of the ski menu
 * screens. SetUpDb fills the code lists and outlets first, then writes the menus through menu, and
 * signs in last. It creates no screen: a test does that itself and can read the stored result back
 * with rows and prices. TearDown resets the static hook and clock, which would otherwise carry
 * over into the next test.
 */
#pragma once
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/LookupState.h"
#include "framework/Modal.h"
#include "framework/data/SqlQuery.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSession.h"
#include <QTest>

using namespace Qt::StringLiterals;

// Ski outlets, codes, season rates, menu types, menus and POS buttons for the ski menu screens.
//
// E001 sees the types 30 and 50 of this module. 5001 and 5002 are ski outlets in use, 5003 is
// closed, 5069 has no rate column; the head row of the seasons names 5001 twice (ITEM1 and ITEM3:
// the later column counts) and 5002 in ITEM2. Season 3 has no rate for 5002.
//
// Menus: 5001 50000001 in four prices (seasons 1, 2 x weekday, weekend), 50000002 (season 1,
// weekday; withdrawn), 5002 50000003 (season 1 weekday), 5003 50000004 (closed outlet). 5001
// has the POS group 1 "주간권" with 50000001 as button 1.
class SkiTest : public DbTest {
protected:
    void SetUpDb() override {
        // B002 is the employee named as last editor in the rows written by menu, so that a lookup
        // of that name finds someone other than E001.
        exec(u"INSERT INTO ZA010MS (EMP_NO, EMP_NAME, USE_YN) VALUES ('E001', '김관리', 'Y'), ('B002', '이영업', 'Y')"_s);
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '30'), ('E001', 'KAVO_J', '50')"_s);
        // Each outlet stands for one reason to be listed or left out: 5003 is not in use, 5069 is
        // in use but absent from the season head row, and 3001 is visible to E001 but of another
        // type.
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES "
             "('5001', '리프트', '50', 'Y'), ('5002', '렌탈', '50', 'Y'), ('5003', '폐점', '50', 'N'), "
             "('5069', '약국', '50', 'Y'), ('3001', '식당', '30', 'Y')"_s);
        // In Z0014 the head row names the outlet of each ITEM column and the rows below hold that
        // column's rates. For 5001 season 2 offers 50 in ITEM1 and 80 in ITEM3, and the later one,
        // 80, applies; season 3 likewise gives 70 instead of 60. For 5002 season 2 gives 90.
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM6) VALUES "
             "('J0003', ' ', '영업장구분', NULL, NULL, NULL, NULL), ('J0003', '30', '식음', '1', NULL, NULL, NULL), "
             "('J0003', '50', '스키', '4', NULL, NULL, NULL), "
             "('Z0014', ' ', '스키시즌', '5001', '5002', '5001', NULL), ('Z0014', '1', '정상', '100', '100', '100', NULL), "
             "('Z0014', '2', '프리', '50', '90', '80', NULL), ('Z0014', '3', '엔드', '60', NULL, '70', NULL), "
             "('Z0010', ' ', '휴일구분', NULL, NULL, NULL, NULL), ('Z0010', '1', '주중', NULL, NULL, NULL, NULL), "
             "('Z0010', '2', '주말', NULL, NULL, NULL, NULL), "
             "('J0006', ' ', '대소구분', NULL, NULL, NULL, NULL), ('J0006', '1', '대인', NULL, NULL, NULL, NULL), "
             "('J0006', '2', '소인', NULL, NULL, NULL, NULL), "
             "('I0005', ' ', '권종구분', NULL, NULL, NULL, NULL), ('I0005', '01', '주간권', NULL, NULL, NULL, NULL), "
             "('I0005', '02', '야간권', NULL, NULL, NULL, NULL), "
             "('I0004', ' ', '티켓양식', NULL, NULL, NULL, NULL), ('I0004', '00', '미발행', NULL, NULL, NULL, NULL), "
             "('I0004', '01', '리프트권', NULL, NULL, NULL, NULL), "
             "('J0001', ' ', '메뉴구분', NULL, NULL, NULL, NULL), ('J0001', '06', '리프트권', NULL, NULL, NULL, 'Y'), "
             "('J0001', '51', '할인정책', NULL, NULL, NULL, 'Y'), "
             "('Z0020', ' ', '세금계산', NULL, NULL, NULL, NULL), ('Z0020', '1', '일반과세', NULL, NULL, NULL, NULL), "
             "('I0006', ' ', '할인금액처리', NULL, NULL, NULL, NULL), ('I0006', '15', '100원 반올림', NULL, NULL, NULL, NULL)"_s);
        // The type codes form a tree by their prefix: 21 is the parent of 2101 and 2102, and 2101
        // of 210101. 22 has the one child 2201.
        exec(u"INSERT INTO JB020MS (UPJANG_CODE, TYPE_CODE, TYPE_NAME) VALUES ('5001', '21', '리프트'), "
             "('5001', '22', '곤돌라'), ('5001', '2101', '주간'), ('5001', '2102', '야간'), ('5001', '2201', '왕복'), "
             "('5001', '210101', '대인권')"_s);
        // The two numbers after the menu code are season and day kind, so these four calls give
        // one menu code four price rows.
        menu("5001", "50000001", "1", "1", "주간권 대인", 72000, "Y");
        menu("5001", "50000001", "1", "2", "주간권 대인", 80000, "Y");
        menu("5001", "50000001", "2", "1", "주간권 대인", 58000, "Y");
        menu("5001", "50000001", "2", "2", "주간권 대인", 64000, "Y");
        menu("5001", "50000002", "1", "1", "야간권 대인", 50000, "N");
        menu("5002", "50000003", "1", "1", "렌탈 세트", 30000, "Y");
        // The menu itself is in use; only its outlet is closed, so this row shows whether a query
        // looks at the outlet's state as well.
        menu("5003", "50000004", "1", "1", "폐점 메뉴", 1000, "Y");
        // The second group has no buttons, the case in which an inner join with JB030DT would lose
        // the group.
        exec(u"INSERT INTO JB030MS (UPJANG_CODE, MENU_GROUP_NO, MENU_GROUP_NAME, DISPLAY_SEQ) VALUES "
             "('5001', 1, '주간권', 1), ('5001', 2, '빈 그룹', 2)"_s);
        exec(u"INSERT INTO JB030DT (UPJANG_CODE, MENU_GROUP_NO, MENU_NO, MENU_CODE, DISPLAY_SEQ) VALUES "
             "('5001', 1, 1, '50000001', 1)"_s);
        signInForTest(u"E001"_s, u"김관리"_s, u"10.1.2.3"_s, QDateTime(QDate(2026, 12, 20), QTime(9, 30)));
        // Starts the test without dialog parameters set earlier.
        ClearDialogParams();
    }
    void TearDown() override {
        Modal::setExecHook({});
        Clock::setFixed({});
        DbTest::TearDown();
    }

    // Inserts one price row; outlet, code, season and holiday vary while the other columns share
    // fixed values. The last editor and change time differ from the signed-in employee and the
    // test's date, so a row saved by a screen can be told from an untouched one.
    void menu(const char* outlet, const char* code, const char* season, const char* holiday, const char* name,
              int price, const char* useYn) {
        exec(QStringLiteral("INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, "
                            "MENU_ITEM5, DATE_FROM, DATE_TO, MENU_NAME, MENU_SHORT_NAME, MENU_ENG_NAME, MENU_GUBUN_CODE, "
                            "TAX_YN, TAX_CALCU_CODE, UNIT_AMT, TYPE_CODE_1, TYPE_CODE_2, TICKET_KIND, DAESO_CODE, "
                            "DISP_TIME_FROM, DISP_TIME_TO, DC_YN, DC_CALCU_CODE, OPEN_CODE_YN, KITCHEN_PRT_YN, TICKET_TYPE, "
                            "USE_YN, U_EMP_NO, U_IP, U_DATE) VALUES ('%1', '%2', '%3', '%4', '1', '1', '1', '20000101', "
                            "'99991231', '%5', '단축', 'Day Pass', '06', 'Y', '1', %6, '21', '2101', '01', '1', '0000', "
                            "'2400', 'Y', '15', 'N', 'N', '01', '%7', 'B002', '10.0.0.9', '2026-10-01 10:00:00')")
                 .arg(QLatin1String(outlet), QLatin1String(code), QLatin1String(season), QLatin1String(holiday),
                      QString::fromUtf8(name))
                 .arg(price)
                 .arg(QLatin1String(useYn)));
    }

    // Every row of a statement, its columns joined by "|".
    static QStringList rows(const QString& sql) {
        // The columns are joined by a bar because names such as "주간권 대인" contain blanks
        // themselves.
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
    // The stored price rows of a menu: "season|holiday|price|name".
    static QStringList prices(const QString& outlet, const QString& code) {
        // The sort order makes the list comparable as a whole: menu 50000001 gives season 1
        // weekday, season 1 weekend, then the same two for season 2.
        return rows(QStringLiteral("SELECT MENU_ITEM1, MENU_ITEM2, UNIT_AMT, MENU_NAME FROM JB010MS WHERE UPJANG_CODE = '%1' "
                                   "AND MENU_CODE = '%2' ORDER BY MENU_ITEM1, MENU_ITEM2")
                        .arg(outlet, code));
    }

    // Runs the event loop for a moment, so that posted events and timers that are due are handled
    // before a test looks at the result.
    static void settle() { QTest::qWait(5); }

    ScriptedMessages messages;
};

/*
 * Gives the discount tests a seeded database, a fixed session user and clock, and helpers that
 * return query rows and procedure refusals as plain text to compare. A derived fixture calls this
 * SetUpDb first, adds its own rows, and then builds its form on top of them. The session fields,
 * the clock, the modal hooks and the lookup state live outside the fixture object, so each test
 * sets or resets what it depends on.
 */
#pragma once
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Modal.h"
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "tests/framework/LookupFixture.h"
#include "tests/support/QueryRows.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QTest>

using namespace Qt::StringLiterals;

// The rules' common world: E001 sees the F&B and sports outlets (the hotel is another project's
// team), 3002 is no longer in use; the codes the discount screens read.
class DiscountTest : public DbTest {
protected:
    // The clock stands at 2 March 2026, 09:00, so tests can expect exact change dates, such as
    // 2026-03-02 in a new entry row.
    void SetUpDb() override {
        resetLookupState();
        userId = u"E001"_s;
        userName = u"김관리"_s;
        localIP = u"10.1.2.3"_s;
        Clock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
        exec(u"INSERT INTO ZA010MS (EMP_NO, EMP_NAME, USE_YN) VALUES ('E001', '김관리', 'Y'), ('B002', '이영업', 'Y')"_s);
        // Type 10 is granted under another project, which is what keeps outlet 1001 out of this
        // user's lists.
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '30'), "
             "('E001', 'KAVO_J', '50'), ('E001', 'KAVO_X', '10')"_s);
        // 3002 and 1001 each fail a single condition: 3002 has a granted type but is out of use,
        // 1001 is in use but its type is not granted.
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES "
             "('3001', '노르벤 레스토랑', '30', 'Y'), ('3002', '라운지 바', '30', 'N'), ('5001', '리프트', '50', 'Y'), "
             "('1001', '호텔 프런트', '10', 'Y')"_s);
        // In each group the row with a blank DETAIL carries the group's own name; the others are
        // its codes.
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM2, ITEM4, ITEM5, ITEM6) VALUES "
             "('Z0006', ' ', '우대구분', NULL, NULL, NULL, NULL), ('Z0006', '000', '일반', 'Y', NULL, NULL, 'Y'), "
             "('Z0006', '002', '회원', 'Y', NULL, NULL, NULL), ('Z0006', '100', '임직원', 'Y', NULL, 'T', 'Y'), "
             "('Z0006', '201', '비회원우대', 'Y', NULL, NULL, NULL), ('Z0006', '900', '기타', NULL, NULL, NULL, NULL), "
             "('Z0014', ' ', '시즌', NULL, NULL, NULL, NULL), ('Z0014', '1', '정상시즌', NULL, NULL, NULL, NULL), "
             "('Z0014', '2', '프리시즌', NULL, NULL, NULL, NULL), ('Z0010', ' ', '휴일', NULL, NULL, NULL, NULL), "
             "('Z0010', '1', '주중', NULL, NULL, NULL, NULL), ('Z0010', '2', '주말', NULL, NULL, NULL, NULL), "
             "('Z0008', ' ', '성별', NULL, NULL, NULL, NULL), ('Z0008', '1', '남', NULL, NULL, NULL, NULL), "
             "('Z0008', '2', '여', NULL, NULL, NULL, NULL), ('Z0008', '3', '전체', NULL, NULL, NULL, NULL), "
             "('B0001', ' ', '회원구분', NULL, NULL, NULL, NULL), ('B0001', '99', '비회원', NULL, 'Y', NULL, NULL), "
             "('Z0021', ' ', '카드회사', NULL, NULL, NULL, NULL), ('Z0021', '01', '비씨카드', NULL, NULL, NULL, NULL), "
             "('A0001', ' ', '번호구분', NULL, NULL, NULL, NULL), ('A0001', '10', '임직원', NULL, NULL, NULL, NULL), "
             "('A0001', '71', '식음료쿠폰', NULL, 'Y', NULL, NULL), ('A0001', '79', '모바일쿠폰', NULL, 'Y', 'Y', NULL), "
             "('I0005', ' ', '권종', NULL, NULL, NULL, NULL), ('I0005', '01', '주간권', NULL, NULL, 'Y', NULL)"_s);
    }
    // The hooks are emptied before the base teardown, so nothing a test installed can be called
    // during a later test.
    void TearDown() override {
        Modal::setExecHook({});
        Modal::setFileHook({});
        Clock::setFixed({});
        resetLookupState();
        DbTest::TearDown();
    }

    // Every row of a statement, the columns joined by "|".
    QStringList rows(const QString& sql) {
        return queryRows(sql);
    }

    // One call of a procedure on the shared connection (or another); its error text when it
    // refused, else empty.
    static QString call(const QString& procedure, const NamedValues& values, Database* on = nullptr,
                        StoredProc* keep = nullptr) {
        // With keep given, the call runs on the caller's object and its output parameters can be
        // read afterwards; the connection argument then plays no part.
        StoredProc own(on);
        StoredProc& proc = keep ? *keep : own;
        proc.setProcName(procedure);
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) proc.setParam(it.key(), it.value());
        // A DbError becomes the returned text; another kind of exception still ends the test.
        try {
            proc.execProc();
        } catch (const DbError& e) {
            return e.message();
        }
        return {};
    }

    // Runs the event loop briefly, so that delayed row-change handling reaches the panel before a
    // test reads it.
    static void settle() { QTest::qWait(5); }

    ScriptedMessages messages;
};
